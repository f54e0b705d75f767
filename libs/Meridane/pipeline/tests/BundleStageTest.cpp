// The calibration work: incremental adjustment, the full plane and mesh
// adjustments, and the BUNDLE_ADJUSTMENT state.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Common/utils/CanceledException.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/testing/SyntheticCaptures.h"
#include "Meridane/pipeline/tests/PipelineFixture.h"
#include "Velmora/sys/File.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using quarn::testing::messageOf;
using S = PipelineState;
using Ids = std::set<std::uint64_t>;

// Runs the calibration work against a fake adjustment that records its calls and parameters and
// answers as each test tells it to. Tests either call one pipeline method on a prepared graph, or
// set the BUNDLE_ADJUSTMENT state and execute it. The fakes are set up before make where the
// pipeline needs them at its construction, and the graph is filled after it.
class BundleStage : public PipelineFixture {
 protected:
  // `count` captures in a chain (each joined to the one before), queued for
  // the incremental adjustment with the edge that joined them.
  GraphBuilderReturn& chain(std::size_t count) {
    // The graph has to be empty here, because the loop index is used as the capture's id in the
    // updates and the edges.
    GraphBuilderReturn& results = fakes.builder->getResults();
    for (std::size_t i = 0; i < count; ++i) {
      testing::addCapture(results, {10.0 * static_cast<double>(i), 0.0, 100.0}, 40);
      PendingGraphUpdate update{i, {}};
      // An update carries the edge to the capture before it, so the first capture has none and a
      // chunk's edges can reach back into the chunk before.
      if (i > 0) update.edgeIds.push_back(testing::addEdge(results, i - 1, i, 30));
      results.pendingUpdates.push_back(update);
    }
    fakes.builder->countResultsAsProcessed();
    return results;
  }

  std::size_t count(const std::string& call) const {
    const auto& calls = fakes.adjustment->calls;
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
  }

  // The camera axis `degrees` away from straight down.
  static Eigen::Quaterniond tilted(double degrees) {
    // Half a turn about x points the camera's z axis straight down; taking off `degrees` leaves it
    // that far from nadir. For 50 the turn is 130 degrees and the axis has z = cos 130 = -0.64.
    return Eigen::Quaterniond(
        Eigen::AngleAxisd(EIGEN_PI - degrees * EIGEN_PI / 180.0, Eigen::Vector3d::UnitX()));
  }
};

TEST_F(BundleStage, nothingIsAdjustedBeforeThreeImagesAreProcessed) {
  make(settings());
  GraphBuilderReturn& results = chain(2);
  // Even the final call adjusts nothing with two images, and it leaves both updates in the queue.
  pipeline->bundleAdjustmentImageChunk(true);
  EXPECT_TRUE(fakes.adjustment->calls.empty());
  EXPECT_EQ(results.pendingUpdates.size(), 2u);
}

TEST_F(BundleStage, onlyFullChunksAreTakenUntilTheFinalCall) {
  make(settings(), "bundle_update = 8\n");
  GraphBuilderReturn& results = chain(3);
  // Three queued captures do not fill a chunk of 8, so they wait. The final call below takes the
  // incomplete chunk.
  pipeline->bundleAdjustmentImageChunk(false);
  EXPECT_TRUE(fakes.adjustment->calls.empty());
  EXPECT_EQ(results.pendingUpdates.size(), 3u);

  pipeline->bundleAdjustmentImageChunk(true);
  EXPECT_TRUE(results.pendingUpdates.empty());
  // The first update after construction is global, over max id + 1 images.
  ASSERT_EQ(fakes.adjustment->planeFullSizes.size(), 1u);
  // The pair holds the number of images and the number of edges between them: a chain of three
  // captures has two.
  EXPECT_EQ(fakes.adjustment->planeFullSizes[0], (std::pair<std::uint64_t, std::uint64_t>{3, 2}));
  EXPECT_EQ(fakes.adjustment->planeFullDisablesDisconnected, std::vector<bool>{false});
  EXPECT_EQ(fakes.adjustment->relativeRotationNodes[0], (Ids{0, 1, 2}));
}

TEST_F(BundleStage, chunksAreGlobalWhenTheGraphGrewByTheFactorAndLocalOtherwise) {
  make(settings(), "bundle_update = 4\n");
  chain(20);
  pipeline->bundleAdjustmentImageChunk(false);
  // Chunks end at 4, 8, 12, 16 and 20 images: 4 (first), 8 (>= 6), 12 (>= 12)
  // are global, 16 (< 19) is local, 20 (>= 19) is global.
  const auto& sizes = fakes.adjustment->planeFullSizes;
  ASSERT_EQ(sizes.size(), 4u);
  EXPECT_EQ(sizes[0].first, 4u);
  EXPECT_EQ(sizes[1].first, 8u);
  EXPECT_EQ(sizes[2].first, 12u);
  EXPECT_EQ(sizes[3].first, 20u);
  EXPECT_EQ(sizes[3].second, 19u);
  // Only the chunk that ends at 16 images is local. It holds captures 12 to 15; 11 was taken by
  // the chunk before and comes in through the edge 11-12.
  ASSERT_EQ(fakes.adjustment->partialNodes.size(), 1u);
  // Both ends of the chunk's edges 11-12 ... 14-15.
  EXPECT_EQ(fakes.adjustment->partialNodes[0], (Ids{11, 12, 13, 14, 15}));
  const OptimizeOnPlaneParameters& local = fakes.adjustment->partialParameters[0];
  EXPECT_EQ(local.leadingValue, 20.0);
  EXPECT_EQ(local.functionTolerance, 1e-12);
  EXPECT_EQ(local.maxIterations, 100);
  // The last global update was at 20 images, so the next is due at 20 * 1.6 = 32. The refusal for
  // 31 must leave that count as it is.
  EXPECT_FALSE(pipeline->isGlobalUpdateStep(31));
  EXPECT_TRUE(pipeline->isGlobalUpdateStep(32));
}

