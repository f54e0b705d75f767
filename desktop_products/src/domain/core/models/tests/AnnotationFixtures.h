#pragma once

// Annotations for the annotation-model tests: a point, a line, a polygon
// with a hole and a multipolygon near Zurich, without an image layer.

#include <QString>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/tests/GeometryFixtures.h"

namespace annotationtest {

using application::GeometryType;
using geometrytest::kLat;
using geometrytest::kLng;
using geometrytest::LatLngGeometry;

inline LatLngGeometry shapeOf(GeometryType type, double offsetDeg = 0) {
  using quarn::geometry::GeometryType;
  const double lat = kLat + offsetDeg;
  switch (type) {
    case application::GeometryType::POINT: {
      LatLngGeometry point;
      point.type = GeometryType::Point;
      point.point = {lat, kLng};
      return point;
    }
    case application::GeometryType::LINE: {
      LatLngGeometry line;
      line.type = GeometryType::LineString;
      quarn::geometry::Polygon<quarn::coordinates::LatLng> path;
      path.outer = {{lat, kLng}, {lat + 0.001, kLng + 0.002}, {lat, kLng + 0.004}};
      line.polygons.push_back(path);
      return line;
    }
    case application::GeometryType::MULTIPOLYGON:
      return geometrytest::quarnGeometry(GeometryType::MultiPolygon,
                                         {geometrytest::squarePolygon(lat, kLng, 0.001),
                                          geometrytest::squarePolygon(lat, kLng + 0.002, 0.001)});
    default:  // a polygon with a hole
      return geometrytest::quarnGeometry(GeometryType::Polygon,
                                         {geometrytest::squarePolygon(lat, kLng, 0.004, 0.002)});
  }
}

// An annotation named `name`; the caller owns it until a model adopts it.
inline std::unique_ptr<AnnotationItem> annotation(const QString& name,
                                                  GeometryType type = GeometryType::POLYGON,
                                                  double offsetDeg = 0) {
  auto item = std::make_unique<AnnotationItem>(nullptr, edition::noEdition(), nullptr);
  item->setGeometry(GeometryItem::create(shapeOf(type, offsetDeg), nullptr));
  item->setDisplayName(name);
  return item;
}

}  // namespace annotationtest
