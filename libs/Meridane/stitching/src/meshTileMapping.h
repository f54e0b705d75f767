#pragma once

// The mapping step on the ground mesh: a candidate camera sees a pixel through the face
// homography of the face under it, with no occlusion test; the worker's homographies go to the
// tile's cache for the sampling.

#include <cstdint>
#include <limits>
#include <map>
#include <type_traits>
#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/src/tileMapping.h"

namespace quarn::stitching {

template <>
class MappingGround<MeshGroundModel> {
 public:
  MappingGround(MeshGroundModel& model, const CameraMap& cameras)
      : m_model(&model), m_cameras(&cameras) {}

  // The 2-D tree ranks cameras by the ground position alone; the axial finder needs the
  // height, looked up without the face grid.
  template <typename F>
  Eigen::Vector3d finderPoint(long row, long col) {
    m_row = row;
    m_col = col;
    m_pixel = m_model->pixelPosition(row, col);
    m_map = m_model->mapPosition(m_pixel);
    double height = std::numeric_limits<double>::quiet_NaN();
    if constexpr (std::is_same_v<F, AxialCameraFinder>)
      height = m_model->heightAt(m_map, m_cache.lastFace);
    return {m_map.x(), m_map.y(), height};
  }
  bool project(unsigned long id, GroundProjection& projection) {
    const geocamera::GeolocatedCamera& camera = *m_cameras->at(id);
    projection.camera = &camera;
    if (!camera.enabled()) return false;
    if (!m_model->mapPixelToFace(m_row, m_col, m_pixel, m_map, projection.groundPoint, id,
                                 projection.capturePixel, m_cache) ||
        !roundIntoCapture(camera, projection))
      return false;
    // As on the DSM, a camera feeds the pixel only when every band image sees it, so that the
    // sampling finds a value wherever the mapping names the camera.
    const std::uint64_t face = m_model->faceOf(m_row, m_col, m_map, m_cache);  // remembered
    if (!m_model->bandPointsAt(id, face, projection.capturePixel, m_bandPixels, m_cache))
      return false;
    for (std::size_t band = 0; band < m_bandPixels.size(); ++band)
      if (!insideBandImage(m_bandPixels[band], camera.getGeometries()[band].dimensions))
        return false;
    return true;
  }
  bool isOccluded(const GroundProjection&) const { return false; }
  void finish() { m_model->mergeIntoTileCache(m_cache); }

 private:
  MeshGroundModel* m_model;
  const CameraMap* m_cameras;
  MeshGroundModel::Cache m_cache;
  long m_row = 0;
  long m_col = 0;
  Eigen::Vector2d m_pixel = Eigen::Vector2d::Zero();
  Eigen::Vector2d m_map = Eigen::Vector2d::Zero();
  std::vector<Eigen::Vector2d> m_bandPixels;
};

// The mesh loads no occlusion data: nothing to prepare.
template <typename F>
void collectOcclusionTiles(const CameraMap&, const F&, MeshGroundModel&, const Tiler::TileInfo&) {}

inline bool hasGround(const MeshGroundModel& groundModel) {
  return groundModel.tile().height > 0 && groundModel.tile().width > 0;
}
// The mesh has no occlusion test: its debug images show none.
inline OcclusionPyramidData occlusionPyramidOf(const MeshGroundModel&, long) { return {}; }

// Per camera, the GSD of each band image at the mesh point of the tile pixel nearest its image
// centre (the mosaic pixel's corner, at the height under the pixel's centre).
inline GsdMap computeImageGsdsOnGroundModel(const Tiler::TileInfo& tile, const CameraMap& cameras,
                                            const Eigen::Matrix3d& pxToUnits,
                                            const MeshGroundModel& groundModel,
                                            const ImageProjectionDataMap& projectionData) {
  std::map<unsigned long, Eigen::Vector3d> points;
  std::uint64_t lastFace = 0;
  for (const auto& [id, data] : projectionData) {
    const long row = static_cast<long>(data.centerPixel.x());
    const long col = static_cast<long>(data.centerPixel.y());
    if (row < 0 || col < 0) continue;
    const Eigen::Vector2d mapped =
        (pxToUnits * Eigen::Vector3d(static_cast<double>(col), static_cast<double>(row), 1.0))
            .hnormalized();
    points[id] = {mapped.x(), mapped.y(),
                  groundModel.pixelToGround(row - tile.rowOffset, col - tile.colOffset, lastFace)};
  }
  const double pixelWidth = pxToUnits(0, 0);
  return computeImageGsds(cameras, points, Eigen::Vector2d::Constant(0.1 * pixelWidth), pixelWidth);
}

}  // namespace quarn::stitching
