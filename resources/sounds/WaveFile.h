#pragma once

#include <string>
#include <vector>

// Writes samples in -1..1 as a 16-bit PCM mono wave file; false when it cannot be written.
bool WriteWaveFile(const std::string& path, const std::vector<double>& samples, int sampleRate);
