// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/game/GameFixture.h"

namespace {

using Lines = std::vector<std::string>;

const char* const payRest = "NO SE PUEDE DOBLAR  [COBRA EL RESTO]";
// Euros paid for three of a kind, indexed by the symbol on the pay line (slot 1 of a reel). The
// tests look the prize up from the reels, so they need not know which symbol a seed brings.
const double linePrize[9] = {0.0, 0.8, 1.6, 2.4, 4.0, 8.0, 20.0, 40.0, 80.0};

// A plain function around the press, so that FindSeed can be told what to try with each seed.
void Play(CKavrimGame& game)
{
    game.OnPlay();
}

// The tests drive the fixture's game, read the results from machine and compare what presentation
// logged. The bank is counted in units of 0.20 euros, and filling it also leaves totalPlays at
// 2500, which the free plays below must not change.
class BasePlay : public GameFixture {
protected:
    // 500 euros in the bank: every prize and gamble is affordable and prizes come often.
    void SetUp() override { FillBank(2500); }

    // A seed is good only for the machine as it stands at this call, so set the state, reels and
    // holds first, then search, then seed and press. The search leaves machine and the log as they
    // were, which is why the press can follow at once.
    unsigned SeedFor(const std::function<bool(const CMachine&)>& wanted) { return FindSeed(machine, Play, wanted); }

