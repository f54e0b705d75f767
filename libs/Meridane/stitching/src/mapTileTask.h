#pragma once

// The mapping step of the CPU tile pipeline: the tile's blender and empty composite, the DSM
// tiles its occlusion rays cross, its mapping and, per camera, where it serves the tile and at
// which GSD.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <Eigen/Core>

#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/src/dataCollection.h"
#include "Meridane/stitching/src/tileMapping.h"
#include "Meridane/stitching/src/tilePipeline.h"

namespace quarn::stitching {

// ground models without occlusion data bring their own, found beside them
using colorbalance::collectOcclusionTiles;

// Per camera, the GSD of each band image at the tile's ground point nearest its image centre;
// cameras that do not serve the tile get the mosaic's pixel width.
template <typename G>
GsdMap computeImageGsdsOnGroundModel(const Tiler::TileInfo& tile, const CameraMap& cameras,
                                     const Eigen::Matrix3d& pxToUnits, const G& groundModel,
                                     const ImageProjectionDataMap& projectionData) {
  std::map<unsigned long, Eigen::Vector3d> points;
  for (const auto& [id, data] : projectionData) {
    const long row = static_cast<long>(data.centerPixel.x());
    const long col = static_cast<long>(data.centerPixel.y());
    if (row < 0 || col < 0) continue;
    const Eigen::Vector3d mapped =
        pxToUnits * Eigen::Vector3d(static_cast<double>(col), static_cast<double>(row), 1.0);
    points[id] = {
        mapped.x() / mapped.z(), mapped.y() / mapped.z(),
        static_cast<double>(groundModel.dsm()(row - tile.rowOffset, col - tile.colOffset))};
  }
  const double pixelWidth = pxToUnits(0, 0);
  return computeImageGsds(cameras, points, Eigen::Vector2d::Constant(0.1 * pixelWidth), pixelWidth);
}

// Second step: maps the tile's pixels to the cameras that feed them.
template <typename F>
class MapTileTask {
 public:
  MapTileTask(const TileTaskSettings& settings, const TileContext& context, const F& finder,
              std::vector<image::Band> bands)
      : m_settings(&settings),
        m_context(&context),
        m_finder(finder),
        m_bands(std::move(bands)),
        m_grids(std::make_unique<BandImageGrids>(context.cameras.size())),
        m_timer("", false) {}

  template <typename T, typename G>
  bool operator()(TileData<T, G>&& in, TileData<T, G>& out) {
    const auto step = m_timer.newStep("mapTile");
    out = std::move(in);
    G& ground = *out.groundModel;
    if (!hasGround(ground)) {
      m_context->progress->advance();  // an empty tile goes on whatever the answer
      return true;
    }
    const Tiler::TileInfo& tile = out.tileInfo;
    out.blender =
        makeBlender<T>(m_settings->blender, static_cast<std::size_t>(tile.height),
                       static_cast<std::size_t>(tile.width), m_settings->threads, m_settings->gsd);
    // there is no blender of an unknown type, whatever the mapping mode
    if (!out.blender) throwUnknownBlenderType(m_settings->blender.blenderType);
    out.composite.allocate(m_bands.size(), tile.height, tile.width, true, T(0));
    for (std::size_t i = 0; i < m_bands.size(); ++i) out.composite.layers[i].band = m_bands[i];
    collectOcclusionTiles(m_context->cameras, m_finder, *out.groundModel, tile);
    ThreadSafeProjectionDataCache cache;
    if (!createMapping(tile, m_context->cameras, ground, m_finder, cache,
                       m_context->progress->callback(), m_settings->threads,
                       m_settings->fillOcclusionHoles, *out.blender, out.mapping, m_grids.get())) {
      out.status = CompositionStatus::CANCELLED;
      return false;
    }
    out.projectionData = cache.get();
    out.imageGsds = computeImageGsdsOnGroundModel(tile, m_context->cameras, m_context->pxToUnits,
                                                  ground, out.projectionData);
    const bool goOn = m_context->progress->advance();
    if (!goOn) out.status = CompositionStatus::CANCELLED;
    return goOn;
  }

  const utils::MultiStopwatchLogger& timer() const { return m_timer; }
  // The band image grids of the run's tiles.
  const BandImageGrids& bandImageGrids() const { return *m_grids; }

 private:
  const TileTaskSettings* m_settings;
  const TileContext* m_context;
  const F& m_finder;
  std::vector<image::Band> m_bands;
  std::unique_ptr<BandImageGrids> m_grids;  // kept from tile to tile
  utils::MultiStopwatchLogger m_timer;
};

}  // namespace quarn::stitching
