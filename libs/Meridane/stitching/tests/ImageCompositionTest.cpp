/*
 * Runs composeImage on requests built from the fields of one fixture and checks what it refuses,
 * what it hands on and what it gives back. A test changes some fields, calls compose(), then reads
 * the returned status, the fields compose() wrote back, the log and the files in a temporary
 * directory. What reached the typed composition is read from CompositionStandIn, a shared instance
 * that keeps a record of the calls, so a test that composes repeatedly resets it before each run
 * whose single call it inspects. One test swaps in its own typed composer to follow a fixed result
 * back to the caller.
 */
#include "Meridane/stitching/include/stitching/ImageComposition.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/RecordingComposition.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace {

using quarn::image::StorageType;
using quarn::log::LogLevel;
using quarn::stitching::Box;
using quarn::stitching::CameraMap;
using quarn::stitching::PixelPosition;
using quarn::stitching::Settings;
using quarn::stitching::testing::CompositionStandIn;
using quarn::stitching::testing::RecordedComposition;
using velmora::radiometry::optical::CorrectionType;
namespace testing = quarn::stitching::testing;

// The plane z = 0, the same level as the fixture's meshes, so that boxes computed from camera
// footprints match the ground the mesh describes.
const quarn::surface::Plane kGround{0.0, 0.0, 1.0, 0.0};

// An aggregate whose defaults make {} an enabled 8-bit RGB camera 40 m above the origin. The tests
// fill it by position, as in {type} or {type, bands, true, position}, so the order of the fields
// must not change.
struct CameraOptions {
  StorageType storageType = StorageType::UINT8;
  std::vector<quarn::image::Band> bands = {testing::band(quarn::image::BandType::RED),
                                           testing::band(quarn::image::BandType::GREEN),
                                           testing::band(quarn::image::BandType::BLUE)};
  bool enabled = true;
  Eigen::Vector3d position = Eigen::Vector3d(0.0, 0.0, 40.0);
};

// One-camera captures looking down over the origin, on rig 0.
CameraMap camerasOf(const std::vector<CameraOptions>& options) {
  CameraMap cameras;
  for (const CameraOptions& o : options) {
    quarn::geocamera::GeolocatedCamera::Fields fields;
    // With a focal length of 1000 pixels, 800 columns and 600 rows seen from 40 m cover 800 / 1000
    // * 40 = 32 m by 24 m of level ground.
    fields.geometries.push_back(testing::pinholeGeometry(1000.0, 600, 800));
    fields.focalLength = 1000.0;
    fields.rows = 600;
    fields.cols = 800;
    // The size is read before this camera is inserted, so the names count up from image0.tif and
    // agree with the keys given below.
    fields.filenames = {"image" + std::to_string(cameras.size()) + ".tif"};
    fields.bands = o.bands;
    fields.storageType = o.storageType;
    auto camera = std::make_unique<quarn::geocamera::GeolocatedCamera>(
        std::move(fields), quarn::geocamera::GeoCameraThumbnail{}, 0);
    camera->setAdjustedValues(o.enabled, o.position, testing::downwardOrientation(0.0));
    // The argument is evaluated before operator[] inserts the entry, so the keys run 0, 1, 2 in
    // the order of the options.
    cameras[cameras.size()] = std::move(camera);
  }
  return cameras;
}

// Everything composeImage takes, with a valid mesh run of two cameras by default.
class ComposeImage : public ::testing::Test {
 public:
  // Resetting on both sides keeps records and chosen behaviour of CompositionStandIn from passing
  // between tests, whichever runs first.
  void SetUp() override { CompositionStandIn::instance().reset(); }
  void TearDown() override { CompositionStandIn::instance().reset(); }

  std::string path(const std::string& name) const {
    return m_dir.path().toStdString() + "/" + name;
  }