    // The pictures drawn anywhere but on the pay panel: the reels.
    int ReelDrawings() const
    {
        int count = 0;
        // The pay panel is told apart by its position, 500 50, and not by its picture number,
        // which changes with the panel's state.
        for (const auto& line : presentation.log.lines)
            if (line.rfind("DrawPicture ", 0) == 0 && line.find(" 500 50") == std::string::npos) ++count;
        return count;
    }
};

// Every way a paid play can end, each from a seed that gives it: what is heard, saved and
// shown, and the stake that every one of them takes.
TEST_F(BasePlay, PaidPlayEndsInEachOutcomeWithItsSoundsCaptionsAndMessage)
{
    // The condition is used twice: to search for the seed, and after the press to confirm that the
    // fixture's own game reached the same outcome.
    struct Case {
        const char* name;
        std::function<bool(const CMachine&)> wanted;
        Lines events;
    };
    // Shared by the outcomes that start no timer and light no caption. A paid play saves once,
    // after the sounds and before the button is enabled again.
    const Lines plain = {"EnablePlayButton 0", "DrawPicture 207 500 50", "PlaySound jugar.wav Async", "SaveValues",
                         "EnablePlayButton 1"};
    const Case cases[] = {
        {"win",
         [](const CMachine& m) { return m.baseState == BasePrizeShowing; },
         {"EnablePlayButton 0", "DrawPicture 207 500 50", "PlaySound jugar.wav Async", "PlaySound premio.wav Async",
          "StartTimer 250", "SaveValues", "EnablePlayButton 1"}},
        {"three bells", [](const CMachine& m) { return m.reels[0][1] == Bell && PayLineIsThreeOfAKind(m); }, plain},
        {"nudges offered",
         [](const CMachine& m) { return m.baseState == BaseNudgesOffered; },
         {"EnablePlayButton 0", "DrawPicture 207 500 50", "PlaySound jugar.wav Async", "SaveValues",
          "Captions \"AVANCE\"", "EnablePlayButton 1"}},
        {"nudges offered over a bell, which is not counted",
         [](const CMachine& m) {
             // Without a case of its own this outcome would hardly be met: the seed found for the
             // plain offer may have no bell on the line.
             return m.baseState == BaseNudgesOffered &&
                    (m.reels[0][1] == Bell || m.reels[1][1] == Bell || m.reels[2][1] == Bell);
         },
         {"EnablePlayButton 0", "DrawPicture 207 500 50", "PlaySound jugar.wav Async", "SaveValues",
          "Captions \"AVANCE\"", "EnablePlayButton 1"}},
        {"holds offered",
         [](const CMachine& m) { return m.baseState == BaseHoldsOffered; },
         {"EnablePlayButton 0", "DrawPicture 207 500 50", "PlaySound jugar.wav Async", "SaveValues",
          "Captions \"RETENCION\"", "EnablePlayButton 1"}},
        {"losing line",
         [](const CMachine& m) {
             // An idle line with a bell would add bonus and show a text, so bells are ruled out to
             // get the play that shows nothing.
             return m.baseState == BaseIdle && m.reels[0][1] != Bell && m.reels[1][1] != Bell && m.reels[2][1] != Bell;
         },
         plain},
    };
    const CMachine start = machine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same counters, otherwise the fifth-stake rule and the bank
        // would depend on the cases before it.
        machine = start;
        SeedRoll(SeedFor(c.wanted));
        presentation.log.Clear();
        // The spin is counted apart from the log, so clearing the log does not reset it.
        presentation.stripWindows = 0;

        game.OnPlay();

        // Stops here if the seed gave another outcome, since the expectations below would then all
        // fail for that one reason.
        ASSERT_TRUE(c.wanted(machine));
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(machine.totalPlays, start.totalPlays + 1);
        // The start has 2500 plays, so this is play 2501, which is not a multiple of 5: the stake
        // goes to the bank and not to the pot.
        EXPECT_EQ(machine.bankUnits, start.bankUnits + 1);
        EXPECT_DOUBLE_EQ(machine.moneyPlayed, 0.2);
        EXPECT_GT(presentation.stripWindows, 0) << "the reels spin";
        EXPECT_STREQ(machine.message, "") << "cleared once shown";

        std::string shown;
        const bool threeBells = machine.reels[0][1] == Bell && PayLineIsThreeOfAKind(machine);
        if (!threeBells) {
            EXPECT_EQ(machine.bonus, start.bonus) << "bells are counted on an idle line only";
        }
        // The order of the branches matters. Nudges can be offered over a bell, and then the text
        // is the offer and not BONUS, so the nudges are asked about before the bell.
        if (machine.baseState == BasePrizeShowing) {
            EXPECT_EQ(machine.prize, linePrize[machine.reels[0][1]]);
            EXPECT_EQ(machine.timerMode, TimerPayPanel);
            shown = Formatted("PREMIO %f", machine.prize);
        } else if (machine.baseState == BaseNudgesOffered) {
            shown = "AVANCES  " + std::to_string(machine.nudgesLeft);
        } else if (machine.reels[0][1] == Bell) {
            // Only the three bells case gets here, because the losing line excludes bells and
            // holds are offered on lines without them. Each bell is worth one credit, hence 3.
            EXPECT_EQ(machine.bonus, start.bonus + 3);
            shown = "  BONUS";
        }
        // Holds and losing lines leave shown empty, yet one entry is still expected: the message
        // line is drawn once even with nothing to say.
        EXPECT_EQ(Shown(), Lines{shown});
    }
}

TEST_F(BasePlay, EveryFifthStakeIsRetainedAndTheOthersFeedTheBank)
{
    FillBank(0);  // four euros or less: every play is a plain losing line
    double played = 0.0;
    // Twelve plays pass two retained stakes, the 5th and the 10th, and go on after each: at the
    // end the pot holds 2 units and the bank 10.
    for (int play = 1; play <= 12; ++play) {
        SCOPED_TRACE("play " + std::to_string(play));
        game.OnPlay();
        // Summed step by step like the machine's own total, because 0.20 has no exact binary form
        // and the comparison allows only a tiny rounding difference.
        played += 0.20;
        ASSERT_EQ(machine.baseState, BaseIdle);
        EXPECT_EQ(machine.totalPlays, play);
        EXPECT_EQ(machine.potUnits, play / 5);
        EXPECT_EQ(machine.bankUnits, play - play / 5);
        EXPECT_DOUBLE_EQ(machine.moneyPlayed, played);
    }
    EXPECT_EQ(presentation.log.Count("SaveValues"), 12);
    EXPECT_EQ(presentation.log.Count("PlaySound jugar.wav Async"), 12);
}

