// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/controls/LedReading.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A script of cell calls: "V7" is Valor("7"), "C06" is Carac("06").
template <class Cell>
void RunScript(Cell& cell, const std::vector<std::string>& script)
{
    for (const std::string& call : script) {
        if (call.front() == 'V')
            cell.Valor(Q(call.substr(1)));
        else
            cell.Carac(Q(call.substr(1)));
    }
}

struct ScriptCase {
    std::vector<std::string> script;
    std::string lit;
};

}  // namespace

TEST(DigitCell, EveryDigitLightsExactlyItsSegments)
{
    for (const auto& [digit, segments] : DigitLook()) {
        Cifrel cell;
        cell.Valor(Q(digit));
        EXPECT_EQ(LitSegments(cell), segments) << "digit " << digit;
        EXPECT_EQ(cell.shownValue(), Q(digit));
    }
}

TEST(DigitCell, ValuesOutsideTheTableBlankTheCell)
{
    for (const std::string value : {"", " ", "a", "A", "-", "12", "x", "^", "0 "}) {
        Cifrel cell;
        cell.Valor(QStringLiteral("8"));
        cell.Valor(Q(value));
        EXPECT_EQ(LitSegments(cell), "") << "value '" << value << "'";
    }
}

TEST(DigitCell, PointsAndSegmentLists)
{
    const ScriptCase cases[] = {
        {{"V7", "V."}, "345."},            // a point joins the digit standing
        {{"V ", "V."}, "."},               // on a blank: the point alone
        {{"V8", "V.", "V."}, "0123456."},  // a second point changes nothing
        {{"V0"}, "012345"},                // middle bar and point dark
        {{"C06"}, "06"},                   // a list never lights the point
        {{"C06", "V3"}, "23456"},          // Valor clears the list
        {{"C06", "V."}, "06."},            // and a point keeps what the list lit
        {{"V5", "C9AB"}, ""},              // segments the cell lacks are skipped
        {{"V5", "Cx"}, ""},                // unknown characters too
        {{"V5", "CA"}, ""},                // "A" and "a" both name segment 10
        {{"V5", "Ca"}, ""},
        {{"V5", "C06", "C"}, "02356"},  // an empty list returns to the value
        {{"C3333"}, "3"},               // repeats are harmless
        {{"C0123456789ABCDEx;"}, "0123456"},
        {{"V"}, ""},                    // the first value ends the lit look of a new cell
        {{"V4", "C06", "V4"}, "0346"},  // the same value again after a list still clears it
    };
    for (const ScriptCase& c : cases) {
        Cifrel cell;
        RunScript(cell, c.script);
        EXPECT_EQ(LitSegments(cell), c.lit) << "script starting " << c.script.front();
    }
}

TEST(DigitCell, StartsFullyLitAndKeepsItsValueWhenRecoloured)
{
    Cifrel cell;
    EXPECT_EQ(cell.onColor(), 0xC0FFC0);
    EXPECT_EQ(cell.offColor(), 0x004000);
    for (int i = 0; i < Cifrel::segmentCount; ++i) EXPECT_EQ(cell.led(i).color, 0xC0FFC0);
    EXPECT_EQ(cell.ledp().color, 0xC0FFC0);

    cell.Valor(QStringLiteral("3"));
    cell.SetColor(0x0000C0, 0x000040);
    EXPECT_EQ(cell.shownValue(), QStringLiteral("3"));
    EXPECT_EQ(LitSegments(cell), "23456");
    EXPECT_EQ(cell.led(0).color, 0x000040);
    EXPECT_EQ(cell.led(2).color, 0x0000C0);
    EXPECT_EQ(cell.ledp().color, 0x000040);

    // A digit kept standing by a point is recoloured with it, never left in the old colours.
    cell.Valor(QStringLiteral("."));
    cell.SetColor(0xFFC0C0, 0x404000);
    EXPECT_EQ(LitSegments(cell), "23456.");
    EXPECT_EQ(cell.led(2).color, 0xFFC0C0);
    EXPECT_EQ(cell.led(0).color, 0x404000);
}

