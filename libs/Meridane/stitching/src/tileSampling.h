#pragma once

// Tile sampling: for every pixel and blender input rank of a mapped tile, the kernel-weighted
// value that the capture named there sees at the pixel's ground point, in every mosaic layer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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
#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/src/compositionPixelTraits.h"
#include "Meridane/stitching/src/imageLoading.h"
#include "Meridane/stitching/src/kernelAverage.h"
#include "Meridane/stitching/src/mappingData.h"
#include "Meridane/stitching/src/tilePipeline.h"
#include "Meridane/stitching/src/workerThreads.h"

namespace quarn::colorbalance {

// Where one kernel average goes: pixel (row, col) of sampled image `rank`.
template <typename T>
struct SampleTarget {
  std::vector<image::Image<T>>& images;
  std::size_t rank;
  long row;
  long col;
};

// The kernel averages of every layer of the capture's band images around the point's position
// in each (bandPixels, radii: one per band image) into the target's layers, the band images'
// layers one after another. kernelBuffer is reused scratch.
template <typename T>
void sampleKernelAverages(const std::vector<const image::Image<T>*>& bandImages,
                          const std::vector<Eigen::Vector2d>& bandPixels,
                          const std::vector<float>& radii, std::vector<float>& kernelBuffer,
                          const SampleTarget<T>& target) {
  image::Image<T>& output = target.images[target.rank];
  std::size_t outputLayer = 0;
  for (std::size_t i = 0; i < bandImages.size(); ++i) {
    const image::Image<T>& source = *bandImages[i];
    // an image without pixels has no box to average over
    const bool empty = source.rows() < 1 || source.cols() < 1;
    const Eigen::Vector2f centre = bandPixels[i].cast<float>();
    const float radius = std::max(1.0f, radii[i]);
    const image::KernelBox box =
        empty ? image::KernelBox() : image::getKernelBox(source.dimensions(), centre, radius);
    const image::Kernel weights = empty ? image::Kernel(kernelBuffer.data(), 0, 0)
                                        : image::getKernel(kernelBuffer, box, centre, radius);
    for (const image::Layer<T>& layer : source.layers) {
      output.layers[outputLayer++].data(target.row, target.col) =
          stitching::CompositionPixelTraits<T>::storeSample(kernelAverage(layer, box, weights));
    }
  }
}

}  // namespace quarn::colorbalance

namespace quarn::stitching {

// The kernel radius, in source pixels, that matches a mosaic pixel of `mosaicGsd` on a source
// image of `imageGsd`: at least 1, at most half the image height.
inline float samplingKernelRadius(double mosaicGsd, double imageGsd, long imageRows) {
  const auto halfHeight = static_cast<float>(imageRows / 2);
  return std::max(1.0f, std::min(halfHeight, static_cast<float>(mosaicGsd / imageGsd)));
}

// The workers of sampling; mapping and blending take all, sampling shares the threads with them.
inline unsigned long samplingThreads(std::uint64_t threads) {
  return std::max<std::uint64_t>(1, threads / 2);
}

// Where a capture sees the pixels of a tile, in each of its band images. This form serves the
// ground models of a height per cell (the DSM): the cell's ground point through the capture's
// projector. Other ground models bring their own form.
template <typename G>
class SampleProjector {
 public:
  SampleProjector(const G& groundModel, const geocamera::GeolocatedCamera& capture, unsigned long)
      : m_groundModel(&groundModel), m_projector(capture) {}

  // False when a band image does not see the pixel.
  bool toBands(long row, long col, std::vector<Eigen::Vector2d>& bandPixels) {
    return m_projector.toImages(m_groundModel->groundPoint(row, col), m_capturePixel, bandPixels);
  }

