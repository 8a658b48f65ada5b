// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "machine/ValuesFile.h"
#include "resources/PictureIds.h"
#include "resources/Pictures.h"
#include "tests/app/WindowFixture.h"

namespace {

using WindowTest = WindowFixture;

std::vector<QPushButton*> GameButtons(CTestedDlg& dlg)
{
    return {dlg.Widgets().playButton,  dlg.Widgets().upperButton, dlg.Widgets().collectButton,
            dlg.Widgets().reel1Button, dlg.Widgets().reel2Button, dlg.Widgets().reel3Button};
}

TEST_F(WindowTest, StartsWithButtonsDisabledAndTheStartupSpinEnablesThem)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), "Mirvo Slot Machine");
    EXPECT_EQ(dlg->Surface()->size(), QSize(663, 548));
    EXPECT_EQ(dlg->Machine().totalPlays, 0);
    EXPECT_EQ(dlg->ReelSpeed(), 0);
    for (QPushButton* button : GameButtons(*dlg)) EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    EXPECT_TRUE(dlg->Timer().isActive());
    EXPECT_EQ(dlg->Timer().interval(), 2000);

    // The meters read zero; the message line settles the greeting out of random characters.
    const std::pair<CLedDisplay*, const char*> meters[] = {
        {dlg->Widgets().prizeDisplay, "  0.00"},      {dlg->Widgets().bonusDisplay, "  0"},
        {dlg->Widgets().megapotDisplay, " 0.00"},     {dlg->Widgets().paidDisplay, "  0.000000"},
        {dlg->Widgets().playedDisplay, "  0.000000"}, {dlg->Widgets().lamp1Display, "1"},
        {dlg->Widgets().lamp5Display, "1"},           {dlg->Widgets().messageDisplay, "MIRVO SLOT"},
    };
    for (const auto& [display, shown] : meters) EXPECT_EQ(display->storedText(), shown) << shown;
    EXPECT_EQ(dlg->Widgets().messageDisplay->mode(), "RAND");
    EXPECT_EQ(dlg->Widgets().messageDisplay->cellCount(), 11);
    EXPECT_EQ(dlg->Widgets().bonusDisplay->colorName(), "R");
    EXPECT_EQ(dlg->Widgets().megapotDisplay->colorName(), "B");

    // The first tick, two seconds on, spins the reels and opens the game.
    ASSERT_TRUE(WaitUntil([&]() { return dlg->Widgets().playButton->isEnabled(); }));
    for (QPushButton* button : GameButtons(*dlg)) EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    EXPECT_FALSE(dlg->Timer().isActive());  // the calibration stops it: the spin runs once
    EXPECT_EQ(dlg->ReelSpeed(), 0);         // an instant spin is a fast machine
}

TEST_F(WindowTest, ShowsTheTemplatesControlsAndNoPlaceholders)
{
    Open();
    // Nothing stands hidden on the machine for a screen reader to find: every control the
    // template places is shown, and none of them is a field to type in.
    EXPECT_TRUE(dlg->Surface()->findChildren<QLineEdit*>().isEmpty());
    for (QWidget* control : dlg->Surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    EXPECT_TRUE(dlg->Widgets().paidLabel->isVisible());
    EXPECT_EQ(dlg->Widgets().paidLabel->text(), "COBROS");
    EXPECT_TRUE(dlg->Widgets().playedLabel->isVisible());
    EXPECT_TRUE(dlg->Widgets().bonusFrame->isVisible());
    EXPECT_EQ(dlg->Widgets().bonusFrame->title(), "BONUS");
    EXPECT_TRUE(dlg->Widgets().moneyFrame->isVisible());

    // Dialog units become pixels: 1.5 across and 1.625 down, rounded.
    const std::pair<QWidget*, QRect> placed[] = {
        {dlg->Widgets().playButton, {542, 514, 111, 31}},   {dlg->Widgets().collectButton, {11, 514, 138, 31}},
        {dlg->Widgets().upperButton, {543, 473, 110, 31}},  {dlg->Widgets().messageDisplay, {227, 245, 264, 34}},
        {dlg->Widgets().lamp1Display, {20, 111, 24, 36}},   {dlg->Widgets().lamp5Display, {170, 111, 24, 36}},
        {dlg->Widgets().prizeDisplay, {20, 3, 191, 60}},    {dlg->Widgets().megapotDisplay, {59, 195, 89, 33}},
        {dlg->Widgets().bonusDisplay, {53, 275, 90, 46}},   {dlg->Widgets().paidDisplay, {101, 379, 86, 28}},
        {dlg->Widgets().playedDisplay, {102, 423, 86, 28}}, {dlg->Widgets().banner, {231, 0, 422, 36}},
    };
    for (const auto& [widget, geometry] : placed) {
        EXPECT_EQ(widget->geometry(), geometry) << widget->objectName().toStdString();
        EXPECT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
    }
}

TEST_F(WindowTest, PicturesAreAtTheirPixelPositions)
{
    // Reels from a values file: what was on screen when the machine was last saved.
    CMachine saved;
    const int payLine[3] = {BlueBar, Cherries, Bell};
    for (int reel = 0; reel < 3; ++reel) {
        saved.reels[reel][0] = Orange;
        saved.reels[reel][1] = payLine[reel];
        saved.reels[reel][2] = GreenBar;
    }
    ASSERT_TRUE(SaveValues(saved, valuesFileName));
    Open();

    for (int reel = 0; reel < 3; ++reel) {
        const int x = 225 + 90 * reel;
        SCOPED_TRACE("reel " + std::to_string(reel + 1));
        EXPECT_EQ(Shown({x, 300, 90, 60}), Plain(RenderPicture(baseSymbolPicture[GreenBar], 1)));
        EXPECT_EQ(Shown({x, 360, 90, 60}), Plain(RenderPicture(baseSymbolPicture[payLine[reel]], 1)));
        EXPECT_EQ(Shown({x, 420, 90, 60}), Plain(*dlg->Pictures().Find(baseSymbolPicture[Orange])));
    }

    // The banner and the separators, centred in their frames.
    const QSize banner = PictureSize(bannerPicture);
    const QRect bannerFrame = dlg->Widgets().banner->geometry();
    const QRect bannerAt(bannerFrame.topLeft() + QPoint((bannerFrame.width() - banner.width()) / 2,
                                                        (bannerFrame.height() - banner.height()) / 2),
                         banner);
    const QImage shownBanner = dlg->Surface()->grab(bannerAt).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shownBanner, Plain(RenderPicture(bannerPicture, 1)));
    EXPECT_FALSE(dlg->Widgets().separatorBelowReels->pixmap().isNull());
}

