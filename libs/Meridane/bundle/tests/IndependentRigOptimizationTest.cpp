#include "Meridane/bundle/src/independentRigOptimization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Common/utils/CanceledException.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

double ground(double x, double y) { return 2.0 * std::sin(x / 20.0) + 1.5 * std::cos(y / 25.0); }

double degrees(double radians) { return radians * 180.0 / M_PI; }

// A three-band rig over twelve captures 100 m up: band 0 is the reference,
// bands 1 and 2 are turned by known rotations from it. Each band matches
// its own images between captures, and every band pair of a capture shares
// 40 matches.
class IndependentRigOptimizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::SceneOptions options;
    options.pointsPerEdge = 80;
    options.pixelNoise = 0.2;
    m_graph = scene::cameraGrid(3, 4, 30.0, 100.0, ground, options);
    m_mlg = std::make_unique<graph::MultiLayerGraph>(0, m_graph, std::vector<std::uint64_t>{1, 2});
    m_mesh = scene::gridMesh({-60.0, -60.0}, {150.0, 120.0}, 5.0, ground);
    for (const std::uint64_t layer : {1u, 2u}) {
      graph::CameraGraph band;
      for (const auto& node : m_graph.nodes()) {
        band.addNode(scene::makeCamera(node.payload.position,
                                       node.payload.orientation * m_truth[layer].inverse()));
      }
      for (const auto& edge : m_graph.edges()) {
        scene::addMatchedEdge(band, edge.from, edge.to, ground, options);
      }
      m_mlg->layerGraph(layer) = band;
    }
    // Matches between the bands of each capture: ground points seen from
    // band 0, projected into the other bands.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> x(50.0, scene::kImageWidthPx - 50.0);
    std::uniform_real_distribution<double> y(50.0, scene::kImageHeightPx - 50.0);
    for (auto& capture : m_mlg->captures()) {
      if (capture.empty()) continue;
      std::vector<graph::CaptureGraph::Match> m01, m02, m12;
      for (int k = 0; k < 40; ++k) {
        graph::NodePayload& reference = capture.getNodeData(0);
        const auto point = scene::dropOnTerrain(reference, {x(random), y(random)}, ground);
        if (!point) continue;
        const auto p1 = scene::project(capture.getNodeData(1), *point);
        const auto p2 = scene::project(capture.getNodeData(2), *point);
        if (!p1 || !p2) continue;
        const std::uint64_t f0 = scene::addFeature(reference, *scene::project(reference, *point));
        const std::uint64_t f1 = scene::addFeature(capture.getNodeData(1), *p1);
        const std::uint64_t f2 = scene::addFeature(capture.getNodeData(2), *p2);
        m01.emplace_back(f1, f0);
        m02.emplace_back(f2, f0);
        m12.emplace_back(f1, f2);
      }
      capture.setMatches(1, 0, m01);
      capture.setMatches(2, 0, m02);
      capture.setMatches(1, 2, m12);
    }
    // The bands start with the capture's orientation.
    for (const std::uint64_t layer : {1u, 2u}) {
      for (auto& node : m_mlg->layerGraph(layer).nodes()) {
        node.payload.orientation = m_graph.nodes()[node.id].payload.orientation;
      }
    }
  }

  bool align(const std::function<bool(float)>& progress = {}, std::uint64_t threads = 1) {
    return alignLayers(m_config, surface::Plane{0.0, 0.0, 1.0, 0.0}, m_mesh, *m_mlg, {0}, {1, 2},
                       progress, threads);
  }

  // The worst angle between a band's recovered and true rotation from band 0.
  double worstDegrees() const {
    double worst = 0.0;
    for (const std::uint64_t layer : {1u, 2u}) {
      for (const auto& node : m_mlg->layerGraph(layer).nodes()) {
        const Eigen::Quaterniond relative =
            node.payload.orientation.inverse() * m_graph.nodes()[node.id].payload.orientation;
        worst = std::max(worst, degrees(relative.angularDistance(m_truth[layer])));
      }
    }
    return worst;
  }

  const Eigen::Quaterniond m_truth[3] = {
      Eigen::Quaterniond::Identity(),
      Eigen::Quaterniond(Eigen::AngleAxisd(0.3 * M_PI / 180.0, Eigen::Vector3d::UnitX())),
      Eigen::Quaterniond(
          Eigen::AngleAxisd(0.5 * M_PI / 180.0, Eigen::Vector3d(1, 1, 0).normalized()))};
  IndependentRigOptimizationConfig m_config;
  graph::CameraGraph m_graph;
  std::unique_ptr<graph::MultiLayerGraph> m_mlg;
  surface::GroundMesh m_mesh;
};

