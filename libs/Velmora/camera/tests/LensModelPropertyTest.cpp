// Properties that every lens model must have: back-projection inverts projection over the whole
// usable image, and the analytic Jacobians agree with central finite differences.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <vector>

#include "TestCameras.h"
#include "Velmora/camera/lens/FisheyeCamera.h"
#include "Velmora/camera/lens/FisheyeCameraPolynomial.h"
#include "Velmora/camera/model/AbstractCamera.h"

namespace velmora {
namespace {

constexpr double kPi = 3.141592653589793;

// Runs the tests below once for each lens case. A case supplies a factory, a name and the pixel
// tolerance its model can reach, so a new model is covered by adding a case.
class LensModelProperty : public ::testing::TestWithParam<test::LensCase> {
 protected:
  // Each test gets a fresh camera, and the inverse distortion is prepared here before a test
  // back-projects.
  void SetUp() override {
    m_camera = GetParam().make();
    m_camera->initInverseDistortion();
  }

  // Pixels where the model must back-project: the whole image for perspective and spherical
  // models, and for fisheye models the part of it within the polynomial's usable radii.
  bool mustBackProject(const Eigen::Vector2d& pixel) const {
    const auto* fisheye = dynamic_cast<const FisheyeCamera*>(m_camera.get());
    if (fisheye == nullptr) return true;
    Eigen::Vector2d m;
    fisheye->applyInverseAffine(pixel, m);
    const double r = m.norm();
    // The 0.1 percent margins keep pixels off the exact limits, where rounding decides the
    // outcome. Models without p0 skip the lower bound; with rhoMin 0 the centre pixel, r = 0,
    // would otherwise be left out.
    return r < 0.999 * fisheye->rhoMax3d() && (fisheye->p0zero() || r > 1.001 * fisheye->rhoMin());
  }

  // Largest angle from the axis up to which projection is one-to-one: beyond the fisheye
  // polynomial's maximum, radii repeat.
  double usableAngle() const {
    const auto* fisheye = dynamic_cast<const FisheyeCamera*>(m_camera.get());
    if (fisheye == nullptr) return kPi;
    const std::vector<double> p = fisheye->polynomAll();
    // Four coefficients mean a cubic, five a quartic. They are passed from the highest degree
    // down, and the constant is left out because it does not move the maximum.
    const double tMax = p.size() == 4
                            ? FisheyeCameraPolynomial::calcThetaMax(p[3], p[2], p[1])
                            : FisheyeCameraPolynomial::calcThetaMax(p[4], p[3], p[2], p[1]);
    // The result is in units of 90 degrees and is converted to radians here.
    return tMax * kPi / 2;
  }

  // Covers the image evenly with corners included: 40 steps give 41 * 41 = 1681 pixels.
  std::vector<Eigen::Vector2d> pixelGrid(int steps) const {
    std::vector<Eigen::Vector2d> pixels;
    for (int i = 0; i <= steps; ++i) {
      for (int j = 0; j <= steps; ++j) {
        pixels.emplace_back((m_camera->width() - 1) * double(i) / steps,
                            (m_camera->height() - 1) * double(j) / steps);
      }
    }
    return pixels;
  }

  // Camera-frame point to pixel. Returns false and leaves the pixel untouched when the lens model
  // cannot image the point.
  bool project(const Eigen::Vector3d& p, Eigen::Vector2d& pixel) const {
    Eigen::Vector2d m;
    if (!m_camera->distortHom3d(p, m)) return false;
    m_camera->applyAffine(m, pixel);
    return true;
  }

  // The reverse path of project: the affine part is undone first, then the lens distortion.
  bool backProject(const Eigen::Vector2d& pixel, Eigen::Vector3d& ray) const {
    Eigen::Vector2d m;
    m_camera->applyInverseAffine(pixel, m);
    return m_camera->undistortHom3d(m, ray);
  }

