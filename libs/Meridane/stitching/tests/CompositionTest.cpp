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
#include <utility>
#include <vector>

#include <unistd.h>

#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/UnreadableCaptureError.h"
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

  // The composite's description: the cameras' bands, no pixels.
  template <typename T>
  image::Image<T> composite() const {
    image::Image<T> composite;
    composite.allocate(3, 0, 0, false);
    const std::vector<image::Band> bands = cameras.begin()->second->bands();
    for (std::size_t i = 0; i < bands.size(); ++i) composite.layers[i].band = bands[i];
    return composite;
  }

  std::vector<unsigned long> allTiles() const {
    std::vector<unsigned long> ids;
    for (unsigned long id = 0; id < tiler.numberTiles(); ++id) ids.push_back(id);
    return ids;
  }

  template <typename T = unsigned char>
  std::uint32_t compose(
      unsigned long threads, bool deghost, stitching::Settings::GpuUse useGpu,
      const std::function<bool(float)>& progress = [](float) { return true; }) {
    image::Image<T> composite = this->composite<T>();
    stitching::TypedCompositionRequest request(composite, rigs, cameras, ground, tiler);
    request.deghost = deghost;
    request.dsmPath = path("dsm.tif");
    request.progress = progress;
    return run(request, threads, useGpu, stitching::Settings::Oblique::NONE);
  }

  // The same tiles on `mesh`, by default the level ground at 0 in two faces.
  template <typename T = unsigned char>
  std::uint32_t composeOnMesh(
      unsigned long threads, stitching::Settings::GpuUse useGpu,
      stitching::Settings::Oblique oblique = stitching::Settings::Oblique::NONE) {
    image::Image<T> composite = this->composite<T>();
    stitching::TypedCompositionRequest request(composite, rigs, cameras, mesh, tiler);
    request.dsmPath = elevationPath.empty() ? path("dsm.tif") : elevationPath;
    request.progress = meshProgress;
    return run(request, threads, useGpu, oblique);
  }

  // Composes every tile of `request` with the run's parameters at 4 cm into the mosaic; keeps
  // the report and the blender as the run left them, and gives its status.
  std::uint32_t run(stitching::TypedCompositionRequest& request, unsigned long threads,
                    stitching::Settings::GpuUse useGpu, stitching::Settings::Oblique oblique) {
    request.tileIds = allTiles();
    request.colorBalance = colorBalance;
    request.blender = blender;
    request.useGpu = useGpu;
    request.gpu = gpu;
    request.oblique = oblique;
    request.threads = threads;
    request.gsd = 0.04;
    request.minElevationGsd = 0.1;
    request.orthomosaicPath = path(mosaicName);
    stitching::TypedCompositionResult result = stitching::composeImageWithGroundModel(request);
    report = std::move(result.report);
    blender = result.blender;
    return toNumber(result.status);
  }

  std::function<bool(float)> meshProgress = [](float) { return true; };
  std::string elevationPath;  // of the mesh runs; empty: "dsm.tif" in the run's folder

  quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
      {Eigen::Vector2d(-40.0, -20.0), Eigen::Vector2d(40.0, 20.0)}, 0.0);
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

// With colour balance the capture is first read to measure its observations, without it the
// tile pipeline reads it: either way the error that names its files reaches the caller, which
// may leave them out, and nothing is written.
TEST(Composition, anUnreadableCaptureFailsTheRunWithAnErrorNamingItsFiles) {
  for (const bool balance : {true, false}) {
    SCOPED_TRACE(balance ? "balanced" : "not balanced");
    GroundRun run;
    run.colorBalance.enable = balance;
    const std::string lost = run.path("capture1_0.tif");
    std::filesystem::remove(lost);
    try {
      run.compose(4, false, stitching::Settings::GpuUse::NO);
      ADD_FAILURE() << "no exception";
    } catch (const stitching::UnreadableCaptureError& error) {
      EXPECT_EQ(error.what(), "Failed to read image from file(s) " + lost);
      EXPECT_EQ(error.files(), std::vector<std::string>{lost});
    }
    EXPECT_EQ(outputsOf(run), std::vector<std::string>{});
    EXPECT_TRUE(run.report.stepTimes.empty());
  }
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
    EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING, "Falling back to CPU processing."),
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
    // the user sees why, at the threshold a program logs at
    EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING,
                        "Falling back to CPU processing. The GPU was not used: Invalid image "
                        "format for GPU stitching"),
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

