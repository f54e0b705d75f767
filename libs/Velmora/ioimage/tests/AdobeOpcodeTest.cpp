/*
 * Checks parseAdobeOpcode against opcode lists assembled byte by byte. opcodeList writes a
 * big-endian count, then for each opcode four 32-bit words and its data. It takes the count and
 * each byteCount as given, so a test can make the header disagree with what follows. The tests
 * cover lists that yield nothing, lists that parse, and lists that end too early.
 */
#include "Velmora/ioimage/metadata/AdobeOpcode.h"

#include <gtest/gtest.h>

#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::metadata {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Most significant byte first: 41327 is 0x0000a16f and becomes 00 00 a1 6f.
void appendBigEndian(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// An opcode list holding `count` in its header and the given opcodes.
Bytes opcodeList(std::uint32_t count, const std::vector<AdobeOpcode>& opcodes) {
  Bytes bytes;
  appendBigEndian(bytes, count);
  for (const AdobeOpcode& opcode : opcodes) {
    appendBigEndian(bytes, opcode.id);
    appendBigEndian(bytes, opcode.dngVersion);
    appendBigEndian(bytes, opcode.flags);
    appendBigEndian(bytes, opcode.byteCount);
    bytes.insert(bytes.end(), opcode.data.begin(), opcode.data.end());
  }
  return bytes;
}

TEST(AdobeOpcode, listsWithoutOpcodes) {
  // No bytes at all, fewer than the four of the count, a zero count, and a zero count with bytes
  // after it all give an empty result, not an exception.
  const Bytes cases[] = {{}, {0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0, 9, 9, 9}};
  for (const Bytes& raw : cases) {
    SCOPED_TRACE(raw.size());
    EXPECT_TRUE(parseAdobeOpcode(raw).empty());
  }
}

TEST(AdobeOpcode, opcodesInStoredOrder) {
  const AdobeOpcode vignette{41327, 0x01030000, 1, 4, {0xde, 0xad, 0xbe, 0xef}};
  const AdobeOpcode empty{9, 0x01040000, 0, 0, {}};
  Bytes raw = opcodeList(2, {vignette, empty});
  raw.push_back(0x55);  // bytes after the counted opcodes do not matter

  const std::vector<AdobeOpcode> opcodes = parseAdobeOpcode(raw);
  ASSERT_EQ(opcodes.size(), 2u);
  EXPECT_EQ(opcodes[0].id, 41327u);
  EXPECT_EQ(opcodes[0].dngVersion, 0x01030000u);
  EXPECT_EQ(opcodes[0].flags, 1u);
  EXPECT_EQ(opcodes[0].byteCount, 4u);
  EXPECT_EQ(opcodes[0].data, (Bytes{0xde, 0xad, 0xbe, 0xef}));
  EXPECT_EQ(opcodes[1].id, 9u);
  EXPECT_TRUE(opcodes[1].data.empty());

  // Bytes 4 to 7 follow the count and hold the first opcode's id; this pins the byte order of the
  // helper itself.
  EXPECT_EQ(Bytes(raw.begin() + 4, raw.begin() + 8), (Bytes{0x00, 0x00, 0xa1, 0x6f}));
  EXPECT_EQ(parseAdobeOpcode(opcodeList(1, {empty})).size(), 1u);
  // 4 bytes of count plus 4 words of 4 bytes, with no data.
  EXPECT_EQ(opcodeList(1, {empty}).size(), 20u);
}

TEST(AdobeOpcode, shortListsAreInvalid) {
  const AdobeOpcode opcode{1, 0, 0, 3, {1, 2, 3}};
  const Bytes endsExactly = opcodeList(1, {opcode});
  // The uncut list of 4 + 16 + 3 = 23 bytes parses, so the failures below come from the cut or the
  // count alone.
  EXPECT_EQ(parseAdobeOpcode(endsExactly).size(), 1u);

  const Bytes oneByteShort(endsExactly.begin(), endsExactly.end() - 1);
  // Keeps the count and 15 of the 16 bytes of the opcode's fixed words.
  const Bytes headerCut(endsExactly.begin(), endsExactly.begin() + 4 + 15);
  const Bytes missingSecond = opcodeList(2, {opcode});
  // The count promises 4294967295 opcodes and one is there; the parser must report the shortage as
  // it does for a count of 2.
  const Bytes hugeCount = opcodeList(0xffffffff, {opcode});
  const Bytes cases[] = {oneByteShort, headerCut, missingSecond, hugeCount};
  for (const Bytes& raw : cases) {
    SCOPED_TRACE(raw.size());
    try {
      parseAdobeOpcode(raw);
      FAIL() << "no exception";
    } catch (const InvalidArguments& e) {
      EXPECT_STREQ(e.what(), "Invalid raw data for opcode");
    }
  }
}

}  // namespace
}  // namespace velmora::ioimage::metadata
