// The int composition on the ground mesh: samples beyond single precision, bad input, the GPU
// path that refuses int pixels, and brighton's Int32 copies against their 8-bit originals.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/UnreadableCaptureError.h"
#include "Meridane/stitching/src/gpuStitchingProcessing.h"
#include "Meridane/stitching/testing/BrightonCopies.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/MeshCpuRun.h"
#include "Meridane/stitching/testing/MeshRun.h"
#include "Meridane/stitching/testing/ScriptedGpuBackend.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
namespace image = quarn::image;
using quarn::log::LogLevel;
using stitching::testing::MeshRun;
using stitching::testing::Pixels;

constexpr int kOpaque = std::numeric_limits<int>::max();
constexpr long kRows = 240;
constexpr long kCols = 320;

// Three bands of constant values that single precision cannot hold.
constexpr std::array<int, 3> kLarge = {(1 << 30) + 1, (1 << 24) + 1, kOpaque - 5};

// Four nadir Int32 captures from 20 m, 6 m apart, each of the constant bands kLarge, over a
// mosaic of 16 x 7 m at 4 cm in tiles of 128; `offset` moves the captures away from it.
struct LargeValueScene {
  const velmora::sys::testing::TemporaryFolder folder;
  MeshRun run;

  explicit LargeValueScene(double offset = 0.0) : run(captures(offset), tiler()) {
    run.colorBalance.enable = false;
    run.threads = 2;
  }

  stitching::CameraMap captures(double offset) const {
    GDALAllRegister();
    stitching::CameraMap cameras;
    const std::vector<Eigen::Vector2d> positions = {{-5, 1}, {1, 1}, {7, 1}, {1, -2}};
    for (std::size_t i = 0; i < positions.size(); ++i) {
      image::Image<int> capture;
      capture.allocate(3, kRows, kCols, true, 0);
      for (std::size_t b = 0; b < 3; ++b) capture.layers[b].data.setConstant(kLarge[b]);
      const std::string name = folder.file("capture" + std::to_string(i));
      EXPECT_TRUE(quarn::imageio::saveImage(capture, name + "_0.tif"));
      stitching::testing::CameraSetup setup;
      setup.position = Eigen::Vector3d(positions[i].x() + offset, positions[i].y(), 20.0);
      setup.focal = 500.0;
      setup.rows = kRows;
      setup.cols = kCols;
      setup.storageType = image::StorageType::INT32;
      cameras[i] = stitching::testing::makeCamera(setup, name);
    }
    return cameras;
  }

  static stitching::Tiler tiler() {
    Eigen::Matrix3d m;
    m << 0.04, 0, -8.0, 0, -0.04, 3.5, 0, 0, 1;
    return stitching::Tiler(175, 400, 128, 128, "EPSG:32615", m);
  }

