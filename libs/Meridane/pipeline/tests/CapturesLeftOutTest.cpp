// Captures that matching joins to none of the survey, and cameras that the checks after the mesh
// adjustment disable: they are named, and the graph is built again from the other files, as if
// they had not been given.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/testing/RunLoop.h"
#include "Meridane/pipeline/testing/SyntheticCaptures.h"
#include "Meridane/pipeline/testing/ThermalSurvey.h"
#include "Meridane/pipeline/tests/PipelineFixture.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Meridane/stitching/include/stitching/ReflectanceTargetInfo.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using S = PipelineState;

class CapturesLeftOut : public PipelineFixture {
 protected:
  // The files of the cameras of the current builder's graph, in node order, with their flags.
  std::vector<std::string> filesInUse() const {
    std::vector<std::string> files;
    for (const auto& [id, camera] : fakes.builder->getResults().cameras) {
      if (fakes.builder->getResults().graph.nodes().at(id).payload.enabled) {
        files.push_back(camera->filenames().at(0));
      }
    }
    return files;
  }

  std::size_t buildersMade = 0;
};

// Two captures in the middle of eight that match nothing: named once the images are all in,
// before BUNDLE_ADJUSTMENT; a second builder, set up by SETUP again and with the callbacks,
// builds the graph of the six others, which the adjustment while it grows takes in.
TEST_F(CapturesLeftOut, capturesThatMatchNothingAreNamedAndTheGraphBuiltWithoutThem) {
  fakes.setUpBuilder = [this](testing::FakeGraphBuilder& builder) {
    if (buildersMade++ == 0) builder.unmatchedCaptures = {4, 5};
  };
  make(settings(), "bundle_update = 4\n");
  pipeline->setProjectionCallback(
      [](const std::string&, Eigen::Matrix3d, coordinates::LatLng, bool) {});
  std::vector<std::string> processed;
  pipeline->setProcessedCallback(
      [&processed](const std::string& uuid, const image::ImageBase*, const GpsCoordinates&) {
        processed.push_back(uuid);
      });
  pipeline->addImagePaths(images(8), {});
  const LogCapture log;
  runUntil(S::BUNDLE_ADJUSTMENT);

  EXPECT_EQ(pipeline->getProcessReport().filesNotConnected,
            (std::vector<std::string>{"IMG_4.JPG", "IMG_5.JPG"}));
  EXPECT_EQ(log.count(LogLevel::NOTICE,
                      "Left out 2 file(s) not connected by any feature match to the largest "
                      "group of images: IMG_4.JPG, IMG_5.JPG"),
            1u);
  EXPECT_EQ(buildersMade, 2u);
  EXPECT_EQ(pipeline->getProcessReport().capturesInMap, std::optional<std::uint64_t>(6));
  EXPECT_EQ(filesInUse(), (std::vector<std::string>{"IMG_0.JPG", "IMG_1.JPG", "IMG_2.JPG",
                                                    "IMG_3.JPG", "IMG_6.JPG", "IMG_7.JPG"}));
  EXPECT_EQ(fakes.builder->projectedCoordinateSystemText, "");
  EXPECT_EQ(fakes.builder->recomputedCorrectionTypes, 1u);
  EXPECT_EQ(fakes.builder->referenceCameraFromDatabase, std::optional<bool>(false));
  EXPECT_TRUE(fakes.builder->projectionCallbackInstalled);
  EXPECT_EQ(processed.size(), 8u + 6u);
  EXPECT_TRUE(fakes.builder->getResults().pendingUpdates.empty());
  // the last chunk of the growth is that of the second graph: its six captures
  using Sizes = std::vector<std::pair<std::uint64_t, std::uint64_t>>;
  const Sizes& sizes = fakes.adjustment->planeFullSizes;
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back(), (std::pair<std::uint64_t, std::uint64_t>{6, 5}));
}

