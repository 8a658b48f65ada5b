// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CReadout.h"

#include "controls/display/CReadingAccessible.h"

CReadout::CReadout(const QString& name, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(name);
}

void CReadout::SetReading(const QString& now)
{
    reading = now;
    CReadingAccessible::TellChange(this, told, reading);
}
