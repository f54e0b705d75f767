/*
 * Checks squaredPixelDistance and nearestHit at one zoom level against small squares, an open
 * line, a two-part multipolygon and a point. Clicks are placed by southByPixels, which turns a
 * pixel offset into a latitude, so the cases can speak of pixels while the geometries are built in
 * degrees. The first test covers the hit limit and the bounding box, the second the choice among
 * several candidates. nearestHit answers with an index into the list it was given, or -1 when
 * nothing is hit.
 */
#include "domain/core/services/picker/ItemDistance.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/picker/tests/PixelOffsets.h"

namespace picker {
namespace {

using quarn::coordinates::LatLng;
using quarn::geometry::GeometryType;

constexpr double kLat = 47.37;
constexpr double kLng = 8.54;
constexpr double kZoom = 18.0;

// The south-west corner is (lat, lng). The ring starts and ends at the north-west corner, so its
// five points describe four edges with the closing one explicit.
std::vector<LatLng> closedSquare(double lat, double lng, double sizeDeg) {
  return {{lat + sizeDeg, lng},
          {lat + sizeDeg, lng + sizeDeg},
          {lat, lng + sizeDeg},
          {lat, lng},
          {lat + sizeDeg, lng}};
}

// A point takes the first position of the first ring, so `rings` and that ring must not be empty.
// For other types, lines included, each ring becomes a part of its own without holes.
std::unique_ptr<GeometryItem> item(GeometryType type, std::vector<std::vector<LatLng>> rings) {
  quarn::geometry::Geometry<LatLng> geometry;
  geometry.type = type;
  if (type == GeometryType::Point) geometry.point = rings.front().front();
  if (type != GeometryType::Point) {
    for (auto& ring : rings) geometry.polygons.push_back({std::move(ring), {}});
  }
  return std::unique_ptr<GeometryItem>(GeometryItem::create(geometry, nullptr));
}

QGeoCoordinate southByPixels(const QGeoCoordinate& at, double pixels) {
  return pickertest::southByPixels(at, pixels, kZoom);
}

TEST(ItemDistance, hitsWithinFivePixelsInsideTheBoundingBox) {
  const auto square = item(GeometryType::Polygon, {closedSquare(kLat, kLng, 0.001)});
  // A line along the north edge and down the east edge of the same square.
  const auto line =
      item(GeometryType::LineString,
           {{{kLat + 0.001, kLng}, {kLat + 0.001, kLng + 0.001}, {kLat, kLng + 0.001}}});
  // The second part carries the outline that is near.
  const auto parts = item(GeometryType::MultiPolygon, {closedSquare(kLat - 0.01, kLng, 0.001),
                                                       closedSquare(kLat, kLng, 0.001)});
  const auto point = item(GeometryType::Point, {{{kLat + 0.001, kLng + 0.0005}}});
  const QGeoCoordinate northEdge(kLat + 0.001, kLng + 0.0005);
  const QGeoCoordinate northWestCorner(kLat + 0.001, kLng);
  struct Case {
    const char* name;
    const GeometryItem* geometry;
    QGeoCoordinate click;
    bool hit;
  };
  // Negative offsets go north: at -2 the edge is near enough, but the click lies outside the
  // bounding box and misses. The misses use 5.001 instead of 5 so that rounding cannot decide the
  // strict comparison.
  const Case cases[] = {
      {"polygon, 4 px inside", square.get(), southByPixels(northEdge, 4), true},
      {"polygon, 5 px inside", square.get(), southByPixels(northEdge, 5.001), false},
      {"polygon, 2 px outside", square.get(), southByPixels(northEdge, -2), false},
      {"polygon, outside near the corner", square.get(),
       QGeoCoordinate(southByPixels(northWestCorner, -1).latitude(), kLng - 1e-6), false},
      {"line, 4 px", line.get(), southByPixels(northEdge, 4), true},
      {"line, 5 px", line.get(), southByPixels(northEdge, 5.001), false},
      // On the segment that would close the path.
      {"line, open", line.get(), QGeoCoordinate(kLat + 0.0005, kLng + 0.0005), false},
      {"second part, 4 px", parts.get(), southByPixels(northEdge, 4), true},
      {"a point, on it", point.get(), northEdge, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.geometry, nullptr);
    // Both sides are squared: 4 px gives about 16, 5.001 px about 25.01.
    EXPECT_EQ(squaredPixelDistance(*c.geometry, c.click, kZoom) < kHitSquaredPixels, c.hit);
    EXPECT_EQ(nearestHit({c.geometry}, c.click, kZoom), c.hit ? 0 : -1);
  }
  // The largest double stays above any hit limit, which is why even a click exactly on a point
  // misses.
  EXPECT_EQ(squaredPixelDistance(*point, northEdge, kZoom), std::numeric_limits<double>::max());
}

TEST(ItemDistance, theNearestWinsAndTheFirstOfEquals) {
  const auto first = item(GeometryType::Polygon, {closedSquare(kLat, kLng, 0.001)});
  const auto same = item(GeometryType::Polygon, {closedSquare(kLat, kLng, 0.001)});
  // Its north edge 2 pixels south of the others'.
  const double shiftedTop = southByPixels(QGeoCoordinate(kLat + 0.001, kLng), 2).latitude();
  // The click 3 px below the other squares' edge is 1 px from this one, so the squared distances
  // are about 1 and 9.
  const auto nearer = item(GeometryType::Polygon, {closedSquare(kLat, kLng, shiftedTop - kLat)});
  const QGeoCoordinate click = southByPixels(QGeoCoordinate(kLat + 0.001, kLng + 0.0005), 3);
  EXPECT_EQ(nearestHit({first.get(), same.get()}, click, kZoom), 0);
  // Null entries are skipped but still count in the index, so the first usable item is 1.
  EXPECT_EQ(nearestHit({nullptr, same.get(), first.get()}, click, kZoom), 1);
  EXPECT_EQ(nearestHit({first.get(), nearer.get(), same.get()}, click, kZoom), 1);
  EXPECT_EQ(nearestHit({}, click, kZoom), -1);
}

}  // namespace
}  // namespace picker
