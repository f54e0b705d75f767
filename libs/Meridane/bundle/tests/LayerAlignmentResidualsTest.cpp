#include "Meridane/bundle/src/layerAlignmentResiduals.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <ceres/ceres.h>

#include "Meridane/bundle/testing/JacobianCheck.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

std::vector<double> block(const Eigen::Vector3d& v) { return {v.x(), v.y(), v.z()}; }

std::vector<double> block(const Eigen::Quaterniond& q) {
  return {q.coeffs().data(), q.coeffs().data() + 4};
}

// Normalized coordinates of a world point in the camera (c, q).
Eigen::Vector2d seenAt(const Eigen::Vector3d& point, const Eigen::Vector3d& c,
                       const Eigen::Quaterniond& q) {
  const Eigen::Vector3d p = q.inverse() * (point - c);
  return p.head<2>() / p.z();
}

// Derivatives with respect to the band cameras' locations and orientations,
// the orientations through the Eigen quaternion manifold the layer alignment
// gives them: band cameras tilted and shifted a few metres and tenths of a
// degree from where the observations were made, over a tilted face.
TEST(LayerAlignmentResiduals, automaticDerivativesMatchNumericalOnes) {
  std::mt19937 random(12);
  std::uniform_real_distribution<double> tilt(-0.1, 0.1);
  std::uniform_real_distribution<double> offset(-15.0, 15.0);
  std::uniform_real_distribution<double> small(-0.01, 0.01);
  const ceres::EigenQuaternionManifold manifold;
  const Eigen::Vector3d normal = Eigen::Vector3d(-0.04, 0.06, 1.0).normalized();
  const double planeOffset = 1.5;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const Eigen::Vector3d c1(offset(random), offset(random), 90.0 + offset(random));
    const Eigen::Vector3d c2(c1.x() + 20.0 + offset(random), c1.y() + offset(random),
                             90.0 + offset(random));
    const Eigen::Quaterniond q1 =
        scene::tilted(scene::nadir(tilt(random)), {tilt(random), tilt(random), 0.0});
    const Eigen::Quaterniond q2 =
        scene::tilted(scene::nadir(tilt(random)), {tilt(random), tilt(random), 0.0});
    const Eigen::Vector3d onPlane(10.0 + offset(random) / 3.0, 5.0 + offset(random) / 3.0, 0.0);
    const Eigen::Vector3d point =
        onPlane + (planeOffset - normal.dot(onPlane)) / normal.z() * Eigen::Vector3d::UnitZ();
    // The poses probed: off the ones that saw the point.
    const Eigen::Vector3d l1 = c1 + Eigen::Vector3d(offset(random), offset(random), 0.0) / 5.0;
    const Eigen::Vector3d l2 = c2 + Eigen::Vector3d(offset(random), offset(random), 0.0) / 5.0;
    const Eigen::Quaterniond o1 = scene::tilted(q1, {small(random), small(random), small(random)});
    const Eigen::Quaterniond o2 = scene::tilted(q2, {small(random), small(random), small(random)});

    check::expectJacobiansMatch<PointResidual, 2, 3, 4>(
        PointResidual{point, seenAt(point, c1, q1), 1100.0}, {block(l1), block(o1)}, manifold);
    check::expectJacobiansMatch<ReprojectionResidual, 4, 3, 4, 3, 4>(
        ReprojectionResidual{normal, planeOffset, seenAt(point, c1, q1), seenAt(point, c2, q2),
                             1000.0, 1300.0},
        {block(l1), block(o1), block(l2), block(o2)}, manifold);
  }
}

}  // namespace
}  // namespace quarn::bundle
