/*
 * Derives new images from an image of any of the four pixel types: 8-bit grey, float, or reduced
 * by block averaging. The public functions open the image through visitImage and run a template on
 * the typed planes. For grey, layersOrderRGBA picks the layers, greyWeighting mixes colour into
 * one plane, greyToU8 scales it, and alphaToU8 handles opacity separately. Planes go through
 * checkPlaneSize before they are mixed or averaged, and the source is not modified.
 */
#include "Common/image/ImageOperations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "Common/image/ChannelToU8.h"
#include "Common/image/RgbaConversion.h"
#include "Common/image/detail/PlaneChecks.h"
#include "Common/image/detail/Truncation.h"

namespace quarn::image {

namespace {

template <typename T>
using Plane = typename Layer<T>::data_t;

// The weighted mean 11/32 R + 16/32 G + 5/32 B, in integer arithmetic for integer pixel types.
template <typename T>
Plane<T> greyWeighting(const Plane<T>& red, const Plane<T>& green, const Plane<T>& blue) {
  // The weights are 32nds and add up to 1, so equal channels keep their value; 0.03125 is 1/32.
  if constexpr (std::is_floating_point_v<T>) {
    return (5.0f * blue + (11.0f * red + 16.0f * green)) * 0.03125f;
  } else if constexpr (std::is_signed_v<T>) {
    // Summed in 64 bits so that extreme samples cannot overflow; division truncates toward zero.
    const auto sum = 11 * red.template cast<std::int64_t>() +
                     16 * green.template cast<std::int64_t>() +
                     5 * blue.template cast<std::int64_t>();
    return (sum / 32).template cast<T>();
  } else {
    // The largest sum, 32 * 65535 = 2097120, fits easily in 32 bits. The shift divides by 32
    // rounding down: red 255 alone gives 2805 >> 5 = 87.
    const auto sum = 11u * red.template cast<std::uint32_t>() +
                     16u * green.template cast<std::uint32_t>() +
                     5u * blue.template cast<std::uint32_t>();
    return sum.unaryExpr([](std::uint32_t v) { return static_cast<T>(v >> 5); });
  }
}

// 8-bit samples pass through unscaled. The other types pass 0 as the range, so the scale comes
// from the plane itself and the same sample can map to different greys in two images.
template <typename T>
U8Plane greyToU8(Plane<T> grey) {
  if constexpr (std::is_same_v<T, unsigned char>) {
    return grey;
  } else if constexpr (std::is_floating_point_v<T>) {
    return floatChannelToU8(grey, 0.0f, 0.0f);
  } else {
    return integerChannelToU8<T>(grey, 0);
  }
}

// The value of full opacity: 255, 65535, 2^31 (as a float) and, for float alpha on the 8-bit
// scale, 255.
template <typename T>
constexpr float kAlphaScale = static_cast<float>(PixelTraits<T>::kOpaqueAlpha);

// a * 255 / M in single precision, in this order so that full opacity gives exactly 255.
template <typename T>
U8Plane alphaToU8(const Plane<T>& alpha) {
  // The scale is fixed by the pixel type, not by the plane's largest sample, so a half-transparent
  // plane is not stretched to opaque.
  return alpha.unaryExpr(
      [](T a) { return detail::truncToU8(static_cast<float>(a) * 255.0f / kAlphaScale<T>); });
}

template <typename T>
Image<unsigned char> grayscale(const Image<T>& image) {
  Image<unsigned char> result;
  if (image.layers.empty()) {
    result.allocate(0, 0, 0, true, 0);
    return result;
  }
  result.allocate(1, image.rows(), image.cols(), true, 0);
  // Has to follow allocate, which resets band types to UNKNOWN.
  result.layers[0].band.type = BandType::GRAY;

  const std::vector<std::size_t> order = layersOrderRGBA(image.bands(), false);
  if (order.size() >= 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      detail::checkPlaneSize(image.layers[order[k]], image.rows(), image.cols(), order[k]);
    }
    result.layers[0].data = greyToU8<T>(greyWeighting<T>(
        image.layers[order[0]].data, image.layers[order[1]].data, image.layers[order[2]].data));
  } else {
    // Without a usable order the first layer stands in as grey.
    result.layers[0].data = greyToU8<T>(image.layers[order.empty() ? 0 : order[0]].data);
  }

