// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

// The few points where a numeric display and a text display differ.
struct CDisplayTraits {
    // Design size of the control and place of cell 0, in pixels.
    QSize designSize;
    QRect firstCell;
    // A digit cell takes a "." into the cell before it; a character cell gives it a cell.
    bool foldPoints = false;
    // A digit cell is given "^" before the segment list of a "^...;" group.
    bool markGroupCell = false;
    // The characters a running Rand effect draws from.
    QString drawSet;
    // The cells follow the control's height on every resize; otherwise they keep their size.
    bool cellsFollowHeight = false;
    // A black ground behind the cells; otherwise the window's own colour shows.
    bool blackGround = false;
};
