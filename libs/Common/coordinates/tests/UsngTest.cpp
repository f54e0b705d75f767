#include "Common/coordinates/Usng.h"

#include "Common/coordinates/testing/LatLngPrinting.h"
#include "Common/utils/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quarn::coordinates {
namespace {

using quarn::testing::LogCapture;

struct Place {
  const char* name;
  LatLng point;
  const char* reference;  // at 1 m
};

// 1 m references of known places. The Washington Monument's is the worked
// example of the national grid standard (its point is the centre of that 1 m
// cell); the others were computed with GeographicLib's GeoConvert (MGRS, which
// on WGS 84 is the same grid) and agree with the UTM values of PROJ's cs2cs.
const Place kPlaces[] = {
    {"Washington Monument", {38.889504221, -77.035191326}, "18S UJ 23487 06483"},
    {"Mauna Kea", {19.820700, -155.468100}, "05Q KB 41470 93529"},
    {"Statue of Liberty", {40.689247, -74.044502}, "18T WL 80735 04700"},
    {"Gateway Arch", {38.624691, -90.184776}, "15S YC 45079 78889"},
    {"Golden Gate Bridge", {37.819929, -122.478255}, "10S EG 45919 85964"},
    {"Anchorage", {61.218056, -149.900278}, "06V UN 44248 90531"},
    {"Sydney Opera House", {-33.856784, 151.215297}, "56H LH 34900 52290"},
    {"McMurdo Station", {-77.846323, 166.668235}, "58C EU 39202 58222"},
    {"Alert", {82.501800, -62.348100}, "20X NS 09497 60897"},
    {"Ushuaia", {-54.801912, -68.302951}, "19F EV 44808 27028"},
    {"Guam", {13.444304, 144.793732}, "55P BQ 61129 87340"},
    {"Pago Pago", {-14.275632, -170.702042}, "02L NK 32138 21769"},
    {"On the equator", {0.0, 6.5}, "32N KF 21723 00000"},
};

// A 1 m reference ("18S UJ 23487 06483") cut to a coarser precision: digits are
// truncated, so a coarser reference is a prefix of each coordinate.
std::string cutTo(const std::string& reference, int precision) {
  if (precision == 0) {
    return reference.substr(0, 3);
  }
  if (precision == 1) {
    return reference.substr(0, 6);
  }
  const size_t digits = static_cast<size_t>(precision - 1);
  return reference.substr(0, 6) + " " + reference.substr(7, digits) + " " +
         reference.substr(13, digits);
}

// Ray casting; the cells are small enough for straight edges in degrees.
bool contains(const std::vector<LatLng>& polygon, const LatLng& point) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const LatLng& a = polygon[i];
    const LatLng& b = polygon[j];
    if ((a.lat > point.lat) != (b.lat > point.lat) &&
        point.lng < (b.lng - a.lng) * (point.lat - a.lat) / (b.lat - a.lat) + a.lng) {
      inside = !inside;
    }
  }
  return inside;
}

TEST(Usng, referencesOfKnownPlaces) {
  UsngCache cache;
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    EXPECT_EQ(usngString(place.point), place.reference);
    EXPECT_EQ(usngString(place.point, cache), place.reference);
    for (int precision = 0; precision <= 6; ++precision) {
      SCOPED_TRACE(precision);
      const std::string expected = cutTo(place.reference, precision);
      EXPECT_EQ(usngString(place.point, static_cast<std::uint8_t>(precision), cache), expected);
      EXPECT_EQ(usngString(place.point, static_cast<std::uint8_t>(precision)), expected);
    }
  }
}