// Two captures among six that the scan read but graph building cannot load: named with why
// before the images are all in, and the graph built again by a second builder from the four
// others, whose cameras are numbered without gaps.
TEST_F(CapturesLeftOut, capturesThatCannotBeLoadedAreNamedWithWhyAndTheGraphBuiltWithoutThem) {
  fakes.setUpBuilder = [this](testing::FakeGraphBuilder& builder) {
    if (buildersMade++ == 0) {
      builder.unloadable = {{"IMG_1.JPG", "it is cut off inside its headers"},
                            {"IMG_3.JPG", "its image data end before the image does"}};
    }
  };
  make(settings());
  pipeline->addImagePaths(images(6), {});
  const LogCapture log;
  runUntil(S::WAIT_FOR_IMAGES);

  const std::vector<UnreadableFile> expected = {
      {"IMG_1.JPG", "it is cut off inside its headers"},
      {"IMG_3.JPG", "its image data end before the image does"}};
  const std::vector<UnreadableFile>& named = pipeline->getProcessReport().filesNotLoaded;
  ASSERT_EQ(named.size(), expected.size());
  for (std::size_t i = 0; i < named.size(); ++i) {
    EXPECT_EQ(named[i].path, expected[i].path);
    EXPECT_EQ(named[i].reason, expected[i].reason);
  }
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Leaving out 2 file(s) that the scan read but whose images cannot be loaded "
                      "now: IMG_1.JPG (it is cut off inside its headers), IMG_3.JPG (its image "
                      "data end before the image does)"),
            1u);
  EXPECT_EQ(buildersMade, 2u);
  EXPECT_EQ(filesInUse(),
            (std::vector<std::string>{"IMG_0.JPG", "IMG_2.JPG", "IMG_4.JPG", "IMG_5.JPG"}));
  std::vector<std::uint64_t> ids;
  for (const auto& [id, camera] : fakes.builder->getResults().cameras) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{0, 1, 2, 3}));
  EXPECT_TRUE(pipeline->getProcessReport().filesNotConnected.empty());

  runUntil(S::BUNDLE_ADJUSTMENT);
  EXPECT_EQ(buildersMade, 2u);
  EXPECT_EQ(pipeline->getProcessReport().capturesInMap, std::optional<std::uint64_t>(4));
}

// A capture whose file the composition can no longer read: named with why, the graph built
// again without it and adjusted again, and the map composed again from the five others.
TEST_F(CapturesLeftOut, aCaptureTheCompositionCannotReadIsNamedAndTheMapComposedWithoutIt) {
  fakes.setUpBuilder = [this](testing::FakeGraphBuilder&) { ++buildersMade; };
  make(settings());
  pipeline->addImagePaths(images(6), {});
  fakes.composition->unreadableOnce = {"IMG_2.JPG"};
  const LogCapture log;
  runUntil(S::END);

  const std::vector<UnreadableFile>& named = pipeline->getProcessReport().filesNotLoaded;
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0].path, "IMG_2.JPG");
  EXPECT_EQ(named[0].reason, "the file is gone");
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Leaving out 1 file(s) that the composition cannot read, and adjusting "
                      "again without them: IMG_2.JPG (the file is gone)"),
            1u);
  EXPECT_EQ(buildersMade, 2u);
  EXPECT_EQ(fakes.composition->calls, 2u);
  ASSERT_TRUE(fakes.composition->record);
  EXPECT_EQ(fakes.composition->record->cameraIds, (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));
  std::vector<std::string> composed;  // the composition has let the graph go
  for (const auto& [id, camera] : fakes.builder->getResults().cameras) {
    composed.push_back(camera->filenames().at(0));
  }
  EXPECT_EQ(composed, (std::vector<std::string>{"IMG_0.JPG", "IMG_1.JPG", "IMG_3.JPG", "IMG_4.JPG",
                                                "IMG_5.JPG"}));
  EXPECT_EQ(pipeline->getProcessReport().capturesInMap, std::optional<std::uint64_t>(5));
  EXPECT_FALSE(pipeline->getStitchedImagePath().empty());
}