// A held play is free, keeps the held reels as they were and turns only the others; the
// last of them to stop shows which reels turned.
TEST_F(BasePlay, HeldPlaySpinsOnlyTheReelsNotHeld)
{
    struct Case {
        int held[3];
        const char* lastStrip;  // strip picture of the last reel turning, at its last frame
    };
    // The picture tells the last reel left free: 167 for reel 1, 211 for reel 2 and 210 for reel
    // 3. Holding reels 1 and 3 leaves only reel 2 to turn, so 211 is expected. All three held is
    // left to the next test.
    const Case cases[] = {
        {{0, 0, 1}, "DrawStripWindow 211 "}, {{0, 1, 0}, "DrawStripWindow 210 "}, {{0, 1, 1}, "DrawStripWindow 167 "},
        {{1, 0, 0}, "DrawStripWindow 210 "}, {{1, 0, 1}, "DrawStripWindow 211 "}, {{1, 1, 0}, "DrawStripWindow 210 "},
    };
    // One row for each reel; slot 1 is the pay line, so it reads Grapes, Grapes, Plum. The three
    // slots behind the visible ones start at 0.
    const int reels[3][6] = {
        {Cherries, Grapes, Plum, 0, 0, 0}, {Orange, Grapes, Watermelon, 0, 0, 0}, {RedBar, Plum, GreenBar, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held[0]) + std::to_string(c.held[1]) + std::to_string(c.held[2]));
        machine.baseState = BaseHoldsOffered;
        // Copies 3 reels of 6 slots, 18 numbers, as one block. All is set anew for each case
        // because the play before has turned some reels.
        std::copy(&reels[0][0], &reels[0][0] + 18, &machine.reels[0][0]);
        std::copy(c.held, c.held + 3, machine.held);
        const CMachine before = machine;
        presentation.log.Clear();
        presentation.stripWindows = 0;
        // Any seed would do: nothing checked below depends on where the free reels stop.
        SeedRoll(1);

        game.OnPlay();

        for (int r = 0; r < 3; ++r) {
            if (c.held[r] != 1) continue;
            // Only the three visible slots of a held reel are compared.
            for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(machine.reels[r][slot], before.reels[r][slot]);
        }
        EXPECT_EQ(machine.totalPlays, before.totalPlays);
        EXPECT_EQ(machine.bankUnits, before.bankUnits);
        EXPECT_EQ(machine.moneyPlayed, 0.0);
        const Lines events = Events();
        // Guards the iterators and the index below, which would run outside a shorter list.
        ASSERT_GE(events.size(), 5u);
        // Only the first four events and the save just before the last one are fixed. What comes
        // between depends on the line the seed lands, such as the sound of a win.
        EXPECT_EQ(Lines(events.begin(), events.begin() + 4), (Lines{"EnablePlayButton 0", "DrawPicture 207 500 50",
                                                                    "PlaySound jugar.wav Async", "Captions \"\""}));
        EXPECT_EQ(events[events.size() - 2], "SaveValues");
        EXPECT_GT(presentation.stripWindows, 0);
        // Finding the text at position 0 means that the strip line starts with it; the rest of the
        // line, after the picture number, is left open.
        EXPECT_EQ(presentation.lastStrip.rfind(c.lastStrip, 0), 0u) << presentation.lastStrip;
    }
}

