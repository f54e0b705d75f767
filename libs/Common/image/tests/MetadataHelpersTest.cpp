/*
 * Checks the conversions between an image's metadata record and its bands, plus the exposure
 * factor, GPS position and rig relatives read from the same record. Most tests walk a table of
 * cases, and SCOPED_TRACE puts the case's text or value into a failure message so the row can be
 * found. bandsFromMetadata turns name and number lists into typed bands, while metadataFromBands
 * goes the other way and writes three parallel lists into an existing record. The expected values
 * also fix how bad input comes out: NaN, zero, an empty list or an exception, depending on the
 * function.
 */
#include "Common/image/metadataHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"

namespace {

using quarn::bandHash;
using quarn::bandsCorrectedNames;
using quarn::bandsFromMetadata;
using quarn::bandTypeFromString;
using quarn::bandTypeToString;
using quarn::coordinateFromMetadata;
using quarn::decimalFromWGS84Value;
using quarn::DiscardAllOnUnknownOrGarbage;
using quarn::exposureFactorFromMetadata;
using quarn::getDecimalDegrees;
using quarn::getRelatives;
using quarn::metadataFromBands;
using quarn::image::Band;
using quarn::image::BandType;
using quarn::image::Metadata;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

// 46 degrees, 31 minutes and 12.34 seconds, about 46.520094 in decimal. The GPS tests spell this
// angle both as fractions and as text and compare with this one value.
constexpr double kDegrees46 = 46.0 + 31.0 / 60.0 + 12.34 / 3600.0;

// The fourth member, the exposure factor, stays 0.0 here; the tests that depend on it spell out
// their bands in full.
Band band(BandType type, int wavelength = 0, int width = 0, const std::string& name = "") {
  return Band{type, wavelength, width, 0.0, name};
}

TEST(BandTypeToString, givesDisplayNamesAndEmptyOutsideTheEnum) {
  const std::vector<std::string> expected = {
      "Unknown", "NIR",  "Red edge",   "Red",          "Red",     "Green", "Green", "Blue",
      "Blue",    "Gray", "Thermal IR", "Panchromatic", "Garbage", "Alpha", "DSM",   "Custom"};
  // The index is cast straight to the enum, so the table ties each name to a numeric value and
  // reordering the enum fails here. Values 3 and 4 both read Red, so a display name alone can't
  // tell a wide band from its narrow form.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(bandTypeToString(static_cast<BandType>(i)), expected[i]);
  }
  // One step past either end of the enum must give an empty string, which differs from the real
  // names Unknown and Garbage.
  EXPECT_EQ(bandTypeToString(static_cast<BandType>(16)), "");
  EXPECT_EQ(bandTypeToString(static_cast<BandType>(-1)), "");
}

TEST(BandTypeFromString, matchesNamesAndAliasesWithoutCase) {
  struct Case {
    std::string name;
    double wavelength;
    BandType expected;
  };
  // The wavelength matters when the name settles nothing: Unknown with 550 becomes CUSTOM, with 0
  // it stays UNKNOWN. The text Custom without a wavelength also gives UNKNOWN, so bandTypeToString
  // and this function aren't exact inverses. Spaces aren't trimmed, as "red " shows.
  const Case cases[] = {
      {"Red", 0, BandType::RED},
      {"GREEN", 0, BandType::GREEN},
      {"blue", 0, BandType::BLUE},
      {"nir", 0, BandType::NIR},
      {"Alpha", 0, BandType::ALPHA},
      {"gray", 0, BandType::GRAY},
      {"Red edge", 0, BandType::RED_EDGE},
      {"rededge", 0, BandType::RED_EDGE},
      {"thermal ir", 0, BandType::THERMAL_IR},
      {"LWIR", 0, BandType::THERMAL_IR},
      {"Panchromatic", 0, BandType::PANCHROMATIC},
      {"panchro", 0, BandType::PANCHROMATIC},
      {"Garbage", 0, BandType::GARBAGE},
      {"dsm", 0, BandType::DSM},
      {"ir", 0, BandType::NIR},
      {"Unknown", 0, BandType::UNKNOWN},
      {"Unknown", 550, BandType::CUSTOM},
      {"Custom", 0, BandType::UNKNOWN},
      {"red ", 0, BandType::UNKNOWN},
      {"", 0, BandType::UNKNOWN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bandTypeFromString(c.name, c.wavelength), c.expected);
  }
}

