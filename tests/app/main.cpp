// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/Language.h"

// The window tests need one application for the whole run, as the program has.
int main(int argc, char** argv)
{
    // Offscreen and silent unless told otherwise, also when CTest runs the program to list
    // its tests.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    // A window started where no values file stands keeps its counters in the state folder:
    // the run's own, never the home folder of whoever runs the tests.
    QTemporaryDir state;
    if (!state.isValid()) return 1;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    // Nor their picture cache.
    QTemporaryDir cache;
    if (!cache.isValid()) return 1;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());

    // The window tests read the program's own texts in Spanish, the language they are
    // written in, whatever the desktop running them speaks; the other languages are tested
    // in programs started for them.
    qputenv("LANGUAGE", "es");
    QApplication app(argc, argv);
    FollowDesktopLanguage();
    // The player's settings stay out of reach: the windows keep theirs in a scratch folder.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
