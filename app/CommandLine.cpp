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
#include <QTranslator>

#include "app/Language.h"
#include "game/CSessionReader.h"

namespace {

// Turns the program's arguments into a CommandLine, or into printed text and an exit status when
// the game is not to start. ReadCommandLine answers help and version first, then checks the
// options against each other, and reads a session through before accepting its replay. Those later
// checks end in Refuse, whose nullopt converts to the empty result, so that one return statement
// prints the reason, sets status 2 and leaves.
std::nullopt_t Refuse(int& exitStatus, const QString& why)
{
    std::fprintf(stderr, "kavrim: %s\n", qPrintable(why));
    exitStatus = 2;
    return std::nullopt;
}

// The first fault of a session file, as a replay would meet it; empty when it reads whole,
// with the paid plays it holds in paidPlays.
QString SessionFileFault(const QString& path, long long& paidPlays)
{
    // If the file does not open, the text that OpenSessionFile left here is the fault returned,
    // and paidPlays keeps the caller's value. The pointer calls fclose only when it holds a file.
    std::string why;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenSessionFile(QFile::encodeName(path).constData(), why),
                                                         &std::fclose);
    if (file) why = SessionFault(file.get(), &paidPlays);
    return QString::fromLocal8Bit(why.c_str());
}

}  // namespace

std::optional<CommandLine> ReadCommandLine(int argc, char** argv, int& exitStatus)
{
    QStringList arguments;
    // The program's own name stays in the list, because the parser skips the first entry.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    // The application, and with it the installed catalogues, comes later: the help reads
    // the desktop's catalogue itself.
    QTranslator catalogue;
    LoadDesktopCatalogue(catalogue);
    // QT_TRANSLATE_NOOP only marks a text for the catalogues; the lookup happens here. A text
    // without a translation comes back empty and is shown in its Spanish source form.
    const auto text = [&catalogue](const char* spanish) {
        const QString translated = catalogue.translate("CommandLine", spanish);
        return translated.isEmpty() ? QString::fromUtf8(spanish) : translated;
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(
        text(QT_TRANSLATE_NOOP("CommandLine", "Mirvo Slot Machine, una máquina tragaperras de bar española.")));
    const QCommandLineOption help({"h", "help"},
                                  text(QT_TRANSLATE_NOOP("CommandLine", "Muestra esta ayuda y termina.")));
    const QCommandLineOption version({"v", "version"},
                                     text(QT_TRANSLATE_NOOP("CommandLine", "Muestra la versión y termina.")));
    const QCommandLineOption values(
        "values", text(QT_TRANSLATE_NOOP("CommandLine", "Guarda los contadores de la máquina en FILE.")), "FILE");
    const QCommandLineOption record("record", text(QT_TRANSLATE_NOOP("CommandLine", "Graba la partida en FILE.")),
                                    "FILE");
    const QCommandLineOption replay(
        "replay",
        text(QT_TRANSLATE_NOOP("CommandLine",
                               "Repite en la ventana la partida grabada en FILE, desde sus propios contadores, sin "
                               "guardar nada.")),
        "FILE");
    const QCommandLineOption replaySpeed(
        "replay-speed",
        text(QT_TRANSLATE_NOOP("CommandLine", "Repite X veces más deprisa de lo que se jugó (de 1 a %1)."))
            .arg(fastestReplayPace),
        "X");
    const QCommandLineOption fromPlay(
        "from-play",
        text(QT_TRANSLATE_NOOP("CommandLine",
                               "Repite al instante y sin mostrarlas las jugadas anteriores a la jugada pagada N, y "
                               "muestra en la ventana desde ella.")),
        "N");
    parser.addOptions({help, version, values, record, replay, replaySpeed, fromPlay});

    // parse() only reports a failure, whereas process() would end the program itself and needs the
    // application object.
    if (!parser.parse(arguments)) {
        QString error = parser.errorText();  // "Unknown option 'x'."
        // Without its full stop the parser's message runs on into the hint: "Unknown option 'x'
        // (see --help)".
        if (error.endsWith('.')) error.chop(1);
        std::fprintf(stderr, "kavrim: %s (see --help)\n", qPrintable(error));
        exitStatus = 2;
        return std::nullopt;
    }
    // Help is answered after parsing, so an unknown option beside it still ends with status 2, but
    // before the check for stray arguments, which it therefore overrides.
    if (parser.isSet(help)) {
        // The parser names the program from the application, which does not exist yet, and
        // its own headings come from a catalogue that is not installed yet.
        QString helpText = parser.helpText().replace("<executable_name>", "kavrim");
        helpText.replace("Usage:", text(QT_TRANSLATE_NOOP("CommandLine", "Uso:")));
        helpText.replace("Options:", text(QT_TRANSLATE_NOOP("CommandLine", "Opciones:")));
        helpText.replace("[options]", text(QT_TRANSLATE_NOOP("CommandLine", "[opciones]")));
        std::fputs(qPrintable(helpText), stdout);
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
    // An option that was not given yields an empty string, which is why an empty name can stand
    // for "not asked for".
    line.valuesFile = parser.value(values);
    line.session.recordFile = parser.value(record);
    line.session.replayFile = parser.value(replay);
    if (parser.isSet(replay)) {
        if (parser.isSet(values) || parser.isSet(record))
            return Refuse(exitStatus, "a replay starts from the session's own counters and records nothing: "
                                      "--replay goes without --values and --record");
        long long paidPlays = 0;
        // The whole session is read before the game starts, which also gives the count that bounds
        // --from-play.
        const QString fault = SessionFileFault(line.session.replayFile, paidPlays);
        if (!fault.isEmpty()) return Refuse(exitStatus, QString("%1: %2").arg(line.session.replayFile, fault));
        if (parser.isSet(fromPlay)) {
            bool number = false;
            line.session.fromPlay = parser.value(fromPlay).toLongLong(&number);
            // Text such as "abc" clears number, while "0" and "-3" convert and fail the lower
            // bound.
            if (!number || line.session.fromPlay < 1)
                return Refuse(exitStatus, QString("bad value '%1' for --from-play: a paid play, from 1 (see --help)")
                                              .arg(parser.value(fromPlay)));
            // In a session of 40 paid plays, 40 is accepted and 41 refused.
            if (line.session.fromPlay > paidPlays)
                return Refuse(exitStatus, QString("--from-play %1: %2 holds %3 paid plays")
                                              .arg(line.session.fromPlay)
                                              .arg(line.session.replayFile)
                                              .arg(paidPlays));
        }
    } else if (parser.isSet(fromPlay)) {
        return Refuse(exitStatus, "--from-play goes with --replay FILE");
    }
    if (parser.isSet(replaySpeed)) {
        bool number = false;
        line.session.replayPace = parser.value(replaySpeed).toDouble(&number);
        if (!parser.isSet(replay)) return Refuse(exitStatus, "--replay-speed goes with --replay FILE");
        // The range test is negated as a whole so that "nan", which converts but fails both
        // comparisons, is refused too; 1 and fastestReplayPace themselves pass.
        if (!number || !(line.session.replayPace >= 1.0 && line.session.replayPace <= fastestReplayPace))
            return Refuse(
                exitStatus,
                QString("bad value '%1' for --replay-speed: 1 to 100 (see --help)").arg(parser.value(replaySpeed)));
    }
    // An explicitly empty name, as in --record=, passes the parser but would look the same as no
    // recording at all.
    if (parser.isSet(record) && line.session.recordFile.isEmpty())
        return Refuse(exitStatus, "--record needs a file name");
    return line;
}
