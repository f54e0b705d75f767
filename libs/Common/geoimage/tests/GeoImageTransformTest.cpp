/*
 * Checks the conversions of a projected raster against reference coordinates, against each other
 * in round trips, and under copying and concurrent use. Two fixtures carry most tests: one in
 * metres, where the unit factor is 1, and one in US survey feet, where a forgotten or doubled
 * factor shows up. The bearing tests build matrices with a known up direction at a point where
 * grid north equals true north, then compare positions with reference convergence angles.
 */
#include "Common/geoimage/GeoImageTransform.h"

#include "Common/coordinates/testing/LatLngPrinting.h"
#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarn::geoimage {
namespace {

using coordinates::LatLng;
using coordinates::ProjectedCoordinates;

// About 0.3048006 m, slightly more than the international foot of 0.3048 m.
constexpr double kUsSurveyFootM = 1200.0 / 3937.0;
// Statue of Liberty; its units in EPSG:2263 (US survey feet) from cs2cs.
const LatLng kLiberty{40.689247, -74.044502};
const Eigen::Vector2d kLibertyFeet(971908.458854, 190390.838870);

// A 300 x 400 raster of 0.5 m pixels in WGS 84 / UTM 32N.
GeoImageTransform utmRaster() {
  // The extent runs 200 m east (400 columns) and 150 m south (300 rows) from the origin.
  return GeoImageTransform(GeoImageTransformUnits(
      "EPSG:32632", makePxToUnitsMatrix(0.5, Eigen::Vector2d(690000.0, 5330000.0)), 300, 400));
}

// A raster of 2 ft pixels in NAD83 / New York Long Island (ftUS), a few
// pixels north-west of kLiberty.
GeoImageTransform feetRaster() {
  return GeoImageTransform(GeoImageTransformUnits(
      "EPSG:2263", makePxToUnitsMatrix(2.0, Eigen::Vector2d(971900.0, 190400.0)), 50, 60));
}

// The tolerance is in degrees; 1e-9 degrees of latitude is about a tenth of a millimetre.
void expectNear(const LatLng& actual, const LatLng& expected, double tolerance) {
  EXPECT_NEAR(actual.lat, expected.lat, tolerance);
  EXPECT_NEAR(actual.lng, expected.lng, tolerance);
}

TEST(GeoImageTransform, pixelToLatLngMatchesProjectionTool) {
  // cs2cs EPSG:32632 EPSG:4326 of (690100, 5329950).
  expectNear(utmRaster().pixelToLatLng(100.0, 200.0), {48.0944382018, 11.5531642353}, 1e-9);
  // The feet system takes units, not metres.
  const Eigen::Vector2d libertyPixel = (kLibertyFeet - Eigen::Vector2d(971900.0, 190400.0)) / 2.0;
  // libertyPixel is about (4.229, -4.581) because y falls as rows grow, so its y is negated to
  // give the row.
  expectNear(feetRaster().pixelToLatLng(-libertyPixel.y(), libertyPixel.x()), kLiberty, 1e-9);
}

TEST(GeoImageTransform, latLngToPixelMatchesProjectionTool) {
  const GeoImageTransform transform = feetRaster();
  const Eigen::Vector2d floating = transform.latLngToFloatingPixel(kLiberty);
  EXPECT_NEAR(floating.x(), 4.229427, 1e-5);
  EXPECT_NEAR(floating.y(), 4.580565, 1e-5);
  // Column 4.229 rounds down to 4 and row 4.581 up to 5. The unequal results also show the pair
  // order: column first here, row first from operator().
  EXPECT_EQ(transform.latLngToPixel(kLiberty), std::make_pair(4L, 5L));
  EXPECT_EQ(transform(kLiberty), std::make_pair(5L, 4L));
}

TEST(GeoImageTransform, metresApplyTheUnitFactor) {
  const GeoImageTransform feet = feetRaster();
  // A 2 ft pixel is about 0.6096 m.
  EXPECT_NEAR(feet.gsdMeters(), 2.0 * kUsSurveyFootM, 1e-12);
  const Eigen::Vector2d units = feet.pixelToUnits(3.0, 7.0);
  EXPECT_NEAR(feet.pixelToMeters(3.0, 7.0).x(), units.x() * kUsSurveyFootM, 1e-6);
  EXPECT_NEAR(feet.pixelToMeters(3.0, 7.0).y(), units.y() * kUsSurveyFootM, 1e-6);

  const auto [firstUnits, secondUnits] = feet.getBoundingBoxUnits();
  const auto [firstM, secondM] = feet.getBoundingBoxMeters();
  // isApprox compares relative to the vectors' size, which suits coordinates this large.
  EXPECT_TRUE(firstM.isApprox(firstUnits * kUsSurveyFootM, 1e-15));
  EXPECT_TRUE(secondM.isApprox(secondUnits * kUsSurveyFootM, 1e-15));

  const GeoImageTransform utm = utmRaster();
  EXPECT_DOUBLE_EQ(utm.gsdMeters(), 0.5);
  // Exact equality holds because a metre system multiplies by a factor of 1.
  EXPECT_EQ(utm.pixelToMeters(10.0, 20.0), utm.pixelToUnits(10.0, 20.0));
}

TEST(GeoImageTransform, centreIsTheMiddleOfTheExtent) {
  const GeoImageTransform odd(GeoImageTransformUnits(
      "EPSG:32632", makePxToUnitsMatrix(0.5, Eigen::Vector2d(690000.0, 5330000.0)), 101, 101));
  // The odd size catches an integer halving, which would give pixel (50, 50) instead of (50.5,
  // 50.5).
  EXPECT_EQ(odd.centerLatLng(), odd.pixelToLatLng(50.5, 50.5));
  const GeoImageTransform transform = utmRaster();
  EXPECT_EQ(transform.centerLatLng(), transform.pixelToLatLng(150.0, 200.0));
}

TEST(GeoImageTransform, positionToPixelInvertsPixelToPosition) {
  Eigen::Matrix3d rotated;
  // Both off-diagonal terms are set, so row and column each affect x and y. The determinant is
  // -0.25, which keeps the pixels 0.5 m wide.
  rotated << 0.4, 0.3, 690000.0, 0.3, -0.4, 5330000.0, 0.0, 0.0, 1.0;
  const GeoImageTransform transforms[] = {
      utmRaster(), feetRaster(),
      GeoImageTransform(GeoImageTransformUnits("EPSG:32632", rotated, 300, 400))};
  struct Case {
    double row, col;
  };
  // The last case lies above and to the right of each raster: positions outside the extent are
  // converted, not clamped or refused.
  const Case cases[] = {{0.0, 0.0}, {12.25, 3.75}, {299.0, 399.0}, {-40.5, 510.0}};
  for (const GeoImageTransform& transform : transforms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << transform.getWkt() << " row " << c.row << ", col " << c.col);
      const LatLng position = transform.pixelToLatLng(c.row, c.col);
      const Eigen::Vector2d pixel = transform.latLngToFloatingPixel(position);
      EXPECT_NEAR(pixel.x(), c.col, 1e-6);
      EXPECT_NEAR(pixel.y(), c.row, 1e-6);
      const auto [col, row] = transform.latLngToPixel(position);
      // The integer forms are compared only with each other here, since cases such as 12.25 and
      // 3.75 do not round trip as integers.
      EXPECT_EQ(transform(position), std::make_pair(row, col));
    }
  }
}

