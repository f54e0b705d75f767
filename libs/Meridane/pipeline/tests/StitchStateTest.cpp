// The STITCH state over the recording stitching core and composition, and
// the DSM tile readers it hands on.

#include <fstream>
#include <string>

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include "Common/utils/FileSystem.h"
#include "Common/utils/PathUtils.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/composition/ElevationTileReader.h"
#include "Meridane/pipeline/tests/PipelineFixture.h"
#include "Velmora/sys/File.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using S = PipelineState;
using Blending = StitchingSettings::BlendingAlgorithm;

// A float raster whose pixel (row, column) holds 100 · row + column.
void writeElevations(const std::string& path, int cols, int rows) {
  // The GTiff driver has to be registered with GDAL before this call, as the lookup gives null
  // otherwise.
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDataset* dataset = driver->Create(path.c_str(), cols, rows, 1, GDT_Float32, nullptr);
  ASSERT_NE(dataset, nullptr);
  std::vector<float> values(static_cast<std::size_t>(cols * rows));
  for (int r = 0; r < rows; ++r) {
    // The value names its pixel, so a test can tell which one it got: row 4, column 8 holds 408.
    // This stays unambiguous while there are at most 100 columns.
    for (int c = 0; c < cols; ++c) values[static_cast<std::size_t>(r * cols + c)] = 100.0f * r + c;
  }
  ASSERT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, cols, rows, values.data(), cols,
                                                rows, GDT_Float32, 0, 0),
            CE_None);
  // Closing flushes the raster to disk; until then a reader opening the same path could find it
  // incomplete.
  GDALClose(dataset);
}

std::string contentOf(const std::string& path) { return filesystem::readFile(path); }

// Fixture that brings a pipeline to the point just before STITCH and then looks at what the stage
// handed to the recording composition. Tests change the fakes either before readyToStitch, when
// the earlier states should see the change, or after it, when only STITCH should.
class StitchState : public PipelineFixture {
 protected:
  // A standard run of four captures, stepped up to STITCH.
  Pipeline& readyToStitch(const Settings& runSettings, const std::string& configText = "") {
    // The returned reference is to the pipeline the fixture holds, which is why a test may also go
    // through `pipeline`. A further call makes a new run.
    Pipeline& run = make(runSettings, configText);
    run.addImagePaths(images(4), {});
    runUntil(S::STITCH);
    return run;
  }

  // Call this only after a state execution that reached the composition. The reference points into
  // the fake's optional, so it ends when the record is reset.
  const testing::RecordingComposition::Record& composed() const {
    EXPECT_TRUE(fakes.composition->record.has_value());
    return *fakes.composition->record;
  }
};

TEST_F(StitchState, eachBlendingChoosesItsBlenderAndColourBalance) {
  struct Case {
    Blending blending;
    bool radiometry;
    BlenderType blender;
    double windowAmount;
    std::uint64_t numImages;
    bool colorBalance;
    bool verticalCenter;
  };
  // The window amount of 10 and the vertical centring need both FAST and radiometric correction:
  // FAST without correction, and NONE with it, get neither. FULL is the one case that turns colour
  // balance off.
  const Case cases[] = {
      {Blending::FAST, true, BlenderType::WINDOW, 10.0, 2, true, true},
      {Blending::FAST, false, BlenderType::WINDOW, 0.0, 2, true, false},
      {Blending::DEGHOST, false, BlenderType::NADIRS_ROBUST, 0.0, 15, true, false},
      {Blending::FULL, false, BlenderType::NADIRS, 0.0, 10, false, false},
      {Blending::NONE, true, BlenderType::WINDOW, 0.0, 2, true, false},
  };
  for (const Case& c : cases) {
    // Ten times the blending plus the radiometry flag gives each case a number of its own in a
    // failure message.
    SCOPED_TRACE(static_cast<int>(c.blending) * 10 + c.radiometry);
    Settings given = settings();
    given.stitching.blendingAlgorithm = c.blending;
    given.radiometricCorrection.enabled = c.radiometry;
    given.stitching.precreateOvr1 = true;
    readyToStitch(given);
    ASSERT_EQ(pipeline->executeState(), PipelineEvent::CONTINUE);
    const auto& record = composed();
    EXPECT_EQ(record.blender.blenderType, c.blender);
    EXPECT_EQ(record.blender.windowType, WindowType::PIXEL);
    EXPECT_EQ(record.blender.windowAmount, c.windowAmount);
    EXPECT_EQ(record.blender.numImages, c.numImages);
    EXPECT_TRUE(record.blender.precreateOvr1);
    EXPECT_FALSE(record.blender.panSharpening);
    EXPECT_TRUE(record.blender.panSharpeningCalculateWeights);
    EXPECT_FALSE(record.blender.panSharpeningAllowNegativeWeights);
    EXPECT_EQ(record.colorBalance.enable, c.colorBalance);
    EXPECT_EQ(record.colorBalance.verticalCenter, c.verticalCenter);
    // The two blendings that use the nadir blenders, with 10 or 15 images instead of 2, are
    // expected to work on tiles of half the side length.
    const bool limited = c.blending == Blending::FULL || c.blending == Blending::DEGHOST;
    EXPECT_EQ(record.settings.tileSize, limited ? 2048u : 4096u);
    // Without the reset, a later case whose composition was never called would be checked against
    // this case's record.
    fakes.composition->record.reset();
  }
}

