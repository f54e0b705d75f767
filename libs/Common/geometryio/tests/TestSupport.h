#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/geometry/GeometryGroup.h"
#include "Common/utils/testing/LogCapture.h"

namespace quarn::geometryio::testing {

using coordinates::LatLng;
using LatLngRing = std::vector<LatLng>;
using LatLngGroup = geometry::GeometryGroup<LatLng>;
using LatLngGeometry = geometry::Geometry<LatLng>;
using LatLngPolygon = geometry::Polygon<LatLng>;

// The texts a LogCapture holds for these messages at the level named `level`.
inline std::vector<std::string> logLines(const std::string& level,
                                         const std::vector<std::string>& messages) {
  std::vector<std::string> lines;
  for (const std::string& message : messages) lines.push_back(level + ": " + message + "\n");
  return lines;
}

// The lines at `level` that the code under test wrote itself: GDAL's own messages, which reach
// the log too, are left out, since GDAL words them differently from version to version.
inline std::vector<std::string> ownLines(const quarn::testing::LogCapture& capture,
                                         log::LogLevel level) {
  std::vector<std::string> lines;
  for (const std::string& text : capture.texts(level)) {
    if (text.find(": GDAL ") == std::string::npos) lines.push_back(text);
  }
  return lines;
}

inline LatLngGeometry makeGeometry(geometry::GeometryType type,
                                   std::vector<LatLngPolygon> polygons) {
  LatLngGeometry result;
  result.type = type;
  result.polygons = std::move(polygons);
  return result;
}

inline LatLngGeometry makePoint(const LatLng& point) {
  LatLngGeometry result;
  result.type = geometry::GeometryType::Point;
  result.point = point;
  return result;
}

// The corners of an axis-parallel rectangle of a projected system, in
// latitude/longitude: clockwise from the lower left, closed.
inline LatLngRing flatRectangle(const coordinates::ProjectedCoordinates& projection, double x0,
                                double y0, double x1, double y1) {
  return {projection.toGPS({x0, y0}), projection.toGPS({x0, y1}), projection.toGPS({x1, y1}),
          projection.toGPS({x1, y0}), projection.toGPS({x0, y0})};
}

inline void expectNear(const LatLngRing& actual, const LatLngRing& expected, double tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(actual[i].lat, expected[i].lat, tolerance);
    EXPECT_NEAR(actual[i].lng, expected[i].lng, tolerance);
  }
}

// Same types, points and rings within `tolerance` degrees; attributes are
// compared by the caller.
inline void expectSameShape(const LatLngGeometry& actual, const LatLngGeometry& expected,
                            double tolerance) {
  EXPECT_EQ(actual.type, expected.type);
  EXPECT_NEAR(actual.point.lat, expected.point.lat, tolerance);
  EXPECT_NEAR(actual.point.lng, expected.point.lng, tolerance);
  ASSERT_EQ(actual.polygons.size(), expected.polygons.size());
  for (std::size_t p = 0; p < actual.polygons.size(); ++p) {
    SCOPED_TRACE("polygon " + std::to_string(p));
    expectNear(actual.polygons[p].outer, expected.polygons[p].outer, tolerance);
    ASSERT_EQ(actual.polygons[p].inners.size(), expected.polygons[p].inners.size());
    for (std::size_t r = 0; r < actual.polygons[p].inners.size(); ++r) {
      SCOPED_TRACE("inner " + std::to_string(r));
      expectNear(actual.polygons[p].inners[r], expected.polygons[p].inners[r], tolerance);
    }
  }
}

}  // namespace quarn::geometryio::testing
