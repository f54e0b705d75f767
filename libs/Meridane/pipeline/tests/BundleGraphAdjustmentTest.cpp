// The bundle library behind the pipeline's graph adjustment.

#include "Meridane/pipeline/calibration/BundleGraphAdjustment.h"

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/testing/SyntheticCaptures.h"
#include "Meridane/pipeline/tests/PipelineFixture.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;

// The captures sit at z = 0, so the ground lies 40 m below them. The tests also expect this value
// as the plane's distance d, since with the normal straight up d is the height of the plane.
constexpr double kGroundZ = -40.0;

// The pixel at which a capture's camera sees a ground point.
Eigen::Vector2d pixelOf(const graph::NodePayload& camera, const Eigen::Vector3d& point) {
  // The orientation turns camera axes into world axes, so its inverse brings the point into the
  // camera frame, where z is the depth and must not be zero. A point 8 m aside at a depth of 40 m
  // lands 0.2 focal lengths from the principal point.
  const Eigen::Vector3d p = camera.orientation.inverse() * (point - camera.position);
  return static_cast<double>(camera.focalLength) * p.head<2>() / p.z() +
         camera.principalPoint.cast<double>();
}

// Puts the real BundleGraphAdjustment into a pipeline whose other components come from the
// fixture, on a scene whose true ground and viewing directions are known.
class BundleGraphAdjustmentTest : public PipelineFixture {
 protected:
  // Six nadir captures in two rows, 40 m over the ground, their rotations off
  // by about a degree, each neighbouring pair matched on ground points.
  void SetUp() override {
    PipelineComponents components = fakes.components();
    components.graphAdjustment = std::make_shared<BundleGraphAdjustment>();
    make(settings(), "", components);
    GraphBuilderReturn& results = fakes.builder->getResults();
    for (int i = 0; i < 6; ++i) {
      testing::addCapture(results, {12.0 * (i % 3), 12.0 * (i / 3), 0.0}, 0);
    }
    std::mt19937 random(3);
    std::uniform_real_distribution<double> spread(-8.0, 8.0);
    auto& nodes = results.graph.nodes();
    for (std::uint64_t a = 0; a < 6; ++a) {
      // b is the next capture in the row or the one across in the other row. The test on b % 3
      // drops the pair 2-3, neighbours in number only; seven edges remain: 0-1, 0-3, 1-2, 1-4,
      // 2-5, 3-4 and 4-5.
      for (const std::uint64_t b : {a + 1, a + 3}) {
        if (b >= 6 || (b == a + 1 && b % 3 == 0)) continue;
        graph::EdgePayload edge;
        const Eigen::Vector3d middle =
            0.5 * (nodes[a].payload.position + nodes[b].payload.position);
        for (int k = 0; k < 80; ++k) {
          const Eigen::Vector3d ground(middle.x() + spread(random), middle.y() + spread(random),
                                       kGroundZ);
          const graph::EdgePayload::Match match{addFeature(nodes[a].payload, ground),
                                                addFeature(nodes[b].payload, ground)};
          edge.matches.push_back(match);
          edge.inlierMatches.push_back(match);
        }
        results.graph.addEdge(a, b, edge);
      }
    }
    // The turn has to come after the pixels were computed: they then agree with the true
    // rotations, while the adjustment starts from rotations up to 0.02 rad off.
    for (auto& node : nodes) {
      const double turn = 0.02 * std::sin(1.7 * static_cast<double>(node.id) + 0.4);
      node.payload.orientation =
          Eigen::AngleAxisd(turn, Eigen::Vector3d(1.0, 0.5, 0.2).normalized()) *
          node.payload.orientation;
    }
    // Starting 5 m too high makes the adjustment move the plane instead of finding it already in
    // place.
    results.plane = surface::Plane{0.0, 0.0, 1.0, kGroundZ + 5.0};
    fakes.builder->countResultsAsProcessed();
  }

