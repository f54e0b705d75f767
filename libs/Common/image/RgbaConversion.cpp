/*
 * Turns an image of any of the four pixel types into an 8-bit red, green, blue picture for
 * display. convertToRGBAU8 builds an RgbaConverter, whose constructor settles which layers count
 * and which pixels are valid; convert then fills the output along one of three paths: grey, NDVI
 * or colour. Grey and colour use a display range given by the caller or measured from the pixels.
 * The layer-order functions work on band lists alone.
 */
#include "Common/image/RgbaConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "Common/image/ChannelToU8.h"
#include "Common/image/Mask.h"
#include "Common/image/detail/Truncation.h"

namespace quarn::image {

namespace {

using detail::truncToPixel;
using detail::truncToU8;

constexpr float kFloatMax = std::numeric_limits<float>::max();

// How each pixel type is shown. The opaque limit is half the type's largest value (float alpha
// is on the 8-bit scale); masked pixels take the lowest value, so they only set the automatic
// maximum when too few pixels are valid.
template <typename T>
struct DisplayTraits;

template <>
struct DisplayTraits<unsigned char> {
  static constexpr unsigned char kOpaqueLimit = 127;
  static constexpr unsigned char kLowest = 0;
  static U8Plane channel(const Layer<unsigned char>::data_t& plane, unsigned char hi) {
    return byteChannelToU8(plane, hi);
  }
  static U8Plane alpha(const Layer<unsigned char>::data_t& plane) { return plane; }
};

template <>
struct DisplayTraits<unsigned short> {
  static constexpr unsigned short kOpaqueLimit = 32767;
  static constexpr unsigned short kLowest = 0;
  static U8Plane channel(const Layer<unsigned short>::data_t& plane, unsigned short hi) {
    return integerChannelToU8<unsigned short>(plane, hi);
  }
  static U8Plane alpha(const Layer<unsigned short>::data_t& plane) {
    return integerChannelToU8<unsigned short>(plane, 0);
  }
};

template <>
struct DisplayTraits<int> {
  static constexpr int kOpaqueLimit = 1073741823;
  // Values may be negative here, so masked pixels take the type's minimum; 0 would win over an
  // image whose valid pixels are all below it.
  static constexpr int kLowest = std::numeric_limits<int>::min();
  static U8Plane channel(const Layer<int>::data_t& plane, int hi) {
    return integerChannelToU8<int>(plane, hi);
  }
  static U8Plane alpha(const Layer<int>::data_t& plane) {
    return integerChannelToU8<int>(plane, 0);
  }
};

// No channel function: RgbaConverter::channel stretches float planes itself. Alpha becomes 0 or
// 255 with nothing between, and NaN alpha gives 0.
template <>
struct DisplayTraits<float> {
  static constexpr float kOpaqueLimit = 127.5f;
  static constexpr float kLowest = -kFloatMax;
  static U8Plane alpha(const Layer<float>::data_t& plane) {
    return (plane > kOpaqueLimit).select(U8Plane::Constant(plane.rows(), plane.cols(), 255), 0);
  }
};

template <typename T>
struct DisplayRange {
  T lo;
  T hi;
};

template <typename T>
class RgbaConverter {
 public:
  using Plane = typename Layer<T>::data_t;
  using Traits = DisplayTraits<T>;

  explicit RgbaConverter(const Image<T>& image)
      : m_image(image),
        m_bands(image.bands()),
        m_alphaIndex(layerIndexByBandType(m_bands, BandType::ALPHA)),
        m_singleBand(image.numLayersWithoutAlpha() == 1),
        m_channels(displayedLayers()),
        m_valid(validPixels()) {}

  // Returns null only when NDVI is asked for and the red or NIR layer is missing. A grey image
  // takes the grey path whatever type is asked for.
  std::unique_ptr<Image<unsigned char>> convert(float clipPercent, float minimum, float maximum,
                                                RgbConversionType type) {
    auto out = std::make_unique<Image<unsigned char>>();
    out->allocate(3, m_image.rows(), m_image.cols(), false, 0);
    out->layers[0].band.type = BandType::RED;
    out->layers[1].band.type = BandType::GREEN;
    out->layers[2].band.type = BandType::BLUE;
    addAlpha(*out);

    const bool grey = m_singleBand || (m_image.numLayers() == 2 && m_alphaIndex < 2);
    if (grey) {
      const DisplayRange<T> range = displayRange(clipPercent, minimum, maximum);
      // Picks the layer that is not alpha: alpha at 0 gives 1, alpha at 1 gives 0. A lone layer
      // without alpha has m_alphaIndex 1, meaning not found, and so gives 0.
      out->layers[0].data = channel(m_image.layers[1 - m_alphaIndex].data, range);
      out->layers[1].data = out->layers[0].data;
      out->layers[2].data = out->layers[0].data;
    } else if (type == RgbConversionType::NDVI) {
      if (!ndvi(*out)) return nullptr;
    } else {
      rgb(*out, displayRange(clipPercent, minimum, maximum));
    }
    return out;
  }

