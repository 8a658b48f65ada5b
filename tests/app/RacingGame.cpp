// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kavrim-racer FILE PLAYS: the game's own start on the values file FILE, its guard included,
// for races of two starts on one file. A start that keeps the file plays PLAYS paid plays
// through the real window (instant reels, no waiting on sounds), saving after each as the
// game does, prints "kept: P plays, totalPlays T" and ends; a start that hands over to the
// keeper prints nothing and ends, as kavrim does, with status 0.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QTest>

#include "app/CKavrimApp.h"
#include "machine/Roll.h"
#include "platform/CInstantFrameClock.h"
#include "tests/app/CQuickSoundDlg.h"
#include "tests/app/PaidRounds.h"

namespace {

class CRacingApp : public CKavrimApp {
public:
    using CKavrimApp::CKavrimApp;
    int plays = 0;

protected:
    int RunWindow(CInstanceGuard& guard) override
    {
        CQuickSoundDlg dlg(std::make_unique<CInstantFrameClock>(), nullptr, valuesFile);
        Attach(guard, dlg);
        dlg.show();
        if (!QTest::qWaitForWindowExposed(&dlg)) return 1;
        SeedRoll(static_cast<unsigned int>(::getpid()));
        dlg.OnTimer();  // the start-up spin, which the first tick runs
        int played = 0;
        while (played < plays) {
            if (PlayOneRound(dlg)) ++played;
            QCoreApplication::processEvents();  // where a second start's call is answered
        }
        std::printf("kept: %d plays, totalPlays %d\n", played, dlg.Machine().totalPlays);
        return 0;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: kavrim-racer FILE PLAYS\n", stderr);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    int one = 1;
    CRacingApp app(one, argv);
    app.valuesFile = QString::fromLocal8Bit(argv[1]);
    app.plays = std::atoi(argv[2]);
    return app.InitInstance();
}
