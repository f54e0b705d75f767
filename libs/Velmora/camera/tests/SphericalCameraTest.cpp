/*
 * Checks that the spherical camera maps a direction to longitude and latitude, scales these to
 * panorama pixels, and forms residuals that respect the left-right seam. The project helper chains
 * the two steps, distortHom3d and then applyAffine, in the order the pixel tests need.
 */
#include "Velmora/camera/lens/SphericalCamera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

constexpr double kPi = 3.141592653589793;

Eigen::Vector2d project(const SphericalCamera& camera, const Eigen::Vector3d& p) {
  Eigen::Vector2d m, pixel;
  EXPECT_TRUE(camera.distortHom3d(p, m));
  camera.applyAffine(m, pixel);
  return pixel;
}

TEST(SphericalCamera, mapsDirectionsToPanoramaPixels) {
  const SphericalCamera camera(4000, 2000);
  EXPECT_EQ(camera.sensorModel(), SensorModel::SPHERICAL);
  EXPECT_TRUE(camera.params().empty());
  EXPECT_EQ(camera.getFocal(), 4000.0);
  // A 4000 pixel width spans 2 * pi, so +z lands in the centre, +x a quarter turn (1000 columns)
  // to the right and -z on the right edge. The point (0, 2, 0) shows that distance has no
  // influence; +y maps to the bottom row.
  EXPECT_TRUE(project(camera, {0, 0, 1}).isApprox(Eigen::Vector2d(2000, 1000)));
  EXPECT_TRUE(project(camera, {1, 0, 0}).isApprox(Eigen::Vector2d(3000, 1000)));
  EXPECT_TRUE(project(camera, {0, 0, -1}).isApprox(Eigen::Vector2d(4000, 1000)));
  EXPECT_TRUE(project(camera, {0, 2, 0}).isApprox(Eigen::Vector2d(2000, 2000)));
  Eigen::Vector3d ray;
  ASSERT_TRUE(camera.undistortHom3d({0, kPi / 2}, ray));
  EXPECT_LT((ray - Eigen::Vector3d(0, 1, 0)).norm(), 1e-15);
  EXPECT_TRUE(camera.parameterOrdering(OptimIntType::ALL).empty());
  EXPECT_EQ(camera.leadingParameterCount(), 0);
}

TEST(SphericalCamera, horizontalResidualWrapsAroundThePanorama) {
  const SphericalCamera camera(4000, 2000);
  // Column 10 lies 1990 pixels left of the centre: longitude -1990 / kx.
  const double longitude = -1990.0 / (4000.0 / (2 * kPi));
  const double latitude = 0.3;
  const Eigen::Vector3d pc(std::sin(longitude) * std::cos(latitude), std::sin(latitude),
                           std::cos(longitude) * std::cos(latitude));
  double eu, ev;
  camera.compJacsErr(nullptr, OptimIntType::NONE, 3990, 1000, 0.5, pc, nullptr, nullptr, nullptr,
                     eu, ev);
  // The plain column difference is 3980, but across the seam it is only 20. The cosine of the
  // latitude shrinks it further, giving 0.5 * 20 * cos(0.3), about 9.55.
  EXPECT_NEAR(std::abs(eu), 0.5 * 20.0 * std::cos(latitude), 1e-9);
}

TEST(SphericalCamera, analyticPointDerivativeMatchesAutomaticDerivative) {
  const SphericalCamera camera(4000, 2000);
  // The points include one behind the camera (z < 0) and one near the pole, where longitude reacts
  // strongly to small moves.
  const Eigen::Vector3d points[] = {
      {0.3, -0.2, 2.0}, {-1.1, 0.4, -3.5}, {2.0, 1.5, 0.1}, {-0.01, -0.9, 0.2}};
  for (const Eigen::Vector3d& pc : points) {
    SCOPED_TRACE(pc.transpose());
    Eigen::Matrix<double, 2, 3> manual, jet;
    double eu, ev, ju, jv;
    camera.compJacsErrManual(nullptr, OptimIntType::NONE, 100, 700, 0.8, pc, &manual, nullptr,
                             nullptr, eu, ev);
    camera.compJacsErrJet(nullptr, OptimIntType::NONE, 100, 700, 0.8, pc, &jet, nullptr, nullptr,
                          ju, jv);
    EXPECT_DOUBLE_EQ(eu, ju);
    EXPECT_DOUBLE_EQ(ev, jv);
    // The bound grows with the size of the derivative but never drops below 1e-9.
    EXPECT_LT((manual - jet).norm(), 1e-9 * std::max(1.0, jet.norm()));
  }
}

TEST(SphericalCamera, synchronisationAllowsOnePixelOfSize) {
  const SphericalCamera a(4000, 2000);
  EXPECT_TRUE(a.isSynchronized(SphericalCamera(4001, 2000)));
  EXPECT_FALSE(a.isSynchronized(SphericalCamera(4002, 2000)));
  EXPECT_FALSE(a.isSynchronized(SphericalCamera(4000, 2002)));
  SphericalCamera named(4000, 2000);
  // A differing name alone breaks synchronisation, even with identical sizes.
  named.setCameraName("pano", "");
  EXPECT_FALSE(a.isSynchronized(named));
}

}  // namespace
}  // namespace velmora
