#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <Eigen/StdVector>
#include <optional>
#include <variant>
#include <vector>

#include "Velmora/camera/model/CameraParameters.h"
#include "Velmora/camera/model/SensorParameters.h"

namespace velmora::reflectancetarget {

using Points2D = std::vector<Eigen::Vector2d, Eigen::aligned_allocator<Eigen::Vector2d>>;
using Points3D = std::vector<Eigen::Vector3d, Eigen::aligned_allocator<Eigen::Vector3d>>;
using ShutterParameters = std::variant<camera::GlobalShutterParameters, Eigen::Vector3d>;

// Camera relative to a panel. The target frame is the panel's own, in metres, with the panel
// surface at z = 0; the camera frame has +z along the viewing direction.
struct Pose {
  Eigen::Vector3d position = Eigen::Vector3d::Zero();  // camera centre, target frame
  // Camera-to-target: target point P lies along the camera-frame direction R^T (P - position).
  Eigen::Quaterniond rotation = Eigen::Quaterniond::Identity();
};

// Index-paired image points (pixels) and target points (metres).
struct Points2D3D {
  Points2D points2D;
  Points3D points3D;
};

// Camera parameters of a camera at `pose`; the camera model's angles describe the camera frame
// turned by pi about its x axis, which the model turns back.
camera::CameraParameters cameraParametersFromPose(const camera::SensorParameters& sensor,
                                                  const ShutterParameters& shutter,
                                                  const Pose& pose);

// Camera-frame viewing rays of the pixels; empty when any pixel has none. Throws what the
// camera factory throws for invalid sensor parameters.
Points3D computeHomogeneousPoints(const Points2D& pixels, const camera::SensorParameters& sensor,
                                  const ShutterParameters& shutter);

// First pose from the first four correspondences (P3P on three, the fourth chooses).
// std::invalid_argument for lists of unequal length, fewer than four entries or no P3P solution.
Pose estimatePoseMinimal(const Points3D& bearings, const Points3D& points3D);

// Robust refinement of `initial` against all correspondences; std::logic_error for lists of
// unequal length.
Pose optimisePose(const Points2D& points2D, const Points3D& points3D,
                  const camera::SensorParameters& sensor, const ShutterParameters& shutter,
                  const Pose& initial);

// Integer pixel outline of a target-frame polygon; empty when any point has no projection
// inside the image.
std::vector<Eigen::Vector2i> getReflectanceContour(const camera::SensorParameters& sensor,
                                                   const ShutterParameters& shutter,
                                                   const Points3D& outline, const Pose& pose);

// Metres on the panel per image pixel, the ratio of the two closed polygons' perimeters; none
// for empty or unequal lists, a zero image perimeter or a ratio that is not finite.
std::optional<float> estimateScale(const Points2D3D& points);

// Distortion-free pixels of camera-frame rays.
Points2D undistortedFromHomogeneousPoints(const Points3D& rays,
                                          const camera::SensorParameters& sensor,
                                          const ShutterParameters& shutter);

}  // namespace velmora::reflectancetarget
