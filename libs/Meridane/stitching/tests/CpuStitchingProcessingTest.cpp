#include "Meridane/stitching/src/compositionTemplate.h"
#include "Meridane/stitching/src/cpuStitchingProcessing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/testing/ScriptedGpuBackend.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Meridane/stitching/testing/TwoCameraScene.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
namespace image = quarn::image;
using stitching::Tiler;

// Paints each pixel with its first camera's id (RGB 40 + 50 id), alpha from the first mapping
// layer; throws on tile `throwAt`.
template <long throwAt>
struct PaintByCamera {
  // Uses the first mapping layer alone, so a pixel's value depends on the nearest camera chosen
  // for it and not on any blending. The result is the number of covered pixels in the tile.
  template <typename T, typename G>
  std::uint64_t operator()(stitching::TileData<T, G>& out, const stitching::CpuStepInputs&) const {
    // The id is compared as a signed number, so the default throwAt of -1 matches no tile.
    if (static_cast<long>(out.tileId) == throwAt) throw std::runtime_error("blend failed");
    const std::vector<std::int32_t>& first = out.mapping.layers[0];
    image::Mask covered(out.tileInfo.height, out.tileInfo.width);
    for (long r = 0; r < out.tileInfo.height; ++r)
      for (long c = 0; c < out.tileInfo.width; ++c) {
        // The mapping is a flat row-major array: in a tile 100 pixels wide, row 2, column 3 is
        // element 203. A negative id means that no camera sees the pixel.
        const std::int32_t id = first[static_cast<std::size_t>(r * out.tileInfo.width + c)];
        covered(r, c) = id >= 0;
        // Each layer gets the same value, so a test may read just one band: camera 0 gives 40,
        // camera 1 gives 90, no camera gives 0. In 8 bits this holds for ids up to 4, as id 5
        // would need 290.
        for (auto& layer : out.composite.layers)
          layer.data(r, c) = static_cast<T>(id >= 0 ? 40 + 50 * id : 0);
      }
    image::maskToAlpha(out.composite, covered, false);
    return static_cast<std::uint64_t>(covered.count());
  }
};

template <long throwAt = -1>
using StandInSteps = stitching::testing::PaintedSteps<PaintByCamera<throwAt>>;

// The two-camera scene with what a CPU run of it needs.
struct Scene : stitching::testing::TwoCameraScene {
  quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
  stitching::BlenderParameters blender;
  stitching::PanSharpener panSharpener{false, false, false};
  std::unique_ptr<stitching::RadiometryWrapper> radiometry;
  // Coverage and durations are outputs of a run. The tests rely on them staying 0 and empty when a
  // run is stopped or fails, so a Scene that has composed once is no longer fit for such a check.
  double coverage = 0.0;
  std::vector<std::pair<std::string, double>> durations;

  Scene() {
    blender.windowAmount = 5.0;
    // Asks for the half-size overview, which the tests expect beside the mosaic as
    // mosaic.tif.ovr1.
    blender.precreateOvr1 = true;
  }

  // Writes mosaic.tif and dsm.tif into a folder that must already exist. Steps is the first
  // template parameter so that a test can name other steps, such as StandInSteps<3>, and still
  // have the rest deduced or defaulted.
  template <typename Steps = StandInSteps<>>
  stitching::CompositionStatus compose(
      const std::string& folder, const std::vector<unsigned long>& ids, unsigned long threads,
      bool sequential, const std::function<bool(float)>& progress = [](float) { return true; },
      const stitching::OutputCallback& preview = {}) {
    // Built from the centers at each call and needed only until the call returns.
    const stitching::TwoDTreeCameraFinder finder(centers);
    return stitching::cpuStitchingProcessing<unsigned char, stitching::DsmGroundModel,
                                             stitching::TwoDTreeCameraFinder, Steps>(
        rigs, cameras, ground, tiler, ids, finder, 0.05, 1.0, {}, {}, blender, progress, preview,
        threads, false, sequential, folder + "/mosaic.tif", folder + "/dsm.tif", {}, {}, radiometry,
        {}, coverage, durations, panSharpener);
  }
};

