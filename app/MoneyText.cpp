// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MoneyText.h"

QString Euros(double euros)
{
    return QString::asprintf("%.2f", euros);
}

QString EurosWithUnit(double euros)
{
    return QString::fromUtf8("%1 €").arg(Euros(euros));
}
