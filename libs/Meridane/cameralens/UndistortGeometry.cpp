/*
 * Sizes an undistorted image and maps pixels between it and the distorted source. getExtent
 * back-projects the source border to find the rectangle the output can show, estimateArea projects
 * that rectangle back to count the source pixels it covers, and getOutputParametersWithArea turns
 * both into a focal length and size. distortPixel then needs that focal length and the matching
 * centre to find the source position of an output pixel. The functions share no state; results
 * travel through the reference parameters.
 */
#include "Meridane/cameralens/UndistortGeometry.h"

#include "Meridane/cameralens/Projection.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <array>
#include <cmath>

namespace quarn::undistort {

namespace {

using cameralens::CameraParameters;
using cameralens::CameraType;

constexpr long kBorderStepPx = 8;
// The far border is sampled just inside it, so that it belongs to the image.
constexpr double kFarBorderOffset = 1e-9;
constexpr double kSmallestExtent = 1e-15;

// Signed area: the sign follows the winding of a, b, c, so callers that want a size take the
// absolute value.
double triangleArea(Eigen::Vector2d const& a, Eigen::Vector2d const& b, Eigen::Vector2d const& c) {
  return ((b.y() - c.y()) * a.x() + (c.y() - a.y()) * b.x() + (a.y() - b.y()) * c.x()) / 2.0;
}

}  // namespace

bool iterateTowardsPrincipalPoint(Eigen::Vector2d const& start, CameraType type,
                                  CameraParameters<double> const& params, Eigen::Matrix3d const& M,
                                  Eigen::Vector2d& out) {
  const Eigen::Vector2d& principal = params.principalPoint;
  const double cx = principal.x();
  // The negated comparison also rejects NaN. Passing it ensures at least one sample and a non-zero
  // divisor for the step.
  if (!(cx >= 1.0) || !std::isfinite(cx)) {
    return false;
  }
  const long samples = static_cast<long>(cx);
  // The step leads away from the principal point: a start whose own back-projection is not
  // usable can only be matched by points farther out on its line.
  const Eigen::Vector2d step = (start - principal) / cx;
  // The first sample is the start itself. With cx = 2000 and a start at x = 0, the step is -1 px
  // in x, so the samples run from x = 0 to x = -1999.
  Eigen::Vector2d p = start;
  for (long i = 0; i < samples; ++i, p += step) {
    Eigen::Vector3d ray;
    if (!cameralens::inverseProject(type, params, p, ray)) {
      continue;
    }
    const Eigen::Vector2d u(ray.x() / ray.z(), ray.y() / ray.z());
    out = u;
    // The test applies to the camera's plane, before M, so the point returned may lie outside the
    // unit square once rotated. NaN coordinates fail it and the walk goes on.
    if (u.x() > -1.0 && u.x() < 1.0 && u.y() > -1.0 && u.y() < 1.0) {
      const Eigen::Vector3d w = M * u.homogeneous();
      out = w.hnormalized();
      return true;
    }
  }
  return false;
}

void getExtent(image::Dimensions dims, CameraType type, CameraParameters<double> const& params,
               Eigen::Matrix3d const& R, Eigen::Vector2d& inscribed,
               Eigen::Vector2d& circumscribed) {
  inscribed = Eigen::Vector2d::Ones();
  circumscribed = Eigen::Vector2d::Zero();
  // R takes output rays to camera rays, so border rays found in the camera frame need its inverse.
  const Eigen::Matrix3d outputFromCamera = R.inverse();
  const long rows = dims.numRows();
  const long cols = dims.numCols();
  const double lastRow = static_cast<double>(rows) - kFarBorderOffset;
  const double lastCol = static_cast<double>(cols) - kFarBorderOffset;

  // Each found border point widens the circumscribed extent and narrows the inscribed one
  // along the axes for which it bounds the image.
  const auto walk = [&](Eigen::Vector2d const& start, bool boundsX, bool boundsY) {
    Eigen::Vector2d p;
    if (!iterateTowardsPrincipalPoint(start, type, params, outputFromCamera, p)) {
      return;
    }
    // Extents are symmetric about the origin, so the side nearer to it decides the inscribed one:
    // borders at x = -0.70 and 0.65 give 0.65 inscribed and 0.70 circumscribed.
    const Eigen::Vector2d magnitude = p.cwiseAbs();
    circumscribed = circumscribed.cwiseMax(magnitude);
    if (boundsX) {
      inscribed.x() = std::min(inscribed.x(), magnitude.x());
    }
    if (boundsY) {
      inscribed.y() = std::min(inscribed.y(), magnitude.y());
    }
  };

  // The top and bottom borders limit only y. Their middle points have x near 0 and would collapse
  // the inscribed width if they counted for x.
  for (long x = 0; x < cols; x += kBorderStepPx) {
    walk({static_cast<double>(x), 0.0}, false, true);
    walk({static_cast<double>(x), lastRow}, false, true);
  }
  for (long y = 0; y < rows; y += kBorderStepPx) {
    walk({0.0, static_cast<double>(y)}, true, false);
    walk({lastCol, static_cast<double>(y)}, true, false);
  }
  // The loops start at 0 and together cover the corner (0, 0) for both axes. The far corners need
  // their own calls, as steps of 8 need not land on the last row or column, and a loop sets one
  // axis only.
  walk({lastCol, 0.0}, true, true);
  walk({0.0, lastRow}, true, true);
  walk({lastCol, lastRow}, true, true);
}

Eigen::Vector2d getMinExtent(CameraType type, CameraParameters<double> const& params,
                             image::Dimensions const& dims, Eigen::Matrix3d const& R,
                             double margin) {
  Eigen::Vector2d inscribed;
  Eigen::Vector2d circumscribed;
  getExtent(dims, type, params, R, inscribed, circumscribed);
  // A margin of 1 leaves a zero extent, which getOutputParametersWithArea rejects.
  return inscribed * (1.0 - margin);
}

void estimateArea(CameraType type, CameraParameters<double> const& params,
                  Eigen::Vector2d const& extent, Eigen::Matrix3d const& R, double& area) {
  const double hx = extent.x();
  const double hy = extent.y();
  // The points must follow the outline in order, since neighbours form the triangles below. Edge
  // midpoints let the polygon follow edges that distortion bends.
  const std::array<Eigen::Vector2d, 8> outline = {
      Eigen::Vector2d(-hx, -hy), Eigen::Vector2d(0.0, -hy), Eigen::Vector2d(hx, -hy),
      Eigen::Vector2d(hx, 0.0),  Eigen::Vector2d(hx, hy),   Eigen::Vector2d(0.0, hy),
      Eigen::Vector2d(-hx, hy),  Eigen::Vector2d(-hx, 0.0)};
  std::array<Eigen::Vector2d, 8> source;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    cameralens::project(type, params, R * outline[i].homogeneous(), source[i]);
  }
  area = 0.0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    // The modulo closes the fan by joining the last point to the first; the absolute value makes
    // the sum independent of the winding direction.
    area +=
        std::abs(triangleArea(params.principalPoint, source[i], source[(i + 1) % source.size()]));
  }
}

