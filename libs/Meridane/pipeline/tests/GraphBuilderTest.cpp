/*
 * Tests the GraphBuilder facade: its constructor checks, its read-outs before any capture is
 * added, the choice of projection and its behaviour after destroy. Tests that need captures or
 * nodes go through the builder of the test support instead, and the last one drives a whole
 * Pipeline up to the end of graph building. Tests that read the shared images skip themselves
 * where that data is absent. Log messages are part of what is checked, so each LogCapture has to
 * exist before the call that writes the message.
 */
#include "Meridane/pipeline/graphBuilding/GraphBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/utils/Config.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using quarn::testing::messageOf;
namespace t = testing;

// The memory limit is given in kB, while the facade reports it in MB.
GraphBuilder makeFacade(std::uint64_t maxMemoryKb = 1024, std::uint64_t threads = 2,
                        std::uint64_t period = 8) {
  return GraphBuilder(maxMemoryKb, threads, {}, period, {cameradb::getFullXMLstr(), {}});
}

// Captures are worked through in chunks of the thread count or of whole threshold periods, so a
// zero in either would give chunks that hold nothing. The constructor refuses both.
TEST(GraphBuilder, refusesCountsThatWouldNeverAdvance) {
  EXPECT_EQ(messageOf<std::invalid_argument>([] { makeFacade(1024, 0, 8); }),
            "numThreads must be at least 1");
  EXPECT_EQ(messageOf<std::invalid_argument>([] { makeFacade(1024, 2, 0); }),
            "thresholdPeriod must be at least 1");
  // The message is written by the constructor, so the capture starts first. 3 * 1024 kB is
  // announced as 3 MB.
  const LogCapture log(LogLevel::NOTICE);
  const GraphBuilder builder = makeFacade(3 * 1024, 4);
  EXPECT_EQ(log.count(LogLevel::NOTICE,
                      "GraphBuilder constructed with initial MaxMemory 3 MB and 4 threads"),
            1u);
}

TEST(GraphBuilder, readOutsOfAnEmptyBuilder) {
  GraphBuilder builder = makeFacade(999);
  // Kilobytes are cut down to whole megabytes: 999 kB reads as 0 and 2048 kB as 2.
  EXPECT_EQ(builder.getMaxMemoryMb(), 0u);
  EXPECT_EQ(makeFacade(2048).getMaxMemoryMb(), 2u);
  EXPECT_EQ(builder.numImagesProcessed(), 0u);
  EXPECT_EQ(builder.getMaxNumCaptures(), 0u);
  EXPECT_TRUE(std::isnan(builder.getProcessedRatio()));  // callers test the capture count first
  EXPECT_EQ(builder.getImage(0), nullptr);
  EXPECT_EQ(builder.bruteFindImage("uuid"), nullptr);
  EXPECT_EQ(builder.getNumAlignedRigs(), 0u);
  EXPECT_FALSE(builder.shouldReadCameraFromDB());
  builder.setReadReferenceCameraFromDB(true);
  EXPECT_TRUE(builder.shouldReadCameraFromDB());
  EXPECT_TRUE(builder.reflectanceTargetFilePaths().empty());
  EXPECT_EQ(builder.getResults().graph.nodes().size(), 0u);
}

TEST(GraphBuilder, coordinateSystemTextsChooseTheProjection) {
  struct Case {
    std::string text;
    bool supported;
    std::string name;  // of the results' system afterwards; empty: none set
  };
  // "UTM", "local" and the empty text are accepted but set no system yet, as that needs the
  // captures' positions. The keywords are case-sensitive, so "utm" is refused, and so is
  // EPSG:4326, which is in degrees and not projected. A refused text leaves no system set.
  const Case cases[] = {{"UTM", true, ""},        {"local", true, ""},
                        {"", true, ""},           {"utm", false, ""},
                        {"EPSG:4326", false, ""}, {"EPSG:32615", true, "WGS 84 / UTM zone 15N"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GraphBuilder builder = makeFacade();
    const LogCapture log(LogLevel::NOTICE);
    builder.setProjectedCoordinateSystem(c.text);
    EXPECT_EQ(log.count(LogLevel::CRITICAL,
                        "Supplied Projected Coordinate System not supported. UTM will be used.\n" +
                            c.text),
              c.supported ? 0u : 1u);
    const auto& system = builder.getResults().projectedCoordinates;
    EXPECT_EQ(system ? system->getName() : std::string(), c.name);
  }
  // A later call replaces the system chosen by an earlier one.
  GraphBuilder twice = makeFacade();
  twice.setProjectedCoordinateSystem("EPSG:32615");
  twice.setProjectedCoordinateSystem("EPSG:32616");
  EXPECT_EQ(twice.getResults().projectedCoordinates->getName(), "WGS 84 / UTM zone 16N");
}

TEST(GraphBuilder, aLocalProjectionIsMadeAroundTheFirstCaptures) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  auto builder = t::makeBuilder();
  builder->setProjectedCoordinateSystem("local");
  builder->addImagePaths(t::brightonFiles(), {});
  // This is the step that makes the projection, since setting "local" only chooses its kind. It
  // has to come after the paths are added.
  builder->preparePendingCaptures();
  ASSERT_TRUE(builder->getResults().projectedCoordinates);
  EXPECT_EQ(builder->getResults().projectedCoordinates->getName().find("UTM"), std::string::npos);
  // the first capture lies at the projection's origin
  EXPECT_LT(builder->getParsedPathsQueue().front().localPosition.head<2>().norm(), 1e-6);
}

