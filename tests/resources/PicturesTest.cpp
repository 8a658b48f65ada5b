// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/Symbols.h"
#include "resources/PictureIds.h"
#include "resources/Pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>
#include <vector>

namespace {

struct Expected {
    int id;
    int width, height;
};

// Every picture the window loads, at the size it is copied at.
std::vector<Expected> ExpectedPictures()
{
    std::vector<Expected> all;
    for (int id : baseSymbolPicture) all.push_back({id, 90, 60});
    for (int id : litBaseSymbolPicture) all.push_back({id, 90, 60});
    for (int id : baseStripPicture) all.push_back({id, 90, 720});
    for (int id : upperSymbolPicture) all.push_back({id, 90, 60});
    for (int id : litUpperSymbolPicture) all.push_back({id, 90, 60});
    for (int id : {215, 216, 217}) all.push_back({id, 90, 720});
    for (int id : {lampOffPicture, lampOnPicture}) all.push_back({id, 38, 38});
    for (int id : payLineMarkerPicture) all.push_back({id, 5, 60});
    for (int id : {payPanelNoneLit, payPanelBonusLit, payPanel160Lit, payPanel240Lit, payPanel400Lit, payPanel800Lit,
                   payPanel2000Lit, payPanel4000Lit, payPanel8000Lit})
        all.push_back({id, 153, 417});
    all.push_back({separatorPicture, 264, 13});
    all.push_back({bannerPicture, 422, 36});
    all.push_back({aboutPicture, 125, 94});
    all.push_back({iconPicture, 32, 32});
    return all;
}

QImage Image(int id, qreal dpr)
{
    return RenderPicture(id, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Largest difference of one colour channel between two images of the same size.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

int DistinctColours(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return int(colours.size());
}

TEST(Pictures, TheTableHoldsEveryPictureOnceAtItsLogicalSize)
{
    const std::vector<Expected> expected = ExpectedPictures();
    std::vector<int> ids = PictureIds();
    std::vector<int> wanted;
    for (const Expected& e : expected) wanted.push_back(e.id);
    std::sort(ids.begin(), ids.end());
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());  // 215 is listed twice
    EXPECT_EQ(ids, wanted);
    for (const Expected& e : expected) EXPECT_EQ(PictureSize(e.id), QSize(e.width, e.height)) << "picture " << e.id;
}

TEST(Pictures, EveryPictureRendersAtTheDeviceSizeOfItsRatio)
{
    for (int id : PictureIds())
        for (qreal dpr : {1.0, 2.0, 1.5}) {
            const QPixmap picture = RenderPicture(id, dpr);
            ASSERT_FALSE(picture.isNull()) << "picture " << id;
            EXPECT_EQ(picture.devicePixelRatio(), dpr);
            EXPECT_EQ(picture.size(), PictureSize(id) * dpr) << "picture " << id << " at " << dpr;
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), PictureSize(id)) << "picture " << id;
        }
}

TEST(Pictures, UnknownNumbersHaveNoPicture)
{
    for (int id : {0, -1, 129, 200, 1000}) {
        EXPECT_TRUE(PictureSize(id).isEmpty()) << id;
        EXPECT_TRUE(RenderPicture(id, 1).isNull()) << id;
    }
    EXPECT_TRUE(RenderPicture(140, 0).isNull());
}

// A picture made of placeholder boxes has a handful of colours; a drawn one has many.
TEST(Pictures, EveryPictureIsDrawnAndNoTwoSymbolsLookAlike)
{
    for (int id : PictureIds()) EXPECT_GT(DistinctColours(Image(id, 1)), 40) << "picture " << id;

    std::vector<int> symbols(std::begin(baseSymbolPicture), std::end(baseSymbolPicture));
    symbols.insert(symbols.end(), std::begin(upperSymbolPicture), std::end(upperSymbolPicture));
    for (std::size_t i = 0; i < symbols.size(); ++i)
        for (std::size_t j = i + 1; j < symbols.size(); ++j)
            EXPECT_GT(LargestDifference(Image(symbols[i], 1), Image(symbols[j], 1)), 100)
                << symbols[i] << " and " << symbols[j];
}