bool getOutputParametersWithArea(image::Dimensions const& dims, double area,
                                 Eigen::Vector2d const& extent, double& focal,
                                 image::Dimensions& outDims) {
  const double hx = extent.x();
  const double hy = extent.y();
  // Written to also reject a NaN extent.
  if (!(hx >= kSmallestExtent) || !(hy >= kSmallestExtent)) {
    return false;
  }
  // The size limits come first so that a NaN area falls back to them.
  const double scale =
      std::min(std::min(static_cast<double>(dims.numCols()) / hx, std::sqrt(area / (hx * hy))),
               static_cast<double>(dims.numRows()) / hy);
  // The output has scale * hx columns across a width of 2 * hx, so the focal length is scale / 2.
  // For a 3000 x 4000 source, extent (0.8, 0.6) and area 3e6, scale is 2500, giving focal 1250 and
  // 1500 rows x 2000 columns.
  focal = scale * hx / (2.0 * hx);
  // Adding 0.5 before the cast rounds to the nearest pixel; a very small area can therefore give a
  // size of 0 with a true result.
  outDims =
      image::Dimensions(static_cast<long>(scale * hy + 0.5), static_cast<long>(scale * hx + 0.5));
  return true;
}

void distortPixel(CameraType type, CameraParameters<double> const& params, double focal,
                  Eigen::Vector2d const& centre, Eigen::Matrix3d const& R,
                  Eigen::Vector2d const& pixel, Eigen::Vector2d& source) {
  // focal must not be 0. A pixel at the centre gives the ray (0, 0, 1), which R turns into the
  // camera frame before projection.
  const Eigen::Vector2d d = (pixel - centre) / focal;
  cameralens::project(type, params, R * d.homogeneous(), source);
}

bool undistortPixelToProjectedSpace(CameraType type, CameraParameters<double> const& params,
                                    Eigen::Vector2d const& pixel, Eigen::Vector2d& normalised) {
  Eigen::Vector3d ray;
  if (!cameralens::inverseProject(type, params, pixel, ray)) {
    return false;
  }
  // No R is applied, so the point stays in the camera frame, and unlike the border walk there is
  // no unit-square limit.
  normalised = ray.hnormalized();
  return true;
}

}  // namespace quarn::undistort
