// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryFile>

#include <memory>
#include <vector>

// Rendered pictures kept between runs, so that a start copies them instead of drawing them
// again. One file holds one set of pictures drawn one way (a device pixel ratio and a scale,
// or the icon's sizes); its key names the program's version, the art and the way, and a file
// with another key is not used. The pictures are kept as the raw premultiplied pixels Qt
// draws into, each with its own checksum, so any one of them can be read when it is first
// needed and checked before it is used.
//
// Nothing here is ever an error for the player: a file that is missing, unreadable, cut
// short, from another version or of the wrong size is not opened, and a file that cannot be
// written is simply not written (kavrim.pictures says why, as info).

// $XDG_CACHE_HOME/kavrim, by default ~/.cache/kavrim.
QString PictureCacheFolder();

// The key of the pictures drawn at a device pixel ratio and a scale by this program.
QString PictureCacheKey(qreal devicePixelRatio, qreal scale);

// What a file holds: one picture's number and its size in device pixels.
struct CachedPictureSize {
    int id;
    QSize size;
};

// A cache file opened for reading. Open checks the key, the list of pictures and their sizes,
// the file's length and the checksum of its index; Read checks the picture's own checksum.
class CPictureCacheReader {
public:
    // Null when the file is missing or cannot be trusted.
    static std::unique_ptr<CPictureCacheReader> Open(const QString& path, const QString& key,
                                                     const std::vector<CachedPictureSize>& pictures);

    // The picture, in QImage::Format_ARGB32_Premultiplied; a null image when it is not in the
    // file or its pixels do not match their checksum.
    QImage Read(int id);

    struct Entry {
        int id;
        int width;
        int height;
        qint64 offset;
        quint64 checksum;
    };

private:
    QFile file;
    std::vector<Entry> entries;
};

// A cache file being written: the pictures in any order, then Finish, which makes the file
// appear whole under its name or not at all. It is not forced to the disk: a file that a
// crash leaves short or garbled fails its checks at the next start and is written again.
class CPictureCacheWriter {
public:
    // Null when the folder or the file cannot be made.
    static std::unique_ptr<CPictureCacheWriter> Create(const QString& path, const QString& key,
                                                       const std::vector<CachedPictureSize>& pictures);

    // Adds a picture of the list, at its size; anything else is ignored. False once writing
    // has failed.
    bool Add(int id, const QImage& image);
    bool Has(int id) const;
    bool Complete() const;
    // Puts the file in place once every picture is in it; otherwise leaves none. True when
    // the file is in place.
    bool Finish();

private:
    explicit CPictureCacheWriter(const QString& path) : path(path), file(path + ".XXXXXX") {}
    bool Failed(const QString& why);

    QString path;
    QTemporaryFile file;  // beside the file, renamed over it when whole
    QString key;
    std::vector<CPictureCacheReader::Entry> entries;  // offset 0: not written yet
    bool failed = false;
};

// Keeps at most `kept` cache files of pictures in the folder: the newest ones, the file just
// written among them. Old scales and ratios go first.
void DropOldPictureCaches(const QString& folder, const QString& keep, int kept);
