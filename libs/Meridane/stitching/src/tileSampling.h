#pragma once

// Tile sampling: for every pixel and blender input rank of a mapped tile, the kernel-weighted
// value that the capture named there sees at the pixel's ground point, in every mosaic layer.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Band.h"
#include "Common/image/Image.h"
#include "Common/image/Kernels.h"
#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/src/balancingBlending.h"
#include "Meridane/stitching/src/compositionPixelTraits.h"
#include "Meridane/stitching/src/kernelAverage.h"
#include "Meridane/stitching/src/mappingData.h"
#include "Meridane/stitching/src/sampledCapture.h"
#include "Meridane/stitching/src/tilePipeline.h"
#include "Meridane/stitching/src/workerThreads.h"

namespace quarn::colorbalance {

// A sample waiting to be taken: its positions in the capture's band images (one per band image)
// and the pixel (row, col) of sampled image `rank` that it fills.
struct PendingSample {
  const std::vector<Eigen::Vector2d>* bandPixels = nullptr;
  std::size_t rank = 0;
  long row = 0;
  long col = 0;
};

// Samples taken together: where getKernel weighs them, their kernels first, then their sums, so
// that the processor runs one sample's chain of dependent operations while another waits on its
// own.
constexpr std::size_t kSamplesTogether = 2;

// The kernel averages of every layer of the capture's band images (radii: one per band image)
// around each of the `count` samples (at most kSamplesTogether) into its pixel of `images`, the
// band images' layers one after another, by the kernel rule of the pixel type; each as it would
// be on its own. Unsigned pixels are weighed as they are read (radialSamples), but for the rare
// value too near a whole number to tell its pixel that way; the others, and those, through
// getKernel's normalised kernel: the pixels are the same. scratch is reused.
template <typename T>
void sampleKernelAverages(const std::vector<const image::Image<T>*>& bandImages,
                          const PendingSample* samples, std::size_t count,
                          const std::vector<float>& radii, KernelScratch& scratch,
                          std::vector<image::Image<T>>& images) {
  constexpr bool kWeighedAsRead = !stitching::CompositionPixelTraits<T>::kIsFloat &&
                                  !stitching::CompositionPixelTraits<T>::kIsInt;
  if (scratch.kernels.size() < count) scratch.kernels.resize(count);
  std::size_t outputLayer = 0;
  for (std::size_t i = 0; i < bandImages.size(); ++i) {
    const image::Image<T>& source = *bandImages[i];
    // an image without pixels has no box to average over
    const bool empty = source.rows() < 1 || source.cols() < 1;
    const float radius = std::max(1.0f, radii[i]);
    const std::size_t layers = source.layers.size();
    if (scratch.values.size() < count * layers) scratch.values.resize(count * layers);
    if constexpr (kWeighedAsRead) {
      const image::KernelRule& rule = scratch.ruleFor(radius);
      for (std::size_t p = 0; p < count; ++p) {
        double* values = scratch.values.data() + p * layers;
        if (empty) {
          std::fill(values, values + layers, 0.0);
          continue;
        }
        const Eigen::Vector2f centre = (*samples[p].bandPixels)[i].cast<float>();
        if (radialSamples(source, centre, radius, rule, values)) continue;
        // a value within its rounding of a whole number: the normalised kernel tells its pixel
        const image::KernelBox box = image::getKernelBox(source.dimensions(), centre, radius);
        kernelSamples(source, box, image::getKernel(scratch.kernels[p], box, centre, rule), values);
      }
    } else {
      std::array<image::KernelBox, kSamplesTogether> boxes;
      for (std::size_t p = 0; p < count && !empty; ++p) {
        const Eigen::Vector2f centre = (*samples[p].bandPixels)[i].cast<float>();
        boxes[p] = image::getKernelBox(source.dimensions(), centre, radius);
        image::getKernel(scratch.kernels[p], boxes[p], centre, scratch.ruleFor(radius));
      }
      for (std::size_t p = 0; p < count; ++p) {
        const image::KernelBox box = empty ? image::KernelBox() : boxes[p];
        const image::KernelBox::VectorType size = box.sizes();
        const image::Kernel weights(scratch.kernels[p].data(), empty ? 0 : size.y(),
                                    empty ? 0 : size.x());
        kernelSamples(source, box, weights, scratch.values.data() + p * layers);
      }
    }
    for (std::size_t layer = 0; layer < layers; ++layer, ++outputLayer)
      for (std::size_t p = 0; p < count; ++p)
        images[samples[p].rank].layers[outputLayer].data(samples[p].row, samples[p].col) =
            stitching::CompositionPixelTraits<T>::storeSample(scratch.values[p * layers + layer]);
  }
}

// Where one kernel average goes: pixel (row, col) of sampled image `rank`.
template <typename T>
struct SampleTarget {
  std::vector<image::Image<T>>& images;
  std::size_t rank;
  long row;
  long col;
};

// The kernel averages of one point, at bandPixels in the band images.
template <typename T>
void sampleKernelAverages(const std::vector<const image::Image<T>*>& bandImages,
                          const std::vector<Eigen::Vector2d>& bandPixels,
                          const std::vector<float>& radii, KernelScratch& scratch,
                          const SampleTarget<T>& target) {
  const PendingSample sample{&bandPixels, target.rank, target.row, target.col};
  sampleKernelAverages(bandImages, &sample, 1, radii, scratch, target.images);
}

}  // namespace quarn::colorbalance

