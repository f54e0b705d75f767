/*
 * Damages a byte string at random, mixing blind edits with ones that know where a TIFF entry, a
 * JPEG segment length or a number in text sits. `mutate` draws a kind of edit, applies it in place
 * and repeats until one to three have taken hold; the format-aware helpers return false when the
 * bytes offer them nothing, and such a draw is not counted. The helpers share one generator, so
 * adding, removing or reordering a draw changes the bytes that a given seed produces.
 */
#include "tests/fuzz/harness/Mutator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace quarn::fuzz {
namespace {

// Edges of the signed and unsigned ranges of 8, 16, 32 and 64 bits. `writeInteger` keeps just the
// low bytes that fit its width, so 0x100000000 written into four bytes becomes 0.
constexpr std::array<std::uint64_t, 16> kInteresting = {
    0,          1,          0x7F,       0x80,       0xFF,       0x100,
    0x7FFF,     0x8000,     0xFFFF,     0x10000,    0x7FFFFFFF, 0x80000000,
    0xFFFFFFFF, 0x100000000, 0x7FFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF};

// What a reader of numbers in text should survive.
constexpr std::array<const char*, 14> kNumberTexts = {
    "nan", "NaN", "inf", "-inf", "1e99", "-1e99", "", "0", "-0", "1e-320", "1e309",
    "4294967296", "-1", "99999999999999999999"};

// The cast matters: `std::isdigit` is undefined for a negative `char`, and binary input is full of
// bytes above 0x7F.
bool isNumberStart(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool isNumberPart(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.' || c == 'e' || c == 'E' ||
         c == '-' || c == '+';
}

}  // namespace

// An index below `size`; 0 for an empty range, which avoids a modulo by zero but is no valid index
// to write to.
std::size_t Mutator::position(std::size_t size) { return size == 0 ? 0 : m_random() % size; }

void Mutator::flipBits(std::string& bytes, std::size_t size) {
  const int flips = 1 + static_cast<int>(m_random() % 8);
  for (int i = 0; i < flips; ++i) {
    bytes[position(size)] ^= static_cast<char>(1u << (m_random() % 8));
  }
}

void Mutator::randomBytes(std::string& bytes, std::size_t size) {
  const int count = 1 + static_cast<int>(m_random() % 4);
  for (int i = 0; i < count; ++i) bytes[position(size)] = static_cast<char>(m_random());
}

// `size + 1` lets the new bytes land right behind the range as well as inside it, and gives
// position 0 for an empty string.
void Mutator::insertBytes(std::string& bytes, std::size_t size) {
  std::string inserted(1 + m_random() % 64, '\0');
  for (char& c : inserted) c = static_cast<char>(m_random());
  bytes.insert(position(size + 1), inserted);
}

// `erase` stops at the end of the string, so the length needs no check here.
void Mutator::eraseBytes(std::string& bytes, std::size_t size) {
  bytes.erase(position(size), 1 + m_random() % 64);
}

// The new length is below the old one, so at least one byte goes; the cut may fall anywhere in the
// file, whatever the focus.
void Mutator::truncate(std::string& bytes) { bytes.resize(position(bytes.size())); }

void Mutator::copyChunk(std::string& bytes, std::size_t size) {
  const std::size_t from = position(size);
  const std::size_t to = position(size);
  // The later of the two positions bounds the length, so neither the source nor the destination
  // runs past `size`: with size 100, from 10 and to 90, at most 10 bytes are copied.
  const std::size_t length = std::min<std::size_t>(1 + m_random() % 256, size - std::max(from, to));
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), length,
              bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// Bytes that would fall behind the end are dropped, so the string never grows. Big-endian 0x8000
// at width 4 gives 00 00 80 00: at i = 2 the shift is 8 * (4 - 1 - 2) = 8, which picks 0x80.
void Mutator::writeInteger(std::string& bytes, std::size_t at, int width, bool bigEndian) {
  const std::uint64_t value = kInteresting[m_random() % kInteresting.size()];
  for (int i = 0; i < width && at + static_cast<std::size_t>(i) < bytes.size(); ++i) {
    const int shift = 8 * (bigEndian ? width - 1 - i : i);
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> shift) & 0xFF);
  }
}

void Mutator::interestingInteger(std::string& bytes, std::size_t size) {
  constexpr int kWidths[] = {1, 2, 4, 8};
  writeInteger(bytes, position(size), kWidths[m_random() % 4], m_random() % 2 == 0);
}

