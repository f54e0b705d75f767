/*
 * Builds small TIFF files byte by byte in memory, so that a test decides each field, wrong ones
 * included. stripTiffBytes turns a layout into directory entries and hands them to tiffBytes,
 * which writes header, pixels, directory and overflowing values in that order. The directory's
 * place is known only after the pixels, so the header first gets 0 and is patched at the end.
 */
#include "Common/imageio/tests/TiffBytes.h"

#include <algorithm>
#include <utility>

namespace quarn::imageio::testing {
namespace {

// Writes the low `size` bytes of `value`, lowest first: 0x0102 with size 2 gives 02 01. Higher
// bytes are dropped.
void append(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string tiffBytes(std::vector<TiffEntry> entries, const std::string& pixels) {
  std::sort(entries.begin(), entries.end(),
            [](const TiffEntry& a, const TiffEntry& b) { return a.tag < b.tag; });
  std::string bytes = "II*";
  bytes.push_back('\0');
  append(bytes, 0, 4);  // directory offset, set below
  bytes += pixels;
  // Keeps the directory on an even offset, as TIFF asks; odd-sized overflow values are padded
  // below for the same reason.
  if (bytes.size() % 2 != 0) bytes.push_back('\0');
  const auto directory = static_cast<std::uint32_t>(bytes.size());
  // Overflowing values start right behind the directory: 2 bytes of count, 12 per entry, 4 for the
  // next offset. The default StripTiff has 16 pixel bytes and 10 entries, so the directory is at
  // 24 and this is 24 + 2 + 120 + 4 = 150.
  std::uint32_t extraOffset = directory + 2 + 12 * static_cast<std::uint32_t>(entries.size()) + 4;
  std::string extra;
  append(bytes, static_cast<std::uint32_t>(entries.size()), 2);
  for (const TiffEntry& entry : entries) {
    const int size = entry.type == 3 ? 2 : 4;
    std::string values;
    for (const std::uint32_t value : entry.values) append(values, value, size);
    append(bytes, entry.tag, 2);
    append(bytes, entry.type, 2);
    append(bytes, static_cast<std::uint32_t>(entry.values.size()), 4);
    // Two SHORTs or one LONG sit in the entry itself, padded with zeros; three SHORTs make 6 bytes
    // and are replaced by their offset.
    if (values.size() <= 4) {
      values.resize(4, '\0');
      bytes += values;
    } else {
      append(bytes, extraOffset + static_cast<std::uint32_t>(extra.size()), 4);
      extra += values;
      if (extra.size() % 2 != 0) extra.push_back('\0');
    }
  }
  append(bytes, 0, 4);  // no next directory
  bytes += extra;
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((directory >> (8 * i)) & 0xFF);
  return bytes;
}

std::string stripTiffBytes(const StripTiff& layout) {
  const std::uint32_t bitsCount =
      layout.bitsPerSampleCount != 0 ? layout.bitsPerSampleCount : layout.samples;
  std::vector<TiffEntry> entries{
      {256, 4, {layout.width}},
      {257, 4, {layout.height}},
      {258, 3, std::vector<std::uint32_t>(bitsCount, 8)},
      {259, 3, {layout.compression}},
      {262, 3, {layout.samples >= 3 ? 2u : 1u}},
      {273, 4, layout.stripOffsets},
      {277, 3, {layout.samples}},
      {278, 4, {layout.rowsPerStrip != 0 ? layout.rowsPerStrip : layout.height}},
      {284, 3, {1}}};
  // Tag 279 may be added after 284, because tiffBytes sorts the entries.
  if (!layout.stripByteCounts.empty()) entries.push_back({279, 4, layout.stripByteCounts});
  return tiffBytes(std::move(entries), layout.pixels);
}

}  // namespace quarn::imageio::testing
