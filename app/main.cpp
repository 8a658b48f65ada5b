// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QStringList>
#include <QtGlobal>

#include "app/CKavrimApp.h"
#include "app/CommandLine.h"
#include "platform/StartTimes.h"

namespace {

const char* const noDisplay =
    "kavrim: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";

// What Qt said while it looked for a window system, kept for the one line a player sees.
QStringList& PlatformReasons()
{
    static QStringList reasons;
    return reasons;
}

// Before the application exists, Qt's complaints about a missing window system end in an
// abort with a page of advice; the player gets one line with Qt's own reason and a
// failure status instead.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        QStringList reasons = PlatformReasons();
        // The fatal message itself is advice on reinstalling; its first sentence is enough.
        if (reasons.isEmpty()) reasons << text.section(u'\n', 0, 0);
        std::fprintf(stderr, "kavrim: no window can be opened: %s\n", qPrintable(reasons.join("; ")));
        std::_Exit(1);
    }
    // Everything Qt says before the window system is open is about opening it.
    if (type == QtWarningMsg || type == QtCriticalMsg) PlatformReasons() << text.simplified();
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

// On a Wayland desktop the window opens natively, and through X11 only where the Wayland
// plugin is missing; a platform the player chose stays chosen.
void PreferWayland()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((platform == nullptr || *platform == '\0') && wayland != nullptr && *wayland != '\0')
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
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
    PreferWayland();
    StartStage("main");
    QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    CKavrimApp app(argc, argv);
    qInstallMessageHandler(previous);
    // Qt's words on a platform that did open (a plugin tried first and passed over) are
    // no concern of the player's.
    PlatformReasons().clear();
    StartStage("application");
    app.valuesFile = commandLine->valuesFile;
    app.session = commandLine->session;
    return app.InitInstance();
}
