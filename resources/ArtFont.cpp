// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ArtFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString ArtFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/kavrim/fonts/DejaVuSans-Bold.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
    }();
    return family;
}

}  // namespace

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
