/*
 * Turns marker corners into a camera pose relative to a panel, and that pose into an image outline
 * and a scale. Pixels become viewing rays, four rays give a first pose by P3P, and an optimiser
 * refines it over the given correspondences. Two frames meet here: a Pose looks along +z, while
 * the camera model's angles describe a frame turned by pi about x, so the turn is added on the way
 * into the model and removed on the way out.
 */
#include "Velmora/radiometry/reflectancetarget/Pose.h"

#include <cmath>
#include <limits>
#include <opengv/absolute_pose/CentralAbsoluteAdapter.hpp>
#include <opengv/absolute_pose/methods.hpp>
#include <stdexcept>

#include "Velmora/camera/calib/CalibCamera.h"
#include "Velmora/camera/calib/CameraProjection.h"
#include "Velmora/radiometry/reflectancetarget/detail/PoseOptimiser.h"

namespace velmora::reflectancetarget {
namespace {

// A rotation by pi about the camera x axis, as the camera model's frame is turned.
const Eigen::Quaterniond kTurnToModel(6.123233995736766e-17, -1.0, 0.0, 0.0);
// The opposite sign of x makes the product of the two turns +1 and not -1, so going to the model
// and back returns the same quaternion instead of its negative.
const Eigen::Quaterniond kTurnFromModel(6.123233995736766e-17, 1.0, 0.0, 0.0);

camera::CameraParameters cameraParameters(const camera::SensorParameters& sensor,
                                          const ShutterParameters& shutter) {
  camera::CameraParameters parameters;
  parameters.sensor = sensor;
  parameters.shutter = shutter;
  return parameters;
}

// Adds just under one half towards the value's sign and truncates: 2.5 gives 3 and -2.5 gives -3.
// With a full 0.5, the largest double below 0.5 would sum to 1.0 and give 1 instead of 0.
int roundHalfAway(double value) {
  return static_cast<int>(value + std::copysign(0.49999999999999994, value));
}

// The modulo closes the polygon from the last point back to the first. An empty list and a single
// point both give 0.
template <typename Points>
double perimeter(const Points& points) {
  double length = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    length += (points[i] - points[(i + 1) % points.size()]).norm();
  }
  return length;
}

}  // namespace

camera::CameraParameters cameraParametersFromPose(const camera::SensorParameters& sensor,
                                                  const ShutterParameters& shutter,
                                                  const Pose& pose) {
  camera::CameraParameters parameters = cameraParameters(sensor, shutter);
  parameters.position = pose.position;
  // eulerAngles(0, 1, 2) yields the angles of Rx * Ry * Rz, the order in which optimisePose
  // multiplies them together again; the two must change together.
  parameters.orientation = (pose.rotation * kTurnToModel).toRotationMatrix().eulerAngles(0, 1, 2);
  return parameters;
}

Points3D computeHomogeneousPoints(const Points2D& pixels, const camera::SensorParameters& sensor,
                                  const ShutterParameters& shutter) {
  const CalibCamera camera(cameraParameters(sensor, shutter));
  Points3D rays;
  rays.reserve(pixels.size());
  for (const Eigen::Vector2d& pixel : pixels) {
    Eigen::Vector3d ray;
    // One failing pixel empties the whole list, since a shorter one would shift the pairing with
    // the target points. The callers notice it by comparing sizes.
    if (!inverseTransform(camera, pixel, ray)) return {};
    rays.push_back(ray);
  }
  return rays;
}