TEST(GeoImageTransform, integerPixelsRoundHalvesAwayFromZero) {
  const GeoImageTransform transform = utmRaster();
  // Offsets of a micro-pixel keep the projection's round trip on one side.
  struct Case {
    double pixel;
    long expected;
  };
  // Just above the half, 2.500001 plus nearly 0.5 passes 3 and truncates to 3; just below,
  // 2.499999 stays under 3 and gives 2. The negative cases mirror this. 399.999 gives 400, one
  // past the last column index, as nothing is clamped to the raster.
  const Case cases[] = {
      {0.5, 1},          {2.5 + 1e-6, 3},   {2.5 - 1e-6, 2}, {2.4, 2}, {-2.4, -2},
      {-2.5 - 1e-6, -3}, {-2.5 + 1e-6, -2}, {-2.6, -3},      {0.0, 0}, {399.999, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixel);
    // The other axis sits at 0.25, far enough from a half to give 0 despite round-trip error.
    const LatLng onColumn = transform.pixelToLatLng(0.25, c.pixel);
    EXPECT_EQ(transform.latLngToPixel(onColumn), std::make_pair(c.expected, 0L));
    const LatLng onRow = transform.pixelToLatLng(c.pixel, 0.25);
    // Here the row varies and operator() puts it first, so the expected pair has the same form as
    // for the column above.
    EXPECT_EQ(transform(onRow), std::make_pair(c.expected, 0L));
  }
}

