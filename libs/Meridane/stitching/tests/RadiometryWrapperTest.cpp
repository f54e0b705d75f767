/*
 * Runs RadiometryWrapper on MicaSense captures and checks both of its phases. Construction takes
 * the cameras, normalizations, settings and RadiometryInfo, disables captures it cannot correct
 * and throws when the inputs contradict each other; correctImage and correctCapture then change
 * float layers in place and count the images in the report. Since construction already logs and
 * disables cameras, the tests open their LogCapture before it when they check its messages, and
 * look at the camera map after it. Separate tests cover the choice between thermal parameter files
 * and the conversion between images and float matrices.
 */
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "Common/image/Image.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Velmora/ioimage/converters/Normalization.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace {

using quarn::log::LogLevel;
using quarn::stitching::CameraMap;
using quarn::stitching::LinearTransformations;
using quarn::stitching::RadiometricCorrectionSettings;
using quarn::stitching::RadiometryInfo;
using quarn::stitching::RadiometryWrapper;
using quarn::stitching::ReflectanceTargetInfo;
using quarn::stitching::WeatherCondition;
using velmora::radiometry::optical::BandImage;
using velmora::radiometry::optical::BandImages;
using velmora::radiometry::optical::CorrectionType;
using velmora::radiometry::optical::SensorInfo;
namespace testing = quarn::stitching::testing;

// Scales 16-bit samples to the range 0 to 1: 65535 becomes 1.0 and 0 stays 0.
const velmora::ioimage::LinearTransformation kSixteenBit{1.0 / 65535, 0.0};
const RadiometricCorrectionSettings kOvercast{true, WeatherCondition::OVERCAST};

// The raw sample values of an image file as float layers.
BandImages readRaw(const std::string& path) {
  // The identity transformation keeps the sample values as they are in the file. The wrapper is
  // given the normalizations itself, so scaling here as well would apply them twice.
  return velmora::ioimage::converters::toNormalized(
      velmora::ioimage::readers::defaultImageReader().read({path},
                                                           velmora::ioimage::DriverFeatures::None),
      velmora::ioimage::LinearTransformation{1.0, 0.0});
}

// Whether pixel centre (x, y) lies inside the convex polygon.
bool inside(const std::vector<Eigen::Vector2i>& polygon, double x, double y) {
  // The point is inside when it lies on the same side of every edge, so the corners may run in
  // either direction. For the square (0, 0) (2, 0) (2, 2) (0, 2), the point (1, 1) gives 2 for the
  // first two edges, while (3, 1) gives 2 and then -2 and is rejected. The test holds for convex
  // polygons only.
  int sign = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Eigen::Vector2d a = polygon[i].cast<double>();
    // The modulo joins the last corner to the first, which closes the polygon.
    const Eigen::Vector2d b = polygon[(i + 1) % polygon.size()].cast<double>();
    const double cross = (b.x() - a.x()) * (y - a.y()) - (b.y() - a.y()) * (x - a.x());
    // A point exactly on an edge has cross product 0 and counts as the negative side, so whether
    // it is inside depends on the direction of the corners.
    const int side = cross > 0 ? 1 : -1;
    // A sign of 0 means that no edge has been seen yet, so the first edge sets the side and the
    // later ones must match it.
    if (sign != 0 && side != sign) return false;
    sign = side;
  }
  return true;
}

// Averages the finite pixels whose centres lie in the polygon. With no such pixel the result is
// NaN, which fails an EXPECT_NEAR instead of passing as a value.
double meanInside(const BandImage& band, const std::vector<Eigen::Vector2i>& polygon) {
  double sum = 0.0;
  long count = 0;
  for (long r = 0; r < band.rows(); ++r) {
    for (long c = 0; c < band.cols(); ++c) {
      // Column c covers c to c + 1, so its centre is at c + 0.5; rows likewise. The column is x
      // and the row is y.
      if (inside(polygon, c + 0.5, r + 0.5) && std::isfinite(band(r, c))) {
        sum += band(r, c);
        ++count;
      }
    }
  }
  return count == 0 ? NAN : sum / static_cast<double>(count);
}

