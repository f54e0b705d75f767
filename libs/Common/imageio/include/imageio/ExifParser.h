#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Metadata.h"
#include "Common/utils/Log.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/ioimage/types/ImageProperties.h"

namespace quarn::imageio {

// Typed reads of single tags of one ExifView, for filling metadata field by field.
//
// Every read leaves its target untouched when the tag cannot be used: an absent key or an
// InvalidExifKey is silent, any other std::runtime_error of the read or of the converter is
// logged at WARNING ("Couldn't retrieve exif tag <key>:\n<reason>"). Other exceptions reach the
// caller. The parser keeps a reference to the view, which must outlive it.
class ExifParser {
 public:
  explicit ExifParser(const velmora::ioimage::metadata::ExifView& view) : m_view(view) {}

  // T: std::string, int, float, double, std::vector<std::string>, std::vector<int> or
  // std::vector<double>.
  template <typename T>
  void getValue(T& target, const std::string& key) const {
    getConvertedValue<T, T>(target, key, [](T value) { return value; });
  }

  // Reads the tag as In and stores convert(value).
  template <typename In, typename Out>
  void getConvertedValue(Out& target, const std::string& key,
                         const std::function<Out(In)>& convert) const {
    if (std::optional<Out> value = read(key, convert)) target = std::move(*value);
  }

  // The first key whose value is read and accepted wins; the others are not read.
  template <typename T>
  void getFirstMatchingValue(
      T& target, const std::vector<std::string>& keys,
      const std::function<bool(const T&)>& accept = [](const T&) { return true; }) const {
    for (const std::string& key : keys) {
      std::optional<T> value = read<T, T>(key, [](T read) { return read; });
      if (value && accept(*value)) {
        target = std::move(*value);
        return;
      }
    }
  }

  void getFirstNonEmptyValue(std::string& target, const std::vector<std::string>& keys) const {
    getFirstMatchingValue<std::string>(target, keys,
                                       [](const std::string& text) { return !text.empty(); });
  }

  // The first key whose value is read gives convert(value).
  template <typename In, typename Out>
  void getFirstConvertedValue(Out& target, const std::vector<std::string>& keys,
                              const std::function<Out(In)>& convert) const {
    for (const std::string& key : keys) {
      if (std::optional<Out> value = read(key, convert)) {
        target = std::move(*value);
        return;
      }
    }
  }

 private:
  template <typename In, typename Out>
  std::optional<Out> read(const std::string& key, const std::function<Out(In)>& convert) const {
    if (!m_view.hasKey(key)) return std::nullopt;
    try {
      return convert(m_view.get<In>(key));
    } catch (const velmora::ioimage::InvalidExifKey&) {
      return std::nullopt;
    } catch (const std::runtime_error& error) {
      QUARN_LOG(log::LogLevel::WARNING) << "Couldn't retrieve exif tag " << key << ":\n"
                                        << error.what();
      return std::nullopt;
    }
  }

  const velmora::ioimage::metadata::ExifView& m_view;
};

// Integer tags are read as int; unlike the other types every key is tried, so the last key
// that holds an accepted value wins (a camera writing both ISO tags means the later one).
template <>
void ExifParser::getFirstMatchingValue<long>(long& target, const std::vector<std::string>& keys,
                                             const std::function<bool(const long&)>& accept) const;

// Fills `metadata` from the EXIF tags of `view`, from its XMP tags when `withXmp` is true, and
// takes width and height from the first entry of `properties`. Fields whose tags are absent
// keep their values. A GPS fix that the camera marks void leaves the position fields alone.
// Returns false when an exception ended the reading (fields read before it keep their new
// values, an empty `properties` counts as such a failure); the failure is logged at ERROR only
// when `withXmp` is true. Never throws.
bool loadMetadata(const velmora::ioimage::metadata::ExifView& view,
                  const std::vector<velmora::ioimage::ImageProperties>& properties,
                  image::Metadata& metadata, bool withXmp);

// The same for the image file at `path`; false also when the file cannot be opened, holds no
// readable image or its metadata cannot be read.
bool loadMetadata(const std::string& path, image::Metadata& metadata, bool withXmp);

// Fills the XMP fields of `metadata` from an XMP packet; EXIF fields and the size are left
// alone. Returns false after an ERROR line when the packet does not decode. Never throws.
bool readXmlXmpMetadata(const std::string& xmpPacket, image::Metadata& metadata);

}  // namespace quarn::imageio
