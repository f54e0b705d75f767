// Rig alignment on the camera graph and layer by layer: the capture
// selection, the configuration and decision rules, the parallel for-each,
// failures, and both alignments on the Brighton Beach rig with known band
// rotations.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/CanceledException.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/cameralens/Projection.h"
#include "Meridane/features/include/features/FeatureExtraction.h"
#include "Meridane/geocamera/testing/CaptureTestSupport.h"
#include "Meridane/pipeline/graphBuilding/ParallelForEach.h"
#include "Meridane/pipeline/rigAlignment/BandFeatureChain.h"
#include "Meridane/pipeline/rigAlignment/BandFeatures.h"
#include "Meridane/pipeline/rigAlignment/CameraGraphRigAlignment.h"
#include "Meridane/pipeline/rigAlignment/IndependentAlignmentConfig.h"
#include "Meridane/pipeline/rigAlignment/IndependentRigAlignment.h"
#include "Meridane/pipeline/testing/BrightonRig.h"
#include "Meridane/rig/testing/RigTestSupport.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using rig::testing::band;

// EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a function
// that returns one. A text that fails to parse therefore marks the test as failed and the test
// goes on with the config as it is.
config::Config configOf(const std::string& text) {
  config::Config config;
  EXPECT_TRUE(config.addFromString(text));
  return config;
}

// ---------------------------------------------------------------------------
// Small scenes without images: rigs of pinhole cameras and captures on a line.

rig::RigCamera pinholeCamera(image::BandType type, int wavelength) {
  // Without distortion set, a ray at normalized radius r lands 500 r pixels from the principal
  // point, which is the middle of 640 columns and 480 rows. The corners are 400 px from it, so the
  // lens test below, whose fold lies at 351 px, has pixels beyond the fold to test with.
  rig::RigCamera camera;
  camera.lensParameters.focal = 500.0;
  camera.lensParameters.principalPoint << 320.0, 240.0;
  camera.dimensions = image::Dimensions(480, 640);
  camera.bands = {band(type, wavelength, 10)};
  return camera;
}

// The order gives the layers their numbers: red 0, green 1, blue 2. Tests that pass 1 as feature
// layer thus take green as the reference band.
std::vector<rig::RigCamera> threeBandCameras() {
  return {pinholeCamera(image::BandType::RED, 650), pinholeCamera(image::BandType::GREEN, 560),
          pinholeCamera(image::BandType::BLUE, 450)};
}

// One scene keeps four things in step: a capture's id is its node id in the graph, its key in the
// camera map and its index in the report. That holds as long as captures are added through
// addCapture alone; tests that erase a camera or clear the report break it on purpose.
struct SmallScene {
  geocamera::RigManager rigs{geocamera::testing::builtInDatabase()};
  CameraMap cameras;
  graph::CameraGraph graph;
  BundleReport report;

  std::uint64_t addRig(const std::vector<rig::RigCamera>& cameras, std::size_t featureLayer,
                       const std::string& mode) {
    // Identity rotations, one per camera, are the state before an alignment; a test can then tell
    // from isAligned whether one took place.
    const auto id = rigs.addRig(
        cameras, std::vector<Eigen::Matrix3d>(cameras.size(), Eigen::Matrix3d::Identity()), false);
    EXPECT_TRUE(id.has_value());
    rig::Rig& rig = rigs.getRig(*id);
    rig.setFeatureLayerIndex(featureLayer);
    rig.setProcessingMode(mode);
    return *id;
  }

  // A capture at x metres of the rig, enabled in the graph and the report.
  std::uint64_t addCapture(std::uint64_t rigId, double x, bool enabled = true,
                           std::uint64_t edges = 4, double error = 1.0) {
    graph::NodePayload node;
    // All captures lie on one line at the same height, so distances between them are plain
    // differences of x and the spread selection can be worked out by hand.
    node.position = {x, 0.0, 50.0};
    node.enabled = enabled;
    const std::uint64_t id = graph.addNode(node);
    geocamera::GeolocatedCamera::Fields fields;
    for (const rig::RigCamera& camera : rigs.getRig(rigId).getRigCameras()) {
      geocamera::RigGeometry geometry;
      // Assigns the RigCamera part of the geometry only; what RigGeometry adds to it, such as the
      // relative rotation, keeps its default.
      static_cast<rig::RigCamera&>(geometry) = camera;
      fields.geometries.push_back(geometry);
      // These files do not exist. Tests on this scene can check selection, decisions and failures,
      // but a step that needs pixels fails, which the missing-geometry test below depends on.
      fields.filenames.push_back("/nonexistent/capture" + std::to_string(id) + ".tif");
    }
    fields.focalLength = 500.0;
    fields.rows = 480;
    fields.cols = 640;
    fields.rigId = rigId;
    fields.bands = rigs.getRig(rigId).getBands();
    cameras[id] = std::make_unique<geocamera::GeolocatedCamera>(
        std::move(fields), std::vector<std::unique_ptr<image::ImageBase>>{});
    // The report has no id of its own here: the record is appended in the same order as the nodes
    // are added, so its index is the capture's id.
    CameraReport record;
    record.enabled = enabled;
    record.viableEdgesCount = edges;
    record.meanReprojError = error;
    report.cameras.push_back(record);
    return id;
  }

  // The camera map holds unique pointers and cannot be copied, so the inputs refer to the scene's
  // own map and must not outlive the scene. The mesh and the plane are static for the same reason:
  // as locals they would be gone when the call returns.
  RigAlignmentInputs inputs(std::uint64_t rigId) const {
    static const surface::GroundMesh mesh;
    static const surface::Plane plane{0.0, 0.0, 1.0, 0.0};
    return {graph, mesh, plane, cameras, rigId, rigs.getRig(rigId)};
  }
};

// A lens whose barrel distortion folds back at 0.7 normalized units
// (351 px from the centre): pixels beyond the fold have no ray.
TEST(BandFeatures, featuresWithoutARayAreDroppedOrKeptWhereTheyAre) {
  // The coefficient set here multiplies r squared: a ray at radius r lands at r (1 - 0.3 r^2).
  // That grows until r^2 = 1 / 0.9, so r = 1.054, where it reaches 0.703, and 0.703 * 500 px = 351
  // px. No ray lands farther out than that.
  rig::RigCamera camera = pinholeCamera(image::BandType::RED, 650);
  camera.lensParameters.radial[2] = -0.3;
  // Centre and focal length differ from the camera's 320, 240 and 500, so a conversion that mixed
  // up the two sets would be caught. The feature on the camera's principal point, for one, has the
  // ray straight ahead and has to move to 330, 250.
  const Eigen::Vector2d centre(330.0, 250.0);
  const auto featureAt = [](float x, float y) {
    features::Feature feature;
    feature.x = x;
    feature.y = y;
    feature.response = x + y;  // marks the feature
    return feature;
  };
  // Distances from the principal point: 0, 386, 117 and 390 px. The second and the fourth lie
  // beyond the fold at 351 px, which gives the pattern of hasRay below.
  const std::vector<features::Feature> found = {featureAt(320.0f, 240.0f),
                                                featureAt(630.0f, 470.0f),
                                                featureAt(420.0f, 300.0f), featureAt(5.0f, 10.0f)};
  const std::vector<bool> hasRay = {true, false, true, false};
  for (const UnprojectableFeature mode : {UnprojectableFeature::DROP, UnprojectableFeature::KEEP}) {
    SCOPED_TRACE(mode == UnprojectableFeature::DROP ? "drop" : "keep");
    std::vector<features::Feature> moved = found;
    moveFeaturesToPinhole(moved, camera, 600.0, centre, mode);
    // k walks the result while i walks the input, so the comparison also demands that the order is
    // kept. It ends at 2 for DROP and at 4 for KEEP, and the size check after the loop rules out
    // extra features.
    std::size_t k = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (!hasRay[i] && mode == UnprojectableFeature::DROP) continue;
      // Stops the test before moved is read past its end, should too many features have been
      // dropped.
      ASSERT_LT(k, moved.size());
      const features::Feature& feature = moved[k++];
      // The response is unique to each input feature and is not changed by the move, so it shows
      // that the right feature survived and not just the right number of them.
      EXPECT_EQ(feature.response, found[i].response) << i;
      if (!hasRay[i]) {
        EXPECT_EQ(feature.x, found[i].x);
        EXPECT_EQ(feature.y, found[i].y);
        continue;
      }
      // The lens takes the pinhole position's ray back to the raw pixel.
      const Eigen::Vector3d ray(
          ((Eigen::Vector2d(feature.x, feature.y) - centre) / 600.0).homogeneous());
      // Going back through the lens tests the move without repeating its own formula: the position
      // in the 600 px pinhole gives a ray, and the lens must take that ray to the pixel the
      // feature came from. The 0.02 px allow for the inverse and for coordinates stored as float.
      Eigen::Vector2d pixel;
      cameralens::project(camera.lensType, camera.lensParameters, ray, pixel);
      EXPECT_LT((pixel - Eigen::Vector2d(found[i].x, found[i].y)).norm(), 0.02) << i;
    }
    EXPECT_EQ(moved.size(), k);
  }
}