// An empty composite with the cameras' bands.
image::Image<unsigned char> tileOfBands(const stitching::CameraMap& cameras) {
  // The image is 0 x 0: it carries the band of each layer and no pixels. The map must not be
  // empty, as its first camera is dereferenced.
  image::Image<unsigned char> composite;
  const std::vector<image::Band> bands = cameras.begin()->second->bands();
  composite.allocate(bands.size(), 0, 0, false);
  for (std::size_t i = 0; i < bands.size(); ++i) composite.layers[i].band = bands[i];
  return composite;
}

// The result follows the order of the name list and not that of the directory, so it can be
// compared with a literal vector.
std::vector<std::string> outputsIn(const std::string& folder) {
  std::vector<std::string> found;
  for (const char* name : {"mosaic.tif", "mosaic.tif.ovr1", "dsm.tif"})
    if (stitching::testing::exists(folder + "/" + name)) found.push_back(name);
  return found;
}

TEST(CpuStitchingProcessing, everyModeAndThreadCountGivesTheSamePixels) {
  struct Case {
    unsigned long threads;
    bool sequential;
  };
  const velmora::sys::testing::TemporaryFolder folder;
  // Filled by the first case, one thread in parallel mode; the other three cases are compared with
  // it pixel by pixel.
  stitching::testing::Pixels reference;
  for (const Case& c : {Case{1, false}, Case{4, false}, Case{1, true}, Case{4, true}}) {
    SCOPED_TRACE(std::to_string(c.threads) + (c.sequential ? " sequential" : " parallel"));
    Scene scene;
    // One folder per case, such as "4p" for four threads in parallel mode, so no run overwrites
    // another's files. The checks after the loop read that folder again.
    const std::string run =
        folder.path() + "/" + std::to_string(c.threads) + (c.sequential ? "s" : "p");
    std::filesystem::create_directory(run);
    ASSERT_EQ(scene.compose(run, scene.allTiles(), c.threads, c.sequential),
              stitching::CompositionStatus::COMPOSED);
    const stitching::testing::Pixels red = stitching::testing::readBand(run + "/mosaic.tif", 1);
    // 15 m at 0.05 m per pixel make 300 rows. The check comes first because Eigen compares arrays
    // element by element only when their sizes agree.
    ASSERT_EQ(red.rows(), 300);
    if (reference.size() == 0) reference = red;
    EXPECT_TRUE((red == reference).all());
    std::vector<std::string> keys;
    for (const auto& [key, minutes] : scene.durations) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"loadTile", "mapTile", "sampleTile", "blendTile"}));
    // the cameras see x from -11 m and y in [-6, 6]: 23.5 x 12 of the mosaic's 25 x 15 m
    EXPECT_NEAR(scene.coverage, 23.5 * 12.0 / (25.0 * 15.0), 0.01);
  }
  // the nearer camera feeds each pixel: camera 0 left of x = 1 m, camera 1 right of it
  EXPECT_EQ(reference(150, 230), 40.0);
  // Column c lies at x = -12.5 + 0.05 c metres, so column 230 is at -1 m and column 310 at 3 m.
  // Both are 2 m away from the change of camera at 1 m, where rounding can't flip the result.
  EXPECT_EQ(reference(150, 310), 90.0);
  EXPECT_EQ(reference(150, 5), 0.0);  // x = -12.25 m: no camera

  const std::string run = folder.path() + "/4p";
  const nlohmann::json mosaic = stitching::testing::gdalInfo(run + "/mosaic.tif");
  ASSERT_EQ(mosaic["bands"].size(), 4u);
  EXPECT_EQ(mosaic["bands"][3]["colorInterpretation"], "Alpha");
  EXPECT_NE(mosaic["coordinateSystem"]["wkt"].get<std::string>().find("32615"), std::string::npos);
  // Half of 500 x 300 in each direction; gdalinfo gives the width first.
  EXPECT_EQ(stitching::testing::gdalInfo(run + "/mosaic.tif.ovr1")["size"],
            nlohmann::json::array({250, 150}));
  const nlohmann::json dsm = stitching::testing::gdalInfo(run + "/dsm.tif");
  EXPECT_EQ(dsm["bands"][0]["type"], "Float32");
  EXPECT_EQ(dsm["bands"][0]["noDataValue"], -10000.0);
  const auto heights = stitching::testing::readBand(run + "/dsm.tif", 1);
  EXPECT_EQ(heights(heights.rows() / 2, heights.cols() / 2), 0.0);
  // Zero is a real height in this scene, so ground that no camera sees has to carry the no-data
  // value to be told apart from it.
  EXPECT_EQ(heights(heights.rows() / 2, 0), -10000.0);  // no camera there
}

