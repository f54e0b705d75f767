// The GPU path of the composition driven by a scripted backend: tiles handed back by the run
// are written as the CPU path writes them; the deghosting decision, the run's control and its
// failures.

#include "Meridane/stitching/src/gpuStitchingProcessing.h"

#include <gdal_priv.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/src/compositionTemplate.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/ScriptedGpuBackend.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Meridane/stitching/testing/TwoCameraScene.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
namespace image = quarn::image;
using quarn::log::LogLevel;
using stitching::Tiler;
using stitching::testing::GpuScript;
using stitching::testing::ScriptedTile;

// The two-camera scene with what a GPU run of it needs: every tile mapped to both cameras.
struct GpuScene : stitching::testing::TwoCameraScene {
  // Starts with the default settings; tests change the blender type and image count before
  // compose, which passes the members on as they then stand.
  stitching::BlenderParameters blender;
  stitching::TileImageMap tileImages;
  // Gives three default functors, one per colour band; the scripted run records this count as
  // balanceBands.
  std::vector<quarn::colorbalance::BalanceFunctor> balance{3};
  stitching::Settings::Gpu gpu;
  // Shared with the backend made from it, so a test can fill it before compose and still read the
  // recorded events and flags after the run and its device are released.
  std::shared_ptr<GpuScript> script = std::make_shared<GpuScript>();
  std::function<bool(float)> progress = [](float) { return true; };
  stitching::TileCallback tileCallback;
  std::string debugTiles;
  // Joined to the folder with a slash in compose, so it may also name a path in a subfolder, as
  // the case of the tile that cannot be written does.
  std::string mosaicName = "mosaic.tif";
  // Set by compose, as is the device name below: the covered share of the mosaic from 0 to 1. It
  // stays 0 when a run is cancelled or fails, while the device name can be set even where compose
  // throws.
  double coverage = 0.0;
  std::string device;

  // The tile ids run from 0 without gaps. The mosaic of 500 by 300 pixels in tiles of 128 has 4
  // columns and 3 rows, so 12 tiles are mapped, each to cameras 0 and 1. With an empty map the
  // driver would fail before asking for a device.
  GpuScene() {
    for (unsigned long id = 0; id < tiler.numberTiles(); ++id) tileImages[id] = {0, 1};
    gpu.backend = stitching::testing::scriptedBackend(script);
  }

  // Composes without pan sharpening. The sharpener is a named local because the other overload
  // takes it by non-const reference.
  stitching::GpuStitchingStatus compose(const std::string& folder) {
    stitching::PanSharpener off{false, false, false};
    return compose(folder, off);
  }
  // Composes unsigned char pixels over the DSM ground model into the mosaic and dsm.tif of the
  // folder. The call changes gpu, coverage and device, so tests build a new scene per case. A mesh
  // cannot be composed through here, as the ground model is a template argument.
  stitching::GpuStitchingStatus compose(const std::string& folder,
                                        stitching::PanSharpener& panSharpener) {
    return stitching::gpuStitchingProcessing<unsigned char, stitching::DsmGroundModel>(
        cameras, ground, nullptr, tiler, balance, tileImages, centers, true, false, blender,
        progress, 2, false, folder + "/" + mosaicName, folder + "/dsm.tif", debugTiles,
        tileCallback, gpu, {}, coverage, device, panSharpener, 0.05, 1.0);
  }
};

// A finished RGB tile of `value` with alpha, transparent in its first row.
std::unique_ptr<image::ImageBase> finishedTile(const Tiler& tiler, std::size_t id,
                                               unsigned char value) {
  const Tiler::TileInfo info = tiler.getTileInfo(id);
  auto tile = std::make_unique<image::Image<unsigned char>>();
  tile->allocate(3, info.height, info.width, true, value);
  // The mask is false in row 0 only, which becomes alpha 0 there and 255 below. In the mosaic this
  // marks rows 0, 128 and 256, so a test can see where each row of tiles begins.
  image::Mask valid = image::Mask::Constant(info.height, info.width, true);
  valid.row(0).setConstant(false);
  image::maskToAlpha(*tile, valid, false);
  return tile;
}

// Queues the tiles in ascending id order and leaves their per-image results empty. That is enough
// while the blending stays on the GPU; once it moves to the CPU, a finished tile without those
// results is an error.
void scriptEveryTile(GpuScene& scene, unsigned char value = 90) {
  for (std::size_t id = 0; id < scene.tiler.numberTiles(); ++id)
    scene.script->tiles.push_back({id, finishedTile(scene.tiler, id, value), {}});
}

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> found;
  // The walk enters subfolders and also yields the folders themselves, by bare name, so an empty
  // debug folder is listed as "debug". Its order is unspecified, hence the sort before a
  // comparison with a fixed list.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    found.push_back(entry.path().filename().string());
  std::sort(found.begin(), found.end());
  return found;
}