// A capture of the reflectance panel is taken for the radiometry: matched to nothing, it is
// disabled but not named, and the graph stays as it is.
TEST_F(CapturesLeftOut, aPanelCaptureThatMatchesNothingIsDisabledUnnamed) {
  fakes.setUpBuilder = [this](testing::FakeGraphBuilder& builder) {
    ++buildersMade;
    builder.unmatchedCaptures = {4};
    stitching::ReflectanceTargetInfo panel;
    panel.imagePath = "IMG_4.JPG";
    builder.getResults().radiometryInfo.reflectanceTargets.push_back(panel);
  };
  make(settings());
  pipeline->addImagePaths(images(6), {});
  runUntil(S::BUNDLE_ADJUSTMENT);

  EXPECT_TRUE(pipeline->getProcessReport().filesNotConnected.empty());
  EXPECT_EQ(buildersMade, 1u);
  EXPECT_EQ(filesInUse(), (std::vector<std::string>{"IMG_0.JPG", "IMG_1.JPG", "IMG_2.JPG",
                                                    "IMG_3.JPG", "IMG_5.JPG"}));
  EXPECT_FALSE(fakes.builder->getResults().cameras.at(4)->enabled());
}

// Which captures are apart: a pair matched only to each other, a capture matched to nothing
// and one whose matches with the survey no homography supports; the largest group stays.
TEST_F(CapturesLeftOut, groupsApartFromTheLargestAreLeftOut) {
  make(settings());
  GraphBuilderReturn& results = fakes.builder->getResults();
  for (std::size_t i = 0; i < 4; ++i) {
    testing::addCapture(results, {10.0 * static_cast<double>(i), 0.0, 100.0}, 40);
    if (i > 0) testing::addEdge(results, i - 1, i, 30);
  }
  testing::addCapture(results, {10.0, 5.0, 100.0}, 40);
  testing::addCapture(results, {20.0, 5.0, 100.0}, 40);
  testing::addEdge(results, 4, 5, 30);
  testing::addCapture(results, {15.0, -5.0, 100.0}, 40);
  testing::addCapture(results, {25.0, -5.0, 100.0}, 40);
  graph::EdgePayload unsupported;
  for (std::uint64_t i = 0; i < 30; ++i) unsupported.matches.emplace_back(i, i);
  results.graph.addEdge(2, 7, unsupported);
  fakes.builder->countResultsAsProcessed();
  pipeline->setState(S::WAIT_FOR_IMAGES);
  EXPECT_EQ(pipeline->executeState(), PipelineEvent::FINISH);
  EXPECT_EQ(pipeline->getProcessReport().filesNotConnected,
            (std::vector<std::string>{"IMG_4.JPG", "IMG_5.JPG", "IMG_6.JPG", "IMG_7.JPG"}));
}