// The normal cell is the reel grey and the lit cell the same drawing on white: at the corners
// only the background shows, and where the drawing stands the two agree.
TEST(Pictures, LitSymbolsAreTheSameDrawingsOnWhite)
{
    struct Pair {
        int normal, lit;
    };
    std::vector<Pair> pairs;
    for (int s = 0; s < baseSymbolCount; ++s) pairs.push_back({baseSymbolPicture[s], litBaseSymbolPicture[s]});
    for (int s = 0; s < upperSymbolCount; ++s) pairs.push_back({upperSymbolPicture[s], litUpperSymbolPicture[s]});
    for (const Pair& pair : pairs) {
        const QImage normal = Image(pair.normal, 1), lit = Image(pair.lit, 1);
        EXPECT_EQ(normal.pixel(1, 1), qRgb(0xc8, 0xc8, 0xc8)) << pair.normal;
        EXPECT_EQ(lit.pixel(1, 1), qRgb(0xff, 0xff, 0xff)) << pair.lit;
        EXPECT_EQ(lit.pixel(88, 58), qRgb(0xff, 0xff, 0xff)) << pair.lit;
        int same = 0, drawn = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 90; ++x) {
                if (normal.pixel(x, y) == qRgb(0xc8, 0xc8, 0xc8)) continue;
                ++drawn;
                same += normal.pixel(x, y) == lit.pixel(x, y);
            }
        EXPECT_GT(drawn, 900) << pair.normal;  // the symbol fills a good part of its cell
        EXPECT_GT(same, drawn / 2) << pair.normal << " against " << pair.lit;
    }
}

// A marker is drawn over the other one in place: it must cover its whole rectangle. The lit
// one shines where the unlit one glows a dim red.
TEST(Pictures, PayLineMarkersCoverTheirPlaceAndTheLitOneShines)
{
    for (qreal dpr : {1.0, 2.0}) {
        const QImage unlit = Image(payLineMarkerPicture[0], dpr), lit = Image(payLineMarkerPicture[1], dpr);
        for (const QImage& marker : {unlit, lit})
            for (int y = 0; y < marker.height(); ++y)
                for (int x = 0; x < marker.width(); ++x) ASSERT_EQ(qAlpha(marker.pixel(x, y)), 255) << x << "," << y;
        const QPoint middle(lit.width() / 2, lit.height() / 2);
        const QRgb on = lit.pixel(middle), off = unlit.pixel(middle);
        EXPECT_GT(qGray(on), qGray(off) + 80) << dpr;
        EXPECT_GT(qRed(off), 2 * qGreen(off)) << dpr;  // red while nothing is won
    }
}

struct StripCase {
    int strip;
    bool upper;
    std::vector<int> symbols;  // from the top, twelve cells
};

void PrintTo(const StripCase& c, std::ostream* out)
{
    *out << "strip " << c.strip;
}

class StripOrder : public testing::TestWithParam<StripCase> {};

// Each 60-pixel cell of a strip is the symbol's own picture, in the reel's order, at both
// densities; the last three cells repeat the first three so a spin can wrap unseen.
TEST_P(StripOrder, CellsAreTheSymbolPicturesInOrder)
{
    const StripCase& c = GetParam();
    ASSERT_EQ(c.symbols.size(), 12u);
    for (qreal dpr : {1.0, 2.0}) {
        const QImage strip = Image(c.strip, dpr);
        for (int i = 0; i < 12; ++i) {
            const int symbolPicture = c.upper ? upperSymbolPicture[c.symbols[i]] : baseSymbolPicture[c.symbols[i]];
            const QImage cell = strip.copy(0, int(i * 60 * dpr), int(90 * dpr), int(60 * dpr));
            EXPECT_LE(LargestDifference(cell, Image(symbolPicture, dpr)), 8)
                << "strip " << c.strip << " cell " << i << " at " << dpr;
        }
    }
}