// Binary mode keeps line ends unchanged. A file that cannot be opened gives an empty string, so
// two missing files would compare equal unless the caller also checks the size.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GpuStitchingProcessing, tilesOfTheRunAreWrittenWithTheirHeightsAndCoverage) {
  const velmora::sys::testing::TemporaryFolder folder;
  GpuScene scene;
  // Level 2 is what makes validationRequested true below; the default level leaves it false.
  scene.gpu.validationLevel = 2;
  scriptEveryTile(scene);
  const quarn::testing::LogCapture log;
  const stitching::GpuStitchingStatus result = scene.compose(folder.path());
  EXPECT_EQ(result.status, stitching::GpuStatus::COMPOSED);
  EXPECT_EQ(result.message, "");
  EXPECT_EQ(scene.device, "scripted device");
  EXPECT_TRUE(scene.script->validationRequested);
  EXPECT_FALSE(scene.script->cpuBlendingSeen);
  EXPECT_EQ(scene.script->balanceBands, 3u);
  EXPECT_EQ(scene.script->mappedTileCount, 12u);
  // The order counts: the run is joined before it is released, and it is released before the
  // device it was made on.
  EXPECT_EQ(scene.script->events,
            (std::vector<std::string>{"start", "join", "run released", "device released"}));
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Processing 12 tile(s)"), 1u);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Elevation model gsd: "), 1u);

  const stitching::testing::Pixels red = stitching::testing::readBand(folder.file("mosaic.tif"), 1);
  const stitching::testing::Pixels alpha =
      stitching::testing::readBand(folder.file("mosaic.tif"), 4);
  EXPECT_EQ(red(5, 5), 90.0);
  EXPECT_EQ(alpha(0, 5), 0.0);    // first row of tile 0
  EXPECT_EQ(alpha(128, 5), 0.0);  // first row of tile 4
  EXPECT_EQ(alpha(129, 5), 255.0);
  // three transparent rows of 500 pixels
  EXPECT_NEAR(scene.coverage, (300.0 - 3.0) / 300.0, 1e-12);
  const stitching::testing::Pixels heights =
      stitching::testing::readBand(folder.file("dsm.tif"), 1);
  // The last row lies in the third row of tiles, which starts at row 256. It is therefore under
  // valid pixels and must hold the ground's height of 0, not the no-data value.
  EXPECT_EQ(heights(heights.rows() - 1, 0), 0.0);
  EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"dsm.tif", "mosaic.tif"}));
}

// On the mesh the run's tiles are written as on the DSM, and each tile's elevation block holds
// the mesh's heights under its valid pixels and no data under the others.
TEST(GpuStitchingProcessing, onTheMeshEachTileWritesTheMeshHeightsUnderItsValidPixels) {
  const velmora::sys::testing::TemporaryFolder folder;
  GpuScene scene;
  // The mesh covers 40 by 20 m around the origin and so reaches past the mosaic, which spans x
  // from -12.5 to 12.5 and y from -7.5 to 7.5. Its four vertices lie in one plane, so the expected
  // height at a pixel does not depend on which of the two triangles is met.
  quarn::surface::GroundMesh mesh;  // rising 0.1 m per metre east, 2 m at x = 0
  const auto vertex = [&mesh](double x, double y) {
    return mesh.addVertex({Eigen::Vector3d(x, y, 2.0 + 0.1 * x), 0});
  };
  const std::uint64_t a = vertex(-20.0, -10.0), b = vertex(20.0, -10.0), c = vertex(20.0, 10.0),
                      d = vertex(-20.0, 10.0);
  mesh.addFace(a, b, c, {});
  mesh.addFace(a, c, d, {});
  // Drops the scene's DSM input first, so that heights can come from the mesh alone. Only the
  // address of the mesh is stored, so the mesh must live until the call below has returned.
  scene.ground = {};
  scene.ground.mesh = &mesh;
  scriptEveryTile(scene);
  const quarn::testing::LogCapture log;
  stitching::PanSharpener panSharpener{false, false, false};
  // Called directly because compose is bound to DsmGroundModel; the arguments are otherwise the
  // ones compose passes.
  const stitching::GpuStitchingStatus result =
      stitching::gpuStitchingProcessing<unsigned char, stitching::MeshGroundModel>(
          scene.cameras, scene.ground, nullptr, scene.tiler, scene.balance, scene.tileImages,
          scene.centers, true, false, scene.blender, scene.progress, 2, false,
          folder.file("mosaic.tif"), folder.file("dsm.tif"), "", {}, scene.gpu, {}, scene.coverage,
          scene.device, panSharpener, 0.05, 1.0);
  ASSERT_EQ(result.status, stitching::GpuStatus::COMPOSED) << result.message;
  EXPECT_EQ(log.count(LogLevel::ERROR, "DSM loader for GPU not valid"), 0u);
  EXPECT_NEAR(scene.coverage, (300.0 - 3.0) / 300.0, 1e-12);
  const stitching::testing::Pixels heights =
      stitching::testing::readBand(folder.file("dsm.tif"), 1);
  // The size is asserted, not just expected, because the loop below indexes up to row 299 and
  // column 499.
  ASSERT_EQ(heights.rows(), 300);
  ASSERT_EQ(heights.cols(), 500);
  // Rows 0 and 128 are the first of their tiles, 1 and 129 the ones right after, and 299 is the
  // last of the mosaic. The columns fall in the first, second and fourth column of tiles.
  for (const long row : {0L, 1L, 128L, 129L, 299L})
    for (const long col : {0L, 250L, 499L}) {
      SCOPED_TRACE(std::to_string(row) + " " + std::to_string(col));
      const bool firstRowOfATile = row % 128 == 0;
      // Heights are taken at pixel centres, hence the half. Column 250 gives x = -12.5 + 0.05 *
      // 250.5 = 0.025 and so a height of 2.0025 m. The transparent rows hold -10000, the no-data
      // value.
      const double x = -12.5 + 0.05 * (col + 0.5);
      EXPECT_NEAR(heights(row, col), firstRowOfATile ? -10000.0 : 2.0 + 0.1 * x, 1e-4);
    }
}