TEST(IndependentAlignmentConfig, readsEveryKeyAndFallsBackOnBadValues) {
  // One row holds the config text, then the values expected from it in the order of the fields,
  // then the number of warnings the reading may give. Keys left out of the text are expected at
  // their defaults: 100 cross matches, 3000 features, weight 3.5 and final loss 5.
  struct Case {
    const char* text;
    bool enable, force, simultaneously;
    std::uint64_t crossMatches, features;
    double crossWeight, finalLoss;
    std::size_t warnings;
  };
  // Numbers are taken as written, zero and negative ones included: cross_weight=-1 reads as -1
  // without a warning. Values that cannot be read cost one warning per key, so force=true together
  // with enable=2 gives two, and both keys keep their defaults.
  const Case cases[] = {
      {"", true, false, true, 100, 3000, 3.5, 5.0, 0},
      {"[independent_rig_alignment]\nforce=1\n", true, true, true, 100, 3000, 3.5, 5.0, 0},
      {"[independent_rig_alignment]\nenable=0\nalign_layers_simultaneously=0\n"
       "max_num_cross_matches=0\nnum_features=500\ncross_weight=-1\nfinal_loss_threshold=0\n",
       false, false, false, 0, 500, -1.0, 0.0, 0},
      // Booleans are 1 or 0: "true" keeps the default, with the reader's WARNING.
      {"[independent_rig_alignment]\nforce=true\nenable=2\n", true, false, true, 100, 3000, 3.5,
       5.0, 2},
      {"[independent_rig_alignment]\nnum_features=many\ncross_weight=heavy\n", true, false, true,
       100, 3000, 3.5, 5.0, 2},
      // Forced but not enabled: inconsistent, force is cleared.
      {"[independent_rig_alignment]\nforce=1\nenable=0\n", false, false, true, 100, 3000, 3.5, 5.0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const config::Config config = configOf(c.text);
    LogCapture log(LogLevel::DEBUG);
    const IndependentAlignmentConfig read = readIndependentAlignmentConfig(config);
    EXPECT_EQ(read.enable, c.enable);
    EXPECT_EQ(read.force, c.force);
    EXPECT_EQ(read.alignLayersSimultaneously, c.simultaneously);
    EXPECT_EQ(read.maxNumCrossMatches, c.crossMatches);
    EXPECT_EQ(read.numFeatures, c.features);
    EXPECT_EQ(read.optimization.crossWeight, c.crossWeight);
    EXPECT_EQ(read.optimization.finalLossThreshold, c.finalLoss);
    // No case sets primary_weight, so it has to stay at its default in each of them, also where
    // other keys are bad.
    EXPECT_EQ(read.optimization.primaryWeight, 2.0);
    EXPECT_EQ(log.count(LogLevel::WARNING), c.warnings);
    // One DEBUG line for each of the twelve keys, whether the value came from the text or from the
    // default. A new key changes this count and belongs in the list of the next test as well.
    EXPECT_EQ(log.count(LogLevel::DEBUG, "independent_rig_alignment:"), 12u);
  }
  const config::Config inconsistent = configOf("[independent_rig_alignment]\nforce=1\nenable=0\n");
  // Captured without asking for DEBUG, the same reading shows its warning but none of the twelve
  // lines per key.
  LogCapture log;
  readIndependentAlignmentConfig(inconsistent);
  EXPECT_EQ(log.count(LogLevel::WARNING, "inconsistent config section independent_rig_alignment"),
            1u);
  EXPECT_EQ(log.count(LogLevel::DEBUG), 0u);
}

TEST(IndependentAlignmentConfig, anEmptySectionRegistersEveryKeyWithItsDefault) {
  const config::Config config = configOf("[config]\nregister=1\n");
  // The result is dropped because the test is after a side effect: looking a key up enters it in
  // the config's registry. The text has no section for the alignment, so the entries can come from
  // the lookups alone.
  readIndependentAlignmentConfig(config);
  const std::string registry = config.dumpRegistry();
  EXPECT_NE(registry.find("[independent_rig_alignment]"), std::string::npos) << registry;
  for (const char* key :
       {"enable", "force", "align_layers_simultaneously", "max_num_cross_matches", "num_features",
        "cross_weight", "primary_weight", "first_outlier_rejection_threshold",
        "second_outlier_rejection_threshold", "initial_loss_threshold", "main_loss_threshold",
        "final_loss_threshold"}) {
    EXPECT_NE(registry.find(key), std::string::npos) << key;
  }
}

TEST(IndependentRigAlignment, decisionFollowsTheConfigurationAndTheRigLayouts) {
  // The first rig has mode and feature layer 1, the second exists when secondMode is not empty.
  // The last three flags bend the layout, the graph and the answer expected.
  struct Case {
    const char* name;
    const char* config;
    const char* mode;
    const char* secondMode;  // a second rig in use; empty for none
    std::size_t secondFeatureLayer;
    bool twoBandsInOneCamera;
    bool anyValidNode;
    bool expected;
  };
  const char* force = "[independent_rig_alignment]\nforce=1\n";
  const char* disabled = "[independent_rig_alignment]\nenable=0\n";
  const char* inconsistent = "[independent_rig_alignment]\nforce=1\nenable=0\n";
  // The cases fix an order of precedence. enable=0 wins over a rig that asks, and over force. One
  // asking rig among several is enough. Force replaces a missing request, but not a fitting
  // layout: feature layers that differ between the rigs, two bands in one camera or a graph
  // without an enabled node answer false in spite of it.
  const Case cases[] = {
      {"asked by the rig", "", "optIndepend", "", 1, false, true, true},
      {"another mode", "", "optRotRel", "", 1, false, true, false},
      {"forced", force, "optRotRel", "", 1, false, true, true},
      {"disabled", disabled, "optIndepend", "", 1, false, true, false},
      {"forced without enable", inconsistent, "optRotRel", "", 1, false, true, false},
      {"forced without enable, asked", inconsistent, "optIndepend", "", 1, false, true, false},
      {"one rig asks", "", "optRotRel", "optIndepend", 1, false, true, true},
      {"rig mismatch", force, "optIndepend", "optIndepend", 2, false, true, false},
      {"not one band per camera", force, "optIndepend", "", 1, true, true, false},
      {"no valid node", force, "optIndepend", "", 1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallScene scene;
    std::vector<rig::RigCamera> cameras = threeBandCameras();
    // Drops the blue camera and gives its band to the green one: still three bands, now on two
    // cameras, so that layers and cameras no longer correspond one to one.
    if (c.twoBandsInOneCamera) {
      cameras.pop_back();
      cameras.back().bands.push_back(band(image::BandType::BLUE, 450, 10));
    }
    const std::uint64_t first = scene.addRig(cameras, 1, c.mode);
    // anyValidNode turns all three captures on or off together; with all of them off, no capture
    // in the graph is left to align.
    for (int i = 0; i < 3; ++i) scene.addCapture(first, 10.0 * i, c.anyValidNode);
    if (*c.secondMode != '\0') {
      std::vector<rig::RigCamera> other = threeBandCameras();
      other[0].lensParameters.focal = 700.0;  // another rig with the same bands
      const std::uint64_t second = scene.addRig(other, c.secondFeatureLayer, c.secondMode);
      scene.addCapture(second, 40.0);
    }
    const config::Config config = configOf(c.config);
    // DEBUG is needed because the reason for refusing two bands in one camera is logged at that
    // level; the rig mismatch comes as a NOTICE.
    LogCapture log(LogLevel::DEBUG);
    EXPECT_EQ(shouldUseIndependentAlignment(config, scene.rigs, scene.cameras, scene.graph),
              c.expected);
    if (c.secondFeatureLayer != 1) {
      EXPECT_EQ(log.count(LogLevel::NOTICE, "rig mismatch"), 1u);
    }
    if (c.twoBandsInOneCamera) {
      EXPECT_EQ(log.count(LogLevel::DEBUG, "not one band per camera"), 1u);
    }
  }
}

TEST(IndependentRigAlignment, layoutListsTheTargetLayersAndAllModes) {
  SmallScene scene;
  std::vector<rig::RigCamera> five = threeBandCameras();
  five.push_back(pinholeCamera(image::BandType::NIR, 840));
  five.push_back(pinholeCamera(image::BandType::RED_EDGE, 717));
  const std::uint64_t a = scene.addRig(five, 2, "optRotRel");
  // The second rig has the same five bands and the same feature layer, which makes the layouts
  // agree, and differs from the first in one focal length and in its mode.
  five[0].lensParameters.focal = 800.0;
  const std::uint64_t b = scene.addRig(five, 2, "optIndepend");
  scene.addCapture(a, 0.0);
  scene.addCapture(b, 10.0);
  const auto layout = getRigLayerLayout(scene.rigs, scene.cameras, scene.graph);
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(layout->featureLayerIndex, 2u);
  // The five layers without the feature layer 2. They are indices into the rig's bands, so they
  // keep the gap and are not renumbered.
  EXPECT_EQ(layout->targetLayers, (std::vector<std::uint64_t>{0, 1, 3, 4}));
  // The modes of both rigs are collected, not just the first one's; this is what lets a single
  // asking rig decide for the whole run.
  EXPECT_EQ(layout->processingModes, (std::set<std::string>{"optIndepend", "optRotRel"}));
  EXPECT_EQ(layout->layerBandTypes.at(4), image::BandType::RED_EDGE);
}

TEST(IndependentRigAlignment, micaSenseRigNeedsForce) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string folder = QUARN_SHARED_DATA_DIR "/micasense-rededge-3/0000SET/000/";
  std::vector<std::string> files;
  for (int b = 1; b <= 5; ++b) files.push_back(folder + "IMG_0000_" + std::to_string(b) + ".tif");
  geocamera::RigManager rigs(geocamera::testing::builtInDatabase());
  const auto rigId = geocamera::testing::registerRig(rigs, files);
  ASSERT_TRUE(rigId.has_value());
  geocamera::RigManager::ProcessCaptureFlags flags;
  // The decision takes the config, the rigs, the cameras and the graph and needs no pixels, so the
  // five images are left unread.
  flags.loadImages = false;
  CameraMap cameras;
  cameras[0] = rigs.processCapture(files, rigs.getRig(*rigId).getBands(),
                                   image::StorageType::UINT16, *rigId, flags);
  ASSERT_TRUE(cameras[0]);
  EXPECT_EQ(rigs.getRig(*rigId).getProcessingMode(), "optRotRelWithSubset");
  graph::CameraGraph graph;
  // The graph's first node gets id 0, the key under which the capture was stored above. Without an
  // enabled node the answer would be false even with force.
  graph::NodePayload node;
  node.enabled = true;
  graph.addNode(node);
  // The rig's own mode is not the one that asks for the independent alignment, so the default
  // config says no, and force alone turns the answer around in the next check.
  EXPECT_FALSE(shouldUseIndependentAlignment(config::Config(), rigs, cameras, graph));
  EXPECT_TRUE(shouldUseIndependentAlignment(configOf("[independent_rig_alignment]\nforce=1\n"),
                                            rigs, cameras, graph));
}

// ---------------------------------------------------------------------------
// Capture selection and sub-graphs.

TEST(RigAlignmentSelection, spreadSelectionAndItsNeighbours) {
  SmallScene scene;
  const std::uint64_t rigId = scene.addRig(threeBandCameras(), 1, "optRotRel");
  const std::uint64_t other = scene.addRig(
      {pinholeCamera(image::BandType::NIR, 840), pinholeCamera(image::BandType::RED_EDGE, 717)}, 0,
      "optRotRel");
  // Captures 0..7 of the rig on a line, the seed (smallest error) is 3;
  // capture 8 belongs to the other rig.
  for (int i = 0; i < 8; ++i) scene.addCapture(rigId, 10.0 * i, true, 4, i == 3 ? 0.5 : 1.0);
  // This capture has the smallest error of all, 0.1, but belongs to the other rig. If the seed
  // were sought among all captures, it would be taken instead of 3.
  scene.addCapture(other, 5.0, true, 4, 0.1);
  // The set that results from adding the capture farthest from those already chosen: from 3 at 30
  // m the farthest is 7, 40 m off; then 0, 30 m from 3; then 5, 20 m from both 3 and 7. Each one
  // left over is 10 m from a chosen one.
  const std::set<std::uint64_t> spread = {3, 0, 7, 5};
  // Compared as sets, so the order in which captures are picked may change without failing the
  // test.
  EXPECT_EQ(std::set<std::uint64_t>([&] {
              auto s =
                  selectCamerasForRigAlignment(scene.inputs(rigId), scene.report, rigId, false);
              return std::set<std::uint64_t>(s.begin(), s.end());
            }()),
            spread);
  // Neighbours two or more ids away join, neighbours next to a capture do not.
  scene.graph.addEdge(3, 4, {});
  // The gap counts from the capture at the other end of the edge: 1 is two ids from 3 and joins,
  // although it is next to 0, which is selected too. 4 is one id from 3 and stays out.
  scene.graph.addEdge(3, 1, {});
  // Capture 8 has two reasons to stay out: it is one id from 7 and it is of the other rig.
  scene.graph.addEdge(7, 8, {});
  const auto selection =
      selectCamerasForRigAlignment(scene.inputs(rigId), scene.report, rigId, false);
  EXPECT_EQ(std::set<std::uint64_t>(selection.begin(), selection.end()),
            (std::set<std::uint64_t>{0, 1, 3, 5, 7}));
}

TEST(RigAlignmentSelection, edgeThresholdTwoEligibleAndNone) {
  // enabled and edges hold one entry per capture. thresholdNotices counts the message that says
  // the run's best edge count had to serve as the threshold.
  struct Case {
    const char* name;
    std::vector<bool> enabled;
    std::vector<std::uint64_t> edges;
    std::set<std::uint64_t> expected;
    std::size_t thresholdNotices;
  };
  // In the first case no capture has 4 edges, so the limit comes down to the best count, 3, and a
  // NOTICE says so; capture 1 with 2 edges is left out. In the second case 4 edges are there, no
  // NOTICE comes, and capture 1 is out because it is disabled.
  const Case cases[] = {
      {"best camera has 3 edges", {true, true, true}, {3, 2, 3}, {0, 2}, 1},
      {"two eligible", {true, false, true}, {4, 4, 4}, {0, 2}, 0},
      {"none eligible", {false, false, false}, {4, 4, 4}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallScene scene;
    const std::uint64_t rigId = scene.addRig(threeBandCameras(), 1, "optRotRel");
    for (std::size_t i = 0; i < c.enabled.size(); ++i) {
      scene.addCapture(rigId, 10.0 * i, c.enabled[i], c.edges[i]);
    }
    LogCapture log;
    const auto selection =
        selectCamerasForRigAlignment(scene.inputs(rigId), scene.report, rigId, false);
    EXPECT_EQ(std::set<std::uint64_t>(selection.begin(), selection.end()), c.expected);
    EXPECT_EQ(log.count(LogLevel::NOTICE, "Maximum number of edges for rig alignment: 3"),
              c.thresholdNotices);
    // An empty selection is not silent: it comes with one NOTICE that no capture is eligible. When
    // something was selected that line must be absent.
    EXPECT_EQ(log.count(LogLevel::NOTICE, "is eligible for rig alignment"),
              c.expected.empty() ? 1u : 0u);
  }
}

TEST(RigAlignmentSelection, allCamerasSkipDisabledAndOtherRigs) {
  SmallScene scene;
  const std::uint64_t rigId = scene.addRig(threeBandCameras(), 1, "optRotRel");
  const std::uint64_t other = scene.addRig(
      {pinholeCamera(image::BandType::NIR, 840), pinholeCamera(image::BandType::RED_EDGE, 717)}, 0,
      "optRotRel");
  scene.addCapture(rigId, 0.0);
  scene.addCapture(rigId, 10.0, false);
  scene.addCapture(other, 20.0);
  scene.addCapture(rigId, 30.0);
  // With the last argument true the selection takes each enabled capture of the rig, here 0 and 3,
  // in ascending order. This time the order is part of the check.
  EXPECT_EQ(selectCamerasForRigAlignment(scene.inputs(rigId), scene.report, rigId, true),
            (std::vector<std::uint64_t>{0, 3}));
}

TEST(RigAlignmentSelection, subGraphKeepsEdgesWithinTheRigAndTheSelection) {
  SmallScene scene;
  const std::uint64_t rigId = scene.addRig(threeBandCameras(), 1, "optRotRel");
  const std::uint64_t other = scene.addRig(
      {pinholeCamera(image::BandType::NIR, 840), pinholeCamera(image::BandType::RED_EDGE, 717)}, 0,
      "optRotRel");
  for (int i = 0; i < 4; ++i) scene.addCapture(rigId, 10.0 * i);
  scene.addCapture(other, 40.0);
  scene.graph.addEdge(0, 2, {});
  // In the sub-graph this edge runs between nodes 2 and 0, and it is expected below as the pair 0,
  // 2, the lower id first.
  scene.graph.addEdge(2, 3, {});
  scene.graph.addEdge(0, 1, {});  // 1 is not selected
  scene.graph.addEdge(3, 4, {});  // 4 is of the other rig
  LogCapture log(LogLevel::DEBUG);
  const graph::CameraGraph sub = buildRigAlignmentSubGraph(
      scene.inputs(rigId), {3, 0, 2, 4}, scene.rigs.getRig(rigId).getRigCameras()[0]);
  // Nodes are renumbered by their place in the selection: capture 3 becomes node 0, 0 becomes 1, 2
  // stays 2 and 4 becomes 3. Capture 4 keeps its node although it is of the other rig; what it
  // loses is its edges.
  ASSERT_EQ(sub.nodes().size(), 4u);
  EXPECT_EQ(sub.nodes()[0].payload.position, scene.graph.nodes()[3].payload.position);
  // addCapture puts no principal point or focal length on a node, so these values come from the
  // rig camera handed to the call.
  EXPECT_EQ(sub.nodes()[0].payload.principalPoint, Eigen::Vector2f(320.0f, 240.0f));
  EXPECT_EQ(sub.nodes()[0].payload.focalLength, 500.0f);
  EXPECT_TRUE(sub.nodes()[0].payload.enabled);
  std::set<std::pair<std::uint64_t, std::uint64_t>> edges;
  for (const auto& edge : sub.edges()) edges.insert({edge.from, edge.to});
  // Edge 0-2 of the full graph turns into 1, 2 and edge 2-3 into 0, 2. The edges to the unselected
  // capture 1 and to the other rig's capture 4 are gone.
  EXPECT_EQ(edges, (std::set<std::pair<std::uint64_t, std::uint64_t>>{{1, 2}, {0, 2}}));
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Sub graph build with 4 nodes and 2 edges"), 1u);
  // One sub-graph per rig for display.
  EXPECT_EQ(
      getGraphsToAlignRigs(scene.graph, {}, {0, 0, 1, 0}, scene.cameras, scene.report, scene.rigs)
          .size(),
      2u);
}

// ---------------------------------------------------------------------------
// The parallel for-each.

TEST(ParallelForEach, singleThreadReportsBeforeEachItemInOrder) {
  // Zero threads is accepted and means the same as one. Both run on the calling thread, which is
  // why the callbacks may append to events without a lock.
  for (const std::size_t threads : {0u, 1u}) {
    const std::vector<int> items = {0, 1, 2, 3};
    std::vector<std::string> events;
    parallelForEach(
        items.begin(), items.end(), threads,
        [&](float p) {
          // Progress is the share of items already handed out: item 1 of 4 reports 0.25, and 0.25
          // * 4 + 0.5 cuts to 1. The added half keeps a float slightly below the whole number from
          // giving the item before.
          events.push_back("p" + std::to_string(static_cast<int>(p * 4.0f + 0.5f)));
          return true;
        },
        [&](int i) { events.push_back("w" + std::to_string(i)); });
    // The list ends with the last item: no closing report of 1 follows, so a caller that wants one
    // has to send it.
    EXPECT_EQ(events, (std::vector<std::string>{"p0", "w0", "p1", "w1", "p2", "w2", "p3", "w3"}));
  }
}

TEST(ParallelForEach, threadsRunEveryItemOnceWithSerialisedProgress) {
  std::vector<int> items(200);
  for (int i = 0; i < 200; ++i) items[i] = i;
  // One counter per item shows an item that ran twice as well as one that was left out; a single
  // total could hide one behind the other.
  std::vector<std::atomic<int>> runs(200);
  std::atomic<bool> inProgress{false};
  std::atomic<bool> overlapped{false};
  std::vector<float> reports;
  std::set<std::thread::id> threads;
  std::mutex threadsMutex;
  parallelForEach(
      items.begin(), items.end(), 4,
      [&](float p) {
        // exchange returns the previous value: true means that another thread was still inside the
        // callback. The flag overlapped is only ever set, so a single overlap anywhere in the run
        // is remembered.
        if (inProgress.exchange(true)) overlapped = true;
        // Appended without a lock: this relies on the very property under test, that progress
        // calls do not overlap.
        reports.push_back(p);
        inProgress = false;
        return true;
      },
      [&](int i) {
        ++runs[i];
        // The work callbacks, unlike the progress calls, do run side by side, so the shared set
        // needs its mutex.
        std::lock_guard<std::mutex> lock(threadsMutex);
        threads.insert(std::this_thread::get_id());
      });
  for (const auto& count : runs) EXPECT_EQ(count.load(), 1);
  EXPECT_FALSE(overlapped.load());
  EXPECT_EQ(reports.size(), 200u);
  // Sorted values mean that taking an item and reporting it happen as one step; otherwise a thread
  // could report an earlier item after a later one.
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  // With several threads the caller runs none of the items itself, so work must not count on
  // anything local to the calling thread.
  EXPECT_FALSE(threads.count(std::this_thread::get_id()));
}

TEST(ParallelForEach, cancellationStopsTheHandOut) {
  struct Case {
    std::size_t threads;
    int answerFalseAtCall;  // 0-based
  };
  for (const Case c : {Case{1, 0}, Case{4, 0}, Case{1, 3}, Case{4, 6}}) {
    SCOPED_TRACE(std::to_string(c.threads) + " threads, cancel at call " +
                 std::to_string(c.answerFalseAtCall));
    std::vector<int> items(20);
    std::atomic<int> calls{0};
    std::atomic<int> ran{0};
    // calls++ numbers the progress calls from 0, and the call with the chosen number answers false
    // while all others answer true. If calls went on after the false answer, they would be counted
    // and the last check would fail.
    EXPECT_THROW(parallelForEach(
                     items.begin(), items.end(), c.threads,
                     [&](float) { return calls++ != c.answerFalseAtCall; },
                     [&](int) {
                       // The pause keeps items under way on other threads when the cancelling call
                       // comes. If the exception came out before these had ended, ran would fall
                       // short of the number handed out.
                       std::this_thread::sleep_for(std::chrono::milliseconds(1));
                       ++ran;
                     }),
                 utils::CanceledException);
    // Every item handed out was announced by a report before the cancelling one.
    EXPECT_EQ(ran.load(), c.answerFalseAtCall);
    // Cancelling at call 3 means that calls 0, 1 and 2 each let one item run and call 3 stops
    // everything: 3 items, 4 calls. With four threads the numbers are the same.
    EXPECT_EQ(calls.load(), c.answerFalseAtCall + 1);
  }
}

TEST(ParallelForEach, theFirstExceptionIsRethrownAfterTheJoin) {
  std::vector<int> items(50);
  for (int i = 0; i < 50; ++i) items[i] = i;
  std::atomic<int> running{0};
  std::atomic<int> finished{0};
  try {
    // The empty progress callback is allowed; nothing is reported then and nothing can cancel.
    parallelForEach(items.begin(), items.end(), 4, {}, [&](int i) {
      ++running;
      // Item 5 has been counted as running but never reaches finished, which accounts for the
      // difference of exactly one checked below.
      if (i == 5) throw std::out_of_range("map::at:  key not found");
      // Without this pause the other threads could get through all 50 items before the failure is
      // noticed, and the last check would fail by chance.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      ++finished;
    });
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    // The exception arrives with its own type and text, not wrapped in another one, so callers can
    // catch what the work threw.
    EXPECT_STREQ(e.what(), "map::at:  key not found");
  }
  // Everything started has ended; nothing started after the failure was seen.
  EXPECT_EQ(finished.load(), running.load() - 1);
  EXPECT_LT(running.load(), 50);
}

// ---------------------------------------------------------------------------
// Camera-graph alignment: refusals and failures.

TEST(AlignRigs, refusesZeroThreads) {
  SmallScene scene;
  ProcessReport::RigRelativesOptimization record;
  // Stricter than parallelForEach, which takes zero threads as one: alignRigs rejects the argument
  // with an exception instead of answering false.
  EXPECT_THROW(alignRigs(
                   scene.graph, {}, {}, scene.cameras, scene.report, scene.rigs, record,
                   [](float) { return true; }, "", 0),
               std::invalid_argument);
}

TEST(AlignRigs, rigsThatCannotBeAlignedAnswerFalse) {
  struct Case {
    const char* name;
    bool capture;
    LogLevel level;
    const char* line;
  };
  // A rig whose captures were all left out is no problem of the run's: it is
  // not warned of.
  for (const Case& c :
       {Case{"a rig without captures", false, LogLevel::DEBUG,
             "Rig 0 has no capture in the map to align."},
        Case{"an empty report", true, LogLevel::WARNING, "Invalid bundle report"}}) {
    SCOPED_TRACE(c.name);
    SmallScene scene;
    // The first rig added gets id 0, the number in the expected DEBUG line.
    const std::uint64_t rigId = scene.addRig(threeBandCameras(), 1, "optRotRel");
    if (c.capture) {
      scene.addCapture(rigId, 0.0);
      // The capture stays in the graph and in the camera map; only the report has no entry for it
      // any more, which makes the report invalid.
      scene.report.cameras.clear();
    } else {
      // The other rig has the only capture, so the map is not empty. It has a single band and
      // aligns without work, as the next test shows, which leaves rig 0 as the sole reason for
      // answering false.
      const std::uint64_t other =
          scene.addRig({pinholeCamera(image::BandType::NIR, 840)}, 0, "optRotRel");
      scene.addCapture(other, 0.0);
    }
    ProcessReport::RigRelativesOptimization record;
    LogCapture log(LogLevel::DEBUG);
    EXPECT_FALSE(alignRigs(
        scene.graph, {}, {}, scene.cameras, scene.report, scene.rigs, record,
        [](float) { return true; }, "", 2));
    EXPECT_EQ(log.count(c.level, c.line), 1u);
    // The total is checked too, so that the DEBUG case is free of warnings of any text and the
    // other case gives no second one.
    EXPECT_EQ(log.count(LogLevel::WARNING), c.level == LogLevel::WARNING ? 1u : 0u);
    // The record is filled in even when the alignment fails: computed tells that it was tried, and
    // the rig has an entry whose list of captures is empty. Readers may look the rig up without
    // checking for it first.
    EXPECT_TRUE(record.computed);
    EXPECT_FALSE(record.allRigsAligned);
    EXPECT_EQ(record.numRigs, scene.rigs.numRigs());
    ASSERT_EQ(record.alignedIdsPerRig.count(rigId), 1u);
    EXPECT_TRUE(record.alignedIdsPerRig.at(rigId).empty());
    EXPECT_FALSE(scene.rigs.getRig(rigId).isAligned());
  }
}

TEST(AlignRigs, aRigWithOneBandIsAlignedUnchanged) {
  SmallScene scene;
  const std::uint64_t rigId =
      scene.addRig({pinholeCamera(image::BandType::GREEN, 560)}, 0, "optRotRel");
  scene.addCapture(rigId, 0.0);
  ProcessReport::RigRelativesOptimization record;
  // A lone band has no other band to be turned against, so the answer is true and the rig counts
  // as aligned, although the capture's file does not exist.
  EXPECT_TRUE(alignRigs(
      scene.graph, {}, {}, scene.cameras, scene.report, scene.rigs, record,
      [](float) { return true; }, "", 4));
  EXPECT_TRUE(record.allRigsAligned);
  EXPECT_TRUE(scene.rigs.getRig(rigId).isAligned());
}

TEST(AlignRigs, aFailedLookupOnAWorkerReachesTheCaller) {
  SmallScene scene;
  const std::uint64_t rigId = scene.addRig(threeBandCameras(), 1, "optRotRel");
  for (int i = 0; i < 3; ++i) scene.addCapture(rigId, 10.0 * i);
  scene.cameras.erase(2);  // the report and graph still list capture 2
  // One thread and two are both tried because the exception takes different ways: straight up the
  // stack, or from a worker to the caller. The scene can serve twice since the failed run leaves
  // the rig unaligned.
  for (const std::uint64_t threads : {1u, 2u}) {
    SCOPED_TRACE(threads);
    ProcessReport::RigRelativesOptimization record;
    EXPECT_THROW(alignRigs(
                     scene.graph, {}, {}, scene.cameras, scene.report, scene.rigs, record,
                     [](float) { return true; }, "", threads),
                 std::out_of_range);
    EXPECT_FALSE(scene.rigs.getRig(rigId).isAligned());
  }
}

TEST(AlignRigsIndependently, aMissingGeometryThrowsAndRestoresOpenCvThreads) {
  SmallScene scene;
  const std::uint64_t rigId = scene.addRig(threeBandCameras(), 1, "optIndepend");
  scene.addCapture(rigId, 0.0);
  scene.addCapture(rigId, 10.0);
  // OpenCV's thread count is a setting of the whole process. The test puts in 3, to tell a
  // restored value from the machine's default, and gives back the old number at the end for the
  // tests that follow.
  const int saved = cv::getNumThreads();
  cv::setNumThreads(3);
  // The band files do not exist.
  EXPECT_THROW(alignRigsIndependently(config::Config(), scene.rigs, {0, 0, 1, 0}, {}, scene.cameras,
                                      scene.graph, {}, 2),
               std::runtime_error);
  EXPECT_EQ(cv::getNumThreads(), 3);
  // After the failure the capture counts as disabled, so later steps do not go on with a geometry
  // that was never aligned.
  EXPECT_FALSE(scene.cameras.at(0)->enabled());
  cv::setNumThreads(saved);
}

// ---------------------------------------------------------------------------
// Both alignments on the Brighton Beach rig.

double median(std::vector<double> values) {
  // For an even number of values this takes the upper of the two in the middle: 1, 2, 3, 4 gives
  // 3. An empty list gives 0 and would pass an upper limit, so callers check first that there are
  // values.
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// "b1=[0.5 2 ];" lines of the statistics file, by their name.
std::map<std::string, std::vector<double>> readStatistics(const std::string& path) {
  std::map<std::string, std::vector<double>> lists;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    const std::size_t open = line.find("=[");
    // Four characters is the least that "=[" and "];" take up. The check on the length comes
    // before compare, so that size - 2 cannot wrap around on a very short line.
    if (open == std::string::npos || line.size() < open + 4 ||
        line.compare(line.size() - 2, 2, "];") != 0) {
      continue;
    }
    // For "b1=[0.5 2 ];" the equals sign is at 2 and the line has 12 characters: the part from 4
    // on, 12 - 2 - 4 = 6 characters long, is "0.5 2 ".
    std::istringstream values(line.substr(open + 2, line.size() - open - 4));
    // The entry is made before a value is read, so "b1=[];" leaves an empty list under its name.
    // The check on the green layer needs that, as at() would throw otherwise.
    std::vector<double>& list = lists[line.substr(0, open)];
    for (double v; values >> v;) list.push_back(v);
  }
  return lists;
}

// The camera rebuilt from its own fields after `change`.
void rebuild(std::unique_ptr<geocamera::GeolocatedCamera>& camera,
             const std::function<void(geocamera::GeolocatedCamera::Fields&)>& change) {
  // Only the fields copied here survive; the images and anything else start from their defaults.
  // The change runs after the copying, so what it sets wins.
  geocamera::GeolocatedCamera::Fields fields;
  fields.geometries = camera->getGeometries();
  fields.filenames = camera->filenames();
  fields.focalLength = camera->focalLength();
  fields.rows = camera->rows();
  fields.cols = camera->cols();
  fields.orientation = camera->orientation();
  fields.rigId = camera->rigId();
  fields.bands = camera->bands();
  fields.featuresImageIndex = testing::kGreenLayer;
  change(fields);
  // The old camera is destroyed by this assignment. References into it, such as those from
  // getGeometries, are invalid from here on.
  camera = std::make_unique<geocamera::GeolocatedCamera>(
      std::move(fields), std::vector<std::unique_ptr<image::ImageBase>>{});
}

std::uint64_t lastEnabledCapture(const graph::CameraGraph& graph) {
  // Nodes are walked in order, so the last enabled one stays. With none enabled the result is 0,
  // which is also the id of the first capture; the tests here count on at least one.
  std::uint64_t last = 0;
  for (const auto& node : graph.nodes()) {
    if (node.payload.enabled) last = node.id;
  }
  return last;
}

// Where a camera with `lens` sees what the band's pinhole (`focal`, `centre`)
// sees at each of its pixels, in OpenCV's pixel-centre coordinates; beyond
// the lens' fold, where no ray leads, the pinhole's own pixel, so that the
// image there has features too.
std::pair<cv::Mat, cv::Mat> lensMaps(const rig::RigCamera& lens, double focal,
                                     const Eigen::Vector2d& centre, cv::Size size) {
  cv::Mat x(size, CV_32F), y(size, CV_32F);
  for (int row = 0; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) {
      // The lens functions put the middle of the first pixel at 0.5, OpenCV puts it at 0. Half a
      // pixel is added here and taken off again below; leaving one of the two out would shift the
      // picture and show up as a rotation.
      const Eigen::Vector2d pixel(col + 0.5, row + 0.5);
      Eigen::Vector3d ray;
      Eigen::Vector2d source = pixel;
      // Source starts as the pixel itself and is replaced only when a ray exists and points
      // forward; the test of z also guards the division below.
      if (cameralens::inverseProject(lens.lensType, lens.lensParameters, pixel, ray) &&
          ray.z() > 0.0) {
        source = focal * ray.head<2>() / ray.z() + centre;
      }
      x.at<float>(row, col) = static_cast<float>(source.x() - 0.5);
      y.at<float>(row, col) = static_cast<float>(source.y() - 0.5);
    }
  }
  return {x, y};
}

// The band file as the camera of the maps takes it.
void writeThroughLens(const std::string& from, const std::pair<cv::Mat, cv::Mat>& maps,
                      const std::string& to) {
  const std::unique_ptr<image::ImageBase> loaded = imageio::loadImage(from);
  ASSERT_TRUE(loaded);
  // A reference and not a copy: the pixels changed below are the ones that are saved at the end.
  auto& band = image::imageCast<std::uint16_t>(*loaded);
  auto& data = band.layers.at(0).data;
  // Wraps the band's own memory without copying it, reading the values row by row. The wrapper is
  // valid only while loaded lives.
  const cv::Mat source(static_cast<int>(data.rows()), static_cast<int>(data.cols()), CV_16U,
                       data.data());
  // remap cannot work in place, so the result goes to an image of its own first.
  cv::Mat seen;
  cv::remap(source, seen, maps.first, maps.second, cv::INTER_LINEAR, cv::BORDER_REFLECT_101);
  // Size and type are equal, so copyTo does not allocate anew but writes through the wrapper into
  // the band.
  seen.copyTo(source);
  ASSERT_TRUE(imageio::saveImage(band, to));
}

// The band-file rig through the graph builder, one scene per processing mode,
// built on first use and read by every case of the suite, which CTest runs in
// one process.
class BrightonRigAlignment : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the test's body from running, so scene() is never built without the
  // shared data.
  void SetUp() override { QUARN_SKIP_WITHOUT_SHARED_DATA(); }

  static const testing::BrightonRigScene& scene(const std::string& mode) {
    // Declared before the scenes and therefore destroyed after them, so the folder outlives the
    // scenes that were built in it.
    static velmora::sys::file::UniqueTemporaryDir folder;
    static std::map<std::string, std::unique_ptr<testing::BrightonRigScene>> scenes;
    // The reference is to the map's own slot: an unknown mode gets an empty pointer, filled on the
    // next line. The scene comes back const because all tests share it; whatever an alignment
    // changes belongs in a run made from it.
    std::unique_ptr<testing::BrightonRigScene>& built = scenes[mode];
    if (!built) built = testing::makeBrightonRigScene(folder.path().toStdString(), mode, 8);
    return *built;
  }

  static void expectRotations(const testing::BrightonRigScene& scene,
                              const std::vector<geocamera::RigGeometry>& geometries,
                              double toleranceDegrees) {
    // ASSERT leaves only this helper, not the calling test. A capture with another number of
    // geometries must not be passed in, which is why the test on refused rotations skips that one.
    ASSERT_EQ(geometries.size(), 3u);
    for (const std::uint64_t layer : {testing::kBlueLayer, testing::kRedLayer}) {
      EXPECT_LT(testing::angleDegrees(geometries[layer].rigRelativeRotation, scene.truth[layer]),
                toleranceDegrees)
          << "layer " << layer;
    }
    // Rotations are relative to the green layer, so its own has to stay the identity, to a far
    // tighter limit than the measured ones.
    EXPECT_TRUE(geometries[testing::kGreenLayer].rigRelativeRotation.isIdentity(1e-12));
  }

  // The rig's rotations as the intake left them: the camera file's, none.
  static void expectRigUnchanged(const testing::BrightonRigRun& run) {
    for (const Eigen::Matrix3d& r : run.rigManager->getRig(run.rigId).getRigRelativeRotations()) {
      EXPECT_TRUE(r.isIdentity(1e-12));
    }
  }
};

