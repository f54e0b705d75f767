/*
 * Packs images into 32-bit colour words and extracts single byte planes. toRGBA checks the
 * parameters, then takes the cheapest path that fits: a plain repacking of bytes, a single-channel
 * route through normalisation, or weighted sums of all channels. The sums are scaled at once for a
 * given range, or collected in planes and passed to toRGBAFromWeightedChannels when the range must
 * be estimated. asRGBA and asSingleChannel apply no weights or range and only rearrange 8-bit
 * samples.
 */
#include "Velmora/ioimage/converters/Rgba.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Velmora/ioimage/converters/Normalization.h"
#include "Velmora/ioimage/converters/detail/ChannelView.h"
#include "Velmora/ioimage/converters/detail/RangeEstimation.h"
#include "Velmora/ioimage/converters/detail/SampleTypes.h"
#include "Velmora/ioimage/converters/detail/WeightedSums.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::converters {
namespace {

using RgbWeights = Eigen::Matrix<float, Eigen::Dynamic, 3>;

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr PixelRange kByteRange{0.0f, 255.0f};

// Arithmetic rather than branches, so that the packing loops vectorise.
std::uint32_t colourByte(float value) {
  // Clamping comes before the cast because converting an out-of-range float to an unsigned integer
  // is undefined. Halves round away from zero, so 127.5 gives 128; -3 gives 0, 300 gives 255, and
  // NaN becomes 0 because fmax returns its other argument.
  return static_cast<std::uint32_t>(std::fmin(std::fmax(std::round(value), 0.0f), 255.0f));
}

std::uint32_t opaqueWord(float red, float green, float blue) {
  // Red 255, green 128 and blue 0 give 0xFFFF8000.
  return kOpaque | colourByte(red) << 16 | colourByte(green) << 8 | colourByte(blue);
}

// Logical channels 0 to 3 of an 8-bit image are read from physical channels
// channelsOrder[0..3].
RgbaImage packBytes(const readers::detail::Buffer& buffer, int channels) {
  const std::vector<std::int32_t>& order = buffer.layout().channelsOrder;
  // Only the first `channels` views are filled, so the fourth may be read only when channels is 4;
  // callers pass 3 or 4.
  std::array<detail::ChannelView<std::uint8_t>, 4> views;
  for (int i = 0; i < channels; ++i) {
    views[static_cast<std::size_t>(i)] =
        detail::channelView<std::uint8_t>(buffer, order[static_cast<std::size_t>(i)]);
  }
  const detail::ChannelView<std::uint8_t>& red = views[0];
  RgbaImage words(red.rows, red.cols);
  for (long r = 0; r < red.rows; ++r) {
    std::uint32_t* out = words.data() + r * red.cols;
    for (long c = 0; c < red.cols; ++c) {
      // Samples are widened to 32 unsigned bits before shifting, since a byte would promote to int
      // and an alpha of 128 or more would not fit after a shift by 24.
      const std::uint32_t alpha = channels == 4 ? std::uint32_t{views[3](r, c)} : 0xFFu;
      out[c] = alpha << 24 | std::uint32_t{views[0](r, c)} << 16 |
               std::uint32_t{views[1](r, c)} << 8 | std::uint32_t{views[2](r, c)};
    }
  }
  return words;
}

// Blue, green, red (and alpha) cells of four bytes are already the words of
// the packing rule on a little-endian machine, so they are copied whole.
bool holdsWordCells(const readers::BufferLayout& layout) {
  // Entry i is the byte position of logical channel i: red in byte 2, green in byte 1 and blue in
  // byte 0, which are the bit positions opaqueWord uses on a little-endian machine.
  static const std::vector<std::int32_t> kBgr{2, 1, 0};
  static const std::vector<std::int32_t> kBgra{2, 1, 0, 3};
  // The row stride must be a multiple of 4 so that each row can be addressed in whole words.
  return layout.memoryOrder == readers::BufferMemoryOrder::Interleaved && layout.bandStride == 4 &&
         layout.pixelSize == 1 && layout.rowStride % 4 == 0 &&
         (layout.channelsOrder == kBgr || layout.channelsOrder == kBgra);
}

RgbaImage copyWordCells(const readers::detail::Buffer& buffer) {
  // Reads a whole four-byte cell as one sample starting at physical channel 0. Copying a row in
  // one piece relies on holdsWordCells having established that the cells lie back to back.
  const detail::ChannelView<std::uint32_t> cells = detail::channelView<std::uint32_t>(buffer, 0);
  RgbaImage words(cells.rows, cells.cols);
  for (long r = 0; r < cells.rows; ++r) {
    std::copy(cells.row(r), cells.row(r) + cells.cols, words.data() + r * cells.cols);
  }
  return words;
}

RgbaImage repackBytes(const readers::detail::Buffer& buffer, int channels) {
  return holdsWordCells(buffer.layout()) ? copyWordCells(buffer) : packBytes(buffer, channels);
}

bool isIdentity(const RgbWeights& weights) {
  // The row count is tested first because Eigen requires equal sizes for the subtraction.
  return weights.rows() == 3 &&
         ((weights - Eigen::Matrix3f::Identity()).array().abs() < detail::kFloatEpsilon).all();
}

bool isDirectByteColour(const readers::Image& image, const Parameters& parameters) {
  const ImageProperties& properties = image.metadata().properties;
  const PixelRange* range = std::get_if<PixelRange>(&parameters.range);
  // With identity weights and the range 0 to 255, scaling would multiply by 1 and subtract 0, so
  // the samples can be packed unchanged. A clip percentage never qualifies, as its range is not
  // known yet.
  return properties.channels == 3 && properties.pixelType == PixelType::UInt8 &&
         isIdentity(parameters.rgbWeights) && range != nullptr && *range == kByteRange;
}

// One channel: normalised, then each colour is its weight times 255.
RgbaImage singleChannelRgba(const readers::Image& image, const Parameters& parameters) {
  const PixelRange range = getPixelRange(image, parameters);
  const FloatPlane normalized =
      normalizeWithTypeFromImage(image, normalizationTransformation(range), 0);
  // Normalised values run from 0 to 1 across the range, so the byte scale goes into the weights.
  // With weights of 1, a value of 0.5 becomes 127.5 and then 128 in each colour, the word
  // 0xFF808080.
  const Eigen::RowVector3f scales = parameters.rgbWeights.row(0) * 255.0f;
  RgbaImage words(normalized.rows(), normalized.cols());
  words.array() = normalized.array().unaryExpr([&](float value) {
    return opaqueWord(value * scales[0], value * scales[1], value * scales[2]);
  });
  return words;
}

// Red, green and blue sums of the raw samples, one row at a time; `pack`
// receives the three row sums.
template <typename T, typename PackRow>
void forEachWeightedRow(const readers::detail::Buffer& buffer, const RgbWeights& weights,
                        PackRow packRow) {
  const std::vector<detail::ChannelView<T>> views = detail::physicalChannelViews<T>(buffer);
  const RgbWeights physicalWeights = detail::weightsByPhysicalChannel(buffer.layout(), weights);
  const long cols = views.front().cols;
  // One buffer holds the three colour rows end to end and is reused for each image row, so packRow
  // must use or copy the sums before it returns.
  std::vector<float> sums(static_cast<std::size_t>(3 * cols));
  const std::array<float*, 3> rows{sums.data(), sums.data() + cols, sums.data() + 2 * cols};
  for (long r = 0; r < views.front().rows; ++r) {
    detail::weightedRowSums(views, physicalWeights, 0, r, rows);
    packRow(r, rows);
  }
}

template <typename T>
RgbaImage rgbaForFixedRange(const readers::detail::Buffer& buffer, const RgbWeights& weights,
                            const PixelRange& range) {
  const float scale = 255.0f / (range.max - range.min);
  // The minimum is subtracted once per colour after summing, not from each sample. For range 100
  // to 1100 the scale is 0.255 and the offset 25.5, so a sample of 500 with weight 1 gives 127.5 -
  // 25.5 = 102.
  const float offset = scale * range.min;
  const RgbWeights scaledWeights = weights * scale;
  RgbaImage words(buffer.layout().rowCount, buffer.layout().columnCount);
  forEachWeightedRow<T>(buffer, scaledWeights, [&](long r, const std::array<float*, 3>& sums) {
    std::uint32_t* out = words.data() + r * words.cols();
    for (long c = 0; c < words.cols(); ++c) {
      out[c] = opaqueWord(sums[0][c] - offset, sums[1][c] - offset, sums[2][c] - offset);
    }
  });
  return words;
}

template <typename T>
RgbaImage rgbaForClipPercentage(const readers::detail::Buffer& buffer, const RgbWeights& weights,
                                float percent) {
  const long rows = buffer.layout().rowCount;
  const long cols = buffer.layout().columnCount;
  // The sums are kept for the whole image because the clipped range is known only once every row
  // has been added up.
  std::array<FloatPlane, 3> planes{FloatPlane(rows, cols), FloatPlane(rows, cols),
                                   FloatPlane(rows, cols)};
  forEachWeightedRow<T>(buffer, weights, [&](long r, const std::array<float*, 3>& sums) {
    for (std::size_t k = 0; k < planes.size(); ++k) {
      std::copy(sums[k], sums[k] + cols, planes[k].data() + r * cols);
    }
  });
  return toRGBAFromWeightedChannels(planes[0], planes[1], planes[2], percent);
}

}  // namespace