TEST_F(StitchState, theCompositionGetsTheMosaicInProjectedUnits) {
  Pipeline& run = readyToStitch(settings(),
                                "[radiometry]\ncorrected_path = /tmp/corrected\n"
                                "corrected_max_value = 0.5\n");
  // The capture begins after the earlier states have run, so the counts below concern STITCH
  // alone. It asks for INFO because the median GSD is logged at that level.
  const LogCapture log(LogLevel::INFO);
  ASSERT_EQ(run.executeState(), PipelineEvent::CONTINUE);
  const auto& record = composed();
  // The core's box (-50, -40)..(50, 40) around the graph centre.
  EXPECT_DOUBLE_EQ(record.boundingBox.first.x(), 576665.0);
  // The two checked corners give the graph centre: 576665 + 50 = 576715 in x and 5188203 - 40 =
  // 5188163 in y.
  EXPECT_DOUBLE_EQ(record.boundingBox.second.y(), 5188203.0);
  EXPECT_DOUBLE_EQ(record.gsd, 0.0173);
  EXPECT_DOUBLE_EQ(record.minElevationGsd, 0.1);  // factor 10
  EXPECT_NE(record.wkt.find("UTM zone 15N"), std::string::npos);
  EXPECT_EQ(record.numThreads, 2u);
  EXPECT_EQ(record.radiometryDebug.correctedPath, "/tmp/corrected");
  EXPECT_FLOAT_EQ(record.radiometryDebug.correctedMaxValue, 0.5f);
  // These values are what the stitching core was given, in contrast to the record, which holds
  // what the composition was given.
  EXPECT_EQ(*fakes.stitching->maxPixels, 50e6);
  EXPECT_EQ(*fakes.stitching->medianGsdImageIndex, 0u);
  EXPECT_GT(record.meshFaces, 0u);
  // The standard workflow has no DSM raster to read elevations from, and its
  // ground is the mesh unless the settings choose the DSM ground model.
  EXPECT_FALSE(record.settings.useDsmGroundModel);
  EXPECT_FALSE(record.elevationTileRead);
  EXPECT_FALSE(record.dsmTileLoaderRead);

  EXPECT_EQ(log.count(LogLevel::INFO, "Median gsd 0.0173"), 1u);
  // The log shows the box in the core's local coordinates, while the composition received it
  // shifted to projected ones.
  EXPECT_EQ(log.count(LogLevel::NOTICE,
                      "Composite Image Bounding Box: -50.000000000000\n"
                      "-40.000000000000 | 50.000000000000\n40.000000000000"),
            1u);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "GSD 0.0173"), 1u);
  // The scene itself moved along, and the graph is gone.
  const auto& cameras = fakes.builder->getResults().cameras;
  // The centre's x of 576715 plus a local 10 gives 576725, so the cameras in the results have to
  // be shifted by the same offset as the bounding box.
  EXPECT_DOUBLE_EQ(cameras.at(1)->adjustedLocation().x(), 576725.0);
  EXPECT_TRUE(run.getGraph().nodes().empty());
}

TEST_F(StitchState, theElevationFactorComesFromTheConfiguration) {
  Pipeline& run = readyToStitch(settings(), "elevation_gsd_factor = 5\n");
  ASSERT_EQ(run.executeState(), PipelineEvent::CONTINUE);
  EXPECT_EQ(*fakes.stitching->elevationGsdFactor, 5.0);
  // The minimum follows the factor: 5 gives 0.05 where the default 10 gives 0.1, that is 0.01 per
  // unit of the factor. It is not a multiple of the median GSD, as 5 · 0.0173 would be 0.0865.
  EXPECT_DOUBLE_EQ(composed().minElevationGsd, 0.05);
}

