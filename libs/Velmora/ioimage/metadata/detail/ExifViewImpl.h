#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include <exiv2/exiv2.hpp>

#include "Velmora/ioimage/metadata/ExifView.h"

namespace velmora::ioimage::metadata {

namespace detail {

// The first datum of each key of one datum list, found by the key's text. Exiv2's own
// findKey parses the key and then compares it with every datum's key, which costs far more
// than the readers that probe dozens of keys per image can afford. The datums are referred
// to by address, so the index must be dropped whenever its list changes.
class KeyIndex {
 public:
  explicit KeyIndex(const Exiv2::ExifData& data);
  explicit KeyIndex(const Exiv2::XmpData& data);

  // The first datum whose key text is exactly `key`, or null.
  const Exiv2::Metadatum* find(const std::string& key) const;

 private:
  template <typename Data>
  void add(const Data& data);

  std::unordered_map<std::string, const Exiv2::Metadatum*> m_firstByKey;
};

}  // namespace detail

struct ExifView::Impl {
  Exiv2::ExifData exifData;
  Exiv2::XmpData xmpData;
  bool isTiffImage = false;  // Exiv2 reported image/tiff: EXIF tags are per page

  Impl() = default;
  // A copy's index would point into the source's lists.
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // The first datum with the key. Throws InvalidExifKey.
  const Exiv2::Metadatum& findKey(const std::string& key) const;
  // False where findKey throws.
  bool hasKey(const std::string& key) const;

  // Must be called by every change of exifData or xmpData, before the next look-up.
  void dropKeyIndex();

  const detail::KeyIndex& exifIndex() const;
  const detail::KeyIndex& xmpIndex() const;

 private:
  // Built at the first look-up after a change.
  mutable std::optional<detail::KeyIndex> m_exifIndex;
  mutable std::optional<detail::KeyIndex> m_xmpIndex;
};

namespace detail {

enum class KeyFamily { Exif, Xmp, None };

// By the literal beginning "Exif." or "Xmp.".
KeyFamily keyFamily(const std::string& key);

// "Key <key> not starting with Exif/Xmp tag"
[[noreturn]] void throwNotExifOrXmp(const std::string& key);

// The datum's value bytes, little-endian.
std::vector<unsigned char> valueBytes(const Exiv2::Metadatum& datum);

}  // namespace detail
}  // namespace velmora::ioimage::metadata
