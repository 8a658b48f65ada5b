// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Cifrax/Cifrax.h"

namespace {

// 6915 x 1305 twips, cell 0 at 60, 0 with 840 x 1305.
const CDisplayTraits cifraxTraits{
    .designSize = QSize(461, 87),
    .firstCell = QRect(4, 0, 56, 87),
    .foldPoints = true,
    .markGroupCell = true,
    .drawSet = QStringLiteral("0123456789. "),
    .cellsFollowHeight = true,
    .blackGround = true,
};

}  // namespace

Cifrax::Cifrax(QWidget* parent) : CLedDisplay(cifraxTraits, parent)
{
    // Called from this body, not the base constructor, because virtual calls reach Cifrax's
    // overrides only once the base part is built.
    CreateFirstCell();
}

QWidget* Cifrax::NewCell()
{
    // led() casts each cell to Cifrel without a check, so this must create nothing else.
    return new Cifrel(this);
}

void Cifrax::CellValor(int i, const QString& val)
{
    led(i)->Valor(val);
}

void Cifrax::CellCarac(int i, const QString& val)
{
    led(i)->Carac(val);
}

void Cifrax::CellSetColor(int i, int onn, int off)
{
    led(i)->SetColor(onn, off);
}

QString Cifrax::CellReads(QChar character) const
{
    const QString value(character);
    // Point and space have no entry in the digit table, so they are let through by name; "7"
    // passes by its list "543", while "A" reads as a space.
    const bool drawn = character == u'.' || character == u' ' || !Cifrel::DigitSegments(value).isEmpty();
    return drawn ? value : QStringLiteral(" ");
}

QString Cifrax::CellReadsSegments(const QString& list) const
{
    // A list matching no digit, such as "06", gives an empty string, not the space CellReads
    // returns.
    return Cifrel::DigitDrawnBy(list);
}
