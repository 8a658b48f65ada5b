// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include "app/CSettings.h"
#include "resources/PictureIds.h"
#include "resources/Pictures.h"
#include "tests/app/WindowFixture.h"

namespace {

struct WindowSizeTest : WindowFixture {
    QMenu* SizeMenu() const
    {
        for (QAction* item : dlg->MenuBar()->actions().constFirst()->menu()->actions())
            if (item->menu() != nullptr && QString(item->text()).remove(u'&') == QString::fromUtf8("Tamaño"))
                return item->menu();
        return nullptr;
    }
};

}  // namespace

TEST(CMachineView, LargestFittingScaleIsWholePerCentsOfTheTighterSide)
{
    const QSize design(663, 548);
    struct Row {
        QSize extra, area;
        double expected;
    };
    const Row rows[] = {
        {{0, 0}, {663, 548}, 1.00},     // exactly the design
        {{0, 22}, {1920, 1050}, 1.87},  // a desktop's available area: the height decides
        {{0, 0}, {1920, 1080}, 1.97},   // full screen on the same screen
        {{0, 0}, {1326, 2000}, 2.00},   // the width decides
        {{0, 50}, {1366, 620}, 1.04},   // a small laptop, with menu bar and frame
        {{0, 60}, {800, 540}, 0.87},    // smaller than the design: the machine shrinks
        {{0, 0}, {3, 3}, 0.01},         // never nothing
        {{10, 10}, {5, 5}, 0.01},       // nor less
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(CMachineView::LargestFittingScale(design, row.extra, row.area), row.expected)
            << row.area.width() << "x" << row.area.height();
}

TEST(CMachineView, AChoiceIsKeptWhereItFitsAndShrinksWhereItDoesNot)
{
    struct Row {
        int choice;
        double fitting, expected;
    };
    const Row rows[] = {
        {-1, 1.87, 1.00},  {-1, 0.87, 0.87},  // no choice: 100 %, or what fits
        {125, 1.87, 1.25}, {150, 1.87, 1.50}, {200, 1.87, 1.87},
        {100, 0.9, 0.9},   {0, 1.87, 1.87},   {0, 0.87, 0.87},  // the largest that fits
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(CMachineView::ScaleForChoice(row.choice, row.fitting), row.expected)
            << row.choice << " in " << row.fitting;
}

TEST(CSettings, TheWindowSizeIsKeptUnderTheProgramsOwnName)
{
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    EXPECT_EQ(CSettings().WindowSize(), noSizeChoice);
    for (int choice : {150, fitToScreen, 100}) {
        CSettings().SetWindowSize(choice);
        EXPECT_EQ(CSettings().WindowSize(), choice);
    }
    QFile file(home.path() + "/kavrim/kavrim.conf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[window]\nsize=100"));
    // No choice leaves nothing behind.
    CSettings().SetWindowSize(noSizeChoice);
    EXPECT_EQ(CSettings().WindowSize(), noSizeChoice);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("size="));

    // A hand-edited value that is no size offered counts as no choice.
    for (const char* nonsense : {"77", "big", ""}) {
        QSettings(home.path() + "/kavrim/kavrim.conf", QSettings::NativeFormat).setValue("window/size", nonsense);
        EXPECT_EQ(CSettings().WindowSize(), noSizeChoice) << nonsense;
    }
}

TEST_F(WindowSizeTest, TwiceTheSizeIsDrawnAnewNotStretched)
{
    Open();
    const QRect playAtDesign = dlg->Widgets().playButton->geometry();
    const qreal designPoints = dlg->Widgets().playButton->font().pointSizeF();
    const qreal screenRatio = dlg->devicePixelRatioF();

    dlg->ApplyScale(2.0);
    EXPECT_EQ(dlg->Surface()->size(), QSize(1326, 1096));
    EXPECT_EQ(dlg->Widgets().playButton->geometry(), QRect(playAtDesign.topLeft() * 2, playAtDesign.size() * 2));
    EXPECT_DOUBLE_EQ(dlg->Widgets().playButton->font().pointSizeF(), designPoints * 2);
    // The LED cells: the text cells by their scale, the digit cells by their height.
    EXPECT_EQ(dlg->Widgets().lamp1Display->findChildren<QWidget*>().constFirst()->size(), QSize(48, 70));
    EXPECT_EQ(dlg->Widgets().prizeDisplay->findChildren<QWidget*>().constFirst()->height(), 120);
    EXPECT_EQ(dlg->Widgets().banner->pixmap().deviceIndependentSize(), QSizeF(PictureSize(bannerPicture) * 2));

    // A picture drawn now is the picture made at twice the size, pixel for pixel, and it
    // shows so, at twice its size (in the reels' window, where no control covers it).
    dlg->Surface()->repaint();  // the whole machine redrawn at the new size first
    dlg->Presentation().DrawPicture(baseSymbolPicture[1], 300, 320);
    const QPixmap made = RenderPicture(baseSymbolPicture[1], screenRatio * 2);
    EXPECT_EQ(Plain(dlg->Surface()->Picture().copy(QRect(QPoint(300, 320) * screenRatio * 2, made.size()))),
              Plain(made));
    if (screenRatio == 1.0) {
        EXPECT_EQ(Shown(QRect(QPoint(600, 640), made.size())), Plain(made));
    }

    dlg->ApplyScale(1.0);
    EXPECT_EQ(dlg->Surface()->size(), CMachineView::designSize);
    EXPECT_EQ(dlg->Widgets().playButton->geometry(), playAtDesign);
    EXPECT_EQ(dlg->Widgets().lamp1Display->findChildren<QWidget*>().constFirst()->size(), QSize(24, 35));
}

