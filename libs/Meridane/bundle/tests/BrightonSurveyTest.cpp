// The adjustments on the real survey: relative rotations from the pairs'
// homographies, then the plane adjustment of every camera, then the mesh
// adjustment and the quality report as the pipeline runs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <thread>
#include <vector>

#include <Eigen/Core>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include "Meridane/bundle/include/bundle/graphHomographyOptimization.h"
#include "Meridane/bundle/include/bundle/planeOptimization.h"
#include "Meridane/bundle/include/bundle/qualityAssesment.h"
#include "Meridane/bundle/testing/BrightonSurvey.h"
#include "Meridane/bundle/testing/SyntheticScene.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::bundle {
namespace {

double degrees(double radians) { return radians * 180.0 / M_PI; }

// The rotation from the first camera's frame to the second's that OpenCV
// recovers from the edge's inlier pixels.
Eigen::Quaterniond recoveredRotation(const graph::CameraGraph& graph,
                                     const graph::CameraGraph::Edge& edge) {
  const auto& a = graph.nodes()[edge.from].payload;
  const auto& b = graph.nodes()[edge.to].payload;
  std::vector<cv::Point2d> pixels1, pixels2;
  for (const auto& [i, j] : edge.payload.inlierMatches) {
    pixels1.emplace_back(a.features[i].x, a.features[i].y);
    pixels2.emplace_back(b.features[j].x, b.features[j].y);
  }
  // One camera model for both frames of the survey.
  const cv::Matx33d k(a.focalLength, 0, a.principalPoint.x(), 0, a.focalLength,
                      a.principalPoint.y(), 0, 0, 1);
  cv::Mat mask;
  const cv::Mat essential = cv::findEssentialMat(pixels1, pixels2, k, cv::RANSAC, 0.999, 4.0, mask);
  cv::Mat rotation, translation;
  cv::recoverPose(essential, pixels1, pixels2, k, rotation, translation, mask);
  Eigen::Matrix3d r;
  cv::cv2eigen(rotation, r);
  return Eigen::Quaterniond(r);
}

TEST(BrightonSurvey, relativeRotationsThePlaneAndTheQualityReport) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const unsigned threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
  scene::BrightonSurvey survey = scene::buildBrightonSurvey(threads);
  graph::CameraGraph& graph = survey.graph;
  ASSERT_EQ(graph.nodes().size(), 18u);
  ASSERT_GE(graph.edges().size(), 17u);
  const double before = scene::medianInlierTransferErrorPx(graph, survey.plane);

  std::set<std::uint64_t> cameras;
  for (const auto& node : graph.nodes()) cameras.insert(node.id);
  ASSERT_TRUE(optimizeGraphRelativeRotation(cameras, graph, graph.edges().size(),
                                            RelativeRotationParameters()));
  Eigen::Vector4d plane(survey.plane.nx, survey.plane.ny, survey.plane.nz, survey.plane.d);
  const OptimizeOnPlaneResults result = optimizeGraphOnPlaneFull(
      graph, graph.nodes().size(), graph.edges().size(), plane, true, {}, {});
  ASSERT_TRUE(result.solutionUsable);
  const surface::Plane ground{plane.x(), plane.y(), plane.z(), plane.w()};
  const double after = scene::medianInlierTransferErrorPx(graph, ground);
  std::cout << "median inlier transfer error: " << before << " px before, " << after
            << " px after\n";
  RecordProperty("transferErrorBeforePx", std::to_string(before));
  RecordProperty("transferErrorAfterPx", std::to_string(after));
  EXPECT_LT(after, before);

  double altitude = 0.0;
  for (const auto& node : graph.nodes()) {
    SCOPED_TRACE(node.id);
    EXPECT_TRUE(node.payload.enabled);
    const Eigen::Vector3d axis = node.payload.orientation * Eigen::Vector3d::UnitZ();
    EXPECT_LT(degrees(std::acos(std::min(1.0, -axis.z()))), 5.0);
    altitude += node.payload.position.z() / static_cast<double>(graph.nodes().size());
  }
  // The ground slopes: the plane through the height grid of the survey's
  // point cloud tilts by 4.4 degrees.
  const scene::GridGround reference = scene::brightonGridGround();
  EXPECT_LT(degrees(std::acos(std::min(1.0, ground.normal().dot(reference.normal)))), 2.0);
  // The plane's height under the middle of the survey, the cameras' mean
  // position on the ground being the origin.
  const double groundHeight = ground.d / ground.nz;
  EXPECT_GT(altitude - groundHeight, 25.0);
  EXPECT_LT(altitude - groundHeight, 42.0);
  EXPECT_NEAR(groundHeight, reference.medianHeightM, 5.0);

  // OpenCV's relative rotations from the essential matrix of each edge's
  // inliers, on the edges with enough of them; the canopy is close to a
  // plane, where the essential matrix is ill-determined, and the lens's
  // distortion is not modelled, so single edges may stray.
  std::vector<double> disagreement;
  for (const auto& edge : graph.edges()) {
    if (edge.payload.inlierMatches.size() < 100) continue;
    const Eigen::Quaterniond ours = graph.nodes()[edge.to].payload.orientation.inverse() *
                                    graph.nodes()[edge.from].payload.orientation;
    disagreement.push_back(degrees(ours.angularDistance(recoveredRotation(graph, edge))));
  }
  ASSERT_GE(disagreement.size(), 10u);
  std::sort(disagreement.begin(), disagreement.end());
  const double median = disagreement[disagreement.size() / 2];
  std::cout << "relative rotations against recoverPose: median " << median << " degrees over "
            << disagreement.size() << " edges\n";
  RecordProperty("recoverPoseMedianDegrees", std::to_string(median));
  EXPECT_LT(median, 2.0);

  // The mesh adjustment on a mesh of the plane, then the camera check with
  // the pipeline's thresholds.
  surface::GroundMesh mesh = scene::planeMesh(graph, ground, 5.0, 50.0);
  addGraphMatchesToMesh(graph, mesh, ground, MatchesFilterParameters(), "");
  OptimizeOnMeshParameters meshParameters;
  meshParameters.numThreads = threads;
  ASSERT_TRUE(
      optimizeGraphOnMesh(graph, graph.nodes().size(), mesh, ground, {}, {}, {}, meshParameters)
          .solutionUsable);
  BundleReport report = generateReport(graph, mesh, QualityParameters());
  disableBadCameras(graph, report, QualityParameters());
  for (const auto& node : graph.nodes()) EXPECT_TRUE(node.payload.enabled) << node.id;
}

}  // namespace
}  // namespace quarn::bundle