  std::string out() const { return folder.file("out"); }
  std::uint32_t compose() {
    std::filesystem::create_directories(out());
    return run.composeOnMesh<int>(out());
  }
  std::vector<std::string> outputs() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(out()))
      found.push_back(entry.path().filename().string());
    return found;
  }
};

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Kernel sums of samples beyond 2^24 are exact: with the nearest capture alone every covered
// pixel holds its capture's value, whatever the thread count; a blend of two captures is made in
// single precision, within its relative rounding. The alpha is the opaque int.
TEST(MeshInt32Composition, samplesBeyondSinglePrecisionComposeExactly) {
  struct Case {
    stitching::BlenderType blender;
    unsigned long threads;
    double relativeError;
  };
  for (const Case& c :
       {Case{stitching::BlenderType::NONE, 1, 0.0}, Case{stitching::BlenderType::NONE, 8, 0.0},
        Case{stitching::BlenderType::WINDOW, 8, 1.0 / (1 << 23)}}) {
    SCOPED_TRACE(stitching::blenderTypeToString(c.blender) + " " + std::to_string(c.threads));
    LargeValueScene scene;
    scene.run.threads = c.threads;
    scene.run.blender.blenderType = c.blender;
    ASSERT_EQ(scene.compose(), 0u);
    const std::string mosaic = scene.out() + "/mosaic.tif";
    const Pixels alpha = stitching::testing::readBand(mosaic, 4);
    ASSERT_EQ(alpha.rows(), 175);
    EXPECT_TRUE((alpha == double(kOpaque)).all());
    EXPECT_NEAR(scene.run.report.coverage, 1.0, 1e-12);
    for (int b = 0; b < 3; ++b) {
      SCOPED_TRACE(b);
      const double value = kLarge[std::size_t(b)];
      const Pixels band = stitching::testing::readBand(mosaic, b + 1);
      if (c.relativeError == 0.0) {
        EXPECT_EQ(static_cast<long long>(band.minCoeff()), kLarge[std::size_t(b)]);
        EXPECT_EQ(static_cast<long long>(band.maxCoeff()), kLarge[std::size_t(b)]);
      } else {
        EXPECT_LE((band - value).abs().maxCoeff(), value * c.relativeError);
      }
    }
  }
}

// Bad input ends with a clear error or status and writes no mosaic: no worker thread (on the DSM
// entry as on the mesh's), a capture that cannot be read (with one worker and with eight), a
// balance with no capture over the mosaic.
TEST(MeshInt32Composition, badInputEndsWithAStatusAndWritesNoMosaic) {
  for (bool onMesh : {true, false}) {
    SCOPED_TRACE(onMesh ? "mesh" : "dsm");
    LargeValueScene scene;
    scene.run.threads = 0;
    std::filesystem::create_directories(scene.out());
    const std::string message = quarn::testing::messageOf<stitching::InvalidInputError>([&] {
      if (onMesh)
        scene.run.composeOnMesh<int>(scene.out());
      else
        scene.run.compose<int>(scene.out());
    });
    EXPECT_EQ(message, "The thread count must be at least 1");
    EXPECT_EQ(scene.outputs(), std::vector<std::string>{});
  }

  for (unsigned long threads : {1UL, 8UL}) {
    SCOPED_TRACE(threads);
    LargeValueScene scene;
    scene.run.threads = threads;
    const std::string broken = scene.run.cameras.at(1)->filenames().at(0);
    std::filesystem::resize_file(broken, 100);
    const quarn::testing::LogCapture log;
    try {
      scene.compose();
      ADD_FAILURE() << "no exception";
    } catch (const stitching::UnreadableCaptureError& error) {
      EXPECT_EQ(error.what(), "Failed to read image from file(s) " + broken);
      EXPECT_EQ(error.files(), scene.run.cameras.at(1)->filenames());
    }
    EXPECT_EQ(log.count(LogLevel::ERROR, "Failed to read image from file(s) " + broken), 1u);
    EXPECT_FALSE(std::filesystem::exists(scene.out() + "/mosaic.tif"));
  }

  LargeValueScene away(1000.0);
  away.run.colorBalance.enable = true;
  const quarn::testing::LogCapture log;
  EXPECT_EQ(away.compose(), 7u);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Failed to compute image gsds"), 1u);
  EXPECT_EQ(
      log.count(LogLevel::NOTICE, "Color balance failed. You may use Full Blending to skip color"),
      1u);
  EXPECT_EQ(away.outputs(), std::vector<std::string>{});
}

