// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ToolTips.h"

#include <initializer_list>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "app/MoneyText.h"
#include "machine/CMachine.h"
#include "machine/PayTable.h"
#include "ui_KavrimDlg.h"

namespace {

// The context of the tooltips in the catalogues.
struct ToolTip {
    Q_DECLARE_TR_FUNCTIONS(ToolTip)
};

/* TRANSLATOR ToolTip

   A tooltip names the machine's word printed on its button or meter (JUGAR, COBRAR, JUEGO
   SUPERIOR, RETENCION, AVANCE, BONUS, COBROS, GASTOS), untranslated, with its meaning in
   brackets, as the guide does: the comment of the Guide context is the glossary of the
   machine's words.
*/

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
    if (value != 0)
        return ToolTip::tr("Lámpara %1 del megapot, vale %2: paga %3")
            .arg(lamp + 1)
            .arg(value)
            .arg(EurosWithUnit(upperStepEuros * value));
    if (machine.megapot >= megapotPaysFrom)
        return ToolTip::tr("Lámpara %1 del megapot, vale 0: paga el megapot entero (%2)")
            .arg(lamp + 1)
            .arg(EurosWithUnit(machine.megapot));
    return ToolTip::tr("Lámpara %1 del megapot, vale 0: el megapot aún no llega a %2; la luz pasa a la última "
                       "lámpara")
        .arg(lamp + 1)
        .arg(EurosWithUnit(megapotPaysFrom));
}

// The tooltips say in the player's language what each part is; in another language than
// Spanish they name the buttons and meters by the words the cabinet prints on them.
void SetUpToolTips(Ui::KavrimDlg& ui, const CMachine& machine)
{
    ui.playButton->setToolTip(ToolTip::tr("Jugar: una jugada, o doblar el premio que se muestra"));
    ui.collectButton->setToolTip(ToolTip::tr("Cobrar el premio (un premio superior, de paso en paso)"));
    QWidget* reels[3] = {ui.reel1Button, ui.reel2Button, ui.reel3Button};
    for (int i = 0; i < 3; ++i)
        reels[i]->setToolTip(ToolTip::tr("Rodillo %1: retenerlo o avanzarlo cuando la máquina lo ofrece").arg(i + 1));
    ui.upperButton->setToolTip(ToolTip::tr("Juego superior: jugar un crédito de bono, cambiar un paso por créditos "
                                           "de bono, o parar la luz del megapot o una sorpresa"));
    ui.messageDisplay->setToolTip(ToolTip::tr("Mensajes de la máquina"));
    ui.prizeDisplay->setToolTip(ToolTip::tr("Premio: el premio que espera a ser cobrado"));
    ui.megapotDisplay->setToolTip(ToolTip::tr("Megapot: el bote de la máquina"));
    ui.bonusDisplay->setToolTip(ToolTip::tr("Créditos de bono: cada uno, una jugada del juego superior"));
    ui.paidDisplay->setToolTip(ToolTip::tr("Cobros: el dinero cobrado en esta partida"));
    ui.playedDisplay->setToolTip(ToolTip::tr("Gastos: el dinero jugado en esta partida"));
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