// The MicaSense panel capture (key 0) and flight capture (key 1) on rig 0, and the image without
// irradiance (key 2) on rig 1, corrected with the sky sensor under an overcast sky, with the
// panel of the panel capture as the target of every band camera.
class MicaSenseWrapper : public ::testing::Test {
 protected:
  // The check sits in SetUp so that it comes before the body of each test. The members below are
  // initialized earlier still, when the fixture is constructed.
  void SetUp() override { QUARN_SKIP_WITHOUT_SHARED_DATA(); }

  const quarn::coordinates::ProjectedCoordinates m_utm{testing::kMicaSenseProjection};
  const std::vector<float>& m_albedos = testing::kMicaSenseAlbedos;
  const std::vector<Eigen::Vector2i>& m_panel = testing::kMicaSensePanel;

  // Each test takes its own map from here, because constructing a wrapper disables cameras in the
  // map it is given.
  CameraMap cameras() const { return testing::micaSenseCameras(m_utm); }
  static RadiometryInfo info() { return testing::micaSenseRadiometryInfo(); }
  static LinearTransformations normalizations() { return testing::micaSenseNormalizations(); }
};

TEST_F(MicaSenseWrapper, panelAndFlightAreCorrectedToReflectance) {
  CameraMap map = cameras();
  // The capture has to exist before the wrapper, since the messages checked below are logged by
  // the constructor.
  const quarn::testing::LogCapture log(LogLevel::NOTICE);
  const RadiometryWrapper wrapper(map, normalizations(), kOvercast, info(), m_utm);

  // One target for each of the five bands of rig 0; the camera on rig 1 has none.
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Using reflectance target "), 5u);
  // The target of camera 3 is described with its four panel corners and its nominal reflectance.
  // The text stops before the sensitivity values, which are computed.
  EXPECT_EQ(log.count(LogLevel::NOTICE,
                      "of type MicaSense for 0,3: Reflect area [ (809, 613) "
                      "(648, 615) (646, 454) (808, 452) ] nominal reflectance "
                      "[ 0.61 ], sensitivity [ "),
            1u);
  // File 1 of capture 3 is the image at key 2. Its correction type needs a sky sensor value, which
  // this image lacks.
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Discarding image " + testing::micaSenseFile(3, 1) +
                          " with Rig ID '1', Camera index '0' and correction type "
                          "'SkySensorWithoutAngle' for radiometry correction. Missing:  Sky "
                          "Sensor value"),
            1u);
  EXPECT_TRUE(map[0]->enabled());
  EXPECT_TRUE(map[1]->enabled());
  // Discarding shows in the caller's map: the camera stays in it but is disabled.
  EXPECT_FALSE(map[2]->enabled());

  const auto before = wrapper.getRadiometryReport();
  // The flag tells whether an image has been corrected yet, not whether a correction is set up, so
  // it is still false after construction.
  EXPECT_FALSE(before.radiometricCorrectionApplied);
  EXPECT_TRUE(before.reflectanceTargetsUsed);
  EXPECT_EQ(before.numberOfDiscardedImages, 1u);
  // Five rig cameras on rig 0 and one on rig 1. The type of the discarded image's camera is still
  // reported.
  EXPECT_EQ(before.correctionTypes.size(), 6u);
  EXPECT_EQ(before.correctionTypes.at({1, 0}), "SkySensorWithoutAngle");

  // the ten images on eight threads at once
  std::vector<quarn::stitching::CaptureBandImages> captures(2);
  // The files are read before the threads start, so the threads do nothing but correct.
  for (int capture = 0; capture < 2; ++capture) {
    for (const std::string& path : testing::micaSenseCapture(capture)) {
      captures[capture].push_back(readRaw(path));
    }
  }
  const std::vector<std::vector<std::string>> paths = {map.at(0)->filenames(),
                                                       map.at(1)->filenames()};
  // Hands out the items 0 to 9 to whichever thread asks next.
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 8; ++t) {
    workers.emplace_back([&] {
      // The atomic increment gives each item to exactly one thread. A thread ends when it draws a
      // number of 10 or more, so the counter runs past 10 and that is harmless.
      for (int item = next++; item < 10; item = next++) {
        // Items 0 to 4 are the panel capture and 5 to 9 the flight capture: item 7 is band 2 of
        // capture 1.
        const int capture = item / 5;
        const auto band = static_cast<std::uint64_t>(item % 5);
        // Each item has layers of its own, so the wrapper is the only object on which the threads
        // meet while something is written.
        wrapper.correctImage({0, band}, paths[capture][band], captures[capture][band]);
      }
    });
  }
  // All threads must have ended before the report and the corrected layers are read.
  for (std::thread& worker : workers) worker.join();

  const auto after = wrapper.getRadiometryReport();
  // Ten threaded corrections must give a count of exactly 10; a lost update of the counter would
  // show here.
  EXPECT_EQ(after.numberOfCorrectedImages, 10u);
  EXPECT_TRUE(after.radiometricCorrectionApplied);
  for (int band = 0; band < testing::kMicaSenseBands; ++band) {
    SCOPED_TRACE(band);
    const double panel = meanInside(captures[0][band].front(), m_panel);
    // The panel has a known reflectance, so its corrected mean must match it within 2 percent: for
    // a nominal 0.61 the tolerance is 0.0122.
    EXPECT_NEAR(panel, m_albedos[band], 0.02 * m_albedos[band]);
    const BandImage& flight = captures[1][band].front();
    // NaN fails both comparisons and therefore counts as implausible. One percent of the pixels
    // may fall outside 0 to 1.2, since the flight image has no known reflectance to compare with.
    const long plausible = (flight.array() >= 0.0f && flight.array() <= 1.2f).count();
    EXPECT_GE(static_cast<double>(plausible), 0.99 * static_cast<double>(flight.size()));
  }
}

