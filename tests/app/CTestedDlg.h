// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

#include "app/CKavrimDlg.h"
#include "platform/CRetainedSurface.h"
#include "tests/support/Patience.h"

// The real window, with what the tests look at and steer made public: its machine and
// handler sequences, its widgets and its parts.
class CTestedDlg : public CKavrimDlg {
public:
    using CKavrimDlg::CKavrimDlg;

    using CKavrimDlg::ApplyScale;
    using CKavrimDlg::Game;
    using CKavrimDlg::Machine;
    using CKavrimDlg::MenuBar;
    using CKavrimDlg::Menus;
    using CKavrimDlg::NoticeStrip;
    using CKavrimDlg::Pictures;
    using CKavrimDlg::Presentation;
    using CKavrimDlg::Recording;
    using CKavrimDlg::ReelSpeed;
    using CKavrimDlg::Replay;
    using CKavrimDlg::Runner;
    using CKavrimDlg::SetFadeStepMilliseconds;
    using CKavrimDlg::Sound;
    using CKavrimDlg::Surface;
    using CKavrimDlg::Timer;
    using CKavrimDlg::Values;
    using CKavrimDlg::View;
    using CKavrimDlg::Widgets;

    // Lets the event loop run until the sequence under way has ended, and what it held
    // back with it. False if it has not ended within `milliseconds`.
    bool Settle(int milliseconds = patienceMilliseconds)
    {
        return QTest::qWaitFor([this]() { return !Runner().Running() && !Presentation().TickHeld(); }, milliseconds);
    }
};
