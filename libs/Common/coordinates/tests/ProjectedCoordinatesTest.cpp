/*
 * Tests how ProjectedCoordinates accepts a coordinate system, converts between latitude/longitude
 * and plane positions in the system's own units or in metres, and reports its transverse Mercator
 * parameters. Later tests build local projections around a point and use them to measure
 * distances, checked against independently computed geodesic lengths. Exact comparisons are used
 * where two calls must agree or a value is set directly, tolerances where a projection is
 * evaluated.
 */
#include "Common/coordinates/ProjectedCoordinates.h"

#include "Common/coordinates/testing/LatLngPrinting.h"
#include "Common/utils/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace quarn::coordinates {
namespace {

using quarn::testing::LogCapture;

const LatLng kMunich{48.138631, 11.573477};
const LatLng kLiberty{40.689247, -74.044502};
constexpr double kUsSurveyFootM = 1200.0 / 3937.0;

TEST(ProjectedCoordinates, rejectsGeographicSystems) {
  LogCapture log;
  try {
    ProjectedCoordinates coordinates("EPSG:4326");
    // FAIL returns from the test at once, so the log checks below run only after the expected
    // exception was caught.
    FAIL() << "a geographic system was accepted";
  } catch (const InvalidCoordinateSystem& e) {
    EXPECT_STREQ(e.what(), "Only projected CS are valid for ProjectedCoordinates");
  }
  // A fatal assertion, because the lines below index the first entry. The name log before :: still
  // finds the namespace, since that lookup ignores variables.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, log::LogLevel::ERROR);
  // The message is followed by the WKT of the rejected system, taken here from the base
  // Coordinates, which does accept geographic systems. Searching for it leaves room for other text
  // around it in the log line.
  const std::string expected = "Only projected CS are valid for ProjectedCoordinates \n" +
                               Coordinates("EPSG:4326").getWkt(false);
  EXPECT_NE(log.lines()[0].text.find(expected), std::string::npos) << log.lines()[0].text;
}

TEST(ProjectedCoordinates, supportsProjectedTextsOnly) {
  EXPECT_FALSE(ProjectedCoordinates::isSupportedStr("EPSG:4326"));
  EXPECT_TRUE(Coordinates::isSupportedStr("EPSG:4326", false));
  EXPECT_TRUE(ProjectedCoordinates::isSupportedStr("EPSG:2263"));
  // An unknown code is reported as false, not by an exception.
  EXPECT_FALSE(ProjectedCoordinates::isSupportedStr("EPSG:999999"));
}

TEST(ProjectedCoordinates, convertsFeetToMetres) {
  // NAD83 / New York Long Island (ftUS); units from gdaltransform.
  const ProjectedCoordinates coordinates("EPSG:2263");
  // 971908.458854 survey feet are about 296238.291 m. The international foot of 0.3048 m would
  // give about 0.59 m less, so the 1 mm tolerances below tell the two feet apart.
  EXPECT_NEAR(coordinates.unitFactor(), kUsSurveyFootM, 1e-12);
  const Eigen::Vector2d feet = coordinates.latLngToUnits(kLiberty);
  EXPECT_NEAR(feet.x(), 971908.458854, 1e-3);
  EXPECT_NEAR(feet.y(), 190390.838870, 1e-3);
  const Eigen::Vector2d metres = coordinates.latLngToMeters(kLiberty);
  EXPECT_NEAR(metres.x(), 971908.458854 * kUsSurveyFootM, 1e-3);
  EXPECT_NEAR(metres.y(), 190390.838870 * kUsSurveyFootM, 1e-3);
  EXPECT_EQ(coordinates.toFlat(kLiberty), metres);

  const LatLng back = coordinates.metersToLatLng(metres);
  EXPECT_NEAR(back.lat, kLiberty.lat, 1e-9);
  EXPECT_NEAR(back.lng, kLiberty.lng, 1e-9);
  EXPECT_EQ(coordinates.toGPS(metres), back);

  const ProjectedCoordinates copy(coordinates);
  EXPECT_EQ(copy.unitFactor(), coordinates.unitFactor());
  // Starts as the default metre system with factor 1, so the checks below show that assignment
  // replaces both the factor and the projection.
  ProjectedCoordinates assigned;
  assigned = coordinates;
  EXPECT_EQ(assigned.unitFactor(), coordinates.unitFactor());
  EXPECT_EQ(assigned.latLngToMeters(kLiberty), metres);
}

TEST(ProjectedCoordinates, unitFactorIsOneForMetreSystems) {
  EXPECT_EQ(ProjectedCoordinates().unitFactor(), 1.0);
  EXPECT_EQ(ProjectedCoordinates("EPSG:32618").unitFactor(), 1.0);
  EXPECT_EQ(ProjectedCoordinates(kMunich, TransverseMercatorType::UTM).unitFactor(), 1.0);
  EXPECT_EQ(ProjectedCoordinates(9.0, 1.0, 0.0, 0.0).unitFactor(), 1.0);
}

TEST(ProjectedCoordinates, transverseMercatorParameters) {
  struct Case {
    const char* name;
    ProjectedCoordinates coordinates;
    // Northing stands before easting, as in the four-number constructor, whereas converted
    // positions hold the easting in x.
    double centralMeridian, scaleFactor, falseNorthing, falseEasting;
  };
  // NaN marks projections that are not transverse Mercator and so have no such parameters. For UTM
  // the central meridian follows from the zone: 56 * 6 - 183 = 153.
  const double nan = std::nan("");
  const Case cases[] = {
      {"default", ProjectedCoordinates(), 9.0, 0.9996, 0.0, 500000.0},
      {"UTM 56S", ProjectedCoordinates("EPSG:32756"), 153.0, 0.9996, 10000000.0, 500000.0},
      {"UTM around a point", ProjectedCoordinates({-33.9, 151.2}, TransverseMercatorType::UTM),
       153.0, 0.9996, 10000000.0, 500000.0},
      {"local", ProjectedCoordinates(12.5, 0.9999, 100.0, 2000.0), 12.5, 0.9999, 100.0, 2000.0},
      {"Lambert-93", ProjectedCoordinates("EPSG:2154"), nan, nan, nan, nan},
      {"web Mercator", ProjectedCoordinates("EPSG:3857"), nan, nan, nan, nan},
  };
  // NaN needs its own branch because it compares unequal even to itself, so EXPECT_NEAR would fail
  // on a matching pair.
  const auto expectSame = [](double actual, double expected) {
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(actual)) << actual;
    } else {
      EXPECT_NEAR(actual, expected, 1e-9);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectSame(c.coordinates.centralMeridian(), c.centralMeridian);
    expectSame(c.coordinates.scaleFactor(), c.scaleFactor);
    expectSame(c.coordinates.falseNorthing(), c.falseNorthing);
    expectSame(c.coordinates.falseEasting(), c.falseEasting);
  }
}

