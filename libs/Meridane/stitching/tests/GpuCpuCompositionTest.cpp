// The GPU path of the composition against its CPU path on the same input in the same process,
// each through the instance's own entry: the GPU run on this machine's CPU Vulkan device
// (lavapipe, taken only with the CPU-device opt-in), the CPU path with the GPU use "no".

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/testing/BrightonCopies.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/GpuCpuComparison.h"
#include "Meridane/stitching/testing/LevelGroundRun.h"
#include "Meridane/stitching/testing/TwoCameraScene.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

namespace stitching = quarn::stitching;
namespace image = quarn::image;
namespace testing = quarn::stitching::testing;
using quarn::log::LogLevel;
using stitching::Settings;
using testing::LevelGroundRun;
using velmora::sys::testing::TemporaryFolder;

enum class Ground { DSM, MESH };

std::string nameOf(Ground ground) { return ground == Ground::MESH ? "mesh" : "dsm"; }

// The GPU settings of a run on the CPU Vulkan device, the DSM tiles of the level ground at 0.
Settings::Gpu gpuOnTheCpuDevice() {
  Settings::Gpu gpu;
  gpu.allowCpuDevice = true;
  gpu.dsmTileLoader = [](int, int, stitching::ElevationTileRef tile) {
    tile.setZero();
    return true;
  };
  return gpu;
}

// A run over the level ground with the colour balance off.
LevelGroundRun levelRun(stitching::CameraMap cameras, stitching::Tiler tiler,
                        Settings::GpuUse use) {
  LevelGroundRun run(std::move(cameras), std::move(tiler));
  run.colorBalance.enable = false;
  run.useGpu = use;
  if (use != Settings::GpuUse::NO) run.gpu = gpuOnTheCpuDevice();
  return run;
}

// With `cameraMaps` the debug tiles, among them the nearest camera maps, go beside the mosaic.
template <typename T>
std::uint32_t composeOn(Ground ground, LevelGroundRun& run, const TemporaryFolder& folder,
                        bool cameraMaps = false) {
  if (cameraMaps) run.colorBalance.debugTilesPath = folder.path();
  return ground == Ground::MESH ? run.composeOnMesh<T>(folder.path())
                                : run.compose<T>(folder.path());
}

void expectTheGpuRunWasUsed(const stitching::StitchingReport& report) {
  EXPECT_TRUE(report.gpuRequested);
  EXPECT_TRUE(report.gpuUsed) << report.gpuFailureReason;
  EXPECT_NE(report.gpuDevice.find("llvmpipe"), std::string::npos) << report.gpuDevice;
}

void record(const std::string& key, double value) {
  ::testing::Test::RecordProperty(key, std::to_string(value));
}