TEST(Usng, washingtonMonumentAtEveryPrecision) {
  // The forms the national grid standard gives for its example.
  const char* const expected[] = {"18S",
                                  "18S UJ",
                                  "18S UJ 2 0",
                                  "18S UJ 23 06",
                                  "18S UJ 234 064",
                                  "18S UJ 2348 0648",
                                  "18S UJ 23487 06483",
                                  "18S UJ 23487 06483",
                                  "18S UJ 23487 06483"};
  const LatLng monument = kPlaces[0].point;
  UsngCache cache;
  for (int precision = 0; precision <= 8; ++precision) {
    SCOPED_TRACE(precision);
    EXPECT_EQ(usngString(monument, static_cast<std::uint8_t>(precision), cache),
              expected[precision]);
  }
  EXPECT_EQ(usngString(monument, 255, cache), expected[6]);
}

TEST(Usng, digitsAreTruncated) {
  // UTM 18N (323487.9, 4306483.2) by cs2cs: 23,487.9 m and 6,483.2 m within UJ.
  const LatLng point{38.889501600, -77.035186639};
  UsngCache cache;
  EXPECT_EQ(usngString(point, 4, cache), "18S UJ 234 064");
  EXPECT_EQ(usngString(point, 6, cache), "18S UJ 23487 06483");
}

TEST(Usng, zonesAndBandsAtTheirLimits) {
  struct Case {
    LatLng point;
    const char* reference;
  };
  // Eastings and northings of the 1 m digits from cs2cs in the zone named.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {{0.0, 180.0}, "60N ZF 33978 00000"},
      {{0.0, -180.0}, "60N ZF 33978 00000"},
      {{0.0, 179.99}, "60N ZF 32864 00000"},
      {{0.0, -179.99}, "01N AA 67135 00000"},
      {{10.0, 540.0}, "60P ZS 28928 06908"},
      {{10.0, -180.0}, "60P ZS 28928 06908"},
      {{84.0, 10.0}, "32X NU 11669 28195"},
      {{-80.0, 10.0}, "32C NS 19384 18247"},
      {{84.0001, 10.0}, ""},
      {{-80.0001, 10.0}, ""},
      {{nan, 10.0}, ""},
      {{10.0, nan}, ""},
      {{10.0, inf}, ""},
      {{-inf, 10.0}, ""},
  };
  UsngCache cache;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.point));
    EXPECT_EQ(usngString(c.point, cache), c.reference);
  }
}

TEST(Usng, checksReferenceTexts) {
  struct Case {
    const char* reference;
    int status;
    const char* message;  // of the WARNING line, nullptr for none
  };
  const Case cases[] = {
      {"18S UJ 23487 06483", USNG_VALID, nullptr},
      {"18SUJ2348706483", USNG_VALID, nullptr},
      {"  18S  UJ  2348  0648  ", USNG_VALID, nullptr},
      {"18S UJ", USNG_VALID, nullptr},
      {"18SUJ", USNG_VALID, nullptr},
      {"05Q", USNG_VALID, nullptr},
      {"5Q", USNG_VALID, nullptr},
      {"5Q KB 1 9", USNG_VALID, nullptr},
      {"60X", USNG_VALID, nullptr},
      {"00Q", USNG_INVALID_STRING, "USNG invalid string: "},
      {"61Q", USNG_INVALID_STRING, "USNG invalid string: "},
      {"5 Q", USNG_INVALID_STRING, "USNG invalid string: "},
      {"18s uj 2 0", USNG_INVALID_STRING, "USNG invalid string: "},
      {"18S\tUJ", USNG_INVALID_STRING, "USNG invalid string: "},
      {"18S UJ 1 2 3", USNG_INVALID_STRING, "USNG invalid string: "},
      {"18B", USNG_INVALID_STRING, "USNG invalid string: "},
      {"", USNG_INVALID_STRING, "USNG invalid string: "},
      {"18I", USNG_INVALID_BAND, "USNG invalid band: "},
      {"18O UJ", USNG_INVALID_BAND, "USNG invalid band: "},
      {"05Q 1234", USNG_INVALID_SQUARE, "USNG invalid 100km sq id: "},
      {"05Q AB", USNG_INVALID_SQUARE, "USNG invalid 100km sq id: "},
      {"18S AJ", USNG_INVALID_SQUARE, "USNG invalid 100km sq id: "},
      {"18S UW", USNG_INVALID_SQUARE, "USNG invalid 100km sq id: "},
      {"18S UZ", USNG_INVALID_SQUARE, "USNG invalid 100km sq id: "},
      {"18S UI", USNG_INVALID_SQUARE, "USNG invalid 100km sq id: "},
      {"18S UO", USNG_INVALID_SQUARE, "USNG invalid 100km sq id: "},
      {"05Q KB 123 12", USNG_INVALID_COORDINATES, "USNG invalid coordinates: "},
      {"05Q KB 123456 123456", USNG_INVALID_COORDINATES, "USNG invalid coordinates: "},
      {"05QKB12345", USNG_INVALID_COORDINATES, "USNG invalid coordinates: "},
      // UTM eastings 100 to 200 km lie west of zone 18 at these latitudes.
      {"18S SJ", USNG_OUTSIDE_ZONE, nullptr},
  };
  UsngCache cache;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    LogCapture log;
    EXPECT_EQ(usngCheckString(c.reference, cache), c.status);
    if (!c.message) {
      EXPECT_TRUE(log.lines().empty());
      continue;
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, log::LogLevel::WARNING);
    const std::string text = log.lines()[0].text;
    EXPECT_NE(text.find(std::string(c.message) + c.reference + "\n"), std::string::npos) << text;
  }
}