TEST(BandHash, prefersWavelengthThenCustomNameThenType) {
  struct Case {
    Band band;
    std::string expected;
  };
  // A non-zero wavelength wins and brings the width along, even a width of 0. Without one, a name
  // counts for CUSTOM bands but is ignored for RED_EDGE, and an unnamed CUSTOM band falls back to
  // its type's name.
  const Case cases[] = {
      {band(BandType::NIR, 840, 40), "nm_840_40"},
      {band(BandType::GREEN, 560, 0), "nm_560_0"},
      {band(BandType::CUSTOM, 0, 0, "LWIR2"), "LWIR2"},
      {band(BandType::CUSTOM), "Custom"},
      {band(BandType::RED_EDGE, 0, 0, "ignored"), "Red edge"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(bandHash(c.band), c.expected);
  }
}

TEST(BandsCorrectedNames, makesRepeatedNamesDistinct) {
  struct Case {
    std::vector<Band> bands;
    bool normalise;
    std::vector<std::string> expected;
  };
  // Distinct names stay as they are, but two Red bands get their wavelengths appended, even a 0.
  // Two CUSTOM bands get the suffix although their names differ. "NIR 840" already holds its
  // wavelength 840, so nothing is added to it. Normalising lowercases, shortens "Red edge" to
  // rededge and "Thermal IR" to thermal, and turns a run of other characters into one underscore:
  // "A  b!!c" becomes a_b_c.
  const Case cases[] = {
      {{band(BandType::RED), band(BandType::RED_NARROW, 650)}, false, {"Red-0", "Red-650"}},
      {{band(BandType::NIR), band(BandType::RED_EDGE)}, false, {"NIR", "Red edge"}},
      {{band(BandType::NIR), band(BandType::RED_EDGE)}, true, {"nir", "rededge"}},
      {{band(BandType::THERMAL_IR), band(BandType::GREEN, 0, 0, "x")}, true, {"thermal", "green"}},
      {{band(BandType::CUSTOM, 450, 0, "Band 1"), band(BandType::CUSTOM, 560, 0, "Band_2")},
       false,
       {"Band 1-450", "Band_2-560"}},
      {{band(BandType::CUSTOM, 840, 0, "NIR 840"), band(BandType::NIR, 720)},
       false,
       {"NIR 840", "NIR-720"}},
      // Same wavelength: the bandwidth separates them.
      {{band(BandType::RED, 650, 10), band(BandType::RED_NARROW, 650, 16)},
       false,
       {"Red-650-10", "Red-650-16"}},
      {{band(BandType::RED, 650, 10), band(BandType::RED_NARROW, 650, 16)},
       true,
       {"red_650_10", "red_650_16"}},
      // A number inside a longer number does not count as present.
      {{band(BandType::CUSTOM, 84, 0, "NIR 840"), band(BandType::NIR, 720)},
       false,
       {"NIR 840-84", "NIR-720"}},
      // Equal bands stay equal.
      {{band(BandType::BLUE, 475, 20), band(BandType::BLUE, 475, 20)},
       false,
       {"Blue-475-20", "Blue-475-20"}},
      {{band(BandType::CUSTOM, 0, 0, "A  b!!c")}, true, {"a_b_c"}},
      {{}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.expected));
    EXPECT_EQ(bandsCorrectedNames(c.bands, c.normalise), c.expected);
  }
}

