/*
 * Reads a binary blob through checked views and turns it into JSON text, and encodes JSON values
 * as such blobs. Reading starts at the last two bytes: root resolves them through atSlot, and the
 * private constructor decodes one value, leaving the children of a collection until item, key or
 * value asks for them. The Encoder works the other way round, children before parents, appending
 * to one buffer whose size is the current offset. Both directions rely on values starting at even
 * offsets, because pointers count in units of two bytes.
 */
#include "domain/couchbase/detail/Fleece.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <utility>

namespace couchbase::detail {
namespace {

// Deeper nesting than any record has; it bounds the recursion of damaged blobs.
constexpr int kMaxDepth = 200;

// Plain char may be signed, and a byte such as 0x80 would then compare and shift as a negative
// number.
std::uint8_t byteAt(std::string_view blob, std::size_t offset) {
  return static_cast<std::uint8_t>(blob[offset]);
}

bool isPointer(std::uint8_t first) { return first >= 0x80; }

struct Varint {
  std::uint64_t value = 0;
  std::size_t length = 0;
};

// An unsigned LEB128 number that ends before `limit`.
Varint readVarint(std::string_view blob, std::size_t offset, std::size_t limit) {
  Varint varint;
  // Each byte carries seven bits, lowest group first: AC 02 gives 0x2C + (2 << 7) = 300 with
  // length 2. Ten bytes cover 64 bits, and the bound keeps the shift at 63 or less.
  for (std::size_t i = 0; i < 10; ++i) {
    if (offset + i >= limit) throw FleeceError("varint runs past its value");
    const std::uint8_t b = byteAt(blob, offset + i);
    varint.value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) {
      varint.length = i + 1;
      return varint;
    }
  }
  throw FleeceError("varint longer than 10 bytes");
}

// Where the pointer at `offset` leads; it must lie before `offset`. The
// pointer itself must end by `limit`.
std::size_t pointerTarget(std::string_view blob, std::size_t offset, bool wide, std::size_t limit) {
  const std::size_t width = wide ? 4 : 2;
  if (offset + width > limit) throw FleeceError("pointer runs past its slot");
  std::uint32_t v = 0;
  // Pointers are big-endian, unlike the integers, so their flag bit lands in the first byte, where
  // isPointer looks for it.
  for (std::size_t i = 0; i < width; ++i) v = (v << 8) | byteAt(blob, offset + i);
  const std::uint32_t external = wide ? 0x40000000U : 0x4000U;
  if (v & external) throw FleeceError("external pointers are not supported");
  // Distances are in 2-byte units: 80 03 at offset 20 means 3 units, or 6 bytes, and leads to 14.
  // Refusing a distance of zero makes each hop go strictly backwards, so the loop in atSlot must
  // end.
  const std::size_t back = static_cast<std::size_t>(v & (wide ? 0x3FFFFFFFU : 0x3FFFU)) * 2;
  if (back == 0 || back > offset) {
    throw FleeceError("pointer at " + std::to_string(offset) + " leads outside the blob");
  }
  return offset - back;
}

void appendEscaped(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\r':
        json += "\\r";
        break;
      case '\t':
        json += "\\t";
        break;
      default:
        // The cast keeps UTF-8 bytes from 0x80 up out of this branch where char is signed; they
        // are copied unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          static const char kHex[] = "0123456789abcdef";
          json += "\\u00";
          json += kHex[(c >> 4) & 0x0F];
          json += kHex[c & 0x0F];
        } else {
          json += c;
        }
    }
  }
  json += '"';
}

void appendNumber(std::string& json, const FleeceValue& value) {
  // Integers avoid the double path, since a double holds whole numbers exactly only up to 2^53.
  // Those above INT64_MAX sit in m_integer as negative numbers and must be printed unsigned.
  if (!value.isDouble()) {
    json += value.isBigUnsigned() ? std::to_string(value.asUnsigned())
                                  : std::to_string(value.asInt());
    return;
  }
  const double real = value.asDouble();
  if (!std::isfinite(real)) {
    json += "null";  // JSON has no infinities or NaN
    return;
  }
  char text[32];
  // Seventeen digits are enough to read the same double back, so 0.1 becomes 0.10000000000000001.
  // The output does not depend on the locale and has no terminating zero, which is why its end is
  // taken from result.ptr.
  const auto result =
      std::to_chars(text, text + sizeof(text), real, std::chars_format::general, 17);
  json.append(text, result.ptr);
}

