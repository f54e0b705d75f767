#include "Common/image/Mask.h"

#include <stdexcept>
#include <string>

#include "Common/image/Image.h"

namespace quarn::image {

namespace {

bool hasSizeOf(const ImageBase& image, const Mask& mask) {
  return mask.rows() == image.rows() && mask.cols() == image.cols();
}

// Masking a plane of another size would read and write outside one of the two buffers.
template <typename T>
void checkPlaneSize(const Layer<T>& layer, const Mask& mask, std::size_t index) {
  if (layer.data.rows() != mask.rows() || layer.data.cols() != mask.cols()) {
    throw std::logic_error("layer " + std::to_string(index) + " is " +
                           std::to_string(layer.data.rows()) + " x " +
                           std::to_string(layer.data.cols()) + ", the image " +
                           std::to_string(mask.rows()) + " x " + std::to_string(mask.cols()));
  }
}

template <typename T>
void clearWhereMasked(Layer<T>& layer, const Mask& mask, T value) {
  layer.data = mask.select(layer.data, value);
}

}  // namespace

bool maskToAlpha(ImageBase& image, const Mask& mask, bool clearMasked) {
  if (!hasSizeOf(image, mask)) return false;
  return visitImage(image, false, [&](auto& typed) {
    using T = typename std::decay_t<decltype(typed)>::pixel_t;
    const std::size_t alphaIndex = layerIndexByBandType(typed.bands(), BandType::ALPHA);
    for (std::size_t i = 0; i < typed.layers.size(); ++i) {
      if (clearMasked || i == alphaIndex) checkPlaneSize(typed.layers[i], mask, i);
    }
    if (clearMasked) {
      for (Layer<T>& layer : typed.layers) clearWhereMasked(layer, mask, T(0));
    }
    clearWhereMasked(typed.getOrAddLayer(BandType::ALPHA), mask, T(0));
    return true;
  });
}

bool applyMask(ImageBase& image, const Mask& mask, float fill) {
  if (image.storageType() != StorageType::FLOAT32 || image.numLayersWithoutAlpha() == 0 ||
      !hasSizeOf(image, mask)) {
    return false;
  }
  Image<float>& typed = imageCast<float>(image);
  for (std::size_t i = 0; i < typed.layers.size(); ++i) {
    if (typed.layers[i].band.type != BandType::ALPHA) checkPlaneSize(typed.layers[i], mask, i);
  }
  for (Layer<float>& layer : typed.layers) {
    if (layer.band.type != BandType::ALPHA) clearWhereMasked(layer, mask, fill);
  }
  return true;
}

}  // namespace quarn::image