 private:
  const G* m_groundModel;
  const CaptureProjector m_projector;
  Eigen::Vector2d m_capturePixel = Eigen::Vector2d::Zero();
};

// One worker: samples the captures that the pool hands out, each where the mapping names it
// within its footprint and the tile.
template <typename T, typename G>
void fillComposedImageOneThread(
    const Tiler::TileInfo& tile, utils::DynamicIndices<unsigned long>& pool,
    geocamera::RigManager& rigManager, const ImageProjectionDataMap& projectionData,
    const CameraMap& cameras, const std::map<unsigned long, std::vector<double>>& imageGsds,
    double gsd, const MappingData& mapping, const G& groundModel,
    std::vector<image::Image<T>>& sampledImages, const RadiometryWrapper* radiometry) {
  const std::size_t layers = sampledImages.empty() ? 0 : sampledImages.front().numLayers();
  std::vector<float> kernelBuffer;
  std::vector<float> radii;
  std::vector<Eigen::Vector2d> bandPixels;
  std::vector<const image::Image<T>*> bandImages;
  unsigned long id = 0;
  while (pool.next(id)) {
    const ImageProjectionData& footprint = projectionData.at(id);
    const long firstRow = std::max<long>(tile.rowOffset, footprint.minPixel.y());
    const long endRow = std::min<long>(tile.rowOffset + tile.height, footprint.maxPixel.y() + 1);
    const long firstCol = std::max<long>(tile.colOffset, footprint.minPixel.x());
    const long endCol = std::min<long>(tile.colOffset + tile.width, footprint.maxPixel.x() + 1);
    if (firstRow >= endRow || firstCol >= endCol) continue;

    geocamera::GeolocatedCamera& capture = *cameras.at(id);
    const std::vector<std::unique_ptr<image::ImageBase>> images =
        loadCorrectedCapture(rigManager, capture, radiometry);
    if (images.empty()) continue;  // its correction failed: the capture is disabled
    bandImages.clear();
    std::size_t imageLayers = 0;
    for (const auto& image : images) {
      bandImages.push_back(&image::imageCast<T>(*image));
      imageLayers += image->numLayers();
    }
    // held images are not checked on loading; a mismatch would write beyond the mosaic layers
    if (images.size() != capture.numGeometries() || imageLayers != layers)
      throw InvalidInputError("The images of capture " + std::to_string(id) +
                              " do not match its geometries and the mosaic's layers");
    const std::vector<double>& gsds = imageGsds.at(id);
    radii.clear();
    for (std::size_t i = 0; i < capture.numGeometries(); ++i)
      radii.push_back(samplingKernelRadius(gsd, gsds.at(i), capture.rows()));

    SampleProjector<G> projector(groundModel, capture, id);
    const auto named = static_cast<std::uint32_t>(id);
    for (long y = firstRow; y < endRow; ++y) {
      const long r = y - tile.rowOffset;
      for (long x = firstCol; x < endCol; ++x) {
        const long c = x - tile.colOffset;
        const auto pixel = static_cast<std::size_t>(r * tile.width + c);
        bool projected = false;
        bool inside = false;
        for (std::size_t k = 0; k < sampledImages.size(); ++k) {
          if (static_cast<std::uint32_t>(mapping.layers[k][pixel]) != named) continue;
          if (!projected) {
            inside = projector.toBands(r, c, bandPixels);
            projected = true;
          }
          if (inside)
            colorbalance::sampleKernelAverages(
                bandImages, bandPixels, radii, kernelBuffer,
                colorbalance::SampleTarget<T>{sampledImages, k, r, c});
        }
      }
    }
  }
}

// Samples every capture of `projectionData` into `sampledImages` (allocated, one per mapping
// layer) on `threads` workers; false when `stopCallback` stopped it. The first error of a worker
// is rethrown here once all have ended.
template <typename T, typename G>
bool fillComposedImage(const Tiler::TileInfo& tile, geocamera::RigManager& rigManager,
                       const ImageProjectionDataMap& projectionData, const CameraMap& cameras,
                       const std::map<unsigned long, std::vector<double>>& imageGsds, double gsd,
                       const MappingData& mapping, const G& groundModel,
                       const std::function<bool(float)>& stopCallback, unsigned long threads,
                       std::vector<image::Image<T>>& sampledImages,
                       const RadiometryWrapper* radiometry) {
  std::vector<unsigned long> ids;
  ids.reserve(projectionData.size());
  for (const auto& entry : projectionData) ids.push_back(entry.first);
  utils::DynamicIndices<unsigned long> pool(stopCallback);
  pool.reset(ids);
  runOnWorkerThreads(threads, fillComposedImageOneThread<T, G>, tile, pool, rigManager,
                     projectionData, cameras, imageGsds, gsd, mapping, groundModel, sampledImages,
                     radiometry);
  return !pool.isCanceled();
}

// Third step: the sampled images of a mapped tile.
class SampleTileTask {
 public:
  SampleTileTask(const TileTaskSettings& settings, const TileContext& context,
                 geocamera::RigManager& rigManager, std::vector<image::Band> bands,
                 const RadiometryWrapper* radiometry)
      : m_settings(&settings),
        m_context(&context),
        m_rigManager(rigManager),
        m_bands(std::move(bands)),
        m_radiometry(radiometry),
        m_timer("", false) {}

  // Status 1 and false when the progress callback stops it; a tile stopped halfway is not
  // passed on, its unsampled pixels would be written as opaque black.
  template <typename T, typename G>
  bool operator()(TileData<T, G>&& in, TileData<T, G>& out) {
    const auto step = m_timer.newStep("sampleTile");
    out = std::move(in);
    const bool nothingToSample = !out.groundModel || !hasGround(*out.groundModel) ||
                                 out.mapping.layers.empty() || out.projectionData.empty();
    if (nothingToSample) {
      m_context->progress->advance();
      return true;
    }
    // one image per blender input, as the mapping has one layer per input
    out.sampledImages.resize(out.mapping.layers.size());
    for (image::Image<T>& sampled : out.sampledImages) {
      sampled.allocate(m_bands.size(), out.tileInfo.height, out.tileInfo.width, true, T(0));
      for (std::size_t i = 0; i < m_bands.size(); ++i) sampled.layers[i].band = m_bands[i];
    }
    const bool finished = fillComposedImage(
        out.tileInfo, m_rigManager, out.projectionData, m_context->cameras, out.imageGsds,
        m_settings->gsd, out.mapping, *out.groundModel, m_context->progress->callback(),
        samplingThreads(m_settings->threads), out.sampledImages, m_radiometry);
    if (!finished || !m_context->progress->advance()) {
      out.status = 1;
      return false;
    }
    return true;
  }

  const utils::MultiStopwatchLogger& timer() const { return m_timer; }

 private:
  const TileTaskSettings* m_settings;
  const TileContext* m_context;
  geocamera::RigManager& m_rigManager;
  std::vector<image::Band> m_bands;
  const RadiometryWrapper* m_radiometry;
  utils::MultiStopwatchLogger m_timer;
};

}  // namespace quarn::stitching