 private:
  // Index of the first layer of the first of the types that is present; numLayers() if none.
  std::size_t firstLayerOf(const std::vector<BandType>& types) const {
    return layerIndexByBandType(m_bands, types);
  }

  std::vector<std::size_t> displayedLayers() const {
    std::vector<std::size_t> layers;
    for (const std::vector<BandType>& types : getRgbaConversionBands(m_bands)) {
      const std::size_t index = firstLayerOf(types);
      if (index < m_bands.size()) layers.push_back(index);
    }
    return layers;
  }

  // A NaN in one displayed layer drops the pixel from all of them, as does an alpha at or below
  // the opaque limit.
  Mask validPixels() const {
    Mask valid = Mask::Constant(m_image.rows(), m_image.cols(), true);
    if constexpr (std::is_floating_point_v<T>) {
      for (std::size_t index : m_channels) valid = valid && !m_image.layers[index].data.isNaN();
    }
    if (m_alphaIndex < m_bands.size()) {
      valid = valid && (m_image.layers[m_alphaIndex].data > Traits::kOpaqueLimit);
    }
    return valid;
  }

  DisplayRange<T> displayRange(float clipPercent, float minimum, float maximum) const {
    DisplayRange<T> range{truncToPixel<T>(minimum), truncToPixel<T>(maximum)};
    // Two zeros ask for the automatic range. The test follows truncation, so for integer types
    // limits of 0.2 and 0.9 count as zeros too.
    if (range.lo != T(0) || range.hi != T(0)) return range;

    range.lo = std::is_floating_point_v<T> ? T(kFloatMax) : T(0);
    range.hi = Traits::kLowest;
    const long pixels = m_image.rows() * m_image.cols();
    if (pixels == 0) return range;
    const float percent = m_singleBand ? 0.0f : clipPercent;
    const float count = percent / 100.0f * static_cast<float>(pixels);
    // Rank of the sample that sets hi: 25 percent of 400 pixels, masked ones included, gives k =
    // 100, so at most 99 samples of a channel lie above its value. A negative or NaN count gives
    // 0, which selects the plain maximum; converting it to an unsigned type would be undefined.
    const std::uint64_t k = count > 0.0f ? static_cast<std::uint64_t>(count) : 0;
    for (std::size_t index : m_channels) {
      const Plane masked = m_valid.select(m_image.layers[index].data, Traits::kLowest);
      range.hi = std::max(range.hi, kthLargestValue<T>(masked, k));
      if constexpr (std::is_floating_point_v<T>) {
        const T smallest = m_valid.select(m_image.layers[index].data, kFloatMax).minCoeff();
        range.lo = std::min(range.lo, smallest);
      }
    }
    return range;
  }

  U8Plane channel(const Plane& plane, const DisplayRange<T>& range) const {
    if constexpr (std::is_floating_point_v<T>) {
      // Invalid pixels take hi before the conversion, so that their NaN never reaches it. A single
      // band is stretched without the square root.
      if (m_singleBand)
        return floatChannelToU8(m_valid.select(plane, range.hi), range.lo, range.hi);
      // Colour images are stretched on square roots, which brightens dark reflectances.
      const float lo = std::sqrt(std::max(range.lo, 0.0f));
      const float hi = std::sqrt(std::max(range.hi, 0.0f));
      // With a range of 0 to 0.64 the ends become 0 and 0.8; a pixel of 0.16 becomes 0.4, halfway
      // up instead of a quarter.
      return floatChannelToU8(m_valid.select(plane.sqrt(), hi), lo, hi);
    } else {
      return Traits::channel(plane, range.hi);
    }
  }

