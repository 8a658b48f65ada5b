// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CSound;
class QMenu;
class QWidget;

// The player's sound choices, kept between runs with the other settings
// ($XDG_CONFIG_HOME/kavrim/kavrim.conf): sound on or off and its volume.
struct SoundSettings {
    bool enabled = true;
    int volume = 100;  // percent

    static SoundSettings Load();
    void Save() const;
};

// The volumes offered, loudest first, in percent.
inline constexpr int soundVolumes[] = {100, 75, 50, 25};

// "Sonido" under `options`: sound on or off (also the key M anywhere in `window`) and the
// volume. The choices kept are applied to `sound` now, and every change is kept.
void AddSoundMenu(QMenu& options, QWidget& window, CSound& sound);