TEST(Usng, overlongTextsAreInvalid) {
  UsngCache cache;
  LogCapture log;
  EXPECT_EQ(usngCheckString(std::string(240, ' ') + "18S UJ 23 06", cache), USNG_VALID);
  EXPECT_EQ(usngCheckString(std::string(250, ' ') + "18S UJ 23 06", cache), USNG_INVALID_STRING);
  EXPECT_EQ(usngCheckString("18S UJ " + std::string(1000000, '1'), cache), USNG_INVALID_STRING);
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(Usng, cornersOfAOneMetreCell) {
  // UTM 18N (323487, 4306483) and (323488, 4306484) by cs2cs.
  UsngCache cache;
  const std::vector<LatLng> corners = usngCorners("18S UJ 23487 06483", cache);
  ASSERT_EQ(corners.size(), 4u);
  EXPECT_NEAR(corners[0].lat, 38.889499618, 1e-9);
  EXPECT_NEAR(corners[0].lng, -77.035196959, 1e-9);
  EXPECT_NEAR(corners[2].lat, 38.889508825, 1e-9);
  EXPECT_NEAR(corners[2].lng, -77.035185693, 1e-9);
  // South-east lies east of south-west, north-west north of south-west.
  EXPECT_GT(corners[1].lng, corners[0].lng);
  EXPECT_GT(corners[3].lat, corners[0].lat);
}

TEST(Usng, oneRunOfDigitsIsSplitInHalves) {
  UsngCache cache;
  EXPECT_EQ(usngCorners("05QKB1234567890", cache), usngCorners("05Q KB 12345 67890", cache));
  EXPECT_EQ(usngCorners("18SUJ2306", cache), usngCorners("18S UJ 23 06", cache));
  EXPECT_EQ(usngCorners("5Q KB", cache), usngCorners("05Q KB", cache));
}

TEST(Usng, cornersOfAGridZone) {
  struct Case {
    const char* reference;
    std::vector<LatLng> corners;
  };
  const Case cases[] = {
      {"18S", {{32, -78}, {32, -72}, {40, -72}, {40, -78}}},
      {"20X", {{72, -66}, {72, -60}, {84, -60}, {84, -66}}},
      {"1C", {{-80, -180}, {-80, -174}, {-72, -174}, {-72, -180}}},
      {"60M", {{-8, 174}, {-8, 180}, {0, 180}, {0, 174}}},
  };
  UsngCache cache;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    EXPECT_EQ(usngCorners(c.reference, cache), c.corners);
  }
}