TEST_F(IndependentRigOptimizationTest, recoversTheBandsRotationsOnOneOrEightThreads) {
  EXPECT_GT(worstDegrees(), 0.29);
  ASSERT_TRUE(align());
  EXPECT_LT(worstDegrees(), 0.05);
  std::vector<Eigen::Vector4d> one;
  for (const std::uint64_t layer : {1u, 2u}) {
    for (const auto& node : m_mlg->layerGraph(layer).nodes()) {
      one.push_back(node.payload.orientation.coeffs());
    }
  }
  SetUp();
  ASSERT_TRUE(align({}, 8));
  std::size_t i = 0;
  for (const std::uint64_t layer : {1u, 2u}) {
    for (const auto& node : m_mlg->layerGraph(layer).nodes()) {
      EXPECT_LT((node.payload.orientation.coeffs() - one[i++]).norm(), 1e-6);
    }
  }
}

TEST_F(IndependentRigOptimizationTest, aFalseProgressAnswerCancels) {
  struct Case {
    float from;  // answers false from this fraction on
    bool moved;  // poses moved before the cancel
  };
  for (const Case& c : {Case{0.0f, false}, Case{0.40f, true}}) {
    SCOPED_TRACE(c.from);
    SetUp();
    const Eigen::Quaterniond start = m_mlg->layerGraph(1).nodes()[0].payload.orientation;
    for (const std::uint64_t threads : {1u, 4u}) {
      EXPECT_THROW(align([&c](float p) { return p < c.from - 1e-6f; }, threads),
                   utils::CanceledException);
    }
    EXPECT_EQ(m_mlg->layerGraph(1).nodes()[0].payload.orientation.coeffs() != start.coeffs(),
              c.moved);
  }
}

TEST_F(IndependentRigOptimizationTest, nothingToDoIsASuccessAndBadInputIsRefused) {
  const Eigen::Quaterniond start = m_mlg->layerGraph(1).nodes()[0].payload.orientation;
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
  auto matches = capture.getMatches(1, 0);
  matches[0].second = 1000000;
  capture.setMatches(1, 0, matches);
  EXPECT_THROW(align(), std::out_of_range);
  EXPECT_THROW(
      alignLayers(m_config, surface::Plane{0, 0, 1, 0}, m_mesh, *m_mlg, {0}, {1, 3}, {}, 1),
      std::out_of_range);
}

TEST(IntersectRayWithMesh, walksToTheFaceAndFallsBackOnlyWhenItMust) {
  const auto tilted = [](double x, double y) { return 0.3 * x + 0.1 * y; };
  const surface::GroundMesh mesh = scene::gridMesh({-50.0, -50.0}, {50.0, 50.0}, 10.0, tilted);
  const surface::Plane level{0.0, 0.0, 1.0, 0.0};
  const std::uint64_t before = rayMeshFallbackCount();
  const surface::Ray down{{12.0, -7.0, 100.0}, {0.1, 0.05, -1.0}};
  const auto walked = intersectRayWithMesh(down, level, mesh, 0);
  ASSERT_TRUE(walked);
  const auto full = surface::rayIntersectsMesh(down, mesh);
  ASSERT_TRUE(full);
  EXPECT_EQ(walked->first, full->first);
  EXPECT_NEAR(walked->second, full->second, 1e-9);
  EXPECT_EQ(rayMeshFallbackCount(), before);
  // Parallel to the plane, or meeting it behind the origin: the full search.
  for (const surface::Ray& ray : {surface::Ray{{0.0, 0.0, 100.0}, {1.0, 0.0, 0.0}},
                                  surface::Ray{{0.0, 0.0, 100.0}, {0.0, 0.0, 1.0}}}) {
    const auto result = intersectRayWithMesh(ray, level, mesh, 0);
    EXPECT_EQ(result.has_value(), surface::rayIntersectsMesh(ray, mesh).has_value());
  }
  EXPECT_EQ(rayMeshFallbackCount(), before + 2);
}

}  // namespace
}  // namespace quarn::bundle