TEST_F(BrightonRigAlignment, theIntakeMakesOneRigOfTheCameraFileWithGreenAsFeatureLayer) {
  for (const char* mode : {"optRotRel", "optIndepend"}) {
    SCOPED_TRACE(mode);
    const testing::BrightonRigScene& rig = scene(mode);
    EXPECT_EQ(rig.cameras.size(), 18u);
    EXPECT_EQ(rig.graph.nodes().size(), 18u);
    const rig::Rig& built = rig.rigManager->getRig(rig.rigId);
    EXPECT_EQ(built.getProcessingMode(), mode);
    EXPECT_EQ(built.getFeatureLayerIndex(), testing::kGreenLayer);
    const std::vector<image::Band> bands = built.getBands();
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[testing::kBlueLayer].type, image::BandType::BLUE_NARROW);
    EXPECT_EQ(bands[testing::kGreenLayer].type, image::BandType::GREEN_NARROW);
    EXPECT_EQ(bands[testing::kRedLayer].type, image::BandType::RED_NARROW);
  }
}

TEST_F(BrightonRigAlignment, alignRigsRecoversBothRotations) {
  const testing::BrightonRigScene& rig = scene("optRotRel");
  // The run holds the rig manager and the cameras that the alignment writes to; graph, mesh, plane
  // and report are read from the shared scene.
  testing::BrightonRigRun run = testing::makeBrightonRigRun(rig);
  EXPECT_FALSE(
      shouldUseIndependentAlignment(config::Config(), *run.rigManager, run.cameras, rig.graph));
  velmora::sys::file::UniqueTemporaryDir folder;
  const std::string statistics = folder.path().toStdString() + "/rigError.m";
  ProcessReport::RigRelativesOptimization record;
  std::vector<float> reports;
  std::mutex reportsMutex;
  ASSERT_TRUE(alignRigs(
      rig.graph, rig.mesh, rig.plane, run.cameras, rig.report, *run.rigManager, record,
      [&](float p) {
        // The progress callback may come from a worker thread, so the list is guarded.
        std::lock_guard<std::mutex> lock(reportsMutex);
        reports.push_back(p);
        return true;
      },
      statistics, 4));
  EXPECT_TRUE(record.computed);
  EXPECT_TRUE(record.allRigsAligned);
  EXPECT_FALSE(record.alignedIdsPerRig.at(run.rigId).empty());
  // A report made before an item states less than 1, so the exact 1 at the end shows that
  // completion is reported as well.
  EXPECT_EQ(reports.back(), 1.0f);

  const std::vector<Eigen::Matrix3d> rotations =
      run.rigManager->getRig(run.rigId).getRigRelativeRotations();
  for (const std::uint64_t layer : {testing::kBlueLayer, testing::kRedLayer}) {
    const double error = testing::angleDegrees(rotations[layer], rig.truth[layer]);
    std::cout << "alignRigs: layer " << layer << " off by " << error << " degrees\n";
    EXPECT_LT(error, 0.05) << "layer " << layer;
  }
  // The result has to arrive in two places: in the rig itself, checked above, and in the
  // geometries of each capture, which carry their own copy of the rotations.
  for (const auto& [id, camera] : run.cameras) {
    SCOPED_TRACE(id);
    expectRotations(rig, camera->getGeometries(), 0.05);
  }

  const auto lists = readStatistics(statistics);
  for (const char* name : {"b0", "a0", "b1", "a1", "b2", "a2"}) {
    EXPECT_EQ(lists.count(name), 1u) << name;
  }
  for (const std::uint64_t layer : {testing::kBlueLayer, testing::kRedLayer}) {
    SCOPED_TRACE(layer);
    // Lists named b hold the errors before the alignment and those named a the errors after it,
    // with the layer number behind the letter.
    const std::vector<double>& before = lists.at("b" + std::to_string(layer));
    const std::vector<double>& after = lists.at("a" + std::to_string(layer));
    ASSERT_FALSE(before.empty());
    // The same matches are measured before and after, so that the lower median comes from better
    // rotations and not from dropping bad matches.
    EXPECT_EQ(before.size(), after.size());
    EXPECT_LT(median(after), median(before));
  }
  // The reference layer has a list in the file, but nothing in it, as it is not matched against
  // itself.
  EXPECT_TRUE(lists.at("b" + std::to_string(testing::kGreenLayer)).empty());
}

