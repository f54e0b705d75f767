#pragma once

#include <Eigen/Core>

namespace quarn::surface {

// A ground plane in the metres of a local projected frame: the points X with
// n . X = d, n = (nx, ny, nz). The default is the horizontal plane z = 0.
struct Plane {
  double nx = 0.0;
  double ny = 0.0;
  double nz = 1.0;
  double d = 0.0;

  Eigen::Vector3d normal() const { return {nx, ny, nz}; }
};

}  // namespace quarn::surface