// ---- On the ground mesh ----

// The level ground as a mesh gives the pixels of the level DSM: the same cameras, weights and
// coverage; the elevation raster holds the mesh's height wherever the mosaic has data.
TEST(Composition, onALevelMeshTheCapturesComposeAsOnTheLevelDsm) {
  GroundRun dsm, mesh;
  ASSERT_EQ(dsm.compose(4, false, stitching::Settings::GpuUse::NO), 0u);
  ASSERT_EQ(mesh.composeOnMesh(4, stitching::Settings::GpuUse::NO), 0u);
  const stitching::testing::Pixels alpha = stitching::testing::readBand(mesh.path("mosaic.tif"), 4);
  EXPECT_TRUE((alpha == stitching::testing::readBand(dsm.path("mosaic.tif"), 4)).all());
  for (int b = 1; b <= 3; ++b) {
    SCOPED_TRACE(b);
    const stitching::testing::Pixels difference =
        (stitching::testing::readBand(mesh.path("mosaic.tif"), b) -
         stitching::testing::readBand(dsm.path("mosaic.tif"), b))
            .abs();
    EXPECT_LE(difference.maxCoeff(), 1.0);
  }
  EXPECT_NEAR(mesh.report.coverage, dsm.report.coverage, 1e-12);
  EXPECT_NEAR(mesh.report.coverage, 1.0, 1e-12);

  const nlohmann::json mosaic = stitching::testing::gdalInfo(mesh.path("mosaic.tif"));
  ASSERT_EQ(mosaic["bands"].size(), 4u);
  EXPECT_EQ(mosaic["bands"][0]["type"], "Byte");
  EXPECT_EQ(mosaic["bands"][3]["colorInterpretation"], "Alpha");
  EXPECT_NE(mosaic["coordinateSystem"]["wkt"].get<std::string>().find("32615"), std::string::npos);
  const nlohmann::json elevation = stitching::testing::gdalInfo(mesh.path("dsm.tif"));
  EXPECT_EQ(elevation["bands"][0]["type"], "Float32");
  EXPECT_EQ(elevation["bands"][0]["noDataValue"], -10000.0);
  EXPECT_TRUE((stitching::testing::readBand(mesh.path("dsm.tif"), 1) == 0.0).all());
}

// 16-bit, float and int captures take their own instance on the mesh: their own sample type,
// the coverage of the 8-bit run and its values at their scale.
TEST(Composition, everyPixelTypeComposesOnTheMesh) {
  GroundRun eight;
  ASSERT_EQ(eight.composeOnMesh(2, stitching::Settings::GpuUse::NO), 0u);
  const stitching::testing::Pixels reference =
      stitching::testing::readBand(eight.path("mosaic.tif"), 1);
  struct Case {
    std::string type;
    double scale;
    double tolerance;  // of the scaled-back values against the 8-bit ones
  };
  for (const Case& c :
       {Case{"UInt16", 257.0, 1.5}, Case{"Float32", 1.0 / 255.0, 1.5}, Case{"Int32", 1.0, 1.0}}) {
    SCOPED_TRACE(c.type);
    GroundRun run;
    std::uint32_t status = 99;
    if (c.type == "UInt16") {
      run.convertCaptures<unsigned short>(c.scale);
      status = run.composeOnMesh<unsigned short>(2, stitching::Settings::GpuUse::NO);
    } else if (c.type == "Float32") {
      run.convertCaptures<float>(c.scale);
      status = run.composeOnMesh<float>(2, stitching::Settings::GpuUse::NO);
    } else {
      run.convertCaptures<int>(c.scale);
      status = run.composeOnMesh<int>(2, stitching::Settings::GpuUse::NO);
    }
    ASSERT_EQ(status, 0u);
    const nlohmann::json info = stitching::testing::gdalInfo(run.path("mosaic.tif"));
    EXPECT_EQ(info["bands"][0]["type"], c.type);
    EXPECT_EQ(stitching::testing::gdalInfo(run.path("dsm.tif"))["bands"][0]["type"], "Float32");
    EXPECT_NEAR(run.report.coverage, eight.report.coverage, 1e-12);
    const stitching::testing::Pixels red = stitching::testing::readBand(run.path("mosaic.tif"), 1);
    EXPECT_LE((red / c.scale - reference).abs().maxCoeff(), c.tolerance);
  }
}