TEST_F(BrightonRigAlignment, alignRigsIndependentlyRecoversBothRotationsInEveryCapture) {
  const testing::BrightonRigScene& rig = scene("optIndepend");
  for (const char* simultaneously : {"1", "0"}) {
    SCOPED_TRACE(simultaneously);
    const config::Config config = configOf(
        std::string("[independent_rig_alignment]\nalign_layers_simultaneously=") + simultaneously);
    testing::BrightonRigRun run = testing::makeBrightonRigRun(rig);
    ASSERT_TRUE(shouldUseIndependentAlignment(config, *run.rigManager, run.cameras, rig.graph));
    const int saved = cv::getNumThreads();
    // The call takes the graph as something it may change, so each pass gets a copy and the shared
    // scene stays as it was.
    graph::CameraGraph graph = rig.graph;
    alignRigsIndependently(config, *run.rigManager, rig.plane, rig.mesh, run.cameras, graph, {}, 8);
    EXPECT_EQ(cv::getNumThreads(), saved);
    std::vector<double> errors;
    for (const auto& [id, camera] : run.cameras) {
      // The camera's flag must agree with the node of the same id; ids serve as indices into the
      // node list here.
      SCOPED_TRACE(id);
      // Captures the bundle adjustment disabled keep their geometries.
      ASSERT_EQ(camera->enabled(), rig.graph.nodes()[id].payload.enabled);
      const std::vector<geocamera::RigGeometry>& geometries = camera->getGeometries();
      if (!camera->enabled()) {
        // A disabled capture is passed over entirely: its rotations are still the identity they
        // started from, not a neighbour's result.
        for (const geocamera::RigGeometry& g : geometries) {
          EXPECT_TRUE(g.rigRelativeRotation.isIdentity(1e-12));
        }
        continue;
      }
      expectRotations(rig, geometries, 0.05);
      for (const std::uint64_t layer : {testing::kBlueLayer, testing::kRedLayer}) {
        errors.push_back(
            testing::angleDegrees(geometries[layer].rigRelativeRotation, rig.truth[layer]));
      }
    }
    ASSERT_FALSE(errors.empty());
    std::cout << "alignRigsIndependently (simultaneously " << simultaneously << "): median "
              << median(errors) << ", worst " << *std::max_element(errors.begin(), errors.end())
              << " degrees\n";
    // This alignment writes one set of rotations per capture. The rig shared by all of them must
    // not take any of these sets over.
    expectRigUnchanged(run);
  }
}

