// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>

#include "app/CMenus.h"
#include "app/CSettings.h"
#include "tests/app/WindowFixture.h"

namespace {

// "Opciones" / "Sonido": sound on or off and its volume, kept for the next start.
struct SoundMenuTest : WindowFixture {
    void SetUp() override
    {
        WindowFixture::SetUp();
        QSettings("kavrim", "kavrim").clear();
    }

    QAction* Action(const QString& text) const
    {
        for (QAction* action : dlg->findChildren<QAction*>())
            if (QString(action->text()).remove(u'&') == text) return action;
        return nullptr;
    }

    void Reopen()
    {
        dlg.reset();
        Open();
    }
};

TEST_F(SoundMenuTest, KeyMSwitchesTheSoundOffAndOnAndTheChoiceIsKept)
{
    Open();
    QAction* on = Action("Activado");
    ASSERT_NE(on, nullptr);
    EXPECT_TRUE(dlg->Sound().Enabled());
    EXPECT_TRUE(on->isChecked());

    dlg->Widgets().playButton->setFocus();
    QTest::keyClick(dlg.get(), Qt::Key_M);
    EXPECT_FALSE(dlg->Sound().Enabled());
    EXPECT_FALSE(on->isChecked());
    EXPECT_FALSE(QSettings("kavrim", "kavrim").value("sound/enabled").toBool());

    Reopen();
    EXPECT_FALSE(dlg->Sound().Enabled());
    EXPECT_FALSE(Action("Activado")->isChecked());
    QTest::keyClick(dlg.get(), Qt::Key_M);
    EXPECT_TRUE(dlg->Sound().Enabled());
    Reopen();
    EXPECT_TRUE(dlg->Sound().Enabled());
}

TEST_F(SoundMenuTest, TheVolumeChosenIsUsedAndKept)
{
    Open();
    EXPECT_EQ(dlg->Sound().Volume(), 100);
    EXPECT_TRUE(Action("Volumen 100 %")->isChecked());
    for (int percent : soundVolumes) {
        const QString text = QString("Volumen %1 %").arg(percent);
        ASSERT_NE(Action(text), nullptr) << text.toStdString();
        Action(text)->trigger();
        EXPECT_EQ(dlg->Sound().Volume(), percent);
        Reopen();
        EXPECT_EQ(dlg->Sound().Volume(), percent);
        EXPECT_TRUE(Action(text)->isChecked());
    }
}

// What another version or a hand left in the settings does not break the start.
TEST_F(SoundMenuTest, UnusableKeptVolumesAreMadeGood)
{
    QSettings("kavrim", "kavrim").setValue("sound/volume", "loud");
    EXPECT_EQ(CSettings().SoundChoice().volume, 100);
    QSettings("kavrim", "kavrim").setValue("sound/volume", 400);
    EXPECT_EQ(CSettings().SoundChoice().volume, 100);
    QSettings("kavrim", "kavrim").setValue("sound/volume", -3);
    EXPECT_EQ(CSettings().SoundChoice().volume, 0);
}

}  // namespace
