// The tile cache's bulk read: tiles from memory and disk, decoded on pool
// tasks that end with the call, also when the caller is a pool thread itself.

#include "domain/export/BasemapTileCache.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFuture>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

#include <vector>

namespace {

constexpr int kTiles = 40;

// A distinct 256 x 256 tile for each index, as PNG bytes.
QImage tileImage(int index) {
  QImage image(256, 256, QImage::Format_ARGB32);
  image.fill(QColor::fromHsv((index * 37) % 360, 200, 60 + index % 190));
  return image;
}

QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

BasemapTileKey keyOf(int index) { return {1, 12, 1000 + index, 2000}; }

class BasemapTileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    BasemapTileCache writer(m_folder.path());
    for (int i = 0; i < kTiles; ++i) ASSERT_TRUE(writer.insert(keyOf(i), png(tileImage(i))));
  }

  QVector<BasemapTileKey> keysWithAMissingOne() const {
    QVector<BasemapTileKey> keys;
    for (int i = 0; i < kTiles; ++i) keys.append(keyOf(i));
    keys.insert(kTiles / 2, keyOf(kTiles + 5));  // never stored
    return keys;
  }

  // Each tile equal to the one stored, in key order; the unknown one null.
  static void expectTiles(const QVector<QImage>& images) {
    ASSERT_EQ(images.size(), kTiles + 1);
    for (int i = 0, stored = 0; i < images.size(); ++i) {
      if (i == kTiles / 2) {
        EXPECT_TRUE(images[i].isNull());
        continue;
      }
      EXPECT_EQ(images[i].convertToFormat(QImage::Format_ARGB32), tileImage(stored)) << i;
      ++stored;
    }
  }

  QTemporaryDir m_folder;
};

TEST_F(BasemapTileCacheTest, readsTilesFromDiskThenFromMemory) {
  BasemapTileCache cache(m_folder.path());
  cache.setMaxMemoryUsage(64 << 20);
  expectTiles(cache.getAll(keysWithAMissingOne()));
  // Kept in memory: the files are no longer needed.
  for (int i = 0; i < kTiles; ++i) {
    const QString file = QStringLiteral("%1/12-%2-2000.tile").arg(m_folder.path()).arg(1000 + i);
    ASSERT_TRUE(QFile::remove(file));
  }
  expectTiles(cache.getAll(keysWithAMissingOne()));
}

// Renders run on pool threads: every one of them reading at once must still
// end, with each cache's own tiles.
TEST_F(BasemapTileCacheTest, callersOnEveryPoolThreadAllGetTheirTiles) {
  const int callers = QThreadPool::globalInstance()->maxThreadCount();
  std::vector<QFuture<QVector<QImage>>> reads;
  for (int i = 0; i < callers; ++i) {
    const QString folder = m_folder.path();
    reads.push_back(QtConcurrent::run(QThreadPool::globalInstance(), [this, folder] {
      BasemapTileCache cache(folder);
      return cache.getAll(keysWithAMissingOne());
    }));
  }
  for (QFuture<QVector<QImage>>& read : reads) expectTiles(read.result());
}

}  // namespace