TEST_F(BrightonRigAlignment, cancellationLeavesEveryCameraAndTheRigUnchanged) {
  const testing::BrightonRigScene& rig = scene("optIndepend");
  for (const int cancelAt : {0, 5}) {
    SCOPED_TRACE(cancelAt);
    testing::BrightonRigRun run = testing::makeBrightonRigRun(rig);
    int calls = 0;
    std::mutex mutex;
    const auto progress = [&](float) {
      std::lock_guard<std::mutex> lock(mutex);
      // True for the first cancelAt calls and false from then on: with 0 the very first call
      // cancels, with 5 the sixth. Unlike in the pool's own test, later calls would go on
      // answering false.
      return calls++ < cancelAt;
    };
    {
      LogCapture log;
      const int saved = cv::getNumThreads();
      graph::CameraGraph graph = rig.graph;
      EXPECT_THROW(alignRigsIndependently(config::Config(), *run.rigManager, rig.plane, rig.mesh,
                                          run.cameras, graph, progress, 4),
                   utils::CanceledException);
      EXPECT_EQ(cv::getNumThreads(), saved);
      EXPECT_EQ(log.count(LogLevel::NOTICE, "alignCaptures was cancelled by user"), 1u);
    }
    for (const auto& [id, camera] : run.cameras) {
      // Cancelled part way, not even captures that were finished by then count as aligned: all are
      // disabled and all rotations are the identity.
      EXPECT_FALSE(camera->enabled());
      for (const geocamera::RigGeometry& geometry : camera->getGeometries()) {
        EXPECT_TRUE(geometry.rigRelativeRotation.isIdentity(1e-12));
      }
    }

    // The pool reports before each of the three bands: cancel before the
    // first, or after the first band was aligned.
    calls = cancelAt == 0 ? 0 : cancelAt - 1;
    ProcessReport::RigRelativesOptimization record;
    // alignRigs turns a cancellation into the answer false, whereas alignRigsIndependently lets
    // the exception through to its caller.
    EXPECT_FALSE(alignRigs(rig.graph, rig.mesh, rig.plane, run.cameras, rig.report, *run.rigManager,
                           record, progress, "", 2));
    EXPECT_FALSE(record.allRigsAligned);
    // This holds also when one band had been aligned before the cancelling call: its rotation must
    // not reach the rig or a capture while the other bands are missing.
    expectRigUnchanged(run);
    for (const auto& [id, camera] : run.cameras) {
      for (const geocamera::RigGeometry& geometry : camera->getGeometries()) {
        EXPECT_TRUE(geometry.rigRelativeRotation.isIdentity(1e-12));
      }
    }
  }
}

