// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kavrim-report: draws the JSON report of kavrim-sim as a page with figures.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <cstring>

#include "report/StudyJson.h"
#include "report/StudyPage.h"

namespace {

const char* const usage = "usage: kavrim-report REPORT.json PAGE.html\n"
                          "Draws the JSON report of kavrim-sim (kavrim-sim --json, of one machine, a hall or\n"
                          "'kavrim-sim compare') as one HTML page with figures, which opens offline: the\n"
                          "running return against the 75 % floor (when the run kept its cycles, as --report\n"
                          "does), the cycles' and series' returns against their floors, the wins by amount,\n"
                          "the budget curve (with --budget) and the players side by side (a comparison).\n"
                          "kavrim-sim --report FOLDER runs it. The page is written beside PAGE.html and\n"
                          "renamed once whole.\n"
                          "\n"
                          "  --help      this text\n"
                          "  --version   the program's version\n";

// Qt's own messages pass, but for the runtime folder's, which the offscreen platform asks
// for and this program never uses: without XDG_RUNTIME_DIR (a batch job, a container) it
// would be said on every run.
void Say(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

int Fail(int status, const QString& why)
{
    std::fprintf(stderr, "kavrim-report: %s\n", why.toLocal8Bit().constData());
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (std::strcmp(argument, "--version") == 0) {
            std::printf("kavrim-report %s\n", KAVRIM_VERSION);
            return 0;
        }
        if (argument[0] == '-' && argument[1] != '\0')
            return Fail(2, QString("unknown option '%1' (see --help)").arg(argument));
        files << QString::fromLocal8Bit(argument);
    }
    if (files.size() != 2) return Fail(2, "a report and a page to write, REPORT.json PAGE.html (see --help)");

    // It draws and never shows: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Say);
    QApplication app(argc, argv);
    QFile in(files[0]);
    if (!in.open(QIODevice::ReadOnly)) return Fail(2, files[0] + ": " + in.errorString());
    Study study;
    QString why;
    if (!ReadStudy(in.readAll(), study, why)) return Fail(2, files[0] + ": " + why);

    QSaveFile page(files[1]);
    if (!page.open(QIODevice::WriteOnly) ||
        page.write(StudyPage(study, QFileInfo(files[0]).fileName(), KAVRIM_VERSION)) < 0 || !page.commit())
        return Fail(1, files[1] + ": " + page.errorString());
    return 0;
}