// A camera that the checks after the mesh adjustment disable: named, and the graph built again
// from the other files by a second builder; the adjustment runs again over that graph, the
// captures matching then leaves apart left out too, and the state goes on once no camera fails.
TEST_F(CapturesLeftOut, aCameraFailingTheChecksIsNamedAndTheAdjustmentRunAgainWithoutIt) {
  fakes.setUpBuilder = [this](testing::FakeGraphBuilder& builder) {
    // without IMG_2, matching leaves IMG_3 apart in the second graph
    if (buildersMade++ == 1) builder.unmatchedCaptures = {2};
  };
  make(settings());
  pipeline->addImagePaths(images(6), {});
  runUntil(S::BUNDLE_ADJUSTMENT);
  fakes.adjustment->badCameras = {2};
  const LogCapture log;
  EXPECT_EQ(pipeline->executeState(), PipelineEvent::REPEAT);
  EXPECT_EQ(log.count(LogLevel::NOTICE,
                      "Left out 1 file(s) of cameras that failed the checks after the mesh "
                      "adjustment, which runs again without them: IMG_2.JPG"),
            1u);
  EXPECT_EQ(pipeline->getProcessReport().filesFailingChecks,
            (std::vector<std::string>{"IMG_2.JPG"}));
  EXPECT_EQ(pipeline->getProcessReport().filesNotConnected,
            (std::vector<std::string>{"IMG_3.JPG"}));
  EXPECT_EQ(buildersMade, 3u);
  EXPECT_EQ(filesInUse(),
            (std::vector<std::string>{"IMG_0.JPG", "IMG_1.JPG", "IMG_4.JPG", "IMG_5.JPG"}));
  EXPECT_EQ(pipeline->getProcessReport().capturesInMap, std::optional<std::uint64_t>(4));

  fakes.adjustment->badCameras.clear();
  EXPECT_EQ(pipeline->executeState(), PipelineEvent::CONTINUE);
  EXPECT_EQ(buildersMade, 3u);
  EXPECT_EQ(pipeline->getProcessReport().bundleReport.cameras.size(), 4u);
}

// Brighton with a minimum of inliers per camera that its weakest corner misses: the cameras
// left out shaped the mesh adjustment that judged them, so the run makes the map of the files
// without them, byte for byte.
class CapturesFailingChecks : public ::testing::Test {
 protected:
  void SetUp() override { QUARN_SKIP_WITHOUT_SHARED_DATA(); }

