// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ValuesLog.h"

// Failures are warnings and a recovery is news; where the counters are kept is only said
// when asked for (QT_LOGGING_RULES="kavrim.values.debug=true").
Q_LOGGING_CATEGORY(kavrimValues, "kavrim.values", QtInfoMsg)
