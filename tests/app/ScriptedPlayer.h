// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <QImage>
#include <QPushButton>
#include <QTest>

#include "game/CKavrimGame.h"
#include "game/CSilentPresentation.h"
#include "machine/CMachine.h"
#include "machine/Roll.h"
#include "resources/PictureIds.h"
#include "tests/app/CTestedDlg.h"
#include "tests/support/RecordedSession.h"

// A player who follows a fixed policy, pressing through either the real window (real
// clicks, ticks by the window's timer handler) or the bare game with a silent window. The
// bare run is how a test finds a seed whose session shows what it wants; the window run
// then plays the very same session, since both consume the one Roll sequence alike.
class CSessionDriver {
public:
    virtual ~CSessionDriver() = default;
    virtual const CMachine& Machine() const = 0;
    virtual void Play() = 0;
    virtual void Reel(int reel) = 0;
    virtual void Collect() = 0;
    virtual void Upper() = 0;
    // One tick of the game timer, only while it runs.
    virtual void Tick() = 0;
    virtual bool TimerRunning() const = 0;
};

class CBareDriver : public CSessionDriver {
public:
    explicit CBareDriver(const CMachine& start) : machine(start) {}

    const CMachine& Machine() const override { return machine; }
    void Play() override { game.OnPlay(); }
    void Reel(int reel) override { game.OnReelButton(reel); }
    void Collect() override { game.OnCollect(); }
    void Upper() override { game.OnUpperButton(); }
    void Tick() override
    {
        if (silent.timerRunning) game.OnTimer();
    }
    bool TimerRunning() const override { return silent.timerRunning; }

private:
    CMachine machine;
    int reelSpeed = 0;
    CSilentPresentation silent;
    CKavrimGame game{machine, reelSpeed, silent, DisplaySet{}};
};

// Clicks the real buttons of an open window and writes a transcript: after each press,
// what the message line, the prize meter and the reel buttons show.
class CWindowDriver : public CSessionDriver {
public:
    explicit CWindowDriver(CTestedDlg& dlg) : dlg(dlg) {}

    std::vector<std::string> transcript;
    // Off: clicks and ticks only, for a long session whose screens nobody reads.
    bool transcribes = true;

