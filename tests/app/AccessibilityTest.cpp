// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>

#include "app/Accessibility.h"
#include "app/CNoticeStrip.h"
#include "app/CReadout.h"
#include "tests/app/WindowFixture.h"

namespace {

using AccessibilityTest = WindowFixture;

// The roles a screen reader stops on and speaks; containers and separators it passes by.
bool ReaderStopsOn(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::MenuBar:
    case QAccessible::PopupMenu:
    case QAccessible::Separator: return false;
    default: return true;
    }
}

// Every object a reader can reach in the window that shows and has no name.
void Unnamed(QAccessibleInterface* object, QStringList& found, const QString& path)
{
    if (object->state().invisible) return;
    const QString here = path + "/" + QString::number(object->role(), 16) + ":" + object->text(QAccessible::Name);
    if (ReaderStopsOn(object->role()) && object->text(QAccessible::Name).trimmed().isEmpty()) found << here;
    for (int i = 0; i < object->childCount(); ++i)
        if (QAccessibleInterface* child = object->child(i)) Unnamed(child, found, here);
}

QString TextOf(QObject* object)
{
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(object);
    return readable != nullptr && readable->textInterface() != nullptr ? readable->textInterface()->text(0, -1)
                                                                       : QString("(no text)");
}

}  // namespace

TEST(ScreenReadingTest, ThePayLineAndTheBoardReadInSymbolNames)
{
    CMachine machine;
    machine.reels[0][1] = Orange;
    machine.reels[1][1] = Plum;
    machine.reels[2][1] = Bell;
    EXPECT_EQ(PayLineReading(machine), "Naranja, Ciruela, Campana");

    // Cell = 3 x column + level, level 0 the bottom row.
    const int board[9] = {Pouch, Tree, Spot, Luck, GreenDollar, BlueDollar, RedDollar, RedDollar, RedDollar};
    std::copy(std::begin(board), std::end(board), machine.upperBoard);
    EXPECT_EQ(UpperBoardReading(machine),
              QString::fromUtf8("Arriba: Cofre, Dólar azul, Dólar rojo. En medio: Árbol, Dólar verde, Dólar rojo. "
                                "Abajo: Bolsa de dinero, Bola de cristal, Dólar rojo."));

    EXPECT_EQ(ReelButtonName(1, ""), "Rodillo 1");
    EXPECT_EQ(ReelButtonName(3, "AVANCE"), "Rodillo 3, AVANCE");
}

TEST_F(AccessibilityTest, EverythingAReaderStopsOnHasANameInEveryState)
{
    Open();
    for (const char* caption : {"", "RETENCION", "AVANCE"}) {
        dlg->Presentation().SetReelButtonCaptions(caption);
        QStringList unnamed;
        Unnamed(QAccessible::queryAccessibleInterface(dlg.get()), unnamed, "");
        EXPECT_TRUE(unnamed.isEmpty()) << '"' << caption << "\": " << unnamed.join("  ").toStdString();
    }
    dlg->Presentation().SetReelButtonCaptions("RETENCION");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dlg->Widgets().reel2Button)->text(QAccessible::Name),
              "Rodillo 2, RETENCION");
    dlg->Presentation().SetReelButtonCaptions("");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dlg->Widgets().reel2Button)->text(QAccessible::Name), "Rodillo 2");
}

// The readouts say what the reels and the board show once a press is over, not before.
TEST_F(AccessibilityTest, TheReadoutsSayWhatTheMachineShowsOnceAPressEnds)
{
    Open();
    auto* payLine = dlg->Surface()->findChild<CReadout*>("payLineReadout");
    auto* board = dlg->Surface()->findChild<CReadout*>("upperBoardReadout");
    ASSERT_NE(payLine, nullptr);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(TextOf(payLine), PayLineReading(dlg->Machine()));
    EXPECT_EQ(TextOf(board), UpperBoardReading(dlg->Machine()));
    EXPECT_EQ(payLine->geometry(), QRect(225, 300, 270, 180)) << "over the reels";
    EXPECT_EQ(board->geometry(), QRect(225, 50, 270, 180)) << "over the board";

    ASSERT_TRUE(WaitUntil([&]() { return dlg->Widgets().playButton->isEnabled(); }));
    for (int play = 0; play < 5; ++play) {
        QTest::mouseClick(dlg->Widgets().playButton, Qt::LeftButton);
        EXPECT_EQ(TextOf(payLine), PayLineReading(dlg->Machine())) << play;
        if (dlg->Machine().prize > 0) QTest::mouseClick(dlg->Widgets().collectButton, Qt::LeftButton);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(payLine)->text(QAccessible::Name),
              QString::fromUtf8("Línea de pago"));
}

TEST_F(AccessibilityTest, TheNoticeStripIsAnAlertNamedByWhatItTells)
{
    Open();
    const QString notice = QString::fromUtf8("No se pueden guardar los contadores en ~/x");
    dlg->NoticeStrip()->Tell(QString::fromUtf8("No se pueden guardar los contadores en %1"), "~/x", "details");
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(dlg->NoticeStrip());
    EXPECT_EQ(strip->role(), QAccessible::AlertMessage);
    EXPECT_EQ(strip->text(QAccessible::Name), notice);
    EXPECT_FALSE(strip->state().invisible);
    QStringList unnamed;
    Unnamed(strip, unnamed, "");
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join("  ").toStdString();
}
