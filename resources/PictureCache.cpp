// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/PictureCache.h"

#include "resources/ArtHash.h"
#include "resources/Pictures.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

// The layout of a file, in the machine's own byte order (the cache never leaves it):
//   magic "KVRMPIC1", key length, picture count         16 bytes
//   key, UTF-8, padded with zeros to a multiple of 8
//   one index entry per picture, in the order asked for  32 bytes each
//   checksum of everything above                         8 bytes
//   the pictures' pixels, one after another, in the order they were written

namespace {

// Stores a fixed list of pictures in one file and reads them back one at a time. A writer reserves
// room for the index, appends pixels as pictures come and notes where each went; at the end it
// fills in the index and renames the temporary file into place. A reader checks the index against
// the same key and list when it opens, and each picture's pixels when they are asked for. Both
// sides share the layout structs, the length sums and the checksum, so these must change together,
// and the magic with them.
constexpr char magic[8] = {'K', 'V', 'R', 'M', 'P', 'I', 'C', '1'};
constexpr int bytesPerPixel = 4;
// Bounds the key length a file may claim, and so the memory taken for its index before the
// checksum has been checked.
constexpr qint64 longestKey = 1024;

struct FileHeader {
    char magic[8];
    quint32 keyLength;
    quint32 count;
};
struct FileEntry {
    qint32 id;
    qint32 width;
    qint32 height;
    // Written as 0. It brings the offset to byte 16 without hidden padding, so every byte under
    // the index checksum has a set value.
    qint32 unused;
    qint64 offset;
    quint64 checksum;
};
// The structs are copied to and from the file byte for byte, so their sizes are part of its
// format.
static_assert(sizeof(FileHeader) == 16 && sizeof(FileEntry) == 32);

// Rounds up to a multiple of 8: 61 becomes 64, 64 stays 64 and 0 stays 0.
qint64 PaddedKeyLength(qint64 length)
{
    return (length + 7) / 8 * 8;
}

// Also the offset of the first picture. A 61 byte key and two pictures give 16 + 64 + 64 + 8 =
// 152.
qint64 HeaderLength(qint64 keyLength, qint64 count)
{
    return qint64(sizeof(FileHeader)) + PaddedKeyLength(keyLength) + count * qint64(sizeof(FileEntry)) + 8;
}

// Four lanes over whole 8-byte words, each word mixed in by a multiply: it notices a cut, a
// flipped bit or the bytes of another picture, at the speed memory is read.
quint64 Checksum(const char* data, qint64 size)
{
    constexpr quint64 prime1 = 0x9E3779B185EBCA87ULL;
    constexpr quint64 prime2 = 0xC2B2AE3D27D4EB4FULL;
    quint64 lanes[4] = {prime1, prime2, 0, ~prime1};
    qint64 i = 0;
    for (; i + 32 <= size; i += 32) {
        for (int k = 0; k < 4; ++k) {
            // Copied out rather than read through a cast pointer, since the data need not be
            // aligned for a quint64.
            quint64 word;
            std::memcpy(&word, data + i + 8 * k, 8);
            lanes[k] = std::rotl(lanes[k] + word * prime2, 31) * prime1;
        }
    }
    // The size goes into the sum too, so data that differ in length alone start from different
    // values.
    quint64 sum = static_cast<quint64>(size);
    for (quint64 lane : lanes) sum = std::rotl(sum ^ lane, 27) * prime1;
    // The 0 to 31 bytes left over are mixed in singly: of 100 bytes the lanes take 96 and this
    // loop 4.
    for (; i < size; ++i) sum = (sum ^ static_cast<unsigned char>(data[i])) * prime1;
    return sum;
}

qint64 PictureBytes(int width, int height)
{
    // Widened before the multiplication, as 40000 x 20000 pixels of 4 bytes would overflow an int.
    return qint64(width) * height * bytesPerPixel;
}

}  // namespace

QString PictureCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/kavrim";
}

// Numbers are written with up to eight significant digits, so 1.25 gives "1.25" and ratios that
// differ only beyond that share a key.
QString PictureCacheKey(qreal devicePixelRatio, qreal scale)
{
    // Qt draws the art: another Qt may draw it a pixel differently.
    return QString("kavrim %1, art %2, Qt %3, ratio %4, scale %5")
        .arg(KAVRIM_VERSION, artHash, qVersion())
        .arg(devicePixelRatio, 0, 'g', 8)
        .arg(scale, 0, 'g', 8);
}