namespace quarn::stitching {

// Where a capture sees the pixels of a tile, in each of its band images. This form serves the
// ground models of a height per cell (the DSM): the cell's ground point through the capture's
// projector. Other ground models bring their own form.
template <typename G>
class SampleProjector {
 public:
  SampleProjector(const G& groundModel, const CaptureProjector& projector, unsigned long)
      : m_groundModel(&groundModel), m_projector(&projector) {}

  // False when a band image does not see the pixel; only the band images are read, the capture
  // pixel is mapping's.
  bool toBands(long row, long col, std::vector<Eigen::Vector2d>& bandPixels) const {
    return m_projector->toBandImages(m_groundModel->groundPoint(row, col), bandPixels);
  }
  // The undistorted capture pixel, where the colour balance reads the pixel.
  Eigen::Vector2d capturePixel(long row, long col) const {
    return m_projector->toCapture(m_groundModel->groundPoint(row, col));
  }

 private:
  const G* m_groundModel;
  const CaptureProjector* m_projector;
};

// Tile rows per work item of sampling: small enough that every worker finds work in a capture
// that covers a part of the tile only.
constexpr long kSampledRowsPerBand = 16;
// Tile columns sampled together in each row of a work item.
constexpr long kSampledColumns = 16;

// One work item of sampling: load capture `capture`, or sample its tile rows from `firstRow` to
// `endRow`.
struct SampleWorkItem {
  std::size_t capture = 0;
  bool load = false;
  long firstRow = 0;
  long endRow = 0;
};

// Up to kSamplesTogether samples of a capture waiting to be taken, with their capture pixels;
// the first sample's band positions are in the worker's own vector.
class SampleGroup {
 public:
  static constexpr std::size_t kSamples = colorbalance::kSamplesTogether;

  explicit SampleGroup(std::vector<Eigen::Vector2d>& firstPixels) : m_firstPixels(firstPixels) {
    for (std::size_t p = 0; p < kSamples; ++p) m_samples[p].bandPixels = &bandPixels(p);
  }

  std::size_t size() const { return m_count; }
  bool full() const { return m_count == kSamples; }
  void clear() { m_count = 0; }
  // The band positions of sample p, to be filled before it is added.
  std::vector<Eigen::Vector2d>& bandPixels(std::size_t p) {
    return p == 0 ? m_firstPixels : m_ownPixels[p - 1];
  }
  void add(std::size_t rank, long row, long col, const Eigen::Vector2d& capturePixel) {
    m_samples[m_count].rank = rank;
    m_samples[m_count].row = row;
    m_samples[m_count].col = col;
    m_capturePixels[m_count] = capturePixel;
    ++m_count;
  }