// Brighton's 18 captures, 8 bits, the window blender over 2 images (fast blending): the GPU
// mosaic covers the CPU one, takes the same nearest camera, lies on it and keeps its colours.
void expectBrightonOnTheGpuAsOnTheCpu(Ground ground) {
  GDALAllRegister();
  const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
  // the footprints' box on the ground: its corners lie outside the footprints
  const auto tiler = [&utm] {
    constexpr double kGsd = 0.2;
    const stitching::Box box = stitching::getCompositeImageBoundingBox(
        testing::brightonCameras(utm), quarn::surface::Plane{});
    const image::Dimensions size = stitching::getCompositeImageDimensions(box, kGsd);
    return stitching::Tiler(size.numRows(), size.numCols(), 512, 512, testing::kBrightonProjection,
                            stitching::getPixelsToUnitsTransform(box, kGsd));
  };
  LevelGroundRun cpu = levelRun(testing::brightonCameras(utm), tiler(), Settings::GpuUse::NO);
  LevelGroundRun gpu = levelRun(testing::brightonCameras(utm), tiler(), Settings::GpuUse::YES);
  for (LevelGroundRun* run : {&cpu, &gpu}) {
    run->blender.blenderType = stitching::BlenderType::WINDOW;
    run->blender.numImages = 2;
  }
  const TemporaryFolder cpuFolder, gpuFolder;
  ASSERT_EQ(composeOn<unsigned char>(ground, cpu, cpuFolder, true), 0u);
  ASSERT_EQ(composeOn<unsigned char>(ground, gpu, gpuFolder, true), 0u)
      << gpu.report.gpuFailureReason;
  EXPECT_FALSE(cpu.report.gpuRequested);
  expectTheGpuRunWasUsed(gpu.report);

  const testing::MosaicRaster a = testing::readMosaic(cpuFolder.file("mosaic.tif"));
  const testing::MosaicRaster b = testing::readMosaic(gpuFolder.file("mosaic.tif"));
  const testing::MosaicComparison comparison = testing::compareMosaics(a, b, 2);
  const image::Mask shared = a.covered && b.covered;
  // outside the tiles that wrote one, a camera map reads no camera
  const double sameCamera = testing::sameCameraShare(
      testing::readOnGrid(cpuFolder.file("mapping_0.vrt"), 1, a, -1.0),
      testing::readOnGrid(gpuFolder.file("gpu_mapping_0.vrt"), 1, a, -1.0), shared);
  const std::string form = nameOf(ground);
  record(form + "CoverageIoU", comparison.coverageIoU);
  record(form + "SameCamera", sameCamera);
  record(form + "ShiftX", comparison.shift.x());
  record(form + "ShiftY", comparison.shift.y());
  EXPECT_GE(comparison.coverageIoU, 0.99);
  EXPECT_GE(sameCamera, 0.99);
  EXPECT_LT(comparison.shift.norm(), 0.25);
  ASSERT_EQ(comparison.bands.size(), 3u);
  for (std::size_t band = 0; band < comparison.bands.size(); ++band) {
    SCOPED_TRACE(band);
    const testing::BandDifference& difference = comparison.bands[band];
    record(form + "Band" + std::to_string(band) + "MeanAbs", difference.meanAbsolute);
    record(form + "Band" + std::to_string(band) + "P99", difference.percentile99);
    record(form + "Band" + std::to_string(band) + "RelativeOfMeans", difference.relativeOfMeans);
    // The CPU path averages a kernel as wide as the mosaic pixel; the GPU samples the level-0
    // texels bilinearly, so at 0.2 m (about eight capture pixels) the captures' fine texture
    // differs pixel by pixel: first measurement 14.5 mean and 66 at the 99th percentile. On
    // average the colours agree (about half a grey level).
    EXPECT_LE(difference.meanAbsolute, 16.0);
    EXPECT_LE(difference.percentile99, 72.0);
    EXPECT_LE(std::abs(difference.relativeOfMeans), 0.01);
  }
}

TEST(GpuCpuComposition, brightonOnTheGpuMatchesTheCpuOnTheMesh) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  expectBrightonOnTheGpuAsOnTheCpu(Ground::MESH);
}

TEST(GpuCpuComposition, brightonOnTheGpuMatchesTheCpuOnAFlatDsm) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  expectBrightonOnTheGpuAsOnTheCpu(Ground::DSM);
}