TEST_F(WindowSizeTest, TheSizeMenuOffersWhatFitsAndTheChoiceSurvivesARestart)
{
    Open();
    // The offscreen screen is 800 x 600: the machine fits at 100 % and no more.
    const qreal fitting = dlg->View().FittingScale();
    ASSERT_GE(fitting, 1.0);
    ASSERT_LT(fitting, 1.25);
    EXPECT_DOUBLE_EQ(dlg->View().Scale(), 1.0);

    QMenu* sizes = SizeMenu();
    ASSERT_NE(sizes, nullptr);
    emit sizes->aboutToShow();
    QStringList offered, checked;
    for (QAction* item : sizes->actions()) {
        if (item->isEnabled()) offered << item->text();
        if (item->isChecked()) checked << item->text();
    }
    EXPECT_EQ(offered, QStringList({"100 %", "&Ajustado a la pantalla"}));
    EXPECT_EQ(checked, QStringList({"100 %"}));

    sizes->actions().constLast()->trigger();
    EXPECT_DOUBLE_EQ(dlg->View().Scale(), fitting);
    EXPECT_EQ(dlg->Surface()->width(), qRound(663 * fitting));
    EXPECT_EQ(CSettings().WindowSize(), fitToScreen);

    dlg.reset();
    Open();
    EXPECT_EQ(dlg->View().SizeChoice(), fitToScreen);
    EXPECT_DOUBLE_EQ(dlg->View().Scale(), fitting);
}

TEST_F(WindowSizeTest, FullScreenCentresTheMachineOnBlackAndF11LeavesIt)
{
    Open();
    const QSize screen = dlg->screen()->geometry().size();
    dlg->move(40, 30);
    ASSERT_TRUE(WaitUntil([&]() { return dlg->pos() == QPoint(40, 30); }));
    const QRect windowed = dlg->frameGeometry();

    // F11 enters full screen and leaves it again; so does Escape, and the window stands
    // where it stood, its frame exactly as before.
    for (Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        SCOPED_TRACE(leave == Qt::Key_F11 ? "F11" : "Escape");
        QTest::keyClick(dlg.get(), Qt::Key_F11);
        EXPECT_TRUE(dlg->View().FullScreen());
        EXPECT_TRUE(dlg->windowState() & Qt::WindowFullScreen);
        EXPECT_FALSE(dlg->MenuBar()->isVisible());
        EXPECT_DOUBLE_EQ(dlg->View().Scale(),
                         CMachineView::LargestFittingScale(CMachineView::designSize, QSize(), screen));
        ASSERT_TRUE(WaitUntil([&]() { return dlg->View().Cabinet()->size() == screen; }));
        const QRect machine = dlg->Surface()->geometry();
        EXPECT_LE(std::abs(machine.center().x() - screen.width() / 2), 1);
        EXPECT_LE(std::abs(machine.center().y() - screen.height() / 2), 1);
        const QImage shown = dlg->grab().toImage();
        EXPECT_EQ(shown.pixelColor(machine.left() / 2, screen.height() / 2), QColor(Qt::black));

        QTest::keyClick(dlg.get(), leave);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_FALSE(dlg->View().FullScreen());
        EXPECT_TRUE(dlg->MenuBar()->isVisible());
        EXPECT_DOUBLE_EQ(dlg->View().Scale(), 1.0);
        EXPECT_TRUE(WaitUntil([&]() { return dlg->frameGeometry() == windowed; }))
            << dlg->frameGeometry().x() << "," << dlg->frameGeometry().y();
    }

    // In the window, Escape ends the game at once, as it always has, once it can be played.
    dlg->Presentation().EnableGameButtons(true);
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
}

// A window that grows moves as far as it must to keep its whole frame on the screen it is
// on, and no further.
TEST_F(WindowSizeTest, AGrowingWindowKeepsItsFrameOnTheScreen)
{
    Open();
    const QRect area = dlg->screen()->availableGeometry();
    dlg->ApplyScale(0.5);
    ASSERT_TRUE(WaitUntil([&]() { return dlg->frameGeometry().height() < area.height() / 2 + 40; }));
    struct Case {
        const char* corner;
        QPoint at;  // of the small window's frame
    };
    const QSize small = dlg->frameGeometry().size();
    const Case cases[] = {
        {"bottom right", area.bottomRight() - QPoint(small.width(), small.height()) + QPoint(1, 1)},
        {"top left", area.topLeft()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        dlg->ApplyScale(0.5);
        dlg->move(c.at);
        ASSERT_TRUE(WaitUntil([&]() { return dlg->frameGeometry().topLeft() == c.at; }));

        dlg->OnSizeCommand(100);

        ASSERT_TRUE(WaitUntil([&]() { return dlg->frameGeometry().width() > 2 * small.width() - 20; }));
        EXPECT_TRUE(area.contains(dlg->frameGeometry())) << dlg->frameGeometry().x() << "," << dlg->frameGeometry().y();
        if (c.at == area.topLeft()) {
            EXPECT_EQ(dlg->frameGeometry().topLeft(), c.at);  // it grows in place
        }
    }
}
