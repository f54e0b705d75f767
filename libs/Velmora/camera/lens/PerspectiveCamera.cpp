/*
 * Projects and back-projects points for a pinhole camera with zero, three or five distortion
 * coefficients, and supplies the errors and derivatives used to optimise its parameters. Forward
 * distortion is a closed formula; the inverse applies the same formula with fitted coefficients,
 * distorts the result again to measure the miss in pixels, and refines the point when the miss is
 * too large. The base class works from the coefficient count, while the derived classes add
 * construction, naming and cloning. Changing the focal length or a coefficient clears a validity
 * flag, and the next undistortion of a distorting model then refits.
 */
#include "Velmora/camera/lens/PerspectiveCamera.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "Velmora/camera/lens/OptimiseInverseRadialDist.h"
#include "Velmora/camera/lens/detail/PerspectiveDistortion.h"
#include "Velmora/camera/model/CameraBinReader.h"
#include "Velmora/camera/model/CameraBinWriter.h"

namespace velmora {
namespace {

// Focal length, principal point and five coefficients: the largest parameter vector, used to size
// the stack buffers in compJacsErr.
constexpr int kMaxParams = 8;
constexpr double kMinDepth = 1e-10;
constexpr double kSynchronisationTolerancePx = 0.5;
constexpr double kAcceptWithoutRefinementPx = 0.1;
constexpr double kAcceptAfterRefinementPx = 1.0;
// A record never holds more inverse coefficients than a model has; anything far above that is a
// corrupt count, which must not drive the reader through the rest of the stream.
constexpr int kMaxRecordCoefficients = 64;

constexpr int kIdFocal = 9, kIdCx = 10, kIdCy = 11, kIdRd1 = 12, kIdRd2 = 13, kIdRd3 = 14,
              kIdTd1 = 15, kIdTd2 = 16;

// Position of each of RD1, RD2, RD3, TD1, TD2 in the parameter vector of the distorting models.
constexpr std::size_t kCoefficientIndex[] = {1, 2, 5, 6, 7};

using Coefficients = std::array<double, 5>;

Eigen::Vector2d distort(const Eigen::Vector2d& p, const Coefficients& k) {
  Eigen::Vector2d d;
  detail::distortPoint(p.x(), p.y(), k.data(), d.x(), d.y());
  return d;
}

// Derivative of the distorted point by the undistorted one.
Eigen::Matrix2d distortionJacobian(double x, double y, const Coefficients& k) {
  const double r2 = x * x + y * y;
  const double radial = 1.0 + r2 * (k[0] + r2 * (k[1] + r2 * k[2]));
  // By the chain rule the derivative of radial by x is 2 x dRadial. With only RD1 = 0.1 at (0.5,
  // 0), radial is 1.025 and dRadial 0.1, so d(0, 0) = 1.025 + 0.05 = 1.075 and d(1, 1) = 1.025.
  const double dRadial = k[0] + r2 * (2.0 * k[1] + 3.0 * r2 * k[2]);  // by r2
  Eigen::Matrix2d d;
  d(0, 0) = radial + 2.0 * x * x * dRadial + 6.0 * k[4] * x + 2.0 * k[3] * y;
  d(0, 1) = 2.0 * x * y * dRadial + 2.0 * k[4] * y + 2.0 * k[3] * x;
  d(1, 0) = 2.0 * x * y * dRadial + 2.0 * k[3] * x + 2.0 * k[4] * y;
  d(1, 1) = radial + 2.0 * y * y * dRadial + 6.0 * k[3] * y + 2.0 * k[4] * x;
  return d;
}

// Derivatives of xd (row 0) and yd (row 1) by RD1, RD2, RD3, TD1, TD2.
Eigen::Matrix<double, 2, 5> coefficientJacobian(double x, double y) {
  const double r2 = x * x + y * y;
  Eigen::Matrix<double, 2, 5> d;
  d << x * r2, x * r2 * r2, x * r2 * r2 * r2, 2.0 * x * y, r2 + 2.0 * x * x,  //
      y * r2, y * r2 * r2, y * r2 * r2 * r2, r2 + 2.0 * y * y, 2.0 * x * y;
  return d;
}

}  // namespace

// Zero inverse coefficients make the inverse polynomial the identity, which is the starting point
// of the first fit. The parameter vector gets 3, 6 or 8 entries, and cxIndex() can be used here
// because the count is already set.
PerspectiveCamera::PerspectiveCamera(int distortionCount, double focal, double cx, double cy,
                                     int width, int height)
    : AbstractCamera(SensorModel::PERSPECTIVE, width, height),
      m_distortionCount(distortionCount),
      m_inverse(Eigen::VectorXd::Zero(distortionCount)) {
  m_params.assign(static_cast<std::size_t>(distortionCount == 0 ? 3 : 3 + distortionCount), 0.0);
  m_params[0] = focal;
  m_params[cxIndex()] = cx;
  m_params[cxIndex() + 1] = cy;
}

PerspectiveCamera::PerspectiveCamera(int distortionCount, int width, int height)
    : PerspectiveCamera(distortionCount, 0.0, 0.0, 0.0, width, height) {
  // The accessors are qualified because the constructor's parameters of the same names hide them.
  m_params[0] = m_params[cxIndex()] = static_cast<double>(AbstractCamera::width() / 2);
  m_params[cxIndex() + 1] = static_cast<double>(AbstractCamera::height() / 2);
}

void PerspectiveCamera::setFocal(double focal) {
  m_params[0] = focal;
  // Only the flag is cleared; the old coefficients stay as starting values for the next fit.
  m_inverseValid = false;
}

// Reads a full parameter vector, where the coefficients are split around cx and cy, and leaves
// zeros for those the model lacks, so that one five-term formula serves all models.
PerspectiveCamera::Coefficients PerspectiveCamera::coefficientsOf(const double* params) const {
  Coefficients k{};
  for (std::size_t i = 0; i < coefficientCount(); ++i) k[i] = params[kCoefficientIndex[i]];
  return k;
}

// Unlike coefficientsOf, this takes a contiguous array, which must hold at least m_distortionCount
// values.
PerspectiveCamera::Coefficients PerspectiveCamera::paddedCoefficients(
    const double* coefficients) const {
  Coefficients k{};
  std::copy(coefficients, coefficients + m_distortionCount, k.begin());
  return k;
}

void PerspectiveCamera::storeDistortion(const double* coefficients) {
  for (std::size_t i = 0; i < coefficientCount(); ++i) {
    m_params[kCoefficientIndex[i]] = coefficients[i];
  }
  m_inverseValid = false;
}

Eigen::VectorXd PerspectiveCamera::distortionParameters() const {
  const Coefficients k = ownCoefficients();
  // The map refers to the local array, but the return type makes a vector of its own before k goes
  // away.
  return Eigen::Map<const Eigen::VectorXd>(k.data(), m_distortionCount);
}

void PerspectiveCamera::distortHom(const Eigen::Vector2d& undistorted,
                                   Eigen::Vector2d& distorted) const {
  distorted = distort(undistorted, ownCoefficients());
}

bool PerspectiveCamera::undistortHom(const Eigen::Vector2d& distorted,
                                     Eigen::Vector2d& undistorted) const {
  if (m_distortionCount == 0) {
    undistorted = distorted;
    return true;
  }
  // The fit is delayed until a point needs it, so several parameter changes in a row cost one fit.
  if (!m_inverseValid) recalculateInverseDistortion();
  // The distorted point goes in as if it were undistorted: the inverse coefficients make the
  // forward formula run backwards. This is an estimate, which the next call checks and may refine.
  undistorted = distort(distorted, paddedCoefficients(m_inverse.data()));
  return optimizeUndistortion(distorted, undistorted);
}

// Returns squares, not signed differences: with a focal length of 1000 and e.x() = 0.002, the miss
// is 2 pixels and err[0] is 4. Because the solvers square residuals once more, large misses weigh
// heavily.
void PerspectiveCamera::compDistErr(const double* coefficients, double x, double y, double xd,
                                    double yd, double* err) const {
  if (m_distortionCount == 0) {
    err[0] = err[1] = 0.0;
    return;
  }
  const Eigen::Vector2d e =
      distort({x, y}, paddedCoefficients(coefficients)) - Eigen::Vector2d(xd, yd);
  const double f2 = getFocal() * getFocal();
  err[0] = f2 * e.x() * e.x();
  err[1] = f2 * e.y() * e.y();
}

void PerspectiveCamera::compDistJac(const double* coefficients, double x, double y, double xd,
                                    double yd, double* jac) const {
  const Eigen::Vector2d e =
      distort({x, y}, paddedCoefficients(coefficients)) - Eigen::Vector2d(xd, yd);
  const double f2 = getFocal() * getFocal();
  const Eigen::Matrix<double, 2, 5> d = coefficientJacobian(x, y);
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < m_distortionCount; ++k) {
      // Derivative of f2 e^2, that is 2 f2 e times the derivative of e. It vanishes together with
      // the error, so near a solution a full Gauss-Newton step only about halves the miss.
      jac[row * m_distortionCount + k] = 2.0 * f2 * e[row] * d(row, k);
    }
  }
}