// The GPU run has no int pixel format: "no" makes no device; "auto" falls back to the CPU's
// files and says why, also when no tile was mapped for the GPU; "yes" ends with 5 and no CPU run.
TEST(MeshInt32Composition, theGpuPathRefusesIntPixelsAndFallsBackUnlessForced) {
  LargeValueScene reference;
  ASSERT_EQ(reference.compose(), 0u);
  const Pixels referenceBand = stitching::testing::readBand(reference.out() + "/mosaic.tif", 1);
  struct Case {
    const char* name;
    stitching::Settings::GpuUse use;
    bool balance;  // fills the tile map the GPU run covers
    std::uint32_t status;
    bool deviceMade;
  };
  using Use = stitching::Settings::GpuUse;
  for (const Case& c :
       {Case{"no", Use::NO, true, 0u, false}, Case{"auto", Use::AUTOMATIC, true, 0u, true},
        Case{"auto, nothing mapped", Use::AUTOMATIC, false, 0u, true},
        Case{"yes", Use::YES, true, 5u, true}}) {
    SCOPED_TRACE(c.name);
    LargeValueScene scene;
    scene.run.colorBalance.enable = c.balance;
    scene.run.useGpu = c.use;
    auto script = std::make_shared<stitching::testing::GpuScript>();
    std::size_t devices = 0;
    scene.run.gpu.backend = [&devices, script]() -> std::unique_ptr<stitching::GpuBackend> {
      ++devices;
      return std::make_unique<stitching::testing::ScriptedGpuBackend>(script);
    };
    const quarn::testing::LogCapture log;
    EXPECT_EQ(scene.compose(), c.status);
    EXPECT_EQ(devices > 0, c.deviceMade);
    EXPECT_EQ(scene.run.report.gpuRequested, c.use != Use::NO);
    EXPECT_FALSE(scene.run.report.gpuUsed);
    EXPECT_FALSE(script->happened("start"));
    const std::size_t cpuRuns = log.count(LogLevel::NOTICE, "Processing block ");
    if (c.status == 5u) {
      EXPECT_EQ(cpuRuns, 0u);
      EXPECT_FALSE(std::filesystem::exists(scene.out() + "/mosaic.tif"));
      continue;
    }
    EXPECT_GT(cpuRuns, 0u);
    if (c.use == Use::AUTOMATIC) {
      EXPECT_EQ(log.count(LogLevel::WARNING, "Falling back to CPU processing."), 1u);
      if (c.balance) {
        EXPECT_EQ(log.count(LogLevel::NOTICE,
                            "GPU processing failed: Invalid image format for GPU stitching"),
                  1u);
      }
    }
    EXPECT_TRUE(
        (stitching::testing::readBand(scene.out() + "/mosaic.tif", 1) == referenceBand).all());
  }
}

// The CPU driver of the int mesh instance: a cancel ends with 1 and its NOTICE and leaves no
// mosaic; with balance off one worker (Deghost) and four write bit-identical files.
TEST(MeshInt32Composition, theCpuDriverCancelsCleanlyAndComposesAlikeInBothModes) {
  LargeValueScene cancelled;
  int calls = 0;
  cancelled.run.progress = [&calls](float) { return ++calls < 3; };
  const quarn::testing::LogCapture log;
  EXPECT_EQ(cancelled.compose(), 1u);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "StitchingPipeline failed, reporting user cancelled"), 1u);
  EXPECT_FALSE(std::filesystem::exists(cancelled.out() + "/mosaic.tif"));

  LargeValueScene parallel, sequential;
  sequential.run.deghost = true;
  parallel.run.blender.blenderType = sequential.run.blender.blenderType =
      stitching::BlenderType::WINDOW;
  ASSERT_EQ(parallel.compose(), 0u);
  ASSERT_EQ(sequential.compose(), 0u);
  for (const char* name : {"mosaic.tif", "dsm.tif"})
    EXPECT_TRUE(bytesOf(parallel.out() + "/" + name) == bytesOf(sequential.out() + "/" + name))
        << name;
}

