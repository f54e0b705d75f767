// The camera graph of the brighton sample: 18 nadir frames of a Phantom 3 in
// three strips of six, 40 m above mostly tree canopy.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <Eigen/LU>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include "Meridane/flatearth/FlatEarth.h"
#include "Meridane/pipeline/graphBuilding/EdgeBuilding.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/graphBuilding/planeEstimation.h"
#include "Meridane/pipeline/tests/ScanTestSupport.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::pipeline {
namespace {

namespace t = testing;
using Pair = std::pair<std::uint64_t, std::uint64_t>;

constexpr double kDegree = M_PI / 180.0;

// Node i is DJI_00(18 + i); strips are nodes 0-5, 6-11 and 12-17.
const std::vector<Pair> kStripNeighbours = {{0, 1},   {1, 2},   {2, 3},   {3, 4},   {4, 5},
                                            {6, 7},   {7, 8},   {8, 9},   {9, 10},  {10, 11},
                                            {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17}};
// DJI_0019 and DJI_0020 see canopy whose 800 x 450 reductions give about 50
// matches at the 0.75 ratio, fewer than 20 of them consistent (OpenCV's
// AKAZE with MAGSAC on the same reductions finds 12).
const Pair kCanopyPair = {1, 2};

std::unique_ptr<GraphBuilderImpl> buildGraph(const std::vector<std::string>& files,
                                             std::uint64_t threads,
                                             std::size_t* processedCalls = nullptr) {
  auto builder = t::makeBuilder({}, threads);
  if (processedCalls) {
    builder->setProcessedCallback([processedCalls](const std::string&, const image::ImageBase*,
                                                   const GpsCoordinates&) { ++*processedCalls; });
  }
  builder->addImagePaths(files, {});
  builder->processAll([](ProcessChunkStatus) { return true; });
  return builder;
}

std::map<Pair, std::size_t> inlierCounts(const graph::CameraGraph& graph) {
  std::map<Pair, std::size_t> counts;
  for (const auto& edge : graph.edges()) {
    counts[{edge.from, edge.to}] = edge.payload.inlierMatches.size();
  }
  return counts;
}

class BrightonGraph : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_builder = buildGraph(t::brightonFiles(), 4, &s_processed); }
  static void TearDownTestSuite() { s_builder.reset(); }

  static const GraphBuilderReturn& results() { return s_builder->getResults(); }

  static std::unique_ptr<GraphBuilderImpl> s_builder;
  static std::size_t s_processed;
};

std::unique_ptr<GraphBuilderImpl> BrightonGraph::s_builder;
std::size_t BrightonGraph::s_processed = 0;

TEST_F(BrightonGraph, everyCaptureBecomesAnEnabledNodeWithItsCamera) {
  EXPECT_EQ(results().cameras.size(), 18u);
  EXPECT_EQ(s_processed, 18u);
  ASSERT_EQ(results().graph.nodes().size(), 18u);
  for (const auto& node : results().graph.nodes()) {
    SCOPED_TRACE(node.id);
    EXPECT_TRUE(node.payload.enabled);
    // the detection's features, and finer ones after them for a weak pair matched again
    EXPECT_GE(node.payload.features.size(), 3500u);
    EXPECT_GT(node.payload.focalLength, 2000.0f);
    // The built-in database describes the camera without distortion: one lens to calibrate.
    EXPECT_NE(node.payload.uncalibratedLens, 0u);
    EXPECT_EQ(node.payload.uncalibratedLens, results().graph.nodes()[0].payload.uncalibratedLens);
  }
  EXPECT_EQ(s_builder->getFeatureExtractionSummary().medianFeatures, 3500u);
  EXPECT_EQ(s_builder->getProcessedRatio(), 1.0f);
}

TEST_F(BrightonGraph, stripNeighboursAreInlierEdgesSaveTheCanopyPair) {
  const std::map<Pair, std::size_t> counts = inlierCounts(results().graph);
  for (const Pair& pair : kStripNeighbours) {
    SCOPED_TRACE(std::to_string(pair.first) + "-" + std::to_string(pair.second));
    ASSERT_EQ(counts.count(pair), 1u) << "no edge";
    if (pair == kCanopyPair) {
      EXPECT_EQ(counts.at(pair), 0u) << "fell back to the identity";
    } else {
      EXPECT_GE(counts.at(pair), 20u);
    }
  }
}

