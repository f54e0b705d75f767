/*
 * Checks how ZoneData measures polygons and how zoneDataFromGeometry orders and colours a group of
 * zones. The helpers lay out closed squares in metres around a fixed point and turn them into
 * latitude and longitude, so the expected areas can be worked out by hand. The area tests build
 * one ZoneData directly, while the sorting tests pass a whole group through zoneDataFromGeometry
 * and read attributes and colours back by position.
 */
#include "domain/zonation/entities/ZoneData.h"

#include <gtest/gtest.h>

#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"

namespace {

using quarn::coordinates::LatLng;
using quarn::coordinates::ProjectedCoordinates;
using quarn::coordinates::TransverseMercatorType;
using Geometry = ZoneData::LatLngGeometry;

// Rings given in metres east and north of a point in Switzerland.
std::vector<LatLng> ring(const std::vector<Eigen::Vector2d>& metres) {
  const ProjectedCoordinates local(LatLng{47.0, 8.0}, TransverseMercatorType::LOCAL);
  std::vector<LatLng> points;
  for (const auto& point : metres) points.push_back(local.toGPS(point));
  return points;
}

Geometry square(double side, double hole) {
  Geometry geometry;
  geometry.type = quarn::geometry::GeometryType::Polygon;
  auto& polygon = geometry.polygons.emplace_back();
  polygon.outer = ring({{0, 0}, {0, side}, {side, side}, {side, 0}, {0, 0}});  // clockwise
  if (hole > 0) {
    // Centres the hole: with side 100 and hole 10, a is 45 and b is 55, so the ring takes 100 of
    // the 10000 square metres. A hole of 0 leaves the polygon without inner rings.
    const double a = (side - hole) / 2;
    const double b = a + hole;
    polygon.inners.push_back(ring({{a, a}, {b, a}, {b, b}, {a, b}, {a, a}}));  // counter-clockwise
  }
  return geometry;
}

Geometry zoneWithValue(double value) {
  Geometry geometry = square(10, 0);
  geometry.setAttribute(ZoneData::AVG_VALUE_ATTRIBUTE_KEY, value);
  return geometry;
}

TEST(ZoneData, polygonAreasTakeHolesOffTheOuterRing) {
  const ZoneData withHole(square(100, 10));
  ASSERT_EQ(withHole.polygonAreas().size(), 1);
  // The first value has the holes taken off, 100 * 100 - 10 * 10 = 9900, and the second is the
  // outer ring alone. The tolerance absorbs rounding on the way through degrees.
  EXPECT_NEAR(withHole.polygonAreas()[0].first, 9900.0, 0.1);
  EXPECT_NEAR(withHole.polygonAreas()[0].second, 10000.0, 0.1);
  EXPECT_NEAR(withHole.areaWithHolesInSquareMeters(), 9900.0, 0.1);

  const ZoneData plain(square(100, 0));
  EXPECT_NEAR(plain.polygonAreas()[0].first, 10000.0, 0.1);
  EXPECT_NEAR(plain.polygonAreas()[0].second, 10000.0, 0.1);
  EXPECT_FALSE(plain.color().isValid());
}

TEST(ZoneData, aGeometryWithoutPolygonsHasNoArea) {
  Geometry point;
  point.type = quarn::geometry::GeometryType::Point;
  const ZoneData zone(point);
  EXPECT_TRUE(zone.polygonAreas().isEmpty());
  EXPECT_EQ(zone.areaWithHolesInSquareMeters(), 0.0);
}

TEST(ZoneData, zonesAreSortedByAverageValueAndColouredFromRedToGreen) {
  struct Case {
    const char* name;
    std::vector<double> values;  // NaN stands for a zone without "avgValue"
    std::vector<double> expectedOrder;
    std::vector<const char*> expectedColors;
  };
  // Colours go by position after sorting, not by value: any three zones get the first three, and
  // with nine zones the eighth starts again at #ff0000.
  const Case cases[] = {
      {"three", {0.7, 0.2, 0.5}, {0.2, 0.5, 0.7}, {"#ff0000", "#ff6600", "#ffbb00"}},
      {"nine wrap round",
       {9, 8, 7, 6, 5, 4, 3, 2, 1},
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {"#ff0000", "#ff6600", "#ffbb00", "#ffff00", "#bbff00", "#66ff00", "#00ff00", "#ff0000",
        "#ff6600"}},
      {"absent counts as 0", {0.4, NAN, 0.1}, {0.0, 0.1, 0.4}, {"#ff0000", "#ff6600", "#ffbb00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZoneData::LatLngGroup group;
    for (double value : c.values) {
      group.geometries.push_back(std::isnan(value) ? square(10, 0) : zoneWithValue(value));
    }
    const std::vector<ZoneData> zones = ZoneData::zoneDataFromGeometry(group);
    ASSERT_EQ(zones.size(), c.expectedOrder.size());
    for (std::size_t i = 0; i < zones.size(); ++i) {
      const auto& attributes = zones[i].geometry().attributes;
      const auto found = attributes.find(ZoneData::AVG_VALUE_ATTRIBUTE_KEY);
      EXPECT_EQ(found == attributes.end() ? 0.0 : found->second.doubleValue, c.expectedOrder[i]);
      EXPECT_EQ(zones[i].color().name().toStdString(), c.expectedColors[i]);
    }
  }
}

TEST(ZoneData, aNanAverageSortsLikeAnAbsentOneInsteadOfBreakingTheOrder) {
  ZoneData::LatLngGroup group;
  // Here the attribute is present but holds NaN. As a raw sort key NaN would break the strict weak
  // ordering that std::sort needs; counted as 0, both such zones come before 0.1.
  for (double value : std::vector<double>{0.3, NAN, 0.2, NAN, 0.1})
    group.geometries.push_back(zoneWithValue(value));
  const std::vector<ZoneData> zones = ZoneData::zoneDataFromGeometry(group);
  ASSERT_EQ(zones.size(), 5u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(std::isnan(zones[i].geometry().attributes.at("avgValue").doubleValue));
  }
  EXPECT_EQ(zones[4].geometry().attributes.at("avgValue").doubleValue, 0.3);
}

}  // namespace