// The CPU path's steps, except that the orthomosaic write of the third tile fails.
struct ThirdWriteFails {
  template <typename T, typename G>
  static stitching::SampleTileTask sample(const stitching::CpuStepInputs& inputs) {
    return stitching::CpuTileSteps::sample<T, G>(inputs);
  }
  template <typename T, typename G>
  static stitching::BlendTileTask<T, G> blend(const stitching::CpuStepInputs& inputs) {
    stitching::BlendedTileWriters<T, G> writers = stitching::makeTileWriters<T, G>(inputs);
    writers.writeOrthomosaic = [write = writers.writeOrthomosaic,
                                writes =
                                    std::make_shared<int>(0)](stitching::TileData<T, G>& tile) {
      return ++*writes == 3 ? quarn::stitching::CompositionStatus::WRITE_FAILED : write(tile);
    };
    return stitching::BlendTileTask<T, G>(inputs.settings, inputs.context, inputs.balance,
                                          std::move(writers), inputs.outputs.countedPixels);
  }
};

constexpr const char* kForeignVrt = "<VRTDataset>not this run's</VRTDataset>";

// The CPU driver of the int mesh instance over five of the scene's eight tiles, debug tiles on:
// a write that fails at the third tile ends the run with 4, leaves no output and no VRT (an
// older one of the run's name stays) and no coverage or step durations; no tile at all gives 0,
// no progress call, nothing covered and no VRT.
TEST(MeshInt32Composition, theCpuDriverEndsAsItsTilesEnd) {
  struct Case {
    const char* name;
    std::vector<unsigned long> tiles;
    bool failingWrite;
    std::int32_t status;
    std::vector<std::string> outputs;
    bool vrtWritten;
  };
  const std::vector<unsigned long> five = {0, 1, 2, 3, 4};
  for (const Case& c :
       {Case{"five tiles", five, false, 0, {"debug", "dsm.tif", "mosaic.tif"}, true},
        Case{"the third write fails",
             five,
             true,
             static_cast<std::int32_t>(toNumber(quarn::stitching::CompositionStatus::WRITE_FAILED)),
             {"debug"},
             false},
        Case{"no tile", {}, false, 0, {"debug", "dsm.tif"}, false}}) {
    SCOPED_TRACE(c.name);
    LargeValueScene scene;
    stitching::testing::MeshCpuRun run(scene.run.cameras, scene.run.tiler, scene.run.mesh);
    run.threads = 2;
    run.tiles = c.tiles;
    const std::string debug = scene.out() + "/debug";
    std::filesystem::create_directories(debug);
    run.colorBalance.debugTilesPath = debug;
    std::ofstream(debug + "/mapping_0.vrt") << kForeignVrt;
    std::size_t calls = 0;
    run.progress = [&calls](float) { return ++calls > 0; };

    const std::int32_t status = c.failingWrite ? run.compose<int, ThirdWriteFails>(scene.out())
                                               : run.compose<int>(scene.out());
    EXPECT_EQ(status, c.status);
    std::vector<std::string> outputs = scene.outputs();
    std::sort(outputs.begin(), outputs.end());
    EXPECT_EQ(outputs, c.outputs);
    EXPECT_EQ(bytesOf(debug + "/mapping_0.vrt") != kForeignVrt, c.vrtWritten);
    if (!c.vrtWritten) {
      for (const auto& entry : std::filesystem::directory_iterator(debug))
        EXPECT_TRUE(entry.path().extension() != ".vrt" ||
                    entry.path().filename() == "mapping_0.vrt")
            << entry.path();
    }
    const bool composed = c.status == 0 && !c.tiles.empty();
    EXPECT_EQ(run.coverage > 0.0, composed);
    EXPECT_EQ(!run.durations.empty(), composed);
    EXPECT_EQ(calls > 0, !c.tiles.empty());
  }
}

