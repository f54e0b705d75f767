/*
 * Checks that RigCameraId works as a hash key: equality compares both fields in order, and the
 * hash mixes them one after the other.
 */
#include "Meridane/geocamera/RigCameraId.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

namespace quarn::geocamera {
namespace {

TEST(RigCameraIdTest, EqualWhenBothFieldsAreEqual) {
  EXPECT_TRUE((RigCameraId{1, 2} == RigCameraId{1, 2}));
  EXPECT_FALSE((RigCameraId{1, 2} == RigCameraId{2, 1}));
  EXPECT_FALSE((RigCameraId{1, 2} == RigCameraId{1, 3}));
}

// The second step mixes in shifted bits of the first, so order counts: {1, 2} and {2, 1} must hash
// differently.
TEST(RigCameraIdTest, HashCombinesBothFieldsFromZeroSeed) {
  struct Case {
    RigCameraId id;
    std::size_t expected;
  };
  // Worked out by hand from the combine formula in 64-bit arithmetic.
  const Case cases[] = {
      {{1, 2}, 175247769363ULL}, {{2, 1}, 175247769427ULL}, {{7, 3}, 175247765996ULL}};
  const RigCameraIdHash hash;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id.rigId) + "," + std::to_string(c.id.cameraIndex));
    EXPECT_EQ(hash(c.id), c.expected);
    EXPECT_EQ(hash(c.id), hash(RigCameraId{c.id.rigId, c.id.cameraIndex}));
  }
}

TEST(RigCameraIdTest, WrapsAroundForLargeIdentifiers) {
  const RigCameraIdHash hash;
  const RigCameraId id{~0ULL, ~0ULL};
  // Unsigned overflow is well defined: ~0 plus the constant wraps to the constant minus one,
  // 0x9e3779b8.
  const std::uint64_t seed = ~0ULL + 0x9e3779b9ULL;
  EXPECT_EQ(hash(id), seed ^ (~0ULL + 0x9e3779b9ULL + (seed << 6) + (seed >> 2)));
}

TEST(RigCameraIdTest, KeysAnUnorderedMap) {
  std::unordered_map<RigCameraId, std::string, RigCameraIdHash> table;
  table[{1, 2}] = "a";
  table[{2, 1}] = "b";
  // Equal keys share one entry, so "c" replaces "a" and the size stays at two.
  table[{1, 2}] = "c";
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ((table.at({1, 2})), "c");
  EXPECT_EQ((table.at({2, 1})), "b");
}

}  // namespace
}  // namespace quarn::geocamera