TEST_F(BasePlay, HoldingAllThreeReelsSpinsNothingAndCannotWin)
{
    // Two plums and a Grapes are one symbol short of a win, so a play that turned any reel, or
    // judged the line wrongly, could show up as a prize.
    machine.baseState = BaseHoldsOffered;
    SetPayLine(Plum, Plum, Grapes);
    machine.held[0] = machine.held[1] = machine.held[2] = 1;
    const CMachine before = machine;

    game.OnPlay();

    for (int r = 0; r < 3; ++r)
        for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(machine.reels[r][slot], before.reels[r][slot]);
    EXPECT_EQ(presentation.stripWindows, 0);
    EXPECT_EQ(ReelDrawings(), 0) << "nothing is redrawn";
    // No reel turns, but the press still goes through the rest of a held play: the hold caption is
    // cleared and the values are saved, though no stake is taken.
    EXPECT_EQ(Events(), (Lines{"EnablePlayButton 0", "DrawPicture 207 500 50", "PlaySound jugar.wav Async",
                               "Captions \"\"", "SaveValues", "EnablePlayButton 1"}));
    EXPECT_EQ(machine.baseState, BaseIdle);
    EXPECT_EQ(machine.totalPlays, before.totalPlays);
}

TEST_F(BasePlay, HeldPlayThatLandsTheLineShowsThePrizeAndBlinks)
{
    machine.baseState = BaseHoldsOffered;
    SetPayLine(Orange, Grapes, Orange);
    // Reel 3 keeps its Orange, so the only line that can win is three of them. That fixes the
    // prize at 0.80 whatever seed is found.
    machine.held[2] = 1;
    SeedRoll(SeedFor([](const CMachine& m) { return m.baseState == BasePrizeShowing; }));

    game.OnPlay();

    ASSERT_EQ(machine.baseState, BasePrizeShowing);
    EXPECT_EQ(machine.prize, 0.8);
    EXPECT_EQ(machine.timerMode, TimerPayPanel);
    // In a held play the timer starts before the prize sound, the other way round from a paid win.
    // The lists are compared in order, so the two must not be merged.
    EXPECT_EQ(Events(),
              (Lines{"EnablePlayButton 0", "DrawPicture 207 500 50", "PlaySound jugar.wav Async", "Captions \"\"",
                     "StartTimer 250", "PlaySound premio.wav Async", "SaveValues", "EnablePlayButton 1"}));
    EXPECT_EQ(Shown(), Lines{"PREMIO 0.800000"});
    EXPECT_EQ(machine.totalPlays, 2500);
}

// Holds are offered only on a line without bells, but the free spin may land some: each one
// is a bonus credit.
TEST_F(BasePlay, HeldPlayCountsTheBellsItLands)
{
    machine.baseState = BaseHoldsOffered;
    SetPayLine(GreenBar, GreenBar, Plum);
    machine.held[0] = 1;  // a held GreenBar brings a Bell to reel 3 unless it wins
    SeedRoll(SeedFor([](const CMachine& m) { return m.reels[1][1] == Bell || m.reels[2][1] == Bell; }));

    game.OnPlay();

    // Reel 1 is held on GreenBar and cannot bring a bell, so only the other two are counted. Each
    // comparison adds 0 or 1, giving 1 or 2 here.
    const int bells = (machine.reels[1][1] == Bell) + (machine.reels[2][1] == Bell);
    ASSERT_GT(bells, 0);
    EXPECT_EQ(machine.bonus, bells);
    EXPECT_EQ(Shown(), Lines{"  BONUS"});
}

// With nothing held the free play is a fresh decision: it may offer holds again.
TEST_F(BasePlay, HeldPlayWithNothingHeldDecidesAfreshWithoutAStake)
{
    // The held flags are left at zero, so all three reels are free to turn although the machine is
    // in the holds state.
    machine.baseState = BaseHoldsOffered;
    SetPayLine(Orange, Grapes, Orange);
    SeedRoll(SeedFor([](const CMachine& m) { return m.baseState == BaseHoldsOffered; }));

    game.OnPlay();

    EXPECT_EQ(machine.baseState, BaseHoldsOffered);
    EXPECT_EQ(machine.totalPlays, 2500);
    const Lines events = Events();
    ASSERT_GE(events.size(), 2u);
    // The last event enables the button, so the new offer is the one before it.
    EXPECT_EQ(events[events.size() - 2], "Captions \"RETENCION\"");
    // The old offer's caption is put out exactly once, before the new one is lit.
    EXPECT_EQ(presentation.log.Count("Captions \"\""), 1);
}