// What no stage could compose is refused on the mesh as on the DSM, for every pixel type,
// before anything is written; a mesh without faces would give no height and no camera centre.
TEST(Composition, onTheMeshUncomposableRequestsAreRefusedBeforeAnyOutput) {
  struct Case {
    std::string name;
    std::function<void(GroundRun&)> change;
    std::string message;
  };
  const Case cases[] = {
      {"no faces", [](GroundRun& run) { run.mesh = {}; }, "Ground mesh has no faces"},
      {"camera id",
       [](GroundRun& run) {
         auto node = run.cameras.extract(3);
         node.key() = std::uint64_t{1} << 31;
         run.cameras.insert(std::move(node));
       },
       "is beyond the ids a mosaic can map"},
      {"debug folder", [](GroundRun& run) { run.colorBalance.debugTilesPath = "/tmp"; }, "/tmp"},
      {"blender type",
       [](GroundRun& run) { run.blender.blenderType = static_cast<stitching::BlenderType>(7); },
       "blenderType"},
  };
  for (const Case& c : cases) {
    for (const std::string type : {"uint8", "uint16", "float32", "int32"}) {
      SCOPED_TRACE(c.name + " " + type);
      GroundRun run;
      c.change(run);
      const auto compose = [&] {
        const auto no = stitching::Settings::GpuUse::NO;
        if (type == "uint8") run.composeOnMesh<unsigned char>(2, no);
        if (type == "uint16") run.composeOnMesh<unsigned short>(2, no);
        if (type == "float32") run.composeOnMesh<float>(2, no);
        if (type == "int32") run.composeOnMesh<int>(2, no);
      };
      const std::string message = quarn::testing::messageOf<stitching::InvalidInputError>(compose);
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
      EXPECT_EQ(outputsOf(run), std::vector<std::string>{});
    }
  }
}

// In oblique dense mode the axial finder composes and the window blender is left as set.
TEST(Composition, onTheMeshTheObliqueDenseModeLeavesTheWindowAlone) {
  GroundRun run;
  const quarn::testing::LogCapture log;
  ASSERT_EQ(
      run.composeOnMesh(2, stitching::Settings::GpuUse::NO, stitching::Settings::Oblique::DENSE),
      0u);
  EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, "Using oblique dense camera finder"), 1u);
  EXPECT_EQ(run.blender.windowType, stitching::WindowType::PIXEL);
  EXPECT_EQ(run.blender.windowAmount, 0.0);
  EXPECT_NEAR(run.report.coverage, 1.0, 1e-12);

  // the 2-D tree over the centres on the mesh, each 3 or 6 m from its nearest: the window is
  // 0.1 x 4.5 / 0.04 pixels
  GroundRun tree;
  ASSERT_EQ(tree.composeOnMesh(2, stitching::Settings::GpuUse::NO), 0u);
  EXPECT_EQ(tree.blender.windowType, stitching::WindowType::PIXEL);
  EXPECT_NEAR(tree.blender.windowAmount, 11.25, 1e-9);
}