  // Two entries are taken as grey and alpha, four as colour and alpha, with alpha last in both.
  if (order.size() == 2 || order.size() == 4) {
    result.getOrAddLayer(BandType::ALPHA).data = alphaToU8<T>(image.layers[order.back()].data);
  }
  return result;
}

template <typename T>
std::unique_ptr<Image<T>> downsampled(const Image<T>& image, unsigned long maxSide) {
  const long largest = std::max(image.rows(), image.cols());
  long factor = largest;
  if (maxSide > 0) {
    // Rounded up so that the longer side ends at or below maxSide: 1000 x 600 with maxSide 300
    // gives factor 4 and 250 x 150.
    factor =
        static_cast<long>(std::ceil(static_cast<double>(largest) / static_cast<double>(maxSide)));
  }
  // Prevents enlarging, and prevents division by 0 for an empty image.
  factor = std::max(factor, 1l);
  // Rows and columns past the last whole block are dropped, so each output pixel averages exactly
  // factor * factor samples.
  const long rows = image.rows() / factor;
  const long cols = image.cols() / factor;

  auto result = std::make_unique<Image<T>>();
  result->allocate(image.layers.size(), rows, cols, true, T(0));
  const float area = static_cast<float>(factor) * static_cast<float>(factor);
  // One running sum per output column lets the source be read row by row.
  std::vector<float> sums(static_cast<std::size_t>(cols));
  for (std::size_t k = 0; k < image.layers.size(); ++k) {
    const Layer<T>& source = image.layers[k];
    // Must come first, since the loops below read through a raw pointer using the nominal size.
    detail::checkPlaneSize(source, image.rows(), image.cols(), k);
    Layer<T>& target = result->layers[k];
    target.band = source.band;
    for (long r = 0; r < rows; ++r) {
      std::fill(sums.begin(), sums.end(), 0.0f);
      for (long i = r * factor; i < (r + 1) * factor; ++i) {
        // Indexing from here relies on each row being contiguous in memory.
        const T* in = &source.data(i, 0);
        for (long c = 0; c < cols * factor; ++c)
          sums[static_cast<std::size_t>(c / factor)] += static_cast<float>(in[c]);
      }
      // With factor 2, samples 10, 20, 30 and 40 sum to 100 and give 25.
      for (long c = 0; c < cols; ++c)
        target.data(r, c) = detail::truncToPixel<T>(sums[static_cast<std::size_t>(c)] / area);
    }
  }
  return result;
}

}  // namespace

Image<unsigned char> convertToGrayscale(const ImageBase& image) {
  return visitImage(image, Image<unsigned char>(),
                    [](const auto& typed) { return grayscale(typed); });
}

std::unique_ptr<Image<float>> toFloat(const ImageBase& image) {
  auto result = std::make_unique<Image<float>>();
  visitImage(image, 0, [&result](const auto& typed) {
    // Pixels are not allocated here because the assignment below sizes each plane, which saves a
    // fill.
    result->allocate(typed.layers.size(), typed.rows(), typed.cols(), false, 0.0f);
    for (std::size_t k = 0; k < typed.layers.size(); ++k) {
      result->layers[k].band = typed.layers[k].band;
      // Integers beyond 2^24 in magnitude may be rounded, as float has 24 bits of precision.
      result->layers[k].data = typed.layers[k].data.template cast<float>();
    }
    return 0;
  });
  return result;
}

// A storage type outside the four gives a null pointer.
std::unique_ptr<ImageBase> downsampleAA(const ImageBase& image, unsigned long maxSide) {
  return visitImage(image, std::unique_ptr<ImageBase>(),
                    [maxSide](const auto& typed) -> std::unique_ptr<ImageBase> {
                      return downsampled(typed, maxSide);
                    });
}

}  // namespace quarn::image
