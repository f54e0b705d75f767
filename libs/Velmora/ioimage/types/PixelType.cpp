/*
 * Maps each sample type to its storage size and value range; neither switch has a default, so a
 * value matching no case reaches the throw.
 */
#include "Velmora/ioimage/types/PixelType.h"

#include <limits>

#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage {

std::size_t sizeInBytes(PixelType type) {
  switch (type) {
    case PixelType::UInt8:
      return 1;
    case PixelType::UInt12:
    case PixelType::UInt16:
      return 2;
    case PixelType::Float32:
      return 4;
  }
  throw UnknownPixelType("Unknown PixelType");
}

PixelRange minMaxForPixelType(PixelType type) {
  switch (type) {
    case PixelType::UInt8:
      return {0.0f, 255.0f};
    case PixelType::UInt12:
      // Twelve bits hold at most 2^12 - 1 = 4095, although the word has sixteen.
      return {0.0f, 4095.0f};
    case PixelType::UInt16:
      return {0.0f, 65535.0f};
    case PixelType::Float32:
      // lowest() is the most negative float; min() would be the smallest positive normal one.
      return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
  }
  throw UnknownPixelType("Unknown PixelType");
}

}  // namespace velmora::ioimage
