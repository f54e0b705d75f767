/*
 * Fits homographies from item pixels to flat-map offsets by collecting pairs of pixel and map
 * position and passing them to the estimator. The variants differ in where the pairs come from: a
 * grid over a raster, a grid over the part of it inside a rectangle, the corners and centre of a
 * filled rectangle, or camera rays cut with a ground plane. Each one takes map positions relative
 * to its anchor before the fit, so a matrix means nothing without the anchor it was made with.
 */
#include "Meridane/flatearth/FlatEarth.h"

#include "Common/utils/Log.h"
#include "Meridane/flatearth/HomographyEstimation.h"

#include <Eigen/LU>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

namespace quarn::flatearth {

namespace {

using coordinates::LatLng;

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kFourPi = 12.566370614359172;
// Intervals per side of the grids laid over rasters and rectangles: 6 x 6
// samples.
constexpr int kGridSteps = 5;
// Below this squared cosine a corner ray is taken as parallel to the plane.
constexpr double kMinSquaredRayIncidence = 0.00001;

// Estimates from the correspondences, which the callers always hold four or
// more of, and hands back the forward matrix.
Eigen::Matrix3d estimateForward(const std::vector<Correspondence>& correspondences) {
  HomographyModel model;
  estimateHomography(model, correspondences);
  // The callers put the pixel first in each pair, so the forward matrix leads from pixels to the
  // map.
  return model.forward;
}

}  // namespace

Eigen::Vector2d latLngToSquareUnitEarthTopLeft(const LatLng& position) {
  // At the poles s is 1 or -1, and the logarithm below would have no finite value.
  if (std::abs(position.lat) >= 90.0) {
    throw std::out_of_range("Latitude must be smaller than 90 degrees");
  }
  const double s = std::sin(position.lat * kRadiansPerDegree);
  // The Mercator northing, scaled to the unit square and turned to grow southwards. Latitude 0
  // gives log(1) = 0 and y = 0.5; latitude 30 gives s = 0.5, log(3) / 4 pi = 0.0874 and y =
  // 0.4126.
  return {(position.lng + 180.0) / 360.0, std::log((1.0 + s) / (1.0 - s)) / -kFourPi + 0.5};
}

bool computeHomographyToFlatMap(const geoimage::GeoImageTransform& transform,
                                Eigen::Matrix3d& homography, LatLng& anchor) {
  anchor = transform.centerLatLng();
  const Eigen::Vector2d flatAnchor = latLngToSquareUnitEarthTopLeft(anchor);

  const double rows = static_cast<double>(transform.rows());
  const double cols = static_cast<double>(transform.cols());
  std::vector<Correspondence> correspondences;
  for (int i = 0; i <= kGridSteps; ++i) {
    for (int j = 0; j <= kGridSteps; ++j) {
      // The cast keeps the fraction from being cut to 0 by integer division. The samples run from
      // edge to edge: 1000 columns give 0, 200, 400, 600, 800 and 1000.
      const double col = i / static_cast<double>(kGridSteps) * cols;
      const double row = j / static_cast<double>(kGridSteps) * rows;
      // Takes row before column, while the correspondence holds x before y, that is column before
      // row.
      const LatLng position = transform.pixelToLatLng(row, col);
      correspondences.emplace_back(Eigen::Vector2d(col, row),
                                   latLngToSquareUnitEarthTopLeft(position) - flatAnchor);
    }
  }
  homography = estimateForward(correspondences);
  return true;
}

bool computeHomographyToFlatMap(const geoimage::GeolocatedImage& image, Eigen::Matrix3d& homography,
                                LatLng& anchor) {
  if (!image.getImagePtr()) return false;
  return computeHomographyToFlatMap(geoimage::GeoImageTransform(image.getGeoImageTransform()),
                                    homography, anchor);
}

bool computeHomographyToFlatMap(const geoimage::GeoImageTransform& transform,
                                const LatLng& northWest, const LatLng& southEast,
                                Eigen::Matrix3d& homography, LatLng& anchor) {
  const double rows = static_cast<double>(transform.rows());
  const double cols = static_cast<double>(transform.cols());
  const std::array<LatLng, 4> corners = {
      transform.pixelToLatLng(0.0, 0.0), transform.pixelToLatLng(0.0, cols),
      transform.pixelToLatLng(rows, 0.0), transform.pixelToLatLng(rows, cols)};
  // A raster may be rotated against north, so no particular corner can be assumed to hold an
  // extreme. Given a list, std::minmax returns copies, so the bindings stay valid after the list
  // is gone.
  const auto [minLat, maxLat] =
      std::minmax({corners[0].lat, corners[1].lat, corners[2].lat, corners[3].lat});
  auto [minLng, maxLng] =
      std::minmax({corners[0].lng, corners[1].lng, corners[2].lng, corners[3].lng});

  double eastLng = southEast.lng;
  // A rectangle from 170 to -170 becomes 170 to 190. A raster at -175 to -172 must move by the
  // same turn, to 185 to 188, or the intersection below would miss it.
  if (northWest.lng > southEast.lng) {
    eastLng += 360.0;
    if (minLng < 0.0) {
      minLng += 360.0;
      maxLng += 360.0;
    }
  }

  const double south = std::max(minLat, southEast.lat);
  const double north = std::min(maxLat, northWest.lat);
  double west = std::max(minLng, northWest.lng);
  double east = std::min(maxLng, eastLng);

  anchor = {(south + north) / 2.0, (west + east) / 2.0};
  // Brings the anchor back below 180 and moves both edges with it: 185 to 188 with anchor 186.5
  // becomes -175 to -172 with anchor -173.5. Moving the anchor alone would put the offsets a whole
  // map width out, since longitudes are not wrapped.
  if (anchor.lng >= 180.0) {
    anchor.lng -= 360.0;
    east -= 360.0;
    west -= 360.0;
  }
  const Eigen::Vector2d flatAnchor = latLngToSquareUnitEarthTopLeft(anchor);

  // This grid is laid in latitude and longitude, where the intersection is a rectangle, so its
  // positions must be taken back to pixels through the inverse matrix.
  const Eigen::Matrix3d unitsToPx = transform.getPxToUnitsMatrix().inverse();
  std::vector<Correspondence> correspondences;
  for (int i = 0; i <= kGridSteps; ++i) {
    for (int j = 0; j <= kGridSteps; ++j) {
      const LatLng position = {south + i / static_cast<double>(kGridSteps) * (north - south),
                               west + j / static_cast<double>(kGridSteps) * (east - west)};
      // Goes from geographic position to units of the raster's coordinate system, and from there
      // to pixels.
      const Eigen::Vector2d units = transform.getLocalCS().latLngToUnits(position);
      const Eigen::Vector2d flat = latLngToSquareUnitEarthTopLeft(position);
      correspondences.emplace_back((unitsToPx * units.homogeneous()).hnormalized(),
                                   flat - flatAnchor);
    }
  }
  homography = estimateForward(correspondences);
  return true;
}

bool computeHomographyToFlatMap(const LatLng& northWest, const LatLng& southEast, long rows,
                                long cols, Eigen::Matrix3d& homography, LatLng& anchor) {
  anchor = {(northWest.lat + southEast.lat) / 2.0, (northWest.lng + southEast.lng) / 2.0};
  const Eigen::Vector2d flatAnchor = latLngToSquareUnitEarthTopLeft(anchor);
  const auto offset = [&](const LatLng& position) {
    // The explicit Vector2d evaluates the difference at once. A lambda returning the bare Eigen
    // expression would refer to a temporary that is already destroyed.
    return Eigen::Vector2d(latLngToSquareUnitEarthTopLeft(position) - flatAnchor);
  };

  const double rowsD = static_cast<double>(rows);
  const double colsD = static_cast<double>(cols);
  const std::vector<Correspondence> correspondences = {
      {Eigen::Vector2d(0.0, 0.0), offset(northWest)},
      {Eigen::Vector2d(colsD, 0.0), offset({northWest.lat, southEast.lng})},
      {Eigen::Vector2d(0.0, rowsD), offset({southEast.lat, northWest.lng})},
      {Eigen::Vector2d(colsD, rowsD), offset(southEast)},
      {Eigen::Vector2d(static_cast<double>(cols / 2), static_cast<double>(rows / 2)),
       offset(anchor)}};
  homography = estimateForward(correspondences);
  return true;
}

bool computeHomographyGraphNode(long rows, long cols, double focalPx,
                                const Eigen::Vector3d& positionM,
                                const Eigen::Quaterniond& cameraToLocal,
                                const surface::Plane& plane,
                                const coordinates::ProjectedCoordinates& localCS,
                                Eigen::Matrix3d& homography) {
  // Position conversions can throw, for the camera as well as for a ground point, so the whole
  // computation is covered.
  try {
    const Eigen::Vector2d flatAnchor =
        latLngToSquareUnitEarthTopLeft(localCS.toGPS(positionM.head<2>()));
    const Eigen::Vector3d normal = plane.normal();
    const Eigen::Vector2d principalPoint(static_cast<double>(cols) * 0.5,
                                         static_cast<double>(rows) * 0.5);
    const double colsD = static_cast<double>(cols);
    const double rowsD = static_cast<double>(rows);
    const std::array<Eigen::Vector2d, 4> imageCorners = {
        Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(colsD, 0.0), Eigen::Vector2d(0.0, rowsD),
        Eigen::Vector2d(colsD, rowsD)};

    std::vector<Correspondence> correspondences;
    for (const Eigen::Vector2d& corner : imageCorners) {
      const Eigen::Vector2d fromCentre = corner - principalPoint;
      // The ray from the camera centre through the corner, in camera axes: 4000 x 3000 pixels with
      // a focal length of 3000 give (-2000, -1500, 3000) for the top-left corner.
      Eigen::Vector3d cameraRay(fromCentre.x(), fromCentre.y(), focalPx);
      // Unit length makes the incidence below a cosine and t a distance in metres. A zero ray
      // stays zero and is dropped by the incidence test.
      if (cameraRay.norm() > 0.0) cameraRay.normalize();
      const Eigen::Vector3d ray = cameraToLocal * cameraRay;

      const double incidence = normal.dot(ray);
      // Squaring treats rays from both sides of the plane alike. With a unit normal the bound is a
      // cosine of about 0.0032, a ray within roughly 0.18 degrees of the plane, where the division
      // would give huge distances.
      if (incidence * incidence < kMinSquaredRayIncidence) continue;
      // Solves normal . (position + t * ray) = d. A camera 100 m above the plane z = 0 looking
      // straight down has incidence -1 and t = (0 - 100) / -1 = 100.
      const double t = (plane.d - normal.dot(positionM)) / incidence;
      // A negative t puts the intersection behind the camera, as for a corner above the horizon.
      if (t < 0.0) continue;

      const Eigen::Vector3d ground = positionM + t * ray;
      correspondences.emplace_back(
          corner, latLngToSquareUnitEarthTopLeft(localCS.toGPS(ground.head<2>())) - flatAnchor);
    }
    // There are only four corners, so losing a single one is enough to give up.
    if (correspondences.size() < 4) return false;
    homography = estimateForward(correspondences);
    return true;
  } catch (const std::exception& e) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Exception in function computeHomographyGraphNode. " << e.what();
    return false;
  }
}

Eigen::Matrix3d scaleHomography(const Eigen::Matrix3d& homography, double s) {
  Eigen::Matrix3d scaled = homography;
  // Only the rows for u and v are scaled. Scaling w as well would cancel in u / w and v / w and
  // change nothing. With s = 1024 an offset of 0.25 becomes 256 pixels.
  scaled.topRows<2>() *= s;
  return scaled;
}

}  // namespace quarn::flatearth
