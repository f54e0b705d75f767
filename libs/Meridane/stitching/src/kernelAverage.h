#pragma once

#include "Common/image/Image.h"
#include "Common/image/Kernels.h"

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

}  // namespace quarn::colorbalance
