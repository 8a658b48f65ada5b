// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/CMachine.h"
#include "machine/Roll.h"

namespace {

// Draw limits compared as r > limit: -1 always holds, 100 never does.
constexpr int always = -1;
constexpr int never = 100;

// One reel held, by its pay-line symbol: both spinning reels complete the line when
// r > both; else the first spinning reel shows a bell when r > bellFirst; else the second
// does when r > bellSecond; otherwise both are drawn.
struct OneHeldOdds {
    int both;
    int bellFirst;
    int bellSecond;
};
constexpr OneHeldOdds oneHeldOdds[baseSymbolCount] = {
    {never, never, never},  // Bell: never held, holds come only on a line without one
    {80, 70, 60},          {85, 80, 75},        {90, 85, 80},        {95, 90, never},
    {95, 90, never},       {96, always, never}, {97, never, always}, {98, never, never},
};
// An Orange held on reel 3 is far more generous.
constexpr OneHeldOdds orangeOnReelThree = {50, 40, 30};

// Two reels held: the spinning reel completes the line when r > limit; otherwise it
// shows a random symbol for the small prizes and a bell for the bars.
constexpr int twoHeldLimit[baseSymbolCount] = {never, 70, 80, 90, 95, 95, 96, 97, 98};

void SpinOneHeld(CMachine& m, int r, int heldReel)
{
    // The two spinning reels, in the order they are drawn.
    constexpr int spinning[3][2] = {{2, 1}, {0, 2}, {0, 1}};
    int(&a)[6] = m.reels[spinning[heldReel][0]];
    int(&b)[6] = m.reels[spinning[heldReel][1]];
    a[0] = Roll(baseSymbolCount);
    a[2] = Roll(baseSymbolCount);
    b[0] = Roll(baseSymbolCount);
    b[2] = Roll(baseSymbolCount);

    const int s = m.reels[heldReel][1];
    if (s < 1 || s > 8) {
        return;
    }
    const OneHeldOdds odds = (s == Orange && heldReel == 2) ? orangeOnReelThree : oneHeldOdds[s];
    if (r > odds.both) {
        a[1] = s;
        b[1] = s;
    } else if (r > odds.bellFirst) {
        a[1] = Bell;
        b[1] = Roll(baseSymbolCount);
    } else if (r > odds.bellSecond) {
        a[1] = Roll(baseSymbolCount);
        b[1] = Bell;
    } else {
        a[1] = Roll(baseSymbolCount);
        b[1] = Roll(baseSymbolCount);
    }
}

void SpinTwoHeld(CMachine& m, int r, int spinningReel)
{
    int(&c)[6] = m.reels[spinningReel];
    c[0] = Roll(baseSymbolCount);
    c[2] = Roll(baseSymbolCount);

    const int s = m.held[1] == 1 ? m.reels[1][1] : m.reels[0][1];
    if (s < 1 || s > 8) {
        return;
    }
    if (r > twoHeldLimit[s]) {
        c[1] = s;
    } else if (s <= Watermelon) {
        c[1] = Roll(baseSymbolCount);
    } else {
        c[1] = Bell;
    }
}

}  // namespace

void CMachine::DecideHeldPlay()
{
    const int r = Roll(100);
    const int heldCount = (held[0] == 1) + (held[1] == 1) + (held[2] == 1);
    if (heldCount == 0) {
        DecidePlay();  // a fresh decision, as if the play were paid
        return;
    }
    if (heldCount == 1) {
        SpinOneHeld(*this, r, held[0] == 1 ? 0 : held[1] == 1 ? 1 : 2);
    } else if (heldCount == 2) {
        SpinTwoHeld(*this, r, held[0] != 1 ? 0 : held[1] != 1 ? 1 : 2);
    }
}
