// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>

#include "app/CNoticeStrip.h"
#include "app/CReadout.h"
#include "controls/display/CReadingAccessible.h"
#include "game/ScreenPlaces.h"
#include "machine/CMachine.h"
#include "machine/SymbolNames.h"
#include "ui_KavrimDlg.h"

namespace {

// The names a screen reader says are the program's texts, in the player's language.
QString Said(const char* spanish)
{
    return QCoreApplication::translate("Accessibility", spanish);
}

const char* const decorative = "kavrimDecorative";  // a property: a picture that tells nothing

QString SymbolName(const char* const* names, int count, int symbol)
{
    return symbol >= 0 && symbol < count ? QString::fromUtf8(names[symbol]) : QStringLiteral("?");
}

// The roles Qt cannot guess: a readout is text, the notice strip an alert that a reader
// reads when it appears, a decorative picture a separator that a reader passes by.
QAccessibleInterface* ScreenReadingRoles(const QString&, QObject* object)
{
    if (auto* readout = qobject_cast<CReadout*>(object))
        return new CReadingAccessible(readout, [readout]() { return readout->Reading(); });
    if (auto* strip = qobject_cast<CNoticeStrip*>(object))
        return new QAccessibleWidget(strip, QAccessible::AlertMessage);
    if (object->isWidgetType() && object->property(decorative).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    return nullptr;
}

}  // namespace

QString PayLineReading(const CMachine& machine)
{
    QStringList symbols;
    for (const auto& reel : machine.reels) symbols << SymbolName(baseSymbolNames, baseSymbolCount, reel[1]);
    return symbols.join(", ");
}

QString UpperBoardReading(const CMachine& machine)
{
    const QString rows[3] = {Said(QT_TRANSLATE_NOOP("Accessibility", "Abajo")),
                             Said(QT_TRANSLATE_NOOP("Accessibility", "En medio")),
                             Said(QT_TRANSLATE_NOOP("Accessibility", "Arriba"))};  // by level, 0 the bottom
    QStringList lines;
    for (int level = 2; level >= 0; --level) {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells << SymbolName(upperSymbolNames, upperSymbolCount, machine.upperBoard[3 * column + level]);
        lines << QString::fromUtf8("%1: %2.").arg(rows[level], cells.join(", "));
    }
    return lines.join(' ');
}

QString ReelButtonName(int reel, const QString& caption)
{
    const QString name = Said(QT_TRANSLATE_NOOP("Accessibility", "Rodillo %1")).arg(reel);
    return caption.isEmpty() ? name : name + ", " + caption;
}

void SetUpScreenReading(Ui::KavrimDlg& ui, QWidget* surface)
{
    [[maybe_unused]] static const bool roles = (QAccessible::installFactory(&ScreenReadingRoles), true);

    const auto name = [](QWidget* widget, const QString& text) { widget->setAccessibleName(text); };
    name(ui.messageDisplay, Said(QT_TRANSLATE_NOOP("Accessibility", "Mensajes de la máquina")));
    name(ui.prizeDisplay, Said(QT_TRANSLATE_NOOP("Accessibility", "Premio")));
    name(ui.megapotDisplay, "Megapot");
    name(ui.bonusDisplay, Said(QT_TRANSLATE_NOOP("Accessibility", "Créditos de bono")));
    name(ui.paidDisplay, Said(QT_TRANSLATE_NOOP("Accessibility", "Cobros")));
    name(ui.playedDisplay, Said(QT_TRANSLATE_NOOP("Accessibility", "Gastos")));
    QWidget* lamps[5] = {ui.lamp1Display, ui.lamp2Display, ui.lamp3Display, ui.lamp4Display, ui.lamp5Display};
    for (int i = 0; i < 5; ++i)
        name(lamps[i], Said(QT_TRANSLATE_NOOP("Accessibility", "Lámpara %1 del megapot")).arg(i + 1));
    QPushButton* reelButtons[3] = {ui.reel1Button, ui.reel2Button, ui.reel3Button};
    for (int i = 0; i < 3; ++i) name(reelButtons[i], ReelButtonName(i + 1, reelButtons[i]->text()));
    name(ui.banner, "Mirvo Slot");
    for (QWidget* separator : {ui.separatorAboveMessage, ui.separatorBelowMessage, ui.separatorBelowReels})
        separator->setProperty(decorative, true);

    // Over the pictures they read, in the client area's design pixels.
    auto* reels = new CReadout(Said(QT_TRANSLATE_NOOP("Accessibility", "Línea de pago")), surface);
    reels->setObjectName("payLineReadout");
    reels->setGeometry(reelsLeft, reelsTop, 3 * symbolWidth, 3 * symbolHeight);
    auto* board = new CReadout(Said(QT_TRANSLATE_NOOP("Accessibility", "Tablero superior")), surface);
    board->setObjectName("upperBoardReadout");
    board->setGeometry(boardLeft, boardTop, 3 * symbolWidth, 3 * symbolHeight);
}

void ReadMachine(QWidget* surface, const CMachine& machine)
{
    surface->findChild<CReadout*>("payLineReadout")->SetReading(PayLineReading(machine));
    surface->findChild<CReadout*>("upperBoardReadout")->SetReading(UpperBoardReading(machine));
}
