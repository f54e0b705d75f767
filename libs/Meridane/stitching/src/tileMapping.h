#pragma once

// Tile mapping: for every pixel of a tile, the cameras that feed it in the order the blender
// weighs them, the blender's per-pixel inputs and, per camera, where in the mosaic it serves.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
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
#include "Meridane/stitching/src/bandImageGrid.h"
#include "Meridane/stitching/src/cameraRanking.h"
#include "Meridane/stitching/src/cameraSlots.h"
#include "Meridane/stitching/src/mappingData.h"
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

// Half away from zero, as std::lround, without its call: the capture pixel of a candidate.
// Nothing for a value too large for an exact whole part, which no image reaches.
inline bool roundHalfAway(double value, long& rounded) {
  constexpr double kExact = 4503599627370496.0;  // 2^52
  if (!(std::abs(value) < kExact)) return false;
  rounded = static_cast<long>(value);  // toward zero, exactly
  const double fraction = value - static_cast<double>(rounded);
  if (fraction >= 0.5) ++rounded;
  if (fraction <= -0.5) --rounded;
  return true;
}

// Where a ground point falls in a camera that may feed it.
struct GroundProjection {
  const geocamera::GeolocatedCamera* camera = nullptr;
  std::size_t slot = 0;  // the camera's place in the camera map
  Eigen::Vector3d groundPoint = Eigen::Vector3d::Zero();
  Eigen::Vector2d capturePixel;
  long column = 0;  // capture pixel rounded half away from zero
  long row = 0;
};

// Rounds the capture pixel; true when it lies on a pixel of the capture. Halves away from zero
// put the pixels of the capture at (-0.5, size - 0.5), which is tested first.
inline bool roundIntoCapture(const geocamera::GeolocatedCamera& camera,
                             GroundProjection& projection) {
  const double x = projection.capturePixel.x();
  const double y = projection.capturePixel.y();
  if (!(x > -0.5 && y > -0.5 && x < static_cast<double>(camera.cols()) - 0.5 &&
        y < static_cast<double>(camera.rows()) - 0.5))
    return false;
  return roundHalfAway(x, projection.column) && roundHalfAway(y, projection.row);
}

// The candidates of the pixels of one mapping worker, nearest first, each with the camera's
// place in the camera map: the 2-D tree's ranked once per block of a row, the axial finder's
// searched per pixel.
template <typename F>
class CandidateSearch;

template <>
class CandidateSearch<TwoDTreeCameraFinder> {
 public:
  CandidateSearch(const TwoDTreeCameraFinder& finder, const CameraSlots& slots, unsigned long k)
      : m_ranking(finder, k) {
    for (const auto& center : finder.centers()) m_slotOfCenter.push_back(slots.find(center.first));
  }

  void startBlock(const Eigen::AlignedBox2d& box) { m_ranking.startBlock(box); }
  // Calls visit(slot, id, distance) until it answers false; std::out_of_range for a camera the
  // camera map does not hold, when it comes up.
  template <typename Visit>
  void forEach(const Eigen::Vector3d& point, Visit&& visit) {
    m_ranking.find(point.head<2>(), [&](const CameraRanking::Candidate& candidate) {
      const std::size_t slot = m_slotOfCenter[candidate.center];
      if (slot == CameraSlots::kNone) throw std::out_of_range("map::at:  key not found");
      return visit(slot, candidate.id, candidate.squaredDistance);
    });
  }

 private:
  CameraRanking m_ranking;
  std::vector<std::size_t> m_slotOfCenter;
};

template <>
class CandidateSearch<AxialCameraFinder> {
 public:
  CandidateSearch(const AxialCameraFinder& finder, const CameraSlots& slots, unsigned long k)
      : m_finder(&finder), m_slots(&slots), m_query(finder.makeQuery()), m_k(k) {}

  void startBlock(const Eigen::AlignedBox2d&) {}
  template <typename Visit>
  void forEach(const Eigen::Vector3d& point, Visit&& visit) {
    for (const auto& [id, distance] : m_finder->findNearestCameras(m_query, point, m_k))
      if (!visit(m_slots->slotOf(id), id, distance)) return;
  }

 private:
  const AxialCameraFinder* m_finder;
  const CameraSlots* m_slots;
  AxialCameraFinder::Query m_query;
  unsigned long m_k;
};

// What one mapping worker asks of the ground model: the map position of a pixel (for the
// finder's blocks), the point its finder ranks cameras from, where a candidate camera sees the
// pixel, whether the ground hides the camera, and what the worker leaves behind at its end. This
// form serves the ground models of a height per cell (the DSM): every camera sees the cell's
// ground point through its capture projector.
template <typename G>
class MappingGround {
 public:
  MappingGround(const G& model, const CameraSlots& slots, BandImageGrids* grids)
      : m_model(&model),
        m_slots(&slots),
        m_projectors(slots.size()),
        m_grids(grids, slots.size()) {}

  Eigen::Vector2d mapPosition(long row, long col) const {
    return m_model->groundPoint(row, col).template head<2>();
  }
  template <typename F>
  const Eigen::Vector3d& finderPoint(long row, long col) {
    m_point = m_model->groundPoint(row, col);
    return m_point;
  }
  bool project(std::size_t slot, GroundProjection& projection) {
    std::optional<CaptureProjector>& projector = m_projectors[slot];
    if (!projector) projector.emplace(m_slots->camera(slot));
    projection.slot = slot;
    const geocamera::GeolocatedCamera& camera = projector->camera();
    projection.camera = &camera;
    projection.groundPoint = m_point;
    if (!camera.enabled() || std::isnan(m_point.z())) return false;
    // the capture pixel first: most candidates that fail, fail there, before the lens projections
    if (!projector->mayLandOnCapture(m_point)) return false;
    projection.capturePixel = projector->toCapture(m_point);
    if (!roundIntoCapture(camera, projection)) return false;
    // A band camera at the capture's centre sees the capture pixel's ray: its grid tells most
    // pixels. The others, and the pixels near a band image's border, take the lens.
    const std::vector<geocamera::RigGeometry>& geometries = camera.getGeometries();
    static const Eigen::Matrix3d kSameRays = Eigen::Matrix3d::Identity();
    const std::vector<const BandImageGrid*>& grids = m_grids.of(
        slot, nullptr, geometries.size(),
        [](std::size_t) -> const Eigen::Matrix3d& { return kSameRays; },
        [&](std::size_t band, const Eigen::Matrix3d&) {
          return BandImageGrid(camera.cols(), camera.rows(), geometries[band].dimensions,
                               [&](double x, double y) {
                                 return projector->capturePixelToBand(band, {x, y});
                               });
        });
    for (std::size_t band = 0; band < geometries.size(); ++band) {
      const BandImageGrid::Inside inside = grids[band] && projector->bandSeesCaptureRays(band)
                                               ? grids[band]->inside(projection.capturePixel)
                                               : BandImageGrid::Inside::ASK_THE_LENS;
      if (inside == BandImageGrid::Inside::NO) return false;
      if (inside == BandImageGrid::Inside::YES) continue;
      if (!insideBandImage(projector->toBand(band, m_point), geometries[band].dimensions))
        return false;
    }
    return true;
  }
  bool isOccluded(const GroundProjection& projection) const {
    return m_model->isOccluded(projection.camera->adjustedLocation(), projection.groundPoint);
  }
  // Whether every camera, or every camera not yet asked about the pixel, would fail it: a height
  // per cell tells nothing of the kind before projecting.
  bool seenByNoCamera() const { return false; }
  bool seenByNoOtherCamera() const { return false; }
  void finish() {}

