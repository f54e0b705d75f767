/*
 * Checks that convertGeometryGroup turns latitude/longitude rings into integer (row, column) pixel
 * corners without changing their structure. The ring tests start from known pixel positions, take
 * them to latitude/longitude with the same transform that the conversion then uses, and expect the
 * starting positions back, rounded. The other cases cover an empty group, positions off the
 * raster, and a latitude that cannot be projected.
 */
#include "Common/geometry/PixelGeometryGroup.h"

#include <stdexcept>
#include <type_traits>

#include <gtest/gtest.h>

#include "Common/geoimage/GeoImageTransform.h"
#include "GeoTestSupport.h"

namespace quarn::geometry {
namespace {

using coordinates::LatLng;
using geoimage::GeoImageTransform;

TEST(ConvertToPixels, emptyGroupGivesEmptyGroup) {
  const GeoImageTransform transform(testing::utmTransform(10, 20));
  const auto pixels = convertGeometryGroup(GeometryGroup<LatLng>(), transform);
  // The variable is declared const auto, so decltype yields a const type and the const is part of
  // the comparison.
  static_assert(std::is_same_v<decltype(pixels), const PixelGeometryGroup>);
  EXPECT_TRUE(pixels.geometries.empty());
}

TEST(ConvertToPixels, givesRowThenColumnRoundedToTheNearestCorner) {
  const GeoImageTransform transform(testing::utmTransform(10, 20));
  // The fractional corners show the rounding per coordinate: row 2.4 and column 7.6 become (2, 8),
  // while 3.2 and 3.1 both go down to 3.
  const auto group =
      testing::latLngPolygon(transform, {{0, 0}, {2.4, 7.6}, {9.5, 19.5}, {3.2, 3.1}, {0, 0}});
  const PixelGeometryGroup pixels = convertGeometryGroup(group, transform);
  ASSERT_EQ(pixels.geometries.size(), 1u);
  ASSERT_EQ(pixels.geometries[0].polygons.size(), 1u);
  const auto& outer = pixels.geometries[0].polygons[0].outer;
  ASSERT_EQ(outer.size(), 5u);
  EXPECT_EQ(outer[0], PixelPosition(0, 0));
  EXPECT_EQ(outer[1], PixelPosition(2, 8));
  EXPECT_EQ(outer[2], PixelPosition(10, 20));
  EXPECT_EQ(outer[3], PixelPosition(3, 3));
  EXPECT_EQ(outer[4], PixelPosition(0, 0));
}

TEST(ConvertToPixels, positionsOutsideTheRasterStayOutside) {
  const GeoImageTransform transform(testing::utmTransform(10, 20));
  const auto group = testing::latLngPolygon(transform, {{4, -3}, {14, 5}, {-6, 25}, {4, -3}});
  const PixelGeometryGroup pixels = convertGeometryGroup(group, transform);
  const auto& outer = pixels.geometries[0].polygons[0].outer;
  EXPECT_EQ(outer[0], PixelPosition(4, -3));  // before the first column: negative
  EXPECT_EQ(outer[1], PixelPosition(14, 5));  // beyond the last row: not clamped
  EXPECT_EQ(outer[2], PixelPosition(-6, 25));
}

TEST(ConvertToPixels, keepsHolesPointCountsRepeatedPixelsAndAttributes) {
  const GeoImageTransform transform(testing::utmTransform(10, 20));
  GeometryGroup<LatLng> group =
      testing::latLngPolygon(transform, {{0, 0}, {0, 10}, {8, 10}, {8, 0}, {0, 0}});
  Geometry<LatLng>& geometry = group.geometries[0];
  // Column 2.2 rounds to 2, so the first two points land on the same corner. The hole must still
  // have four points afterwards, because the conversion does not merge repeats.
  geometry.polygons[0].inners.push_back(
      {transform.pixelToLatLng(2, 2), transform.pixelToLatLng(2, 2.2),  // same pixel corner
       transform.pixelToLatLng(4, 4), transform.pixelToLatLng(2, 2)});
  geometry.setAttribute("name", std::string("field"));
  geometry.setAttribute("area", 12.5);
  geometry.attributes["count"] = AttributeValue(3);
  // Copied now because the later push_back on group.geometries may move the elements, after which
  // the reference named geometry must not be used.
  const auto attributes = geometry.attributes;
  Geometry<LatLng> line;
  line.type = GeometryType::LineString;
  // A line string keeps its points in the outer ring of a single polygon, left open and without
  // inner rings.
  line.polygons.push_back({{transform.pixelToLatLng(1, 1), transform.pixelToLatLng(5, 6)}, {}});
  group.geometries.push_back(line);

  const PixelGeometryGroup pixels = convertGeometryGroup(group, transform);
  ASSERT_EQ(pixels.geometries.size(), 2u);
  const auto& polygon = pixels.geometries[0];
  EXPECT_EQ(polygon.type, GeometryType::Polygon);
  EXPECT_EQ(polygon.attributes, attributes);
  ASSERT_EQ(polygon.polygons[0].inners.size(), 1u);
  const auto& hole = polygon.polygons[0].inners[0];
  ASSERT_EQ(hole.size(), 4u);
  EXPECT_EQ(hole[0], PixelPosition(2, 2));
  EXPECT_EQ(hole[1], PixelPosition(2, 2));
  EXPECT_EQ(pixels.geometries[1].type, GeometryType::LineString);
  EXPECT_EQ(pixels.geometries[1].polygons[0].outer,
            (std::vector<PixelPosition>{PixelPosition(1, 1), PixelPosition(5, 6)}));
}

TEST(ConvertToPixels, latitudeOutOfRangeThrows) {
  const GeoImageTransform transform(testing::utmTransform(10, 20));
  GeometryGroup<LatLng> group;
  Geometry<LatLng> point;
  point.type = GeometryType::Point;
  // Only the latitude is out of range, past the pole at 90, so the longitude cannot be the cause
  // of the exception. A point geometry carries its position in this field and has no rings.
  point.point = {91.0, 9.0};
  group.geometries.push_back(point);
  EXPECT_THROW(convertGeometryGroup(group, transform), std::out_of_range);
}

}  // namespace
}  // namespace quarn::geometry
