/*
 * Maps camera-frame points to pixels and back for fisheye lenses, and supplies residuals and
 * derivatives for optimisation. Projection runs distortHom3d and then applyAffine; back-projection
 * runs applyInverseAffine and then undistortHom3d. Both read one flat vector, m_params, so the
 * constructor, affineOf and setAffineTransform must agree on its layout. Back-projection also
 * reads cached radius limits, which are valid only once initInverseDistortion has run after the
 * last change of the polynomial.
 */
#include "Velmora/camera/lens/FisheyeCamera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "Velmora/camera/lens/FisheyeCameraPolynomial.h"
#include "Velmora/camera/model/CameraBinReader.h"

namespace velmora {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kAxisRadius = 1e-10;
// Size of the stack buffer in compJacsErr: the largest model stores p0, p2, p3, p4 and six affine
// values, so 4 + 6 = 10.
constexpr int kMaxParams = 10;
constexpr double kSynchronisationTolerancePx = 0.5;

// Identifiers shared with the other models and the externals.
constexpr int kIdPolynomial[] = {0, -1, 1, 2, 3};  // by power of t
constexpr int kIdFullAffine[] = {4, 5, 6, 7};      // c, f, d, e
constexpr int kIdSymmetricScale = 8;
constexpr int kIdCx = 10;
constexpr int kIdCy = 11;

// rho(t) with coefficients by power; the linear coefficient is always 1.
struct Polynomial {
  std::array<double, 5> a{0.0, 1.0, 0.0, 0.0, 0.0};

  double value(double t) const { return (((a[4] * t + a[3]) * t + a[2]) * t + a[1]) * t + a[0]; }
  double slope(double t) const {
    return ((4.0 * a[4] * t + 3.0 * a[3]) * t + 2.0 * a[2]) * t + 1.0;
  }
};

struct Affine {
  double c, d, e, f, cx, cy;
};

// The polynomial of the free coefficients p (in stored order, of the given powers).
Polynomial polynomialOf(const std::vector<int>& powers, const double* p) {
  Polynomial poly;
  for (std::size_t i = 0; i < powers.size(); ++i) {
    // Powers without a stored coefficient keep their defaults: 0 for a fixed p0 or absent p4, 1
    // for the linear term.
    poly.a[static_cast<std::size_t>(powers[i])] = p[i];
  }
  return poly;
}

// The affine map from its stored values.
Affine affineOf(bool symmetric, const double* a) {
  if (symmetric) return {a[0], 0.0, 0.0, a[0], a[1], a[2]};
  // Affine is filled by position, and its order differs from the stored one: {1000, 990, 1, 2,
  // 640, 480} becomes c = 1000, d = 1, e = 2, f = 990.
  return {a[0], a[2], a[3], a[1], a[4], a[5]};
}

}  // namespace

FisheyeCamera::FisheyeCamera(int degree, bool p0zero, bool symmetric, int width, int height)
    : AbstractCamera(SensorModel::FISHEYE, width, height),
      m_p0zero(p0zero),
      m_symmetric(symmetric) {
  // Power 1 is left out because its coefficient is fixed. Degree 4 with free p0 gives {0, 2, 3,
  // 4}; degree 3 without it gives {2, 3}. Entry i describes m_params[i].
  if (!p0zero) m_powers.push_back(0);
  for (int k = 2; k <= degree; ++k) m_powers.push_back(k);
  m_params.assign(m_powers.size(), 0.0);
  // The calls are qualified because the constructor's parameters hide the accessors of the same
  // name.
  const double halfWidth = AbstractCamera::width() / 2.0;
  const double halfHeight = AbstractCamera::height() / 2.0;
  if (symmetric) {
    m_params.insert(m_params.end(), {halfWidth, halfWidth, halfHeight});
  } else {
    m_params.insert(m_params.end(), {halfWidth, halfHeight, 0.0, 0.0, halfWidth, halfHeight});
  }
}