// The red band files of every capture, as alignRigs extracts them: the chain with its detections
// ahead on worker threads gives the features of extraction one file after the other, bit for bit.
TEST_F(BrightonRigAlignment, bandFeatureChainEqualsExtractionOneFileAfterTheOther) {
  const testing::BrightonRigScene& rig = scene("optRotRel");
  std::vector<image::U8Plane> planes;
  for (const std::vector<std::string>& files : rig.files) {
    const std::unique_ptr<image::ImageBase> image =
        imageio::loadImage(files.at(testing::kRedLayer));
    ASSERT_TRUE(image) << files.at(testing::kRedLayer);
    planes.push_back(features::featurePlane(*image, featureBandPriority()));
  }
  const features::FeatureExtractionParameters parameters =
      bandFeatureParameters(features::FeatureExtractionParameters().numFeatures);
  const float firstHint = 0.01f;

  // The reference result. Each extraction gets the threshold hint that the one before it gave
  // back, so the outcome for a file depends on all files ahead of it; the chain has to keep that
  // dependence although it detects in parallel.
  std::vector<std::vector<features::Feature>> expected(planes.size());
  float hint = firstHint;
  for (std::size_t i = 0; i < planes.size(); ++i) {
    float next = hint;
    features::extractFeaturesAkaze(planes[i], image::Mask(0, 0), hint, expected[i], next,
                                   parameters);
    hint = next;
  }
  // Sized beforehand, so that each result goes into the slot of its index and the vector does not
  // grow while results come in.
  std::vector<std::vector<features::Feature>> found(planes.size());
  extractBandFeatureChain(
      planes.size(), [&](std::size_t i) { return std::optional<image::U8Plane>(planes[i]); },
      firstHint, parameters, 7,
      [&](std::size_t i, std::vector<features::Feature> features) {
        found.at(i) = std::move(features);
      });
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(found[i].size(), expected[i].size());
    // Keeps the comparison from passing on empty or nearly empty lists.
    EXPECT_GT(found[i].size(), 1000u);
    for (std::size_t k = 0; k < found[i].size(); ++k) {
      const features::Feature& a = found[i][k];
      const features::Feature& e = expected[i][k];
      // Exact comparison of floating-point values is meant here: working ahead may change the time
      // taken, but not a single bit of the result.
      ASSERT_TRUE(a.x == e.x && a.y == e.y && a.scale == e.scale && a.angle == e.angle &&
                  a.response == e.response && a.octave == e.octave && a.descriptor == e.descriptor)
          << "feature " << k;
    }
  }
}

