// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/StudyJson.h"

#include <QJsonDocument>
#include <cmath>

namespace {

// What every report holds; its absence says the file is something else.
bool LooksLikeReport(const QJsonObject& report)
{
    return report.value("version").isString() && report.value("return_percent").isDouble() &&
           report.value("wins_by_amount").isArray();
}

}  // namespace

double Number(const QJsonValue& value)
{
    return value.isDouble() ? value.toDouble() : NAN;
}

std::vector<std::pair<double, double>> Counts(const QJsonArray& pairs)
{
    std::vector<std::pair<double, double>> counts;
    for (const QJsonValue& pair : pairs) {
        // An entry that is no array becomes an empty one here, so the size check drops it and the
        // rest are still read.
        const QJsonArray both = pair.toArray();
        if (both.size() == 2) counts.emplace_back(both[0].toDouble(), both[1].toDouble());
    }
    return counts;
}

bool ReadStudy(const QByteArray& text, Study& study, QString& why)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (!document.isObject()) {
        // Valid JSON with an array at its top parses without an error, so the parser has nothing
        // to tell and the second text is used.
        why = error.error != QJsonParseError::NoError ? "not JSON: " + error.errorString() : "not a JSON object";
        return false;
    }
    const QJsonObject root = document.object();
    // Clears what the caller's study held before. A later failure can leave it partly filled, so
    // it is to be read only after true.
    study = Study{};
    if (root.value("comparison").isArray()) {
        study.comparison = true;
        study.differenceInterval = root.value("difference_interval").toString();
        for (const QJsonValue& value : root.value("comparison").toArray()) {
            const QJsonObject player = value.toObject();
            PlayerStudy p{player.value("player").toString(), player.value("report").toObject()};
            p.difference = Number(player.value("difference_points"));
            const QJsonArray interval = player.value("difference_interval95").toArray();
            p.low = interval.size() == 2 ? interval[0].toDouble() : NAN;
            p.high = interval.size() == 2 ? interval[1].toDouble() : NAN;
            p.differs = player.value("differs").toBool();
            if (!LooksLikeReport(p.report)) {
                // The player is added only after this check: with two kept, the bad one is told as
                // player 3.
                why = "player " + QString::number(study.players.size() + 1) + " holds no report of kavrim-sim";
                return false;
            }
            study.players.push_back(p);
        }
        if (study.players.empty()) {
            why = "a comparison of no players";
            return false;
        }
        // The first player is what the others are measured from, so its difference is 0 even where
        // the report holds null and Number gave NAN.
        study.players.front().difference = 0.0;
        return true;
    }
    if (!LooksLikeReport(root)) {
        why = "not a report of kavrim-sim (--json)";
        return false;
    }
    study.players.push_back({root.value("player").toString(), root});
    return true;
}
