// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/StudyPage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <functional>
#include <vector>

#include "report/ChartSvg.h"
#include "report/Figures.h"
#include "report/PageText.h"

namespace {

// Every figure at the same size, in logical pixels; the page scales it to its width.
const QSize figureSize(820, 440);

// Goes into the page's head as it stands. The class names are the link to the markup: "what" is
// set in StudyPage and "real" in ComparisonTable, so renaming one here means renaming it there.
const char* const style = R"(
body { font-family: "DejaVu Sans", sans-serif; color: #222; max-width: 880px; margin: 2em auto; padding: 0 1em;
       line-height: 1.45; }
h1 { font-size: 1.5em; margin-bottom: 0.2em; }
h2 { font-size: 1.15em; margin-top: 2em; border-bottom: 1px solid #ccc; }
p.what { color: #555; margin-top: 0; }
table { border-collapse: collapse; margin: 0.5em 0; font-size: 0.92em; }
th, td { padding: 0.25em 0.7em; border-bottom: 1px solid #e3e3e3; text-align: right; }
th:first-child, td:first-child { text-align: left; }
thead th { border-bottom: 2px solid #999; }
figure { margin: 1.5em 0; }
figure img { width: 100%; height: auto; border: 1px solid #ddd; }
figcaption { font-size: 0.92em; color: #333; }
.floor { color: #c0392b; font-weight: bold; }
.real { color: #c0392b; font-weight: bold; }
footer { margin-top: 3em; font-size: 0.85em; color: #777; }
)";

// What was played, in a line.
QString Played(const Study& study)
{
    // Needs at least one player, which ReadStudy ensures when it returns true. The first report's
    // plays, machines and seed stand for the whole study.
    const QJsonObject first = study.players.front().report;
    const double plays = first.value("plays").toDouble();
    QString line;
    // A number under "machines" is what marks a hall; without it the run is told as one machine's.
    if (first.value("machines").isDouble())
        line = QString("A hall of %1 machines, %2 paid plays each (%3 in all)")
                   .arg(Count(first.value("machines").toDouble()), Count(first.value("plays_per_machine").toDouble()),
                        Count(plays));
    else
        line = QString("One machine, %1 paid plays").arg(Count(plays));
    line += QString(", seed %1").arg(Count(first.value("seed").toDouble()));
    // Goes by the number of players, not by study.comparison, so a comparison of a single player
    // is told by that player's name.
    if (study.players.size() > 1)
        line += QString(", played by each of %1 players from the same seeds and start").arg(study.players.size());
    else
        line += ", player " + Html(study.players.front().player);
    if (first.value("partial").toBool()) line += " (interrupted: a partial report)";
    return line + ".";
}

// The main figures, a column a player.
QString MainTable(const Study& study)
{
    // One line of the table: value is called once for each player with that player's report, which
    // fills the row from left to right.
    struct Row {
        QString title;
        std::function<QString(const QJsonObject&)> value;
    };
    // Makes the reader of one percentage member. The inner lambda keeps a copy of the pointer, so
    // name must outlive the rows, as a string literal does.
    const auto percent = [](const char* name) {
        return [name](const QJsonObject& r) { return Fixed(Number(r.value(name)), 2, " %"); };
    };
    // The order here is the order on the page. A member the report lacks comes through Number as
    // NAN and shows as "-", so a row needs no check of its own.
    const std::vector<Row> rows = {
        {"return", percent("return_percent")},
        {"95 % interval to trust",
         [](const QJsonObject& r) {
             // The interval between machines wins when the report has one. Without a hall the
             // chain of value and toObject yields an empty array, and the run's own interval is
             // used. A hall's [74.1234, 75.5678] reads "74.123 .. 75.568 % (between machines)";
             // the same pair from batches reads "74.12 .. 75.57 % (batches: overstated)".
             const QJsonArray hall = r.value("hall").toObject().value("return_interval95_between_machines").toArray();
             const QJsonArray own = r.value("return_interval95").toArray();
             const QJsonArray& i = hall.size() == 2 ? hall : own;
             if (i.size() != 2) return QString("-");
             return Fixed(i[0].toDouble(), hall.size() == 2 ? 3 : 2) + " .. " +
                    Fixed(i[1].toDouble(), hall.size() == 2 ? 3 : 2, " %") +
                    (hall.size() == 2 ? " (between machines)" : " (batches: overstated)");
         }},
        {"hit frequency", percent("hit_frequency_percent")},
        {"standard deviation of a play's win",
         [](const QJsonObject& r) {
             return Fixed(Number(r.value("volatility").toObject().value("sd_per_play_stakes")), 2, " stakes");
         }},
        {"volatility index at 90 / 95 %",
         [](const QJsonObject& r) {
             const QJsonObject v = r.value("volatility").toObject();
             return Fixed(Number(v.value("volatility_index_90")), 2) + " / " +
                    Fixed(Number(v.value("volatility_index_95")), 2);
         }},
        {"largest single win",
         [](const QJsonObject& r) { return Fixed(Number(r.value("largest_win").toObject().value("eur")), 2, " EUR"); }},
        {"largest pot won", [](const QJsonObject& r) { return Fixed(Number(r.value("largest_pot_eur")), 0, " EUR"); }},
        {"paid plays a megapot",
         [](const QJsonObject& r) { return Fixed(Number(r.value("plays_per").toObject().value("megapot")), 0); }},
        {"cycles returning at least their floor",
         [](const QJsonObject& r) {
             // Reads as "38 of 40", or "- of -" when the report has no such object.
             const QJsonObject c = r.value("cycles_20000").toObject();
             return Count(Number(c.value("passing"))) + " of " + Count(Number(c.value("count")));
         }},
        {"series returning at least their floor",
         [](const QJsonObject& r) {
             const QJsonObject c = r.value("series_5000").toObject();
             return Count(Number(c.value("passing"))) + " of " + Count(Number(c.value("count")));
         }},
    };
    QString html = "<table><thead><tr><th></th>";
    for (const PlayerStudy& p : study.players) html += "<th>" + Html(p.player) + "</th>";
    html += "</tr></thead><tbody>";
    for (const Row& row : rows) {
        html += "<tr><td>" + Html(row.title) + "</td>";
        // What a row gives is escaped here, so its function must return plain text: markup in it
        // would show as written.
        for (const PlayerStudy& p : study.players) html += "<td>" + Html(row.value(p.report)) + "</td>";
        html += "</tr>";
    }
    return html + "</tbody></table>";
}

// The players side by side, as kavrim-sim compare prints them.
QString ComparisonTable(const Study& study)
{
    QString html = "<table><thead><tr><th>player</th><th>return</th><th>difference</th><th>95 % interval</th>"
                   "<th></th></tr></thead><tbody>";
    for (std::size_t i = 0; i < study.players.size(); ++i) {
        const PlayerStudy& p = study.players[i];
        // The number goes in first, then the name and the return in one call. Strings given
        // together are not searched for markers again, so a name holding "%3" stays whole.
        html += QString("<tr><td>%1 &nbsp;%2</td><td>%3</td>")
                    .arg(i + 1)
                    .arg(Html(p.player), Fixed(Number(p.report.value("return_percent")), 2, " %"));
        // The first player is the one compared with, so its last three cells stay empty. For the
        // others a NAN interval shows as "- .. -" with no verdict, since neither "more than
        // chance" nor "within chance" could be told.
        if (i == 0)
            html += "<td></td><td></td><td></td>";
        else
            html += QString("<td>%1 points</td><td>%2 .. %3</td><td>%4</td>")
                        .arg(Fixed(p.difference, 2), Fixed(p.low, 2), Fixed(p.high, 2),
                             std::isnan(p.low) ? QString()
                             : p.differs       ? QString("<span class=real>more than chance</span>")
                                               : QString("within chance"));
        html += "</tr>";
    }
    return html + "</tbody></table>";
}

// The wins by amount of one player, as the text report gives them.
QString WinsTable(const PlayerStudy& player)
{
    QString html = "<table><thead><tr><th>won, EUR</th><th>paid plays</th><th>share</th><th>paid, EUR</th>"
                   "<th>of all paid</th></tr></thead><tbody>";
    // The whole that each share is taken of. With no plays a row's 0 / 0 is NAN, which Share
    // writes as "-".
    const double plays = player.report.value("plays").toDouble();
    for (const QJsonValue& value : player.report.value("wins_by_amount").toArray()) {
        const QJsonObject r = value.toObject();
        const double over = r.value("over_eur").toDouble(), upTo = r.value("up_to_eur").toDouble();
        const QString range = r.value("over_eur").isNull()    ? QString("nothing")
                              : r.value("up_to_eur").isNull() ? "over " + Fixed(over, 2)
                              : over == 0.0                   ? "up to " + Fixed(upTo, 2)
                                                              : Fixed(over, 2) + " to " + Fixed(upTo, 2);
        // 300 of 12000 plays give 2.5, written "2.50 %"; 1 of 50000 gives 0.002, which Share keeps
        // as "0.002 %".
        const double share = 100.0 * r.value("plays").toDouble() / plays;
        html +=
            QString("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                .arg(range, Count(r.value("plays").toDouble()), Share(share), Fixed(r.value("paid_eur").toDouble(), 2),
                     Fixed(r.value("paid_share_percent").toDouble(), 2, " %"));
    }
    return html + "</tbody></table>";
}

}  // namespace

QByteArray StudyPage(const Study& study, const QString& source, const QString& version)
{
    const QString title = study.comparison ? "kavrim-sim: players side by side" : "kavrim-sim: the study";
    QString html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
                   Html(title) + "</title>\n<style>" + style + "</style>\n</head>\n<body>\n";
    // Played has already escaped the player's name, so its line goes in as it is; escaping it
    // again would show the entities.
    html += "<h1>" + Html(title) + "</h1>\n<p class=what>" + Played(study) + "</p>\n";
    if (study.comparison) html += "<h2>The players side by side</h2>\n" + ComparisonTable(study) + "\n";
    html += "<h2>The main figures</h2>\n" + MainTable(study) + "\n";
    html += "<h2>The figures</h2>\n";
    // The reference is not const because each chart is moved out of its figure. The list itself
    // lives until the loop ends.
    for (Figure& figure : StudyFigures(study)) {
        // Gives the chart away: from here on only the figure's id, title and caption may be used.
        const QByteArray svg = ChartSvg(std::move(figure.chart), figureSize, figure.title);
        // Base64 holds no quotes or angle brackets, so the picture fits in the attribute
        // unescaped. The caption is HTML already and is not escaped either. It goes in with the
        // last call, so a percent sign followed by a digit in it is not taken for a marker.
        html += QString("<figure id=\"figure-%1\">\n<img alt=\"%2\" width=\"%3\" height=\"%4\" "
                        "src=\"data:image/svg+xml;base64,%5\">\n<figcaption><strong>%2.</strong> %6</figcaption>\n"
                        "</figure>\n")
                    .arg(figure.id, Html(figure.title))
                    .arg(figureSize.width())
                    .arg(figureSize.height())
                    .arg(QString::fromLatin1(svg.toBase64()), figure.caption);
    }
    // This table is of one player, so a comparison leaves it out.
    if (!study.comparison) html += "<h2>The wins by amount</h2>\n" + WinsTable(study.players.front()) + "\n";
    // The file's name and the report's version come from outside the program, so both are escaped
    // like the players' names.
    html += "<footer>Drawn by kavrim-report " + Html(version) + " with Qt Charts from " + Html(source) +
            ", the JSON report of kavrim-sim " + Html(study.players.front().report.value("version").toString()) +
            ".</footer>\n</body>\n</html>\n";
    // Must agree with the charset named in the page's head.
    return html.toUtf8();
}
