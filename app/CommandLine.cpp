// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QStringList>

std::optional<CommandLine> ReadCommandLine(int argc, char** argv, int& exitStatus)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription("Mirvo Slot Machine, a Spanish-style fruit machine.");
    const QCommandLineOption help({"h", "help"}, "Shows this help and ends.");
    const QCommandLineOption version({"v", "version"}, "Shows the version and ends.");
    const QCommandLineOption values("values", "Keeps the machine's counters in FILE.", "FILE");
    parser.addOptions({help, version, values});

    if (!parser.parse(arguments)) {
        QString error = parser.errorText();  // "Unknown option 'x'."
        if (error.endsWith('.')) error.chop(1);
        std::fprintf(stderr, "kavrim: %s (see --help)\n", qPrintable(error));
        exitStatus = 2;
        return std::nullopt;
    }
    if (parser.isSet(help)) {
        // The parser names the program from the application, which does not exist yet.
        std::fputs(qPrintable(parser.helpText().replace("<executable_name>", "kavrim")), stdout);
        exitStatus = 0;
        return std::nullopt;
    }
    if (parser.isSet(version)) {
        std::printf("kavrim %s\n", KAVRIM_VERSION);
        exitStatus = 0;
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "kavrim: unexpected argument '%s' (see --help)\n",
                     qPrintable(parser.positionalArguments().first()));
        exitStatus = 2;
        return std::nullopt;
    }

    CommandLine line;
    line.valuesFile = parser.value(values);
    return line;
}
