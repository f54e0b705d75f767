#pragma once

// The basemap tiles fetched so far: decoded images in memory, up to a limit
// in bytes (the least recently used go first), and the tiles' bytes on disk
// in the folder of one basemap, where later renders find them. Not thread
// safe: it belongs to one renderer (getAll decodes on pool threads inside
// the call; each task holds only its own path and image, and the call waits
// for all of them).

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QString>
#include <QVector>

#include "domain/export/BasemapTileKey.h"

class BasemapTileCache {
 public:
  // An empty folder keeps tiles in memory only.
  explicit BasemapTileCache(QString folder);

  void setMaxMemoryUsage(int bytes) { m_images.setMaxCost(bytes); }
  // Keeps the tile when `data` is an image; false otherwise. A tile that
  // cannot be written to disk stays in memory.
  bool insert(const BasemapTileKey& key, const QByteArray& data);
  // The tile from memory, else from disk; a null image when neither has it.
  QImage get(const BasemapTileKey& key);
  // get for each key, the tiles on disk read and decoded side by side on the
  // global thread pool; null images for the tiles neither has.
  QVector<QImage> getAll(const QVector<BasemapTileKey>& keys);

 private:
  QString filePath(const BasemapTileKey& key) const;
  static QImage readFile(const QString& path);
  void keep(const BasemapTileKey& key, const QImage& image);

  QString m_folder;
  QCache<BasemapTileKey, QImage> m_images;
};