void appendJson(std::string& json, const FleeceValue& value, const SharedKeys& sharedKeys) {
  using Type = FleeceValue::Type;
  switch (value.type()) {
    case Type::NUL:
    case Type::UNDEFINED:
      json += "null";
      return;
    case Type::BOOLEAN:
      json += value.asBool() ? "true" : "false";
      return;
    case Type::NUMBER:
      appendNumber(json, value);
      return;
    case Type::STRING:
      appendEscaped(json, value.asString());
      return;
    case Type::DATA: {
      const QByteArray bytes(value.asString().data(), static_cast<int>(value.asString().size()));
      json += '"';
      json += bytes.toBase64().toStdString();
      json += '"';
      return;
    }
    case Type::ARRAY:
      json += '[';
      for (std::size_t i = 0; i < value.count(); ++i) {
        if (i > 0) json += ',';
        // The recursion is bounded by the views themselves: each child has a depth one greater,
        // and the constructor throws past kMaxDepth.
        appendJson(json, value.item(i), sharedKeys);
      }
      json += ']';
      return;
    case Type::DICT: {
      std::vector<std::pair<std::string, std::size_t>> keys;
      keys.reserve(value.count());
      // Each name keeps its entry index so that its value can be found after sorting. Equal names
      // are all written, in entry order, because the index breaks the tie.
      for (std::size_t i = 0; i < value.count(); ++i) keys.emplace_back(value.key(i, sharedKeys), i);
      std::sort(keys.begin(), keys.end());
      json += '{';
      for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k > 0) json += ',';
        appendEscaped(json, keys[k].first);
        json += ':';
        appendJson(json, value.value(keys[k].second), sharedKeys);
      }
      json += '}';
      return;
    }
  }
}

}  // namespace

FleeceValue FleeceValue::root(std::string_view blob) {
  // The size test must come first, as the subtraction below would wrap for a blob shorter than two
  // bytes, and an odd size would put the root slot at an odd offset.
  if (blob.size() < 2 || blob.size() % 2 != 0) {
    throw FleeceError("a body of " + std::to_string(blob.size()) + " bytes is not Fleece");
  }
  // The last two bytes hold the root, normally as a pointer to it.
  return atSlot(blob, blob.size() - 2, false, 0);
}

FleeceValue FleeceValue::atSlot(std::string_view blob, std::size_t offset, bool wide, int depth) {
  const std::size_t width = wide ? 4 : 2;
  if (offset + width > blob.size()) throw FleeceError("item runs past the blob");
  // An inline value may use its slot and no more: two bytes in a narrow one, four in a wide one.
  if (!isPointer(byteAt(blob, offset))) return FleeceValue(blob, offset, offset + width, depth);
  std::size_t pointer = offset;
  std::size_t target = pointerTarget(blob, pointer, wide, offset + width);
  // A pointer reached through a pointer is wide; each one leads further back.
  while (isPointer(byteAt(blob, target))) {
    // The limit is now the pointer just followed, so the next one cannot overlap it. A final slot
    // of 80 02 shows the case: it leads four bytes back to a wide pointer, which leads to the
    // value.
    const std::size_t next = pointerTarget(blob, target, true, pointer);
    pointer = target;
    target = next;
  }
  // A value lies wholly before whatever points to it.
  return FleeceValue(blob, target, pointer, depth);
}