TEST_F(BasePlay, ReelButtonTogglesAHoldAndOnlySettingItSounds)
{
    for (int reel = 1; reel <= 3; ++reel) {
        SCOPED_TRACE("reel " + std::to_string(reel));
        machine.baseState = BaseHoldsOffered;
        // Cleared for each reel, so that the first press always sets a hold and the second always
        // takes it off.
        machine.held[0] = machine.held[1] = machine.held[2] = 0;
        const CMachine before = machine;
        presentation.log.Clear();

        game.OnReelButton(reel);
        EXPECT_EQ(machine.held[reel - 1], 1);
        game.OnReelButton(reel);
        EXPECT_EQ(machine.held[reel - 1], 0);

        // The whole log is compared and not just Events(), so a drawing would fail the test as
        // well. Two presses leave one sound, the one for setting the hold.
        EXPECT_EQ(presentation.log.lines, Lines{"PlaySound stop.wav Async"});
        for (int r = 0; r < 3; ++r)
            for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(machine.reels[r][slot], before.reels[r][slot]);
    }
}

TEST_F(BasePlay, ReelButtonDoesNothingWithoutHoldsOrNudges)
{
    struct Case {
        int baseState;
        int nudgesLeft;
    };
    // The last row: nudges offered but ended by Collect, until Play judges the line.
    const Case cases[] = {{BaseIdle, 0}, {BasePrizeShowing, 0}, {BasePrizeRaised, 0}, {BaseNudgesOffered, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.baseState));
        // The state is set by hand, and held and the reels must come out untouched: a press that
        // is ignored must not store a hold for a later play.
        machine.baseState = c.baseState;
        machine.nudgesLeft = c.nudgesLeft;
        const CMachine before = machine;
        presentation.log.Clear();

        for (int reel = 1; reel <= 3; ++reel) game.OnReelButton(reel);

        EXPECT_TRUE(presentation.log.lines.empty());
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(machine.held[r], before.held[r]);
            for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(machine.reels[r][slot], before.reels[r][slot]);
        }
    }
}

// The offer reads "AVANCES" with two spaces; a nudge brings the top row down one step and
// tells the nudges left with one.
TEST_F(BasePlay, NudgeMovesTheReelAndCountsDownWithOneSpace)
{
    // At least two nudges are needed, because using the last one makes the game judge the line
    // within the same press.
    SeedRoll(SeedFor([](const CMachine& m) { return m.baseState == BaseNudgesOffered && m.nudgesLeft >= 2; }));
    game.OnPlay();
    ASSERT_EQ(machine.baseState, BaseNudgesOffered);
    const int offered = machine.nudgesLeft;
    EXPECT_EQ(Shown(), Lines{"AVANCES  " + std::to_string(offered)});

    const CMachine before = machine;
    presentation.log.Clear();
    game.OnReelButton(2);

    const int* was = before.reels[1];
    // Every slot takes the symbol of the next one and the last keeps its own: a b c d e f becomes
    // b c d e f f. Slot 2 thus arrives on the pay line, slot 1.
    EXPECT_EQ(std::vector<int>(machine.reels[1], machine.reels[1] + 6),
              (std::vector<int>{was[1], was[2], was[3], was[4], was[5], was[5]}));
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(machine.reels[0][slot], before.reels[0][slot]);
        EXPECT_EQ(machine.reels[2][slot], before.reels[2][slot]);
    }
    EXPECT_EQ(machine.nudgesLeft, offered - 1);
    const std::string left = "AVANCES " + std::to_string(offered - 1);
    // The message stays in the machine after a nudge, while a paid play clears it once it is
    // shown.
    EXPECT_STREQ(machine.message, left.c_str());
    EXPECT_EQ(Shown(), Lines{left});
    EXPECT_TRUE(Events().empty()) << "no sound, and the line is not judged yet";
    EXPECT_GT(ReelDrawings(), 0) << "the reel jumps one row";
}