// How a device's input attachments and indexing decide where deghosting blends.
TEST(GpuStitchingProcessing, deghostingMovesToTheCpuWhenTheDeviceCannotDoIt) {
  // The limit is the number of input attachments the scripted device offers, onCpu the expected
  // decision, and an empty warning means that none may be logged.
  struct Case {
    stitching::BlenderType blender;
    std::uint64_t images;
    std::uint32_t limit;
    bool dynamicIndexing;
    bool onCpu;
    std::string warning;
  };
  const std::string moved = " Blending will be done on the CPU.";
  // A robust blend needs two attachments per image and dynamic indexing. Five images need 10 and
  // exceed 8, four need exactly 8 and still fit, and two need just 4 of 32 but fail for lack of
  // indexing. The other blender types here are held to neither rule: WINDOW and NADIRS stay on the
  // GPU with five images and a limit of 8.
  const std::vector<Case> cases = {
      {stitching::BlenderType::NADIRS_ROBUST, 5, 8, true, true,
       "GPU deghosting requires 10 shader input attachments but a max of 8 is supported." + moved},
      // 5 images fit in 8 attachments only when counted once: each needs samples and weights
      {stitching::BlenderType::NADIRS_ROBUST, 4, 8, true, false, ""},
      {stitching::BlenderType::NADIRS_ROBUST, 2, 32, false, true,
       "GPU deghosting requires dynamic indexing of shader input attachments, which the device "
       "lacks." +
           moved},
      {stitching::BlenderType::WINDOW, 5, 8, false, false, ""},
      {stitching::BlenderType::NADIRS, 5, 8, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(stitching::blenderTypeToString(c.blender) + " " + std::to_string(c.images));
    const velmora::sys::testing::TemporaryFolder folder;
    // A new scene per case, since the driver writes its decision back into gpu.cpuBlending and a
    // value left from one case could hide a wrong one in the next. No tile is scripted, and a run
    // that hands back nothing still ends as COMPOSED.
    GpuScene scene;
    scene.blender.blenderType = c.blender;
    scene.blender.numImages = c.images;
    scene.script->inputAttachmentLimit = c.limit;
    scene.script->dynamicIndexing = c.dynamicIndexing;
    const quarn::testing::LogCapture log;
    EXPECT_EQ(scene.compose(folder.path()).status, stitching::GpuStatus::COMPOSED);
    EXPECT_EQ(scene.script->cpuBlendingSeen, c.onCpu);
    EXPECT_EQ(scene.gpu.cpuBlending, c.onCpu);
    // Counting the warnings of any text first makes sure that no other one comes with the expected
    // one, and that a case without a warning is silent.
    EXPECT_EQ(log.count(LogLevel::WARNING), c.warning.empty() ? 0u : 1u);
    if (!c.warning.empty()) {
      EXPECT_EQ(log.count(LogLevel::WARNING, c.warning), 1u);
    }
    // every blender is balanced on the GPU, as on the CPU
    EXPECT_EQ(scene.script->balanceBands, 3u);
  }
}

// A 2-image robust blend of a tile whose left half only image 0 weighs and whose right half only
// image 1; the run mapped nothing in the tile's first row.
TEST(GpuStitchingProcessing, aTileLeftUnblendedIsBlendedHereWithAlphaFromTheMapping) {
  const velmora::sys::testing::TemporaryFolder folder;
  GpuScene scene;
  scene.blender.blenderType = stitching::BlenderType::NADIRS_ROBUST;
  scene.blender.numImages = 2;
  // Two images need 4 attachments, so a limit of 3 moves the blending to the CPU. The driver then
  // works from the per-image results of the tile.
  scene.script->inputAttachmentLimit = 3;
  const Tiler::TileInfo info = scene.tiler.getTileInfo(0);
  // The finished tile in it stays null. The results filled in below are what tells an unblended
  // tile from an empty one.
  ScriptedTile scripted;
  scripted.tileId = 0;
  for (const unsigned char value : {100, 200}) {
    auto mapped = std::make_unique<image::Image<unsigned char>>();
    mapped->allocate(3, info.height, info.width, true, value);
    scripted.results.nearestImages.push_back(std::move(mapped));
  }
  // 65535 is the full weight, and the two maps add up to it at each pixel. The left half is thus
  // purely the 100 of image 0 and the right half purely the 200 of image 1, with no mixed values
  // to round.
  stitching::WeightMap left = stitching::WeightMap::Zero(info.height, info.width);
  left.leftCols(info.width / 2).setConstant(65535);
  scripted.results.blendWeights = {left, 65535 - left};
  scripted.results.nearestMaps = {quarn::vulkan::MappingArray::Zero(info.height, info.width)};
  // A -1 marks a pixel to which nothing was mapped. The weights are full in row 0 as well, so the
  // alpha of 0 expected there can only come from this map.
  scripted.results.nearestMaps[0].row(0).setConstant(-1);
  scene.script->tiles.push_back(std::move(scripted));

  ASSERT_EQ(scene.compose(folder.path()).status, stitching::GpuStatus::COMPOSED);
  const std::string mosaic = folder.file("mosaic.tif");
  const stitching::testing::Pixels green = stitching::testing::readBand(mosaic, 2);
  const stitching::testing::Pixels alpha = stitching::testing::readBand(mosaic, 4);
  EXPECT_EQ(green(10, 0), 100.0);
  EXPECT_EQ(green(10, info.width - 1), 200.0);
  EXPECT_EQ(alpha(0, 10), 0.0);
  EXPECT_EQ(alpha(1, 10), 255.0);
  // Band 4 must also be declared as alpha in the file, not just hold the right values; the JSON
  // list counts from 0, hence index 3.
  EXPECT_EQ(stitching::testing::gdalInfo(mosaic)["bands"][3]["colorInterpretation"], "Alpha");
}

TEST(GpuStitchingProcessing, resultsThatDoNotFitTheMosaicAreClearErrorsThatStopTheRun) {
  struct Case {
    const char* name;
    std::function<void(GpuScene&)> script;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"a 16-bit tile in an 8-bit mosaic",
       [](GpuScene& scene) {
         // The tile queued before this one fits the mosaic, so the error meets a run that has
         // already delivered something. The storage types are compared: 1 for the unsigned short
         // pixels here, 0 for the unsigned char mosaic.
         auto tile = std::make_unique<image::Image<unsigned short>>();
         tile->allocate(3, 128, 128, true, 7);
         scene.script->tiles.push_back({0, std::move(tile), {}});
       },
       "GPU tile 0 has storage type 1, the mosaic 0"},
      {"an unblended tile without its per-image results",
       [](GpuScene& scene) {
         // With one attachment the blending moves to the CPU, where a finished tile does not
         // replace the per-image results. Tile 1, queued first by the loop below, has none, so the
         // error names it and not the tile 0 queued here.
         scene.blender.blenderType = stitching::BlenderType::NADIRS_ROBUST;
         scene.script->inputAttachmentLimit = 1;
         scene.script->tiles.push_back({0, nullptr, {}});
       },
       "GPU tile 1 lacks the per-image results of its 2 blender inputs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const velmora::sys::testing::TemporaryFolder folder;
    GpuScene scene;
    // Queued before the case adds its own tile, so it is the first result the driver fetches.
    scene.script->tiles.push_back({1, finishedTile(scene.tiler, 1, 50), {}});
    c.script(scene);
    try {
      scene.compose(folder.path());
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), c.error);
    }
    // An exception in the driver must not leave the run working behind it: the run is told to
    // abort and is joined before the error reaches the caller. The rasters begun by then are
    // removed as well.
    EXPECT_TRUE(scene.script->happened("abort"));
    EXPECT_TRUE(scene.script->happened("join"));
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{});
  }
}