TEST(CpuStitchingProcessing, aStopLeavesNoOutputAndNoReport) {
  for (bool sequential : {false, true}) {
    SCOPED_TRACE(sequential);
    // Folder, scene and log start afresh for each mode, so the counts of 1 and the empty folder
    // belong to a single run.
    const velmora::sys::testing::TemporaryFolder folder;
    Scene scene;
    const quarn::testing::LogCapture log;
    // stopped half-way, when some tiles were written
    EXPECT_EQ(scene.compose(folder.path(), scene.allTiles(), 2, sequential,
                            [&](float p) { return p < 0.55f; }),
              quarn::stitching::CompositionStatus::CANCELLED);
    // Shows that the orthomosaic had been started. Without this check, an empty folder could also
    // mean that the run ended before it wrote anything.
    EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, "Writing orthomosaic at "), 1u);
    EXPECT_EQ(outputsIn(folder.path()), std::vector<std::string>{});  // written, then discarded
    EXPECT_TRUE(scene.durations.empty());
    EXPECT_EQ(scene.coverage, 0.0);
    EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE,
                        "StitchingPipeline failed, reporting user cancelled"),
              1u);
  }
}

TEST(CpuStitchingProcessing, aThrowingStepGivesEightAndNoOutput) {
  const velmora::sys::testing::TemporaryFolder folder;
  Scene scene;
  const quarn::testing::LogCapture log;
  // Tile 3 throws while two threads work. The exception must not leave compose: it becomes a
  // status, and its text reaches the log exactly once.
  EXPECT_EQ(scene.compose<StandInSteps<3>>(folder.path(), scene.allTiles(), 2, false),
            quarn::stitching::CompositionStatus::STEP_FAILED);
  EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, "Writing orthomosaic at "), 1u);
  EXPECT_EQ(outputsIn(folder.path()), std::vector<std::string>{});
  EXPECT_EQ(
      log.count(quarn::log::LogLevel::WARNING, "StitchingPipeline threw, reporting unknown error"),
      1u);
  EXPECT_EQ(log.count(quarn::log::LogLevel::ERROR, "blend failed"), 1u);
}

TEST(CpuStitchingProcessing, anUnwritableOrthomosaicGivesFourAndNoOutput) {
  const velmora::sys::testing::TemporaryFolder folder;
  Scene scene;
  // the elevation raster can be created, the orthomosaic's folder does not exist
  const stitching::TwoDTreeCameraFinder finder(scene.centers);
  // Called directly, because compose puts both rasters into the same folder and here only one of
  // the two may be creatable. The extra parentheses keep the commas of the template arguments from
  // splitting the macro's arguments.
  EXPECT_EQ((stitching::cpuStitchingProcessing<unsigned char, stitching::DsmGroundModel,
                                               stitching::TwoDTreeCameraFinder, StandInSteps<>>(
                scene.rigs, scene.cameras, scene.ground, scene.tiler, scene.allTiles(), finder,
                0.05, 1.0, {}, {}, scene.blender, [](float) { return true; }, {}, 2, false, false,
                folder.file("missing/mosaic.tif"), folder.file("dsm.tif"), {}, {}, scene.radiometry,
                {}, scene.coverage, scene.durations, scene.panSharpener)),
            quarn::stitching::CompositionStatus::WRITE_FAILED);
  // Its folder exists, so this raster could be created; the failure of the other output must take
  // it away as well.
  EXPECT_FALSE(stitching::testing::exists(folder.file("dsm.tif")));
  EXPECT_TRUE(scene.durations.empty());
}

