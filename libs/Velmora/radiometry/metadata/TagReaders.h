#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/types/Exceptions.h"

// Tag reads that never fail: an absent tag is silently empty, a tag that cannot be read
// is reported through `warn` (when it holds a target) and treated as absent.
namespace velmora::radiometry::optical {

using WarningCallback = std::function<void(std::string)>;

namespace detail {

inline void warnUnreadable(const WarningCallback& warn, const std::string& key,
                           const std::exception& error) {
  if (warn) warn("Unable to read " + key + ": " + error.what());
}

}  // namespace detail

template <typename T>
std::optional<T> readTag(const velmora::ioimage::metadata::ExifView& exif, const std::string& key,
                         const WarningCallback& warn) {
  try {
    if (!exif.hasKey(key)) return std::nullopt;
  } catch (const std::exception& error) {
    detail::warnUnreadable(warn, key, error);
    return std::nullopt;
  }
  try {
    return exif.get<T>(key);
  } catch (const velmora::ioimage::InvalidExifKey&) {
    return std::nullopt;
  } catch (const std::exception& error) {
    detail::warnUnreadable(warn, key, error);
    return std::nullopt;
  }
}

// The value of the first key that can be read.
template <typename T>
std::optional<T> readFirstTag(const velmora::ioimage::metadata::ExifView& exif,
                              const std::vector<std::string>& keys, const WarningCallback& warn) {
  for (const std::string& key : keys) {
    if (std::optional<T> value = readTag<T>(exif, key, warn)) return value;
  }
  return std::nullopt;
}

template <typename T>
T readFirstTag(const velmora::ioimage::metadata::ExifView& exif,
               const std::vector<std::string>& keys, T fallback, const WarningCallback& warn) {
  std::optional<T> value = readFirstTag<T>(exif, keys, warn);
  return value ? std::move(*value) : std::move(fallback);
}

}  // namespace velmora::radiometry::optical
