// Lens calibration on tie-point tracks, on cameras over rolling ground that see each ground
// point through a barrel-distorted lens, their features matched pair by pair.

#include "Meridane/bundle/include/bundle/trackCalibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

const Eigen::Vector2d kLens(-0.012, 0.008);

double ground(double x, double y) { return 5.0 * std::sin(x / 15.0) * std::cos(y / 20.0); }

// rows x columns nadir cameras of a wide lens (corners a focal length off the axis) 60 m
// up, 20 m apart, with their lens to calibrate; every
// ground point a feature of each camera that sees it, and every pair of those matched: as
// inliers, or else among the matches with one wrong match for every ten.
graph::CameraGraph trackedBlock(int rows, int columns, bool asInliers = true) {
  graph::CameraGraph graph;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      graph::NodePayload camera =
          scene::makeCamera({20.0 * c, 20.0 * r, 60.0}, scene::nadir(), 600.0f);
      camera.uncalibratedLens = 1;
      graph.addNode(camera);
    }
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(-50.0, 20.0 * (columns - 1) + 50.0);
  std::uniform_real_distribution<double> y(-40.0, 20.0 * (rows - 1) + 40.0);
  std::normal_distribution<double> noise(0.0, 0.3);
  std::map<std::pair<std::uint64_t, std::uint64_t>, graph::EdgePayload> edges;
  for (int i = 0; i < 6000; ++i) {
    const double px = x(random);
    const double py = y(random);
    const Eigen::Vector3d point(px, py, ground(px, py));
    std::vector<std::pair<std::uint64_t, std::uint64_t>> seen;  // (camera, feature)
    for (auto& node : graph.nodes()) {
      graph::NodePayload& camera = node.payload;
      const Eigen::Vector3d p = camera.orientation.inverse() * (point - camera.position);
      const Eigen::Vector2d m = p.head<2>() / p.z();
      const double r2 = m.squaredNorm();
      const Eigen::Vector2d pixel =
          camera.focalLength * m * (1.0 + kLens.x() * r2 + kLens.y() * r2 * r2) +
          camera.principalPoint.cast<double>() + Eigen::Vector2d(noise(random), noise(random));
      if (!scene::insideImage(pixel)) continue;
      seen.emplace_back(node.id, scene::addFeature(camera, pixel));
    }
    for (std::size_t a = 0; a < seen.size(); ++a) {
      for (std::size_t b = a + 1; b < seen.size(); ++b) {
        graph::EdgePayload& edge = edges[{seen[a].first, seen[b].first}];
        (asInliers ? edge.inlierMatches : edge.matches)
            .emplace_back(seen[a].second, seen[b].second);
      }
    }
  }
  if (!asInliers) {
    for (auto& [pair, edge] : edges) {
      const std::size_t features = graph.nodes()[pair.second].payload.features.size();
      std::uniform_int_distribution<std::uint64_t> other(0, features - 1);
      const std::size_t right = edge.matches.size();
      for (std::size_t i = 0; i < right; i += 10) {
        edge.matches.emplace_back(edge.matches[i].first, other(random));
      }
    }
  }
  for (const auto& [pair, edge] : edges) graph.addEdge(pair.first, pair.second, edge);
  return graph;
}

// The one lens a block's tracks found, checked against the lens its frames were made with.
TrackLensEstimate expectTheBlocksLens(const std::map<std::uint64_t, TrackLensEstimate>& found) {
  EXPECT_EQ(found.size(), 1u);
  if (found.empty()) return {};
  const TrackLensEstimate& lens = found.begin()->second;
  EXPECT_GT(lens.tracks, 1000u);
  EXPECT_NEAR(lens.radial.x(), kLens.x(), 5e-4);
  EXPECT_NEAR(lens.radial.y(), kLens.y(), 1e-3);
  EXPECT_TRUE(lens.accepted);
  return lens;
}

// Matches the homography left out chain tracks too, the wrong ones kept out of them.
TEST(TrackCalibration, theMatchesBeyondTheInliersRecoverTheLens) {
  graph::CameraGraph graph = trackedBlock(4, 5, false);
  expectTheBlocksLens(calibrateLensesOnTracks(graph, 0.1, 0.002));
}

TEST(TrackCalibration, theTracksRecoverTheLensAndItsCamerasTakeItWithTheirPosesKept) {
  graph::CameraGraph graph = trackedBlock(4, 5);
  const graph::CameraGraph before = graph;
  const TrackLensEstimate lens = expectTheBlocksLens(calibrateLensesOnTracks(graph, 0.1, 0.002));
  EXPECT_LT(lens.scaleSigma, 0.002);
  for (std::size_t i = 0; i < graph.nodes().size(); ++i) {
    const graph::NodePayload& camera = graph.nodes()[i].payload;
    EXPECT_EQ(camera.lensDistortion, lens.radial);
    EXPECT_EQ(camera.uncalibratedLens, 1u);
    EXPECT_EQ(camera.position, before.nodes()[i].payload.position);
    EXPECT_TRUE(camera.orientation.isApprox(before.nodes()[i].payload.orientation, 0.0));
  }
}

// A lens the tracks do not pin within the bound keeps the terms it had: over a single line
// of cameras, and over a pair, whose matches chain no track of three.
TEST(TrackCalibration, aLensTheTracksDoNotPinKeepsItsTerms) {
  const struct {
    int columns;
    double maxScaleSigma;
  } cases[] = {{4, 0.002}, {2, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns);
    graph::CameraGraph graph = trackedBlock(1, c.columns);
    for (auto& node : graph.nodes()) node.payload.lensDistortion = Eigen::Vector2d(-0.009, 0.005);
    const auto estimates = calibrateLensesOnTracks(graph, 0.1, c.maxScaleSigma);
    ASSERT_EQ(estimates.size(), 1u);
    EXPECT_FALSE(estimates.at(1).accepted);
    if (c.columns == 2) {
      EXPECT_EQ(estimates.at(1).tracks, 0u);
    }
    for (const auto& node : graph.nodes()) {
      EXPECT_EQ(node.payload.lensDistortion, Eigen::Vector2d(-0.009, 0.005));
    }
  }
}

}  // namespace
}  // namespace quarn::bundle
