// The 8-bit composition on a DSM from end to end: captures rendered from a textured level ground
// are composed back into an orthomosaic, its overview and its elevation raster.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Common/imageio/src/io/ImageIo.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/LevelGroundRun.h"
#include "Meridane/stitching/testing/ScriptedGpuBackend.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
namespace image = quarn::image;
using stitching::Tiler;

// The ground's colours at map point (x, y), smooth at the scale of a capture pixel.
std::array<double, 3> texture(double x, double y) {
  return {128.0 + 90.0 * std::sin(x / 1.5), 128.0 + 90.0 * std::cos(y / 2.0), 100.0 + 5.0 * x};
}

constexpr double kHeightM = 20.0;
constexpr double kFocalPx = 500.0;
constexpr long kRows = 240;
constexpr long kCols = 320;

// A nadir capture of the level ground at 0 from (x, y, 20 m), written to `path`: columns east,
// rows south, image point (column, row) for pixel (column, row).
void renderCapture(double x, double y, const std::string& path) {
  image::Image<unsigned char> capture;
  capture.allocate(3, kRows, kCols, true, 0);
  for (long r = 0; r < kRows; ++r)
    for (long c = 0; c < kCols; ++c) {
      const double gx = x + kHeightM * (static_cast<double>(c) - kCols * 0.5) / kFocalPx;
      const double gy = y - kHeightM * (static_cast<double>(r) - kRows * 0.5) / kFocalPx;
      const std::array<double, 3> colour = texture(gx, gy);
      for (int b = 0; b < 3; ++b)
        capture.layers[static_cast<std::size_t>(b)].data(r, c) =
            static_cast<unsigned char>(std::lround(colour[static_cast<std::size_t>(b)]));
    }
  ASSERT_TRUE(quarn::imageio::saveImage(capture, path));
}

// Four captures 6 m apart over a mosaic of 16 x 7 m at 4 cm, in tiles of 128 pixels.
struct GroundRun {
  const velmora::sys::testing::TemporaryFolder folder;
  stitching::CameraMap cameras;
  Tiler tiler = Tiler(175, 400, 128, 128, "EPSG:32615", [] {
    Eigen::Matrix3d m;
    m << 0.04, 0, -8.0, 0, -0.04, 3.5, 0, 0, 1;
    return m;
  }());
  stitching::DsmGroundModelInputData ground;
  quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
  stitching::BlenderParameters blender;
  quarn::colorbalance::ColorBalanceParameters colorBalance;
  std::string mosaicName = "mosaic.tif";
  stitching::Settings::Gpu gpu;
  stitching::StitchingReport report;

  GroundRun() {
    GDALAllRegister();
    const std::vector<Eigen::Vector2d> positions = {{-5, 1}, {1, 1}, {7, 1}, {1, -2}};
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const std::string name = folder.file("capture" + std::to_string(i));
      renderCapture(positions[i].x(), positions[i].y(), name + "_0.tif");
      stitching::testing::CameraSetup setup;
      setup.position = Eigen::Vector3d(positions[i].x(), positions[i].y(), kHeightM);
      setup.focal = kFocalPx;
      setup.rows = kRows;
      setup.cols = kCols;
      cameras[i] = stitching::testing::makeCamera(setup, name);
    }
    ground.dsmTileFunction = stitching::testing::levelDsmTile;
    blender.precreateOvr1 = true;
    colorBalance.verticalCenter = true;
  }

  std::string path(const std::string& name) const { return folder.file(name); }

  // Rewrites every capture as pixels of T, value v becoming v * scale, and its camera with them.
  template <typename T>
  void convertCaptures(double scale) {
    for (auto& [id, camera] : cameras) {
      const std::string file = camera->filenames().at(0);
      const std::unique_ptr<image::ImageBase> read = quarn::imageio::loadImage(file);
      ASSERT_TRUE(read);
      const auto& eight = image::imageCast<unsigned char>(*read);
      image::Image<T> converted;
      converted.allocate(eight.layers.size(), eight.rows(), eight.cols(), true, T(0));
      for (std::size_t b = 0; b < eight.layers.size(); ++b)
        converted.layers[b].data =
            (eight.layers[b].data.template cast<double>() * scale).template cast<T>();
      ASSERT_TRUE(quarn::imageio::saveImage(converted, file));
      stitching::testing::CameraSetup setup;
      setup.position = camera->adjustedLocation();
      setup.focal = kFocalPx;
      setup.rows = kRows;
      setup.cols = kCols;
      setup.storageType = image::PixelTraits<T>::kStorageType;
      camera = stitching::testing::makeCamera(setup, file.substr(0, file.size() - 6));
    }
  }

  template <typename T = unsigned char>
  std::uint32_t compose(
      unsigned long threads, bool deghost, stitching::Settings::GpuUse useGpu,
      const std::function<bool(float)>& progress = [](float) { return true; }) {
    image::Image<T> composite;
    composite.allocate(3, 0, 0, false);
    const std::vector<image::Band> bands = cameras.begin()->second->bands();
    for (std::size_t i = 0; i < bands.size(); ++i) composite.layers[i].band = bands[i];
    std::vector<unsigned long> ids;
    for (unsigned long id = 0; id < tiler.numberTiles(); ++id) ids.push_back(id);
    std::unique_ptr<stitching::RadiometryWrapper> radiometry;
    stitching::RadiometryReport radiometryReport;
    std::uint32_t status = 99;
    stitching::composeImageWithGroundModel<T, stitching::DsmGroundModel>(
        composite, rigs, cameras, ground, {}, tiler, ids, colorBalance, blender, radiometry,
        radiometryReport, {}, progress, {}, {}, threads, false, path(mosaicName), path("dsm.tif"),
        deghost, useGpu, gpu, stitching::Settings::Oblique::NONE, report, status, 0.04, 0.1);
    return status;
  }
};

