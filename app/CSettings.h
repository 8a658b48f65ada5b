// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QSettings>

// The player's own settings, which are the program's and not the machine's, kept between
// runs in $XDG_CONFIG_HOME/kavrim/kavrim.conf (default ~/.config/kavrim/). Keys are
// grouped by what they concern ("window/size", "sound/volume"). Every setting of the
// program is read and written here.
class CSettings {
public:
    CSettings();

    // The machine's size: a percentage of sizeChoices, fitToScreen, or noSizeChoice when the
    // player has chosen none (or the file holds nonsense), which keeps nothing. See
    // app/SizeChoice.h.
    int WindowSize() const;
    void SetWindowSize(int choice);

    // Sound on or off and its volume in per cent (0 to 100).
    struct Sound {
        bool enabled = true;
        int volume = 100;
    };
    Sound SoundChoice() const;
    void SetSoundChoice(const Sound& choice);

    // The reel speed the player chose (0, "Lento", to 4, "Extra Rápido"), or none: then each
    // start measures the machine and chooses.
    std::optional<int> ReelSpeed() const;
    void SetReelSpeed(int speed);

    // Whether the game records its sessions ("Grabar las partidas"); on unless turned off.
    bool RecordsSessions() const;
    void SetRecordsSessions(bool on);

private:
    QSettings store;
};