void PerspectiveCamera::compPointUndistortErr(double x, double y, double xd, double yd,
                                              double* err) const {
  // The temporary array lives until the call returns, and compDistErr copies what it needs from
  // it. Without distortion both errors are zero, matching the zero derivative of
  // compPointUndistortJac.
  compDistErr(ownCoefficients().data(), x, y, xd, yd, err);
}

void PerspectiveCamera::compPointUndistortJac(double x, double y, double xd, double yd,
                                              double* jac) const {
  if (m_distortionCount == 0) {
    std::fill(jac, jac + 4, 0.0);
    return;
  }
  const Coefficients k = ownCoefficients();
  const Eigen::Vector2d e = distort({x, y}, k) - Eigen::Vector2d(xd, yd);
  const double f2 = getFocal() * getFocal();
  const Eigen::Matrix2d d = distortionJacobian(x, y, k);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) jac[row * 2 + col] = 2.0 * f2 * e[row] * d(row, col);
  }
}

// The order must agree with the columns of compJacsErr and the tables of internalPriorAcc, which
// carry no ids of their own. LEADING is a prefix of the full list, as leadingParameterCount()
// assumes.
std::vector<int> PerspectiveCamera::parameterOrdering(OptimIntType type) const {
  if (type == OptimIntType::NONE) return {};
  if (m_distortionCount == 0) {
    if (type == OptimIntType::LEADING) return {kIdFocal};
    return {kIdFocal, kIdCx, kIdCy};
  }
  std::vector<int> ids = {kIdFocal, kIdRd1, kIdRd2};
  if (type == OptimIntType::LEADING) return ids;
  ids.insert(ids.end(), {kIdCx, kIdCy, kIdRd3});
  if (m_distortionCount == 5) ids.insert(ids.end(), {kIdTd1, kIdTd2});
  return ids;
}

