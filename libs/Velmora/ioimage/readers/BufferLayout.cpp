/*
 * Computes how the samples of an image are spread over one block of bytes, and how long that block
 * is. The public factories differ in where the row stride comes from (unpadded, rounded up or
 * given by the caller) and all end in makeLayout. The forms taking ImageProperties first turn the
 * pixel type into a sample size. bufferSizeInBytes and cellSize later read the finished layout, so
 * they rely on the row stride chosen here.
 */
#include "Velmora/ioimage/readers/BufferLayout.h"

#include <ostream>
#include <string>

#include "Velmora/ioimage/types/PixelType.h"

namespace velmora::ioimage::readers {
namespace {

// An interleaved cell of bandStride bytes already covers the channels of its pixel, while a planar
// row holds one channel. With 100 columns, 1-byte samples and a bandStride of 3, a row takes 300
// bytes interleaved and 100 planar.
long unpaddedRowSize(long columnCount, BufferMemoryOrder memoryOrder, long pixelSize,
                     long bandStride) {
  return (memoryOrder == BufferMemoryOrder::Interleaved ? bandStride : pixelSize) * columnCount;
}

// An alignment below 1 pads nothing (rather than dividing by zero).
long roundUpToMultiple(long value, long alignment) {
  if (alignment < 1) {
    return value;
  }
  // Integer division drops the remainder, so adding alignment - 1 first rounds up: 15 with
  // alignment 4 gives 18 / 4 * 4 = 16, and 16 stays 16.
  return (value + alignment - 1) / alignment * alignment;
}

BufferLayout makeLayout(long rowCount, long columnCount, long channelCount,
                        BufferMemoryOrder memoryOrder, long pixelSize, long bandStride,
                        const std::vector<int>& channelsOrder, long rowStride) {
  // The values are matched to the fields by position. Most are plain integers, so an exchanged
  // pair would still compile; keep this order in step with the struct.
  return BufferLayout{rowCount,
                      columnCount,
                      channelCount,
                      memoryOrder,
                      pixelSize,
                      bandStride,
                      std::vector<std::int32_t>(channelsOrder.begin(), channelsOrder.end()),
                      rowStride};
}

long pixelSizeOf(const ImageProperties& properties) {
  return static_cast<long>(sizeInBytes(properties.pixelType));
}

}  // namespace

BufferLayout makeBufferLayout(long rowCount, long columnCount, long channelCount,
                              BufferMemoryOrder memoryOrder, long pixelSize, long bandStride,
                              const std::vector<int>& channelsOrder) {
  return makeLayout(rowCount, columnCount, channelCount, memoryOrder, pixelSize, bandStride,
                    channelsOrder,
                    unpaddedRowSize(columnCount, memoryOrder, pixelSize, bandStride));
}

BufferLayout makeBufferLayoutWithRowAlignment(long rowCount, long columnCount, long channelCount,
                                              BufferMemoryOrder memoryOrder, long pixelSize,
                                              long bandStride,
                                              const std::vector<int>& channelsOrder,
                                              long rowAlignment) {
  // Only the end of the row is padded; the cells inside it stay bandStride or pixelSize apart.
  const long rowStride = roundUpToMultiple(
      unpaddedRowSize(columnCount, memoryOrder, pixelSize, bandStride), rowAlignment);
  return makeLayout(rowCount, columnCount, channelCount, memoryOrder, pixelSize, bandStride,
                    channelsOrder, rowStride);
}

BufferLayout makeBufferLayout(const ImageProperties& properties, BufferMemoryOrder memoryOrder,
                              long bandStride, const std::vector<int>& channelsOrder) {
  return makeBufferLayout(properties.height, properties.width, properties.channels, memoryOrder,
                          pixelSizeOf(properties), bandStride, channelsOrder);
}

BufferLayout makeBufferLayoutWithRowStride(const ImageProperties& properties,
                                           BufferMemoryOrder memoryOrder, long bandStride,
                                           const std::vector<int>& channelsOrder, long rowStride) {
  // Goes straight to makeLayout, so the caller's stride is neither rounded nor compared with the
  // row size.
  return makeLayout(properties.height, properties.width, properties.channels, memoryOrder,
                    pixelSizeOf(properties), bandStride, channelsOrder, rowStride);
}

BufferLayout makeBufferLayoutWithRowAlignment(const ImageProperties& properties,
                                              BufferMemoryOrder memoryOrder, long bandStride,
                                              const std::vector<int>& channelsOrder,
                                              long rowAlignment) {
  return makeBufferLayoutWithRowAlignment(properties.height, properties.width, properties.channels,
                                          memoryOrder, pixelSizeOf(properties), bandStride,
                                          channelsOrder, rowAlignment);
}

long bufferSizeInBytes(const BufferLayout& layout) {
  // Planar channels each have a plane of their own, interleaved ones share the rows. With 2 rows,
  // a stride of 16 and 3 channels the block takes 96 bytes planar and 32 interleaved.
  const long planes =
      layout.memoryOrder == BufferMemoryOrder::Interleaved ? 1 : layout.channelCount;
  return layout.rowCount * layout.rowStride * planes;
}

// Must make the same choice as unpaddedRowSize, or the columns would not fill the row they were
// sized for.
long cellSize(const BufferLayout& layout) {
  return layout.memoryOrder == BufferMemoryOrder::Interleaved ? layout.bandStride
                                                              : layout.pixelSize;
}

bool operator==(const BufferLayout& a, const BufferLayout& b) {
  // bandStride counts even for planar layouts, which do not use it, so two of them that differ
  // only there are unequal. A field added to the struct has to be added here too.
  return a.rowCount == b.rowCount && a.columnCount == b.columnCount &&
         a.channelCount == b.channelCount && a.memoryOrder == b.memoryOrder &&
         a.pixelSize == b.pixelSize && a.bandStride == b.bandStride &&
         a.channelsOrder == b.channelsOrder && a.rowStride == b.rowStride;
}

bool operator!=(const BufferLayout& a, const BufferLayout& b) { return !(a == b); }

// std::to_string keeps the numbers decimal whatever the stream's flags are.
std::ostream& operator<<(std::ostream& os, const BufferLayout& layout) {
  os << "rowCount = " << std::to_string(layout.rowCount) << "\n"
     << "columnCount = " << std::to_string(layout.columnCount) << "\n"
     << "channelCount = " << std::to_string(layout.channelCount) << "\n"
     << "memoryOrder = " << std::to_string(static_cast<std::int32_t>(layout.memoryOrder)) << "\n"
     << "pixelSize = " << std::to_string(layout.pixelSize) << "\n"
     << "bandStride = " << std::to_string(layout.bandStride) << "\n"
     << "channelsOrder = { ";
  // A space follows each number, so an empty order prints as "{ }".
  for (const std::int32_t channel : layout.channelsOrder) {
    os << std::to_string(channel) << " ";
  }
  return os << "}\n"
            << "rowStride = " << std::to_string(layout.rowStride) << "\n";
}

}  // namespace velmora::ioimage::readers
