/*
 * Checks how Coordinates imports a system, converts between WGS 84 and that system's units,
 * reports axis order and EPSG code, and behaves when copied, moved or shared between threads. Many
 * tests walk a local table under SCOPED_TRACE, so a failure names its row. The positions and
 * tolerances at the top are shared constants, and tests build their own objects, so they can run
 * in any order. EPSG codes are looked up in PROJ's database, whose folder GdalEnvironment sets
 * before the first test; a Coordinates object built during static initialisation would come too
 * early for that.
 */
#include "Common/coordinates/Coordinates.h"

#include "Common/coordinates/testing/LatLngPrinting.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarn::coordinates {
namespace {

// Expected values come from PROJ's own command-line tools (cs2cs, gdaltransform)
// run once over the same points: they are not computed by this code.
constexpr double kUnitTolerance = 1e-3;  // metres or feet
// About 0.1 mm on the ground, since a degree of latitude is some 111 km. The tabulated units are
// rounded to six decimals, an error far below this, so they can serve as input for the way back.
constexpr double kDegreeTolerance = 1e-9;

// The three points fall in different UTM zones: (11.573477 + 180) / 6 is 31.9, giving zone 32, and
// in the same way Washington gives 18 and Sydney 56. Sydney also covers the southern hemisphere,
// hence the 327xx code in the tables.
const LatLng kMunich{48.138631, 11.573477};
const LatLng kWashington{38.889484, -77.035278};
const LatLng kSydney{-33.856784, 151.215297};

TEST(Coordinates, convertsLikeProjTools) {
  struct Case {
    const char* text;
    LatLng point;
    double first, second;  // in the system's declared axis order
    // True when the first axis points north, as with EPSG:2193, where x() holds the northing
    // 5920488.97 and y() the easting 1757109.74.
    bool leftHanded;
  };
  const Case cases[] = {
      {"EPSG:32632", kMunich, 691447.963413, 5334911.800400, false},
      {"EPSG:32618", kWashington, 323479.931987, 4306481.423498, false},
      {"EPSG:32756", kSydney, 334900.261292, 6252290.522406, false},
      {"EPSG:3857", {51.500700, -0.124600}, -13870.408553, 6710344.259783, false},
      // NAD83 / New York Long Island, in US survey feet.
      {"EPSG:2263", {40.689247, -74.044502}, 971908.458854, 190390.838870, false},
      {"EPSG:2154", {48.858370, 2.294481}, 648235.877747, 6862268.358286, false},
      // Northing first.
      {"EPSG:2193", {-36.848461, 174.762183}, 5920488.973915, 1757109.736856, true},
      {"EPSG:3006", {59.329323, 18.068581}, 6580745.517946, 674570.668027, true},
      // Latitude first.
      {"EPSG:4326", {59.329323, 18.068581}, 59.329323, 18.068581, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Coordinates coordinates(c.text);
    EXPECT_EQ(coordinates.isLeftHanded(), c.leftHanded);
    const Eigen::Vector2d units = coordinates.latLngToUnits(c.point);
    EXPECT_NEAR(units.x(), c.first, kUnitTolerance);
    EXPECT_NEAR(units.y(), c.second, kUnitTolerance);
    // Starts from the tabulated units and not from the result above, so an error in one direction
    // cannot be cancelled by the opposite error in the other.
    const LatLng back = coordinates.unitsToLatLng({c.first, c.second});
    EXPECT_NEAR(back.lat, c.point.lat, kDegreeTolerance);
    EXPECT_NEAR(back.lng, c.point.lng, kDegreeTolerance);
  }
}

TEST(Coordinates, defaultAndWrittenOutSystemsAreRecognised) {
  // UTM zone 33N written out without an authority of its own.
  const std::string utm33 =
      "PROJCS[\"UTM 33 north\",GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\","
      "SPHEROID[\"WGS 84\",6378137,298.257223563]],PRIMEM[\"Greenwich\",0],"
      "UNIT[\"degree\",0.0174532925199433],AUTHORITY[\"EPSG\",\"4326\"]],"
      "PROJECTION[\"Transverse_Mercator\"],"
      "PARAMETER[\"latitude_of_origin\",0],PARAMETER[\"central_meridian\",15],"
      "PARAMETER[\"scale_factor\",0.9996],PARAMETER[\"false_easting\",500000],"
      "PARAMETER[\"false_northing\",0],UNIT[\"metre\",1]]";
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: the default system
    int epsg;
    double x, y;  // of Munich
  };
  const Case cases[] = {{"default", std::nullopt, 32632, 691447.963413, 5334911.800400},
                        {"written-out UTM 33N", utm33, 32633, 245098.834447, 5337388.511789}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An absent text has to reach the default constructor; an empty string would not do, as it is
    // rejected like any other text that cannot be imported.
    const Coordinates coordinates = c.text ? Coordinates(*c.text) : Coordinates();
    // The written-out system carries a code on its geographic part alone, 4326, which must not be
    // returned. The expected 32633 has to be found from the projection itself: central meridian 15
    // is 33 * 6 - 183.
    EXPECT_EQ(coordinates.guessEPSG(), c.epsg);
    EXPECT_TRUE(coordinates.isProjected());
    EXPECT_FALSE(coordinates.isLeftHanded());
    // Munich lies about 3.4 degrees west of the zone 33 meridian, so its easting there drops below
    // the false easting of 500000, to 245098.83.
    const Eigen::Vector2d units = coordinates.latLngToUnits(kMunich);
    EXPECT_NEAR(units.x(), c.x, kUnitTolerance);
    EXPECT_NEAR(units.y(), c.y, kUnitTolerance);
  }
  EXPECT_EQ(Coordinates().getName(), "WGS 84 / UTM zone 32N");
}

TEST(Coordinates, guessesEpsgOnlyFromAnEpsgAuthority) {
  struct Case {
    const char* text;
    int expected;
  };
  // The first three rows name their code directly. The last two describe valid projections around
  // meridian 10.3, which is no UTM meridian, and must give -1 instead of a near match.
  const Case cases[] = {
      {"EPSG:32632", 32632},
      {"EPSG:4326", 4326},
      {"EPSG:2193", 2193},
      // A Transverse Mercator that no EPSG system matches.
      {"PROJCS[\"Site grid\",GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\","
       "SPHEROID[\"WGS 84\",6378137,298.257223563]],PRIMEM[\"Greenwich\",0],"
       "UNIT[\"degree\",0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],"
       "PARAMETER[\"latitude_of_origin\",0],PARAMETER[\"central_meridian\",10.3],"
       "PARAMETER[\"scale_factor\",1],PARAMETER[\"false_easting\",0],"
       "PARAMETER[\"false_northing\",-5300000],UNIT[\"metre\",1]]",
       -1},
      {"+proj=tmerc +lon_0=10.3 +k=1 +x_0=0 +y_0=0 +datum=WGS84 +units=m +no_defs", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Coordinates(c.text).guessEPSG(), c.expected);
  }
}

TEST(Coordinates, rejectsTextsThatAreNoUsableSystem) {
  struct Case {
    std::string text;
    std::string message;
    // Empty when the message must end right after the quoted text, with nothing appended.
    std::string reason;  // GDAL's, when it gives one
  };
  const std::string engineering = "LOCAL_CS[\"Site\",UNIT[\"metre\",1]]";
  const Case cases[] = {
      {"EPSG:999999", "Cannot import this string: EPSG:999999",
       "PROJ: proj_create_from_database: crs not found"},
      {"PROJCS[\"broken\"", "Cannot import this string: PROJCS[\"broken\"", "missing , or ]"},
      {"no coordinate system", "Cannot import this string: no coordinate system", ""},
      {"", "Cannot import this string: ", ""},
      // Imports, but has no relation to the Earth.
      {engineering, "Cannot convert from WGS84 to this: " + engineering,
       "Cannot find coordinate operations from `EPSG:4326' to `ENGCRS[\"Site\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    quarn::testing::LogCapture capture;
    EXPECT_THROW(Coordinates{c.text}, InvalidCoordinateSystem);
    // Builds the object a second time to read the message, because EXPECT_THROW checks the type
    // alone. These two attempts are why two log lines are expected below.
    const std::string message =
        quarn::testing::messageOf<InvalidCoordinateSystem>([&] { Coordinates{c.text}; });
    // Compares a prefix, since GDAL's reason may follow the fixed part and run on longer than the
    // table states.
    EXPECT_EQ(message.substr(0, c.message.size()), c.message);
    if (c.reason.empty()) {
      EXPECT_EQ(message, c.message);
    } else {
      // The 2 stands for the separator ": " between the fixed part and GDAL's reason.
      EXPECT_EQ(message.substr(c.message.size(), 2 + c.reason.size()), ": " + c.reason);
      EXPECT_EQ(capture.count(log::LogLevel::ERROR, "GDAL failure"), 2u);
    }
    // Runs after the log lines are counted, so nothing it logs can alter that count. The same
    // texts that make the constructor throw must give plain false here.
    EXPECT_FALSE(Coordinates::isSupportedStr(c.text, false));
  }
}

TEST(Coordinates, doesNotReadFilesNamedByTheText) {
  const velmora::sys::testing::TemporaryFolder folder;
  // The file holds a valid system, so a refusal can come from the ban on file access and not from
  // bad content.
  const std::string path = folder.writeFile("system.prj", Coordinates("EPSG:32632").getWkt(false));
  const quarn::testing::LogCapture capture;
  // The braces matter: `Coordinates(path);` would declare a default-built variable named path, and
  // nothing would be thrown.
  EXPECT_EQ(quarn::testing::messageOf<std::exception>([&] { Coordinates{path}; }),
            "Cannot import this string: " + path + ": Cannot import " + path +
                " due to ALLOW_FILE_ACCESS=NO");
}

TEST(Coordinates, failedImportKeepsThePreviousSystem) {
  Coordinates coordinates("EPSG:32632");
  const quarn::testing::LogCapture capture;
  // The two texts fail at different stages: this one cannot be imported, while the next is
  // imported but has no transformation from WGS 84. The old system must survive both.
  EXPECT_THROW(coordinates.initTransformations("EPSG:999999"), InvalidCoordinateSystem);
  EXPECT_THROW(coordinates.initTransformations("LOCAL_CS[\"Site\",UNIT[\"metre\",1]]"),
               InvalidCoordinateSystem);
  EXPECT_EQ(coordinates.guessEPSG(), 32632);
  // A kept code alone would not show that the old transformation still works, so a conversion is
  // checked too.
  EXPECT_NEAR(coordinates.latLngToUnits(kMunich).x(), 691447.963413, kUnitTolerance);
}

TEST(Coordinates, reportsSupportedTexts) {
  struct Case {
    const char* text;
    bool projectedOnly;
    bool expected;
  };
  // EPSG:4326 appears twice with opposite results: it is a usable system, but a geographic one, so
  // asking for projected systems rules it out.
  const Case cases[] = {
      {"EPSG:32632", false, true}, {"EPSG:32632", true, true},    {"EPSG:4326", false, true},
      {"EPSG:4326", true, false},  {"EPSG:999999", false, false}, {"not a system", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.projectedOnly ? " projected only" : ""));
    EXPECT_EQ(Coordinates::isSupportedStr(c.text, c.projectedOnly), c.expected);
  }
}

TEST(Coordinates, utmZoneOfAPoint) {
  struct Case {
    LatLng point;
    int epsg;
  };
  // Expected codes are 32600 plus the zone in the north and 32700 plus the zone in the south, with
  // the equator counted as north. Longitudes are reduced first: 369 and -351 both become 9, in
  // zone 32, and 540 becomes 180, in zone 60. A zone owns its western edge, so 6.0 is in zone 32
  // and 5.9999 in zone 31.
  const Case cases[] = {
      {{84.0, 9.0}, 32632},    {{-84.0, 9.0}, 32732},   {{0.0, 9.0}, 32632},
      {{-0.0001, 9.0}, 32732}, {{48.0, 369.0}, 32632},  {{48.0, -351.0}, 32632},
      {{10.0, 180.0}, 32660},  {{10.0, -180.0}, 32660}, {{10.0, -179.9}, 32601},
      {{38.9, -77.0}, 32618},  {{-33.9, 151.2}, 32756}, {{10.0, 6.0}, 32632},
      {{10.0, 5.9999}, 32631}, {{10.0, 540.0}, 32660},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.point));
    const Coordinates coordinates(c.point, TransverseMercatorType::UTM);
    EXPECT_EQ(coordinates.guessEPSG(), c.epsg);
    EXPECT_FALSE(coordinates.isLeftHanded());
  }
}