  // Composes the fixture's request; its report, radiometry report (when the run gave one) and
  // blender become the result's.
  quarn::stitching::CompositionStatus compose() {
    // The request is built anew from the fixture's current fields on each call, so a test may
    // change fields between two calls. If composeImage throws, the write-back below is skipped and
    // the fixture keeps its earlier report, radiometry report and blender.
    quarn::stitching::ImageCompositionRequest request(settings, cameras, mesh, rigManager, box, gsd,
                                                      wkt);
    request.minElevationGsd = 0.2;
    request.dsmLoader = dsmLoader;
    request.tilePositions = tilePositions;
    request.colorBalance = colorBalance;
    request.blender = blender;
    request.radiometricCorrection = radiometricCorrection;
    request.radiometryInfo = radiometryInfo;
    request.linearTransformations = linearTransformations;
    request.radiometryDebug = radiometryDebug;
    // An arbitrary count that a test looks for in the recorded call, as it does for the 0.2 above,
    // to see that both values travel through unchanged.
    request.threads = 77;
    request.progress = progress;
    quarn::stitching::ImageCompositionResult result = quarn::stitching::composeImage(request);
    report = result.report;
    // A run without a radiometry report leaves the fixture's old one standing, so tests that
    // compose repeatedly must set it to a known value before each run.
    if (result.radiometryReport) radiometryReport = *result.radiometryReport;
    // The returned blender also becomes the input of the next compose() unless the test assigns a
    // new one.
    blender = result.blender;
    return result.status;
  }

  // Returns the recorded call and fails the test unless there was exactly one. A function with a
  // return value can't use ASSERT_EQ, so execution goes on after a mismatch, and the empty record
  // avoids calling front() on an empty vector.
  RecordedComposition onlyCall() const {
    const std::vector<RecordedComposition> calls = CompositionStandIn::instance().calls();
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? RecordedComposition{} : calls.front();
  }

  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

  // Must stay above settings: members are initialised in order of declaration, and the initialiser
  // of settings already calls path(), which reads this directory.
  velmora::sys::file::UniqueTemporaryDir m_dir;
  Settings settings = [this] {
    Settings s;
    s.orthomosaicPath = path("ortho.tif");
    s.dsmPath = path("dsm.tif");
    s.tileSize = 256;
    return s;
  }();
  // Two overlapping cameras, the second moved by 10 m in x and 5 m in y. The box is computed from
  // them and the mesh from the box, so these three must keep their order. Assigning new cameras
  // later updates neither box nor mesh; a test that needs them to match has to recompute them.
  CameraMap cameras = camerasOf(
      {{}, {StorageType::UINT8, CameraOptions{}.bands, true, Eigen::Vector3d(10.0, 5.0, 40.0)}});
  Box box = quarn::stitching::getCompositeImageBoundingBox(cameras, kGround);
  // The mesh reaches 20 m past the box on each side, so no part of the default mosaic lies beyond
  // the ground.
  quarn::surface::GroundMesh mesh = testing::levelMesh(
      {box[0] - Eigen::Vector2d(20.0, 20.0), box[1] + Eigen::Vector2d(20.0, 20.0)}, 0.0);
  // Delivers no heights, but is not null, which is enough to pass the check for a missing loader.
  quarn::stitching::DsmLoader dsmLoader = [](long, long, quarn::stitching::ElevationTile&) {
    return false;
  };
  std::function<bool(float)> progress = [](float) { return true; };
  quarn::stitching::LinearTransformations linearTransformations;
  quarn::colorbalance::ColorBalanceParameters colorBalance;
  quarn::stitching::BlenderParameters blender;
  quarn::stitching::RadiometricCorrectionSettings radiometricCorrection;
  quarn::stitching::RadiometryInfo radiometryInfo;
  quarn::stitching::RadiometryDebugParameters radiometryDebug;
  quarn::stitching::RadiometryReport radiometryReport;
  quarn::stitching::StitchingReport report;
  quarn::geocamera::RigManager rigManager{quarn::cameradb::CameraXmlStrings{}};
  double gsd = 0.05;
  std::vector<PixelPosition> tilePositions;
  std::string wkt = "EPSG:32615";
};