TEST(GeoImageTransform, positionToPixelRefusesLatitudesBeyondPoles) {
  const GeoImageTransform transform = utmRaster();
  for (const LatLng position : {LatLng{90.5, 0.0}, LatLng{-91.0, 10.0}}) {
    SCOPED_TRACE(position.lat);
    // Caught by hand because EXPECT_THROW checks the type but not the message.
    try {
      transform.latLngToFloatingPixel(position);
      FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "Latitude must be in range [-90, 90]");
    }
    EXPECT_THROW(transform.latLngToPixel(position), std::out_of_range);
    EXPECT_THROW(transform(position), std::out_of_range);
  }
}

TEST(GeoImageTransform, emptyTransformHasNoGeoreference) {
  const GeoImageTransform empty = GeoImageTransform::emptyGeoImageTransform();
  EXPECT_EQ(empty.getWkt(), "");
  EXPECT_EQ(empty.getPxToUnitsMatrix(), Eigen::Matrix3d::Zero());
  EXPECT_EQ(empty.rows(), 0);
  EXPECT_EQ(empty.cols(), 0);
  // The zero matrix makes getGsd() divide 0 by 0, and the NaN survives the unit factor.
  EXPECT_TRUE(std::isnan(empty.gsdMeters()));
  EXPECT_EQ(empty.getLocalCS().guessEPSG(), 32632);
  EXPECT_EQ(empty.getLocalCS().unitFactor(), 1.0);
}

TEST(GeoImageTransform, refusesSystemsThatAreNotProjected) {
  // Must exist before the construction below for its error to be captured.
  testing::LogCapture log;
  const Eigen::Matrix3d m = makePxToUnitsMatrix(0.001, Eigen::Vector2d(10.0, 50.0));
  try {
    GeoImageTransform transform(GeoImageTransformUnits("EPSG:4326", m, 10, 10));
    FAIL() << "a geographic system was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Only projected CS are valid for ProjectedCoordinates");
  }
  // Exactly one entry is expected, and it is counted before the second refusal below can log
  // anything of its own.
  EXPECT_EQ(log.count(log::LogLevel::ERROR, "Only projected CS are valid"), 1u);
  EXPECT_THROW(GeoImageTransform(GeoImageTransformUnits("not a system", m)), std::runtime_error);
}

TEST(GeoImageTransform, copiesConvertLikeTheOriginal) {
  const GeoImageTransform original = feetRaster();
  GeoImageTransform copy = original;
  EXPECT_EQ(copy.getWkt(), original.getWkt());
  EXPECT_EQ(copy.gsdMeters(), original.gsdMeters());
  EXPECT_EQ(copy.pixelToLatLng(3.0, 4.0), original.pixelToLatLng(3.0, 4.0));
  // Assigning a metre raster over a feet one shows that the local system and unit factor are
  // replaced with the matrix. A factor left from the feet system would give a pixel size of about
  // 0.152 instead of 0.5.
  copy = utmRaster();
  EXPECT_EQ(copy.pixelToLatLng(3.0, 4.0), utmRaster().pixelToLatLng(3.0, 4.0));
  EXPECT_DOUBLE_EQ(copy.gsdMeters(), 0.5);
}