bool PerspectiveCamera::isSynchronized(const AbstractCamera& other) const {
  if (other.typeName() != typeName() || other.cameraName() != cameraName() ||
      other.width() != width() || other.height() != height()) {
    return false;
  }
  // The cast relies on the equal type names checked above.
  const auto& o = static_cast<const PerspectiveCamera&>(other);
  const auto close = [](double a, double b) {
    // A difference of exactly half a pixel passes, and one that is not a number fails.
    return std::abs(a - b) <= kSynchronisationTolerancePx;
  };
  if (!close(getFocal(), o.getFocal()) || !close(getCx(), o.getCx()) ||
      !close(getCy(), o.getCy())) {
    return false;
  }
  const Coefficients a = ownCoefficients(), b = o.ownCoefficients();
  for (std::size_t i = 0; i < coefficientCount(); ++i) {
    if (!(a[i] == b[i])) return false;
  }
  return true;
}

void PerspectiveCamera::initInverseDistortion() { recalculateInverseDistortion(); }

bool PerspectiveCamera::distortHom3d(const Eigen::Vector3d& point,
                                     Eigen::Vector2d& normalised) const {
  // Written as a negation so that a depth that is not a number is refused too, along with points
  // behind the camera.
  if (!(point.z() > kMinDepth)) return false;
  distortHom(point.head<2>() / point.z(), normalised);
  return true;
}

