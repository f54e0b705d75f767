/*
 * Checks the alignment of a rig's bands 1 and 2 to band 0, and the ray search on the ground mesh
 * that goes with it. The fixture builds a synthetic rig whose true rotations are known, align()
 * changes the poses inside m_mlg in place, and worstDegrees() measures what is left of the error.
 * Because a run leaves its result in the fixture, a test that needs a second fresh run calls
 * SetUp() again. The last test uses no rig and compares the walk over the mesh with the full
 * search.
 */
#include "Meridane/bundle/include/bundle/independentRigOptimization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Common/utils/CanceledException.h"
#include "Meridane/bundle/testing/SyntheticRig.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

double degrees(double radians) { return radians * 180.0 / M_PI; }

// Three bands over twelve captures (testing/SyntheticRig.h).
class IndependentRigOptimizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::SyntheticRig rig = scene::makeSyntheticRig(scene::SyntheticRigOptions());
    m_mlg = std::move(rig.layers);
    m_graph = std::move(rig.graph);
    m_truth = rig.truth;
    m_mesh = std::move(rig.mesh);
  }

  // The plane z = 0 stands in for the ground, band 0 is the reference and bands 1 and 2 are the
  // ones aligned. An empty progress function means nobody is asked whether to go on.
  bool align(const std::function<bool(float)>& progress = {}, std::uint64_t threads = 1) {
    return alignLayers(m_config, surface::Plane{0.0, 0.0, 1.0, 0.0}, m_mesh, *m_mlg, {0}, {1, 2},
                       progress, threads);
  }

  // The worst angle between a band's recovered and true rotation from band 0.
  double worstDegrees() const {
    double worst = 0.0;
    for (const std::uint64_t layer : {1u, 2u}) {
      for (const auto& node : m_mlg->layerGraph(layer).nodes()) {
        // Both orientations belong to the same capture, as the layer's node ids index m_graph too.
        // The product is band 0's rotation expressed in the band camera, the same form as m_truth
        // holds, so a perfect alignment gives an angle of zero.
        const Eigen::Quaterniond relative =
            node.payload.orientation.inverse() * m_graph->nodes()[node.id].payload.orientation;
        worst = std::max(worst, degrees(relative.angularDistance(m_truth[layer])));
      }
    }
    return worst;
  }

  std::vector<Eigen::Quaterniond> m_truth;
  IndependentRigOptimizationConfig m_config;
  std::unique_ptr<graph::CameraGraph> m_graph;
  std::unique_ptr<graph::MultiLayerGraph> m_mlg;
  surface::GroundMesh m_mesh;
};

TEST_F(IndependentRigOptimizationTest, recoversTheBandsRotationsOnOneOrEightThreads) {
  // The start must be clearly wrong, or the limit of 0.05 degrees after the alignment would prove
  // nothing.
  EXPECT_GT(worstDegrees(), 0.29);
  std::vector<Eigen::Vector3d> locations;
  for (const std::uint64_t layer : {1u, 2u}) {
    for (const auto& node : m_mlg->layerGraph(layer).nodes()) {
      locations.push_back(node.payload.position);
    }
  }
  ASSERT_TRUE(align());
  EXPECT_LT(worstDegrees(), 0.05);
  // The rig holds the band cameras' locations.
  std::size_t k = 0;
  for (const std::uint64_t layer : {1u, 2u}) {
    for (const auto& node : m_mlg->layerGraph(layer).nodes()) {
      EXPECT_EQ(node.payload.position, locations[k++]);
    }
  }
  std::vector<Eigen::Vector4d> one;
  for (const std::uint64_t layer : {1u, 2u}) {
    for (const auto& node : m_mlg->layerGraph(layer).nodes()) {
      one.push_back(node.payload.orientation.coeffs());
    }
  }
  // Builds the same rig again, unaligned. Without it the eight threads would start from the
  // solution of the first run.
  SetUp();
  ASSERT_TRUE(align({}, 8));
  std::size_t i = 0;
  for (const std::uint64_t layer : {1u, 2u}) {
    for (const auto& node : m_mlg->layerGraph(layer).nodes()) {
      // Coefficients are compared, not angles, so the quaternion's sign must agree as well.
      EXPECT_LT((node.payload.orientation.coeffs() - one[i++]).norm(), 1e-6);
    }
  }
}