TEST(Usng, cornersAreEmptyForInvalidReferences) {
  UsngCache cache;
  LogCapture log;
  for (const char* reference : {"18I", "05Q AB", "05Q KB 123 12", "18S SJ", "nonsense"}) {
    SCOPED_TRACE(reference);
    EXPECT_TRUE(usngCorners(reference, cache).empty());
  }
}

TEST(Usng, squareAcrossTheZoneEdgeIsClipped) {
  // TJ spans UTM eastings 200 to 300 km; the west edge of zone 18 (78 W) lies
  // near 240 km. The eastern corners, by cs2cs, stay as they are.
  UsngCache cache;
  const std::vector<LatLng> corners = usngCorners("18S TJ", cache);
  ASSERT_EQ(corners.size(), 4u);
  int onEdge = 0;
  for (const LatLng& corner : corners) {
    EXPECT_GE(corner.lng, -78.0);
    onEdge += corner.lng == -78.0;
  }
  EXPECT_EQ(onEdge, 2);
  const auto has = [&](const LatLng& expected) {
    return std::any_of(corners.begin(), corners.end(), [&](const LatLng& corner) {
      return std::abs(corner.lat - expected.lat) < 1e-9 &&
             std::abs(corner.lng - expected.lng) < 1e-9;
    });
  };
  EXPECT_TRUE(has({38.826092538, -77.303925036}));
  EXPECT_TRUE(has({39.726445843, -77.333620684}));
}

TEST(Usng, cellOfAReferenceContainsThePoint) {
  UsngCache cache;
  for (const Place& place : kPlaces) {
    for (int precision = 1; precision <= 6; ++precision) {
      const std::string reference =
          usngString(place.point, static_cast<std::uint8_t>(precision), cache);
      SCOPED_TRACE(reference);
      const std::vector<LatLng> corners = usngCorners(reference, cache);
      ASSERT_FALSE(corners.empty());
      EXPECT_TRUE(contains(corners, place.point));
    }
  }
}

TEST(Usng, cacheKeepsOneProjectionPerZoneAndHemisphere) {
  UsngCache cache;
  const ProjectedCoordinates& north = cache.projection(18, false);
  const ProjectedCoordinates& south = cache.projection(18, true);
  EXPECT_EQ(north.guessEPSG(), 32618);
  EXPECT_EQ(south.guessEPSG(), 32718);
  EXPECT_EQ(cache.projection(1, false).guessEPSG(), 32601);
  EXPECT_EQ(cache.projection(60, true).guessEPSG(), 32760);
  EXPECT_EQ(&cache.projection(18, false), &north);
  EXPECT_EQ(&cache.projection(18, true), &south);
}

TEST(Usng, regionAtZonePrecision) {
  struct Case {
    const char* name;
    LatLng northEast, southWest;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {"three columns, two bands",
       {45, -70},
       {35, -80},
       {"17S", "17T", "18S", "18T", "19S", "19T"}},
      {"latitudes in either order",
       {35, -70},
       {45, -80},
       {"17S", "17T", "18S", "18T", "19S", "19T"}},
      // East and north edges on a boundary bring in the zone and band beyond.
      {"east and north edges on boundaries", {40, -72}, {33, -77}, {"18S", "18T", "19S", "19T"}},
      // West and south edges on a boundary do not.
      {"west and south edges on boundaries", {39, -73}, {32, -78}, {"18S"}},
      {"west edge at 3 W starts in zone 30", {49, -1}, {48, -3}, {"30U"}},
      {"band X", {83, 10}, {73, 7}, {"32X"}},
      {"across the antimeridian", {10, -178}, {0, 178}, {"01N", "01P", "60N", "60P"}},
      {"south of the grid", {-81, 10}, {-85, 0}, {}},
  };
  UsngCache cache;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(*usngRegion(c.northEast, c.southWest, 0, cache), c.cells);
  }
}

