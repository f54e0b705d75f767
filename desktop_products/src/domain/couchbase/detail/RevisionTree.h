#pragma once

// The revision tree of a legacy document: records, then a 32-bit zero. Each
// record is a big-endian 32-bit size (counting the whole record), a big-endian
// 16-bit parent index (0xFFFF for none), a flags byte, the length of the
// revision id, the id, the sequence as an unsigned LEB128 number, and the
// body (Fleece) up to the record's end. The first record is the current
// revision.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace couchbase::detail {

struct Revision {
  // Flag bits of a revision.
  static constexpr std::uint8_t kDeleted = 0x01;
  static constexpr std::uint8_t kLeaf = 0x02;
  static constexpr std::uint8_t kKeepBody = 0x10;
  static constexpr std::uint8_t kHasBody = 0x80;
  static constexpr std::uint16_t kNoParent = 0xFFFF;

  std::string id;
  std::uint16_t parent = kNoParent;
  std::uint8_t flags = 0;
  std::uint64_t sequence = 0;
  std::string body;  // empty unless kHasBody
};

// The revisions of `blob` in order; none when it is no well-formed tree.
std::optional<std::vector<Revision>> readRevisionTree(std::string_view blob);

std::string writeRevisionTree(const std::vector<Revision>& revisions);

}  // namespace couchbase::detail
