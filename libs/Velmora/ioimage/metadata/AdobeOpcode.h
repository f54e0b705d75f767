#pragma once

#include <cstdint>
#include <vector>

namespace velmora::ioimage::metadata {

// One opcode of a DNG opcode list; the numbers in machine byte order, the
// parameter bytes as stored (big-endian).
struct AdobeOpcode {
  std::uint32_t id = 0;
  std::uint32_t dngVersion = 0;  // the four version bytes, first most significant
  std::uint32_t flags = 0;
  std::uint32_t byteCount = 0;
  std::vector<std::uint8_t> data;
};

// Cuts a DNG opcode list (the raw bytes of a tag such as
// "Exif.Image.OpcodeList3") into its opcodes, in stored order. Fewer than four
// bytes or a count of 0 give none; bytes after the last opcode are ignored.
// Throws InvalidArguments when an opcode runs past the end of the block.
std::vector<AdobeOpcode> parseAdobeOpcode(const std::vector<std::uint8_t>& raw);

}  // namespace velmora::ioimage::metadata