  const colorbalance::PendingSample* samples() const { return m_samples.data(); }
  const colorbalance::PendingSample& sample(std::size_t p) const { return m_samples[p]; }
  const Eigen::Vector2d& capturePixel(std::size_t p) const { return m_capturePixels[p]; }

 private:
  std::vector<Eigen::Vector2d>& m_firstPixels;
  std::array<std::vector<Eigen::Vector2d>, kSamples - 1> m_ownPixels;
  std::array<colorbalance::PendingSample, kSamples> m_samples;
  std::array<Eigen::Vector2d, kSamples> m_capturePixels;
  std::size_t m_count = 0;
};

// Samples rows `firstRow` to `endRow` of the capture's part of the tile, where the mapping names
// it (and, with `weights`, where its slot weighs anything), and balances what it sampled when the
// capture has a balance; scratch vectors are the worker's own. A pixel the capture does not
// sample keeps its fill, which no balance changes.
template <typename T, typename G>
void sampleCaptureRows(const Tiler::TileInfo& tile, const SampledCapture<T>& capture,
                       const LoadedCapture& loaded, long firstRow, long endRow,
                       const MappingData& mapping, const G& groundModel,
                       const std::vector<WeightMap>* weights,
                       std::vector<image::Image<T>>& sampledImages,
                       colorbalance::KernelScratch& scratch,
                       std::vector<Eigen::Vector2d>& bandPixels) {
  const SampleProjector<G> projector(groundModel, loaded.projector, capture.id);
  const auto named = static_cast<std::uint32_t>(capture.id);
  const CameraBalance* balance = capture.balance ? &*capture.balance : nullptr;
  // Samples wait in groups taken together; each is balanced once sampled.
  SampleGroup pending(bandPixels);
  const auto sampleAndBalance = [&] {
    colorbalance::sampleKernelAverages(capture.bandImages(), pending.samples(), pending.size(),
                                       capture.radii, scratch, sampledImages);
    if (balance)
      for (std::size_t p = 0; p < pending.size(); ++p)
        balance->balancePixel(sampledImages[pending.sample(p).rank], pending.sample(p).row,
                              pending.sample(p).col, pending.capturePixel(p));
    pending.clear();
  };
  // Blocks of kSampledColumns columns of the rows, one after another: a block sees a small patch
  // of the capture, which stays in the processor's cache however the capture lies on the tile,
  // while a whole tile row may run down the capture's columns.
  for (long block = capture.window.firstCol; block < capture.window.endCol;
       block += kSampledColumns) {
    const long blockEnd = std::min(capture.window.endCol, block + kSampledColumns);
    for (long r = firstRow; r < endRow; ++r) {
      for (long c = block; c < blockEnd; ++c) {
        const auto pixel = static_cast<std::size_t>(r * tile.width + c);
        bool projected = false;
        bool inside = false;
        std::size_t projectedInto = 0;
        Eigen::Vector2d capturePixel = Eigen::Vector2d::Zero();
        for (std::size_t k = 0; k < sampledImages.size(); ++k) {
          if (static_cast<std::uint32_t>(mapping.layers[k][pixel]) != named) continue;
          if (weights && (*weights)[k].data()[pixel] == 0) continue;
          if (!projected) {
            projectedInto = pending.size();
            inside = projector.toBands(r, c, pending.bandPixels(projectedInto));
            if (inside && balance) capturePixel = projector.capturePixel(r, c);
            projected = true;
          }
          if (!inside) continue;
          // another rank of the pixel, or one after the group it was projected into was taken
          if (projectedInto != pending.size())
            pending.bandPixels(pending.size()) = pending.bandPixels(projectedInto);
          pending.add(k, r, c, capturePixel);
          if (pending.full()) sampleAndBalance();
        }
      }
    }
  }
  sampleAndBalance();
}

// One worker: loads the captures and samples the row bands that the pool hands out.
template <typename T, typename G>
void fillComposedImageOneThread(
    const Tiler::TileInfo& tile, utils::DynamicIndices<SampleWorkItem>& pool,
    std::vector<std::unique_ptr<SampledCapture<T>>>& captures, CaptureImageCache& cache,
    geocamera::RigManager& rigManager, const MappingData& mapping, const G& groundModel,
    const std::vector<WeightMap>* weights, std::vector<image::Image<T>>& sampledImages,
    const RadiometryWrapper* radiometry, const RadiometryDebugParameters* radiometryDebug) {
  const std::size_t layers = sampledImages.empty() ? 0 : sampledImages.front().numLayers();
  colorbalance::KernelScratch scratch;
  std::vector<Eigen::Vector2d> bandPixels;
  SampleWorkItem item;
  while (pool.next(item)) {
    SampledCapture<T>& capture = *captures[item.capture];
    capture.load(cache, rigManager, radiometry, radiometryDebug, layers);
    if (item.load) continue;
    if (const LoadedCapture* loaded = capture.loaded())
      sampleCaptureRows(tile, capture, *loaded, item.firstRow, item.endRow, mapping, groundModel,
                        weights, sampledImages, scratch, bandPixels);
    capture.bandDone();
  }
}

// Captures loaded ahead of the one being sampled. Decoding a capture takes longer than many
// workers take to sample a capture's part of a tile, so with fewer loads in flight the workers
// wait for the next capture at every tile; more would hold decoded captures above the run's peak.
constexpr std::size_t kCapturesLoadedAhead = 5;

// The captures of `projectionData` whose footprint meets the tile, with their row bands as work
// items. Each capture's load is handed out kCapturesLoadedAhead captures before its bands, so
// that it is read while those ahead of it are sampled; the pool hands items out from the back.
template <typename T>
std::vector<SampleWorkItem> planSampling(
    const Tiler::TileInfo& tile, const ImageProjectionDataMap& projectionData,
    const CameraMap& cameras, const std::map<unsigned long, std::vector<double>>& imageGsds,
    double gsd, const SampleBalance* balance,
    std::vector<std::unique_ptr<SampledCapture<T>>>& captures) {
  std::vector<unsigned long> ids;
  ids.reserve(projectionData.size());
  for (const auto& entry : projectionData) ids.push_back(entry.first);
  std::sort(ids.begin(), ids.end());
  std::vector<std::vector<SampleWorkItem>> bands;
  for (unsigned long id : ids) {
    const ImageProjectionData& footprint = projectionData.at(id);
    SampledWindow window;
    window.firstRow = std::max<long>(tile.rowOffset, footprint.minPixel.y()) - tile.rowOffset;
    window.endRow =
        std::min<long>(tile.rowOffset + tile.height, footprint.maxPixel.y() + 1) - tile.rowOffset;
    window.firstCol = std::max<long>(tile.colOffset, footprint.minPixel.x()) - tile.colOffset;
    window.endCol =
        std::min<long>(tile.colOffset + tile.width, footprint.maxPixel.x() + 1) - tile.colOffset;
    if (window.firstRow >= window.endRow || window.firstCol >= window.endCol) continue;
    geocamera::GeolocatedCamera& capture = *cameras.at(id);
    const std::vector<double>& gsds = imageGsds.at(id);
    std::vector<float> radii;
    for (std::size_t i = 0; i < capture.numGeometries(); ++i)
      radii.push_back(samplingKernelRadius(gsd, gsds.at(i), capture.rows()));
    std::vector<SampleWorkItem> own;
    for (long row = window.firstRow; row < window.endRow; row += kSampledRowsPerBand)
      own.push_back(
          {captures.size(), false, row, std::min(window.endRow, row + kSampledRowsPerBand)});
    captures.push_back(
        std::make_unique<SampledCapture<T>>(id, capture, window, std::move(radii), own.size()));
    if (balance && !balance->functors->empty())
      captures.back()->balance.emplace(*balance->functors, capture, id, balance->verticalCenter);
    bands.push_back(std::move(own));
  }
  std::vector<SampleWorkItem> order;
  const std::size_t ahead = std::min(kCapturesLoadedAhead, bands.size());
  for (std::size_t i = 0; i < ahead; ++i) order.push_back({i, true, 0, 0});
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (i + ahead < bands.size()) order.push_back({i + ahead, true, 0, 0});
    order.insert(order.end(), bands[i].begin(), bands[i].end());
  }
  std::reverse(order.begin(), order.end());
  return order;
}

