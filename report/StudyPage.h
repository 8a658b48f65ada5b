// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include "report/StudyJson.h"

// The page of a study: what was played, the main figures of each player in one table, the
// players side by side (a comparison), and every figure with what it shows. One HTML file
// that holds everything it shows, its pictures as SVG inside it: it opens offline, with no
// script. `source` names the JSON report it was drawn from.
QByteArray StudyPage(const Study& study, const QString& source, const QString& version);