// Several cases break more than one rule at once, and the message that comes out shows which check
// ran first. With an empty box, no path and mixed layers together, for example, only the box may
// be reported.
TEST_F(ComposeImage, requestsAreValidatedInOrderAndAFailedOneWritesNothing) {
  struct Case {
    std::string name;
    std::function<void(ComposeImage&)> change;
    std::string message;
  };
  // Gives the box a width of zero while its height stays valid.
  const auto emptyBox = [](ComposeImage& t) { t.box[1].x() = t.box[0].x(); };
  const auto noPath = [](ComposeImage& t) { t.settings.orthomosaicPath.clear(); };
  // The second camera keeps only red and green, against three bands in the first.
  const auto mixedLayers = [](ComposeImage& t) {
    CameraOptions fewer;
    fewer.bands.pop_back();
    t.cameras = camerasOf({{}, fewer});
  };
  const auto allDisabled = [](ComposeImage& t) {
    for (auto& [id, camera] : t.cameras) camera->setDisabled();
  };
  // Both changes are needed, as the missing loader is expected to matter once the DSM ground model
  // is chosen.
  const auto dsmWithoutLoader = [](ComposeImage& t) {
    t.settings.useDsmGroundModel = true;
    t.dsmLoader = nullptr;
  };
  const Case cases[] = {
      {"the settings before all",
       [&](ComposeImage& t) {
         t.settings.maxSizeMpx = 0.0;
         emptyBox(t);
       },
       "Settings::maxSizeMpx (stitching/max_size_mpx) must be a number above 0 (got 0)"},
      {"empty box first",
       [&](ComposeImage& t) {
         emptyBox(t);
         noPath(t);
         mixedLayers(t);
       },
       "Wrong bounding box "},
      {"then the path",
       [&](ComposeImage& t) {
         noPath(t);
         mixedLayers(t);
         allDisabled(t);
       },
       "Missing path to write orthomosaic"},
      {"then the bands",
       [&](ComposeImage& t) {
         mixedLayers(t);
         allDisabled(t);
       },
       "Cannot determine ortho bands from inconsistent input images"},
      {"mixed pixel types",
       [&](ComposeImage& t) {
         t.cameras = camerasOf({{}, {StorageType::UINT16}});
         allDisabled(t);
       },
       "Only images of the same type can be stitched"},
      {"float and int pixels",
       [&](ComposeImage& t) {
         // Both types take four bytes per value, so a comparison of sizes alone would let this
         // pair through.
         t.cameras = camerasOf({{StorageType::FLOAT32}, {StorageType::INT32}});
       },
       "Only images of the same type can be stitched"},
      {"then the enabled cameras",
       [&](ComposeImage& t) {
         allDisabled(t);
         dsmWithoutLoader(t);
       },
       "All images were disabled. Stitching cannot continue"},
      {"then the loader", dsmWithoutLoader, "DSM loader missing"},
      {"then the tile positions",
       [](ComposeImage& t) {
         // Positions are (column, row) in pixels. The first entry is valid and the second has a
         // negative column, so the message must name the offending entry rather than the first in
         // the list.
         t.settings.useDsmGroundModel = true;
         t.tilePositions = {{0, 0}, {-1, 3}};
       },
       "Tile position (-1, 3) lies outside the mosaic of "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComposeImage& t = *this;
    const Settings savedSettings = settings;
    // allDisabled changes the camera objects through their pointers, so keeping the old pointers
    // would not preserve their state. A fresh set is built instead, here to recompute the box and
    // below to replace the cameras.
    const CameraMap saved = camerasOf(
        {{}, {StorageType::UINT8, CameraOptions{}.bands, true, Eigen::Vector3d(10.0, 5.0, 40.0)}});
    c.change(t);
    const quarn::testing::LogCapture log(LogLevel::INFO);
    // Only InvalidInputError is accepted. Another exception leaves the test body and fails the
    // test, and a run that returns normally is caught by ADD_FAILURE.
    try {
      compose();
      ADD_FAILURE() << "composed";
    } catch (const quarn::stitching::InvalidInputError& error) {
      // rfind with position 0 can match only at the start, so the expected text is a prefix and
      // details such as the box's coordinates may follow it.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
    EXPECT_TRUE(CompositionStandIn::instance().calls().empty());
    EXPECT_FALSE(exists("ortho.tif"));
    EXPECT_FALSE(exists("dsm.tif"));
    // The "Ortho gsd" line is expected once the settings and the box have passed, so the first two
    // cases must end without it and the later ones must log it exactly once.
    const bool beforeTheMosaic = c.name == "the settings before all" || c.name == "empty box first";
    EXPECT_EQ(log.count(LogLevel::INFO, "Ortho gsd"), beforeTheMosaic ? 0u : 1u);
    // Puts back each field that a case may have changed, so the next case starts from a valid
    // request. A new case that touches another field, such as mesh or gsd, needs its own
    // restoration here.
    settings = savedSettings;
    tilePositions.clear();
    dsmLoader = [](long, long, quarn::stitching::ElevationTile&) { return false; };
    box = quarn::stitching::getCompositeImageBoundingBox(saved, kGround);
    cameras = camerasOf(
        {{}, {StorageType::UINT8, CameraOptions{}.bands, true, Eigen::Vector3d(10.0, 5.0, 40.0)}});
  }
}

TEST_F(ComposeImage, aDsmRunNeedsNoOrthomosaicPathToPassTheChecks) {
  settings.useDsmGroundModel = true;
  settings.orthomosaicPath.clear();
  const quarn::testing::LogCapture log(LogLevel::INFO);
  // A status other than COMPOSED, chosen here, can come back only if the request got through the
  // checks and reached the typed composition, which is what this test has to show without an
  // orthomosaic path.
  CompositionStandIn::instance().setStatus(
      quarn::stitching::CompositionStatus::COLOR_BALANCE_FAILED);
  EXPECT_EQ(compose(), quarn::stitching::CompositionStatus::COLOR_BALANCE_FAILED);
  EXPECT_EQ(log.count(LogLevel::INFO, "Free disk space"), 0u);
  EXPECT_EQ(onlyCall().groundModel, "DsmGroundModel");
  EXPECT_FALSE(exists("dsm.tif"));  // a chosen status writes nothing
}

// Unlike invalid input, this failure is returned as a status and logged as an error instead of
// thrown, and it ends the run before the typed composition is called.
TEST_F(ComposeImage, aRadiometryFailureEndsTheRunWithStatusSix) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const quarn::coordinates::ProjectedCoordinates utm(testing::kMicaSenseProjection);
  cameras = testing::micaSenseCameras(utm);
  wkt = testing::kMicaSenseProjection;
  box = {Eigen::Vector2d(282000.0, 4050500.0), Eigen::Vector2d(282200.0, 4050700.0)};
  radiometricCorrection = {true, quarn::stitching::WeatherCondition::OVERCAST};
  radiometryInfo = testing::micaSenseRadiometryInfo();
  linearTransformations = testing::micaSenseNormalizations();
  radiometryInfo.reflectanceTargets[0].rigCameraId = {4, 0};  // a rig camera nobody has
  const quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_EQ(compose(), quarn::stitching::CompositionStatus::RADIOMETRY_FAILED);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Error creating radiometry object: "), 1u);
  EXPECT_TRUE(CompositionStandIn::instance().calls().empty());
  EXPECT_FALSE(exists("ortho.tif"));
}

// Follows pixel type and bands from the cameras to the recorded call. Integer types pass
// unchanged, and FLOAT32 appears only where radiometric correction is enabled and at least one
// correction type is not None.
TEST_F(ComposeImage, theCompositeTakesThePixelTypeAndLayersOfTheCameras) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // brighton: 8-bit RGB on the mesh
  const quarn::coordinates::ProjectedCoordinates brightonUtm(testing::kBrightonProjection);
  cameras = testing::brightonCameras(brightonUtm);
  box = quarn::stitching::getCompositeImageBoundingBox(cameras, kGround);
  mesh = testing::levelMesh(
      {box[0] - Eigen::Vector2d(20.0, 20.0), box[1] + Eigen::Vector2d(20.0, 20.0)}, 0.0);
  gsd = 0.02;
  ASSERT_EQ(compose(), quarn::stitching::CompositionStatus::COMPOSED);
  RecordedComposition call = onlyCall();
  EXPECT_EQ(call.pixelType, StorageType::UINT8);
  EXPECT_EQ(call.bands.size(), 3u);
  EXPECT_EQ(call.bands[1].type, quarn::image::BandType::GREEN);
  EXPECT_EQ(call.groundModel, "MeshGroundModel");

  // MicaSense: 16-bit with five layers; float once a wrapper corrects them, on either ground
  const quarn::coordinates::ProjectedCoordinates utm(testing::kMicaSenseProjection);
  cameras = testing::micaSenseCameras(utm);
  cameras.erase(2);
  wkt = testing::kMicaSenseProjection;
  box = {Eigen::Vector2d(282000.0, 4050500.0), Eigen::Vector2d(282200.0, 4050700.0)};
  mesh = testing::levelMesh(
      {box[0] - Eigen::Vector2d(20.0, 20.0), box[1] + Eigen::Vector2d(20.0, 20.0)}, 0.0);
  gsd = 0.1;
  radiometryInfo = testing::micaSenseRadiometryInfo();
  linearTransformations = testing::micaSenseNormalizations();
  struct Case {
    bool enabled;
    bool allNone;
    StorageType expected;
  };
  // Three correction setups on each of the two grounds make six runs. Only the last setup expects
  // a wrapper: the first has correction switched off, the second has it on with nothing to
  // correct.
  for (const bool dsm : {true, false})
    for (const Case& c :
         {Case{false, false, StorageType::UINT16}, Case{true, true, StorageType::UINT16},
          Case{true, false, StorageType::FLOAT32}}) {
      SCOPED_TRACE(std::to_string(dsm) + " " + std::to_string(static_cast<int>(c.expected)));
      settings.useDsmGroundModel = dsm;
      CompositionStandIn::instance().reset();
      radiometricCorrection = {c.enabled, quarn::stitching::WeatherCondition::OVERCAST};
      quarn::stitching::RadiometryInfo info = radiometryInfo;
      if (c.allNone) {
        for (auto& entry : info.correctionTypes) entry.second = CorrectionType::None;
      }
      // Puts the edited copy into the fixture for this run, and the second swap brings the
      // original back. Without that, the None entries of one case would carry over into the next.
      std::swap(radiometryInfo, info);
      // Cleared because compose() leaves the report alone when the run gives none, and the
      // unwrapped cases expect it to be empty.
      radiometryReport = {};
      ASSERT_EQ(compose(), quarn::stitching::CompositionStatus::COMPOSED);
      std::swap(radiometryInfo, info);
      call = onlyCall();
      EXPECT_EQ(call.pixelType, c.expected);
      EXPECT_EQ(call.groundModel, dsm ? "DsmGroundModel" : "MeshGroundModel");
      EXPECT_EQ(call.bands.size(), 5u);
      EXPECT_EQ(call.bands[3].type, quarn::image::BandType::NIR);
      const bool wrapped = c.expected == StorageType::FLOAT32;
      EXPECT_EQ(call.hasRadiometryWrapper, wrapped);
      EXPECT_EQ(radiometryReport.reflectanceTargetsUsed, wrapped);
      EXPECT_EQ(radiometryReport.correctionTypes.size(), wrapped ? 5u : 0u);
    }
}