// Of the VRT files where a mesh run may write, the run replaces those it writes and keeps every
// other one: the orthomosaic's ".vrt" sibling (the mosaic is one file), the debug VRTs of sets
// and indexes it has no tile of, all of them when the GPU run refuses int pixels and no CPU run
// follows, and all of them when a debug folder lies outside the orthomosaic's folder.
TEST(MeshInt32Composition, aRunReplacesOnlyTheVrtFilesItWrites) {
  using Use = stitching::Settings::GpuUse;
  struct Case {
    const char* name;
    Use use;
    bool debugOutside;
    std::uint32_t status;  // 99: refused with InvalidInputError
  };
  // the VRTs the run writes, each by the name its tiles start with
  const std::vector<std::pair<std::string, std::string>> written = {
      {"mapping_0.vrt", "mapping_0_"}, {"moving_objects_debug.vrt", "moving_objects_debug_"}};
  const std::vector<std::string> foreign = {"mapping_9.vrt", "gpu_mapping_0.vrt", "notes.vrt"};
  for (const Case& c :
       {Case{"CPU", Use::NO, false, 0u}, Case{"GPU auto", Use::AUTOMATIC, false, 0u},
        Case{"GPU yes", Use::YES, false, 5u}, Case{"debug folder outside", Use::NO, true, 99u}}) {
    SCOPED_TRACE(c.name);
    LargeValueScene scene;
    scene.run.useGpu = c.use;
    scene.run.gpu.backend =
        stitching::testing::scriptedBackend(std::make_shared<stitching::testing::GpuScript>());
    scene.run.blender.blenderType = stitching::BlenderType::NADIRS_ROBUST;
    scene.run.blender.numImages = 2;
    std::filesystem::create_directories(scene.out());
    const std::string debug =
        c.debugOutside ? scene.folder.file("elsewhere") : scene.out() + "/debug";
    std::filesystem::create_directories(debug);
    scene.run.colorBalance.debugTilesPath = debug;
    scene.run.blender.movingObjectsDebugPath = debug;
    const std::string sibling = scene.out() + "/mosaic.vrt";
    std::ofstream(sibling) << kForeignVrt;
    for (const auto& [name, tiles] : written) std::ofstream(debug + "/" + name) << kForeignVrt;
    for (const std::string& name : foreign) std::ofstream(debug + "/" + name) << kForeignVrt;

    if (c.status == 99u) {
      const std::string message = quarn::testing::messageOf<stitching::InvalidInputError>(
          [&] { scene.run.composeOnMesh<int>(scene.out()); });
      EXPECT_NE(message.find("is not inside the orthomosaic's folder"), std::string::npos)
          << message;
    } else {
      EXPECT_EQ(scene.run.composeOnMesh<int>(scene.out()), c.status);
    }
    EXPECT_EQ(bytesOf(sibling), kForeignVrt);
    for (const std::string& name : foreign)
      EXPECT_EQ(bytesOf(debug + "/" + name), kForeignVrt) << name;
    for (const auto& [name, tiles] : written) {
      const std::string bytes = bytesOf(debug + "/" + name);
      if (c.status != 0u) {
        EXPECT_EQ(bytes, kForeignVrt) << name;
        continue;
      }
      // a mosaic over this run's tiles
      EXPECT_NE(bytes.find(tiles), std::string::npos) << name << ": " << bytes.substr(0, 200);
      EXPECT_EQ(stitching::testing::gdalInfo(debug + "/" + name)["driverShortName"], "VRT") << name;
    }
  }
}

// A 2-image robust blend of an int tile left to the CPU by the GPU run: image 0 weighs in the
// left half, image 1 in the right; the run mapped nothing in the tile's first row.
struct UnblendedIntTile {
  stitching::Tiler tiler = LargeValueScene::tiler();
  stitching::Tiler::TileInfo info = tiler.getTileInfo(0);
  stitching::CameraMap cameras;
  stitching::BlenderParameters blender;
  quarn::vulkan::TileResults results;
  std::unique_ptr<image::ImageBase> tile;

