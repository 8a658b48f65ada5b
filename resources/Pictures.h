// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QLoggingCategory>
#include <QPixmap>
#include <QSize>

#include <vector>

// The machine's pictures, drawn from the art sources built into the program. Each picture is
// known by its resource number (resources/PictureIds.h) and has a fixed size in logical pixels;
// it is rendered at the screen's device pixel ratio so it stays sharp on dense screens.
// Needs a QGuiApplication.

// kavrim.pictures: a picture asked for that is not in the table, or art that does not load,
// is a warning.
Q_DECLARE_LOGGING_CATEGORY(picturesLog)

// Every picture number, in table order.
const std::vector<int>& PictureIds();

// Logical size in pixels; an empty size for a number that is not a picture.
QSize PictureSize(int id);

// The picture drawn at PictureSize(id) x devicePixelRatio device pixels, with that ratio set.
// A null pixmap for a number that is not a picture.
QPixmap RenderPicture(int id, qreal devicePixelRatio);
// The size in device pixels RenderPicture draws the picture at.
QSize RenderedPictureSize(int id, qreal devicePixelRatio);

// The application icon (picture 128) at every size from 16 to 256 pixels. Each is read from
// the picture cache when it is asked for (drawn, and kept there, when it is not in it), so
// that no window holds the icon's pixmaps in memory.
QIcon ApplicationIcon();

// Lets go of the parsed art sources and the lettering font once the pictures are drawn, and
// gives the memory drawing took back to the system; drawing again reads them anew.
void ReleaseArt();
