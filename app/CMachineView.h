// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>
#include <vector>

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>

#include "app/SizeChoice.h"

class CMachinePictures;
class CRetainedSurface;
class QWidget;
namespace Ui {
class KavrimDlg;
}

// The machine as the window shows it: the drawing surface with the template's controls at
// their design places, in a cabinet that is black wherever the machine does not cover it;
// the scale it is drawn at, chosen by the player or fitted to the screen; and the size of
// full screen.
class CMachineView {
public:
    // The machine's own size, at scale 1.
    static constexpr QSize designSize{663, 548};

    // Makes the cabinet and the surface in `window`.
    explicit CMachineView(QWidget& window);

    QWidget* Cabinet() const { return cabinet; }
    CRetainedSurface* Surface() const { return surface; }

    // Keeps the design places and font of the controls the template has put on the surface.
    void KeepDesign(Ui::KavrimDlg& ui);
    // Widgets above the machine that do not scale (the menu bar): their height is left free.
    void SetUnscaledAbove(QWidget* widget) { unscaledAbove = widget; }

    // Places and letters at `scale` times their design size.
    void SetScale(qreal scale);
    // The separators and the banner made anew at the scale, so they stay sharp, and the
    // surface made ready at the screen's ratio. The window redraws the machine afterwards.
    void PrepareAtScale(qreal screenRatio, CMachinePictures& pictures);
    qreal Scale() const { return scale; }

    // The player's size choice (app/SizeChoice.h).
    int SizeChoice() const { return sizeChoice; }
    void SetSizeChoice(int choice) { sizeChoice = choice; }
    bool FullScreen() const { return fullScreen; }
    void SetFullScreen(bool on) { fullScreen = on; }

    // The largest scale at which the window fits the screen's available area; the scale of
    // the player's choice within it; the largest that fits the whole screen.
    qreal FittingScale() const;
    qreal ChosenScale() const;
    qreal FullScreenScale() const;

    // A window grown in place can reach past the screen's edge: it moves back as far as it
    // must, and no further.
    void KeepOnScreen();

    // The frame round the shown window, nothing until the window manager has put it there.
    // Until then FittingScale cannot count it, and a size fitted then may be too large for
    // the framed window (CWindowPlacement fits it again when the frame comes).
    QMargins Frame() const;
    bool Framed() const;
    // The machine is drawn at the size the choice gives on the window's screen now.
    bool AtChosenScale() const { return fullScreen || scale == ChosenScale(); }

    // The largest scale, in whole per cent, at which `design` logical pixels plus `extra`
    // that does not scale (menu bar, window frame) fit in `area`. Never below 1 %.
    static double LargestFittingScale(QSize design, QSize extra, QSize area);
    // The scale for a size choice, never larger than what fits.
    static double ScaleForChoice(int choice, double largestFitting);

private:
    QWidget& window;
    QWidget* cabinet;
    CRetainedSurface* surface;
    Ui::KavrimDlg* ui = nullptr;
    QWidget* unscaledAbove = nullptr;
    std::vector<std::pair<QWidget*, QRect>> designGeometry;
    QFont designFont;
    qreal scale = 1.0;
    int sizeChoice = noSizeChoice;
    bool fullScreen = false;
};
