// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/Pictures.h"

#include "resources/ArtFont.h"
#include "resources/BadgeArt.h"
#include "resources/LightsArt.h"
#include "resources/PayPanelArt.h"
#include "resources/PictureIds.h"
#include "resources/PictureTable.h"
#include "resources/SymbolArt.h"
#include "resources/SymbolDrawings.h"

#include <malloc.h>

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

// Qt keeps some state from the first pay panel it letters at the design size with the font
// just registered, and draws the BAR plates of every later panel a shade differently (up to
// 4 levels, on a few hundred pixels). One panel drawn first and thrown away makes every
// picture come out the same, whatever was drawn before it, so that a picture from the cache
// is the picture drawn afresh.
bool settled = false;  // since the font was last registered

void SettleLettering()
{
    if (settled) return;
    settled = true;
    QImage scrap(PictureSize(payPanelNoneLit), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scrap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintPayPanel(painter, -1);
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

QSize RenderedPictureSize(int id, qreal devicePixelRatio)
{
    return DeviceSize(PictureSize(id), devicePixelRatio);
}

QPixmap RenderPicture(int id, qreal devicePixelRatio)
{
    const PictureRecipe* recipe = FindRecipe(id);
    if (!recipe) {
        qCWarning(picturesLog, "no picture %d", id);
        return QPixmap();
    }
    if (devicePixelRatio <= 0) return QPixmap();
    SettleLettering();
    QPixmap picture(DeviceSize(QSize(recipe->width, recipe->height), devicePixelRatio));
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Paint(painter, *recipe);
    return picture;
}

void ReleaseArt()
{
    ReleaseDrawings();
    ReleaseArtFont();
    settled = false;
    // What drawing took from the heap and gave back, back to the system.
    malloc_trim(0);
}
