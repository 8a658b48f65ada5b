// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ArtFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

int fontId = -1;  // the font as registered, -1 while it is not
QString family;

QString ArtFamily()
{
    if (fontId < 0) {
        fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/kavrim/fonts/DejaVuSans-Bold.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
        family = families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
    }
    return family;
}

}  // namespace

void ReleaseArtFont()
{
    if (fontId >= 0) QFontDatabase::removeApplicationFont(fontId);
    fontId = -1;
}

QFont ArtFont(qreal pixelSize)
{
    QFont font(ArtFamily());
    font.setBold(true);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    // Outlines as drawn, not snapped to the grid of the screen that happens to render them.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
