// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/runtime/runtimeExport.h"

#include <QChar>
#include <QString>

// The segment that one character of a segment list names: "0" to "9" that number, "A" to
// "E" in either case 10 to 14. Any other character names none and gives -1.
RUNTIME_EXPORT int SegmentNamedBy(QChar c);

// The set of segments below `segmentCount` that a list names, one bit per segment, so that
// two lists that light the same segments compare equal whatever their order.
RUNTIME_EXPORT unsigned SegmentSet(const QString& list, int segmentCount);
