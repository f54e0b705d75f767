// The pose Jacobians of every externals class against central differences of their own
// camera-frame points, and the plain pose against an independent formula.
#include <ceres/jet.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Velmora/camera/externals/GlobalShutter.h"
#include "Velmora/camera/externals/RollingShutterLinear.h"
#include "Velmora/camera/externals/RollingShutterLinearIMU.h"
#include "Velmora/camera/rig/CameraRig.h"
#include "Velmora/camera/transform/detail/RotationMatrix.h"

namespace velmora {
namespace {

// A factory instead of a finished object lets each test build its own externals, so nothing one
// test changes reaches the next. The name becomes the test's suffix.
struct ExternalsCase {
  const char* name;
  std::function<std::unique_ptr<CameraExternals>()> make;
};

// GoogleTest prints the parameter through this operator in failure messages; without it the case
// would show up as raw bytes.
std::ostream& operator<<(std::ostream& os, const ExternalsCase& c) { return os << c.name; }

// Keeps the first n of three rotation angles, three centre coordinates and three half
// displacements: 6 gives a plain pose, 9 adds the motion. A larger n would be filled up with
// zeros.
std::vector<double> poseParams(int n) {
  std::vector<double> p = {0.4, -0.3, 2.2, 10, -7, 25, 0.3, -0.2, 0.05};
  p.resize(n);
  return p;
}

// The x rate climbs from 0.5 to 1.6 while the z rate falls from 0.8 to 0.25, so the turn is
// neither constant nor about a fixed axis. That exercises more than a single uniform rotation
// would.
ImageIMUSamples turningSamples() {
  std::vector<Eigen::Vector3d> rates;
  for (int i = 0; i < 12; ++i) rates.emplace_back(0.5 + 0.1 * i, -0.3, 0.8 - 0.05 * i);
  return ImageIMUSamples(30.0, 1000, 400.0, 1000.0, rates);
}

std::vector<ExternalsCase> externalsCases() {
  return {{"GlobalShutter",
           [] {
             auto e = std::make_unique<GlobalShutter>();
             // The temporary vector lives until the end of this statement, so its pointer is valid
             // for this call and must not be kept.
             e->setParameters(poseParams(6).data(), OptimExtType::ALL, true);
             return std::unique_ptr<CameraExternals>(std::move(e));
           }},
          {"RollingShutterLinear",
           [] {
             auto e = std::make_unique<RollingShutterLinear>();
             e->setParameters(poseParams(9).data(), OptimExtType::ALL, true);
             return std::unique_ptr<CameraExternals>(std::move(e));
           }},
          {"RollingShutterLinearIMU", [] {
             auto e = std::make_unique<RollingShutterLinearIMU>();
             e->setParameters(poseParams(9).data(), OptimExtType::ALL, true);
             e->setIMUSamples(turningSamples());
             return std::unique_ptr<CameraExternals>(std::move(e));
           }}};
}

class ExternalsJacobian : public ::testing::TestWithParam<ExternalsCase> {
 protected:
  void SetUp() override { m_ext = GetParam().make(); }

  // Nine entries hold the longest block, ALL with motion. A shorter block starts at index 0 as
  // well, so for CENTER entry 0 is the centre's x, and the unused tail stays zero.
  std::vector<double> block(OptimExtType type) const {
    std::vector<double> b(9);
    m_ext->getParameters(b.data(), type);
    return b;
  }

