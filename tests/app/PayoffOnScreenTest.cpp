// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "machine/ValuesFile.h"
#include "platform/CInstantFrameClock.h"
#include "tests/app/CTestedDlg.h"

namespace {

// The window with a stand-in for the sound card: a sound the player waits for does not
// play; instead the stand-in looks at the screen at the moment it would start.
class CWatchedSoundDlg : public CTestedDlg {
public:
    explicit CWatchedSoundDlg(std::unique_ptr<CFrameClock> clock) : CTestedDlg(std::move(clock))
    {
        Presentation().playWave = [this](const char* file, SoundMode mode) {
            if (mode != SoundMode::Sync) return Sound().Play(file, mode);
            if (whenWaitedFor) whenWaitedFor(file);
            return std::chrono::microseconds(0);
        };
    }
    std::function<void(const char*)> whenWaitedFor;
};

struct Watched {
    const char* name;
    QWidget* widget;
};

// The same picture, but for the last bit or two of a colour: the screen and a widget's
// own grab may round a blended colour differently.
bool Alike(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 4 || std::abs(qGreen(p) - qGreen(q)) > 4 ||
                std::abs(qBlue(p) - qBlue(q)) > 4)
                return false;
        }
    return true;
}

}  // namespace

// While "slot_payoff.wav" plays, the player already sees what the collect changed: the
// meters, the prize and the message on screen are what the displays now hold, and no
// longer what they showed before the press.
TEST(PayoffOnScreen, TheNewMetersAreOnScreenWhenThePayoffSoundStarts)
{
    struct Case {
        const char* name;
        std::function<void(CMachine&)> prepare;
        bool messageChanges;  // "   COBRA!" for a base prize; a step leaves the line alone
    };
    const Case cases[] = {
        {"a base prize",
         [](CMachine& m) {
             m.baseState = BasePrizeShowing;
             m.prize = 8.0;
         },
         true},
        {"a step of an upper prize",
         [](CMachine& m) {
             m.upperState = UpperPrizeHeld;
             m.upperSteps = 3;
             m.prize = 12.0;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        CMachine start;
        start.totalPlays = start.bankUnits = 2000;
        SaveValues(start, valuesFileName);

        CWatchedSoundDlg dlg(std::make_unique<CInstantFrameClock>());
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg, patienceMilliseconds));
        dlg.Presentation().StopTimer();
        dlg.OnTimer();  // the start-up spin; the buttons come on
        dlg.Presentation().StopTimer();
        c.prepare(dlg.Machine());
        dlg.Game().RefreshDisplays();

        std::vector<Watched> displays = {{"prize", dlg.Widgets().prizeDisplay}, {"paid", dlg.Widgets().paidDisplay}};
        if (c.messageChanges) displays.push_back({"message", dlg.Widgets().messageDisplay});
        // The window as the screen holds it, not as it would paint now.
        auto onScreen = [&dlg](QWidget* widget) {
            const QRect area(widget->mapTo(&dlg, QPoint(0, 0)), widget->size());
            const qreal ratio = dlg.devicePixelRatioF();
            const QImage screen = dlg.screen()->grabWindow(dlg.winId()).toImage();
            return screen.copy(QRect(area.topLeft() * ratio, area.size() * ratio))
                .convertToFormat(QImage::Format_RGB32);
        };
        auto painted = [](QWidget* widget) {
            QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            image.setDevicePixelRatio(1.0);
            return image;
        };
        // The prize is on screen before the press.
        ASSERT_TRUE(QTest::qWaitFor(
            [&]() {
                return std::all_of(displays.begin(), displays.end(),
                                   [&](const Watched& d) { return Alike(onScreen(d.widget), painted(d.widget)); });
            },
            patienceMilliseconds))
            << "the displays never reached the screen";
        std::vector<QImage> before;
        for (const Watched& d : displays) before.push_back(onScreen(d.widget));

        int sounds = 0;
        dlg.whenWaitedFor = [&](const char* file) {
            ++sounds;
            EXPECT_STREQ(file, "slot_payoff.wav");
            for (std::size_t i = 0; i < displays.size(); ++i) {
                const QImage shown = onScreen(displays[i].widget);
                EXPECT_TRUE(Alike(shown, painted(displays[i].widget))) << displays[i].name << " is not on screen yet";
                EXPECT_FALSE(Alike(shown, before[i]))
                    << displays[i].name << " still shows what it did before the press";
            }
        };
        QTest::mouseClick(dlg.Widgets().collectButton, Qt::LeftButton);
        EXPECT_EQ(sounds, 1);
        dlg.whenWaitedFor = nullptr;
        QDir::setCurrent(previous);
    }
}
