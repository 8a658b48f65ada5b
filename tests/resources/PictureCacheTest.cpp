// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/PictureCache.h"
#include "resources/PictureIds.h"
#include "resources/PictureStore.h"
#include "resources/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "resources/ArtFont.h"
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace {

// Lets the store draw in idle time until its cache file is written (or given up).
void CompleteCache(CPictureStore& store)
{
    store.CompleteCacheWhenIdle();
    QElapsedTimer waited;
    waited.start();
    while (store.WritingCache() && waited.elapsed() < 60000) QCoreApplication::processEvents();
    ASSERT_FALSE(store.WritingCache());
}

// The picture drawn afresh, drawn once for all the tests.
const QPixmap& Fresh(int id, qreal ratio)
{
    static std::map<std::pair<int, qreal>, QPixmap> drawn;
    auto found = drawn.find({id, ratio});
    if (found == drawn.end()) found = drawn.emplace(std::pair{id, ratio}, RenderPicture(id, ratio)).first;
    return found->second;
}

// Every picture of the store against the picture drawn afresh, pixel for pixel.
void ExpectFreshPictures(CPictureStore& store, qreal ratio, const std::string& where)
{
    for (int id : PictureIds()) {
        const QPixmap& fresh = Fresh(id, ratio);
        const QPixmap stored = store.Picture(id);
        ASSERT_EQ(stored.size(), fresh.size()) << where << ": picture " << id;
        EXPECT_EQ(stored.devicePixelRatio(), fresh.devicePixelRatio()) << where << ": picture " << id;
        EXPECT_TRUE(stored.toImage() == fresh.toImage()) << where << ": picture " << id << " differs";
    }
}

class PictureCache : public testing::Test {
protected:
    QTemporaryDir home;
    QString folder = home.path() + "/kavrim";

    // A store whose cache file has been written, then let go of.
    QString WriteCache(qreal devicePixelRatio, qreal scale)
    {
        CPictureStore store(devicePixelRatio, scale, folder);
        CompleteCache(store);
        return store.CacheFile();
    }
};

// A start that finds the cache takes its pictures from it, and they are the pictures drawn
// afresh, at every ratio the window meets.
TEST_F(PictureCache, PicturesFromTheCacheAreTheFreshlyDrawnOnes)
{
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        const QString file = WriteCache(ratio, 1.0);
        ASSERT_TRUE(QFile::exists(file)) << ratio;
        CPictureStore store(ratio, 1.0, folder);
        EXPECT_FALSE(store.WritingCache()) << "the cache at " << ratio << " was not taken";
        ExpectFreshPictures(store, ratio, "from the cache at " + std::to_string(ratio));
    }
}

// A picture is made once and then shared by whoever shows it.
TEST_F(PictureCache, EachPictureIsMadeOnceAndShared)
{
    WriteCache(1.0, 1.0);
    CPictureStore store(1.0, 1.0, folder);
    const QPixmap first = store.Picture(baseStripPicture[0]);
    EXPECT_EQ(store.Picture(baseStripPicture[0]).cacheKey(), first.cacheKey());
    EXPECT_TRUE(store.Picture(1000).isNull());
    store.Release();
    EXPECT_NE(store.Picture(baseStripPicture[0]).cacheKey(), first.cacheKey());
}

struct Damage {
    const char* what;
    std::function<void(const QString& file)> spoil;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.what;
}

void FlipByte(const QString& file, qint64 fromEnd)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 at = fromEnd >= 0 ? f.size() - 1 - fromEnd : -fromEnd;
    f.seek(at);
    char byte = f.read(1).at(0);
    f.seek(at);
    byte = static_cast<char>(byte ^ 0x10);
    f.write(&byte, 1);
}

class UntrustedCache : public PictureCache, public testing::WithParamInterface<Damage> {};

// A cache that cannot be trusted is not used: every picture is the fresh one, and the file
// is written again, whole.
TEST_P(UntrustedCache, IsIgnoredAndRebuilt)
{
    const QString file = WriteCache(1.0, 1.0);
    GetParam().spoil(file);
    {
        CPictureStore store(1.0, 1.0, folder);
        ExpectFreshPictures(store, 1.0, GetParam().what);
        EXPECT_TRUE(store.WritingCache());
        CompleteCache(store);
    }
    CPictureStore again(1.0, 1.0, folder);
    EXPECT_FALSE(again.WritingCache()) << "the cache was not rebuilt";
    ExpectFreshPictures(again, 1.0, std::string("rebuilt after ") + GetParam().what);
}