TEST_F(StitchState, reflectanceTargetsAreUsedOnlyWhenFoundForAllCameras) {
  for (const auto detection :
       {ReflectanceTargetDetection::ALL_CAMERAS, ReflectanceTargetDetection::NOT_FOUND,
        ReflectanceTargetDetection::SOME_BUT_NOT_ALL_CAMERAS}) {
    SCOPED_TRACE(static_cast<int>(detection));
    // The hook is set before the run is made, so that the builder already carries this detection
    // result when the states up to STITCH run.
    fakes.setUpBuilder = [detection](testing::FakeGraphBuilder& builder) {
      builder.report.radiometry.reflectanceTargetDetection = detection;
    };
    Pipeline& run = readyToStitch(settings());
    const LogCapture log(LogLevel::INFO);
    ASSERT_EQ(run.executeState(), PipelineEvent::CONTINUE);
    // Targets found for only some cameras count the same as none found: they are not used, and the
    // message appears exactly once.
    const bool used = detection == ReflectanceTargetDetection::ALL_CAMERAS;
    EXPECT_EQ(composed().useReflectanceTargets, used);
    EXPECT_EQ(log.count(LogLevel::INFO,
                        "Not using reflectance targets because targets were not "
                        "found for all cameras."),
              used ? 0u : 1u);
  }
}

TEST_F(StitchState, aSuccessfulCompositionReplacesTheLayersAndNamesThem) {
  // The stream is a temporary that closes at the end of the statement, so the old layer is on disk
  // before the run starts.
  std::ofstream(path("ortho.tif")) << "old layer";
  std::ofstream(path("ortho.tif.ovr")) << "old overviews";
  Pipeline& run = readyToStitch(settings());
  const LogCapture log;
  ASSERT_EQ(run.executeState(), PipelineEvent::CONTINUE);
  EXPECT_EQ(run.getStitchedImagePath(), path("ortho.tif"));
  EXPECT_EQ(run.getElevationImagePath(), path("dsm.tif"));
  // The fake composition writes the six characters "raster" into each layer, which is also where
  // the "6 B" in the log comes from.
  EXPECT_EQ(contentOf(path("ortho.tif")), "raster");
  EXPECT_EQ(contentOf(path("dsm.tif")), "raster");
  // Old overviews describe the pixels of the replaced image, so they have to go with it; a viewer
  // would otherwise show the old mosaic when zoomed out.
  EXPECT_FALSE(velmora::sys::file::exists(path("ortho.tif.ovr")));
  // The composition wrote beside the targets, under other names.
  EXPECT_NE(composed().settings.orthomosaicPath, path("ortho.tif"));
  // The working file lies in the target's own directory, so putting it in place is a rename that
  // need not cross file systems.
  EXPECT_EQ(utils::getDirname(composed().settings.orthomosaicPath), folder.path().toStdString());
  EXPECT_EQ(
      log.count(LogLevel::NOTICE, "Orthomosaic created at " + path("ortho.tif") + " with size 6 B"),
      1u);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "DSM created at " + path("dsm.tif") + " with size 6 B"),
            1u);
  // Just the two layers remain: neither the old overviews nor a working file is left behind.
  EXPECT_EQ(filesystem::content(folder.path().toStdString()).size(), 2u);
}

TEST_F(StitchState, aFailedCompositionKeepsTheExistingLayersAndRemovesOnlyItsOwnFiles) {
  std::ofstream(path("ortho.tif")) << "old layer";
  std::ofstream(path("dsm.tif")) << "old elevation";
  std::ofstream(path("notes.txt")) << "the user's";
  fakes.composition->status = CompositionStatus::COLOR_BALANCE_FAILED;
  Pipeline& run = readyToStitch(settings());
  const LogCapture log;
  EXPECT_EQ(run.executeState(), PipelineEvent::FAILURE);
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Orthomosaic composition failed: colour balancing failed (status 7)"),
            1u);
  // The paths stay empty although both files exist, because they name layers this run produced and
  // not whatever lies at the targets.
  EXPECT_TRUE(run.getStitchedImagePath().empty());
  EXPECT_TRUE(run.getElevationImagePath().empty());
  EXPECT_EQ(contentOf(path("ortho.tif")), "old layer");
  EXPECT_EQ(contentOf(path("dsm.tif")), "old elevation");
  // The three files put there above, and no working file of the failed composition.
  EXPECT_EQ(filesystem::content(folder.path().toStdString()).size(), 3u);
  // Executing a state only returns an event; the state changes when that event is applied.
  EXPECT_TRUE(run.applyTransition(PipelineEvent::FAILURE));
  EXPECT_EQ(run.state(), S::ERROR);
}