TEST_F(MicaSenseWrapper, captureCorrectionGoesThroughTheBandsInOrderAndStopsAtAFailure) {
  CameraMap map = cameras();
  const RadiometryWrapper wrapper(map, normalizations(), kOvercast, info(), m_utm);
  std::vector<std::string> paths = testing::micaSenseCapture(1);
  // The third band gets a path without sensor information, so two bands come before the failure
  // and two after it.
  paths[2] = "/nowhere/unknown.tif";
  quarn::stitching::CaptureBandImages images;
  for (int band = 1; band <= testing::kMicaSenseBands; ++band) {
    // A constant value makes it easy to see whether a band was touched: a corrected layer no
    // longer holds 30000.
    images.push_back({BandImage::Constant(4, 4, 30000.0f)});
  }
  const quarn::testing::LogCapture log(LogLevel::WARNING);
  try {
    wrapper.correctCapture(0, paths, images);
    // Reached only if nothing was thrown. An exception of a type unrelated to std::runtime_error
    // would leave the test and fail it as well.
    ADD_FAILURE() << "corrected";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "Radiometric correction failed");
  }
  // The exception text is general; the file and the reason are found only in the warning.
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Cannot radiometrically correct /nowhere/unknown.tif: Missing information"),
            1u);
  // Bands 0 and 1 were corrected before the failure and stay corrected. The capture is not rolled
  // back, so after an exception its layers are partly corrected.
  EXPECT_EQ(wrapper.getRadiometryReport().numberOfCorrectedImages, 2u);
  EXPECT_NE(images[1].front()(0, 0), 30000.0f);
  EXPECT_EQ(images[2].front()(0, 0), 30000.0f);  // left as it was
}

