/*
 * Walks a DNG opcode list from front to back: a count, then for each opcode a fixed header
 * followed by as many parameter bytes as the header announces.
 */
#include "Velmora/ioimage/metadata/AdobeOpcode.h"

#include <cstddef>
#include <utility>

#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::metadata {
namespace {

// Four 32-bit numbers: id, version, flags and byte count.
constexpr std::size_t kOpcodeHeaderSize = 16;

// The caller must make sure that four bytes exist at the offset. Bytes 00 00 01 02 give 258.
std::uint32_t readBigEndian32(const std::vector<std::uint8_t>& raw, std::size_t offset) {
  return static_cast<std::uint32_t>(raw[offset]) << 24 |
         static_cast<std::uint32_t>(raw[offset + 1]) << 16 |
         static_cast<std::uint32_t>(raw[offset + 2]) << 8 |
         static_cast<std::uint32_t>(raw[offset + 3]);
}

[[noreturn]] void throwInvalidOpcode() { throw InvalidArguments("Invalid raw data for opcode"); }

}  // namespace

std::vector<AdobeOpcode> parseAdobeOpcode(const std::vector<std::uint8_t>& raw) {
  std::vector<AdobeOpcode> opcodes;
  if (raw.size() < 4) {
    return opcodes;
  }
  const std::uint32_t count = readBigEndian32(raw, 0);
  std::size_t offset = 4;
  // No reserve from the count: it comes from the file and may be absurd.
  for (std::uint32_t i = 0; i < count; ++i) {
    // The offset never passes the end, so this subtraction cannot wrap.
    if (raw.size() - offset < kOpcodeHeaderSize) {
      throwInvalidOpcode();
    }
    AdobeOpcode opcode;
    opcode.id = readBigEndian32(raw, offset);
    opcode.dngVersion = readBigEndian32(raw, offset + 4);
    opcode.flags = readBigEndian32(raw, offset + 8);
    opcode.byteCount = readBigEndian32(raw, offset + 12);
    offset += kOpcodeHeaderSize;
    // Comparing with the bytes left avoids adding a huge byte count to the offset. With 28 bytes
    // in all, the first opcode may hold at most 28 - 4 - 16 = 8.
    if (raw.size() - offset < opcode.byteCount) {
      throwInvalidOpcode();
    }
    const auto begin = raw.begin() + static_cast<std::ptrdiff_t>(offset);
    opcode.data.assign(begin, begin + static_cast<std::ptrdiff_t>(opcode.byteCount));
    offset += opcode.byteCount;
    opcodes.push_back(std::move(opcode));
  }
  return opcodes;
}

}  // namespace velmora::ioimage::metadata
