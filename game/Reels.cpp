// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstddef>
#include <span>

#include "game/CKavrimGame.h"
#include "game/Pacing.h"
#include "game/ScreenPlaces.h"
#include "machine/CMachine.h"
#include "resources/PictureIds.h"

// The three base reels on screen: stopped reels are drawn symbol by symbol from the
// machine, spinning reels are windows sliding down their strip pictures.

namespace {

int ColumnX(int reel)
{
    return reelsLeft + symbolWidth * (reel - 1);
}

}  // namespace

void CKavrimGame::DrawReel(int reel)
{
    if (!shows) return;
    const int* slots = machine.reels[reel - 1];
    // Top row first: slot 2 at the top of the window, slot 0 at the bottom.
    for (int slot = 2; slot >= 0; --slot) {
        const int symbol = slots[slot];
        if (symbol < 0 || symbol >= baseSymbolCount) continue;  // the cell keeps what it showed
        presentation.DrawPicture(baseSymbolPicture[symbol], ColumnX(reel), reelsTop + (2 - slot) * symbolHeight);
    }
}

void CKavrimGame::DrawPayLine()
{
    if (!shows) return;
    const int marker = payLineMarkerPicture[PrizeShows() ? 1 : 0];
    const int payLineTop = reelsTop + symbolHeight;  // the middle row
    presentation.DrawPicture(marker, ColumnX(1) - payLineMarkerWidth, payLineTop);
    presentation.DrawPicture(marker, ColumnX(3) + symbolWidth, payLineTop);
}

void CKavrimGame::DrawAllReels()
{
    for (int reel = 1; reel <= 3; ++reel) DrawReel(reel);
}

void CKavrimGame::DrawStripFrame(int reel, int offset)
{
    presentation.DrawStripWindow(baseStripPicture[reel - 1], offset, ColumnX(reel), reelsTop);
}

namespace {

// One pass: every reel of the set slides once down its strip, from row 540 towards 0.
// The strip repeats its first three symbols at its end, so passes join without a jump.
void SpinPass(CKavrimGame& game, IPresentation& presentation, int reelSpeed, std::span<const int> reels)
{
    if (!presentation.Animates()) return;
    for (int offset = passStartOffset; offset > 0; offset -= frameStep[reelSpeed]) {
        for (int reel : reels) game.DrawStripFrame(reel, offset);
        presentation.FrameDone(spinFrameMicroseconds[reelSpeed]);
    }
}

void SpinPasses(CKavrimGame& game, IPresentation& presentation, int reelSpeed, std::span<const int> reels, int passes)
{
    if (!presentation.Animates()) return;
    for (int i = 0; i < passes; ++i) SpinPass(game, presentation, reelSpeed, reels);
}

}  // namespace

void CKavrimGame::SpinAll()
{
    // Reel 1 turns three passes, reel 2 five and reel 3 six: they stop left to right.
    // Fixed sets, no allocation: the simulator spins millions of times a second, and shows
    // nothing, so for it a spin is nothing at all.
    if (!shows) return;
    static constexpr int allThree[] = {1, 2, 3};
    SpinPasses(*this, presentation, reelSpeed, allThree, 3);
    DrawReel(1);
    SpinPasses(*this, presentation, reelSpeed, std::span(allThree).subspan(1), 2);
    DrawReel(2);
    SpinPasses(*this, presentation, reelSpeed, std::span(allThree).subspan(2), 1);
    DrawReel(3);
}

void CKavrimGame::SpinReels(std::initializer_list<int> reels)
{
    if (!shows) return;
    // Each reel once, in reel order.
    bool turns[4] = {};
    for (int reel : reels)
        if (reel >= 1 && reel <= 3) turns[reel] = true;
    int spinning[3];
    std::size_t count = 0;
    for (int reel = 1; reel <= 3; ++reel)
        if (turns[reel]) spinning[count++] = reel;
    if (count == 0) return;
    if (count >= 3) {
        SpinAll();
        return;
    }
    // The free spin after holds: the reels that were let go turn four passes together,
    // then the first stops and the second turns two more.
    SpinPasses(*this, presentation, reelSpeed, std::span<const int>(spinning, count), 4);
    DrawReel(spinning[0]);
    if (count == 2) {
        SpinPasses(*this, presentation, reelSpeed, std::span<const int>(spinning + 1, 1), 2);
        DrawReel(spinning[1]);
    }
}

void CKavrimGame::CalibrateSpeed()
{
    presentation.StopTimer();
    const std::time_t t0 = presentation.CurrentSeconds();
    SpinAll();
    const std::time_t span = presentation.CurrentSeconds() - t0;
    // The slower a full spin, the larger the step the reels are given.
    if (!speedChosen) reelSpeed = span < 4 ? 0 : span < 6 ? 1 : span < 8 ? 2 : span < 10 ? 3 : 4;
}

void CKavrimGame::ChooseSpeed(int speed)
{
    reelSpeed = speed;
    speedChosen = true;
}

void CKavrimGame::StartupSpin()
{
    CalibrateSpeed();
    SpinAll();
    presentation.EnableGameButtons(true);
}
