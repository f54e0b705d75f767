/*
 * Checks the geometry value types and the conversion of whole groups from one point type to
 * another. The first tests pin default values, enumeration numbers and the attribute variants; the
 * later ones pass groups through convertGeometryGroup with small lambdas whose results can be
 * worked out by hand. Most conversion tests share one polygon with two holes, so ring order and
 * ring sizes are exercised together. The tests keep no shared state and can run in any order.
 */
#include "Common/geometry/GeometryGroup.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <Eigen/Core>

#include "Common/coordinates/LatLng.h"
#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/image/Dimensions.h"

namespace quarn::geometry {
namespace {

using coordinates::LatLng;
using PixelPos = image::DimensionsT<Eigen::Matrix<long, 2, 1>>;

// Returns a closed ring: the first corner is repeated at the end, so a square has five points.
// Index 2 is the corner opposite the start, which is the point the conversion test checks.
std::vector<LatLng> square(double lat, double lng, double size) {
  return {{lat, lng}, {lat, lng + size}, {lat + size, lng + size}, {lat + size, lng}, {lat, lng}};
}

// The holes differ in length, a square of five points and a triangle of four, so swapped or merged
// inner rings change the sizes the tests look at.
Geometry<LatLng> polygonWithTwoHoles() {
  Geometry<LatLng> geometry;
  geometry.type = GeometryType::Polygon;
  Polygon<LatLng> polygon;
  polygon.outer = square(0, 0, 10);
  polygon.inners = {square(1, 1, 2), {{5, 5}, {5, 6}, {6, 6}, {5, 5}}};
  geometry.polygons.push_back(polygon);
  return geometry;
}

TEST(Geometry, defaultIsUndefinedWithZeroPointAndNothingElse) {
  const Geometry<LatLng> latLng;
  EXPECT_EQ(latLng.type, GeometryType::Undefined);
  EXPECT_EQ(latLng.point, (LatLng{0, 0}));
  EXPECT_TRUE(latLng.polygons.empty());
  EXPECT_TRUE(latLng.attributes.empty());

  // Eigen leaves a default-constructed fixed-size vector uninitialised, so this equality holds
  // only if Geometry sets its point to zero itself.
  EXPECT_EQ(Geometry<Eigen::Vector2d>().point, Eigen::Vector2d::Zero());
  EXPECT_EQ(Geometry<PixelPos>().point, PixelPos(0, 0));
  EXPECT_EQ(Geometry<unsigned long>().point, 0u);
}

// Inserting or reordering an enumerator shifts the numbers after it. Such a change has to fail
// here, since code that stores or exchanges the plain integers would otherwise read another kind.
TEST(Geometry, enumerationValuesAreFixed) {
  EXPECT_EQ(static_cast<int>(GeometryType::Undefined), 0);
  EXPECT_EQ(static_cast<int>(GeometryType::Point), 1);
  EXPECT_EQ(static_cast<int>(GeometryType::LineString), 2);
  EXPECT_EQ(static_cast<int>(GeometryType::MultiLineString), 3);
  EXPECT_EQ(static_cast<int>(GeometryType::Polygon), 4);
  EXPECT_EQ(static_cast<int>(GeometryType::MultiPolygon), 5);
  EXPECT_EQ(static_cast<int>(AttributeType::String), 0);
  EXPECT_EQ(static_cast<int>(AttributeType::Double), 1);
  EXPECT_EQ(static_cast<int>(AttributeType::Int), 2);
  EXPECT_EQ(static_cast<int>(AttributeType::StringList), 3);
  // Checked at compile time, so a changed underlying type stops the build before a test runs.
  static_assert(sizeof(GeometryType) == 4 && sizeof(AttributeType) == 4);
}

TEST(AttributeValue, takesTheKindOfItsValueAndLeavesTheOthersEmpty) {
  const AttributeValue text("abc");
  EXPECT_EQ(text.type, AttributeType::String);
  EXPECT_EQ(text.stringValue, "abc");
  EXPECT_EQ(text.doubleValue, 0.0);
  EXPECT_EQ(text.intValue, 0);
  EXPECT_TRUE(text.stringListValue.empty());

  const AttributeValue real(2.5);
  EXPECT_EQ(real.type, AttributeType::Double);
  EXPECT_EQ(real.doubleValue, 2.5);
  EXPECT_TRUE(real.stringValue.empty());

  // An int argument must select the integer kind without also filling doubleValue, although int
  // converts implicitly to double.
  const AttributeValue integer(-7);
  EXPECT_EQ(integer.type, AttributeType::Int);
  EXPECT_EQ(integer.intValue, -7);
  EXPECT_EQ(integer.doubleValue, 0.0);

  // The empty second entry must be kept as an entry; the list has length two.
  const AttributeValue list(std::vector<std::string>{"a", ""});
  EXPECT_EQ(list.type, AttributeType::StringList);
  EXPECT_EQ(list.stringListValue, (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(list.stringValue.empty());
}

// One name is assigned five times with changing kinds. Each assignment has to replace the whole
// value, so nothing of the former kind may remain beside the new one.
TEST(Geometry, setAttributeReplacesWhateverKindWasThere) {
  Geometry<LatLng> geometry;
  geometry.setAttribute("name", std::string("field 1"));
  EXPECT_EQ(geometry.attributes.at("name"), AttributeValue("field 1"));

  geometry.setAttribute("name", 3.25);
  EXPECT_EQ(geometry.attributes.at("name"), AttributeValue(3.25));

  // A float is stored under the Double kind. 1.5 has an exact binary form, so the comparison after
  // widening needs no tolerance.
  geometry.setAttribute("name", 1.5f);
  EXPECT_EQ(geometry.attributes.at("name").type, AttributeType::Double);
  EXPECT_EQ(geometry.attributes.at("name").doubleValue, 1.5);

  geometry.setAttribute("name", std::vector<std::string>{"x", "y"});
  EXPECT_EQ(geometry.attributes.at("name"), AttributeValue(std::vector<std::string>{"x", "y"}));
  // Leftovers from the 1.5 set just before would show up here.
  EXPECT_EQ(geometry.attributes.at("name").doubleValue, 0.0);

  // A bare literal, unlike the std::string used first, must also end up as text.
  geometry.setAttribute("name", "back to text");
  EXPECT_EQ(geometry.attributes.at("name"), AttributeValue("back to text"));
  EXPECT_EQ(geometry.attributes.size(), 1u);
}

// Names that differ only in the case of a letter are separate keys, so the second call adds an
// entry and leaves the first value alone.
TEST(Geometry, attributeNamesAreCaseSensitive) {
  Geometry<LatLng> geometry;
  geometry.setAttribute("Name", std::string("a"));
  geometry.setAttribute("name", std::string("b"));
  EXPECT_EQ(geometry.attributes.size(), 2u);
  EXPECT_EQ(geometry.attributes.at("Name").stringValue, "a");
}

TEST(GeometryGroup, addPointAndAddLineAppendAndReturnTheIndex) {
  GeometryGroup<LatLng> group;
  // The returned index is the position of the new geometry, so the first call on an empty group
  // gives 0.
  EXPECT_EQ(group.addPoint({50.5, -1.25}), 0u);
  EXPECT_EQ(group.addLine({{1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0}}), 1u);
  // A line without points is still appended and takes an index; its polygon entry exists with an
  // empty outer ring, as checked further down.
  EXPECT_EQ(group.addLine({}), 2u);
  ASSERT_EQ(group.geometries.size(), 3u);

  const Geometry<LatLng>& point = group.geometries[0];
  EXPECT_EQ(point.type, GeometryType::Point);
  EXPECT_EQ(point.point, (LatLng{50.5, -1.25}));
  EXPECT_TRUE(point.polygons.empty());
  const Geometry<LatLng>& line = group.geometries[1];
  EXPECT_EQ(line.type, GeometryType::LineString);
  // A line keeps its vertices in the outer ring of a single polygon, while its own point stays at
  // zero.
  ASSERT_EQ(line.polygons.size(), 1u);
  EXPECT_EQ(line.polygons[0].outer, (std::vector<LatLng>{{1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0}}));
  EXPECT_TRUE(line.polygons[0].inners.empty());
  EXPECT_EQ(line.point, (LatLng{0.0, 0.0}));
  EXPECT_TRUE(group.geometries[2].polygons.at(0).outer.empty());
  for (const auto& geometry : group.geometries) EXPECT_TRUE(geometry.attributes.empty());
}

TEST(ConvertGeometryGroup, emptyGroupGivesEmptyGroup) {
  const GeometryGroup<LatLng> group;
  const auto converted =
      convertGeometryGroup(group, [](const LatLng& p) { return Eigen::Vector2d(p.lng, p.lat); });
  // The point type of the result follows from what the converter returns. The const in the
  // expected type comes from the declaration of converted, not from the function.
  static_assert(std::is_same_v<decltype(converted), const GeometryGroup<Eigen::Vector2d>>);
  EXPECT_TRUE(converted.geometries.empty());
}

TEST(ConvertGeometryGroup, keepsOrderTypesRingsAndAttributes) {
  GeometryGroup<LatLng> group;
  Geometry<LatLng> point;
  point.type = GeometryType::Point;
  point.point = {1.5, 2.5};
  // An empty text and an empty list are values in their own right and must survive the conversion,
  // not be dropped as missing.
  point.setAttribute("text", std::string(""));
  point.setAttribute("list", std::vector<std::string>{});
  point.attributes["count"] = AttributeValue(42);
  point.setAttribute("real", -0.5);
  group.geometries.push_back(point);
  group.geometries.push_back(polygonWithTwoHoles());
  Geometry<LatLng> line;
  line.type = GeometryType::LineString;  // with no polygons: still a valid value
  group.geometries.push_back(line);

  // Swapping the axes and scaling them by different factors exposes mixed-up coordinates: latitude
  // 1.5, longitude 2.5 becomes (2.5 * 2, 1.5 * 3) = (5.0, 4.5).
  const GeometryGroup<Eigen::Vector2d> converted = convertGeometryGroup(
      group, [](const LatLng& p) { return Eigen::Vector2d(p.lng * 2, p.lat * 3); });

  ASSERT_EQ(converted.geometries.size(), 3u);
  EXPECT_EQ(converted.geometries[0].type, GeometryType::Point);
  EXPECT_EQ(converted.geometries[0].point, Eigen::Vector2d(5.0, 4.5));
  EXPECT_TRUE(converted.geometries[0].polygons.empty());
  EXPECT_EQ(converted.geometries[0].attributes, point.attributes);

  const auto& polygon = converted.geometries[1];
  EXPECT_EQ(polygon.type, GeometryType::Polygon);
  EXPECT_EQ(polygon.point, Eigen::Vector2d::Zero());
  ASSERT_EQ(polygon.polygons.size(), 1u);
  EXPECT_EQ(polygon.polygons[0].outer.size(), 5u);
  ASSERT_EQ(polygon.polygons[0].inners.size(), 2u);
  EXPECT_EQ(polygon.polygons[0].inners[0].size(), 5u);
  EXPECT_EQ(polygon.polygons[0].inners[1].size(), 4u);
  // The outer corner (10, 10) becomes (10 * 2, 10 * 3).
  EXPECT_EQ(polygon.polygons[0].outer[2], Eigen::Vector2d(20.0, 30.0));
  // The second point of the triangular hole is latitude 5, longitude 6, hence (6 * 2, 5 * 3) =
  // (12, 15).
  EXPECT_EQ(polygon.polygons[0].inners[1][1], Eigen::Vector2d(12.0, 15.0));

  EXPECT_EQ(converted.geometries[2].type, GeometryType::LineString);
  EXPECT_TRUE(converted.geometries[2].polygons.empty());
}

// A polygon's zero point is no position: a converter that cannot take it (a projection
// it lies outside of) is never handed it.
TEST(ConvertGeometryGroup, callsTheConverterOncePerRingPointButNotForAShapesZeroPoint) {
  GeometryGroup<LatLng> group;
  group.geometries.push_back(polygonWithTwoHoles());  // 5 + 5 + 4 ring points
  int calls = 0;
  std::vector<LatLng> seen;
  const auto converted = convertGeometryGroup(group, [&](const LatLng& p) {
    ++calls;
    seen.push_back(p);
    // Adding 1 sends (0, 0) to (1, 1), so a shape's zero point that did pass through the converter
    // would fail the last check.
    return Eigen::Vector2d(p.lat + 1.0, p.lng + 1.0);
  });
  EXPECT_EQ(calls, 14);
  EXPECT_EQ(seen[0], (LatLng{0, 0}));  // the outer ring in order
  EXPECT_EQ(seen[1], (LatLng{0, 10}));
  EXPECT_EQ(converted.geometries[0].point, Eigen::Vector2d::Zero());
}

// Both converters keep latitude first, and no arithmetic is done on the values, so exact equality
// is a fair demand. The attribute has to survive two conversions.
TEST(ConvertGeometryGroup, roundTripGivesAnEqualGroup) {
  GeometryGroup<LatLng> group;
  group.geometries.push_back(polygonWithTwoHoles());
  group.geometries.back().setAttribute("zone", 2.0);
  const auto there =
      convertGeometryGroup(group, [](const LatLng& p) { return Eigen::Vector2d(p.lat, p.lng); });
  const auto back = convertGeometryGroup(there, [](const Eigen::Vector2d& v) {
    return LatLng{v[0], v[1]};
  });
  EXPECT_EQ(back, group);
}

// The projection is centred on the very point that is converted, so its flat position must be the
// origin to within 1e-6. The bound object holds a pointer to local, which therefore has to outlive
// the call.
TEST(ConvertGeometryGroup, acceptsABoundMemberFunction) {
  const coordinates::ProjectedCoordinates local(LatLng{47.0, 8.0},
                                                coordinates::TransverseMercatorType::LOCAL);
  GeometryGroup<LatLng> group;
  Geometry<LatLng> point;
  point.type = GeometryType::Point;
  point.point = {47.0, 8.0};
  group.geometries.push_back(point);
  using namespace std::placeholders;
  const auto flat = convertGeometryGroup(
      group, std::bind(&coordinates::ProjectedCoordinates::toFlat, &local, _1));
  ASSERT_EQ(flat.geometries.size(), 1u);
  EXPECT_NEAR(flat.geometries[0].point.norm(), 0.0, 1e-6);
}

TEST(ConvertGeometryGroup, converterExceptionReachesTheCaller) {
  GeometryGroup<LatLng> group;
  group.geometries.push_back(polygonWithTwoHoles());
  int calls = 0;
  EXPECT_THROW(convertGeometryGroup(group,
                                    [&](const LatLng& p) {
                                      // The outer ring comes first and has five points, so the
                                      // fourth call throws in the middle of a ring, with part of
                                      // the result already converted.
                                      if (++calls == 4) throw std::out_of_range("bad point");
                                      return p;
                                    }),
               std::out_of_range);
}

TEST(ConvertRing, convertsEachPointInOrderIntoAVectorOfTheSameLength) {
  const std::vector<unsigned long> indices{3, 1, 4, 1, 5};
  // Index 1 occurs twice and must be converted at both places: 4 gives (4, 8), and the 1 after it
  // gives (1, 2).
  const auto doubled = convertRing(indices, [](unsigned long i) { return PixelPos(i, 2 * i); });
  ASSERT_EQ(doubled.size(), 5u);
  EXPECT_EQ(doubled[2], PixelPos(4, 8));
  EXPECT_EQ(doubled[3], PixelPos(1, 2));
}

}  // namespace
}  // namespace quarn::geometry