TEST_F(BundleStage, theRelativeRotationParametersAreSetByName) {
  make(settings());
  chain(3);
  pipeline->bundleAdjustmentImageChunk(true);
  ASSERT_EQ(fakes.adjustment->relativeRotationParameters.size(), 1u);
  const RelativeRotationParameters& p = fakes.adjustment->relativeRotationParameters[0];
  // Compared field by field, so that a failure names the parameter, and the trace names the pass
  // by its loss type.
  struct Pass {
    const RelativeRotationPassParameters& actual;
    RelativeRotationPassParameters expected;
  };
  const Pass passes[] = {{p.first, {"huber", 1.6, 1e6, 1.0, 1e-4, 100, false}},
                         {p.second, {"cauchy", 0.1, 1.0, 0.1, 1e-8, 1000, false}}};
  for (const Pass& pass : passes) {
    SCOPED_TRACE(pass.expected.type);
    EXPECT_EQ(pass.actual.type, pass.expected.type);
    EXPECT_EQ(pass.actual.loss, pass.expected.loss);
    EXPECT_EQ(pass.actual.HThreshold, pass.expected.HThreshold);
    EXPECT_EQ(pass.actual.prior, pass.expected.prior);
    EXPECT_EQ(pass.actual.tolerance, pass.expected.tolerance);
    EXPECT_EQ(pass.actual.maxIter, pass.expected.maxIter);
    EXPECT_EQ(pass.actual.resetRotations, pass.expected.resetRotations);
  }
  // 40 degrees in radians, the largest tilt the cameras may keep before the rotations are solved.
  EXPECT_EQ(fakes.adjustment->angleLimits, std::vector<double>{0.6981317007977318});
}

TEST_F(BundleStage, aCaptureWithoutEdgesIsNamedAndLeftOutOfTheRotations) {
  make(settings());
  GraphBuilderReturn& results = chain(3);
  // Capture 3 arrives with an update that lists no edges. It shares the chunk with three joined
  // captures, so the chunk is still adjusted, only without it.
  testing::addCapture(results, {50.0, 50.0, 100.0}, 40);
  results.pendingUpdates.push_back({3, {}});
  fakes.builder->countResultsAsProcessed();
  const LogCapture log;
  pipeline->bundleAdjustmentImageChunk(true);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Camera 3 has no edges"), 1u);
  EXPECT_EQ(fakes.adjustment->relativeRotationNodes.at(0), (Ids{0, 1, 2}));

  // A chunk of captures without edges adjusts nothing.
  testing::addCapture(results, {60.0, 50.0, 100.0}, 40);
  results.pendingUpdates.push_back({4, {}});
  // The calls of the first chunk are cleared, so the check below speaks for the second chunk
  // alone. That chunk leaves the queue although nothing was adjusted.
  fakes.adjustment->calls.clear();
  pipeline->bundleAdjustmentImageChunk(true);
  EXPECT_TRUE(fakes.adjustment->calls.empty());
  EXPECT_TRUE(results.pendingUpdates.empty());
}

TEST_F(BundleStage, aGlobalStepStoresTheAdjustedPlaneWithAUnitNormal) {
  make(settings());
  GraphBuilderReturn& results = chain(3);
  // With no estimated plane the median approximation has to step in, which adds the second call in
  // the list below. It comes before limitAngles, which measures the tilt against a plane normal.
  fakes.adjustment->groundPlaneFound = false;
  fakes.adjustment->disconnectedFlags = {false, true, false};
  const LogCapture log;
  pipeline->bundleAdjustmentImageChunk(true);
  EXPECT_EQ(fakes.adjustment->calls,
            (std::vector<std::string>{
                "estimateGroundPlane", "computeMedianGroundPlaneApproximation", "limitAngles",
                "optimizeGraphRelativeRotation", "optimizeGraphOnPlaneFull"}));
  EXPECT_EQ(results.plane.nz, 1.0);
  EXPECT_EQ(results.plane.d, -40.0);
  EXPECT_EQ(fakes.builder->projectedImages, (std::vector<std::uint64_t>{0, 1, 2}));
  // The flags the plane adjustment gave for disconnected images are handed to the builder image by
  // image, here with image 1 marked.
  EXPECT_EQ(fakes.builder->projectionUpdates.back(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Ground plane: normal [0 0 1] and distance -40"), 1u);
}

TEST_F(BundleStage, aFailedGlobalPlaneAdjustmentKeepsThePlaneItStartedFrom) {
  make(settings());
  GraphBuilderReturn& results = chain(3);
  // An unusable solution is no error while the graph is still growing: the step warns and keeps
  // the plane it began with, at -30, instead of the adjusted one at -40.
  fakes.adjustment->planeSolutionUsable = false;
  const LogCapture log;
  pipeline->bundleAdjustmentImageChunk(true);
  EXPECT_EQ(results.plane.d, -30.0);  // the estimated plane
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Bundle adjustment on plane failed for 3 images; "
                      "keeping the ground plane normal [0 0 1] and "
                      "distance -30"),
            1u);
}