  UnblendedIntTile() {
    stitching::testing::CameraSetup setup;
    setup.storageType = image::StorageType::INT32;
    cameras = stitching::testing::makeCameras({setup, setup});
    blender.blenderType = stitching::BlenderType::NADIRS_ROBUST;
    blender.numImages = 2;
    for (const int value : {1000003, 7}) {
      auto mapped = std::make_unique<image::Image<int>>();
      mapped->allocate(3, info.height, info.width, true, value);
      results.nearestImages.push_back(std::move(mapped));
    }
    stitching::WeightMap left = stitching::WeightMap::Zero(info.height, info.width);
    left.leftCols(info.width / 2).setConstant(65535);
    results.blendWeights = {left, 65535 - left};
    results.nearestMaps = {quarn::vulkan::MappingArray::Zero(info.height, info.width)};
    results.nearestMaps[0].row(0).setConstant(-1);
  }

  void blend() {
    stitching::blendGpuTilesOnCpu<int, stitching::MeshGroundModel>(tile, results, cameras, blender,
                                                                   info, 0, 2, 0.04);
  }
};

TEST(MeshInt32Composition, aGpuTileLeftUnblendedIsBlendedOnTheCpuWithAnIntAlpha) {
  UnblendedIntTile robust;
  robust.blend();
  const auto& blended = image::imageCast<int>(*robust.tile);
  ASSERT_EQ(blended.layers.size(), 4u);
  EXPECT_EQ(blended.layers[1].data(10, 0), 1000003);
  EXPECT_EQ(blended.layers[1].data(10, robust.info.width - 1), 7);
  EXPECT_EQ(blended.layers[3].data(0, 10), 0);
  EXPECT_EQ(blended.layers[3].data(1, 10), kOpaque);

  struct Case {
    const char* name;
    std::function<void(UnblendedIntTile&)> change;
    std::string error;
  };
  const Case cases[] = {
      {"window blender",
       [](UnblendedIntTile& t) { t.blender.blenderType = stitching::BlenderType::WINDOW; },
       "CPU blending not implemented for blender type Window"},
      {"no mapping array", [](UnblendedIntTile& t) { t.results.nearestMaps.clear(); },
       "GPU tile 0 lacks the per-image results of its 2 blender inputs"},
      {"a mapping of another size",
       [](UnblendedIntTile& t) {
         t.results.nearestMaps[0] = quarn::vulkan::MappingArray::Zero(3, 3);
       },
       "GPU tile 0 lacks the per-image results of its 2 blender inputs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnblendedIntTile run;
    c.change(run);
    try {
      run.blend();
      ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
      EXPECT_EQ(error.what(), c.error);
    }
    EXPECT_EQ(run.tile, nullptr);  // nothing half-blended is handed on
  }
}

// GDAL's warnings while opening a raster and reading its bands.
std::vector<std::string> warningsReading(const std::string& path) {
  static std::vector<std::string> warnings;
  warnings.clear();
  CPLPushErrorHandler([](CPLErr level, CPLErrorNum, const char* message) {
    if (level >= CE_Warning) warnings.emplace_back(message);
  });
  {
    std::unique_ptr<GDALDataset> dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER));
    if (dataset) {
      std::vector<int> row(std::size_t(dataset->GetRasterXSize()));
      for (int b = 1; b <= dataset->GetRasterCount(); ++b)
        for (int r = 0; r < dataset->GetRasterYSize(); ++r)
          if (dataset->GetRasterBand(b)->RasterIO(GF_Read, 0, r, int(row.size()), 1, row.data(),
                                                  int(row.size()), 1, GDT_Int32, 0, 0) != CE_None)
            break;
    }
  }
  CPLPopErrorHandler();
  return warnings;
}

// One brighton run on the level mesh at 20 cm in tiles of 256, as pixels of T.
struct BrightonMeshRun {
  const velmora::sys::testing::TemporaryFolder folder;
  MeshRun run;
  std::size_t blocks = 0;