// One strip a line, to read against the strip tables.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Strips, StripOrder,
    testing::Values(
        StripCase{167, false, {BlueBar, GreenBar, RedBar, Plum, Watermelon, Orange, Grapes, Cherries, Bell, BlueBar, GreenBar, RedBar}},
        StripCase{211, false, {Grapes, Bell, Cherries, Plum, Watermelon, Orange, Plum, Orange, GreenBar, Grapes, Bell, Cherries}},
        StripCase{210, false, {Cherries, Orange, Plum, Watermelon, RedBar, Watermelon, Bell, BlueBar, RedBar, Cherries, Orange, Plum}},
        StripCase{215, true, {BlueDollar, Luck, Luck, Tree, RedDollar, Spot, Pouch, GreenDollar, Pouch, BlueDollar, Luck, Luck}},
        StripCase{217, true, {Spot, GreenDollar, GreenDollar, Luck, Pouch, Tree, RedDollar, Tree, BlueDollar, Spot, GreenDollar, GreenDollar}},
        StripCase{216, true, {Tree, RedDollar, Pouch, Luck, BlueDollar, GreenDollar, Spot, Tree, Luck, Tree, RedDollar, Pouch}}));
// clang-format on

// Counts label pixels of one colour in a pay panel's label column, row by row.
int CountColour(const QImage& panel, int top, int bottom, QRgb colour)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 100; x < 150; ++x) count += panel.pixel(x, y) == colour;
    return count;
}

// The nine panels differ only in which base label shines red; 207 lights none. The lit label is
// found by where the red pixels are in the label column.
TEST(Pictures, EachPayPanelLightsItsOwnLabel)
{
    const QRgb red = qRgb(0xff, 0x20, 0x20);
    const QRgb yellow = qRgb(0xff, 0xd2, 0x00);
    struct Lit {
        int panel;
        int row;  // base row from the top, 0 = 80.00, 8 = BONUS; -1 none
    };
    const Lit cases[] = {{payPanelNoneLit, -1}, {payPanelBonusLit, 8}, {payPanel160Lit, 6},
                         {payPanel240Lit, 5},   {payPanel400Lit, 4},   {payPanel800Lit, 3},
                         {payPanel2000Lit, 2},  {payPanel4000Lit, 1},  {payPanel8000Lit, 0}};
    const QImage none = Image(payPanelNoneLit, 1);
    EXPECT_EQ(CountColour(none, 0, 417, red), 0);
    EXPECT_GT(CountColour(none, 0, 180, yellow), 200);  // the upper labels
    for (const Lit& lit : cases) {
        if (lit.row < 0) continue;
        const QImage panel = Image(lit.panel, 1);
        int reddest = -1, most = 0;
        for (int row = 0; row < 9; ++row) {
            const int top = 187 + int(row * 24.5);
            const int count = CountColour(panel, top, top + 24, red);
            if (count > most) most = count, reddest = row;
        }
        EXPECT_EQ(reddest, lit.row) << "panel " << lit.panel;
        EXPECT_GT(most, 40) << "panel " << lit.panel;
        // Outside the lit label the panel is the unlit one (give or take antialiasing).
        const int top = 187 + int(lit.row * 24.5);
        for (int y = 0; y < 417; ++y)
            if (y < top - 2 || y > top + 26) {
                ASSERT_LE(LargestDifference(panel.copy(0, y, 153, 1), none.copy(0, y, 153, 1)), 8)
                    << "panel " << lit.panel << " row " << y;
            }
    }
}

TEST(Pictures, TheIconComesAtEverySizeFrom16To256)
{
    const QIcon icon = ApplicationIcon();
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
        EXPECT_EQ(pixmap.size(), QSize(side, side));
        // Cherry red in the middle, on the pale disc of the red square.
        EXPECT_GT(DistinctColours(pixmap.toImage()), side < 24 ? 20 : 60) << side;
    }
}

}  // namespace