TEST_F(BundleStage, theFullAdjustmentReportsProgressInItsStepAndStoresThePlane) {
  make(settings());
  GraphBuilderReturn& results = chain(4);
  std::vector<float> reported;
  pipeline->setProgressCallback([&](float value) {
    reported.push_back(value);
    return true;
  });
  // The adjustment reports the end of its own work once. Mapped into the plane step this is 0.05
  // of the whole, since the weights add up to 1.
  fakes.adjustment->progressToReport = 1.0f;
  EXPECT_TRUE(pipeline->bundleAdjustmentFull());
  EXPECT_EQ(fakes.adjustment->planeFullSizes.back(),
            (std::pair<std::uint64_t, std::uint64_t>{4, 3}));
  // Only the full adjustment asks for disconnected images to be disabled; the steps during growth
  // pass false, as later captures may still join them.
  EXPECT_EQ(fakes.adjustment->planeFullDisablesDisconnected.back(), true);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_FLOAT_EQ(reported[0], 0.05f);  // rigs aligned: weights 0.05, 0.76, 0.19
  EXPECT_EQ(results.plane.nz, 1.0);
  EXPECT_EQ(results.plane.d, -40.0);

  fakes.adjustment->planeSolutionUsable = false;
  // A distance that neither the estimate nor the adjustment yields shows that the failed run left
  // the plane alone. Unlike a step during growth, the full adjustment logs an error and returns
  // false.
  results.plane = {0.0, 0.0, 1.0, -12.0};
  const LogCapture log;
  EXPECT_FALSE(pipeline->bundleAdjustmentFull());
  EXPECT_EQ(results.plane.d, -12.0);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Bundle adjustment on plane failed"), 1u);
}

TEST_F(BundleStage, theMeshAdjustmentSetsItsParametersByName) {
  // The values all differ from one another, so a value that ends up in the wrong parameter shows
  // in the checks below.
  make(settings(),
       "[mesh_bundle]\nrobust_loss_pixels = 7\nrobust_loss_meters = 3\n"
       "tolerance = 1e-5\nmax_iter = 50\nmin_number_of_measurements = 4\n"
       "min_number_of_measurements_disconnected_face = 9\n"
       "horizontal_prior_factor = 0.4\ndo_tukey = 1\n"
       "epipolar_error_threshold = 6\nreprojection_error_threshold = 90\n"
       "homography_error_threshold_meter = 15\n"
       "homography_error_threshold_pixel = 5000\n"
       "min_relative_cost_change = 0.02\nface_error_threshold = 0.3\n"
       "min_measurements_per_face = 25\nmax_steps = 5\nmin_face_size_meters = 1.5\n"
       "min_measurements_per_camera = 12\ninlier_threshold_pixels = 4.5\n");
  chain(4);
  ASSERT_TRUE(pipeline->bundleAdjustMesh());
  ASSERT_TRUE(fakes.adjustment->meshParameters.has_value());
  const OptimizeOnMeshParameters& o = *fakes.adjustment->meshParameters;
  EXPECT_EQ(o.type, MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS);
  EXPECT_EQ(o.robustLossPixels, 7.0);
  EXPECT_EQ(o.robustLossMeters, 3.0);
  EXPECT_EQ(o.functionTolerance, 1e-5);
  EXPECT_EQ(o.maxIterations, 50);
  EXPECT_EQ(o.minNumberOfMeasurements, 4u);
  EXPECT_EQ(o.minNumberOfMeasurementsDisconnectedFace, 9u);
  EXPECT_EQ(o.horizontalPriorFactor, 0.4);
  // The configuration above does not set the location prior or the solver time. The largest double
  // as the time limit leaves the iteration count and the tolerance to end the solver.
  EXPECT_EQ(o.locationPriorFactor, 0.1);
  EXPECT_EQ(o.maxSolverTimeSeconds, std::numeric_limits<double>::max());
  EXPECT_TRUE(o.doTukey);
  // A fill by position would have put the thread count here.
  EXPECT_FALSE(o.useDogleg);
  EXPECT_FALSE(o.fullReport);
  EXPECT_FALSE(o.projectAtEnd);
  EXPECT_EQ(o.numThreads, 2u);
  EXPECT_EQ(o.centerRayPriorFactor, 0.0);

  const MatchesFilterParameters& f = fakes.adjustment->matchesFilter;
  EXPECT_EQ(f.epipolarErrorThreshold, 6.0);
  EXPECT_EQ(f.reprojectionErrorThreshold, 90.0);
  EXPECT_EQ(f.homographyErrorThresholdMeter, 15.0);
  EXPECT_EQ(f.homographyErrorThresholdPixel, 5000.0);
  const RefineMeshOnGraphParameters& r = fakes.adjustment->refinement;
  EXPECT_EQ(r.maxSteps, 5u);
  EXPECT_EQ(r.minRelativeCostChange, 0.02);
  EXPECT_EQ(r.minMeasurementsPerFace, 25u);
  EXPECT_EQ(r.minFaceSizeMeters, 1.5);
  EXPECT_EQ(r.faceErrorThreshold, 0.3);
  const QualityParameters& q = fakes.adjustment->quality;
  // Of the quality limits only the inlier threshold and the inliers per camera are set in the
  // configuration above.
  EXPECT_EQ(q.maxPlaneIntersectionError, 2.0);
  EXPECT_EQ(q.inlierThresholdPixels, 4.5);
  EXPECT_EQ(q.minInliersPerCamera, 12u);
  EXPECT_EQ(q.minInliersPerEdge, 10u);
  EXPECT_EQ(q.minViableEdges, 1u);
  EXPECT_EQ(q.maxAngleFromNadirDegrees, 50.0);
  // Without save_3d_files no path is passed on, so no point file is asked for.
  EXPECT_TRUE(fakes.adjustment->pointsPath.empty());
}

