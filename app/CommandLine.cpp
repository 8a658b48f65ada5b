// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <cstdio>
#include <memory>
#include <string>

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

#include "game/CSessionReader.h"

namespace {

std::nullopt_t Refuse(int& exitStatus, const QString& why)
{
    std::fprintf(stderr, "kavrim: %s\n", qPrintable(why));
    exitStatus = 2;
    return std::nullopt;
}

// The first fault of a session file, as a replay would meet it; empty when it reads whole.
QString SessionFileFault(const QString& path)
{
    std::string why;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenSessionFile(QFile::encodeName(path).constData(), why),
                                                         &std::fclose);
    if (file) why = SessionFault(file.get());
    return QString::fromLocal8Bit(why.c_str());
}

}  // namespace

std::optional<CommandLine> ReadCommandLine(int argc, char** argv, int& exitStatus)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription("Mirvo Slot Machine, a Spanish-style fruit machine.");
    const QCommandLineOption help({"h", "help"}, "Shows this help and ends.");
    const QCommandLineOption version({"v", "version"}, "Shows the version and ends.");
    const QCommandLineOption values("values", "Keeps the machine's counters in FILE.", "FILE");
    const QCommandLineOption record("record", "Records the session into FILE.", "FILE");
    const QCommandLineOption replay(
        "replay", "Plays the session recorded in FILE in the window, from its own counters, saving nothing.", "FILE");
    const QCommandLineOption replaySpeed(
        "replay-speed", QString("Replays X times faster than it was played (1 to %1).").arg(fastestReplayPace), "X");
    parser.addOptions({help, version, values, record, replay, replaySpeed});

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
    line.session.recordFile = parser.value(record);
    line.session.replayFile = parser.value(replay);
    if (parser.isSet(replay)) {
        if (parser.isSet(values) || parser.isSet(record))
            return Refuse(exitStatus, "a replay starts from the session's own counters and records nothing: "
                                      "--replay goes without --values and --record");
        const QString fault = SessionFileFault(line.session.replayFile);
        if (!fault.isEmpty()) return Refuse(exitStatus, QString("%1: %2").arg(line.session.replayFile, fault));
    }
    if (parser.isSet(replaySpeed)) {
        bool number = false;
        line.session.replayPace = parser.value(replaySpeed).toDouble(&number);
        if (!parser.isSet(replay)) return Refuse(exitStatus, "--replay-speed goes with --replay FILE");
        if (!number || !(line.session.replayPace >= 1.0 && line.session.replayPace <= fastestReplayPace))
            return Refuse(
                exitStatus,
                QString("bad value '%1' for --replay-speed: 1 to 100 (see --help)").arg(parser.value(replaySpeed)));
    }
    if (parser.isSet(record) && line.session.recordFile.isEmpty())
        return Refuse(exitStatus, "--record needs a file name");
    return line;
}