TEST(GpuStitchingProcessing, stopsAndFailuresLeaveNoFilesAndNoIndexes) {
  // The message is what the returned status carries, while the error is the line in the log. They
  // differ for a run that failed on its threads, where the log has a general line and the message
  // the run's own reason.
  struct Case {
    const char* name;
    std::function<void(GpuScene&)> script;
    stitching::GpuStatus status;
    std::string message;
    std::string error;  // the driver's ERROR line
    bool aborted;
  };
  // Only the first two cases stop a run that is still working, so only they expect an abort. In
  // the next two the run ended by itself, and in the last two none was started. In the first case
  // the report for the first tile is 0.1 + 0.9 / 12 = 0.175, which is not below 0.1, so the
  // callback returns false and the run is cancelled.
  const std::vector<Case> cases = {
      {"stopped after the first tile",
       [](GpuScene& scene) { scene.progress = [](float p) { return p < 0.1f; }; },
       stitching::GpuStatus::CANCELLED, "", "", true},
      {"a tile that cannot be written",
       [](GpuScene& scene) { scene.mosaicName = "missing/mosaic.tif"; },
       stitching::GpuStatus::WRITE_FAILED, "", "", true},
      {"a run that failed on its threads",
       [](GpuScene& scene) {
         scene.script->fails = true;
         scene.script->error = "Sampling step failed";
       },
       stitching::GpuStatus::FAILED, "Sampling step failed", "GPU pipeline execution failed",
       false},
      {"a run that threw on its threads",
       [](GpuScene& scene) {
         scene.script->throws = true;
         scene.script->error = "out of memory";
       },
       stitching::GpuStatus::FAILED, "out of memory", "GPU pipeline execution failed", false},
      {"a run that cannot be made", [](GpuScene& scene) { scene.script->refusesRun = true; },
       stitching::GpuStatus::FAILED, "GPU stitching pipline object could not be created",
       "GPU stitching pipline object could not be created", false},
      {"no tile mapped", [](GpuScene& scene) { scene.tileImages.clear(); },
       stitching::GpuStatus::FAILED, "No tiles mapped for GPU stitching",
       "No tiles mapped for GPU stitching", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const velmora::sys::testing::TemporaryFolder folder;
    GpuScene scene;
    scriptEveryTile(scene);
    const std::string debug = folder.file("debug");
    std::filesystem::create_directory(debug);
    scene.debugTiles = debug;
    // Lists a debug tile so that there would be something to index. An index made in spite of the
    // failure would then show up in the file list below.
    scene.script->debugTiles.mapping = {{folder.file("missing.tif")}};
    // Applied after the common set-up, so that a case can override it.
    c.script(scene);
    const quarn::testing::LogCapture log;
    const stitching::GpuStitchingStatus result = scene.compose(folder.path());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.message, c.message);
    if (!c.error.empty()) {
      EXPECT_EQ(log.count(LogLevel::ERROR, c.error), 1u);
    }
    EXPECT_EQ(scene.script->happened("abort"), c.aborted);
    // The debug folder created above is the one entry left: no mosaic, no elevation raster and no
    // index.
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"debug"});
    EXPECT_EQ(scene.coverage, 0.0);
    if (c.message == "No tiles mapped for GPU stitching") {
      EXPECT_TRUE(scene.script->events.empty());  // no device was asked for
    }
  }
}

TEST(GpuStitchingProcessing, emptyTilesAreLoggedAndNotCounted) {
  const velmora::sys::testing::TemporaryFolder folder;
  GpuScene scene;
  // Neither a finished tile nor per-image results: with the blending on the GPU this stands for an
  // empty tile.
  scene.script->tiles.push_back({3, nullptr, {}});
  scene.script->tiles.push_back({4, finishedTile(scene.tiler, 4, 60), {}});
  std::vector<float> reported;
  // Returning true lets the run go on; false would cancel it.
  scene.progress = [&reported](float p) {
    reported.push_back(p);
    return true;
  };
  const quarn::testing::LogCapture log(LogLevel::INFO);
  ASSERT_EQ(scene.compose(folder.path()).status, stitching::GpuStatus::COMPOSED);
  EXPECT_EQ(log.count(LogLevel::INFO, "Empty tile"), 1u);
  EXPECT_EQ(log.count(LogLevel::INFO, "Empty tile 3"), 1u);
  // one report, for the second result fetched, of the twelve tiles mapped
  ASSERT_EQ(reported.size(), 1u);
  // The tiles share the range above 0.1. The empty tile 3 brings no report of its own but still
  // counts as fetched, so the report for tile 4 is 0.1 + 0.9 * 2 / 12 = 0.25.
  EXPECT_NEAR(reported[0], 0.1f + 0.9f * 2.0f / 12.0f, 1e-6);
}