// The refinement counts its steps in 8 bits: 0 skips its loop, and a count
// above 255 keeps the default with a warning, as a value that does not convert.
TEST_F(BundleStage, refinementStepsAboveTheirCounterAreRefused) {
  struct Case {
    const char* value;
    std::uint64_t steps;
    bool warned;
  };
  // 255 is the last count that fits and 256 the first that does not. Cut to 8 bits, 256 would turn
  // into 0 and skip the refinement, and 100000 would turn into 160.
  const Case cases[] = {
      {"0", 0, false}, {"255", 255, false}, {"256", 3, true}, {"100000", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Each value gets a new pipeline and a new chain, so the configuration is read again and the
    // ids start from 0.
    make(settings(), std::string("[mesh_bundle]\nmax_steps = ") + c.value + "\n");
    chain(4);
    const LogCapture log;
    ASSERT_TRUE(pipeline->bundleAdjustMesh());
    EXPECT_EQ(fakes.adjustment->refinement.maxSteps, c.steps);
    const std::string warning = std::string("Cannot use section:[mesh_bundle], ") +
                                "key:[max_steps], value:[" + c.value +
                                "]: at most 255 steps. Default [3] used instead.";
    EXPECT_EQ(log.count(LogLevel::WARNING, warning), c.warned ? 1u : 0u);
  }
}

TEST_F(BundleStage, theMeshAdjustmentBuildsTheMeshAndJudgesTheCameras) {
  make(settings(), "save_3d_files = 1\n");
  GraphBuilderReturn& results = chain(4);
  // The fake will judge camera 1 as bad. It must then be disabled in the graph as well as in the
  // report, where its record stays, so the report still holds four cameras.
  fakes.adjustment->badCameras = {1};
  ASSERT_TRUE(pipeline->bundleAdjustMesh());
  // Cameras 0..30 m along x, widened by 2 m: 34.002 x 4.002 gives 10 x 2 cells.
  EXPECT_EQ(fakes.adjustment->meshFacesAtRefinement, 80u);
  EXPECT_EQ(pipeline->getProcessReport().bundleReport.cameras.size(), 4u);
  EXPECT_FALSE(pipeline->getProcessReport().bundleReport.cameras[1].enabled);
  EXPECT_FALSE(results.graph.nodes()[1].payload.enabled);
  EXPECT_EQ(fakes.adjustment->pointsPath, path("points3d.obj"));
  for (const char* name : {"ground_plane.obj", "cameras_after_plane.obj", "ground_mesh.obj",
                           "cameras_after_mesh.obj"}) {
    EXPECT_TRUE(velmora::sys::file::exists(path(name))) << name;
  }

  fakes.adjustment->meshRefined = false;
  const LogCapture log;
  EXPECT_FALSE(pipeline->bundleAdjustMesh());
  EXPECT_EQ(log.count(LogLevel::ERROR, "Bundle adjustment on mesh failed"), 1u);
  // The second run has neither added its records to those of the first nor dropped them.
  EXPECT_EQ(pipeline->getProcessReport().bundleReport.cameras.size(), 4u);

  // a stop asked through the progress is told apart from a failure
  fakes.adjustment->meshRefined = true;
  // The fake reports once, so that the callback below gets a chance to refuse. The method returns
  // false as it does for a failure; the notice and the absence of any error tell the two apart.
  fakes.adjustment->progressToReport = 0.5f;
  pipeline->setProgressCallback([](float) { return false; });
  const LogCapture cancelLog;
  EXPECT_FALSE(pipeline->bundleAdjustMesh());
  EXPECT_EQ(cancelLog.count(LogLevel::NOTICE, "Bundle adjustment on mesh was cancelled"), 1u);
  EXPECT_EQ(cancelLog.count(LogLevel::ERROR), 0u);
}

TEST_F(BundleStage, aGraphWithoutNodesNeedsNoMesh) {
  make(settings());
  const LogCapture log(LogLevel::INFO);
  // An empty graph is no failure: the method returns true before it calls the adjustment.
  EXPECT_TRUE(pipeline->bundleAdjustMesh());
  EXPECT_EQ(log.count(LogLevel::INFO, "No nodes to optimize"), 1u);
  EXPECT_TRUE(fakes.adjustment->calls.empty());
}

TEST_F(BundleStage, aGraphWithoutEdgesSkipsTheStateAndTouchesNothing) {
  make(settings());
  GraphBuilderReturn& results = fakes.builder->getResults();
  testing::addCapture(results, {0.0, 0.0, 100.0}, 40);
  testing::addCapture(results, {10.0, 0.0, 100.0}, 40);
  // This file lies where the state removes old graphs once it adjusts. Skipping has to leave it
  // there, and the features of the captures too.
  std::ofstream(path("ortho.tif.bin")) << "old graph";
  pipeline->setState(S::BUNDLE_ADJUSTMENT);
  const LogCapture log(LogLevel::INFO);
  EXPECT_EQ(pipeline->executeState(), PipelineEvent::CONTINUE);
  EXPECT_EQ(log.count(LogLevel::INFO, "Skipping bundle adjustment. No edge to optimize."), 1u);
  EXPECT_TRUE(fakes.adjustment->calls.empty());
  EXPECT_TRUE(velmora::sys::file::exists(path("ortho.tif.bin")));
  EXPECT_FALSE(results.graph.nodes()[0].payload.features.empty());
  EXPECT_TRUE(pipeline->getProcessReport().bundleReport.cameras.empty());
}

TEST_F(BundleStage, theStateDisablesObliqueCamerasInTheGraphAndInTheReport) {
  make(settings());
  GraphBuilderReturn& results = chain(5);
  // The limit is 45 degrees, and the last two values lie 0.1 on either side of it. The fake
  // adjustment leaves the orientations as set here, so the state judges these very angles.
  const double degrees[] = {0.0, 50.0, 40.0, 44.9, 45.1};
  for (std::size_t i = 0; i < 5; ++i)
    results.graph.nodes()[i].payload.orientation = tilted(degrees[i]);
  std::ofstream(path("ortho.tif.bin")) << "old graph";
  std::ofstream(path("ortho.tif.adj.bin")) << "old graph";
  pipeline->setState(S::BUNDLE_ADJUSTMENT);
  const LogCapture log;
  EXPECT_EQ(pipeline->executeState(), PipelineEvent::CONTINUE);

  std::vector<bool> enabled;
  for (const auto& node : results.graph.nodes()) enabled.push_back(node.payload.enabled);
  EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, true, false}));
  EXPECT_EQ(log.count(LogLevel::NOTICE,
                      "Disabled camera with id 1 because its angle with the "
                      "ground normal is 50 degrees."),
            1u);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "ground normal is 45.1 degrees."), 1u);
  // The report counts only the cameras still in use.
  const auto& records = pipeline->getProcessReport().bundleReport.cameras;
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(records[i].enabled, enabled[i]) << i;
  // The camera objects carry a flag of their own, which must follow the node's. The map is keyed
  // by the node id, which is also the index into `enabled`.
  for (const auto& [id, camera] : results.cameras) EXPECT_EQ(camera->enabled(), enabled[id]);

  // Both graph files belong to an earlier adjustment under the same output name and go once the
  // cameras are adjusted anew.
  EXPECT_FALSE(velmora::sys::file::exists(path("ortho.tif.bin")));
  EXPECT_FALSE(velmora::sys::file::exists(path("ortho.tif.adj.bin")));
  // Features and matches are released when the state ends, so a step that needs them has to run
  // before that.
  for (const auto& node : results.graph.nodes()) EXPECT_TRUE(node.payload.features.empty());
  for (const auto& edge : results.graph.edges()) {
    EXPECT_TRUE(edge.payload.matches.empty());
    EXPECT_TRUE(edge.payload.inlierMatches.empty());
  }
  // A pipeline without a rig alignment component says so and goes on; the state has returned
  // CONTINUE above.
  EXPECT_EQ(log.count(LogLevel::NOTICE,
                      "Could not compute rig relatives: rig alignment is not available"),
            1u);
}

