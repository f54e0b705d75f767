#pragma once

// Tile mapping: for every pixel of a tile, the cameras that feed it in the order the blender
// weighs them, the blender's per-pixel inputs and, per camera, where in the mosaic it serves.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <Eigen/Core>

#include "Common/utils/DynamicIndices.h"
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/src/mappingData.h"
#include "Meridane/stitching/src/nearestCameraRun.h"
#include "Meridane/stitching/src/workerThreads.h"

namespace quarn::stitching {

enum class MappingMode { VISIBLE_ONLY = 0, FIRST_OCCLUDED_FALLBACK = 1, OCCLUDED_FALLBACK = 2 };

// A blender type outside the family fails the mapping step.
[[noreturn]] inline void throwUnknownBlenderType(BlenderType type) {
  throw std::runtime_error(
      "Unknown BlenderType with value: " + std::to_string(static_cast<std::int32_t>(type)) +
      " encountered during mapping.");
}

inline MappingMode mappingModeFor(bool fillOcclusionHoles, BlenderType type) {
  if (!fillOcclusionHoles) return MappingMode::VISIBLE_ONLY;
  switch (type) {
    case BlenderType::NONE:
    case BlenderType::LINEAR:
    case BlenderType::WINDOW:
    case BlenderType::NADIRS_ROBUST:
      return MappingMode::FIRST_OCCLUDED_FALLBACK;
    case BlenderType::NADIRS:
      return MappingMode::OCCLUDED_FALLBACK;
  }
  throwUnknownBlenderType(type);
}

// Calls visit(id, distance) for the finder's candidates of `point`, nearest first, until it
// answers false.
template <typename Visit>
void forEachCandidate(const TwoDTreeCameraFinder& finder, TwoDTreeCameraFinder::Query& query,
                      const Eigen::Vector3d& point, unsigned long k, Visit&& visit) {
  for (const auto& [distance, id] : finder.findNearestCameras(query, point.head<2>(), k, DBL_MAX))
    if (!visit(id, distance)) return;
}
template <typename Visit>
void forEachCandidate(const AxialCameraFinder& finder, AxialCameraFinder::Query& query,
                      const Eigen::Vector3d& point, unsigned long k, Visit&& visit) {
  for (const auto& [id, distance] : finder.findNearestCameras(query, point, k))
    if (!visit(id, distance)) return;
}

template <typename Visit>
void forEachCandidate(const TwoDTreeCameraFinder&, NearestCameraRun& run,
                      const Eigen::Vector3d& point, unsigned long k, Visit&& visit) {
  for (const auto& [distance, id] : run.find(point.head<2>(), k))
    if (!visit(id, distance)) return;
}

// The search state of one mapping worker: along a row the 2-D tree's answers mostly repeat.
inline NearestCameraRun makePixelQuery(const TwoDTreeCameraFinder& finder) {
  return NearestCameraRun(finder);
}
inline AxialCameraFinder::Query makePixelQuery(const AxialCameraFinder& finder) {
  return finder.makeQuery();
}

// Where a ground point falls in a camera that may feed it.
struct GroundProjection {
  const geocamera::GeolocatedCamera* camera = nullptr;
  Eigen::Vector3d groundPoint = Eigen::Vector3d::Zero();
  Eigen::Vector2d capturePixel;
  long column = 0;  // capture pixel rounded half away from zero
  long row = 0;
};

// Rounds the capture pixel; true when it lies on a pixel of the capture.
inline bool roundIntoCapture(const geocamera::GeolocatedCamera& camera,
                             GroundProjection& projection) {
  if (!projection.capturePixel.allFinite()) return false;
  projection.column = std::lround(projection.capturePixel.x());
  projection.row = std::lround(projection.capturePixel.y());
  return projection.column >= 0 && projection.column < camera.cols() && projection.row >= 0 &&
         projection.row < camera.rows();
}

// A camera feeds a point only when enabled, with the point in front of it, on a pixel of the
// capture and inside every band image through the band cameras' lenses and rig offsets, so that
// sampling finds a value wherever the mapping names the camera.
inline bool projectGroundPoint(const CaptureProjector& projector, const Eigen::Vector3d& point,
                               std::vector<Eigen::Vector2d>& bandPixels,
                               GroundProjection& projection) {
  const geocamera::GeolocatedCamera& camera = projector.camera();
  projection.camera = &camera;
  projection.groundPoint = point;
  if (!camera.enabled() || std::isnan(point.z())) return false;
  // the capture pixel first: most candidates that fail, fail there, before the lens projections
  if (!projector.mayLandOnCapture(point)) return false;
  projection.capturePixel = projector.toCapture(point);
  return roundIntoCapture(camera, projection) && projector.toBandImages(point, bandPixels);
}

// What one mapping worker asks of the ground model: the point its finder ranks cameras from,
// where a candidate camera sees the pixel, whether the ground hides the camera, and what the
// worker leaves behind at its end. This form serves the ground models of a height per cell (the
// DSM): every camera sees the cell's ground point through its capture projector.
template <typename G>
class MappingGround {
 public:
  MappingGround(const G& model, const CameraMap& cameras)
      : m_model(&model), m_projectors(cameras) {}

  template <typename F>
  const Eigen::Vector3d& finderPoint(long row, long col) {
    m_point = m_model->groundPoint(row, col);
    return m_point;
  }
  bool project(unsigned long id, GroundProjection& projection) {
    return projectGroundPoint(m_projectors.of(id), m_point, m_bandPixels, projection);
  }
  bool isOccluded(const GroundProjection& projection) const {
    return m_model->isOccluded(projection.camera->adjustedLocation(), projection.groundPoint);
  }
  void finish() {}