// Pictures of the wrong colour under a key of their own: used, they would show.
void WriteRedPictures(const QString& file, const QString& key, qreal ratio)
{
    std::vector<CachedPictureSize> sizes;
    for (int id : PictureIds()) sizes.push_back({id, RenderedPictureSize(id, ratio)});
    QFile::remove(file);
    auto writer = CPictureCacheWriter::Create(file, key, sizes);
    ASSERT_TRUE(writer);
    for (const CachedPictureSize& size : sizes) {
        QImage red(size.size, QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::red);
        writer->Add(size.id, red);
    }
    ASSERT_TRUE(writer->Finish());
}

INSTANTIATE_TEST_SUITE_P(
    Damages, UntrustedCache,
    testing::Values(Damage{"missing", [](const QString& file) { QFile::remove(file); }},
                    Damage{"unreadable",
                           [](const QString& file) {
                               // A link to itself: opening it fails whoever reads, the superuser too.
                               QFile::remove(file);
                               QFile::link(QFileInfo(file).fileName(), file);
                           }},
                    Damage{"cut short", [](const QString& file) { QFile(file).resize(QFile(file).size() - 1000); }},
                    Damage{"longer than its pictures",
                           [](const QString& file) { QFile(file).resize(QFile(file).size() + 4); }},
                    Damage{"a damaged picture", [](const QString& file) { FlipByte(file, 100); }},
                    Damage{"a damaged index", [](const QString& file) { FlipByte(file, -40); }},
                    Damage{"from another version",
                           [](const QString& file) {
                               WriteRedPictures(file, PictureCacheKey(1.0, 1.0).replace("kavrim ", "kavrim 0.9-"), 1.0);
                           }},
                    Damage{"for another ratio",
                           [](const QString& file) { WriteRedPictures(file, PictureCacheKey(1.5, 1.0), 1.0); }},
                    Damage{"of the wrong sizes",
                           [](const QString& file) { WriteRedPictures(file, PictureCacheKey(1.0, 1.0), 2.0); }},
                    Damage{"not a cache at all", [](const QString& file) {
                               QFile f(file);
                               ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                               f.write(QByteArray(100000, 'x'));
                           }}));

// Until every picture is in it, the file is not there under its name: a start that ends
// meanwhile leaves no half file behind.
TEST_F(PictureCache, TheFileAppearsWholeOrNotAtAll)
{
    CPictureStore store(1.0, 1.0, folder);
    ASSERT_TRUE(store.WritingCache());
    store.Picture(payPanelNoneLit);
    EXPECT_FALSE(QFile::exists(store.CacheFile()));
    CompleteCache(store);
    EXPECT_TRUE(QFile::exists(store.CacheFile()));
}

// A cache that cannot be written means no cache, and nothing the player would see: not even
// a warning.
TEST_F(PictureCache, AFolderThatCannotBeWrittenIsNoCacheAndNoWarning)
{
    QFile blocker(home.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    static int warnings = 0;
    warnings = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type != QtDebugMsg && type != QtInfoMsg) ++warnings;
        });
    {
        CPictureStore store(1.0, 1.0, blocker.fileName() + "/kavrim");  // below a file: no folder can be made
        EXPECT_FALSE(store.WritingCache());
        ExpectFreshPictures(store, 1.0, "without a cache");
        CompleteCache(store);
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, 0);
}

// The cache keeps the newest files only: the machine at its size and the size before.
TEST_F(PictureCache, OldScalesAreDropped)
{
    WriteCache(1.0, 1.0);
    WriteCache(1.0, 1.25);
    const QString latest = WriteCache(1.0, 1.5);
    const QStringList files = QDir(folder).entryList({"pictures-*.cache"}, QDir::Files);
    EXPECT_EQ(files.size(), CPictureStore::keptCacheFiles) << files.join(", ").toStdString();
    EXPECT_TRUE(files.contains(QFileInfo(latest).fileName()));
    EXPECT_FALSE(files.contains("pictures-1x1.cache"));
}

// The icon is kept in the cache as well: each size is read from it when asked for, and is the
// size drawn.
TEST_F(PictureCache, TheIconFromTheCacheIsTheDrawnOne)
{
    const QByteArray previous = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", home.path().toLocal8Bit());
    const QIcon icon = ApplicationIcon();
    std::map<int, QImage> drawn;
    for (const QSize& size : icon.availableSizes()) drawn[size.width()] = icon.pixmap(size, 1.0).toImage();
    ASSERT_TRUE(QFile::exists(folder + "/icon.cache"));
    const QIcon again = ApplicationIcon();
    qputenv("XDG_CACHE_HOME", previous);
    EXPECT_EQ(drawn.size(), 8u);
    for (const auto& [side, image] : drawn) {
        EXPECT_EQ(image.size(), QSize(side, side));
        EXPECT_TRUE(again.pixmap(QSize(side, side), 1.0).toImage() == image) << side;
    }
}

}  // namespace