  // An integer image without alpha gets no alpha layer. For a float image without one, NaN in the
  // first layer alone decides which pixels are transparent.
  void addAlpha(Image<unsigned char>& out) const {
    if (m_alphaIndex < m_bands.size()) {
      out.getOrAddLayer(BandType::ALPHA).data = Traits::alpha(m_image.layers[m_alphaIndex].data);
    } else if constexpr (std::is_floating_point_v<T>) {
      const Plane& first = m_image.layers[0].data;
      out.getOrAddLayer(BandType::ALPHA).data =
          first.isNaN().select(U8Plane::Zero(first.rows(), first.cols()), 255);
    }
  }

  // Missing colours are filled in: layer 0 stands in for red, the red output for green, and the
  // truncated mean of the red and green outputs for blue. Red and green must therefore be written
  // before blue.
  void rgb(Image<unsigned char>& out, const DisplayRange<T>& range) const {
    const std::size_t red = firstLayerOf({BandType::RED, BandType::RED_NARROW});
    const std::size_t green = firstLayerOf({BandType::GREEN, BandType::GREEN_NARROW});
    const std::size_t blue = firstLayerOf({BandType::BLUE, BandType::BLUE_NARROW});
    const std::size_t n = m_bands.size();
    out.layers[0].data = channel(m_image.layers[red < n ? red : 0].data, range);
    out.layers[1].data =
        green < n ? channel(m_image.layers[green].data, range) : out.layers[0].data;
    if (blue < n) {
      out.layers[2].data = channel(m_image.layers[blue].data, range);
    } else {
      const auto mean = 0.5f * out.layers[0].data.template cast<float>() +
                        0.5f * out.layers[1].data.template cast<float>();
      out.layers[2].data = mean.template cast<unsigned char>();
    }
  }

  bool ndvi(Image<unsigned char>& out) const {
    const std::size_t n = m_bands.size();
    const std::size_t red = firstLayerOf({BandType::RED, BandType::RED_NARROW});
    const std::size_t nir = firstLayerOf({BandType::NIR});
    if (red >= n || nir >= n) return false;
    const auto r = m_image.layers[red].data.template cast<float>();
    const auto i = m_image.layers[nir].data.template cast<float>();
    // The operands are cast to float because integer division would lose the fraction: red 1 and
    // NIR 3 give 2 / 4 = 0.5. Both at 0 give NaN.
    Layer<float>::data_t index = (i - r) / (r + i);
    if (index.size() == 0) return true;  // Eigen's reductions are undefined on empty planes
    const auto numbers = !index.isNaN();
    const float vmin = numbers.select(index, kFloatMax).minCoeff();
    const float vmax = numbers.select(index, -kFloatMax).maxCoeff();
    // Rescales the index so that vmin maps to 0 and vmax to 1; NaN pixels take vmax and so get the
    // colour of the highest index.
    const Layer<float>::data_t w = (numbers.select(index, vmax) - vmin) / (vmax - vmin);
    // 255.9 so that the top of each ramp still truncates to 255.
    constexpr float kTop = 255.9f;
    // Red is full below w = 0.5 and then falls; green rises until 0.5 and stays full. So w = 0.125
    // gives red 255 and green 127 (255.9 x 0.5, truncated), w = 0.5 gives yellow, and w = 0.875
    // gives red 127 and green 255.
    out.layers[0].data = (w < 0.5f)
                             .select(Layer<float>::data_t::Constant(w.rows(), w.cols(), kTop),
                                     kTop * (2.0f * (1.0f - w)).sqrt())
                             .unaryExpr([](float v) { return truncToU8(v); });
    out.layers[1].data = (w < 0.5f)
                             .select(kTop * (2.0f * w).sqrt(),
                                     Layer<float>::data_t::Constant(w.rows(), w.cols(), kTop))
                             .unaryExpr([](float v) { return truncToU8(v); });
    out.layers[2].data = U8Plane::Zero(w.rows(), w.cols());
    return true;
  }

