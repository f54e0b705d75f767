/*
 * Recovers 3D points on a plane from one camera's pixels, given the homography that the plane
 * induces between two cameras. The homography is first freed of the intrinsics, then split by
 * OpenCV into candidate motions and normals, filtered to those with the plane in front, and
 * narrowed to the one nearest a reference rotation. getProjectedImagePositions runs the steps
 * after the first itself, so its caller must pass a homography already in normalised coordinates.
 * The functions share no state.
 */
#include "Meridane/fitting/HomographyDecomposition.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <Eigen/Geometry>
#include <Eigen/LU>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

namespace quarn::fitting {

namespace {

// Compared with the squared cosine between two unit vectors: |cos| below about 0.0032 means a ray
// within roughly 0.18 degrees of running parallel to the plane.
constexpr double kMinRayPlaneCosineSquared = 1e-5;

Eigen::Matrix3d intrinsics(double focal, const Eigen::Vector2f& principalPoint) {
  Eigen::Matrix3d k;
  k << focal, 0.0, principalPoint.x(), 0.0, focal, principalPoint.y(), 0.0, 0.0, 1.0;
  return k;
}

// q and -q are the same rotation, so taking |w| picks the shorter turn, in radians from 0 to pi.
// With w = -0.5 and a vector part of length 0.866, atan2 gives 60 degrees and the result is 120,
// not 240.
double rotationAngle(const Eigen::Matrix3d& relative) {
  const Eigen::Quaterniond q = Eigen::Quaterniond(relative).normalized();
  const double vectorNorm = q.vec().norm();
  if (vectorNorm == 0.0) return 0.0;
  constexpr double kTwoPi = 2.0 * M_PI;
  double angle = std::fmod(2.0 * std::atan2(vectorNorm, std::abs(q.w())), kTwoPi);
  if (angle > M_PI) angle = kTwoPi - angle;
  return angle;
}

}  // namespace

Eigen::Matrix3d getEuclideanHomography(const Eigen::Matrix3d& homography, double focal1,
                                       double focal2, const Eigen::Vector2f& principalPoint1,
                                       const Eigen::Vector2f& principalPoint2) {
  return intrinsics(focal2, principalPoint2).inverse() * homography *
         intrinsics(focal1, principalPoint1);
}

std::vector<Decomposition> decomposeHomography(const Eigen::Matrix3d& euclideanHomography) {
  cv::Mat homography;
  cv::eigen2cv(euclideanHomography, homography);
  std::vector<cv::Mat> rotations;
  std::vector<cv::Mat> translations;
  std::vector<cv::Mat> normals;
  // The intrinsics are already divided out, hence the identity as camera matrix.
  cv::decomposeHomographyMat(homography, cv::Mat::eye(3, 3, CV_64F), rotations, translations,
                             normals);

  const Eigen::Vector3d mappedCentre = euclideanHomography * Eigen::Vector3d::UnitZ();
  std::vector<Decomposition> solutions;
  for (std::size_t i = 0; i < rotations.size(); ++i) {
    Decomposition solution;
    cv::cv2eigen(rotations[i], solution.rotation);
    cv::cv2eigen(translations[i], solution.translation);
    cv::cv2eigen(normals[i], solution.normal);
    const bool planeFacesFirst = solution.normal.z() > 0.0;
    // Rotating the normal brings it into the second camera's frame, to be tested against the first
    // camera's optical axis as mapped there.
    const bool centreInFront = (solution.rotation * solution.normal).dot(mappedCentre) > 0.0;
    if (planeFacesFirst && centreInFront) solutions.push_back(solution);
  }
  return solutions;
}

Decomposition getValidDecomposition(const std::vector<Decomposition>& solutions,
                                    const Eigen::Matrix3d& referenceRotation) {
  if (solutions.empty()) {
    throw std::invalid_argument("getValidDecomposition needs at least one solution");
  }
  const Eigen::Matrix3d referenceInverse = referenceRotation.inverse();
  const Decomposition* closest = nullptr;
  double closestAngle = std::numeric_limits<double>::infinity();
  for (const Decomposition& solution : solutions) {
    const double angle = rotationAngle(referenceInverse * solution.rotation);
    // The strict comparison keeps the earlier solution on ties: angles 0.3, 0.1, 0.1 select the
    // second.
    if (angle < closestAngle) {
      closestAngle = angle;
      closest = &solution;
    }
  }
  return *closest;
}

std::vector<Eigen::Vector3d> getProjectedImagePositions(
    const Eigen::Matrix3d& euclideanHomography, const Eigen::Matrix3d& referenceRotation,
    const Eigen::Matrix3d& rotation, const Eigen::Vector3d& firstPosition,
    const Eigen::Vector3d& secondPosition, const Eigen::Vector2f& principalPoint, double focal,
    const std::vector<Eigen::Vector2d>& pixels) {
  std::vector<Eigen::Vector3d> positions;
  const std::vector<Decomposition> solutions = decomposeHomography(euclideanHomography);
  // Returning here keeps getValidDecomposition from throwing on an empty list.
  if (solutions.empty()) return positions;
  const Decomposition chosen = getValidDecomposition(solutions, referenceRotation);

  Eigen::Vector3d normal = rotation * chosen.normal;
  // The translation is baseline over plane distance, so a true baseline of 2 and a length of 0.5
  // put the plane 4 away.
  const double distance = (secondPosition - firstPosition).norm() / chosen.translation.norm();
  double offset = normal.dot(firstPosition) + distance;
  // Negating normal and offset together describes the same plane and leaves each scale below
  // unchanged.
  if (normal.z() < 0.0) {
    normal = -normal;
    offset = -offset;
  }

  const Eigen::Vector2d centre = principalPoint.cast<double>();
  positions.reserve(pixels.size());
  for (const Eigen::Vector2d& pixel : pixels) {
    const Eigen::Vector3d ray = rotation * Eigen::Vector3d((pixel.x() - centre.x()) / focal,
                                                           (pixel.y() - centre.y()) / focal, 1.0)
                                               .normalized();
    const double denominator = normal.dot(ray);
    if (denominator * denominator < kMinRayPlaneCosineSquared) continue;
    // The ray has unit length, so this is the distance along it. With the camera at the origin,
    // normal (0, 0, 1), offset 4 and ray (0.6, 0, 0.8), the scale is 5 and the point (3, 0, 4). A
    // negative scale lies behind the camera and is dropped.
    const double scale = (offset - normal.dot(firstPosition)) / denominator;
    if (scale >= 0.0) positions.push_back(firstPosition + scale * ray);
  }
  return positions;
}

}  // namespace quarn::fitting
