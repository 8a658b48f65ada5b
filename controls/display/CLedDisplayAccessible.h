// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class CLedDisplay;

// What assistive technology sees of an LED display: one piece of static text, named by the
// host (setAccessibleName: "Gastos", "Mensajes de la máquina"), whose text is what the row
// shows as a person reads it. Its cells stay out of the tree: they draw the text, they do
// not say it. The display announces a change of its text itself (CLedDisplay::Presented).
class CLedDisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CLedDisplayAccessible(CLedDisplay* display);

    // The factory the displays install once, the first time one is made.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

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

private:
    QString Reading() const;
};
