#pragma once

// Pan sharpening of a finished mosaic tile: every multispectral layer is multiplied, pixel by
// pixel, by the panchromatic value over the synthetic intensity (the weighted sum of the
// multispectral layers), with the weights fitted before the run.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Image.h"
#include "Common/image/metadataHelpers.h"
#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/stitching/include/stitching/PanSharpener.h"
#include "Meridane/stitching/src/compositionPixelTraits.h"

namespace quarn::stitching {

template <typename T>
struct PanSharpeningLayers {
  const image::Layer<T>* panchromatic = nullptr;  // null when the tile has none
  std::vector<image::Layer<T>*> toSharpen;        // in layer order
};

template <typename T>
PanSharpeningLayers<T> selectPanSharpeningLayers(const PanSharpener& sharpener,
                                                 image::Image<T>& tile) {
  const auto classification = sharpener.classifyBands(tile.bands());
  PanSharpeningLayers<T> layers;
  if (!classification) return layers;
  layers.panchromatic = &tile.layers[classification->panchromaticIndex];
  for (const std::size_t index : classification->multispectralIndices)
    layers.toSharpen.push_back(&tile.layers[index]);
  return layers;
}

// One weight per layer to sharpen: the fitted ones, or equal ones when none were fitted. Throws
// std::logic_error when the layers are not those of the fit.
template <typename T>
std::vector<double> applyPanSharpeningWeights(PanSharpener& sharpener,
                                              const std::vector<image::Layer<T>*>& toSharpen) {
  std::vector<image::Band> bands;
  bands.reserve(toSharpen.size());
  for (const image::Layer<T>* layer : toSharpen) bands.push_back(layer->band);
  return sharpener.weightsFor(bands);
}

// Sharpens the tile in place when pan sharpening is on and the tile has a panchromatic layer;
// the panchromatic layer and the layers that are not multispectral (alpha among them) are kept.
// The tile index only names the timer. Several tiles may be sharpened at once.
template <typename T>
void panSharpenTile(PanSharpener& sharpener, std::size_t tileIndex, image::Image<T>& tile) {
  if (!sharpener.enabled()) return;
  const PanSharpeningLayers<T> layers = selectPanSharpeningLayers(sharpener, tile);
  if (layers.panchromatic == nullptr) {
    QUARN_LOG(log::LogLevel::INFO) << "pan sharpening enabled but no panchromatic layer";
    return;
  }
  if (layers.toSharpen.empty()) {
    QUARN_LOG(log::LogLevel::WARNING) << "want to pan sharpen, but no layers to sharpen";
    return;
  }
  const utils::StopwatchLogger timer("pan sharpening tile " + std::to_string(tileIndex));
  const std::vector<double> weights = applyPanSharpeningWeights(sharpener, layers.toSharpen);

  const auto& pan = layers.panchromatic->data;
  for (const image::Layer<T>* layer : layers.toSharpen)
    if (layer->data.rows() != pan.rows() || layer->data.cols() != pan.cols())
      throw std::logic_error("the layers of a tile to pan sharpen differ in size");
  using Traits = CompositionPixelTraits<T>;
  using Scalar = typename Traits::PanScalar;
  if constexpr (Traits::kIsInt) {
    // once per run: every tile of it comes this way
    if (sharpener.firstHighResolutionUse())
      QUARN_LOG(log::LogLevel::ERROR)
          << "pan sharpening is used on higher resolution data than anticipated";
  }
  using Plane = Eigen::Array<Scalar, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
  Plane ratio = Plane::Zero(pan.rows(), pan.cols());
  for (std::size_t i = 0; i < layers.toSharpen.size(); ++i) {
    // a layer without weight adds nothing, but is still sharpened below
    if (weights[i] == 0.0) continue;
    QUARN_LOG(log::LogLevel::DEBUG)
        << "pan sharpening accumulate " << bandTypeToString(layers.toSharpen[i]->band.type)
        << " with weight " << weights[i];
    const auto weight = static_cast<Scalar>(weights[i]);
    ratio += layers.toSharpen[i]->data.template cast<Scalar>() * weight;
  }
  // a synthetic intensity of 0 gives a large finite ratio, never a division by 0; a NaN one of
  // float pixels keeps the ratio NaN
  if constexpr (Traits::kIsFloat) {
    ratio = pan / ratio.unaryExpr([](Scalar sum) {
      return std::isnan(sum) ? sum : std::max(sum, Traits::kPanFloor);
    });
  } else {
    ratio = pan.template cast<Scalar>() / ratio.max(Traits::kPanFloor);
  }
  for (image::Layer<T>* layer : layers.toSharpen) {
    layer->data = Traits::storePanSharpened(layer->data.template cast<Scalar>() * ratio);
  }
  sharpener.markUsed();
}

}  // namespace quarn::stitching