std::vector<double> FisheyeCamera::polynomAll() const {
  const Polynomial poly = polynomialOf(m_powers, m_params.data());
  // Trimmed to degree + 1 entries; calcRhoMax picks its cubic or quartic formula by this size.
  return {poly.a.begin(), poly.a.begin() + m_powers.back() + 1};
}

void FisheyeCamera::setPolynom(const double* coefficients) {
  std::copy(coefficients, coefficients + polynomSize(), m_params.begin());
  initInverseDistortion();
}

void FisheyeCamera::getAffineTransform(double& c, double& d, double& e, double& f, double& cx,
                                       double& cy) const {
  const Affine a = affineOf(m_symmetric, m_params.data() + affineIndex());
  c = a.c;
  d = a.d;
  e = a.e;
  f = a.f;
  cx = a.cx;
  cy = a.cy;
}

// Leaves the cached limits alone, since they depend on the polynomial only. A symmetric model
// stores c as its single scale and drops d, e and f.
void FisheyeCamera::setAffineTransform(double c, double d, double e, double f, double cx,
                                       double cy) {
  double* a = m_params.data() + affineIndex();
  if (m_symmetric) {
    a[0] = c;
    a[1] = cx;
    a[2] = cy;
  } else {
    a[0] = c;
    a[1] = f;
    a[2] = d;
    a[3] = e;
    a[4] = cx;
    a[5] = cy;
  }
}

double FisheyeCamera::getAffineCircle() const {
  const Affine a = affineOf(m_symmetric, m_params.data() + affineIndex());
  // With unequal scales the mean stands in for the radius: c = 1000, f = 900 and a 90-degree
  // radius of 1.1 give 1045.
  return m_symmetric ? a.c * m_rhoMaxFront : (a.c + a.f) / 2.0 * m_rhoMaxFront;
}

std::vector<int> FisheyeCamera::parameterOrdering(OptimIntType type) const {
  if (type == OptimIntType::NONE) return {};
  std::vector<int> ids;
  // The -1 entry is never looked up, as m_powers never contains 1. The order of ids must match the
  // columns written by compJacsErr; a symmetric degree-3 model without p0 gives 1, 2, 8, 10, 11.
  for (int power : m_powers) ids.push_back(kIdPolynomial[power]);
  if (type == OptimIntType::LEADING) return ids;
  if (m_symmetric) {
    ids.push_back(kIdSymmetricScale);
  } else {
    ids.insert(ids.end(), std::begin(kIdFullAffine), std::end(kIdFullAffine));
  }
  ids.insert(ids.end(), {kIdCx, kIdCy});
  return ids;
}

double FisheyeCamera::getFocal() const {
  // With rho(t) = t the pixel radius is c * (2 / pi) * theta. c = 1000 gives about 636.6; f of a
  // full map plays no part.
  return 2.0 * m_params[static_cast<std::size_t>(affineIndex())] / kPi;
}

double FisheyeCamera::getCx() const { return m_params[m_params.size() - 2]; }

double FisheyeCamera::getCy() const { return m_params.back(); }

bool FisheyeCamera::isSynchronized(const AbstractCamera& other) const {
  // The type name encodes degree, p0 and affine form, so equal names imply the same parameter
  // layout, which the loop below relies on when indexing the other camera.
  if (other.typeName() != typeName() || other.cameraName() != cameraName() ||
      other.width() != width() || other.height() != height()) {
    return false;
  }
  // The principal point (and f of the full map) may drift by half a pixel; the rest must match.
  const std::size_t n = m_params.size();
  const auto tolerant = [&](std::size_t i) {
    return i + 2 >= n || (!m_symmetric && i == static_cast<std::size_t>(affineIndex()) + 1);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const double a = m_params[i], b = other.params()[i];
    // The negated comparisons make a NaN on either side a mismatch. A cx of 640 against 640.5
    // still passes, 640.6 does not.
    if (tolerant(i) ? !(std::abs(a - b) <= kSynchronisationTolerancePx) : !(a == b)) return false;
  }
  return true;
}