TEST_F(MicaSenseWrapper, aNoneRigCameraKeepsItsLayersBitForBit) {
  CameraMap map = cameras();
  RadiometryInfo withNone = info();
  withNone.correctionTypes[{0, 4}] = CorrectionType::None;
  // The target has to go together with the correction: a target on a rig camera of type None makes
  // the constructor throw, as constructionFailuresNameTheirCause shows.
  withNone.reflectanceTargets.pop_back();
  const RadiometryWrapper wrapper(map, normalizations(), kOvercast, withNone, m_utm);
  // 1234.5 is exact as a float, so the comparison below can ask for equality without a tolerance.
  BandImages layers = {BandImage::Constant(3, 3, 1234.5f)};
  wrapper.correctImage({0, 4}, testing::micaSenseFile(1, 5), layers);
  EXPECT_TRUE((layers.front().array() == 1234.5f).all());
  // An image of type None passes through correctImage without an error but is not counted as
  // corrected.
  EXPECT_EQ(wrapper.getRadiometryReport().numberOfCorrectedImages, 0u);
  EXPECT_EQ(wrapper.getRadiometryReport().correctionTypes.at({0, 4}), "None");
  // A rig camera without an entry is an error and is not treated like type None.
  EXPECT_THROW(wrapper.correctImage({7, 0}, testing::micaSenseFile(1, 1), layers),
               std::out_of_range);
}

TEST_F(MicaSenseWrapper, aCaptureWhoseBandsAllLackIrradianceCountsOnce) {
  CameraMap map = cameras();
  RadiometryInfo withoutIrradiance = info();
  for (const std::string& path : testing::micaSenseCapture(1)) {
    // An empty list of values is what counts as a missing sky sensor value.
    withoutIrradiance.sensorInfos[path].skySensor.values.clear();
  }
  const quarn::testing::LogCapture log(LogLevel::WARNING);
  const RadiometryWrapper wrapper(map, normalizations(), kOvercast, withoutIrradiance, m_utm);
  // Warnings are given per image: five bands of capture 1 and the single image at key 2.
  EXPECT_EQ(log.count(LogLevel::WARNING, "Missing:  Sky Sensor value"), 6u);
  EXPECT_FALSE(map[1]->enabled());
  // The report counts captures, not images: key 1 once despite its five bands, and key 2.
  EXPECT_EQ(wrapper.getRadiometryReport().numberOfDiscardedImages, 2u);
}

TEST_F(MicaSenseWrapper, capturesUnderASunBelowTheHorizonAreDiscardedBySkyModelCreation) {
  CameraMap map = cameras();
  RadiometryInfo night = info();
  // Without targets the panel image is no longer used for calibration, which the report must show
  // at the end.
  night.reflectanceTargets.clear();
  for (std::uint64_t i = 0; i < testing::kMicaSenseBands; ++i) {
    // Only the five cameras of rig 0 change. Rig 1 keeps its type and is still discarded for its
    // missing sky sensor value.
    night.correctionTypes[{0, i}] = CorrectionType::SkySensorWithAnglePoseFromIMU;
  }
  for (const std::string& path : testing::micaSenseCapture(1)) {
    // Twelve hours in seconds, 43200, move the capture from day to night. The panel capture keeps
    // its time and so stays enabled.
    night.sensorInfos[path].captureTime += 12 * 3600;  // local 01:41
  }
  const quarn::testing::LogCapture log(LogLevel::WARNING);
  const RadiometryWrapper wrapper(map, normalizations(), kOvercast, night, m_utm);
  // The index is the key in the camera map, and the message comes once for each of the five bands.
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Discarding geocamera with index 1 during sky model creation. Warning: "),
            5u);
  EXPECT_TRUE(map[0]->enabled());
  EXPECT_FALSE(map[1]->enabled());
  // Key 1 for the sun below the horizon and key 2 for the missing sky sensor value, each counted
  // once.
  EXPECT_EQ(wrapper.getRadiometryReport().numberOfDiscardedImages, 2u);
  EXPECT_FALSE(wrapper.getRadiometryReport().reflectanceTargetsUsed);
}

