/*
 * Maps image samples to floats through a linear transformation derived from a value range.
 * getPixelRange takes the range from the parameters or estimates it, normalizationTransformation
 * turns it into scale and offset, and the plane functions apply these to one physical channel or
 * to all logical ones. A scale of zero is the agreed sign for a flat range: it is produced in one
 * step and recognised in a later one, before anything divides by it.
 */
#include "Velmora/ioimage/converters/Normalization.h"

#include <cmath>
#include <limits>

#include "Velmora/ioimage/converters/detail/ChannelView.h"
#include "Velmora/ioimage/converters/detail/RangeEstimation.h"
#include "Velmora/ioimage/converters/detail/SampleTypes.h"

namespace velmora::ioimage::converters {
namespace {

constexpr double kDoubleEpsilon = std::numeric_limits<double>::epsilon();

template <typename T>
FloatPlane normalizeChannel(const readers::detail::Buffer& buffer,
                            const LinearTransformation& transformation, long physicalChannel) {
  const detail::ChannelView<T> view = detail::channelView<T>(buffer, physicalChannel);
  // Adding offset / scale before multiplying equals sample * scale + offset. For range 50 to 250
  // the scale is 0.005 and the offset -0.25, so the shift is -50 and a sample of 150 becomes 100 *
  // 0.005 = 0.5. The scale must not be zero here; the caller filters that case.
  const detail::Difference<T> offset =
      detail::toSampleOffset<T>(transformation.offset / transformation.scale);
  const auto scale = static_cast<float>(transformation.scale);
  FloatPlane plane(view.rows, view.cols);
  for (long r = 0; r < view.rows; ++r) {
    const T* in = view.row(r);
    float* out = plane.data() + r * view.cols;
    for (long c = 0; c < view.cols; ++c) {
      out[c] = static_cast<float>(detail::offsetSample(in[c * view.innerStride], offset)) * scale;
    }
  }
  return plane;
}

}  // namespace

PixelRange getPixelRange(const readers::Image& image, const Parameters& parameters) {
  detail::requireKnownPixelType(image.metadata().properties.pixelType);
  parameters.check();
  if (const PixelRange* range = std::get_if<PixelRange>(&parameters.range)) {
    return *range;
  }
  return detail::estimatedRange(image, std::get<float>(parameters.range));
}

LinearTransformation normalizationTransformation(const PixelRange& range) {
  const float width = range.max - range.min;
  // The absolute value lets a reversed range through: min 255 and max 0 give scale -1/255 and
  // offset 1, which inverts the image.
  if (std::fabs(width) < detail::kFloatEpsilon) {
    return {0.0, 0.0};
  }
  const double scale = 1.0 / static_cast<double>(width);
  return {scale, -static_cast<double>(range.min) * scale};
}

LinearTransformation normalizationTransformation(const readers::Image& image,
                                                 const Parameters& parameters) {
  return normalizationTransformation(getPixelRange(image, parameters));
}

FloatPlane normalizeWithTypeFromImage(const readers::Image& image,
                                      const LinearTransformation& transformation,
                                      long physicalChannel) {
  const ImageProperties& properties = image.metadata().properties;
  return detail::visitSampleType(
      properties.pixelType,
      [&](auto sample) {
        using T = decltype(sample);
        // Catches the zero scale of a flat range, which normalizeChannel would divide by.
        if (std::fabs(transformation.scale) < kDoubleEpsilon) {
          return FloatPlane(FloatPlane::Zero(properties.height, properties.width));
        }
        return normalizeChannel<T>(image.buffer(), transformation, physicalChannel);
      },
      []() -> FloatPlane { detail::throwUnknownPixelType(); });
}

std::vector<FloatPlane> toNormalized(const readers::Image& image,
                                     const LinearTransformation& transformation) {
  std::vector<FloatPlane> planes;
  // Entry i names the physical channel holding logical channel i, so an order of 2, 1, 0 yields
  // physical channel 2 first.
  for (const std::int32_t physicalChannel : image.buffer().layout().channelsOrder) {
    planes.push_back(normalizeWithTypeFromImage(image, transformation, physicalChannel));
  }
  return planes;
}

std::vector<FloatPlane> toNormalized(const readers::Image& image, const Parameters& parameters) {
  // One transformation serves all channels, which keeps their relative brightness.
  return toNormalized(image, normalizationTransformation(image, parameters));
}

}  // namespace velmora::ioimage::converters
