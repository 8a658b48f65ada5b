// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/controls/LedReading.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>

#include <string>

namespace {

template <class Display>
QString ReadAfterShow(short cells, const char* text)
{
    Display display;
    display.numLed(cells);
    display.text(QString::fromUtf8(text));
    display.Show();
    return display.shownText();
}

struct ReadCase {
    short cells;
    const char* text;
    const char* reading;
};

}  // namespace

TEST(Reading, AShownMeterReadsAsItsCellsShowIt)
{
    const ReadCase numeric[] = {
        {5, "  0.000000", "0.00"},
        {5, " 12.400000", "12.40"},
        {5, "1234.500000", "1234.5"},
        {3, "  7", "7"},
        {5, " 4.00", "4.00"},
        {3, "ab-", ""},  // no digit cell draws these
        {3, ".12", "12"},
        {3, "12..3", "12.3"},
        {2, "^0346;1", "41"},  // a group reads as the digit its segments draw
        {2, "^06;7", "7"},     // and as nothing when they draw none
    };
    for (const ReadCase& c : numeric)
        EXPECT_EQ(ReadAfterShow<Cifrax>(c.cells, c.text), QString::fromUtf8(c.reading)) << c.cells << " " << c.text;

    const ReadCase letters[] = {
        {11, "PREMIO 1.600000", "PREMIO 1.60"},
        {11, "4.0x3-^89;12.000000", "4.0x3->12.0"},  // the two left diagonals draw ">"
        {11, "2x4-^7a; 8.0", "2x4-< 8.0"},
        {11, "   COBRA!", "COBRA"},  // signs outside the table draw nothing
        {4, "ab,:", "ab"},
        {1, "7", "7"},
        {11, "", ""},
    };
    for (const ReadCase& c : letters)
        EXPECT_EQ(ReadAfterShow<Letrax>(c.cells, c.text), QString::fromUtf8(c.reading)) << c.cells << " " << c.text;
}

// The reading is taken from the text the display holds, never from its pixels; the cells'
// own look says the same.
TEST(Reading, AgreesWithWhatTheCellsDraw)
{
    auto agree = [](auto& display, short cells, const char* text) {
        display.numLed(cells);
        display.text(QString::fromUtf8(text));
        display.Show();
        const QString drawn = QString::fromStdString(Frame(display)).simplified();
        EXPECT_EQ(display.shownText().toLower(), drawn) << text;
    };
    for (const char* text : {"  0.000000", " 12.400000", "123.200000", "1.2.3", "  9"}) {
        Cifrax display;
        agree(display, 5, text);
    }
    // (Texts without an "s", which lights the lines of a "5".)
    for (const char* text : {"PREMIO 1.600000", "  AVANCE 3", "RETENCION", "COBRAR", "a,b:c"}) {
        Letrax display;
        agree(display, 11, text);
    }
}

TEST(Reading, AnEffectReadsAsTheTextItPresents)
{
    Letrax line;
    line.numLed(11);
    line.text(QStringLiteral("JUEGO SUPERIOR: 8.000000"));
    EXPECT_EQ(line.shownText(), QString()) << "nothing shown before the first Show or effect";
    line.Scroll();
    EXPECT_EQ(line.shownText(), QStringLiteral("JUEGO SUPERIOR 8.000000")) << "a scroll passes it all";
    line.Appear();
    EXPECT_EQ(line.shownText(), QStringLiteral("JUEGO SUPER")) << "what fits appears";
    line.text(QStringLiteral("MIRVO SLOT"));
    line.Rand();
    EXPECT_EQ(line.shownText(), QStringLiteral("MIRVO SLOT")) << "the text Rand settles on, not its noise";
}

TEST(Accessibility, ADisplayIsNamedStaticTextWithoutItsCells)
{
    Letrax line;
    line.setAccessibleName(QString::fromUtf8("Mensajes de la máquina"));
    line.numLed(11);
    line.text(QStringLiteral("PREMIO 1.600000"));
    line.Show();

    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(&line);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->role(), QAccessible::StaticText);
    EXPECT_EQ(display->text(QAccessible::Name), QString::fromUtf8("Mensajes de la máquina"));
    EXPECT_EQ(display->childCount(), 0) << "the eleven cells stay out of the tree";
    EXPECT_TRUE(display->state().readOnly);

    QAccessibleTextInterface* text = display->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("PREMIO 1.60"));
    EXPECT_EQ(text->text(0, -1), QStringLiteral("PREMIO 1.60"));
    EXPECT_EQ(text->text(7, 11), QStringLiteral("1.60"));
    EXPECT_EQ(text->text(20, 30), QString());

    Cifrax meter;
    meter.numLed(5);
    meter.text(QStringLiteral("  0.200000"));
    meter.Show();
    QAccessibleInterface* numeric = QAccessible::queryAccessibleInterface(&meter);
    ASSERT_NE(numeric, nullptr);
    EXPECT_EQ(numeric->textInterface()->text(0, -1), QStringLiteral("0.20"));
    EXPECT_EQ(numeric->childCount(), 0);
}
