// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QString>

// "Cómo se juega": the player's guide to the machine, in the player's language, as rich text. Every
// prize, symbol and amount in it is read from the machine's own tables when it is made,
// so it says what the rules do.
struct GuidePage {
    // A picture of the machine the text shows: its resource number, drawn at `scale` of
    // its size, under the name the text's <img> uses.
    struct Picture {
        QString name;
        int id;
        double scale;
    };

    QString html;
    std::vector<Picture> pictures;
};

GuidePage MakeGuidePage();
