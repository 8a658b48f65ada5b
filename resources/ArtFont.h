// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// DejaVu Sans Bold, built into the program, so every picture's lettering is the same on every
// machine whatever fonts it has installed.
QFont ArtFont(qreal pixelSize);

// Lets go of the font until the next ArtFont.
void ReleaseArtFont();
