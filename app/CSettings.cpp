// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CSettings.h"

#include "app/WindowScale.h"

namespace {

const char* const windowSizeKey = "window/size";
const char* const fitToScreenValue = "fit";

}  // namespace

CSettings::CSettings() : store(QSettings::NativeFormat, QSettings::UserScope, "kavrim", "kavrim") {}

int CSettings::WindowSize() const
{
    const QString value = store.value(windowSizeKey).toString();
    if (value == fitToScreenValue) return fitToScreen;
    bool number = false;
    const int percent = value.toInt(&number);
    if (!number) return noChoice;
    for (int offered : sizeChoices)
        if (percent == offered) return percent;
    return noChoice;
}

void CSettings::SetWindowSize(int choice)
{
    if (choice == fitToScreen)
        store.setValue(windowSizeKey, fitToScreenValue);
    else
        store.setValue(windowSizeKey, choice);
    store.sync();
}