// The line is judged when the last nudge is used or when Play ends the nudging: a completed
// line pays its symbol's prize, anything else leaves no prize. No stake, no save.
TEST_F(BasePlay, EndOfNudgesJudgesTheLine)
{
    // One press and what it must leave behind. A bonus above 120 is included because it turns a
    // completed line into an immediate payment.
    struct Case {
        const char* name;
        int line[3];     // pay line once the press has moved reel 3 (if it nudges)
        int nudgesLeft;  // before the press
        int pressReel;   // 0: Play
        int bonus;
        Lines events;
        double prize;
        int baseState;
        Lines shown;
        int bonusAfter;
    };
    // A press on a reel shows two lines or more, an empty one for the nudge and then the result,
    // while Play shows the result alone. In the bell case one bell takes the bonus from 5 to 6; in
    // the last case 121 is over the limit, so the prize is paid, ends at 0 and the machine is idle
    // again.
    const Case cases[] = {
        {"last nudge completes",
         {Cherries, Cherries, Cherries},
         1,
         3,
         0,
         {"EnablePlayButton 0", "DrawPicture 207 500 50", "Captions \"\"", "StartTimer 250",
          "PlaySound premio.wav Async", "EnablePlayButton 1"},
         4.0,
         BasePrizeShowing,
         {"", "PREMIO 4.000000"},
         0},
        {"last nudge misses",
         {Cherries, Cherries, RedBar},
         1,
         3,
         0,
         {"EnablePlayButton 0", "DrawPicture 207 500 50", "Captions \"\"", "EnablePlayButton 1"},
         0.0,
         BaseIdle,
         {"", ""},
         0},
        {"Play ends them on a bell",
         {Bell, Cherries, RedBar},
         2,
         0,
         5,
         {"EnablePlayButton 0", "DrawPicture 207 500 50", "Captions \"\"", "EnablePlayButton 1"},
         0.0,
         BaseIdle,
         {"  BONUS"},
         6},
        {"Play ends them on a completed line",
         {GreenBar, GreenBar, GreenBar},
         3,
         0,
         0,
         {"EnablePlayButton 0", "DrawPicture 207 500 50", "Captions \"\"", "StartTimer 250",
          "PlaySound premio.wav Async", "EnablePlayButton 1"},
         20.0,
         BasePrizeShowing,
         {"PREMIO 20.000000"},
         0},
        {"last nudge completes with bonus over 120",
         {Plum, Plum, Plum},
         1,
         3,
         121,
         {"EnablePlayButton 0", "DrawPicture 207 500 50", "Captions \"\"", "StartTimer 250",
          "PlaySound premio.wav Async", "StopTimer", "DrawPicture 207 500 50", "PlaySound slot_payoff.wav Sync",
          "SaveValues", "EnablePlayButton 1"},
         0.0,
         BaseIdle,
         {"", payRest, payRest},
         121},
    };
    const CMachine start = machine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine = start;
        machine.baseState = BaseNudgesOffered;
        machine.nudgesLeft = c.nudgesLeft;
        machine.bonus = c.bonus;
        machine.prize = 0.8;  // whatever was left: only a completed line pays
        // When reel 3 is to be pressed, Orange waits on its pay line and the wanted symbol goes
        // one slot behind it. The line then matches the case only if the nudge really moves the
        // reel before the line is judged. With Play nothing moves, so the symbol is put on the
        // line at once.
        SetPayLine(c.line[0], c.line[1], c.pressReel == 3 ? Orange : c.line[2]);
        machine.reels[2][2] = c.line[2];
        presentation.log.Clear();

        if (c.pressReel == 0)
            game.OnPlay();
        else
            game.OnReelButton(c.pressReel);

        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(machine.prize, c.prize);
        EXPECT_EQ(machine.baseState, c.baseState);
        EXPECT_EQ(machine.nudgesLeft, 0);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(machine.bonus, c.bonusAfter);
        EXPECT_EQ(machine.totalPlays, start.totalPlays);
    }
}

