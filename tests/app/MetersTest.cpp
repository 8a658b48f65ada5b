// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>

#include "app/CMetersWindow.h"
#include "machine/ValuesFile.h"
#include "tests/app/WindowFixture.h"

namespace {

using MetersTest = WindowFixture;

// A machine of long standing: 1000 plays, 700 units in the bank, 200 kept, 100 paid.
CMachine OldMachine()
{
    CMachine m;
    m.totalPlays = 1000;
    m.bankUnits = 700;
    m.potUnits = 200;
    m.paidUnits = 100;
    m.bonus = 17;
    m.megapot = 44;
    return m;
}

CMetersWindow* OpenMeters(CTestedDlg& dlg)
{
    for (QAction* top : dlg.MenuBar()->actions())
        if (QString(top->text()).remove(u'&') == "Opciones")
            for (QAction* item : top->menu()->actions())
                if (QString(item->text()).remove(u'&') == "Contadores") item->trigger();
    return dlg.findChild<CMetersWindow*>();
}

}  // namespace

// "Contadores" shows what the values file holds, this run's meters beside it, where the file
// is and that saving works; a play moves the figures.
TEST_F(MetersTest, ShowsTheFiguresOfTheValuesFile)
{
    CMachine old = OldMachine();
    ASSERT_TRUE(SaveValues(old, valuesFileName));
    Open();
    CMetersWindow* meters = OpenMeters(*dlg);
    ASSERT_NE(meters, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(meters, patienceMilliseconds));

    const std::pair<const char*, const char*> rows[] = {
        // Money and shares as Spanish writes them, the language the window tests run in.
        {"plays", "1000"},
        {"played", "200,00\u00a0€"},
        {"paid", "20,00\u00a0€"},
        {"return", "10,00 %"},
        {"bank", "140,00\u00a0€"},
        {"bonus", "17"},
        {"megapot", "44,00\u00a0€"},
        {"runPaid", "0,00\u00a0€"},
        {"runPlayed", "0,00\u00a0€"},
        {"saving", "sí"},
    };
    for (const auto& [name, figure] : rows) EXPECT_EQ(meters->Figure(name), QString::fromUtf8(figure)) << name;
    EXPECT_EQ(meters->Figure("file"), QDir(folder.path()).absoluteFilePath(valuesFileName));
    EXPECT_EQ(dlg->Values().Path(), meters->Figure("file"));

    // Read-only: nothing in it can be edited.
    EXPECT_TRUE(meters->findChildren<QLineEdit*>().isEmpty());
    EXPECT_TRUE(meters->findChildren<QAbstractSpinBox*>().isEmpty());

    // A play, with the window left open: it follows the machine.
    dlg->Presentation().StopTimer();
    dlg->OnTimer();
    QTest::mouseClick(dlg->Widgets().playButton, Qt::LeftButton);
    ASSERT_TRUE(dlg->Settle());
    ASSERT_TRUE(WaitUntil([&]() { return meters->Figure("plays") == "1001"; }))
        << meters->Figure("plays").toStdString();
    EXPECT_EQ(meters->Figure("runPlayed"), QString::fromUtf8("0,20\u00a0€"));
    EXPECT_EQ(meters->Figure("played"), QString::fromUtf8("200,20\u00a0€"));
}

// A values file that can no longer be written shows as saving that does not work.
TEST_F(MetersTest, ShowsWhenSavingFails)
{
    Open();
    dlg->Presentation().SaveValues();
    EXPECT_TRUE(dlg->Values().SaveWorks());
    const QString path = dlg->Values().Path();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));  // a folder where the file should be
    dlg->Presentation().SaveValues();
    EXPECT_FALSE(dlg->Values().SaveWorks());
    CMetersWindow* meters = OpenMeters(*dlg);
    ASSERT_NE(meters, nullptr);
    EXPECT_TRUE(meters->Figure("saving").startsWith("no")) << meters->Figure("saving").toStdString();
}