// Decodes the value at `offset`, using no byte at or beyond `limit`. Scalars are complete
// afterwards, while a collection records only its count and first slot, so damage inside a child
// shows when that child is read.
FleeceValue::FleeceValue(std::string_view blob, std::size_t offset, std::size_t limit, int depth)
    : m_blob(blob), m_offset(offset), m_depth(depth) {
  if (depth > kMaxDepth) throw FleeceError("values nested too deeply");
  if (offset % 2 != 0) throw FleeceError("value at odd offset " + std::to_string(offset));
  if (offset + 2 > limit || limit > blob.size()) throw FleeceError("value runs past the blob");
  const std::uint8_t first = byteAt(blob, offset);
  const std::uint8_t second = byteAt(blob, offset + 1);
  const std::size_t room = limit - offset;
  switch (first >> 4) {
    case 0: {  // short int, 12 bits signed
      int value = ((first & 0x0F) << 8) | second;
      // Bit 11 is the sign: 0F FF gives 0xFFF, and 4095 - 4096 is -1.
      if (value & 0x800) value -= 0x1000;
      m_type = Type::NUMBER;
      m_integer = value;
      return;
    }
    case 1: {  // int of 1 to 8 little-endian bytes
      // The low three bits hold the size less one, so 11 00 08 is a two-byte integer, 0x0800 =
      // 2048.
      const std::size_t bytes = (first & 0x07) + 1U;
      if (1 + bytes > room) throw FleeceError("integer runs past its value");
      std::uint64_t value = 0;
      for (std::size_t i = 0; i < bytes; ++i) {
        value |= static_cast<std::uint64_t>(byteAt(blob, offset + 1 + i)) << (8 * i);
      }
      const bool isUnsigned = (first & 0x08) != 0;
      // A short signed integer needs its top bit spread over the rest, so the single byte 80
      // becomes -128. Eight bytes already fill the word, and shifting by 64 would be undefined.
      if (!isUnsigned && bytes < 8 && (value >> (8 * bytes - 1)) & 1U) {
        value |= ~std::uint64_t{0} << (8 * bytes);  // sign extension
      }
      m_type = Type::NUMBER;
      // Unsigned values up to INT64_MAX fit m_integer as they are; only a set top bit needs the
      // flag that sends readers to asUnsigned.
      m_bigUnsigned = isUnsigned && (value >> 63) != 0;
      m_integer = static_cast<std::int64_t>(value);
      return;
    }
    case 2: {  // float or double after two header bytes
      const bool isDouble = (first & 0x08) != 0;
      const std::size_t bytes = isDouble ? 8 : 4;
      if (2 + bytes > room) throw FleeceError("floating-point number runs past its value");
      // The bits are gathered arithmetically and then copied, so the number may start at any
      // address in the blob.
      std::uint64_t bits = 0;
      for (std::size_t i = 0; i < bytes; ++i) {
        bits |= static_cast<std::uint64_t>(byteAt(blob, offset + 2 + i)) << (8 * i);
      }
      if (isDouble) {
        static_assert(sizeof(double) == 8, "IEEE double");
        std::memcpy(&m_real, &bits, 8);
      } else {
        const auto narrow = static_cast<std::uint32_t>(bits);
        float single = 0.0F;
        std::memcpy(&single, &narrow, 4);
        m_real = single;
      }
      m_type = Type::NUMBER;
      m_double = true;
      return;
    }
    case 3:
      switch (first & 0x0F) {
        case 0x0:
          m_type = Type::NUL;
          return;
        case 0x4:
        case 0x8:
          m_type = Type::BOOLEAN;
          m_integer = (first & 0x0F) == 0x8 ? 1 : 0;
          return;
        case 0xC:
          m_type = Type::UNDEFINED;
          return;
        default:
          throw FleeceError("unknown special value");
      }
    case 4:
    case 5: {
      std::size_t start = offset + 1;
      std::uint64_t length = first & 0x0F;
      // Lengths 0 to 14 fit the nibble and the bytes follow at once: 42 69 64 is "id". A nibble of
      // 15 puts a varint in between.
      if (length == 15) {
        const Varint varint = readVarint(blob, start, limit);
        length = varint.value;
        start += varint.length;
      }
      // Compares with the room left, because adding a huge varint length to `start` could wrap
      // round and pass.
      if (start > limit || length > limit - start) throw FleeceError("string runs past its value");
      m_type = (first >> 4) == 4 ? Type::STRING : Type::DATA;
      m_bytes = blob.substr(start, static_cast<std::size_t>(length));
      return;
    }
    case 6:
    case 7: {
      // The count spans both header bytes: 69 2C is a wide array of 0x12C = 300 items.
      std::uint64_t count = ((first & 0x07U) << 8) | second;
      std::size_t items = offset + 2;
      if (count == 2047) {
        const Varint varint = readVarint(blob, items, limit);
        count = varint.value;
        items += varint.length;
        // Slots start at an even offset, so a varint of odd length is followed by one byte of
        // padding.
        items += items % 2;
      }
      m_wide = (first & 0x08) != 0;
      m_type = (first >> 4) == 6 ? Type::ARRAY : Type::DICT;
      const std::uint64_t itemSlots = m_type == Type::DICT ? count * 2 : count;
      const std::size_t width = m_wide ? 4 : 2;
      // The plain count is tested as well as the doubled one: a dictionary count of 2^63 doubles
      // to 0 and would pass the last test alone. Once accepted, all slots lie below the limit,
      // which slot() relies on.
      if (items > limit || count > (limit - items) / width || itemSlots > (limit - items) / width) {
        throw FleeceError("collection of " + std::to_string(count) + " items runs past its value");
      }
      m_count = static_cast<std::size_t>(count);
      m_items = items;
      return;
    }
    default:
      throw FleeceError("pointer where a value was expected");
  }
}