// The MicaSense flight capture alone, 175 m over a level ground: five 16-bit band lenses, as
// they are (R16_UNORM on the GPU) and corrected with the panel capture's panel and the sky
// sensor (R32_SFLOAT); the mean of each band of the GPU mosaic within 0.5 % of the CPU one's.
TEST(GpuCpuComposition, theMicaSenseFlightCaptureOnTheGpuMatchesTheCpuAt16BitsAndCorrected) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  const quarn::coordinates::ProjectedCoordinates utm(testing::kMicaSenseProjection);
  const auto camera = [&utm] {
    stitching::CameraMap cameras;
    cameras[0] = testing::micaSenseCamera(testing::micaSenseCapture(1), 0, utm, 175.0);
    // each band camera carries its band, as the rig manager gives it: the corrected images
    // are read band by band
    std::vector<quarn::geocamera::RigGeometry> geometries = cameras[0]->getGeometries();
    for (std::size_t i = 0; i < geometries.size(); ++i)
      geometries[i].bands = {cameras[0]->bands().at(i)};
    cameras[0]->setRigGeometries(geometries, cameras[0]->rows(), cameras[0]->cols());
    return cameras;
  };
  const auto wrapper = [&utm] {
    stitching::CameraMap all = testing::micaSenseCameras(utm);
    return std::make_unique<stitching::RadiometryWrapper>(
        all, testing::micaSenseNormalizations(),
        stitching::RadiometricCorrectionSettings{true, stitching::WeatherCondition::OVERCAST},
        testing::micaSenseRadiometryInfo(), utm);
  };
  for (const bool corrected : {false, true}) {
    const std::string form = corrected ? "corrected" : "raw";
    SCOPED_TRACE(form);
    std::vector<LevelGroundRun> runs;
    for (const Settings::GpuUse use : {Settings::GpuUse::NO, Settings::GpuUse::YES}) {
      stitching::CameraMap cameras = camera();
      // the footprint is about 155 x 116 m; the mosaic keeps to its middle
      stitching::Tiler tiler =
          testing::tilerOver(cameras, 0.25, 50.0, 256, testing::kMicaSenseProjection);
      runs.push_back(levelRun(std::move(cameras), std::move(tiler), use));
      if (corrected) runs.back().radiometry = wrapper();
    }
    const TemporaryFolder cpuFolder, gpuFolder;
    const auto compose = [&](LevelGroundRun& run, const TemporaryFolder& folder) {
      return corrected ? composeOn<float>(Ground::DSM, run, folder)
                       : composeOn<unsigned short>(Ground::DSM, run, folder);
    };
    ASSERT_EQ(compose(runs[0], cpuFolder), 0u);
    ASSERT_EQ(compose(runs[1], gpuFolder), 0u) << runs[1].report.gpuFailureReason;
    expectTheGpuRunWasUsed(runs[1].report);

    const testing::MosaicComparison comparison =
        testing::compareMosaics(testing::readMosaic(cpuFolder.file("mosaic.tif")),
                                testing::readMosaic(gpuFolder.file("mosaic.tif")), 2);
    ASSERT_EQ(comparison.bands.size(), std::size_t(testing::kMicaSenseBands));
    for (std::size_t band = 0; band < comparison.bands.size(); ++band) {
      SCOPED_TRACE(band);
      const testing::BandDifference& difference = comparison.bands[band];
      record(form + "Band" + std::to_string(band) + "RelativeOfMeans", difference.relativeOfMeans);
      record(form + "Band" + std::to_string(band) + "MeanRelative", difference.meanRelative);
      EXPECT_LE(std::abs(difference.relativeOfMeans), 0.005);
    }
  }
}

// Brighton's captures copied to uncorrected float32 and int32: the GPU run refuses them and the
// GPU use "auto" composes them on the CPU.
TEST(GpuCpuComposition, uncorrectedFloatAndIntCapturesAreRefusedAndComposedOnTheCpu) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
  for (const image::StorageType type : {image::StorageType::FLOAT32, image::StorageType::INT32}) {
    SCOPED_TRACE(static_cast<int>(type));
    stitching::CameraMap cameras = testing::brightonCopyCameras(utm, type);
    stitching::Tiler tiler =
        testing::tilerOver(cameras, 0.5, 0.0, 512, testing::kBrightonProjection);
    LevelGroundRun run =
        levelRun(std::move(cameras), std::move(tiler), Settings::GpuUse::AUTOMATIC);
    const TemporaryFolder folder;
    const quarn::testing::LogCapture log;
    const std::uint32_t status = type == image::StorageType::FLOAT32
                                     ? composeOn<float>(Ground::DSM, run, folder)
                                     : composeOn<int>(Ground::DSM, run, folder);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(log.count(LogLevel::NOTICE,
                        "GPU processing failed: Invalid image format for GPU stitching"),
              1u);
    EXPECT_EQ(log.count(LogLevel::WARNING, "Falling back to CPU processing."), 1u);
    EXPECT_TRUE(run.report.gpuRequested);
    EXPECT_FALSE(run.report.gpuUsed);
    EXPECT_NE(run.report.gpuDevice.find("llvmpipe"), std::string::npos) << run.report.gpuDevice;
    EXPECT_GT(testing::readMosaic(folder.file("mosaic.tif")).covered.count(), 0);
  }
}