TEST_F(BundleStage, rigsAreAlignedOnTheGraphWithTheirDebugFiles) {
  fakes.rigAlignment = std::make_shared<testing::RecordingRigAlignment>();
  // A failed alignment costs the rig relatives only: the state logs a notice, still writes its
  // debug files and continues.
  fakes.rigAlignment->aligned = false;
  make(settings(), "debug_rig = 1\n");
  chain(4);
  // The debug geometry is written as GeoJSON from a graph in projected coordinates, so the test
  // supplies a system for it.
  fakes.builder->getResults().projectedCoordinates.emplace("EPSG:32615");
  std::vector<float> reported;
  pipeline->setProgressCallback([&](float value) {
    reported.push_back(value);
    return true;
  });
  pipeline->setState(S::BUNDLE_ADJUSTMENT);
  const LogCapture log;
  EXPECT_EQ(pipeline->executeState(), PipelineEvent::CONTINUE);
  EXPECT_EQ(fakes.rigAlignment->calls,
            (std::vector<std::string>{"shouldUseIndependentAlignment", "alignRigs",
                                      "getGraphsToAlignRigs"}));
  EXPECT_EQ(fakes.rigAlignment->errorFilePath, path("rigError.m"));
  EXPECT_EQ(fakes.rigAlignment->numThreads, 2u);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Could not compute rig relatives"), 1u);
  EXPECT_TRUE(velmora::sys::file::exists(path("rigAlignment.geo.json")));
  EXPECT_EQ(pipeline->getProcessReport().rigRelativesOptimization.numRigs, 1u);
  ASSERT_FALSE(reported.empty());
  EXPECT_FLOAT_EQ(reported.back(), 1.0f);  // the end of the rig step is the end of the work

  fakes.rigAlignment->graphsToAlign = 0;
  EXPECT_TRUE(pipeline->getRigAlignmentGeometry().geometries.empty());
  fakes.rigAlignment->graphsToAlign = 2;
  // Each graph gives one geometry for each capture and one for each edge. The chain has 4 captures
  // and 3 edges, so two graphs give 14.
  EXPECT_EQ(pipeline->getRigAlignmentGeometry().geometries.size(), 2u * (4u + 3u));
}