bool FleeceValue::asBool() const { return m_integer != 0; }

std::int64_t FleeceValue::asInt() const {
  if (!m_double) return m_integer;
  const bool fits = m_real > -9.3e18 && m_real < 9.3e18;
  return fits ? static_cast<std::int64_t>(m_real) : 0;
}

double FleeceValue::asDouble() const {
  if (m_double) return m_real;
  // Without the unsigned route, 2^64 - 1 would come out as -1.
  return m_bigUnsigned ? static_cast<double>(asUnsigned()) : static_cast<double>(m_integer);
}

// Does not check `index`; item, key and value do so before they call it.
FleeceValue FleeceValue::slot(std::size_t index) const {
  return atSlot(m_blob, m_items + index * (m_wide ? 4 : 2), m_wide, m_depth + 1);
}

FleeceValue FleeceValue::item(std::size_t index) const {
  if (m_type != Type::ARRAY || index >= m_count) throw FleeceError("no such array item");
  return slot(index);
}

std::string FleeceValue::key(std::size_t index, const SharedKeys& sharedKeys) const {
  if (m_type != Type::DICT || index >= m_count) throw FleeceError("no such dictionary entry");
  // Keys take the even slots and values the odd ones, so entry 3 uses slots 6 and 7.
  const FleeceValue key = slot(2 * index);
  if (key.type() == Type::STRING) return std::string(key.asString());
  if (key.type() == Type::NUMBER && !key.isDouble()) {
    const std::int64_t shared = key.asInt();
    // An unsigned integer above INT64_MAX arrives here as a negative number and fails the first
    // test.
    if (shared >= 0 && static_cast<std::uint64_t>(shared) < sharedKeys.size()) {
      return sharedKeys[static_cast<std::size_t>(shared)];
    }
    throw FleeceError("unknown shared key " + std::to_string(shared));
  }
  throw FleeceError("dictionary key is neither a string nor a shared key");
}

FleeceValue FleeceValue::value(std::size_t index) const {
  if (m_type != Type::DICT || index >= m_count) throw FleeceError("no such dictionary entry");
  return slot(2 * index + 1);
}

std::optional<FleeceValue> FleeceValue::get(std::string_view name,
                                            const SharedKeys& sharedKeys) const {
  if (m_type != Type::DICT) return std::nullopt;
  // The scan does not depend on the order of the keys, and the first of several equal names wins.
  // A damaged key throws only if it comes before the match.
  for (std::size_t i = 0; i < m_count; ++i) {
    if (key(i, sharedKeys) == name) return value(i);
  }
  return std::nullopt;
}

