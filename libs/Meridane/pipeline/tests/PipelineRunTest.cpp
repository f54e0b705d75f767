// Whole runs stepped by the caller's loop, over the fake graph builder and
// the recording stand-ins (or the components of this build).

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Common/utils/FileSystem.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/tests/PipelineFixture.h"
#include "Velmora/sys/File.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using quarn::testing::messageOf;
using S = PipelineState;
using States = std::vector<S>;

// A file that is missing or holds no valid JSON makes parse() throw, which fails the calling test.
nlohmann::json metricsOf(const std::string& path) {
  std::ifstream stream(path);
  return nlohmann::json::parse(stream);
}

class PipelineRun : public PipelineFixture {};

// Builds its pipeline directly because make() would put the fakes in place of components that are
// not given. This run uses the defaults of Pipeline.
TEST_F(PipelineRun, withoutImagesTheRunEndsInError) {
  config::Config config;
  ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 2\nmax_mem_mb = 512\n"));
  Pipeline defaultPipeline(settings(), config, "");
  const LogCapture log;
  const testing::RunOutcome outcome = testing::runPipeline(defaultPipeline);
  EXPECT_EQ(outcome.finalState, S::ERROR);
  // ERROR stands in the list because a transition led to it. Where a state throws, as in the
  // stitching test below, the list ends with the state that threw.
  EXPECT_EQ(outcome.states,
            (States{S::START, S::SETUP, S::BUILD_GRAPH, S::WAIT_FOR_IMAGES, S::ERROR}));
  EXPECT_EQ(log.count(LogLevel::ERROR, "No image could be processed"), 1u);
  // A run without a usable image leaves no output behind, not even an empty file.
  EXPECT_TRUE(filesystem::content(folder.path().toStdString()).empty());

  // files that cannot be read are logged and left out
  defaultPipeline.addImagePaths({path("a.jpg"), path("b.jpg")}, {});
  EXPECT_EQ(log.count(LogLevel::WARNING, "Could not load metadata for file " + path("a.jpg")), 1u);
  EXPECT_EQ(defaultPipeline.getDatasetReport().processedFiles, 0u);
}

TEST_F(PipelineRun, calibrationOnlyRunsFromStartToEndWithoutStitching) {
  Pipeline& run = make(settings(WorkflowType::CALIBRATION_ONLY));
  run.addImagePaths(images(5), {});
  const testing::RunOutcome outcome = testing::runPipeline(run);
  EXPECT_EQ(outcome.finalState, S::END) << outcome.error;
  EXPECT_EQ(outcome.states, (States{S::START, S::SETUP, S::BUILD_GRAPH, S::WAIT_FOR_IMAGES,
                                    S::BUNDLE_ADJUSTMENT, S::END}));
  EXPECT_FALSE(fakes.composition->record.has_value());
  EXPECT_TRUE(run.getStitchedImagePath().empty());

  // The scene is in projected units: shifted by the graph centre.
  const AllExternals externals = run.getAllExternals();
  ASSERT_EQ(externals.externals.size(), 5u);
  EXPECT_DOUBLE_EQ(externals.externals[2].position[0], 576735.0);
  EXPECT_DOUBLE_EQ(externals.externals[2].position[1], 5188163.0);
  EXPECT_DOUBLE_EQ(externals.externals[2].position[2], 100.0);
  EXPECT_NE(externals.wkt.find("UTM zone 15N"), std::string::npos);
  // At the end the nodes and edges remain, but their features and matches are gone. The median of
  // 40 features in the report below can therefore not be counted from the graph at this point.
  for (const auto& node : run.getGraph().nodes()) EXPECT_TRUE(node.payload.features.empty());
  for (const auto& edge : run.getGraph().edges()) EXPECT_TRUE(edge.payload.matches.empty());

  const ProcessReport report = run.getProcessReport();
  EXPECT_EQ(report.featureExtraction.medianFeatures, 40u);
  EXPECT_FLOAT_EQ(report.rtkUsage.usedRatio, 0.5f);
  // The two limits are those make() writes into the configuration, 2 threads and 512 MB.
  EXPECT_EQ(report.maxThreads, 2u);
  EXPECT_EQ(report.maxMemoryMb, 512u);

  // A calibration run promises no orthomosaic, so it succeeded.
  run.writeJsonReport(path("metrics.json"), "0.1", "");
  const nlohmann::json metrics = metricsOf(path("metrics.json"));
  EXPECT_EQ(metrics["status"], "success");
  EXPECT_EQ(metrics["calibrated_image_percentage"], 100.0);
  EXPECT_EQ(metrics["output_coordinate_system"], "WGS 84 / UTM zone 15N");
  // Five images of 800 by 600 pixels are 2,400,000 pixels, or 0.0024 gigapixels.
  EXPECT_DOUBLE_EQ(metrics["processed_gigapixels"], 5 * 800 * 600 / 1e9);
}

