// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CMachinePictures.h"

#include <initializer_list>
#include <span>

#include "resources/PictureIds.h"
#include "resources/Pictures.h"

namespace {

// The pictures in the order the window has always made them: the base symbols from Orange to
// BlueBar and Bell last, the upper ones as their art was numbered. The order shows: the art's
// letters are drawn through Qt's glyph cache, which keeps what earlier pictures left in it,
// and another order moves a few antialiased pixels.
constexpr int symbols[] = {baseSymbolPicture[Orange],   baseSymbolPicture[Plum],       baseSymbolPicture[Grapes],
                           baseSymbolPicture[Cherries], baseSymbolPicture[Watermelon], baseSymbolPicture[GreenBar],
                           baseSymbolPicture[RedBar],   baseSymbolPicture[BlueBar],    baseSymbolPicture[Bell]};
constexpr int upperSymbols[] = {upperSymbolPicture[BlueDollar],  upperSymbolPicture[RedDollar],
                                upperSymbolPicture[GreenDollar], upperSymbolPicture[Pouch],
                                upperSymbolPicture[Tree],        upperSymbolPicture[Spot],
                                upperSymbolPicture[Luck]};
constexpr int upperStrips[] = {spareUpperStripPicture, upperStripPicture[1], upperStripPicture[0]};
constexpr int litSymbols[] = {
    litBaseSymbolPicture[Orange],   litBaseSymbolPicture[Plum],       litBaseSymbolPicture[Grapes],
    litBaseSymbolPicture[Cherries], litBaseSymbolPicture[Watermelon], litBaseSymbolPicture[GreenBar],
    litBaseSymbolPicture[RedBar],   litBaseSymbolPicture[BlueBar],    litBaseSymbolPicture[Bell]};
constexpr int litUpperSymbols[] = {litUpperSymbolPicture[BlueDollar],  litUpperSymbolPicture[RedDollar],
                                   litUpperSymbolPicture[GreenDollar], litUpperSymbolPicture[Pouch],
                                   litUpperSymbolPicture[Tree],        litUpperSymbolPicture[Spot],
                                   litUpperSymbolPicture[Luck]};
constexpr int lamps[] = {lampOffPicture, lampOnPicture};
constexpr int payPanels[] = {payPanelNoneLit, payPanelBonusLit, payPanel160Lit,  payPanel240Lit, payPanel400Lit,
                             payPanel800Lit,  payPanel2000Lit,  payPanel4000Lit, payPanel8000Lit};

}  // namespace

void CMachinePictures::Load(qreal ratio)
{
    for (std::span<const int> group :
         {std::span<const int>(symbols), std::span<const int>(baseStripPicture), std::span<const int>(upperSymbols),
          std::span<const int>(upperStrips), std::span<const int>(litSymbols), std::span<const int>(litUpperSymbols),
          std::span<const int>(lamps), std::span<const int>(payPanels)})
        for (int id : group) byId[id] = RenderPicture(id, ratio);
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
