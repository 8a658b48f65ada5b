// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

class QChart;

// A chart drawn offscreen, `size` logical pixels, as an SVG document titled `title`.
QByteArray ChartSvg(std::unique_ptr<QChart> chart, QSize size, const QString& title);
