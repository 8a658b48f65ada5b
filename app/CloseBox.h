// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QDialogButtonBox;
class QString;
class QWidget;

// The foot of a window that stays open beside the machine: one button, "Cerrar" in the
// window's words. It closes the window, and so does Escape anywhere in it, as in the
// machine's dialogs.
QDialogButtonBox* MakeCloseBox(QWidget& window, const QString& close);
