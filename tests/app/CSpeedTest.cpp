// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/CSpeed.h"
#include "app/TitleRoom.h"

namespace {

// The radio buttons in the order the player reads them, top to bottom.
const char* const buttonTexts[5] = {"Lento", "Normal", "Rápido", "Muy Rápido", "Extra Rápido"};

QRadioButton* RadioWithText(CSpeed& dialog, const char* text)
{
    for (QRadioButton* b : dialog.findChildren<QRadioButton*>())
        if (b->text() == QString::fromUtf8(text)) return b;
    return nullptr;
}

QPushButton* PushWithText(CSpeed& dialog, const char* text)
{
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(text)) return b;
    return nullptr;
}

}  // namespace

TEST(CSpeed, OpensOnTheCurrentSpeedAndOkStoresTheClickedOne)
{
    for (int current = 0; current < 5; ++current) {
        for (int clicked = 0; clicked < 5; ++clicked) {
            CSpeed dialog;
            dialog.speedChoice = current;
            dialog.show();
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(RadioWithText(dialog, buttonTexts[i])->isChecked(), i == current) << buttonTexts[i];

            QTest::mouseClick(RadioWithText(dialog, buttonTexts[clicked]), Qt::LeftButton);
            QTest::mouseClick(PushWithText(dialog, "OK"), Qt::LeftButton);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.speedChoice, clicked) << "from " << current << " clicking " << buttonTexts[clicked];
        }
    }
}

TEST(CSpeed, CancelAndTheCloseBoxStoreNothing)
{
    CSpeed dialog;
    dialog.speedChoice = 1;
    dialog.show();
    QTest::mouseClick(RadioWithText(dialog, "Extra Rápido"), Qt::LeftButton);
    QTest::mouseClick(RadioWithText(dialog, "Lento"), Qt::LeftButton);
    QTest::mouseClick(PushWithText(dialog, "Cancelar"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.speedChoice, 1);

    CSpeed closed;
    closed.speedChoice = 3;
    closed.show();
    QTest::mouseClick(RadioWithText(closed, "Normal"), Qt::LeftButton);
    closed.close();
    EXPECT_EQ(closed.speedChoice, 3);
}

TEST(CSpeed, IsTheTemplatesDialog)
{
    CSpeed dialog;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Configuración Velocidad"));
    EXPECT_EQ(dialog.size(), QSize(284, 281));
    EXPECT_TRUE(PushWithText(dialog, "OK")->isDefault());
}

// The title bar shows the whole title. A title longer than the template's width (another
// language's, or on a title bar that needs more room) widens the dialog, and its controls
// keep their place in the middle.
TEST(CSpeed, IsWideEnoughForItsWholeTitle)
{
    CSpeed dialog;
    EXPECT_GE(dialog.width(), TitleWidth(dialog));
    const int templateWidth = dialog.width();
    auto fromTheMiddle = [&]() { return dialog.findChild<QGroupBox*>()->geometry().center().x() - dialog.width() / 2; };
    const int placed = fromTheMiddle();

    dialog.setWindowTitle(dialog.windowTitle() + " " + dialog.windowTitle());
    WidenForTitle(dialog);
    EXPECT_GE(dialog.width(), TitleWidth(dialog));
    EXPECT_GT(dialog.width(), templateWidth);
    EXPECT_EQ(dialog.minimumWidth(), dialog.maximumWidth());  // still of a fixed size
    EXPECT_LE(std::abs(fromTheMiddle() - placed), 1);
}