TEST(GpuStitchingProcessing, aDeviceThatCannotBeSetUpPassesItsErrorOnAndLeavesNoFile) {
  const velmora::sys::testing::TemporaryFolder folder;
  GpuScene scene;
  // The name must reach the caller although the set-up throws, so that it is known which device
  // failed.
  scene.script->deviceNameOnFailure = "half-made device";
  scene.script->setUp = [] { throw std::runtime_error("No vulkan device found"); };
  EXPECT_THROW(scene.compose(folder.path()), std::runtime_error);
  EXPECT_EQ(scene.device, "half-made device");
  EXPECT_FALSE(scene.script->validationRequested);  // level 1
  EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{});

  // the build's own backend takes no CPU driver without the opt-in: on a machine without a
  // GPU no device is chosen
  GpuScene unavailable;
  unavailable.gpu.backend = {};
  // There is no failure for a call that returns, since a machine with a usable device may get past
  // the choice. Only an error, if one comes, is checked, together with the device name that must
  // then be empty.
  try {
    unavailable.compose(folder.path());
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Could not find suitable physical device!");
    EXPECT_EQ(unavailable.device, "");
  }
}

// The device reads the captures from their files; without one, the CPU path that follows takes
// the frames the captures hold.
TEST(GpuStitchingProcessing, aDeviceLetsGoOfTheCapturesFramesAndNoDeviceLeavesThem) {
  for (const bool device : {true, false}) {
    SCOPED_TRACE(device ? "a device" : "no device");
    const velmora::sys::testing::TemporaryFolder folder;
    GpuScene scene;
    // A finished tile serves as the frame, as the test asks only whether a frame is still held and
    // not what it shows. The list is moved into the camera, so a new one is built for each.
    for (const auto& [id, camera] : scene.cameras) {
      std::vector<std::unique_ptr<image::ImageBase>> frames;
      frames.push_back(finishedTile(scene.tiler, 0, 40));
      camera->holdDistortedImages(std::move(frames));
    }
    if (device) {
      scriptEveryTile(scene);
      EXPECT_EQ(scene.compose(folder.path()).status, stitching::GpuStatus::COMPOSED);
    } else {
      scene.script->setUp = [] { throw std::runtime_error("No vulkan device found"); };
      EXPECT_THROW(scene.compose(folder.path()), std::runtime_error);
    }
    // A null features image tells that the camera has let go of its frames. After the failed
    // set-up they must still be there, or the CPU path would have to do without them.
    for (const auto& [id, camera] : scene.cameras)
      EXPECT_EQ(camera->getFeaturesImage() != nullptr, !device) << "camera " << id;
  }
}

TEST(GpuStitchingProcessing, theDebugTilesOfASuccessfulRunAreIndexed) {
  const velmora::sys::testing::TemporaryFolder folder;
  GpuScene scene;
  scriptEveryTile(scene);
  const std::string debug = folder.file("debug");
  std::filesystem::create_directory(debug);
  scene.debugTiles = debug;
  // two georeferenced debug tiles of image 0, side by side
  std::vector<std::string> mapping;
  // Each file is 128 pixels of 0.05 m, or 6.4 m, wide and high. The first spans x from -12.5 to
  // -6.1 and the second from -6.1 to 0.3, both between y = 7.5 and 1.1. They meet at one edge, so
  // their mosaic is 256 by 128 pixels.
  for (int i = 0; i < 2; ++i) {
    const std::string path = debug + "/gpu_mapping_0_" + std::to_string(i) + ".tif";
    const std::string west = std::to_string(-12.5 + 6.4 * i);
    const std::string east = std::to_string(-12.5 + 6.4 * (i + 1));
    ASSERT_TRUE(
        quarn::testing::runProgram(
            std::vector<std::string>{"gdal_create", "-q", "-of", "GTiff", "-outsize", "128", "128",
                                     "-bands", "1", "-ot", "Int32", "-a_srs", "EPSG:32615",
                                     "-a_ullr", west, "7.5", east, "1.1", path},
            true)
            .succeeded());
    mapping.push_back(path);
  }
  // The position in the outer list becomes the number in the index name, and the inner list holds
  // the tiles of that number. One list of two files gives gpu_mapping_0.vrt, two lists of one file
  // give gpu_occlusion_0.vrt and gpu_occlusion_1.vrt. The occlusion lists reuse mapping tiles,
  // which shows that the name follows the set and not the source files.
  scene.script->debugTiles.mapping = {mapping};
  scene.script->debugTiles.occlusion = {{mapping[0]}, {mapping[1]}};
  ASSERT_EQ(scene.compose(folder.path()).status, stitching::GpuStatus::COMPOSED);
  const std::vector<std::string> written = filesIn(debug);
  EXPECT_EQ(written, (std::vector<std::string>{"gpu_mapping_0.vrt", "gpu_mapping_0_0.tif",
                                               "gpu_mapping_0_1.tif", "gpu_occlusion_0.vrt",
                                               "gpu_occlusion_1.vrt"}));
  EXPECT_EQ(stitching::testing::gdalInfo(debug + "/gpu_mapping_0.vrt")["size"],
            nlohmann::json::array({256, 128}));
}