// The GPU path on the mesh: a device that cannot be set up falls back to the CPU's pixels
// unless GPU use is forced; a run that cannot be made ends with 5 and its reason, and no mesh
// run asks for a DSM loader.
TEST(Composition, onTheMeshAGpuPathThatCannotRunFallsBackUnlessForced) {
  GroundRun reference;
  ASSERT_EQ(reference.composeOnMesh(2, stitching::Settings::GpuUse::NO), 0u);
  struct Case {
    bool setUpFails;
    stitching::Settings::GpuUse use;
    std::uint32_t status;
    std::string reason;
  };
  const Case cases[] = {
      {true, stitching::Settings::GpuUse::AUTOMATIC, 0u, "Unknown GPU failure reason"},
      {true, stitching::Settings::GpuUse::YES, 5u, "Unknown GPU failure reason"},
      {false, stitching::Settings::GpuUse::AUTOMATIC, 0u,
       "GPU stitching pipline object could not be created"},
      {false, stitching::Settings::GpuUse::YES, 5u,
       "GPU stitching pipline object could not be created"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason + (c.status == 5u ? " yes" : " auto"));
    GroundRun run;
    auto script = std::make_shared<stitching::testing::GpuScript>();
    if (c.setUpFails) script->setUp = [] { throw std::runtime_error("No vulkan device found"); };
    script->refusesRun = !c.setUpFails;
    run.gpu.backend = stitching::testing::scriptedBackend(script);
    const quarn::testing::LogCapture log;
    EXPECT_EQ(run.composeOnMesh(2, c.use), c.status);
    EXPECT_EQ(run.report.gpuFailureReason, c.reason);
    EXPECT_FALSE(run.report.gpuUsed);
    EXPECT_EQ(log.count(quarn::log::LogLevel::ERROR, "DSM loader for GPU not valid"), 0u);
    EXPECT_FALSE(script->happened("start"));
    if (c.status != 0u) {
      EXPECT_EQ(outputsOf(run), std::vector<std::string>{});
      continue;
    }
    for (const char* name : {"mosaic.tif", "dsm.tif"})
      EXPECT_TRUE(bytesOf(run.path(name)) == bytesOf(reference.path(name))) << name;
  }
}

// A mesh run through composeImage over GroundRun's captures, on a mosaic reaching 9 m east of
// their footprints in tiles of 128 pixels, every tile near enough to be composed.
std::uint32_t composeMeshMosaic(GroundRun& run, bool fillOcclusionHoles) {
  stitching::Settings settings;
  settings.orthomosaicPath = run.path("mosaic.tif");
  settings.dsmPath = run.path("dsm.tif");
  settings.tileSize = 128;
  settings.useGpu = stitching::Settings::GpuUse::NO;
  settings.fillOcclusionHoles = fillOcclusionHoles;
  run.blender.farTilesMarginFactor = 100.0;
  run.colorBalance.debugTilesPath = run.path("debug");
  std::filesystem::create_directory(run.path("debug"));
  stitching::ImageCompositionRequest request(
      settings, run.cameras, run.mesh, run.rigs,
      {Eigen::Vector2d(-8.0, -3.5), Eigen::Vector2d(22.0, 3.5)}, 0.04, "EPSG:32615");
  request.minElevationGsd = 0.1;
  request.colorBalance = run.colorBalance;
  request.blender = run.blender;
  request.threads = 4;
  stitching::ImageCompositionResult result = stitching::composeImage(request);
  run.report = std::move(result.report);
  run.blender = result.blender;
  return toNumber(result.status);
}