TEST(Composition, capturesOfATexturedGroundComposeBackIntoIt) {
  GroundRun run;
  ASSERT_EQ(run.compose(4, false, stitching::Settings::GpuUse::AUTOMATIC), 0u);
  EXPECT_TRUE(run.report.gpuRequested);
  EXPECT_FALSE(run.report.gpuUsed);

  std::array<stitching::testing::Pixels, 4> bands;
  for (int b = 0; b < 4; ++b)
    bands[static_cast<std::size_t>(b)] =
        stitching::testing::readBand(run.path("mosaic.tif"), b + 1);
  ASSERT_EQ(bands[0].rows(), 175);
  double worst = 0.0;
  long covered = 0;
  for (long r = 0; r < 175; ++r)
    for (long c = 0; c < 400; ++c) {
      if (bands[3](r, c) < 128.0) continue;
      ++covered;
      const std::array<double, 3> truth = texture(-8.0 + 0.04 * (c + 0.5), 3.5 - 0.04 * (r + 0.5));
      for (std::size_t b = 0; b < 3; ++b)
        worst = std::max(worst, std::abs(bands[b](r, c) - truth[b]));
    }
  // the first three captures see x from -11.4 to 13.4 m and y from -3.8 to 5.8 m: all of it
  EXPECT_EQ(covered, 175 * 400);
  RecordProperty("worstLevelDifference", std::to_string(worst));
  EXPECT_LE(worst, 3.0);  // rendering, kernel and blending roundings

  const nlohmann::json mosaic = stitching::testing::gdalInfo(run.path("mosaic.tif"));
  EXPECT_EQ(mosaic["bands"][3]["colorInterpretation"], "Alpha");
  EXPECT_NE(mosaic["coordinateSystem"]["wkt"].get<std::string>().find("32615"), std::string::npos);
  EXPECT_EQ(stitching::testing::gdalInfo(run.path("mosaic.tif.ovr1"))["size"],
            nlohmann::json::array({200, 87}));
  const nlohmann::json dsm = stitching::testing::gdalInfo(run.path("dsm.tif"));
  EXPECT_EQ(dsm["bands"][0]["type"], "Float32");
  EXPECT_EQ(dsm["bands"][0]["noDataValue"], -10000.0);
  const quarn::testing::ProgramResult height =
      quarn::testing::runProgram(std::vector<std::string>{"gdallocationinfo", "-valonly", "-geoloc",
                                                          run.path("dsm.tif"), "1.0", "0.0"},
                                 true);
  ASSERT_TRUE(height.succeeded());
  EXPECT_EQ(std::stod(height.output), 0.0);
  EXPECT_NEAR(run.report.coverage, 1.0, 1e-12);
}