bool PerspectiveCamera::undistortHom3d(const Eigen::Vector2d& normalised,
                                       Eigen::Vector3d& ray) const {
  // A point that is not finite (from a zero focal length, say) has no ray, even where the
  // undistortion lets a non-number through.
  Eigen::Vector2d m;
  if (!normalised.allFinite() || !undistortHom(normalised, m) || !m.allFinite()) {
    ray.setZero();
    return false;
  }
  ray = Eigen::Vector3d(m.x(), m.y(), 1.0).normalized();
  return true;
}

void PerspectiveCamera::applyAffine(const Eigen::Vector2d& normalised,
                                    Eigen::Vector2d& pixel) const {
  pixel = getFocal() * normalised + Eigen::Vector2d(getCx(), getCy());
}

void PerspectiveCamera::applyInverseAffine(const Eigen::Vector2d& pixel,
                                           Eigen::Vector2d& normalised) const {
  // The inverse of applyAffine: with a focal length of 1000 and cx = 640, pixel column 1140
  // becomes 0.5.
  normalised = (pixel - Eigen::Vector2d(getCx(), getCy())) / getFocal();
}

// The error is the weighted observation minus the projection: with w = 1, u = 105 and a projected
// column of 103, eu is 2. The projection uses the values gathered from intParams, not the stored
// parameters. The depth must not be zero, and jIntV must be given whenever jIntU is, since only
// jIntU is tested.
void PerspectiveCamera::compJacsErr(const double* intParams, OptimIntType type, double u, double v,
                                    double w, const Eigen::Vector3d& pc,
                                    Eigen::Matrix<double, 2, 3>* jPoint, double* jIntU,
                                    double* jIntV, double& eu, double& ev) const {
  std::array<double, kMaxParams> values{};
  effectiveParameters(intParams, type, values.data());
  const double focal = values[0];
  const double cx = values[cxIndex()], cy = values[cxIndex() + 1];
  const Coefficients k = coefficientsOf(values.data());

  const double x = pc.x() / pc.z(), y = pc.y() / pc.z();
  const Eigen::Vector2d d = distort({x, y}, k);
  eu = -(focal * d.x() + cx - u) * w;
  ev = -(focal * d.y() + cy - v) * w;

  // The projection enters the error with a minus sign, so both common factors of the derivatives
  // are negative.
  const double bigW = -w, bigF = -focal * w;
  if (jIntU != nullptr && type != OptimIntType::NONE) {
    // Columns in parameter-vector order, which is also the order of parameterOrdering().
    const int count = type == OptimIntType::LEADING ? leadingParameterCount() : parameterCount();
    const Eigen::Matrix<double, 2, 5> dk = coefficientJacobian(x, y);
    // Filled at parameter-vector positions, so copying the first count entries yields either the
    // leading block or the whole row. The assignments below cover slots 0 to 2, 0 to 5 or 0 to 7,
    // depending on the model.
    double du[kMaxParams], dv[kMaxParams];
    du[0] = bigW * d.x();
    dv[0] = bigW * d.y();
    du[cxIndex()] = bigW;
    dv[cxIndex()] = 0.0;
    du[cxIndex() + 1] = 0.0;
    dv[cxIndex() + 1] = bigW;
    for (int i = 0; i < m_distortionCount; ++i) {
      du[kCoefficientIndex[i]] = bigF * dk(0, i);
      dv[kCoefficientIndex[i]] = bigF * dk(1, i);
    }
    std::copy(du, du + count, jIntU);
    std::copy(dv, dv + count, jIntV);
  }
  if (jPoint != nullptr) {
    const double z = pc.z();
    Eigen::Matrix<double, 2, 3> p;
    // Derivative of (X / Z, Y / Z) by the point; the product below chains it with the distortion
    // and the focal length. For (1, 2, 4) the rows are (0.25, 0, -0.0625) and (0, 0.25, -0.125).
    p << 1.0 / z, 0.0, -pc.x() / (z * z), 0.0, 1.0 / z, -pc.y() / (z * z);
    *jPoint = bigF * distortionJacobian(x, y, k) * p;
  }
}