TEST_F(BrightonRigAlignment, redFeaturesBeyondTheLensFoldAreDroppedAndTheBandStillAligns) {
  const testing::BrightonRigScene& rig = scene("optIndepend");
  testing::BrightonRigRun run = testing::makeBrightonRigRun(rig);
  // A barrel lens on the red camera that folds back at 0.8 normalized units,
  // some 460 px from the centre: the image corners have no ray.
  const geocamera::GeolocatedCamera& first = *run.cameras.begin()->second;
  // Lens, focal length and centre are copied out now, because the loop below rebuilds the cameras
  // and destroys the one that first refers to.
  rig::RigCamera lens = first.getGeometries()[testing::kRedLayer];
  // As in the small lens test: r (1 - 0.23 r^2) is largest at r = 1.204 and reaches 0.803 there,
  // the 0.8 named above.
  lens.lensParameters.radial[2] = -0.23;
  const double focal = first.focalLength();
  const Eigen::Vector2d centre = first.imageCenter().cast<double>();
  const auto maps =
      lensMaps(lens, focal, centre,
               cv::Size(static_cast<int>(first.cols()), static_cast<int>(first.rows())));
  velmora::sys::file::UniqueTemporaryDir folder;
  for (auto& [id, camera] : run.cameras) {
    const std::string path = folder.path().toStdString() + "/red" + std::to_string(id) + ".tif";
    writeThroughLens(camera->filenames()[testing::kRedLayer], maps, path);
    // File and lens parameters have to change together. With only one of them replaced, the
    // picture would not fit the lens and the band could not come out at its known rotation.
    rebuild(camera, [&](geocamera::GeolocatedCamera::Fields& fields) {
      fields.geometries[testing::kRedLayer].lensParameters = lens.lensParameters;
      fields.filenames[testing::kRedLayer] = path;
    });
  }
  // Features are found where no ray leads.
  {
    const std::unique_ptr<image::ImageBase> image = imageio::loadImage(
        run.cameras.at(lastEnabledCapture(rig.graph))->filenames()[testing::kRedLayer]);
    ASSERT_TRUE(image);
    std::vector<features::Feature> found;
    float used = 0.01f;
    features::extractFeatures(*image, featureBandPriority(), 0.01f, found, used,
                              bandFeatureParameters(3000));
    std::vector<features::Feature> kept = found;
    moveFeaturesToPinhole(kept, lens, focal, centre, UnprojectableFeature::DROP);
    std::cout << kept.size() << " of " << found.size() << " red features have a ray\n";
    // Proves that the test reaches its subject: some features lie beyond the fold. The next check
    // makes sure that more than half remain to align with.
    EXPECT_LT(kept.size(), found.size());
    EXPECT_GT(kept.size(), found.size() / 2);
  }

  graph::CameraGraph graph = rig.graph;
  alignRigsIndependently(config::Config(), *run.rigManager, rig.plane, rig.mesh, run.cameras, graph,
                         {}, 8);
  for (const auto& [id, camera] : run.cameras) {
    SCOPED_TRACE(id);
    ASSERT_EQ(camera->enabled(), rig.graph.nodes()[id].payload.enabled);
    // The limit is the same 0.05 degrees as without the lens, so dropping the features without a
    // ray must not cost accuracy.
    if (camera->enabled()) expectRotations(rig, camera->getGeometries(), 0.05);
  }
}

