/*
 * Tests the winding number of a point against a ring, then uses the point test built on it as a
 * slow reference for the faster raster operations. Random shapes are generated from fixed seeds,
 * and createMask and checkOverlap must give the same answer as asking isPointInGeometryGroup pixel
 * by pixel. Both random tests also bound how often the answer is yes, so that they cannot pass on
 * shapes that are nearly all empty or nearly all full.
 */
#include "../src/rasterization/PointInGeometry.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "Common/geometry/Overlap.h"
#include "Common/geometry/Rasterization.h"
#include "GeoTestSupport.h"
#include "RasterTestSupport.h"

namespace quarn::geometry {
namespace {

using detail::isPointInGeometryGroup;
using detail::windingNumber;

// An edge counts from its smaller row, included, up to its larger row, excluded. For the box from
// (0, 0) to (4, 4), row 0 is therefore in and row 4 is out, and two edges meeting at a corner do
// not both count there.
TEST(WindingNumber, countsEdgesFromTheirSmallerFirstCoordinateOnly) {
  const auto square = testing::box(0, 0, 4, 4);
  EXPECT_NE(windingNumber(PixelPosition(0, 0), square), 0);  // upper-left corner
  EXPECT_NE(windingNumber(PixelPosition(3, 0), square), 0);  // left edge
  EXPECT_EQ(windingNumber(PixelPosition(4, 0), square), 0);  // lower edge
  EXPECT_EQ(windingNumber(PixelPosition(2, 4), square), 0);  // right edge
  EXPECT_EQ(windingNumber(PixelPosition(2, -1), square), 0);
  // A ring of one point has no edges, so nothing winds around it.
  EXPECT_EQ(windingNumber(PixelPosition(2, 2), testing::ring({{0, 0}})), 0);
  EXPECT_EQ(windingNumber(PixelPosition(2, 2), square),
            -windingNumber(PixelPosition(2, 2), testing::reversed(square)));

  const std::vector<Eigen::Vector2d> flat = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
  // The same borders hold for floating-point coordinates: (0, 2) lies on the included upper edge
  // and (4, 2) on the excluded lower one.
  EXPECT_NE(windingNumber(Eigen::Vector2d(0, 2), flat), 0);
  EXPECT_EQ(windingNumber(Eigen::Vector2d(4, 2), flat), 0);
  EXPECT_NE(windingNumber(Eigen::Vector2d(3.999, 3.999), flat), 0);
}

TEST(IsPointInGeometryGroup, holesSubtractAndOverlapsStayInside) {
  PixelGeometryGroup group =
      testing::polygonGroup(testing::box(0, 0, 10, 10), {testing::box(2, 2, 6, 6)});
  EXPECT_TRUE(isPointInGeometryGroup(PixelPosition(1, 1), group));
  EXPECT_FALSE(isPointInGeometryGroup(PixelPosition(3, 3), group));
  // The second polygon covers (3, 3), which is in the hole of the first. A hole takes area only
  // from its own polygon, so the point becomes inside.
  group.geometries.push_back(testing::polygonGroup(testing::box(3, 3, 12, 12)).geometries[0]);
  EXPECT_TRUE(isPointInGeometryGroup(PixelPosition(3, 3), group));
  EXPECT_TRUE(isPointInGeometryGroup(PixelPosition(8, 8), group));  // in both polygons
  EXPECT_TRUE(isPointInGeometryGroup(PixelPosition(11, 11), group));
  EXPECT_FALSE(isPointInGeometryGroup(PixelPosition(12, 12), group));
}

std::vector<PixelPosition> randomTriangle(std::mt19937& random, long lo, long hi) {
  std::uniform_int_distribution<long> coordinate(lo, hi);
  std::vector<PixelPosition> ring;
  for (int i = 0; i < 3; ++i) ring.emplace_back(coordinate(random), coordinate(random));
  // Closes the ring. The three corners may coincide or lie on one line, in which case the triangle
  // has no area.
  ring.push_back(ring.front());
  return ring;
}

// Triangles are simple rings, so each ring's winding number is 0 or +-1 and the non-zero
// winding sum of the rasteriser must agree with the per-ring count of the overlap test.
TEST(CreateMask, agreesWithThePointTestOnRandomTrianglesWithHoles) {
  std::mt19937 random(20240501);
  const image::Dimensions dims{16, 14};
  long covered = 0;
  const int trials = 300;
  for (int trial = 0; trial < trials; ++trial) {
    PixelGeometryGroup group;
    Geometry<PixelPosition> geometry;
    geometry.type = GeometryType::MultiPolygon;
    // One to three polygons with zero to three holes each; the combinations repeat every 12
    // trials. Trial 11, for example, has three polygons with three holes each.
    for (int p = 0; p < 1 + trial % 3; ++p) {
      Polygon<PixelPosition> polygon;
      // Corners from -4 to 20 around a 16 by 14 raster let triangles stick out on every side, so
      // clipping is tested too.
      polygon.outer = randomTriangle(random, -4, 20);
      for (int h = 0; h < trial % 4; ++h) polygon.inners.push_back(randomTriangle(random, -4, 20));
      geometry.polygons.push_back(polygon);
    }
    group.geometries.push_back(geometry);

    const image::Mask mask = createMask(dims, group);
    covered += mask.count();
    for (long r = 0; r < dims[0]; ++r) {
      for (long c = 0; c < dims[1]; ++c) {
        ASSERT_EQ(mask(r, c), isPointInGeometryGroup(PixelPosition(r, c), group))
            << "trial " << trial << " pixel " << r << ", " << c;
      }
    }
  }
  // The trials hold 300 * 16 * 14 = 67200 pixels, of which more than 6720 and fewer than 60480
  // must be covered.
  EXPECT_GT(covered, trials * dims.prod() / 10);
  EXPECT_LT(covered, trials * dims.prod() * 9 / 10);
}

// Any rings, self-intersecting and open ones included: the row-wise search of checkOverlap must
// answer as testing every valid pixel against the whole group.
TEST(CheckOverlap, agreesWithTestingEveryValidPixel) {
  std::mt19937 random(7);
  std::uniform_int_distribution<long> coordinate(-3, 12);
  std::bernoulli_distribution sparse(0.03);
  int overlapping = 0;
  const int trials = 400;
  for (int trial = 0; trial < trials; ++trial) {
    PixelGeometryGroup group;
    Geometry<PixelPosition> geometry;
    geometry.type = GeometryType::Polygon;
    Polygon<PixelPosition> polygon;
    // Three to eight points. Odd trials leave the ring open: trial 3 has six points, no closing
    // point, and a hole.
    for (int i = 0; i < 3 + trial % 6; ++i) {
      polygon.outer.emplace_back(coordinate(random), coordinate(random));
    }
    if (trial % 2 == 0) polygon.outer.push_back(polygon.outer.front());
    if (trial % 3 == 0) polygon.inners.push_back(randomTriangle(random, -3, 12));
    geometry.polygons.push_back(polygon);
    group.geometries.push_back(geometry);

    auto image = testing::makeImage<unsigned char>(10, 9, 1, 0, true);
    auto& alpha = testing::imageOf<unsigned char>(*image).layers[0].data;
    bool expected = false;
    for (long r = 0; r < 10; ++r) {
      for (long c = 0; c < 9; ++c) {
        // About 90 * 0.03 = 2.7 pixels per image become valid, few enough that many shapes miss
        // them all.
        if (!sparse(random)) continue;
        alpha(r, c) = 255;
        expected = expected || isPointInGeometryGroup(PixelPosition(r, c), group);
      }
    }
    ASSERT_EQ(checkOverlap(*image, group), expected) << "trial " << trial;
    overlapping += expected;
  }
  // Both answers are well represented.
  EXPECT_GT(overlapping, trials / 5);
  // Out of 400 trials, more than 80 and fewer than 320 must overlap.
  EXPECT_LT(overlapping, trials * 4 / 5);
}

}  // namespace
}  // namespace quarn::geometry