// Must follow each change of the polynomial coefficients, because undistortHom3d reads only the
// cached limits. With all free coefficients zero, rho(t) = t and they become 0, 1 and 1.
void FisheyeCamera::initInverseDistortion() {
  const std::vector<double> p = polynomAll();
  m_rhoMin = FisheyeCameraPolynomial::calcRhoMin(p);
  m_rhoMaxFront = FisheyeCameraPolynomial::calcRhoMaxFront(p);
  m_rhoMax3d = FisheyeCameraPolynomial::calcRhoMax(p);
}

bool FisheyeCamera::distortHom3d(const Eigen::Vector3d& point, Eigen::Vector2d& normalised) const {
  const double r = std::hypot(point.x(), point.y());
  if (r > kAxisRadius) {
    // atan2 also covers points beside and behind the camera, so t can reach 2. The point (1, 0, 1)
    // has t = 0.5, and with rho(t) = t it maps to (0.5, 0).
    const double t = std::atan2(r, point.z()) / kHalfPi;
    const double rho = polynomialOf(m_powers, m_params.data()).value(t);
    normalised = point.head<2>() * (rho / r);
    return true;
  }
  // On the forward axis the azimuth is undefined, so the tiny x and y pass through unscaled. The
  // backward axis and the origin have no image: the output is a placeholder and the result false.
  if (point.z() > 0.0) {
    normalised = point.head<2>();
    return true;
  }
  normalised = {-1.0, -1.0};
  return false;
}

bool FisheyeCamera::undistortHom3d(const Eigen::Vector2d& m, Eigen::Vector3d& ray) const {
  const double r = m.norm();
  // The negated less-than rejects a NaN radius as well as the upper bound itself.
  if (!(r < m_rhoMax3d) || (!m_p0zero && r < m_rhoMin)) {
    ray.setZero();
    return false;
  }
  // Too close to the centre to divide by r below; the ray points almost straight ahead.
  if (r <= kAxisRadius) {
    ray = Eigen::Vector3d(m.x(), m.y(), 1.0).normalized();
    return true;
  }
  const Polynomial poly = polynomialOf(m_powers, m_params.data());
  double t = 0.0;
  if (!FisheyeCameraPolynomial::calcTheta(poly.a[4], poly.a[3], poly.a[2], 1.0, poly.a[0], r, t)) {
    ray.setZero();
    return false;
  }
  // Each regime gives (sin(theta) m / r, cos(theta)) up to a positive scale, choosing the form
  // that stays well conditioned near its angle.
  double s = m_rhoMaxFront, z = 0.0;
  if (t > 0.99995 && t < 1.00005) {
    s = m_rhoMaxFront;
    z = 0.0;
  } else if (t <= 0.5) {
    // Up to 45 degrees z is fixed and s is tan(theta); t = 0.5 gives s = 1.
    s = std::tan(t * kHalfPi);
    z = 1.0;
  } else if (t < 1.5) {
    // Around 90 degrees tan(theta) blows up, so s is fixed and z carries the cotangent.
    // m_rhoMaxFront is a common scale that normalising removes, provided it is positive. t = 1.25
    // gives z / s of about -0.414.
    s = m_rhoMaxFront;
    z = std::tan((1.0 - t) * kHalfPi) * m_rhoMaxFront;
  } else {
    // From 135 degrees on, the angle is measured from the backward axis: t = 1.75 gives s =
    // tan(22.5 degrees), about 0.414.
    s = std::tan((2.0 - t) * kHalfPi);
    z = -1.0;
  }
  ray = {m.x() * s / r, m.y() * s / r, z};
  const double length = ray.norm();
  if (length > 0.0) ray /= length;
  return true;
}

void FisheyeCamera::applyAffine(const Eigen::Vector2d& m, Eigen::Vector2d& pixel) const {
  const Affine a = affineOf(m_symmetric, m_params.data() + affineIndex());
  pixel = {a.c * m.x() + a.d * m.y() + a.cx, a.e * m.x() + a.f * m.y() + a.cy};
}