TEST_F(IndependentRigOptimizationTest, aFalseProgressAnswerCancels) {
  struct Case {
    float from;  // answers false from this fraction on
    bool moved;  // poses moved before the cancel
  };
  // From 0.0 on, even a progress of 0 gets the answer false, so no pose may have changed. With
  // 0.40 the work done before that point must show in the poses.
  for (const Case& c : {Case{0.0f, false}, Case{0.40f, true}}) {
    SCOPED_TRACE(c.from);
    SetUp();
    const Eigen::Quaterniond start = m_mlg->layerGraph(1).nodes()[0].payload.orientation;
    for (const std::uint64_t threads : {1u, 4u}) {
      // The margin of 1e-6 makes a fraction that float rounding left just under the limit count as
      // having reached it.
      EXPECT_THROW(align([&c](float p) { return p < c.from - 1e-6f; }, threads),
                   utils::CanceledException);
    }
    EXPECT_EQ(m_mlg->layerGraph(1).nodes()[0].payload.orientation.coeffs() != start.coeffs(),
              c.moved);
  }
}

TEST_F(IndependentRigOptimizationTest, nothingToDoIsASuccessAndBadInputIsRefused) {
  const Eigen::Quaterniond start = m_mlg->layerGraph(1).nodes()[0].payload.orientation;
  // With no layer to align the call succeeds and leaves the poses bit for bit as they were.
  EXPECT_TRUE(alignLayers(m_config, surface::Plane{}, m_mesh, *m_mlg, {0}, {}, {}, 1));
  EXPECT_EQ(m_mlg->layerGraph(1).nodes()[0].payload.orientation.coeffs(), start.coeffs());

  struct Bad {
    const char* field;
    double IndependentRigOptimizationConfig::*member;
    double value;
  };
  const Bad bad[] = {
      {"crossWeight", &IndependentRigOptimizationConfig::crossWeight, -1.0},
      {"primaryWeight", &IndependentRigOptimizationConfig::primaryWeight, 0.0},
      {"finalLossThreshold", &IndependentRigOptimizationConfig::finalLossThreshold, std::nan("")}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.field);
    m_config = IndependentRigOptimizationConfig();
    // Only one member is spoiled at a time, starting from defaults, so the message can name no
    // other culprit.
    m_config.*b.member = b.value;
    try {
      align();
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(b.field), std::string::npos) << error.what();
    }
  }
  m_config = IndependentRigOptimizationConfig();
  // A match naming a feature its image lacks, a band pair without matches,
  // a layer without a graph.
  auto& capture = m_mlg->captures()[0];
  // This is a copy, so the changed match has no effect until setMatches puts it back.
  auto matches = capture.getMatches(1, 0);
  matches[0].second = 1000000;
  capture.setMatches(1, 0, matches);
  // On the calling thread, and from a worker, rethrown once all are joined.
  for (const std::uint64_t threads : {1u, 4u}) EXPECT_THROW(align({}, threads), std::out_of_range);
  EXPECT_THROW(
      alignLayers(m_config, surface::Plane{0, 0, 1, 0}, m_mesh, *m_mlg, {0}, {1, 3}, {}, 1),
      std::out_of_range);
}

TEST(IntersectRayWithMesh, walksToTheFaceAndFallsBackOnlyWhenItMust) {
  const auto tilted = [](double x, double y) { return 0.3 * x + 0.1 * y; };
  const surface::GroundMesh mesh = scene::gridMesh({-50.0, -50.0}, {50.0, 50.0}, 10.0, tilted);
  const surface::Plane level{0.0, 0.0, 1.0, 0.0};
  const std::uint64_t before = rayMeshFallbackCount();
  // The ray meets the level plane at (22, -2) but the tilted ground already near (21.4, -2.3), so
  // the plane gives only a first guess of the place.
  const surface::Ray down{{12.0, -7.0, 100.0}, {0.1, 0.05, -1.0}};
  const auto walked = intersectRayWithMesh(down, level, mesh, 0);
  ASSERT_TRUE(walked);
  const auto full = surface::rayIntersectsMesh(down, mesh);
  ASSERT_TRUE(full);
  EXPECT_EQ(walked->first, full->first);
  EXPECT_NEAR(walked->second, full->second, 1e-9);
  // The counter runs on across calls, hence the comparison with its value from before. An ordinary
  // ray must be answered without the full search.
  EXPECT_EQ(rayMeshFallbackCount(), before);
  // Parallel to the plane, or meeting it behind the origin: the full search.
  for (const surface::Ray& ray : {surface::Ray{{0.0, 0.0, 100.0}, {1.0, 0.0, 0.0}},
                                  surface::Ray{{0.0, 0.0, 100.0}, {0.0, 0.0, 1.0}}}) {
    const auto result = intersectRayWithMesh(ray, level, mesh, 0);
    EXPECT_EQ(result.has_value(), surface::rayIntersectsMesh(ray, mesh).has_value());
  }
  // One fallback for each of the two rays.
  EXPECT_EQ(rayMeshFallbackCount(), before + 2);
}

}  // namespace
}  // namespace quarn::bundle
