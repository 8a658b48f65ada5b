// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/controls/LedReading.h"

#include "controls/runtime/UniformRandom.h"
#include "tests/support/Patience.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTest>

#include <string>
#include <vector>

namespace {

const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789_-./\\()&?* ABCDEFGHIJKLMNOPQRSTUVWXYZ");

template <class Display>
void Prepare(Display& display, short cells, const QString& text)
{
    display.numLed(cells);
    display.text(text);
}

// Ticks until the effect stops itself, at most `limit` times; returns the ticks taken.
template <class Display>
int RunToEnd(Display& display, int limit)
{
    int ticks = 0;
    while (display.Timer1().Enabled() && ticks < limit) {
        display.Tick();
        ++ticks;
    }
    return ticks;
}

}  // namespace

TEST(Scroll, TwelveCrossesThreeCellsAndStops)
{
    Cifrax display;
    Prepare(display, 3, QStringLiteral("12"));
    display.Scroll();
    EXPECT_EQ(display.mode(), QStringLiteral("SCROLL"));
    EXPECT_TRUE(display.Timer1().Enabled());

    const std::vector<std::string> frames = {"   ", "  1", " 12", "12 ", "2  ", "   "};
    for (std::size_t tick = 0; tick < frames.size(); ++tick) {
        EXPECT_TRUE(display.Timer1().Enabled()) << "before tick " << tick + 1;
        display.Tick();
        EXPECT_EQ(Frame(display), frames[tick]) << "tick " << tick + 1;
        EXPECT_EQ(display.step(), static_cast<short>(tick + 1));
    }
    EXPECT_FALSE(display.Timer1().Enabled());
    EXPECT_EQ(display.mode(), QStringLiteral("SCROLL"));

    // Scroll again without a new text: the step was not reset, so it ends at once, blank.
    display.Scroll();
    display.Tick();
    EXPECT_EQ(Frame(display), "   ");
    EXPECT_FALSE(display.Timer1().Enabled());

    // A new text resets the step, and the scroll starts over.
    display.text(QStringLiteral("7"));
    EXPECT_EQ(display.step(), 0);
    display.Scroll();
    EXPECT_EQ(RunToEnd(display, 100), 5);
}

TEST(Scroll, PointsAndGroupsTakeACellEach)
{
    // A "." lights the point of its cell over what the cell showed in the frame before.
    Cifrax digits;
    Prepare(digits, 3, QStringLiteral("1."));
    digits.Scroll();
    const std::vector<std::string> frames = {"   ", "  1", " 11.", "11. "};
    for (const std::string& frame : frames) {
        digits.Tick();
        EXPECT_EQ(Frame(digits), frame);
    }

    Letrax letters;
    Prepare(letters, 4, QStringLiteral("^8;"));
    letters.Scroll();
    const std::vector<std::string> letterFrames = {"    ", "    ", "   8", "  8 ", " 8  "};
    for (const std::string& frame : letterFrames) {
        letters.Tick();
        EXPECT_EQ(Frame(letters), frame);  // "^" and ";" are no glyphs
    }
}

TEST(Appear, OneTwoThreeFlyInOnThreeCells)
{
    Cifrax display;
    Prepare(display, 3, QStringLiteral("123"));
    display.Appear();
    EXPECT_EQ(display.mode(), QStringLiteral("APPEAR"));

    const std::vector<std::string> frames = {"   ", "  1", " 1 ", "1  ", "1  ", "1 2", "12 ", "12 ", "123"};
    for (std::size_t tick = 0; tick < frames.size(); ++tick) {
        display.Tick();
        EXPECT_EQ(Frame(display), frames[tick]) << "tick " << tick + 1;
        EXPECT_TRUE(display.Timer1().Enabled()) << "tick " << tick + 1;
    }
    display.Tick();
    EXPECT_FALSE(display.Timer1().Enabled());
    EXPECT_EQ(Frame(display), "123");
    EXPECT_EQ(display.appearCount(), 4);
}

TEST(Appear, OnlyTheFirstCellsWorthOfTextAppears)
{
    struct AppearCase {
        short cells;
        const char* text;
        int ticks;
        std::string last;
    };
    const AppearCase cases[] = {
        {2, "123", 3 + 2 + 1, "12"},
        {3, "1", 4 + 3 + 2 + 1, "1  "},
        {1, "", 2 + 1, " "},
        {5, "  0.00", 6 + 5 + 4 + 3 + 2 + 1, "  0.0"},
    };
    for (const AppearCase& c : cases) {
        Letrax display;
        Prepare(display, c.cells, QString::fromUtf8(c.text));
        display.Appear();
        EXPECT_EQ(RunToEnd(display, 1000), c.ticks) << c.text;
        EXPECT_EQ(Frame(display), c.last) << c.text;
    }
}

TEST(Appear, ARowShrunkMidEffectStillEnds)
{
    Cifrax display;
    Prepare(display, 5, QStringLiteral("12345"));
    display.Appear();
    for (int tick = 0; tick < 17; ++tick) display.Tick();
    display.numLed(2);
    EXPECT_LT(RunToEnd(display, 1000), 1000);
    EXPECT_EQ(display.ledCount(), 2);
}

