// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSettings>

// The player's own settings, which are the program's and not the machine's, kept between
// runs in $XDG_CONFIG_HOME/kavrim/kavrim.conf (default ~/.config/kavrim/). Keys are
// grouped by what they concern ("window/size"). The reel speed is chosen at each start
// and is not kept.
class CSettings {
public:
    CSettings();

    // The machine's size in per cent (100, 125, 150, 200), fitToScreen for the largest size
    // that fits, or noChoice when the player has chosen none (or the file holds nonsense).
    static constexpr int fitToScreen = 0;
    static constexpr int noChoice = -1;
    int WindowSize() const;
    void SetWindowSize(int choice);

private:
    QSettings store;
};
