/*
 * Turns an image into one float plane by summing its weighted channels and mapping a value range
 * to 0 to 1 or 0 to 255. toLuminance validates the parameters, picks the sample type and then
 * takes one of two paths. A given range is folded into the weights and a sample offset, so one
 * pass is enough; a clip percentage needs the finished sums before their range can be measured and
 * applied.
 */
#include "Velmora/ioimage/converters/Luminance.h"

#include <array>
#include <cmath>
#include <string>

#include "Velmora/ioimage/converters/detail/RangeEstimation.h"
#include "Velmora/ioimage/converters/detail/SampleTypes.h"
#include "Velmora/ioimage/converters/detail/WeightedSums.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::converters {
namespace {

// Sum over channels of the weighted samples shifted by `offset`.
template <typename T>
FloatPlane weightedSum(const readers::detail::Buffer& buffer, const Eigen::VectorXf& weights,
                       detail::Difference<T> offset) {
  const std::vector<detail::ChannelView<T>> views = detail::physicalChannelViews<T>(buffer);
  // The weights arrive in logical channel order while the views are in physical order, so they are
  // rearranged to line up.
  const Eigen::VectorXf physicalWeights =
      detail::weightsByPhysicalChannel(buffer.layout(), weights);
  FloatPlane plane(views.front().rows, views.front().cols);
  for (long r = 0; r < plane.rows(); ++r) {
    detail::weightedRowSums(views, physicalWeights, offset, r,
                            std::array<float*, 1>{plane.data() + r * plane.cols()});
  }
  return plane;
}

template <typename T>
FloatPlane luminanceForFixedRange(const readers::detail::Buffer& buffer,
                                  const Eigen::VectorXf& weights, const PixelRange& range,
                                  float factor) {
  // Each sample is shifted by -min before weighting. With range 50 to 250, factor 1 and a single
  // weight of 1, a sample of 150 gives (150 - 50) / 200 = 0.5.
  const Eigen::VectorXf scaledWeights = weights * (factor / (range.max - range.min));
  return weightedSum<T>(buffer, scaledWeights,
                        detail::toSampleOffset<T>(-static_cast<double>(range.min)));
}

// The clip percentage applies to the luminance, not to the channels.
template <typename T>
FloatPlane luminanceForClipPercentage(const readers::detail::Buffer& buffer,
                                      const Eigen::VectorXf& weights, float percent, float factor) {
  FloatPlane luminance = weightedSum<T>(buffer, weights, 0);
  const PixelRange range = detail::sampleRange(detail::planeView(luminance), percent);
  const float width = range.max - range.min;
  // A flat luminance has no width to divide by and becomes all zeros.
  if (std::fabs(width) < detail::kFloatEpsilon) {
    luminance.setZero();
    return luminance;
  }
  const float scale = factor / width;
  // The lower end of the estimated range maps to 0 and the upper end to factor; the clipped values
  // land outside that interval.
  luminance.array() = (luminance.array() - range.min) * scale;
  return luminance;
}

}  // namespace

FloatPlane toLuminance(const readers::Image& image, const Parameters& parameters,
                       OutputRange outputRange) {
  parameters.check();
  const std::int64_t channels = image.metadata().properties.channels;
  if (parameters.luminanceWeights.size() != channels) {
    throw InconsistentConversionParameters("Inconsistent channel count: weights " +
                                           std::to_string(parameters.luminanceWeights.size()) +
                                           " vs. image " + std::to_string(channels));
  }
  const float factor = outputRange == OutputRange::ZeroToOne ? 1.0f : 255.0f;
  return detail::visitSampleType(
      image.metadata().properties.pixelType,
      [&](auto sample) {
        using T = decltype(sample);
        if (const PixelRange* range = std::get_if<PixelRange>(&parameters.range)) {
          return luminanceForFixedRange<T>(image.buffer(), parameters.luminanceWeights, *range,
                                           factor);
        }
        return luminanceForClipPercentage<T>(image.buffer(), parameters.luminanceWeights,
                                             std::get<float>(parameters.range), factor);
      },
      [] { return FloatPlane(); });
}

}  // namespace velmora::ioimage::converters