TEST_F(PipelineRun, aStandardRunEndsInErrorAtStitchWhileCompositionIsMissing) {
  PipelineComponents components = fakes.components();
  // make() keeps a set of components whose makeGraphBuilder is present, so removing composition
  // alone leaves the other fakes in use.
  components.composition.reset();
  Pipeline& run = make(settings(), "", components);
  run.addImagePaths(images(4), {});
  const testing::RunOutcome outcome = testing::runPipeline(run);
  EXPECT_EQ(outcome.finalState, S::ERROR);
  EXPECT_EQ(outcome.states.back(), S::STITCH);
  EXPECT_EQ(outcome.error,
            "Pipeline execute failed: Cannot compose the orthomosaic: orthomosaic composition "
            "is not available in this build");
  // The failure comes before any output is created, so neither the orthomosaic nor the elevation
  // file may exist, and the run reports no stitched path.
  EXPECT_TRUE(filesystem::content(folder.path().toStdString()).empty());
  EXPECT_TRUE(run.getStitchedImagePath().empty());

  // The last argument is the error text of the run. A text that is not empty turns the status into
  // "unhandled_exception", whereas the successful runs pass an empty one.
  run.writeJsonReport(path("metrics.json"), "0.1", outcome.error);
  EXPECT_EQ(metricsOf(path("metrics.json"))["status"], "unhandled_exception");
}

TEST_F(PipelineRun, aStandardRunWithCompositionEndsWithItsOrthomosaic) {
  Pipeline& run = make(settings());
  run.addImagePaths(images(4), {});
  const testing::RunOutcome outcome = testing::runPipeline(run);
  EXPECT_EQ(outcome.finalState, S::END) << outcome.error;
  // The last entry is END, so the one before it is the last state that did work. at() throws if
  // the list is too short, where plain indexing would read out of bounds.
  EXPECT_EQ(outcome.states.at(outcome.states.size() - 2), S::STITCH);
  EXPECT_EQ(run.getStitchedImagePath(), path("ortho.tif"));
  EXPECT_EQ(run.getElevationImagePath(), path("dsm.tif"));
  EXPECT_TRUE(velmora::sys::file::exists(path("ortho.tif")));

  run.writeJsonReport(path("metrics.json"), "0.1", "");
  EXPECT_EQ(metricsOf(path("metrics.json"))["status"], "success");
}

// A misspelt key and a value beyond its type's range are each named in one
// WARNING, and the run is the one without them.
TEST_F(PipelineRun, aMisspeltKeyAndAValueOutOfRangeAreNamedAndChangeNothing) {
  // Does one run and packs what it did into a string: the states, the adjustment calls and chunk
  // sizes, the composition settings, the threads and the camera positions. Two runs that behave
  // alike give equal strings, and the warnings are handed back separately.
  const auto runWith = [this](const std::string& configText, std::vector<std::string>& warnings) {
    const LogCapture log(LogLevel::WARNING);
    Pipeline& run = make(settings(), configText);
    // enough captures for an adjustment chunk of 8 before the last one
    run.addImagePaths(images(12), {});
    const testing::RunOutcome outcome = testing::runPipeline(run);
    EXPECT_EQ(outcome.finalState, S::END) << outcome.error;
    warnings = log.texts(LogLevel::WARNING);
    std::ostringstream result;
    for (const S state : outcome.states) result << static_cast<int>(state) << ' ';
    for (const std::string& call : fakes.adjustment->calls) result << call << ' ';
    for (const auto& nodes : fakes.adjustment->partialNodes) result << nodes.size() << ' ';
    result << fakes.composition->record->numThreads << ' '
           << fakes.composition->record->settings.tileSize << ' '
           << run.getProcessReport().maxThreads;
    for (const ImageExternals& camera : run.getAllExternals().externals) {
      result << ' ' << camera.position[0] << ' ' << camera.position[1] << ' ' << camera.position[2];
    }
    // Fresh fakes for the next run, so that its string does not include calls recorded in this
    // one. This has to come after the recordings have been read into `result`.
    fakes = testing::FakeComponents();
    return result.str();
  };
  std::vector<std::string> cleanWarnings;
  const std::string clean = runWith("", cleanWarnings);
  EXPECT_TRUE(cleanWarnings.empty());
  std::vector<std::string> warnings;
  // The value -4 is refused and the default of 8 stays, and the misspelt key sets nothing, so the
  // run has to match the clean one. A bundle_update of 4 or 2 taken over by mistake could show in
  // the recorded chunk sizes.
  EXPECT_EQ(runWith("bundle_update = -4\nbundel_update = 2\n", warnings), clean);
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "WARNING: Cannot convert section:[pipeline], key:[bundle_update], value:[-4] into "
                "an unsigned integer. Default [8] used instead.\n",
                "WARNING: Configuration keys this run did not read (misspelt, or not used by this "
                "workflow): [pipeline] bundel_update\n"}));
}