// Samples every capture of `projectionData` into `sampledImages` (allocated, one per mapping
// layer) on `threads` workers, taking the captures' images from `cache` when it has them, and
// balances the samples with `balance` when given; false when `stopCallback` stopped it. With
// `weights` (one map per mapping layer), a slot is sampled only where it weighs anything. With a
// radiometric correction and radiometryDebug's folder, each capture corrected here is saved
// there too. The first error of a worker is rethrown here once all have ended.
template <typename T, typename G>
bool fillComposedImage(const Tiler::TileInfo& tile, geocamera::RigManager& rigManager,
                       const ImageProjectionDataMap& projectionData, const CameraMap& cameras,
                       const std::map<unsigned long, std::vector<double>>& imageGsds, double gsd,
                       const MappingData& mapping, const G& groundModel,
                       const std::function<bool(float)>& stopCallback, unsigned long threads,
                       std::vector<image::Image<T>>& sampledImages,
                       const RadiometryWrapper* radiometry, CaptureImageCache& cache,
                       const RadiometryDebugParameters* radiometryDebug = nullptr,
                       const SampleBalance* balance = nullptr,
                       const std::vector<WeightMap>* weights = nullptr) {
  std::vector<std::unique_ptr<SampledCapture<T>>> captures;
  utils::DynamicIndices<SampleWorkItem> pool(stopCallback);
  pool.reset(planSampling(tile, projectionData, cameras, imageGsds, gsd, balance, captures));
  if (weights && weights->size() < sampledImages.size())
    throw std::logic_error("Fewer weight maps than sampled images");
  runOnWorkerThreads(threads, fillComposedImageOneThread<T, G>, tile, pool, captures, cache,
                     rigManager, mapping, groundModel, weights, sampledImages, radiometry,
                     radiometryDebug);
  return !pool.isCanceled();
}