// Eight runs, four pixel types on two grounds, each checked for the values that must arrive
// unchanged, the tiles chosen and the report filled in.
TEST_F(ComposeImage, everyPixelTypeReachesItsOwnEntryWithItsTilesAndReports) {
  for (const bool dsm : {true, false}) {
    for (const StorageType type :
         {StorageType::UINT8, StorageType::UINT16, StorageType::FLOAT32, StorageType::INT32}) {
      SCOPED_TRACE(std::to_string(dsm) + " " + quarn::image::storageTypeToString(type));
      CompositionStandIn::instance().reset();
      // Removes the previous run's files, so that the existence checks at the end speak for this
      // run only.
      std::filesystem::remove(path("ortho.tif"));
      std::filesystem::remove(path("dsm.tif"));
      cameras = camerasOf(
          {{type}, {type, CameraOptions{}.bands, true, Eigen::Vector3d(10.0, 5.0, 40.0)}});
      settings.useDsmGroundModel = dsm;
      settings.oblique = Settings::Oblique::DENSE;
      // Switched on so that the dense oblique setting has something to switch off: the recorded
      // call must show false, with one debug line about the change.
      colorBalance.verticalCenter = true;
      // With tiles of 256 pixels, (700, 10) falls in column 700 / 256 = 2 of the first tile row,
      // so tile 2. (0, 0) and (0, 5) both fall in tile 0, and (300, 300) in column 1 of row 1,
      // which is tile perRow + 1.
      tilePositions = {{700, 10}, {0, 0}, {300, 300}, {0, 5}};
      report = {};
      const quarn::testing::LogCapture log(LogLevel::DEBUG);
      ASSERT_EQ(compose(), quarn::stitching::CompositionStatus::COMPOSED);

      const RecordedComposition call = onlyCall();
      EXPECT_EQ(call.pixelType, type);
      EXPECT_EQ(call.groundModel, dsm ? "DsmGroundModel" : "MeshGroundModel");
      EXPECT_EQ(call.threads, 77u);
      EXPECT_EQ(call.gsd, gsd);
      EXPECT_EQ(call.minElevationGsd, 0.2);
      EXPECT_FALSE(call.colorBalance.verticalCenter);
      EXPECT_EQ(call.oblique, Settings::Oblique::DENSE);
      EXPECT_EQ(log.count(LogLevel::DEBUG, "Changing to center projection for oblique algorithm"),
                1u);
      EXPECT_TRUE(call.hasProgress);
      EXPECT_TRUE(call.hasDsmTileFunction == dsm);
      EXPECT_EQ(call.hasOcclusionChecker, dsm);
      // Tiles per row, rounded up so that a partial tile at the edge counts: 840 columns would
      // give (840 + 255) / 256 = 4.
      const unsigned long perRow = (call.mosaicCols + 255) / 256;
      if (dsm) {
        // the tiles of the listed pixels, ascending with repeats
        EXPECT_EQ(call.tileIds, (std::vector<unsigned long>{0, 0, 2, perRow + 1}));
      } else {
        // On the mesh the ids are not compared with the listed positions; they only have to be
        // present, ascending and no more than the mosaic has.
        ASSERT_FALSE(call.tileIds.empty());
        EXPECT_LE(call.tileIds.size(), call.tileCount);
        EXPECT_TRUE(std::is_sorted(call.tileIds.begin(), call.tileIds.end()));
      }

      const Eigen::Vector2d extent = box[1] - box[0];
      EXPECT_EQ(report.extent, extent);
      EXPECT_EQ(report.requestedGsd, gsd);
      EXPECT_EQ(report.requestedDimensions.x(), call.mosaicCols);
      EXPECT_EQ(report.requestedDimensions.y(), call.mosaicRows);
      EXPECT_EQ(report.outputGsd, gsd);
      EXPECT_EQ(report.outputDimensions, report.requestedDimensions);
      // The recorded composition contributes no steps of its own here, so the time of the whole
      // run stands alone.
      ASSERT_EQ(report.stepTimes.size(), 1u);
      EXPECT_EQ(report.stepTimes[0].first, "Total");
      EXPECT_GE(report.stepTimes[0].second, 0.0);
      EXPECT_TRUE(exists("ortho.tif"));
      EXPECT_TRUE(exists("dsm.tif"));
    }
  }
}