TEST_F(MicaSenseWrapper, constructionFailuresNameTheirCause) {
  const velmora::sys::file::UniqueTemporaryDir dir;
  const std::string folder = dir.path().toStdString();

  // Each case starts from valid inputs and spoils them through change, which may alter any of the
  // four constructor arguments.
  struct Case {
    std::string name;
    std::function<void(CameraMap&, RadiometryInfo&, LinearTransformations&,
                       RadiometricCorrectionSettings&)>
        change;
    std::string message;  // empty: the error type alone is checked
    // A pointer, because std::type_info cannot be copied.
    const std::type_info* type;
  };
  const auto allNone = [](CameraMap&, RadiometryInfo& i, LinearTransformations&,
                          RadiometricCorrectionSettings&) {
    // The targets are cleared as well, since a target on a rig camera of type None raises an error
    // of its own.
    for (auto& entry : i.correctionTypes) entry.second = CorrectionType::None;
    i.reflectanceTargets.clear();
  };
  const Case cases[] = {
      {"all None", allNone, "No radiometric correction to be performed.",
       &typeid(std::runtime_error)},
      {"no cameras",
       [](CameraMap& m, RadiometryInfo&, LinearTransformations&, RadiometricCorrectionSettings&) {
         // No cameras and no correction types other than None end in the same message.
         m.clear();
       },
       "No radiometric correction to be performed.", &typeid(std::runtime_error)},
      {"no correction types",
       [](CameraMap&, RadiometryInfo& i, LinearTransformations&, RadiometricCorrectionSettings&) {
         i.correctionTypes.clear();
       },
       "Correction type was not provided for image with Rig ID (0) and Camera Index (0)",
       &typeid(std::runtime_error)},
      {"a disabled camera without type",
       [](CameraMap& m, RadiometryInfo& i, LinearTransformations&, RadiometricCorrectionSettings&) {
         // Disabling the camera does not exempt it: a rig camera in the map needs a correction
         // type even if its capture is not used.
         m[2]->setDisabled();
         i.correctionTypes.erase({1, 0});
       },
       "Correction type was not provided for image with Rig ID (1) and Camera Index (0)",
       &typeid(std::runtime_error)},
      {"no normalisation",
       [](CameraMap&, RadiometryInfo&, LinearTransformations& l, RadiometricCorrectionSettings&) {
         // Only one entry is removed, so the message must name exactly rig 0 and camera 3.
         l.erase({0, 3});
       },
       "Linear transformation was not provided for image with Rig ID (0) and Camera Index (3)",
       &typeid(std::runtime_error)},
      {"target image without description",
       [](CameraMap&, RadiometryInfo& i, LinearTransformations&, RadiometricCorrectionSettings&) {
         // The path has no entry among the sensor infos, so the lookup fails with
         // std::out_of_range.
         i.reflectanceTargets[1].imagePath = "/nowhere/panel.tif";
       },
       "", &typeid(std::out_of_range)},
      {"two targets on one rig camera",
       [](CameraMap&, RadiometryInfo& i, LinearTransformations&, RadiometricCorrectionSettings&) {
         i.reflectanceTargets[1].rigCameraId = {0, 0};
       },
       "multiple reflectance targets for rig camera", &typeid(std::runtime_error)},
      {"a target on a rig camera no capture has",
       [](CameraMap&, RadiometryInfo& i, LinearTransformations&, RadiometricCorrectionSettings&) {
         i.reflectanceTargets[1].rigCameraId = {5, 0};
       },
       "", &typeid(std::out_of_range)},
      {"a target on an uncorrected rig camera",
       [](CameraMap&, RadiometryInfo& i, LinearTransformations&, RadiometricCorrectionSettings&) {
         // Camera index 1 belongs to file number 2, because the file names count bands from 1 and
         // the camera indices from 0.
         i.correctionTypes[{0, 1}] = CorrectionType::None;
       },
       "Evaluating reflectance target image " + testing::micaSenseFile(0, 2) +
           ": Obtaining target derived sensitivity doesn't make sense without radiometric "
           "correction",
       &typeid(std::runtime_error)},
      {"a target without location",
       [](CameraMap&, RadiometryInfo& i, LinearTransformations&, RadiometricCorrectionSettings&) {
         i.sensorInfos[i.reflectanceTargets[2].imagePath].location.reset();
       },
       "", &typeid(std::bad_optional_access)},
      {"an unreadable thermal file",
       [folder](CameraMap&, RadiometryInfo& i, LinearTransformations&,
                RadiometricCorrectionSettings&) {
         // The folder is a new temporary one in which nothing is written, so the file cannot
         // exist.
         i.thermFiles["AP-1"] = folder + "/missing_alderwick_therm.dat";
       },
       "", &typeid(velmora::radiometry::Error)},
      {"a clear sky without UTC times",
       [](CameraMap&, RadiometryInfo& i, LinearTransformations&, RadiometricCorrectionSettings& s) {
         s.weatherCondition = WeatherCondition::SUNNY;
         for (auto& entry : i.correctionTypes) {
           // The type is set for all rig cameras, including the one on rig 1.
           entry.second = CorrectionType::SkySensorWithAnglePoseFromIMU;
         }
         // the panel capture's times are not UTC: its images are discarded, and its targets
         // have no time for the clear-sky fraction
         for (const std::string& path : testing::micaSenseCapture(0)) {
           i.sensorInfos[path].captureTimeReference = 0;
         }
       },
       "Clear sky direct sunlight fraction could not be computed, since there is no capture with "
       "capture time in UTC",
       &typeid(std::runtime_error)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The inputs are fetched again for each case, so the changes of one case do not reach the
    // next.
    CameraMap map = cameras();
    RadiometryInfo radiometryInfo = info();
    LinearTransformations linear = normalizations();
    RadiometricCorrectionSettings settings = kOvercast;
    c.change(map, radiometryInfo, linear, settings);
    try {
      // The wrapper is a temporary that is dropped at once; only the outcome of its constructor
      // matters.
      RadiometryWrapper(map, linear, settings, radiometryInfo, m_utm);
      ADD_FAILURE() << "built";
    } catch (const std::exception& error) {
      // For a caught reference typeid gives the actual type of the exception, and it must match
      // exactly: an exception derived from the expected type would fail.
      EXPECT_EQ(typeid(error), *c.type) << typeid(error).name() << ": " << error.what();
      if (!c.message.empty()) {
        EXPECT_EQ(std::string(error.what()), c.message);
      }
    }
  }
}

// An Alderwick+ parameter file of the camera `serial` whose sensitivities are `factor` x 1e5.
std::string writeAlderwickFile(const std::string& folder, const std::string& serial, float factor) {
  // The size follows from the block size written below: twice the width 64 plus 2 gives 130
  // columns, and the height 48 plus the parameter row gives 49 rows.
  constexpr int kCols = 2 * 64 + 2;
  constexpr int kRows = 48 + 1;
  // std::to_string writes six decimals, so 0.25 gives a name with 0.250000 in it. The test below
  // recognizes the file by that.
  const std::string path = folder + "/" + serial + "_" + std::to_string(factor) + ".dat";
  {
    // The drivers must be registered before GTiff can be found by name. The enclosing block ends
    // the life of the dataset, which writes and closes the file before its tags are edited.
    GDALAllRegister();
    GDALDatasetUniquePtr dataset(GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
        path.c_str(), kCols, kRows, 8, GDT_Float32, nullptr));
    for (int plane = 0; plane < 8; ++plane) {
      BandImage values = BandImage::Constant(kRows, kCols, 0.5f);
      // Planes 1, 3, 5 and 7 carry the parameters in row 0, which is zero apart from the entries
      // set here. The even planes stay at 0.5 throughout.
      if (plane % 2 == 1) {
        values.row(0).setZero();
        values(0, 0) = 0.012f;         // dark offset
        values(0, 1) = 0.5f;           // temperature rate
        values(0, 2) = factor;         // sensitivity / 1e5
        values(0, 3) = 0.64f;          // block width / 100
        values(0, 4) = 0.48f;          // block height / 100
        values(0, kCols - 1) = 1.42f;  // marker
      }
      // GDAL counts raster bands from 1. The two zeros at the end mean that the values are packed
      // without gaps.
      EXPECT_EQ(dataset->GetRasterBand(plane + 1)->RasterIO(
                    GF_Write, 0, 0, kCols, kRows, values.data(), kCols, kRows, GDT_Float32, 0, 0),
                CE_None);
    }
  }
  velmora::ioimage::metadata::ExifView exif(path);
  // The serial number is read from this tag when the file is matched to a camera, so it is set
  // independently of the file name.
  exif.set<std::string>("Exif.Photo.BodySerialNumber", serial);
  exif.write(path);
  return path;
}

