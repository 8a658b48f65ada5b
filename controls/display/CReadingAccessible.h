// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/display/displayExport.h"

#include <QAccessibleWidget>

#include <functional>

// What assistive technology sees of a widget that shows one short reading, such as an LED
// display: one piece of static text, named by the host (setAccessibleName: "Gastos"), whose
// text is the reading, asked for whenever it is wanted. Whatever the widget is made of
// stays out of the tree: its parts draw the reading, they do not say it. The widget tells
// of a change itself, through TellChange.
class DISPLAY_EXPORT CReadingAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    CReadingAccessible(QWidget* widget, std::function<QString()> reading);

    // Tells assistive technology that the reading of `widget` is now `now`, when it is not
    // what it was last told (`told`, which it keeps up to date). Nothing while no assistive
    // technology listens.
    static void TellChange(QWidget* widget, QString& told, const QString& now);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Read-only text without a caret or a selection.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

    using QAccessibleWidget::text;

private:
    std::function<QString()> reading;
};