std::string toJson(const FleeceValue& value, const SharedKeys& sharedKeys) {
  std::string json;
  appendJson(json, value, sharedKeys);
  return json;
}

SharedKeys readSharedKeys(std::string_view blob) {
  const FleeceValue keys = FleeceValue::root(blob);
  if (keys.type() != FleeceValue::Type::ARRAY) throw FleeceError("shared keys are not an array");
  SharedKeys names;
  names.reserve(keys.count());
  for (std::size_t i = 0; i < keys.count(); ++i) {
    const FleeceValue name = keys.item(i);
    // A name's position is its key number, so skipping a bad element would shift the names after
    // it; the whole list is refused instead.
    if (name.type() != FleeceValue::Type::STRING) throw FleeceError("shared key is not a string");
    names.emplace_back(name.asString());
  }
  return names;
}

namespace {

// Writes values children first, so that every pointer leads backwards.
class Encoder {
 public:
  // Writes the tree, then the two closing bytes that FleeceValue::root starts from. An Encoder
  // serves for one call, since its buffer is moved out.
  std::string finish(const QJsonValue& root) {
    const Slot slot = encode(root);
    // A text may end at an odd offset, and the root slot has to start at an even one.
    pad();
    if (slot.isInline) {
      m_out.append(slot.bytes, 2);
      return std::move(m_out);
    }
    const std::size_t back = m_out.size() - slot.target;
    // Fourteen bits reach 0x3FFF units, which is 32766 bytes.
    if (back / 2 <= 0x3FFF) {
      appendBigEndian(0x8000U | static_cast<std::uint32_t>(back / 2), 2);
    } else {
      // Too far for the narrow root pointer: it leads to a wide one.
      appendBigEndian(0x80000000U | static_cast<std::uint32_t>(back / 2), 4);
      // Two units are the four bytes of the wide pointer just written, so this leads to its start.
      appendBigEndian(0x8000U | 2U, 2);
    }
    return std::move(m_out);
  }

 private:
  // What a parent needs to refer to a child: two bytes to copy into its own slot, or the offset of
  // a value already in the buffer.
  struct Slot {
    bool isInline = false;
    char bytes[2] = {0, 0};
    std::size_t target = 0;
  };

  static Slot inlineSlot(std::uint8_t first, std::uint8_t second) {
    Slot slot;
    slot.isInline = true;
    slot.bytes[0] = static_cast<char>(first);
    slot.bytes[1] = static_cast<char>(second);
    return slot;
  }

  void pad() {
    if (m_out.size() % 2 != 0) m_out.push_back('\0');
  }

  void appendBigEndian(std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) m_out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }

  void appendVarint(std::uint64_t value) {
    do {
      const auto low = static_cast<std::uint8_t>(value & 0x7F);
      value >>= 7;
      m_out.push_back(static_cast<char>(value ? (low | 0x80) : low));
    } while (value);
  }

  // Marks the current end of the buffer as a value's start, so it must be called after pad() and
  // before the header is written.
  Slot placed() {
    Slot slot;
    slot.target = m_out.size();
    return slot;
  }

