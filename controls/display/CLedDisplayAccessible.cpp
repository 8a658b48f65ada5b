// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/display/CLedDisplayAccessible.h"

#include "controls/display/CLedDisplay.h"

// Answers accessibility queries about an LED display as one read-only text. Text queries go
// through Reading(), which asks the display for shownText() afresh and keeps no copy. An offset
// taken from one answer may therefore lie past the end of the next, so the offset methods check
// their range against the current reading.
CLedDisplayAccessible::CLedDisplayAccessible(CLedDisplay* display) : QAccessibleWidget(display, QAccessible::StaticText)
{}

// Returns null for an object that is not a CLedDisplay, which leaves it to Qt's other factories.
QAccessibleInterface* CLedDisplayAccessible::Create(const QString&, QObject* object)
{
    auto* display = qobject_cast<CLedDisplay*>(object);
    return display != nullptr ? new CLedDisplayAccessible(display) : nullptr;
}

void* CLedDisplayAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast moves the pointer to the second base; a bare this turned into void* would address
    // the wrong subobject.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State CLedDisplayAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

QString CLedDisplayAccessible::Reading() const
{
    // The static cast holds because the constructor accepts nothing but a CLedDisplay.
    return static_cast<const CLedDisplay*>(widget())->shownText();
}

QString CLedDisplayAccessible::text(int startOffset, int endOffset) const
{
    const QString reading = Reading();
    // With the reading "0.00", text(1, -1) ends at 4 and gives ".00", while text(4, -1) gives an
    // empty string.
    if (endOffset < 0 || endOffset > reading.size()) endOffset = static_cast<int>(reading.size());
    if (startOffset < 0 || startOffset >= endOffset) return {};
    return reading.mid(startOffset, endOffset - startOffset);
}

int CLedDisplayAccessible::characterCount() const
{
    return static_cast<int>(Reading().size());
}

// The reading does not map to cells one to one (points fold, spaces close up): every
// character stands for the whole row.
QRect CLedDisplayAccessible::characterRect(int offset) const
{
    return offset >= 0 && offset < characterCount() ? rect() : QRect();
}

int CLedDisplayAccessible::offsetAtPoint(const QPoint& point) const
{
    return rect().contains(point) && characterCount() > 0 ? 0 : -1;
}

QString CLedDisplayAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = offset >= 0 && offset <= characterCount() ? characterCount() : 0;
    return {};
}

void CLedDisplayAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}
