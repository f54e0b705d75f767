/*
 * Sizes, extends and copies multi-layer images for the four pixel types instantiated near the end.
 * allocate records the nominal size that getOrAddLayer and kBytesInMemory later use, so it has to
 * run before layers are added by band type; otherwise a new layer is 0 x 0. cloneImage reaches the
 * typed pixels through visitImage.
 */
#include "Common/image/Image.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace quarn::image {

template <typename T>
std::unique_ptr<ImageBase> Image<T>::createEmpty() const {
  return std::make_unique<Image<T>>();
}

template <typename T>
std::size_t Image<T>::numLayersWithoutAlpha() const {
  return static_cast<std::size_t>(
      std::count_if(layers.begin(), layers.end(),
                    [](const Layer<T>& layer) { return layer.band.type != BandType::ALPHA; }));
}

template <typename T>
std::vector<Band> Image<T>::bands() const {
  std::vector<Band> result;
  result.reserve(layers.size());
  for (const Layer<T>& layer : layers) result.push_back(layer.band);
  return result;
}

template <typename T>
void Image<T>::allocate(std::size_t nLayers, long rows, long cols, bool allocatePixels) {
  allocate(nLayers, rows, cols, allocatePixels, T(0));
}

template <typename T>
void Image<T>::allocate(std::size_t nLayers, long rows, long cols, bool allocatePixels,
                        T fillValue) {
  // Eigen only asserts on negative sizes, and in release builds would size the buffer from
  // the product of the two, so refuse them before anything changes.
  if (rows < 0 || cols < 0) {
    throw std::invalid_argument("cannot allocate an image of " + std::to_string(rows) + " x " +
                                std::to_string(cols) + " pixels");
  }
  // May throw while growing; the nominal size is recorded only after the list has its new length.
  layers.resize(nLayers);
  rows_ = rows;
  cols_ = cols;
  for (Layer<T>& layer : layers) {
    if (allocatePixels) {
      layer.data.resize(rows_, cols_);
      layer.data.setConstant(fillValue);
    }
    layer.band.type = BandType::UNKNOWN;
  }
}

template <typename T>
std::size_t Image<T>::kBytesInMemory() const {
  // Widened before multiplying because long has 32 bits on some platforms. Three float layers of
  // 1000 x 1000 are 12,000,000 bytes, reported as 11718. The nominal size counts even when
  // allocate left the planes untouched.
  const std::uint64_t bytes = static_cast<std::uint64_t>(layers.size()) *
                              static_cast<std::uint64_t>(rows_) *
                              static_cast<std::uint64_t>(cols_) * sizeof(T);
  return static_cast<std::size_t>(bytes / 1024);
}

template <typename T>
Layer<T>& Image<T>::getOrAddLayer(BandType type) {
  const auto found = std::find_if(layers.begin(), layers.end(),
                                  [&](const Layer<T>& layer) { return layer.band.type == type; });
  if (found != layers.end()) return *found;

  Layer<T> layer;
  layer.band.type = type;
  // Sized from the nominal size, not from the neighbouring planes.
  layer.data.setConstant(rows_, cols_,
                         type == BandType::ALPHA ? PixelTraits<T>::kOpaqueAlpha : T(0));
  layers.push_back(std::move(layer));
  return layers.back();
}

// These match the extern template declarations in the header; another pixel type needs a line in
// both, and a case in visitImage.
template class Image<unsigned char>;
template class Image<unsigned short>;
template class Image<float>;
template class Image<int>;

std::unique_ptr<ImageBase> cloneImage(const ImageBase& image) {
  std::unique_ptr<ImageBase> result = image.createEmpty();
  visitImage(image, false, [&](const auto& source) {
    using T = typename std::decay_t<decltype(source)>::pixel_t;
    // createEmpty gave the result the source's pixel type, so this cast matches and the assignment
    // copies layers and size together.
    imageCast<T>(*result) = source;
    return true;
  });
  return result;
}

}  // namespace quarn::image