TEST_F(PipelineRun, theAccurateWorkflowFailsInItsCalibration) {
  Pipeline& run = make(settings(WorkflowType::ACCURATE));
  run.addImagePaths(images(4), {});
  const LogCapture log;
  const testing::RunOutcome outcome = testing::runPipeline(run);
  // This failure is an event with a transition to ERROR and a CRITICAL log line, not an exception,
  // so ERROR is listed as a state.
  EXPECT_EQ(outcome.states, (States{S::START, S::SETUP, S::ACCURATE_CALIBRATION, S::ERROR}));
  EXPECT_EQ(log.count(LogLevel::CRITICAL, "Accurate pipeline was not enabled during compilation"),
            1u);
}

TEST_F(PipelineRun, theDetailedDsmWorkflowStopsAtDensification) {
  Pipeline& run = make(settings(WorkflowType::DETAILED_DSM));
  run.addImagePaths(images(4), {});
  const testing::RunOutcome outcome = testing::runPipeline(run);
  EXPECT_EQ(outcome.finalState, S::ERROR);
  EXPECT_EQ(outcome.states.back(), S::DENSIFICATION);
  EXPECT_EQ(outcome.error,
            "Pipeline execute failed: Cannot run densification if the accurate pipeline is not "
            "enabled!");

  // The run stops at densification and does not reach this state by itself, so the test sets it by
  // hand.
  run.setState(S::DSM);
  EXPECT_EQ(messageOf<std::runtime_error>([&] { run.executeState(); }),
            "Cannot create DSM if the accurate pipeline is not enabled!");
  // executeState() threw before any transition was applied, so the state is unchanged. Moving to
  // ERROR is up to the loop that catches the exception.
  EXPECT_EQ(run.state(), S::DSM);
}

// END leads back to itself and the transition succeeds, while ERROR answers REPEAT, for which
// there is no transition. A loop therefore has to stop on these two states by looking at the
// state, not by waiting for an event.
TEST_F(PipelineRun, endAndErrorDoNoWork) {
  Pipeline& run = make(settings());
  run.setState(S::END);
  EXPECT_EQ(run.executeState(), PipelineEvent::CONTINUE);
  EXPECT_TRUE(run.applyTransition(PipelineEvent::CONTINUE));
  EXPECT_EQ(run.state(), S::END);
  run.setState(S::ERROR);
  EXPECT_EQ(run.executeState(), PipelineEvent::REPEAT);
  EXPECT_FALSE(run.applyTransition(PipelineEvent::REPEAT));
  EXPECT_EQ(run.state(), S::ERROR);
  EXPECT_TRUE(fakes.adjustment->calls.empty());
}

TEST_F(PipelineRun, aStateThatIsNotAStateFailsAndTheLoopEndsInsteadOfSpinning) {
  Pipeline& run = make(settings());
  run.setState(static_cast<S>(11));
  EXPECT_EQ(run.executeState(), PipelineEvent::FAILURE);
  // The false result is the only sign that nothing changed. A loop that ignored it would execute
  // the same state for ever, so runPipeline() has to turn it into an ERROR outcome.
  EXPECT_FALSE(run.applyTransition(PipelineEvent::FAILURE));
  EXPECT_EQ(run.state(), static_cast<S>(11));

  const testing::RunOutcome outcome = testing::runPipeline(run);
  EXPECT_EQ(outcome.finalState, S::ERROR);
  EXPECT_EQ(outcome.error, "state 11 failed and has no transition");
  // The time is recorded even for a value without a name, under an empty string.
  EXPECT_EQ(run.getStateExecutionTimes().front().first, "");
}

