// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the reel spins and the board rolls are paced. Each frame of a pass moves the strip
// by frameStep[reelSpeed] rows and lasts a fixed time, so a full spin (three passes, then
// two, then one) takes about 2.5 s at speed 0 and about 0.4 s at speed 4 on any machine.
inline constexpr int passStartOffset = 540;
inline constexpr int frameStep[5] = {1, 1, 1, 2, 3};
inline constexpr int spinFrameMicroseconds[5] = {772, 617, 463, 556, 370};
// A full spin: reel 1 turns three passes, reel 2 two more and reel 3 one more, so the last
// reel stops after six.
inline constexpr int fullSpinPasses = 3 + 2 + 1;
inline constexpr double FullSpinSeconds(int reelSpeed)
{
    const int frames = (passStartOffset + frameStep[reelSpeed] - 1) / frameStep[reelSpeed];
    return fullSpinPasses * frames * spinFrameMicroseconds[reelSpeed] / 1e6;
}

// The board's first phase waits longer per frame at the slowest speed, as a reel's idle
// wait of 110,000 counts against 60,000; after it the board moves like the reels.
inline constexpr int rollFirstPhaseFrameMicroseconds[5] = {1415, 617, 463, 556, 370};
inline constexpr int rollLaterPhaseFrameMicroseconds[5] = {772, 617, 463, 556, 370};

// The window's game timer first runs the start-up spin, this long after the window opens.
inline constexpr int startupSpinDelayMs = 2000;
