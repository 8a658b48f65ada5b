// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <utility>
#include <vector>

// The JSON report of kavrim-sim as the page reads it: one player's report (a run of one
// machine or of a hall), or a comparison, which holds each player's report.
struct PlayerStudy {
    QString player;      // "default", "--gamble-to 4"...
    QJsonObject report;  // the player's own report, as kavrim-sim --json gives it
    // In a comparison, after the first player: the difference from the first, in points,
    // with its 95 % interval (NAN when nothing tells it) and whether it is more than chance.
    double difference = 0.0, low = 0.0, high = 0.0;
    bool differs = false;
};

struct Study {
    bool comparison = false;
    QString differenceInterval;  // in a comparison: "between_machines" or "batches"
    std::vector<PlayerStudy> players;
};

// Reads a report or a comparison; false with why when the text is neither.
bool ReadStudy(const QByteArray& text, Study& study, QString& why);

// The members the figures read, from a player's report.
double Number(const QJsonValue& value);  // NAN for null or anything but a number
// Each [value, count] of a list of counts.
std::vector<std::pair<double, double>> Counts(const QJsonArray& pairs);
