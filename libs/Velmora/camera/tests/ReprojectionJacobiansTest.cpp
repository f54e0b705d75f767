/*
 * Checks the derivatives of the weighted reprojection error by lens parameters, camera pose, rig
 * pose and object point. The parameterized tests run on a perspective camera with a global
 * shutter, one with a linear rolling shutter, and a fisheye camera. Most references are central
 * differences of compErr or compErrRig, which must compute the same error that the Jacobian
 * functions return beside their derivatives. The remaining tests compare the specialised functions
 * with the full one, so a change to one of them has to be carried through to the others.
 */
#include "Velmora/camera/calib/ReprojectionJacobians.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Velmora/camera/calib/Projection.h"
#include "Velmora/camera/externals/RollingShutterLinear.h"
#include "Velmora/camera/lens/FisheyeCamera.h"
#include "Velmora/camera/lens/PerspectiveCamera.h"
#include "Velmora/camera/rig/CameraRig.h"

namespace velmora {
namespace {

// Holds a factory and not a camera, so each test builds a fresh one. The name labels the case in
// the test names and in messages.
struct CameraCase {
  const char* name;
  std::function<CalibCamera()> make;
};

std::ostream& operator<<(std::ostream& os, const CameraCase& c) { return os << c.name; }

// Looking down from (10, 20, 100), slightly tilted.
CalibCamera withPose(const AbstractCamera& lens, ShutterModel shutter) {
  // The values are the rotation, the centre and three entries for the motion during readout. A
  // global shutter has six parameters and a linear one nine, so resizing drops the motion where it
  // does not exist.
  CalibCamera cc(lens, 3, shutter);
  std::vector<double> p = {3.1, 0.05, 0.2, 10, 20, 100, 0.3, -0.2, 0.1};
  p.resize(cc.externals().numParams());
  cc.externals().setParameters(p.data(), OptimExtType::ALL, true);
  return cc;
}

std::vector<CameraCase> cameraCases() {
  // The fisheye lambda captures this local array by copy, because the lambda is called after the
  // function has returned.
  const double fisheye[] = {0.004, 0.03, -0.15};
  return {{"PerspectiveGlobal",
           [] {
             return withPose(PerspectiveCamera5(2400.0, 1010.5, 760.25, -0.12, 0.05, -0.01, 0.0012,
                                                -0.0007, 2000, 1500),
                             ShutterModel::GLOBAL);
           }},
          {"PerspectiveRolling",
           [] {
             return withPose(
                 PerspectiveCamera3(2400.0, 1010.5, 760.25, -0.12, 0.05, -0.01, 2000, 1500),
                 ShutterModel::LINEAR);
           }},
          {"FisheyeGlobal", [fisheye] {
             return withPose(
                 FisheyeCamera3(fisheye, 1100.0, 4.0, -3.0, 1090.0, 1010.5, 760.25, 2000, 1500),
                 ShutterModel::GLOBAL);
           }}};
}

class ReprojectionJacobians : public ::testing::TestWithParam<CameraCase> {
 protected:
  void SetUp() override {
    // The parameters are copied out of the camera so that tests can vary the copies while m_cc
    // stays unchanged.
    m_cc = std::make_unique<CalibCamera>(GetParam().make());
    m_int = m_cc->camera().params();
    m_ext.assign(m_cc->externals().params(),
                 m_cc->externals().params() + m_cc->externals().numParams());
  }

  // Null parameter pointers stand for the camera's own values, so error(nullptr, nullptr, X) is
  // the error at the unchanged state.
  Eigen::Vector2d error(const double* intParams, const double* extParams, const double* X) const {
    double eu, ev;
    compErr(*m_cc, intParams, extParams, X, m_u, m_v, m_w, eu, ev, OptimIntType::ALL,
            OptimExtType::ALL);
    return {eu, ev};
  }

  // Central difference of the error by entry k of a copy of `values`, evaluated by `f`.
  template <typename F>
  static Eigen::Vector2d difference(std::vector<double> values, int k, const F& f) {
    // The step grows with the parameter: 2400 is moved by 0.0024, while 0.05 is moved by 1e-6. A
    // fixed step would drown in rounding for large values or be too coarse for small ones.
    const double h = 1e-6 * std::max(1.0, std::abs(values[k]));
    values[k] += h;
    const Eigen::Vector2d plus = f(values.data());
    // The entry already holds value + h, so taking off 2h leaves value - h.
    values[k] -= 2 * h;
    const Eigen::Vector2d minus = f(values.data());
    return (plus - minus) / (2 * h);
  }

  static void expectColumn(const Eigen::Vector2d& fd, double u, double v, const char* what, int k) {
    // The bound follows the length of the whole column, so a tiny u entry beside a v entry of 1000
    // is also compared to 0.01.
    const double tolerance = 1e-5 * std::max(1.0, fd.norm());
    EXPECT_NEAR(u, fd[0], tolerance) << what << " " << k;
    EXPECT_NEAR(v, fd[1], tolerance) << what << " " << k;
  }

