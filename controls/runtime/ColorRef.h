// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/runtime/runtimeExport.h"

#include <QColor>

// The controls keep colours as 32-bit 0x00BBGGRR values (red in the low byte).
RUNTIME_EXPORT QColor ColorFromRef(int colorRef);
