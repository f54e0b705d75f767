/*
 * Exercises the two overlap checks and the trimming built on them. The fast check compares a
 * rectangular footprint with flat polygons through corners, crossings and vertices; the pixel
 * check asks whether a pixel that carries data lies inside the group. Trimming runs the pixel
 * check first and cuts a copy of the image to the polygon mask when it succeeds. Rasters are tiny
 * and mostly uniform, so a single altered pixel decides a result, and the log is captured where a
 * refusal must be reported.
 */
#include "Common/geometry/Overlap.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geoimage/GeolocatedImage.h"
#include "Common/utils/testing/LogCapture.h"
#include "GeoTestSupport.h"
#include "RasterTestSupport.h"

namespace quarn::geometry {
namespace {

using coordinates::LatLng;
using geoimage::GeoImageTransform;
using geoimage::GeolocatedImage;
using log::LogLevel;
using Vec2 = Eigen::Vector2d;
using Corners = std::array<Vec2, 2>;

// Points are kept as given, so the caller repeats the first one to close the ring; without it the
// closing edge would be absent from the winding number.
std::vector<Vec2> flatRing(std::initializer_list<std::pair<double, double>> points) {
  std::vector<Vec2> ring;
  for (const auto& [x, y] : points) ring.emplace_back(x, y);
  return ring;
}

// Opposite corners in, closed five-point ring out. The order runs along x first.
std::vector<Vec2> flatBox(double x0, double y0, double x1, double y1) {
  return flatRing({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

GeometryGroup<Vec2> flatPolygon(std::vector<Vec2> outer,
                                std::vector<std::vector<Vec2>> inners = {}) {
  Geometry<Vec2> geometry;
  geometry.type = GeometryType::Polygon;
  geometry.polygons.push_back({std::move(outer), std::move(inners)});
  return {{geometry}};
}

// Two opposite corners; fastCheckOverlap builds the other two from them.
const Corners kFootprint = {Vec2(0, 0), Vec2(100, 100)};

TEST(FastCheckOverlap, emptyGroupDoesNotOverlap) {
  EXPECT_FALSE(fastCheckOverlap(kFootprint, GeometryGroup<Vec2>()));
}

TEST(FastCheckOverlap, footprintInsideAPolygonOverlapsByItsCorners) {
  EXPECT_TRUE(fastCheckOverlap({Vec2(30, 30), Vec2(50, 50)}, flatPolygon(flatBox(0, 0, 100, 100))));
  // The corners may come in any order.
  EXPECT_TRUE(fastCheckOverlap({Vec2(50, 30), Vec2(30, 50)}, flatPolygon(flatBox(0, 0, 100, 100))));
}

// No footprint corner lies in the polygon and no edges meet, so the winding number of the
// polygon's vertices about the footprint is what finds the overlap.
TEST(FastCheckOverlap, polygonInsideTheFootprintOverlapsByItsVertices) {
  EXPECT_TRUE(fastCheckOverlap(kFootprint, flatPolygon(flatBox(40, 40, 60, 60))));
}

// The strip's vertices lie outside the footprint at x -10 and 110, and the footprint's corners lie
// outside the strip between y 49 and 51. That leaves the edge crossings at x 0 and 100 to give the
// answer.
TEST(FastCheckOverlap, thinStripCrossingTheFootprintOverlapsByItsEdges) {
  EXPECT_TRUE(fastCheckOverlap(kFootprint, flatPolygon(flatBox(-10, 49, 110, 51))));
}

TEST(FastCheckOverlap, disjointPolygonDoesNotOverlap) {
  EXPECT_FALSE(fastCheckOverlap(kFootprint, flatPolygon(flatBox(120, 0, 200, 100))));
  // The polygon ends one unit left of the footprint while covering its full height, so separation
  // in x alone must be enough.
  EXPECT_FALSE(fastCheckOverlap(kFootprint, flatPolygon(flatBox(-50, -50, -1, 200))));
}

// Each corner counts +1 for the outer ring and -1 for the hole, which gives 0, and the outer ring
// stays clear of the footprint.
TEST(FastCheckOverlap, footprintInsideAHoleDoesNotOverlap) {
  EXPECT_FALSE(fastCheckOverlap({Vec2(30, 30), Vec2(50, 50)},
                                flatPolygon(flatBox(0, 0, 100, 100), {flatBox(20, 20, 80, 80)})));
}

TEST(FastCheckOverlap, cornersInTheArmsOfANonConvexHoleDoNotOverlap) {
  // The hole is a U whose arms reach up on both sides of the polygon's area at x 30 to 70;
  // the footprint spans that area but has its corners in the arms.
  const auto hole = flatRing(
      {{10, 10}, {90, 10}, {90, 90}, {70, 90}, {70, 30}, {30, 30}, {30, 90}, {10, 90}, {10, 10}});
  // The four corners, at x 20 and 80 with y 50 and 60, each count 1 - 1 = 0. Crossings are looked
  // for along the outer ring, which the footprint does not reach.
  EXPECT_FALSE(
      fastCheckOverlap({Vec2(20, 50), Vec2(80, 60)}, flatPolygon(flatBox(0, 0, 100, 100), {hole})));
}

TEST(FastCheckOverlap, vertexOnAFootprintEdgeTouches) {
  // The triangle hangs below the footprint with its tip on the lower edge. The side values are 0
  // for the tip and -1000 for the next vertex; zero counts as negative, so this is no crossing.
  // The touch test accepts it: the tip lies 5000 along the edge, within 0 to 10000.
  EXPECT_TRUE(fastCheckOverlap(kFootprint,
                               flatPolygon(flatRing({{50, 0}, {40, -10}, {60, -10}, {50, 0}}))));
  // The same case on the right edge, so that a vertical footprint edge is covered as well.
  EXPECT_TRUE(fastCheckOverlap(
      kFootprint, flatPolygon(flatRing({{100, 50}, {110, 40}, {110, 60}, {100, 50}}))));
}

// The tip (150, 0) is collinear with the lower edge, but measured from (100, 0) towards (0, 0) it
// gives -5000, which fails the requirement that the position along the segment be positive.
TEST(FastCheckOverlap, vertexOnTheLineOfAFootprintEdgeButOutsideDoesNotTouch) {
  EXPECT_FALSE(fastCheckOverlap(
      kFootprint, flatPolygon(flatRing({{150, 0}, {140, -10}, {160, -10}, {150, 0}}))));
}

// The first footprint still overlaps because its corners at x 45 lie in the outer ring and left of
// the hole, giving a count of 1.
TEST(FastCheckOverlap, holesAreNotTestedForCrossings) {
  // Only a hole's edge passes through the footprint; the outer ring lies around it.
  EXPECT_TRUE(fastCheckOverlap({Vec2(45, 45), Vec2(55, 55)},
                               flatPolygon(flatBox(0, 0, 100, 100), {flatBox(50, 0, 60, 100)})));
  // With x from 51 to 59 the corners all lie in the hole, so their count is 0.
  EXPECT_FALSE(fastCheckOverlap({Vec2(51, 45), Vec2(59, 55)},
                                flatPolygon(flatBox(0, 0, 100, 100), {flatBox(50, 0, 60, 100)})));
}

// The polygon is defined in flat coordinates and taken to latitude and longitude, so the function
// under test has to project it back into the same frame before comparing.
TEST(FastCheckOverlap, latitudeLongitudeGroupIsTestedInTheFlatFrame) {
  const coordinates::ProjectedCoordinates local(LatLng{47.0, 8.0},
                                                coordinates::TransverseMercatorType::LOCAL);
  GeometryGroup<LatLng> group;
  Geometry<LatLng> geometry;
  geometry.type = GeometryType::Polygon;
  Polygon<LatLng> polygon;
  for (const Vec2& corner : flatBox(-50, -50, 50, 50)) polygon.outer.push_back(local.toGPS(corner));
  geometry.polygons.push_back(polygon);
  group.geometries.push_back(geometry);

  EXPECT_TRUE(fastCheckOverlap({Vec2(-10, -10), Vec2(10, 10)}, local, group));
  // The footprint corner (40, 40) lies inside the square that ends at 50; starting at 60, as in
  // the next check, leaves a gap of 10.
  EXPECT_TRUE(fastCheckOverlap({Vec2(40, 40), Vec2(500, 500)}, local, group));
  EXPECT_FALSE(fastCheckOverlap({Vec2(60, 60), Vec2(500, 500)}, local, group));
}

// A 6 x 8 raster and the pixel square rows 1 to 3, columns 2 to 5.
const PixelGeometryGroup kPixelSquare = testing::polygonGroup(testing::box(1, 2, 4, 6));

TEST(CheckOverlap, alphaMustExceedHalfItsRange) {
  // Two layers with the last one as alpha. Its fill of 127 equals the limit, and the comparison is
  // strict, so no pixel carries data yet.
  auto image = testing::makeImage<unsigned char>(6, 8, 2, 127, true);
  EXPECT_FALSE(checkOverlap(*image, kPixelSquare));
  testing::imageOf<unsigned char>(*image).layers[1].data(0, 0) = 255;  // outside the square
  EXPECT_FALSE(checkOverlap(*image, kPixelSquare));
  // One step above the limit, at a pixel inside the square, is enough.
  testing::imageOf<unsigned char>(*image).layers[1].data(2, 3) = 128;
  EXPECT_TRUE(checkOverlap(*image, kPixelSquare));
}

// For each pixel type the raster is first filled with the limit itself, which must not count, and
// then one pixel inside the square is raised just above it.
TEST(CheckOverlap, thresholdsOfEveryPixelType) {
  {
    auto image = testing::makeImage<unsigned short>(6, 8, 1, 32767, true);
    EXPECT_FALSE(checkOverlap(*image, kPixelSquare));
    testing::imageOf<unsigned short>(*image).layers[0].data(3, 5) = 32768;
    EXPECT_TRUE(checkOverlap(*image, kPixelSquare));
  }
  {
    auto image = testing::makeImage<float>(6, 8, 2, 127.5f, true);
    EXPECT_FALSE(checkOverlap(*image, kPixelSquare));
    // A NaN alpha compares false with the limit, so the pixel stays without data.
    testing::imageOf<float>(*image).layers[1].data(1, 2) = std::nanf("");
    EXPECT_FALSE(checkOverlap(*image, kPixelSquare));
    testing::imageOf<float>(*image).layers[1].data(1, 2) = 127.6f;
    EXPECT_TRUE(checkOverlap(*image, kPixelSquare));
  }
  {
    auto image = testing::makeImage<int>(6, 8, 1, 1073741824, true);
    EXPECT_FALSE(checkOverlap(*image, kPixelSquare));
    // The comparison has to stay in integers: as floats, 1073741825 and the limit 1073741824 would
    // round to the same value.
    testing::imageOf<int>(*image).layers[0].data(1, 2) = 1073741825;
    EXPECT_TRUE(checkOverlap(*image, kPixelSquare));
  }
}

// The first alpha layer is 0 throughout and hides the raster, even though the second alpha layer
// is at its maximum. Combining the two would turn the result to true.
TEST(CheckOverlap, firstAlphaLayerDecidesAlone) {
  auto image = testing::makeImage<unsigned char>(6, 8, 3, 0, false);
  auto& raster = testing::imageOf<unsigned char>(*image);
  raster.layers[1].band.type = image::BandType::ALPHA;
  raster.layers[2].band.type = image::BandType::ALPHA;
  raster.layers[2].data.setConstant(255);
  EXPECT_FALSE(checkOverlap(*image, kPixelSquare));
}

TEST(CheckOverlap, floatWithoutAlphaIsValidWhereAnyLayerIsNotNaN) {
  auto image = testing::makeImage<float>(6, 8, 2, std::nanf(""), false);
  auto& raster = testing::imageOf<float>(*image);
  raster.layers[0].data(0, 0) = 1.0f;  // outside the square
  EXPECT_FALSE(checkOverlap(*image, kPixelSquare));
  // Zero is data in a float raster, and one layer that is not NaN is enough: layer 0 remains NaN
  // at this pixel.
  raster.layers[1].data(3, 4) = 0.0f;
  EXPECT_TRUE(checkOverlap(*image, kPixelSquare));
}

// Without an alpha layer the pixel values play no part, so neither 0 nor a negative number marks
// missing data.
TEST(CheckOverlap, integerWithoutAlphaIsValidEverywhere) {
  EXPECT_TRUE(checkOverlap(*testing::makeImage<unsigned char>(6, 8, 3, 0, false), kPixelSquare));
  EXPECT_TRUE(checkOverlap(*testing::makeImage<int>(6, 8, 1, -5, false), kPixelSquare));
}

// The integer rule above would make the whole raster valid; having no layers takes precedence over
// it.
TEST(CheckOverlap, rasterWithoutLayersHasNoValidPixel) {
  EXPECT_FALSE(checkOverlap(*testing::makeImage<unsigned char>(6, 8, 0, 0, false), kPixelSquare));
}

TEST(CheckOverlap, groupOutsideTheRasterOrEmptyDoesNotOverlap) {
  const auto image = testing::makeImage<unsigned char>(6, 8, 1, 0, false);
  EXPECT_FALSE(checkOverlap(*image, PixelGeometryGroup()));
  // The three boxes border the raster without sharing a pixel: this one starts at column 8, the
  // next at row 6, and the last ends before row 0.
  EXPECT_FALSE(checkOverlap(*image, testing::polygonGroup(testing::box(0, 8, 6, 12))));
  EXPECT_FALSE(checkOverlap(*image, testing::polygonGroup(testing::box(6, 0, 9, 8))));
  EXPECT_FALSE(checkOverlap(*image, testing::polygonGroup(testing::box(-5, -5, 0, 8))));
}

// Tries single valid pixels on and just beyond the square's borders. The start row 1 and start
// column 2 belong to it, while the end row 4 and end column 6 do not.
TEST(CheckOverlap, leftAndUpperBoundariesAreInsideRightAndLowerOutside) {
  struct Case {
    long row, col;
    bool expected;
  };
  const Case cases[] = {{1, 2, true},  {3, 5, true},  {1, 6, false},
                        {4, 2, false}, {0, 3, false}, {2, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << ", " << c.col);
    auto image = testing::makeImage<unsigned char>(6, 8, 1, 0, true);
    testing::imageOf<unsigned char>(*image).layers[0].data(c.row, c.col) = 255;
    EXPECT_EQ(checkOverlap(*image, kPixelSquare), c.expected);
    // Reversing the ring changes the sign of its winding number but not whether it is zero, so the
    // outcome must stay the same.
    EXPECT_EQ(
        checkOverlap(*image, testing::polygonGroup(testing::reversed(testing::box(1, 2, 4, 6)))),
        c.expected);
  }
}

TEST(CheckOverlap, holesAndOverlappingPolygonsFollowTheGroupRule) {
  auto image = testing::makeImage<unsigned char>(8, 8, 1, 0, true);
  testing::imageOf<unsigned char>(*image).layers[0].data(3, 3) = 255;
  const auto withHole = testing::polygonGroup(testing::box(0, 0, 7, 7), {testing::box(2, 2, 5, 5)});
  // Pixel (3, 3) is in the outer ring and in the hole: 1 - 1 = 0.
  EXPECT_FALSE(checkOverlap(*image, withHole));
  PixelGeometryGroup twoPolygons = withHole;
  // This box covers just pixel (3, 3) and adds another +1, so the group count there becomes 1 - 1
  // + 1 = 1 although the hole still contains the pixel.
  twoPolygons.geometries.push_back(testing::polygonGroup(testing::box(3, 3, 4, 4)).geometries[0]);
  EXPECT_TRUE(checkOverlap(*image, twoPolygons));
  // Two polygons covering the same pixel: still inside.
  const PixelGeometryGroup overlapping = testing::group({testing::geometry(
      GeometryType::MultiPolygon,
      {testing::polygon(testing::box(2, 2, 5, 5)), testing::polygon(testing::box(3, 3, 6, 6))})});
  // Both outer rings contain the pixel, giving a count of 2. The rule asks for a non-zero count,
  // so overlapping parts do not cancel out.
  EXPECT_TRUE(checkOverlap(*image, overlapping));
}

TEST(CheckOverlap, boundaryBelowTheTopIsFoundFromTheBottom) {
  auto image = testing::makeImage<unsigned char>(50, 8, 1, 0, true);
  testing::imageOf<unsigned char>(*image).layers[0].data(30, 4) = 255;
  // The topmost vertex is in row 20, so rows are scanned from 49 upwards; the next polygon starts
  // at row -5 and is scanned from row 0 downwards. Both must reach the valid pixel in row 30.
  EXPECT_TRUE(checkOverlap(*image, testing::polygonGroup(testing::box(20, 0, 40, 8))));
  EXPECT_TRUE(checkOverlap(*image, testing::polygonGroup(testing::box(-5, 0, 40, 8))));
  // Starting at row 31 leaves the valid pixel one row above the polygon.
  EXPECT_FALSE(checkOverlap(*image, testing::polygonGroup(testing::box(31, 0, 40, 8))));
}

TEST(CheckOverlap, latitudeLongitudeGroupIsConvertedWithTheImagesTransform) {
  auto image = testing::makeImage<unsigned char>(6, 8, 1, 0, true);
  testing::imageOf<unsigned char>(*image).layers[0].data(2, 3) = 255;
  const GeoImageTransform transform(image->getGeoImageTransform());
  // The ring is built from pixel positions through the image's own transform, so converting it
  // back should give rows 1 to 3 and columns 2 to 5, which contain pixel (2, 3).
  EXPECT_TRUE(checkOverlap(
      *image, testing::latLngPolygon(transform, {{1, 2}, {4, 2}, {4, 6}, {1, 6}, {1, 2}})));
  // Starting at row 3 puts the polygon one row below the valid pixel.
  EXPECT_FALSE(checkOverlap(
      *image, testing::latLngPolygon(transform, {{3, 2}, {4, 2}, {4, 6}, {3, 6}, {3, 2}})));
  EXPECT_FALSE(checkOverlap(*image, GeometryGroup<LatLng>()));
}

// The check on geometry types passes for a group with nothing in it, so the refusal comes from the
// overlap test, with that test's message and no second warning.
TEST(TrimGeolocatedImage, emptyGroupDoesNotIntersect) {
  const auto image = testing::makeImage<unsigned char>(6, 8, 3, 10, false);
  const quarn::testing::LogCapture log;
  EXPECT_EQ(trimGeolocatedImage(*image, GeometryGroup<LatLng>()), nullptr);
  EXPECT_EQ(log.count(LogLevel::WARNING), 1u);
  EXPECT_EQ(log.count(LogLevel::WARNING, "Geometry does not intersect image!"), 1u);
}

TEST(TrimGeolocatedImage, groupOfOtherThanPolygonsIsRefused) {
  const auto image = testing::makeImage<unsigned char>(6, 8, 3, 10, false);
  const GeoImageTransform transform(image->getGeoImageTransform());
  // The polygon covers the full image and would overlap by itself, so it is the added line alone
  // that causes the refusal.
  GeometryGroup<LatLng> group =
      testing::latLngPolygon(transform, {{0, 0}, {6, 0}, {6, 8}, {0, 8}, {0, 0}});
  group.geometries.push_back(
      testing::latLngPolygon(transform, {{1, 1}, {2, 2}}, GeometryType::LineString).geometries[0]);
  const quarn::testing::LogCapture log;
  EXPECT_EQ(trimGeolocatedImage(*image, group), nullptr);
  EXPECT_EQ(log.count(LogLevel::WARNING), 1u);
  EXPECT_EQ(
      log.count(LogLevel::WARNING, "Geometry group must contain only polygons or multipolygons!"),
      1u);
}

// With the capture set to ERROR the warning is dropped, while the null result must not depend on
// the log level.
TEST(TrimGeolocatedImage, nothingIsLoggedBelowTheThresholdAndTheResultIsTheSame) {
  const auto image = testing::makeImage<unsigned char>(6, 8, 3, 10, false);
  const quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_EQ(trimGeolocatedImage(*image, GeometryGroup<LatLng>()), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

// The polygon reaches one pixel past the raster on each side, so the mask holds every pixel and
// the crop has nothing to remove.
TEST(TrimGeolocatedImage, polygonCoveringTheImageKeepsSizeTransformAndPixels) {
  const auto image = testing::makeImage<unsigned char>(6, 8, 3, 10, false);
  const GeoImageTransform transform(image->getGeoImageTransform());
  const auto trimmed = trimGeolocatedImage(
      *image, testing::latLngPolygon(transform, {{-1, -1}, {7, -1}, {7, 9}, {-1, 9}, {-1, -1}}));
  ASSERT_NE(trimmed, nullptr);
  EXPECT_EQ(trimmed->getImage().rows(), 6);
  EXPECT_EQ(trimmed->getImage().cols(), 8);
  EXPECT_EQ(trimmed->getGeoImageTransform().getPxToUnitsMatrix(),
            image->getGeoImageTransform().getPxToUnitsMatrix());
  EXPECT_EQ(trimmed->getGeoImageTransform().getWkt(), image->getGeoImageTransform().getWkt());
  const auto& raster = image::imageCast<unsigned char>(trimmed->getImage());
  for (const auto& layer : raster.layers) {
    // The check allows for an alpha layer in the result; if there is one, it must mark the whole
    // image as covered, and the colour layers must keep their fill of 10.
    if (layer.band.type == image::BandType::ALPHA) {
      EXPECT_TRUE((layer.data == 255).all());
    } else {
      EXPECT_TRUE((layer.data == 10).all());
    }
  }
  // The source is left as it was.
  EXPECT_EQ(image->getImage().numLayers(), 3u);
}

TEST(TrimGeolocatedImage, cutsRasterAndGeoreferenceToThePolygon) {
  const auto image = testing::makeImage<float>(6, 8, 1, 2.0f, false);
  const GeoImageTransform transform(image->getGeoImageTransform());
  // Rows 1 to 3 from column 2; the diagonal edge crosses them at columns 6, 5 and 4.
  const auto trimmed = trimGeolocatedImage(
      *image, testing::latLngPolygon(transform, {{1, 2}, {4, 2}, {4, 3}, {1, 6}, {1, 2}}));
  ASSERT_NE(trimmed, nullptr);
  const auto& raster = image::imageCast<float>(trimmed->getImage());
  ASSERT_EQ(raster.rows(), 3);
  ASSERT_EQ(raster.cols(), 4);
  ASSERT_EQ(raster.layers.size(), 1u);  // a one-layer float raster gets NaN, no alpha
  EXPECT_EQ(trimmed->getGeoImageTransform().rows(), 3);
  EXPECT_EQ(trimmed->getGeoImageTransform().cols(), 4);
  // Pixel (0, 0) of the cut image must sit where pixel (1, 2) of the source was; otherwise the
  // raster would be shifted on the ground.
  EXPECT_TRUE(trimmed->getGeoImageTransform().pixelToUnits(0, 0).isApprox(
      image->getGeoImageTransform().pixelToUnits(1, 2)));
  // Counted from source column 2, the rows end before columns 6, 5 and 4, which leaves 4, 3 and 2
  // kept pixels.
  const std::vector<std::string> expected = {"####", "###.", "##.."};
  std::vector<std::string> drawn;
  for (long r = 0; r < 3; ++r) {
    std::string line;
    // Pixels outside the polygon are recognised by NaN, so a dot marks one that was masked out.
    for (long c = 0; c < 4; ++c) line += std::isnan(raster.layers[0].data(r, c)) ? '.' : '#';
    drawn.push_back(line);
  }
  EXPECT_EQ(drawn, expected);
}

// The polygon lies well within the raster, but the alpha layer is 0 throughout. Trimming must
// therefore refuse it just as it would a polygon beside the image.
TEST(TrimGeolocatedImage, polygonOverInvalidPixelsOnlyDoesNotIntersect) {
  auto image = testing::makeImage<unsigned char>(6, 8, 2, 0, true);
  const GeoImageTransform transform(image->getGeoImageTransform());
  const quarn::testing::LogCapture log;
  EXPECT_EQ(trimGeolocatedImage(*image, testing::latLngPolygon(
                                            transform, {{1, 2}, {4, 2}, {4, 6}, {1, 6}, {1, 2}})),
            nullptr);
  EXPECT_EQ(log.count(LogLevel::WARNING, "Geometry does not intersect image!"), 1u);
}

}  // namespace
}  // namespace quarn::geometry