TEST(GraphBuilder, nodeReadOutsCopyUnderTheLock) {
  auto builder = t::makeBuilder();
  graph::NodePayload node;
  node.features.resize(3);
  builder->getResults().graph.addNode(node);
  // The payload is changed between the two calls, so node 0 stands at the origin and node 1 at (3,
  // 4, 100).
  node.position = {3.0, 4.0, 100.0};
  builder->getResults().graph.addNode(node);
  EXPECT_EQ(builder->threadsafeNodeData(1).position.z(), 100.0);
  EXPECT_EQ(builder->threadsafeNodeData(0).features.size(), 3u);
  // Distances are horizontal, so the heights 100 and -50 play no part: node 0 is sqrt(9 + 16) = 5
  // away and node 1 is 0. The pairs come in node order and are not sorted by distance.
  const auto distances = builder->threadsafeDistancesIndexes({3.0, 4.0, -50.0});
  ASSERT_EQ(distances.size(), 2u);
  EXPECT_EQ(distances[0], (std::pair<double, std::uint64_t>{5.0, 0}));
  EXPECT_EQ(distances[1], (std::pair<double, std::uint64_t>{0.0, 1}));
}

TEST(GraphBuilder, afterDestroyOnlyTheDestructorIsAllowed) {
  GraphBuilder builder = makeFacade();
  builder.destroy();
  // Destroying twice is harmless, and the destructor still runs at the end of the test. Other
  // calls, such as the one below, raise an error.
  builder.destroy();
  EXPECT_EQ(messageOf<std::logic_error>([&] { builder.hasSomethingToProcess(); }),
            "The graph builder was destroyed");
}

// The pipeline of this build scans the images, reports on them and builds
// the camera graph with its incremental adjustment.
TEST(GraphBuilder, thePipelineOfThisBuildBuildsTheGraphWithItsAdjustment) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const velmora::sys::file::UniqueTemporaryDir folder;
  config::Config config;
  ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 2\nmax_mem_mb = 512\n"));
  Settings settings;
  // The output path lies in a temporary folder, which is declared before the pipeline and
  // therefore outlives it.
  settings.stitching.orthomosaicPath = folder.path().toStdString() + "/ortho.tif";
  Pipeline pipeline(settings, config, "");
  pipeline.addImagePaths(t::brightonFiles(), {});
  EXPECT_EQ(pipeline.getDatasetReport().captures.size(), 18u);
  const LogCapture log(LogLevel::NOTICE);
  // Running a state returns an event, and the pipeline moves on only when that event is applied.
  // START and SETUP must both be passed this way before BUILD_GRAPH can run.
  pipeline.applyTransition(pipeline.executeState());  // START
  pipeline.applyTransition(pipeline.executeState());  // SETUP
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Dataset report:\n Number of processed files: 18\n"), 1u);
  ASSERT_EQ(pipeline.state(), PipelineState::BUILD_GRAPH);
  EXPECT_EQ(pipeline.executeState(), PipelineEvent::CONTINUE);
  EXPECT_EQ(pipeline.numImagesProcessed(), 18u);
  EXPECT_GE(log.count(LogLevel::NOTICE, "Image(s) loaded with id 0 : "), 1u);
}

}  // namespace
}  // namespace quarn::pipeline
