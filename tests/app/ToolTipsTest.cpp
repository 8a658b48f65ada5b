// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QToolTip>

#include "app/ToolTips.h"
#include "tests/app/WindowFixture.h"

namespace {

using ToolTipsTest = WindowFixture;

}  // namespace

TEST_F(ToolTipsTest, EveryDisplayAndButtonSaysWhatItIs)
{
    Open();
    Ui::KavrimDlg& ui = dlg->Widgets();
    const std::pair<QWidget*, const char*> named[] = {
        {ui.prizeDisplay, "Premio"},   {ui.megapotDisplay, "Megapot"}, {ui.bonusDisplay, "Créditos de bono"},
        {ui.paidDisplay, "Cobros"},    {ui.playedDisplay, "Gastos"},   {ui.messageDisplay, "Mensajes"},
        {ui.playButton, "Jugar"},      {ui.collectButton, "Cobrar"},   {ui.upperButton, "Juego superior"},
        {ui.reel1Button, "Rodillo 1"}, {ui.reel2Button, "Rodillo 2"},  {ui.reel3Button, "Rodillo 3"},
    };
    for (const auto& [widget, words] : named)
        EXPECT_TRUE(widget->toolTip().startsWith(QString::fromUtf8(words))) << widget->toolTip().toStdString();
}

TEST(LampToolTipTest, SaysWhatTheLampPaysNow)
{
    struct Case {
        int value;
        int megapot;
        const char* says;
    };
    const Case cases[] = {
        {2, 0, "Lámpara 3 del megapot, vale 2: paga 8,00\u00a0€"},
        {5, 0, "Lámpara 3 del megapot, vale 5: paga 20,00\u00a0€"},
        {0, 40, "Lámpara 3 del megapot, vale 0: paga el megapot entero (40,00\u00a0€)"},
        {0, 32,
         "Lámpara 3 del megapot, vale 0: el megapot aún no llega a 36,00\u00a0€; la luz pasa a la última lámpara"},
    };
    for (const Case& c : cases) {
        CMachine m;
        m.megapotLamps[2] = c.value;
        m.megapot = c.megapot;
        EXPECT_EQ(LampToolTip(m, 2), QString::fromUtf8(c.says));
    }
}

// The pointer resting on a lamp's display asks the machine then, not at start-up.
TEST_F(ToolTipsTest, ALampAnswersWithItsValueOfTheMoment)
{
    Open();
    dlg->Machine().megapotLamps[4] = 3;
    QWidget* lamp = dlg->Widgets().lamp5Display;
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), lamp->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(lamp, &help);
    EXPECT_EQ(QToolTip::text(), LampToolTip(dlg->Machine(), 4));
    EXPECT_TRUE(QToolTip::text().contains("12,00"));
    QToolTip::hideText();
}
