#pragma once

#include <cstdint>

#include "Velmora/ioimage/converters/Planes.h"
#include "Velmora/ioimage/readers/Buffer.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::converters::detail {

// Read-only, strided view of one physical channel of a pixel buffer (or of a
// float plane); the samples stay where they are.
template <typename T>
struct ChannelView {
  const T* first = nullptr;  // row 0, column 0
  long rows = 0;
  long cols = 0;
  long outerStride = 0;  // elements from one row to the next
  long innerStride = 0;  // elements from one column to the next

  const T* row(long r) const { return first + r * outerStride; }
  T operator()(long r, long c) const { return row(r)[c * innerStride]; }
};

// Physical channel `physicalChannel` (plane or cell slot) of `buffer`, read as
// T. Throws InvalidChannel ("Channel out of range") for a channel outside the
// layout, InvalidCast when the stored sample is wider than T, and
// InvalidArguments when the layout reaches past the end of the block.
template <typename T>
ChannelView<T> channelView(const readers::detail::Buffer& buffer, long physicalChannel) {
  const readers::BufferLayout& layout = buffer.layout();
  if (physicalChannel < 0 || physicalChannel >= layout.channelCount) {
    throw InvalidChannel("Channel out of range");
  }
  if (layout.pixelSize > static_cast<std::int64_t>(sizeof(T))) {
    throw InvalidCast("Cannot view with a type smaller than the pixel size");
  }
  const bool interleaved = layout.memoryOrder == readers::BufferMemoryOrder::Interleaved;
  const std::int64_t base = interleaved ? physicalChannel * layout.pixelSize
                                        : physicalChannel * layout.rowCount * layout.rowStride;
  const auto elementSize = static_cast<std::int64_t>(sizeof(T));
  const std::int64_t outerStride = layout.rowStride / elementSize;
  const std::int64_t innerStride = readers::cellSize(layout) / elementSize;
  // A layout is not validated when it is made, so its reach is checked here
  // rather than read out of bounds.
  if (layout.rowCount > 0 && layout.columnCount > 0) {
    const std::int64_t end =
        base + ((layout.rowCount - 1) * outerStride + (layout.columnCount - 1) * innerStride + 1) *
                   elementSize;
    if (base < 0 || outerStride < 0 || innerStride < 0 ||
        end > static_cast<std::int64_t>(buffer.size())) {
      throw InvalidArguments("Buffer layout reaches beyond the pixel buffer");
    }
  }
  return {reinterpret_cast<const T*>(buffer.data() + base), static_cast<long>(layout.rowCount),
          static_cast<long>(layout.columnCount), static_cast<long>(outerStride),
          static_cast<long>(innerStride)};
}

// A dense float plane seen as one channel.
inline ChannelView<float> planeView(const FloatPlane& plane) {
  return {plane.data(), static_cast<long>(plane.rows()), static_cast<long>(plane.cols()),
          static_cast<long>(plane.cols()), 1};
}

}  // namespace velmora::ioimage::converters::detail
