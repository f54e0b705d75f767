/*
 * Converts between the bytes of a revision tree and a list of Revision values. The reader checks
 * each length against the bytes that remain before using it and gives no result for a malformed
 * blob, so callers can also use it to test whether a blob is a tree. The writer emits the same
 * layout and checks nothing.
 */
#include "domain/couchbase/detail/RevisionTree.h"

namespace couchbase::detail {
namespace {

std::uint32_t bigEndian(std::string_view blob, std::size_t offset, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    value = (value << 8) | static_cast<std::uint8_t>(blob[offset + static_cast<std::size_t>(i)]);
  }
  return value;
}

void appendBigEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Size, parent, flags and id length.
constexpr std::size_t kHeader = 4 + 2 + 1 + 1;

}  // namespace

std::optional<std::vector<Revision>> readRevisionTree(std::string_view blob) {
  std::vector<Revision> revisions;
  std::size_t at = 0;
  for (;;) {
    // `at` never passes the end of the blob, so this subtraction cannot wrap.
    if (blob.size() - at < 4) return std::nullopt;
    const std::uint32_t size = bigEndian(blob, at, 4);
    if (size == 0) break;
    // The smallest record is the header and one sequence byte, 9 bytes with an empty id.
    if (size < kHeader + 1 || size > blob.size() - at) return std::nullopt;
    const std::size_t end = at + size;
    Revision revision;
    revision.parent = static_cast<std::uint16_t>(bigEndian(blob, at + 4, 2));
    revision.flags = static_cast<std::uint8_t>(blob[at + 6]);
    const std::size_t idLength = static_cast<std::uint8_t>(blob[at + 7]);
    std::size_t cursor = at + kHeader;
    if (idLength > end - cursor) return std::nullopt;
    revision.id.assign(blob.substr(cursor, idLength));
    cursor += idLength;
    // Seven bits per byte, lowest first: 0xAC 0x02 is 44 + (2 << 7) = 300. More than ten bytes are
    // refused.
    for (int shift = 0;; shift += 7) {
      if (cursor >= end || shift > 63) return std::nullopt;
      const auto b = static_cast<std::uint8_t>(blob[cursor++]);
      revision.sequence |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (revision.flags & Revision::kHasBody) revision.body.assign(blob.substr(cursor, end - cursor));
    revisions.push_back(std::move(revision));
    at = end;
  }
  // Nothing may follow the terminating zero, and a tree has a revision.
  if (at + 4 != blob.size() || revisions.empty()) return std::nullopt;
  // Parents may point forward, so they are checked once the number of revisions is known.
  for (const Revision& revision : revisions) {
    if (revision.parent != Revision::kNoParent && revision.parent >= revisions.size()) {
      return std::nullopt;
    }
  }
  return revisions;
}

// Put the current revision first, and keep each id within 255 bytes, as its length has one byte.
// Id "1-a" with sequence 5 and no body takes 8 + 3 + 1 = 12 bytes, plus the final four zeros.
std::string writeRevisionTree(const std::vector<Revision>& revisions) {
  std::string out;
  for (const Revision& revision : revisions) {
    std::string sequence;
    std::uint64_t value = revision.sequence;
    do {
      const auto low = static_cast<std::uint8_t>(value & 0x7F);
      value >>= 7;
      sequence.push_back(static_cast<char>(value ? (low | 0x80) : low));
    } while (value);
    const std::string body = (revision.flags & Revision::kHasBody) ? revision.body : std::string();
    const std::size_t size = kHeader + revision.id.size() + sequence.size() + body.size();
    appendBigEndian(out, static_cast<std::uint32_t>(size), 4);
    appendBigEndian(out, revision.parent, 2);
    out.push_back(static_cast<char>(revision.flags));
    out.push_back(static_cast<char>(revision.id.size()));
    out += revision.id;
    out += sequence;
    out += body;
  }
  appendBigEndian(out, 0, 4);
  return out;
}

}  // namespace couchbase::detail
