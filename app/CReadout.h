// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// A part of the machine that is drawn on the surface, not made of widgets (the reels, the
// upper board), standing over its picture so that a screen reader finds it there and reads
// what it shows. It draws nothing and lets the mouse through: the eye sees only the surface.
class CReadout : public QWidget {
    Q_OBJECT
public:
    CReadout(const QString& name, QWidget* parent);

    // What it shows, in words; a change is told to assistive technology.
    void SetReading(const QString& reading);
    const QString& Reading() const { return reading; }

private:
    QString reading;
    QString told;  // what assistive technology was last told
};
