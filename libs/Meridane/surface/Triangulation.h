#pragma once

#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

// Linear (DLT) triangulation of ground points from posed pinhole cameras, for
// the mesh bundle adjustment. Stateless; safe to call from any thread.

namespace quarn::bundle {

using ProjectionMatrix = Eigen::Matrix<double, 3, 4>;

// K [R^T | -R^T C]: `worldFromCamera` rotates camera-frame vectors (z forward)
// into the processing frame and is used as given, without normalising;
// `centre` is in the processing frame; `focalPx` serves both axes (no skew).
ProjectionMatrix getProjectionMatrix(const Eigen::Quaterniond& worldFromCamera,
                                     const Eigen::Vector3d& centre,
                                     const Eigen::Vector2d& principalPointPx, double focalPx);

// Image points are undistorted pixels. Parallel rays or a degenerate
// configuration give non-finite coordinates; nothing is thrown for them. No
// views give a quiet NaN point. Throws std::invalid_argument when the lists
// differ in length.
Eigen::Vector3d triangulateBase(const std::vector<ProjectionMatrix>& projections,
                                const std::vector<Eigen::Vector2d>& pointsPx);

// Allocates nothing.
Eigen::Vector3d triangulateBase(const ProjectionMatrix& projection1,
                                const Eigen::Vector2d& point1Px,
                                const ProjectionMatrix& projection2,
                                const Eigen::Vector2d& point2Px);

Eigen::Vector3d triangulatePoint(
    const Eigen::Quaterniond& worldFromCamera1, const Eigen::Vector3d& centre1,
    const Eigen::Vector2d& principalPoint1Px, double focal1Px, const Eigen::Vector2d& point1Px,
    const Eigen::Quaterniond& worldFromCamera2, const Eigen::Vector3d& centre2,
    const Eigen::Vector2d& principalPoint2Px, double focal2Px, const Eigen::Vector2d& point2Px);

// One point per entry of `points1Px`, paired with the entry of `points2Px` of
// the same index (extra entries of `points2Px` are unused). Throws
// std::invalid_argument when `points2Px` is shorter.
std::vector<Eigen::Vector3d> triangulatePoints(
    const Eigen::Quaterniond& worldFromCamera1, const Eigen::Vector3d& centre1,
    const Eigen::Vector2d& principalPoint1Px, double focal1Px,
    const std::vector<Eigen::Vector2d>& points1Px, const Eigen::Quaterniond& worldFromCamera2,
    const Eigen::Vector3d& centre2, const Eigen::Vector2d& principalPoint2Px, double focal2Px,
    const std::vector<Eigen::Vector2d>& points2Px);

// One view per image point, taken from the entries of the same index (extra
// pose entries are unused). Throws std::invalid_argument when a pose or
// intrinsics list is shorter than `pointsPx`.
Eigen::Vector3d triangulatePoint(const std::vector<Eigen::Quaterniond>& worldFromCameras,
                                 const std::vector<Eigen::Vector3d>& centres,
                                 const std::vector<Eigen::Vector2d>& principalPointsPx,
                                 const std::vector<double>& focalsPx,
                                 const std::vector<Eigen::Vector2d>& pointsPx);

}  // namespace quarn::bundle