TEST_F(BundleStage, theM3MIsAlignedIndependentlyAndItsCancellationReachesTheCaller) {
  fakes.rigAlignment = std::make_shared<testing::RecordingRigAlignment>();
  fakes.rigAlignment->independently = true;
  fakes.rigAlignment->cancel = true;
  // The camera's name comes from the builder's report, so it is put in through the builder's
  // set-up, and the run goes through the earlier states instead of starting at BUNDLE_ADJUSTMENT.
  fakes.setUpBuilder = [](testing::FakeGraphBuilder& builder) {
    builder.report.cameras.resize(1);
    builder.report.cameras[0].description.name = "M3M_4.3_2592x1944";
  };
  make(settings(), "debug_rig = 1\n");
  pipeline->addImagePaths(images(4), {});
  runUntil(S::BUNDLE_ADJUSTMENT);
  // A cancellation is not turned into a FAILURE event. It leaves executeState as an exception, and
  // the pipeline stays in the state it was in.
  EXPECT_THROW(pipeline->executeState(), utils::CanceledException);
  EXPECT_EQ(fakes.rigAlignment->forceValue, "1");
  EXPECT_EQ(fakes.rigAlignment->calls,
            (std::vector<std::string>{"shouldUseIndependentAlignment", "alignRigsIndependently"}));
  EXPECT_FALSE(velmora::sys::file::exists(path("rigError.m")));
  EXPECT_EQ(pipeline->state(), S::BUNDLE_ADJUSTMENT);
}

TEST_F(BundleStage, noRigIsAlignedWhenTheConfigurationSaysSo) {
  // The component is present, so it is the configuration alone that keeps the rigs from being
  // aligned; not even the choice of the method is asked for.
  fakes.rigAlignment = std::make_shared<testing::RecordingRigAlignment>();
  make(settings(), "compute_rig_relatives = 0\n");
  chain(4);
  pipeline->setState(S::BUNDLE_ADJUSTMENT);
  EXPECT_EQ(pipeline->executeState(), PipelineEvent::CONTINUE);
  EXPECT_TRUE(fakes.rigAlignment->calls.empty());
  EXPECT_FALSE(pipeline->shouldAlignRig());
}