TEST(Composition, threadsAndModesGiveIdenticalPixels) {
  stitching::testing::Pixels reference;
  for (const auto& [threads, deghost] :
       std::vector<std::pair<unsigned long, bool>>{{1, false}, {4, false}, {4, true}}) {
    SCOPED_TRACE(threads);
    GroundRun run;
    ASSERT_EQ(run.compose(threads, deghost, stitching::Settings::GpuUse::NO), 0u);
    const stitching::testing::Pixels green =
        stitching::testing::readBand(run.path("mosaic.tif"), 2);
    if (reference.size() == 0) reference = green;
    EXPECT_TRUE((green == reference).all());
  }
}

// The files in the run's folder other than its captures.
std::vector<std::string> outputsOf(const GroundRun& run) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(run.folder.path()))
    if (entry.path().filename().string().rfind("capture", 0) != 0)
      found.push_back(entry.path().filename().string());
  return found;
}

TEST(Composition, aCancelledRunLeavesNoOutput) {
  GroundRun run;
  EXPECT_EQ(
      run.compose(2, false, stitching::Settings::GpuUse::NO, [](float p) { return p < 0.6f; }), 1u);
  EXPECT_EQ(outputsOf(run), std::vector<std::string>{});  // no raster, overview or VRT
  EXPECT_TRUE(run.report.stepTimes.empty());
}

// With colour balance the capture is first read to measure its observations: the error
// reaches the caller. Without, the tile pipeline reads it and fails the run.
TEST(Composition, anUnreadableCaptureFailsTheBalanceWithItsError) {
  GroundRun run;
  const std::string lost = run.path("capture1_0.tif");
  std::filesystem::remove(lost);
  EXPECT_EQ(quarn::testing::messageOf<stitching::InvalidInputError>(
                [&] { run.compose(4, false, stitching::Settings::GpuUse::NO); }),
            "Failed to read image from file(s) " + lost);
  EXPECT_EQ(outputsOf(run), std::vector<std::string>{});
}

TEST(Composition, anUnreadableCaptureFailsTheRunWithEightAndNamesTheFile) {
  GroundRun run;
  run.colorBalance.enable = false;
  const std::string lost = run.path("capture1_0.tif");
  std::filesystem::remove(lost);
  const quarn::testing::LogCapture log;
  EXPECT_EQ(run.compose(4, false, stitching::Settings::GpuUse::NO), 8u);
  EXPECT_GE(log.count(quarn::log::LogLevel::ERROR, "Failed to read image from file(s) " + lost),
            1u);
  EXPECT_EQ(outputsOf(run), std::vector<std::string>{});
  EXPECT_TRUE(run.report.stepTimes.empty());
}

TEST(Composition, anUnwritableOrthomosaicGivesFourAndDiscardsTheElevationRaster) {
  GroundRun run;
  run.mosaicName = "missing/mosaic.tif";
  EXPECT_EQ(run.compose(4, false, stitching::Settings::GpuUse::NO), 4u);
  EXPECT_EQ(outputsOf(run), std::vector<std::string>{});
  EXPECT_EQ(run.report.coverage, 0.0);
}

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A GPU path that cannot run: "auto" composes on the CPU what "no" does, "yes" ends with 5
// and nothing written.
TEST(Composition, aGpuPathThatCannotRunFallsBackToTheCpuUnlessForced) {
  GroundRun reference;
  ASSERT_EQ(reference.compose(4, false, stitching::Settings::GpuUse::NO), 0u);
  for (const auto use :
       {stitching::Settings::GpuUse::AUTOMATIC, stitching::Settings::GpuUse::YES}) {
    const bool forced = use == stitching::Settings::GpuUse::YES;
    SCOPED_TRACE(forced);
    GroundRun run;
    auto script = std::make_shared<stitching::testing::GpuScript>();
    script->setUp = [] { throw std::runtime_error("No vulkan device found"); };
    run.gpu.backend = stitching::testing::scriptedBackend(script);
    const quarn::testing::LogCapture log;
    EXPECT_EQ(run.compose(4, false, use), forced ? 5u : 0u);
    EXPECT_TRUE(run.report.gpuRequested);
    EXPECT_FALSE(run.report.gpuUsed);
    EXPECT_FALSE(run.report.gpuFailureReason.empty());
    EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, "Falling back to CPU processing."),
              forced ? 0u : 1u);
    if (forced) {
      EXPECT_EQ(outputsOf(run), std::vector<std::string>{});
      EXPECT_TRUE(run.report.stepTimes.empty());
      continue;
    }
    for (const char* name : {"mosaic.tif", "dsm.tif"})
      EXPECT_TRUE(bytesOf(run.path(name)) == bytesOf(reference.path(name))) << name;
    EXPECT_EQ(run.report.coverage, reference.report.coverage);
  }
}