TEST_F(BrightonRigAlignment, aCaptureWhoseRigRefusesTheAlignedRotationsKeepsItsGeometries) {
  const testing::BrightonRigScene& rig = scene("optIndepend");
  testing::BrightonRigRun run = testing::makeBrightonRigRun(rig);
  // One geometry more than the rig has cameras: the rig's alignment refuses
  // the capture's rotations.
  const std::uint64_t refusedId = lastEnabledCapture(rig.graph);
  // Geometry and file name are added together, which keeps the two lists equally long; the
  // mismatch is then with the rig's three cameras alone.
  rebuild(run.cameras.at(refusedId), [](geocamera::GeolocatedCamera::Fields& fields) {
    fields.geometries.push_back(fields.geometries[testing::kGreenLayer]);
    fields.filenames.push_back(fields.filenames[testing::kGreenLayer]);
  });
  // A copy, taken after the rebuild, to compare with once the alignment has run.
  const std::vector<geocamera::RigGeometry> before = run.cameras.at(refusedId)->getGeometries();

  LogCapture log;
  graph::CameraGraph graph = rig.graph;
  alignRigsIndependently(config::Config(), *run.rigManager, rig.plane, rig.mesh, run.cameras, graph,
                         {}, 4);
  // The semicolon after the id ends the number, so that a message about capture 12 is not counted
  // for capture 1. The second count, without an id, shows that no other capture was refused.
  EXPECT_EQ(log.count(LogLevel::WARNING, "refused the aligned rotations of capture " +
                                             std::to_string(refusedId) + ";"),
            1u);
  EXPECT_EQ(log.count(LogLevel::WARNING, "refused the aligned rotations"), 1u);
  const std::vector<geocamera::RigGeometry>& kept = run.cameras.at(refusedId)->getGeometries();
  ASSERT_EQ(kept.size(), before.size());
  for (std::size_t layer = 0; layer < kept.size(); ++layer) {
    // Compared exactly and not within a limit: refused means that nothing was written, neither
    // rotation nor translation.
    EXPECT_EQ(kept[layer].rigRelativeRotation, before[layer].rigRelativeRotation) << layer;
    EXPECT_EQ(kept[layer].rigRelativeTranslation, before[layer].rigRelativeTranslation) << layer;
  }
  for (const auto& [id, camera] : run.cameras) {
    // The refused capture has four geometries and would fail the helper's check for three; the
    // rest must be aligned as if nothing had happened.
    if (id == refusedId || !camera->enabled()) continue;
    SCOPED_TRACE(id);
    expectRotations(rig, camera->getGeometries(), 0.05);
  }
}

TEST_F(BrightonRigAlignment, anUnloadableBandImageIsReported) {
  const testing::BrightonRigScene& rig = scene("optIndepend");
  testing::BrightonRigRun run = testing::makeBrightonRigRun(rig);
  // The red file of the last capture the bundle adjustment kept goes missing.
  const std::uint64_t brokenId = lastEnabledCapture(rig.graph);
  rebuild(run.cameras.at(brokenId), [](geocamera::GeolocatedCamera::Fields& fields) {
    fields.filenames[testing::kRedLayer] = "/nonexistent/missing.tif";
  });

  LogCapture log;
  graph::CameraGraph graph = rig.graph;
  EXPECT_THROW(alignRigsIndependently(config::Config(), *run.rigManager, rig.plane, rig.mesh,
                                      run.cameras, graph, {}, 4),
               std::runtime_error);
  // One unreadable file fails the whole independent alignment, so no capture stays enabled,
  // including those whose files were fine.
  for (const auto& [id, camera] : run.cameras) EXPECT_FALSE(camera->enabled());
  // The camera-graph alignment goes on without that node's features.
  ProcessReport::RigRelativesOptimization record;
  // The same selection that alignRigs makes for this rig, worked out here to know whether the
  // broken capture takes part at all.
  const std::vector<std::uint64_t> selected = selectCamerasForRigAlignment(
      {rig.graph, rig.mesh, rig.plane, run.cameras, run.rigId, run.rigManager->getRig(run.rigId)},
      rig.report, run.rigId, false);
  alignRigs(
      rig.graph, rig.mesh, rig.plane, run.cameras, rig.report, *run.rigManager, record,
      [](float) { return true; }, "", 2);
  // Only a selected capture has its red file opened. If it was chosen, exactly one warning is
  // expected; if not, there is nothing to check, and the answer of alignRigs is left open either
  // way.
  if (std::find(selected.begin(), selected.end(), brokenId) != selected.end()) {
    EXPECT_EQ(log.count(LogLevel::WARNING, "Rig alignment: could not load image '"), 1u);
  }
}

}  // namespace
}  // namespace quarn::pipeline
