#pragma once

// One web-Mercator tile of a basemap: the basemap's map type (as its int
// value), the zoom level and the tile's column and row.

#include <QHashFunctions>
#include <QMetaType>

#include <tuple>

struct BasemapTileKey {
  int mapId = 0;
  int zoom = 0;
  int x = 0;
  int y = 0;
};

inline bool operator==(const BasemapTileKey& a, const BasemapTileKey& b) {
  return a.mapId == b.mapId && a.zoom == b.zoom && a.x == b.x && a.y == b.y;
}
inline bool operator!=(const BasemapTileKey& a, const BasemapTileKey& b) { return !(a == b); }
inline bool operator<(const BasemapTileKey& a, const BasemapTileKey& b) {
  return std::tie(a.mapId, a.zoom, a.x, a.y) < std::tie(b.mapId, b.zoom, b.x, b.y);
}
inline uint qHash(const BasemapTileKey& key, uint seed = 0) {
  return qHash(qMakePair(qMakePair(key.mapId, key.zoom), qMakePair(key.x, key.y)), seed);
}

// For queued signals.
Q_DECLARE_METATYPE(BasemapTileKey)
