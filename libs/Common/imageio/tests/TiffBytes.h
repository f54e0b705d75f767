#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarn::imageio::testing {

// One entry of a TIFF directory, with its values as SHORT (type 3) or LONG (type 4).
struct TiffEntry {
  std::uint16_t tag = 0;
  std::uint16_t type = 4;
  std::vector<std::uint32_t> values;
};

// The bytes of a classic little-endian TIFF: the header, then `pixels` from offset 8
// (kTiffPixelOffset), then one directory with `entries` (sorted by tag here) and the values that
// do not fit their entry. Nothing is checked, so a test can make a header that lies.
inline constexpr std::uint32_t kTiffPixelOffset = 8;
std::string tiffBytes(std::vector<TiffEntry> entries, const std::string& pixels);

// An uncompressed (unless `compression` says otherwise) 8-bit grey or RGB-plus-extra-samples
// TIFF in strips, with the strip lists given as they are to be written.
struct StripTiff {
  std::uint32_t width = 4;
  std::uint32_t height = 4;
  std::uint32_t samples = 1;
  std::uint32_t rowsPerStrip = 0;  // 0: one strip for the whole image
  std::vector<std::uint32_t> stripOffsets{kTiffPixelOffset};
  std::vector<std::uint32_t> stripByteCounts{16};  // empty: no StripByteCounts tag
  std::uint32_t compression = 1;
  // Entries in the BitsPerSample list; 0 gives one per sample, as a well-formed file has.
  std::uint32_t bitsPerSampleCount = 0;
  std::string pixels = std::string(16, '\x07');
};
std::string stripTiffBytes(const StripTiff& layout);

}  // namespace quarn::imageio::testing
