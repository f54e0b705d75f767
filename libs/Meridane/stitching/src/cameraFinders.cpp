/*
 * Finds the cameras closest to a ground point, either by distance from their viewing axes or by
 * horizontal distance from their centres through a 2D tree. Axes and centres are first collected
 * from the enabled cameras, then handed to a finder. Results live in the caller's Query, so a
 * returned reference holds only until that Query is used again.
 */
#include "Meridane/stitching/include/stitching/CameraFinders.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"

namespace quarn::stitching {

std::vector<CameraAxis> getCameraAxes(const CameraMap& cameras) {
  std::vector<CameraAxis> axes;
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    axes.push_back(
        {id, camera->adjustedLocation(), camera->adjustedOrientation() * Eigen::Vector3d::UnitZ()});
  }
  return axes;
}

template <>
std::vector<CameraCenter> getCameraCenters<DsmGroundModel>(const CameraMap& cameras,
                                                           const DsmGroundModel&,
                                                           bool verticalCenter) {
  if (!verticalCenter)
    throw InvalidInputError("Image center projection not supported for DSM model");
  std::vector<CameraCenter> centers;
  for (const auto& [id, camera] : cameras)
    if (camera->enabled()) centers.emplace_back(id, camera->adjustedLocation());
  return centers;
}

AxialCameraFinder::AxialCameraFinder(std::vector<CameraAxis> axes,
                                     std::vector<CameraCenter> centers)
    : m_axes(std::move(axes)), m_centers(std::move(centers)) {}

// For a unit axis the squared cross product is the squared distance from the axis line: looking
// straight down from (0, 0, 100), point (3, 4, 0) scores 25. A NaN point returns nothing, since
// NaN distances would break the sort's ordering.
const std::vector<std::pair<unsigned long, double>>& AxialCameraFinder::findNearestCameras(
    Query& query, const Eigen::Vector3d& point, unsigned long k) const {
  auto& result = query.result;
  result.clear();
  if (point.hasNaN()) return result;
  for (const CameraAxis& axis : m_axes)
    result.emplace_back(axis.id, axis.axis.cross(axis.center - point).squaredNorm());
  // Ten times `k` candidates are kept, nearest first, so k = 3 returns up to 30.
  const std::size_t kept = std::min<std::size_t>(result.size(), 10 * k);
  const auto nearer = [](const auto& a, const auto& b) { return a.second < b.second; };
  std::partial_sort(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(kept),
                    result.end(), nearer);
  result.resize(kept);
  return result;
}

// Heights are left out. Splitting is deferred during the inserts and done once, after the last
// one.
TwoDTreeCameraFinder::TwoDTreeCameraFinder(const std::vector<CameraCenter>& centers)
    : m_centers(centers) {
  for (const auto& [id, center] : m_centers)
    m_tree.insert(center.x(), center.y(), id, Tree::Split::DEFERRED);
  m_tree.splitPending();
}

// The limit and the returned distances are squared, and the distance comes first in each pair, the
// reverse of AxialCameraFinder.
const std::vector<std::pair<double, unsigned long>>& TwoDTreeCameraFinder::findNearestCameras(
    Query& query, const Eigen::Vector2d& point, unsigned long k, double maxSquaredDistance) const {
  const auto& neighbours = query.m_query.nearest(point.x(), point.y(), k, maxSquaredDistance);
  query.m_result.clear();
  for (const auto& neighbour : neighbours)
    query.m_result.emplace_back(neighbour.squaredDistance, neighbour.item);
  return query.m_result;
}

// Each id in `centers` must be in `cameras`, or at() throws. Returns 0 when no camera has a
// neighbour.
double getMeanNearestCameraDistance(const CameraMap& cameras,
                                    const std::vector<CameraCenter>& centers,
                                    const TwoDTreeCameraFinder& finder) {
  double mean = 0.0;
  unsigned long n = 0;
  TwoDTreeCameraFinder::Query query = finder.makeQuery();
  for (const auto& [id, center] : centers) {
    if (!cameras.at(id)->enabled()) continue;
    const auto& nearest = finder.findNearestCameras(query, center.head<2>(), 2, DBL_MAX);
    // the first is the camera itself (or one at its place); a lone camera has no distance
    if (nearest.size() < 2) continue;
    ++n;
    // Running mean: distances 10 and 20 give 10, then 10 + (20 - 10) / 2 = 15.
    mean += (std::sqrt(nearest[1].first) - mean) / static_cast<double>(n);
  }
  return mean;
}

}  // namespace quarn::stitching
