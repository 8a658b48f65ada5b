// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Where the reports of a run or a merge go: the report, text or JSON (`json`), to standard
// output or into the file `output`, and the JSON report into the file `jsonOutput` as well.
// print(out, asJson) prints one of them. The files are written beside their places and put
// there together once each is whole, so a writer that fails leaves the reports before as
// they were. False with the reason in why.
bool WriteReports(const char* output, bool json, const char* jsonOutput,
                  const std::function<void(std::FILE* out, bool asJson)>& print, std::string& why);
