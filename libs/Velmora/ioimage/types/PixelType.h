#pragma once

#include <cstddef>

#include "Velmora/ioimage/types/PixelRange.h"

namespace velmora::ioimage {

// Sample type of every channel of an image. The values are stable: tables are
// indexed by them.
enum class PixelType {
  UInt8 = 0,
  UInt12 = 1,  // 12-bit data in 16-bit words
  UInt16 = 2,
  Float32 = 3,
};

// Bytes per sample. Throws UnknownPixelType for a value outside the enumeration.
std::size_t sizeInBytes(PixelType type);

// The values a sample can take: the whole finite range for Float32. Throws
// UnknownPixelType for a value outside the enumeration.
PixelRange minMaxForPixelType(PixelType type);

}  // namespace velmora::ioimage