TEST(Coordinates, utmOfAPointConvertsLikeProjTools) {
  const Eigen::Vector2d units =
      Coordinates(kSydney, TransverseMercatorType::UTM).latLngToUnits(kSydney);
  EXPECT_NEAR(units.x(), 334900.261292, kUnitTolerance);
  EXPECT_NEAR(units.y(), 6252290.522406, kUnitTolerance);
}

TEST(Coordinates, projectionAroundAPointNeedsLatitudeWithin84) {
  for (const TransverseMercatorType type :
       {TransverseMercatorType::UTM, TransverseMercatorType::LOCAL}) {
    // Values just past the limit pin it down; exactly 84 and -84 are accepted, as the neighbouring
    // tests show.
    for (const double lat : {84.0000001, -84.0000001, 90.0}) {
      SCOPED_TRACE(lat);
      EXPECT_THROW(Coordinates({lat, 9.0}, type), std::out_of_range);
      EXPECT_EQ(quarn::testing::messageOf<std::exception>([&] {
                  Coordinates({lat, 9.0}, type);
                }),
                "Coordinates: Latitude must be in range [-84, 84]");
    }
  }
}

TEST(Coordinates, localProjectionPutsThePointAtTheOrigin) {
  // Includes both latitude limits and longitudes close to the antimeridian, where a wrongly
  // wrapped central meridian would move the origin.
  const LatLng points[] = {kMunich, kSydney, {0.0, 0.0}, {84.0, -179.0}, {-84.0, 179.5}};
  for (const LatLng& point : points) {
    SCOPED_TRACE(::testing::PrintToString(point));
    const Coordinates coordinates(point, TransverseMercatorType::LOCAL);
    EXPECT_FALSE(coordinates.isLeftHanded());
    EXPECT_EQ(coordinates.guessEPSG(), -1);
    const Eigen::Vector2d units = coordinates.latLngToUnits(point);
    EXPECT_NEAR(units.x(), 0.0, 1e-6);
    EXPECT_NEAR(units.y(), 0.0, 1e-6);
    const LatLng back = coordinates.unitsToLatLng({0.0, 0.0});
    EXPECT_NEAR(back.lat, point.lat, kDegreeTolerance);
    EXPECT_NEAR(back.lng, point.lng, kDegreeTolerance);
  }
}