TEST(CpuStitchingProcessing, anElevationRasterThatCannotBeCompletedGivesFourAndNoOutput) {
  // The body reports through its return value, which comes back as a ChildResult, so it prints the
  // reason to stderr instead of using EXPECT.
  const auto result =
      velmora::sys::testing::runOnSmallDisk(128 * 1024, [](const std::string& disk) {
        Scene scene;
        // heights that do not compress: the raster needs far more than the disk holds
        scene.ground.dsmTileFunction = [](const Tiler::TileInfo& tile,
                                          stitching::ElevationTile& heights) {
          // Eigen's Random gives values in [-1, 1], so the heights are noise between -0.5 and 0.5.
          // Level ground would compress to almost nothing and might fit on the disk.
          heights = stitching::ElevationTile::Random(tile.height, tile.width) * 0.5f;
          return true;
        };
        const stitching::CompositionStatus status = scene.compose(disk, scene.allTiles(), 2, false);
        const std::vector<std::string> left = outputsIn(disk);
        if (status == quarn::stitching::CompositionStatus::WRITE_FAILED && left.empty() &&
            scene.durations.empty())
          return true;
        std::cerr << "status " << status << ", " << left.size() << " files left\n";
        return false;
      });
  // A machine that can't provide the small disk is no failure, so this is tested before the result
  // is compared with PASSED.
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

TEST(CpuStitchingProcessing, previewsAndAnEmptyTileList) {
  const velmora::sys::testing::TemporaryFolder folder;
  Scene scene;
  // The callback appends without a lock, which is why the runs with a preview use one thread.
  std::vector<std::string> identifiers;
  const stitching::OutputCallback preview =
      [&](const std::string& id, std::unique_ptr<quarn::geoimage::GeolocatedImage> image) {
        EXPECT_TRUE(image);
        identifiers.push_back(id);
      };
  const quarn::testing::LogCapture log;
  ASSERT_EQ(scene.compose(
                folder.path(), {1, 2}, 1, false, [](float) { return true; }, preview),
            stitching::CompositionStatus::COMPOSED);
  EXPECT_TRUE(identifiers.empty());  // "debug_tiles" is off
  EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE, "Processing 12 tile(s)"), 1u);

  scene.blender.debugTiles = true;
  ASSERT_EQ(scene.compose(
                folder.path(), {1, 2}, 1, false, [](float) { return true; }, preview),
            stitching::CompositionStatus::COMPOSED);
  // One preview for each of the two tiles asked for, both under the same identifier.
  EXPECT_EQ(identifiers, std::vector<std::string>(2, stitching::kPreviewIdentifier));

  const velmora::sys::testing::TemporaryFolder empty;
  Scene nothing;
  EXPECT_EQ(nothing.compose(empty.path(), {}, 2, false), stitching::CompositionStatus::COMPOSED);
  // An empty tile list counts as success. It leaves the elevation raster but neither an
  // orthomosaic nor its overview.
  EXPECT_EQ(outputsIn(empty.path()), std::vector<std::string>{"dsm.tif"});
  EXPECT_EQ(nothing.coverage, 0.0);
}

