#include "Meridane/stitching/include/stitching/ImageProjection.h"

#include <cmath>
#include <limits>

#include <Eigen/Geometry>

#include "Meridane/cameralens/Projection.h"

namespace quarn::stitching {
namespace {

const Eigen::Vector2d kNowhere =
    Eigen::Vector2d::Constant(std::numeric_limits<double>::quiet_NaN());

// The conjugate over the squared norm; the zero quaternion for a zero one.
Eigen::Quaterniond inverseOf(const Eigen::Quaterniond& q) {
  const double squared = q.squaredNorm();
  if (!(squared > 0.0)) return Eigen::Quaterniond(0.0, 0.0, 0.0, 0.0);
  const Eigen::Quaterniond conjugate = q.conjugate();
  return Eigen::Quaterniond(conjugate.coeffs() / squared);
}

// d + 2w (u x d) + u x (2 (u x d)), as is for a quaternion that is not a unit one.
Eigen::Vector3d rotate(const Eigen::Quaterniond& q, const Eigen::Vector3d& d) {
  const Eigen::Vector3d u = q.vec();
  const Eigen::Vector3d t = 2.0 * u.cross(d);
  return d + q.w() * t + u.cross(t);
}

Eigen::Vector2d projectThroughLens(const geocamera::RigGeometry& geometry,
                                   const Eigen::Quaterniond& inverseOrientation,
                                   const Eigen::Vector3d& center, const Eigen::Vector3d& point) {
  const Eigen::Vector3d d = rotate(inverseOrientation, point - center);
  // a point behind the camera would come out mirrored into the image
  if (!(d.z() > 0.0)) return kNowhere;
  Eigen::Vector2d pixel;
  cameralens::project(geometry.lensType, geometry.lensParameters, d / d.z(), pixel);
  return pixel;
}

// The pinhole projection of the capture, by the inverse of its orientation.
Eigen::Vector2d projectPinhole(const geocamera::GeolocatedCamera& camera,
                               const Eigen::Quaterniond& inverseOrientation,
                               const Eigen::Vector2d& imageCenter, const Eigen::Vector3d& point) {
  const Eigen::Vector3d d = rotate(inverseOrientation, point - camera.adjustedLocation());
  if (!(d.z() > 0.0)) return kNowhere;
  return camera.focalLength() * Eigen::Vector2d(d.x() / d.z(), d.y() / d.z()) + imageCenter;
}

}  // namespace

CaptureProjector::CaptureProjector(const geocamera::GeolocatedCamera& camera)
    : m_camera(&camera),
      m_inverseOrientation(inverseOf(camera.adjustedOrientation())),
      m_imageCenter(camera.imageCenter().cast<double>()),
      m_motion(camera.rollingShutterParameters()) {
  for (int axis = 0; axis < 3; ++axis)
    m_inverseRotation.col(axis) = rotate(m_inverseOrientation, Eigen::Vector3d::Unit(axis));
  const Eigen::Quaterniond& q = camera.adjustedOrientation();
  for (const geocamera::RigGeometry& geometry : camera.getGeometries()) {
    const Eigen::Quaterniond relative(geometry.rigRelativeRotation);
    m_bands.push_back({&geometry, inverseOf(q * inverseOf(relative)),
                       camera.adjustedLocation() - rotate(q, geometry.rigRelativeTranslation)});
  }
}

Eigen::Vector2d CaptureProjector::toCapture(const Eigen::Vector3d& point) const {
  return projectPinhole(*m_camera, m_inverseOrientation, m_imageCenter, point);
}

bool CaptureProjector::mayLandOnCapture(const Eigen::Vector3d& point) const {
  // The matrix and the quaternion differ by a few units in the last place of |d|, which moves
  // x / z by about 1e-15 / (z / |d|)^2: with z above a thousandth of |d|, a billionth of the
  // focal length, far less than the margin. Points nearer the image plane are left to toCapture.
  constexpr double kMarginPx = 1.0;
  constexpr double kLeastDepth = 1e-3;
  const Eigen::Vector3d d = m_inverseRotation * (point - m_camera->adjustedLocation());
  // |z| against a thousandth of |d|, squared
  const bool clearOfPlane = d.z() * d.z() > kLeastDepth * kLeastDepth * d.squaredNorm();
  if (!(clearOfPlane && d.z() > 0.0)) return !(clearOfPlane && d.z() < 0.0);
  const double f = m_camera->focalLength();
  const double x = f * (d.x() / d.z()) + m_imageCenter.x();
  const double y = f * (d.y() / d.z()) + m_imageCenter.y();
  // rounding half away from zero keeps [-0.5, size - 0.5) on the capture
  const auto cols = static_cast<double>(m_camera->cols());
  const auto rows = static_cast<double>(m_camera->rows());
  return !(x < -0.5 - kMarginPx || x > cols - 0.5 + kMarginPx || y < -0.5 - kMarginPx ||
           y > rows - 0.5 + kMarginPx);
}

Eigen::Vector2d CaptureProjector::toBand(std::size_t band, const Eigen::Vector3d& point) const {
  const BandCamera& camera = m_bands[band];
  const geocamera::RigGeometry& geometry = *camera.geometry;
  if (!m_motion)
    return projectThroughLens(geometry, camera.inverseOrientation, camera.center, point);

  // The centre moves along the motion during read-out, row y being read at 2 y / (H - 1) - 1:
  // the read-out times projected from both ends of the read-out close in on the point's row.
  const Eigen::Vector3d& motion = *m_motion;
  const double lastRow = static_cast<double>(geometry.dimensions.numRows() - 1);
  double early = -1.0;
  double late = 1.0;
  Eigen::Vector2d earlyPixel = kNowhere;
  Eigen::Vector2d latePixel = kNowhere;
  for (int iteration = 0; iteration < 10; ++iteration) {
    earlyPixel = projectThroughLens(geometry, camera.inverseOrientation,
                                    camera.center + early * motion, point);
    latePixel = projectThroughLens(geometry, camera.inverseOrientation,
                                   camera.center + late * motion, point);
    early = 2.0 * earlyPixel.y() / lastRow - 1.0;
    late = 2.0 * latePixel.y() / lastRow - 1.0;
    if (std::abs(earlyPixel.y() - latePixel.y()) < 1e-5) break;
  }
  if (!(std::abs(late - early) <= 0.1)) return kNowhere;
  return (earlyPixel + latePixel) / 2.0;
}

bool CaptureProjector::bandSeesCaptureRays(std::size_t band) const {
  return !m_motion && m_bands[band].center == m_camera->adjustedLocation();
}

Eigen::Vector2d CaptureProjector::capturePixelToBand(std::size_t band,
                                                     const Eigen::Vector2d& capturePixel) const {
  const BandCamera& camera = m_bands[band];
  const Eigen::Vector2d normalised = (capturePixel - m_imageCenter) / m_camera->focalLength();
  const Eigen::Vector3d ray = rotate(m_camera->adjustedOrientation(), normalised.homogeneous());
  const Eigen::Vector3d d = rotate(camera.inverseOrientation, ray);
  if (!(d.z() > 0.0)) return kNowhere;
  Eigen::Vector2d pixel;
  cameralens::project(camera.geometry->lensType, camera.geometry->lensParameters, d / d.z(), pixel);
  return pixel;
}

bool CaptureProjector::toImages(const Eigen::Vector3d& point, Eigen::Vector2d& capturePixel,
                                std::vector<Eigen::Vector2d>& bandPixels) const {
  capturePixel = toCapture(point);
  return toBandImages(point, bandPixels);
}

bool CaptureProjector::toBandImages(const Eigen::Vector3d& point,
                                    std::vector<Eigen::Vector2d>& bandPixels) const {
  bandPixels.resize(m_bands.size());
  bool inside = true;
  for (std::size_t band = 0; band < m_bands.size(); ++band) {
    bandPixels[band] = toBand(band, point);
    inside = inside && insideBandImage(bandPixels[band], m_bands[band].geometry->dimensions);
  }
  return inside;
}

Eigen::Vector2d projectToCapture(const geocamera::GeolocatedCamera& camera,
                                 const Eigen::Vector3d& point) {
  return projectPinhole(camera, inverseOf(camera.adjustedOrientation()),
                        camera.imageCenter().cast<double>(), point);
}

Eigen::Vector2d projectToBand(const geocamera::GeolocatedCamera& camera, std::size_t band,
                              const Eigen::Vector3d& point) {
  return CaptureProjector(camera).toBand(band, point);
}

bool projectToImages(const geocamera::GeolocatedCamera& camera, const Eigen::Vector3d& point,
                     Eigen::Vector2d& capturePixel, std::vector<Eigen::Vector2d>& bandPixels) {
  return CaptureProjector(camera).toImages(point, capturePixel, bandPixels);
}

}  // namespace quarn::stitching
