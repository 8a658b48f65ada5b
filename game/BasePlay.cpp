// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CKavrimGame.h"
#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "resources/PictureIds.h"

namespace {

constexpr int payPanelX = 500;
constexpr int payPanelY = 50;

// Three equal pay-line symbols other than Bell, tested whole: a chain of branches on random
// symbols would mostly guess wrong.
bool PayLineWins(const CMachine& machine)
{
    const int s = machine.reels[0][1];
    return (s != Bell) & (machine.reels[1][1] == s) & (machine.reels[2][1] == s);
}

// The panel lights the rung a won gamble would give: the line prize above the showing one.
// 80.00, or anything off the pay table, has no rung above and shows BONUS.
int NextRungPicture(double prize)
{
    const int symbol = SymbolForPrize(prize);
    if (symbol < Orange || symbol + 1 >= baseSymbolCount) return payPanelBonusLit;
    return payPanelPicture[symbol + 1];
}

}  // namespace

// "JUGAR" drives the whole base game: what a press does depends on the base state.
void CKavrimGame::OnPlay()
{
    // A presentation nobody sees is spared the button, the sound and the save of a play:
    // for the simulator they would be a good part of the play's time.
    if (shows) presentation.EnablePlayButton(false);
    DrawPayPanel();

    const int state = machine.baseState;
    if (state == BaseIdle && machine.upperState == UpperIdle)
        PaidPlay();
    else if (state == BaseHoldsOffered)
        HeldPlay();
    else if (state == BaseNudgesOffered)
        EndNudges();
    else if (state == BasePrizeShowing || state == BasePrizeRaised)
        GamblePrize();
    // Otherwise the upper game holds a prize or runs a feature: the press only redraws the
    // panel and the displays.

    if (machine.baseState == BaseHoldsOffered) presentation.SetReelButtonCaptions("RETENCION");
    if (machine.nudgesLeft > 0) presentation.SetReelButtonCaptions("AVANCE");
    RefreshDisplays();
    // The display keeps the text until its next refresh; the next press starts blank.
    machine.message[0] = '\0';
    if (shows) presentation.EnablePlayButton(true);
}

void CKavrimGame::PaidPlay()
{
    if (shows) presentation.PlaySound("jugar.wav", SoundMode::Async);
    machine.nudgesLeft = 0;

    machine.TakeStake();

    machine.RandomizeOuterRows();
    machine.DecidePlay();
    if (machine.baseState == BaseIdle) machine.CountBells();
    SpinAll();

    if (PayLineWins(machine)) {
        machine.SetMessage("PREMIO %f", machine.prize);
        presentation.PlaySound("premio.wav", SoundMode::Async);
        StartPanelBlink();
        DrawPayLine();
        if (machine.PaysAtOnce()) OnCollect();  // no gambling with that much bonus
    }
    if (shows) presentation.SaveValues();
}

void CKavrimGame::HeldPlay()
{
    presentation.PlaySound("jugar.wav", SoundMode::Async);
    machine.baseState = BaseIdle;
    presentation.SetReelButtonCaptions("");
    machine.DecideHeldPlay();
    machine.CountBells();

    // Only the reels that are not held turn; with all three held nothing moves.
    const bool h1 = machine.held[0] == 1, h2 = machine.held[1] == 1, h3 = machine.held[2] == 1;
    if (!h1 && !h2 && !h3)
        SpinAll();
    else if (!h1 && !h2)
        SpinReels({1, 2});
    else if (!h1 && !h3)
        SpinReels({1, 3});
    else if (!h1)
        SpinReels({1});
    else if (!h2 && !h3)
        SpinReels({2, 3});
    else if (!h2)
        SpinReels({2});
    else if (!h3)
        SpinReels({3});

    if (PayLineWins(machine)) {
        machine.PrizeForSymbol();
        machine.baseState = BasePrizeShowing;
        StartPanelBlink();
        DrawPayLine();
        machine.SetMessage("PREMIO %f", machine.prize);
        presentation.PlaySound("premio.wav", SoundMode::Async);
        if (machine.PaysAtOnce()) OnCollect();
    }
    presentation.SaveValues();
}