namespace entry {

// What the CPU path's steps were given, recorded by the stand-in sampling.
quarn::colorbalance::ColorBalanceParameters seenColorBalance;
// The steps are static functions of a type, so there is no object a test could ask afterwards;
// what they saw is kept at namespace scope.
std::size_t seenBalanceFunctors = 0;

struct RecordingSteps {
  template <typename T, typename G>
  static auto sample(const stitching::CpuStepInputs& inputs) {
    seenColorBalance = inputs.settings.colorBalance;
    seenBalanceFunctors = inputs.balance.size();
    return StandInSteps<>::sample<T, G>(inputs);
  }
  template <typename T, typename G>
  static auto blend(const stitching::CpuStepInputs& inputs) {
    return StandInSteps<>::blend<T, G>(inputs);
  }
};

// One call of the 8-bit entry over a scene, with the outputs it writes into.
struct EntryCall {
  // The request is a positional list: its entries must follow the order of the fields in
  // CompositionRequest, and neighbours of the same type, such as the two paths, would swap without
  // a compile error. The scene must outlive this object, since the request works on the scene's
  // own cameras and ground.
  EntryCall(Scene& scene, std::uint64_t threads, std::string mosaicPath, std::string dsmPath,
            stitching::Settings::GpuUse useGpu)
      : composite(tileOfBands(scene.cameras)),
        ids(scene.allTiles()),
        mosaic(std::move(mosaicPath)),
        dsm(std::move(dsmPath)),
        request{composite,
                scene.rigs,
                scene.cameras,
                scene.ground,
                scene.tiler,
                ids,
                scene.blender,
                radiometryReport,
                radiometryDebug,
                progress,
                output,
                tiles,
                threads,
                false,
                mosaic,
                dsm,
                false,
                useGpu,
                gpu,
                report,
                0.05,
                1.0} {}
  EntryCall(const EntryCall&) = delete;  // the request refers to the members
  EntryCall& operator=(const EntryCall&) = delete;

  image::Image<unsigned char> composite;
  std::optional<stitching::RadiometryReport> radiometryReport;
  stitching::StitchingReport report;
  std::vector<unsigned long> ids;
  std::string mosaic;
  std::string dsm;
  // A named member and not a temporary, because the request keeps referring to it until the
  // composition is over.
  std::function<bool(float)> progress = [](float) { return true; };
  stitching::OutputCallback output;
  stitching::TileCallback tiles;
  stitching::RadiometryDebugParameters radiometryDebug;
  // May still be changed after construction: a test sets the backend here and the request sees it.
  stitching::Settings::Gpu gpu;
  // Must stay the last member. Members are initialised in the order of their declaration, so
  // everything the request refers to exists by the time it is built.
  stitching::CompositionRequest<unsigned char> request;
};

TEST(CompositionEntry, theGpuStageFallsBackToTheCpuUnlessForced) {
  struct Case {
    stitching::Settings::GpuUse useGpu;
    stitching::CompositionStatus status;
    bool mappingRequested;
  };
  // AUTOMATIC tries the GPU, gets none and composes on the CPU, while YES turns the same failure
  // into the status of the whole call. The last flag of the YES row is not compared, as the loop
  // moves on when nothing was composed.
  const std::vector<Case> cases = {
      {stitching::Settings::GpuUse::NO, stitching::CompositionStatus::COMPOSED, false},
      {stitching::Settings::GpuUse::AUTOMATIC, stitching::CompositionStatus::COMPOSED, true},
      {stitching::Settings::GpuUse::YES, stitching::CompositionStatus::GPU_FORCED_FAILED, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.useGpu));
    const velmora::sys::testing::TemporaryFolder folder;
    Scene scene;
    EntryCall call(scene, 2, folder.file("mosaic.tif"), folder.file("dsm.tif"), c.useGpu);
    stitching::StitchingReport& report = call.report;
    quarn::colorbalance::ColorBalanceParameters colorBalance;
    colorBalance.verticalCenter = true;
    colorBalance.enable = false;  // the scene's captures have no files to balance
    // Cleared for each case, so that a value recorded by the case before can't satisfy the check
    // below.
    seenColorBalance = {};
    EXPECT_EQ(
        (stitching::composeOnDsm<unsigned char, RecordingSteps>(
            call.request, colorBalance, scene.radiometry, stitching::Settings::Oblique::NONE)),
        c.status);
    // Requested and used are separate facts: AUTOMATIC and YES both count as a request, though the
    // GPU does no work in any of the three cases.
    EXPECT_EQ(report.gpuRequested, c.useGpu != stitching::Settings::GpuUse::NO);
    EXPECT_FALSE(report.gpuUsed);
    const bool composed = c.status == stitching::CompositionStatus::COMPOSED;
    EXPECT_EQ(stitching::testing::exists(call.mosaic), composed);
    if (!composed) continue;
    EXPECT_EQ(seenColorBalance.mappingRequested, c.mappingRequested);
    EXPECT_EQ(seenBalanceFunctors, 0u);  // no balance: the tiles keep their values
    EXPECT_GT(report.coverage, 0.7);
    // Two more than the four keys that cpuStitchingProcessing reports by itself; the total of the
    // colour balance stands at index 4, behind four others.
    ASSERT_EQ(report.stepTimes.size(), 6u);
    EXPECT_EQ(report.stepTimes[4].first, "colorBalanceTotal");
  }
}

