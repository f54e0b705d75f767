#pragma once

// The raster a zone layer is painted into and what the map needs to place
// it: a north-up Web-Mercator raster at one of the web map's half-step zoom
// levels, and its drawing transform. Plain values.

#include <QColor>
#include <QGeoCoordinate>
#include <QMatrix4x4>
#include <QPolygon>
#include <QRect>
#include <QSize>

#include <Eigen/Core>

#include "Common/coordinates/LatLng.h"
#include "domain/zonation/services/ZonationResultCode.h"

class MapImageData;

namespace ZonationRendererHelpers {

struct CalculateGeometryResult {
  QMatrix4x4 transform;       // raster pixels to map pixels at zoomLevel
  QGeoCoordinate coordinate;  // the transform's anchor, the box centre
  quarn::coordinates::LatLng topLeft{-90.0, 180.0};
  quarn::coordinates::LatLng bottomRight{90.0, -180.0};
  Eigen::Vector2d squareTopLeft{0.0, 0.0};  // on the Web-Mercator unit square
  Eigen::Vector2d squareBottomRight{1.0, 1.0};
  QSize size{-1, -1};
  double zoomLevel = 19.0;  // a multiple of 0.5 from 1 to 19
  double squareUnitToPixelFactor = -1.0;
  Eigen::Vector2d gsd{-1.0, -1.0};  // metres per pixel along the top and the right edge
  double megapixels = -1.0;
  ZonationResultCode resultCode = ZonationResultCode::FAILED_TO_CALCULATE_HOMOGRAPHY;
};

// The map placement of a rendered zone raster; not valid by default.
struct ImageRenderData {
  ImageRenderData() = default;
  explicit ImageRenderData(const CalculateGeometryResult& geometry);

  // Coordinate, zoom level and transform, in this order.
  void fillMapImageData(MapImageData* data) const;

  QGeoCoordinate coordinate;
  double zoomLevel = 0.0;
  QMatrix4x4 transform;
  bool valid = false;
};

// The outer ring of one zone polygon in whole raster pixels, in painting order
// by `area` (largest first), so that a zone inside another's hole is painted
// over the enclosing fill.
struct RenderPolygon {
  QPolygon polygon;
  QRect boundingRect;  // null until a tile first needs it
  QColor color;
  double area = 0.0;  // of the outer ring, m²
};

}  // namespace ZonationRendererHelpers