// What the drivers do differently on a mesh: nothing is tested for occlusion, so the occlusion
// setting changes nothing and no occlusion debug set is made; the elevation raster covers the
// mosaic, its edge blocks clipped to it; a tile that no capture sees is still written, all no
// data.
TEST(Composition, theMeshDriversHaveNoOcclusionAndWriteEveryListedTilesElevation) {
  GroundRun run, filling;
  ASSERT_EQ(composeMeshMosaic(run, false), 0u);
  ASSERT_EQ(composeMeshMosaic(filling, true), 0u);
  const stitching::testing::Pixels alpha = stitching::testing::readBand(run.path("mosaic.tif"), 4);
  const stitching::testing::Pixels heights = stitching::testing::readBand(run.path("dsm.tif"), 1);
  ASSERT_EQ(alpha.cols(), 750);
  ASSERT_EQ(alpha.rows(), 175);
  const auto debugFiles = [&run] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(run.path("debug")))
      names.push_back(entry.path().filename().string());
    return names;
  };
  const auto startsWith = [](const std::string& name, const std::string& prefix) {
    return name.rfind(prefix, 0) == 0;
  };
  struct Case {
    std::string name;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"fill_occlusion_holes changes nothing",
       [&] {
         for (const char* name : {"mosaic.tif", "dsm.tif"})
           EXPECT_TRUE(bytesOf(run.path(name)) == bytesOf(filling.path(name))) << name;
       }},
      {"no occlusion debug set",
       [&] {
         const std::vector<std::string> names = debugFiles();
         EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                                 [&](const std::string& n) { return startsWith(n, "mapping"); }));
         for (const std::string& name : names) EXPECT_FALSE(startsWith(name, "occlusion")) << name;
       }},
      {"edge blocks clipped to the raster",
       [&] {
         ASSERT_EQ(heights.cols(), 750);
         ASSERT_EQ(heights.rows(), 175);
         for (long c = 0; c < 750; ++c)
           EXPECT_EQ(heights(174, c), alpha(174, c) > 0.0 ? 0.0 : -10000.0) << c;
         EXPECT_GT(alpha(174, 0), 0.0);  // the clipped bottom blocks hold heights
       }},
      {"a tile no capture sees is no data",
       [&] {
         EXPECT_EQ(alpha.rightCols(110).maxCoeff(), 0.0);
         EXPECT_TRUE((heights.rightCols(110) == -10000.0).all());
         EXPECT_LT(run.report.coverage, 0.9);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check();
  }
}

// The brighton survey on the level ground at 0 as a mesh, through composeImage: the window
// blender sizes itself from the spacing of the centres on the mesh.
TEST(Composition, theBrightonCapturesComposeOnTheMeshThroughComposeImage) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  const velmora::sys::testing::TemporaryFolder folder;
  const quarn::coordinates::ProjectedCoordinates utm(stitching::testing::kBrightonProjection);
  const stitching::CameraMap cameras = stitching::testing::brightonCameras(utm);
  const stitching::Box box =
      stitching::getCompositeImageBoundingBox(cameras, quarn::surface::Plane{0.0, 0.0, 1.0, 0.0});
  const quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
      {box[0] - Eigen::Vector2d(20.0, 20.0), box[1] + Eigen::Vector2d(20.0, 20.0)}, 0.0);
  stitching::Settings settings;
  settings.orthomosaicPath = folder.file("brighton.tif");
  settings.dsmPath = folder.file("brighton_dsm.tif");
  settings.tileSize = 1024;
  settings.useGpu = stitching::Settings::GpuUse::NO;
  quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
  stitching::ImageCompositionRequest request(settings, cameras, mesh, rigs, box, 0.1,
                                             stitching::testing::kBrightonProjection);
  ASSERT_EQ(request.blender.blenderType, stitching::BlenderType::WINDOW);
  ASSERT_EQ(request.blender.windowType, stitching::WindowType::PIXEL);
  ASSERT_EQ(request.blender.windowAmount, 0.0);
  request.minElevationGsd = 1.0;
  request.threads = 15;
  const stitching::ImageCompositionResult result = stitching::composeImage(request);
  ASSERT_EQ(result.status, stitching::CompositionStatus::COMPOSED);
  EXPECT_GE(result.blender.windowAmount, 5.0);
  EXPECT_LE(result.blender.windowAmount, 20.0);
  EXPECT_GT(result.report.coverage, 0.5);

  const nlohmann::json mosaic = stitching::testing::gdalInfo(settings.orthomosaicPath);
  ASSERT_EQ(mosaic["bands"].size(), 4u);
  EXPECT_EQ(mosaic["bands"][0]["type"], "Byte");
  EXPECT_EQ(mosaic["bands"][3]["colorInterpretation"], "Alpha");
  EXPECT_NE(mosaic["coordinateSystem"]["wkt"].get<std::string>().find("ID[\"EPSG\",32615]"),
            std::string::npos);
  const nlohmann::json elevation = stitching::testing::gdalInfo(settings.dsmPath);
  ASSERT_EQ(elevation["bands"].size(), 1u);
  EXPECT_EQ(elevation["bands"][0]["type"], "Float32");
  EXPECT_EQ(elevation["bands"][0]["noDataValue"], -10000.0);
  EXPECT_NE(elevation["coordinateSystem"]["wkt"].get<std::string>().find("ID[\"EPSG\",32615]"),
            std::string::npos);
}