// Both ground models get the run's own GPU settings, the device backend among them, not a
// record of defaults.
TEST_F(ComposeImage, bothGroundModelsReceiveTheRunsGpuSettings) {
  settings.gpu.validationLevel = 3;
  settings.gpu.occlusionTileWindowSize = 5;
  // The function is set but would return a null backend. The check below asks only whether the
  // function itself arrived, never for a device.
  settings.gpu.backend = [] { return std::unique_ptr<quarn::stitching::GpuBackend>(); };
  for (const bool dsm : {false, true}) {
    SCOPED_TRACE(dsm);
    CompositionStandIn::instance().reset();
    settings.useDsmGroundModel = dsm;
    ASSERT_EQ(compose(), quarn::stitching::CompositionStatus::COMPOSED);
    const RecordedComposition call = onlyCall();
    EXPECT_EQ(call.groundModel, dsm ? "DsmGroundModel" : "MeshGroundModel");
    EXPECT_EQ(call.gpu.validationLevel, 3);
    EXPECT_EQ(call.gpu.occlusionTileWindowSize, 5u);
    EXPECT_TRUE(static_cast<bool>(call.gpu.backend));
  }
}

// A typed run that writes nothing and gives back a fixed result, with or without a radiometry
// report.
bool g_runCorrects = false;
// The request is ignored. What varies between runs comes through g_runCorrects, which the test
// sets before composing.
quarn::stitching::TypedCompositionResult fixedRun(quarn::stitching::TypedCompositionRequest&) {
  quarn::stitching::TypedCompositionResult result;
  result.status = quarn::stitching::CompositionStatus::CANCELLED;
  result.report.coverage = 0.5;
  result.report.stepTimes = {{"blend", 1.0}};
  result.report.gpuRequested = true;
  result.report.gpuFailureReason = "no device";
  result.blender.windowAmount = 12.5;
  if (g_runCorrects) {
    // The report is optional and has to be created before a field can be set; without this step
    // the caller sees no report at all.
    result.radiometryReport.emplace();
    result.radiometryReport->numberOfCorrectedImages = 3;
  }
  return result;
}