TEST_F(PipelineRun, liveImportInThreeBatchesAlternatesGraphBuildingAndWaiting) {
  Pipeline& run = make(settings(WorkflowType::CALIBRATION_ONLY));
  // Keeps the run alive when its queue is empty. It has to be set before the loop starts, or the
  // run could end before the first batch arrives.
  run.setWaitForImages(true);
  std::mutex mutex;
  std::atomic<bool> cancel{false};
  auto running =
      std::async(std::launch::async, [&] { return testing::runPipeline(run, mutex, cancel); });
  for (int batch = 1; batch <= 3; ++batch) {
    run.addImagePaths(images(3, "B" + std::to_string(batch) + "_"), {});
    // Each batch is awaited before the next is added, so three batches cannot merge into one visit
    // to graph building. An EXPECT lets the test go on to setWaitForImages(false) after a timeout.
    // Returning early would block in the destructor of the future, as the run would still be
    // waiting.
    EXPECT_TRUE(eventually([&] { return run.numImagesProcessed() == 3u * batch; }));
  }
  run.setWaitForImages(false);
  const testing::RunOutcome outcome = quarn::testing::getWithin(running, "the live run");

  EXPECT_EQ(outcome.finalState, S::END) << outcome.error;
  EXPECT_EQ(run.numImagesProcessed(), 9u);
  // At least three, because one batch may be taken up in more than one round.
  EXPECT_GE(std::count(outcome.states.begin(), outcome.states.end(), S::BUILD_GRAPH), 3);
  for (std::size_t i = 1; i < outcome.states.size(); ++i) {
    // The first BUILD_GRAPH is at index 2, after START and SETUP. Later ones may only follow a
    // wait for images.
    if (outcome.states[i] == S::BUILD_GRAPH && i > 2) {
      EXPECT_EQ(outcome.states[i - 1], S::WAIT_FOR_IMAGES);
    }
  }
  EXPECT_EQ(outcome.states.back(), S::END);
}

TEST_F(PipelineRun, aFalseProgressAnswerStopsTheRunWithinASecond) {
  Pipeline& run = make(settings());
  run.setWaitForImages(true);
  std::atomic<bool> cancelled{false};
  // The same flag drives the callback and the loop's own cancel argument. It is atomic because the
  // test's thread writes it while the run's thread reads it.
  run.setProgressCallback([&](float) { return !cancelled; });
  std::mutex mutex;
  auto running =
      std::async(std::launch::async, [&] { return testing::runPipeline(run, mutex, cancelled); });
  run.addImagePaths(images(3), {});
  ASSERT_TRUE(eventually([&] { return run.numImagesProcessed() == 3u; }));

  // Taken before the flag is set, so the measured time covers the whole reaction to it.
  const auto start = std::chrono::steady_clock::now();
  cancelled = true;
  const testing::RunOutcome outcome = quarn::testing::getWithin(running, "the cancelled run");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_TRUE(outcome.cancelled);
  // A cancelled run stays in the state it had reached and goes to neither END nor ERROR. The
  // separate flag tells it apart from a finished run.
  EXPECT_EQ(outcome.finalState, S::WAIT_FOR_IMAGES);
}

TEST_F(PipelineRun, aFalseProgressAnswerStopsGraphBuildingAfterTheChunk) {
  Pipeline& run = make(settings());
  run.addImagePaths(images(6), {});
  run.setProgressCallback([](float) { return false; });
  // Stops with BUILD_GRAPH as the current state but not yet executed, so the next line performs
  // exactly one execution of it.
  runUntil(S::BUILD_GRAPH);
  run.applyTransition(run.executeState());
  EXPECT_EQ(fakes.builder->chunksProcessed, 1u);
  // Captures are still queued after the one chunk, so stopping has not thrown away the rest and
  // graph building can resume.
  EXPECT_TRUE(fakes.builder->hasSomethingToProcess());
  EXPECT_EQ(run.state(), S::WAIT_FOR_IMAGES);
  EXPECT_EQ(run.executeState(), PipelineEvent::CONTINUE);  // back to graph building
}

