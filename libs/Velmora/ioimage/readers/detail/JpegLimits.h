#pragma once

#include <cstdint>
#include <string>

#include "Velmora/ioimage/readers/detail/Messages.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers::detail {

// Even a uniform progressive JPEG spends at least one bit per 8 x 8 block and component, so it
// holds at most 512 pixels per byte. A header claiming more than twice that is broken or
// crafted, and decoding it would only fill a huge block with filler.
constexpr std::uint64_t kMaxJpegPixelsPerFileByte = 1024;

// Throws FormatError when the header's size cannot come from a file of fileBytes bytes.
inline void checkJpegPixelCount(const std::string& path, std::int64_t width, std::int64_t height,
                                std::uint64_t fileBytes) {
  const auto pixelCount = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (pixelCount > kMaxJpegPixelsPerFileByte * fileBytes) {
    throw FormatError("JPEG header of " + quoted(path) + " claims " + std::to_string(width) +
                      " x " + std::to_string(height) + " pixels, more than its " +
                      std::to_string(fileBytes) + " bytes can hold");
  }
}

}  // namespace velmora::ioimage::readers::detail