TEST_F(MicaSenseWrapper, ofTwoThermalFilesForOneCameraTheFileReadFirstWins) {
  const velmora::sys::file::UniqueTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  RadiometryInfo withFiles = info();
  // Both files carry the serial number AP-7, although their keys in the map differ.
  withFiles.thermFiles["AP-7 copy"] = writeAlderwickFile(folder, "AP-7", 0.25f);
  withFiles.thermFiles["AP-7"] = writeAlderwickFile(folder, "AP-7", 0.75f);
  // The expected file is taken from the map's own order instead of being assumed, and the factor
  // follows from its name: 0.25 x 1e5 is 25000 and 0.75 x 1e5 is 75000.
  const std::string first = withFiles.thermFiles.begin()->second;
  const double expected = first.find("0.25") != std::string::npos ? 25000.0 : 75000.0;

  CameraMap map = cameras();
  const quarn::testing::LogCapture log(LogLevel::NOTICE);
  const RadiometryWrapper wrapper(map, normalizations(), kOvercast, withFiles, m_utm);
  // The second file is loaded and logged too, though its parameters are not used.
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Loaded Alderwick+ file "), 2u);

  SensorInfo thermal;
  thermal.camera.serialNumber = "AP-7";
  thermal.camera.bandNames = {"Red edge"};
  velmora::radiometry::optical::AlderwickCameraModel model;
  model.version = 2;
  thermal.camera.cameraModel = model;
  // The lookup needs a matching serial number and a camera model of version 2; otherwise it
  // returns a null pointer, which callers must expect.
  const auto* parameters = wrapper.getAlderwickPlusModelParameters(thermal);
  ASSERT_NE(parameters, nullptr);
  EXPECT_NEAR(parameters->cmos.sensitivity, expected, 1.0);

  model.version = 1;
  // The sensor info holds a copy of the model, so the changed version has to be assigned again.
  thermal.camera.cameraModel = model;
  EXPECT_EQ(wrapper.getAlderwickPlusModelParameters(thermal), nullptr);
  thermal.camera.cameraModel = velmora::radiometry::optical::MicaSense3kModel{};
  EXPECT_EQ(wrapper.getAlderwickPlusModelParameters(thermal), nullptr);
}

