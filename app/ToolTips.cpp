// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ToolTips.h"

#include <initializer_list>

#include <QHelpEvent>
#include <QToolTip>

#include "app/MoneyText.h"
#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "ui_KavrimDlg.h"

namespace {

// Answers a lamp's tooltip from the machine at the moment the pointer rests on it.
class CLampTips : public QObject {
public:
    CLampTips(const CMachine& machine, QWidget* lamps[5]) : QObject(lamps[0]->parentWidget()), machine(machine)
    {
        for (int i = 0; i < 5; ++i) {
            this->lamps[i] = lamps[i];
            lamps[i]->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip) return false;
        for (int i = 0; i < 5; ++i) {
            if (watched != lamps[i]) continue;
            const auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), LampToolTip(machine, i), lamps[i]);
            return true;
        }
        return false;
    }

private:
    const CMachine& machine;
    QWidget* lamps[5] = {};
};

}  // namespace

QString LampToolTip(const CMachine& machine, int lamp)
{
    const int value = machine.megapotLamps[lamp];
    QString tip = QString::fromUtf8("Lámpara %1 del megapot, vale %2: ").arg(lamp + 1).arg(value);
    if (value != 0) return tip + QString::fromUtf8("paga %1 €").arg(Euros(upperStepEuros * value));
    if (machine.megapot >= megapotPaysFrom)
        return tip + QString::fromUtf8("paga el megapot entero (%1 €)").arg(Euros(machine.megapot));
    return tip + QString::fromUtf8("el megapot aún no llega a %1 €; la luz pasa a la última lámpara")
                     .arg(Euros(megapotPaysFrom));
}

void SetUpToolTips(Ui::KavrimDlg& ui, const CMachine& machine)
{
    const auto tip = [](QWidget* widget, const char* text) { widget->setToolTip(QString::fromUtf8(text)); };
    tip(ui.playButton, "Jugar: una jugada, o doblar el premio que se muestra");
    tip(ui.collectButton, "Cobrar el premio (un premio superior, de paso en paso)");
    tip(ui.reel1Button, "Rodillo 1: retenerlo o avanzarlo cuando la máquina lo ofrece");
    tip(ui.reel2Button, "Rodillo 2: retenerlo o avanzarlo cuando la máquina lo ofrece");
    tip(ui.reel3Button, "Rodillo 3: retenerlo o avanzarlo cuando la máquina lo ofrece");
    tip(ui.upperButton, "Juego superior: jugar un crédito de bono, cambiar un paso por créditos o parar una "
                        "sorpresa");
    tip(ui.messageDisplay, "Mensajes de la máquina");
    tip(ui.prizeDisplay, "Premio");
    tip(ui.megapotDisplay, "Megapot");
    tip(ui.bonusDisplay, "Créditos de bono");
    tip(ui.paidDisplay, "Cobros: lo cobrado en esta partida");
    tip(ui.playedDisplay, "Gastos: lo jugado en esta partida");
    // A meter's caption says what the meter says.
    ui.paidLabel->setToolTip(ui.paidDisplay->toolTip());
    ui.playedLabel->setToolTip(ui.playedDisplay->toolTip());
    // The frames round the meters, the separators and the banner are drawn over the meters
    // they stand by: they let the pointer through, so that the meter under it answers.
    for (QWidget* decoration :
         std::initializer_list<QWidget*>{ui.moneyFrame, ui.bonusFrame, ui.separatorAboveMessage,
                                         ui.separatorBelowMessage, ui.separatorBelowReels, ui.banner})
        decoration->setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget* lamps[5] = {ui.lamp1Display, ui.lamp2Display, ui.lamp3Display, ui.lamp4Display, ui.lamp5Display};
    new CLampTips(machine, lamps);
}