// A count, type or value of an entry of the first directory of a classic TIFF.
bool Mutator::tiffEntry(std::string& bytes) {
  if (bytes.size() < 8) return false;
  // The explicit length 4 keeps the zero byte, at which a plain literal would end.
  const bool little = bytes.compare(0, 4, std::string("II*\0", 4)) == 0;
  const bool big = bytes.compare(0, 4, std::string("MM\0*", 4)) == 0;
  if (!little && !big) return false;
  const auto read = [&](std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
      value |= static_cast<std::uint64_t>(byte) << (8 * (big ? width - 1 - i : i));
    }
    return value;
  };
  // The 32-bit offset is held in 64 bits, so the sums in the bounds checks below cannot wrap
  // around.
  const std::uint64_t directory = read(4, 4);
  if (directory + 2 > bytes.size()) return false;
  const std::uint64_t entries = read(directory, 2);
  if (entries == 0 || directory + 2 + 12 * entries > bytes.size()) return false;
  // Entries take 12 bytes after a two-byte count. With the directory at 8 and two entries, the
  // file needs 8 + 2 + 24 = 34 bytes; entry 1 starts at 22, its count at 26 and its value at 30.
  const std::size_t entry = directory + 2 + 12 * (m_random() % entries);
  switch (m_random() % 3) {
    case 0:  // the type
      // Only the low byte of the two-byte type changes; big-endian order puts it second.
      bytes[entry + (big ? 3 : 2)] = static_cast<char>(m_random() % 20);
      break;
    case 1:  // the count
      writeInteger(bytes, entry + 4, 4, big);
      break;
    default:  // the value, or the offset of the values
      writeInteger(bytes, entry + 8, 4, big);
      break;
  }
  return true;
}

// The length of a marker segment of a JPEG.
bool Mutator::jpegSegment(std::string& bytes, std::size_t size) {
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xD8) {
    return false;
  }
  std::vector<std::size_t> lengths;
  // Looks at each byte pair instead of walking from segment to segment, so a broken length does
  // not hide later markers, and pairs inside a payload count too. The bound keeps both length
  // bytes within `size`.
  for (std::size_t i = 2; i + 3 < size; ++i) {
    const auto marker = static_cast<unsigned char>(bytes[i + 1]);
    // FF 00 is a stuffed data byte and FF FF is fill, while D0 to D9 stand alone without a length.
    if (static_cast<unsigned char>(bytes[i]) == 0xFF && marker >= 0xC0 && marker != 0xFF &&
        !(marker >= 0xD0 && marker <= 0xD9)) {
      lengths.push_back(i + 2);
    }
  }
  if (lengths.empty()) return false;
  writeInteger(bytes, lengths[m_random() % lengths.size()], 2, true);
  return true;
}

// A run starts at a digit, so the minus of "-12.5" stays in front of the replacement, while "1e-3"
// is one run.
bool Mutator::textNumber(std::string& bytes, std::size_t size, bool keepLayout) {
  std::vector<std::pair<std::size_t, std::size_t>> numbers;
  for (std::size_t i = 0; i < size;) {
    if (!isNumberStart(bytes[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < size && isNumberPart(bytes[end])) ++end;
    numbers.emplace_back(i, end - i);
    i = end;
  }
  if (numbers.empty()) return false;
  const auto [at, length] = numbers[m_random() % numbers.size()];
  std::string text = kNumberTexts[m_random() % kNumberTexts.size()];
  if (keepLayout) {
    // With a fixed layout "inf" over "12.5" becomes "inf " and an empty text becomes blanks; "nan"
    // does not fit over "10", and `mutate` draws again.
    if (text.size() > length) return false;
    text.resize(length, ' ');
  }
  bytes.replace(at, length, text);
  return true;
}

std::string Mutator::mutate(std::string bytes, std::size_t focus, bool keepLayout) {
  const int count = 1 + static_cast<int>(m_random() % 3);
  for (int done = 0; done < count;) {
    if (bytes.empty()) {
      insertBytes(bytes, 0);
      ++done;
      continue;
    }
    // Taken anew each round, since the previous edit may have changed the length.
    const std::size_t size = focus != 0 ? std::min(focus, bytes.size()) : bytes.size();
    bool applied = true;
    switch (m_random() % 12) {
      case 0:
        flipBits(bytes, size);
        break;
      case 1:
        randomBytes(bytes, size);
        break;
      case 2:
        insertBytes(bytes, size);
        break;
      case 3:
        eraseBytes(bytes, size);
        break;
      case 4:
        truncate(bytes);
        break;
      case 5:
        copyChunk(bytes, size);
        break;
      case 6:
      case 7:
        interestingInteger(bytes, size);
        break;
      case 8:
        applied = tiffEntry(bytes);
        break;
      case 9:
        applied = jpegSegment(bytes, size);
        break;
      default:
        applied = textNumber(bytes, size, keepLayout);
        break;
    }
    // Cases 0 to 7 apply to any non-empty string, so failed draws cannot keep the loop going for
    // good.
    if (applied) ++done;
  }
  return bytes;
}

}  // namespace quarn::fuzz
