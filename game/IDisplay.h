// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One LED display as the game drives it: one call per display method, the same names,
// arguments and results (always 0). C_Cifrax and C_Letrax implement it over the real
// displays; tests record the calls.
class IDisplay {
public:
    virtual ~IDisplay() = default;
    virtual short numLed(short val) = 0;
    virtual short text(const char* val) = 0;
    virtual short Speed(short val) = 0;
    virtual short Show() = 0;
    virtual short Scroll() = 0;
    virtual short Appear() = 0;
    virtual short Rand() = 0;
    virtual short Color(const char* col) = 0;
};

// A display nobody watches: it takes every call and does nothing. It stands in for each
// display a DisplaySet leaves out (the simulator leaves out all of them), so the game
// never asks whether a display is there.
class CNoDisplay final : public IDisplay {
public:
    short numLed(short) override { return 0; }
    short text(const char*) override { return 0; }
    short Speed(short) override { return 0; }
    short Show() override { return 0; }
    short Scroll() override { return 0; }
    short Appear() override { return 0; }
    short Rand() override { return 0; }
    short Color(const char*) override { return 0; }

    // The one shared instance; it holds no state.
    static IDisplay* Instance()
    {
        static CNoDisplay none;
        return &none;
    }
};

// The eleven displays of the main window.
struct DisplaySet {
    IDisplay* messageDisplay = CNoDisplay::Instance();  // 1055, the message line
    IDisplay* lampDisplays[5] = {                       // 1056, 1070, 1071, 1083, 1093, left to right
        CNoDisplay::Instance(), CNoDisplay::Instance(), CNoDisplay::Instance(), CNoDisplay::Instance(),
        CNoDisplay::Instance()};
    IDisplay* prizeDisplay = CNoDisplay::Instance();    // 1057
    IDisplay* megapotDisplay = CNoDisplay::Instance();  // 1094
    IDisplay* bonusDisplay = CNoDisplay::Instance();    // 1058
    IDisplay* paidDisplay = CNoDisplay::Instance();     // 1095, "COBROS"
    IDisplay* playedDisplay = CNoDisplay::Instance();   // 1096, "GASTOS"

    // The set of eleven displays given in this order.
    template <class Text, class Figure>
    static DisplaySet Of(Text& message, Text (&lamps)[5], Figure& prize, Figure& megapot, Figure& bonus, Figure& paid,
                         Figure& played)
    {
        DisplaySet set;
        set.messageDisplay = &message;
        for (int i = 0; i < 5; ++i) set.lampDisplays[i] = &lamps[i];
        set.prizeDisplay = &prize;
        set.megapotDisplay = &megapot;
        set.bonusDisplay = &bonus;
        set.paidDisplay = &paid;
        set.playedDisplay = &played;
        return set;
    }
};
