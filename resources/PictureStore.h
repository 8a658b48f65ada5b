// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

#include "resources/PictureCache.h"

// The machine's pictures drawn at one device pixel ratio and scale, each made when it is
// first asked for and then shared by whoever shows it. A picture comes from the picture
// cache when the cache holds it intact, and is drawn otherwise, exactly as RenderPicture
// draws it. A cache that was missing or could not be trusted is written anew: the pictures
// drawn for the screen go in as they are made, and once CompleteCacheWhenIdle has been
// called the others are drawn in idle time, one per pass of the event loop, and let go of
// again. Needs a QGuiApplication.
class CPictureStore {
public:
    CPictureStore(qreal devicePixelRatio, qreal scale, const QString& cacheFolder = PictureCacheFolder());
    ~CPictureStore();
    CPictureStore(const CPictureStore&) = delete;
    CPictureStore& operator=(const CPictureStore&) = delete;

    // The picture at PictureSize(id) x the ratio x the scale device pixels, with that ratio
    // set; a null pixmap for a number that is not a picture.
    const QPixmap& Picture(int id);
    // The picture, forgotten here: whoever takes it holds the only copy.
    QPixmap Take(int id);
    // Forgets every picture made; those still shown stay with whoever shows them.
    void Release();

    // Starts drawing what the cache still lacks, in idle time. Nothing to do when the cache
    // was whole or cannot be written.
    void CompleteCacheWhenIdle();
    // Whether the cache is being written (and the idle drawing not over).
    bool WritingCache() const { return writer != nullptr; }

    qreal Ratio() const { return ratio; }
    QString CacheFile() const { return path; }

    // How many files of pictures the cache folder keeps: this size, and the one used before
    // it (the window at another size, or full screen).
    static constexpr int keptCacheFiles = 2;

private:
    void OnIdle();
    QImage ImageForCache(int id);
    void StartWriting();

    qreal ratio;
    QString folder;
    QString key;
    QString path;
    std::vector<CachedPictureSize> sizes;
    std::unique_ptr<CPictureCacheReader> reader;
    std::unique_ptr<CPictureCacheWriter> writer;
    std::map<int, QPixmap> made;
    QTimer idle;
};