  // Declaration order matters, as members are initialised in it: m_alphaIndex and m_channels read
  // m_bands, and m_valid reads all of these.
  const Image<T>& m_image;
  const std::vector<Band> m_bands;
  const std::size_t m_alphaIndex;
  const bool m_singleBand;
  const std::vector<std::size_t> m_channels;  // layers that set the mask and the range
  const Mask m_valid;
};

}  // namespace

// Only exact layouts are recognised, in any layer order: BLUE GREEN RED ALPHA gives {2, 1, 0, 3}.
// One band gives {0} whatever identityByDefault says; other lists give the identity or, without
// it, an empty result.
std::vector<std::size_t> layersOrderRGBA(const std::vector<Band>& bands, bool identityByDefault) {
  const std::size_t n = bands.size();
  std::vector<std::size_t> identity;
  if (identityByDefault) {
    identity.resize(n);
    for (std::size_t i = 0; i < n; ++i) identity[i] = i;
  }
  if (n == 1) return {0};
  const std::size_t alpha = layerIndexByBandType(bands, BandType::ALPHA);
  const std::size_t red = layerIndexByBandType(bands, BandType::RED);
  const std::size_t green = layerIndexByBandType(bands, BandType::GREEN);
  const std::size_t blue = layerIndexByBandType(bands, BandType::BLUE);
  const bool colours = red < n && green < n && blue < n;
  if (n == 2 && alpha < n) return {1 - alpha, alpha};
  if (n == 3 && colours) return {red, green, blue};
  if (n == 4 && colours && alpha < n) return {red, green, blue, alpha};
  return identity;
}

// Without the identity fallback, unknown layouts give no entries and grey ones give one or two, so
// three or more means that all three colours are present.
bool isRGBAU8(StorageType storageType, const std::vector<Band>& bands) {
  return storageType == StorageType::UINT8 && layersOrderRGBA(bands, false).size() >= 3;
}

bool isRGBAU8(const ImageBase& image) { return isRGBAU8(image.storageType(), image.bands()); }

// Each inner list holds the alternatives for one channel, preferred type first. With three or more
// non-alpha bands, a single colour band is enough to return all three colour groups, and
// displayedLayers skips the absent ones; with no colour band only the first band counts.
std::vector<std::vector<BandType>> getRgbaConversionBands(const std::vector<Band>& bands) {
  std::vector<std::vector<BandType>> channels;
  for (const Band& band : bands) {
    if (band.type != BandType::ALPHA) channels.push_back({band.type});
  }
  if (channels.size() < 3) return channels;
  const std::vector<std::vector<BandType>> colours = {{BandType::GREEN, BandType::GREEN_NARROW},
                                                      {BandType::RED, BandType::RED_NARROW},
                                                      {BandType::BLUE, BandType::BLUE_NARROW}};
  for (const std::vector<BandType>& types : colours) {
    if (containsBand(bands, types)) return colours;
  }
  return {{bands.front().type}};
}

// A min-heap keeps the k largest samples seen, its top being the smallest of them. For 5, 1, 9, 7
// and k = 2 it holds {5, 1}, {5, 9}, then {7, 9}, and the result is 7. Equal samples count
// separately, and a k above the sample count gives the minimum. The plane must not be empty, and
// NaN must be replaced beforehand because it has no order.
template <typename T>
T kthLargestValue(const typename Layer<T>::data_t& plane, std::uint64_t k) {
  if (k <= 1) return plane.maxCoeff();
  const T* samples = plane.data();
  const auto n = static_cast<std::uint64_t>(plane.size());
  const std::uint64_t capacity = std::min(k, n);
  std::priority_queue<T, std::vector<T>, std::greater<T>> heap(
      std::greater<T>(), std::vector<T>(samples, samples + capacity));
  for (std::uint64_t i = capacity; i < n; ++i) {
    if (samples[i] > heap.top()) {
      heap.pop();
      heap.push(samples[i]);
    }
  }
  return heap.top();
}

template unsigned char kthLargestValue<unsigned char>(const Layer<unsigned char>::data_t&,
                                                      std::uint64_t);
template unsigned short kthLargestValue<unsigned short>(const Layer<unsigned short>::data_t&,
                                                        std::uint64_t);
template float kthLargestValue<float>(const Layer<float>::data_t&, std::uint64_t);
template int kthLargestValue<int>(const Layer<int>::data_t&, std::uint64_t);

std::unique_ptr<Image<unsigned char>> convertToRGBAU8(const ImageBase& image, float clipPercent,
                                                      float minimum, float maximum,
                                                      RgbConversionType type) {
  using Result = std::unique_ptr<Image<unsigned char>>;
  return visitImage(image, Result(), [&](const auto& typed) -> Result {
    if (typed.layers.empty()) return nullptr;
    using T = typename std::decay_t<decltype(typed)>::pixel_t;
    return RgbaConverter<T>(typed).convert(clipPercent, minimum, maximum, type);
  });
}

}  // namespace quarn::image