// The cameras of two nadir captures of four 8-bit bands in `folder`, over the mosaic of
// TwoCameraScene (rig 0, one lens).
stitching::CameraMap fourBandCameras(const TemporaryFolder& folder) {
  const testing::TwoCameraScene scene;
  stitching::CameraMap cameras;
  for (const auto& [id, camera] : scene.cameras) {
    testing::CameraSetup setup;
    setup.position = camera->adjustedLocation();
    setup.bands.push_back(testing::band(image::BandType::NIR));
    cameras[id] = testing::makeCamera(setup, folder.file("four" + std::to_string(id)));
  }
  return cameras;
}

// Each capture of `cameras` with a constant value per band.
void writeCaptures(const stitching::CameraMap& cameras) {
  for (const auto& [id, camera] : cameras) {
    image::Image<unsigned char> capture;
    capture.allocate(camera->bands().size(), camera->rows(), camera->cols(), true);
    for (std::size_t b = 0; b < capture.layers.size(); ++b)
      capture.layers[b].data.setConstant(static_cast<unsigned char>(40 * (b + 1)));
    ASSERT_TRUE(quarn::imageio::saveImage(capture, camera->filenames().at(0)));
  }
}

// A correction of the MicaSense flight capture (rig 3) that leaves the images of rig 0 as
// they are: the GPU run sees a corrected dataset, the CPU path composes the captures' samples.
std::unique_ptr<stitching::RadiometryWrapper> correctionBeside(stitching::CameraMap captures) {
  const quarn::coordinates::ProjectedCoordinates utm(testing::kMicaSenseProjection);
  constexpr std::uint64_t kRig = 3;
  stitching::CameraMap known;
  known[0] = testing::micaSenseCamera(testing::micaSenseCapture(1), kRig, utm, 175.0);
  for (auto& [id, camera] : captures) known[id + 1] = std::move(camera);
  stitching::RadiometryInfo info;
  stitching::LinearTransformations normalizations;
  const std::vector<std::string> paths = testing::micaSenseCapture(1);
  for (std::uint64_t i = 0; i < paths.size(); ++i) {
    info.sensorInfos[paths[i]] = testing::micaSenseSensorInfo(paths[i]);
    info.correctionTypes[{kRig, i}] =
        velmora::radiometry::optical::CorrectionType::SkySensorWithoutAngle;
    normalizations[{kRig, i}] = {1.0 / 65535, 0.0};
  }
  info.correctionTypes[{0, 0}] = velmora::radiometry::optical::CorrectionType::None;
  normalizations[{0, 0}] = {1.0, 0.0};
  return std::make_unique<stitching::RadiometryWrapper>(
      known, normalizations,
      stitching::RadiometricCorrectionSettings{true, stitching::WeatherCondition::OVERCAST}, info,
      utm);
}

// Corrected captures of four 8-bit bands on one lens: the GPU run refuses them, "auto" composes
// them on the CPU and "yes" fails the composition.
TEST(GpuCpuComposition, correctedFourBandEightBitCapturesAreRefusedByTheGpuRun) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  struct Case {
    Settings::GpuUse use;
    std::uint32_t status;
    std::size_t fallbacks;
  };
  for (const Case& c :
       {Case{Settings::GpuUse::AUTOMATIC, 0, 1}, Case{Settings::GpuUse::YES, 5, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.use));
    const TemporaryFolder captures, folder;
    stitching::CameraMap cameras = fourBandCameras(captures);
    writeCaptures(cameras);
    std::unique_ptr<stitching::RadiometryWrapper> radiometry =
        correctionBeside(fourBandCameras(captures));
    LevelGroundRun run = levelRun(std::move(cameras), testing::TwoCameraScene().tiler, c.use);
    run.radiometry = std::move(radiometry);
    const quarn::testing::LogCapture log;
    EXPECT_EQ(composeOn<float>(Ground::DSM, run, folder), c.status);
    EXPECT_EQ(log.count(LogLevel::NOTICE,
                        "GPU processing failed: GPU stitching with radiometry does not support "
                        "Uint8 single-lens cameras with more than 3 bands"),
              1u);
    EXPECT_EQ(log.count(LogLevel::WARNING, "Falling back to CPU processing."), c.fallbacks);
    EXPECT_TRUE(run.report.gpuRequested);
    EXPECT_FALSE(run.report.gpuUsed);
    EXPECT_NE(run.report.gpuDevice.find("llvmpipe"), std::string::npos) << run.report.gpuDevice;
    if (c.status == 0) {
      const testing::MosaicRaster mosaic = testing::readMosaic(folder.file("mosaic.tif"));
      EXPECT_EQ(mosaic.bands.size(), 4u);
      EXPECT_GT(mosaic.covered.count(), 0);
    } else {
      EXPECT_FALSE(std::filesystem::exists(folder.file("mosaic.tif")));
    }
  }
}

// Two RGB captures of one flat grey each, the second twice as bright, under the plain nadir
// blender with the colour balance on: the GPU mosaic is balanced as the CPU one is, on both
// ground models.
TEST(GpuCpuComposition, theNadirBlendIsColourBalancedOnTheGpuAsOnTheCpu) {
  GDALAllRegister();
  const TemporaryFolder captures;
  const auto cameras = [&captures] {
    const testing::TwoCameraScene scene;
    stitching::CameraMap made;
    for (const auto& [id, camera] : scene.cameras) {
      testing::CameraSetup setup;
      setup.position = camera->adjustedLocation();
      made[id] = testing::makeCamera(setup, captures.file("grey" + std::to_string(id)));
    }
    return made;
  };
  // 20 x 12 m in the footprints' union, in tiles as large as the GPU's occlusion pyramid needs
  const auto tiler = [&cameras] {
    return testing::tilerOver(cameras(), 0.05, 6.0, 256, "EPSG:32615");
  };
  for (const auto& [id, camera] : cameras()) {
    image::Image<unsigned char> grey;
    grey.allocate(3, camera->rows(), camera->cols(), true,
                  static_cast<unsigned char>(80 * (id + 1)));
    ASSERT_TRUE(quarn::imageio::saveImage(grey, camera->filenames().at(0)));
  }
  for (const Ground ground : {Ground::DSM, Ground::MESH}) {
    SCOPED_TRACE(nameOf(ground));
    LevelGroundRun cpu = levelRun(cameras(), tiler(), Settings::GpuUse::NO);
    LevelGroundRun gpu = levelRun(cameras(), tiler(), Settings::GpuUse::YES);
    for (LevelGroundRun* run : {&cpu, &gpu}) {
      run->colorBalance.enable = true;
      run->blender.blenderType = stitching::BlenderType::NADIRS;
    }
    const TemporaryFolder cpuFolder, gpuFolder;
    ASSERT_EQ(composeOn<unsigned char>(ground, cpu, cpuFolder), 0u);
    ASSERT_EQ(composeOn<unsigned char>(ground, gpu, gpuFolder), 0u) << gpu.report.gpuFailureReason;
    expectTheGpuRunWasUsed(gpu.report);
    const testing::MosaicComparison comparison =
        testing::compareMosaics(testing::readMosaic(cpuFolder.file("mosaic.tif")),
                                testing::readMosaic(gpuFolder.file("mosaic.tif")), 2);
    ASSERT_EQ(comparison.bands.size(), 3u);
    for (std::size_t band = 0; band < comparison.bands.size(); ++band) {
      SCOPED_TRACE(band);
      const testing::BandDifference& difference = comparison.bands[band];
      record(nameOf(ground) + "BalancedNadirBand" + std::to_string(band) + "MeanAbs",
             difference.meanAbsolute);
      record(nameOf(ground) + "BalancedNadirBand" + std::to_string(band) + "P99",
             difference.percentile99);
      // unbalanced on the GPU: 9.1 and 23. Balanced, the two greys nearly meet, so the paths'
      // different nadir weights hardly show: first measurement 0.54 and 3 (the CPU stores each
      // balanced sample in 8 bits before it blends, the GPU blends in float)
      EXPECT_LE(difference.meanAbsolute, 1.0);
      EXPECT_LE(difference.percentile99, 4.0);
    }
  }
}