TEST(Coordinates, latitudeMustBeWithin90) {
  const Coordinates coordinates("EPSG:4326");
  // The limits themselves are valid: both poles must convert, and rejection starts beyond them.
  EXPECT_NO_THROW(coordinates.latLngToUnits({90.0, 10.0}));
  EXPECT_NO_THROW(coordinates.latLngToUnits({-90.0, 10.0}));
  for (const double lat : {90.5, -90.5}) {
    SCOPED_TRACE(lat);
    EXPECT_THROW(coordinates.latLngToUnits({lat, 10.0}), std::out_of_range);
    EXPECT_EQ(quarn::testing::messageOf<std::exception>([&] {
                coordinates.latLngToUnits({lat, 10.0});
              }),
              "Latitude must be in range [-90, 90]");
  }
}

TEST(Coordinates, longitudesAWholeTurnApartConvertAlike) {
  const Coordinates coordinates("EPSG:32632");
  const Eigen::Vector2d expected = coordinates.latLngToUnits({48.0, 10.0});
  // These are 10 + 360, 10 - 360 and 10 + 720.
  for (const double lng : {370.0, -350.0, 730.0}) {
    SCOPED_TRACE(lng);
    const Eigen::Vector2d units = coordinates.latLngToUnits({48.0, lng});
    EXPECT_NEAR(units.x(), expected.x(), 1e-6);
    EXPECT_NEAR(units.y(), expected.y(), 1e-6);
  }
}