std::unique_ptr<CPictureCacheReader> CPictureCacheReader::Open(const QString& path, const QString& key,
                                                               const std::vector<CachedPictureSize>& pictures)
{
    std::unique_ptr<CPictureCacheReader> reader(new CPictureCacheReader);
    QFile& file = reader->file;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;  // missing, or not ours to read
    auto refuse = [&](const char* why) {
        qCInfo(picturesLog, "the picture cache %s is not used: %s", qPrintable(path), why);
        return nullptr;
    };

    const QByteArray keyBytes = key.toUtf8();
    const qint64 count = static_cast<qint64>(pictures.size());
    FileHeader header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header) return refuse("cut short");
    if (std::memcmp(header.magic, magic, sizeof magic) != 0) return refuse("not a picture cache");
    // Comes before the length is worked out, so the buffer read next is bounded by longestKey and
    // by the caller's own list.
    if (header.keyLength > longestKey || header.count != count) return refuse("made for other pictures");
    const qint64 headerLength = HeaderLength(header.keyLength, count);
    // Back to the start, so that header, key and index lie in one buffer, as the checksum covers
    // them together.
    file.seek(0);
    const QByteArray head = file.read(headerLength);
    if (head.size() != headerLength) return refuse("cut short");
    quint64 headChecksum;
    std::memcpy(&headChecksum, head.constData() + headerLength - 8, 8);
    if (Checksum(head.constData(), headerLength - 8) != headChecksum) return refuse("its index is damaged");
    if (head.mid(sizeof header, header.keyLength) != keyBytes)
        return refuse("made by another version or for another size");

    const char* index = head.constData() + sizeof header + PaddedKeyLength(header.keyLength);
    qint64 pixels = 0;
    for (qint64 i = 0; i < count; ++i) {
        FileEntry entry;
        std::memcpy(&entry, index + i * qint64(sizeof entry), sizeof entry);
        const CachedPictureSize& wanted = pictures[static_cast<std::size_t>(i)];
        // Entries are compared by position, so the same pictures listed in another order are
        // refused too.
        if (entry.id != wanted.id || entry.width != wanted.size.width() || entry.height != wanted.size.height())
            return refuse("made for other pictures");
        const qint64 bytes = PictureBytes(entry.width, entry.height);
        // The picture's size is taken from the file's length instead of added to the offset,
        // because a huge offset could overflow the sum.
        if (entry.offset < headerLength || entry.offset > file.size() - bytes) return refuse("cut short");
        pixels += bytes;
        reader->entries.push_back({entry.id, entry.width, entry.height, entry.offset, entry.checksum});
    }
    // Catches bytes left over at the end, which the checks of the single entries would let pass.
    if (file.size() != headerLength + pixels) return refuse("of the wrong size");
    return reader;
}

QImage CPictureCacheReader::Read(int id)
{
    const auto entry = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (entry == entries.end()) return QImage();
    QImage image(entry->width, entry->height, QImage::Format_ARGB32_Premultiplied);
    const qint64 bytes = PictureBytes(entry->width, entry->height);
    // The pixels are read in one piece, which needs rows without gaps between them.
    if (image.isNull() || image.sizeInBytes() != bytes) return QImage();
    char* pixels = reinterpret_cast<char*>(image.bits());
    // The order counts: the checksum is taken over the image only once all its bytes have arrived.
    // A failure costs this one picture; the others can still be read.
    if (!file.seek(entry->offset) || file.read(pixels, bytes) != bytes || Checksum(pixels, bytes) != entry->checksum) {
        qCInfo(picturesLog, "picture %d in the cache %s is damaged", id, qPrintable(file.fileName()));
        return QImage();
    }
    return image;
}

std::unique_ptr<CPictureCacheWriter> CPictureCacheWriter::Create(const QString& path, const QString& key,
                                                                 const std::vector<CachedPictureSize>& pictures)
{
    std::unique_ptr<CPictureCacheWriter> writer(new CPictureCacheWriter(path));
    writer->key = key;
    for (const CachedPictureSize& picture : pictures)
        writer->entries.push_back({picture.id, picture.size.width(), picture.size.height(), 0, 0});
    // Room for the index, written last, when every offset is known.
    const QByteArray room(HeaderLength(key.toUtf8().size(), static_cast<qint64>(pictures.size())), '\0');
    // The folder has to exist before the temporary file can be made in it. Writing the zeros moves
    // the position past the index, so no picture can get offset 0, the mark for one not written
    // yet.
    if (!QDir().mkpath(QFileInfo(path).path()) || !writer->file.open() || writer->file.write(room) != room.size()) {
        writer->Failed(writer->file.errorString());
        return nullptr;
    }
    return writer;
}

