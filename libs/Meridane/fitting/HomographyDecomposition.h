#pragma once

#include <vector>

#include <Eigen/Core>

namespace quarn::fitting {

// One physically possible reading of a Euclidean homography between two
// cameras looking at a plane.
struct Decomposition {
  Eigen::Matrix3d rotation;     // secondFromFirst
  Eigen::Vector3d translation;  // baseline divided by the plane's distance from the first camera
  Eigen::Vector3d normal;       // unit normal of the plane in the first camera's frame
};

// K2^-1 H K1: turns a homography between pixels into one between normalised
// camera coordinates.
Eigen::Matrix3d getEuclideanHomography(const Eigen::Matrix3d& homography, double focal1,
                                       double focal2, const Eigen::Vector2f& principalPoint1,
                                       const Eigen::Vector2f& principalPoint2);

// The solutions that put the plane in front of both cameras; possibly none.
std::vector<Decomposition> decomposeHomography(const Eigen::Matrix3d& euclideanHomography);

// The solution whose rotation is closest to `referenceRotation`, the earlier
// one on ties. Throws std::invalid_argument for an empty list.
Decomposition getValidDecomposition(const std::vector<Decomposition>& solutions,
                                    const Eigen::Matrix3d& referenceRotation);

// Intersects the rays of `pixels` of the first camera (at `firstPosition`,
// rotated by `rotation`) with the plane that `euclideanHomography` implies,
// scaled by the true baseline to `secondPosition`. Pixels whose rays miss the
// plane leave no point, so the result can be shorter than `pixels`.
std::vector<Eigen::Vector3d> getProjectedImagePositions(
    const Eigen::Matrix3d& euclideanHomography, const Eigen::Matrix3d& referenceRotation,
    const Eigen::Matrix3d& rotation, const Eigen::Vector3d& firstPosition,
    const Eigen::Vector3d& secondPosition, const Eigen::Vector2f& principalPoint, double focal,
    const std::vector<Eigen::Vector2d>& pixels);

}  // namespace quarn::fitting