// As above, keeping no capture for later tiles.
template <typename T, typename G>
bool fillComposedImage(const Tiler::TileInfo& tile, geocamera::RigManager& rigManager,
                       const ImageProjectionDataMap& projectionData, const CameraMap& cameras,
                       const std::map<unsigned long, std::vector<double>>& imageGsds, double gsd,
                       const MappingData& mapping, const G& groundModel,
                       const std::function<bool(float)>& stopCallback, unsigned long threads,
                       std::vector<image::Image<T>>& sampledImages,
                       const RadiometryWrapper* radiometry,
                       const RadiometryDebugParameters* radiometryDebug = nullptr) {
  CaptureImageCache none(0);
  return fillComposedImage(tile, rigManager, projectionData, cameras, imageGsds, gsd, mapping,
                           groundModel, stopCallback, threads, sampledImages, radiometry, none,
                           radiometryDebug);
}

// Whether the sampling step balances the tiles of a run: unless the blend step must first
// write them unbalanced into the debug tiles.
inline bool balanceWhileSampling(const TileTaskSettings& settings) {
  return settings.colorBalance.debugTilesPath.empty();
}

// The weights that tell the sampling which samples the blend reads: the blender's, when it reads
// no slot where that slot weighs nothing and no debug tile shows the samples; null when every
// sample is taken.
template <typename T>
const std::vector<WeightMap>* weightsOfReadSamples(const TileTaskSettings& settings,
                                                   const Blender<T>& blender) {
  const bool debugTiles = !settings.colorBalance.debugTilesPath.empty() ||
                          !settings.blender.movingObjectsDebugPath.empty();
  return debugTiles || blender.readsWeightlessSlots() ? nullptr : &blender.weights;
}