RgbaImage toRGBA(const readers::Image& image, const Parameters& parameters) {
  parameters.check();
  const ImageProperties& properties = image.metadata().properties;
  if (parameters.rgbWeights.rows() != properties.channels) {
    throw InconsistentConversionParameters("Inconsistent channel count in weights to obtain RGB");
  }
  // Tested before the dispatch on sample type, so plain 8-bit colour skips all float work.
  if (isDirectByteColour(image, parameters)) {
    return repackBytes(image.buffer(), 3);
  }
  return detail::visitSampleType(
      properties.pixelType,
      [&](auto sample) {
        using T = decltype(sample);
        // A single channel has its range measured on the samples themselves, before the colour
        // weights apply.
        if (properties.channels == 1) {
          return singleChannelRgba(image, parameters);
        }
        if (const PixelRange* range = std::get_if<PixelRange>(&parameters.range)) {
          return rgbaForFixedRange<T>(image.buffer(), parameters.rgbWeights, *range);
        }
        return rgbaForClipPercentage<T>(image.buffer(), parameters.rgbWeights,
                                        std::get<float>(parameters.range));
      },
      [] { return RgbaImage(); });
}

RgbaImage toRGBAFromWeightedChannels(const FloatPlane& red, const FloatPlane& green,
                                     const FloatPlane& blue, float clipPercentage) {
  // The packing loop below uses one linear index for all three planes, which needs equal sizes.
  if (green.rows() != red.rows() || green.cols() != red.cols() || blue.rows() != red.rows() ||
      blue.cols() != red.cols()) {
    throw InvalidArguments("Weighted colour planes differ in size");
  }
  // The three colours share one merged range; stretching each by its own would shift the hues. A
  // merged range of 0 to 200 gives scale 1.275, taking 200 to 255 in whichever colour it occurs.
  const PixelRange range =
      detail::unite(detail::unite(detail::sampleRange(detail::planeView(red), clipPercentage),
                                  detail::sampleRange(detail::planeView(green), clipPercentage)),
                    detail::sampleRange(detail::planeView(blue), clipPercentage));
  const float width = range.max - range.min;
  // Without any spread there is nothing to stretch, and the result is opaque black.
  if (std::fabs(width) < detail::kFloatEpsilon) {
    return RgbaImage::Constant(red.rows(), red.cols(), kOpaque);
  }
  const float scale = 255.0f / width;
  const float offset = range.min * scale;
  RgbaImage words(red.rows(), red.cols());
  for (Eigen::Index i = 0; i < words.size(); ++i) {
    words.data()[i] = opaqueWord(red.data()[i] * scale - offset, green.data()[i] * scale - offset,
                                 blue.data()[i] * scale - offset);
  }
  return words;
}

