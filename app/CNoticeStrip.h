// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

class QLabel;
class QMenuBar;
class QToolButton;

// A strip in the menu bar, right of its menus, that tells the player about something
// outside the game (the counters cannot be kept) without stopping play, without touching
// the machine's own message line and without moving the machine: it takes the bar's free
// room and nothing else. It shows one notice at a time, its place shortened in the middle
// where the room is short (the whole of it and the details in its tooltip); once the
// player has closed it, it stays closed for the rest of the run. To a screen reader it is
// an alert named by its whole text, read when it appears.
class CNoticeStrip : public QFrame {
    Q_OBJECT

public:
    explicit CNoticeStrip(QMenuBar* bar);

    // Shows `text` with `place` for its %1 (with details for the tooltip), unless the player
    // has closed it.
    void Tell(const QString& text, const QString& place, const QString& details);
    // A file that cannot be used: `path`, the home folder shown as "~", for the text's %1,
    // and the whole path with `why` in the details.
    void TellOfFile(const QString& text, const QString& path, const QString& why);
    // A notice without a place: the whole text is shortened when it must be.
    void Tell(const QString& text, const QString& details) { Tell(QStringLiteral("%1"), text, details); }
    // The matter is settled: the strip goes, and comes back when something is told again.
    void Withdraw();

    // The whole text, its place unshortened.
    QString Text() const { return text.arg(place); }
    QToolButton* CloseButton() const { return closeButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Takes the bar's room right of its menus.
    void Place();
    void FitText();
    void ShowIfDue();

    QMenuBar* bar;
    QLabel* icon;
    QLabel* label;
    QToolButton* closeButton;
    QString text;
    QString place;
    bool telling = false;
    bool dismissed = false;
};