// A finished 16-bit tile of the GPU run: three bands of 1000 and an opaque alpha.
template <typename T>
stitching::testing::ScriptedTile finishedTile(const Tiler& tiler, std::size_t id, T value) {
  const Tiler::TileInfo info = tiler.getTileInfo(id);
  auto tile = std::make_unique<image::Image<T>>();
  tile->allocate(3, info.height, info.width, true, value);
  image::maskToAlpha(*tile, image::Mask::Constant(info.height, info.width, true), false);
  return {id, std::move(tile), {}};
}

// The GPU modes of the 16-bit and float entries on the mesh, with a scripted device: "no" makes
// no device; "auto" logs a failed set-up, reports it and writes what "no" writes; the robust
// blender of 5 images needs 10 attachments and blends on the CPU where the device has 8; a
// cancel during the GPU run ends with 1 and leaves no output; "yes" ends a failed run with 5.
TEST(Composition, theTypedMeshEntriesTakeTheGpuPathsOfTheEightBitOne) {
  using GpuUse = stitching::Settings::GpuUse;
  using quarn::log::LogLevel;
  struct Case {
    std::string name;
    GpuUse use;
    std::function<void(GroundRun&, stitching::testing::GpuScript&)> set;
    std::uint32_t status;
    std::function<void(const GroundRun&, const stitching::testing::GpuScript&,
                       const quarn::testing::LogCapture&)>
        check;
  };
  const auto noOutput = [](const GroundRun& run) {
    EXPECT_EQ(outputsOf(run), std::vector<std::string>{});
  };
  const std::vector<Case> cases = {
      {"no", GpuUse::NO, [](GroundRun&, stitching::testing::GpuScript&) {}, 0u,
       [](const GroundRun& run, const stitching::testing::GpuScript& script,
          const quarn::testing::LogCapture&) {
         EXPECT_TRUE(script.events.empty());  // no device was made
         EXPECT_FALSE(run.report.gpuRequested);
         EXPECT_EQ(run.report.gpuFailureReason, "");
       }},
      {"auto with a device that cannot be set up", GpuUse::AUTOMATIC,
       [](GroundRun&, stitching::testing::GpuScript& script) {
         script.deviceNameOnFailure = "half-made device";
         script.setUp = [] { throw std::runtime_error("No vulkan device found"); };
       },
       0u,
       [](const GroundRun& run, const stitching::testing::GpuScript&,
          const quarn::testing::LogCapture& log) {
         EXPECT_TRUE(run.report.gpuRequested);
         EXPECT_FALSE(run.report.gpuUsed);
         EXPECT_EQ(run.report.gpuDevice, "half-made device");
         EXPECT_EQ(run.report.gpuFailureReason, "Unknown GPU failure reason");
         EXPECT_EQ(log.count(LogLevel::NOTICE, "GPU processing failed: No vulkan device found"),
                   1u);
         EXPECT_EQ(log.count(LogLevel::WARNING, "Falling back to CPU processing."), 1u);
       }},
      {"a robust blend beyond the device's attachments", GpuUse::AUTOMATIC,
       [](GroundRun& run, stitching::testing::GpuScript& script) {
         run.blender.blenderType = stitching::BlenderType::NADIRS_ROBUST;
         run.blender.numImages = 5;
         script.inputAttachmentLimit = 8;
       },
       0u,
       [](const GroundRun& run, const stitching::testing::GpuScript& script,
          const quarn::testing::LogCapture& log) {
         EXPECT_TRUE(script.cpuBlendingSeen);
         EXPECT_EQ(log.count(LogLevel::WARNING,
                             "GPU deghosting requires 10 shader input attachments but a max of 8 "
                             "is supported. Blending will be done on the CPU."),
                   1u);
         EXPECT_TRUE(run.report.gpuUsed);
         EXPECT_EQ(log.count(LogLevel::NOTICE, "Processing block "), 0u);
       }},
      {"a cancel during the GPU run", GpuUse::AUTOMATIC,
       [](GroundRun& run, stitching::testing::GpuScript& script) {
         for (std::size_t id = 0; id < run.tiler.numberTiles(); ++id)
           script.tiles.push_back(finishedTile<unsigned short>(run.tiler, id, 1000));
         // answered once the first GPU tile is written, after the colour balance
         run.meshProgress = [&script](float) { return script.handedOut < 2; };
       },
       1u,
       [noOutput](const GroundRun& run, const stitching::testing::GpuScript& script,
                  const quarn::testing::LogCapture& log) {
         EXPECT_TRUE(script.happened("abort"));
         EXPECT_EQ(log.count(LogLevel::WARNING, "Falling back to CPU processing."), 0u);
         EXPECT_EQ(log.count(LogLevel::NOTICE, "Processing block "), 0u);
         noOutput(run);
       }},
      {"auto with finished tiles of another pixel type", GpuUse::AUTOMATIC,
       [](GroundRun& run, stitching::testing::GpuScript& script) {
         for (std::size_t id = 0; id < run.tiler.numberTiles(); ++id)
           script.tiles.push_back(finishedTile<unsigned char>(run.tiler, id, 200));
       },
       0u,
       [](const GroundRun& run, const stitching::testing::GpuScript& script,
          const quarn::testing::LogCapture& log) {
         EXPECT_TRUE(script.happened("start"));
         EXPECT_TRUE(run.report.gpuRequested);
         EXPECT_FALSE(run.report.gpuUsed);
         EXPECT_EQ(run.report.gpuFailureReason, "Unknown GPU failure reason");
         EXPECT_EQ(
             log.count(LogLevel::NOTICE, "GPU processing failed: GPU tile 0 has storage type"), 1u);
         EXPECT_EQ(log.count(LogLevel::WARNING, "Falling back to CPU processing."), 1u);
       }},
      {"yes with a run that fails", GpuUse::YES,
       [](GroundRun&, stitching::testing::GpuScript& script) {
         script.fails = true;
         script.error = "Sampling step failed";
       },
       5u,
       [noOutput](const GroundRun& run, const stitching::testing::GpuScript&,
                  const quarn::testing::LogCapture& log) {
         EXPECT_EQ(run.report.gpuFailureReason, "Sampling step failed");
         EXPECT_EQ(log.count(LogLevel::WARNING, "Falling back to CPU processing."), 0u);
         EXPECT_EQ(log.count(LogLevel::NOTICE, "Processing block "), 0u);
         noOutput(run);
       }},
  };
  GroundRun reference16, referenceFloat;
  reference16.convertCaptures<unsigned short>(257.0);
  referenceFloat.convertCaptures<float>(1.0 / 255.0);
  ASSERT_EQ(reference16.composeOnMesh<unsigned short>(2, GpuUse::NO), 0u);
  ASSERT_EQ(referenceFloat.composeOnMesh<float>(2, GpuUse::NO), 0u);
  for (const Case& c : cases) {
    for (const bool sixteen : {true, false}) {
      // uncorrected float captures have no GPU pixel format: only the cases before a run is made
      if (!sixteen && c.name != "no" && c.name != "auto with a device that cannot be set up")
        continue;
      SCOPED_TRACE(c.name + (sixteen ? " uint16" : " float"));
      GroundRun run;
      if (sixteen)
        run.convertCaptures<unsigned short>(257.0);
      else
        run.convertCaptures<float>(1.0 / 255.0);
      auto script = std::make_shared<stitching::testing::GpuScript>();
      run.gpu.backend = stitching::testing::scriptedBackend(script);
      c.set(run, *script);
      const quarn::testing::LogCapture log;
      const std::uint32_t status = sixteen ? run.composeOnMesh<unsigned short>(2, c.use)
                                           : run.composeOnMesh<float>(2, c.use);
      EXPECT_EQ(status, c.status);
      c.check(run, *script, log);
      if (c.status != 0u || run.report.gpuUsed) continue;  // the CPU's files otherwise
      const GroundRun& reference = sixteen ? reference16 : referenceFloat;
      for (const char* name : {"mosaic.tif", "dsm.tif"})
        EXPECT_TRUE(bytesOf(run.path(name)) == bytesOf(reference.path(name))) << name;
    }
  }
}

