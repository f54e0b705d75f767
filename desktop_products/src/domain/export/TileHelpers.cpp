/*
 * Converts between coordinates and web-Mercator tiles, and cuts a tile mosaic down to what a
 * target image needs. findTile and findTileBounds use a grid of 2^zoom tiles a side, counted from
 * the west and north edges; the int shift behind it needs a zoom from 0 to 30. cropImage is
 * independent of them and works in pixels only.
 */
#include "domain/export/TileHelpers.h"

#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "domain/export/MapViewport.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The grid index of a position along one axis, in [0, n − 1].
int gridIndex(double position, int n) {
  // Must come before the cast, as converting NaN to int is undefined and clamp does not remove it.
  if (!std::isfinite(position)) return 0;
  return static_cast<int>(std::clamp(std::floor(position), 0.0, static_cast<double>(n - 1)));
}

// k names a tile edge and may equal n: with n = 2, the edges 0, 1 and 2 give -180, 0 and 180
// degrees.
double longitudeOf(int k, int n) { return (2.0 * k / n - 1.0) * 180.0; }
double latitudeOf(int k, int n) {
  return (2.0 * std::atan(std::exp(kPi * (1.0 - 2.0 * k / n))) - kPi / 2.0) * 180.0 / kPi;
}

}  // namespace

namespace tileHelpers {

QPoint findTile(const QGeoCoordinate& coordinate, int zoom) {
  const int n = 1 << zoom;
  const double phi =
      std::clamp(coordinate.latitude(), -MapViewport::kMaxLatitude, MapViewport::kMaxLatitude) *
      kPi / 180.0;
  const double x = (coordinate.longitude() + 180.0) / 360.0 * n;
  // On the equator the logarithm is 0, so y is n / 2.
  const double y = (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / kPi) / 2.0 * n;
  return {gridIndex(x, n), gridIndex(y, n)};
}

QGeoRectangle findTileBounds(const QPoint& tile, int zoom) {
  const int n = 1 << zoom;
  // Rows count southwards, so the southern edge is the next row's northern one.
  return QGeoRectangle(QGeoCoordinate(latitudeOf(tile.y(), n), longitudeOf(tile.x(), n)),
                       QGeoCoordinate(latitudeOf(tile.y() + 1, n), longitudeOf(tile.x() + 1, n)));
}

std::string tileLogPrefix(const BasemapTileKey& key) {
  return QStringLiteral("Map Renderer Tile %1|%2|%3|%4: ")
      .arg(key.x)
      .arg(key.y)
      .arg(key.zoom)
      .arg(key.mapId)
      .toStdString();
}

}  // namespace tileHelpers

namespace mapRender {

QImage cropImage(const QImage& mosaic, const QSize& targetSize, QSize& onScreenSize,
                 QPointF& topLeft, const QPointF& origin) {
  const double sx = static_cast<double>(onScreenSize.width()) / mosaic.width();
  const double sy = static_cast<double>(onScreenSize.height()) / mosaic.height();
  QTransform toTarget;
  toTarget.translate(topLeft.x() - origin.x(), topLeft.y() - origin.y());
  toTarget.scale(sx, sy);
  // The target, widened by one pixel on each side, is mapped back into mosaic pixels. With a
  // 512-pixel mosaic shown at 1024 from -300 and a 400-pixel target, it spans 149.5 to 350.5,
  // which gives left 149 and width 202.
  const QRectF mapped = toTarget.inverted().mapRect(
      QRectF(-1.0, -1.0, targetSize.width() + 2.0, targetSize.height() + 2.0));
  const int left = std::max(static_cast<int>(std::floor(mapped.x())), 0);
  const int top = std::max(static_cast<int>(std::floor(mapped.y())), 0);
  const int width =
      std::min(static_cast<int>(std::ceil(mapped.right())) - left, mosaic.width() - left);
  const int height =
      std::min(static_cast<int>(std::ceil(mapped.bottom())) - top, mosaic.height() - top);
  const QRect part(left, top, width, height);
  // Recomputed from the whole-pixel part, so the crop stays where the mosaic showed it: in that
  // example at -2, 404 wide.
  const QRectF shown = toTarget.mapRect(QRectF(part));
  topLeft = shown.topLeft();
  onScreenSize = QSize(static_cast<int>(std::round(shown.width())),
                       static_cast<int>(std::round(shown.height())));
  return mosaic.copy(part);
}

}  // namespace mapRender