TEST(GeoImageTransform, convertsFromSeveralThreadsAtOnce) {
  const GeoImageTransform transform = utmRaster();
  // The lambda refers to transform rather than copying it, so the workers all use one object and
  // its one local system.
  const auto convertAll = [&transform] {
    std::vector<LatLng> positions;
    for (int i = 0; i < 200; ++i) {
      const LatLng position = transform.pixelToLatLng(i * 1.5, i * 2.0);
      positions.push_back(position);
      // The result is dropped; the call mixes reverse conversions in with the forward ones.
      transform.latLngToFloatingPixel(position);
    }
    return positions;
  };
  // The single-threaded run gives the reference. Workers repeat the same inputs, so their results
  // must be exactly equal.
  const std::vector<LatLng> expected = convertAll();
  std::vector<std::future<std::vector<LatLng>>> futures;
  for (int t = 0; t < 4; ++t) futures.push_back(std::async(std::launch::async, convertAll));
  for (auto& future : futures) {
    EXPECT_EQ(quarn::testing::getWithin(future, "conversions on a worker thread"), expected);
  }
}

TEST(BearingInLocalCS, measuresFromTrueNorthClockwise) {
  const ProjectedCoordinates utm32("EPSG:32632");
  // Longitude 9 is the central meridian of UTM zone 32, where grid north is true north, so the
  // expected angles come from the matrices alone.
  const Eigen::Vector2d onMeridian = utm32.latLngToMeters({48.0, 9.0});
  Eigen::Matrix3d upIsEast;
  // The second column is the step per row: (-1, 0) moves west as rows grow, so up, towards smaller
  // rows, is east.
  upIsEast << 0.0, -1.0, onMeridian.x(), -1.0, 0.0, onMeridian.y(), 0.0, 0.0, 1.0;
  Eigen::Matrix3d upIsWest;
  // Here a row step is (2, 0), so up is west. The 2 m pixels also make the sampling step 5 rows
  // instead of 10.
  upIsWest << 0.0, 2.0, onMeridian.x(), 2.0, 0.0, onMeridian.y(), 0.0, 0.0, 1.0;
  Eigen::Matrix3d upIsSouth;
  // Rows grow northwards here, so up is south.
  upIsSouth << -1.0, 0.0, onMeridian.x(), 0.0, 1.0, onMeridian.y(), 0.0, 0.0, 1.0;

  struct Case {
    const char* name;
    Eigen::Matrix3d pxToMeters;
    double expected;
  };
  const Case cases[] = {
      {"north-up on the central meridian", makePxToUnitsMatrix(0.5, onMeridian), 0.0},
      {"up is grid east", upIsEast, 90.0},
      {"up is grid west", upIsWest, -90.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(bearingInLocalCS(c.pxToMeters, utm32), c.expected, 1e-6);
  }
  // At a half turn a tiny error can flip the sign, for example to -179.9999999, so only the size
  // is compared.
  EXPECT_NEAR(std::abs(bearingInLocalCS(upIsSouth, utm32)), 180.0, 1e-6);
}

TEST(BearingInLocalCS, ofAPositionIsTheMeridianConvergence) {
  // Convergence from `proj -V` for each point in its system.
  struct Case {
    const char* system;
    LatLng position;
    double expected;
  };
  // Positive where grid north lies clockwise of true north, which is east of the central meridian
  // in the northern hemisphere. The first point is about 2.573 degrees east of it, and 2.573 *
  // sin(48.14) is about 1.917.
  const Case cases[] = {
      {"EPSG:32632", {48.138631, 11.573477}, 1.91720622},
      {"EPSG:2263", kLiberty, -0.02910796},
      {"EPSG:32632", {48.0, 9.0}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    EXPECT_NEAR(bearingInLocalCS(c.position, ProjectedCoordinates(c.system)), c.expected, 1e-5);
  }
}

}  // namespace
}  // namespace quarn::geoimage