// Uncorrected float and int captures have no GPU pixel format: the run refuses them once the
// device is set up. "auto" then writes what the CPU run writes, "yes" ends with 5 and nothing.
TEST(Composition, aGpuRunRefusesUncorrectedFloatAndIntCaptures) {
  struct Case {
    bool real;
    stitching::Settings::GpuUse use;
  };
  const auto compose = [](GroundRun& run, bool real, stitching::Settings::GpuUse use) {
    return real ? run.compose<float>(2, false, use) : run.compose<int>(2, false, use);
  };
  GroundRun realReference, integerReference;
  realReference.convertCaptures<float>(1.0 / 255.0);
  integerReference.convertCaptures<int>(1.0);
  ASSERT_EQ(compose(realReference, true, stitching::Settings::GpuUse::NO), 0u);
  ASSERT_EQ(compose(integerReference, false, stitching::Settings::GpuUse::NO), 0u);
  for (const Case& c : {Case{true, stitching::Settings::GpuUse::AUTOMATIC},
                        Case{true, stitching::Settings::GpuUse::YES},
                        Case{false, stitching::Settings::GpuUse::AUTOMATIC},
                        Case{false, stitching::Settings::GpuUse::YES}}) {
    const bool forced = c.use == stitching::Settings::GpuUse::YES;
    SCOPED_TRACE(std::string(c.real ? "float" : "int") + (forced ? " yes" : " auto"));
    GroundRun run;
    if (c.real)
      run.convertCaptures<float>(1.0 / 255.0);
    else
      run.convertCaptures<int>(1.0);
    auto script = std::make_shared<stitching::testing::GpuScript>();
    run.gpu.backend = stitching::testing::scriptedBackend(script);
    const quarn::testing::LogCapture log;
    EXPECT_EQ(compose(run, c.real, c.use), forced ? 5u : 0u);
    EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE,
                        "GPU processing failed: Invalid image format for GPU stitching"),
              1u);
    EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, "Falling back to CPU processing."),
              forced ? 0u : 1u);
    EXPECT_EQ(run.report.gpuFailureReason, "Unknown GPU failure reason");
    EXPECT_FALSE(run.report.gpuUsed);
    EXPECT_FALSE(script->happened("start"));
    if (forced) {
      EXPECT_EQ(outputsOf(run), std::vector<std::string>{});
      continue;
    }
    const GroundRun& reference = c.real ? realReference : integerReference;
    for (const char* name : {"mosaic.tif", "dsm.tif"})
      EXPECT_TRUE(bytesOf(run.path(name)) == bytesOf(reference.path(name))) << name;
    EXPECT_EQ(run.report.coverage, reference.report.coverage);
  }
}

// Debug folders come from configuration: only the orthomosaic's folder and those below it.
TEST(Composition, debugFoldersOutsideTheOrthomosaicsFolderAreRefusedBeforeWriting) {
  const velmora::sys::testing::TemporaryFolder elsewhere;
  for (const bool movingObjects : {false, true}) {
    SCOPED_TRACE(movingObjects);
    const auto debugFolder = [&](GroundRun& run) -> std::string& {
      return movingObjects ? run.blender.movingObjectsDebugPath : run.colorBalance.debugTilesPath;
    };
    for (int outside = 0; outside < 3; ++outside) {
      GroundRun run;
      debugFolder(run) = std::vector<std::string>{elsewhere.path(), "/tmp",
                                                  run.path("../debug")}[std::size_t(outside)];
      EXPECT_THROW(run.compose(2, false, stitching::Settings::GpuUse::NO),
                   stitching::InvalidInputError)
          << debugFolder(run);
      EXPECT_EQ(outputsOf(run), std::vector<std::string>{});
    }
    GroundRun inside;
    debugFolder(inside) = inside.path("debug");
    std::filesystem::create_directory(inside.path("debug"));
    EXPECT_EQ(inside.compose(2, false, stitching::Settings::GpuUse::NO), 0u);
  }
}

