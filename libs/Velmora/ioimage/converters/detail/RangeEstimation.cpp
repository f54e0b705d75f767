/*
 * Dispatches once on the pixel type, then joins the separately measured ranges of the physical
 * channels into one.
 */
#include "Velmora/ioimage/converters/detail/RangeEstimation.h"

namespace velmora::ioimage::converters::detail {

PixelRange estimatedRange(const readers::Image& image, float percent) {
  return visitSampleType(
      image.metadata().properties.pixelType,
      [&](auto sample) {
        using T = decltype(sample);
        const readers::detail::Buffer& buffer = image.buffer();
        PixelRange range = emptyRange<T>();
        // A layout with no channels skips the loop and returns the start range, for 8-bit samples
        // (255, 0).
        for (long channel = 0; channel < buffer.layout().channelCount; ++channel) {
          range = unite(range, sampleRange(channelView<T>(buffer, channel), percent));
        }
        return range;
      },
      []() -> PixelRange { throwUnknownPixelType(); });
}

}  // namespace velmora::ioimage::converters::detail