// Only the first reason is logged. The result is false throughout, so a caller can return it
// directly.
bool CPictureCacheWriter::Failed(const QString& why)
{
    if (!failed) qCInfo(picturesLog, "the picture cache %s is not written: %s", qPrintable(path), qPrintable(why));
    failed = true;
    file.close();  // and removed with the writer
    return false;
}

bool CPictureCacheWriter::Add(int id, const QImage& picture)
{
    if (failed) return false;
    const auto entry = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.id == id; });
    // A number not in the list, a second copy or another size is passed over with true, since
    // writing itself has not failed.
    if (entry == entries.end() || entry->offset != 0 || picture.size() != QSize(entry->width, entry->height))
        return true;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qint64 bytes = PictureBytes(entry->width, entry->height);
    if (image.sizeInBytes() != bytes) return true;  // rows with room at their ends: never for 4-byte pixels
    const char* pixels = reinterpret_cast<const char*>(image.constBits());
    // Nothing seeks between Create and Finish, so the position is the end of the pixels written so
    // far.
    entry->offset = file.pos();
    entry->checksum = Checksum(pixels, bytes);
    if (file.write(pixels, bytes) != bytes) return Failed(file.errorString());
    return true;
}

bool CPictureCacheWriter::Has(int id) const
{
    return std::any_of(entries.begin(), entries.end(), [id](const auto& e) { return e.id == id && e.offset != 0; });
}

// True for an empty list, so Finish then writes a file that holds an index and no pictures.
bool CPictureCacheWriter::Complete() const
{
    return std::all_of(entries.begin(), entries.end(), [](const auto& e) { return e.offset != 0; });
}

bool CPictureCacheWriter::Finish()
{
    if (failed) return false;
    if (!Complete()) return Failed("not every picture was drawn");
    const QByteArray keyBytes = key.toUtf8();
    // Starts as zeros, which supplies the padding after the key.
    QByteArray head(HeaderLength(keyBytes.size(), static_cast<qint64>(entries.size())), '\0');
    FileHeader header{};
    std::memcpy(header.magic, magic, sizeof magic);
    header.keyLength = static_cast<quint32>(keyBytes.size());
    header.count = static_cast<quint32>(entries.size());
    char* at = head.data();
    std::memcpy(at, &header, sizeof header);
    std::memcpy(at + sizeof header, keyBytes.constData(), static_cast<std::size_t>(keyBytes.size()));
    at += sizeof header + PaddedKeyLength(keyBytes.size());
    for (const auto& e : entries) {
        const FileEntry entry{e.id, e.width, e.height, 0, e.offset, e.checksum};
        std::memcpy(at, &entry, sizeof entry);
        at += sizeof entry;
    }
    // After the entries, at stands on the last 8 bytes, the ones the sum leaves out: byte 144 of
    // 152 in the case of two pictures and a 61 byte key.
    const quint64 headChecksum = Checksum(head.constData(), head.size() - 8);
    std::memcpy(at, &headChecksum, 8);
    // The flush hands over buffered bytes before the rename, so a write that fails late is noticed
    // while the old file is still in place.
    if (!file.seek(0) || file.write(head) != head.size() || !file.flush()) return Failed(file.errorString());
    // rename(2) puts the whole file in the place of the old one at once; QFile::rename would
    // not replace it.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return Failed(QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
    return true;
}

// Goes through the files from newest to oldest and removes those beyond the count. With kept = 3
// and five files besides the named one, the two newest stay and three go; with 1 or less only the
// named file stays.
void DropOldPictureCaches(const QString& folder, const QString& keep, int kept)
{
    QFileInfoList files = QDir(folder).entryInfoList({"pictures-*.cache"}, QDir::Files, QDir::Time);
    int left = kept - 1;  // the one kept by name
    for (const QFileInfo& file : files) {
        // Absolute paths are compared, so keep may be relative. The named file uses up none of the
        // places left, whatever its age.
        if (file.absoluteFilePath() == QFileInfo(keep).absoluteFilePath()) continue;
        if (left > 0) {
            --left;
            continue;
        }
        QFile::remove(file.absoluteFilePath());
    }
}
