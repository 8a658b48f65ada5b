// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/CAboutDlg.h"
#include "app/CSpeed.h"
#include "resources/PictureIds.h"
#include "tests/app/WindowFixture.h"

namespace {

// Runs `act` on the modal dialog of type T as soon as it is open, from inside its own loop.
template <typename T>
void WhenModalOpens(std::function<void(T*)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act]() {
        if (T* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(5);
}

template <typename Button>
Button* WithText(QWidget* parent, const char* text)
{
    for (Button* b : parent->findChildren<Button*>())
        if (b->text() == QString::fromUtf8(text)) return b;
    return nullptr;
}

using MenuAndCloseTest = WindowFixture;

}  // namespace

TEST_F(MenuAndCloseTest, SpeedDialogOpensOnTheSpeedInForceAndOnlyOkChangesIt)
{
    struct Row {
        int speed;
        const char* shownAs;
        const char* clicked;
        const char* endedWith;
        int expected;
    };
    const Row rows[] = {
        {2, "Rápido", "Extra Rápido", "OK", 4},  // the group box between them is not counted
        {0, "Lento", "Normal", "OK", 1},
        {3, "Muy Rápido", "Lento", "Cancel", 3},
        {4, "Extra Rápido", "Rápido", "Cancel", 4},
    };
    Open();
    for (const Row& row : rows) {
        dlg->reelSpeed = row.speed;
        bool shownRight = false;
        WhenModalOpens<CSpeed>([&](CSpeed* dialog) {
            shownRight = WithText<QRadioButton>(dialog, row.shownAs)->isChecked();
            QTest::mouseClick(WithText<QRadioButton>(dialog, row.clicked), Qt::LeftButton);
            QTest::mouseClick(WithText<QPushButton>(dialog, row.endedWith), Qt::LeftButton);
        });
        dlg->OnSpeedCommand();
        EXPECT_TRUE(shownRight) << row.shownAs;
        EXPECT_EQ(dlg->reelSpeed, row.expected) << row.clicked << " then " << row.endedWith;
    }
}

TEST_F(MenuAndCloseTest, AboutBoxLoopsItsTuneOnlyWhileItShows)
{
    Open();
    std::vector<std::string> callsWhileOpen;
    WhenModalOpens<CAboutDlg>([&](CAboutDlg* dialog) {
        callsWhileOpen = dlg->sound.calls;
        QTest::mouseClick(WithText<QPushButton>(dialog, "Aceptar"), Qt::LeftButton);
    });
    dlg->OnAboutCommand();
    ASSERT_FALSE(callsWhileOpen.empty());
    EXPECT_EQ(callsWhileOpen.back(), "about.wav Loop");
    EXPECT_EQ(dlg->sound.calls.back(), "stop");
}

TEST_F(MenuAndCloseTest, ClosingSaysGoodbyeFadesOutAndReleasesThePictures)
{
    Open();
    dlg->fadeStepMilliseconds = 0;
    QString farewell;
    QMessageBox::Icon farewellIcon = QMessageBox::NoIcon;
    WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
        farewell = box->text();
        farewellIcon = box->icon();
        EXPECT_DOUBLE_EQ(dlg->windowOpacity(), 1.0);  // the fade starts after the message
        box->accept();
    });
    dlg->close();
    EXPECT_EQ(farewell, "Gracias por jugar!");
    EXPECT_EQ(farewellIcon, QMessageBox::Information);
    EXPECT_DOUBLE_EQ(dlg->windowOpacity(), 0.0);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(dlg->symbolPictures[0].isNull());
    EXPECT_TRUE(dlg->payPanelPictures[8].isNull());

    // Nothing is drawn from released pictures, and nothing fails either.
    dlg->DrawPicture(::lampOnPicture, 10, 150);
}