// A failed stage of graph building is not a run that succeeded: the state
// passes the error on, and the processing loop ends in ERROR with its text.
TEST_F(PipelineRun, aFailedGraphBuildingStagePassesItsErrorOn) {
  const std::string message = "Graph building failed: invalid pixelType";
  {
    // The inner block keeps this reference from being used later: the second make() replaces the
    // pipeline and destroys the one it refers to.
    Pipeline& run = make(settings());
    run.addImagePaths(images(6), {});
    fakes.builder->stageError = message;
    runUntil(S::BUILD_GRAPH);
    EXPECT_EQ(messageOf<GraphBuildingError>([&] { run.executeState(); }), message);
    EXPECT_EQ(fakes.builder->chunksProcessed, 1u);
  }
  Pipeline& run = make(settings());
  run.addImagePaths(images(6), {});
  // Set again because the builder in use now belongs to the new pipeline.
  fakes.builder->stageError = message;
  const testing::RunOutcome outcome = testing::runPipeline(run);
  EXPECT_EQ(outcome.finalState, S::ERROR);
  EXPECT_EQ(outcome.states.back(), S::BUILD_GRAPH);
  // The loop puts its own words in front of the message, so the test looks for the text inside the
  // error.
  EXPECT_NE(outcome.error.find(message), std::string::npos) << outcome.error;
}