// Copies the CPU run's debug tiles of the sets the GPU run writes too into `folder` under the
// GPU names ("mapping_0_3_2.tif" becoming "gpu_mapping_0_3_2.tif"; the weights also stand for
// the accumulated weights) and lists them as the run lists its debug tiles.
stitching::VrtFilepaths gpuCopiesOfDebugTiles(const std::string& cpuFolder,
                                              const std::string& folder) {
  stitching::VrtFilepaths lists;
  // The whole name must match, which passes over the .vrt mosaics and the tiles of other sets. The
  // first group is the set and the second the index; the last two numbers only tell the tiles of
  // one index apart.
  const std::regex name("(mapping|weights|nearest|occlusion)_([0-9]+)_[0-9]+_[0-9]+\\.tif");
  for (const std::string& file : filesIn(cpuFolder)) {
    std::smatch match;
    if (!std::regex_match(file, match, name)) continue;
    const std::string set = match[1];
    const auto index = static_cast<std::size_t>(std::stoul(match[2]));
    // The pointers lead into lists and are used within this iteration only. Weights get a second
    // target, so their tiles are copied twice.
    std::vector<std::pair<std::string, stitching::DebugTileFiles*>> targets = {
        {"gpu_" + set, set == "mapping"   ? &lists.mapping
                       : set == "weights" ? &lists.weights
                       : set == "nearest" ? &lists.nearest
                                          : &lists.occlusion}};
    if (set == "weights")
      targets.emplace_back("gpu_accumulated_weights", &lists.accumulatedWeights);
    for (const auto& [prefix, list] : targets) {
      // Cutting off the set name keeps the numbers: weights_2_0_1.tif leaves _2_0_1.tif and
      // becomes gpu_weights_2_0_1.tif and gpu_accumulated_weights_2_0_1.tif. The files are
      // expected directly in cpuFolder, as filesIn gives bare names.
      const std::string copy = folder + "/" + prefix + file.substr(set.size());
      std::filesystem::copy_file(cpuFolder + "/" + file, copy);
      // The names come sorted as text, so index 10 arrives before index 2. Growing to index + 1
      // copes with either order and leaves an empty list for an index without tiles.
      if (list->size() <= index) list->resize(index + 1);
      (*list)[index].push_back(copy);
    }
  }
  return lists;
}

