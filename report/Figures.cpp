// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Figures.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QJsonArray>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>

#include "report/PageText.h"

namespace {

// Red marks the floors, and in the side-by-side figure also the players whose difference is more
// than chance. Grey is for a difference within chance and for the budget curve's halfway line.
const QColor floorColour(192, 57, 43);
const QColor quietColour(120, 120, 120);

// A chart as every figure of the page has it: plain, its legend below.
std::unique_ptr<QChart> NewChart(const QString& title)
{
    // The caller holds the chart until it moves it into a Figure. Axes and series added meanwhile
    // belong to the chart, so a figure given up halfway frees them with it.
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setPointSizeF(11.0);
    font.setBold(true);
    chart->setTitleFont(font);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(6, 6, 6, 6));
    return chart;
}

// The chart takes ownership of the axis, and the pointer returned is only for setting it up
// further. An axis must be in the chart before Add attaches a series to it, so each figure makes
// its axes first and sets their ranges once the data has been seen.
template <class Axis>
Axis* AddAxis(QChart& chart, Qt::Alignment where, const QString& title)
{
    auto* axis = new Axis;
    axis->setTitleText(title);
    axis->setLabelFormat("%g");
    chart.addAxis(axis, where);
    return axis;
}

// The lowest power of ten a logarithmic axis starts from, below the smallest value it shows.
double Decade(double smallest)
{
    // Halving first keeps the smallest value off the bottom edge even when it is itself a power of
    // ten: 0.1 becomes 0.05 and gives 0.01, while 0.03 becomes 0.015 and also gives 0.01. The
    // argument must be above zero, since zero has no logarithm; the callers start from 100 and
    // lower it only with positive shares.
    return std::pow(10.0, std::floor(std::log10(0.5 * smallest)));
}