// Third step: the sampled images of a mapped tile, balanced when the run balances while
// sampling.
class SampleTileTask {
 public:
  SampleTileTask(const TileTaskSettings& settings, const TileContext& context,
                 geocamera::RigManager& rigManager, std::vector<image::Band> bands,
                 const RadiometryWrapper* radiometry,
                 std::vector<colorbalance::BalanceFunctor> balanceFunctors = {})
      : m_settings(&settings),
        m_context(&context),
        m_rigManager(rigManager),
        m_bands(std::move(bands)),
        m_radiometry(radiometry),
        m_balanceFunctors(balanceWhileSampling(settings)
                              ? std::move(balanceFunctors)
                              : std::vector<colorbalance::BalanceFunctor>{}),
        m_captures(std::make_shared<CaptureImageCache>(settings.captureCacheBytes,
                                                       settings.captureLastTiles)),
        m_timer("", false) {}

  // CANCELLED and false when the progress callback stops it; a tile stopped halfway is not
  // passed on, its unsampled pixels would be written as opaque black.
  template <typename T, typename G>
  bool operator()(TileData<T, G>&& in, TileData<T, G>& out) {
    const auto step = m_timer.newStep("sampleTile");
    out = std::move(in);
    const bool nothingToSample = !out.groundModel || !hasGround(*out.groundModel) ||
                                 out.mapping.layers.empty() || out.projectionData.empty();
    if (nothingToSample) {
      tileDone(out.tileId);
      m_context->progress->advance();
      return true;
    }
    // one image per blender input, as the mapping has one layer per input
    out.sampledImages.resize(out.mapping.layers.size());
    for (image::Image<T>& sampled : out.sampledImages) {
      sampled.allocate(m_bands.size(), out.tileInfo.height, out.tileInfo.width, true,
                       CompositionPixelTraits<T>::kSlotFill);
      for (std::size_t i = 0; i < m_bands.size(); ++i) sampled.layers[i].band = m_bands[i];
    }
    // Every thread: the mapping of the next tile, which may run meanwhile, shares the processors.
    const SampleBalance balance{&m_balanceFunctors, m_settings->colorBalance.verticalCenter};
    bool finished = false;
    try {
      finished = fillComposedImage(
          out.tileInfo, m_rigManager, out.projectionData, m_context->cameras, out.imageGsds,
          m_settings->gsd, out.mapping, *out.groundModel, m_context->progress->callback(),
          std::max<std::uint64_t>(1, m_settings->threads), out.sampledImages, m_radiometry,
          *m_captures, &m_settings->radiometryDebug, &balance,
          out.blender ? weightsOfReadSamples(*m_settings, *out.blender) : nullptr);
    } catch (const UnreadableCaptureError& error) {
      if (m_context->unreadable) m_context->unreadable->keep(error);
      throw;
    }
    tileDone(out.tileId);
    if (!finished || !m_context->progress->advance()) {
      out.status = CompositionStatus::CANCELLED;
      return false;
    }
    return true;
  }

  const utils::MultiStopwatchLogger& timer() const { return m_timer; }

 private:
  void tileDone(std::uint64_t tileId) {
    const auto position = m_settings->tilePositions.find(tileId);
    if (position != m_settings->tilePositions.end()) m_captures->tileDone(position->second);
  }

  const TileTaskSettings* m_settings;
  const TileContext* m_context;
  geocamera::RigManager& m_rigManager;
  std::vector<image::Band> m_bands;
  const RadiometryWrapper* m_radiometry;
  std::vector<colorbalance::BalanceFunctor> m_balanceFunctors;  // empty: no balance here
  // the captures of the last tiles, for the next ones
  std::shared_ptr<CaptureImageCache> m_captures;
  utils::MultiStopwatchLogger m_timer;
};

}  // namespace quarn::stitching