// The brighton survey at 20 cm over a level ground: the tiles of a CPU run, handed back by the
// scripted run, give the CPU run's orthomosaic and elevation raster byte for byte; its debug
// tiles, handed back under the GPU names, give the CPU run's debug mosaics under those names.
TEST(GpuStitchingProcessing, aReplayedBrightonCpuRunWritesTheCpuRunsFiles) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  const quarn::coordinates::ProjectedCoordinates utm(stitching::testing::kBrightonProjection);
  const stitching::CameraMap cameras = stitching::testing::brightonCameras(utm);
  constexpr double kGsd = 0.2;
  const Tiler tiler = stitching::testing::tilerOver(cameras, kGsd, 0.0, 128,
                                                    stitching::testing::kBrightonProjection);
  const Eigen::Matrix3d pxToUnits = tiler.getPxToUnitsMatrix();
  stitching::DsmGroundModelInputData ground;
  ground.dsmTileFunction = stitching::testing::levelDsmTile;
  // Built for an empty tile, as it is used only to find the camera centres.
  const stitching::DsmGroundModel model(ground, cameras, pxToUnits, Tiler::TileInfo{});
  const std::vector<stitching::CameraCenter> centers =
      stitching::getCameraCenters(cameras, model, true);
  const stitching::TwoDTreeCameraFinder finder(centers);
  stitching::BlenderParameters blender;
  stitching::applyWindowRule(
      blender, stitching::getMeanNearestCameraDistance(cameras, centers, finder), kGsd);
  std::vector<unsigned long> ids;
  stitching::TileImageMap tileImages;
  for (unsigned long id = 0; id < tiler.numberTiles(); ++id) {
    ids.push_back(id);
    // The scripted run does no mapping itself, so it is enough to list each camera for each tile;
    // an empty map would make the driver fail.
    for (const auto& [camera, unused] : cameras) tileImages[id].push_back(camera);
  }
  // no balancing: every camera keeps its values
  quarn::colorbalance::BalanceFunctor identity;
  // Both lists are indexed by camera id and so must reach the largest one, which is the last key
  // of the ordered map. With a largest id of 7 they get 8 entries. An index of -1 means no model,
  // and a factor of 1.0 leaves the exposure unchanged.
  identity.modelIndex.assign(cameras.rbegin()->first + 1, -1);
  identity.exposureFactors.assign(cameras.rbegin()->first + 1, 1.0);
  const std::vector<quarn::colorbalance::BalanceFunctor> balance(3, identity);
  quarn::colorbalance::ColorBalanceParameters colorBalance;
  colorBalance.verticalCenter = true;

  std::mutex mutex;
  std::map<std::size_t, std::unique_ptr<image::ImageBase>> captured;
  // Runs the CPU path with the same settings for each call, apart from the output folder, the tile
  // callback and the debug path. What the run changes is created anew inside, so nothing carries
  // over from one call to the next.
  const auto cpuRun = [&](const std::string& folder, const stitching::TileCallback& tiles,
                          const std::string& debugTiles) {
    quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
    std::unique_ptr<stitching::RadiometryWrapper> radiometry;
    stitching::PanSharpener panSharpener{false, false, false};
    std::vector<std::pair<std::string, double>> durations;
    double coverage = 0.0;
    quarn::colorbalance::ColorBalanceParameters debugged = colorBalance;
    debugged.debugTilesPath = debugTiles;
    const stitching::CompositionStatus status =
        stitching::cpuStitchingProcessing<unsigned char, stitching::DsmGroundModel,
                                          stitching::TwoDTreeCameraFinder>(
            rigs, cameras, ground, tiler, ids, finder, kGsd, 1.0, debugged, balance, blender,
            [](float) { return true; }, {}, 15, false, false, folder + "/mosaic.tif",
            folder + "/dsm.tif", tiles, {}, radiometry, {}, coverage, durations, panSharpener);
    EXPECT_EQ(status, stitching::CompositionStatus::COMPOSED);
    return coverage;
  };
  const velmora::sys::testing::TemporaryFolder cpu, tiles, replay;
  const std::string cpuDebug = cpu.file("debug"), replayDebug = replay.file("debug");
  std::filesystem::create_directory(cpuDebug);
  std::filesystem::create_directory(replayDebug);
  // This run supplies the reference: its coverage, its two rasters and its debug tiles.
  const double cpuCoverage = cpuRun(cpu.path(), {}, cpuDebug);
  // Repeats the run only to collect the tiles through the callback; the files it writes are not
  // compared.
  cpuRun(
      tiles.path(),
      [&](long column, long row, image::ImageBase& tile) {
        // The lock allows for calls from several threads at once. The callback gets the column
        // first, while getTileId takes the row first. The tile is copied because the reference is
        // to the run's own image, and the cast throws std::bad_cast for another pixel type.
        const std::lock_guard<std::mutex> lock(mutex);
        captured[tiler.getTileId(row, column)] = std::make_unique<image::Image<unsigned char>>(
            dynamic_cast<const image::Image<unsigned char>&>(tile));
      },
      "");
  // Guards against a replay of almost nothing, which would make the comparisons below worthless.
  ASSERT_GT(captured.size(), 10u);

  auto script = std::make_shared<GpuScript>();
  // Hands the tiles over in id order and moves them out, so captured holds null pointers from here
  // on. A tile the CPU run did not deliver is not scripted either.
  for (auto& [id, tile] : captured) script->tiles.push_back({id, std::move(tile), {}});
  // The copies must be in place before the run, because the driver indexes the listed files once
  // it has succeeded.
  script->debugTiles = gpuCopiesOfDebugTiles(cpuDebug, replayDebug);
  stitching::Settings::Gpu gpu;
  gpu.backend = stitching::testing::scriptedBackend(script);
  double coverage = 0.0;
  std::string device;
  stitching::PanSharpener panSharpener{false, false, false};
  const stitching::GpuStitchingStatus result =
      stitching::gpuStitchingProcessing<unsigned char, stitching::DsmGroundModel>(
          cameras, ground, nullptr, tiler, balance, tileImages, centers, true, false, blender,
          [](float) { return true; }, 15, false, replay.file("mosaic.tif"), replay.file("dsm.tif"),
          replayDebug, {}, gpu, {}, coverage, device, panSharpener, kGsd, 1.0);
  ASSERT_EQ(result.status, stitching::GpuStatus::COMPOSED);
  // Compared exactly and not within a tolerance: the same tiles must give the same pixel count and
  // so the same quotient.
  EXPECT_EQ(coverage, cpuCoverage);
  for (const char* name : {"mosaic.tif", "dsm.tif"}) {
    const std::string written = bytesOf(replay.file(name));
    // Without this check two missing files would both read as empty and pass as equal.
    EXPECT_GT(written.size(), 1000u) << name;
    // EXPECT_TRUE instead of EXPECT_EQ keeps a mismatch from printing two whole rasters into the
    // test log.
    EXPECT_TRUE(written == bytesOf(cpu.file(name))) << name;
  }

  // one GPU mosaic per CPU mosaic of the same set and index, over the same grid
  std::vector<std::string> expected;
  for (const std::string& file : filesIn(cpuDebug)) {
    // The length is tested first, since size() - 4 would wrap around for a shorter name and substr
    // would throw.
    if (file.size() < 4 || file.substr(file.size() - 4) != ".vrt") continue;
    // Only these four sets have a GPU counterpart; mosaics of other sets are skipped. For
    // weights_0.vrt two names are expected, gpu_weights_0.vrt and gpu_accumulated_weights_0.vrt.
    for (const std::string set : {"mapping", "weights", "nearest", "occlusion"}) {
      if (file.rfind(set + "_", 0) != 0) continue;
      expected.push_back("gpu_" + file);
      if (set == "weights") expected.push_back("gpu_accumulated_" + file);
    }
  }
  ASSERT_GE(expected.size(), 4u);
  std::vector<std::string> written;
  for (const std::string& file : filesIn(replayDebug))
    if (file.substr(file.size() - 4) == ".vrt") written.push_back(file);
  // filesIn returns sorted names, while the list of expected ones mixes the two prefixes, so it
  // has to be sorted before the comparison.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(written, expected);
  for (const std::string& file : expected) {
    SCOPED_TRACE(file);
    // The longer prefix is tried first because gpu_accumulated_weights_0.vrt starts with gpu_ as
    // well. Cut correctly, it leads back to weights_0.vrt.
    const std::string gpuPrefix =
        file.rfind("gpu_accumulated_", 0) == 0 ? "gpu_accumulated_" : "gpu_";
    const std::string cpuName = file.substr(gpuPrefix.size());
    const nlohmann::json gpuMosaic = stitching::testing::gdalInfo(replayDebug + "/" + file);
    const nlohmann::json cpuMosaic = stitching::testing::gdalInfo(cpuDebug + "/" + cpuName);
    for (const char* key : {"size", "geoTransform"}) {
      EXPECT_EQ(gpuMosaic[key], cpuMosaic[key]) << key;
    }
    EXPECT_EQ(gpuMosaic["coordinateSystem"]["wkt"], cpuMosaic["coordinateSystem"]["wkt"]);
    ASSERT_EQ(gpuMosaic["bands"].size(), cpuMosaic["bands"].size());
    for (std::size_t b = 0; b < gpuMosaic["bands"].size(); ++b)
      EXPECT_EQ(gpuMosaic["bands"][b]["type"], cpuMosaic["bands"][b]["type"]);
    // Only the number of files can be compared, as the source tiles have different names. A tile
    // left out of an index would lower it.
    EXPECT_EQ(gpuMosaic["files"].size(), cpuMosaic["files"].size());
  }
}

