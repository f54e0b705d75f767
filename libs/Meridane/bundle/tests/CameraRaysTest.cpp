// Viewing rays through a lens correction: the correction's two directions and the rays of a
// camera whose lens is being calibrated.

#include "Meridane/bundle/src/cameraRays.h"

#include <gtest/gtest.h>

#include <vector>

#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

std::vector<graph::LensCorrection> lenses() {
  std::vector<graph::LensCorrection> all(5);
  all[1].radial = {-0.012, 0.008};
  all[2].radial = {-0.11, 0.045};
  all[3].decentring = {0.0008, -0.0005};
  all[4].radial = {0.03, -0.02};
  all[4].decentring = {-0.0004, 0.0006};
  all[4].centreOffset = {0.004, -0.003};
  all[4].focalChange = 0.03;
  return all;
}

const Eigen::Vector2d kFramePoints[] = {{0.0, 0.0}, {0.3, -0.2}, {-0.66, 0.5}, {0.8, 0.6}};

// correctedPoint undoes distortedPoint out to the corners of a wide-angle camera, and a lens of
// no correction keeps the point.
TEST(LensCorrection, correctedPointUndoesDistortedPointOverTheFrame) {
  for (const graph::LensCorrection& lens : lenses()) {
    SCOPED_TRACE(lens.radial.transpose());
    for (const Eigen::Vector2d& x : kFramePoints) {
      const Eigen::Vector2d seen = distortedPoint(lens, x);
      if (lens.isNone()) {
        EXPECT_EQ(seen, x);
      }
      const Eigen::Vector2d back = correctedPoint(lens, seen);
      EXPECT_NEAR(back.x(), x.x(), 2e-6);
      EXPECT_NEAR(back.y(), x.y(), 2e-6);
    }
  }
}

// A camera whose lens is being calibrated sees a pixel along the corrected ray, and the lens
// as described along the pinhole's; a calibrated camera keeps the pinhole's ray.
TEST(CameraRays, aLensBeingCalibratedSeesThroughItsCorrection) {
  const graph::LensCorrection lens = lenses()[4];
  for (const std::uint64_t uncalibrated : {0u, 1u}) {
    SCOPED_TRACE(uncalibrated);
    graph::NodePayload camera = scene::makeCamera(Eigen::Vector3d::Zero());
    camera.uncalibratedLens = uncalibrated;
    camera.lensCorrection = lens;
    for (const Eigen::Vector2d& x : kFramePoints) {
      const Eigen::Vector2d pixel = camera.principalPoint.cast<double>() +
                                    camera.focalLength * distortedPoint(lens, x);
      const Eigen::Vector3d ray =
          pixelRay(camera, static_cast<float>(pixel.x()), static_cast<float>(pixel.y()));
      const Eigen::Vector2d pinhole = (pixel - camera.principalPoint.cast<double>()) /
                                      static_cast<double>(camera.focalLength);
      const Eigen::Vector2d expected = uncalibrated != 0 ? x : pinhole;
      EXPECT_NEAR(ray.norm(), 1.0, 1e-6);
      EXPECT_NEAR(ray.x() / ray.z(), expected.x(), 1e-5);
      EXPECT_NEAR(ray.y() / ray.z(), expected.y(), 1e-5);
      const Eigen::Vector3d described = describedLensRay(camera, ray);
      EXPECT_NEAR(described.x() / described.z(), pinhole.x(), 1e-5);
      EXPECT_NEAR(described.y() / described.z(), pinhole.y(), 1e-5);
    }
  }
}

}  // namespace
}  // namespace quarn::bundle
