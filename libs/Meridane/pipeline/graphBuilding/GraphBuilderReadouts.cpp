// Summaries of the builder's results for the process report and the debug
// geometries.

#include <algorithm>
#include <string>
#include <vector>

#include "Common/utils/StringUtils.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::pipeline {

namespace {

// The element at index size / 2 in ascending order (the upper middle one for
// an even size).
template <typename T>
T upperMedian(std::vector<T> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  // Places just the middle element, which is cheaper than a full sort. The vector must not be
  // empty, or the dereference below reads past its end.
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace

geometry::GeometryGroup<coordinates::LatLng> GraphBuilderImpl::imageCentersToGeometry() const {
  geometry::GeometryGroup<coordinates::LatLng> group;
  if (!m_results.projectedCoordinates) return group;
  const coordinates::ProjectedCoordinates& system = *m_results.projectedCoordinates;
  // One line and two points per camera; this is an upper bound, as cameras that miss the mesh add
  // nothing.
  group.geometries.reserve(3 * m_results.cameras.size());
  for (const auto& [id, camera] : m_results.cameras) {
    const Eigen::Vector3d& location = camera->adjustedLocation();
    const Eigen::Vector3d axis = camera->adjustedOrientation() * Eigen::Vector3d::UnitZ();
    const auto hit = surface::rayIntersectsMesh({location, axis}, m_results.mesh);
    // The nadir point is left out too, though it needs no hit.
    if (!hit) continue;
    const coordinates::LatLng centre =
        system.metersToLatLng((location + hit->second * axis).head<2>());
    const coordinates::LatLng nadir = system.metersToLatLng(location.head<2>());
    group.addLine({centre, nadir});
    for (const auto& [type, position] : {std::pair{"center", centre}, std::pair{"nadir", nadir}}) {
      // The reference points into group.geometries, so it must not be used after the next geometry
      // is added, which may move the elements.
      geometry::Geometry<coordinates::LatLng>& point = group.geometries[group.addPoint(position)];
      point.setAttribute("type", std::string(type));
      point.setAttribute("id", std::to_string(id));
      point.setAttribute("enabled", camera->enabled() ? 1.0 : 0.0);
      point.setAttribute("filenames", utils::join(camera->filenames(), "' "));
    }
  }
  return group;
}

FeatureExtractionSummary GraphBuilderImpl::getFeatureExtractionSummary() const {
  std::vector<std::uint64_t> counts;
  for (const auto& node : m_results.graph.nodes()) {
    if (node.payload.enabled) counts.push_back(node.payload.features.size());
  }
  // Without an enabled node there is no front or back to read.
  if (counts.empty()) return {};
  std::sort(counts.begin(), counts.end());
  // Smallest, largest, then upper median: counts 100, 300, 500 and 700 give 100, 700 and 500.
  return {counts.front(), counts.back(), counts[counts.size() / 2]};
}

RtkUsage GraphBuilderImpl::getRtkUsage() const {
  std::size_t enabled = 0;
  std::size_t withMetadata = 0;
  std::vector<Eigen::Vector3d> accuracies;
  for (const auto& [id, camera] : m_results.cameras) {
    if (!camera->enabled()) continue;
    ++enabled;
    if (camera->hasRtkMetadata()) ++withMetadata;
    // Counted apart from the metadata: a camera can have either without the other, so neither
    // ratio is derived from the other.
    if (camera->rtkParameters()) accuracies.push_back(*camera->rtkParameters());
  }
  RtkUsage usage;
  if (enabled == 0) return usage;
  // Both ratios are over enabled cameras: of 10, with 6 accuracies and 8 with metadata, they are
  // 0.6 and 0.8.
  usage.usedRatio = static_cast<float>(accuracies.size()) / static_cast<float>(enabled);
  usage.metadataRatio = static_cast<float>(withMetadata) / static_cast<float>(enabled);
  // The ratios are already set here; the medians keep their defaults.
  if (accuracies.empty()) return usage;
  float* medians[] = {&usage.medianAccuracyX, &usage.medianAccuracyY, &usage.medianAccuracyZ};
  // Each axis is ranked on its own, so the three medians may come from different cameras: (1, 9,
  // 5), (2, 8, 6) and (3, 7, 4) give 2, 8 and 5, which no single camera has.
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<double> values;
    values.reserve(accuracies.size());
    for (const Eigen::Vector3d& accuracy : accuracies) values.push_back(accuracy[axis]);
    *medians[axis] = static_cast<float>(upperMedian(std::move(values)));
  }
  return usage;
}

}  // namespace quarn::pipeline