  // Returns the index of the appended feature, which is what a match stores for each of its two
  // captures.
  static std::uint64_t addFeature(graph::NodePayload& camera, const Eigen::Vector3d& ground) {
    const Eigen::Vector2d pixel = pixelOf(camera, ground);
    features::Feature feature;
    feature.x = static_cast<float>(pixel.x());
    feature.y = static_cast<float>(pixel.y());
    camera.features.push_back(feature);
    return camera.features.size() - 1;
  }
};

TEST_F(BundleGraphAdjustmentTest, theFullPlaneAdjustmentLevelsTheCamerasOverTheGround) {
  ASSERT_TRUE(pipeline->bundleAdjustmentFull());
  const GraphBuilderReturn& results = fakes.builder->getResults();
  EXPECT_NEAR(results.plane.nz, 1.0, 1e-6);
  EXPECT_NEAR(results.plane.d, kGroundZ, 0.05);
  for (const auto& node : results.graph.nodes()) {
    SCOPED_TRACE(node.id);
    EXPECT_TRUE(node.payload.enabled);
    const Eigen::Vector3d axis = node.payload.orientation * Eigen::Vector3d::UnitZ();
    // A camera looking straight down has an axis with z = -1, so this angle is the tilt from
    // nadir.
    EXPECT_LT(std::acos(-axis.z()) * 180.0 / M_PI, 0.02);
  }
}

TEST_F(BundleGraphAdjustmentTest, theMeshAdjustmentRefinesTheMeshAndKeepsTheCameras) {
  ASSERT_TRUE(pipeline->bundleAdjustmentFull());
  const LogCapture log;
  ASSERT_TRUE(pipeline->bundleAdjustMesh());
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Bundle adjustment results summary "), 1u);
  const GraphBuilderReturn& results = fakes.builder->getResults();
  std::size_t measurements = 0;
  for (const auto& [id, face] : results.mesh.faces()) {
    measurements += face.payload.measurements.size();
    for (const std::uint64_t v : face.vertices) {
      EXPECT_NEAR(results.mesh.vertices()[v].payload.position.z(), kGroundZ, 0.5);
    }
  }
  EXPECT_GT(measurements, 100u);
  for (const auto& node : results.graph.nodes()) EXPECT_TRUE(node.payload.enabled) << node.id;
}

// The ground-plane and view-angle calls are graph building's own.
TEST_F(BundleGraphAdjustmentTest, aCameraTiltedPastTheLimitIsTurnedBackToIt) {
  graph::CameraGraph& graph = fakes.builder->getResults().graph;
  const auto tilt = [&graph](std::uint64_t id) {
    const Eigen::Vector3d axis = graph.nodes()[id].payload.orientation * Eigen::Vector3d::UnitZ();
    return std::acos(-axis.z());
  };
  // 60 degrees on top of the small starting turn is well past the limit of 40. Capture 1 stays
  // within the limit, so its rotation must come back exactly as it was.
  graph.nodes()[4].payload.orientation =
      Eigen::AngleAxisd(60.0 * M_PI / 180.0, Eigen::Vector3d::UnitX()) *
      graph.nodes()[4].payload.orientation;
  const double before = tilt(1);
  BundleGraphAdjustment adjustment;
  adjustment.limitAngles(graph, 6, Eigen::Vector3d::UnitZ(), 40.0 * M_PI / 180.0);
  EXPECT_NEAR(tilt(4), 40.0 * M_PI / 180.0, 0.011);
  EXPECT_EQ(tilt(1), before);

  // With a count of 0 there is nothing to estimate from: the median plane gets distance 0, and the
  // estimate returns false and leaves the caller's plane alone.
  const surface::Plane median = adjustment.computeMedianGroundPlaneApproximation(graph, 0);
  EXPECT_EQ(median.d, 0.0);
  surface::Plane plane{0.0, 0.0, 1.0, -12.0};
  EXPECT_FALSE(adjustment.estimateGroundPlane(graph, 0, plane));
  EXPECT_EQ(plane.d, -12.0);
}

}  // namespace
}  // namespace quarn::pipeline
