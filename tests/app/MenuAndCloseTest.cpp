// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QWindow>

#include "app/CAboutDlg.h"
#include "app/CSettings.h"
#include "app/CSpeed.h"
#include "app/TitleRoom.h"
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
        {3, "Muy Rápido", "Lento", "Cancelar", 3},
        {4, "Extra Rápido", "Rápido", "Cancelar", 4},
    };
    Open();
    for (const Row& row : rows) {
        dlg->ReelSpeed() = row.speed;
        bool shownRight = false;
        WhenModalOpens<CSpeed>([&](CSpeed* dialog) {
            shownRight = WithText<QRadioButton>(dialog, row.shownAs)->isChecked();
            QTest::mouseClick(WithText<QRadioButton>(dialog, row.clicked), Qt::LeftButton);
            QTest::mouseClick(WithText<QPushButton>(dialog, row.endedWith), Qt::LeftButton);
        });
        dlg->OnSpeedCommand();
        EXPECT_TRUE(shownRight) << row.shownAs;
        EXPECT_EQ(dlg->ReelSpeed(), row.expected) << row.clicked << " then " << row.endedWith;
    }
}

// The speed chosen with "OK" is the next run's, through the start's measure; no choice, or one
// the machine has not, leaves the measure to choose (at once on this clock: the slowest).
TEST_F(MenuAndCloseTest, TheChosenReelSpeedIsKeptAcrossARestart)
{
    auto restarted = [this]() {
        dlg.reset();
        Open();
        EXPECT_TRUE(WaitUntil([&]() { return dlg->Widgets().playButton->isEnabled(); }));
        return dlg->ReelSpeed();
    };
    Open();
    WhenModalOpens<CSpeed>([&](CSpeed* dialog) {
        QTest::mouseClick(WithText<QRadioButton>(dialog, "Lento"), Qt::LeftButton);
        QTest::mouseClick(WithText<QPushButton>(dialog, "Cancelar"), Qt::LeftButton);
    });
    dlg->OnSpeedCommand();
    EXPECT_EQ(CSettings().ReelSpeed(), std::nullopt);
    WhenModalOpens<CSpeed>([&](CSpeed* dialog) {
        QTest::mouseClick(WithText<QRadioButton>(dialog, "Extra Rápido"), Qt::LeftButton);
        QTest::mouseClick(WithText<QPushButton>(dialog, "OK"), Qt::LeftButton);
    });
    dlg->OnSpeedCommand();
    EXPECT_EQ(CSettings().ReelSpeed(), 4);
    EXPECT_EQ(restarted(), 4);

    for (const char* nonsense : {"5", "-1", "fast"}) {
        QSettings(settingsFolder.path() + "/kavrim/kavrim.conf", QSettings::NativeFormat)
            .setValue("reels/speed", nonsense);
        EXPECT_EQ(CSettings().ReelSpeed(), std::nullopt) << nonsense;
        EXPECT_EQ(restarted(), 0) << nonsense;
    }
}

TEST_F(MenuAndCloseTest, AboutBoxLoopsItsTuneOnlyWhileItShows)
{
    Open();
    std::vector<std::string> callsWhileOpen;
    WhenModalOpens<CAboutDlg>([&](CAboutDlg* dialog) {
        callsWhileOpen = dlg->Sound().calls;
        QTest::mouseClick(WithText<QPushButton>(dialog, "Aceptar"), Qt::LeftButton);
    });
    dlg->OnAboutCommand();
    ASSERT_FALSE(callsWhileOpen.empty());
    EXPECT_EQ(callsWhileOpen.back(), "about.wav Loop");
    EXPECT_EQ(dlg->Sound().calls.back(), "stop");
}

