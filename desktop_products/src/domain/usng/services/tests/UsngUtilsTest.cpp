/*
 * Pins down how UsngUtils reads and writes positions as text. Table tests feed each row to the
 * validators and parsers and compare with the expected kind, canonical text or coordinates; the
 * others go back from positions and codes to USNG text and its greyed form. Loops put a
 * SCOPED_TRACE around each row, so a failing expectation names the row it came from. The rows
 * share no state, because every call is static and any log capture or code object is built anew
 * per row.
 */
#include "domain/usng/services/UsngUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Common/utils/testing/LogCapture.h"
#include "domain/usng/entities/UsngReferenceCode.h"

namespace {

using quarn::log::LogLevel;

// Expected strings hold the whole markup, so changing the colour or the quotes in
// addFontColorHtmlTag means changing this text too.
const QString kGrey = QStringLiteral("<font color=\"#888888\">");

QString grey(const QString& text) { return kGrey + text + "</font>"; }

// NaN never equals itself, so the invalid result can't be checked with EXPECT_EQ. Its altitude is
// 0, not NaN.
bool isInvalid(const quarn::GpsCoordinates& c) {
  return std::isnan(c.latitude) && std::isnan(c.longitude) && c.altitude == 0.0;
}

// One table for what the go-to field accepts and what each text turns into.
TEST(UsngUtils, goToTextsTheirKindAndCanonicalForm) {
  struct Case {
    const char* text;
    // In these rows goTo is true exactly where one of the three kinds matches, except for the
    // empty text, which the go-to field accepts although it is of no kind.
    bool usng, decimal, dms, goTo;
    // Empty where the text is no USNG reference. Otherwise the zone is padded to two digits,
    // letters are upper case and a joined digit run is halved: "4qfj1234567890" gives "04Q FJ
    // 12345 67890".
    const char* canonical;  // parseUsngString
  };
  const Case cases[] = {
      {"", false, false, false, true, ""},
      {"18S UJ 23487 06483", true, false, false, true, "18S UJ 23487 06483"},
      {"18s uj 23487 06483", true, false, false, true, "18S UJ 23487 06483"},
      {"18SUJ2348706483", true, false, false, true, "18S UJ 23487 06483"},
      {"18S   UJ  23487   06483", true, false, false, true, "18S UJ 23487 06483"},
      {"18S UJ", true, false, false, true, "18S UJ"},
      {"18S UJ 234 064", true, false, false, true, "18S UJ 234 064"},
      {"18S", true, false, false, true, "18S"},
      {"4Q FJ 12345 67890", true, false, false, true, "04Q FJ 12345 67890"},
      {"4qfj1234567890", true, false, false, true, "04Q FJ 12345 67890"},
      {"18S UJ 2348 06483", false, false, false, false, ""},  // unequal digit runs
      {"18I UJ 23487 06483", false, false, false, false, ""},  // no band I
      {"61S UJ 23487 06483", false, false, false, false, ""},
      {"18S UJ 234870 064830", false, false, false, false, ""},
      {"S18 UJ", false, false, false, false, ""},
      {"18S-UJ-23487-06483", false, false, false, false, ""},  // blanks only
      {"45.5, -73.2", false, true, false, true, ""},
      {"45.5,-73.2", false, true, false, true, ""},
      {"90.0, 180.00", false, true, false, true, ""},
      {"-90, -180", false, true, false, true, ""},
      {"91, 0", false, false, false, false, ""},
      {"0, 181", false, false, false, false, ""},
      {"90.5, 0", false, false, false, false, ""},
      {"45.5 -73.2", false, false, false, false, ""},
      {"40 26 46 N, 79 58 56 W", false, false, true, true, ""},
      {"-40 26 46, 79 58 56 W", false, false, true, true, ""},
      {"40°26′46˝N 79°58′56.5˝W", false, false, true, true, ""},
      {"N40 26 46.5 W79 58 56", false, false, true, true, ""},
      {"90 30 00 N, 10 00 00 E", false, false, false, false, ""},   // past the pole
      {"10 00 00 N, 180 30 00 E", false, false, false, false, ""},  // past the antimeridian
      {"90 00 00 N, 180 00 00 W", false, false, true, true, ""},
      {"40 60 46 N, 79 58 56 W", false, false, false, false, ""},
      {"hello", false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    // One row has degree and prime signs outside ASCII, so the bytes must be decoded as UTF-8.
    const QString text = QString::fromUtf8(c.text);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UsngUtils::isValidUsngString(text), c.usng);
    EXPECT_EQ(UsngUtils::isValidGPSString(text), c.decimal);
    EXPECT_EQ(UsngUtils::isValidDMSString(text), c.dms);
    EXPECT_EQ(UsngUtils::isValidGotoInputString(text), c.goTo);
    EXPECT_EQ(UsngUtils::parseUsngString(text).toStdString(), c.canonical);
  }
}

TEST(UsngUtils, pairsGivePositionsAndBadPairsTheInvalidResult) {
  struct Case {
    const char* text;
    // Picks the parser: dmsStringToGpsCoord when true, gpsStringToGpsCoord when false.
    bool dms;
    double latitude, longitude;  // NaN: the invalid result
  };
  const double nan = std::nan("");
  // The sign covers the whole sum: "-40 26 46" is -(40 + 26/60 + 46/3600), about -40.446, not -40
  // + 0.446. A hyphen standing alone between the halves is a separator, so "40 26 46-79 58 56" has
  // longitude +79.982, while after a blank or semicolon it is a minus and gives -79.982.
  const Case cases[] = {
      {"45.5, -73.2", false, 45.5, -73.2},
      {"-90,180", false, -90.0, 180.0},
      {"45.5", false, nan, nan},
      {"north, east", false, nan, nan},
      {"91, 0", false, nan, nan},
      {"40 26 46 N, 79 58 56 W", true, 40.0 + 26 / 60.0 + 46 / 3600.0, -(79.0 + 58 / 60.0 + 56 / 3600.0)},
      {"-40 26 46, 79 58 56 W", true, -(40.0 + 26 / 60.0 + 46 / 3600.0), -(79.0 + 58 / 60.0 + 56 / 3600.0)},
      {"40 26 46.5 S, 79 58 56 E", true, -(40.0 + 26 / 60.0 + 46.5 / 3600.0), 79.0 + 58 / 60.0 + 56 / 3600.0},
      {"s40 26 46 s, 79 58 56 w", true, -(40.0 + 26 / 60.0 + 46 / 3600.0), -(79.0 + 58 / 60.0 + 56 / 3600.0)},
      // a minus before the longitude, not taken by the separator before it
      {"-40 26 46, -79 58 56", true, -(40.0 + 26 / 60.0 + 46 / 3600.0), -(79.0 + 58 / 60.0 + 56 / 3600.0)},
      {"40 26 46 N -79 58 56", true, 40.0 + 26 / 60.0 + 46 / 3600.0, -(79.0 + 58 / 60.0 + 56 / 3600.0)},
      {"40 26 46;-79 58 56", true, 40.0 + 26 / 60.0 + 46 / 3600.0, -(79.0 + 58 / 60.0 + 56 / 3600.0)},
      {"40 26 46 _ -79 58 56", true, 40.0 + 26 / 60.0 + 46 / 3600.0, -(79.0 + 58 / 60.0 + 56 / 3600.0)},
      {"40 26 46-79 58 56", true, 40.0 + 26 / 60.0 + 46 / 3600.0, 79.0 + 58 / 60.0 + 56 / 3600.0},
      {"40 26 46 N-79 58 56", true, 40.0 + 26 / 60.0 + 46 / 3600.0, 79.0 + 58 / 60.0 + 56 / 3600.0},
      {"90 30 00 N, 10 00 00 E", true, nan, nan},
      {"10 00 00 N, 180 00 01 W", true, nan, nan},
      {"40 26 46 N", true, nan, nan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromUtf8(c.text);
    const quarn::GpsCoordinates got =
        c.dms ? UsngUtils::dmsStringToGpsCoord(text) : UsngUtils::gpsStringToGpsCoord(text);
    // A NaN latitude in the row stands for the whole invalid result, since EXPECT_NEAR against NaN
    // would always fail.
    if (std::isnan(c.latitude)) {
      EXPECT_TRUE(isInvalid(got)) << got.latitude << ", " << got.longitude;
    } else {
      // The tolerance leaves room for a parser that adds the parts in another order than the
      // table, which can change the last bits.
      EXPECT_NEAR(got.latitude, c.latitude, 1e-12);
      EXPECT_NEAR(got.longitude, c.longitude, 1e-12);
      EXPECT_EQ(got.altitude, 0.0);
    }
  }
}

// When the letter before a number and the one after it disagree, the value stays positive and a
// notice is logged. Letters are compared with their case: "s40 26 46 S" counts as differing, while
// "s40 26 46 s" in the test above is plainly south.
TEST(UsngUtils, differingSignsStayPositiveAndAreLogged) {
  struct Case {
    const char* text;
    const char* notice;
  };
  const Case cases[] = {
      {"N40 26 46 S, 79 58 56 E", "latitudeSignSuffix [S] differs from latitudeSignPrefix [N]"},
      {"s40 26 46 S, 79 58 56 E", "latitudeSignSuffix [S] differs from latitudeSignPrefix [s]"},
      {"40 26 46 N, W79 58 56 E", "longitudeSignSuffix [E] differs from longitudeSignPrefix [W]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Must exist before the parser runs to catch its notices; a new one per row keeps the counts
    // at one.
    quarn::testing::LogCapture log;
    const quarn::GpsCoordinates got = UsngUtils::dmsStringToGpsCoord(QString::fromUtf8(c.text));
    EXPECT_GT(got.latitude, 40.0);
    EXPECT_GT(got.longitude, 79.0);
    EXPECT_EQ(log.count(LogLevel::NOTICE, c.notice), 1u);
    // All rows have the latitude 40 + 26/60 + 46/3600 = 40.44611, so one text fits them all.
    EXPECT_EQ(log.count(LogLevel::NOTICE, "latitude 40.44611"), 1u);
  }
}

TEST(UsngUtils, positionsWithoutAReferenceGiveTheEmptyText) {
  const double nan = std::nan("");
  EXPECT_TRUE(UsngUtils::geoCoordToUsngString(QGeoCoordinate()).isEmpty());
  EXPECT_TRUE(UsngUtils::gpsCoordToUsngString({nan, 10.0, 0.0}).isEmpty());
  EXPECT_TRUE(UsngUtils::gpsCoordToUsngString({10.0, nan, 0.0}).isEmpty());
  // A valid latitude, but south of 80° S, where the UTM grid zones end.
  EXPECT_TRUE(UsngUtils::gpsCoordToUsngString({-85.0, 10.0, 0.0}).isEmpty());
  // 18 characters: zone 3, square 2, two numbers of 5 digits and three blanks.
  EXPECT_EQ(UsngUtils::geoCoordToUsngString(QGeoCoordinate(38.8895, -77.0352)).size(), 18);
  EXPECT_EQ(UsngUtils::gpsCoordToUsngString({38.8895, -77.0352, 12.0}),
            UsngUtils::geoCoordToUsngString(QGeoCoordinate(38.8895, -77.0352)));
}

TEST(UsngUtils, digitsFinerThanThePrecisionAreGrey) {
  struct Case {
    int precision;
    QString square, easting, northing;
  };
  // From 2 to 6, precision n leaves the first n - 1 digits plain: 3 keeps "23" and greys "487". At
  // 6 nothing is left to grey, yet an empty tag pair is still appended. 0 greys the square as
  // well, and -1 and 7 add no markup.
  const Case cases[] = {
      {-1, "UJ", "23487", "06483"},
      {0, grey("UJ"), grey("23487"), grey("06483")},
      {1, "UJ", grey("23487"), grey("06483")},
      {2, "UJ", "2" + grey("3487"), "0" + grey("6483")},
      {3, "UJ", "23" + grey("487"), "06" + grey("483")},
      {5, "UJ", "2348" + grey("7"), "0648" + grey("3")},
      {6, "UJ", "23487" + grey(""), "06483" + grey("")},
      {7, "UJ", "23487", "06483"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.precision);
    // Built inside the loop because addFontColorHtmlTag changes the code in place; a shared one
    // would carry the markup of the row before.
    usng::UsngReferenceCode code{"18S", "UJ", "23487", "06483"};
    UsngUtils::addFontColorHtmlTag(code, c.precision);
    EXPECT_EQ(code.gridZone, "18S");
    EXPECT_EQ(code.squareId, c.square);
    EXPECT_EQ(code.easting, c.easting);
    EXPECT_EQ(code.northing, c.northing);
  }
}

}  // namespace
