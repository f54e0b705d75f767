#pragma once

#include <cstdint>
#include <string>

namespace velmora::ioimage {

// One image inside a file: page 0 is the first (or only) image.
struct ImagePath {
  std::string path;
  std::uint32_t page = 0;
};

// Equal pages and equal cleaned path texts (velmora::sys::file::isSamePath);
// no file-system look-up.
bool operator==(const ImagePath& a, const ImagePath& b);

}  // namespace velmora::ioimage
