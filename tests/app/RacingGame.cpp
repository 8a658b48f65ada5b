// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kavrim-racer FILE PLAYS: the game's own start on the values file FILE, its guard included,
// for races of two starts on one file. A start that keeps the file plays PLAYS paid plays
// through the real window (instant reels, no waiting on sounds), saving after each as the
// game does, waits for the other start's call, prints "kept: P plays, totalPlays T" and
// ends; a start that hands over to the keeper prints nothing and ends, as kavrim does, with
// status 0.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QDeadlineTimer>
#include <QTest>

#include "app/CInstanceGuard.h"
#include "app/CKavrimApp.h"
#include "machine/Roll.h"
#include "platform/CInstantFrameClock.h"
#include "tests/app/CQuickSoundDlg.h"
#include "tests/app/PaidRounds.h"
#include "tests/support/Patience.h"

namespace {

class CRacingApp : public CKavrimApp {
public:
    using CKavrimApp::CKavrimApp;
    int plays = 0;

protected:
    int RunWindow(CInstanceGuard& guard) override
    {
        // Any other way to a window is a lost race: said so, for the test to show.
        if (guard.Found() != CInstanceGuard::Start::Keep) {
            std::printf("played without keeping the file: %s\n", qPrintable(guard.Problem()));
            return 0;
        }
        bool called = false;
        QObject::connect(&guard, &CInstanceGuard::comeForward, [&called]() { called = true; });
        CQuickSoundDlg dlg(std::make_unique<CInstantFrameClock>(), nullptr, valuesFile);
        Attach(guard, dlg);
        dlg.show();
        if (!QTest::qWaitForWindowExposed(&dlg, patienceMilliseconds)) return 1;
        SeedRoll(static_cast<unsigned int>(::getpid()));
        dlg.OnTimer();  // the start-up spin, which the first tick runs
        int played = 0;
        while (played < plays) {
            if (PlayOneRound(dlg)) ++played;
            QCoreApplication::processEvents();  // where a second start's call is answered
        }
        // The keeper stays until the other start has called it, so that the two overlap
        // however late the other one gets going on a busy machine.
        const QDeadlineTimer waited(patienceMilliseconds);
        while (!called && !waited.hasExpired()) QTest::qWait(10);
        std::printf("kept: %d plays, totalPlays %d%s\n", played, dlg.Machine().totalPlays,
                    called ? "" : ", never called");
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