// The player gives up the remaining nudges, or the last one was used: judge the line.
void CKavrimGame::EndNudges()
{
    machine.baseState = BaseIdle;
    machine.nudgesLeft = 0;
    presentation.SetReelButtonCaptions("");
    machine.CountBells();

    if (PayLineWins(machine)) {
        machine.PrizeForSymbol();
        machine.SetMessage("PREMIO %f", machine.prize);
        StartPanelBlink();
        presentation.PlaySound("premio.wav", SoundMode::Async);
        machine.baseState = BasePrizeShowing;
        DrawPayLine();
        if (machine.PaysAtOnce()) OnCollect();
    } else {
        machine.prize = 0.0;
    }
}

void CKavrimGame::GamblePrize()
{
    machine.Gamble();
    if (machine.baseState == BasePrizeRaised) {
        presentation.PlaySound("premio.wav", SoundMode::Async);
        machine.SetMessage("  %f  ", machine.prize);
        return;
    }
    presentation.PlaySound("loro.wav", SoundMode::Async);
    machine.LoseGamble();
    machine.SetMessage("GANE BONUS!");
    presentation.StopTimer();
    // The panel stops blinking on BONUS: what the lost prize became.
    machine.ladderPhase = 3;
    DrawPayPanel();
    DrawPayLine();
}

bool CKavrimGame::PrizeShows() const
{
    return machine.baseState == BasePrizeShowing || machine.baseState == BasePrizeRaised;
}

// The pay panel, beside the Play press that draws it on every press. Every call advances the
// blink phase: the timer's ticks, every Play press, Collect and a full repaint all move it on.
void CKavrimGame::DrawPayPanel()
{
    if (machine.ladderPhase == 3) {
        // After a lost gamble: BONUS once, then the blink starts over.
        if (shows) presentation.DrawPicture(payPanelBonusLit, payPanelX, payPanelY);
        machine.ladderPhase = 0;
        return;
    }
    machine.ladderPhase = machine.ladderPhase == 0 ? 1 : 0;
    if (!shows) return;  // the phase moves on all the same

    int picture = payPanelNoneLit;
    if (PrizeShows()) picture = machine.ladderPhase == 1 ? NextRungPicture(machine.prize) : payPanelBonusLit;
    presentation.DrawPicture(picture, payPanelX, payPanelY);
}

void CKavrimGame::StartPanelBlink()
{
    if (machine.prize > 0) {
        machine.timerMode = TimerPayPanel;
        presentation.StartTimer(250);
    }
}

// A reel button nudges while nudges remain, toggles its hold while holds are offered, and
// does nothing otherwise.
void CKavrimGame::OnReelButton(int reel)
{
    int* slots = machine.reels[reel - 1];
    if (machine.nudgesLeft > 0 && machine.baseState == BaseNudgesOffered) {
        // The top row comes down onto the pay line; slot 5 keeps its symbol.
        for (int k = 0; k < 5; ++k) slots[k] = slots[k + 1];
        machine.nudgesLeft -= 1;
        if (machine.nudgesLeft > 0)
            machine.SetMessage("AVANCES %d", machine.nudgesLeft);
        else
            machine.message[0] = '\0';
        RefreshDisplays();
        DrawReel(reel);
        if (machine.nudgesLeft == 0) OnPlay();
    } else if (machine.baseState == BaseHoldsOffered) {
        // A held reel is not marked on screen: the sound is the player's only sign.
        int& hold = machine.held[reel - 1];
        if (hold == 1) {
            hold = 0;
        } else {
            hold = 1;
            presentation.PlaySound("stop.wav", SoundMode::Async);
        }
    }
}