TEST(RadiometryWrapper, noTargetsAreLoggedAsSuch) {
  // This test does not use the fixture, so it has to make the check for the shared data itself.
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const quarn::coordinates::ProjectedCoordinates utm(testing::kMicaSenseProjection);
  CameraMap map;
  map[0] = testing::micaSenseCamera({testing::micaSenseFile(1, 1)}, 0, utm);
  RadiometryInfo radiometryInfo;
  radiometryInfo.sensorInfos[testing::micaSenseFile(1, 1)] =
      testing::micaSenseSensorInfo(testing::micaSenseFile(1, 1));
  // The type Camera works here without a reflectance target, so having no targets is a valid setup
  // that is only logged.
  radiometryInfo.correctionTypes[{0, 0}] = CorrectionType::Camera;
  const quarn::testing::LogCapture log(LogLevel::NOTICE);
  const RadiometryWrapper wrapper(map, {{{0, 0}, kSixteenBit}}, kOvercast, radiometryInfo, utm);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "No reflectance targets"), 1u);
  EXPECT_FALSE(wrapper.getRadiometryReport().reflectanceTargetsUsed);
}

// Makes an image of 2 layers with 3 rows and 4 columns, each layer constant except for the last
// pixel of the second, which holds the lowest value of T: 0 for the unsigned types, -2147483648
// for a 32-bit int.
template <typename T>
std::unique_ptr<quarn::image::ImageBase> twoLayerImage(T first, T second) {
  auto image = std::make_unique<quarn::image::Image<T>>();
  image->allocate(2, 3, 4, true, T{});
  image->layers[0].data.setConstant(first);
  image->layers[1].data.setConstant(second);
  image->layers[1].data(2, 3) = std::numeric_limits<T>::lowest();
  return image;
}

