/*
 * Feeds the metadata parser hand-built tag sets and checks which tag wins, how its value is
 * converted and what is left alone. Many tests fill an ExifView and pass it through load, which
 * starts from a record of marker values, so a marker that survives shows that the parser wrote
 * nothing. Others call loadMetadata directly to check its result and its log lines, or hand an XMP
 * packet to readXmlXmpMetadata. The fixture at the end covers paths that hold no readable image.
 */
#include "Common/imageio/include/imageio/ExifParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Common/image/metadataHelpers.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/types/ImageProperties.h"

namespace quarn::imageio {
namespace {

using velmora::ioimage::ImageProperties;
using velmora::ioimage::PixelType;
using velmora::ioimage::metadata::ExifView;
using velmora::ioimage::metadata::Rational;

// One page, 5 wide and 4 high. The parser takes the image size from this list and fails when it is
// empty, so tests about tags need at least one entry.
const std::vector<ImageProperties> kProperties = {{PixelType::UInt8, 5, 4, 1}};

// A value no tag of these tests produces, to tell "left alone" from "overwritten".
constexpr double kUntouched = 42.0;

// Only the fields marked here can tell "left alone" from "set to the default". A test that needs
// this for another field has to add a marker for it.
image::Metadata untouchedMetadata() {
  image::Metadata metadata;
  metadata.fNumber = kUntouched;
  metadata.focalPlaneXResolution = kUntouched;
  metadata.gpsTimestamp = 42;
  metadata.isoSpeed = 42;
  metadata.yaw = kUntouched;
  metadata.calibratedFocalLength = 42.0f;
  return metadata;
}

image::Metadata load(const ExifView& view, bool withXmp = true) {
  image::Metadata metadata = untouchedMetadata();
  // A fatal assertion can't be used in a function that returns a value. After a failure the record
  // is still returned, and the caller's own checks run on it.
  EXPECT_TRUE(loadMetadata(view, kProperties, metadata, withXmp));
  return metadata;
}

TEST(ExifParser, fNumberPrefersFNumberOverApexAperture) {
  struct Case {
    std::optional<Rational> fNumber;
    std::optional<Rational> aperture;
    double expected;
  };
  // The APEX aperture Av stands for the f-number 2^(Av/2), so 3 becomes 2^1.5 = 2.8284271. That is
  // 0.028 away from the 2.8 of FNumber, far beyond the tolerance, so the first row shows which tag
  // was used.
  const Case cases[] = {{Rational{28, 10}, Rational{3, 1}, 2.8},
                        {std::nullopt, Rational{3, 1}, 2.8284271},
                        {std::nullopt, std::nullopt, kUntouched}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ExifView view;
    if (c.fNumber) view.set("Exif.Photo.FNumber", *c.fNumber);
    if (c.aperture) view.set("Exif.Photo.ApertureValue", *c.aperture);
    EXPECT_NEAR(load(view).fNumber, c.expected, 1e-6);
  }
}

TEST(ExifParser, isoSpeedTakesTheLastPresentKey) {
  struct Case {
    std::optional<int> isoSpeed;
    // ISOSpeedRatings is a 16-bit SHORT in EXIF and ISOSpeed a LONG, so the two are set with
    // different types.
    std::optional<unsigned short> ratings;
    std::int64_t expected;
  };
  // With both tags present the ratings win, 200 over 100. With neither, the marker 42 stays.
  const Case cases[] = {{100, 200, 200},
                        {100, std::nullopt, 100},
                        {std::nullopt, 400, 400},
                        {std::nullopt, std::nullopt, 42}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ExifView view;
    if (c.isoSpeed) view.set("Exif.Photo.ISOSpeed", *c.isoSpeed);
    if (c.ratings) view.set("Exif.Photo.ISOSpeedRatings", *c.ratings);
    EXPECT_EQ(load(view).isoSpeed, c.expected);
  }
}

TEST(ExifParser, lensModelNeedsALetter) {
  struct Case {
    std::string photoLens, olympusLens, expected;
  };
  // A text without a letter, such as ---- or 0.0, doesn't count as a name, and the Olympus key is
  // tried next. The last row has letters but also a line break, and it is passed over all the
  // same. When both texts are rejected the field stays empty.
  const Case cases[] = {{"----", "EF 24mm", "EF 24mm"},
                        {"Zoom 1", "EF 24mm", "Zoom 1"},
                        {"----", "", ""},
                        {"12\n34", "0.0", ""},
                        {"Lens\nname", "M.Zuiko 12mm", "M.Zuiko 12mm"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photoLens);
    ExifView view;
    view.set<std::string>("Exif.Photo.LensModel", c.photoLens);
    // An empty text in the table means that the Olympus tag is absent, not that it is present and
    // empty.
    if (!c.olympusLens.empty()) view.set<std::string>("Exif.OlympusEq.LensModel", c.olympusLens);
    EXPECT_EQ(load(view).lensModel, c.expected);
  }
}

TEST(ExifParser, serialNumberSkipsAnEmptyBodySerial) {
  ExifView view;
  // The tag is present but empty, so checking for the key alone would stop here and lose the
  // camera serial number.
  view.set<std::string>("Exif.Photo.BodySerialNumber", "");
  view.set<std::string>("Exif.Image.CameraSerialNumber", "SN-7");
  EXPECT_EQ(load(view).serialNumber, "SN-7");
  // Setting the key again replaces the empty text. The body serial now wins although the camera
  // serial is still in the view.
  view.set<std::string>("Exif.Photo.BodySerialNumber", "BODY-1");
  EXPECT_EQ(load(view).serialNumber, "BODY-1");
}

TEST(ExifParser, focalPlaneResolutionBecomesPixelsPerMillimetre) {
  struct Case {
    std::optional<unsigned short> unit;
    double expected;
  };
  // The expected value is 1000 pixels per unit divided by the unit's length in millimetres: 1000 /
  // 25.4 = 39.37 for the inch, 1000 / 10 = 100 for unit 3 and 1000 / 0.001 = 1e6 for unit 5. A
  // missing unit and unit 1 count as inches, while 7 leaves the number unscaled.
  const Case cases[] = {{std::nullopt, 1000 / 25.4},
                        {1, 1000 / 25.4},
                        {2, 1000 / 25.4},
                        {3, 100.0},
                        {4, 1000.0},
                        {5, 1e6},
                        {7, 1000.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit.value_or(0));
    ExifView view;
    if (c.unit) view.set("Exif.Photo.FocalPlaneResolutionUnit", *c.unit);
    view.set("Exif.Photo.FocalPlaneXResolution", Rational{1000, 1});
    // Y is twice X so that swapped axes would show; its tolerance below is doubled to match.
    view.set("Exif.Photo.FocalPlaneYResolution", Rational{2000, 1});
    const image::Metadata metadata = load(view);
    EXPECT_NEAR(metadata.focalPlaneXResolution, c.expected, 1e-9 * c.expected);
    EXPECT_NEAR(metadata.focalPlaneYResolution, 2 * c.expected, 2e-9 * c.expected);
  }
}

TEST(ExifParser, gpsTimestampCombinesDateAndTime) {
  struct Case {
    std::string date;
    std::vector<Rational> time;
    std::int64_t expected;
  };
  // Seconds are cut, not rounded: 309/10 = 30.9 counts as 30, and 10:20:30 adds 37230 to midnight
  // at 1556668800. The failures are told apart: a time of two parts gives 0, an unreadable date or
  // an impossible hour gives -1, and without a date tag the marker 42 stays.
  const Case cases[] = {
      {"2019:05:01", {{10, 1}, {20, 1}, {309, 10}}, 1556706030},
      {"2019:05:01", {{10, 1}, {20, 1}}, 0},
      {"May first", {{10, 1}, {20, 1}, {30, 1}}, -1},
      {"", {{10, 1}, {20, 1}, {30, 1}}, 42},
      // a time no clock shows names no moment
      {"2019:05:01", {{2000000000, 1}, {20, 1}, {30, 1}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    ExifView view;
    if (!c.date.empty()) view.set<std::string>("Exif.GPSInfo.GPSDateStamp", c.date);
    view.set("Exif.GPSInfo.GPSTimeStamp", c.time);
    EXPECT_EQ(load(view).gpsTimestamp, c.expected);
  }
}

TEST(ExifParser, gpsTextsKeepTheRationalsAsWritten) {
  ExifView view;
  view.set<std::string>("Exif.GPSInfo.GPSLatitudeRef", "S");
  // 3456/100 could be reduced to 864/25, so the text expected below shows that the parser doesn't
  // normalise fractions.
  view.set("Exif.GPSInfo.GPSLatitude", std::vector<Rational>{{46, 1}, {12, 1}, {3456, 100}});
  view.set<std::string>("Exif.GPSInfo.GPSLongitudeRef", "E");
  view.set("Exif.GPSInfo.GPSLongitude", std::vector<Rational>{{6, 1}, {30, 1}, {0, 1}});
  view.set<std::string>("Exif.GPSInfo.GPSAltitudeRef", "1");
  view.set("Exif.GPSInfo.GPSAltitude", Rational{1235, 10});
  const image::Metadata metadata = load(view);
  EXPECT_EQ(metadata.gpsLatitudeRef, "S");
  EXPECT_EQ(metadata.gpsLatitude, "46/1 12/1 3456/100");
  EXPECT_EQ(metadata.gpsLongitudeRef, "E");
  EXPECT_EQ(metadata.gpsLongitude, "6/1 30/1 0/1");
  EXPECT_EQ(metadata.gpsAltitudeRef, "1");
  // The number is stored as the tag gives it. Reference 1, below sea level in EXIF, is kept beside
  // it and not applied as a sign.
  EXPECT_DOUBLE_EQ(metadata.gpsAltitude, 123.5);
  // The reference S makes the result negative: 46 + 0.2 + 0.0096 = 46.2096 becomes -46.2096.
  EXPECT_NEAR(coordinateFromMetadata(metadata).latitude, -(46 + 12 / 60.0 + 34.56 / 3600), 1e-9);
}

TEST(ExifParser, voidGpsFixGivesNoPosition) {
  // Both rounds use the same zero coordinates, so the status alone decides. With A, latitude 0 and
  // longitude 0 are a real place and must not be taken for a missing position.
  for (const std::string status : {"V", "A"}) {
    SCOPED_TRACE(status);
    ExifView view;
    view.set<std::string>("Exif.GPSInfo.GPSStatus", status);
    view.set<std::string>("Exif.GPSInfo.GPSLatitudeRef", "S");
    view.set("Exif.GPSInfo.GPSLatitude", std::vector<Rational>{{0, 1}, {0, 1}, {0, 10000}});
    view.set<std::string>("Exif.GPSInfo.GPSLongitudeRef", "W");
    view.set("Exif.GPSInfo.GPSLongitude", std::vector<Rational>{{0, 1}, {0, 1}, {0, 10000}});
    const GpsCoordinates position = coordinateFromMetadata(load(view));
    EXPECT_EQ(std::isnan(position.latitude), status == "V");
    EXPECT_EQ(std::isnan(position.longitude), status == "V");
  }
}

TEST(ExifParser, wrongTypedTagIsLoggedAndSkipped) {
  ExifView view;
  // Model is a text tag, so an integer can't be read as its value. The two tags set after it are
  // well formed and must still arrive.
  view.set("Exif.Image.Model", 5);
  view.set<std::string>("Exif.Image.Make", "Maker");
  view.set("Exif.Photo.FocalLength", Rational{8, 1});
  testing::LogCapture log(log::LogLevel::WARNING);
  image::Metadata metadata;
  // Set beforehand to show that a failed read keeps the old value and doesn't clear it.
  metadata.model = "before";
  ASSERT_TRUE(loadMetadata(view, kProperties, metadata, true));
  EXPECT_EQ(metadata.model, "before");
  EXPECT_EQ(metadata.make, "Maker");
  EXPECT_DOUBLE_EQ(metadata.focalLength, 8.0);
  const std::vector<std::string> warnings = log.texts(log::LogLevel::WARNING);
  ASSERT_EQ(warnings.size(), 1u);
  // Only the start of the message is pinned down; the text after the line break may vary.
  EXPECT_NE(warnings[0].find("Couldn't retrieve exif tag Exif.Image.Model:\n"), std::string::npos);
}

TEST(ExifParser, warningsFollowTheLogThreshold) {
  ExifView view;
  view.set("Exif.Image.Model", 5);
  // The threshold lies above WARNING, so the same bad tag leaves no line, and the load succeeds as
  // before.
  testing::LogCapture log(log::LogLevel::ERROR);
  image::Metadata metadata;
  EXPECT_TRUE(loadMetadata(view, kProperties, metadata, true));
  EXPECT_TRUE(log.lines().empty());
}

TEST(ExifParser, sizeComesFromTheFirstImage) {
  // The second page differs in both width and height, so a size taken from the wrong page would
  // show.
  const std::vector<ImageProperties> pages = {{PixelType::UInt16, 1280, 960, 1},
                                              {PixelType::UInt8, 320, 240, 1}};
  image::Metadata metadata;
  EXPECT_TRUE(loadMetadata(ExifView(), pages, metadata, false));
  EXPECT_EQ(metadata.width, 1280);
  EXPECT_EQ(metadata.height, 960);
}

TEST(ExifParser, noImageToSizeFails) {
  ExifView view;
  view.set<std::string>("Exif.Image.Make", "Maker");
  testing::LogCapture log;
  image::Metadata metadata;
  EXPECT_FALSE(loadMetadata(view, {}, metadata, true));
  // The tags are read before the missing size makes the call fail, so a result of false doesn't
  // mean that the record is unchanged.
  EXPECT_EQ(metadata.make, "Maker");
  EXPECT_EQ(log.count(log::LogLevel::ERROR), 1u);
}

TEST(ExifParser, xmpIsReadOnlyWhenAsked) {
  ExifView view;
  view.set<std::string>("Exif.Image.Make", "Maker");
  // A single text with commas is split into a list here; xmpPacketFillsOnlyXmpFields covers values
  // that are lists from the start.
  view.set<std::string>("Xmp.Camera.BandName", "Blue,Green,Red");
  view.set<std::string>("Xmp.Camera.Yaw", "10");
  // The same view is read twice and only the flag changes: the Exif tag arrives both times, the
  // Xmp tags only in the second.
  const image::Metadata withoutXmp = load(view, false);
  EXPECT_EQ(withoutXmp.make, "Maker");
  EXPECT_TRUE(withoutXmp.bandNames.empty());
  EXPECT_DOUBLE_EQ(withoutXmp.yaw, kUntouched);
  const image::Metadata withXmp = load(view, true);
  EXPECT_EQ(withXmp.bandNames, (std::vector<std::string>{"Blue", "Green", "Red"}));
  EXPECT_DOUBLE_EQ(withXmp.yaw, 10.0);
}

TEST(ExifParser, anglesTakeTheFirstPresentKey) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> tags;
    double expected;
  };
  // Together the rows give the precedence IrradianceYaw, then Camera.Yaw, then GimbalYawDegree.
  // The second row also shows that a leading plus sign is accepted, and the last that the marker
  // stays without any of the keys.
  const Case cases[] = {
      {{{"Xmp.Camera.Yaw", "10"}, {"Xmp.drone-dji.GimbalYawDegree", "20"}}, 10.0},
      {{{"Xmp.drone-dji.GimbalYawDegree", "+20.50"}}, 20.5},
      {{{"Xmp.Camera.IrradianceYaw", "5"},
        {"Xmp.Camera.Yaw", "10"},
        {"Xmp.drone-dji.GimbalYawDegree", "20"}},
       5.0},
      {{}, kUntouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ExifView view;
    for (const auto& [key, value] : c.tags) view.set(key, value);
    EXPECT_DOUBLE_EQ(load(view).yaw, c.expected);
  }
}

TEST(ExifParser, gpsAccuracyFallsBackToRtkDeviations) {
  ExifView view;
  view.set<std::string>("Xmp.drone-dji.RtkStdLon", "0.02");
  view.set<std::string>("Xmp.drone-dji.RtkStdLat", "0.03");
  view.set<std::string>("Xmp.drone-dji.RtkStdHgt", "0.05");
  image::Metadata metadata = load(view);
  // Longitude runs along X and latitude along Y; the two deviations differ so that a swap would
  // show.
  EXPECT_DOUBLE_EQ(metadata.gpsAccuracyX, 0.02);
  EXPECT_DOUBLE_EQ(metadata.gpsAccuracyY, 0.03);
  EXPECT_DOUBLE_EQ(metadata.gpsAccuracyZ, 0.05);
  // Added to the same view, these win although the Rtk tags are still present. GPSXYAccuracy is
  // one figure for both horizontal axes, so X and Y both become 1.5.
  view.set<std::string>("Xmp.Camera.GPSXYAccuracy", "1.5");
  view.set<std::string>("Xmp.Camera.GPSZAccuracy", "3");
  metadata = load(view);
  EXPECT_DOUBLE_EQ(metadata.gpsAccuracyX, 1.5);
  EXPECT_DOUBLE_EQ(metadata.gpsAccuracyY, 1.5);
  EXPECT_DOUBLE_EQ(metadata.gpsAccuracyZ, 3.0);
}

TEST(ExifParser, calibrationIsReadOnlyForDewarpedImages) {
  struct Case {
    std::optional<std::string> flag;
    float expected;
  };
  // Only the flag 1 lets the calibration through; 0 and a missing flag both leave it unread.
  // 3700.5 and 2000 are exact as float, so they can be compared with EXPECT_EQ.
  const Case cases[] = {
      {std::string("1"), 3700.5f}, {std::string("0"), 42.0f}, {std::nullopt, 42.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag.value_or("absent"));
    ExifView view;
    if (c.flag) view.set("Xmp.drone-dji.DewarpFlag", *c.flag);
    view.set<std::string>("Xmp.drone-dji.CalibratedFocalLength", "3700.5");
    view.set<std::string>("Xmp.drone-dji.CalibratedOpticalCenterX", "2000");
    const image::Metadata metadata = load(view);
    EXPECT_EQ(metadata.calibratedFocalLength, c.expected);
    // This field has no marker in untouchedMetadata, so being skipped shows as 0 here and not as
    // 42. An absent flag compares unequal to the text 1.
    EXPECT_EQ(metadata.calibratedOpticalCenterX, c.flag == "1" ? 2000.0f : 0.0f);
  }
}

TEST(ExifParser, acquisitionTimeIsParsedAsUtc) {
  struct Case {
    std::string text;
    std::int64_t expected;
  };
  // Midnight of that day is 1577923200, and 3 * 3600 + 4 * 60 + 5 = 11045 seconds are added. The
  // ISO 8601 spelling is not accepted and gives -1.
  const Case cases[] = {{"2020:01:02 03:04:05", 1577934245}, {"2020-01-02T03:04:05Z", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ExifView view;
    view.set("Xmp.velmora.AcquisitionDateTimeUTC", c.text);
    EXPECT_EQ(load(view).extraMetadata.acquisitionDateTimeUtc, c.expected);
  }
}

TEST(ExifParser, xmpPacketFillsOnlyXmpFields) {
  ExifView source;
  source.set<std::string>("Xmp.Camera.CaptureUUID", "capture-1");
  source.set("Xmp.Camera.BandName", std::vector<std::string>{"Red", "NIR"});
  source.set("Xmp.Camera.CentralWavelength", std::vector<std::string>{"668", "842"});
  source.set("Xmp.Camera.WavelengthFWHM", std::vector<std::string>{"10", "57"});
  source.set("Xmp.Camera.RigRelatives", std::vector<std::string>{"0.5", "-0.25", "2"});
  source.set("Xmp.velmora.RadiometricCorrection",
             std::vector<std::string>{"IRRADIANCE", "VIGNETTING"});
  source.set<std::string>("Xmp.Camera.AcquisitionDuration", "12.5");
  image::Metadata metadata;
  metadata.make = "kept";
  ASSERT_TRUE(readXmlXmpMetadata(source.getXmpAsXml(), metadata));
  EXPECT_EQ(metadata.make, "kept");
  // The packet comes without image properties, so the size stays 0, and the Exif field make keeps
  // what the caller had put there.
  EXPECT_EQ(metadata.width, 0);
  EXPECT_EQ(metadata.captureUuid, "capture-1");
  EXPECT_EQ(metadata.bandNames, (std::vector<std::string>{"Red", "NIR"}));
  // The packet carries texts; the parser turns them into integers here and into doubles for
  // rigRelatives below, where 0.5, -0.25 and 2 are exact in binary.
  EXPECT_EQ(metadata.centralWavelengths, (std::vector<int>{668, 842}));
  EXPECT_EQ(metadata.wavelengthFwhms, (std::vector<int>{10, 57}));
  EXPECT_EQ(metadata.rigRelatives, (std::vector<double>{0.5, -0.25, 2.0}));
  EXPECT_EQ(metadata.extraMetadata.radiometricCorrection,
            (std::vector<std::string>{"IRRADIANCE", "VIGNETTING"}));
  EXPECT_FLOAT_EQ(metadata.extraMetadata.acquisitionDuration, 12.5f);
}

TEST(ExifParser, undecodableXmpPacketFailsWithOneError) {
  // The first text is not XML at all; the second opens two elements and never closes them.
  for (const std::string packet : {"not an xmp packet", "<x:xmpmeta><rdf:RDF>"}) {
    SCOPED_TRACE(packet);
    testing::LogCapture log;
    image::Metadata metadata;
    metadata.bandNames = {"Blue"};
    EXPECT_FALSE(readXmlXmpMetadata(packet, metadata));
    // A list filled beforehand shows that a failed packet neither clears nor extends the record.
    EXPECT_EQ(metadata.bandNames, std::vector<std::string>{"Blue"});
    EXPECT_EQ(log.count(log::LogLevel::ERROR), 1u);
    // The total is checked too, so a warning next to the one error would fail the test.
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

TEST(ExifParser, emptyXmpPacketChangesNothing) {
  image::Metadata metadata = untouchedMetadata();
  // An empty packet counts as success with nothing to read, unlike the undecodable texts above.
  EXPECT_TRUE(readXmlXmpMetadata("", metadata));
  EXPECT_DOUBLE_EQ(metadata.yaw, kUntouched);
}

TEST(ExifParser, longCraftedTextsAreHandled) {
  // The only letter stands at the very end, so the letter check has to pass over 200000
  // characters. A matcher that recurses once per character could run out of stack at this length.
  std::string lens(200000, '-');
  lens += 'x';
  ExifView view;
  view.set("Exif.Photo.LensModel", lens);
  // Nothing but separators. The test requires only that the load copes with them and doesn't check
  // the resulting names.
  view.set("Xmp.Camera.BandName", std::string(100000, ','));
  const image::Metadata metadata = load(view);
  EXPECT_EQ(metadata.lensModel, lens);
}

class ExifParserFiles : public ::testing::Test {
 protected:
  // The result of remove is ignored, since a test may end before it has written the file.
  void TearDown() override { std::remove(m_notAnImage.c_str()); }

  const std::string m_notAnImage = ::testing::TempDir() + "exif_parser_not_an_image.jpg";
};

TEST_F(ExifParserFiles, unreadableFilesFailAndLogOnlyWhenAsked) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is opened for reading below.
  std::ofstream(m_notAnImage) << "plain text, no image";
  for (const std::string& path : {std::string("/nonexistent/folder/image.jpg"), m_notAnImage}) {
    for (const bool withXmp : {false, true}) {
      SCOPED_TRACE(path + (withXmp ? " with XMP" : " without XMP"));
      testing::LogCapture log;
      image::Metadata metadata;
      EXPECT_FALSE(loadMetadata(path, metadata, withXmp));
      // The flag also decides about logging: with XMP the failure leaves exactly one error line,
      // without it none. The return value is false either way.
      EXPECT_EQ(log.count(log::LogLevel::ERROR), withXmp ? 1u : 0u);
      EXPECT_EQ(log.lines().size(), withXmp ? 1u : 0u);
    }
  }
}

}  // namespace
}  // namespace quarn::imageio
