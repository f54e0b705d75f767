#pragma once

#include <string>

#include <exiv2/exiv2.hpp>

#include "Velmora/ioimage/metadata/ExifView.h"

namespace velmora::ioimage::metadata {

struct ExifView::Impl {
  Exiv2::ExifData exifData;
  Exiv2::XmpData xmpData;
  bool isTiffImage = false;  // Exiv2 reported image/tiff: EXIF tags are per page

  // The first datum with the key. Throws InvalidExifKey.
  const Exiv2::Metadatum& findKey(const std::string& key) const;
  // False where findKey throws.
  bool hasKey(const std::string& key) const;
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
