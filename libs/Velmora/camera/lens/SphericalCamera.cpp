/*
 * Maps camera-frame points to panorama pixels through longitude and latitude, and computes the
 * weighted reprojection error with its derivative by the point. The scales and the centre are
 * derived from the current image size at each call, so a resize needs no further update.
 * compJacsErr takes the analytic path; the automatic one evaluates the same sphericalResidual
 * template. A change to that residual reaches the automatic derivatives by itself, but the
 * analytic ones must be edited to match.
 */
#include "Velmora/camera/lens/SphericalCamera.h"

#include <ceres/jet.h>

#include <cmath>

namespace velmora {
namespace {

constexpr double kOneOverTwoPi = 0.15915494309189535;
constexpr double kOneOverPi = 0.3183098861837907;
constexpr double kSynchronisationTolerancePx = 0.5;

double scalarPart(double value) { return value; }

template <int N>
double scalarPart(const ceres::Jet<double, N>& value) {
  return value.a;
}

// Horizontal pixel difference wrapped into [-W/2, W/2) for dx >= -1.5 W. The wrap shifts by a
// whole number of panorama widths, so it counts as the identity for derivatives.
template <typename T>
T wrapHorizontal(const T& dx, double width) {
  const double plain = scalarPart(dx);
  // std::fmod keeps the sign of its dividend, so 1.5 widths are added first to make it
  // non-negative. With width 8000 and a difference of 7990, fmod(19990, 8000) = 3990, and
  // subtracting 4000 gives -10.
  const double wrapped = std::fmod(plain + 1.5 * width, width) - width / 2.0;
  return dx + (wrapped - plain);
}

// The residual, and the wrapped horizontal difference it was made from.
template <typename T>
void sphericalResidual(const Eigen::Matrix<T, 3, 1>& pc, double u, double v, double w, double width,
                       double height, double kx, double ky, T& eu, T& ev, T& dxw) {
  using std::asin;
  using std::atan2;
  using std::sqrt;
  const T r = pc.norm();
  const T longitude = atan2(pc.x(), pc.z());
  const T latitude = asin(pc.y() / r);
  const T cosLatitude = sqrt(1.0 - (pc.y() / r) * (pc.y() / r));
  dxw = wrapHorizontal<T>(kx * longitude + width / 2.0 - u, width);
  // A column step covers less of the sphere away from the equator, so the horizontal error shrinks
  // with the cosine of the point's latitude: at 60 degrees, 10 pixels count as 5. The minus sign
  // turns projection minus observation into observation minus projection.
  eu = -w * dxw * cosLatitude;
  ev = -w * (height / 2.0 + ky * latitude - v);
}

}  // namespace

SphericalCamera::SphericalCamera(int width, int height)
    : AbstractCamera(SensorModel::SPHERICAL, width, height) {}

std::shared_ptr<AbstractCamera> SphericalCamera::clone() const {
  return std::make_shared<SphericalCamera>(*this);
}

const std::string& SphericalCamera::typeName() const {
  static const std::string kName = "SphericalCamera";
  return kName;
}

// Pixels per radian of longitude; it equals ky() when the width is twice the height.
double SphericalCamera::kx() const { return kOneOverTwoPi * width(); }

double SphericalCamera::ky() const { return kOneOverPi * height(); }

// The base class's getErrorMeasureScalingFactor returns this value, so error measures scale with
// the image width.
double SphericalCamera::getFocal() const { return width(); }

double SphericalCamera::getCx() const { return width() / 2.0; }

double SphericalCamera::getCy() const { return height() / 2.0; }

bool SphericalCamera::isSynchronized(const AbstractCamera& other) const {
  const auto* o = dynamic_cast<const SphericalCamera*>(&other);
  if (o == nullptr || o->cameraName() != cameraName()) return false;
  const auto close = [](double a, double b) {
    return std::abs(a - b) <= kSynchronisationTolerancePx;
  };
  // The centres set the tighter limit: widths 8000 and 8001 differ by 0.5 in getCx() and pass,
  // while 8000 and 8002 differ by 1 and fail.
  return close(kx(), o->kx()) && close(ky(), o->ky()) && close(getCx(), o->getCx()) &&
         close(getCy(), o->getCy());
}

bool SphericalCamera::distortHom3d(const Eigen::Vector3d& p, Eigen::Vector2d& m) const {
  // Both angles ignore the length of p, so points along one ray share a result, including those
  // behind the camera.
  m = {std::atan2(p.x(), p.z()), std::asin(p.y() / p.norm())};
  return true;
}

bool SphericalCamera::undistortHom3d(const Eigen::Vector2d& m, Eigen::Vector3d& ray) const {
  ray = {std::sin(m.x()) * std::cos(m.y()), std::sin(m.y()), std::cos(m.x()) * std::cos(m.y())};
  return true;
}

void SphericalCamera::applyAffine(const Eigen::Vector2d& m, Eigen::Vector2d& pixel) const {
  // In an image 8000 wide, a longitude of pi / 2 lands at 4000 + 2000 = 6000.
  pixel = {getCx() + kx() * m.x(), getCy() + ky() * m.y()};
}

void SphericalCamera::applyInverseAffine(const Eigen::Vector2d& pixel, Eigen::Vector2d& m) const {
  m = {(pixel.x() - getCx()) / kx(), (pixel.y() - getCy()) / ky()};
}

void SphericalCamera::compJacsErr(const double* intParams, OptimIntType type, double u, double v,
                                  double w, const Eigen::Vector3d& pc,
                                  Eigen::Matrix<double, 2, 3>* jPoint, double* jIntU, double* jIntV,
                                  double& eu, double& ev) const {
  compJacsErrManual(intParams, type, u, v, w, pc, jPoint, jIntU, jIntV, eu, ev);
}

void SphericalCamera::compJacsErrManual(const double*, OptimIntType, double u, double v, double w,
                                        const Eigen::Vector3d& pc,
                                        Eigen::Matrix<double, 2, 3>* jPoint, double*, double*,
                                        double& eu, double& ev) const {
  double dxw = 0.0;
  // The errors are written even when no derivative is requested; dxw is kept because the
  // derivative of eu needs it.
  sphericalResidual<double>(pc, u, v, w, width(), height(), kx(), ky(), eu, ev, dxw);
  if (jPoint == nullptr) return;
  const double r = pc.norm();
  const double latitude = std::asin(pc.y() / r);
  const double sinLat = std::sin(latitude);
  const double cosLat = std::sqrt(1.0 - (pc.y() / r) * (pc.y() / r));
  const double xz2 = pc.x() * pc.x() + pc.z() * pc.z();
  // Requires x and z not both zero, as xz2 and cosLat are divisors here and in dLatitude.
  const Eigen::RowVector3d dLongitude(pc.z() / xz2, 0.0, -pc.x() / xz2);
  const Eigen::RowVector3d dLatitude(-sinLat * pc.x() / (r * r * cosLat), cosLat / r,
                                     -sinLat * pc.z() / (r * r * cosLat));
  // Product rule on -w * dxw * cosLat: the first term moves the longitude, the second changes the
  // cosine factor. The wrap adds a constant and so contributes nothing.
  jPoint->row(0) = -w * kx() * cosLat * dLongitude + w * dxw * sinLat * dLatitude;
  jPoint->row(1) = -w * ky() * dLatitude;
}

void SphericalCamera::compJacsErrJet(const double*, OptimIntType, double u, double v, double w,
                                     const Eigen::Vector3d& pc, Eigen::Matrix<double, 2, 3>* jPoint,
                                     double*, double*, double& eu, double& ev) const {
  using Jet = ceres::Jet<double, 3>;
  // Each coordinate seeds its own derivative slot, so ju.v and jv.v come out ordered x, y, z like
  // the columns of jPoint.
  const Eigen::Matrix<Jet, 3, 1> p(Jet(pc.x(), 0), Jet(pc.y(), 1), Jet(pc.z(), 2));
  Jet ju, jv, dxw;
  sphericalResidual<Jet>(p, u, v, w, width(), height(), kx(), ky(), ju, jv, dxw);
  eu = ju.a;
  ev = jv.a;
  if (jPoint != nullptr) {
    jPoint->row(0) = ju.v.transpose();
    jPoint->row(1) = jv.v.transpose();
  }
}

}  // namespace velmora