// A cancel is told apart from a failure in the log, and it leaves no file either.
TEST_F(StitchState, aCancelledCompositionOfANewLayerLeavesNoFile) {
  fakes.composition->status = CompositionStatus::CANCELLED;
  Pipeline& run = readyToStitch(settings());
  const LogCapture log;
  // A cancel returns the same event as a failure, so a caller sees the difference only in the log:
  // a NOTICE here and no ERROR.
  EXPECT_EQ(run.executeState(), PipelineEvent::FAILURE);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Orthomosaic composition cancelled (status 1)"), 1u);
  EXPECT_EQ(log.count(LogLevel::ERROR), 0u);
  EXPECT_TRUE(filesystem::content(folder.path().toStdString()).empty());
}

TEST_F(StitchState, aCompositionThatThrowsLeavesNothingOfItsOwn) {
  std::ofstream(path("ortho.tif")) << "old layer";
  // The fake writes its files first and throws afterwards, so there is something to clean up while
  // the exception passes through executeState to the caller.
  fakes.composition->throwAfterWriting = true;
  Pipeline& run = readyToStitch(settings());
  EXPECT_THROW(run.executeState(), std::runtime_error);
  EXPECT_EQ(contentOf(path("ortho.tif")), "old layer");
  EXPECT_EQ(filesystem::content(folder.path().toStdString()).size(), 1u);
  EXPECT_TRUE(run.getStitchedImagePath().empty());
}

TEST_F(StitchState, withoutACoordinateSystemTheRunEndsWithoutAnOrthomosaic) {
  Pipeline& run = readyToStitch(settings());
  // The coordinate system is removed only after the earlier states have run, so that STITCH is the
  // first to miss it.
  fakes.builder->getResults().projectedCoordinates.reset();
  // A missing coordinate system is no FAILURE event: the run goes on to END without composing, and
  // the report's "failure" status is what tells that no orthomosaic came out.
  EXPECT_EQ(run.executeState(), PipelineEvent::CONTINUE);
  EXPECT_FALSE(fakes.composition->record.has_value());
  run.applyTransition(PipelineEvent::CONTINUE);
  EXPECT_EQ(run.state(), S::END);
  EXPECT_TRUE(run.getStitchedImagePath().empty());
  run.writeJsonReport(path("metrics.json"), "0.1", "");
  EXPECT_NE(contentOf(path("metrics.json")).find("\"status\": \"failure\""), std::string::npos);
}

TEST_F(StitchState, aDsmWorkflowReadsTheExistingDsmAndWritesNone) {
  writeElevations(path("dsm.tif"), 300, 200);
  Settings given = settings();
  given.stitching.tileSize = 128;
  Pipeline& run = readyToStitch(given);
  // The earlier states run under the settings made by the fixture; only STITCH sees the DSM
  // workflow, through setSettings.
  given.workflow = WorkflowType::DETAILED_DSM;
  run.setSettings(given);
  ASSERT_EQ(run.executeState(), PipelineEvent::CONTINUE);
  const auto& record = composed();
  // The composition gets an empty DSM path, so it writes none, and the stage empties the path in
  // the run's settings too. The elevation image path still names the existing raster, which was
  // the input.
  EXPECT_TRUE(record.settings.dsmPath.empty());
  EXPECT_TRUE(record.settings.useDsmGroundModel);
  EXPECT_TRUE(record.colorBalance.verticalCenter);
  // No mesh is handed over, as the elevations come from the raster's tiles.
  EXPECT_EQ(record.meshFaces, 0u);
  EXPECT_TRUE(record.elevationTileRead);
  // The loader's block is smaller than a tile, and a tile is not squeezed into it.
  EXPECT_FALSE(record.dsmTileLoaderRead);
  EXPECT_EQ(run.getElevationImagePath(), path("dsm.tif"));
  EXPECT_TRUE(run.getSettings().stitching.dsmPath.empty());
}

