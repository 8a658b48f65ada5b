// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// What one picture of the table is made of.
enum class PictureKind {
    Symbol,     // one drawing on the reel grey
    LitSymbol,  // the same drawing on white: a lamp behind the glass
    Strip,      // normal symbol cells stacked from the top
    PayPanel,   // the prize table, one base label lit
    Lamp,       // a megapot lamp
    Marker,     // a pay line marker
    Separator,  // a bar of bulbs
    Banner,     // the title between two rows of bulbs
    About,      // the about box's picture
    Icon,       // the application icon
};

struct PictureRecipe {
    int id;
    PictureKind kind;
    int width;
    int height;
    std::vector<const char*> drawings;  // Symbol, LitSymbol: one; Strip: from the top down
    int variant = -1;                   // PayPanel: lit base row, -1 none; Lamp, Marker: 0 off, 1 on
};