  // A standard run on the files with a minimum of 60 inliers per camera; the orthomosaic's bytes.
  std::string orthomosaicOf(const std::vector<std::string>& files, const std::string& name,
                            ProcessReport& report) {
    Settings settings;
    settings.stitching.orthomosaicPath = folder.path().toStdString() + "/" + name + ".tif";
    settings.stitching.dsmPath = folder.path().toStdString() + "/" + name + "-dsm.tif";
    config::Config config;
    EXPECT_TRUE(config.addFromString(
        "[pipeline]\nmax_threads = 8\nmax_mem_mb = 4096\n[stitching]\nuse_gpu = no\n"
        "[mesh_bundle]\nmin_measurements_per_camera = 60\n"));
    Pipeline run(settings, config, "");
    run.addImagePaths(files, {});
    const testing::RunOutcome outcome = testing::runPipeline(run);
    EXPECT_EQ(outcome.finalState, S::END) << outcome.error;
    report = run.getProcessReport();
    std::ifstream in(settings.stitching.orthomosaicPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  velmora::sys::file::UniqueTemporaryDir folder;
};

TEST_F(CapturesFailingChecks, theMapIsTheMapOfTheFilesWithoutThem) {
  const std::vector<std::string> all = testing::brightonFiles();
  ProcessReport report;
  const std::string map = orthomosaicOf(all, "all", report);
  const std::vector<std::string> failing = report.filesFailingChecks;
  ASSERT_FALSE(failing.empty());
  EXPECT_EQ(failing.front(), all.front());  // DJI_0018, the corner over the water
  EXPECT_TRUE(report.filesNotConnected.empty());
  EXPECT_EQ(report.capturesInMap, std::optional<std::uint64_t>(all.size() - failing.size()));

  std::vector<std::string> kept;
  std::copy_if(all.begin(), all.end(), std::back_inserter(kept), [&failing](const std::string& f) {
    return std::find(failing.begin(), failing.end(), f) == failing.end();
  });
  ProcessReport without;
  const std::string mapWithout = orthomosaicOf(kept, "without", without);
  EXPECT_TRUE(without.filesFailingChecks.empty());
  ASSERT_FALSE(mapWithout.empty());
  EXPECT_TRUE(map == mapWithout);
}

// A thermal survey of twelve small frames, one inside it cut once the scan has read it: the run
// leaves it out, names it with why, counts it out of the map and makes the map of the files
// without it, byte for byte.
class CapturesNotLoaded : public ::testing::Test {
 protected:
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    testing::ThermalSurveySetup setup;
    setup.templatePath = testing::sample("dji-thermal-rjpeg/images/DJI_H20T.jpg");
    setup.fieldPath = testing::sample("rasterio-testdata/tests/data/cogeo.tif");
    setup.folder = folder.path();
    setup.columns = 4;
    setup.rows = 3;
    files = testing::makeThermalSurvey(setup).files;
  }

  // A standard run on the files, `afterScan` called once they are scanned; the orthomosaic's
  // bytes.
  std::string orthomosaicOf(const std::vector<std::string>& given, const std::string& name,
                            ProcessReport& report, const std::function<void()>& afterScan = {}) {
    Settings settings;
    settings.stitching.orthomosaicPath = folder.path() + "/" + name + ".tif";
    settings.stitching.dsmPath = folder.path() + "/" + name + "-dsm.tif";
    config::Config config;
    EXPECT_TRUE(config.addFromString(
        "[pipeline]\nmax_threads = 4\nmax_mem_mb = 2048\n[stitching]\nuse_gpu = no\n"));
    Pipeline run(settings, config, "");
    run.addImagePaths(given, {});
    if (afterScan) afterScan();
    const testing::RunOutcome outcome = testing::runPipeline(run);
    EXPECT_EQ(outcome.finalState, S::END) << outcome.error;
    report = run.getProcessReport();
    std::ifstream in(settings.stitching.orthomosaicPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  velmora::sys::testing::TemporaryFolder folder;
  std::vector<std::string> files;
};

TEST_F(CapturesNotLoaded, theRunMakesTheMapOfTheFilesWithoutThem) {
  ASSERT_EQ(files.size(), 12u);
  const std::string cut = files[5];
  std::vector<std::string> kept = files;
  kept.erase(kept.begin() + 5);
  ProcessReport clean;
  const std::string mapWithout = orthomosaicOf(kept, "without", clean);
  ASSERT_FALSE(mapWithout.empty());
  EXPECT_EQ(clean.capturesInMap, std::optional<std::uint64_t>(11));

  const std::string whole = folder.file("whole.jpg");
  std::filesystem::copy_file(cut, whole);
  // halfway through the data of the frame, which its thermal segments come before
  std::string bytes;
  {
    std::ifstream in(whole, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::size_t scan = 2;  // the segments after the start marker, up to the frame's image data
  while (scan + 4 <= bytes.size() && static_cast<unsigned char>(bytes[scan + 1]) != 0xda) {
    scan += 2 + static_cast<unsigned char>(bytes[scan + 2]) * 256u +
            static_cast<unsigned char>(bytes[scan + 3]);
  }
  const std::size_t end = bytes.find("\xff\xd9", scan);
  ASSERT_NE(end, std::string::npos);
  struct Case {
    const char* damage;
    std::uintmax_t bytesKept;
    const char* reason;
  };
  const Case cases[] = {
      {"cut to its first kilobyte", 1024, "it is cut off inside its headers"},
      {"cut inside its image data", (scan + end) / 2, "its image data end before the image does"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    std::filesystem::copy_file(whole, cut, std::filesystem::copy_options::overwrite_existing);
    ProcessReport report;
    const std::string map = orthomosaicOf(files, "cut", report,
                                          [&] { std::filesystem::resize_file(cut, c.bytesKept); });
    ASSERT_EQ(report.filesNotLoaded.size(), 1u);
    EXPECT_EQ(report.filesNotLoaded[0].path, cut);
    EXPECT_EQ(report.filesNotLoaded[0].reason, c.reason);
    EXPECT_TRUE(report.filesNotConnected.empty());
    EXPECT_EQ(report.capturesInMap, std::optional<std::uint64_t>(11));
    EXPECT_TRUE(map == mapWithout);
  }
}

}  // namespace
}  // namespace quarn::pipeline