// Puts a series into the chart on both axes; the chart owns it.
template <class Series>
Series* Add(QChart& chart, Series* series, QAbstractAxis* x, QAbstractAxis* y)
{
    // The order matters: a series can be attached only to axes of the chart it is already in. The
    // pointer keeps its own type, so that callers can go on appending points after this.
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

// The line has no owner yet. It must be handed to Add, which gives it to the chart, or to Area,
// which makes it a child of the area.
QLineSeries* Line(const QString& name, const QColor& colour, Qt::PenStyle style, qreal width = 2.0)
{
    auto* line = new QLineSeries;
    line->setName(name);
    QPen pen(colour, width, style);
    line->setPen(pen);
    return line;
}

// The area between two lines, which it owns (an area series does not own its lines).
QAreaSeries* Area(QLineSeries* upper, QLineSeries* lower)
{
    // Making the lines children of the area ties their lives to it: the chart deletes the area,
    // and the area deletes them. Without this they would be left behind when the chart goes.
    auto* area = new QAreaSeries(upper, lower);
    upper->setParent(area);
    lower->setParent(area);
    return area;
}

// A player as the legend names it: the player, or what is shown when there is one only.
QString Name(const Study& study, const PlayerStudy& player, const QString& alone)
{
    // With several players the legend has to tell the lines apart, so the names win. With one, a
    // name would say less than what the line measures.
    return study.players.size() > 1 ? player.player : alone;
}

// Each player keeps one colour through every figure; red is the floors'.
QColor Colour(const Study& study, const PlayerStudy& player)
{
    // Nine colours, taken in the order of the players. A tenth player, index 9, comes round to the
    // first colour again.
    static const QColor colours[] = {QColor(31, 119, 180),  QColor(255, 127, 14), QColor(44, 160, 44),
                                     QColor(148, 103, 189), QColor(140, 86, 75),  QColor(227, 119, 194),
                                     QColor(127, 127, 127), QColor(188, 189, 34), QColor(23, 190, 207)};
    // The index is the distance from the start of the vector, so the reference must be to an
    // element of study.players itself. A copy of a player would give a meaningless index, which is
    // why loops here take players by reference and BlockFigure keeps pointers to them.
    const auto index = static_cast<std::size_t>(&player - study.players.data());
    return colours[index % std::size(colours)];
}

// A player's line in every figure.
QLineSeries* PlayerLine(const Study& study, const PlayerStudy& player, const QString& alone)
{
    // Line, name and colour are settled in this one place, so the running return, the wins and the
    // budget curve agree on who is who.
    return Line(Name(study, player, alone), Colour(study, player), Qt::SolidLine);
}

// ---- the players side by side

Figure PlayersFigure(const Study& study)
{
    // The legend is hidden because the labels of the vertical axis already name each row, and the
    // bars, points and zero line would only fill it with empty entries.
    auto chart = NewChart("Each player's return, less the first player's");
    chart->legend()->hide();
    auto* x = AddAxis<QValueAxis>(*chart, Qt::AlignBottom, "difference of the returns, points");
    auto* y = AddAxis<QCategoryAxis>(*chart, Qt::AlignLeft, "");
    // Labels stand on their value rather than between two, so that each name is level with its
    // player's point.
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int count = static_cast<int>(study.players.size());
    // Both ends start from 0, so the zero line stays in view even when all the differences lie on
    // one side of it.
    double low = 0.0, high = 0.0;
    QString told;
    for (int i = 0; i < count; ++i) {
        const PlayerStudy& p = study.players[i];
        // Rows are counted from the top: of three players the first is at 3, the second at 2 and
        // the third at 1. The labels appended below use the same count - i, and the two must stay
        // in step.
        const double at = count - i;
        // The first player is the reference and has no interval of its own. For the others a NaN
        // low end means that none could be worked out, and the point is drawn without a bar.
        const bool interval = i > 0 && !std::isnan(p.low);
        const QColor colour = i == 0 ? QColor(Qt::black) : p.differs ? floorColour : quietColour;
        if (interval) {
            auto* bar = Add(*chart, Line("", colour, Qt::SolidLine, 4.0), x, y);
            bar->append(p.low, at);
            bar->append(p.high, at);
            low = std::min(low, p.low);
            high = std::max(high, p.high);
        }
        // The point is added after its bar, so that it is drawn over the bar and not hidden by it.
        auto* point = Add(*chart, new QScatterSeries, x, y);
        point->setColor(colour);
        point->setBorderColor(colour);
        point->setMarkerSize(11.0);
        point->append(p.difference, at);
        low = std::min(low, p.difference);
        high = std::max(high, p.difference);
        if (i > 0)
            told += QString("<li>%1: %2 points, 95 % interval %3 .. %4: %5</li>")
                        .arg(Html(p.player), Fixed(p.difference, 2), Fixed(p.low, 2), Fixed(p.high, 2),
                             p.differs ? "<strong>more than chance</strong>" : "within chance");
    }
    // A category axis takes its labels from the lowest up.
    for (int i = count - 1; i >= 0; --i)
        y->append(QString("%1  %2").arg(i + 1).arg(study.players[i].player), count - i);
    // The line runs half a row past the first and last players, which is exactly the range given
    // to the vertical axis below.
    auto* zero = Add(*chart, Line("", Qt::black, Qt::DashLine, 1.0), x, y);
    zero->append(0.0, 0.5);
    zero->append(0.0, count + 0.5);
    // A tenth of the spread on each side, but never less than 0.05, so that the axis keeps some
    // width when every difference is 0. From -1.2 to 0.3 the pad is 0.15 and the axis is asked for
    // -1.35 to 0.45.
    const double pad = std::max(0.05, 0.1 * (high - low));
    x->setRange(low - pad, high + pad);
    x->applyNiceNumbers();
    y->setRange(0.5, count + 0.5);
    y->setGridLineVisible(false);
    const QString how = study.differenceInterval == "between_machines"
                            ? "taken machine by machine over the hall's machines, which both players played from "
                              "the same seeds: their spread is the interval's"
                            : "from each run's 1,000-play batches, which overstates the doubt: a hall "
                              "(--machines 20 or more) tells it far more sharply";
    return {"players", "Players side by side",
            "Each player's return less the first player's (the black point at 0), with its 95 % interval, "
            "drawn red where it leaves out 0: there the players differ by more than chance. The interval is " +
                how + ".<ul>" + told + "</ul>",
            std::move(chart)};
}

// ---- the running return

Figure RunningReturnFigure(const Study& study)
{
    // A first pass over all the players finds the extent of the data, because the unit of the
    // horizontal axis must be known before a point is placed. In each point, element 1 is the
    // number of plays and element 2 the return; elements 3 and 4, read further down, are the ends
    // of the interval.
    double most = 0.0, low = 1e9, high = -1e9;
    for (const PlayerStudy& p : study.players)
        for (const QJsonValue& point : p.report.value("running_return").toArray()) {
            const QJsonArray values = point.toArray();
            most = std::max(most, values[1].toDouble());
            low = std::min(low, values[2].toDouble());
            high = std::max(high, values[2].toDouble());
        }
    // No plays means nothing to draw. The empty figure has no chart, and StudyFigures drops it.
    if (most <= 0.0) return {};
    // The first player's report supplies the floor drawn for everyone.
    const double floor =
        study.players.front().report.value("cycles_20000").toObject().value("threshold_percent").toDouble();
    // The unit changes at two million plays, so the numbers stay short: 1,500,000 is shown as 1500
    // thousands, and 2,400,000 as 2.4 millions.
    const bool millions = most >= 2e6;
    const double scale = millions ? 1e6 : 1e3;

    auto chart = NewChart("The return as the plays went on");
    auto* x = AddAxis<QValueAxis>(*chart, Qt::AlignBottom,
                                  QString("paid plays of each machine (%1)").arg(millions ? "millions" : "thousands"));
    auto* y = AddAxis<QValueAxis>(*chart, Qt::AlignLeft, "return, %");
    // Bands are drawn for a lone player only; those of several would overlap and hide the lines.
    const bool band = study.players.size() == 1;
    for (const PlayerStudy& p : study.players) {
        auto* line = Add(*chart, PlayerLine(study, p, "return after each 20,000-play cycle"), x, y);
        // Nothing owns these two lines while they are being filled. Each pass must either give
        // them to Area or delete them, as the two branches below do.
        auto *upper = new QLineSeries, *lower = new QLineSeries;
        for (const QJsonValue& point : p.report.value("running_return").toArray()) {
            const QJsonArray v = point.toArray();
            line->append(v[1].toDouble() / scale, v[2].toDouble());
            // A point whose interval is not a number still counts for the line; only the band
            // leaves it out.
            if (band && v[3].isDouble()) {
                lower->append(v[1].toDouble() / scale, v[3].toDouble());
                upper->append(v[1].toDouble() / scale, v[4].toDouble());
            }
        }
        if (band && upper->count() > 0) {
            auto* area = Area(upper, lower);
            area->setName("95 % interval");
            // The band takes the line's own colour, mostly transparent, so that the two read as
            // one and the line shows through.
            QColor fill = line->color();
            fill.setAlpha(60);
            area->setBrush(fill);
            area->setPen(Qt::NoPen);
            Add(*chart, area, x, y);
        } else {
            delete upper;
            delete lower;
        }
    }
    auto* floorLine = Add(*chart, Line(QString("floor of a cycle, %1 %").arg(floor), floorColour, Qt::DashLine), x, y);
    floorLine->append(0.0, floor);
    floorLine->append(most / scale, floor);
    x->setRange(0.0, most / scale);
    // Two points of room beyond the returns and the floor, whichever reaches further. The ends of
    // the band have no say in this range.
    y->setRange(std::min(low, floor) - 2.0, std::max(high, floor) + 2.0);
    y->applyNiceNumbers();

    // The caption has three forms: several players, one player over a hall, or one player on a
    // single run. A numeric "machines" member in the first report is what marks a hall.
    const QJsonObject first = study.players.front().report;
    const bool hall = first.value("machines").isDouble();
    QString caption = "The return of all the plays so far, after each cycle of 20,000 paid plays, against the "
                      "<span class=floor>floor of " +
                      Fixed(floor, 0) + " %</span> that every cycle of a type-B machine must return. ";
    if (!band)
        caption += "One line a player; each is the same hall's machines, from the same seeds.";
    else if (hall)
        caption += "The band is the 95 % interval between the hall's machines: the machines are independent, so "
                   "their spread is the honest measure of the doubt.";
    else
        caption += "The band is the 95 % interval from the cycles so far, taken as independent; they are not (a "
                   "machine's plays hang together through its bank), so it overstates the doubt. A hall of machines "
                   "(--machines) draws the honest band.";
    return {"running-return", "The running return", caption, std::move(chart)};
}

// ---- the cycles and the series against their floors

Figure BlockFigure(const Study& study, const QString& member, const QString& countMember, const QString& id,
                   const QString& one, const QString& what, int blockPlays)
{
    auto chart = NewChart(QString("The returns of the %1-play %2").arg(Count(blockPlays), what));
    // The same code draws the cycles and the series: the caller names the members of the report to
    // read and the words to use, and only those differ.
    auto* x = AddAxis<QValueAxis>(*chart, Qt::AlignBottom, QString("return of a %1, % (in 1-point bins)").arg(one));
    auto* y = AddAxis<QLogValueAxis>(*chart, Qt::AlignLeft, QString("share of the %1, %").arg(what));
    // The starting values lie beyond any real figure on purpose, so that the first bin replaces
    // them. The shares start from 100, the top of the axis.
    double floor = 0.0, lowest = 1e9, highest = -1e9, smallest = 100.0;
    QString told;
    std::vector<std::pair<const PlayerStudy*, std::map<int, double>>> bins;
    for (const PlayerStudy& p : study.players) {
        const QJsonObject blocks = p.report.value(member).toObject();
        const QJsonObject counts = p.report.value(countMember).toObject();
        // Each player's line of text uses the floor from its own report, while the shaded zone and
        // the caption use the one read last.
        floor = blocks.value("threshold_percent").toDouble();
        const double total = blocks.value("count").toDouble();
        // A player without blocks is left out here, which also keeps the total from being a zero
        // divisor below.
        if (total <= 0.0) continue;
        // The report counts returns in tenths of a point, and up to ten of those counts add up in
        // one bin: 853 is 85.3 % and falls in bin 85, and 25 blocks of 1,000 there add 2.5 to its
        // share. Rounding down, not towards zero, makes each bin cover the point above its number.
        std::map<int, double> shares;
        for (const auto& [tenth, count] : Counts(blocks.value("tenths").toArray()))
            shares[static_cast<int>(std::floor(tenth / 10.0))] += 100.0 * count / total;
        for (const auto& [bin, share] : shares) {
            lowest = std::min(lowest, static_cast<double>(bin));
            highest = std::max(highest, static_cast<double>(bin) + 1.0);
            smallest = std::min(smallest, share);
        }
        // The player is kept as a pointer into the study, not as a copy, because Colour works out
        // its place from its address.
        bins.emplace_back(&p, shares);
        const double below = total - counts.value("passing").toDouble();
        // The first call of arg fills the ten lowest places at once, and %11, the only one left,
        // goes to the second call.
        told +=
            QString("<li>%1%2 of %3 %4 (%5 %) returned less than %6 %; the lowest %7 %, the quartiles %8 / %9 / %10 %, "
                    "the highest %11 %</li>")
                .arg(study.players.size() > 1 ? Html(p.player) + ": " : QString(), Fixed(below, 0), Fixed(total, 0),
                     what, Fixed(100.0 * below / total, 2), Fixed(floor, 0),
                     Fixed(blocks.value("lowest_percent").toDouble(), 2),
                     Fixed(blocks.value("quartiles_percent").toArray()[0].toDouble(), 1),
                     Fixed(blocks.value("quartiles_percent").toArray()[1].toDouble(), 1),
                     Fixed(blocks.value("quartiles_percent").toArray()[2].toDouble(), 1))
                .arg(Fixed(blocks.value("highest_percent").toDouble(), 2));
    }
    // When no player had a block, smallest and the limits still hold their starting values, so the
    // figure must end before they are used.
    if (bins.empty()) return {};
    // At least five points are shown on either side of the floor, even when every return lies well
    // away from it. With a floor of 85 and a lowest bin of 78 the axis starts from 78; with a
    // lowest bin of 83 it starts from 80.
    x->setRange(std::min(lowest, floor - 5.0), std::max(highest, floor + 5.0));
    // This may widen the range, so it has to come before x->min() is read for the shaded zone,
    // which would otherwise stop short of the left edge.
    x->applyNiceNumbers();
    // The bottom cannot be 0 on a logarithmic axis, so it is the power of ten below the smallest
    // share drawn.
    const double bottom = Decade(smallest), top = 100.0;
    y->setRange(bottom, top);
    // The returns below the floor, shaded.
    auto *under = new QLineSeries, *ground = new QLineSeries;
    // The zone is a rectangle between two level lines, one along the top of the chart and one
    // along the bottom, both from the left edge to the floor. Its dashed outline serves as the
    // floor line.
    under->append(x->min(), top);
    under->append(floor, top);
    ground->append(x->min(), bottom);
    ground->append(floor, bottom);
    auto* zone = Area(under, ground);
    zone->setName(QString("below the floor, %1 %").arg(floor));
    QColor shade = floorColour;
    shade.setAlpha(35);
    zone->setBrush(shade);
    zone->setPen(QPen(floorColour, 1.5, Qt::DashLine));
    Add(*chart, zone, x, y);
    for (const auto& [player, shares] : bins) {
        auto* points = Add(*chart, new QScatterSeries, x, y);
        points->setName(Name(study, *player, "share of the " + what + " in each 1-point bin"));
        points->setColor(Colour(study, *player));
        points->setMarkerSize(8.0);
        points->setBorderColor(Qt::transparent);
        // Each point stands in the middle of its bin: bin 85, the returns from 85 up to 86, is
        // drawn at 85.5.
        for (const auto& [bin, share] : shares) points->append(bin + 0.5, share);
    }
    return {id, "The " + what + " against their floor",
            QString("How the returns of the %1 spread, each %2 consecutive paid plays of a machine judged on its own "
                    "(a share on a logarithmic scale, so that the few far below the floor show). Left of the "
                    "<span class=floor>floor of %3 %</span>, in the shaded part, are those that returned too little."
                    "<ul>%4</ul>")
                .arg(what, Count(blockPlays), Fixed(floor, 0), told),
            std::move(chart)};
}

// ---- the wins by amount

// "0.80", "20", "10000": an amount as the axis writes it.
QString Amount(double euros)
{
    return euros == std::floor(euros) ? QString::number(euros, 'f', 0) : QString::number(euros, 'f', 2);
}

Figure WinsFigure(const Study& study)
{
    // The ranges of the first report label the axis for everyone, so the reports are read as
    // having the same ranges in the same order. Entry 0 holds the plays that won nothing, which is
    // why the loops start from 1.
    const QJsonArray ranges = study.players.front().report.value("wins_by_amount").toArray();
    // Starting from 1 keeps one category on the axis even when nobody won anything.
    int last = 1;  // the last range any player won in
    for (const PlayerStudy& p : study.players) {
        const QJsonArray mine = p.report.value("wins_by_amount").toArray();
        for (int i = 1; i < mine.size(); ++i)
            if (mine[i].toObject().value("plays").toDouble() > 0) last = std::max(last, i);
    }
    auto chart = NewChart("The wins by amount");
    auto* x = AddAxis<QCategoryAxis>(*chart, Qt::AlignBottom, "what a paid play won, EUR (up to)");
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setLabelsAngle(-45);
    auto* y = AddAxis<QLogValueAxis>(*chart, Qt::AlignLeft, "share of the paid plays, %");
    // Labels must be appended in rising order for a category axis, and each sits on the index that
    // the points use as their horizontal position. A null upper limit marks the open range, which
    // is labelled by its lower limit instead.
    for (int i = 1; i <= last; ++i) {
        const QJsonObject range = ranges[i].toObject();
        const QString label = range.value("up_to_eur").isNull() ? "over " + Amount(range.value("over_eur").toDouble())
                                                                : Amount(range.value("up_to_eur").toDouble());
        x->append(label, i);
    }
    double smallest = 100.0;
    QString told;
    for (const PlayerStudy& p : study.players) {
        const QJsonArray mine = p.report.value("wins_by_amount").toArray();
        const double plays = p.report.value("plays").toDouble();
        auto* line = Add(*chart, PlayerLine(study, p, "share of the paid plays that won that much"), x, y);
        line->setPointsVisible(true);
        for (int i = 1; i <= last; ++i) {
            const double share = 100.0 * mine[i].toObject().value("plays").toDouble() / plays;
            // A share of 0 has no place on a logarithmic axis and would also spoil Decade below.
            // The line then runs straight from the range before to the one after.
            if (share <= 0.0) continue;
            line->append(i, share);
            smallest = std::min(smallest, share);
        }
        const QJsonObject largest = p.report.value("largest_win").toObject();
        told += QString("<li>%1%2 % of the paid plays won nothing; the largest single win was %3 EUR (paid play %4%5)"
                        "</li>")
                    .arg(study.players.size() > 1 ? Html(p.player) + ": " : QString(),
                         Fixed(mine[0].toObject().value("share_percent").toDouble(), 2),
                         Fixed(largest.value("eur").toDouble(), 2), Fixed(largest.value("play").toDouble(), 0),
                         largest.value("machine").isDouble()
                             ? " of machine " + Fixed(largest.value("machine").toDouble(), 0)
                             : QString());
    }
    // Half a category of room at each end, so that the first and last points do not sit on the
    // frame.
    x->setRange(0.5, last + 0.5);
    y->setRange(Decade(smallest), 100.0);
    return {"wins", "The wins by amount",
            "Each paid play by all it paid, from its stake to the next one: collected at once or step by step, "
            "gambled or not, a megapot or a feature it started included. The plays that won nothing are left out; "
            "the scale is logarithmic, so that the rare large wins show.<ul>" +
                told + "</ul>",
            std::move(chart)};
}

// ---- the budget curve

Figure BudgetFigure(const Study& study)
{
    // The first pass only settles how far right the chart goes; the second draws the curves. The
    // furthest reach of any player counts, so none is cut short for another's sake.
    double right = 0.0;
    bool any = false;
    for (const PlayerStudy& p : study.players) {
        const QJsonObject players = p.report.value("players").toObject();
        if (players.isEmpty() || players.value("players").toDouble() <= 0.0) continue;
        any = true;
        // Up to where 99 % of the players have left, or the limit of a session.
        const double total = players.value("players").toDouble();
        // Counts gathers how many had left by each length, and the first length to reach 99 % ends
        // the search. Of 1,000 players it is the one at which 990 have gone, so a few very long
        // sessions do not squeeze the rest of the curve.
        double left = 0.0;
        for (const auto& [plays, count] : Counts(players.value("lengths").toArray())) {
            left += count;
            right = std::max(right, plays);
            if (left >= 0.99 * total) break;
        }
    }
    if (!any) return {};
    const QJsonObject firstPlayers = study.players.front().report.value("players").toObject();
    auto chart = NewChart(
        QString("How long a budget of %1 EUR lasts").arg(Fixed(firstPlayers.value("budget_eur").toDouble(), 2)));
    auto* x = AddAxis<QValueAxis>(*chart, Qt::AlignBottom, "paid plays");
    auto* y = AddAxis<QValueAxis>(*chart, Qt::AlignLeft, "players still playing, %");
    QString told;
    for (const PlayerStudy& p : study.players) {
        const QJsonObject players = p.report.value("players").toObject();
        const double total = players.value("players").toDouble();
        if (total <= 0.0) continue;
        auto* line = Add(*chart, PlayerLine(study, p, "players still playing"), x, y);
        // Two points at each length make a step: the share before the players leave, then the
        // share after. When 10 of 200 leave at play 50, the line goes along to (50, 100) and drops
        // to (50, 95).
        double still = 100.0;
        line->append(0.0, still);
        for (const auto& [plays, count] : Counts(players.value("lengths").toArray())) {
            line->append(plays, still);
            still -= 100.0 * count / total;
            line->append(plays, still);
            // The test comes after the points are added, so the first step beyond the limit is
            // still drawn and the curve runs on past it.
            if (plays > right) break;
        }
        // In both lists element 1 is the point where half had left and element 2 where three
        // quarters had.
        const QJsonArray lasts = players.value("lasts_plays").toArray();
        const QJsonArray minutes = players.value("lasts_minutes").toArray();
        // A share missing from the report is shown as a dash, so that it cannot be taken for 0 %.
        const auto share = [&players](const char* name) {
            const QJsonValue value = players.value(name);
            return value.isDouble() ? Fixed(value.toDouble(), 2) + " %" : QString("-");
        };
        told += QString("<li>%1%2 players: half had left by play %3 (%4 minutes), three quarters by play %5; %6 were "
                        "ahead after 100 plays, %7 after 1,000; %8 ever doubled the budget</li>")
                    .arg(study.players.size() > 1 ? Html(p.player) + ": " : QString(), Fixed(total, 0),
                         Fixed(lasts[1].toDouble(), 0), Fixed(minutes[1].toDouble(), 1), Fixed(lasts[2].toDouble(), 0),
                         share("ahead_after_100_percent"), share("ahead_after_1000_percent"), share("doubled_percent"));
    }
    x->setRange(0.0, right);
    // The halfway line below ends at x->max(), so the axis must have its final range before that
    // line is made.
    x->applyNiceNumbers();
    auto* half = Add(*chart, Line("half the players", quietColour, Qt::DashLine, 1.0), x, y);
    half->append(0.0, 50.0);
    half->append(x->max(), 50.0);
    y->setRange(0.0, 100.0);
    QString limit;
    // The caption mentions a limit on the session only when the report gives one as a number;
    // otherwise its place in the text stays empty.
    if (firstPlayers.value("session_plays").isDouble())
        limit = QString(", or after %1 plays").arg(Fixed(firstPlayers.value("session_plays").toDouble(), 0));
    return {"budget", "The budget curve",
            QString("Players sit down one after the other, each with %1 EUR, stake 0.20 a play from it and add "
                    "what each play paid, and leave when it no longer pays a stake%2. The curve is the share of "
                    "them still playing after each number of plays; where it crosses the dashed line, half have "
                    "left. The minutes are at the machine's pace, a full spin a paid play.<ul>%3</ul>")
                .arg(Fixed(firstPlayers.value("budget_eur").toDouble(), 2), limit, told),
            std::move(chart)};
}

}  // namespace

// The figures are built one after the other from the same read-only study, and the order of the
// calls is their order in the result. The study must hold at least one player, because several
// figures read the first one's report without checking.
std::vector<Figure> StudyFigures(const Study& study)
{
    std::vector<Figure> figures;
    // A figure holds its chart through a unique pointer, so it is passed by value and moved on,
    // never copied. One without a chart had no data and is left out without notice.
    auto keep = [&figures](Figure figure) {
        if (figure.chart) figures.push_back(std::move(figure));
    };
    // The comparison comes first, and only when the study is one; the remaining figures take one
    // player or several.
    if (study.comparison) keep(PlayersFigure(study));
    keep(RunningReturnFigure(study));
    keep(BlockFigure(study, "cycle_returns", "cycles_20000", "cycle-returns", "cycle", "cycles", 20000));
    keep(BlockFigure(study, "series_returns", "series_5000", "series-returns", "series", "series", 5000));
    keep(WinsFigure(study));
    keep(BudgetFigure(study));
    return figures;
}
