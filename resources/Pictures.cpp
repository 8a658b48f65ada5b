// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/Pictures.h"

#include "resources/BadgeArt.h"
#include "resources/LightsArt.h"
#include "resources/PayPanelArt.h"
#include "resources/PictureTable.h"
#include "resources/SymbolArt.h"
#include "resources/SymbolDrawings.h"

#include <QPainter>
#include <QtMath>

namespace {

void Paint(QPainter& painter, const PictureRecipe& recipe)
{
    const qreal width = recipe.width;
    const qreal height = recipe.height;
    switch (recipe.kind) {
    case PictureKind::Symbol:
    case PictureKind::LitSymbol:
        PaintSymbolCell(painter, recipe.drawings.front(), QPointF(0, 0), recipe.kind == PictureKind::LitSymbol);
        break;
    case PictureKind::Strip:
        for (std::size_t i = 0; i < recipe.drawings.size(); ++i)
            PaintSymbolCell(painter, recipe.drawings[i], QPointF(0, qreal(i) * symbolHeight), false);
        break;
    case PictureKind::PayPanel: PaintPayPanel(painter, recipe.variant); break;
    case PictureKind::Lamp: PaintLamp(painter, recipe.variant == 1); break;
    case PictureKind::Marker: PaintPayLineMarker(painter, width, height, recipe.variant == 1); break;
    case PictureKind::Separator: PaintSeparator(painter, width, height); break;
    case PictureKind::Banner: PaintBanner(painter, width, height); break;
    case PictureKind::About: PaintAboutPicture(painter, width, height); break;
    case PictureKind::Icon: PaintIcon(painter, width); break;
    }
}

QSize DeviceSize(const QSize& logical, qreal devicePixelRatio)
{
    return QSize(qCeil(logical.width() * devicePixelRatio - 0.001), qCeil(logical.height() * devicePixelRatio - 0.001));
}

}  // namespace

const std::vector<int>& PictureIds()
{
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const PictureRecipe& recipe : PictureTable()) all.push_back(recipe.id);
        return all;
    }();
    return ids;
}

Q_LOGGING_CATEGORY(picturesLog, "kavrim.pictures", QtWarningMsg)

QSize PictureSize(int id)
{
    const PictureRecipe* recipe = FindRecipe(id);
    return recipe ? QSize(recipe->width, recipe->height) : QSize();
}

QPixmap RenderPicture(int id, qreal devicePixelRatio)
{
    const PictureRecipe* recipe = FindRecipe(id);
    if (!recipe) {
        qCWarning(picturesLog, "no picture %d", id);
        return QPixmap();
    }
    if (devicePixelRatio <= 0) return QPixmap();
    QPixmap picture(DeviceSize(QSize(recipe->width, recipe->height), devicePixelRatio));
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Paint(painter, *recipe);
    return picture;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int side : {16, 20, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintIcon(painter, side);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
