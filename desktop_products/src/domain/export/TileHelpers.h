#pragma once

// The web-Mercator tile arithmetic of the basemap step, and the crop of its
// tile mosaic to the output. Reentrant.

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include <string>

#include "domain/export/BasemapTileKey.h"

namespace tileHelpers {

// The tile holding the coordinate at `zoom`. Latitudes are clamped to the
// projection's limit (±85.0511°) and the column and row to the grid (0 to
// 2^zoom − 1), so that the poles and the antimeridian give the outer tiles;
// an invalid coordinate gives tile (0, 0).
QPoint findTile(const QGeoCoordinate& coordinate, int zoom);
// From the tile's south-west corner to its north-east corner.
QGeoRectangle findTileBounds(const QPoint& tile, int zoom);
// "Map Renderer Tile x|y|zoom|mapId: ", for log lines.
std::string tileLogPrefix(const BasemapTileKey& key);

}  // namespace tileHelpers

namespace mapRender {

// The part of `mosaic` that covers the target image (and a pixel more on
// every side), given that the whole mosaic shows at `onScreenSize` with its
// top-left at `topLeft` relative to `origin`. `onScreenSize` and `topLeft`
// become those of the part returned.
QImage cropImage(const QImage& mosaic, const QSize& targetSize, QSize& onScreenSize,
                 QPointF& topLeft, const QPointF& origin);

}  // namespace mapRender
