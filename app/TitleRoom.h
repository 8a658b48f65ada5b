// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMessageBox;
class QWidget;

// A message box is as wide as its text, and a window manager cuts a longer title in the
// middle ("Mirvo…hine"). This widens the box to what its whole title needs.
void MakeRoomForTitle(QMessageBox& box);

// A dialog of a fixed template narrower than its title bar needs grows to that width, its
// controls moved along to keep their place in the middle.
void WidenForTitle(QWidget& dialog);

// The width a window needs for its title bar to show its title whole: the text in a bold
// title font, and room for the icon and buttons beside it.
int TitleWidth(const QWidget& window);
