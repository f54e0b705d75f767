#pragma once

// Collection of the colour-balance observations of one mosaic tile on the ground mesh: the
// sampling grid of the DSM form, each sample resolved to the mesh face under it and seen by a
// candidate camera through the face homography. The mesh has no occlusion test: a camera whose
// mapping lands inside its image sees the sample.

#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/utils/DynamicIndices.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/ColorBalanceObservations.h"
#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/src/dataCollection.h"
#include "Meridane/stitching/src/meshObservations.h"
#include "Meridane/stitching/src/meshTileMapping.h"

namespace quarn::colorbalance {

// As in the mapping, an observation counts only when every band image sees it: the loader
// measures each band around its band pixel.
inline bool insideEveryBandImage(const geocamera::GeolocatedCamera& camera,
                                 const std::vector<Eigen::Vector2d>& bandPixels) {
  for (std::size_t band = 0; band < bandPixels.size(); ++band)
    if (!stitching::insideBandImage(bandPixels[band], camera.getGeometries().at(band).dimensions))
      return false;
  return true;
}

// One worker on the mesh: takes sample rows from the pool until none is left, into the record
// of the index it draws from `nextThreadIndex`; then merges its footprints into the cache. The
// worker writes the face grid of its own rows only; its face cache lives for the call.
template <typename F>
void collectPointDataOneThread(std::atomic<unsigned long>& nextThreadIndex,
                               const ColorBalanceParameters& parameters, unsigned long stride,
                               const CameraMap& cameras, stitching::MeshGroundModel& groundModel,
                               const F& finder, const Tiler::TileInfo& window,
                               utils::DynamicIndices<long>& rows,
                               std::vector<AbsoluteCorrectionData>& perThreadData,
                               std::vector<std::vector<unsigned long>>& perThreadIds,
                               stitching::ThreadSafeProjectionDataCache& cache) {
  const unsigned long threadIndex = nextThreadIndex.fetch_add(1);
  AbsoluteCorrectionData& own = perThreadData[threadIndex];
  const auto querySize = static_cast<unsigned long>(std::max(0, parameters.maxObservations));
  const std::size_t perLocation = parameters.numNearestObservations;
  const std::vector<long> columns = sampleIndices(window.colOffset, window.width, stride);
  stitching::MeshGroundModel::Cache faces;
  std::set<unsigned long> ids;
  stitching::ImageProjectionDataMap projections;
  auto query = finder.makeQuery();

  long r = 0;
  while (rows.next(r)) {
    for (const long c : columns) {
      const double height = groundModel.pixelToGround(r, c, faces.lastFace);
      if (!std::isfinite(height)) continue;  // no face under the sample
      const Eigen::Vector2d pixel = groundModel.pixelPosition(r, c);
      const Eigen::Vector2d map = groundModel.mapPosition(pixel);
      const Eigen::Vector3d point(map.x(), map.y(), height);
      const long globalRow = window.rowOffset + r;
      const long globalCol = window.colOffset + c;
      stitching::forEachCandidate(finder, query, point, querySize, [&](unsigned long id, double) {
        const geocamera::GeolocatedCamera& camera = *cameras.at(id);
        if (!camera.enabled()) return true;
        Eigen::Vector3d onFace;
        Eigen::Vector2d imagePoint;
        if (!groundModel.mapPixelToFace(r, c, pixel, map, onFace, id, imagePoint, faces))
          return true;
        if (!imagePoint.allFinite()) return true;
        const long column = std::lround(imagePoint.x());
        const long row = std::lround(imagePoint.y());
        if (column < 0 || column >= camera.cols() || row < 0 || row >= camera.rows()) return true;
        Eigen::Vector3d view = camera.adjustedLocation() - onFace;
        if (view.norm() > 0.0) view.normalize();
        projections[id].add(globalRow, globalCol,
                            (imagePoint - camera.imageCenter().cast<double>()).norm());

        std::optional<ObservationPoint> observation =
            meshObservation(groundModel, faces, r, c, window, id, imagePoint, view,
                            parameters.verticalCenter);
        if (!observation || !insideEveryBandImage(camera, observation->layerPixels)) return true;
        addObservation(own, ids, perLocation, id, std::move(*observation));
        return true;
      });
    }
  }
  perThreadIds[threadIndex].assign(ids.begin(), ids.end());
  cache.update(projections);
}

// The mesh form of collectPointData: the same outputs, the face grid of `groundModel` filled
// at the sampled pixels.
template <typename F>
void collectPointData(const ColorBalanceParameters& parameters, const CameraMap& cameras,
                      stitching::MeshGroundModel& groundModel, const F& finder,
                      unsigned long threadCount, AbsoluteCorrectionData& data,
                      const Tiler::TileInfo& window, std::vector<unsigned long>& cameraIds,
                      stitching::ThreadSafeProjectionDataCache& cache) {
  const unsigned long stride = data.samplingStride;
  collectOnWorkerThreads(
      threadCount, data, window, cameraIds,
      [&](std::atomic<unsigned long>& nextThreadIndex, utils::DynamicIndices<long>& rows,
          std::vector<AbsoluteCorrectionData>& perThreadData,
          std::vector<std::vector<unsigned long>>& perThreadIds) {
        collectPointDataOneThread<F>(nextThreadIndex, parameters, stride, cameras, groundModel,
                                     finder, window, rows, perThreadData, perThreadIds, cache);
      });
}

}  // namespace quarn::colorbalance
