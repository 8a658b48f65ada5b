// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>

#include <QPixmap>

// The pictures the machine is drawn from (symbols, strips, lit cells, lamps, pay panels, the
// pay line's markers), made at one device pixel ratio and found by their numbers
// (resources/PictureIds.h).
class CMachinePictures {
public:
    // Makes every picture anew at `ratio` device pixels per design pixel.
    void Load(qreal ratio);
    // Lets go of them all: nothing is found, and nothing drawn, from here on.
    void Release();
    // The picture with that number, or null when there is none (or they are released).
    const QPixmap* Find(int id) const;

private:
    std::map<int, QPixmap> byId;
};