  std::unique_ptr<CalibCamera> m_cc;
  std::vector<double> m_int, m_ext;
  const double m_X[3] = {13.0, 17.5, 1.0};
  const double m_u = 1100.0, m_v = 650.0, m_w = 0.8;
};

TEST_P(ReprojectionJacobians, allBlocksAgreeWithCentralDifferences) {
  const int nI = static_cast<int>(m_int.size()), nE = static_cast<int>(m_ext.size());
  std::vector<double> jIntU(nI), jIntV(nI), jExtU(nE), jExtV(nE), jXU(3), jXV(3);
  double eu, ev;
  compJacIMS(*m_cc, m_int.data(), m_ext.data(), m_X, m_u, m_v, m_w, jIntU.data(), jIntV.data(),
             jExtU.data(), jExtV.data(), jXU.data(), jXV.data(), eu, ev, OptimIntType::ALL,
             OptimExtType::ALL);
  EXPECT_TRUE(Eigen::Vector2d(eu, ev).isApprox(error(nullptr, nullptr, m_X)));
  for (int k = 0; k < nI; ++k) {
    // Only one block varies, and the other two stay at the point where the Jacobian was evaluated.
    const auto f = [&](const double* p) { return error(p, m_ext.data(), m_X); };
    expectColumn(difference(m_int, k, f), jIntU[k], jIntV[k], "internal", k);
  }
  for (int k = 0; k < nE; ++k) {
    const auto f = [&](const double* p) { return error(m_int.data(), p, m_X); };
    expectColumn(difference(m_ext, k, f), jExtU[k], jExtV[k], "external", k);
  }
  const std::vector<double> point(m_X, m_X + 3);
  for (int k = 0; k < 3; ++k) {
    const auto f = [&](const double* x) { return error(m_int.data(), m_ext.data(), x); };
    expectColumn(difference(point, k, f), jXU[k], jXV[k], "point", k);
  }
}

TEST_P(ReprojectionJacobians, packedFormHoldsTheSameRows) {
  const int nI = static_cast<int>(m_int.size()), nE = static_cast<int>(m_ext.size());
  // One row holds the lens, pose and point derivatives in this order, and the v row follows the u
  // row. For the global perspective camera a row has 8 + 6 + 3 = 17 entries, so the two rows take
  // 34.
  const int row = nI + nE + 3;
  std::vector<double> packed(2 * row + 1, -7.0);
  double eu, ev;
  compJacIMS(*m_cc, m_X, m_u, m_v, m_w, packed.data(), eu, ev);
  // The extra last entry keeps its marker only if nothing is written past the two rows.
  EXPECT_EQ(packed[2 * row], -7.0);
  std::vector<double> jIntU(nI), jIntV(nI), jExtU(nE), jExtV(nE), jXU(3), jXV(3);
  double fu, fv;
  compJacIMS(*m_cc, nullptr, nullptr, m_X, m_u, m_v, m_w, jIntU.data(), jIntV.data(), jExtU.data(),
             jExtV.data(), jXU.data(), jXV.data(), fu, fv, OptimIntType::ALL, OptimExtType::ALL);
  EXPECT_EQ(eu, fu);
  for (int k = 0; k < nI; ++k) EXPECT_EQ(packed[k], jIntU[k]);
  for (int k = 0; k < nE; ++k) EXPECT_EQ(packed[row + nI + k], jExtV[k]);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(packed[nI + nE + k], jXU[k]);
}

TEST_P(ReprojectionJacobians, everyMemberGivesTheSameError) {
  double eu, ev;
  compErr(*m_cc, m_X, m_u, m_v, m_w, eu, ev);
  const Eigen::Vector2d expected(eu, ev);
  // The projection functions search the readout time of the point; the Jacobians take that of
  // the observed row, so the two agree for a global shutter only.
  if (m_cc->externals().shutterModel() == ShutterModel::GLOBAL) {
    // projectionError knows no weight, so its result is scaled by m_w before the comparison.
    const Eigen::Vector2d unweighted =
        projection::projectionError(*m_cc, Eigen::Vector3d(m_X), Eigen::Vector2d(m_u, m_v));
    EXPECT_TRUE((m_w * unweighted).isApprox(expected, 1e-9));
  }
  std::vector<double> a(12), b(12);
  Eigen::Matrix<double, 2, 3> J;
  const auto check = [&](double u, double v) {
    EXPECT_DOUBLE_EQ(u, eu);
    EXPECT_DOUBLE_EQ(v, ev);
  };
  double u, v;
  compJacInt(*m_cc, m_X, m_u, m_v, m_w, a.data(), b.data(), u, v);
  check(u, v);
  compJacPos(*m_cc, m_X, m_u, m_v, m_w, J, u, v);
  check(u, v);
  compJacS(*m_cc, m_X, m_u, m_v, m_w, a.data(), b.data(), u, v);
  check(u, v);
  // The same two buffers serve both blocks here and may overwrite each other, since only the
  // returned errors are examined.
  compJacMS(*m_cc, nullptr, m_X, m_u, m_v, m_w, a.data(), b.data(), a.data(), b.data(), u, v,
            OptimExtType::POSE);
  check(u, v);
  compErrRig(*m_cc, nullptr, nullptr, nullptr, m_X, m_u, m_v, m_w, u, v, OptimIntType::NONE,
             OptimExtType::NONE);
  // The rig path is compared with an absolute bound of 1e-8 and not to the last digits as the
  // others are.
  EXPECT_NEAR(u, eu, 1e-8);
  EXPECT_NEAR(v, ev, 1e-8);
}

// The error depends on the point minus the camera centre. Moving the centre by some amount
// therefore acts like moving the point by the opposite amount, which flips the sign of each entry.
TEST_P(ReprojectionJacobians, centreJacobianIsTheNegatedPointJacobian) {
  Eigen::Matrix<double, 2, 3> J;
  double eu, ev, jXU[3], jXV[3];
  compJacPos(*m_cc, m_X, m_u, m_v, m_w, J, eu, ev);
  compJacS(*m_cc, m_X, m_u, m_v, m_w, jXU, jXV, eu, ev);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(J(0, k), -jXU[k], 1e-9);
    EXPECT_NEAR(J(1, k), -jXV[k], 1e-9);
  }
}

TEST_P(ReprojectionJacobians, missingBlocksAreLeftUntouched) {
  std::vector<double> extU(9, -3.0), extV(9, -3.0);
  double jXU[3] = {}, jXV[3] = {}, eu, ev;
  // The pose block needs both of its rows: with the u pointer null, the v buffer stays as it is
  // even though ALL is requested.
  compJacIMS(*m_cc, nullptr, nullptr, m_X, m_u, m_v, m_w, nullptr, nullptr, nullptr, extV.data(),
             jXU, jXV, eu, ev, OptimIntType::NONE, OptimExtType::ALL);
  EXPECT_EQ(extV, std::vector<double>(9, -3.0));
  // The buffer starts at zero, so a nonzero entry proves that the point block was still computed.
  EXPECT_NE(jXU[0], 0.0);
  double mU[3] = {}, mV[3] = {};
  compJacMS(*m_cc, nullptr, m_X, m_u, m_v, m_w, extU.data(), extV.data(), mU, mV, eu, ev,
            OptimExtType::NONE);
  // Here the buffers are valid and NONE alone keeps them from being written.
  EXPECT_EQ(extU, std::vector<double>(9, -3.0));
  EXPECT_EQ(mU[0], jXU[0]);
  EXPECT_EQ(mV[2], jXV[2]);
}

TEST_P(ReprojectionJacobians, rigBlocksAgreeWithCentralDifferences) {
  const std::vector<double> rig = {0.02, -0.03, 0.05, 0.1, -0.05, 0.02};
  const int nE = static_cast<int>(m_ext.size());
  // Parameters of the reference camera that this camera's pose and the rig pose imply.
  const Eigen::VectorXd reference =
      primaryCameraPose(Eigen::Map<const Eigen::VectorXd>(m_ext.data(), nE),
                        Eigen::Vector3d(rig.data()), Eigen::Vector3d(rig.data() + 3));
  const std::vector<double> ext(reference.data(), reference.data() + nE);
  std::vector<double> jIntU(m_int.size()), jIntV(m_int.size()), jExtU(nE), jExtV(nE), jRigU(6),
      jRigV(6), jXU(3), jXV(3);
  double eu, ev;
  // The pose passed in is that of the reference camera, and the rig pose leads from there to this
  // camera. Combined they must reproduce the camera's own pose, which is why the error matches the
  // one without a rig.
  compJacIMRS(*m_cc, m_int.data(), ext.data(), rig.data(), m_X, m_u, m_v, m_w, jIntU.data(),
              jIntV.data(), jExtU.data(), jExtV.data(), jRigU.data(), jRigV.data(), jXU.data(),
              jXV.data(), eu, ev, OptimIntType::ALL, OptimExtType::ALL, OptimRigType::ALL);
  EXPECT_LT((Eigen::Vector2d(eu, ev) - error(nullptr, nullptr, m_X)).norm(), 1e-6);
  // Differencing goes through compErrRig, so the check covers how reference pose and rig pose are
  // combined, not just the projection.
  const auto rigError = [&](const double* e, const double* r) {
    double u, v;
    compErrRig(*m_cc, m_int.data(), e, r, m_X, m_u, m_v, m_w, u, v, OptimIntType::ALL,
               OptimExtType::ALL);
    return Eigen::Vector2d(u, v);
  };
  for (int k = 0; k < nE; ++k) {
    const auto f = [&](const double* e) { return rigError(e, rig.data()); };
    expectColumn(difference(ext, k, f), jExtU[k], jExtV[k], "external", k);
  }
  for (int k = 0; k < 6; ++k) {
    const auto f = [&](const double* r) { return rigError(ext.data(), r); };
    expectColumn(difference(rig, k, f), jRigU[k], jRigV[k], "rig", k);
  }
  std::vector<double> mU(nE), mV(nE), rU(6), rV(6), xU(3), xV(3);
  compJacMRS(*m_cc, ext.data(), rig.data(), m_X, m_u, m_v, m_w, mU.data(), mV.data(), rU.data(),
             rV.data(), xU.data(), xV.data(), eu, ev, OptimExtType::ALL, OptimRigType::ALL);
  // Leaving out the lens block must not change the other blocks, hence the exact comparison.
  EXPECT_EQ(rU, jRigU);
  EXPECT_EQ(xV, jXV);
}

TEST_P(ReprojectionJacobians, robustGradient) {
  double gradU[6], gradV[6];
  double mU[6], mV[6], xU[3], xV[3], eu, ev;
  compJacMS(*m_cc, nullptr, m_X, m_u, m_v, 1.0, mU, mV, xU, xV, eu, ev, OptimExtType::POSE);
  const double sigma2 = 4.0;
  // With an outlier share of 0 the gradient is the plain least-squares one, error / sigma2 *
  // derivative. For sigma2 = 4, an error of 2 pixels scales the derivative by 0.5.
  compJacMRobust(*m_cc, nullptr, m_X, m_u, m_v, 1.0, sigma2, 0.0, gradU, gradV);
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(gradU[k], eu / sigma2 * mU[k], 1e-9 * std::max(1.0, std::abs(gradU[k])));
    EXPECT_NEAR(gradV[k], ev / sigma2 * mV[k], 1e-9 * std::max(1.0, std::abs(gradV[k])));
  }
  // An outlier under a mixture that expects outliers has almost no pull.
  compJacMRobust(*m_cc, nullptr, m_X, m_u + 300, m_v - 300, 2.0, sigma2, 0.999, gradU, gradV);
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(gradU[k], 0.0, 1e-12);
    EXPECT_NEAR(gradV[k], 0.0, 1e-12);
  }
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cameras, ReprojectionJacobians, ::testing::ValuesIn(cameraCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReprojectionJacobiansPacked, pinholeWithGlobalShutterHasTwelveEntriesPerRow) {
  const CalibCamera cc =
      withPose(PerspectiveCamera0(1000.0, 500.0, 400.0, 1000, 800), ShutterModel::GLOBAL);
  // The row is 3 lens, 6 pose and 3 point entries. Two rows fill indices 0 to 23, and index 24 is
  // the guard.
  std::vector<double> jac(25, -1.0);
  const double X[] = {12, 18, 0};
  double eu, ev;
  compJacIMS(cc, X, 510, 420, 1.0, jac.data(), eu, ev);
  EXPECT_EQ(jac[24], -1.0);
  EXPECT_NE(jac[23], -1.0);
  // The lens block of this camera is focal, cx, cy, so cx has index 1 and cy index 2. The
  // derivative is minus the weight.
  EXPECT_EQ(jac[1], -1.0 * 1.0);  // d eu / d cx
  EXPECT_EQ(jac[12 + 2], -1.0);   // d ev / d cy
}

TEST(ReprojectionJacobiansMatrix, appliesTheImageTransform) {
  Eigen::Matrix2d a;
  a << 2, 1, 0, 3;
  ExtJacobian2 jm(2, 4);
  jm << 1, 2, 3, 4, 5, 6, 7, 8;
  Eigen::Matrix<double, 2, 3> js;
  js << 1, 0, -1, 2, 1, 0;
  ExtJacobian2 outM;
  Eigen::Matrix<double, 2, 3> outS;
  // Each output is the 2x2 matrix times its input, so the first pose entry is 2 * 1 + 1 * 5 = 7.
  // The pose result takes its number of columns from the input.
  compJacMS(a, jm, js, &outM, &outS);
  EXPECT_EQ(outM.cols(), 4);
  EXPECT_EQ(Eigen::MatrixXd(outM), Eigen::MatrixXd(a * jm));
  EXPECT_EQ(outS, a * js);
  // Null outputs are permitted and skip their product.
  compJacMS(a, jm, js, nullptr, nullptr);
}

}  // namespace
}  // namespace velmora