// More than 120 bonus credits: a win cannot be gambled and is paid in the same press.
TEST_F(BasePlay, WinWithBonusOverOneHundredTwentyIsPaidAtOnce)
{
    // The two sides of the limit: 120 still lets the player gamble the prize, 121 does not.
    for (int bonus : {120, 121}) {
        SCOPED_TRACE("bonus " + std::to_string(bonus));
        FillBank(2500);
        machine.bonus = bonus;
        machine.baseState = BaseIdle;
        machine.moneyPaid = 0.0;
        // The search looks at the line and not at the state or the prize, because over the limit
        // both are already back to idle and 0 when the press ends. Three bells are excluded: they
        // are three of a kind but give bonus and no prize.
        SeedRoll(SeedFor([](const CMachine& m) { return m.reels[0][1] != Bell && PayLineIsThreeOfAKind(m); }));
        presentation.log.Clear();

        game.OnPlay();

        // Taken from the reels, since machine.prize no longer holds the amount once it is paid.
        const double won = linePrize[machine.reels[0][1]];
        if (bonus == 120) {
            EXPECT_EQ(machine.baseState, BasePrizeShowing);
            EXPECT_EQ(machine.prize, won);
            EXPECT_EQ(machine.moneyPaid, 0.0);
            continue;
        }
        EXPECT_EQ(machine.baseState, BaseIdle);
        EXPECT_EQ(machine.prize, 0.0);
        EXPECT_DOUBLE_EQ(machine.moneyPaid, won);
        // Payments are counted in units of 0.20 euros: a prize of 8.00 makes 40 units.
        EXPECT_EQ(machine.paidUnits, static_cast<int>(won / 0.2));
        EXPECT_TRUE(CountersAddUp());
        // Two saves are expected, one with the payment and one at the end of the paid play. A
        // completed nudge line has only the first, because ending the nudges does not save.
        EXPECT_EQ(Events(),
                  (Lines{"EnablePlayButton 0", "DrawPicture 207 500 50", "PlaySound jugar.wav Async",
                         "PlaySound premio.wav Async", "StartTimer 250", "StopTimer", "DrawPicture 207 500 50",
                         "PlaySound slot_payoff.wav Sync", "SaveValues", "SaveValues", "EnablePlayButton 1"}));
        EXPECT_EQ(Shown(), (Lines{payRest, payRest}));
    }
}

