// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// Where the counters are kept, and every failure to keep them.
Q_DECLARE_LOGGING_CATEGORY(kavrimValues)