void FisheyeCamera::applyInverseAffine(const Eigen::Vector2d& pixel, Eigen::Vector2d& m) const {
  const Affine a = affineOf(m_symmetric, m_params.data() + affineIndex());
  const double u = pixel.x() - a.cx, v = pixel.y() - a.cy;
  if (m_symmetric) {
    m = {u / a.c, v / a.c};
    return;
  }
  // Cramer's rule on the 2x2 part; the map must be invertible, so c * f must differ from d * e.
  const double det = a.c * a.f - a.d * a.e;
  m = {(a.f * u - a.d * v) / det, (a.c * v - a.e * u) / det};
}

// Computes the weighted residual w * (observed - projected) and, on request, its derivatives; the
// factor -w throughout comes from that sign. jPoint may be null. jIntV must be valid whenever
// jIntU is, because only jIntU is tested.
void FisheyeCamera::compJacsErr(const double* intParams, OptimIntType type, double u, double v,
                                double w, const Eigen::Vector3d& pc,
                                Eigen::Matrix<double, 2, 3>* jPoint, double* jIntU, double* jIntV,
                                double& eu, double& ev) const {
  std::array<double, kMaxParams> values{};
  effectiveParameters(intParams, type, values.data());
  const Polynomial poly = polynomialOf(m_powers, values.data());
  const Affine a = affineOf(m_symmetric, values.data() + affineIndex());
  Eigen::Matrix2d affine;
  affine << a.c, a.d, a.e, a.f;
  const bool wantInt = jIntU != nullptr && type != OptimIntType::NONE;
  const int intCount = type == OptimIntType::LEADING ? polynomSize() : parameterCount();

  const double r = std::hypot(pc.x(), pc.y());
  if (r <= kAxisRadius) {
    // The azimuth is undefined on the axis: only the principal point has a derivative, and the
    // point derivative is the limit of the p0-free polynomial.
    eu = -w * (a.cx - u);
    ev = -w * (a.cy - v);
    if (wantInt) {
      std::fill(jIntU, jIntU + intCount, 0.0);
      std::fill(jIntV, jIntV + intCount, 0.0);
      if (type != OptimIntType::LEADING) {
        jIntU[intCount - 2] = -w;
        jIntV[intCount - 1] = -w;
      }
    }
    if (jPoint) {
      jPoint->setZero();
      // Near the axis rho is about r / (z * pi/2), so the normalised point moves by 1 / (kHalfPi *
      // z) per unit of x or y.
      if (pc.z() > 0.0) jPoint->leftCols<2>() = (-w / (kHalfPi * pc.z())) * affine;
    }
    return;
  }

  const double t = std::atan2(r, pc.z()) / kHalfPi;
  const double xn = pc.x() / r, yn = pc.y() / r;
  const double rho = poly.value(t);
  const double au = a.c * xn + a.d * yn, bv = a.e * xn + a.f * yn;
  eu = -w * (a.cx + au * rho - u);
  ev = -w * (a.cy + bv * rho - v);

  if (wantInt) {
    int k = 0;
    for (int power : m_powers) {
      // Power 0 gives 1, the factor for p0. The fixed linear term has no column.
      const double tk = std::pow(t, power);
      jIntU[k] = -w * au * tk;
      jIntV[k] = -w * bv * tk;
      ++k;
    }
    if (type != OptimIntType::LEADING) {
      if (m_symmetric) {
        jIntU[k] = -w * xn * rho;
        jIntV[k] = -w * yn * rho;
        ++k;
      } else {
        // c and d enter only the horizontal residual, f and e only the vertical one, hence the
        // zeros.
        const double du[] = {-w * xn * rho, 0.0, -w * yn * rho, 0.0};  // c, f, d, e
        const double dv[] = {0.0, -w * yn * rho, 0.0, -w * xn * rho};
        for (int i = 0; i < 4; ++i, ++k) {
          jIntU[k] = du[i];
          jIntV[k] = dv[i];
        }
      }
      jIntU[k] = -w;
      jIntV[k] = 0.0;
      jIntU[k + 1] = 0.0;
      jIntV[k + 1] = -w;
    }
  }

  if (jPoint) {
    const double x = pc.x(), y = pc.y(), z = pc.z();
    const double r3 = r * r * r;
    const double den = r * r + z * z;
    // Gradient of atan2(r, z) / (pi/2): the angle changes by z / den per unit of r and by -r / den
    // per unit of z, with dr/dx = x / r.
    const Eigen::RowVector3d dt = Eigen::RowVector3d(z * x / r, z * y / r, -r) / (kHalfPi * den);
    const Eigen::RowVector3d dxn(y * y / r3, -x * y / r3, 0.0);
    const Eigen::RowVector3d dyn(-x * y / r3, x * x / r3, 0.0);
    const double dRho = poly.slope(t);
    Eigen::Matrix<double, 2, 3> dm;
    // Product rule on (x / r) * rho(t): the first term turns the azimuth, the second moves the
    // point radially.
    dm.row(0) = dxn * rho + (xn * dRho) * dt;
    dm.row(1) = dyn * rho + (yn * dRho) * dt;
    *jPoint = -w * affine * dm;
  }
}

