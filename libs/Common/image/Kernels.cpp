#include "Common/image/Kernels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarn::image {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Below this total weight the valid pixels lie at the kernel's rim, and their mean would be a
// border value rather than the value at the centre.
constexpr float kMinimumWeight = 1e-8f;

// [low, high) pixel range along one axis of `count` pixels.
std::pair<long, long> kernelRange(long count, float centre, float radius) {
  const auto countF = static_cast<float>(count);
  const float low = std::max(0.0f, std::min(countF - 1.0f, centre - radius));
  const float high = std::max(low + 1.0f, std::min(countF, centre + radius + 1.0f));
  return {static_cast<long>(low), static_cast<long>(std::ceil(high))};
}

}  // namespace

KernelBox getKernelBox(const Dimensions& size, const Eigen::Vector2f& centre, float radius) {
  const auto [minX, maxX] = kernelRange(size.numCols(), centre.x(), radius);
  const auto [minY, maxY] = kernelRange(size.numRows(), centre.y(), radius);
  return KernelBox(KernelBox::VectorType(minX, minY), KernelBox::VectorType(maxX, maxY));
}

Kernel getKernel(std::vector<float>& storage, const KernelBox& box, const Eigen::Vector2f& centre,
                 float radius) {
  const long height = box.max().y() - box.min().y();
  const long width = box.max().x() - box.min().x();
  const auto count = static_cast<std::size_t>(height * width);
  if (storage.size() < count) storage.resize(count, 0.0f);
  Kernel kernel(storage.data(), height, width);

  const float s = (2.0f * radius + 1.0f) / 6.0f;
  const float outer = 3.0f * s;
  if (outer < 1.0f) {
    kernel.setConstant(1.0f / static_cast<float>(count));
    return kernel;
  }
  const float cx = centre.x() - static_cast<float>(box.min().x());
  const float cy = centre.y() - static_cast<float>(box.min().y());
  const float s2 = s * s;
  const float ramp2 = (outer - s) * (outer - s);
  for (long i = 0; i < height; ++i) {
    const float dy = static_cast<float>(static_cast<double>(i) + 0.5) - cy;
    for (long j = 0; j < width; ++j) {
      const float dx = static_cast<float>(static_cast<double>(j) + 0.5) - cx;
      const float d = std::sqrt(dx * dx + dy * dy);
      float weight = 0.0f;
      if (d < s) {
        weight = 2.0f - d * d / s2;
      } else if (d < outer) {
        weight = (outer - d) * (outer - d) / ramp2;
      }
      kernel(i, j) = weight;
    }
  }
  kernel /= kernel.sum();
  return kernel;
}

template <typename T>
float getAverageValue(const Image<T>* image, unsigned long layer, long row0, long col0, long rows,
                      long cols, const Kernel& kernel) {
  if (image == nullptr || layer >= image->layers.size()) return kNaN;
  const auto& data = image->layers[layer].data;
  const bool inside = row0 >= 0 && col0 >= 0 && rows >= 0 && cols >= 0 &&
                      row0 + rows <= data.rows() && col0 + cols <= data.cols();
  if (!inside || kernel.rows() != rows || kernel.cols() != cols) return kNaN;
  if (rows == 0 || cols == 0) return kNaN;

  // Each sum starts at its first term, not at 0, so that a window of zeros keeps their sign; the
  // terms are added one by one in row-major order.
  const auto first = static_cast<float>(data(row0, col0));
  const bool firstValid = !std::isnan(first);
  float weight = firstValid ? kernel(0, 0) : 0.0f;
  float sum = firstValid ? first * kernel(0, 0) : 0.0f;
  for (long i = 0; i < rows; ++i) {
    const T* pixels = &data(row0 + i, col0);
    const float* weights = &kernel(i, 0);
    for (long j = i == 0 ? 1 : 0; j < cols; ++j) {
      const auto value = static_cast<float>(pixels[j]);
      const bool valid = !std::isnan(value);
      weight += valid ? weights[j] : 0.0f;
      sum += valid ? value * weights[j] : 0.0f;
    }
  }
  if (weight < kMinimumWeight) return kNaN;
  return sum / weight;
}

template <typename T>
float getAverageValue(const Image<T>* image, unsigned long layer, const Kernel& kernel) {
  if (image == nullptr || layer >= image->layers.size()) return kNaN;
  const auto& data = image->layers[layer].data;
  return getAverageValue(image, layer, 0, 0, data.rows(), data.cols(), kernel);
}

template float getAverageValue<float>(const Image<float>*, unsigned long, long, long, long, long,
                                      const Kernel&);
template float getAverageValue<float>(const Image<float>*, unsigned long, const Kernel&);

}  // namespace quarn::image