// The sample images' folder comes from configuration too; a file or a missing folder in the
// place of any debug folder is refused as well, and nothing is deleted.
TEST(Composition, debugFoldersThatAreNoFoldersOrOutsideAreRefusedBeforeWriting) {
  const velmora::sys::testing::TemporaryFolder elsewhere;
  enum class Place { FILE, OUTSIDE, MISSING };
  struct Case {
    const char* name;
    std::function<std::string&(GroundRun&)> folder;
    Place place;
  };
  const auto samples = [](GroundRun& r) -> std::string& { return r.colorBalance.sampleImagePath; };
  const auto tiles = [](GroundRun& r) -> std::string& { return r.colorBalance.debugTilesPath; };
  const auto moving = [](GroundRun& r) -> std::string& { return r.blender.movingObjectsDebugPath; };
  const Case cases[] = {
      {"sample images in a file", samples, Place::FILE},
      {"sample images elsewhere", samples, Place::OUTSIDE},
      {"sample images in a missing folder", samples, Place::MISSING},
      {"debug tiles in a file", tiles, Place::FILE},
      {"debug tiles in a missing folder", tiles, Place::MISSING},
      {"moving objects in a file", moving, Place::FILE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroundRun run;
    const std::string file = run.path("notes.txt");
    std::ofstream(file) << "kept";
    c.folder(run) = c.place == Place::FILE      ? file
                    : c.place == Place::OUTSIDE ? elsewhere.path()
                                                : run.path("debug");
    EXPECT_THROW(run.compose(2, false, stitching::Settings::GpuUse::NO),
                 stitching::InvalidInputError);
    EXPECT_EQ(outputsOf(run), std::vector<std::string>{"notes.txt"});
  }
}

// 2 x 2 tiles with the debug tiles, the moving-object tiles and the sample images on: the
// tiles by set, image index and 1-based tile column and row, one mosaic per set and index.
TEST(Composition, debugOutputsOfATwoByTwoTileRun) {
  GroundRun run;
  Eigen::Matrix3d pxToUnits;
  pxToUnits << 0.04, 0, -8.0, 0, -0.04, 3.5, 0, 0, 1;
  run.tiler = Tiler(175, 256, 128, 128, "EPSG:32615", pxToUnits);
  run.blender.blenderType = stitching::BlenderType::NADIRS;
  run.blender.numImages = 2;
  for (std::string* folder : {&run.colorBalance.debugTilesPath, &run.blender.movingObjectsDebugPath,
                              &run.colorBalance.sampleImagePath}) {
    *folder = run.path("debug");
  }
  std::filesystem::create_directory(run.path("debug"));
  ASSERT_EQ(run.compose(4, false, stitching::Settings::GpuUse::NO), 0u);

  const auto debug = [&run](const std::string& name) { return run.path("debug/" + name); };
  for (const std::string set : {"non_balanced_nearest", "nearest", "mapping", "weights"}) {
    for (const int index : {0, 1}) {
      SCOPED_TRACE(set + std::to_string(index));
      for (const char* tile : {"_1_1", "_2_1", "_1_2", "_2_2"})
        EXPECT_TRUE(
            stitching::testing::exists(debug(set + "_" + std::to_string(index) + tile + ".tif")));
      const nlohmann::json mosaic =
          stitching::testing::gdalInfo(debug(set + "_" + std::to_string(index) + ".vrt"));
      EXPECT_EQ(mosaic["size"], nlohmann::json::array({256, 175}));
      EXPECT_EQ(mosaic["files"].size(), 5u);  // the VRT and its four tiles
    }
  }
  EXPECT_EQ(stitching::testing::gdalInfo(debug("nearest_0_2_1.tif"))["bands"].size(), 3u);
  EXPECT_EQ(stitching::testing::gdalInfo(debug("mapping_0_2_1.tif"))["bands"][0]["type"], "Int32");
  EXPECT_EQ(stitching::testing::gdalInfo(debug("weights_0_2_1.tif"))["bands"][0]["type"], "UInt16");
  EXPECT_EQ(stitching::testing::gdalInfo(debug("moving_objects_debug.vrt"))["size"],
            nlohmann::json::array({256, 175}));
  EXPECT_TRUE(stitching::testing::exists(debug("moving_objects_debug_2_2.tif")));

  // the sample grid spans the mosaic: one cell per stride
  for (const char* name : {"sampleAverage.tif", "sampleStdDev.tif", "sampleMin.tif",
                           "sampleMax.tif", "sampleWeight.tif"}) {
    SCOPED_TRACE(name);
    const nlohmann::json grid = stitching::testing::gdalInfo(debug(name));
    const double width = grid["size"][0].get<double>() * grid["geoTransform"][1].get<double>();
    const double height = grid["size"][1].get<double>() * grid["geoTransform"][5].get<double>();
    EXPECT_NEAR(grid["geoTransform"][0].get<double>(), -8.0, 1e-9);
    EXPECT_NEAR(grid["geoTransform"][3].get<double>(), 3.5, 1e-9);
    EXPECT_NEAR(width, 256 * 0.04, 1e-9);
    EXPECT_NEAR(height, -175 * 0.04, 1e-9);
  }
  EXPECT_EQ(stitching::testing::gdalInfo(debug("sampleAverage.tif"))["bands"].size(), 4u);
}

TEST(Composition, withoutDebugFoldersOnlyTheRastersAreWritten) {
  GroundRun run;
  ASSERT_EQ(run.compose(4, false, stitching::Settings::GpuUse::NO), 0u);
  std::vector<std::string> outputs = outputsOf(run);
  std::sort(outputs.begin(), outputs.end());
  EXPECT_EQ(outputs, (std::vector<std::string>{"dsm.tif", "mosaic.tif", "mosaic.tif.ovr1"}));
}

// The same captures as 8-bit, float (/ 255) and int pixels, without colour balance.
TEST(Composition, floatAndIntCapturesComposeAsTheirEightBitOriginals) {
  for (const stitching::BlenderType type :
       {stitching::BlenderType::LINEAR, stitching::BlenderType::NONE}) {
    SCOPED_TRACE(stitching::blenderTypeToString(type));
    GroundRun eight, real, integer;
    for (GroundRun* run : {&eight, &real, &integer}) run->blender.blenderType = type;
    real.convertCaptures<float>(1.0 / 255.0);
    integer.convertCaptures<int>(1.0);
    ASSERT_EQ(eight.compose(2, false, stitching::Settings::GpuUse::NO), 0u);
    ASSERT_EQ(real.compose<float>(2, false, stitching::Settings::GpuUse::NO), 0u);
    ASSERT_EQ(integer.compose<int>(2, false, stitching::Settings::GpuUse::NO), 0u);
    EXPECT_EQ(real.report.coverage, eight.report.coverage);
    EXPECT_EQ(integer.report.coverage, eight.report.coverage);

    const std::string mosaic = "mosaic.tif";
    const nlohmann::json floatInfo = stitching::testing::gdalInfo(real.path(mosaic));
    EXPECT_EQ(floatInfo["bands"][0]["type"], "Float32");
    EXPECT_EQ(floatInfo["bands"][0]["noDataValue"], -10000.0);
    EXPECT_EQ(stitching::testing::gdalInfo(integer.path(mosaic))["bands"][0]["type"], "Int32");
    EXPECT_FALSE(std::filesystem::exists(real.path(mosaic + ".ovr1")));
    EXPECT_FALSE(std::filesystem::exists(integer.path(mosaic + ".ovr1")));

    const stitching::testing::Pixels alpha = stitching::testing::readBand(eight.path(mosaic), 4);
    const stitching::testing::Pixels floatAlpha =
        stitching::testing::readBand(real.path(mosaic), 4);
    const stitching::testing::Pixels intAlpha =
        stitching::testing::readBand(integer.path(mosaic), 4);
    EXPECT_TRUE(((alpha > 0) == (floatAlpha > 0)).all());
    EXPECT_TRUE(((alpha > 0) == (intAlpha > 0)).all());
    for (int band = 1; band <= 3; ++band) {
      SCOPED_TRACE(band);
      const stitching::testing::Pixels reference =
          stitching::testing::readBand(eight.path(mosaic), band);
      const stitching::testing::Pixels asInt =
          stitching::testing::readBand(integer.path(mosaic), band);
      const stitching::testing::Pixels asFloat =
          stitching::testing::readBand(real.path(mosaic), band);
      ASSERT_EQ(asFloat.rows(), reference.rows());
      // int kernel sums run in double precision, 8-bit ones in single: where the single sum
      // falls just below a whole value the 8-bit pixel is truncated one lower
      const stitching::testing::Pixels difference = asInt - reference;
      EXPECT_TRUE((difference == 0.0 || difference == 1.0).all());
      EXPECT_LT(static_cast<double>((difference != 0.0).count()),
                0.05 * static_cast<double>(difference.size()));
      // covered pixels within 1.5 of 255 x float; uncovered ones are no data, not black
      const auto covered = alpha > 0;
      EXPECT_LE(covered.select((asFloat * 255.0 - reference).abs(), 0.0).maxCoeff(), 1.5);
      EXPECT_TRUE(covered.select(0.0, asFloat + 10000.0).abs().maxCoeff() == 0.0);
    }
  }
}

// An unknown blender type would leave the float and int mappings without a blender.
TEST(Composition, anUnknownBlenderTypeIsRefusedForFloatAndIntBeforeAnyOutput) {
  GroundRun real, integer;
  real.convertCaptures<float>(1.0 / 255.0);
  integer.convertCaptures<int>(1.0);
  for (GroundRun* run : {&real, &integer})
    run->blender.blenderType = static_cast<stitching::BlenderType>(7);
  EXPECT_THROW(real.compose<float>(15, false, stitching::Settings::GpuUse::NO),
               stitching::InvalidInputError);
  EXPECT_THROW(integer.compose<int>(15, false, stitching::Settings::GpuUse::NO),
               stitching::InvalidInputError);
  EXPECT_TRUE(outputsOf(real).empty());
  EXPECT_TRUE(outputsOf(integer).empty());
}

// The brighton survey on a level ground at 0, at 10 cm over the middle of its captures.
TEST(Composition, theBrightonCapturesComposeAlikeOnOneOrManyThreads) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  const quarn::coordinates::ProjectedCoordinates utm(stitching::testing::kBrightonProjection);
  const stitching::CameraMap cameras = stitching::testing::brightonCameras(utm);
  const auto makeTiler = [&] {
    return stitching::testing::tilerOver(cameras, 0.1, 0.0, 256,
                                         stitching::testing::kBrightonProjection);
  };
  const long rows = makeTiler().rows();
  const long cols = makeTiler().cols();

  stitching::testing::Pixels reference;
  for (const auto& [threads, deghost] :
       std::vector<std::pair<unsigned long, bool>>{{1, true}, {15, false}}) {
    SCOPED_TRACE(threads);
    const velmora::sys::testing::TemporaryFolder folder;
    stitching::testing::LevelGroundRun run(stitching::testing::brightonCameras(utm), makeTiler());
    run.threads = threads;
    run.deghost = deghost;
    run.mosaicName = "brighton.tif";
    run.elevationName = "brighton_dsm.tif";
    const std::uint32_t status = run.compose<unsigned char>(folder.path());
    const stitching::StitchingReport& report = run.report;
    const std::string mosaic = folder.file("brighton.tif");
    ASSERT_EQ(status, 0u);
    EXPECT_GT(report.coverage, 0.9);
    const stitching::testing::Pixels red = stitching::testing::readBand(mosaic, 1);
    ASSERT_EQ(red.rows(), rows);
    if (reference.size() == 0) reference = red;
    EXPECT_TRUE((red == reference).all());

    const nlohmann::json info = stitching::testing::gdalInfo(mosaic);
    ASSERT_EQ(info["bands"].size(), 4u);
    EXPECT_EQ(info["bands"][3]["colorInterpretation"], "Alpha");
    EXPECT_NE(info["coordinateSystem"]["wkt"].get<std::string>().find("32615"), std::string::npos);
    EXPECT_EQ(stitching::testing::gdalInfo(mosaic + ".ovr1")["size"],
              nlohmann::json::array({cols / 2, rows / 2}));
    const nlohmann::json dsm = stitching::testing::gdalInfo(folder.file("brighton_dsm.tif"));
    EXPECT_EQ(dsm["bands"][0]["type"], "Float32");
    EXPECT_EQ(dsm["bands"][0]["noDataValue"], -10000.0);
  }
}

}  // namespace
