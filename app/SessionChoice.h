// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What a run does with sessions, as the command line asks: record into a file of the
// player's (`--record FILE`), or replay one (`--replay FILE`, `--replay-speed X`,
// `--from-play N`) instead of playing. By default the game records into its sessions folder while the player lets
// it ("Opciones" / "Grabar las partidas").
struct SessionChoice {
    QString recordFile;
    QString replayFile;
    double replayPace = 1.0;  // times the recorded pace
    long long fromPlay = 1;   // the paid play the window shows first; those before pass unseen
};

// The fastest replay asked for is still paced: beyond it a tick would be under a millisecond.
inline constexpr double fastestReplayPace = 100.0;