// Inside the survey, a pair matched only to each other, a capture matched to
// nothing and one whose matches with the survey no homography supports: all
// are left out of the adjustment and the map, and named; the builder then
// matches the others with the partners those captures stood in front of.
TEST_F(BundleStage, capturesThatMatchingJoinsToNoneOfTheSurveyAreLeftOutAndNamed) {
  make(settings());
  GraphBuilderReturn& results = chain(4);
  testing::addCapture(results, {10.0, 5.0, 100.0}, 40);
  testing::addCapture(results, {20.0, 5.0, 100.0}, 40);
  testing::addEdge(results, 4, 5, 30);
  testing::addCapture(results, {15.0, -5.0, 100.0}, 40);
  testing::addCapture(results, {25.0, -5.0, 100.0}, 40);
  // These matches have no inliers, so the edge 2-7 exists in the graph but does not connect
  // capture 7 to the survey.
  graph::EdgePayload unsupported;
  for (std::uint64_t i = 0; i < 30; ++i) unsupported.matches.emplace_back(i, i);
  results.graph.addEdge(2, 7, unsupported);
  pipeline->setState(S::BUNDLE_ADJUSTMENT);
  const LogCapture log;
  EXPECT_EQ(pipeline->executeState(), PipelineEvent::CONTINUE);

  std::vector<bool> enabled;
  for (const auto& node : results.graph.nodes()) enabled.push_back(node.payload.enabled);
  EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, false, false, false, false}));
  for (const auto& [id, camera] : results.cameras) EXPECT_EQ(camera->enabled(), enabled[id]) << id;
  EXPECT_EQ(pipeline->getProcessReport().filesNotConnected,
            (std::vector<std::string>{"IMG_4.JPG", "IMG_5.JPG", "IMG_6.JPG", "IMG_7.JPG"}));
  // Only the four captures of the chain are counted, though the graph keeps all eight nodes so
  // that ids stay equal to indices.
  EXPECT_EQ(pipeline->getProcessReport().capturesInMap, std::optional<std::uint64_t>(4));
  EXPECT_EQ(log.count(LogLevel::NOTICE,
                      "Left out 4 file(s) not connected by any feature match "
                      "to the largest group of images: IMG_4.JPG, IMG_5.JPG, "
                      "IMG_6.JPG, IMG_7.JPG"),
            1u);
  // The builder is asked once, with all left-out captures together, to match the remaining ones
  // again.
  EXPECT_EQ(fakes.builder->matchedWithout, (std::vector<Ids>{{4, 5, 6, 7}}));
}

// Captures left out took part in the adjustment while the graph grew: their
// edges go, and that adjustment is done again from the poses it started from,
// each chunk with the edges its captures have to those taken before, the pair
// matched once they were left out with the later capture of the two.
TEST_F(BundleStage, theGrowthIsAdjustedAgainWithoutTheCapturesLeftOut) {
  // With chunks of 4, captures 0 to 3 form the first and 4 to 6 the second, taken incomplete by
  // the final call. Both are global, since 7 images are more than 4 * 1.6 = 6.4.
  make(settings(), "bundle_update = 4\n");
  GraphBuilderReturn& results = chain(4);
  testing::addCapture(results, {10.0, 5.0, 100.0}, 40);
  results.pendingUpdates.push_back({4, {}});
  testing::addCapture(results, {20.0, 5.0, 100.0}, 40);
  results.pendingUpdates.push_back({5, {testing::addEdge(results, 4, 5, 30)}});
  testing::addCapture(results, {40.0, 0.0, 100.0}, 40);
  results.pendingUpdates.push_back({6, {testing::addEdge(results, 3, 6, 30)}});
  fakes.builder->countResultsAsProcessed();
  pipeline->bundleAdjustmentImageChunk(true);
  const Eigen::Vector3d start = results.graph.nodes()[1].payload.position;
  // Shifts capture 1 as an adjustment during growth might have. The repeated growth has to begin
  // from the earlier pose, so the shift must be gone at the end.
  results.graph.nodes()[1].payload.position += Eigen::Vector3d(3.0, 0.0, 0.0);
  // No pending update lists this edge, so the repeated growth has to find it in the graph and take
  // it with capture 6, the later of its two ends.
  testing::addEdge(results, 2, 6, 30);  // as matching without 4 and 5 would add it
  auto& adjustment = *fakes.adjustment;
  using Sizes = std::vector<std::pair<std::uint64_t, std::uint64_t>>;
  EXPECT_EQ(adjustment.planeFullSizes, (Sizes{{4, 3}, {7, 5}}));
  // Cleared so that only the repeated growth is recorded from here on.
  adjustment.relativeRotationNodes.clear();

  pipeline->setState(S::BUNDLE_ADJUSTMENT);
  EXPECT_EQ(pipeline->executeState(), PipelineEvent::CONTINUE);
  EXPECT_EQ(fakes.builder->matchedWithout, (std::vector<Ids>{{4, 5}}));
  // two chunks again, then the full adjustment
  EXPECT_EQ(adjustment.planeFullSizes, (Sizes{{4, 3}, {7, 5}, {4, 3}, {7, 5}, {7, 5}}));
  EXPECT_EQ(adjustment.planeFullDisablesDisconnected,
            (std::vector<bool>{false, false, false, false, true}));
  // The second chunk has shrunk to capture 6, and the full adjustment adds no rotation step of its
  // own.
  EXPECT_EQ(adjustment.relativeRotationNodes, (std::vector<Ids>{{0, 1, 2, 3}, {6}}));
  EXPECT_EQ(results.graph.nodes()[1].payload.position, start);

  std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
  const auto& edges = results.graph.edges();
  // An edge's id must stay its index after the removal. The edge 4-5 had id 3, so 3-6 moves from 4
  // to 3 and 2-6 from 5 to 4, and the edge lists of the nodes have to follow.
  for (std::uint64_t k = 0; k < edges.size(); ++k) {
    EXPECT_EQ(edges[k].id, k);
    pairs.emplace_back(edges[k].from, edges[k].to);
  }
  EXPECT_EQ(pairs, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{
                       {0, 1}, {1, 2}, {2, 3}, {3, 6}, {2, 6}}));
  std::vector<Ids> edgesOfNodes;
  for (const auto& node : results.graph.nodes()) {
    edgesOfNodes.emplace_back(node.edges.begin(), node.edges.end());
  }
  EXPECT_EQ(edgesOfNodes, (std::vector<Ids>{{0}, {0, 1}, {1, 2, 4}, {2, 3}, {}, {}, {3, 4}}));
}

