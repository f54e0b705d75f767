#include "domain/export/BasemapTileCache.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <limits>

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
    QSaveFile file(filePath(key));
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size()) file.commit();
  }
  return true;
}

QImage BasemapTileCache::get(const BasemapTileKey& key) {
  if (const QImage* image = m_images.object(key)) return *image;
  if (m_folder.isEmpty()) return QImage();
  QFile file(filePath(key));
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  const QImage image = QImage::fromData(file.readAll());
  if (!image.isNull()) keep(key, image);
  return image;
}
