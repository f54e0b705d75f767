/*
 * Tests GraphBuilderImpl on synthetic surveys, whose cameras and features are made in memory, so
 * that results can be compared with known ground positions. A run cuts the queued captures into
 * chunks, passes them through loading and feature extraction on several threads, then matches and
 * merges them into the graph, asking a callback after each chunk and while it waits whether to go
 * on. The first tests follow that path as a whole, including how it ends on a stop, a stage error
 * or a throwing callback. Later ones call single steps directly with hand-made cameras and edges.
 * The last ones cover the memory limit and the budget for kept pixels.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <opencv2/core.hpp>

#include "Common/image/ImageError.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/cameralens/RotationConventions.h"
#include "Meridane/pipeline/graphBuilding/EdgeBuilding.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/tests/SyntheticSurvey.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using quarn::testing::messageOf;
namespace t = testing;
using Status = ProcessChunkStatus;

// The threads of this process. A program's first thread also starts ThreadSanitizer's
// background thread, which stays: one is started and joined first, so that counts taken before
// and after a call differ only by the call's own threads.
std::size_t threadsOfThisProcess() {
  std::thread([] {}).join();
  std::size_t n = 0;
  // Linux lists one entry per thread of the process in this folder, so counting the entries counts
  // the threads.
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator("/proc/self/task")) {
    ++n;
  }
  return n;
}

// Records the statuses of chunks and answers `answer` for each; the questions asked while no
// chunk comes, which the timing of the run decides, are counted and answered `answerWaiting`.
struct Statuses {
  std::vector<Status> seen;
  std::size_t waiting = 0;
  std::function<bool(Status)> answer = [](Status) { return true; };
  std::function<bool()> answerWaiting = [] { return true; };
  // The returned function holds a pointer to this object, so the object must stay in place until
  // the run has ended. `answer` and `answerWaiting` are looked up at each call and can be set
  // before or after the callback is made.
  GraphBuilderInterface::ChunkCallback callback() {
    return [this](Status status) {
      if (status == Status::STILL_WORKING) {
        ++waiting;
        return answerWaiting();
      }
      seen.push_back(status);
      return answer(status);
    };
  }
};

// Lists the nodes that have been merged. A node exists as soon as the captures are cut into
// chunks, but its camera arrives only with the merge.
std::vector<std::uint64_t> nodesWithCameras(const GraphBuilderImpl& builder) {
  std::vector<std::uint64_t> ids;
  for (const auto& [id, camera] : builder.getResults().cameras) ids.push_back(id);
  return ids;
}

// Chunks of the thread count below the threshold period, else of the most whole periods.
TEST(GraphBuilding, capturesAreCutIntoChunksOfThreadsOrOfWholePeriods) {
  struct Case {
    std::size_t captures;
    std::uint64_t threads;
    std::uint64_t period;
    std::vector<std::size_t> chunkSizes;
  };
  // With 4 threads and period 8 the chunk is 4, as 4 lies below the period. With 15 threads just
  // one whole period of 8 fits, so chunks are 8 and not 15, while 16 threads hold two periods and
  // give 16. With period 1 any thread count is whole periods, hence 3. The last chunk takes what
  // is left.
  const std::vector<Case> cases = {
      {10, 4, 8, {4, 4, 2}},
      {18, 15, 8, {8, 8, 2}},
      {18, 16, 8, {16, 2}},
      {5, 3, 1, {3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.threads) + " threads, period " + std::to_string(c.period));
    t::Survey survey(t::lineOf(c.captures), c.threads, c.period);
    const auto chunks = survey.builder->getCaptureChunks();
    std::vector<std::size_t> sizes;
    // Not reset between chunks: the indices must run on from one chunk to the next, without gaps
    // or repeats.
    std::uint64_t expected = 0;
    for (const auto& chunk : chunks) {
      sizes.push_back(chunk.size());
      for (const auto& item : chunk) EXPECT_EQ(item.captureIndex, expected++);
    }
    EXPECT_EQ(sizes, c.chunkSizes);
    // Cutting into chunks also empties the queue and makes a node for each capture at once, before
    // anything is loaded.
    EXPECT_TRUE(survey.builder->getParsedPathsQueue().empty());
    EXPECT_EQ(survey.builder->getResults().graph.nodes().size(), c.captures);
    EXPECT_EQ(survey.builder->getCaptureToNode().size(), c.captures);
  }
}

TEST(GraphBuilding, initialNodesStandAtTheCapturesLookingDownAndDisabled) {
  t::Survey survey({{0.0, 0.0}, {20.0, 10.0}});
  // Called for its side effect, the initial nodes. The chunks themselves are not needed here.
  survey.builder->getCaptureChunks();
  const GraphBuilderReturn& results = survey.builder->getResults();
  const auto& nodes = results.graph.nodes();
  ASSERT_EQ(nodes.size(), 2u);
  // the centre is the mean of the two captures
  EXPECT_NEAR((nodes[1].payload.position - nodes[0].payload.position).head<2>().x(), 20.0, 0.05);
  // Positions are relative to the centre, so with two captures they must cancel out, heights
  // included.
  EXPECT_NEAR((nodes[0].payload.position + nodes[1].payload.position).norm(), 0.0, 1e-9);
  for (const auto& node : nodes) {
    SCOPED_TRACE(node.id);
    // The orientation turns the camera's viewing axis, +Z, to point straight down in the world.
    EXPECT_NEAR(
        (node.payload.orientation * Eigen::Vector3d::UnitZ() - Eigen::Vector3d(0, 0, -1)).norm(),
        0.0, 1e-12);
    EXPECT_EQ(node.payload.initialPosition, node.payload.position);
    EXPECT_FALSE(node.payload.enabled);
    EXPECT_TRUE(node.payload.features.empty());
    EXPECT_EQ(node.payload.focalLength, 0.0f);
    EXPECT_EQ(node.payload.locationAccuracy, Eigen::Vector3d::Zero());
  }
  // Maps the capture index to the node id. The two agree here because the graph was empty before.
  EXPECT_EQ(survey.builder->getCaptureToNode(),
            (std::map<std::uint64_t, std::uint64_t>{{0, 0}, {1, 1}}));
}

TEST(GraphBuilding, nothingToProcessIsReportedOnceAndStillTimed) {
  t::Survey survey({});
  Statuses statuses;
  const LogCapture log(LogLevel::INFO);
  survey.builder->processAll(statuses.callback());
  EXPECT_EQ(statuses.seen, std::vector<Status>{Status::NOTHING_TO_PROCESS});
  // The timing line is logged for an empty run as well.
  EXPECT_EQ(log.count(LogLevel::INFO, "GraphBuilder"), 1u);
  EXPECT_TRUE(survey.builder->getResults().graph.nodes().empty());
}

// A line of captures on three threads: every capture becomes an enabled node
// with its features and a camera, every neighbour pair an edge with inliers.
TEST(GraphBuilding, aLineOfCapturesBecomesAChainOfInlierEdges) {
  t::Survey survey(t::lineOf(8), 3);
  std::vector<std::string> processed;
  survey.builder->setProcessedCallback(
      [&processed](const std::string& uuid, const image::ImageBase*, const GpsCoordinates&) {
        processed.push_back(uuid);
      });
  Statuses statuses;
  // Counted before and after the run to prove that processAll has ended its own threads by the
  // time it returns.
  const std::size_t threadsBefore = threadsOfThisProcess();
  survey.builder->processAll(statuses.callback());
  EXPECT_EQ(threadsOfThisProcess(), threadsBefore);

  // Eight captures on three threads make chunks of 3, 3 and 2, and each is reported once.
  EXPECT_EQ(statuses.seen, std::vector<Status>(3, Status::CHUNK_PROCESSED));
  const GraphBuilderReturn& results = survey.builder->getResults();
  EXPECT_EQ(survey.builder->numImagesProcessed(), 8u);
  EXPECT_EQ(survey.builder->getProcessedRatio(), 1.0f);
  EXPECT_EQ(nodesWithCameras(*survey.builder),
            (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  for (const auto& node : results.graph.nodes()) {
    SCOPED_TRACE(node.id);
    EXPECT_TRUE(node.payload.enabled);
    EXPECT_GT(node.payload.features.size(), 400u);
    EXPECT_EQ(node.payload.focalLength, 1000.0f);
    // The principal point is the middle of the frame, which the ground computation further down
    // relies on too.
    EXPECT_EQ(node.payload.principalPoint, Eigen::Vector2f(400.0f, 300.0f));
  }
  std::set<std::pair<std::uint64_t, std::uint64_t>> pairs;
  for (const auto& edge : results.graph.edges()) {
    EXPECT_GE(edge.payload.inlierMatches.size(), 100u) << edge.from << "-" << edge.to;
    pairs.emplace(edge.from, edge.to);
  }
  // Neighbours must be joined. Other pairs may be present as well, since frames further apart can
  // still overlap.
  for (std::uint64_t i = 0; i + 1 < 8; ++i) EXPECT_EQ(pairs.count({i, i + 1}), 1u) << i;
  ASSERT_EQ(results.pendingUpdates.size(), 8u);
  // Updates are queued in node order even though the captures of a chunk are worked on side by
  // side.
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(results.pendingUpdates[k].nodeId, k);
  EXPECT_TRUE(results.pendingUpdates[0].edgeIds.empty()) << "node 0 has no smaller neighbour";
  EXPECT_EQ(processed.size(), 8u);
  EXPECT_EQ(processed.front(), "uuid-c0");
  EXPECT_EQ(survey.builder->getCaptureItemQueues().validCaptures.size(), 8u);
  EXPECT_FALSE(survey.builder->hasSomethingToProcess());
}

// Matched pair by pair on the builder's threads, each node's edges come back
// under its own entry, in candidate order, as one pair at a time gives them;
// candidates that give no edge are left out.
TEST(GraphBuilding, aChunksEdgesAreThoseOfEachPairInCandidateOrder) {
  // 15 m apart with 80 m wide frames: captures 0 and 7 do not overlap.
  t::Survey survey(t::lineOf(8, 15.0), 3);
  // Matching needs the features in the nodes, so a full run comes first.
  survey.builder->processAll([](Status) { return true; });
  const auto& nodes = survey.builder->getResults().graph.nodes();
  const std::vector<std::uint64_t> nodeIds = {7, 2, 5};
  // Candidates are out of order on purpose and the last node has none, so a result that was
  // sorted, or that dropped the empty entry, would be noticed.
  const std::vector<std::vector<std::uint64_t>> candidates = {{6, 0, 5}, {1}, {}};
  const std::vector<GraphBuilderImpl::NodeEdges> edges =
      survey.builder->buildEdgesOfChunk(nodeIds, candidates);
  ASSERT_EQ(edges.size(), nodeIds.size());
  bool someCandidateGaveNoEdge = false;
  for (std::size_t i = 0; i < nodeIds.size(); ++i) {
    SCOPED_TRACE(nodeIds[i]);
    std::vector<std::pair<std::uint64_t, graph::EdgePayload>> expected;
    for (const std::uint64_t candidate : candidates[i]) {
      graph::EdgePayload edge;
      // Matching one pair at a time on this thread gives the reference. The homographies are
      // compared exactly below, so spreading the pairs over threads must not change a result in
      // the slightest.
      if (buildEdge(nodes.at(nodeIds[i]).payload, nodes.at(candidate).payload, edge)) {
        expected.emplace_back(candidate, edge);
      } else {
        someCandidateGaveNoEdge = true;
      }
    }
    ASSERT_EQ(edges[i].size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(edges[i][k].first, expected[k].first);
      EXPECT_EQ(edges[i][k].second.homography, expected[k].second.homography);
      EXPECT_EQ(edges[i][k].second.inlierMatches, expected[k].second.inlierMatches);
      EXPECT_EQ(edges[i][k].second.matches, expected[k].second.matches);
    }
  }
  EXPECT_TRUE(someCandidateGaveNoEdge) << "the far capture 0 should not match 7";
  // Node 7 lies 15 m from 6, 30 m from 5 and 105 m from 0. With frames 80 m wide only the last
  // pair has no overlap, so two of its three candidates give an edge.
  EXPECT_EQ(edges[0].size(), 2u);
}

// Strips A (captures 0-3) and B (4-7) share a band of a tenth of a frame, strip C (8-11) half
// of one with A: the pairs across A and B keep fewer inliers than a trusted edge asks for, and
// only they are matched again, on a grid three times as fine inside the band, their captures'
// finer features appended to their features; every other edge stays as matching gave it.
std::vector<Eigen::Vector2d> stripsMeetingInNarrowAndWideBands() {
  std::vector<Eigen::Vector2d> positions;
  // Frames cover 60 m from north to south. Strips 54 m apart share 6 m, a tenth of that, and
  // strips 30 m apart share half. B and C are 84 m apart and do not meet.
  for (const double north : {0.0, 54.0, -30.0}) {
    for (const double east : {0.0, 20.0, 40.0, 60.0}) positions.emplace_back(east, north);
  }
  return positions;
}

TEST(GraphBuilding, weakPairsAreMatchedAgainOnFinerFeaturesOfTheirCapturesOnly) {
  const std::vector<Eigen::Vector2d> positions = stripsMeetingInNarrowAndWideBands();
  // Relies on the order of the positions, four to a strip: 0 is strip A, 1 is B and 2 is C.
  const auto strip = [](std::uint64_t node) { return node / 4; };
  // The same survey without a second matching serves as the reference for what the first matching
  // gave.
  t::Survey coarse(positions, 3);
  coarse.builder->processAll([](Status) { return true; });
  t::Survey refined(positions, 3);
  refined.matchWeakPairsOnGrid(1);
  refined.builder->processAll([](Status) { return true; });

  // Only the band where the strips meet, 60 pixel rows with a margin, is detected again: at the
  // top of strip A's frames (rows run south) and at the bottom of strip B's.
  const auto regions = refined.fineRegions();
  std::set<std::uint64_t> extracted;
  for (const auto& [capture, inFrame] : regions) {
    extracted.insert(capture);
    // A capture can have weak pairs with more than one capture of the other strip, yet these must
    // lead to a single region.
    ASSERT_EQ(inFrame.size(), 1u) << capture;
    const GraphBuilderImpl::FrameRegion& band = inFrame.front();
    SCOPED_TRACE(capture);
    if (strip(capture) == 0) {
      EXPECT_NEAR(band.min().y(), 0.0, 1.0);
      EXPECT_NEAR(band.max().y(), 60.0 + 64.0, 10.0);
    } else {
      EXPECT_NEAR(band.min().y(), t::kSurveyRows - 60.0 - 64.0, 10.0);
      EXPECT_NEAR(band.max().y(), t::kSurveyRows, 1.0);
    }
  }
  EXPECT_EQ(extracted, (std::set<std::uint64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  const auto& before = coarse.builder->getResults().graph;
  const auto& after = refined.builder->getResults().graph;
  for (const auto& node : after.nodes()) {
    const std::size_t coarseCount = before.nodes().at(node.id).payload.features.size();
    // Strip C has no weak pair, so its captures must not gain features.
    if (strip(node.id) == 2) {
      EXPECT_EQ(node.payload.features.size(), coarseCount) << node.id;
    } else {
      EXPECT_GT(node.payload.features.size(), 2 * coarseCount) << node.id;
    }
  }
  // Edges are looked up by their two nodes, because edge ids need not agree between the two runs.
  std::map<std::pair<std::uint64_t, std::uint64_t>, const graph::EdgePayload*> coarseEdges;
  for (const auto& edge : before.edges()) coarseEdges[{edge.from, edge.to}] = &edge.payload;
  std::size_t across = 0;
  for (const auto& edge : after.edges()) {
    SCOPED_TRACE(std::to_string(edge.from) + "-" + std::to_string(edge.to));
    const auto found = coarseEdges.find({edge.from, edge.to});
    // A pair that gave no edge at all in the first matching counts as having no inliers.
    const std::size_t coarseInliers =
        found == coarseEdges.end() ? 0 : found->second->inlierMatches.size();
    // Comparing sets accepts the pair in either direction. A pair inside one strip gives a set of
    // one element and so falls into the other branch.
    if (std::set<std::uint64_t>{strip(edge.from), strip(edge.to)} ==
        std::set<std::uint64_t>{0, 1}) {
      ++across;
      EXPECT_LT(coarseInliers, GraphBuilderImpl::kMinTrustedInliers);
      EXPECT_GT(edge.payload.inlierMatches.size(), 3 * coarseInliers);
    } else {
      // Stops the test before the iterator is dereferenced on the next line.
      ASSERT_NE(found, coarseEdges.end());
      EXPECT_EQ(edge.payload.inlierMatches, found->second->inlierMatches);
    }
    // both features of an inlier are the one ground point
    const auto groundOf = [&after](std::uint64_t node, std::uint64_t feature) {
      // Turns a pixel into a ground position: the offset from the frame's middle, scaled to metres
      // and added to where the capture stands. Rows grow towards the south, hence the minus sign
      // for y.
      const graph::NodePayload& payload = after.nodes().at(node).payload;
      const features::Feature& f = payload.features.at(feature);
      return Eigen::Vector2d(payload.initialPosition.x() + (f.x - 400.0) / t::kPixelsPerMetre,
                             payload.initialPosition.y() - (f.y - 300.0) / t::kPixelsPerMetre);
    };
    for (const auto& [a, b] : edge.payload.inlierMatches) {
      // This also guards the indices. Finer features are appended behind the coarse ones, so a
      // match that forgot that offset would point to another feature and miss by far more than a
      // millimetre.
      ASSERT_LT((groundOf(edge.from, a) - groundOf(edge.to, b)).norm(), 1e-3) << a << " " << b;
    }
  }
  // Each capture of strip A has one of strip B straight to its north, which makes four pairs at
  // the least.
  EXPECT_GE(across, 4u);
}

// A stop asked for while weak pairs are matched again leaves every pair and node as matching gave
// them.
TEST(GraphBuilding, aStopDuringTheSecondMatchingLeavesTheGraphAsMatchingGaveIt) {
  const std::vector<Eigen::Vector2d> positions = stripsMeetingInNarrowAndWideBands();
  t::Survey coarse(positions, 3);
  coarse.builder->processAll([](Status) { return true; });
  t::Survey stopped(positions, 3);
  stopped.matchWeakPairsOnGrid(1);
  // Answers yes until a finer region has been recorded, so the first no falls in the second
  // matching and not earlier.
  stopped.builder->processAll([&stopped](Status) { return stopped.fineRegions().empty(); });

  // Shows that the second matching had really begun. Without this check a run that never reached
  // it would pass as well.
  ASSERT_FALSE(stopped.fineRegions().empty());
  const auto& before = coarse.builder->getResults().graph;
  const auto& after = stopped.builder->getResults().graph;
  // Has to hold before the two edge lists are walked by a common index.
  ASSERT_EQ(after.edges().size(), before.edges().size());
  for (std::size_t i = 0; i < after.edges().size(); ++i) {
    EXPECT_EQ(after.edges()[i].payload.inlierMatches, before.edges()[i].payload.inlierMatches);
  }
  for (const auto& node : after.nodes()) {
    EXPECT_EQ(node.payload.features.size(), before.nodes().at(node.id).payload.features.size());
  }
}

// Period 4 and chunks of 3: one batch of 3; a batch of 1, the update from
// the first four hints, a batch of 2; a batch of 2, the update, a batch of 1.
// Extractions side by side on the builder's threads run OpenCV on their own thread; a capture
// extracted alone keeps OpenCV's workers. The count is back as it was once the run ends.
TEST(GraphBuilding, extractionsSideBySideRunOpenCvOnTheirOwnThread) {
  struct Case {
    std::size_t captures;
    std::size_t threads;
    int seen;
  };
  // With two threads, four captures are extracted in pairs, and each extraction sees an OpenCV
  // count of 1. With one thread the three captures come one at a time and see the 3 set below.
  for (const Case c : {Case{4, 2, 1}, Case{3, 1, 3}}) {
    SCOPED_TRACE(c.captures);
    // The count belongs to the whole process, so it is saved here and put back before the checks,
    // lest a failure here affect other tests.
    const int saved = cv::getNumThreads();
    cv::setNumThreads(3);
    t::Survey survey(t::lineOf(c.captures), c.threads);
    std::mutex mutex;
    std::set<int> seen;
    survey.builder->setFeatureExtractor(
        [&](const geocamera::GeolocatedCamera&, float, std::vector<features::Feature>&, float&) {
          // The extractor can be called from several threads at once, so the shared set needs the
          // lock.
          const std::lock_guard<std::mutex> lock(mutex);
          seen.insert(cv::getNumThreads());
        });
    survey.builder->processAll([](Status) { return true; });
    // Read before the saved count is put back, as it is the run's own clean-up that is checked.
    const int after = cv::getNumThreads();
    cv::setNumThreads(saved);
    EXPECT_EQ(seen, std::set<int>{c.seen});
    EXPECT_EQ(after, 3);
  }
}

TEST(GraphBuilding, thresholdUpdatesFallAfterEveryPeriodOfCaptureSlots) {
  t::Survey survey(t::lineOf(9), 3, 4);
  const LogCapture log(LogLevel::INFO);
  survey.builder->processAll([](Status) { return true; });
  // Capture i hints 0.01 * (i + 1). Captures 0 to 3 use the starting threshold, 4 to 7 the mean of
  // the first four hints, 0.025, and capture 8 the mean of the next four, 0.065.
  const float first = 0.001f;
  const float second = (0.01f + 0.02f + 0.03f + 0.04f) / 4.0f;
  const float third = (0.05f + 0.06f + 0.07f + 0.08f) / 4.0f;
  const std::map<std::uint64_t, float> hints = survey.hints();
  ASSERT_EQ(hints.size(), 9u);
  for (std::uint64_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(hints.at(i), i < 4 ? first : i < 8 ? second : third);
  }
  // Nine captures complete two periods of four.
  EXPECT_EQ(log.count(LogLevel::INFO, "Current feature extraction threshold is "), 2u);
  EXPECT_FLOAT_EQ(survey.builder->getFeatureThreshold(), third);
  // the ninth hint waits for the next period
  EXPECT_EQ(log.count(LogLevel::INFO, "Divisor: 1 incrementalThreshold: 0.09"), 1u);
}

TEST(GraphBuilding, aPeriodWithoutHintsLeavesTheThreshold) {
  t::Survey survey(t::lineOf(4), 2, 2);
  // A maker that returns null stands for captures that cannot be loaded, so no camera is left to
  // give a hint.
  survey.makeCamera = [](std::uint64_t) { return nullptr; };
  const LogCapture log(LogLevel::INFO);
  Statuses statuses;
  survey.builder->processAll(statuses.callback());
  EXPECT_EQ(statuses.seen, std::vector<Status>(2, Status::CHUNK_FAILED));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Aligning of images for chunk failed"), 2u);
  // The update still takes place after each period of two, as failed captures count as slots too.
  // With no hints to average it keeps the old value instead of dividing by zero.
  EXPECT_EQ(log.count(LogLevel::INFO, "Current feature extraction threshold is 0.001"), 2u);
  EXPECT_EQ(survey.builder->getFeatureThreshold(), 0.001f);
  EXPECT_EQ(survey.builder->getCaptureItemQueues().invalidCaptures.size(), 4u);
  // The warning names the capture, so each one is reported by itself although the chunk fails as a
  // whole.
  EXPECT_EQ(log.count(LogLevel::WARNING, "Could not load capture with images: c0"), 1u);
}

TEST(GraphBuilding, aCancelAtTheFirstChunkLeavesTheLaterCapturesWithoutCameras) {
  t::Survey survey(t::lineOf(9), 3);
  Statuses statuses;
  // A no to the first chunk's status ends the run, but that chunk has already been merged by then.
  statuses.answer = [](Status) { return false; };
  const std::size_t threadsBefore = threadsOfThisProcess();
  survey.builder->processAll(statuses.callback());
  EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
  EXPECT_EQ(statuses.seen, std::vector<Status>{Status::CHUNK_PROCESSED});
  EXPECT_EQ(nodesWithCameras(*survey.builder), (std::vector<std::uint64_t>{0, 1, 2}));
  EXPECT_EQ(survey.builder->numImagesProcessed(), 3u);
  const auto& nodes = survey.builder->getResults().graph.nodes();
  // All nine nodes exist from the start, so the captures left out show up as disabled nodes and
  // not as missing ones.
  ASSERT_EQ(nodes.size(), 9u);
  // also those whose chunk had passed feature extraction
  for (std::size_t i = 3; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(nodes[i].payload.enabled);
    EXPECT_TRUE(nodes[i].payload.features.empty());
  }
  // chunks left in the stages never became cameras, and the next run has
  // nothing left to do
  Statuses again;
  survey.builder->processAll(again.callback());
  EXPECT_EQ(again.seen, std::vector<Status>{Status::NOTHING_TO_PROCESS});
}

// A stop asked while a chunk is still under way ends the run there: the stages begin no more
// captures, and nothing is merged.
TEST(GraphBuilding, aStopWhileTheFirstChunkIsUnderWayEndsTheRunWithoutWaitingForIt) {
  t::Survey survey(t::lineOf(9), 3);
  std::mutex mutex;
  std::condition_variable changed;
  bool stopped = false;
  // Holds capture 0 back, so the first chunk cannot finish and the builder has to ask its question
  // while it waits.
  survey.beforeExtraction = [&](std::uint64_t i) {
    if (i != 0) return;
    // Held until the run is stopped; the limit only keeps a broken run from hanging.
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(30), [&] { return stopped; });
  };
  Statuses statuses;
  statuses.answerWaiting = [&] {
    std::lock_guard<std::mutex> lock(mutex);
    // The hold is released from within the answer itself. processAll returns only after its
    // threads have ended, so releasing capture 0 after the call would be too late.
    stopped = true;
    changed.notify_all();
    return false;
  };
  const std::size_t threadsBefore = threadsOfThisProcess();
  survey.builder->processAll(statuses.callback());
  EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
  // After the first no the question is not put again.
  EXPECT_EQ(statuses.waiting, 1u);
  EXPECT_TRUE(statuses.seen.empty());
  EXPECT_TRUE(nodesWithCameras(*survey.builder).empty());
  EXPECT_EQ(survey.builder->numImagesProcessed(), 0u);
  for (const auto& node : survey.builder->getResults().graph.nodes()) {
    EXPECT_FALSE(node.payload.enabled);
  }
}

// An error in a stage stops the run; what had passed the stage is merged and
// the error reaches the caller once every thread has ended.
TEST(GraphBuilding, aStageErrorIsRaisedAfterTheDrain) {
  struct Case {
    const char* what;
    bool inLoading;  // else in feature extraction
    const char* step;
  };
  // Capture 4 belongs to the second chunk, captures 3 to 5. The first chunk has passed by then and
  // must still be merged, which the checks at the end of the loop rely on.
  for (const Case& c : {Case{"loading", true, "step 0"}, Case{"extraction", false, "step 1"}}) {
    SCOPED_TRACE(c.what);
    t::Survey survey(t::lineOf(9), 3);
    // The original maker is copied before it is replaced, since the new one calls it for the other
    // captures.
    const auto load = survey.makeCamera;
    if (c.inLoading) {
      survey.makeCamera = [load](std::uint64_t i) {
        if (i == 4) throw std::runtime_error("invalid pixelType");
        return load(i);
      };
    } else {
      survey.beforeExtraction = [](std::uint64_t i) {
        if (i == 4) throw image::NonExistentBandError();
      };
    }
    Statuses statuses;
    const LogCapture log(LogLevel::ERROR);
    const std::size_t threadsBefore = threadsOfThisProcess();
    // The text is copied into the string while the temporary error object still lives. Keeping the
    // bare pointer would leave it dangling.
    const std::string expected =
        c.inLoading ? "invalid pixelType" : image::NonExistentBandError().what();
    // A stage error reaches the caller as a GraphBuildingError with a prefix, whatever its type
    // was in the stage. The log keeps the bare text and the number of the step, 0 for loading and
    // 1 for extraction.
    EXPECT_EQ(
        messageOf<GraphBuildingError>([&] { survey.builder->processAll(statuses.callback()); }),
        "Graph building failed: " + expected);
    EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
    EXPECT_EQ(log.count(LogLevel::ERROR,
                        std::string("Pipeline , ") + c.step + " task threw exception: " + expected),
              1u);
    EXPECT_EQ(statuses.seen, std::vector<Status>{Status::CHUNK_PROCESSED});
    EXPECT_EQ(nodesWithCameras(*survey.builder), (std::vector<std::uint64_t>{0, 1, 2}));
  }
}

TEST(GraphBuilding, errorsOfTheCallbackLeaveAtOnceAndStopTheThreads) {
  t::Survey survey(t::lineOf(9), 3);
  const std::size_t threadsBefore = threadsOfThisProcess();
  EXPECT_EQ(messageOf<std::runtime_error>([&] {
              // An error thrown by the callback arrives as it is, without the prefix and type that
              // stage errors are given.
              survey.builder->processAll([](Status) -> bool { throw std::runtime_error("boom"); });
            }),
            "boom");
  EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
  // the builder is usable again
  Statuses statuses;
  survey.builder->processAll(statuses.callback());
  // The captures left over are not taken up again: they left the queue when the chunks were cut.
  EXPECT_EQ(statuses.seen, std::vector<Status>{Status::NOTHING_TO_PROCESS});
}

TEST(GraphBuilding, runsDoNotOverlap) {
  t::Survey survey(t::lineOf(2), 2);
  std::mutex mutex;
  std::condition_variable changed;
  bool extracting = false;
  bool release = false;
  // Blocks the first run in extraction, so that it is certainly still under way when the second is
  // tried.
  survey.beforeExtraction = [&](std::uint64_t) {
    std::unique_lock<std::mutex> lock(mutex);
    extracting = true;
    changed.notify_all();
    changed.wait(lock, [&] { return release; });
  };
  std::thread first([&] { survey.builder->processAll([](Status) { return true; }); });
  {
    // Waits until the first run has reached extraction. Without this the call below could come
    // first and be the one that is accepted.
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return extracting; });
  }
  // The second call fails at once and does not wait for the first. If it waited, this thread would
  // never get to release the other one.
  EXPECT_EQ(
      messageOf<std::logic_error>([&] { survey.builder->processAll([](Status) { return true; }); }),
      "A graph builder runs one processing run at a time");
  {
    // The flag is set under the lock so that the waiting threads cannot miss it, and it must be
    // set before the join, which would otherwise never return.
    std::lock_guard<std::mutex> lock(mutex);
    release = true;
  }
  changed.notify_all();
  first.join();
  EXPECT_EQ(survey.builder->numImagesProcessed(), 2u);
}

TEST(GraphBuilding, nodesOnlyLoadsNoPixelsAndExtractsNothing) {
  t::Survey survey(t::lineOf(5), 2);
  // With such a callback a full run asks for thumbnails, as loadingFlagsAndMessages shows.
  // Building nodes only must not ask for them even so.
  survey.builder->setProcessedCallback(
      [](const std::string&, const image::ImageBase*, const GpsCoordinates&) {});
  survey.builder->buildNodesOnly();
  EXPECT_TRUE(survey.builder->isNodesOnly());
  EXPECT_EQ(survey.extractions(), 0u);
  for (const auto& flags : survey.loadFlags()) {
    EXPECT_FALSE(flags.loadImages);
    EXPECT_FALSE(flags.createThumbnail);
    EXPECT_FALSE(flags.fuseImages);
  }
  const GraphBuilderReturn& results = survey.builder->getResults();
  EXPECT_EQ(results.cameras.size(), 5u);
  EXPECT_TRUE(results.graph.edges().empty());
  for (const auto& node : results.graph.nodes()) {
    // The nodes are enabled and carry their calibration, so lacking features does not mean that a
    // node was left out.
    EXPECT_TRUE(node.payload.enabled);
    EXPECT_TRUE(node.payload.features.empty());
    EXPECT_EQ(node.payload.focalLength, 1000.0f);
  }
  // Nothing was extracted, so there were no hints and the threshold keeps its starting value.
  EXPECT_EQ(survey.builder->getFeatureThreshold(), 0.001f);
}

TEST(GraphBuilding, loadingFlagsAndMessages) {
  t::Survey survey(t::lineOf(2), 2);
  survey.builder->setProcessedCallback(
      [](const std::string&, const image::ImageBase*, const GpsCoordinates&) {});
  // Has to be set before the run, as it is handed to the loader with each capture.
  survey.builder->setReadReferenceCameraFromDB(true);
  const LogCapture log(LogLevel::INFO);
  survey.builder->processAll([](Status) { return true; });
  for (const auto& flags : survey.loadFlags()) {
    EXPECT_TRUE(flags.loadImages);
    EXPECT_TRUE(flags.createThumbnail);
    EXPECT_TRUE(flags.useRtkParameters);
    EXPECT_TRUE(flags.referenceCameraFromDb);
  }
  EXPECT_EQ(log.count(LogLevel::INFO, "Loading file(s) c1"), 1u);
  EXPECT_EQ(log.count(LogLevel::INFO, "Rtk accuracy: "), 0u) << "the cameras have none";
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Image(s) loaded with id 1 : c1"), 1u);
}

TEST(GraphBuilding, loadOneThreadJoinsPathsAndMapsPixelTypes) {
  t::Survey survey({});
  std::vector<image::StorageType> storage;
  // Notes the requested storage type and returns no camera, so each call also takes the path of a
  // capture that could not be loaded.
  survey.builder->setCaptureLoader([&storage](const GraphBuilderImpl::CaptureItem&,
                                              image::StorageType type,
                                              const geocamera::RigManager::ProcessCaptureFlags&) {
    storage.push_back(type);
    return std::unique_ptr<geocamera::GeolocatedCamera>();
  });
  GraphBuilderImpl::CaptureItem item;
  // Two paths show the two ways of joining them: a space in the loading message, a comma and a
  // space in the warning.
  item.imagePaths = {"a.tif", "b.tif"};
  item.pixelSettings.resize(1);
  std::vector<GraphBuilderImpl::CaptureItem> items = {item};
  GraphBuilderImpl::CameraSlots cameras(1);
  const LogCapture log(LogLevel::INFO);
  // There is no 12-bit storage, so UInt12 is widened to UINT16 and four pixel types map onto three
  // storage types.
  for (const auto type :
       {velmora::ioimage::PixelType::UInt8, velmora::ioimage::PixelType::UInt12,
        velmora::ioimage::PixelType::UInt16, velmora::ioimage::PixelType::Float32}) {
    items[0].pixelSettings[0].pixelType = type;
    survey.builder->loadOneThread(0, items, cameras);
  }
  EXPECT_EQ(storage, (std::vector<image::StorageType>{
                         image::StorageType::UINT8, image::StorageType::UINT16,
                         image::StorageType::UINT16, image::StorageType::FLOAT32}));
  EXPECT_EQ(log.count(LogLevel::INFO, "Loading file(s) a.tif b.tif"), 4u);
  EXPECT_EQ(log.count(LogLevel::WARNING, "Could not load capture with images: a.tif, b.tif"), 4u);
  EXPECT_FALSE(cameras[0]);
  // A value outside the known pixel types has to raise an error, not fall back to some storage
  // type.
  items[0].pixelSettings[0].pixelType = static_cast<velmora::ioimage::PixelType>(7);
  EXPECT_EQ(
      messageOf<std::runtime_error>([&] { survey.builder->loadOneThread(0, items, cameras); }),
      "invalid pixelType");
}

// Keypoints move into the capture's frame through the band camera's
// rotation; those that cannot be back-projected stay where they were.
TEST(GraphBuilding, keypointsAreMappedIntoTheIdealFrame) {
  t::Survey survey({});
  // Stands in for the real detector: one keypoint in the middle of the frame, whose mapping is
  // easy to work out, and one away from it.
  survey.builder->setFeatureExtractor([](const geocamera::GeolocatedCamera&, float,
                                         std::vector<features::Feature>& features, float& next) {
    features.resize(2);
    features[0].x = 400.0f;
    features[0].y = 300.0f;
    features[1].x = 600.0f;
    features[1].y = 100.0f;
    next = 0.5f;
  });
  const Eigen::Matrix3d bandRotation =
      Eigen::AngleAxisd(0.01, Eigen::Vector3d::UnitY()).toRotationMatrix();
  const auto rotated = t::surveyCamera("c0", 0, bandRotation);
  const std::vector<features::Feature> moved = survey.builder->extractFeaturesOneThread(rotated);
  ASSERT_EQ(moved.size(), 2u);
  // the centre pixel's ray turns by -0.01 rad about y: x' = c - f tan(0.01)
  EXPECT_NEAR(moved[0].x, 400.0 - 1000.0 * std::tan(0.01), 1e-3);
  EXPECT_NEAR(moved[0].y, 300.0, 1e-3);
  // Type 9 is no known lens, so pixels cannot be turned into rays and the keypoints keep their
  // coordinates.
  const auto unknownLens =
      t::surveyCamera("c0", 0, bandRotation, static_cast<cameralens::CameraType>(9));
  const std::vector<features::Feature> kept = survey.builder->extractFeaturesOneThread(unknownLens);
  EXPECT_EQ(kept[1].x, 600.0f);
  EXPECT_EQ(kept[1].y, 100.0f);
  // A failed load leaves a null camera in its slot, and extraction answers it with an empty list.
  EXPECT_TRUE(survey.builder->extractFeaturesOneThread(nullptr).empty());
}

// Chunk [A loaded, B failed, C loaded], A and C suggesting each other and C
// a capture of an earlier run.
TEST(GraphBuilding, nodesOfAChunkGetTheirCalibrationAndTheirSmallerPartners) {
  t::Survey survey(t::lineOf(5), 5);
  auto chunks = survey.builder->getCaptureChunks();
  // The items are captures 2, 3 and 4 of the first chunk, so slot 0 belongs to node 2 and slot 2
  // to node 4.
  std::vector<GraphBuilderImpl::CaptureItem> items = {chunks[0][2], chunks[0][3], chunks[0][4]};
  items[0].edgeSuggestions = {4};
  items[1].edgeSuggestions = {2, 4};
  items[2].edgeSuggestions = {2, 0, 99};  // 99 has no node
  GraphBuilderImpl::CameraSlots cameras(3);
  cameras[0] = t::surveyCamera("c2");
  // Slot 1 stays null, which is what marks B as failed.
  cameras[2] = t::surveyCamera("c4");
  cameras[2]->setRtkParameters({0.01, 0.02, 0.03});
  std::vector<std::vector<features::Feature>> features(3, std::vector<features::Feature>(7));
  const auto result = survey.builder->createNodesAndEdgeSuggestionsChunk(cameras, items, features);
  // The failed capture has no entry, so from here on the lists are indexed by loaded node and no
  // longer by slot.
  EXPECT_EQ(result.nodeIds, (std::vector<std::uint64_t>{2, 4}));
  // A pair is kept on its larger node, so it is matched once: node 2 drops 4, while node 4 keeps 2
  // and 0 in the order given. The unknown 99 is dropped.
  EXPECT_EQ(result.edgeSuggestions, (std::vector<std::vector<std::uint64_t>>{{}, {2, 0}}));
  const auto& nodes = survey.builder->getResults().graph.nodes();
  EXPECT_EQ(nodes[4].payload.features.size(), 7u);
  EXPECT_TRUE(features[2].empty()) << "moved into the node";
  EXPECT_EQ(nodes[4].payload.locationAccuracy, Eigen::Vector3d(0.01, 0.02, 0.03));
  EXPECT_EQ(nodes[2].payload.locationAccuracy, Eigen::Vector3d::Zero());
  EXPECT_FALSE(nodes[3].payload.enabled);
  EXPECT_TRUE(nodes[2].payload.enabled);
}

// The cameras of a chunk and their edges join the graph.
TEST(GraphBuilding, mergingTakesTheKthCameraForTheKthNodeAndQueuesItsEdges) {
  t::Survey survey(t::lineOf(8), 8);
  // Makes nodes 0 to 7, which the ids 5 and 7 below refer to.
  survey.builder->getCaptureChunks();
  GraphBuilderImpl::CameraSlots cameras;
  cameras.push_back(t::surveyCamera("A"));
  // The empty slot has to be skipped when cameras are paired with nodes: slot 2 holds the second
  // camera and goes to the second node, 7.
  cameras.push_back(nullptr);
  cameras.push_back(t::surveyCamera("B"));
  graph::EdgePayload edge;
  edge.matches = {{1, 2}};
  // One entry per node id: node 5 brings no edge and node 7 one edge to node 5.
  std::vector<GraphBuilderImpl::NodeEdges> edges = {{}, {{5, edge}}};
  survey.builder->updateWithNewEdges(cameras, edges, {5, 7});
  const GraphBuilderReturn& results = survey.builder->getResults();
  EXPECT_EQ(results.cameras.at(5)->filenames().front(), "A");
  EXPECT_EQ(results.cameras.at(7)->filenames().front(), "B");
  // The cameras were moved into the results, so the slots are left empty.
  EXPECT_FALSE(cameras[0]);
  EXPECT_FALSE(cameras[2]);
  ASSERT_EQ(results.pendingUpdates.size(), 2u);
  EXPECT_TRUE(results.pendingUpdates[0].edgeIds.empty());
  EXPECT_EQ(results.pendingUpdates[1].edgeIds, std::vector<std::uint64_t>{0});
  // edges are oriented from the smaller node
  EXPECT_EQ(results.graph.edges()[0].from, 5u);
  // The match was given as seen from node 7, feature 1 there and feature 2 in node 5. Turning the
  // edge round to run from 5 to 7 has to swap the two indices as well.
  EXPECT_EQ(results.graph.edges()[0].payload.matches,
            (std::vector<graph::EdgePayload::Match>{{2, 1}}));

  // an edge to a partner that has one with the node already: the existing id
  GraphBuilderImpl::CameraSlots again;
  again.push_back(t::surveyCamera("B again"));
  survey.builder->updateWithNewEdges(again, {{{5, edge}}}, {7});
  EXPECT_EQ(results.pendingUpdates.back().edgeIds, std::vector<std::uint64_t>{0});
  EXPECT_EQ(results.graph.edges().size(), 1u);
  EXPECT_EQ(results.cameras.at(7)->filenames().front(), "B") << "the first camera stays";
}

TEST(GraphBuilding, theMemoryLimitFollowsTheAvailableMemory) {
  struct Case {
    std::uint64_t availableMb;
    std::uint64_t limitKb;
  };
  // reserve = 20000 kB x 8 threads x 3 / 1024 + 4096 = 4564 MB
  for (const Case& c :
       {Case{16000, 11436 * 1024}, Case{4565, 1024}, Case{4564, 0}, Case{3000, 0}}) {
    SCOPED_TRACE(c.availableMb);
    t::Survey survey({}, 8);
    // Replaces the system's figure, so the limit can be worked out exactly. The case is held by
    // reference, which is fine as the builder does not outlive the loop body.
    survey.builder->setAvailableMemory([&c] { return c.availableMb; });
    GraphBuilderImpl::CameraSlots cameras;
    cameras.push_back(t::surveyCamera("A", 20000));
    const LogCapture log(LogLevel::DEBUG);
    survey.builder->updateWithNewEdges(cameras, {{}}, {0});
    // The limit is what remains after the reserve: 16000 - 4564 = 11436 MB, and 4565 leaves 1 MB.
    // At or below the reserve it stops at 0, where an unsigned subtraction would wrap to a huge
    // limit.
    EXPECT_EQ(survey.builder->getMaxMemoryMb(), c.limitKb >> 10);
    EXPECT_EQ(log.count(LogLevel::DEBUG,
                        "Setting limit of memory to use to: " + std::to_string(c.limitKb) + " kB"),
              1u);
  }
}

TEST(GraphBuilding, imagesAreReleasedOldestFirstAtTheLimit) {
  struct Case {
    std::uint64_t limitKb;
    std::vector<std::uint64_t> held;  // node ids whose images stay
    std::uint64_t inUseKb;
    std::size_t limitingLines;
  };
  // Each capture takes 400 kB. Under 900 kB the third brings the total to 1200, so the oldest,
  // node 0, is released and 800 remain. At 1300 the three fit. With a limit of 0 nothing is held
  // from the outset, so no limiting line is logged.
  const Case cases[] = {{900, {1, 2}, 800, 1}, {0, {}, 0, 0}, {1300, {0, 1, 2}, 1200, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limitKb);
    t::Survey survey(t::lineOf(3), 3, 8, c.limitKb);
    survey.kBytes = 400;
    // the limit after the chunk is what is left after the reserve
    survey.builder->setAvailableMemory([] { return std::uint64_t{0}; });
    const LogCapture log(LogLevel::INFO);
    survey.builder->processAll([](Status) { return true; });
    const GraphBuilderReturn& results = survey.builder->getResults();
    EXPECT_EQ(
        std::vector<std::uint64_t>(results.loadedImageIds.begin(), results.loadedImageIds.end()),
        c.held);
    EXPECT_EQ(results.memoryInUseKb, c.inUseKb);
    EXPECT_EQ(log.count(LogLevel::INFO, "Limiting memory usage. Current: "), c.limitingLines);
    // With no memory available the new limit is 0, yet images were still held above. The limit in
    // force during the merge was therefore the one given at construction.
    EXPECT_EQ(survey.builder->getMaxMemoryMb(), 0u);
  }
}

TEST(GraphBuilding, onlyCapturesThatFitTheBudgetWithAllLaterOnesKeepTheirPixels) {
  struct Case {
    std::size_t captures;
    std::uint64_t budgetImages;  // the budget in images of one capture
    std::set<std::uint64_t> kept;
  };
  // A capture keeps its pixels if it fits together with the captures after it. With 3 captures and
  // a budget of 2, capture 0 would need room for 3 and loses its pixels, while 1 needs 2 and 2
  // needs 1. A budget larger than the survey keeps them all.
  const Case cases[] = {
      {3, 3, {0, 1, 2}}, {5, 8, {0, 1, 2, 3, 4}}, {3, 2, {1, 2}}, {5, 2, {3, 4}}, {5, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.captures) + " captures, budget " +
                 std::to_string(c.budgetImages));
    t::Survey survey(t::lineOf(c.captures), 2);
    survey.makeCamera = [](std::uint64_t i) {
      return t::surveyCameraWithPixels("c" + std::to_string(i));
    };
    // The size is measured on a sample camera, so the budget is an exact multiple of it and the
    // cases test the very edge of what fits.
    const std::uint64_t imageKb = t::surveyCameraWithPixels("c0")->imageKBytesInMemory();
    // With a size of 0 the budgets would all be 0 and the cases could not be told apart.
    ASSERT_GT(imageKb, 0u);
    survey.builder->setKeptPixelsBudget(c.budgetImages * imageKb);
    survey.builder->processAll([](Status) { return true; });
    EXPECT_EQ(survey.extractions(), c.captures) << "every capture is extracted first";
    const GraphBuilderReturn& results = survey.builder->getResults();
    ASSERT_EQ(results.cameras.size(), c.captures);
    std::set<std::uint64_t> kept;
    for (const auto& [node, camera] : results.cameras) {
      // Captures over the budget lose just their pixels. Their cameras stay in the results, as the
      // size check above requires.
      if (camera->getFeaturesImage() != nullptr) kept.insert(node);
    }
    EXPECT_EQ(kept, c.kept);
  }
}

}  // namespace
}  // namespace quarn::pipeline