TEST_F(MenuAndCloseTest, ClosingSaysGoodbyeFadesOutAndReleasesThePictures)
{
    Open();
    dlg->SetFadeStepMilliseconds(0);
    QString farewell, button;
    QMessageBox::Icon farewellIcon = QMessageBox::NoIcon;
    int width = 0, titleWidth = 0;
    WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
        farewell = box->text();
        farewellIcon = box->icon();
        button = box->button(QMessageBox::Ok)->text().remove(u'&');
        width = box->width();
        titleWidth = TitleWidth(*box);
        EXPECT_DOUBLE_EQ(dlg->windowOpacity(), 1.0);  // the fade starts after the message
        box->accept();
    });
    // The close says nothing in the log (the offscreen platform's own remarks aside).
    static QStringList warnings;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && !text.startsWith("This plugin does not support")) warnings << text;
        });
    dlg->close();
    // The farewell and the fade run from the event loop; the window closes after them.
    const bool closed = QTest::qWaitFor([&]() { return !dlg->isVisible(); }, patienceMilliseconds);
    qInstallMessageHandler(previous);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_EQ(farewell, "Gracias por jugar!");
    EXPECT_EQ(farewellIcon, QMessageBox::Information);
    EXPECT_EQ(button, "Aceptar");  // Qt's own words in Spanish too
    // Wide enough for the window manager to show "Mirvo Slot Machine" whole.
    EXPECT_GE(width, titleWidth);
    // The offscreen platform, like Wayland, has no window opacity: the fade is drawn and
    // the window's last picture is black.
    EXPECT_DOUBLE_EQ(dlg->windowOpacity(), 1.0);
    EXPECT_EQ(dlg->grab().toImage().pixelColor(330, 300), QColor(Qt::black));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->Pictures().Find(baseSymbolPicture[Orange]), nullptr);
    EXPECT_EQ(dlg->Pictures().Find(payPanel8000Lit), nullptr);

    // Nothing is drawn from released pictures, and nothing fails either.
    dlg->Presentation().DrawPicture(::lampOnPicture, 10, 150);
}

TEST_F(MenuAndCloseTest, TheWindowIsANormalOneAndItsDialogsStayWithIt)
{
    Open();
    EXPECT_EQ(dlg->windowType(), Qt::Window);
    EXPECT_TRUE(dlg->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dlg->windowModality(), Qt::NonModal);

    std::vector<std::string> seen;
    auto check = [&](QDialog* box, const char* name) {
        seen.push_back(name);
        EXPECT_EQ(box->windowType(), Qt::Dialog) << name;
        EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << name;
        EXPECT_FALSE(box->windowFlags() & Qt::WindowContextHelpButtonHint) << name;
        EXPECT_EQ(box->windowHandle()->transientParent(), dlg->windowHandle()) << name;
    };
    WhenModalOpens<CSpeed>([&](CSpeed* dialog) {
        check(dialog, "speed");
        dialog->reject();
    });
    dlg->OnSpeedCommand();
    WhenModalOpens<CAboutDlg>([&](CAboutDlg* dialog) {
        check(dialog, "about");
        dialog->reject();
    });
    dlg->OnAboutCommand();
    dlg->SetFadeStepMilliseconds(0);
    WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
        check(box, "farewell");
        box->accept();
    });
    dlg->close();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !dlg->isVisible(); }, patienceMilliseconds));
    EXPECT_EQ(seen, (std::vector<std::string>{"speed", "about", "farewell"}));
}

TEST_F(MenuAndCloseTest, TheMenusAnswerTheKeyboard)
{
    Open();
    // The texts are the machine's own, each with one letter underlined, none twice in a menu.
    QStringList menus, items;
    for (QAction* menu : dlg->MenuBar()->actions()) {
        menus << menu->text();
        QList<QChar> letters;
        for (QAction* item : menu->menu()->actions()) {
            items << QString(item->text()).remove(u'&');
            const int mark = item->text().indexOf(u'&');
            ASSERT_GE(mark, 0) << item->text().toStdString();
            EXPECT_FALSE(letters.contains(item->text()[mark + 1].toLower())) << item->text().toStdString();
            letters << item->text()[mark + 1].toLower();
        }
    }
    EXPECT_EQ(menus, QStringList({"&Opciones", "&Ayuda"}));
    EXPECT_TRUE(items.contains("Velocidad"));
    EXPECT_TRUE(items.contains("Acerca de Mirvo Slot"));

    QMenu* options = dlg->MenuBar()->actions()[0]->menu();
    QMenu* help = dlg->MenuBar()->actions()[1]->menu();
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QMenu* opens;
    };
    const Row rows[] = {
        {Qt::Key_F10, Qt::NoModifier, options},
        {Qt::Key_O, Qt::AltModifier, options},
        {Qt::Key_A, Qt::AltModifier, help},
    };
    for (const Row& row : rows) {
        QTest::keyClick(dlg.get(), row.key, row.modifiers);
        EXPECT_TRUE(WaitUntil([&]() { return row.opens->isVisible(); })) << row.key;
        row.opens->close();
        dlg->MenuBar()->setActiveAction(nullptr);
        ASSERT_TRUE(WaitUntil([&]() { return !row.opens->isVisible(); }));
    }
}
