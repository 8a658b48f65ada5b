// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "resources/PictureIds.h"
#include "tests/game/GameFixture.h"

namespace {

std::string Panel(int picture)
{
    return "DrawPicture " + std::to_string(picture) + " 500 50";
}

class PayPanel : public GameFixture {};

// While a prize shows, phase 1 lights the rung a won gamble gives and phase 0 lights BONUS,
// what a lost one gives. 80.00 and prizes off the ladder have no rung above.
TEST_F(PayPanel, LightsTheNextRungOrBonusForEveryPrize)
{
    struct Case {
        double prize;
        int nextRung;
    };
    const Case cases[] = {
        {0.8, payPanel160Lit},    {1.6, payPanel240Lit},
        {2.4, payPanel400Lit},    {4.0, payPanel800Lit},
        {8.0, payPanel2000Lit},   {20.0, payPanel4000Lit},
        {40.0, payPanel8000Lit},  {80.0, payPanelBonusLit},
        {12.0, payPanelBonusLit}, {2.4000000000000004, payPanelBonusLit},
    };
    for (int state : {BasePrizeShowing, BasePrizeRaised}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("state " + std::to_string(state) + ", prize " + std::to_string(c.prize));
            machine.baseState = state;
            machine.prize = c.prize;
            machine.ladderPhase = 0;
            presentation.log.Clear();

            game.DrawPayPanel();
            game.DrawPayPanel();
            game.DrawPayPanel();

            EXPECT_EQ(presentation.log.lines,
                      (std::vector<std::string>{Panel(c.nextRung), Panel(payPanelBonusLit), Panel(c.nextRung)}));
            EXPECT_EQ(machine.ladderPhase, 1);
        }
    }
}

TEST_F(PayPanel, ShowsNothingLitWithoutAPrizeAndStillFlipsThePhase)
{
    for (int state : {BaseIdle, BaseNudgesOffered, BaseHoldsOffered}) {
        for (int phase : {0, 1, 2}) {
            SCOPED_TRACE("state " + std::to_string(state) + ", phase " + std::to_string(phase));
            machine.baseState = state;
            machine.prize = 0.8;  // left over: only the state says a prize shows
            machine.ladderPhase = phase;
            presentation.log.Clear();

            game.DrawPayPanel();

            EXPECT_EQ(presentation.log.lines, std::vector<std::string>{Panel(payPanelNoneLit)});
            EXPECT_EQ(machine.ladderPhase, phase == 0 ? 1 : 0);
        }
    }
}

// Phase 3 is the lost gamble's BONUS: drawn once whatever shows, then the blink starts over.
TEST_F(PayPanel, PhaseThreeShowsBonusOnceThenBlinksAgain)
{
    for (int state : {BaseIdle, BasePrizeShowing}) {
        SCOPED_TRACE("state " + std::to_string(state));
        machine.baseState = state;
        machine.prize = 0.8;
        machine.ladderPhase = 3;
        presentation.log.Clear();

        game.DrawPayPanel();
        EXPECT_EQ(machine.ladderPhase, 0);
        game.DrawPayPanel();

        const int next = state == BaseIdle ? payPanelNoneLit : payPanel160Lit;
        EXPECT_EQ(presentation.log.lines, (std::vector<std::string>{Panel(payPanelBonusLit), Panel(next)}));
    }
}

}  // namespace
