// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/PictureTable.h"

#include "resources/PictureIds.h"
#include "resources/SymbolDrawings.h"

#include <initializer_list>

namespace {

// Base rows of the pay panel, from the top: the row a version lights.
enum PayRow { Row80, Row40, Row20, Row8, Row4, Row240, Row160, Row080, RowBonus };

std::vector<const char*> Base(std::initializer_list<int> symbols)
{
    std::vector<const char*> drawings;
    for (int s : symbols) drawings.push_back(baseDrawing[s]);
    return drawings;
}

std::vector<const char*> Upper(std::initializer_list<int> symbols)
{
    std::vector<const char*> drawings;
    for (int s : symbols) drawings.push_back(upperDrawing[s]);
    return drawings;
}

// A strip is a cycle of nine cells followed by its first three again, so that the window at
// the bottom of the strip looks like the window at its top and a spin can wrap unseen.
std::vector<const char*> Cycle(std::vector<const char*> nine)
{
    nine.insert(nine.end(), nine.begin(), nine.begin() + 3);
    return nine;
}

constexpr int stripHeight = 12 * symbolHeight;

std::vector<PictureRecipe> MakeTable()
{
    using K = PictureKind;
    return {
        // Base symbols and their lit versions.
        {140, K::Symbol, 90, 60, Base({Bell})},
        {130, K::Symbol, 90, 60, Base({Orange})},
        {131, K::Symbol, 90, 60, Base({Plum})},
        {132, K::Symbol, 90, 60, Base({Grapes})},
        {134, K::Symbol, 90, 60, Base({Cherries})},
        {136, K::Symbol, 90, 60, Base({Watermelon})},
        {137, K::Symbol, 90, 60, Base({GreenBar})},
        {143, K::Symbol, 90, 60, Base({RedBar})},
        {139, K::Symbol, 90, 60, Base({BlueBar})},
        {192, K::LitSymbol, 90, 60, Base({Bell})},
        {188, K::LitSymbol, 90, 60, Base({Orange})},
        {194, K::LitSymbol, 90, 60, Base({Plum})},
        {195, K::LitSymbol, 90, 60, Base({Grapes})},
        {193, K::LitSymbol, 90, 60, Base({Cherries})},
        {196, K::LitSymbol, 90, 60, Base({Watermelon})},
        {190, K::LitSymbol, 90, 60, Base({GreenBar})},
        {191, K::LitSymbol, 90, 60, Base({RedBar})},
        {189, K::LitSymbol, 90, 60, Base({BlueBar})},
        // Base reel strips, reel 1 to 3.
        {167, K::Strip, 90, stripHeight,
         Cycle(Base({BlueBar, GreenBar, RedBar, Plum, Watermelon, Orange, Grapes, Cherries, Bell}))},
        {211, K::Strip, 90, stripHeight,
         Cycle(Base({Grapes, Bell, Cherries, Plum, Watermelon, Orange, Plum, Orange, GreenBar}))},
        {210, K::Strip, 90, stripHeight,
         Cycle(Base({Cherries, Orange, Plum, Watermelon, RedBar, Watermelon, Bell, BlueBar, RedBar}))},
        // Upper symbols and their lit versions.
        {172, K::Symbol, 90, 60, Upper({GreenDollar})},
        {174, K::Symbol, 90, 60, Upper({BlueDollar})},
        {178, K::Symbol, 90, 60, Upper({RedDollar})},
        {175, K::Symbol, 90, 60, Upper({Pouch})},
        {173, K::Symbol, 90, 60, Upper({Tree})},
        {176, K::Symbol, 90, 60, Upper({Luck})},
        {177, K::Symbol, 90, 60, Upper({Spot})},
        {187, K::LitSymbol, 90, 60, Upper({GreenDollar})},
        {183, K::LitSymbol, 90, 60, Upper({BlueDollar})},
        {181, K::LitSymbol, 90, 60, Upper({RedDollar})},
        {184, K::LitSymbol, 90, 60, Upper({Pouch})},
        {182, K::LitSymbol, 90, 60, Upper({Tree})},
        {185, K::LitSymbol, 90, 60, Upper({Luck})},
        {186, K::LitSymbol, 90, 60, Upper({Spot})},
        // Upper strips: 215 rolls the outer columns, 217 the middle one; 216 is a spare.
        {215, K::Strip, 90, stripHeight,
         Cycle(Upper({BlueDollar, Luck, Luck, Tree, RedDollar, Spot, Pouch, GreenDollar, Pouch}))},
        {217, K::Strip, 90, stripHeight,
         Cycle(Upper({Spot, GreenDollar, GreenDollar, Luck, Pouch, Tree, RedDollar, Tree, BlueDollar}))},
        {216, K::Strip, 90, stripHeight,
         Cycle(Upper({Tree, RedDollar, Pouch, Luck, BlueDollar, GreenDollar, Spot, Tree, Luck}))},
        // Megapot lamps.
        {lampOffPicture, K::Lamp, 38, 38, {}, 0},
        {lampOnPicture, K::Lamp, 38, 38, {}, 1},
        // Pay line markers.
        {payLineMarkerPicture[0], K::Marker, payLineMarkerWidth, payLineMarkerHeight, {}, 0},
        {payLineMarkerPicture[1], K::Marker, payLineMarkerWidth, payLineMarkerHeight, {}, 1},
        // Pay panels: one per lit base label.
        {payPanelNoneLit, K::PayPanel, 153, 417, {}, -1},
        {payPanelBonusLit, K::PayPanel, 153, 417, {}, RowBonus},
        {payPanel160Lit, K::PayPanel, 153, 417, {}, Row160},
        {payPanel240Lit, K::PayPanel, 153, 417, {}, Row240},
        {payPanel400Lit, K::PayPanel, 153, 417, {}, Row4},
        {payPanel800Lit, K::PayPanel, 153, 417, {}, Row8},
        {payPanel2000Lit, K::PayPanel, 153, 417, {}, Row20},
        {payPanel4000Lit, K::PayPanel, 153, 417, {}, Row40},
        {payPanel8000Lit, K::PayPanel, 153, 417, {}, Row80},
        // Window decoration, sized for the frames the window gives them.
        {separatorPicture, K::Separator, 264, 13, {}},
        {bannerPicture, K::Banner, 422, 36, {}},
        {aboutPicture, K::About, 125, 94, {}},
        {iconPicture, K::Icon, 32, 32, {}},
    };
}

}  // namespace

const std::vector<PictureRecipe>& PictureTable()
{
    static const std::vector<PictureRecipe> table = MakeTable();
    return table;
}

const PictureRecipe* FindRecipe(int id)
{
    for (const PictureRecipe& recipe : PictureTable())
        if (recipe.id == id) return &recipe;
    return nullptr;
}
