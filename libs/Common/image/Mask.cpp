/*
 * Applies keep/drop masks to an image's pixels and derives masks from its alpha layer. visitImage
 * opens the image as its pixel type and hands back the given fallback for a storage type outside
 * the four. The two functions that write first check the size of each plane they are about to
 * change, and only then change them, so a throw from the checks leaves the image as it was.
 */
#include "Common/image/Mask.h"

#include "Common/image/Image.h"
#include "Common/image/detail/PlaneChecks.h"
#include "Common/image/detail/Truncation.h"

namespace quarn::image {

namespace {

bool hasSizeOf(const ImageBase& image, const Mask& mask) {
  return mask.rows() == image.rows() && mask.cols() == image.cols();
}

template <typename T>
void checkPlaneSize(const Layer<T>& layer, const Mask& mask, std::size_t index) {
  detail::checkPlaneSize(layer, mask.rows(), mask.cols(), index);
}

// Coefficient-wise: true keeps the layer's own value, false takes the given one. Eigen needs
// operands of the same size, which is why callers run checkPlaneSize on existing planes first.
template <typename T>
void clearWhereMasked(Layer<T>& layer, const Mask& mask, T value) {
  layer.data = mask.select(layer.data, value);
}

template <typename T>
T defaultAlphaThreshold();
template <>
unsigned char defaultAlphaThreshold<unsigned char>() {
  return 127;
}
template <>
unsigned short defaultAlphaThreshold<unsigned short>() {
  return 32767;
}
template <>
float defaultAlphaThreshold<float>() {
  return 127.5f;
}
template <>
int defaultAlphaThreshold<int>() {
  return 1073741824;
}

}  // namespace

bool maskToAlpha(ImageBase& image, const Mask& mask, bool clearMasked) {
  if (!hasSizeOf(image, mask)) return false;
  return visitImage(image, false, [&](auto& typed) {
    using T = typename std::decay_t<decltype(typed)>::pixel_t;
    const std::size_t alphaIndex = layerIndexByBandType(typed.bands(), BandType::ALPHA);
    // Without clearMasked only the alpha plane is written, so only it is checked; with no alpha
    // layer alphaIndex equals the layer count and matches nothing.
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

Mask makeMask(const ImageBase& image) {
  return visitImage(image, Mask(), [](const auto& typed) {
    if (typed.layers.empty()) return Mask();
    const auto& first = typed.layers.front().data;
    return Mask(Mask::Constant(first.rows(), first.cols(), true));
  });
}

Mask alphaToMask(const ImageBase& image, float threshold) {
  return visitImage(image, Mask(), [threshold](const auto& typed) {
    using T = typename std::decay_t<decltype(typed)>::pixel_t;
    if (typed.layers.empty()) return Mask();
    const std::size_t alpha = layerIndexByBandType(typed.bands(), BandType::ALPHA);
    if (alpha == typed.layers.size()) return makeMask(typed);
    // The default is recognised by exact comparison. For 8 bits a threshold of 200.7 becomes 200,
    // so alpha 201 is kept and 200 dropped.
    const T limit = threshold == kDefaultAlphaThreshold ? defaultAlphaThreshold<T>()
                                                        : detail::truncToPixel<T>(threshold);
    // NaN alpha compares false and is dropped.
    return Mask(typed.layers[alpha].data > limit);
  });
}

}  // namespace quarn::image
