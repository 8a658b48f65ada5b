// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QTextBrowser;

// "Cómo se juega": the guide in a window of its own that stays open beside the machine
// while the player plays. Its text reflows with the window's width; its pictures are drawn
// at the screen's pixel ratio.
class CGuideWindow : public QWidget {
    Q_OBJECT

public:
    explicit CGuideWindow(QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return browser; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Draws the pictures again when the window shows at another pixel ratio than the one
    // they were drawn at.
    void LoadPage();

    QTextBrowser* browser;
    qreal loadedRatio = 0.0;
};