TEST(ProjectedCoordinates, localTransverseMercatorOfParameters) {
  const ProjectedCoordinates coordinates(12.5, 0.9999, 100.0, 2000.0);
  EXPECT_EQ(coordinates.getName(), "WGS 84 / Local Coordinate System TM");
  EXPECT_EQ(coordinates.guessEPSG(), -1);
  EXPECT_TRUE(coordinates.isProjected());
  EXPECT_FALSE(coordinates.isLeftHanded());
  // On the equator at the central meridian only the false offsets remain, which gives x = 2000 and
  // y = 100.
  const Eigen::Vector2d origin = coordinates.latLngToMeters({0.0, 12.5});
  EXPECT_NEAR(origin.x(), 2000.0, 1e-6);
  EXPECT_NEAR(origin.y(), 100.0, 1e-6);
}

TEST(ProjectedCoordinates, localProjectionAroundAPoint) {
  const ProjectedCoordinates coordinates(kMunich, TransverseMercatorType::LOCAL);
  EXPECT_NEAR(coordinates.centralMeridian(), kMunich.lng, 1e-12);
  EXPECT_EQ(coordinates.scaleFactor(), 1.0);
  EXPECT_EQ(coordinates.falseEasting(), 0.0);
  // The false northing cancels the northing of the point's latitude on the
  // central meridian, about 5.33e6 m at 48 degrees.
  EXPECT_NEAR(coordinates.falseNorthing(), -5333000.0, 5000.0);
  const Eigen::Vector2d metres = coordinates.latLngToMeters(kMunich);
  // The point itself becomes the origin of the local plane.
  EXPECT_NEAR(metres.norm(), 0.0, 1e-6);
}

TEST(ProjectedCoordinates, distanceMatchesTheGeodesic) {
  // Geodesic lengths on WGS 84 from GeographicLib's GeodSolve: over a few
  // kilometres the local projection is exact to well below a millimetre.
  struct Case {
    LatLng a, b;
    double metres;
  };
  const Case cases[] = {
      {kMunich, {48.147200, 11.585000}, 1281.878336},
      {{-33.856784, 151.215297}, {-33.852300, 151.210800}, 648.506967},
      {{0.0, 0.0}, {0.01, 0.01}, 1569.034715},
      {{60.0, 25.0}, {60.0, 25.03}, 1674.000033},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.a));
    EXPECT_NEAR(distance(c.a, c.b), c.metres, 1e-3);
    EXPECT_NEAR(distance(c.b, c.a), c.metres, 1e-3);
    // Scale 1 on the meridian through the first point matters here: UTM's 0.9996 would shorten the
    // 1281.878 m case by about 0.51 m, far beyond the 1 mm tolerance.
    const ProjectedCoordinates local(c.a, TransverseMercatorType::LOCAL);
    EXPECT_NEAR(local.distance(c.a, c.b), c.metres, 1e-3);
    EXPECT_EQ(distance(c.a, c.a), 0.0);
  }
}

TEST(ProjectedCoordinates, distanceOfPositions) {
  const ProjectedCoordinates coordinates;
  // Positions are measured as a plain planar distance: offsets of 3 and 4 give 5.
  EXPECT_EQ(coordinates.distance(Eigen::Vector2d(1.0, 2.0), Eigen::Vector2d(4.0, 6.0)), 5.0);
}

TEST(ProjectedCoordinates, distanceLatitudeLimits) {
  EXPECT_THROW(distance({85.0, 0.0}, {80.0, 0.0}), std::out_of_range);
  // EXPECT_THROW checks only the type, so a second call reads the message. Without the check
  // above, this block would pass silently if nothing were thrown.
  try {
    distance({85.0, 0.0}, {80.0, 0.0});
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Coordinates: Latitude must be in range [-84, 84]");
  }
  // The limit of 84 degrees applies to the first point, while the second may lie as far as the
  // pole; 90.5 is no latitude and is refused.
  EXPECT_NO_THROW(distance({84.0, 0.0}, {90.0, 0.0}));
  EXPECT_THROW(distance({84.0, 0.0}, {90.5, 0.0}), std::out_of_range);
}

}  // namespace
}  // namespace quarn::coordinates