    const CMachine& Machine() const override { return dlg.Machine(); }
    void Play() override { Click(dlg.Widgets().playButton, "JUGAR"); }
    void Reel(int reel) override
    {
        QPushButton* buttons[3] = {dlg.Widgets().reel1Button, dlg.Widgets().reel2Button, dlg.Widgets().reel3Button};
        Click(buttons[reel - 1], "reel " + std::to_string(reel));
    }
    void Collect() override { Click(dlg.Widgets().collectButton, "COBRAR"); }
    void Upper() override { Click(dlg.Widgets().upperButton, "JUEGO SUPERIOR"); }
    void Tick() override
    {
        if (!dlg.Timer().isActive()) return;
        dlg.OnTimer();
        dlg.Settle();
        Note("tick " + std::to_string(dlg.Timer().interval()) + " ms");
    }
    bool TimerRunning() const override { return dlg.Timer().isActive(); }

private:
    void Click(QPushButton* button, const std::string& name)
    {
        if (!button->isEnabled()) {
            transcript.push_back(name + ": disabled");
            return;
        }
        // A widget click is delivered at once; no timer tick can slip in between presses. The
        // player presses again once the machine has done (a press before is refused).
        QTest::mouseClick(button, Qt::LeftButton);
        dlg.Settle();
        Note(name);
    }
    void Note(const std::string& what)
    {
        if (!transcribes) return;
        std::string line = what + ": \"" + dlg.Widgets().messageDisplay->storedText().toStdString() + "\" prize \"" +
                           dlg.Widgets().prizeDisplay->storedText().toStdString() + "\"";
        const std::string caption = dlg.Widgets().reel1Button->text().toStdString();
        if (!caption.empty()) line += " [" + caption + "]";
        if (dlg.Timer().isActive()) line += " timer " + std::to_string(dlg.Timer().interval());
        line += " panel " + std::to_string(PanelShown());
        const int lamp = LampShownLit();
        if (lamp >= 0) line += " lamp " + std::to_string(lamp);
        transcript.push_back(line);
    }
    QImage Shown(const QRect& area) const
    {
        return dlg.Surface()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Which of the nine pay panels is on screen, by its picture number; 0 for none.
    int PanelShown() const
    {
        static constexpr int panels[9] = {207, 218, 221, 223, 219, 220, 222, 224, 225};
        const QImage shown = Shown(QRect(500, 50, 153, 417));
        for (int i = 0; i < 9; ++i)
            if (shown == dlg.Pictures().Find(panels[i])->toImage().convertToFormat(QImage::Format_RGB32))
                return panels[i];
        return 0;
    }
    // The megapot lamp drawn on, 0 leftmost; -1 when none is.
    int LampShownLit() const
    {
        const QImage on = dlg.Pictures().Find(lampOnPicture)->toImage().convertToFormat(QImage::Format_RGB32);
        for (int lamp = 0; lamp < 5; ++lamp)
            if (Shown(QRect(10 + 38 * lamp, 150, 38, 38)) == on) return lamp;
        return -1;
    }
    CTestedDlg& dlg;
};

// A machine that has been played a while: 160 euros in the bank, enough for holds (over
// 8 euros) and every base prize but the bars' 80.00.
inline CMachine BaseStart()
{
    CMachine m;
    m.totalPlays = 1000;
    m.bankUnits = 800;
    m.potUnits = 200;
    m.bonus = 10;
    m.megapot = 8;
    return m;
}

// 500 euros in the bank: the upper game's best odds (a quarter of its plays draw from the
// prize table) and every prize affordable; and 40 credits to play it with.
inline CMachine UpperStart()
{
    CMachine m = RichMachine();
    m.bonus = 40;
    return m;
}

// What a scripted session went through.
struct SessionStory {
    int presses = 0;
    bool holdUsed = false;
    bool nudgeUsed = false;
    bool gambled = false;
    bool gambleWon = false;
    bool collected = false;
    bool megapot = false;
    bool surprise = false;
    bool upperCollected = false;
};

// The base-game player: plays; holds the two reels of a pair when holds are offered;
// nudges reel 1 once when nudges are offered and ends the rest with "JUGAR"; gambles its
// first win once, then collects; stops once it has held, nudged and collected.
inline SessionStory PlayBaseSession(CSessionDriver& player, int pressLimit)
{
    SessionStory story;
    auto press = [&](auto&& action) {
        action();
        ++story.presses;
    };
    while (story.presses < pressLimit) {
        const CMachine& m = player.Machine();
        if (story.holdUsed && story.nudgeUsed && story.collected && m.baseState == BaseIdle) break;
        switch (m.baseState) {
        case BaseHoldsOffered: {
            const int* line[3] = {&m.reels[0][1], &m.reels[1][1], &m.reels[2][1]};
            const int first = *line[0] == *line[1] || *line[0] == *line[2] ? 1 : 2;
            const int second = *line[0] == *line[1] ? 2 : 3;
            press([&] { player.Reel(first); });
            press([&] { player.Reel(second); });
            press([&] { player.Play(); });
            story.holdUsed = true;
            break;
        }
        case BaseNudgesOffered:
            press([&] { player.Reel(1); });
            story.nudgeUsed = true;
            if (player.Machine().baseState == BaseNudgesOffered) press([&] { player.Play(); });
            break;
        case BasePrizeShowing:
            // Watch the panel blink twice before choosing.
            player.Tick();
            player.Tick();
            if (!story.gambled) {
                press([&] { player.Play(); });
                story.gambled = true;
                story.gambleWon = player.Machine().baseState == BasePrizeRaised;
            } else {
                press([&] { player.Collect(); });
                story.collected = true;
            }
            break;
        case BasePrizeRaised:
            player.Tick();
            player.Tick();
            press([&] { player.Collect(); });
            story.collected = true;
            break;
        default: press([&] { player.Play(); }); break;
        }
    }
    return story;
}

// The upper-game player: plays while idle; collects one step of its first held prize with
// "COBRAR" and exchanges every other step for bonus; lets a megapot or a feature run three
// ticks before each press; stops, idle, once it has seen both a megapot and a surprise.
inline SessionStory PlayUpperSession(CSessionDriver& player, int pressLimit)
{
    SessionStory story;
    while (story.presses < pressLimit) {
        const CMachine& m = player.Machine();
        const int state = m.upperState;
        if (state == UpperIdle && story.megapot && story.surprise && story.upperCollected) break;
        if (state == UpperPrizeHeld && !story.upperCollected) {
            player.Collect();
            story.upperCollected = true;
        } else {
            if (state == UpperMegapot) story.megapot = true;
            if (state >= UpperHunt) story.surprise = true;
            if (state >= UpperMegapot)
                for (int tick = 0; tick < 3; ++tick) player.Tick();
            player.Upper();
        }
        ++story.presses;
    }
    return story;
}
