#pragma once

// Tile blending, the last step of the tile pipeline: balance and blend a sampled tile, then hand
// it to the elevation and orthomosaic writers.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/utils/Stopwatch.h"
#include "Meridane/stitching/include/stitching/BalanceFunctor.h"
#include "Meridane/stitching/src/balancingBlending.h"
#include "Meridane/stitching/src/tilePipeline.h"

namespace quarn::stitching {

// Where the blend step hands each blended tile; the driver's writers.
template <typename T, typename G>
struct BlendedTileWriters {
  // The tile's heights into the elevation raster, valid where mapping layer 0 names a camera.
  std::function<void(const TileData<T, G>&)> writeElevation;
  // The composite into the orthomosaic: COMPOSED, or WRITE_FAILED when it could not be written.
  std::function<CompositionStatus(TileData<T, G>&)> writeOrthomosaic;
  // Debug tiles of the sampled images before balancing, and of the blended tile; none when
  // empty.
  std::function<void(const TileData<T, G>&)> writeUnbalancedDebug = nullptr;
  std::function<void(const TileData<T, G>&)> writeBlendedDebug = nullptr;
};

// Last step: balance, blend and write a sampled tile.
template <typename T, typename G>
class BlendTileTask {
 public:
  // `countedPixels` is the driver's total of covered mosaic pixels, written by this step only.
  BlendTileTask(const TileTaskSettings& settings, const TileContext& context,
                std::vector<colorbalance::BalanceFunctor> balanceFunctors,
                BlendedTileWriters<T, G> writers, std::uint64_t& countedPixels)
      : m_settings(&settings),
        m_context(&context),
        m_balanceFunctors(std::move(balanceFunctors)),
        m_writers(std::move(writers)),
        m_countedPixels(countedPixels),
        m_timer("", false) {}

  // The progress answer; CANCELLED and false, writing nothing, when the balance was stopped, so
  // that no unblended tile reaches the files. The status is the orthomosaic writer's otherwise.
  bool operator()(TileData<T, G>&& in, TileData<T, G>& out) {
    const auto step = m_timer.newStep("blendTile");
    out = std::move(in);
    // the tile leaves the pipeline's bound on every way out of here
    const std::unique_ptr<TileAdmission::Slot> leaving = std::move(out.admission);
    const bool nothingToBlend = !out.groundModel || !hasGround(*out.groundModel) ||
                                out.mapping.layers.empty() || out.projectionData.empty() ||
                                out.composite.numLayers() == 0;
    if (nothingToBlend) {
      m_context->progress->advance();
      return true;
    }
    if (!out.blender) throw std::logic_error("A mapped tile without blender");
    if (m_writers.writeUnbalancedDebug) m_writers.writeUnbalancedDebug(out);
    out.status = balanceAndBlendTile(
        out.composite, out.mapping, out.sampledImages, m_context->cameras, m_balanceFunctors,
        m_settings->colorBalance, *out.blender, m_context->progress->callback(),
        m_settings->threads, *out.groundModel, m_countedPixels);
    if (out.status == CompositionStatus::CANCELLED) return false;
    if (m_writers.writeBlendedDebug) m_writers.writeBlendedDebug(out);
    m_writers.writeElevation(out);
    // what only blending reads goes before the tile waits for the writer and the drain
    out.blender.reset();
    out.sampledImages = {};
    out.mapping = {};
    out.status = m_writers.writeOrthomosaic(out);
    const bool goOn = m_context->progress->advance();
    if (!goOn) out.status = CompositionStatus::CANCELLED;
    return goOn;
  }

  const utils::MultiStopwatchLogger& timer() const { return m_timer; }

 private:
  const TileTaskSettings* m_settings;
  const TileContext* m_context;
  std::vector<colorbalance::BalanceFunctor> m_balanceFunctors;
  BlendedTileWriters<T, G> m_writers;
  std::uint64_t& m_countedPixels;
  utils::MultiStopwatchLogger m_timer;
};

}  // namespace quarn::stitching
