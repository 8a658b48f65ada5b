// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QPixmap>

#include "resources/PictureStore.h"

// The pictures the machine is drawn from (symbols, strips, lit cells, lamps, pay panels, the
// pay line's markers, the separators and the banner), at one device pixel ratio and scale,
// found by their numbers
// (resources/PictureIds.h). Each is made when it is first found, from the picture cache or
// drawn, and then shared: what is not on screen yet (the lit symbols, the lamps and panels
// of the features) costs nothing until it is.
class CMachinePictures {
public:
    // Lets go of the pictures made so far and finds the next ones at the screen's ratio and
    // the machine's scale.
    void Load(qreal screenRatio, qreal scale);
    // Lets go of them all: nothing is found, and nothing drawn, from here on.
    void Release();
    // The picture with that number, made when first found; null when there is none (or they
    // are released).
    const QPixmap* Find(int id) const;
    // A picture for a label, which shows it at the screen's ratio, `scale` times larger: the
    // pictures keep no copy of it.
    QPixmap ForLabel(int id, qreal screenRatio);
    // Once the machine is on screen: draws in idle time what the cache still lacks.
    void CompleteCacheWhenIdle();

private:
    std::unique_ptr<CPictureStore> store;
};