TEST(BandsFromMetadata, buildsBandsWithNarrowTypesByWidth) {
  // Widths 10 and 27 are small enough to turn plain Red and Green into the narrow types, while the
  // name keeps the text it came with.
  const std::vector<Band> narrow =
      bandsFromMetadata({"Red", "Green"}, {668, 560}, {10, 27}, 0.5, false);
  EXPECT_EQ(narrow, (std::vector<Band>{{BandType::RED_NARROW, 668, 10, 0.5, "Red"},
                                       {BandType::GREEN_NARROW, 560, 27, 0.5, "Green"}}));

  // These widths sit around the limit: 40 still makes blue narrow, 41 leaves green wide, and 0
  // means no known width, so red stays wide too.
  const std::vector<Band> wide =
      bandsFromMetadata({"Red", "Green", "blue"}, {668, 560, 475}, {0, 41, 40}, 0.5, true);
  EXPECT_EQ(wide[0].type, BandType::RED);
  EXPECT_EQ(wide[1].type, BandType::GREEN);
  EXPECT_EQ(wide[2].type, BandType::BLUE_NARROW);
  EXPECT_EQ(wide[2].name, "blue");

  // Without both lists holding an entry, the band has neither wavelength nor width.
  const std::vector<Band> partial = bandsFromMetadata({"Red", "Green"}, {668}, {}, 0, false);
  // Red does have a wavelength entry, 668, but no width entry, so the 668 is dropped as well. Its
  // type still comes from the name.
  for (const Band& b : partial) {
    EXPECT_EQ(b.centralWavelength, 0);
    EXPECT_EQ(b.bandwidth, 0);
  }
  EXPECT_EQ(partial[0].type, BandType::RED);
  // The name list sets the number of bands; spare wavelengths and widths create none.
  EXPECT_TRUE(bandsFromMetadata({}, {1}, {1}, 1, false).empty());
  // "Thermal" isn't one of the recognised spellings, so the wavelength 11000 makes the band CUSTOM
  // instead of THERMAL_IR.
  EXPECT_EQ(bandsFromMetadata({"Thermal"}, {11000}, {6000}, 0, false)[0].type, BandType::CUSTOM);
}

TEST(BandsFromMetadata, metadataOverloadUsesItsListsAndExposureFactor) {
  Metadata metadata;
  metadata.bandNames = {"NIR", "Rededge"};
  metadata.centralWavelengths = {840, 717};
  metadata.wavelengthFwhms = {57, 12};
  // The expected factor is 0.001 / 2^2 = 0.00025, with ISO 100 counting as 1. Both bands receive
  // the same factor. RED_EDGE stays as it is at width 12, unlike red, green and blue.
  metadata.isoSpeed = 100;
  metadata.exposureTime = 0.001;
  metadata.fNumber = 2;
  EXPECT_EQ(bandsFromMetadata(metadata, false),
            (std::vector<Band>{{BandType::NIR, 840, 57, 0.00025, "NIR"},
                               {BandType::RED_EDGE, 717, 12, 0.00025, "Rededge"}}));
}

// The three lists that metadataFromBands writes; entries at the same index describe the same band,
// unless the number lists were emptied.
struct MetadataLists {
  std::vector<std::string> names;
  std::vector<int> wavelengths;
  std::vector<int> widths;
};

// Runs metadataFromBands on a record that already holds values. The old entries show that the
// lists are replaced instead of extended, and the model shows that an unrelated field survives.
MetadataLists fill(const std::vector<Band>& bands, const std::vector<std::size_t>& order,
                   bool discard) {
  Metadata target;
  target.bandNames = {"old"};
  target.centralWavelengths = {1};
  target.wavelengthFwhms = {2};
  target.model = "kept";
  metadataFromBands(bands, order, target, DiscardAllOnUnknownOrGarbage(discard));
  EXPECT_EQ(target.model, "kept");
  return {target.bandNames, target.centralWavelengths, target.wavelengthFwhms};
}

