// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/PageText.h"

#include <QLocale>
#include <cmath>

// Turns text and numbers into the strings the page is built from; the number writers share one
// rule, NAN becomes "-".
QString Html(const QString& text)
{
    return text.toHtmlEscaped();
}

QString Fixed(double value, int decimals, const QString& unit)
{
    return std::isnan(value) ? QString("-") : QString::number(value, 'f', decimals) + unit;
}

QString Count(double value)
{
    return std::isnan(value) ? QString("-") : QLocale(QLocale::English).toString(static_cast<qlonglong>(value));
}

QString Share(double percent)
{
    // With two decimals 0.004 would read "0.00 %", as if nothing; here it stays "0.004 %".
    if (percent > 0.0 && percent < 0.01) return QString::number(percent, 'g', 3) + " %";
    return Fixed(percent, 2, " %");
}
