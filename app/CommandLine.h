// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>

#include "app/SessionChoice.h"

// What the player asked kavrim for on its command line. A new option is a field here, a
// QCommandLineOption in CommandLine.cpp and a line that reads it there.
struct CommandLine {
    QString valuesFile;     // --values FILE: the values file named; empty for the usual place
    SessionChoice session;  // --record FILE, --replay FILE, --replay-speed X
};

// Reads the command line before the application exists, so that --help and --version need
// no display. Returns the command line when the game is to start; otherwise nothing, with
// exitStatus set: 0 after --help or --version (printed on the standard output), 2 after an
// unknown option, a stray argument, options that do not go together or a session to replay
// that cannot be read (one line on the error output).
std::optional<CommandLine> ReadCommandLine(int argc, char** argv, int& exitStatus);