// The typed run's result reaches composeImage's caller: its coverage, step times before the
// whole run's, GPU fields, radiometry report when it gave one, blender and status.
TEST_F(ComposeImage, theTypedRunsResultReachesTheCaller) {
  // Installs fixedRun on construction and puts the previous composer back on destruction. The
  // destructor also runs when an ASSERT leaves the test early, so later tests don't inherit the
  // fixed result.
  struct Restore {
    quarn::stitching::TypedComposer previous = quarn::stitching::replaceTypedComposer(&fixedRun);
    ~Restore() { quarn::stitching::replaceTypedComposer(previous); }
  } restore;
  for (const bool dsm : {false, true})
    for (const bool corrects : {false, true}) {
      SCOPED_TRACE(std::to_string(dsm) + " " + std::to_string(corrects));
      settings.useDsmGroundModel = dsm;
      g_runCorrects = corrects;
      radiometryReport = {};
      // A marker: without a report from the run the 7 must survive, and with one it must become 3.
      radiometryReport.numberOfCorrectedImages = 7;
      // compose() writes the blender back, so without this the 12.5 of the previous round would
      // satisfy the check even if nothing was returned.
      blender = {};

      EXPECT_EQ(compose(), quarn::stitching::CompositionStatus::CANCELLED);
      EXPECT_DOUBLE_EQ(report.coverage, 0.5);
      ASSERT_EQ(report.stepTimes.size(), 2u);
      EXPECT_EQ(report.stepTimes[0].first, "blend");
      EXPECT_EQ(report.stepTimes[1].first, "Total");
      EXPECT_TRUE(report.gpuRequested);
      EXPECT_EQ(report.gpuFailureReason, "no device");
      EXPECT_EQ(report.extent, box[1] - box[0]);
      EXPECT_EQ(radiometryReport.numberOfCorrectedImages, corrects ? 3u : 7u);
      EXPECT_EQ(blender.windowAmount, 12.5);
    }
}

