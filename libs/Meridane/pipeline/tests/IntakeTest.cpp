/*
 * Drives a graph builder through the life of its image files: taken in, removed, prepared and
 * processed, with results read back through the dataset report, the result tables and the queue.
 * An intake scans its files over progress 0 to 0.7, searches the calibration candidates from 0.7
 * on and ends at 1; its files then stay pending until preparePendingCaptures or processAll takes
 * them. Each test makes its own builder with a stubbed panel search, so no builder state passes
 * between tests, and is skipped where the shared sample images are absent. Calls that could block
 * run on a second thread and are awaited through getWithin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using quarn::testing::messageOf;
namespace optical = velmora::radiometry::optical;
namespace t = testing;

// The library's detection with a finder that sees no panel: candidate images
// are still read and progress is reported per candidate, without the cost of
// the panel search.
void detectNoPanel(GraphBuilderImpl::CandidateGroups& groups,
                   const std::function<void(float)>& progress,
                   const std::function<bool()>& cancel) {
  optical::detectReflectanceTargets(
      groups, progress, cancel,
      [](const velmora::camera::SensorParameters&, const optical::ShutterParameters&,
         const optical::GrayImage&) {
        // An empty optional is the finder's answer for "no panel in this image", so the search
        // goes on to the next candidate.
        return std::optional<optical::DetectedReflectanceTarget>();
      });
}

std::unique_ptr<GraphBuilderImpl> builderWithoutPanelSearch() {
  auto builder = t::makeBuilder();
  builder->setTargetDetector(detectNoPanel);
  return builder;
}

// The reports of an intake that nobody stops: one per file, one per candidate, then a closing 1.
// For 5 files and 10 candidates that is 0, 0.14, 0.28, 0.42, 0.56, then 0.7, 0.73 up to 0.97, then
// 1. Without candidates the value 0.7 never appears: one file gives just 0 and 1.
std::vector<float> expectedProgress(std::size_t files, std::size_t candidates) {
  std::vector<float> expected;
  for (std::size_t i = 0; i < files; ++i) {
    // The tests compare these floats exactly, so the grouping matters: dividing first and then
    // scaling can round differently from scaling first. A change to the builder's arithmetic has
    // to be repeated here.
    expected.push_back(0.7f * (static_cast<float>(i) / static_cast<float>(files)));
  }
  for (std::size_t k = 0; k < candidates; ++k) {
    expected.push_back(0.7f + 0.3f * (static_cast<float>(k) / static_cast<float>(candidates)));
  }
  expected.push_back(1.0f);
  return expected;
}

TEST(Intake, batchesOfTenAndFiveReportTheirProgressAndEndAtOne) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = builderWithoutPanelSearch();
  std::vector<float> seen;
  const auto record = [&seen](float done) {
    seen.push_back(done);
    return true;
  };
  builder->addImagePaths(t::panelSetFiles(), record);
  // two captures of five bands are the candidates
  EXPECT_EQ(seen, expectedProgress(10, 10));
  // Cleared so that the second intake's list starts again at 0; the builder itself keeps the first
  // batch pending.
  seen.clear();
  const std::vector<std::string> brighton = t::brightonFiles();
  const std::vector<std::string> five(brighton.begin(), brighton.begin() + 5);
  builder->addImagePaths(five, record);
  // the colour images are not corrected: their captures bring no candidate
  EXPECT_EQ(seen, expectedProgress(5, 10));
  // The report covers all that is pending, 10 files of the first call and 5 of the second. The
  // candidates add up likewise: the second search goes through the first batch's ten again.
  EXPECT_EQ(builder->getDatasetReport().processedFiles, 15u);

  // without a progress function the intake is the same
  auto quiet = builderWithoutPanelSearch();
  quiet->addImagePaths(t::panelSetFiles(), {});
  EXPECT_EQ(quiet->getDatasetReport().processedFiles, 10u);
}

// A false answer ends only the current phase. The search is still entered and asks for itself, and
// the closing 1 is still reported.
TEST(Intake, aProgressAnswerOfFalseStopsTheScanAndTheSearchButKeepsWhatWasRead) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = builderWithoutPanelSearch();
  std::vector<float> seen;
  builder->addImagePaths(t::panelSetFiles(), [&seen](float done) {
    seen.push_back(done);
    // With ten files the reports rise by 0.07: 0.28 is still answered with true, 0.35 with false.
    // The file that reported 0.35 is the sixth and is still read, hence 6 processed files below.
    return done < 0.3f;
  });
  // the scan stops after the file that reported 0.35, the search at its first report
  EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.7f * 0.1f, 0.7f * 0.2f, 0.7f * 0.3f, 0.7f * 0.4f,
                                      0.7f * 0.5f, 0.7f, 1.0f}));
  EXPECT_EQ(builder->getDatasetReport().processedFiles, 6u);
}

// The progress callback runs without the builder lock: a handler that asks for
// the dataset report must not wait for ever.
TEST(Intake, aProgressHandlerMayAskForTheDatasetReport) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = builderWithoutPanelSearch();
  std::vector<std::uint64_t> filesSeen;
  // The intake runs on its own thread so that a handler stuck on the builder's lock shows up as a
  // failed wait in getWithin, not as a test that hangs here.
  std::future<void> done = std::async(std::launch::async, [&] {
    builder->addImagePaths(t::panelSetFiles(), [&](float) {
      filesSeen.push_back(builder->getDatasetReport().processedFiles);
      return true;
    });
  });
  quarn::testing::getWithin(done, "an intake whose progress handler asks for the report");
  ASSERT_FALSE(filesSeen.empty());
  EXPECT_EQ(filesSeen.front(), 0u);  // nothing is queued before the intake ends
  EXPECT_EQ(filesSeen.back(), 10u);  // the final report sees all
}

// Changing the pending files from inside an intake of the same builder raises std::logic_error.
// The handler catches it and answers true, so the outer intake carries on and its one file is
// queued.
TEST(Intake, aProgressHandlerThatAddsImagesIsRefusedInsteadOfWaitingForItself) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = builderWithoutPanelSearch();
  std::size_t refused = 0;
  std::future<void> done = std::async(std::launch::async, [&] {
    builder->addImagePaths({t::brightonFiles()[0]}, [&](float) {
      try {
        builder->removeImagePaths({t::brightonFiles()[0]});
      } catch (const std::logic_error&) {
        ++refused;
      }
      return true;
    });
  });
  quarn::testing::getWithin(done, "an intake whose progress handler removes images");
  // One colour image brings no calibration candidate, so the handler is called just twice, at 0
  // and at 1.
  EXPECT_EQ(refused, 2u);  // at the file and at the end
  EXPECT_EQ(builder->getDatasetReport().processedFiles, 1u);
}

TEST(Intake, removingAFileDropsItsRigAndItsCorrectionTypes) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = builderWithoutPanelSearch();
  // One band of a different capture, which gets a rig of its own with a single camera. The panel
  // set's two captures share one rig of five bands, which makes 2 rigs and 5 + 1 = 6 correction
  // types.
  const std::string stray = t::sample("micasense-rededge-3/0001SET/000/IMG_0002_4.tif");
  std::vector<std::string> paths = t::panelSetFiles();
  paths.push_back(stray);
  builder->addImagePaths(paths, {});
  // Held by reference: the checks after the removal read the builder's current tables through it.
  const GraphBuilderReturn& results = builder->getResults();
  ASSERT_EQ(results.rigManager->numRigs(), 2u);
  ASSERT_EQ(results.radiometryInfo.correctionTypes.size(), 6u);
  std::uint64_t strayRig = 0;
  for (const auto& [id, rig] : results.rigManager->rigs()) {
    if (rig.getRigCameras().size() == 1) strayRig = id;
  }

  // A path that is not pending is passed over without an error, and the other paths of the call
  // are still removed.
  builder->removeImagePaths({stray, "not/pending.tif"});
  EXPECT_EQ(results.rigManager->numRigs(), 1u);
  EXPECT_EQ(results.rigManager->rigs().count(strayRig), 0u);
  EXPECT_EQ(results.radiometryInfo.correctionTypes.size(), 5u);
  for (const auto& entry : results.radiometryInfo.correctionTypes) {
    EXPECT_NE(entry.first.rigId, strayRig);
  }
  EXPECT_EQ(builder->getDatasetReport().processedFiles, 10u);
}

// The second file has another name and folder but the same content, so the path alone does not
// decide what counts as a new image. The file listed first is kept.
TEST(Intake, aCopyUnderASecondPathIsDroppedNamingTheFirst) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  t::SampleCopies copies;
  const std::string original = t::brightonFiles()[0];
  const std::string copy = copies.copy(original, "renamed.JPG");
  auto builder = builderWithoutPanelSearch();
  const LogCapture log(LogLevel::NOTICE);
  builder->addImagePaths({original, copy}, {});
  EXPECT_GE(log.count(LogLevel::NOTICE, "Duplicated images found. Keeping '" + original +
                                            "' and discarding '" + copy + "'"),
            1u);
  EXPECT_EQ(builder->getDatasetReport().processedFiles, 1u);
}

TEST(Intake, anUnknownWeatherIsRefusedAndChangesNothing) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = builderWithoutPanelSearch();
  builder->addImagePaths(t::panelSetFiles(), {});
  // A copy, not a reference, as the comparison below needs the types from before the refused call.
  const auto before = builder->getResults().radiometryInfo.correctionTypes;
  EXPECT_EQ(
      messageOf<std::runtime_error>([&] {
        builder->recomputeRadiometricCorrectionTypes(static_cast<stitching::WeatherCondition>(3));
      }),
      "Unknown weather condition value 3");
  EXPECT_EQ(builder->getResults().radiometryInfo.correctionTypes, before);

  // without a known sky the sun angles cannot be used
  builder->recomputeRadiometricCorrectionTypes(stitching::WeatherCondition::UNKNOWN);
  for (const auto& entry : builder->getResults().radiometryInfo.correctionTypes) {
    EXPECT_EQ(entry.second, optical::CorrectionType::SkySensorWithoutAngle);
  }
  builder->overrideRadiometricCorrectionTypes("Camera");
  for (const auto& entry : builder->getResults().radiometryInfo.correctionTypes) {
    EXPECT_EQ(entry.second, optical::CorrectionType::Camera);
  }
  // The names are case-sensitive: "camera" is refused where "Camera" was accepted, and the types
  // set before stay in place.
  EXPECT_THROW(builder->overrideRadiometricCorrectionTypes("camera"), std::exception);
  EXPECT_EQ(builder->getResults().radiometryInfo.correctionTypes.begin()->second,
            optical::CorrectionType::Camera);
}

// An error after the scan leaves everything as it was before the call.
TEST(Intake, aFailingIntakeQueuesNothingAndKeepsTheTables) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = builderWithoutPanelSearch();
  builder->addImagePaths(t::panelSetFiles(), {});
  const auto types = builder->getResults().radiometryInfo.correctionTypes;
  const std::size_t transforms = builder->getResults().linearTransformations.size();
  // Replaced only now, so the first intake succeeds and leaves tables that the failing one could
  // damage. The file added next would bring a sixth correction type if the scan's results were
  // kept.
  builder->setTargetDetector(
      [](GraphBuilderImpl::CandidateGroups&, const std::function<void(float)>&,
         const std::function<bool()>&) { throw std::runtime_error("the detector failed"); });
  EXPECT_EQ(messageOf<std::runtime_error>([&] {
              builder->addImagePaths({t::sample("micasense-rededge-3/0001SET/000/IMG_0002_4.tif")},
                                     {});
            }),
            "the detector failed");
  EXPECT_EQ(builder->getDatasetReport().processedFiles, 10u);
  EXPECT_EQ(builder->getResults().radiometryInfo.correctionTypes, types);
  EXPECT_EQ(builder->getResults().linearTransformations.size(), transforms);
}

// Capture indices run on across scans and are not reused, while the capture count and the queue
// take in only captures that have a GPS position.
TEST(Intake, processedScansNumberTheirCapturesOnAndKeepTheirCounts) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = builderWithoutPanelSearch();
  const std::vector<std::string> files = t::brightonFiles();
  builder->addImagePaths({files.begin(), files.begin() + 3}, {});
  builder->preparePendingCaptures();
  EXPECT_FALSE(builder->hasSomethingToProcess());
  builder->addImagePaths({files.begin() + 3, files.begin() + 7}, {});
  EXPECT_TRUE(builder->hasSomethingToProcess());
  builder->preparePendingCaptures();
  std::vector<std::uint64_t> indices;
  for (const auto& item : builder->getParsedPathsQueue()) indices.push_back(item.captureIndex);
  EXPECT_EQ(indices, (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(builder->getMaxNumCaptures(), 7u);

  // a scan whose captures all lack GPS counts none, but uses up its indices
  builder->addImagePaths({t::sample("dji-mini3pro-chessboard/DJI_0218.JPG")}, {});
  builder->preparePendingCaptures();
  EXPECT_EQ(builder->getMaxNumCaptures(), 7u);
  builder->addImagePaths({files[7]}, {});
  builder->preparePendingCaptures();
  // Seven captures took the indices 0 to 6 and the one without GPS used up 7, so this one gets 8,
  // although it is only the eighth in the queue.
  EXPECT_EQ(builder->getParsedPathsQueue().back().captureIndex, 8u);

  // a processed file is no longer pending: removing it changes nothing
  builder->removeImagePaths({files[0]});
  EXPECT_EQ(builder->getParsedPathsQueue().size(), 8u);
  // Clearing empties the queue of prepared captures but leaves the count at 8.
  builder->clearImagePaths();
  EXPECT_TRUE(builder->getParsedPathsQueue().empty());
  EXPECT_EQ(builder->getMaxNumCaptures(), 8u);
}

TEST(Intake, processingTakesThePendingFiles) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = builderWithoutPanelSearch();
  // The loader hands back no camera, so the chunk fails without any image being decoded.
  builder->setCaptureLoader([](const GraphBuilderImpl::CaptureItem&, image::StorageType,
                               const geocamera::RigManager::ProcessCaptureFlags&) {
    return std::unique_ptr<geocamera::GeolocatedCamera>();
  });
  std::vector<ProcessChunkStatus> statuses;
  const auto record = [&statuses](ProcessChunkStatus status) {
    // Progress ticks are left out, so the list holds just the outcomes. It is not cleared between
    // the two processAll calls, and the second check therefore expects both.
    if (status != ProcessChunkStatus::STILL_WORKING) statuses.push_back(status);
    return true;
  };
  builder->processAll(record);
  EXPECT_EQ(statuses, std::vector<ProcessChunkStatus>{ProcessChunkStatus::NOTHING_TO_PROCESS});
  builder->addImagePaths({t::brightonFiles()[0]}, {});
  EXPECT_TRUE(builder->hasSomethingToProcess());
  builder->processAll(record);
  // A failed file is used up too: it does not stay pending for another try, and its node is still
  // in the graph.
  EXPECT_FALSE(builder->hasSomethingToProcess());
  EXPECT_EQ(statuses, (std::vector<ProcessChunkStatus>{ProcessChunkStatus::NOTHING_TO_PROCESS,
                                                       ProcessChunkStatus::CHUNK_FAILED}));
  EXPECT_EQ(builder->getResults().graph.nodes().size(), 1u);
}

TEST(Intake, aProgressHandlerThatStartsProcessingIsRefusedInsteadOfWaitingForItself) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = builderWithoutPanelSearch();
  std::size_t refused = 0;
  std::future<void> done = std::async(std::launch::async, [&] {
    builder->addImagePaths({t::brightonFiles()[0]}, [&](float) {
      try {
        builder->processAll([](ProcessChunkStatus) { return true; });
      } catch (const std::logic_error&) {
        ++refused;
      }
      return true;
    });
  });
  quarn::testing::getWithin(done, "an intake whose progress handler starts processing");
  EXPECT_EQ(refused, 2u);
  // The refused calls took nothing, so the file is still pending once the intake is over.
  EXPECT_TRUE(builder->hasSomethingToProcess());
}

TEST(Intake, concurrentIntakesAndReportsSeeWholeBatches) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = builderWithoutPanelSearch();
  const std::vector<std::string> files = t::brightonFiles();
  std::atomic<bool> adding{true};
  std::future<void> reports = std::async(std::launch::async, [&] {
    while (adding) {
      const std::uint64_t n = builder->getDatasetReport().processedFiles;
      // Three batches of six files: a count between these values would mean that a report saw a
      // batch half queued.
      EXPECT_TRUE(n == 0 || n == 6 || n == 12 || n == 18) << n;
      builder->hasSomethingToProcess();
    }
  });
  std::vector<std::future<void>> batches;
  for (int b = 0; b < 3; ++b) {
    // The batch number is captured by value because the loop variable changes while the threads
    // run. Batch 1 takes files 6 to 11.
    batches.push_back(std::async(std::launch::async, [&, b] {
      builder->addImagePaths({files.begin() + 6 * b, files.begin() + 6 * (b + 1)}, {});
    }));
  }
  for (auto& batch : batches) quarn::testing::getWithin(batch, "three concurrent intakes");
  // Must come before the wait for the reports, whose loop ends only when this flag is false.
  adding = false;
  quarn::testing::getWithin(reports, "reports during intakes");
  EXPECT_EQ(builder->getDatasetReport().processedFiles, 18u);
}

}  // namespace
}  // namespace quarn::pipeline
