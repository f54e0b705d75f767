#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "Velmora/ioimage/types/ImageProperties.h"

namespace velmora::ioimage::readers {

// How the channels of a pixel buffer lie in its block. The values are stable
// (they are printed as numbers).
enum class BufferMemoryOrder : std::int32_t {
  Planar = 0,       // one plane of rowCount rows per physical channel, back to back
  Interleaved = 1,  // the samples of one pixel share a cell of bandStride bytes
};

// The arrangement of the samples of one image in one block of bytes.
//
// The sample of logical channel i at row r and column x lies at byte
//   base(p) + r * rowStride + x * cellSize,  p = channelsOrder[i],
// with base(p) = p * pixelSize when interleaved and p * rowCount * rowStride
// when planar. Nothing here validates a layout; readers::Image checks the
// counts against its metadata.
struct BufferLayout {
  std::int64_t rowCount = 0;
  std::int64_t columnCount = 0;
  std::int64_t channelCount = 0;
  BufferMemoryOrder memoryOrder = BufferMemoryOrder::Planar;
  std::int64_t pixelSize = 0;   // bytes of one sample of one channel
  std::int64_t bandStride = 0;  // bytes from cell to cell when interleaved; unused when planar
  std::vector<std::int32_t> channelsOrder;  // physical channel of each logical channel
  std::int64_t rowStride = 0;               // bytes from the start of one row to the next
};

// Rows without padding: rowStride = cellSize * columnCount.
BufferLayout makeBufferLayout(long rowCount, long columnCount, long channelCount,
                              BufferMemoryOrder memoryOrder, long pixelSize, long bandStride,
                              const std::vector<int>& channelsOrder);
// The unpadded row size rounded up to a multiple of `rowAlignment`; an
// alignment below 1 adds no padding.
BufferLayout makeBufferLayoutWithRowAlignment(long rowCount, long columnCount, long channelCount,
                                              BufferMemoryOrder memoryOrder, long pixelSize,
                                              long bandStride,
                                              const std::vector<int>& channelsOrder,
                                              long rowAlignment);

// The forms below take rows, columns and channels from the height, width and
// channel count of `properties`, and the pixel size from its pixel type.
// They throw UnknownPixelType for a pixel type outside the enumeration.
BufferLayout makeBufferLayout(const ImageProperties& properties, BufferMemoryOrder memoryOrder,
                              long bandStride, const std::vector<int>& channelsOrder);
// `rowStride` is taken as it is, even when smaller than a row.
BufferLayout makeBufferLayoutWithRowStride(const ImageProperties& properties,
                                           BufferMemoryOrder memoryOrder, long bandStride,
                                           const std::vector<int>& channelsOrder, long rowStride);
BufferLayout makeBufferLayoutWithRowAlignment(const ImageProperties& properties,
                                              BufferMemoryOrder memoryOrder, long bandStride,
                                              const std::vector<int>& channelsOrder,
                                              long rowAlignment);

// rowCount * rowStride, times channelCount when planar.
long bufferSizeInBytes(const BufferLayout& layout);
// bandStride when interleaved, pixelSize when planar.
long cellSize(const BufferLayout& layout);

// All fields equal, channelsOrder element by element.
bool operator==(const BufferLayout& a, const BufferLayout& b);
bool operator!=(const BufferLayout& a, const BufferLayout& b);

// Eight "name = value" lines, e.g. "channelsOrder = { 2 1 0 }".
std::ostream& operator<<(std::ostream& os, const BufferLayout& layout);

}  // namespace velmora::ioimage::readers