// R, G and B of `red`, 80 and 100 with a panchromatic layer of 120, transparent in the first row.
std::unique_ptr<image::Image<unsigned char>> panTile(const Tiler& tiler, std::size_t id,
                                                     unsigned char red) {
  const Tiler::TileInfo info = tiler.getTileInfo(id);
  auto tile = std::make_unique<image::Image<unsigned char>>();
  // Four layers plus alpha, filled with 0 until the bands are named and set below.
  tile->allocate(4, info.height, info.width, true, 0);
  const std::vector<std::pair<image::BandType, unsigned char>> layers = {
      {image::BandType::RED, red},
      {image::BandType::GREEN, 80},
      {image::BandType::BLUE, 100},
      {image::BandType::PANCHROMATIC, 120}};
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // The bands must be named, as the sharpening has to know which layer is the panchromatic one.
    tile->layers[i].band = stitching::testing::band(layers[i].first);
    tile->layers[i].data.setConstant(layers[i].second);
  }
  image::Mask valid = image::Mask::Constant(info.height, info.width, true);
  valid.row(0).setConstant(false);
  image::maskToAlpha(*tile, valid, false);
  return tile;
}

// The CPU path's blend, standing in: every tile becomes its pan tile of red 60.
struct PaintPanTile {
  template <typename T, typename G>
  std::uint64_t operator()(stitching::TileData<T, G>& out,
                           const stitching::CpuStepInputs& inputs) const {
    out.composite = *panTile(inputs.context.tiler, out.tileId, 60);
    // The count of valid pixels, leaving out the transparent first row: 127 * 128 = 16256 for a
    // full tile. The factors are widened before they are multiplied.
    return static_cast<std::uint64_t>(out.tileInfo.height - 1) *
           static_cast<std::uint64_t>(out.tileInfo.width);
  }
};

// Both paths sharpen every tile before it is written, with equal weights as none were fitted:
// the multispectral values grow by pan / mean = 1.5.
TEST(GpuStitchingProcessing, tilesArePanSharpenedAsTheCpuPathSharpensThem) {
  const velmora::sys::testing::TemporaryFolder gpuRun, cpuRun;
  GpuScene scene;
  for (std::size_t id = 0; id < scene.tiler.numberTiles(); ++id)
    scene.script->tiles.push_back({id, panTile(scene.tiler, id, 60), {}});
  stitching::PanSharpener gpuSharpener{true, false, false};
  const quarn::testing::LogCapture log;
  ASSERT_EQ(scene.compose(gpuRun.path(), gpuSharpener).status, stitching::GpuStatus::COMPOSED);
  EXPECT_TRUE(gpuSharpener.used());
  // One warning for the whole run, although twelve tiles are sharpened.
  EXPECT_EQ(log.count(LogLevel::WARNING, "Using pan sharpening without weight calculation"), 1u);

  quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
  std::unique_ptr<stitching::RadiometryWrapper> radiometry;
  stitching::PanSharpener cpuSharpener{true, false, false};
  std::vector<std::pair<std::string, double>> durations;
  double coverage = 0.0;
  const stitching::TwoDTreeCameraFinder finder(scene.centers);
  // The extra parentheses keep the commas between the template arguments from splitting the
  // macro's arguments.
  ASSERT_EQ((stitching::cpuStitchingProcessing<unsigned char, stitching::DsmGroundModel,
                                               stitching::TwoDTreeCameraFinder,
                                               stitching::testing::PaintedSteps<PaintPanTile>>(
                rigs, scene.cameras, scene.ground, scene.tiler, scene.allTiles(), finder, 0.05, 1.0,
                {}, {}, scene.blender, [](float) { return true; }, {}, 2, false, false,
                cpuRun.file("mosaic.tif"), cpuRun.file("dsm.tif"), {}, {}, radiometry, {}, coverage,
                durations, cpuSharpener)),
            stitching::CompositionStatus::COMPOSED);
  EXPECT_TRUE(cpuSharpener.used());

  // Bands 1 to 5 of a valid pixel. The mean of 60, 80 and 100 is 80, and 120 / 80 = 1.5 turns them
  // into 90, 120 and 150. The panchromatic layer keeps its 120, and alpha is 255.
  const std::vector<double> sharpened = {90.0, 120.0, 150.0, 120.0, 255.0};
  for (int b = 1; b <= 5; ++b) {
    SCOPED_TRACE(b);
    const stitching::testing::Pixels gpu =
        stitching::testing::readBand(gpuRun.file("mosaic.tif"), b);
    const stitching::testing::Pixels cpu =
        stitching::testing::readBand(cpuRun.file("mosaic.tif"), b);
    // Row 150 is the 23rd row of its tile, well clear of the transparent first one. GDAL counts
    // bands from 1, hence b - 1 for the list.
    EXPECT_EQ(gpu(150, 250), sharpened[static_cast<std::size_t>(b - 1)]);
    EXPECT_TRUE((gpu == cpu).all());
  }
  // Equal pixels are not enough: the two paths must also write the same file structure and
  // metadata.
  EXPECT_TRUE(bytesOf(gpuRun.file("mosaic.tif")) == bytesOf(cpuRun.file("mosaic.tif")));
}

}  // namespace