// Entries follow parameterOrdering(), so in the six-value table positions 3 and 4 belong to cx and
// cy. The caller's array must hold as many values as that ordering has ids; NONE writes nothing.
void PerspectiveCamera::internalPriorAcc(double* accuracies, OptimIntType type) const {
  static const std::vector<double> kNone = {1000}, kNoneAll = {1000, 1000, 1000};
  static const std::vector<double> kLeading = {1000, 1, 1};
  static const std::vector<double> kRadialAll = {1000, 1, 1, 1000, 1000, 1};
  static const std::vector<double> kFullAll = {10000, 1, 1, 100000, 100000, 1, 1, 1};
  // Parentheses matter: this is eight values of 1000, whereas braces would give the two values 8
  // and 1000.
  static const std::vector<double> kFullPrior(8, 1000.0);
  const std::vector<double>* table = nullptr;
  switch (type) {
    case OptimIntType::NONE:
      return;
    case OptimIntType::LEADING:
      table = m_distortionCount == 0 ? &kNone : &kLeading;
      break;
    case OptimIntType::ALL:
      table = m_distortionCount == 0 ? &kNoneAll : m_distortionCount == 3 ? &kRadialAll : &kFullAll;
      break;
    case OptimIntType::ALL_PRIOR:
      // Differs from ALL only for the five-coefficient model.
      table = m_distortionCount == 0   ? &kNoneAll
              : m_distortionCount == 3 ? &kRadialAll
                                       : &kFullPrior;
      break;
  }
  if (table) std::copy(table->begin(), table->end(), accuracies);
}

void PerspectiveCamera::readBin(CameraBinReader& reader) {
  // Values read here only seed the next fit, so the flag stays cleared on every path.
  m_inverseValid = false;
  const int version = reader.version();
  // Records before version 3 have no count. In version 3 the count is read to move past it, and
  // the choice below goes by the model's name.
  const int count = version >= 3 ? reader.readInt() : 0;
  if (version < 4) {
    if (typeName() == "PerspectiveCamera5") reader.readDoubles(m_inverse.data(), 5);
    return;
  }
  // Must come before the reads: it also keeps the count within the scratch array.
  if (count < 0 || count > kMaxRecordCoefficients) {
    throw std::runtime_error("error reading camera: invalid number of inverse distortion values");
  }
  if (count == 0) return;
  if (count == m_distortionCount) {
    reader.readDoubles(m_inverse.data(), static_cast<std::size_t>(count));
    return;
  }
  // A count that differs from the model's is read and dropped, which leaves the reader just behind
  // the record and the present coefficients unchanged.
  double scratch[kMaxRecordCoefficients];
  reader.readDoubles(scratch, static_cast<std::size_t>(count));
}

// Writes the count even when it is zero, because readBin expects one from version 3 on. The
// validity flag is not written, so a camera read back fits again.
void PerspectiveCamera::writeBin(CameraBinWriter& writer) const {
  writer.writeInt(m_distortionCount);
  if (m_distortionCount >= 1) {
    writer.writeDoubles(m_inverse.data(), static_cast<std::size_t>(m_distortionCount));
  }
}

void PerspectiveCamera::print(std::ostream& os) const {
  AbstractCamera::print(os);
  if (m_distortionCount > 0) {
    os << " iParams:";
    for (int i = 0; i < m_distortionCount; ++i) os << " " << m_inverse[i];
  }
  os << " focal: " << getFocal() << " cx/cy: " << getCx() << " " << getCy();
  const Coefficients k = ownCoefficients();
  if (m_distortionCount >= 3) os << " rd: " << k[0] << " " << k[1] << " " << k[2];
  if (m_distortionCount == 5) os << " td: " << k[3] << " " << k[4];
}

void PerspectiveCamera::setInverseDistortionParams(const Eigen::VectorXd& coefficients) const {
  // paddedCoefficients later reads m_distortionCount values from m_inverse, so a vector of another
  // length must not get in.
  if (coefficients.size() != m_distortionCount) {
    throw std::logic_error(
        "Cannot initialize a " + typeName() + " with " + std::to_string(coefficients.size()) +
        " distortion parameters (required: " + std::to_string(m_distortionCount) + ").");
  }
  m_inverse = coefficients;
  m_inverseValid = true;
}

// The fit hands its result back through setInverseDistortionParams, which also sets the flag.
// Without distortion the flag stays false, which does no harm because undistortHom returns before
// testing it.
void PerspectiveCamera::recalculateInverseDistortion() const {
  if (m_distortionCount < 1) return;
  OptimiseInverseRadialDist(this).compute();
}