TEST(MetadataFromBands, fillsListsInTheGivenOrder) {
  const std::vector<Band> bands = {band(BandType::RED, 668, 10), band(BandType::GREEN, 560, 20),
                                   band(BandType::CUSTOM, 717, 12, "Edge")};
  struct Case {
    std::vector<std::size_t> order;
    MetadataLists expected;
  };
  // An empty order, or one shorter than the band list such as {2, 0}, is ignored and the bands
  // keep their own order. Repeats are allowed, so {1, 1, 1} gives Green three times. With three
  // bands just three entries are used, which is why the trailing 7 does no harm.
  const Case cases[] = {
      {{}, {{"Red", "Green", "Edge"}, {668, 560, 717}, {10, 20, 12}}},
      {{2, 0}, {{"Red", "Green", "Edge"}, {668, 560, 717}, {10, 20, 12}}},
      {{2, 0, 1}, {{"Edge", "Red", "Green"}, {717, 668, 560}, {12, 10, 20}}},
      {{1, 1, 1, 7}, {{"Green", "Green", "Green"}, {560, 560, 560}, {20, 20, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.order));
    const MetadataLists lists = fill(bands, c.order, false);
    EXPECT_EQ(lists.names, c.expected.names);
    EXPECT_EQ(lists.wavelengths, c.expected.wavelengths);
    EXPECT_EQ(lists.widths, c.expected.widths);
  }
}

TEST(MetadataFromBands, outOfRangeOrderEntryThrowsWithListsPartlyFilled) {
  const std::vector<Band> bands = {band(BandType::RED, 668, 10), band(BandType::GREEN, 560, 20),
                                   band(BandType::BLUE, 475, 20)};
  Metadata target;
  try {
    // Entry 0 is copied first, then 5 fails against three bands, so the valid 1 after it is not
    // reached.
    metadataFromBands(bands, {0, 5, 1}, target, DiscardAllOnUnknownOrGarbage(false));
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Out of range in band id");
  }
  // The exception doesn't roll the record back: Red and 668 were written before the failure. A
  // caller that catches it can't rely on the lists' former content.
  EXPECT_EQ(target.bandNames, (std::vector<std::string>{"Red"}));
  EXPECT_EQ(target.centralWavelengths, (std::vector<int>{668}));
}

TEST(MetadataFromBands, handlesUnusableAndWavelengthlessBands) {
  struct Case {
    std::string what;
    std::vector<Band> bands;
    bool discard;
    MetadataLists expected;
  };
  // With discarding on, a single UNKNOWN or GARBAGE band empties all three lists, including the
  // entries of a good Red band. Otherwise the names stay, but a band such as NIR without a
  // wavelength empties both number lists for every band, since a partial list would lose its match
  // with the names. ALPHA and UNKNOWN are exempt and keep their zeros.
  const Case cases[] = {
      {"unknown discarded",
       {band(BandType::RED, 668, 10), band(BandType::UNKNOWN, 5, 5)},
       true,
       {{}, {}, {}}},
      {"garbage discarded", {band(BandType::GARBAGE, 5, 5)}, true, {{}, {}, {}}},
      {"unknown kept",
       {band(BandType::RED, 668, 10), band(BandType::UNKNOWN, 5, 5)},
       false,
       {{"Red", "Unknown"}, {668, 5}, {10, 5}}},
      {"nir without wavelength",
       {band(BandType::RED, 668, 10), band(BandType::NIR)},
       false,
       {{"Red", "NIR"}, {}, {}}},
      {"alpha and unknown keep zero wavelengths",
       {band(BandType::ALPHA), band(BandType::UNKNOWN)},
       false,
       {{"Alpha", "Unknown"}, {0, 0}, {0, 0}}},
      {"unnamed custom", {band(BandType::CUSTOM, 900, 10)}, false, {{"Custom"}, {900}, {10}}},
      {"no bands", {}, true, {{}, {}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MetadataLists lists = fill(c.bands, {}, c.discard);
    EXPECT_EQ(lists.names, c.expected.names);
    EXPECT_EQ(lists.wavelengths, c.expected.wavelengths);
    EXPECT_EQ(lists.widths, c.expected.widths);
  }
}

TEST(MetadataFromBands, wavelengthlessBandOutsideTheOrderStillEmptiesNumbers) {
  // The order picks Red, Green and Red again, leaving out NIR at index 2. Its missing wavelength
  // still clears the numbers, so that check looks at all bands and not just the chosen ones.
  const MetadataLists lists =
      fill({band(BandType::RED, 668, 10), band(BandType::GREEN, 560, 20), band(BandType::NIR)},
           {0, 1, 0}, false);
  EXPECT_EQ(lists.names, (std::vector<std::string>{"Red", "Green", "Red"}));
  EXPECT_TRUE(lists.wavelengths.empty());
  EXPECT_TRUE(lists.widths.empty());
}

TEST(ExposureFactorFromMetadata, needsAPositiveFNumber) {
  struct Case {
    double fNumber;
    double expected;
  };
  // Squaring would turn -2 into 4 and yield a plausible 0.00025, so the sign has to be tested
  // before the division. Zero and NaN give 0.0 too, instead of infinity or NaN.
  const Case cases[] = {{2.0, 0.00025}, {0.0, 0.0}, {-2.0, 0.0}, {std::nan(""), 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fNumber);
    Metadata metadata;
    metadata.isoSpeed = 100;
    metadata.exposureTime = 0.001;
    metadata.fNumber = c.fNumber;
    EXPECT_DOUBLE_EQ(exposureFactorFromMetadata(metadata), c.expected);
  }
}

TEST(DecimalFromWGS84Value, needsExactlySixNumbers) {
  // Three fractions hold degrees, minutes and seconds: 1234/100 is 12.34 seconds, and 6 + 30/60
  // gives 6.5.
  EXPECT_NEAR(decimalFromWGS84Value("46/1 31/1 1234/100"), kDegrees46, 1e-12);
  EXPECT_DOUBLE_EQ(decimalFromWGS84Value("6/1 30/1 0/1"), 6.5);
  // Too few or too many fractions, a doubled space and a letter in place of a number all give NaN,
  // which keeps a bad text apart from a real 0 degrees.
  for (const std::string text :
       {"", "46/1 31/1", "46/1 31/1 1234/100 1/1", "46/1  31/1 1234/100", "a/1 31/1 1234/100"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(std::isnan(decimalFromWGS84Value(text)));
  }
  // A zero denominator is not treated as bad text: the division gives infinity, which a check for
  // NaN alone doesn't catch.
  EXPECT_TRUE(std::isinf(decimalFromWGS84Value("46/0 31/1 1234/100")));
}

TEST(GetDecimalDegrees, readsDegreesMinutesAndDecimalSeconds) {
  // Capturing from DEBUG upwards lets the last check show that rejected texts leave no log line.
  LogCapture capture(LogLevel::DEBUG);
  EXPECT_NEAR(getDecimalDegrees("46deg 31' 12.34\""), kDegrees46, 1e-12);
  // The pattern is strict: seconds need a decimal part and the closing quote, and no extra space
  // may come before the degrees or the unit. Failure gives 0.0 here, not NaN, so the result can't
  // be told from a true zero.
  for (const std::string text :
       {"46deg 31' 12\"", "46deg 31' 12.34", " 46deg 31' 12.34\"", "46 deg 31' 12.34\"", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(getDecimalDegrees(text), 0.0);
  }
  EXPECT_TRUE(capture.lines().empty());
}

TEST(CoordinateFromMetadata, signsByReferences) {
  struct Case {
    std::string latitudeRef, longitudeRef, altitudeRef;
    double latitude, longitude, altitude;
  };
  // The coordinate texts carry no sign; the references supply it. Exactly "S", "W" and "1" negate,
  // while lower case, a trailing space, "West" or an empty reference leave the value positive.
  const Case cases[] = {
      {"N", "E", "0", kDegrees46, 6.5, 420},
      {"S", "W", "1", -kDegrees46, -6.5, -420},
      {"s", "w", "", kDegrees46, 6.5, 420},
      {"S ", "West", "1 ", kDegrees46, 6.5, 420},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitudeRef + c.longitudeRef + c.altitudeRef);
    Metadata metadata;
    metadata.gpsLatitude = "46/1 31/1 1234/100";
    metadata.gpsLongitude = "6/1 30/1 0/1";
    metadata.gpsAltitude = 420;
    metadata.gpsLatitudeRef = c.latitudeRef;
    metadata.gpsLongitudeRef = c.longitudeRef;
    metadata.gpsAltitudeRef = c.altitudeRef;
    const quarn::GpsCoordinates position = coordinateFromMetadata(metadata);
    EXPECT_NEAR(position.latitude, c.latitude, 1e-12);
    EXPECT_NEAR(position.longitude, c.longitude, 1e-12);
    EXPECT_EQ(position.altitude, c.altitude);
  }
}

TEST(CoordinateFromMetadata, missingOrBadTextGivesUnknownPosition) {
  struct Case {
    std::string latitude, longitude;
  };
  const Case cases[] = {{"46/1 31/1 1234/100", ""}, {"", "6/1 30/1 0/1"}, {"bad", "6/1 30/1 0/1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitude + "|" + c.longitude);
    Metadata metadata;
    metadata.gpsLatitude = c.latitude;
    metadata.gpsLongitude = c.longitude;
    metadata.gpsAltitude = 420;
    const quarn::GpsCoordinates position = coordinateFromMetadata(metadata);
    EXPECT_TRUE(std::isnan(position.latitude));
    // An empty latitude or longitude makes the whole position unknown, and even the altitude of
    // 420 comes back as 0. For the unreadable "bad" the test fixes just the latitude.
    if (c.latitude.empty() || c.longitude.empty()) {
      EXPECT_TRUE(std::isnan(position.longitude));
      EXPECT_EQ(position.altitude, 0.0);
    }
  }
}

TEST(GetRelatives, needsExactlyThreeValues) {
  Metadata metadata;
  metadata.rigRelatives = {1.5, -2.0, 3.25};
  EXPECT_EQ(getRelatives(metadata), Eigen::Vector3d(1.5, -2.0, 3.25));
  // The first element names its type so that the bare braces after it can be read as vectors too.
  // A wrong count gives the zero vector; four values are not cut down to three.
  for (const std::vector<double>& values : {std::vector<double>{}, {1, 2}, {1, 2, 3, 4}}) {
    metadata.rigRelatives = values;
    EXPECT_EQ(getRelatives(metadata), Eigen::Vector3d::Zero());
  }
}

TEST(Metadata, valueInitialisedIsEmptyAndZero) {
  // The empty braces value-initialise the record, so numbers without an initialiser of their own
  // start at zero instead of being indeterminate.
  const Metadata metadata{};
  EXPECT_TRUE(metadata.make.empty());
  EXPECT_EQ(metadata.width, 0);
  EXPECT_EQ(metadata.gpsTimestamp, 0);
  EXPECT_EQ(metadata.calibratedOpticalCenterY, 0.0f);
  EXPECT_TRUE(metadata.bandNames.empty());
  EXPECT_TRUE(metadata.extraMetadata.radiometricCorrection.empty());
  EXPECT_EQ(metadata.extraMetadata.acquisitionDateTimeUtc, 0);
  EXPECT_EQ(metadata.extraMetadata.acquisitionDuration, 0.0f);
}

}  // namespace