  std::unique_ptr<CameraExternals> m_ext;
  const double m_X[3] = {3.0, 4.0, -2.0};
  // A nonzero readout position makes the motion terms count; at 0 the displacement columns of the
  // linear model would vanish and a wrong one could pass.
  const double m_lambda = 0.37;
};

TEST_P(ExternalsJacobian, poseAndPointDerivativesAgreeWithCentralDifferences) {
  for (OptimExtType type :
       {OptimExtType::ROTATION, OptimExtType::CENTER, OptimExtType::POSE, OptimExtType::ALL}) {
    SCOPED_TRACE(static_cast<int>(type));
    const std::vector<double> p = block(type);
    ExtJacobian3 j;
    Eigen::Matrix3d jPoint;
    Eigen::Vector3d pc;
    m_ext->compJacPh3(p.data(), type, m_X, m_lambda, &j, &jPoint, pc);
    // ALL depends on the class, 6 columns for the global shutter and 9 with a displacement, while
    // the other blocks have a fixed width.
    const int expectedColumns = type == OptimExtType::ALL    ? m_ext->numParams()
                                : type == OptimExtType::POSE ? 6
                                                             : 3;
    // The column count is asserted before the loop, because it bounds the index into the
    // nine-entry parameter vectors.
    ASSERT_EQ(j.cols(), expectedColumns);
    ASSERT_EQ(static_cast<int>(m_ext->parameterOrdering(type).size()), expectedColumns);
    // One parameter at a time moves by 1e-6 either way. The point lies about 30 from the centre,
    // so rounding adds errors near 1e-9 to the quotient and the truncation error is smaller still,
    // which leaves room under 1e-7.
    for (int k = 0; k < j.cols(); ++k) {
      std::vector<double> plus = p, minus = p;
      plus[k] += 1e-6;
      minus[k] -= 1e-6;
      Eigen::Vector3d cp, cm;
      // Null Jacobian pointers ask for the camera-frame point alone.
      m_ext->compJacPh3(plus.data(), type, m_X, m_lambda, nullptr, nullptr, cp);
      m_ext->compJacPh3(minus.data(), type, m_X, m_lambda, nullptr, nullptr, cm);
      EXPECT_LT(((cp - cm) / 2e-6 - j.col(k)).norm(), 1e-7) << "column " << k;
    }
    // With the pose fixed the camera-frame point is affine in X, so the difference has no
    // truncation error and the bound can be ten times tighter.
    for (int k = 0; k < 3; ++k) {
      double plus[3] = {m_X[0], m_X[1], m_X[2]}, minus[3] = {m_X[0], m_X[1], m_X[2]};
      plus[k] += 1e-6;
      minus[k] -= 1e-6;
      Eigen::Vector3d cp, cm;
      m_ext->compJacPh3(p.data(), type, plus, m_lambda, nullptr, nullptr, cp);
      m_ext->compJacPh3(p.data(), type, minus, m_lambda, nullptr, nullptr, cm);
      EXPECT_LT(((cp - cm) / 2e-6 - jPoint.col(k)).norm(), 1e-8) << "point " << k;
    }
  }
}

TEST_P(ExternalsJacobian, rigDerivativesAgreeWithCentralDifferences) {
  // The relative pose starts with its three rotation values and ends with the translation, the
  // order in which the columns of jRig follow.
  const double rig[] = {0.05, -0.1, 0.2, 0.3, -0.1, 0.02};
  for (OptimExtType type : {OptimExtType::POSE, OptimExtType::ALL}) {
    SCOPED_TRACE(static_cast<int>(type));
    // The reference camera's parameters of this secondary camera.
    ExtJacobian3 j, jRig;
    Eigen::Matrix3d jPoint;
    Eigen::Vector3d pc;
    // With a null block the parameters come from the object itself, and the reference camera's
    // pose is derived from them and rig. The columns of j belong to that reference camera, not to
    // this one.
    m_ext->compJacPh3(nullptr, type, rig, OptimRigType::ALL, m_X, m_lambda, &j, &jRig, &jPoint, pc);
    ASSERT_EQ(jRig.cols(), 6);
    // At its own relative pose the secondary sees the point where the plain form does.
    Eigen::Vector3d plain;
    m_ext->compJacPh3(nullptr, OptimExtType::NONE, m_X, m_lambda, nullptr, nullptr, plain);
    EXPECT_LT((pc - plain).norm(), 1e-9);

    // Evaluates the point for a given reference block and relative pose, so that either can be
    // varied while the other stays fixed.
    const auto camera = [&](const double* ext, const double* r) {
      Eigen::Vector3d c;
      m_ext->compJacPh3(ext, type, r, OptimRigType::ALL, m_X, m_lambda, nullptr, nullptr, nullptr,
                        c);
      return c;
    };
    // Parameters of the reference camera as the rig form reads them without a block.
    const Eigen::VectorXd ownExt =
        Eigen::Map<const Eigen::VectorXd>(m_ext->params(), m_ext->numParams());
    const Eigen::VectorXd reference =
        primaryCameraPose(ownExt, Eigen::Vector3d(rig), Eigen::Vector3d(rig + 3));
    const std::vector<double> p(reference.data(), reference.data() + reference.size());
    // Passing the derived reference block explicitly must reproduce the null call. Otherwise the
    // differences below would be taken around another pose than the one j and jRig were computed
    // at.
    EXPECT_LT((camera(p.data(), rig) - pc).norm(), 1e-9);
    for (int k = 0; k < j.cols(); ++k) {
      std::vector<double> plus = p, minus = p;
      plus[k] += 1e-6;
      minus[k] -= 1e-6;
      EXPECT_LT(((camera(plus.data(), rig) - camera(minus.data(), rig)) / 2e-6 - j.col(k)).norm(),
                1e-7)
          << "column " << k;
    }
    // Now the reference block stays fixed and the relative pose moves, first its rotation and then
    // its translation.
    for (int k = 0; k < 6; ++k) {
      double plus[6], minus[6];
      std::copy(rig, rig + 6, plus);
      std::copy(rig, rig + 6, minus);
      plus[k] += 1e-6;
      minus[k] -= 1e-6;
      EXPECT_LT(((camera(p.data(), plus) - camera(p.data(), minus)) / 2e-6 - jRig.col(k)).norm(),
                1e-7)
          << "rig column " << k;
    }
  }
}

// A null relative pose means that this camera is its own reference, so point and Jacobians must
// equal the plain ones. The relative-pose columns can still be requested.
TEST_P(ExternalsJacobian, rigWithoutRelativePoseMatchesThePlainForm) {
  for (OptimExtType type : {OptimExtType::NONE, OptimExtType::POSE, OptimExtType::ALL}) {
    ExtJacobian3 plainJ, rigJ, jRig;
    Eigen::Matrix3d plainPoint, rigPoint;
    Eigen::Vector3d plainPc, rigPc;
    m_ext->compJacPh3(nullptr, type, m_X, m_lambda, &plainJ, &plainPoint, plainPc);
    m_ext->compJacPh3(nullptr, type, nullptr, OptimRigType::ALL, m_X, m_lambda, &rigJ, &jRig,
                      &rigPoint, rigPc);
    EXPECT_LT((plainPc - rigPc).norm(), 1e-9);
    EXPECT_LT((plainPoint - rigPoint).norm(), 1e-12);
    // Eigen needs equal sizes for the subtraction below. For NONE both matrices have no columns
    // and the norm is zero.
    ASSERT_EQ(plainJ.cols(), rigJ.cols());
    EXPECT_LT((plainJ - rigJ).norm(), 1e-9);
    // Six columns are needed before the last three are taken. Where the rotation is constant
    // during readout, plainPoint is R^T, its product with R is the identity and the translation
    // columns come out as -I.
    ASSERT_EQ(jRig.cols(), 6);
    // Translation columns: minus the map from the reference frame, I^T, to this camera's frame.
    EXPECT_LT((jRig.rightCols<3>() + plainPoint * m_ext->rotation().matrix()).norm(), 1e-12);
  }
  // One matrix serves both calls, so the count of 0 after 3 shows that it is resized even when
  // nothing is requested.
  ExtJacobian3 jRig;
  Eigen::Vector3d pc;
  m_ext->compJacPh3(nullptr, OptimExtType::NONE, nullptr, OptimRigType::ROTATION, m_X, m_lambda,
                    nullptr, &jRig, nullptr, pc);
  EXPECT_EQ(jRig.cols(), 3);
  m_ext->compJacPh3(nullptr, OptimExtType::NONE, nullptr, OptimRigType::NONE, m_X, m_lambda,
                    nullptr, &jRig, nullptr, pc);
  EXPECT_EQ(jRig.cols(), 0);
}

// Runs every TEST_P above once per externals class. GoogleTest requires the generated names to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(AllExternals, ExternalsJacobian, ::testing::ValuesIn(externalsCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The camera-frame point as the pose conventions define it, p = R^T (X - C - lambda h), written
// out independently and differentiated automatically.
TEST(ExternalsJacobian, linearRollingShutterMatchesAutomaticDerivative) {
  using Jet = ceres::Jet<double, 9>;
  RollingShutterLinear ext;
  const std::vector<double> p = poseParams(9);
  ext.setParameters(p.data(), OptimExtType::ALL, true);
  const double X[] = {3.0, 4.0, -2.0}, lambda = -0.6;
  ExtJacobian3 j;
  Eigen::Vector3d pc;
  ext.compJacPh3(nullptr, OptimExtType::ALL, X, lambda, &j, nullptr, pc);

  Jet q[9];
  // Seeds the derivative with respect to parameter i with 1, so v[k] of a result is its partial
  // derivative by parameter k.
  for (int i = 0; i < 9; ++i) q[i] = Jet(p[i], i);
  const Eigen::Matrix<Jet, 3, 3> r = camera::transform::detail::rotationMatrix(q[0], q[1], q[2]);
  Eigen::Matrix<Jet, 3, 1> d;
  // Entries 6 to 8 are half displacements, scaled by lambda in [-1, 1]. For x this gives 3 - 10 +
  // 0.6 * 0.3 = -6.82.
  for (int i = 0; i < 3; ++i) d[i] = Jet(X[i]) - q[3 + i] - lambda * q[6 + i];
  const Eigen::Matrix<Jet, 3, 1> expected = r.transpose() * d;
  // Automatic derivatives have no step size, so the bound can be 1e-12 instead of the 1e-7 used
  // for differences.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pc[i], expected[i].a, 1e-12);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(j(i, k), expected[i].v[k], 1e-12) << i << "," << k;
  }
}

}  // namespace
}  // namespace velmora