// A ".vrt" beside the orthomosaic that the run did not write is left as it was, after a GPU run
// on the mesh and after a CPU one.
TEST(Composition, aVrtBesideTheOrthomosaicThatTheRunDidNotWriteIsKept) {
  for (const auto use : {stitching::Settings::GpuUse::YES, stitching::Settings::GpuUse::NO}) {
    SCOPED_TRACE(use == stitching::Settings::GpuUse::YES ? "GPU" : "CPU");
    GroundRun run;
    run.convertCaptures<unsigned short>(257.0);
    auto script = std::make_shared<stitching::testing::GpuScript>();
    for (std::size_t id = 0; id < run.tiler.numberTiles(); ++id)
      script->tiles.push_back(finishedTile<unsigned short>(run.tiler, id, 1000));
    run.gpu.backend = stitching::testing::scriptedBackend(script);
    const std::string sibling = run.path("mosaic.vrt");
    std::ofstream(sibling) << "<VRTDataset>the user's own</VRTDataset>";
    ASSERT_EQ(run.composeOnMesh<unsigned short>(2, use), 0u);
    EXPECT_EQ(script->happened("start"), use == stitching::Settings::GpuUse::YES);
    EXPECT_EQ(bytesOf(sibling), "<VRTDataset>the user's own</VRTDataset>");
    EXPECT_EQ(stitching::testing::gdalInfo(run.path("mosaic.tif"))["bands"][0]["type"], "UInt16");
  }
}