TEST_F(ComposeImage, meshTilesFarFromEveryImageAreLeftOut) {
  // 400 m at 0.5 m per pixel is 800 pixels a side, and 800 / 64 = 12.5 rounds up to 13 tiles,
  // hence 13 * 13 = 169. One camera's footprint of 32 m by 24 m is only 64 by 48 pixels, so few
  // tiles lie near an image.
  box = {Eigen::Vector2d(-200.0, -200.0), Eigen::Vector2d(200.0, 200.0)};
  mesh = testing::levelMesh(box, 0.0);
  gsd = 0.5;
  settings.tileSize = 64;
  ASSERT_EQ(compose(), quarn::stitching::CompositionStatus::COMPOSED);
  const RecordedComposition withImages = onlyCall();
  EXPECT_EQ(withImages.tileCount, 169u);
  EXPECT_LT(withImages.tileIds.size(), 20u);
  EXPECT_GT(withImages.tileIds.size(), 0u);

  // without footprints on the mesh nothing is far
  CompositionStandIn::instance().reset();
  // With no mesh to project footprints on, distance can't rule out a tile, and all 169 must be
  // kept.
  mesh = {};
  ASSERT_EQ(compose(), quarn::stitching::CompositionStatus::COMPOSED);
  EXPECT_EQ(onlyCall().tileIds.size(), 169u);
}

