// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MoneyText.h"

#include <QCoreApplication>
#include <QLocale>

// Formats amounts and shares through a QLocale built at each call, so a changed default locale
// shows in the next text.
QString EurosWithUnit(double euros)
{
    return QLocale().toCurrencyString(euros, QString::fromUtf8("€"), 2);
}

QString Percent(double percent)
{
    return QCoreApplication::translate("MoneyText", "%1 %").arg(QLocale().toString(percent, 'f', 2));
}
