// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Accessibility.h"

#include "app/CKavrimDlg.h"

void NameForScreenReaders(CKavrimDlg& dlg)
{
    Ui::KavrimDlg& ui = dlg.ui;
    const auto name = [](QWidget* widget, const QString& text) { widget->setAccessibleName(text); };
    name(ui.display1055, QString::fromUtf8("Mensajes de la máquina"));
    name(ui.display1057, "Premio");
    name(ui.display1094, "Megapot");
    name(ui.display1058, QString::fromUtf8("Créditos de bono"));
    name(ui.display1095, "Cobros");
    name(ui.display1096, "Gastos");
    QWidget* lamps[5] = {ui.display1056, ui.display1070, ui.display1071, ui.display1083, ui.display1093};
    for (int i = 0; i < 5; ++i) name(lamps[i], QString::fromUtf8("Lámpara %1 del megapot").arg(i + 1));
}
