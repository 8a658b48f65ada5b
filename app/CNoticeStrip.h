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
// player has closed it, it stays closed for the rest of the run.
class CNoticeStrip : public QFrame {
public:
    explicit CNoticeStrip(QMenuBar* bar);

    // Shows "`says` `where`" (with details for the tooltip), unless the player has closed it.
    void Tell(const QString& says, const QString& where, const QString& details);
    // The matter is settled: the strip goes, and comes back when something is told again.
    void Withdraw();

    QString Text() const { return says + ' ' + where; }
    bool Dismissed() const { return dismissed; }
    QToolButton* CloseButton() const { return closeButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Takes the bar's room right of its menus.
    void Place();
    void FitText();

    QMenuBar* bar;
    QLabel* label;
    QToolButton* closeButton;
    QString says;
    QString where;
    bool dismissed = false;
};
