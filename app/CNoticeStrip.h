// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QFrame>

class QLabel;
class QToolButton;

// A strip under the menu bar that tells the player about something outside the game (the
// counters cannot be kept) without stopping play and without touching the machine's own
// message line. It shows one notice at a time; once the player has closed it, it stays
// closed for the rest of the run. To a screen reader it is an alert named by its text, read
// when it appears.
class CNoticeStrip : public QFrame {
    Q_OBJECT

public:
    explicit CNoticeStrip(QWidget* parent = nullptr);

    // Shows the text (with details for the tooltip), unless the player has closed it.
    void Tell(const QString& text, const QString& details);
    // The matter is settled: the strip goes, and comes back when something is told again.
    void Withdraw();

    QString Text() const;
    bool Dismissed() const { return dismissed; }
    QToolButton* CloseButton() const { return closeButton; }

private:
    QLabel* icon;
    QLabel* label;
    QToolButton* closeButton;
    bool dismissed = false;
};