TEST_F(BundleStage, aPanelCaptureThatMatchingJoinsToNothingLeavesTheMapUnnamed) {
  make(settings());
  GraphBuilderReturn& results = chain(4);
  testing::addCapture(results, {10.0, 5.0, 100.0}, 40);
  testing::addCapture(results, {20.0, 5.0, 100.0}, 40);
  // Captures 4 and 5 have no edges, and only 4 is the image of a reflectance target. Both are
  // disabled, but a panel is not expected to match the survey, so only 5 is reported as not
  // connected.
  stitching::ReflectanceTargetInfo panel;
  panel.imagePath = "IMG_4.JPG";
  results.radiometryInfo.reflectanceTargets.push_back(panel);
  pipeline->setState(S::BUNDLE_ADJUSTMENT);
  EXPECT_EQ(pipeline->executeState(), PipelineEvent::CONTINUE);

  EXPECT_FALSE(results.graph.nodes()[4].payload.enabled);
  EXPECT_FALSE(results.graph.nodes()[5].payload.enabled);
  EXPECT_EQ(pipeline->getProcessReport().filesNotConnected,
            (std::vector<std::string>{"IMG_5.JPG"}));
}

TEST_F(BundleStage, aCaptureThatFailedToLoadKeepsItsNodeButNeedsNoCamera) {
  make(settings());
  GraphBuilderReturn& results = chain(4);
  // The node stays to keep the ids in step, but it is disabled, so the state must not look up its
  // camera.
  results.cameras.erase(3);
  results.graph.nodes()[3].payload.enabled = false;
  pipeline->setState(S::BUNDLE_ADJUSTMENT);
  EXPECT_EQ(pipeline->executeState(), PipelineEvent::CONTINUE);
  EXPECT_TRUE(results.cameras.at(2)->enabled());

  // An enabled node must have its camera.
  make(settings());
  // Here the node is still enabled, and the missing camera is an error that surfaces as
  // std::out_of_range instead of being passed over.
  chain(4).cameras.erase(2);
  pipeline->setState(S::BUNDLE_ADJUSTMENT);
  EXPECT_THROW(pipeline->executeState(), std::out_of_range);
}

TEST_F(BundleStage, debugGraphsAreWrittenBeforeAndAfterEvenWhenTheAdjustmentFails) {
  for (const bool usable : {true, false}) {
    SCOPED_TRACE(usable);
    make(settings(), "debug_graph = 1\n");
    chain(4);
    fakes.builder->getResults().projectedCoordinates.emplace("EPSG:32615");
    fakes.adjustment->planeSolutionUsable = usable;
    // The fake outlives the turn of the loop, so what it recorded is cleared. Otherwise the second
    // turn would seem to have reached the mesh adjustment, which an unusable plane solution
    // prevents.
    fakes.adjustment->meshParameters.reset();
    pipeline->setState(S::BUNDLE_ADJUSTMENT);
    EXPECT_EQ(pipeline->executeState(), usable ? PipelineEvent::CONTINUE : PipelineEvent::FAILURE);
    EXPECT_TRUE(velmora::sys::file::exists(path("graph.init.geo.json")));
    EXPECT_TRUE(velmora::sys::file::exists(path("graph.adj.geo.json")));
    EXPECT_EQ(fakes.adjustment->meshParameters.has_value(), usable);
    // Removed so that files from the first turn cannot satisfy the checks of the second.
    velmora::sys::file::remove_all(path("graph.init.geo.json"));
    velmora::sys::file::remove_all(path("graph.adj.geo.json"));
  }
}

TEST_F(BundleStage, withoutBundleAdjustmentTheStateStopsBeforeTouchingAnything) {
  PipelineComponents components = fakes.components();
  // The chain has edges, so the state cannot take its early way out and has to ask for the
  // adjustment. It must do so before it deletes the old graph or writes a debug graph, which the
  // last two checks show.
  components.graphAdjustment.reset();
  make(settings(), "debug_graph = 1\n", components);
  chain(4);
  std::ofstream(path("ortho.tif.bin")) << "old graph";
  pipeline->setState(S::BUNDLE_ADJUSTMENT);
  EXPECT_EQ(messageOf<ComponentUnavailableError>([&] { pipeline->executeState(); }),
            "Cannot adjust the cameras: bundle adjustment is not available in this build");
  EXPECT_TRUE(velmora::sys::file::exists(path("ortho.tif.bin")));
  EXPECT_FALSE(velmora::sys::file::exists(path("graph.init.geo.json")));
}

}  // namespace
}  // namespace quarn::pipeline