TEST(Usng, regionOfHundredKilometreSquares) {
  // Around Washington: eastings 317 to 326 km in column U, northings across
  // the H/J row boundary at 4,300 km (GeoConvert on the corners).
  UsngCache cache;
  EXPECT_EQ(*usngRegion({39.0, -77.0}, {38.8, -77.1}, 1, cache),
            (std::vector<std::string>{"18S UH", "18S UJ"}));
}

TEST(Usng, regionCoversTheRectangle) {
  struct Case {
    const char* name;
    LatLng northEast, southWest;
    std::uint8_t precision;
  };
  const Case cases[] = {
      {"1 km cells in Washington", {38.90, -77.02}, {38.88, -77.05}, 3},
      {"10 km cells across a zone edge", {40.3, -71.7}, {39.9, -72.3}, 2},
      {"10 km cells across the equator", {0.2, 10.2}, {-0.2, 9.8}, 2},
      {"10 km cells across the antimeridian", {-16.0, -179.8}, {-16.3, 179.8}, 2},
  };
  UsngCache cache;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> cells =
        *usngRegion(c.northEast, c.southWest, c.precision, cache);
    ASSERT_FALSE(cells.empty());
    EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
    EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
    const double east = c.northEast.lng < c.southWest.lng ? c.northEast.lng + 360 : c.northEast.lng;
    // The rectangle is sampled every half cell edge (in degrees of latitude,
    // for both directions) from its south-west corner to one step beyond its
    // north-east one, so every box of that size inside it holds a sample. A
    // cell holding such a box must be listed: check the points whose box to
    // the north-east lies in their cell. Thin slivers of cells along the
    // rectangle's edges may be missed by design.
    const double step = 0.5 * std::pow(10.0, 6 - c.precision) * 9.013373419803436e-6;
    const double box = step * (1.0 + 1e-6);
    constexpr int kSamples = 25;
    int checked = 0;
    for (int i = 0; i <= kSamples; ++i) {
      for (int j = 0; j <= kSamples; ++j) {
        const LatLng point{c.southWest.lat + (c.northEast.lat - c.southWest.lat) * i / kSamples,
                           c.southWest.lng + (east - c.southWest.lng) * j / kSamples};
        const std::string reference = usngString(point, c.precision, cache);
        const LatLng boxCorners[] = {{point.lat + box, point.lng},
                                     {point.lat, point.lng + box},
                                     {point.lat + box, point.lng + box}};
        const bool boxInCell =
            std::all_of(std::begin(boxCorners), std::end(boxCorners), [&](const LatLng& corner) {
              return usngString(corner, c.precision, cache) == reference;
            });
        if (boxInCell) {
          ++checked;
          EXPECT_TRUE(std::binary_search(cells.begin(), cells.end(), reference)) << reference;
        }
      }
    }
    // About a quarter of the points qualify (the box is a quarter of a cell).
    EXPECT_GT(checked, kSamples * kSamples / 8);
    // Nothing far from the rectangle: every cell comes within a cell size of it.
    for (const std::string& cell : cells) {
      const std::vector<LatLng> corners = usngCorners(cell, cache);
      if (corners.empty()) {
        // A sample just beyond a zone edge, labelled in that zone's grid, may
        // name a cell wholly outside the zone.
        EXPECT_EQ(usngCheckString(cell, cache), USNG_OUTSIDE_ZONE) << cell;
        continue;
      }
      const double margin = 2.0 * std::pow(10.0, 6 - c.precision) * 9.1e-6;
      const bool near = std::any_of(corners.begin(), corners.end(), [&](const LatLng& corner) {
        double lng = corner.lng;
        if (lng < c.southWest.lng - 180.0) {
          lng += 360.0;
        }
        return corner.lat >= std::min(c.northEast.lat, c.southWest.lat) - margin &&
               corner.lat <= std::max(c.northEast.lat, c.southWest.lat) + margin &&
               lng >= c.southWest.lng - margin && lng <= east + margin;
      });
      EXPECT_TRUE(near) << cell;
    }
  }
}

}  // namespace
}  // namespace quarn::coordinates
