// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CMetersWindow.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CValuesKeeper.h"
#include "app/MoneyText.h"
#include "machine/CMachine.h"
#include "machine/PayTable.h"

namespace {

// One read-only row: the caption and a label named after what it shows.
QLabel* AddRow(QFormLayout* form, const QString& caption, const char* name)
{
    auto* figure = new QLabel;
    figure->setObjectName(name);
    figure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(caption, figure);
    return figure;
}

}  // namespace

CMetersWindow::CMetersWindow(QWidget* parent, const CMachine& machine, const CValuesKeeper& values)
    : QWidget(parent, Qt::Window), machine(machine), values(values)
{
    setWindowTitle(tr("Contadores"));

    auto* lifetime = new QGroupBox(tr("Desde que la máquina empezó (archivo de valores)"));
    auto* lifetimeRows = new QFormLayout(lifetime);
    AddRow(lifetimeRows, tr("Jugadas"), "plays");
    AddRow(lifetimeRows, tr("Dinero jugado"), "played");
    AddRow(lifetimeRows, tr("Dinero pagado"), "paid");
    AddRow(lifetimeRows, tr("Retorno"), "return");
    AddRow(lifetimeRows, tr("Banca"), "bank");
    AddRow(lifetimeRows, tr("Créditos de bono"), "bonus");
    AddRow(lifetimeRows, tr("Megapot"), "megapot");

    auto* run = new QGroupBox(tr("Esta partida"));
    auto* runRows = new QFormLayout(run);
    // The meters under the names the cabinet prints on them.
    AddRow(runRows, "COBROS", "runPaid");
    AddRow(runRows, "GASTOS", "runPlayed");

    auto* file = new QGroupBox(tr("Archivo de valores"));
    auto* fileRows = new QFormLayout(file);
    QLabel* path = AddRow(fileRows, tr("Guardado en"), "file");
    path->setWordWrap(true);
    path->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AddRow(fileRows, tr("Se puede guardar"), "saving");

    auto* close = new QDialogButtonBox;
    connect(close->addButton(tr("Cerrar"), QDialogButtonBox::RejectRole), &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lifetime);
    layout->addWidget(run);
    layout->addWidget(file);
    layout->addWidget(close);

    // The machine changes under the window while it is open.
    refresh.setInterval(500);
    connect(&refresh, &QTimer::timeout, this, [this]() { Refresh(); });
    Refresh();
}

void CMetersWindow::Refresh()
{
    const CMachine& m = machine;
    const auto set = [this](const char* name, const QString& text) { findChild<QLabel*>(name)->setText(text); };
    // The counters count 0.20 units: every play is one unit staked, and what was paid is
    // counted in units as the payments moved them.
    set("plays", QString::number(m.totalPlays));
    set("played", EurosWithUnit(m.totalPlays * stakeEuros));
    set("paid", EurosWithUnit(m.paidUnits * stakeEuros));
    set("return", m.totalPlays > 0 ? Percent(100.0 * m.paidUnits / m.totalPlays) : QString::fromUtf8("—"));
    set("bank", EurosWithUnit(m.Bank()));
    set("bonus", QString::number(m.bonus));
    set("megapot", EurosWithUnit(m.megapot));
    set("runPaid", EurosWithUnit(m.moneyPaid));
    set("runPlayed", EurosWithUnit(m.moneyPlayed));
    set("file", values.Path());
    set("saving", values.SaveWorks() ? tr("sí") : tr("no: los contadores no se guardan"));
}

QString CMetersWindow::Figure(const char* name) const
{
    const QLabel* figure = findChild<QLabel*>(name);
    return figure ? figure->text() : QString();
}

void CMetersWindow::showEvent(QShowEvent* event)
{
    Refresh();
    refresh.start();
    QWidget::showEvent(event);
}

void CMetersWindow::hideEvent(QHideEvent* event)
{
    refresh.stop();
    QWidget::hideEvent(event);
}
