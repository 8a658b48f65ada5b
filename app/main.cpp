// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QtGlobal>

#include "app/CKavrimApp.h"
#include "app/CommandLine.h"

namespace {

const char* const noDisplay =
    "kavrim: there is no display to open the window on (DISPLAY is not set or cannot be reached)\n";

// Before the application exists, Qt's complaints about a missing display end in an
// abort with a page of advice; the player gets one line and a failure status instead.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplay, stderr);
        std::_Exit(1);
    }
    if (type == QtCriticalMsg) std::fprintf(stderr, "kavrim: %s\n", qPrintable(text));
}

bool SomeDisplayNamed()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0 &&
        std::strncmp(platform, "wayland", 7) != 0)
        return true;  // offscreen, vnc...: Qt needs no display server
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    int exitStatus = 0;
    const std::optional<CommandLine> commandLine = ReadCommandLine(argc, argv, exitStatus);
    if (!commandLine) return exitStatus;
    if (!SomeDisplayNamed()) {
        std::fputs(noDisplay, stderr);
        return 1;
    }
    QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    CKavrimApp app(argc, argv);
    qInstallMessageHandler(previous);
    return app.InitInstance();
}