bool PerspectiveCamera::optimizeUndistortion(const Eigen::Vector2d& distorted,
                                             Eigen::Vector2d& undistorted) const {
  const double focal = getFocal();
  // Holds the point by reference, so the second call measures the refined one. With a focal length
  // of 1000, a normalised miss of 0.00005 is 0.05 pixel and is accepted at once, while 0.0005 is
  // 0.5 pixel and goes to refinement.
  const auto missPx = [&] {
    Eigen::Vector2d d;
    distortHom(undistorted, d);
    return focal * (distorted - d).norm();
  };
  // A miss that is not a number counts as within both thresholds.
  if (!(missPx() >= kAcceptWithoutRefinementPx)) return true;
  undoDistortLevenbergMarquardtHom(distorted, undistorted);
  if (!(missPx() >= kAcceptAfterRefinementPx)) return true;
  undistorted = {-1.0, -1.0};
  return false;
}

void PerspectiveCamera::undoDistortLevenbergMarquardtHom(const Eigen::Vector2d& distorted,
                                                         Eigen::Vector2d& undistorted) const {
  // The solver keeps a reference to undistorted, reads its start from it and overwrites it at the
  // end, so nothing needs to be returned.
  OptimiseRadialDistPoint(this, distorted, undistorted).compute();
}

PerspectiveCamera0::PerspectiveCamera0(int width, int height)
    : PerspectiveCamera(0, width, height) {}

PerspectiveCamera0::PerspectiveCamera0(double focal, double cx, double cy, int width, int height)
    : PerspectiveCamera(0, focal, cx, cy, width, height) {}

std::shared_ptr<AbstractCamera> PerspectiveCamera0::clone() const {
  // The copy takes the inverse coefficients and their flag along, so a fitted camera need not be
  // fitted again after cloning.
  return std::make_shared<PerspectiveCamera0>(*this);
}

const std::string& PerspectiveCamera0::typeName() const {
  static const std::string kName = "PerspectiveCamera0";
  return kName;
}

PerspectiveCamera3::PerspectiveCamera3(int width, int height)
    : PerspectiveCamera(3, width, height) {}

PerspectiveCamera3::PerspectiveCamera3(double focal, double cx, double cy, double rd1, double rd2,
                                       double rd3, int width, int height)
    : PerspectiveCamera(3, focal, cx, cy, width, height) {
  // Runs after the base constructor has sized the parameter vector, which storeDistortion writes
  // into.
  setDistortionParameters(rd1, rd2, rd3);
}

std::shared_ptr<AbstractCamera> PerspectiveCamera3::clone() const {
  return std::make_shared<PerspectiveCamera3>(*this);
}

const std::string& PerspectiveCamera3::typeName() const {
  static const std::string kName = "PerspectiveCamera3";
  return kName;
}

void PerspectiveCamera3::setDistortionParameters(double rd1, double rd2, double rd3) {
  // storeDistortion reads as many values as the model has coefficients, so the array length must
  // match the count passed to the base constructor.
  const double k[] = {rd1, rd2, rd3};
  storeDistortion(k);
}

PerspectiveCamera5::PerspectiveCamera5(int width, int height)
    : PerspectiveCamera(5, width, height) {}

PerspectiveCamera5::PerspectiveCamera5(double focal, double cx, double cy, double rd1, double rd2,
                                       double rd3, double td1, double td2, int width, int height)
    : PerspectiveCamera(5, focal, cx, cy, width, height) {
  setDistortionParameters(rd1, rd2, rd3, td1, td2);
}

std::shared_ptr<AbstractCamera> PerspectiveCamera5::clone() const {
  return std::make_shared<PerspectiveCamera5>(*this);
}

const std::string& PerspectiveCamera5::typeName() const {
  // readBin compares against this exact text for records before version 4, so changing it would
  // stop their coefficients from being read.
  static const std::string kName = "PerspectiveCamera5";
  return kName;
}

void PerspectiveCamera5::setDistortionParameters(double rd1, double rd2, double rd3, double td1,
                                                 double td2) {
  // Radial terms come first, then tangential ones, in the order of kCoefficientIndex.
  const double k[] = {rd1, rd2, rd3, td1, td2};
  storeDistortion(k);
}

}  // namespace velmora
