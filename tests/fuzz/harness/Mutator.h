#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace quarn::fuzz {

// Mutations of a reader's input: bit flips, random bytes, insertions, deletions, truncation,
// copied chunks, integers of interesting sizes (0, ~0, 2^31, 2^32 - 1, ...) written anywhere,
// bad counts, types and offsets in the first directory of a TIFF, bad segment lengths of a JPEG,
// and numbers in text (XMP values included) replaced by nan, inf, 1e99, an empty text and their
// kin. The same seed gives the same mutations.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : m_random(seed) {}

  // One to three mutations of `bytes`, within its first `focus` bytes when `focus` is not 0.
  // With `keepLayout`, replaced numbers keep their length (padded with blanks), so that the
  // offsets of a binary container still hold; text readers take any length.
  std::string mutate(std::string bytes, std::size_t focus, bool keepLayout);

  std::uint64_t next() { return m_random(); }

 private:
  std::size_t position(std::size_t size);
  void flipBits(std::string& bytes, std::size_t size);
  void randomBytes(std::string& bytes, std::size_t size);
  void insertBytes(std::string& bytes, std::size_t size);
  void eraseBytes(std::string& bytes, std::size_t size);
  void truncate(std::string& bytes);
  void copyChunk(std::string& bytes, std::size_t size);
  void writeInteger(std::string& bytes, std::size_t at, int width, bool bigEndian);
  void interestingInteger(std::string& bytes, std::size_t size);
  bool tiffEntry(std::string& bytes);
  bool jpegSegment(std::string& bytes, std::size_t size);
  bool textNumber(std::string& bytes, std::size_t size, bool keepLayout);

  std::mt19937_64 m_random;
};

}  // namespace quarn::fuzz