TEST(RadiometryWrapper, floatMatricesCarryTheExactValuesOfEveryPixelType) {
  std::vector<std::unique_ptr<quarn::image::ImageBase>> images;
  images.push_back(twoLayerImage<unsigned char>(255, 7));
  images.push_back(twoLayerImage<unsigned short>(65535, 7));
  images.push_back(twoLayerImage<float>(-0.125f, 1e30f));
  // 16777216 is 2 to the power of 24, the end of the range in which a float holds every integer
  // exactly.
  images.push_back(twoLayerImage<int>(-5, 16777216));
  const quarn::stitching::CaptureBandImages matrices = quarn::stitching::toFMatrices(images);
  ASSERT_EQ(matrices.size(), 4u);
  const float firsts[] = {255.0f, 65535.0f, -0.125f, -5.0f};
  const float seconds[] = {7.0f, 7.0f, 1e30f, 16777216.0f};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(matrices[i].size(), 2u);
    EXPECT_EQ(matrices[i][0].rows(), 3);
    EXPECT_EQ(matrices[i][0].cols(), 4);
    // The values are carried over without scaling: 255 and 65535 stay as they are and do not
    // become 1.0.
    EXPECT_TRUE((matrices[i][0].array() == firsts[i]).all());
    EXPECT_EQ(matrices[i][1](0, 0), seconds[i]);
  }

  const auto back = quarn::stitching::fromFMatrices(matrices);
  ASSERT_EQ(back.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Whatever the pixel type was before, the way back gives float images.
    const auto& image = quarn::image::imageCast<float>(*back[i]);
    ASSERT_EQ(image.numLayers(), 2u);
    EXPECT_EQ(image.rows(), 3);
    EXPECT_EQ(image.cols(), 4);
    // The matrices carry no band description, so it cannot be restored.
    EXPECT_EQ(image.layers[1].band.type, quarn::image::BandType::UNKNOWN);
    for (std::size_t layer = 0; layer < 2; ++layer) {
      EXPECT_TRUE((image.layers[layer].data == matrices[i][layer].array()).all());
    }
    // the original values come back through the image's own type
    EXPECT_EQ(image.layers[1].data(2, 3), matrices[i][1](2, 3));
  }

  // One image without layers gives one image with zero layers; it is not dropped, so positions in
  // the list stay the same.
  const auto empty = quarn::stitching::fromFMatrices({{}});
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0]->numLayers(), 0u);
}

}  // namespace