RgbaImage asRGBA(const readers::Image& image) {
  const ImageProperties& properties = image.metadata().properties;
  if (properties.channels != 4 || properties.pixelType != PixelType::UInt8) {
    throw InvalidCast("Inconsistent input: image must be 8bits 4 channels");
  }
  // Alpha comes from the fourth logical channel here instead of being set to opaque.
  return repackBytes(image.buffer(), 4);
}

BytePlane asSingleChannel(const readers::Image& image) {
  if (image.metadata().properties.pixelType != PixelType::UInt8) {
    throw InvalidCast("Inconsistent input: image must be 8bits");
  }
  const std::vector<std::int32_t>& order = image.buffer().layout().channelsOrder;
  // Must precede order.front(), which is undefined on an empty vector.
  if (order.empty()) {
    throw InvalidChannel("Channel out of range");
  }
  const detail::ChannelView<std::uint8_t> view =
      detail::channelView<std::uint8_t>(image.buffer(), order.front());
  BytePlane plane(view.rows, view.cols);
  for (long r = 0; r < view.rows; ++r) {
    for (long c = 0; c < view.cols; ++c) {
      // Element access follows the stride of the view, so interleaved channels work as well as
      // separate planes.
      plane(r, c) = view(r, c);
    }
  }
  return plane;
}

}  // namespace velmora::ioimage::converters
