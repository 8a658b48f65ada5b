// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CMachinePictures.h"

#include <initializer_list>

#include "resources/PictureIds.h"
#include "resources/Pictures.h"

namespace {

// The base symbols from Orange to BlueBar and Bell last, the upper ones as their art was
// numbered: the order the window has always made its pictures in.
constexpr BaseSymbol baseOrder[] = {Orange, Plum, Grapes, Cherries, Watermelon, GreenBar, RedBar, BlueBar, Bell};
constexpr UpperSymbol upperOrder[] = {BlueDollar, RedDollar, GreenDollar, Pouch, Tree, Spot, Luck};

}  // namespace

// The order shows: the art's letters are drawn through Qt's glyph cache, which keeps what
// earlier pictures left in it, and another order moves a few antialiased pixels.
void CMachinePictures::Load(qreal ratio)
{
    auto make = [&](int id) { byId[id] = RenderPicture(id, ratio); };
    for (BaseSymbol symbol : baseOrder) make(baseSymbolPicture[symbol]);
    for (int id : baseStripPicture) make(id);
    for (UpperSymbol symbol : upperOrder) make(upperSymbolPicture[symbol]);
    for (int id : {spareUpperStripPicture, upperStripPicture[1], upperStripPicture[0]}) make(id);
    for (BaseSymbol symbol : baseOrder) make(litBaseSymbolPicture[symbol]);
    for (UpperSymbol symbol : upperOrder) make(litUpperSymbolPicture[symbol]);
    for (int id : {lampOffPicture, lampOnPicture, payPanelNoneLit, payPanelBonusLit, payPanel160Lit, payPanel240Lit,
                   payPanel400Lit, payPanel800Lit, payPanel2000Lit, payPanel4000Lit, payPanel8000Lit})
        make(id);
    for (int id : payLineMarkerPicture) make(id);
}

void CMachinePictures::Release()
{
    byId.clear();
}

const QPixmap* CMachinePictures::Find(int id) const
{
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : &found->second;
}
