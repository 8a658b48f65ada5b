// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "app/CloseFade.h"
#include "tests/support/Patience.h"

TEST(CloseFade, RunsFromOpaqueToInvisibleInIntegerSteps)
{
    const auto alphas = FadeAlphas();
    ASSERT_EQ(alphas.size(), 101u);
    const int first[] = {255, 252, 249, 247, 244};
    const int last[] = {7, 5, 2, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(alphas[i], first[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(alphas[97 + i], last[i]);
    for (size_t i = 1; i < alphas.size(); ++i) EXPECT_LT(alphas[i], alphas[i - 1]);
}

TEST(CloseFade, TheWindowEndsInvisibleEitherWayAndWithoutAWord)
{
    // The offscreen platform, like Wayland, cannot change a window's opacity.
    EXPECT_EQ(FadeWayOfPlatform(), FadeWay::Drawn);

    static int warnings = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type != QtDebugMsg) ++warnings;
        });
    QWidget drawn;
    drawn.setStyleSheet("background: white");
    drawn.resize(120, 80);
    drawn.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&drawn, patienceMilliseconds));
    CCloseFade drawnFade(drawn, 0, FadeWay::Drawn);
    QSignalSpy drawnFaded(&drawnFade, &CCloseFade::Faded);
    drawnFade.Start();
    ASSERT_TRUE(drawnFaded.wait(5000) || drawnFaded.count() == 1);
    EXPECT_EQ(warnings, 0);
    EXPECT_DOUBLE_EQ(drawn.windowOpacity(), 1.0);
    const QImage last = drawn.grab().toImage();
    for (QPoint at : {QPoint(0, 0), QPoint(60, 40), QPoint(119, 79)}) EXPECT_EQ(last.pixelColor(at), QColor(Qt::black));

    QWidget faded;
    faded.show();
    CCloseFade opacityFade(faded, 0, FadeWay::Opacity);  // here a hundred warnings, kept quiet
    QSignalSpy opacityFaded(&opacityFade, &CCloseFade::Faded);
    opacityFade.Start();
    ASSERT_TRUE(opacityFaded.wait(5000) || opacityFaded.count() == 1);
    qInstallMessageHandler(previous);
    EXPECT_DOUBLE_EQ(faded.windowOpacity(), 0.0);
}
