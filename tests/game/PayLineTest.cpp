// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <functional>
#include <string>
#include <vector>

#include "resources/PictureIds.h"
#include "tests/game/GameFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Both markers of the pay line, in the gaps beside the reels' middle row.
Lines Markers(bool lit)
{
    const std::string picture = std::to_string(payLineMarkerPicture[lit ? 1 : 0]);
    return {"DrawPicture " + picture + " 220 360", "DrawPicture " + picture + " 495 360"};
}

class PayLine : public GameFixture {
protected:
    void SetUp() override { FillBank(2500); }

    // The markers drawn, in order.
    Lines MarkersDrawn() const
    {
        Lines drawn;
        for (const auto& line : presentation.log.StartingWith("DrawPicture "))
            for (int picture : payLineMarkerPicture)
                if (line.rfind("DrawPicture " + std::to_string(picture) + " ", 0) == 0) drawn.push_back(line);
        return drawn;
    }
};

// The markers light when a prize shows on the line and go dark when it is collected or
// gambled away; a raised prize keeps them lit, and a play that wins nothing leaves them be.
TEST_F(PayLine, MarkersLightWhileAPrizeShows)
{
    const auto win = [](const CMachine& m) { return m.baseState == BasePrizeShowing; };
    const auto raised = [](const CMachine& m) { return m.baseState == BasePrizeRaised; };
    const auto lost = [](const CMachine& m) { return m.baseState == BaseIdle; };
    const auto nothing = [](const CMachine& m) { return m.baseState == BaseIdle && !PayLineIsThreeOfAKind(m); };
    struct Case {
        const char* name;
        int baseState;  // before the press
        int bonus;
        std::function<bool(const CMachine&)> wanted;  // the outcome of Play; none: Collect
        Lines drawn;
    };
    const Lines darkAgain = Markers(false);
    Lines litThenDark = Markers(true);
    litThenDark.insert(litThenDark.end(), darkAgain.begin(), darkAgain.end());
    const Case cases[] = {
        {"a win", BaseIdle, 0, win, Markers(true)},
        {"a win paid at once", BaseIdle, collectAtOnceAboveBonus + 1, lost, litThenDark},
        {"a play that wins nothing", BaseIdle, 0, nothing, {}},
        {"a gamble won", BasePrizeShowing, 0, raised, {}},
        {"a gamble lost", BasePrizeShowing, 0, lost, Markers(false)},
        {"collected", BasePrizeRaised, 0, nullptr, Markers(false)},
    };
    const CMachine start = machine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine = start;
        machine.baseState = c.baseState;
        machine.bonus = c.bonus;
        machine.prize = c.baseState == BaseIdle ? 0.0 : 1.6;
        presentation.log.Clear();

        if (c.wanted) {
            SeedRoll(FindSeed(
                machine, [](CKavrimGame& g) { g.OnPlay(); }, c.wanted));
            game.OnPlay();
            ASSERT_TRUE(c.wanted(machine));
        } else {
            game.OnCollect();
        }

        EXPECT_EQ(MarkersDrawn(), c.drawn);
    }
}

// A full redraw puts back the markers as the machine stands.
TEST_F(PayLine, FullRedrawDrawsTheMarkersByTheState)
{
    for (int state : {BaseIdle, BaseHoldsOffered, BaseNudgesOffered, BasePrizeShowing, BasePrizeRaised}) {
        SCOPED_TRACE("state " + std::to_string(state));
        machine.baseState = state;
        presentation.log.Clear();

        game.DrawWholeMachine();

        EXPECT_EQ(MarkersDrawn(), Markers(state == BasePrizeShowing || state == BasePrizeRaised));
    }
}

}  // namespace
