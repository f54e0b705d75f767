#pragma once

// The basemap tiles fetched so far: decoded images in memory, up to a limit
// in bytes (the least recently used go first), and the tiles' bytes on disk
// in the folder of one basemap, where later renders find them. Not thread
// safe: it belongs to one renderer.

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QString>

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

 private:
  QString filePath(const BasemapTileKey& key) const;
  void keep(const BasemapTileKey& key, const QImage& image);

  QString m_folder;
  QCache<BasemapTileKey, QImage> m_images;
};