  Slot integer(std::int64_t value) {
    if (value >= -2048 && value <= 2047) {
      // -1 masks to 0xFFF and is stored as 0F FF; the high nibble stays 0, the tag of a short int.
      const auto bits = static_cast<std::uint16_t>(value & 0x0FFF);
      return inlineSlot(static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits & 0xFF));
    }
    int bytes = 1;
    // Looks for the smallest width that holds the value: 2048 is outside -128 to 127 but fits two
    // bytes, giving 11 00 08. Eight bytes is the fallback and is not tested, as its bounds cannot
    // be computed in this type.
    while (bytes < 8) {
      const std::int64_t low = -(std::int64_t{1} << (8 * bytes - 1));
      const std::int64_t high = (std::int64_t{1} << (8 * bytes - 1)) - 1;
      if (value >= low && value <= high) break;
      ++bytes;
    }
    pad();
    const Slot slot = placed();
    m_out.push_back(static_cast<char>(0x10 | (bytes - 1)));
    const auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < bytes; ++i) m_out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return slot;
  }

  Slot real(double value) {
    pad();
    const Slot slot = placed();
    // Tag 2 with the double flag. Reals are written with all eight bytes, so none is narrowed to a
    // float.
    m_out.push_back(static_cast<char>(0x28));
    m_out.push_back('\0');
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i) m_out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return slot;
  }

  Slot string(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    pad();
    const Slot slot = placed();
    // The length counts UTF-8 bytes, not characters. Fifteen already needs the varint form, 4F 0F,
    // because that nibble is the marker for it.
    if (bytes.size() < 15) {
      m_out.push_back(static_cast<char>(0x40 | bytes.size()));
    } else {
      m_out.push_back(static_cast<char>(0x4F));
      appendVarint(static_cast<std::uint64_t>(bytes.size()));
    }
    m_out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return slot;
  }

  // `count` is the number of entries, so for a dictionary `items` must hold twice as many slots,
  // each key followed by its value.
  Slot collection(std::uint8_t tag, std::size_t count, const std::vector<Slot>& items) {
    pad();
    const Slot slot = placed();
    const std::size_t header = std::min<std::size_t>(count, 2047);
    m_out.push_back(static_cast<char>(tag | 0x08 | ((header >> 8) & 0x07)));
    m_out.push_back(static_cast<char>(header & 0xFF));
    // A count of exactly 2047 is written as a varint too, since the reader takes that header value
    // as the sign of one.
    if (header == 2047) {
      appendVarint(count);
      pad();
    }
    for (const Slot& item : items) {
      if (item.isInline) {
        m_out.append(item.bytes, 2);
        // Fills the wide slot to four bytes; the reader finds the inline value in the first two.
        m_out.append(2, '\0');
      } else {
        // The distance runs from this slot, so the size is taken before the pointer is appended. A
        // child at 6 and a slot at 20 give 14 / 2 = 7, written as 80 00 00 07.
        appendBigEndian(0x80000000U | static_cast<std::uint32_t>((m_out.size() - item.target) / 2), 4);
      }
    }
    return slot;
  }

  Slot encode(const QJsonValue& value) {
    switch (value.type()) {
      case QJsonValue::Null:
        return inlineSlot(0x30, 0);
      case QJsonValue::Undefined:
        return inlineSlot(0x3C, 0);
      case QJsonValue::Bool:
        return inlineSlot(value.toBool() ? 0x38 : 0x34, 0);
      case QJsonValue::Double: {
        const QVariant number = value.toVariant();  // integers stay exact
        if (number.type() == QVariant::LongLong) return integer(number.toLongLong());
        return real(value.toDouble());
      }
      case QJsonValue::String:
        return string(value.toString());
      case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        std::vector<Slot> items;
        // Children go into the buffer before collection() writes the header and slots, or their
        // offsets would not be known yet.
        for (const QJsonValue& item : array) items.push_back(encode(item));
        return collection(0x60, items.size(), items);
      }
      case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        std::vector<std::pair<QByteArray, QJsonValue>> entries;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
          entries.emplace_back(it.key().toUtf8(), it.value());
        }
        // Sorts by UTF-8 bytes. Comparing as QString would differ for characters beyond U+FFFF,
        // whose surrogates sort below U+FF01 although their UTF-8 bytes sort above it.
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Slot> items;
        for (const auto& [key, item] : entries) {
          items.push_back(string(QString::fromUtf8(key)));
          items.push_back(encode(item));
        }
        return collection(0x70, entries.size(), items);
      }
    }
    return inlineSlot(0x3C, 0);
  }

  std::string m_out;
};

}  // namespace

std::string encodeFleece(const QJsonValue& value) { return Encoder().finish(value); }

}  // namespace couchbase::detail