// At 840 x 1305 pixels one pixel is one twip, so the shapes land exactly on the layout rule.
TEST(DigitCell, PlacesItsShapesByTheLayoutRuleOnResize)
{
    Cifrel cell;
    cell.resize(840, 1305);
    cell.show();
    const QRect expected[] = {
        {0, 90, 105, 465},   {0, 585, 105, 465}, {135, 1035, 465, 105}, {630, 585, 105, 465},
        {630, 90, 105, 465}, {135, 0, 465, 105}, {135, 540, 465, 105},
    };
    for (int i = 0; i < Cifrel::segmentCount; ++i) EXPECT_EQ(cell.led(i).box, expected[i]) << "led(" << i << ")";
    EXPECT_EQ(cell.ledp().box, QRect(735, 1200, 105, 105));

    // At the meters' small sizes the shapes stay apart and the point sits in the corner.
    for (const QSize size : {QSize(37, 60), QSize(17, 28), QSize(21, 33)}) {
        cell.resize(size);
        for (int i = 0; i < Cifrel::segmentCount; ++i) {
            EXPECT_FALSE(cell.led(i).box.isEmpty());
            EXPECT_TRUE(cell.rect().contains(cell.led(i).box));
            EXPECT_FALSE(cell.led(i).box.intersects(cell.ledp().box));
            for (int j = i + 1; j < Cifrel::segmentCount; ++j)
                EXPECT_FALSE(cell.led(i).box.intersects(cell.led(j).box)) << i << " " << j;
        }
        EXPECT_EQ(cell.ledp().box.bottomRight(), cell.rect().bottomRight());
    }
}

TEST(CharacterCell, EveryCharacterLightsExactlyItsLines)
{
    for (const auto& [character, list] : CharacterLists()) {
        Letrel cell;
        cell.Valor(Q(character));
        EXPECT_EQ(LitSegments(cell), Ordered(list)) << "character " << character;
    }
}

TEST(CharacterCell, ValuesOutsideTheTableBlankTheCell)
{
    for (const std::string value : {"", " ", "A", "X", "B", "%", ",", ":", "^", "ab", "<"}) {
        Letrel cell;
        cell.Valor(QStringLiteral("&"));
        cell.Valor(Q(value));
        EXPECT_EQ(LitSegments(cell), "") << "value '" << value << "'";
    }
}

TEST(CharacterCell, PointsAndSegmentLists)
{
    const ScriptCase cases[] = {
        {{"Vx"}, "789A"},         // the four diagonals
        {{"V+"}, "6B"},           // middle bar and centre stroke
        {{"V&"}, "0123456789A"},  // everything but the centre stroke
        {{"Va"}, "013456"},
        {{"Va", "V."}, "."},  // a point stands alone, even after a letter
        {{"C89"}, "89"},      // the ">" sign
        {{"CB"}, "B"},
        {{"Cb"}, "B"},
        {{"CC"}, ""},  // lines the cell lacks
        {{"CD"}, ""},
        {{"CE"}, ""},
        {{"V7", "C89", "V1"}, "34A"},  // Valor clears the list
        {{"V7", "C89", "C"}, "345"},   // an empty list returns to the value
        {{"V"}, ""},                   // the first value ends the lit look of a new cell
        {{"Vk", "C6", "Vk"}, "017A"},  // the same value again after a list still clears it
    };
    for (const ScriptCase& c : cases) {
        Letrel cell;
        RunScript(cell, c.script);
        EXPECT_EQ(LitSegments(cell), c.lit) << "script starting " << c.script.front();
    }
}

TEST(CharacterCell, StartsFullyLitOnItsFixedGeometry)
{
    Letrel cell;
    EXPECT_EQ(LitSegments(cell), "0123456789AB.");
    EXPECT_EQ(cell.size(), QSize(24, 36));

    // Twip end points, 15 to a pixel, through pixel centres; 3 pixels thick.
    EXPECT_EQ(cell.led(0).from, QPointF(4.5, 7.5));
    EXPECT_EQ(cell.led(0).to, QPointF(4.5, 16.5));
    EXPECT_EQ(cell.led(7).from, QPointF(13.5, 22.5));
    EXPECT_EQ(cell.led(7).to, QPointF(19.5, 31.5));
    EXPECT_EQ(cell.led(11).to, QPointF(12.5, 26.5));
    for (int i = 0; i < Letrel::segmentCount; ++i) EXPECT_EQ(cell.led(i).width, 3);
    EXPECT_EQ(cell.ledp().box, QRect(9, 26, 7, 8));

    // In the text display's 35-pixel frame nothing drawn is lost.
    EXPECT_LE(cell.ledp().box.bottom() + 1, 35);
    cell.resize(48, 70);
    EXPECT_EQ(cell.led(0).from, QPointF(4.5, 7.5));
}