TEST_F(WindowTest, ARestoredWindowIsRedrawnFromTheMachine)
{
    Open();
    const QRect payLineCell(315, 360, 90, 60);
    const QImage before = Shown(payLineCell);
    dlg->Presentation().DrawPicture(lampOnPicture, 315, 360);  // something lit over the pay line
    ASSERT_NE(Shown(payLineCell), before);

    dlg->showMinimized();
    ASSERT_TRUE(WaitUntil([&]() { return dlg->isMinimized(); }));
    dlg->showNormal();
    ASSERT_TRUE(WaitUntil([&]() { return Shown(payLineCell) == before; }));
}

TEST_F(WindowTest, EscapeEndsTheWindowAtOnceWithoutAFarewell)
{
    Open();
    dlg->Presentation().EnableGameButtons(true);
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WindowTest, EnterEndsTheWindowUnlessAButtonHasTheFocus)
{
    Open();
    dlg->Presentation().EnableGameButtons(true);
    QTest::keyClick(dlg.get(), Qt::Key_Return);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST_F(WindowTest, KeysMoveBetweenButtonsAndPressThem)
{
    Open();
    dlg->Presentation().EnableGameButtons(true);
    dlg->Widgets().collectButton->setFocus();
    ASSERT_TRUE(WaitUntil([&]() { return dlg->Widgets().collectButton->hasFocus(); }));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* afterTab = QApplication::focusWidget();
    EXPECT_NE(afterTab, dlg->Widgets().collectButton);
    EXPECT_TRUE(qobject_cast<QPushButton*>(afterTab) != nullptr);
    QTest::keyClick(afterTab, Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), dlg->Widgets().collectButton);
    QTest::keyClick(dlg->Widgets().collectButton, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), afterTab);

    QSignalSpy space(dlg->Widgets().reel2Button, &QPushButton::clicked);
    dlg->Widgets().reel2Button->setFocus();
    QTest::keyClick(dlg->Widgets().reel2Button, Qt::Key_Space);
    EXPECT_EQ(space.count(), 1);

    QSignalSpy enter(dlg->Widgets().playButton, &QPushButton::clicked);
    dlg->Widgets().playButton->setFocus();
    QTest::keyClick(dlg->Widgets().playButton, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_TRUE(dlg->isVisible());  // a pressed button does not end the window
}

TEST_F(WindowTest, SpaceOnJugarKeepsPlayingFromTheKeyboard)
{
    Open();
    dlg->OnTimer();  // the start-up spin, which enables the buttons
    dlg->Widgets().playButton->setFocus();
    ASSERT_TRUE(WaitUntil([&]() { return dlg->Widgets().playButton->hasFocus(); }));
    for (int press = 1; press <= 3; ++press) {
        dlg->Machine().baseState = BaseIdle;  // whatever the last play offered, play again
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(dlg->Machine().totalPlays, press);
        EXPECT_EQ(QApplication::focusWidget(), dlg->Widgets().playButton);
    }
}

TEST_F(WindowTest, AHandEditedValuesFileIsRefusedAndTheCountersRestart)
{
    CMachine saved;
    saved.totalPlays = 50;
    saved.bankUnits = 40;
    saved.potUnits = 10;
    saved.bonus = 7;
    saved.megapot = 30;
    ASSERT_TRUE(SaveValues(saved, valuesFileName));
    {
        // Give the player three more bonus credits by hand.
        QFile file(valuesFileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList lines = QString::fromLatin1(file.readAll()).split('\n');
        file.close();
        ASSERT_EQ(lines[4], "7");
        lines[4] = "10";
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        file.write(lines.join('\n').toLatin1());
    }

    QString shown;
    QTimer::singleShot(0, [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        shown = box->text();
        box->accept();
    });
    Open();
    EXPECT_EQ(shown, QString::fromUtf8("Manipulación en valores internos"));
    EXPECT_EQ(dlg->Machine().totalPlays, 0);
    EXPECT_EQ(dlg->Machine().bankUnits, 0);
    EXPECT_EQ(dlg->Machine().bonus, 0);
    EXPECT_EQ(dlg->Machine().megapot, 0);
}

TEST_F(WindowTest, AnUntouchedValuesFileIsLoadedSilently)
{
    CMachine saved;
    saved.totalPlays = 5;
    saved.bankUnits = 4;
    saved.potUnits = 1;
    saved.bonus = 121;
    ASSERT_TRUE(SaveValues(saved, valuesFileName));
    bool boxShown = false;
    QTimer::singleShot(0, [&]() {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxShown = true;
            box->close();
        }
    });
    Open();
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(dlg->Machine().totalPlays, 5);
    EXPECT_EQ(dlg->Machine().bonus, 121);
}

}  // namespace