// Play on a showing prize gambles it: a win raises it and keeps the panel blinking; a loss
// turns it into bonus, stops the blink and shows BONUS lit once.
TEST_F(BasePlay, GambleRaisesThePrizeOrTurnsItIntoBonus)
{
    // The lambda prepares the fixture's machine and returns a copy, so both halves of the test can
    // start from the same showing prize.
    const CMachine start = [this] {
        machine.baseState = BasePrizeShowing;
        machine.prize = 0.8;
        machine.timerMode = TimerPayPanel;
        return machine;
    }();

    machine = start;
    // The machine already shows a prize, so the press tried in the search is a gamble and not a
    // new play.
    SeedRoll(SeedFor([](const CMachine& m) { return m.baseState == BasePrizeRaised; }));
    game.OnPlay();
    // A won gamble doubles 0.80 to 1.60. No StopTimer appears among the events, so the panel goes
    // on blinking.
    EXPECT_EQ(machine.prize, 1.6);
    EXPECT_EQ(machine.bonus, start.bonus);
    EXPECT_EQ(Events(), (Lines{"EnablePlayButton 0", "DrawPicture 221 500 50", "PlaySound premio.wav Async",
                               "EnablePlayButton 1"}));
    EXPECT_EQ(Shown(), Lines{"  1.600000  "});

    machine = start;
    presentation.log.Clear();
    SeedRoll(SeedFor([](const CMachine& m) { return m.baseState == BaseIdle; }));
    game.OnPlay();
    EXPECT_EQ(machine.prize, 0.0);
    // Losing 0.80 gives one credit, and the panel is put back to phase 0 so that the next prize
    // starts its blink from the beginning.
    EXPECT_EQ(machine.bonus, start.bonus + 1);
    EXPECT_EQ(machine.ladderPhase, 0);
    EXPECT_EQ(machine.totalPlays, start.totalPlays);
    EXPECT_EQ(Events(), (Lines{"EnablePlayButton 0", "DrawPicture 221 500 50", "PlaySound loro.wav Async", "StopTimer",
                               "DrawPicture 218 500 50", "EnablePlayButton 1"}));
    EXPECT_EQ(Shown(), Lines{"GANE BONUS!"});

    // Picture 218 belongs to the press that lost. The next drawing of the panel must be back to
    // 207, which shows that the lit picture was not kept.
    presentation.log.Clear();
    game.DrawPayPanel();
    EXPECT_EQ(presentation.log.lines, Lines{"DrawPicture 207 500 50"});
}

// From 20.00 up there is no rung to climb: every gamble is lost into bonus.
TEST_F(BasePlay, GamblingTheTopRungsAlwaysLoses)
{
    struct Case {
        double prize;
        int bonusGained;
    };
    // The bonus grows with the prize that is lost: 20.00 gives 26 credits and 80.00 gives 101.
    const Case cases[] = {{20.0, 26}, {40.0, 51}, {80.0, 101}};
    for (const Case& c : cases) {
        // Twenty seeds for each prize, because a single lost gamble could be chance; here no draw
        // may win.
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("prize " + std::to_string(c.prize) + ", seed " + std::to_string(seed));
            machine.baseState = BasePrizeRaised;
            machine.prize = c.prize;
            // Starting from 0 makes the bonus after the press equal to the gain.
            machine.bonus = 0;
            SeedRoll(seed);
            game.OnPlay();
            EXPECT_EQ(machine.baseState, BaseIdle);
            EXPECT_EQ(machine.bonus, c.bonusGained);
        }
    }
}

// While the upper game holds a prize or runs a feature, Play only moves the panel on and
// shows the line once more.
TEST_F(BasePlay, PlayWhileTheUpperGameIsBusyOnlyRedraws)
{
    // Each of these states must block the base game in the same way: no stake, no spin and no
    // save.
    for (int upper : {UpperPrizeHeld, UpperMegapot, UpperMultiply}) {
        SCOPED_TRACE("upper state " + std::to_string(upper));
        machine.upperState = upper;
        machine.baseState = BaseIdle;
        machine.ladderPhase = 0;
        // A message is put there by hand to see that the press shows it once and then clears it.
        machine.SetMessage("JUEGO");
        const CMachine before = machine;
        presentation.log.Clear();

        game.OnPlay();

        EXPECT_EQ(Events(), (Lines{"EnablePlayButton 0", "DrawPicture 207 500 50", "EnablePlayButton 1"}));
        EXPECT_EQ(Shown(), Lines{"JUEGO"});
        EXPECT_STREQ(machine.message, "");
        // The panel moves on by one phase with each press, from 0 to 1 here, although nothing is
        // played.
        EXPECT_EQ(machine.ladderPhase, 1);
        EXPECT_EQ(machine.totalPlays, before.totalPlays);
        EXPECT_EQ(machine.moneyPlayed, before.moneyPlayed);
        EXPECT_EQ(presentation.stripWindows, 0);
    }
}

}  // namespace