TEST(Coordinates, exportsWkt) {
  const Coordinates coordinates("EPSG:32618");
  const std::string wkt = coordinates.getWkt(false);
  const std::string pretty = coordinates.getWkt(true);
  // Searching backwards from position 0 can match at the start alone, so this is a starts-with
  // test.
  EXPECT_EQ(wkt.rfind("PROJCS[\"WGS 84 / UTM zone 18N\"", 0), 0u) << wkt;
  EXPECT_EQ(wkt.find('\n'), std::string::npos);
  EXPECT_NE(pretty.find('\n'), std::string::npos);
  // Both layouts must be readable again and lead back to the same code, so line breaks and
  // indentation carry no meaning.
  for (const std::string& text : {wkt, pretty}) {
    EXPECT_EQ(Coordinates(text).guessEPSG(), 32618);
  }
}

TEST(Coordinates, copiesConvertLikeTheOriginal) {
  const Coordinates original("EPSG:2193");
  Coordinates copy(original);
  EXPECT_EQ(copy.getWkt(false), original.getWkt(false));
  EXPECT_TRUE(copy.isLeftHanded());
  const LatLng point{-36.848461, 174.762183};
  // Compares exactly, without a tolerance: the copy must give the same doubles as its source.
  EXPECT_EQ(copy.latLngToUnits(point), original.latLngToUnits(point));

  Coordinates assigned("EPSG:32632");
  // The target starts easting first and the source is northing first, so an assignment that left
  // the old flag behind would fail below.
  assigned = original;
  EXPECT_EQ(assigned.guessEPSG(), 2193);
  EXPECT_TRUE(assigned.isLeftHanded());

  const Coordinates& self = assigned;
  // Self-assignment through an alias; releasing the target before copying from it would lose the
  // system.
  assigned = self;
  EXPECT_EQ(assigned.guessEPSG(), 2193);
}

