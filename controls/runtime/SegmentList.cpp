// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/runtime/SegmentList.h"

// Turns a text list of segment characters into a bit mask: the first function maps one character
// to a number, the second sets that bit.
int SegmentNamedBy(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'E') return 10 + (u - u'A');
    if (u >= u'a' && u <= u'e') return 10 + (u - u'a');
    return -1;
}

unsigned SegmentSet(const QString& list, int segmentCount)
{
    unsigned set = 0;
    for (QChar c : list) {
        const int segment = SegmentNamedBy(c);
        // Repeats change nothing: "3a3" with 14 segments gives bits 3 and 10, 0x408.
        if (segment >= 0 && segment < segmentCount) set |= 1u << segment;
    }
    return set;
}
