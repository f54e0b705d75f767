/*
 * Tests the two sky models, which turn sky sensor readings into irradiance on level or tilted
 * surfaces. The direct model stores readings and finds them again by time, location and band; the
 * linear clear sky model reduces them to one constant per band and predicts from the sun's
 * altitude. Synthetic flights with known irradiances feed createSkyModel or the model classes, and
 * the expected values are rebuilt here from the sun angles. Measurements must be added or the
 * model fitted before it is queried, otherwise the query throws.
 */
#include "Velmora/radiometry/optical/SkyModels.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/SunPosition.h"

namespace velmora::radiometry::optical {
namespace {

const Location kZurich{47.4 / 180 * M_PI, 8.5 / 180 * M_PI};
const Location kPolar{78.2 / 180 * M_PI, 15.6 / 180 * M_PI};
constexpr long kZurichNoon = 1592738880L;
// Noon UTC around the winter solstice. At 78.2 degrees north the sun then stays more than 11
// degrees below the horizon even at its highest, so a whole flight at kPolar is dark.
constexpr long kPolarNight = 1640088000L;
const Band kBlue{475, 20};
const Band kGreen{560, 20};

// A level sky sensor on a camera looking along the working z axis.
SensorInfo capture(long time, std::vector<float> values) {
  SensorInfo info;
  info.captureTime = time;
  info.captureTimeReference = 1;
  // The capture carries Zurich even in a polar flight, where only the pose holds the polar
  // location. At kPolarNight the sun is up over Zurich, so the warnings for dark images show that
  // the pose decides.
  info.location = kZurich;
  info.camera.bands = {kBlue, kGreen};
  // One value per band, in the order of the bands above: blue, then green.
  info.skySensor.values = std::move(values);
  info.skySensor.relativeRotation = std::array<float, 3>{0, 0, 0};
  return info;
}

// One capture a minute for 20 minutes from `start`, with known irradiances.
struct Flight {
  // Both lists run in parallel: entry i of one belongs to entry i of the other.
  std::vector<SensorInfo> sensors;
  std::vector<PhotogrammetryInfo> poses;
};
Flight flight(long start, const Location& location = kZurich) {
  Flight f;
  for (int i = 0; i < 20; ++i) {
    // Capture 5, for example, is taken 300 seconds after the start and reads 105 in blue and 210
    // in green. The distinct values show which capture a lookup returned.
    f.sensors.push_back(capture(start + 60 * i, {100.0f + i, 200.0f + 2 * i}));
    f.poses.push_back({Eigen::Quaterniond::Identity(), location});
  }
  return f;
}

// Ignores the location and returns a default frame. Together with the identity rotation of the
// poses this keeps the sensor level.
CoordinateSystemInfo identityFrame(Location) { return {}; }

// The model of a flight whose sensor poses come from the camera.
SkyModelCreationResult poseFromCameraModel(const Flight& f, double fraction, SkyModelType type) {
  return createSkyModel(f.sensors, f.poses, identityFrame, fraction,
                        CorrectionType::SkySensorWithAnglePoseFromCamera, type);
}

// The tilt factor of a level sensor: the diffuse part counts fully, the beam by sin(altitude).
double levelTiltFactor(double altitude, double f) {
  // A level sensor reads k * ((1 - f) + f * sin(altitude)), so multiplying the reading by this
  // factor gives back k. For f = 0.7 and a sun at 30 degrees it is 1 / (0.3 + 0.35), about 1.54.
  return 1.0 / ((1.0 - f) + f * std::sin(altitude));
}

TEST(CreateSkyModel, typesWithoutSkySensorGiveNoModel) {
  const Flight f = flight(kZurichNoon);
  for (CorrectionType type : {CorrectionType::None, CorrectionType::Camera}) {
    // The poses and the frame function are left empty: these types return before either is needed.
    const SkyModelCreationResult result =
        createSkyModel(f.sensors, {}, {}, 0.5, type, SkyModelType::LinearClearSky);
    EXPECT_FALSE(result.skyModel);
    EXPECT_TRUE(result.warnings.empty());
  }
}

TEST(CreateSkyModel, refusesInconsistentRequests) {
  const Flight f = flight(kZurichNoon);
  const auto angle = CorrectionType::SkySensorWithAnglePoseFromCamera;
  // The poses are missing here too, but the absent frame function is reported first. The next call
  // supplies the function and so reaches the count check.
  EXPECT_EQ(quarn::testing::messageOf<InvalidData>([&] {
              createSkyModel(f.sensors, {}, {}, 0.5, angle, SkyModelType::DirectMeasurement);
            }),
            "No coordinate system information provided");
  EXPECT_EQ(quarn::testing::messageOf<InvalidData>([&] {
              createSkyModel(f.sensors, {}, identityFrame, 0.5, angle,
                             SkyModelType::DirectMeasurement);
            }),
            "Number of input sensors 20 is different from the number of photogrammetry items 0");
  // The clear sky model is refused before the empty sensor list matters. The restriction belongs
  // to createSkyModel; fitModel itself accepts the type without angle, which the median test below
  // uses.
  EXPECT_EQ(quarn::testing::messageOf<Error>([&] {
              createSkyModel({}, {}, {}, 0.5, CorrectionType::SkySensorWithoutAngle,
                             SkyModelType::LinearClearSky);
            }),
            "Clear sky model requires sun angle correction");
  EXPECT_EQ(quarn::testing::messageOf<InvalidData>([&] {
              createSkyModel({}, {}, {}, 0.5, CorrectionType::SkySensorWithoutAngle,
                             static_cast<SkyModelType>(7));
            }),
            "Invalid sky model type");
}

TEST(CreateSkyModel, unknownTimeZoneStopsAngleCorrection) {
  Flight f = flight(kZurichNoon);
  // One capture of 20 with an unknown time zone is enough to stop either model with an exception,
  // unlike a sun below the horizon, which only produces a warning.
  f.sensors[3].captureTimeReference = 0;
  for (SkyModelType model : {SkyModelType::DirectMeasurement, SkyModelType::LinearClearSky}) {
    EXPECT_EQ(quarn::testing::messageOf<InvalidData>([&] {
                createSkyModel(f.sensors, f.poses, identityFrame, 0.5,
                               CorrectionType::SkySensorWithAnglePoseFromCamera, model);
              }),
              "Cannot compute sun angle correction since capture time zone could not be "
              "determined");
  }
}

TEST(SkyModelDirectMeasurement, levelSensorFlightGivesTheMeasuredIrradiance) {
  const Flight f = flight(kZurichNoon);
  const double fraction = 0.7;
  const SkyModelCreationResult result =
      poseFromCameraModel(f, fraction, SkyModelType::DirectMeasurement);
  ASSERT_TRUE(result.skyModel);
  EXPECT_TRUE(result.warnings.empty());

  SurfaceNormalMap normals(1, 2);
  // The model has to normalise the vector: taken as it is, its length of 2 would double the direct
  // part.
  normals(0, 0) = Eigen::Vector3f(0, 0, 2);   // level, not unit length
  normals(0, 1) = Eigen::Vector3f(0, -1, 0);  // a wall facing south
  for (std::size_t i = 0; i < f.sensors.size(); ++i) {
    SCOPED_TRACE(i);
    const long time = f.sensors[i].captureTime;
    const double measured = 100.0 + static_cast<double>(i);
    // A level sensor sees exactly the horizontal irradiance.
    EXPECT_NEAR(result.skyModel->horizontalDownwellingIrradiance(time, kZurich, kBlue), measured,
                1e-9);

    const SunAngle sun = computeSunAngles(time, kZurich);
    // Multiplying the reading by c gives the light before tilt, which the fraction then splits
    // into beam and diffuse light. On a level surface direct * sin(altitude) + scattered adds up
    // to the reading again.
    const double c = levelTiltFactor(sun.altitude, fraction);
    const double direct = measured * c * fraction;
    const double scattered = measured * c * (1 - fraction);
    // The y axis points north and the azimuth counts clockwise from north, so the sun's y
    // component is cos(altitude) * cos(azimuth). The wall's normal is -y, which flips the sign;
    // near noon the azimuth is about 180 degrees and the product is positive.
    const double cosSouth = std::cos(sun.altitude) * -std::cos(sun.azimuth);
    const auto onto =
        result.skyModel->downwellingIrradianceOntoSurface(time, kZurich, kBlue, normals);
    EXPECT_NEAR(onto(0, 0), measured, 1e-9);
    EXPECT_NEAR(onto(0, 1), direct * cosSouth + scattered, 1e-9);
  }
}

TEST(SkyModelDirectMeasurement, withoutAngleAllLightIsScattered) {
  Flight f = flight(kZurichNoon);
  f.sensors[0].captureTimeReference = 0;  // no sun position needed
  const SkyModelCreationResult result =
      createSkyModel(f.sensors, f.poses, {}, 0.7, CorrectionType::SkySensorWithoutAngle,
                     SkyModelType::DirectMeasurement);
  SurfaceNormalMap normals(1, 1);
  // A vertical surface still receives the full 200, because diffuse light does not depend on the
  // normal. The fraction of 0.7 has no effect for this type, and no frame function is needed.
  normals(0, 0) = Eigen::Vector3f(1, 0, 0);
  EXPECT_DOUBLE_EQ(result.skyModel->horizontalDownwellingIrradiance(kZurichNoon, kZurich, kGreen),
                   200.0);
  EXPECT_DOUBLE_EQ(result.skyModel->downwellingIrradianceOntoSurface(kZurichNoon, kZurich, kGreen,
                                                                     normals)(0, 0),
                   200.0);
}

TEST(SkyModelDirectMeasurement, imagesBelowTheHorizonAreWarnedAndNotStored) {
  const Flight f = flight(kPolarNight, kPolar);
  const SkyModelCreationResult result =
      poseFromCameraModel(f, 0.5, SkyModelType::DirectMeasurement);
  // One warning per capture, each carrying the index of its image. The model is still returned,
  // only without entries, so the failure shows up at the lookup.
  ASSERT_EQ(result.warnings.size(), 20u);
  EXPECT_EQ(result.warnings[4].index, 4u);
  EXPECT_EQ(result.warnings[4].type, SkyModelWarningEntry::Type::SunBelowHorizon);
  const std::string message = quarn::testing::messageOf<MissingData>(
      [&] { result.skyModel->horizontalDownwellingIrradiance(kPolarNight, kPolar, kBlue); });
  // The message gives the location in degrees although it is stored in radians. Only the start of
  // the text is compared.
  EXPECT_EQ(message.rfind("Irradiance value could not be found for capture time 1640088000, "
                          "location 78.2° 15.6°, band with central wavelength 475nm and FWHM "
                          "20nm",
                          0),
            0u)
      << message;
}

TEST(SkyModelDirectMeasurement, laterMeasurementsReplaceEqualKeys) {
  SkyModelDirectMeasurement model(0.5);
  const PhotogrammetryInfo pose{Eigen::Quaterniond::Identity(), kZurich};
  model.addMeasurement(CorrectionType::SkySensorWithoutAngle, capture(kZurichNoon, {1, 2}), pose,
                       {});
  // Same time, location and bands as before, so the second pair of values overwrites the first and
  // blue reads 3 instead of 1.
  model.addMeasurement(CorrectionType::SkySensorWithoutAngle, capture(kZurichNoon, {3, 4}), pose,
                       {});
  EXPECT_DOUBLE_EQ(model.horizontalDownwellingIrradiance(kZurichNoon, kZurich, kBlue), 3.0);
  // The lookup does not interpolate or pick the nearest entry: one second, one nanometre of FWHM
  // or 1e-12 radians of latitude, a few micrometres on the ground, is already a different key.
  EXPECT_THROW(model.horizontalDownwellingIrradiance(kZurichNoon + 1, kZurich, kBlue), MissingData);
  EXPECT_THROW(model.horizontalDownwellingIrradiance(kZurichNoon, kZurich, Band{475, 21}),
               MissingData);
  EXPECT_THROW(model.horizontalDownwellingIrradiance(
                   kZurichNoon, {kZurich.latitude + 1e-12, kZurich.longitude}, kBlue),
               MissingData);
}

TEST(SkyModelDirectMeasurement, locationsEqualWithinRoundingFindEachOther) {
  // 0.5 and the double just below it compare equal, yet lie on either side of an integer
  // once scaled by 1e10: the lookup must not depend on such scaling.
  struct Case {
    double stored, queried;
  };
  // The neighbouring doubles differ by less than 1e-16, far below the 1e-12 that counts as a
  // different place above. The first two rows swap the stored and queried value, so a match cannot
  // depend on the direction.
  const Case cases[] = {{0.5, std::nextafter(0.5, 0.0)},
                        {std::nextafter(0.5, 0.0), 0.5},
                        {-0.25, std::nextafter(-0.25, 0.0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SkyModelDirectMeasurement model(0.5);
    const PhotogrammetryInfo pose{Eigen::Quaterniond::Identity(), {c.stored, c.stored}};
    model.addMeasurement(CorrectionType::SkySensorWithoutAngle, capture(kZurichNoon, {7, 8}), pose,
                         {});
    // Green is the second band of the capture, hence 8.
    EXPECT_DOUBLE_EQ(
        model.horizontalDownwellingIrradiance(kZurichNoon, {c.queried, c.queried}, kGreen), 8.0);
  }
}

TEST(SkyModelLinearClearSky, constantIsTheMedianOfTheTiltCorrectedIrradiance) {
  const Flight f = flight(kZurichNoon);
  const double fraction = 0.7;
  const SkyModelCreationResult result =
      poseFromCameraModel(f, fraction, SkyModelType::LinearClearSky);
  ASSERT_TRUE(result.skyModel);
  EXPECT_TRUE(result.warnings.empty());

  std::vector<double> samples;
  for (std::size_t i = 0; i < f.sensors.size(); ++i) {
    const double altitude = computeSunAngles(f.sensors[i].captureTime, kZurich).altitude;
    samples.push_back((100.0 + static_cast<double>(i)) * levelTiltFactor(altitude, fraction));
  }
  // The median needs sorted samples. With 20 of them it is the mean of the tenth and eleventh, at
  // indices 9 and 10.
  std::sort(samples.begin(), samples.end());
  const double k = (samples[9] + samples[10]) / 2;

  // No capture was taken an hour after the start. The direct model would find nothing here, while
  // the fitted constant can be applied to any time with the sun up.
  const long later = kZurichNoon + 3600;
  const SunAngle sun = computeSunAngles(later, kZurich);
  EXPECT_NEAR(result.skyModel->horizontalDownwellingIrradiance(later, kZurich, kBlue),
              k * fraction * std::sin(sun.altitude) + (1 - fraction) * k, 1e-9);

  SurfaceNormalMap normals(1, 1);
  normals(0, 0) = Eigen::Vector3f(1, 0, 0);  // facing east
  const double cosEast = std::cos(sun.altitude) * std::sin(sun.azimuth);
  EXPECT_NEAR(
      result.skyModel->downwellingIrradianceOntoSurface(later, kZurich, kBlue, normals)(0, 0),
      k * fraction * cosEast + k * (1 - fraction), 1e-9);
  // The fitted blue constant exists, so this is not the MissingData of an unknown band: the query
  // is refused because the sun is down at that time and place.
  EXPECT_THROW(result.skyModel->horizontalDownwellingIrradiance(kPolarNight, kPolar, kBlue),
               InvalidData);
}

TEST(SkyModelLinearClearSky, medianOfOddAndEvenSampleCounts) {
  struct Case {
    std::vector<float> samples;
    double k;
  };
  // The first two sample lists are unsorted on purpose of the check: {3, 1, 2} has its median 2 at
  // the end, and {2, 1} averages to 1.5.
  const Case cases[] = {{{3, 1, 2}, 2.0}, {{2, 1}, 1.5}, {{5}, 5.0}};
  for (const Case& c : cases) {
    std::vector<SensorInfo> sensors;
    for (float value : c.samples) sensors.push_back(capture(kZurichNoon, {value, value}));
    SkyModelLinearClearSky model;
    // With a fraction of 0 the prediction is the constant itself, whatever the sun's altitude, so
    // the query returns the median directly. Poses and frame function can stay empty for this
    // type.
    model.fitModel(sensors, {}, {}, 0.0, CorrectionType::SkySensorWithoutAngle);
    EXPECT_DOUBLE_EQ(model.horizontalDownwellingIrradiance(kZurichNoon, kZurich, kGreen), c.k);
  }
}

TEST(SkyModelLinearClearSky, missingConstantsAndFunctionAreReported) {
  SkyModelLinearClearSky unfitted;
  SurfaceNormalMap normals(1, 1);
  normals(0, 0) = Eigen::Vector3f(0, 0, 1);
  EXPECT_EQ(quarn::testing::messageOf<MissingData>(
                [&] { unfitted.horizontalDownwellingIrradiance(kZurichNoon, kZurich, kBlue); }),
            "No model available for band with central wave length 475nm and FWHM 20nm");
  // Both the constant and the frame function are missing here, and the surface query reports the
  // function first.
  EXPECT_EQ(quarn::testing::messageOf<Error>([&] {
              unfitted.downwellingIrradianceOntoSurface(kZurichNoon, kZurich, kBlue, normals);
            }),
            "Missing function to compute coordinate system info");

  const Flight night = flight(kPolarNight, kPolar);
  SkyModelLinearClearSky dark;
  // All 20 captures are dark, so no constant results, but the frame function is kept. The surface
  // query therefore gets past the error above and fails on the missing constant instead.
  const std::vector<SkyModelWarningEntry> warnings =
      dark.fitModel(night.sensors, night.poses, identityFrame, 0.5,
                    CorrectionType::SkySensorWithAnglePoseFromCamera);
  EXPECT_EQ(warnings.size(), 20u);
  EXPECT_THROW(dark.downwellingIrradianceOntoSurface(kZurichNoon, kZurich, kBlue, normals),
               MissingData);
}

}  // namespace
}  // namespace velmora::radiometry::optical