  // Held through the abstract interface, so the tests work on any model; only the two fisheye
  // helpers cast down.
  std::shared_ptr<AbstractCamera> m_camera;
};

TEST_P(LensModelProperty, projectionInvertsBackProjectionOverImageAndDepths) {
  int checked = 0;
  for (const Eigen::Vector2d& pixel : pixelGrid(40)) {
    if (!mustBackProject(pixel)) continue;
    Eigen::Vector3d ray;
    ASSERT_TRUE(backProject(pixel, ray)) << pixel.transpose();
    EXPECT_NEAR(ray.norm(), 1.0, 1e-12);
    // Projection must depend on direction alone, so the same ray at very different depths has to
    // return to the same pixel.
    for (double depth : {0.3, 12.0, 2500.0}) {
      Eigen::Vector2d back;
      ASSERT_TRUE(project(depth * ray, back)) << pixel.transpose();
      EXPECT_LT((back - pixel).norm(), GetParam().roundTripTolerancePx)
          << pixel.transpose() << " depth " << depth;
    }
    ++checked;
  }
  // Guards against passing with nothing tested, should the filter above reject most of the 1681
  // pixels.
  EXPECT_GT(checked, 1000);
}

TEST_P(LensModelProperty, backProjectionInvertsProjectionOfDirections) {
  // Directions by angle from the axis and azimuth, kept where they image inside the usable image.
  int checked = 0;
  // Steps of 3 degrees from the axis outwards; the first one is the axis itself.
  for (int i = 0; i <= 60; ++i) {
    const double theta = kPi * i / 60.0;
    // Past this angle two directions share a radius, and back-projection could return only one of
    // them. Angles rise, so the loop can stop.
    if (theta >= usableAngle()) break;
    for (int k = 0; k < 36; ++k) {
      // The small shift keeps directions from lying exactly on the image axes.
      const double azimuth = 2.0 * kPi * k / 36.0 + 0.01;
      const Eigen::Vector3d direction(std::sin(theta) * std::cos(azimuth),
                                      std::sin(theta) * std::sin(azimuth), std::cos(theta));
      Eigen::Vector2d pixel;
      // A direction the model cannot image is no error here; the count at the end makes sure
      // enough remain.
      if (!project(7.5 * direction, pixel)) continue;
      if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() > m_camera->width() - 1 ||
          pixel.y() > m_camera->height() - 1 || !mustBackProject(pixel)) {
        continue;
      }
      Eigen::Vector3d ray;
      // Once a pixel is inside the usable image, failing to back-project is an error and ends the
      // test.
      ASSERT_TRUE(backProject(pixel, ray)) << direction.transpose();
      // An angular error of the pixel tolerance seen from the focal length.
      EXPECT_LT((ray - direction).norm(), GetParam().roundTripTolerancePx / m_camera->getFocal())
          << direction.transpose();
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

// Central difference of the residual by the camera-frame point and by the parameters.
struct Residual {
  double eu, ev;
};

// Compares each analytic derivative with (r(x + h) - r(x - h)) / 2h, whose truncation error
// shrinks with the square of h.
TEST_P(LensModelProperty, jacobiansAgreeWithCentralDifferences) {
  const AbstractCamera& cam = *m_camera;
  const std::vector<Eigen::Vector3d> points = {
      {0.3, -0.2, 2.0}, {-1.1, 0.4, 3.5}, {0.05, 0.02, 1.0}, {2.0, 1.5, 4.0}};
  const double u = 900.0, v = 700.0, w = 0.7;
  for (const Eigen::Vector3d& pc : points) {
    SCOPED_TRACE(pc.transpose());
    Eigen::Matrix<double, 2, 3> jPoint;
    std::vector<double> jU(cam.parameterCount()), jV(cam.parameterCount());
    double eu = 0, ev = 0;
    cam.compJacsErr(nullptr, OptimIntType::ALL, u, v, w, pc, &jPoint, jU.data(), jV.data(), eu, ev);
    // Evaluates the residual for explicit parameters and passes null for the Jacobians, which also
    // covers the path that computes residuals only.
    const auto residual = [&](const double* params, const Eigen::Vector3d& p) {
      Residual r{};
      cam.compJacsErr(params, OptimIntType::ALL, u, v, w, p, nullptr, nullptr, nullptr, r.eu, r.ev);
      return r;
    };
    const std::vector<double> own = cam.params();
    const Residual base = residual(own.data(), pc);
    // Null parameters in the first call mean the camera's own, so passing those explicitly must
    // give the same residual.
    EXPECT_DOUBLE_EQ(base.eu, eu);
    EXPECT_DOUBLE_EQ(base.ev, ev);
    for (int c = 0; c < 3; ++c) {
      // The step grows with the size of the input, since a fixed 1e-6 would lose digits on large
      // values.
      const double h = 1e-6 * std::max(1.0, pc.norm());
      Eigen::Vector3d plus = pc, minus = pc;
      plus[c] += h;
      minus[c] -= h;
      const Residual rp = residual(own.data(), plus), rm = residual(own.data(), minus);
      const double scale = 1e-6 * std::max(1.0, jPoint.col(c).norm());
      EXPECT_NEAR(jPoint(0, c), (rp.eu - rm.eu) / (2 * h), scale) << "point " << c;
      EXPECT_NEAR(jPoint(1, c), (rp.ev - rm.ev) / (2 * h), scale) << "point " << c;
    }
    for (int k = 0; k < cam.parameterCount(); ++k) {
      // A scale of 600 is shifted by 6e-4, and a coefficient near 0 by 1e-6.
      const double h = 1e-6 * std::max(1.0, std::abs(own[k]));
      std::vector<double> plus = own, minus = own;
      plus[k] += h;
      minus[k] -= h;
      const Residual rp = residual(plus.data(), pc), rm = residual(minus.data(), pc);
      // The tolerance is relative for large derivatives and absolute, 1e-6, for those below 1.
      const double scale = 1e-6 * std::max(1.0, std::hypot(jU[k], jV[k]));
      EXPECT_NEAR(jU[k], (rp.eu - rm.eu) / (2 * h), scale) << "parameter " << k;
      EXPECT_NEAR(jV[k], (rp.ev - rm.ev) / (2 * h), scale) << "parameter " << k;
    }
  }
}

TEST_P(LensModelProperty, leadingSelectionReadsAndDifferentiatesTheLeadingParameters) {
  const AbstractCamera& cam = *m_camera;
  const int n = cam.leadingParameterCount();
  ASSERT_EQ(static_cast<int>(cam.parameterOrdering(OptimIntType::LEADING).size()), n);
  const Eigen::Vector3d pc(0.4, -0.3, 2.0);
  std::vector<double> all(cam.parameterCount()), allV(cam.parameterCount());
  double eu = 0, ev = 0;
  cam.compJacsErr(nullptr, OptimIntType::ALL, 10, 20, 1.0, pc, nullptr, all.data(), allV.data(), eu,
                  ev);
  // One element more than the block, filled with -7, so that a write past the end can be seen.
  std::vector<double> leading(n + 1, -7.0), leadingV(n + 1, -7.0);
  const std::vector<double> block(cam.params().begin(), cam.params().begin() + n);
  double lu = 0, lv = 0;
  cam.compJacsErr(block.data(), OptimIntType::LEADING, 10, 20, 1.0, pc, nullptr, leading.data(),
                  leadingV.data(), lu, lv);
  // Exact equality is intended: a parameter array with just the leading block must lead to the
  // same computation as the camera's own values.
  EXPECT_EQ(lu, eu);
  EXPECT_EQ(lv, ev);
  for (int k = 0; k < n; ++k) {
    EXPECT_EQ(leading[k], all[k]);
    EXPECT_EQ(leadingV[k], allV[k]);
  }
  EXPECT_EQ(leading[n], -7.0);  // nothing written past the selected block
}

TEST_P(LensModelProperty, orderingsAndPriorsAgreeInLength) {
  const AbstractCamera& cam = *m_camera;
  EXPECT_TRUE(cam.parameterOrdering(OptimIntType::NONE).empty());
  EXPECT_EQ(static_cast<int>(cam.parameterOrdering(OptimIntType::ALL).size()),
            cam.parameterCount());
  EXPECT_EQ(cam.parameterOrdering(OptimIntType::ALL),
            cam.parameterOrdering(OptimIntType::ALL_PRIOR));
  for (OptimIntType type :
       {OptimIntType::NONE, OptimIntType::LEADING, OptimIntType::ALL, OptimIntType::ALL_PRIOR}) {
    // Twelve entries leave room behind the selected parameters for the untouched -1 marker checked
    // below; a model with more than eleven would need a larger buffer.
    std::vector<double> acc(12, -1.0);
    cam.internalPriorAcc(acc.data(), type);
    const std::size_t n = cam.parameterOrdering(type).size();
    for (std::size_t i = 0; i < n; ++i) EXPECT_GT(acc[i], 0.0);
    EXPECT_EQ(acc[n], -1.0);
  }
}

TEST_P(LensModelProperty, cloneIsEqualAndIndependent) {
  const std::shared_ptr<AbstractCamera> copy = m_camera->clone();
  EXPECT_EQ(copy->typeName(), m_camera->typeName());
  EXPECT_EQ(*copy, *m_camera);
  EXPECT_TRUE(copy->isSynchronized(*m_camera));
  // Models without parameters have nothing to change, and back() on an empty vector is undefined.
  if (copy->parameterCount() > 0) {
    std::vector<double> changed = copy->params();
    changed.back() += 1.0;
    // Changing the copy must leave the original alone, which would fail if both shared their
    // parameters.
    copy->setParameters(changed.data(), OptimIntType::ALL, true);
    EXPECT_NE(*copy, *m_camera);
  }
}

// GoogleTest requires these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllModels, LensModelProperty, ::testing::ValuesIn(test::allLensCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmora
