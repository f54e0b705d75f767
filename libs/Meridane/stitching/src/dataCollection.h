#pragma once

// Collection of the colour-balance observations of one mosaic tile: a regular grid of sample
// cells over the tile, and for every cell the cameras that see it unoccluded and inside all
// their band images, one observation point per (cell, camera). The points' values are measured
// later, when the images are loaded.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/ColorBalanceObservations.h"
#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/src/balancePosition.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/src/tileMapping.h"
#include "Meridane/stitching/src/workerThreads.h"

namespace quarn::colorbalance {

using stitching::CameraMap;
using stitching::Tiler;

// Cells between the samples whose occlusion rays are preloaded, and cameras asked per sample.
constexpr long kOcclusionSampleSpacing = 50;
constexpr unsigned long kOcclusionQuerySize = 25;

// The axial finder ranks cameras by their axes, so any interior cell may need its own rays.
inline std::vector<std::pair<long, long>> occlusionSampleCells(const stitching::AxialCameraFinder&,
                                                               long rows, long cols) {
  std::vector<std::pair<long, long>> cells;
  for (long r = 0; r < rows; r += kOcclusionSampleSpacing)
    for (long c = 0; c < cols; c += kOcclusionSampleSpacing) cells.emplace_back(r, c);
  return cells;
}

// The horizontal finder's candidates change slowly over the tile: its border is enough.
inline std::vector<std::pair<long, long>> occlusionSampleCells(
    const stitching::TwoDTreeCameraFinder&, long rows, long cols) {
  std::vector<std::pair<long, long>> cells;
  if (rows <= 0 || cols <= 0) return cells;
  for (long r = 0; r < rows; r += kOcclusionSampleSpacing) {
    cells.emplace_back(r, 0);
    cells.emplace_back(r, cols - 1);
  }
  for (long c = 0; c < cols; c += kOcclusionSampleSpacing) {
    cells.emplace_back(0, c);
    cells.emplace_back(rows - 1, c);
  }
  return cells;
}

// Loads, in one go before the workers start, the DSM tiles that the occlusion rays of the
// window's cameras will cross.
template <typename G, typename F>
void collectOcclusionTiles(const CameraMap& cameras, const F& finder, G& groundModel,
                           const Tiler::TileInfo& window) {
  std::set<long> tileIds;
  auto query = finder.makeQuery();
  for (const auto& [r, c] : occlusionSampleCells(finder, window.height, window.width)) {
    const Eigen::Vector3d point = groundModel.groundPoint(r, c);
    stitching::forEachCandidate(
        finder, query, point, kOcclusionQuerySize, [&](unsigned long id, double) {
          const geocamera::GeolocatedCamera& camera = *cameras.at(id);
          if (!camera.enabled()) return true;
          const Eigen::Vector3d target(point.x(), point.y(), 1.0);
          for (const long tileId : groundModel.getTileIdsForRay(camera.adjustedLocation(), target))
            tileIds.insert(tileId);
          return true;
        });
  }
  const std::vector<long> list(tileIds.begin(), tileIds.end());
  groundModel.prepareOcclusionCache(list, std::max(1u, std::thread::hardware_concurrency()));
  if (log::getLogLevel() >= log::LogLevel::DEBUG) {
    std::ostringstream ids;
    for (const long id : list) ids << id << ' ';
    QUARN_LOG(log::LogLevel::DEBUG)
        << "Tiles for occlusion check (" << list.size() << "): " << ids.str();
  }
}

// The window's cells whose global index is stride - 1 modulo the stride, along one axis.
inline std::vector<long> sampleIndices(long offset, long count, unsigned long stride) {
  const auto step = static_cast<long>(stride);
  std::vector<long> indices;
  for (long i = step - 1 - offset % step; i < count; i += step) indices.push_back(i);
  return indices;
}

// Low near the image border, and lower the more obliquely the camera sees the cell.
inline double observationWeight(const geocamera::GeolocatedCamera& camera, long column, long row,
                                const Eigen::Vector3d& viewDirection) {
  const long border = std::min({column, row, camera.cols() - column, camera.rows() - row});
  const double diagonal = std::floor(std::sqrt(
      static_cast<double>(camera.rows() * camera.rows() + camera.cols() * camera.cols())));
  return std::clamp(2.0 * static_cast<double>(border) / diagonal, 0.001, 1.0) * viewDirection.z() *
         viewDirection.z();
}

// Records the observation of image `id` in a worker's data: the image keeps every observation,
// the location the first `perLocation`; `ids` gathers the images that a location keeps.
inline void addObservation(AbsoluteCorrectionData& own, std::set<unsigned long>& ids,
                           std::size_t perLocation, unsigned long id,
                           ObservationPoint observation) {
  own.observations[id].push_back(observation);
  const auto found = own.samples.find(observation.location);
  const std::size_t held = found == own.samples.end() ? 0 : found->second.points.size();
  if (held < perLocation) {
    ids.insert(id);
    own.samples[observation.location].points.push_back(std::move(observation));
  }
}

// One worker: takes sample rows from the pool until none is left, into the record of the
// index it draws from `nextThreadIndex`; then merges its footprints into the cache.
template <typename G, typename F>
void collectPointDataOneThread(std::atomic<unsigned long>& nextThreadIndex,
                               const ColorBalanceParameters& parameters, unsigned long stride,
                               const CameraMap& cameras, const G& groundModel, const F& finder,
                               const Tiler::TileInfo& window, utils::DynamicIndices<long>& rows,
                               std::vector<AbsoluteCorrectionData>& perThreadData,
                               std::vector<std::vector<unsigned long>>& perThreadIds,
                               stitching::ThreadSafeProjectionDataCache& cache) {
  const unsigned long threadIndex = nextThreadIndex.fetch_add(1);
  AbsoluteCorrectionData& own = perThreadData[threadIndex];
  const auto querySize = static_cast<unsigned long>(std::max(0, parameters.maxObservations));
  const std::size_t perLocation = parameters.numNearestObservations;
  const std::vector<long> columns = sampleIndices(window.colOffset, window.width, stride);
  std::set<unsigned long> ids;
  stitching::ImageProjectionDataMap projections;
  auto query = finder.makeQuery();
  Eigen::Vector2d capturePixel;

  long r = 0;
  while (rows.next(r)) {
    for (const long c : columns) {
      if (!std::isfinite(groundModel.dsm()(r, c))) continue;
      const Eigen::Vector3d point = groundModel.groundPoint(r, c);
      const GlobalLocation location(window.rowOffset + r, window.colOffset + c);
      stitching::forEachCandidate(finder, query, point, querySize, [&](unsigned long id, double) {
        const geocamera::GeolocatedCamera& camera = *cameras.at(id);
        if (!camera.enabled()) return true;
        const Eigen::Vector2d pixel = stitching::projectToCapture(camera, point);
        if (!pixel.allFinite()) return true;
        const long column = std::lround(pixel.x());
        const long row = std::lround(pixel.y());
        if (column < 0 || column >= camera.cols() || row < 0 || row >= camera.rows()) return true;
        if (groundModel.isOccluded(camera.adjustedLocation(), point)) return true;
        Eigen::Vector3d view = camera.adjustedLocation() - point;
        if (view.norm() > 0.0) view.normalize();
        projections[id].add(location.row(), location.col(),
                            (pixel - camera.imageCenter().cast<double>()).norm());

        ObservationPoint observation(static_cast<int>(id), location.row(), location.col());
        if (!stitching::projectToImages(camera, point, capturePixel, observation.layerPixels))
          return true;
        observation.imageCoordinates =
            stitching::normalisedImagePosition(camera, pixel, parameters.verticalCenter);
        observation.weight = observationWeight(camera, column, row, view);
        addObservation(own, ids, perLocation, id, std::move(observation));
        return true;
      });
    }
  }
  perThreadIds[threadIndex].assign(ids.begin(), ids.end());
  cache.update(projections);
}

// Runs `worker` on `threadCount` threads (at least one) over the window's sample rows, then
// adds what the workers collected to `data` (whose sampling stride must be set) and replaces
// `cameraIds` by the cameras that observe a sample location of the window, in ascending order.
// The worker is called with (next thread index, rows, per-thread data, per-thread camera ids)
// and writes only the slots of the index it draws. A worker's exception is rethrown here once
// all have stopped.
template <typename Worker>
void collectOnWorkerThreads(unsigned long threadCount, AbsoluteCorrectionData& data,
                            const Tiler::TileInfo& window, std::vector<unsigned long>& cameraIds,
                            Worker worker) {
  const unsigned long stride = data.samplingStride;
  if (stride == 0) throw std::logic_error("colour-balance sampling stride of 0");
  const unsigned long threads = std::max(1UL, threadCount);
  utils::DynamicIndices<long> rows;
  rows.reset(sampleIndices(window.rowOffset, window.height, stride));
  std::vector<AbsoluteCorrectionData> perThreadData(threads);
  std::vector<std::vector<unsigned long>> perThreadIds(threads);
  std::atomic<unsigned long> nextThreadIndex{0};
  stitching::runOnWorkerThreads(threads, worker, nextThreadIndex, rows, perThreadData,
                                perThreadIds);

  // Which worker drew which rows depends on timing. The samples and every image's points join
  // `data` in the order of their locations, so that what iterates them later (the colour
  // models' systems sum in that order) does not depend on the workers.
  const auto before = [](const GlobalLocation& a, const GlobalLocation& b) {
    return std::make_pair(a.row(), a.col()) < std::make_pair(b.row(), b.col());
  };
  std::vector<std::pair<GlobalLocation, Sample*>> samples;
  std::map<std::uint64_t, std::size_t> firstNew;  // per image, where this window's points begin
  std::set<unsigned long> ids;
  for (unsigned long i = 0; i < threads; ++i) {
    for (auto& [location, sample] : perThreadData[i].samples)
      samples.emplace_back(location, &sample);
    for (auto& [id, points] : perThreadData[i].observations) {
      std::vector<ObservationPoint>& all = data.observations[id];
      firstNew.try_emplace(id, all.size());
      all.insert(all.end(), std::make_move_iterator(points.begin()),
                 std::make_move_iterator(points.end()));
    }
    ids.insert(perThreadIds[i].begin(), perThreadIds[i].end());
  }
  std::sort(samples.begin(), samples.end(),
            [&before](const auto& a, const auto& b) { return before(a.first, b.first); });
  for (auto& [location, sample] : samples) {
    std::vector<ObservationPoint>& points = data.samples[location].points;
    points.insert(points.end(), std::make_move_iterator(sample->points.begin()),
                  std::make_move_iterator(sample->points.end()));
  }
  for (const auto& [id, first] : firstNew) {
    std::vector<ObservationPoint>& points = data.observations[id];
    std::sort(points.begin() + static_cast<std::ptrdiff_t>(first), points.end(),
              [&before](const ObservationPoint& a, const ObservationPoint& b) {
                return before(a.location, b.location);
              });
  }
  cameraIds.assign(ids.begin(), ids.end());
}

// Adds the window's observation points to `data` (whose sampling stride must be set), replaces
// `cameraIds` by the cameras that observe a sample location of the window, in ascending order,
// and merges their footprints into `cache`. A worker's exception is rethrown here once all have
// stopped.
template <typename G, typename F>
void collectPointData(const ColorBalanceParameters& parameters, const CameraMap& cameras,
                      const G& groundModel, const F& finder, unsigned long threadCount,
                      AbsoluteCorrectionData& data, const Tiler::TileInfo& window,
                      std::vector<unsigned long>& cameraIds,
                      stitching::ThreadSafeProjectionDataCache& cache) {
  const unsigned long stride = data.samplingStride;
  collectOnWorkerThreads(
      threadCount, data, window, cameraIds,
      [&](std::atomic<unsigned long>& nextThreadIndex, utils::DynamicIndices<long>& rows,
          std::vector<AbsoluteCorrectionData>& perThreadData,
          std::vector<std::vector<unsigned long>>& perThreadIds) {
        collectPointDataOneThread<G, F>(nextThreadIndex, parameters, stride, cameras, groundModel,
                                        finder, window, rows, perThreadData, perThreadIds, cache);
      });
}

}  // namespace quarn::colorbalance