void FisheyeCamera::internalPriorAcc(double* accuracies, OptimIntType type) const {
  if (type == OptimIntType::NONE) return;
  const int n = polynomSize();
  std::fill(accuracies, accuracies + n, 1.0);
  if (type == OptimIntType::LEADING) return;
  // The full degree-4 model without p0 keeps its affine part as loose as its polynomial when
  // asked for the prior of type ALL_PRIOR.
  const bool allUnit =
      type == OptimIntType::ALL_PRIOR && !m_symmetric && m_p0zero && m_powers.back() == 4;
  std::fill(accuracies + n, accuracies + parameterCount(), allUnit ? 1.0 : 1000.0);
}

double FisheyeCamera::getErrorMeasureScalingFactor(double squaredRadius) const {
  if (squaredRadius < 0.0) throw std::out_of_range("rh2 cannot be smaller than 0");
  // atan(r) / r tends to 1 as r goes to 0, so the focal length is the limit and 0 / 0 is avoided.
  if (squaredRadius == 0.0) return getFocal();
  // The cap keeps r at or below about 31.6. A squared radius of 1 gives about 0.785 times the
  // focal length.
  const double r = std::sqrt(std::min(squaredRadius, 1000.0));
  return std::atan(r) * getFocal() / r;
}

void FisheyeCamera::readBin(CameraBinReader& reader) {
  const int version = reader.version();
  // Versions 3 to 25 carry one extra integer here, consumed and dropped to keep the reader in
  // step. The parameters must already be loaded, as the limits are derived from them.
  if (version >= 3 && version < 26) reader.readInt();
  initInverseDistortion();
}

void FisheyeCamera::print(std::ostream& os) const {
  AbstractCamera::print(os);
  double c, d, e, f, cx, cy;
  getAffineTransform(c, d, e, f, cx, cy);
  os << " cfde: " << c << " " << f << " " << d << " " << e << " cx/cy: " << cx << " " << cy
     << " polysize " << polynomSize();
  if (polynomSize() != 0) {
    os << " poly";
    for (std::size_t i = 0; i < m_powers.size(); ++i) os << " " << m_params[i];
  }
  os << " rhoMin " << m_rhoMin << " rhoMax2d " << 0.97 * m_rhoMaxFront << " rhoMax3d "
     << m_rhoMax3d;
}

