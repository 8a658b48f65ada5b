// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QPainter;

// The about box's picture: the three BAR plates fanned out over a burst of light.
void PaintAboutPicture(QPainter& painter, qreal width, qreal height);

// The application icon: a cherry pair on a red rounded square, side x side.
void PaintIcon(QPainter& painter, qreal side);
