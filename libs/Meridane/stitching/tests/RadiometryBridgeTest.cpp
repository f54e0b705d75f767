/*
 * Checks the functions that prepare radiometric correction: describing missing information and
 * correction types, normalising layers, averaging captures for the clear sky model, cutting a
 * sensor description to the bands in use, and turning camera poses into places and local frames.
 * Most tests are tables of small cases. The geographic ones run the PROJ command line tools
 * through runProj and compare their printed numbers with the results, which are in radians, while
 * the tools print degrees. The tests on real capture data are skipped if the shared data is
 * absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/include/stitching/RadiometryInfo.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Velmora/radiometry/optical/models/SunIllumination.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace {

using quarn::stitching::CorrectionTypes;
using velmora::radiometry::Location;
using velmora::radiometry::PhotogrammetryInfo;
using velmora::radiometry::optical::CorrectionType;
using velmora::radiometry::optical::MissingInformation;
using velmora::radiometry::optical::SensorInfo;
namespace testing = quarn::stitching::testing;

constexpr double kRadiansPerDegree = M_PI / 180.0;

TEST(RadiometryBridge, missingInformationTextsFollowTheFlagsFromHighToLow) {
  struct Case {
    std::int32_t flags;
    std::string text;
  };
  // Each text brings its own leading space, so a result that is not empty starts with a blank. The
  // highest flag comes first: 1 | 8 names the UTC time of flag 8 before the sensor value of flag
  // 1. The 16 matches no text and adds nothing.
  const Case cases[] = {
      {0, ""},
      {16, ""},
      {2, " Sky Sensor pose"},
      {1 | 8, " UTC time Sky Sensor value"},
      {15, " UTC time Sky Sensor model output Sky Sensor pose Sky Sensor value"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        quarn::stitching::missingInformationToString(static_cast<MissingInformation>(c.flags)),
        c.text)
        << c.flags;
  }
}

TEST(RadiometryBridge, anyCorrectionNeedsOneRigCameraThatIsNotNone) {
  struct Case {
    CorrectionTypes types;
    bool expected;
  };
  // The keys are rig id and camera index. An empty map needs no correction, and a single entry
  // other than None is enough, even if it belongs to another rig.
  const Case cases[] = {
      {{}, false},
      {{{{0, 0}, CorrectionType::None}, {{0, 1}, CorrectionType::None}}, false},
      {{{{0, 0}, CorrectionType::None}, {{1, 0}, CorrectionType::SkySensorWithoutAngle}}, true},
      {{{{3, 2}, CorrectionType::Camera}}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quarn::stitching::shouldDoAnyCorrection(c.types), c.expected) << c.types.size();
  }
}

TEST(RadiometryBridge, normalisationShiftsByOffsetOverScaleThenScales) {
  struct Case {
    double scale;
    double offset;
    float value;
    float expected;
  };
  // The result is (value + offset / scale) * scale. For scale 2 and offset 10 that is (3 + 5) * 2
  // = 16; for 0.5 and -1 it is (4 - 2) * 0.5 = 1.
  const Case cases[] = {
      {1.0, 0.0, 3.0f, 3.0f},
      {2.0, 10.0, 3.0f, 16.0f},
      {1.0 / 65535, 0.0, 65535.0f, 1.0f},
      {0.5, -1.0, 4.0f, 1.0f},
      // no usable range: zeros, not the NaN of offset / 0
      {0.0, 5.0, 3.0f, 0.0f},
      {1e-17, 1.0, 3.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    // Two layers, so that a change reaching just the first one is noticed. They are changed in
    // place.
    velmora::radiometry::optical::BandImages layers(
        2, velmora::radiometry::optical::BandImage::Constant(2, 3, c.value));
    quarn::stitching::applyNormalization({c.scale, c.offset}, layers);
    for (const auto& layer : layers) {
      EXPECT_TRUE((layer.array() == c.expected).all()) << layer;
    }
  }
  velmora::radiometry::optical::BandImages none;
  quarn::stitching::applyNormalization({2.0, 1.0}, none);
  EXPECT_TRUE(none.empty());
}

SensorInfo timed(std::int64_t time, bool utc) {
  SensorInfo info;
  info.captureTime = time;
  info.captureTimeReference = utc ? 1 : 0;
  return info;
}

// Takes degrees because they are easier to read in the cases; the location itself holds radians.
PhotogrammetryInfo placed(double latitudeDeg, double longitudeDeg) {
  PhotogrammetryInfo pose;
  pose.location = {latitudeDeg * kRadiansPerDegree, longitudeDeg * kRadiansPerDegree};
  return pose;
}

TEST(RadiometryBridge, clearSkyFractionAtTheMeanUtcTimeAndTheMeanPlaceOfAllCaptures) {
  // 2017-10-19 around 20:41 UTC over the MicaSense flight
  const std::vector<SensorInfo> sensors = {timed(1508445600, true), timed(1508449999, false),
                                           timed(1508445619, true)};
  const std::vector<PhotogrammetryInfo> poses = {placed(36.5, -119.4), placed(36.7, -119.6),
                                                 placed(36.6, -119.5)};
  // mean time 1508445609.5, truncated; mean place of all three captures
  const Location mean{36.6 * kRadiansPerDegree, -119.5 * kRadiansPerDegree};
  const double expected =
      velmora::radiometry::optical::computeDirectSunlightFractionClearSkyPhysicalModel(1508445609,
                                                                                       mean);
  EXPECT_NEAR(quarn::stitching::computeClearSkyDirectSunlightFraction(sensors, poses), expected,
              1e-12);

  const std::string refusal =
      "Clear sky direct sunlight fraction could not be computed, since there is no capture with "
      "capture time in UTC";
  // No captures at all and captures without a UTC time are refused alike, although poses are given
  // in both cases.
  for (const std::vector<SensorInfo>& none :
       {std::vector<SensorInfo>{}, std::vector<SensorInfo>{timed(1508445600, false)}}) {
    try {
      quarn::stitching::computeClearSkyDirectSunlightFraction(none, poses);
      // Reached when nothing was thrown; without it a missing exception would pass unnoticed.
      ADD_FAILURE() << "computed";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), refusal);
    }
  }
}

TEST(RadiometryBridge, theRealMicaSenseDescriptionIsCutToItsKeptBands) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  SensorInfo info = testing::micaSenseSensorInfo(testing::micaSenseFile(1, 1));
  ASSERT_EQ(info.camera.channelCount, 1);
  // correctSensorInfo changes its argument, so the untouched description is kept for comparison.
  const SensorInfo original = info;
  // An empty list of kept bands means no cut, not that all bands go.
  quarn::stitching::correctSensorInfo({}, info);
  EXPECT_EQ(info.camera.sensitivity, original.camera.sensitivity);

  // The list holds indices into the existing channels and may repeat one: band 0 twice gives two
  // channels with the same dark current. The sky sensor values are not per camera band and stay as
  // they are.
  quarn::stitching::correctSensorInfo({0, 0}, info);
  EXPECT_EQ(info.camera.channelCount, 2);
  ASSERT_EQ(info.camera.darkCurrent.size(), 2u);
  EXPECT_EQ(info.camera.darkCurrent[1], original.camera.darkCurrent[0]);
  EXPECT_EQ(info.skySensor.values, original.skySensor.values);

  SensorInfo outOfRange = original;
  // The description has one channel, so index 1 does not exist. The channel count must still be 1
  // after the exception.
  EXPECT_THROW(quarn::stitching::correctSensorInfo({1}, outOfRange), std::out_of_range);
  EXPECT_EQ(outOfRange.camera.channelCount, 1);
}

// The lines a PROJ tool prints for the input lines, each with the given arguments.
std::vector<std::string> runProj(std::vector<std::string> arguments, const std::string& input) {
  const velmora::sys::file::UniqueTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/input.txt";
  // The stream is a temporary that closes at the end of the statement, so the text is fully
  // written before the program reads it.
  std::ofstream(path) << input;
  arguments.push_back(path);
  const quarn::testing::ProgramResult result = quarn::testing::runProgram(arguments, true);
  // A failed run is recorded but does not end the caller, which therefore checks the returned
  // lines itself.
  EXPECT_TRUE(result.succeeded()) << arguments.front();
  std::vector<std::string> lines;
  std::istringstream text(result.output);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

TEST(RadiometryBridge, cameraPlacesAgreeWithCs2cs) {
  const quarn::coordinates::ProjectedCoordinates utm(testing::kMicaSenseProjection);
  const std::vector<Eigen::Vector3d> locations = {
      {282104.02, 4050607.77, 174.5}, {500000.0, 4000000.0, 10.0}, {300000.0, 4500000.0, 0.0}};
  std::ostringstream input;
  // Seventeen digits carry a double through text without loss; the default of six would round the
  // northings to several metres.
  input.precision(17);
  for (const Eigen::Vector3d& l : locations) input << l.x() << ' ' << l.y() << '\n';
  const std::vector<std::string> lines =
      runProj({"cs2cs", "-f", "%.12f", testing::kMicaSenseProjection, "EPSG:4326"}, input.str());
  ASSERT_EQ(lines.size(), locations.size());

  for (std::size_t i = 0; i < locations.size(); ++i) {
    SCOPED_TRACE(i);
    testing::CameraSetup setup;
    setup.position = locations[i];
    setup.orientation = Eigen::Quaterniond(0.1, 0.2, 0.3, 0.4).normalized();
    const auto camera = testing::makeCamera(setup, "c");
    const PhotogrammetryInfo info = quarn::stitching::toPhotogrammetryInfo(*camera, utm);
    double latitude = 0.0;
    double longitude = 0.0;
    // EPSG:4326 puts latitude first, so the two numbers are read in that order; what follows on
    // the line is not needed.
    std::istringstream(lines[i]) >> latitude >> longitude;
    // An angle of 1e-9 radians is about 6 mm on the ground.
    EXPECT_NEAR(info.location.latitude, latitude * kRadiansPerDegree, 1e-9);
    EXPECT_NEAR(info.location.longitude, longitude * kRadiansPerDegree, 1e-9);
    // The rotation is passed on as it is, without turning it into a local frame, so its
    // coefficients must match exactly.
    EXPECT_EQ(info.orientation.coeffs(), setup.orientation.coeffs());
  }
}

// The bearing of a local frame: the angle of its east axis from the grid's x axis.
double bearingDegrees(const velmora::radiometry::CoordinateSystemInfo& frame) {
  return std::atan2(frame.east.y(), frame.east.x()) / kRadiansPerDegree;
}

TEST(RadiometryBridge, theLocalFrameTurnsByTheMeridianConvergenceOfProj) {
  const quarn::coordinates::ProjectedCoordinates utm(testing::kMicaSenseProjection);
  const Location flight{36.576082 * kRadiansPerDegree, -119.435260 * kRadiansPerDegree};
  const std::vector<std::string> lines =
      runProj({"proj", "-V", "+proj=utm", "+zone=11", "+datum=WGS84"}, "-119.435260 36.576082\n");
  // Starts as NaN so that the assertion below fails if no convergence line is found, rather than
  // comparing with a number that looks valid.
  double convergence = std::numeric_limits<double>::quiet_NaN();
  for (const std::string& line : lines) {
    if (line.rfind("Convergence", 0) == 0) {
      // The tool prints the angle in degrees, minutes and seconds, with the decimal value in
      // brackets behind it; reading starts after the bracket.
      std::istringstream(line.substr(line.find('[') + 1)) >> convergence;
    }
  }
  // The convergence is roughly the distance from the central meridian times the sine of the
  // latitude: (-119.435 + 117) * sin(36.576) is about -1.451 degrees. This confirms that the
  // reference itself was read correctly.
  ASSERT_NEAR(convergence, -1.4517, 1e-4);

  const auto frame = quarn::stitching::toCoordinateSystemInfo(flight, utm);
  EXPECT_NEAR(std::abs(bearingDegrees(frame)), std::abs(convergence), 1e-3);
  EXPECT_NEAR(frame.east.dot(frame.north), 0.0, 1e-12);
  EXPECT_EQ(frame.up, Eigen::Vector3d::UnitZ());

  // on the central meridian grid and true north agree
  const Eigen::Vector2d meridian = utm.latLngToMeters({36.5, -117.0});
  const auto straight = quarn::stitching::toCoordinateSystemInfo(meridian, utm);
  EXPECT_NEAR(straight.east.x(), 1.0, 1e-9);
  EXPECT_NEAR(straight.east.y(), 0.0, 1e-9);
  EXPECT_NEAR(straight.north.x(), 0.0, 1e-9);
  EXPECT_NEAR(straight.north.y(), 1.0, 1e-9);
}

TEST(RadiometryBridge, correctionTypesAreLoggedWithTheRigCamerasBands) {
  quarn::rig::Rig rig;
  ASSERT_TRUE(rig.addCamera(
      quarn::cameralens::CameraType::PERSPECTIVE, {}, {960, 1280},
      {testing::band(quarn::image::BandType::GREEN), testing::band(quarn::image::BandType::RED)}));
  // A camera without bands, whose log line goes straight from the words to the pair of indices.
  ASSERT_TRUE(rig.addCamera(quarn::cameralens::CameraType::PERSPECTIVE, {}, {960, 1280}, {}));
  const std::map<unsigned long, quarn::rig::Rig> rigs = {{2, rig}};
  // Besides the two cameras that exist, the map names a camera the rig lacks and a rig that is not
  // in the list; these must lead to warnings, not to an exception.
  const CorrectionTypes types = {{{2, 0}, CorrectionType::SkySensorWithoutAngle},
                                 {{2, 1}, CorrectionType::Camera},
                                 {{2, 5}, CorrectionType::Camera},
                                 {{9, 0}, CorrectionType::Camera},
                                 {{9, 1}, CorrectionType::None}};
  const quarn::testing::LogCapture log(quarn::log::LogLevel::NOTICE);
  quarn::stitching::logCorrectionTypes(types, rigs);
  EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE,
                      "Correction type for Green Red (2, 0): SkySensorWithoutAngle"),
            1u);
  EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, "Correction type for (2, 1): Camera"), 1u);
  EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING, "Inconsistent camera index 5 for rig id 2"),
            1u);
  // Two entries name rig 9, yet one warning is expected.
  EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING, "Undefined rig id 9"), 1u);
  // Two notices and two warnings make four, so no further line may be logged for any entry.
  EXPECT_EQ(log.lines().size(), 4u);
}

}  // namespace