namespace {

// Builds the name once per instantiation and returns a reference to that static string. Degree 3
// without p0 and with the full map gives FisheyeCamera30.
template <int Degree, bool P0Zero, bool Symmetric>
const std::string& fisheyeTypeName() {
  static const std::string name = std::string("FisheyeCamera") + (Degree == 3 ? "3" : "4") +
                                  (P0Zero ? "0" : "") + (Symmetric ? "Symmetric" : "");
  return name;
}

}  // namespace

template <int Degree, bool P0Zero>
FisheyeCameraFull<Degree, P0Zero>::FisheyeCameraFull(int width, int height)
    : FisheyeCamera(Degree, P0Zero, false, width, height) {}

template <int Degree, bool P0Zero>
FisheyeCameraFull<Degree, P0Zero>::FisheyeCameraFull(const double* coefficients, double c, double d,
                                                     double e, double f, double cx, double cy,
                                                     int width, int height)
    : FisheyeCamera(Degree, P0Zero, false, width, height) {
  std::copy(coefficients, coefficients + polynomSize(), m_params.begin());
  FisheyeCamera::setAffineTransform(c, d, e, f, cx, cy);
  initInverseDistortion();
}

template <int Degree, bool P0Zero>
std::shared_ptr<AbstractCamera> FisheyeCameraFull<Degree, P0Zero>::clone() const {
  // The copy takes the cached limits along with the parameters, so nothing is recomputed.
  return std::make_shared<FisheyeCameraFull>(*this);
}

template <int Degree, bool P0Zero>
const std::string& FisheyeCameraFull<Degree, P0Zero>::typeName() const {
  return fisheyeTypeName<Degree, P0Zero, false>();
}

template <int Degree, bool P0Zero>
FisheyeCameraSymmetric<Degree, P0Zero>::FisheyeCameraSymmetric(int width, int height)
    : FisheyeCamera(Degree, P0Zero, true, width, height) {}

template <int Degree, bool P0Zero>
FisheyeCameraSymmetric<Degree, P0Zero>::FisheyeCameraSymmetric(const double* coefficients, double c,
                                                               double cx, double cy, int width,
                                                               int height)
    : FisheyeCamera(Degree, P0Zero, true, width, height) {
  std::copy(coefficients, coefficients + polynomSize(), m_params.begin());
  // The qualified call skips this class's own override, which for degree 4 would compute the
  // limits a second time.
  FisheyeCamera::setAffineTransform(c, 0.0, 0.0, c, cx, cy);
  initInverseDistortion();
}

template <int Degree, bool P0Zero>
std::shared_ptr<AbstractCamera> FisheyeCameraSymmetric<Degree, P0Zero>::clone() const {
  return std::make_shared<FisheyeCameraSymmetric>(*this);
}

template <int Degree, bool P0Zero>
const std::string& FisheyeCameraSymmetric<Degree, P0Zero>::typeName() const {
  return fisheyeTypeName<Degree, P0Zero, true>();
}

template <int Degree, bool P0Zero>
void FisheyeCameraSymmetric<Degree, P0Zero>::setAffineTransform(double c, double, double, double f,
                                                                double cx, double cy) {
  if constexpr (Degree == 3) {
    // Tested before anything is written, so a refused call leaves the parameters as they were.
    if (std::abs(c - f) > 1e-10) throw std::runtime_error("c and f are not similar");
    FisheyeCamera::setAffineTransform(c, 0.0, 0.0, c, cx, cy);
  } else {
    FisheyeCamera::setAffineTransform(c, 0.0, 0.0, c, cx, cy);
    initInverseDistortion();
  }
}

// The template bodies are defined in this source, so a further combination of degree and flags has
// to be instantiated here to link elsewhere.
template class FisheyeCameraFull<3, false>;
template class FisheyeCameraFull<3, true>;
template class FisheyeCameraFull<4, false>;
template class FisheyeCameraFull<4, true>;
template class FisheyeCameraSymmetric<3, false>;
template class FisheyeCameraSymmetric<3, true>;
template class FisheyeCameraSymmetric<4, false>;
template class FisheyeCameraSymmetric<4, true>;

}  // namespace velmora