std::string bytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Whether a device is reached without the CPU-device opt-in (a real GPU, or the environment's
// opt-in): then "auto" uses it.
bool aDeviceWithoutTheOptIn() {
  if (quarn::vulkan::cpuDeviceAllowedByEnvironment()) return true;
  try {
    stitching::makeDefaultGpuBackend(false)->setUp(false);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Without the opt-in no device of this machine is taken, and "auto" writes what "no" writes.
TEST(GpuCpuComposition, withoutTheCpuDeviceOptInAutoWritesTheMosaicOfNo) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  if (aDeviceWithoutTheOptIn()) GTEST_SKIP() << "a device is reached without the opt-in";
  GDALAllRegister();
  const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
  const auto tiler = [&utm] {
    return testing::tilerOver(testing::brightonCameras(utm), 0.5, 20.0, 512,
                              testing::kBrightonProjection);
  };
  LevelGroundRun no = levelRun(testing::brightonCameras(utm), tiler(), Settings::GpuUse::NO);
  LevelGroundRun automatic =
      levelRun(testing::brightonCameras(utm), tiler(), Settings::GpuUse::AUTOMATIC);
  automatic.gpu.allowCpuDevice = false;
  const TemporaryFolder noFolder, autoFolder;
  ASSERT_EQ(no.compose<unsigned char>(noFolder.path()), 0u);
  ASSERT_EQ(automatic.compose<unsigned char>(autoFolder.path()), 0u);
  EXPECT_TRUE(automatic.report.gpuRequested);
  EXPECT_FALSE(automatic.report.gpuUsed);
  for (const std::string name : {"mosaic.tif", "mosaic.tif.ovr1", "dsm.tif"}) {
    SCOPED_TRACE(name);
    const std::string written = bytesOf(noFolder.file(name));
    EXPECT_FALSE(written.empty());
    EXPECT_TRUE(written == bytesOf(autoFolder.file(name)));
  }
}

// The run's per-tile files go only into a debug folder that the composition has checked.
TEST(GpuCpuComposition, aDebugFolderOutsideTheOrthomosaicsIsRefusedBeforeTheGpuWritesThere) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
  LevelGroundRun run = levelRun(testing::brightonCameras(utm),
                                testing::tilerOver(testing::brightonCameras(utm), 0.8, 0.0, 256,
                                                   testing::kBrightonProjection),
                                Settings::GpuUse::YES);
  const TemporaryFolder folder, elsewhere;
  run.colorBalance.debugTilesPath = elsewhere.path();
  EXPECT_THROW(run.composeOnMesh<unsigned char>(folder.path()), stitching::InvalidInputError);
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

}  // namespace