TEST_F(BrightonGraph, theInlierEdgesJoinAllCaptures) {
  std::vector<std::uint64_t> parent(18);
  std::iota(parent.begin(), parent.end(), 0);
  const auto root = [&parent](std::uint64_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  std::size_t fallbacks = 0;
  for (const auto& edge : results().graph.edges()) {
    if (edge.payload.inlierMatches.empty()) {
      ++fallbacks;
      EXPECT_FALSE(edge.payload.matches.empty());
      continue;
    }
    parent[root(edge.from)] = root(edge.to);
  }
  std::set<std::uint64_t> components;
  for (std::uint64_t i = 0; i < 18; ++i) components.insert(root(i));
  EXPECT_EQ(components.size(), 1u);
  RecordProperty("identityFallbacks", static_cast<int>(fallbacks));
  RecordProperty("edges", static_cast<int>(results().graph.edges().size()));
}

Eigen::Matrix3d intrinsics(const graph::NodePayload& node) {
  Eigen::Matrix3d k;
  k << node.focalLength, 0, node.principalPoint.x(), 0, node.focalLength, node.principalPoint.y(),
      0, 0, 1;
  return k;
}

// On the well-matched pairs our homography and OpenCV's MAGSAC on the same
// matches (with our inlier threshold) place the overlap within 2 px of each
// other, in pixels of the reductions the features were found on (a pixel
// there is `scale` pixels of the frame, 5 here).
TEST_F(BrightonGraph, homographiesAgreeWithMagsacOnTheSameMatches) {
  const auto& nodes = results().graph.nodes();
  std::size_t compared = 0;
  for (const auto& edge : results().graph.edges()) {
    if (edge.payload.inlierMatches.size() < 100) continue;
    SCOPED_TRACE(std::to_string(edge.from) + "-" + std::to_string(edge.to));
    const graph::NodePayload& a = nodes[edge.from].payload;
    const graph::NodePayload& b = nodes[edge.to].payload;
    std::vector<cv::Point2d> from;
    std::vector<cv::Point2d> to;
    double uncertainty = 0.0;
    for (const auto& [i, j] : edge.payload.matches) {
      from.emplace_back(a.features[i].x, a.features[i].y);
      to.emplace_back(b.features[j].x, b.features[j].y);
      uncertainty += a.features[i].scale + b.features[j].scale;
    }
    uncertainty /= static_cast<double>(from.size());
    const cv::Mat magsac = cv::findHomography(from, to, cv::USAC_MAGSAC, 3.0 * uncertainty);
    ASSERT_FALSE(magsac.empty());
    Eigen::Matrix3d theirs;
    cv::cv2eigen(magsac, theirs);
    const Eigen::Matrix3d ours = intrinsics(b) * edge.payload.homography * intrinsics(a).inverse();
    std::vector<double> distances;
    for (const auto& [i, j] : edge.payload.inlierMatches) {
      const Eigen::Vector3d p(a.features[i].x, a.features[i].y, 1.0);
      distances.push_back(((ours * p).hnormalized() - (theirs * p).hnormalized()).norm());
    }
    std::nth_element(distances.begin(), distances.begin() + distances.size() / 2, distances.end());
    const double scale = a.features.front().scale;
    EXPECT_LT(distances[distances.size() / 2] / scale, 2.0);
    ++compared;
  }
  EXPECT_GE(compared, 20u);
}

TEST_F(BrightonGraph, aPairBuiltAgainGivesTheSameEdge) {
  const auto& nodes = results().graph.nodes();
  for (const auto& edge : results().graph.edges()) {
    if (edge.from != 7 || edge.to != 8) continue;
    graph::EdgePayload again;
    ASSERT_TRUE(buildEdge(nodes[8].payload, nodes[7].payload, again));
    graph::EdgePayload stored;
    stored.merge(again, true);
    EXPECT_EQ(stored.matches, edge.payload.matches);
    EXPECT_EQ(stored.inlierMatches, edge.payload.inlierMatches);
    EXPECT_LT((stored.homography - edge.payload.homography).norm(), 1e-12);
  }
}

// Cameras near 198 m, the published point cloud's ground at 156 to 169 m.
TEST_F(BrightonGraph, theGroundPlaneLiesBelowTheCamerasAndNearlyLevel) {
  surface::Plane plane;
  ASSERT_TRUE(estimateGroundPlane(results().graph, results().graph.edges().size(), plane));
  EXPECT_LT(std::acos(plane.nz), 10 * kDegree) << plane.normal().transpose();
  EXPECT_GT(plane.d, -47.0);
  EXPECT_LT(plane.d, -25.0);
  const surface::Plane median =
      computeMedianGroundPlaneApproximation(results().graph, results().graph.edges().size());
  EXPECT_GT(median.d, -47.0);
  EXPECT_LT(median.d, -25.0);
}

// A thumbnail covers its size over its focal length times the height of the
// camera above a level ground plane. The frames are 6.17 x 3.47 mm of a 3.6 mm
// lens flown 40 m above the take-off point, about 69 x 39 m on open ground;
// the plane fitted to the matches lies on the tree tops, a few metres higher.
TEST_F(BrightonGraph, theFootprintsOnTheGroundFollowTheHeightAboveThePlane) {
  // level, at the median height of the matched points
  const surface::Plane plane =
      computeMedianGroundPlaneApproximation(results().graph, results().graph.edges().size());
  std::vector<Eigen::Matrix3d> homographies;
  std::vector<coordinates::LatLng> anchors;
  s_builder->setProjectionCallback([&](const std::string&, Eigen::Matrix3d homography,
                                       coordinates::LatLng position, bool valid) {
    EXPECT_TRUE(valid);
    homographies.push_back(homography);
    anchors.push_back(position);
  });
  std::vector<std::uint64_t> ids;
  for (const auto& [id, camera] : results().cameras) {
    ids.push_back(id);
    s_builder->updateImageProjection(id, plane);
  }
  s_builder->setProjectionCallback({});
  ASSERT_EQ(homographies.size(), 18u);
  const auto& thumbnail = results().cameras.begin()->second->getThumbnail();
  const auto& system = *results().projectedCoordinates;
  for (std::size_t k = 0; k < homographies.size(); ++k) {
    SCOPED_TRACE(k);
    const Eigen::Vector2d anchor = flatearth::latLngToSquareUnitEarthTopLeft(anchors[k]);
    const auto ground = [&](double x, double y) {
      const Eigen::Vector2d flat =
          anchor + (homographies[k] * Eigen::Vector3d(x, y, 1)).hnormalized();
      const double lng = flat.x() * 360.0 - 180.0;
      const double lat = 2.0 * std::atan(std::exp((0.5 - flat.y()) * 2.0 * M_PI)) - M_PI / 2;
      return system.toFlat({lat / kDegree, lng});
    };
    const Eigen::Vector2d size =
        (ground(thumbnail.cols, thumbnail.rows) - ground(0.0, 0.0)).cwiseAbs();
    const graph::NodePayload& node = results().graph.nodes().at(ids[k]).payload;
    const double height = node.position.dot(plane.normal()) - plane.d;
    const double focal = results().cameras.at(ids[k])->focalLength() * thumbnail.scale;
    EXPECT_NEAR(size.x(), double(thumbnail.cols) / focal * height, 0.01 * size.x());
    EXPECT_NEAR(size.y(), double(thumbnail.rows) / focal * height, 0.01 * size.y());
    EXPECT_NEAR(size.x(), 69.0, 0.12 * 69.0);
    EXPECT_NEAR(size.y(), 39.0, 0.12 * 39.0);
  }
}

// The threshold sequence depends on the capture order alone, so the thread
// count changes nothing but the timing.
TEST(BrightonGraphThreads, oneAndEightThreadsGiveTheSameEdges) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> all = t::brightonFiles();
  const std::vector<std::string> strip(all.begin() + 12, all.end());
  const auto one = buildGraph(strip, 1);
  const auto eight = buildGraph(strip, 8);
  const std::map<Pair, std::size_t> a = inlierCounts(one->getResults().graph);
  const std::map<Pair, std::size_t> b = inlierCounts(eight->getResults().graph);
  ASSERT_GE(a.size(), 5u);
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [pair, count] : a) {
    SCOPED_TRACE(std::to_string(pair.first) + "-" + std::to_string(pair.second));
    ASSERT_EQ(b.count(pair), 1u);
    EXPECT_LE(std::abs(double(count) - double(b.at(pair))), 0.02 * double(count));
  }
}

}  // namespace
}  // namespace quarn::pipeline