Pose estimatePoseMinimal(const Points3D& bearings, const Points3D& points3D) {
  if (bearings.size() != points3D.size()) {
    throw std::invalid_argument("Point count does not match");
  }
  if (bearings.size() < 4) {
    throw std::invalid_argument("Not enough correspondences to obtain a pose.");
  }
  const opengv::bearingVectors_t bearingVectors(bearings.begin(), bearings.end());
  const opengv::points_t points(points3D.begin(), points3D.end());
  opengv::absolute_pose::CentralAbsoluteAdapter adapter(bearingVectors, points);
  const opengv::transformations_t candidates =
      opengv::absolute_pose::p3p_kneip(adapter, std::vector<int>{0, 1, 2});
  if (candidates.empty()) {
    throw std::invalid_argument("Not enough correspondences to obtain a pose.");
  }
  double bestError = std::numeric_limits<double>::infinity();
  const opengv::transformation_t* best = &candidates.front();
  for (const opengv::transformation_t& candidate : candidates) {
    const Eigen::Matrix3d rotation = candidate.leftCols<3>();
    // Moves the fourth point into the candidate's camera frame and compares directions at unit
    // length, so the bearings have to be unit vectors as well.
    Eigen::Vector3d v = rotation.transpose() * (points3D[3] - candidate.col(3));
    if (v.squaredNorm() > 0.0) v.normalize();
    const double error = (bearings[3] - v).norm();
    // A NaN error never passes this test; if no candidate passes, the first one stays chosen.
    if (error < bestError) {
      bestError = error;
      best = &candidate;
    }
  }
  Pose pose;
  pose.position = best->col(3);
  pose.rotation = Eigen::Quaterniond(Eigen::Matrix3d(best->leftCols<3>()));
  return pose;
}

Pose optimisePose(const Points2D& points2D, const Points3D& points3D,
                  const camera::SensorParameters& sensor, const ShutterParameters& shutter,
                  const Pose& initial) {
  PoseOptimiser optimiser(points2D, points3D, cameraParametersFromPose(sensor, shutter, initial));
  const std::array<double, 6> p = optimiser.optimise();
  Pose pose;
  // Entries 0 to 2 are the camera centre and 3 to 5 the angles about x, y and z; the trailing turn
  // undoes the one added by cameraParametersFromPose.
  pose.position = Eigen::Vector3d(p[0], p[1], p[2]);
  pose.rotation = Eigen::AngleAxisd(p[3], Eigen::Vector3d::UnitX()) *
                  Eigen::AngleAxisd(p[4], Eigen::Vector3d::UnitY()) *
                  Eigen::AngleAxisd(p[5], Eigen::Vector3d::UnitZ()) * kTurnFromModel;
  return pose;
}

std::vector<Eigen::Vector2i> getReflectanceContour(const camera::SensorParameters& sensor,
                                                   const ShutterParameters& shutter,
                                                   const Points3D& outline, const Pose& pose) {
  const camera::CameraParameters parameters = cameraParametersFromPose(sensor, shutter, pose);
  const std::vector<std::optional<Eigen::Vector2d>> pixels =
      camera::project(parameters, std::vector<Eigen::Vector3d>(outline.begin(), outline.end()));
  std::vector<Eigen::Vector2i> contour;
  contour.reserve(pixels.size());
  for (const std::optional<Eigen::Vector2d>& pixel : pixels) {
    if (!pixel) return {};
    contour.emplace_back(roundHalfAway(pixel->x()), roundHalfAway(pixel->y()));
  }
  return contour;
}

std::optional<float> estimateScale(const Points2D3D& points) {
  if (points.points2D.empty() || points.points2D.size() != points.points3D.size()) {
    return std::nullopt;
  }
  // Both lists are walked in the same order, so the ratio also works when the corners of several
  // markers follow each other. A 0.07 m square seen with 100 px sides gives 0.28 / 400 = 0.0007 m
  // per pixel.
  const double imagePerimeter = perimeter(points.points2D);
  if (imagePerimeter == 0.0) return std::nullopt;
  const double scale = perimeter(points.points3D) / imagePerimeter;
  // rays parallel to the image plane give infinite or NaN pixels, which measure nothing
  if (!std::isfinite(scale)) return std::nullopt;
  return static_cast<float>(scale);
}

Points2D undistortedFromHomogeneousPoints(const Points3D& rays,
                                          const camera::SensorParameters& sensor,
                                          const ShutterParameters& shutter) {
  const CalibCamera camera(cameraParameters(sensor, shutter));
  Points2D pixels;
  pixels.reserve(rays.size());
  for (const Eigen::Vector3d& ray : rays) {
    Eigen::Vector2d pixel;
    // Dividing by z puts the ray on the plane z = 1; only the affine part is then applied, which
    // leaves lens distortion out.
    camera.camera().applyAffine(Eigen::Vector2d(ray.x() / ray.z(), ray.y() / ray.z()), pixel);
    pixels.push_back(pixel);
  }
  return pixels;
}

}  // namespace velmora::reflectancetarget
