// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/display/CReadingAccessible.h"

#include <QWidget>

#include <utility>

// Serves a widget's reading to assistive technology through a callable supplied by the widget's
// owner. The queries call it anew each time, so whatever it captures must outlive this object.
// Changes travel the other way: TellChange compares the new reading with the last one told and
// sends an update event only when they differ.
CReadingAccessible::CReadingAccessible(QWidget* widget, std::function<QString()> reading)
    : QAccessibleWidget(widget, QAccessible::StaticText), reading(std::move(reading))
{}

void CReadingAccessible::TellChange(QWidget* widget, QString& told, const QString& now)
{
    if (!QAccessible::isActive() || now == told) return;
    // Built before told is overwritten, since the event needs both texts: from position 0 the
    // whole old reading gives way to the new one.
    QAccessibleTextUpdateEvent event(widget, 0, told, now);
    // Stored before sending, so a nested call with the same reading stops at the comparison above.
    told = now;
    QAccessible::updateAccessibility(&event);
}

void* CReadingAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State CReadingAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

QString CReadingAccessible::text(int startOffset, int endOffset) const
{
    const QString now = reading();
    // A negative or too large end means the end of the reading: for "12.5", text(2, 99) gives
    // ".5".
    if (endOffset < 0 || endOffset > now.size()) endOffset = static_cast<int>(now.size());
    if (startOffset < 0 || startOffset >= endOffset) return {};
    return now.mid(startOffset, endOffset - startOffset);
}

int CReadingAccessible::characterCount() const
{
    return static_cast<int>(reading().size());
}

// The reading does not map to places in the widget one to one (an LED row folds points and
// closes up spaces): every character stands for the whole widget.
QRect CReadingAccessible::characterRect(int offset) const
{
    return offset >= 0 && offset < characterCount() ? rect() : QRect();
}

int CReadingAccessible::offsetAtPoint(const QPoint& point) const
{
    return rect().contains(point) && characterCount() > 0 ? 0 : -1;
}

// The whole reading is one run without attributes; the offset just past the last character still
// counts as inside it.
QString CReadingAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = offset >= 0 && offset <= characterCount() ? characterCount() : 0;
    return {};
}

void CReadingAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}