TEST(Coordinates, leftHandedFlagFollowsTheSystem) {
  Coordinates northingFirst("EPSG:2193");
  EXPECT_TRUE(northingFirst.isLeftHanded());
  // Assignments here go from northing first to easting first and, further down, the other way
  // round, so a flag stuck at either value is noticed.
  northingFirst = Coordinates("EPSG:32632");
  EXPECT_FALSE(northingFirst.isLeftHanded());

  Coordinates source("EPSG:3006");
  const Coordinates moved(std::move(source));
  EXPECT_TRUE(moved.isLeftHanded());
  EXPECT_EQ(moved.guessEPSG(), 3006);

  Coordinates moveAssigned("EPSG:32632");
  moveAssigned = Coordinates("EPSG:4326");
  EXPECT_TRUE(moveAssigned.isLeftHanded());
  EXPECT_EQ(moveAssigned.guessEPSG(), 4326);

  // A Transverse Mercator set up on a latitude-first object is easting first.
  Coordinates replaced("EPSG:4326");
  replaced.initTransformations(9.0, 1.0, 0.0, 0.0);
  EXPECT_FALSE(replaced.isLeftHanded());
}

TEST(Coordinates, movedFromObjectCanOnlyBeAssignedOrDestroyed) {
  Coordinates source("EPSG:32618");
  const Coordinates target(std::move(source));
  // std::out_of_range is itself a std::logic_error, so the arguments used here have to be valid;
  // otherwise a range error would pass for the moved-from error.
  EXPECT_THROW(source.latLngToUnits(kWashington), std::logic_error);
  EXPECT_THROW(source.unitsToLatLng({0.0, 0.0}), std::logic_error);
  EXPECT_THROW(source.getWkt(false), std::logic_error);

  // Copy assignment makes the emptied object usable again; the lines below empty it once more and
  // restore it by move assignment.
  source = target;
  EXPECT_EQ(source.guessEPSG(), 32618);
  Coordinates again(std::move(source));
  source = std::move(again);
  EXPECT_NEAR(source.latLngToUnits(kWashington).x(), 323479.931987, kUnitTolerance);
}

TEST(Coordinates, oneObjectConvertsFromManyThreads) {
  const Coordinates coordinates("EPSG:32618");
  std::vector<LatLng> points;
  for (int i = 0; i < 200; ++i) {
    // Runs from 38.0, -77.5 to 39.99, -76.505, which stays inside zone 18 (78 to 72 degrees west).
    points.push_back({38.0 + 0.01 * i, -77.5 + 0.005 * i});
  }
  // Filled on one thread before the others start, as the baseline their results are compared with.
  std::vector<Eigen::Vector2d> expectedUnits;
  std::vector<LatLng> expectedBack;
  for (const LatLng& point : points) {
    expectedUnits.push_back(coordinates.latLngToUnits(point));
    expectedBack.push_back(coordinates.unitsToLatLng(expectedUnits.back()));
  }

  constexpr int kThreads = 8;
  constexpr int kRounds = 20;
  // Declared after the data the tasks refer to. Futures from std::async wait in their destructor,
  // so on an early exit the tasks finish before the points and expected values are destroyed.
  std::vector<std::future<int>> mismatches;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value because the loop changes it while tasks run; the rest
    // is shared by reference and merely read.
    mismatches.push_back(std::async(std::launch::async, [&, t] {
      int count = 0;
      for (int round = 0; round < kRounds; ++round) {
        // A step of t + 1 need not reach every point in one round: with t = 7 the step is 8, which
        // visits 25 of the 200 points eight times. Adding the round shifts the start, so eight
        // rounds cover them all and 20 are enough for each thread.
        for (size_t k = 0; k < points.size(); ++k) {
          // Threads walk the points in different orders.
          const size_t i = (k * (t + 1) + round) % points.size();
          const Eigen::Vector2d units = coordinates.latLngToUnits(points[i]);
          const LatLng back = coordinates.unitsToLatLng(units);
          // Adds at most 1 per point, even if both directions differ. Equality is exact, since the
          // same input on the same object must give identical doubles.
          count += units != expectedUnits[i] || back != expectedBack[i];
        }
        // Mixes a query of the system itself with the conversions running on other threads.
        count += coordinates.guessEPSG() != 32618;
      }
      return count;
    }));
  }
  for (std::future<int>& result : mismatches) {
    EXPECT_EQ(quarn::testing::getWithin(result, "conversions on several threads"), 0);
  }
  // And the values are the right ones, not merely consistent.
  EXPECT_NEAR(coordinates.latLngToUnits(kWashington).x(), 323479.931987, kUnitTolerance);
}

}  // namespace
}  // namespace quarn::coordinates