// A float DSM of the mosaic whose pixel (r, c) holds r + c / 1000.
std::string writeDsm(const std::string& path, long rows, long cols) {
  // The GTiff driver can be looked up only after the drivers have been registered.
  GDALAllRegister();
  // GDAL takes columns before rows. The smart pointer closes the dataset on return, which
  // completes the file before the test opens it for reading.
  GDALDatasetUniquePtr dataset(GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
      path.c_str(), static_cast<int>(cols), static_cast<int>(rows), 1, GDT_Float32, nullptr));
  std::vector<float> values(static_cast<std::size_t>(rows * cols));
  for (long r = 0; r < rows; ++r) {
    // Row and column can both be read from a value: row 3, column 2 holds 3.002, so a swapped or
    // shifted window shows up in the heights.
    for (long c = 0; c < cols; ++c) values[r * cols + c] = static_cast<float>(r + c / 1000.0);
  }
  EXPECT_EQ(dataset->GetRasterBand(1)->RasterIO(
                GF_Write, 0, 0, static_cast<int>(cols), static_cast<int>(rows), values.data(),
                static_cast<int>(cols), static_cast<int>(rows), GDT_Float32, 0, 0),
            CE_None);
  return path;
}

TEST_F(ComposeImage, theDsmTilesOfTheCompositionComeFromTheLoaderOneGridTileAtATime) {
  settings.useDsmGroundModel = true;
  const quarn::image::Dimensions size = quarn::stitching::getCompositeImageDimensions(box, gsd);
  const std::string dsm = writeDsm(path("input_dsm.tif"), size.numRows(), size.numCols());
  const quarn::imageio::TiffReader reader(dsm, false);
  // Has to equal the fixture's tileSize, since the loader turns grid columns and rows into pixel
  // offsets with it.
  const long side = 256;
  // Takes a tile's place in the grid, not pixels, and trims the window at the right and bottom
  // edges of the mosaic. It refers to the local reader and size, so it may be called only while
  // this test's body runs.
  dsmLoader = [&reader, &size, side](long column, long row,
                                     quarn::stitching::ElevationTile& heights) {
    const long top = row * side;
    const long left = column * side;
    const auto window = reader.read(top, left, std::min(side, size.numRows() - top),
                                    std::min(side, size.numCols() - left), 1.0);
    if (!window) return false;
    heights = quarn::image::imageCast<float>(*window).layers.front().data;
    return true;
  };

  // Shows that the probe really ran; if it were never called, none of the checks inside it could
  // fail.
  bool probed = false;
  CompositionStandIn::instance().setDsmProbe(
      [&probed](const quarn::stitching::DsmGroundModelInputData& inputData,
                const quarn::stitching::Tiler& tiler) {
        probed = true;
        ASSERT_TRUE(inputData.dsmTileFunction);
        quarn::stitching::ElevationTile heights;
        // The last tile has both offsets at their largest and is where trimming applies, so it
        // tests more than tile 0 would. With offsets of row 512 and column 768, for example,
        // heights(3, 2) is 515 + 770 / 1000 = 515.77.
        const quarn::stitching::Tiler::TileInfo last = tiler.getTileInfo(tiler.numberTiles() - 1);
        ASSERT_TRUE(inputData.dsmTileFunction(last, heights));
        ASSERT_EQ(heights.rows(), last.height);
        ASSERT_EQ(heights.cols(), last.width);
        EXPECT_FLOAT_EQ(heights(3, 2),
                        static_cast<float>(last.rowOffset + 3 + (last.colOffset + 2) / 1000.0));

        // Capture starts after the good load, so the single warning counted belongs to the refused
        // request.
        const quarn::testing::LogCapture log(LogLevel::WARNING);
        quarn::stitching::Tiler::TileInfo twoTiles = tiler.getTileInfo(0);
        // Stretches the first tile over two grid columns. The tile function must refuse it with
        // false and a warning instead of joining two loads.
        twoTiles.width = 2 * 256;
        EXPECT_FALSE(inputData.dsmTileFunction(twoTiles, heights));
        EXPECT_EQ(log.count(LogLevel::WARNING, "Trying to load multiple dsm tiles together"), 1u);
      });
  ASSERT_EQ(compose(), quarn::stitching::CompositionStatus::COMPOSED);
  EXPECT_TRUE(probed);
}

}  // namespace