  BrightonMeshRun(stitching::CameraMap cameras, bool balance)
      : run(std::move(cameras),
            stitching::testing::tilerOver(stitching::testing::brightonCameras(utm()), 0.2, 0.0, 256,
                                          stitching::testing::kBrightonProjection)) {
    run.colorBalance.enable = balance;
  }
  static quarn::coordinates::ProjectedCoordinates utm() {
    return quarn::coordinates::ProjectedCoordinates(stitching::testing::kBrightonProjection);
  }
  std::string mosaic() const { return folder.file("mosaic.tif"); }

  template <typename T>
  void compose() {
    const quarn::testing::LogCapture log;
    ASSERT_EQ(run.composeOnMesh<T>(folder.path()), 0u);
    blocks = log.count(LogLevel::NOTICE, "Processing block ");
  }
};

// Brighton's Int32 copies on the mesh hold their 8-bit originals' samples on the same poses:
// the same coverage, covered fraction and tiles; balance off the same samples, balance on
// within 1 DN where the 8-bit run does not clamp at 255; an opaque int alpha, read without a
// warning.
TEST(MeshInt32Composition, theBrightonCopiesComposeAsTheirEightBitOriginals) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  const auto utm = BrightonMeshRun::utm();
  for (bool balance : {false, true}) {
    SCOPED_TRACE(balance ? "balance on" : "balance off");
    BrightonMeshRun eight(stitching::testing::brightonCameras(utm), balance);
    BrightonMeshRun wide(stitching::testing::brightonCameras(
                             utm, stitching::testing::brightonCopies(image::StorageType::INT32),
                             image::StorageType::INT32),
                         balance);
    eight.compose<unsigned char>();
    wide.compose<int>();

    EXPECT_EQ(wide.blocks, eight.blocks);
    EXPECT_GT(eight.blocks, 0u);
    EXPECT_NEAR(wide.run.report.coverage, eight.run.report.coverage, 1e-12);
    EXPECT_GT(eight.run.report.coverage, 0.2);
    EXPECT_EQ(warningsReading(wide.mosaic()), std::vector<std::string>{});
    const nlohmann::json info = stitching::testing::gdalInfo(wide.mosaic());
    ASSERT_EQ(info["bands"].size(), 4u);
    EXPECT_EQ(info["bands"][0]["type"], "Int32");
    EXPECT_EQ(info["bands"][3]["colorInterpretation"], "Alpha");

    const Pixels alpha = stitching::testing::readBand(wide.mosaic(), 4);
    const Pixels eightAlpha = stitching::testing::readBand(eight.mosaic(), 4);
    EXPECT_TRUE((alpha == double(kOpaque) || alpha == 0.0).all());
    EXPECT_TRUE(((alpha > 0.0) == (eightAlpha > 0.0)).all());
    const auto covered = alpha > 0.0;
    for (int b = 1; b <= 3; ++b) {
      SCOPED_TRACE(b);
      const Pixels reference = stitching::testing::readBand(eight.mosaic(), b);
      const Pixels difference =
          covered.select((stitching::testing::readBand(wide.mosaic(), b) - reference).abs(), 0.0);
      long beyond = 0, differing = 0;
      for (Eigen::Index i = 0; i < difference.size(); ++i) {
        if (difference(i) != 0.0) ++differing;
        if (difference(i) > 1.0 && reference(i) < 255.0) ++beyond;
      }
      RecordProperty((balance ? "on" : "off") + std::string("Differing") + std::to_string(b),
                     std::to_string(differing));
      // the 8-bit kernel sums in single precision and the int one in double truncate apart at
      // a few integer boundaries
      const double count = static_cast<double>(covered.count());
      if (!balance) {
        EXPECT_LE(difference.maxCoeff(), 1.0);
        EXPECT_LT(static_cast<double>(differing), 1e-4 * count);
      } else {
        EXPECT_LT(static_cast<double>(beyond), 1e-4 * count)
            << "largest difference " << difference.maxCoeff();
      }
    }
  }
}

}  // namespace
