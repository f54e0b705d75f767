#pragma once

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "Velmora/ioimage/readers/Image.h"

namespace velmora::ioimage::converters::builders {

// Samples of one logical channel, row-major.
template <typename T>
using Plane = std::vector<T>;

// An image of `layout` whose logical channel i holds channels[i], placed by
// the layout's address rule; bytes outside the channels stay 0.
template <typename T>
readers::Image makeImage(PixelType pixelType, const readers::BufferLayout& layout,
                         const std::vector<Plane<T>>& channels) {
  readers::detail::Buffer buffer(layout, readers::detail::Zeros{});
  const bool interleaved = layout.memoryOrder == readers::BufferMemoryOrder::Interleaved;
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const std::int64_t physical = layout.channelsOrder.at(i);
    const std::int64_t base =
        interleaved ? physical * layout.pixelSize : physical * layout.rowCount * layout.rowStride;
    for (long r = 0; r < layout.rowCount; ++r) {
      for (long c = 0; c < layout.columnCount; ++c) {
        std::memcpy(buffer.data() + base + r * layout.rowStride + c * readers::cellSize(layout),
                    &channels[i].at(static_cast<std::size_t>(r * layout.columnCount + c)),
                    sizeof(T));
      }
    }
  }
  const ImageProperties properties{pixelType, layout.columnCount, layout.rowCount,
                                   layout.channelCount};
  return readers::Image(Metadata{properties, Point{0, 0}, std::nullopt}, std::move(buffer));
}

// Planes back to back in logical order, as the GDAL reader makes them.
template <typename T>
readers::Image planarImage(PixelType pixelType, long rows, long cols,
                           const std::vector<Plane<T>>& channels) {
  std::vector<int> order(channels.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = static_cast<int>(i);
  }
  return makeImage(pixelType,
                   readers::makeBufferLayout(rows, cols, static_cast<long>(channels.size()),
                                             readers::BufferMemoryOrder::Planar,
                                             static_cast<long>(sizeof(T)), 1, order),
                   channels);
}

// Blue, green, red and an alpha of 255 in 4-byte cells, as the JPEG reader
// makes them; channels are red, green, blue.
inline readers::Image bgraImage(long rows, long cols, const std::vector<Plane<std::uint8_t>>& rgb) {
  readers::Image image =
      makeImage(PixelType::UInt8,
                readers::makeBufferLayout(rows, cols, 3, readers::BufferMemoryOrder::Interleaved, 1,
                                          4, {2, 1, 0}),
                rgb);
  for (std::size_t i = 3; i < image.buffer().size(); i += 4) {
    image.buffer().data()[i] = 255;
  }
  return image;
}

}  // namespace velmora::ioimage::converters::builders
