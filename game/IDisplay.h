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

// The eleven displays of the main window.
struct DisplaySet {
    IDisplay* messageDisplay = nullptr;  // 1055, the message line
    IDisplay* lampDisplays[5] = {};      // 1056, 1070, 1071, 1083, 1093, left to right
    IDisplay* prizeDisplay = nullptr;    // 1057
    IDisplay* megapotDisplay = nullptr;  // 1094
    IDisplay* bonusDisplay = nullptr;    // 1058
    IDisplay* paidDisplay = nullptr;     // 1095, "COBROS"
    IDisplay* playedDisplay = nullptr;   // 1096, "GASTOS"
};
