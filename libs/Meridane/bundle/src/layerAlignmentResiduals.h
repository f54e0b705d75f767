#pragma once

// The residuals of the layer alignment (alignLayers): a target camera
// against a fixed world point, and a match between two cameras carried
// through a face plane. Orientations are quaternions stored x, y, z, w,
// rotating camera coordinates into the world.

#include <Eigen/Core>

#include "Meridane/bundle/include/bundle/planeGeometry.h"
#include "Meridane/bundle/include/bundle/qualityAssesment.h"

namespace quarn::bundle {

// A target camera's view of a fixed world point: focal (of the reference
// camera) times the gap between the point's projection and the feature's
// normalized coordinates. Blocks: the camera's location, its orientation.
struct PointResidual {
  Eigen::Vector3d point;
  Eigen::Vector2d observation;
  double scale;

  template <typename T>
  bool operator()(const T* location, const T* orientation, T* residual) const {
    const T offset[3] = {T(point.x()) - location[0], T(point.y()) - location[1],
                         T(point.z()) - location[2]};
    T p[3];
    geometry::rotateInverse(orientation, offset, p);
    residual[0] = T(scale) * (p[0] / p[2] - T(observation.x()));
    residual[1] = T(scale) * (p[1] / p[2] - T(observation.y()));
    return true;
  }
};

// A match between two cameras through a face plane: the plane transfer
// error in pixels. Blocks: location and orientation of the first camera,
// then of the second.
struct ReprojectionResidual {
  Eigen::Vector3d planeNormal;
  double planeOffset;
  Eigen::Vector2d firstObservation;
  Eigen::Vector2d secondObservation;
  double firstFocalLength;
  double secondFocalLength;

  template <typename T>
  bool operator()(const T* location1, const T* orientation1, const T* location2,
                  const T* orientation2, T* residual) const {
    const T n[3] = {T(planeNormal.x()), T(planeNormal.y()), T(planeNormal.z())};
    const T r1[3] = {T(firstObservation.x()), T(firstObservation.y()), T(1.0)};
    const T r2[3] = {T(secondObservation.x()), T(secondObservation.y()), T(1.0)};
    return computePlaneTransferPixelError(orientation1, location1, orientation2, location2, n,
                                          T(planeOffset), r1, r2, residual, T(firstFocalLength),
                                          T(secondFocalLength));
  }
};

}  // namespace quarn::bundle