 private:
  const G* m_model;
  ProjectorCache m_projectors;
  Eigen::Vector3d m_point = Eigen::Vector3d::Zero();
  std::vector<Eigen::Vector2d> m_bandPixels;
};

// The accepted cameras of one pixel, in acceptance order.
struct PixelCandidates {
  std::size_t count = 0;
  std::vector<double> distances;
  std::vector<double> nadirFactors;
  std::vector<double> borderWeights;

  void clear() {
    count = 0;
    distances.clear();
    nadirFactors.clear();
    borderWeights.clear();
  }
};

// One worker: maps the rows the dispenser hands out, then merges its projection data.
template <typename B, typename G, typename F>
void createMappingOneThread(long tileCols, long rowOffset, long colOffset, bool fillOcclusionHoles,
                            const CameraMap& cameras, G& groundModel, const F& finder,
                            ThreadSafeProjectionDataCache& projectionCache,
                            utils::DynamicIndices<long>& rows, B& blender, MappingData& mapping) {
  const std::size_t inputs = blender.numberImages();
  const unsigned long querySize = std::max<std::size_t>(inputs, 12);
  const bool nadirWeights = blender.usesNadirWeighting();
  const MappingMode mode = mappingModeFor(fillOcclusionHoles, blender.getType());
  auto query = makePixelQuery(finder);
  ImageProjectionDataMap local;
  local.max_load_factor(1.0f);
  PixelCandidates candidates;
  MappingGround<std::remove_const_t<G>> ground(groundModel, cameras);
  struct Occluded {
    unsigned long id;
    GroundProjection projection;
    double distance;
  };
  std::vector<Occluded> occluded;

  long r = 0;
  while (rows.next(r)) {
    for (long c = 0; c < tileCols; ++c) {
      const Eigen::Vector3d point = ground.template finderPoint<F>(r, c);
      const std::size_t pixel = static_cast<std::size_t>(r * tileCols + c);
      const auto accept = [&](unsigned long id, const GroundProjection& projection,
                              double distance) {
        const geocamera::GeolocatedCamera& camera = *projection.camera;
        Eigen::Vector3d view = camera.adjustedLocation() - projection.groundPoint;
        if (view.squaredNorm() > 0.0) view.normalize();
        const Eigen::Vector2d center = camera.imageCenter().cast<double>();
        local[id].add(rowOffset + r, colOffset + c, (projection.capturePixel - center).norm());
        const double border = static_cast<double>(
            std::min({projection.column, projection.row, camera.cols() - projection.column,
                      camera.rows() - projection.row}));
        if (nadirWeights) {
          candidates.nadirFactors.push_back(view.z());
          const double diagonal = std::trunc(std::sqrt(
              static_cast<double>(camera.cols() * camera.cols() + camera.rows() * camera.rows())));
          candidates.borderWeights.push_back(std::clamp(2.0 * border / diagonal, 0.001, 1.0));
        } else {
          candidates.borderWeights.push_back(border);
        }
        mapping.layers[candidates.count][pixel] = static_cast<std::int32_t>(id);
        candidates.distances.push_back(distance);
        return ++candidates.count == inputs;
      };

      bool visibleAccepted = false;
      bool full = false;
      occluded.clear();
      forEachCandidate(finder, query, point, querySize, [&](unsigned long id, double distance) {
        GroundProjection projection;
        if (!ground.project(id, projection)) return true;
        if (!ground.isOccluded(projection)) {
          visibleAccepted = true;
          full = accept(id, projection, distance);
          return !full;
        }
        if (mode == MappingMode::OCCLUDED_FALLBACK ||
            (mode == MappingMode::FIRST_OCCLUDED_FALLBACK && occluded.empty()))
          occluded.push_back({id, projection, distance});
        return true;
      });
      if (!visibleAccepted) {
        for (const Occluded& candidate : occluded)
          if (accept(candidate.id, candidate.projection, candidate.distance)) break;
      }
      blender.computeWeights(static_cast<std::size_t>(r), static_cast<std::size_t>(c),
                             candidates.distances, candidates.nadirFactors,
                             candidates.borderWeights);
      candidates.clear();
    }
  }
  projectionCache.update(local);
  ground.finish();
}

// Maps the tile on `threads` workers; false when the progress callback stopped it.
template <typename B, typename G, typename F>
bool createMapping(const Tiler::TileInfo& tile, const CameraMap& cameras, G& groundModel,
                   const F& finder, ThreadSafeProjectionDataCache& projectionCache,
                   const std::function<bool(float)>& progress, unsigned long threads,
                   bool fillOcclusionHoles, B& blender, MappingData& mapping) {
  const std::size_t cells =
      static_cast<std::size_t>(tile.height) * static_cast<std::size_t>(tile.width);
  mapping.layers.assign(blender.numberImages(), std::vector<std::int32_t>(cells, -1));
  utils::DynamicIndices<long> rows(progress, static_cast<std::uint64_t>(tile.height));
  const long tileCols = tile.width;
  const long rowOffset = tile.rowOffset;
  const long colOffset = tile.colOffset;
  runOnWorkerThreads(threads, createMappingOneThread<B, G, F>, tileCols, rowOffset, colOffset,
                     fillOcclusionHoles, cameras, groundModel, finder, projectionCache, rows,
                     blender, mapping);
  projectionCache.removeNullEntries();
  return !rows.isCanceled();
}

}  // namespace quarn::stitching
