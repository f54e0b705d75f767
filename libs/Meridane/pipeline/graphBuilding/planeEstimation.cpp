/*
 * Derives a ground plane from matched pixels that are projected through the homographies of a
 * camera graph's edges. One collecting step gathers the ground points and the horizontal box of
 * the cameras, and both estimators start from it. The robust estimator scales its inlier threshold
 * by that box, checks the fit against the caller's plane and limits its tilt before replacing that
 * plane. The median estimator uses only the heights of the points and always gives a horizontal
 * plane.
 */
#include "Meridane/pipeline/graphBuilding/planeEstimation.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <Eigen/Geometry>
#include <Eigen/LU>

#include "Common/utils/Log.h"
#include "Meridane/fitting/HomographyDecomposition.h"
#include "Meridane/fitting/ransac/PlaneModel.h"

namespace quarn::pipeline {

namespace {

constexpr std::size_t kPointsPerEdge = 10;
constexpr double kThresholdPerDiagonal = 0.02;
// Limits the angle between a new fit and the caller's plane, whereas kMaxTiltRad limits the angle
// from vertical.
constexpr double kMaxChangeRad = 0.5235987755982988;  // 30 degrees
constexpr double kMaxTiltRad = 0.523599;
constexpr double kUnitTolerance = 1e-12;

// The box starts inverted, so the first camera position sets both corners.
struct GroundPositions {
  std::vector<Eigen::Vector3d> points;
  Eigen::Vector2d boxMin{DBL_MAX, DBL_MAX};
  Eigen::Vector2d boxMax{-DBL_MAX, -DBL_MAX};
};

// The ground positions of `pixels` of camera `a` through the edge's
// homography towards camera `b`.
void projectThrough(const Eigen::Matrix3d& homography, const graph::NodePayload& a,
                    const graph::NodePayload& b, const std::vector<Eigen::Vector2d>& pixels,
                    std::vector<Eigen::Vector3d>& points) {
  // Composed so that relative * a.orientation equals b.orientation. Swapping the cameras therefore
  // needs the inverse homography with it.
  const Eigen::Matrix3d relative = (b.orientation * a.orientation.inverse()).toRotationMatrix();
  const std::vector<Eigen::Vector3d> projected = fitting::getProjectedImagePositions(
      homography, relative, a.orientation.toRotationMatrix(), a.position, b.position,
      a.principalPoint, a.focalLength, pixels);
  points.insert(points.end(), projected.begin(), projected.end());
}

GroundPositions collectGroundPositions(const graph::CameraGraph& graph, std::uint64_t edgeCount) {
  const auto& edges = graph.edges();
  // Checked before the loop, because edges[e] is indexed without a check of its own.
  if (edgeCount > edges.size()) {
    throw std::invalid_argument("Ground plane estimation: edgeCount " + std::to_string(edgeCount) +
                                " exceeds the " + std::to_string(edges.size()) +
                                " edges of the graph");
  }
  GroundPositions positions;
  for (std::uint64_t e = 0; e < edgeCount; ++e) {
    const auto& edge = edges[e];
    const graph::NodePayload& a = graph.nodes().at(edge.from).payload;
    const graph::NodePayload& b = graph.nodes().at(edge.to).payload;
    // The box grows before the test for inliers, so an edge without matches adds no points but
    // still counts towards the threshold.
    positions.boxMin = positions.boxMin.cwiseMin(a.position.head<2>());
    positions.boxMax = positions.boxMax.cwiseMax(a.position.head<2>());
    const auto& inliers = edge.payload.inlierMatches;
    if (inliers.empty()) continue;
    std::vector<Eigen::Vector2d> pixelsA;
    std::vector<Eigen::Vector2d> pixelsB;
    // Takes the matches in stored order: an edge with 4 inliers passes on 4 pixels per direction,
    // one with 50 passes on 10.
    for (std::size_t k = 0; k < std::min(kPointsPerEdge, inliers.size()); ++k) {
      const features::Feature& fa = a.features.at(inliers[k].first);
      const features::Feature& fb = b.features.at(inliers[k].second);
      pixelsA.emplace_back(fa.x, fa.y);
      pixelsB.emplace_back(fb.x, fb.y);
    }
    projectThrough(edge.payload.homography, a, b, pixelsA, positions.points);
    // The way back from b to a. A homography is defined only up to a factor, so the inverse is
    // rescaled to have 1 in its last element.
    Eigen::Matrix3d inverse = edge.payload.homography.inverse();
    inverse /= inverse(2, 2);
    projectThrough(inverse, b, a, pixelsB, positions.points);
  }
  return positions;
}

}  // namespace

// The tilt is the arc cosine of z, which holds for a unit normal only. The negated test also
// returns the normal unchanged when rounding puts z just above 1 and the arc cosine is NaN.
Eigen::Vector3d clampGroundNormal(const Eigen::Vector3d& normal, double maxAngle) {
  const double tilt = std::acos(normal.z());
  if (!(tilt > maxAngle)) return normal;
  // The cross product of the z axis and the normal, so turning z about it leans towards the
  // normal. For (0.8, 0, 0.6) and a limit of 30 degrees the axis is (0, 1, 0) and the result about
  // (0.5, 0, 0.866).
  Eigen::Vector3d axis(-normal.y(), normal.x(), 0.0);
  if (axis.squaredNorm() > 0.0) axis.normalize();
  // The axis now has length 1 or 0. Zero means the normal has no horizontal direction to keep.
  if (axis.norm() < 0.5) return Eigen::Vector3d::UnitZ();
  return Eigen::AngleAxisd(maxAngle, axis) * Eigen::Vector3d::UnitZ();
}

bool estimateGroundPlane(const graph::CameraGraph& graph, std::uint64_t edgeCount,
                         surface::Plane& plane) {
  // The angle test further down takes the arc cosine of a dot product with this normal, which
  // needs unit length.
  if (std::abs(plane.normal().norm() - 1.0) >= kUnitTolerance) plane = surface::Plane();
  const GroundPositions positions = collectGroundPositions(graph, edgeCount);
  // Cameras spread over 300 by 400 give a diagonal of 500 and a threshold of 10.
  const double threshold = kThresholdPerDiagonal * (positions.boxMax - positions.boxMin).norm();
  QUARN_LOG(log::LogLevel::INFO) << "Setting inlier threshold for ground plane estimation to "
                                 << threshold << ". with bounding box: " << positions.boxMin << " "
                                 << positions.boxMax;
  Eigen::Vector4d fitted;
  if (!fitting::fitPlaneTo3DPoints(positions.points, threshold, fitted)) {
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Ground plane could not be estimated. Number of image positions: "
        << positions.points.size();
    return false;
  }
  Eigen::Vector3d normal = fitted.head<3>();
  // A normal pointing the opposite way is refused too, as its angle is close to 180 degrees.
  if (std::acos(plane.normal().dot(normal)) > kMaxChangeRad) {
    QUARN_LOG(log::LogLevel::NOTICE) << "Ignoring estimated ground plane with normal " << normal
                                     << " and distance " << fitted(3);
    return false;
  }
  if (normal.norm() > 0.0) normal.normalize();
  // Passing the change test does not bound the tilt: with a previous plane at 20 degrees, a fit at
  // 45 in the same direction is only 25 away, and is then brought back to 30.
  if (std::acos(normal.z()) > kMaxTiltRad) normal = clampGroundNormal(normal, kMaxTiltRad);
  if (normal.norm() > 0.0) normal.normalize();
  plane = {normal.x(), normal.y(), normal.z(), fitted(3)};
  QUARN_LOG(log::LogLevel::INFO) << "Estimated ground plane has normal " << normal
                                 << " and distance " << plane.d;
  return true;
}

surface::Plane computeMedianGroundPlaneApproximation(const graph::CameraGraph& graph,
                                                     std::uint64_t edgeCount) {
  std::vector<Eigen::Vector3d> points = collectGroundPositions(graph, edgeCount).points;
  surface::Plane plane;
  if (points.empty()) return plane;
  const auto middle = points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2);
  // Only the middle element has to be in its sorted place, so a full sort is not needed. Heights
  // 1, 2 and 90 give 2, where a mean would give 31.
  std::nth_element(
      points.begin(), middle, points.end(),
      [](const Eigen::Vector3d& a, const Eigen::Vector3d& b) { return a.z() < b.z(); });
  plane.d = middle->z();
  return plane;
}

}  // namespace quarn::pipeline