TEST(Rand, DigitsSettleOutOfNoise)
{
    SeedUniformRandom(7);
    Cifrax display;
    Prepare(display, 5, QStringLiteral("1205"));
    display.Rand();
    EXPECT_EQ(display.mode(), QStringLiteral("RAND"));
    ASSERT_EQ(display.randomText().size(), 4);
    for (QChar c : display.randomText()) EXPECT_TRUE(alphabet.contains(c)) << int{c.unicode()};

    // Every tick, a position either matches or holds one of the twelve drawn characters.
    int ticks = 0;
    while (display.Timer1().Enabled() && ticks < 5000) {
        display.Tick();
        ++ticks;
        for (int p = 0; p < 4; ++p) {
            const QChar c = display.randomText()[p];
            if (c.toLower() != display.storedText()[p]) {
                EXPECT_TRUE(QStringLiteral("0123456789. ").contains(c)) << int{c.unicode()};
            }
        }
    }
    EXPECT_GT(ticks, 1);
    EXPECT_LT(ticks, 5000);
    EXPECT_EQ(Frame(display), "1205 ");
}

TEST(Rand, UpperCaseTextSettlesOnItsLowerCaseLook)
{
    SeedUniformRandom(11);
    Letrax display;
    Prepare(display, 11, QStringLiteral("HOLA MUNDO"));
    display.Rand();
    EXPECT_LT(RunToEnd(display, 20000), 20000);
    EXPECT_EQ(display.randomText().toLower(), QStringLiteral("hola mundo"));
    EXPECT_EQ(Frame(display), "hola mundo ");
}

TEST(Rand, CharactersOutsideTheDrawSetNeverSettle)
{
    struct NeverCase {
        bool numeric;
        const char* text;
        int running;  // the position that cannot settle
    };
    const NeverCase cases[] = {
        {true, "1a2", 1},
        {false, "a,b", 1},
        {false, "ab:", 2},
    };
    for (const NeverCase& c : cases) {
        SeedUniformRandom(3);
        Cifrax numeric;
        Letrax letters;
        CLedDisplay& display = c.numeric ? static_cast<CLedDisplay&>(numeric) : letters;
        display.numLed(3);
        display.text(QString::fromUtf8(c.text));
        display.Rand();
        // The first draw may hit a letter by luck; this seed does not.
        ASSERT_NE(display.randomText()[c.running].toLower(), display.storedText()[c.running]);
        for (int tick = 0; tick < 3000; ++tick) display.Tick();
        EXPECT_TRUE(display.Timer1().Enabled()) << c.text;
        for (int p = 0; p < 3; ++p) {
            if (p != c.running) {
                EXPECT_EQ(display.randomText()[p].toLower(), display.storedText()[p]) << c.text;
            }
        }
        // Only another method ends it.
        display.Show();
        EXPECT_FALSE(display.Timer1().Enabled());
    }
}

TEST(Rand, EmptyTextBlanksAtTheFirstTickAndStops)
{
    Cifrax display;
    Prepare(display, 3, QStringLiteral("888"));
    display.Show();
    display.text(QString());
    display.Rand();
    EXPECT_EQ(Frame(display), "888");  // nothing is written before the first tick
    display.Tick();
    EXPECT_EQ(Frame(display), "   ");
    EXPECT_FALSE(display.Timer1().Enabled());
}

TEST(Speed, StepsPerSecondBecomeTheTimerInterval)
{
    struct SpeedCase {
        short speed;
        int interval;
    };
    const SpeedCase cases[] = {
        {22, 45},   {12, 83}, {1, 1000}, {667, 1}, {2000, 1},
        {32767, 1}, {3, 333}, {16, 62},  {400, 2},  // halves go to the even neighbour: 62.5, 2.5
        {0, 0},     {-5, 0},                        // no ticks; a negative speed is taken as 0
    };
    for (const SpeedCase& c : cases) {
        Cifrax display;
        display.Speed(c.speed);
        EXPECT_EQ(display.Timer1().Interval(), c.interval) << c.speed;
    }
}

TEST(Speed, ZeroFreezesARunningEffectAndAnotherSpeedResumesIt)
{
    Letrax display;
    EXPECT_EQ(display.Timer1().Interval(), 1000);
    EXPECT_FALSE(display.Timer1().IsTicking());
    Prepare(display, 3, QStringLiteral("ab"));
    display.Scroll();
    EXPECT_TRUE(display.Timer1().IsTicking());

    display.Speed(0);
    EXPECT_TRUE(display.Timer1().Enabled());
    EXPECT_FALSE(display.Timer1().IsTicking());
    display.Speed(1000);
    EXPECT_TRUE(display.Timer1().IsTicking());

    // The real timer drives the same steps to the end, then stops itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !display.Timer1().Enabled(); }, patienceMilliseconds));
    EXPECT_EQ(display.step(), 6);
    EXPECT_EQ(Frame(display), "   ");
    EXPECT_FALSE(display.Timer1().IsTicking());

    display.Show();
    EXPECT_FALSE(display.Timer1().IsTicking());
}

TEST(LongTexts, SixteenBitCountersNeverWrap)
{
    const QString longText(40000, QChar(u'7'));
    Cifrax display;
    Prepare(display, 3, longText);
    display.Show();
    EXPECT_EQ(Frame(display), "777");

    // The scroll ends when its counter is full instead of running on a wrapped one.
    display.Scroll();
    EXPECT_EQ(RunToEnd(display, 40000), 32767);
    EXPECT_EQ(display.step(), 32767);

    display.Appear();
    EXPECT_EQ(RunToEnd(display, 1000), 4 + 3 + 2 + 1);
    display.Rand();
    EXPECT_EQ(display.randomText().size(), 40000);
    EXPECT_LT(RunToEnd(display, 20000), 20000);
    EXPECT_EQ(Frame(display), "777");
}
