#include "domain/export/BasemapTileCache.h"

#include <QDir>
#include <QFile>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "domain/core/services/job/PoolTask.h"

BasemapTileCache::BasemapTileCache(QString folder) : m_folder(std::move(folder)) {}

QString BasemapTileCache::filePath(const BasemapTileKey& key) const {
  return QStringLiteral("%1/%2-%3-%4.tile").arg(m_folder).arg(key.zoom).arg(key.x).arg(key.y);
}

void BasemapTileCache::keep(const BasemapTileKey& key, const QImage& image) {
  const qsizetype bytes = image.sizeInBytes();
  m_images.insert(key, new QImage(image),
                  static_cast<int>(std::min<qsizetype>(bytes, std::numeric_limits<int>::max())));
}

bool BasemapTileCache::insert(const BasemapTileKey& key, const QByteArray& data) {
  const QImage image = QImage::fromData(data);
  if (image.isNull()) return false;
  keep(key, image);
  if (!m_folder.isEmpty() && QDir().mkpath(m_folder)) {
    // Written beside and renamed, so that no reader sees half a tile; not
    // synced to disk, as a lost tile is only fetched again.
    const QString path = filePath(key);
    QFile part(path + QStringLiteral(".part"));
    if (part.open(QIODevice::WriteOnly) && part.write(data) == data.size()) {
      part.close();
      QFile::remove(path);
      part.rename(path);
    } else {
      part.remove();
    }
  }
  return true;
}

QImage BasemapTileCache::readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  return QImage::fromData(file.readAll());
}

QImage BasemapTileCache::get(const BasemapTileKey& key) {
  if (const QImage* image = m_images.object(key)) return *image;
  if (m_folder.isEmpty()) return QImage();
  const QImage image = readFile(filePath(key));
  if (!image.isNull()) keep(key, image);
  return image;
}

QVector<QImage> BasemapTileCache::getAll(const QVector<BasemapTileKey>& keys) {
  QVector<QImage> images(keys.size());
  // Each decode reads only its own path, so that no pool thread ever reaches
  // the cache or this call's frame; every one is taken back before the call
  // ends, and one no pool thread has begun is decoded here.
  std::vector<std::pair<int, jobs::PoolTask<QImage>>> decodes;
  for (int i = 0; i < keys.size(); ++i) {
    if (const QImage* image = m_images.object(keys[i])) {
      images[i] = *image;
    } else if (!m_folder.isEmpty()) {
      decodes.emplace_back(
          i, jobs::PoolTask<QImage>([path = filePath(keys[i])] { return readFile(path); }));
    }
  }
  for (auto& [index, decode] : decodes) {
    const QImage image = decode.take();
    images[index] = image;
    if (!image.isNull()) keep(keys[index], image);
  }
  return images;
}
