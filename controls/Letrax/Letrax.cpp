// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Letrax/Letrax.h"

namespace {

// 2550 x 555 twips, cell 0 at 0, 15 with 360 x 525 (its 540-twip height cut to 525, which
// loses only an empty strip). The ground between cells is the window's own colour.
const CDisplayTraits letraxTraits{
    .designSize = QSize(170, 37),
    .firstCell = QRect(0, 1, 24, 35),
    .foldPoints = false,
    .markGroupCell = false,
    .drawSet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789_-./\\()&?* ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    .cellsFollowHeight = false,
    .blackGround = false,
};

}  // namespace

Letrax::Letrax(QWidget* parent) : CLedDisplay(letraxTraits, parent)
{
    CreateFirstCell();
}

QWidget* Letrax::NewCell()
{
    return new Letrel(this);
}

void Letrax::CellValor(int i, const QString& val)
{
    led(i)->Valor(val);
}

void Letrax::CellCarac(int i, const QString& val)
{
    led(i)->Carac(val);
}

void Letrax::CellSetColor(int i, int onn, int off)
{
    led(i)->SetColor(onn, off);
}

QString Letrax::CellReads(QChar character) const
{
    const QString value(character);
    const bool drawn = character == u'.' || character == u' ' || !Letrel::CharacterSegments(value.toLower()).isEmpty();
    return drawn ? value : QStringLiteral(" ");
}

QString Letrax::CellReadsSegments(const QString& list) const
{
    return Letrel::CharacterDrawnBy(list);
}
