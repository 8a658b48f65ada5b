// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/PictureStore.h"

#include "resources/Pictures.h"

#include <QDateTime>

CPictureStore::CPictureStore(qreal devicePixelRatio, qreal scale, const QString& cacheFolder)
    : ratio(devicePixelRatio * scale), folder(cacheFolder), key(PictureCacheKey(devicePixelRatio, scale))
{
    path = QString("%1/pictures-%2x%3.cache").arg(folder).arg(devicePixelRatio, 0, 'g', 6).arg(scale, 0, 'g', 6);
    for (int id : PictureIds()) sizes.push_back({id, RenderedPictureSize(id, ratio)});
    reader = CPictureCacheReader::Open(path, key, sizes);
    if (reader) {
        // The sizes used last are the last to be dropped.
        QFile(path).setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    } else {
        StartWriting();
    }
    idle.setInterval(0);
    QObject::connect(&idle, &QTimer::timeout, [this]() { OnIdle(); });
}

CPictureStore::~CPictureStore() = default;

void CPictureStore::StartWriting()
{
    if (!writer) writer = CPictureCacheWriter::Create(path, key, sizes);
}

const QPixmap& CPictureStore::Picture(int id)
{
    if (const auto known = made.find(id); known != made.end()) return known->second;
    QPixmap picture;
    if (QImage image = reader ? reader->Read(id) : QImage(); !image.isNull()) {
        image.setDevicePixelRatio(ratio);
        // Taken over, not copied: the image's pixels become the pixmap's.
        picture = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    } else {
        // A damaged picture spoils the file: it is written anew, this picture drawn.
        if (reader && !PictureSize(id).isEmpty()) StartWriting();
        picture = RenderPicture(id, ratio);
    }
    static const QPixmap none;
    if (picture.isNull()) return none;
    if (writer && !writer->Has(id)) writer->Add(id, picture.toImage());
    return made[id] = picture;
}

QPixmap CPictureStore::Take(int id)
{
    QPixmap picture = Picture(id);
    made.erase(id);
    return picture;
}

void CPictureStore::Release()
{
    made.clear();
}

void CPictureStore::CompleteCacheWhenIdle()
{
    if (writer) idle.start();
}

QImage CPictureStore::ImageForCache(int id)
{
    if (const auto known = made.find(id); known != made.end()) return known->second.toImage();
    if (QImage image = reader ? reader->Read(id) : QImage(); !image.isNull()) return image;
    return RenderPicture(id, ratio).toImage();
}

void CPictureStore::OnIdle()
{
    if (!writer) {
        idle.stop();
        return;
    }
    for (const CachedPictureSize& picture : sizes) {
        if (writer->Has(picture.id)) continue;
        if (!writer->Add(picture.id, ImageForCache(picture.id))) break;
        return;  // one picture a pass: the window stays responsive
    }
    idle.stop();
    const bool written = writer->Finish();
    writer.reset();
    if (!written) return;
    DropOldPictureCaches(folder, path, keptCacheFiles);
    // Pictures asked for from now on come from the new file.
    reader = CPictureCacheReader::Open(path, key, sizes);
    ReleaseArt();
}
