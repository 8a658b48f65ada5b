// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChart>
#include <QString>
#include <memory>
#include <vector>

#include "report/StudyJson.h"

// The figures of the page, each a chart of Qt Charts with what it shows told beside it. A
// study of several players draws each of them in every figure, and adds their returns'
// differences side by side.
struct Figure {
    QString id;  // "running-return": the figure's name in the page and its files
    QString title;
    QString caption;  // HTML: what the figure shows and how to read it
    std::unique_ptr<QChart> chart;
};

// Every figure the study's reports hold the figures for, in the page's order: the players
// side by side (a comparison), the running return (when the run kept its cycles, as
// --report does), the cycles' and the series' returns against their floors, the wins by
// amount and the budget curve (with --budget).
std::vector<Figure> StudyFigures(const Study& study);
