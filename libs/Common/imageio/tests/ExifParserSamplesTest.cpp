/*
 * Runs the metadata parser on real camera files and compares the result with expectations typed in
 * by hand. Each sample pairs a file with a function that writes the expected values onto a
 * default-constructed record, so a field the function leaves out is expected to keep its default.
 * The first test loads every sample with XMP switched on and hands both records to one
 * field-by-field comparison. The second turns the GPS tags of three of the files into a position
 * and checks whether that position is NaN. Both start with the shared-data guard, before the first
 * path is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::imageio {
namespace {

// Expected values as exiv2 prints the tags of the real camera images (raw values of
// `exiv2 -pv`, XMP as in `exiv2 -pa`).
struct Sample {
  std::string path;  // under the shared data folder
  // Called on a fresh Metadata. Leaving a field out is an assertion too: the parser must not fill
  // it for this file.
  std::function<void(image::Metadata&)> fill;
};

// A new sample needs only an entry here, but a value assigned to a field that expectSameMetadata
// doesn't compare would go unchecked.
const Sample kSamples[] = {
    {"brighton-beach-dji/images/DJI_0018.JPG",
     [](image::Metadata& m) {
       m.make = "DJI";
       m.model = "FC300S";
       m.width = 4000;
       m.height = 2250;
       m.focalLength = 3.61;
       m.focalLength35mm = 20;
       m.dateTimeOriginal = "2016:06:23 16:31:59";
       m.gpsLatitudeRef = "N";
       // The text keeps the three rationals for degrees, minutes and seconds as written.
       // 333855/10000 is 33.3855 seconds, so this is 46 + 50/60 + 33.3855/3600 = 46.8426 degrees.
       m.gpsLatitude = "46/1 50/1 333855/10000";
       m.gpsLongitudeRef = "W";
       m.gpsLongitude = "91/1 59/1 404156/10000";
       m.gpsAltitudeRef = "0";
       m.gpsAltitude = 198.309;
       // Values below 1 are compared with an absolute tolerance of 1e-6, which is one unit of the
       // last digit given here.
       m.exposureTime = 0.002702;
       m.fNumber = 2.8;
       m.isoSpeed = 100;
       m.yaw = 45.0;
       m.pitch = -89.9;
       m.roll = 0.0;
     }},
    // The receiver had no fix: status void, zero coordinates.
    {"dji-mini3pro-chessboard/DJI_0218.JPG",
     [](image::Metadata& m) {
       m.make = "DJI";
       m.model = "FC3582";
       m.serialNumber = "53HFK9F0M60FYZ";
       m.width = 4032;
       m.height = 3024;
       m.focalLength = 6.72;
       m.focalLength35mm = 24;
       m.dateTimeOriginal = "2023:11:23 13:50:54";
       // The altitude is expected although latitude, longitude and their two references are not;
       // those four must stay at their defaults.
       m.gpsAltitudeRef = "0";
       m.gpsAltitude = 283.325;
       m.gpsMapDatum = "WGS-84";
       m.exposureTime = 0.05;
       m.fNumber = 1.7;
       m.isoSpeed = 100;
       m.yaw = -68.1;
       m.pitch = -7.0;
       m.roll = -1.3;
     }},
    {"micasense-rededge-3/0000SET/000/IMG_0000_1.tif",
     [](image::Metadata& m) {
       m.make = "MicaSense";
       m.model = "RedEdge";
       m.serialNumber = "1777777";
       m.width = 1280;
       m.height = 960;
       // In pixels per millimetre, a pitch of 1 / 266.666667 = 0.00375 mm. The tolerance is
       // relative here, 1e-6 * 266.67 = 0.00027, so the rounded digits are enough.
       m.focalPlaneXResolution = 266.666667;
       m.focalPlaneYResolution = 266.666667;
       m.focalLength = 5.5;
       // In pixels, unlike focalLength: 1449.358 / 266.667 is about 5.435 mm, close to the 5.5 mm
       // of the focal length tag.
       m.perspectiveFocalLength = 1449.3582467018371;
       m.dateTimeOriginal = "2017:10:19 20:40:39";
       m.gpsLatitudeRef = "N";
       m.gpsLatitude = "360000000/10000000 340000000/10000000 339456000/10000000";
       m.gpsLongitudeRef = "W";
       // The denominators differ within one tag: degrees over 1000000, minutes over 10000000 and
       // seconds 696804000/100000000 = 6.96804. The texts are compared exactly, so none of them
       // may be reduced or brought to a common denominator.
       m.gpsLongitude = "119000000/1000000 260000000/10000000 696804000/100000000";
       m.gpsAltitudeRef = "0";
       m.gpsAltitude = 101.861;
       m.exposureTime = 0.0004725;
       m.fNumber = 2.8;
       m.isoSpeed = 100;
       m.captureUuid = "5v25BtsZg3BQBhVH7Iaz";
       // The file holds a single band, so the names, wavelengths and widths are parallel lists of
       // one entry each.
       m.bandNames = {"Blue"};
       m.centralWavelengths = {475};
       m.wavelengthFwhms = {20};
       // the panel capture has only the irradiance sensor's attitude
       m.yaw = -175.91081962489471;
       m.pitch = -10.778963238152075;
       m.roll = -0.76706611558013316;
       m.rigCameraIndex = 0;
       // In millimetres: 2.35363 * 266.667 = 627.6 and 1.79947 * 266.667 = 479.9 pixels, near the
       // centre (640, 480) of the 1280 x 960 image.
       m.principalPoint = {2.35363, 1.79947};
       m.modelType = "perspective";
       // Each coefficient is checked to 1e-6 absolute, so the fourth, 0.000276, is held to about
       // 0.4 percent.
       m.perspectiveDistortion = {-0.09679655532374383, 0.14041893470790068, -0.022980842634993275,
                                  0.00027583837742166351, 0.000660072953646093};
     }},
    {"micasense-rededge-3/0001SET/000/IMG_0003_1.tif",
     [](image::Metadata& m) {
       m.make = "MicaSense";
       m.model = "RedEdge";
       m.serialNumber = "1546026";
       m.width = 1280;
       m.height = 960;
       m.focalPlaneXResolution = 266.666667;
       m.focalPlaneYResolution = 266.666667;
       m.focalLength = 5.5;
       m.perspectiveFocalLength = 1449.9339275586644;
       m.dateTimeOriginal = "2018:06:02 12:20:12";
       m.gpsLatitudeRef = "N";
       m.gpsLatitude = "38000000/1000000 54000000/1000000 55521720/1000000";
       m.gpsLongitudeRef = "W";
       m.gpsLongitude = "5000000/1000000 53000000/1000000 42518040/1000000";
       m.gpsAltitudeRef = "0";
       m.gpsAltitude = 270.16;
       m.exposureTime = 0.000158;
       m.fNumber = 2.8;
       m.isoSpeed = 100;
       m.captureUuid = "S5Vh9w8syDjmBwtyqmnZ";
       m.bandNames = {"Green"};
       m.centralWavelengths = {560};
       m.wavelengthFwhms = {20};
       m.yaw = 111.53711891990244;
       m.pitch = 19.232105155463401;
       m.roll = -0.081591412112561504;
       m.rigCameraIndex = 1;
       m.principalPoint = {2.47126, 1.79383};
       m.modelType = "perspective";
       m.perspectiveDistortion = {-0.094165872169624479, 0.11484788022012002, 0.035412713203871335,
                                  0.00016859437438049272, 0.000343675300980669};
     }},
    // Thermal image without any GPS tag; its APEX aperture 0 is replaced by FNumber.
    {"dji-thermal-rjpeg/images/M30T/DJI_0001_R.JPG",
     [](image::Metadata& m) {
       m.make = "DJI";
       m.model = "M30T";
       // The text 0 is kept as a serial number and not taken for a missing one.
       m.serialNumber = "0";
       m.width = 1280;
       m.height = 1024;
       m.focalLength = 9.1;
       m.focalLength35mm = 40;
       m.dateTimeOriginal = "2022:03:24 16:42:02";
       // Exposure time, ISO speed, attitude and the GPS fields are not assigned, so they must keep
       // the defaults of a fresh record.
       m.fNumber = 1.0;
     }},
};

// The tolerance is relative above 1 and absolute below: 1449.358 may be off by 0.00145, 0.05 by
// 0.000001, and an expected 0 still has a margin. A NaN on either side fails, so defaults compared
// this way must be numbers.
void expectNear(double actual, double expected, const char* field) {
  EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::abs(expected))) << field;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected,
                const char* field) {
  // Without this check the loop would read past the end of expected when actual is longer. The
  // fatal form leaves only this helper; the caller goes on with its next field.
  ASSERT_EQ(actual.size(), expected.size()) << field;
  for (std::size_t i = 0; i < actual.size(); ++i) expectNear(actual[i], expected[i], field);
}

// Texts, integers and lists of them are compared exactly, floating-point values through
// expectNear. The field name is passed along because a failure inside the helper would otherwise
// show only its own parameter names.
void expectSameMetadata(const image::Metadata& a, const image::Metadata& e) {
  EXPECT_EQ(a.make, e.make);
  EXPECT_EQ(a.model, e.model);
  EXPECT_EQ(a.lensModel, e.lensModel);
  EXPECT_EQ(a.serialNumber, e.serialNumber);
  EXPECT_EQ(a.width, e.width);
  EXPECT_EQ(a.height, e.height);
  expectNear(a.focalPlaneXResolution, e.focalPlaneXResolution, "focalPlaneXResolution");
  expectNear(a.focalPlaneYResolution, e.focalPlaneYResolution, "focalPlaneYResolution");
  expectNear(a.focalLength, e.focalLength, "focalLength");
  expectNear(a.focalLength35mm, e.focalLength35mm, "focalLength35mm");
  expectNear(a.perspectiveFocalLength, e.perspectiveFocalLength, "perspectiveFocalLength");
  EXPECT_EQ(a.dateTimeOriginal, e.dateTimeOriginal);
  EXPECT_EQ(a.gpsLatitudeRef, e.gpsLatitudeRef);
  EXPECT_EQ(a.gpsLatitude, e.gpsLatitude);
  EXPECT_EQ(a.gpsLongitudeRef, e.gpsLongitudeRef);
  EXPECT_EQ(a.gpsLongitude, e.gpsLongitude);
  EXPECT_EQ(a.gpsAltitudeRef, e.gpsAltitudeRef);
  expectNear(a.gpsAltitude, e.gpsAltitude, "gpsAltitude");
  EXPECT_EQ(a.gpsMapDatum, e.gpsMapDatum);
  // No sample assigns gpsTimestamp, lensModel or dewarpFlag, so for these three the comparison
  // demands the default in all five files.
  EXPECT_EQ(a.gpsTimestamp, e.gpsTimestamp);
  expectNear(a.exposureTime, e.exposureTime, "exposureTime");
  expectNear(a.fNumber, e.fNumber, "fNumber");
  EXPECT_EQ(a.isoSpeed, e.isoSpeed);
  EXPECT_EQ(a.captureUuid, e.captureUuid);
  EXPECT_EQ(a.bandNames, e.bandNames);
  EXPECT_EQ(a.centralWavelengths, e.centralWavelengths);
  EXPECT_EQ(a.wavelengthFwhms, e.wavelengthFwhms);
  expectNear(a.yaw, e.yaw, "yaw");
  expectNear(a.pitch, e.pitch, "pitch");
  expectNear(a.roll, e.roll, "roll");
  EXPECT_EQ(a.rigCameraIndex, e.rigCameraIndex);
  expectNear(a.principalPoint, e.principalPoint, "principalPoint");
  EXPECT_EQ(a.modelType, e.modelType);
  expectNear(a.perspectiveDistortion, e.perspectiveDistortion, "perspectiveDistortion");
  EXPECT_EQ(a.dewarpFlag, e.dewarpFlag);
}

TEST(ExifParserSamples, cameraImagesGiveTheirTags) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.path);
    image::Metadata expected;
    sample.fill(expected);
    image::Metadata metadata;
    // A file that fails to load ends the whole test, so the samples after it are not compared in
    // that run.
    ASSERT_TRUE(
        loadMetadata(std::string(QUARN_SHARED_DATA_DIR) + "/" + sample.path, metadata, true));
    expectSameMetadata(metadata, expected);
  }
}

TEST(ExifParserSamples, positionIsKnownOnlyWithAValidFix) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    std::string path;
    bool hasPosition;
  };
  // One case for each situation: a fix with coordinates, a receiver without a fix, and no GPS tag
  // at all.
  const Case cases[] = {{"brighton-beach-dji/images/DJI_0018.JPG", true},
                        {"dji-mini3pro-chessboard/DJI_0218.JPG", false},
                        {"dji-thermal-rjpeg/images/M30T/DJI_0001_R.JPG", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    image::Metadata metadata;
    ASSERT_TRUE(loadMetadata(std::string(QUARN_SHARED_DATA_DIR) + "/" + c.path, metadata, true));
    const GpsCoordinates position = coordinateFromMetadata(metadata);
    // An unknown position is reported as NaN, and latitude and longitude must be unknown together.
    EXPECT_EQ(!std::isnan(position.latitude), c.hasPosition);
    EXPECT_EQ(!std::isnan(position.longitude), c.hasPosition);
  }
}

}  // namespace
}  // namespace quarn::imageio
