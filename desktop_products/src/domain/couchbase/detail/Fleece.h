#pragma once

// The binary value encoding of the legacy document database's bodies.
//
// A blob is a sequence of 2-byte aligned values; its last two bytes are a
// narrow pointer to the root. Each value starts with a tag in the high nibble
// of its first byte: 0 short int (12-bit signed), 1 int (low 3 bits: bytes - 1,
// 0x08 unsigned, little-endian bytes after the header), 2 float (0x08 double,
// the bytes after two header bytes), 3 special (null, false, true, undefined),
// 4 and 5 string and binary (low nibble the length, 15 then a varint), 6 and 7
// array and dictionary (11-bit count, 2047 then a varint; 0x08 wide items of 4
// bytes instead of 2), 8 to 15 pointer ((v & 0x3FFF) * 2 bytes back; wide:
// 0x3FFFFFFF). Collection items hold small values inline and the rest through
// pointers; a pointer reached through a pointer is wide. A dictionary key that
// is a small integer n stands for element n of the database's shared keys.
//
// Every offset and length is checked against the blob before it is used, and
// pointers only lead backwards into what came before them, so a damaged blob
// gives a FleeceError, never a read outside it.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QJsonValue>

namespace couchbase::detail {

class FleeceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using SharedKeys = std::vector<std::string>;

// A checked view of one value inside a blob; the blob must outlive it.
class FleeceValue {
 public:
  enum class Type { NUL, BOOLEAN, NUMBER, STRING, DATA, ARRAY, DICT, UNDEFINED };

  // The root value of `blob`. Throws FleeceError.
  static FleeceValue root(std::string_view blob);
  // Values point into their blob, which a temporary would not outlive.
  static FleeceValue root(std::string&&) = delete;

  Type type() const { return m_type; }
  bool isDouble() const { return m_double; }
  bool asBool() const;
  std::int64_t asInt() const;  // numbers and booleans; doubles truncated
  double asDouble() const;
  // Unsigned integers above INT64_MAX print as such.
  bool isBigUnsigned() const { return m_bigUnsigned; }
  std::uint64_t asUnsigned() const { return static_cast<std::uint64_t>(m_integer); }
  std::string_view asString() const { return m_bytes; }  // strings and binary data

  // Arrays: their items; dictionaries: their number of entries.
  std::size_t count() const { return m_count; }
  FleeceValue item(std::size_t index) const;  // arrays; throws FleeceError
  // Dictionaries: the key of entry `index` and its value. Throws FleeceError.
  std::string key(std::size_t index, const SharedKeys& sharedKeys) const;
  FleeceValue value(std::size_t index) const;
  // The value of `name`, or none; throws FleeceError on a damaged entry.
  std::optional<FleeceValue> get(std::string_view name, const SharedKeys& sharedKeys) const;

 private:
  FleeceValue(std::string_view blob, std::size_t offset, std::size_t limit, int depth);
  // The value held in the item slot at `offset`, inline or through a pointer.
  static FleeceValue atSlot(std::string_view blob, std::size_t offset, bool wide, int depth);
  FleeceValue slot(std::size_t index) const;

  std::string_view m_blob;
  std::size_t m_offset = 0;
  int m_depth = 0;
  Type m_type = Type::UNDEFINED;
  bool m_double = false;
  bool m_bigUnsigned = false;
  std::int64_t m_integer = 0;
  double m_real = 0.0;
  std::string_view m_bytes;
  std::size_t m_count = 0;
  std::size_t m_items = 0;  // offset of the first item slot
  bool m_wide = false;
};

// The value as JSON text: integers as integers, doubles with 17 significant
// digits, binary data as Base64, undefined as null, dictionary keys sorted.
// Throws FleeceError.
std::string toJson(const FleeceValue& value, const SharedKeys& sharedKeys);

// The shared keys stored as a Fleece array of strings. Throws FleeceError.
SharedKeys readSharedKeys(std::string_view blob);

// `value` encoded as a blob: wide collections, dictionary keys as strings,
// sorted.
std::string encodeFleece(const QJsonValue& value);

}  // namespace couchbase::detail
