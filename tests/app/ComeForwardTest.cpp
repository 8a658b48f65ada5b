// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <future>

#include <QApplication>
#include <QMenuBar>

#include "app/CInstanceGuard.h"
#include "app/CKavrimApp.h"
#include "tests/app/WindowFixture.h"

namespace {

using ComeForwardTest = WindowFixture;

// The game that keeps a values file, full screen and minimized, is called by a second
// start: the second start hands over, and the window is back on the desktop as a window,
// in front, with the keyboard.
TEST_F(ComeForwardTest, AGameCalledForwardLeavesFullScreenAndTheTaskbar)
{
    const QString values = folder.path() + "/KRVMvalues.ram";
    CInstanceGuard keeper(values, false);
    ASSERT_EQ(keeper.Claim(), CInstanceGuard::Start::Keep);
    Open();
    CKavrimApp::Attach(keeper, *dlg);
    QTest::keyClick(dlg.get(), Qt::Key_F11);
    ASSERT_TRUE(dlg->View().FullScreen());
    dlg->setWindowState(dlg->windowState() | Qt::WindowMinimized);
    ASSERT_TRUE(dlg->isMinimized());

    // The second start blocks while it calls; the keeper answers from its event loop.
    std::future<CInstanceGuard::Start> second = std::async(std::launch::async, [&values]() {
        CInstanceGuard guard(values, false);
        return guard.Claim();
    });
    ASSERT_TRUE(WaitUntil([&]() { return second.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(second.get(), CInstanceGuard::Start::HandedOver);
    EXPECT_TRUE(WaitUntil([&]() { return !dlg->isMinimized() && dlg->isActiveWindow(); }));
    EXPECT_FALSE(dlg->View().FullScreen());
    EXPECT_FALSE(dlg->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(dlg->MenuBar()->isVisible());
    EXPECT_TRUE(dlg->isVisible());
}

}  // namespace
