// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QWidget;

// How the main window says goodbye when its close box is pressed: "Gracias por jugar!",
// then the fade, all from the event loop, so that the window answers to the end; then Over.
class CFarewell : public QObject {
    Q_OBJECT

public:
    explicit CFarewell(QWidget& window);

    // What it says, in the player's language.
    static QString Text();

    // Once: the message, and the fade when it is read. Pause between the fade's steps.
    void Begin(int fadeStepMilliseconds);
    bool Begun() const { return begun; }

signals:
    // The message has been read: the fade begins now.
    void Read();
    // The window has faded out: it may close.
    void Over();

private:
    QWidget& window;
    bool begun = false;
};