// An elevation raster that cannot be created ends the 16-bit and float mesh runs with the
// writer's error before any tile is composed, and no orthomosaic is left.
TEST(Composition, anElevationPathInAReadOnlyPlaceEndsTheTypedMeshRunsBeforeAnyTile) {
  std::vector<std::string> folders = {"/proc"};  // read-only for every user, root too
  const velmora::sys::testing::TemporaryFolder locked;
  std::filesystem::permissions(
      locked.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::access(locked.path().c_str(), W_OK) != 0) folders.push_back(locked.path());
  for (const std::string& folder : folders)
    for (const bool sixteen : {true, false}) {
      SCOPED_TRACE(folder + (sixteen ? " uint16" : " float"));
      GroundRun run;
      if (sixteen)
        run.convertCaptures<unsigned short>(257.0);
      else
        run.convertCaptures<float>(1.0 / 255.0);
      run.elevationPath = folder + "/dsm.tif";
      const quarn::testing::LogCapture log;
      const auto compose = [&run, sixteen] {
        const auto no = stitching::Settings::GpuUse::NO;
        if (sixteen)
          run.composeOnMesh<unsigned short>(2, no);
        else
          run.composeOnMesh<float>(2, no);
      };
      const std::string message =
          quarn::testing::messageOf<quarn::imageio::FileAccessError>(compose);
      EXPECT_NE(message.find(folder + "/dsm.tif"), std::string::npos) << message;
      EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, "Processing block "), 0u);
      EXPECT_EQ(outputsOf(run), std::vector<std::string>{});
      EXPECT_FALSE(std::filesystem::exists(run.elevationPath));
    }
  std::filesystem::permissions(locked.path(), std::filesystem::perms::owner_all);
}

}  // namespace