TEST_F(StitchState, aStandardRunOnTheDsmGroundModelTakesItsElevationsFromTheMesh) {
  Settings given = settings();
  given.stitching.useDsmGroundModel = true;
  Pipeline& run = readyToStitch(given);
  ASSERT_EQ(run.executeState(), PipelineEvent::CONTINUE);
  const auto& record = composed();
  EXPECT_TRUE(record.settings.useDsmGroundModel);
  EXPECT_TRUE(record.colorBalance.verticalCenter);
  // Choosing the DSM ground model does not by itself mean reading a DSM: in a standard run the
  // mesh is still handed over and no elevation tile is read.
  EXPECT_GT(record.meshFaces, 0u);
  EXPECT_FALSE(record.elevationTileRead);
  EXPECT_FALSE(record.settings.dsmPath.empty());  // the DSM is written
  EXPECT_EQ(run.getElevationImagePath(), path("dsm.tif"));
}

// A raster of 10 by 7 pixels cut into tiles of 4 gives 3 by 2 tiles. Those in the last column are
// 2 pixels wide and those in the last row 3 high, so the edge cases need no raster of their own.
class ElevationTiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The raster has to be complete on disk before the reader opens it.
    writeElevations(file, 10, 7);
    reader = std::make_unique<imageio::TiffReader>(file, true);
  }
  // The order of these members matters: `file` is built from `folder`, and since destruction runs
  // backwards the reader is gone before the directory is removed.
  velmora::sys::file::UniqueTemporaryDir folder;
  const std::string file = folder.path().toStdString() + "/dsm.tif";
  std::unique_ptr<imageio::TiffReader> reader;
  const testing::SquareTileGrid grid{10, 7, 4};
};

TEST_F(ElevationTiles, aTileTakesTheWindowOfItsGridCell) {
  const ElevationTileReader tiles(grid, reader.get(), 4);
  ElevationTile tile;
  // The tile is addressed as column, then row, and `read` gives the empty array the size of the
  // window, cut off at the raster's edge.
  ASSERT_TRUE(tiles.read(2, 1, tile));  // columns 8-9, rows 4-6
  ASSERT_EQ(tile.rows(), 3);
  ASSERT_EQ(tile.cols(), 2);
  EXPECT_EQ(tile(0, 0), 408.0f);
  // Row 2, column 1 of the tile is row 4 + 2 = 6 and column 8 + 1 = 9 of the raster, hence 609.
  EXPECT_EQ(tile(2, 1), 609.0f);
}

TEST_F(ElevationTiles, aBlockOfTheTileSizeIsFilledAndAnyOtherIsRefusedUntouched) {
  const ElevationTileReader tiles(grid, reader.get(), 4);
  ElevationTile block = ElevationTile::Constant(4, 4, -1.0f);
  ASSERT_TRUE(tiles.readInto(1, 0, block));
  // Tile (1, 0) starts at column 4, so its last pixel is row 3, column 7.
  EXPECT_EQ(block(3, 3), 307.0f);

  ElevationTile small = ElevationTile::Constant(3, 4, -1.0f);
  EXPECT_FALSE(tiles.readInto(0, 0, small));
  EXPECT_TRUE((small == -1.0f).all());
  ElevationTile large = ElevationTile::Constant(8, 8, -1.0f);
  // A block that is too large is refused as well: the edge tile has 3 rows and 2 columns, and the
  // fixed 4 by 4 block does not match it.
  EXPECT_FALSE(tiles.readInto(2, 1, large.topLeftCorner(4, 4)));
  EXPECT_TRUE((large == -1.0f).all());
  // A block inside a larger array, of the tile's size, is filled in place.
  EXPECT_TRUE(tiles.readInto(2, 1, large.topLeftCorner(3, 2)));
  EXPECT_EQ(large(2, 1), 609.0f);
  // The column next to the block keeps its -1, so the rows are written with the outer array's
  // stride and do not run on into it.
  EXPECT_EQ(large(2, 2), -1.0f);
}

TEST_F(ElevationTiles, withoutAReaderOrOutsideTheRasterThereIsNoTile) {
  const ElevationTileReader none(grid, nullptr, 4);
  ElevationTile tile;
  EXPECT_FALSE(none.read(0, 0, tile));
  EXPECT_FALSE(none.readInto(0, 0, tile));
  // The grid is given separately from the raster and may reach past it. Tile (5, 5) of this one
  // starts at row and column 20, outside the 10 by 7 pixels, and has to be reported as missing.
  const testing::SquareTileGrid larger(40, 40, 4);
  const ElevationTileReader beyond(larger, reader.get(), 4);
  EXPECT_FALSE(beyond.read(5, 5, tile));
}

}  // namespace
}  // namespace quarn::pipeline
