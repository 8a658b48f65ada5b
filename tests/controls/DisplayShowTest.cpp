// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/controls/LedReading.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace {

struct ShowCase {
    short cells;
    const char* text;
    std::string frame;
};

template <class Display>
std::string Shown(short cells, const char* text)
{
    Display display;
    display.numLed(cells);
    display.text(QString::fromUtf8(text));
    display.Show();
    EXPECT_EQ(display.mode(), QStringLiteral("SHOW"));
    EXPECT_FALSE(display.Timer1().Enabled());
    return Frame(display);
}

}  // namespace

TEST(NumericDisplay, ShowFoldsPointsAndDrawsGroups)
{
    const ShowCase cases[] = {
        {5, "  0.00", "  0.00"},
        {4, "12.50", "12.50"},
        {5, "123456", "12345"},  // what does not fit is dropped
        {3, "123.4", "123"},     // the walk ends with the cells, before the point
        {3, "1.2.3", "1.2.3"},
        {3, "12..3", "12.3"},  // a second point relights the same point
        {2, "^06;7", "[06]7"},
        {3, "^;5", " 5 "},       // an empty group leaves a blank cell
        {2, "^06A;8", "[06]8"},  // upper-case list letters are lowered; 10 is skipped
        {3, "", "   "},
        {3, "ab-", "   "},  // no digit cell glyphs for these
        // Texts the host never sends, handled soundly:
        {3, ".12", "12 "},  // a leading point has no digit to join and is dropped
        {3, "..7", "7  "},
        {3, "1^06", "1[06] "},  // a group without ";" takes the rest of the text
        {3, "1^", "1  "},
    };
    for (const ShowCase& c : cases)
        EXPECT_EQ(Shown<Cifrax>(c.cells, c.text), c.frame) << c.cells << " cells, " << c.text;
}

TEST(TextDisplay, ShowGivesEveryCharacterACell)
{
    const ShowCase cases[] = {
        {11, "4.0x3-^89;12.000000", "4.0x3-[89]12.0"},
        {11, "HOLA MUNDO", "hola mundo "},  // upper case shows as lower-case glyphs
        {5, ".5", ".5   "},
        {11, "mirvo slot", "mirvo 5lot "},  // "s" and "5" light the same lines
        {3, "a^b;c", "a[B]c"},
        {3, "^;k", " k "},
        {3, "1^89", "1[89] "},  // a group without ";" takes the rest
        {4, "ab,:", "ab  "},    // signs outside the table blank their cell
    };
    for (const ShowCase& c : cases)
        EXPECT_EQ(Shown<Letrax>(c.cells, c.text), c.frame) << c.cells << " cells, " << c.text;
}

TEST(NumericDisplay, NumLedKeepsARowOnlyOneCellTooLong)
{
    Cifrax display;
    EXPECT_EQ(display.ledCount(), 1);
    display.numLed(5);
    EXPECT_EQ(display.ledCount(), 5);
    display.numLed(4);  // one too many: the fifth cell stays and Show uses it
    EXPECT_EQ(display.cellCount(), 4);
    EXPECT_EQ(display.ledCount(), 5);
    display.text(QStringLiteral("12345"));
    display.Show();
    EXPECT_EQ(Frame(display), "12345");
    display.numLed(3);  // two too many: cut back
    EXPECT_EQ(display.ledCount(), 3);
    display.numLed(0);  // ignored
    display.numLed(-2);
    EXPECT_EQ(display.cellCount(), 3);
    EXPECT_EQ(display.ledCount(), 3);

    // The cells stand side by side from the left edge.
    for (int i = 0; i < display.ledCount(); ++i) {
        EXPECT_EQ(display.led(i)->y(), 0);
        EXPECT_EQ(display.led(i)->x(), i * display.led(0)->width());
    }
}

TEST(Displays, WithoutNumLedOneCellShowsTheFirstCharacter)
{
    Cifrax numeric;
    numeric.text(QStringLiteral("987"));
    numeric.Show();
    EXPECT_EQ(Frame(numeric), "9");

    Letrax letters;
    for (const char* text : {"xyz", "Q", "7?"}) {
        letters.text(QString::fromUtf8(text));
        letters.Show();
        EXPECT_EQ(letters.ledCount(), 1);
        EXPECT_EQ(Frame(letters), std::string(1, QChar(QLatin1Char(text[0])).toLower().toLatin1()));
    }
}

TEST(NumericDisplay, CellsFollowTheHeightAndStandSideBySide)
{
    Cifrax display;
    EXPECT_EQ(display.height(), 87);     // as high as its first cell
    display.setGeometry(0, 0, 191, 60);  // resized while hidden: delivered when shown
    display.numLed(5);
    display.text(QStringLiteral("  0.00"));
    display.Show();
    display.show();
    for (int i = 0; i < display.ledCount(); ++i) {
        EXPECT_EQ(display.led(i)->size(), QSize(37, 60)) << i;  // 60 x 840/1350
        EXPECT_EQ(display.led(i)->pos(), QPoint(37 * i, 0)) << i;
    }

    Letrax text;
    EXPECT_EQ(text.height(), 35);
    text.setGeometry(0, 0, 264, 34);
    text.numLed(11);
    text.show();
    for (int i = 0; i < text.ledCount(); ++i) EXPECT_EQ(text.led(i)->geometry(), QRect(24 * i, 0, 24, 35)) << i;
}

TEST(Displays, ColourSchemesAndStoredNames)
{
    struct ColourCase {
        const char* name;
        QString stored;
        int onn;
        int off;
    };
    const ColourCase cases[] = {
        {"red", QStringLiteral("R"), 0x0000C0, 0x000040},  {"g", QStringLiteral("G"), 0xC0FFC0, 0x004000},
        {"Blue", QStringLiteral("B"), 0xFFC0C0, 0x404000}, {"x", QStringLiteral("X"), 0x000000, 0x000000},
        {"#", QStringLiteral("#"), 0x000000, 0x000000},
    };
    for (const ColourCase& c : cases) {
        Letrax display;
        display.numLed(2);
        display.text(QStringLiteral("42"));
        display.Show();
        display.Color(QString::fromUtf8(c.name));
        EXPECT_EQ(display.colorName(), c.stored) << c.name;
        // Kept by an empty name and by later Layout runs, new cells included.
        display.Color(QString());
        display.numLed(4);
        EXPECT_EQ(display.colorName(), c.stored) << c.name;
        for (int i = 0; i < display.ledCount(); ++i) {
            EXPECT_EQ(display.led(i)->onColor(), c.onn) << c.name << " cell " << i;
            EXPECT_EQ(display.led(i)->offColor(), c.off) << c.name << " cell " << i;
        }
    }

    // No colour chosen: the first need of one picks green; recolouring keeps the text.
    Cifrax display;
    EXPECT_EQ(display.colorName(), QString());
    display.numLed(3);
    EXPECT_EQ(display.colorName(), QStringLiteral("G"));
    display.text(QStringLiteral("1.5"));
    display.Show();
    display.Color(QStringLiteral("r"));
    EXPECT_EQ(Frame(display), "1.5 ");
    EXPECT_EQ(display.led(1)->onColor(), 0x0000C0);
}