// The GPU run writes its debug mosaics into the debug tiles' folder: a folder outside the
// orthomosaic's is refused before a device is asked for, one inside is handed to the run.
TEST(CompositionEntry, theGpuRunsDebugFolderIsCheckedBeforeTheDevice) {
  // Lives outside the loop and beside the orthomosaic's folder, so its path exists and is refused
  // only for where it lies.
  const velmora::sys::testing::TemporaryFolder elsewhere;
  for (const bool inside : {false, true}) {
    SCOPED_TRACE(inside);
    const velmora::sys::testing::TemporaryFolder folder;
    Scene scene;
    EntryCall call(scene, 2, folder.file("mosaic.tif"), folder.file("dsm.tif"),
                   stitching::Settings::GpuUse::YES);
    // Shared with the backend, so the test can still read the recorded events after the run.
    auto script = std::make_shared<stitching::testing::GpuScript>();
    call.gpu.backend = stitching::testing::scriptedBackend(script);
    quarn::colorbalance::ColorBalanceParameters colorBalance;
    colorBalance.enable = false;
    colorBalance.verticalCenter = true;
    colorBalance.debugTilesPath = inside ? folder.file("debug") : elsewhere.path();
    std::filesystem::create_directory(folder.file("debug"));
    const auto compose = [&] {
      return stitching::composeOnDsm<unsigned char, RecordingSteps>(
          call.request, colorBalance, scene.radiometry, stitching::Settings::Oblique::NONE);
    };
    if (!inside) {
      EXPECT_THROW(compose(), stitching::InvalidInputError);
      // No event at all means that the refusal came before the backend was touched. The elevation
      // raster must not have been created by then either.
      EXPECT_TRUE(script->events.empty());
      EXPECT_FALSE(stitching::testing::exists(call.dsm));
      continue;
    }
    // a run without tiles: the GPU was used, and nothing was written
    EXPECT_EQ(compose(), stitching::CompositionStatus::COMPOSED);
    EXPECT_TRUE(call.report.gpuUsed);
    EXPECT_TRUE(script->happened("start"));
  }
}

TEST(CompositionEntry, cameraIdsBeyondTheMappingsRangeAreRefused) {
  Scene scene;
  // 2^31 is 2147483648, one more than the largest 32-bit signed integer. Mapping layers hold
  // camera ids in that type and use negative values for "no camera", so a wrapped id would read as
  // uncovered ground. The 1 is widened first because the shift would not fit an int.
  scene.cameras[std::uint64_t{1} << 31] = stitching::testing::makeCamera({}, "far");
  // The folder doesn't exist, so the expected exception also shows that the ids are checked before
  // an output is opened: an unwritable path alone gives a status.
  const std::string path = "/nonexistent/mosaic.tif";
  EntryCall call(scene, 1, path, path, stitching::Settings::GpuUse::NO);
  EXPECT_THROW((stitching::composeOnDsm<unsigned char, RecordingSteps>(
                   call.request, {}, scene.radiometry, stitching::Settings::Oblique::NONE)),
               stitching::InvalidInputError);
}

}  // namespace entry

}  // namespace