TEST_F(PipelineRun, progressOfGraphBuildingIsAFractionOfTheQueuedCaptures) {
  Pipeline& run = make(settings());
  // With nothing queued the fraction would be 0/0, so the answer has to be a plain 0.
  EXPECT_EQ(run.getGraphBuilderProgressPercentage(), 0.0f);
  std::vector<float> reported;
  run.setProgressCallback([&](float value) {
    reported.push_back(value);
    return true;
  });
  run.addImagePaths(images(4), {});
  runUntil(S::WAIT_FOR_IMAGES);
  EXPECT_EQ(run.getGraphBuilderProgressPercentage(), 1.0f);
  // One report for each chunk of two captures: 2/4 = 0.5 and 4/4 = 1. Both values are exact in
  // binary, so comparing them for equality is sound.
  EXPECT_EQ(reported, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(PipelineRun, stateTimesAccumulatePerNameAndReachTheMetricsFile) {
  Pipeline& run = make(settings(WorkflowType::CALIBRATION_ONLY));
  run.addImagePaths(images(4), {});
  ASSERT_EQ(testing::runPipeline(run).finalState, S::END);
  const auto times = run.getStateExecutionTimes();
  std::vector<std::string> names;
  for (const auto& [name, ms] : times) names.push_back(name);
  // The loop stops on reaching END, which therefore never runs.
  EXPECT_EQ(names, (std::vector<std::string>{"START", "SETUP", "BUILD_GRAPH", "WAIT_FOR_IMAGES",
                                             "BUNDLE_ADJUSTMENT"}));

  run.writeJsonReport(path("without.json"), "0.1", "");
  EXPECT_FALSE(metricsOf(path("without.json")).contains("time_s"));
  run.setWriteTimeReport(true);
  run.writeJsonReport(path("with.json"), "0.1", "");
  const nlohmann::json timeS = metricsOf(path("with.json"))["time_s"];
  // The file has one entry for each state name plus "Total Time", here 5 + 1 = 6. The times are
  // kept in milliseconds and written in seconds.
  EXPECT_EQ(timeS.size(), names.size() + 1);
  double sum = 0.0;
  for (const auto& [name, ms] : times) {
    EXPECT_DOUBLE_EQ(timeS[name].get<double>(), ms / 1000.0);
    sum += ms / 1000.0;
  }
  EXPECT_DOUBLE_EQ(timeS["Total Time"].get<double>(), sum);
}

TEST_F(PipelineRun, anUnwritableMetricsPathWarnsAndKeepsTheOldFile) {
  Pipeline& run = make(settings());
  const std::string file = path("metrics.json");
  std::ofstream(file) << "old metrics";
  const LogCapture log;
  // The path treats an existing regular file as a folder, so creating the file fails whatever
  // rights the test runs with.
  run.writeJsonReport(file + "/metrics.json", "0.1", "");
  EXPECT_EQ(
      log.count(LogLevel::WARNING, "Could not create metrics file: " + file + "/metrics.json"), 1u);
  EXPECT_EQ(filesystem::readFile(file), "old metrics");
}

TEST_F(PipelineRun, aCameraNameThatIsNotUtf8ThrowsAndKeepsTheOldFile) {
  // Set before make(), so that the builder already has the camera when the pipeline is created.
  fakes.setUpBuilder = [](testing::FakeGraphBuilder& builder) {
    builder.report.cameras.resize(1);
    // The byte 0xC3 opens a two-byte UTF-8 sequence, but the string ends there, so the name cannot
    // be written as JSON.
    builder.report.cameras[0].description.name = "FC\xc3";
  };
  Pipeline& run = make(settings());
  const std::string file = path("metrics.json");
  std::ofstream(file) << "old metrics";
  EXPECT_THROW(run.writeJsonReport(file, "0.1", ""), MetricsReportError);
  EXPECT_EQ(filesystem::readFile(file), "old metrics");
  // Only the old file is left, so the failed attempt leaves no partial or temporary file next to
  // it.
  EXPECT_EQ(filesystem::content(folder.path().toStdString()).size(), 1u);
}

TEST_F(PipelineRun, exportsOfMeshAndPosesWaitForTheEnd) {
  Pipeline& run = make(settings(WorkflowType::CALIBRATION_ONLY));
  run.addImagePaths(images(4), {});
  runUntil(S::END);
  ASSERT_FALSE(run.getMesh().faces().empty());
  EXPECT_FALSE(run.getTriangleMesh().vertices.empty());
  // The run has its mesh and poses, as the lines above show for the mesh. Empty results from here
  // on are due to the state alone.
  run.setState(S::STITCH);
  const TriangleMesh mesh = run.getTriangleMesh();
  EXPECT_TRUE(mesh.vertices.empty());
  EXPECT_TRUE(mesh.wkt.empty());
  const AllExternals externals = run.getAllExternals();
  EXPECT_TRUE(externals.externals.empty());
  EXPECT_TRUE(externals.wkt.empty());
  EXPECT_EQ(run.getAllInternals().size(), 4u);  // those work in any state
}

TEST_F(PipelineRun, disablingAnUnknownCaptureThrowsAndChangesNothing) {
  Pipeline& run = make(settings());
  run.addImagePaths(images(3), {});
  runUntil(S::WAIT_FOR_IMAGES);
  GraphBuilderReturn& results = fakes.builder->getResults();
  // Three captures have the ids 0 to 2. Id 7 has no node at all, while id 2 now has a node but no
  // camera, so the two calls below fail for different reasons.
  results.cameras.erase(2);  // a node whose capture failed to load

  EXPECT_THROW(run.disableImage(7), std::out_of_range);
  EXPECT_THROW(run.disableImage(2), std::out_of_range);
  // The camera has to be looked up before the node is marked. Otherwise the call for id 2 would
  // throw with the node already disabled.
  EXPECT_TRUE(results.graph.nodes()[2].payload.enabled);
  for (const auto& [id, camera] : results.cameras) EXPECT_TRUE(camera->enabled());

  // A known capture is disabled in both places, on its graph node and on its camera, and the
  // others stay enabled.
  run.disableImage(1);
  EXPECT_FALSE(results.graph.nodes()[1].payload.enabled);
  EXPECT_FALSE(results.cameras.at(1)->enabled());
  EXPECT_TRUE(results.cameras.at(0)->enabled());
}

TEST_F(PipelineRun, updateProjectionsStoresAUnitNormalAndPassesTheSkipList) {
  Pipeline& run = make(settings());
  GraphBuilderReturn& results = fakes.builder->getResults();
  // The normal (0, 0, 2) has length 2 and is stored as (0, 0, 1), while the distance 5 is stored
  // unscaled.
  run.updateProjections({0.0, 0.0, 2.0, 5.0}, {true, false});
  EXPECT_EQ(results.plane.nz, 1.0);
  EXPECT_EQ(results.plane.d, 5.0);
  // A normal of length zero cannot be scaled to one. It is stored as zero and not as the NaN a
  // division would give, and the builder is still called, with an empty skip list.
  run.updateProjections({0.0, 0.0, 0.0, 5.0}, {});
  EXPECT_EQ(results.plane.nz, 0.0);
  EXPECT_EQ(results.plane.d, 5.0);
  EXPECT_EQ(fakes.builder->projectionUpdates, (std::vector<std::vector<bool>>{{true, false}, {}}));
}

}  // namespace
}  // namespace quarn::pipeline
