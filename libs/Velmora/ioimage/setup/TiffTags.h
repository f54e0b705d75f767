#pragma once

#include <cstdint>

namespace velmora::ioimage::detail {

// Private TIFF tag holding the PICs version document (ASCII).
constexpr std::uint32_t kPICsVersionTag = 65265;

// Makes libtiff know the private tags in every TIFF opened afterwards. Only
// the first call installs the tag extender; it is never removed.
void registerTiffTags();

}  // namespace velmora::ioimage::detail
