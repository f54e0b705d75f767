/*
 * Checks the ground distances of MeasurementSystemHelper against PROJ's geod program. Image
 * positions come from EXIF tags, go to geod through a temporary file, and its third output number
 * is the reference for the direct distance and for a path summed piece by piece. A second test
 * covers paths without length and points for which the helper must answer NaN and log a warning.
 */
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <exiv2/exiv2.hpp>

#include <cmath>
#include <sstream>
#include <string>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"

namespace {

using H = MeasurementSystemHelper;

std::string sampleImage(const char* name) {
  return std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images/" + name;
}

// Degrees from the EXIF GPS tags of an image, read by Exiv2.
QGeoCoordinate exifPosition(const std::string& path) {
  const auto image = Exiv2::ImageFactory::open(path);
  image->readMetadata();
  const Exiv2::ExifData& exif = image->exifData();
  const auto degrees = [&](const char* key, const char* refKey, char negative) {
    const Exiv2::Exifdatum& value = *exif.findKey(Exiv2::ExifKey(key));
    // The tag holds degrees, minutes and seconds as three fractions: 46, 50 and 24 give 46 + 50/60
    // + 24/3600 = 46.84.
    const double d = value.toFloat(0) + value.toFloat(1) / 60.0 + value.toFloat(2) / 3600.0;
    return exif.findKey(Exiv2::ExifKey(refKey))->toString()[0] == negative ? -d : d;
  };
  return QGeoCoordinate(degrees("Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef", 'S'),
                        degrees("Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", 'W'));
}

// The geodesic distance on the WGS 84 ellipsoid by PROJ's geod.
double geodMeters(const QGeoCoordinate& a, const QGeoCoordinate& b) {
  QTemporaryFile input;
  EXPECT_TRUE(input.open());
  input.write(QStringLiteral("%1 %2 %3 %4\n")
                  .arg(a.latitude(), 0, 'f', 9)
                  .arg(a.longitude(), 0, 'f', 9)
                  .arg(b.latitude(), 0, 'f', 9)
                  .arg(b.longitude(), 0, 'f', 9)
                  .toUtf8());
  // geod opens the file by name in its own process, so the buffered text must be written out
  // before it starts.
  input.flush();
  // -I asks for the inverse problem, from two points to two azimuths and a distance; -f makes the
  // azimuths plain decimals that a stream can read.
  const quarn::testing::ProgramResult geod = quarn::testing::runProgram(
      {"geod", "-I", "+ellps=WGS84", "-f", "%.9f", input.fileName().toStdString()}, true);
  EXPECT_TRUE(geod.succeeded());
  std::istringstream fields(geod.output);
  // On empty output the first extraction fails and meters stays -1, which the caller's check for
  // more than 10 m rejects.
  double forward = 0, back = 0, meters = -1;
  fields >> forward >> back >> meters;
  return meters;
}

TEST(GroundDistance, twoImagePositionsAgreeWithGeod) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const QGeoCoordinate first = exifPosition(sampleImage("DJI_0018.JPG"));
  const QGeoCoordinate last = exifPosition(sampleImage("DJI_0035.JPG"));
  ASSERT_TRUE(first.isValid());
  ASSERT_TRUE(last.isValid());
  const double reference = geodMeters(first, last);
  ASSERT_GT(reference, 10.0);  // far enough apart for the check to mean something
  const double distance = H::distanceInLocalCoordinates(first, last);
  EXPECT_NEAR(distance, reference, reference * 0.001);
  // The same along a path through a third image, piece by piece.
  const QGeoCoordinate middle = exifPosition(sampleImage("DJI_0025.JPG"));
  EXPECT_NEAR(H::lengthOfPathInLocalCoordinates({first, middle, last}),
              geodMeters(first, middle) + geodMeters(middle, last), reference * 0.001);
}

TEST(GroundDistance, degeneratePathsAndPointsBeyondTheZones) {
  const QGeoCoordinate point(46.84, -91.99);
  EXPECT_EQ(H::distanceInLocalCoordinates(point, point), 0.0);
  EXPECT_EQ(H::lengthOfPathInLocalCoordinates({}), 0.0);
  EXPECT_EQ(H::lengthOfPathInLocalCoordinates({point}), 0.0);

  // Capturing starts after the zero-length calls, so the count of two belongs to the two NaN
  // answers below.
  const quarn::testing::LogCapture log;
  EXPECT_TRUE(
      std::isnan(H::distanceInLocalCoordinates(QGeoCoordinate(85, 10), QGeoCoordinate(85.1, 10))));
  EXPECT_TRUE(std::isnan(H::distanceInLocalCoordinates(QGeoCoordinate(), point)));
  EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING, "Cannot measure a path"), 2u);
}

}  // namespace
