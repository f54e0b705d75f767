#pragma once

// The colour-balance observation of a mosaic pixel on the ground mesh: where a camera sees the
// pixel in each band, through the face homographies of the mesh.

#include <cmath>
#include <cstdint>
#include <optional>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/ColorBalanceObservations.h"
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"
#include "Meridane/stitching/src/dataCollection.h"

namespace quarn::colorbalance {

// The observation of window pixel (row, col) in camera `cameraId`, whose undistorted capture
// pixel `imagePoint` mapPixelToFace gave; `viewDirection` is the unit vector from the ground
// point to the camera. Nothing when a band projection fails. The pixel must lie on a face.
inline std::optional<ObservationPoint> meshObservation(
    stitching::MeshGroundModel& model, stitching::MeshGroundModel::Cache& cache, long row, long col,
    const stitching::Tiler::TileInfo& window, std::uint64_t cameraId,
    const Eigen::Vector2d& imagePoint, const Eigen::Vector3d& viewDirection, bool verticalCenter) {
  ObservationPoint observation(static_cast<int>(cameraId), window.rowOffset + row,
                               window.colOffset + col);
  Eigen::Vector2d undistorted;
  if (!model.mapPixelToBands(row, col, cameraId, undistorted, observation.layerPixels, cache))
    return std::nullopt;
  const geocamera::GeolocatedCamera& camera = *model.cameras().at(cameraId);
  observation.imageCoordinates =
      stitching::normalisedImagePosition(camera, imagePoint, verticalCenter);
  observation.weight = observationWeight(camera, std::lround(imagePoint.x()),
                                         std::lround(imagePoint.y()), viewDirection);
  return observation;
}

}  // namespace quarn::colorbalance
