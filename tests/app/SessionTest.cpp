// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>

#include "machine/ValuesFile.h"
#include "tests/app/ScriptedPlayer.h"
#include "tests/app/WindowFixture.h"

namespace {

using SessionTest = WindowFixture;

// The first seed whose session, played on the bare game from start, is what wanted asks.
template <typename Wanted>
unsigned int FirstSeed(const CMachine& start, SessionStory (*play)(CSessionDriver&, int), int pressLimit, Wanted wanted)
{
    for (unsigned int seed = 1; seed < 10000; ++seed) {
        SeedRoll(seed);
        CBareDriver bare(start);
        if (wanted(play(bare, pressLimit), bare.Machine())) return seed;
    }
    return 0;
}

std::string FileText(const char* path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

std::string Lines(std::initializer_list<int> values)
{
    std::string text;
    for (int value : values) text += std::to_string(value) + "\r\n";
    return text;
}

std::vector<std::string> Meters(CTestedDlg& dlg)
{
    std::vector<std::string> shown;
    for (const CLedDisplay* display : std::initializer_list<const CLedDisplay*>{
             dlg.Widgets().prizeDisplay, dlg.Widgets().bonusDisplay, dlg.Widgets().megapotDisplay,
             dlg.Widgets().paidDisplay, dlg.Widgets().playedDisplay, dlg.Widgets().messageDisplay,
             dlg.Widgets().lamp1Display, dlg.Widgets().lamp2Display, dlg.Widgets().lamp3Display,
             dlg.Widgets().lamp4Display, dlg.Widgets().lamp5Display})
        shown.push_back(display->storedText().toStdString());
    return shown;
}

// Opens the window on a values file written from start and lets the start-up spin run,
// which draws nothing from Roll; from then on the session is the seed's.
void OpenAndSeed(SessionTest& test, CMachine start, unsigned int seed)
{
    ASSERT_TRUE(SaveValues(start, valuesFileName));
    test.Open();
    ASSERT_TRUE(SessionTest::WaitUntil([&]() { return test.dlg->Widgets().playButton->isEnabled(); }));
    SeedRoll(seed);
}

TEST_F(SessionTest, ABaseSessionPlaysHoldsNudgesWinsGamblesAndCollectsWithRealClicks)
{
    const unsigned int seed = FirstSeed(BaseStart(), PlayBaseSession, 40, [](const SessionStory& s, const CMachine& m) {
        return s.holdUsed && s.nudgeUsed && s.gambleWon && s.collected && m.baseState == BaseIdle;
    });
    // The first seed with a won gamble among a hold, a nudge and a collect; every figure
    // below is that session's.
    ASSERT_EQ(seed, 8u);
    OpenAndSeed(*this, BaseStart(), seed);
    CWindowDriver player(*dlg);
    const SessionStory story = PlayBaseSession(player, 40);
    EXPECT_EQ(story.presses, 25);

    // Each press or tick: the message line, the prize meter, the reel buttons' caption, the
    // game timer's period while it runs, and the pay panel on screen. The first play wins
    // 1.60 and the panel blinks 2.40 (223) against BONUS (218); the gamble raises it to
    // 2.40, which blinks 4.00 (219); COBRAR pays it and unlights the panel. Holds follow
    // ("RETENCION"), the second of them completing Grapes for 2.40; the two held plays that
    // show a Bell count one bonus credit each ("  BONUS"); last, nudges are offered with two
    // spaces, one is used (one space) and "JUGAR" judges the line, a loss.
    const std::vector<std::string> transcript = {
        "JUGAR: \"PREMIO 1.600000\" prize \"  1.600000\" timer 250 panel 207",
        "tick 250 ms: \"PREMIO 1.600000\" prize \"  1.600000\" timer 250 panel 223",
        "tick 250 ms: \"PREMIO 1.600000\" prize \"  1.600000\" timer 250 panel 218",
        "JUGAR: \"  2.400000  \" prize \"  2.400000\" timer 250 panel 223",
        "tick 250 ms: \"  2.400000  \" prize \"  2.400000\" timer 250 panel 218",
        "tick 250 ms: \"  2.400000  \" prize \"  2.400000\" timer 250 panel 219",
        "COBRAR: \"   COBRA!\" prize \"  0.00\" panel 207",
        "JUGAR: \"\" prize \"  0.00\" panel 207",
        "JUGAR: \"\" prize \"  0.00\" [RETENCION] panel 207",
        "reel 1: \"\" prize \"  0.00\" [RETENCION] panel 207",
        "reel 2: \"\" prize \"  0.00\" [RETENCION] panel 207",
        "JUGAR: \"  BONUS\" prize \"  0.00\" panel 207",
        "JUGAR: \"\" prize \"  0.00\" panel 207",
        "JUGAR: \"\" prize \"  0.00\" panel 207",
        "JUGAR: \"\" prize \"  0.00\" [RETENCION] panel 207",
        "reel 2: \"\" prize \"  0.00\" [RETENCION] panel 207",
        "reel 3: \"\" prize \"  0.00\" [RETENCION] panel 207",
        "JUGAR: \"PREMIO 2.400000\" prize \"  2.400000\" timer 250 panel 207",
        "tick 250 ms: \"PREMIO 2.400000\" prize \"  2.400000\" timer 250 panel 218",
        "tick 250 ms: \"PREMIO 2.400000\" prize \"  2.400000\" timer 250 panel 219",
        "COBRAR: \"   COBRA!\" prize \"  0.00\" panel 207",
        "JUGAR: \"\" prize \"  0.00\" panel 207",
        "JUGAR: \"\" prize \"  0.00\" [RETENCION] panel 207",
        "reel 1: \"\" prize \"  0.00\" [RETENCION] panel 207",
        "reel 3: \"\" prize \"  0.00\" [RETENCION] panel 207",
        "JUGAR: \"  BONUS\" prize \"  0.00\" panel 207",
        "JUGAR: \"\" prize \"  0.00\" panel 207",
        "JUGAR: \"\" prize \"  0.00\" panel 207",
        "JUGAR: \"AVANCES  2\" prize \"  0.00\" [AVANCE] panel 207",
        "reel 1: \"AVANCES 1\" prize \"  0.00\" [AVANCE] panel 207",
        "JUGAR: \"AVANCES 1\" prize \"  0.00\" panel 207",
    };
    EXPECT_EQ(player.transcript, transcript);

    // Eleven paid plays (the held plays and the play that ends the nudges are free): 2.20
    // played, plays 1005 and 1010 retained (pot 202), the nine others to the bank (809);
    // two prizes of 2.40 collected as 11 units each (paid 22, bank 787) and 4.80 paid out;
    // bonus 10 + 2; the megapot untouched.
    const std::vector<std::string> meters = {"  0.00", " 12", " 8.00", "  4.800000", "  2.200000", "AVANCES 1",
                                             "1",      "1",   "1",     "1",          "1"};
    EXPECT_EQ(Meters(*dlg), meters);

    // The nudge moved reel 1 down a row: its old top symbol (Plum) is on the pay line, its old
    // pay-line Bell in the bottom row, and
    // its hidden slots moved up, the last keeping its symbol.
    const int reels[3][6] = {{Bell, Plum, Plum, GreenBar, RedBar, RedBar},
                             {Watermelon, Cherries, Watermelon, Watermelon, Cherries, BlueBar},
                             {Plum, Grapes, GreenBar, RedBar, Orange, Orange}};
    for (int reel = 0; reel < 3; ++reel)
        for (int slot = 0; slot < 6; ++slot)
            EXPECT_EQ(dlg->Machine().reels[reel][slot], reels[reel][slot]) << "reel " << reel + 1 << " slot " << slot;

    // Counters, the reels' three rows from the bottom, the board as it started, and the
    // check value (1011 + 22 + 202 + 787 + 12 + 8) x 7919 + 104729. The file was last
    // written by the paid play that offered the nudges: neither a nudge nor the press that
    // ends them writes it, so reel 1 is kept as it stood before the nudge (Plum, Bell, Plum).
    EXPECT_EQ(FileText(valuesFileName),
              Lines({1011, 22, 202, 787, 12, 8, 2, 5, 2, 0, 4, 3, 2, 5, 6, 1, 4, 0, 2, 5, 2, 3, 0, 1, 16275327}));
}

TEST_F(SessionTest, AnUpperSessionReachesAMegapotAndASurpriseWithRealClicks)
{
    const unsigned int seed =
        FirstSeed(UpperStart(), PlayUpperSession, 80, [](const SessionStory& s, const CMachine& m) {
            return s.megapot && s.surprise && s.upperCollected && m.upperState == UpperIdle;
        });
    // The first seed whose session reaches both within 80 presses.
    ASSERT_EQ(seed, 2u);
    OpenAndSeed(*this, UpperStart(), seed);
    CWindowDriver player(*dlg);
    const SessionStory story = PlayUpperSession(player, 80);
    EXPECT_EQ(story.presses, 47);

    // A 12.00 prize, one step collected with COBRAR (the message stays, the meter drops
    // by 4), the rest exchanged ("GANE BONUS!", or "   DOBLA" when a step is added); later
    // the surprise draws multiply, whose amount cycles every 500 ms and is paid as shown
    // (the arrow head after the hyphen); last, the megapot runs its light every 100 ms over
    // the lamps and the press stops it on the fourth lamp, "lamp 3" counting from 0 (value 1: 4.00).
    const std::vector<std::string> transcript = {
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \"PREMIO 12.000000\" prize \" 12.000000\" panel 207",
        "COBRAR: \"PREMIO 12.000000\" prize \"  8.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  4.000000\" panel 207",
        "JUEGO SUPERIOR: \"   DOBLA\" prize \"  8.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  4.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \"PREMIO 4.000000\" prize \"  4.000000\" panel 207",
        "JUEGO SUPERIOR: \"   DOBLA\" prize \"  8.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  4.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \"PREMIO 4.000000\" prize \"  4.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \"PREMIO 4.000000\" prize \"  4.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \"PREMIO 4.000000\" prize \"  4.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \"MULTIPLICA\" prize \"  0.00\" timer 500 panel 207",
        "tick 500 ms: \"1 x 16\" prize \"  0.00\" timer 500 panel 207",
        "tick 500 ms: \"1 x 8\" prize \"  0.00\" timer 500 panel 207",
        "tick 500 ms: \"1 x 16\" prize \"  0.00\" timer 500 panel 207",
        "JUEGO SUPERIOR: \"1x16-^89; 16.000000\" prize \" 16.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \" 12.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  8.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  4.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \"PREMIO 4.000000\" prize \"  4.000000\" panel 207",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \" \" prize \"  0.00\" panel 207",
        "JUEGO SUPERIOR: \"MEGAPOT!!!       MEGAPOT!!!\" prize \"  0.00\" timer 100 panel 207",
        "tick 100 ms: \"MEGAPOT!!!       MEGAPOT!!!\" prize \"  0.00\" timer 100 panel 207 lamp 1",
        "tick 100 ms: \"MEGAPOT!!!       MEGAPOT!!!\" prize \"  0.00\" timer 100 panel 207 lamp 3",
        "tick 100 ms: \"MEGAPOT!!!       MEGAPOT!!!\" prize \"  0.00\" timer 100 panel 207 lamp 0",
        "JUEGO SUPERIOR: \"PREMIO 4.000000\" prize \"  4.000000\" panel 207 lamp 3",
        "JUEGO SUPERIOR: \"GANE BONUS!\" prize \"  0.00\" panel 207 lamp 3",
    };
    EXPECT_EQ(player.transcript, transcript);

    // 28 upper plays: 5.60 played, 28 credits spent; plays 3130 to 3150 by fives retained
    // (pot 630), 23 to the bank, one step of 4.00 collected (20 units: paid 20, bank 2503);
    // 14 steps exchanged for 5 credits each (40 - 28 + 70 = 82). The megapot start fed the
    // pot by 8 (20.00) and set the lamps 0 0 3 1 and, with the pot below 36, 2 on the right.
    const std::vector<std::string> meters = {"  0.00", " 82", "20.00", "  4.000000", "  5.600000", "GANE BONUS!",
                                             "0",      "0",   "3",     "1",          "2"};
    EXPECT_EQ(Meters(*dlg), meters);

    // The megapot's Spot line on the diagonal from top left (cells 2, 4, 6) over a losing
    // board without Spot.
    const int board[9] = {GreenDollar, RedDollar, Spot, Tree, Spot, GreenDollar, Spot, GreenDollar, Pouch};
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(dlg->Machine().upperBoard[cell], board[cell]) << "cell " << cell;

    // The check value is (3153 + 20 + 630 + 2503 + 82 + 20) x 7919 + 104729; the base
    // reels are those of a new machine, never spun but by the start-up spin.
    EXPECT_EQ(FileText(valuesFileName),
              Lines({3153, 20, 630, 2503, 82, 20, 1, 4, 0, 2, 5, 6, 3, 7, 8, 0, 4, 6, 2, 6, 0, 6, 0, 3, 50849681}));
}

}  // namespace