 private:
  const G* m_model;
  const CameraSlots* m_slots;
  std::vector<std::optional<CaptureProjector>> m_projectors;  // by slot, made on first use
  Eigen::Vector3d m_point = Eigen::Vector3d::Zero();
  WorkerBandGrids m_grids;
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

// What accepting a camera reads of it, gathered once per worker and camera.
struct AcceptedCamera {
  Eigen::Vector2d imageCenter;
  long cols = 0;
  long rows = 0;
  double diagonal = 0.0;  // whole pixels
};

// Columns of a row ranked together: few enough that the block's cameras stay few.
constexpr long kRankedColumns = 256;

// One worker: maps the rows the dispenser hands out, then merges its projection data.
template <typename B, typename G, typename F>
void createMappingOneThread(long tileCols, long rowOffset, long colOffset, bool fillOcclusionHoles,
                            const CameraSlots& slots, G& groundModel, const F& finder,
                            ThreadSafeProjectionDataCache& projectionCache,
                            utils::DynamicIndices<long>& rows, B& blender, MappingData& mapping,
                            BandImageGrids* grids) {
  const std::size_t inputs = blender.numberImages();
  const unsigned long querySize = std::max<std::size_t>(inputs, 12);
  const bool nadirWeights = blender.usesNadirWeighting();
  const MappingMode mode = mappingModeFor(fillOcclusionHoles, blender.getType());
  CandidateSearch<F> search(finder, slots, querySize);
  std::vector<ImageProjectionData> local(slots.size());
  std::vector<std::optional<AcceptedCamera>> accepted(slots.size());
  PixelCandidates candidates;
  MappingGround<std::remove_const_t<G>> ground(groundModel, slots, grids);
  struct Occluded {
    GroundProjection projection;
    double distance;
  };
  std::vector<Occluded> occluded;

  long r = 0;
  while (rows.next(r)) {
    for (long c = 0; c < tileCols; ++c) {
      if (c % kRankedColumns == 0) {
        const long last = std::min(tileCols, c + kRankedColumns) - 1;
        Eigen::AlignedBox2d box(ground.mapPosition(r, c));
        box.extend(ground.mapPosition(r, last));
        search.startBlock(box);
      }
      const Eigen::Vector3d point = ground.template finderPoint<F>(r, c);
      const std::size_t pixel = static_cast<std::size_t>(r * tileCols + c);
      const auto accept = [&](unsigned long id, const GroundProjection& projection,
                              double distance) {
        const geocamera::GeolocatedCamera& camera = *projection.camera;
        std::optional<AcceptedCamera>& facts = accepted[projection.slot];
        if (!facts)
          facts =
              AcceptedCamera{camera.imageCenter().cast<double>(), camera.cols(), camera.rows(),
                             std::trunc(std::sqrt(static_cast<double>(
                                 camera.cols() * camera.cols() + camera.rows() * camera.rows())))};
        local[projection.slot].add(rowOffset + r, colOffset + c,
                                   (projection.capturePixel - facts->imageCenter).norm());
        const double border = static_cast<double>(
            std::min({projection.column, projection.row, facts->cols - projection.column,
                      facts->rows - projection.row}));
        if (nadirWeights) {
          Eigen::Vector3d view = camera.adjustedLocation() - projection.groundPoint;
          if (view.squaredNorm() > 0.0) view.normalize();
          candidates.nadirFactors.push_back(view.z());
          candidates.borderWeights.push_back(
              std::clamp(2.0 * border / facts->diagonal, 0.001, 1.0));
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
      const auto visit = [&](std::size_t slot, unsigned long id, double distance) {
        GroundProjection projection;
        if (!ground.project(slot, projection)) return !ground.seenByNoOtherCamera();
        if (!ground.isOccluded(projection)) {
          visibleAccepted = true;
          full = accept(id, projection, distance);
          return !full && !ground.seenByNoOtherCamera();
        }
        if (mode == MappingMode::OCCLUDED_FALLBACK ||
            (mode == MappingMode::FIRST_OCCLUDED_FALLBACK && occluded.empty()))
          occluded.push_back({projection, distance});
        return !ground.seenByNoOtherCamera();
      };
      // The search is skipped, or ends early, where the ground knows that the candidates (left)
      // would all fail: most pixels beyond the captures would otherwise try every candidate.
      if (!ground.seenByNoCamera()) search.forEach(point, visit);
      if (!visibleAccepted) {
        for (const Occluded& candidate : occluded)
          if (accept(slots.id(candidate.projection.slot), candidate.projection, candidate.distance))
            break;
      }
      blender.computeWeights(static_cast<std::size_t>(r), static_cast<std::size_t>(c),
                             candidates.distances, candidates.nadirFactors,
                             candidates.borderWeights);
      candidates.clear();
    }
  }
  ImageProjectionDataMap byId;
  for (std::size_t slot = 0; slot < local.size(); ++slot)
    if (!local[slot].isNull()) byId.emplace(slots.id(slot), local[slot]);
  projectionCache.update(byId);
  ground.finish();
}

// Maps the tile on `threads` workers; false when the progress callback stopped it. With `grids`
// (kept by the caller for every tile of a run), most band images are told from their grids.
template <typename B, typename G, typename F>
bool createMapping(const Tiler::TileInfo& tile, const CameraMap& cameras, G& groundModel,
                   const F& finder, ThreadSafeProjectionDataCache& projectionCache,
                   const std::function<bool(float)>& progress, unsigned long threads,
                   bool fillOcclusionHoles, B& blender, MappingData& mapping,
                   BandImageGrids* grids = nullptr) {
  const std::size_t cells =
      static_cast<std::size_t>(tile.height) * static_cast<std::size_t>(tile.width);
  mapping.layers.assign(blender.numberImages(), std::vector<std::int32_t>(cells, -1));
  utils::DynamicIndices<long> rows(progress, static_cast<std::uint64_t>(tile.height));
  const long tileCols = tile.width;
  const long rowOffset = tile.rowOffset;
  const long colOffset = tile.colOffset;
  const CameraSlots slots(cameras);
  runOnWorkerThreads(threads, createMappingOneThread<B, G, F>, tileCols, rowOffset, colOffset,
                     fillOcclusionHoles, slots, groundModel, finder, projectionCache, rows, blender,
                     mapping, grids);
  projectionCache.removeNullEntries();
  return !rows.isCanceled();
}

}  // namespace quarn::stitching
