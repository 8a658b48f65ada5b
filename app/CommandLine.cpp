// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QStringList>
#include <QTranslator>

#include "app/Language.h"

std::optional<CommandLine> ReadCommandLine(int argc, char** argv, int& exitStatus)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    // The application, and with it the installed catalogues, comes later: the help reads
    // the desktop's catalogue itself.
    QTranslator catalogue;
    LoadDesktopCatalogue(catalogue);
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
    parser.addOptions({help, version, values});

    if (!parser.parse(arguments)) {
        QString error = parser.errorText();  // "Unknown option 'x'."
        if (error.endsWith('.')) error.chop(1);
        std::fprintf(stderr, "kavrim: %s (see --help)\n", qPrintable(error));
        exitStatus = 2;
        return std::nullopt;
    }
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
    line.valuesFile = parser.value(values);
    return line;
}
