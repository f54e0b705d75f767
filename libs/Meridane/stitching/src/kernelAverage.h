#pragma once

#include <cstddef>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Image.h"
#include "Common/image/Kernels.h"
#include "Meridane/stitching/src/compositionPixelTraits.h"

namespace quarn::colorbalance {

// The kernel-weighted sum of the layer's pixels over the box, in the pixels' own scale; 0 for an
// empty box.
template <typename T>
float kernelAverage(const image::Layer<T>& layer, const image::KernelBox& box,
                    const image::Kernel& weights) {
  float value = 0.0f;
  for (long i = 0; i < weights.rows(); ++i)
    for (long j = 0; j < weights.cols(); ++j)
      value += weights(i, j) * static_cast<float>(layer.data(box.min().y() + i, box.min().x() + j));
  return value;
}

// The reused buffer of kernel sampling: the weights.
struct KernelScratch {
  std::vector<float> kernel;
};

// The value a kernel sees in layer `layer` of the image over the box. Float pixels: the mean of
// the pixels that are not NaN with the weights renormalised over them, NaN when none counts.
// Int pixels: the weighted sum in double precision, since one of values near 2^31 in single
// precision reaches 2^31 and pixels or sums beyond 2^24 lose digits there. Others: the single-precision sum.
template <typename T>
double kernelSample(const image::Image<T>& image, std::size_t layer, const image::KernelBox& box,
                    const image::Kernel& weights) {
  if constexpr (stitching::CompositionPixelTraits<T>::kIsFloat) {
    return image::getAverageValue(&image, layer, box.min().y(), box.min().x(), weights.rows(),
                                  weights.cols(), weights);
  } else if constexpr (stitching::CompositionPixelTraits<T>::kIsInt) {
    const auto& data = image.layers[layer].data;
    double value = 0.0;
    double weightSum = 0.0;
    for (long i = 0; i < weights.rows(); ++i)
      for (long j = 0; j < weights.cols(); ++j) {
        const auto weight = static_cast<double>(weights(i, j));
        value += weight * static_cast<double>(data(box.min().y() + i, box.min().x() + j));
        weightSum += weight;
      }
    // the weights sum to 1 in single precision only: near 2^30 their rounding alone moves a
    // level area's sample by tens
    return weightSum > 0.0 ? value / weightSum : value;
  } else {
    return kernelAverage(image.layers[layer], box, weights);
  }
}

}  // namespace quarn::colorbalance
