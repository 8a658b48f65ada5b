// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "game/IDisplay.h"

// The main window's handle on one LED display: one call per display method, with the same
// names, arguments and results, texts converted from the game's narrow strings. It does not
// own the display, which is a child of the main window.
template <typename Display>
class CDisplayWrapper : public IDisplay {
public:
    // Binds the display on the first exchange; later exchanges keep the binding.
    void Bind(Display* control)
    {
        if (display == nullptr) display = control;
    }

    short numLed(short val) override { return display->numLed(val); }
    short text(const char* val) override { return display->text(QString::fromLocal8Bit(val)); }
    short Speed(short val) override { return display->Speed(val); }
    short Show() override { return display->Show(); }
    short Scroll() override { return display->Scroll(); }
    short Appear() override { return display->Appear(); }
    short Rand() override { return display->Rand(); }
    short Color(const char* col) override { return display->Color(QString::fromLocal8Bit(col)); }

private:
    Display* display = nullptr;
};
