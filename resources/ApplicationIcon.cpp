// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/BadgeArt.h"
#include "resources/PictureCache.h"
#include "resources/Pictures.h"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr int sides[] = {16, 20, 24, 32, 48, 64, 128, 256};

std::vector<CachedPictureSize> Sizes()
{
    std::vector<CachedPictureSize> sizes;
    for (int side : sides) sizes.push_back({side, QSize(side, side)});
    return sizes;
}

QString CacheFile()
{
    return PictureCacheFolder() + "/icon.cache";
}

QString CacheKey()
{
    return PictureCacheKey(1, 1) + ", icon";
}

QPixmap DrawIcon(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintIcon(painter, side);
    return pixmap;
}

// One size as drawn: from the cache, or null when it is not there whole.
QPixmap CachedSize(int side)
{
    const auto reader = CPictureCacheReader::Open(CacheFile(), CacheKey(), Sizes());
    QImage image = reader ? reader->Read(side) : QImage();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

// Every size, from the cache; drawn and kept there when it does not have them all.
QIcon AllSizes()
{
    std::vector<QPixmap> pixmaps;
    for (int side : sides) {
        pixmaps.push_back(CachedSize(side));
        if (pixmaps.back().isNull()) break;
    }
    if (pixmaps.size() != std::size(sides) || pixmaps.back().isNull()) {
        pixmaps.clear();
        const auto writer = CPictureCacheWriter::Create(CacheFile(), CacheKey(), Sizes());
        for (int side : sides) {
            pixmaps.push_back(DrawIcon(side));
            if (writer) writer->Add(side, pixmaps.back().toImage());
        }
        if (writer) writer->Finish();
    }
    QIcon icon;
    for (const QPixmap& pixmap : pixmaps) icon.addPixmap(pixmap);
    return icon;
}

// The icon as a plain QIcon of its sizes would be, made when asked for and let go of after.
// The window system asks for each size once, when a window is given the icon.
class CCachedIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const bool drawnSize =
            size.width() == size.height() && std::count(std::begin(sides), std::end(sides), size.width());
        if (drawnSize && mode == QIcon::Normal && state == QIcon::Off)
            if (QPixmap cached = CachedSize(size.width()); !cached.isNull()) return cached;
        return AllSizes().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        AllSizes().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return AllSizes().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int side : sides) sizes.push_back(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new CCachedIconEngine; }
    QString key() const override { return QStringLiteral("kavrim"); }
};

}  // namespace

QIcon ApplicationIcon()
{
    return QIcon(new CCachedIconEngine);
}
