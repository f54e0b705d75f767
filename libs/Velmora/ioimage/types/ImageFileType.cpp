/*
 * Decides an image's format from its file name: the four tests share one case-insensitive
 * extension comparison, and formatFromFilename tries three of them in turn.
 */
#include "Velmora/ioimage/types/ImageFileType.h"

#include <initializer_list>

#include <boost/algorithm/string/predicate.hpp>

#include "Velmora/sys/Path.h"

namespace velmora::ioimage {
namespace {

// Upper-casing through the global locale, as boost::iequals does by default.
bool hasExtension(const std::string& fileName, std::initializer_list<const char*> extensions) {
  // The candidates carry their leading dot, so a match relies on the extension coming back with
  // its dot too.
  const std::string extension = sys::file::extension(sys::file::Path(fileName));
  for (const char* candidate : extensions) {
    if (boost::algorithm::iequals(extension, candidate)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool isPng(const std::string& fileName) { return hasExtension(fileName, {".png"}); }

bool isJpeg(const std::string& fileName) { return hasExtension(fileName, {".jpg", ".jpeg"}); }

bool isJp2(const std::string& fileName) { return hasExtension(fileName, {".jp2"}); }

bool isTiff(const std::string& fileName) { return hasExtension(fileName, {".tif", ".tiff"}); }

std::optional<ImageFileType> formatFromFilename(const std::string& fileName) {
  if (isPng(fileName)) {
    return ImageFileType::Png;
  }
  if (isJpeg(fileName)) {
    return ImageFileType::Jpeg;
  }
  if (isTiff(fileName)) {
    return ImageFileType::Tiff;
  }
  // A .jp2 name ends here as well, since isJp2 is not consulted and the enumeration has no value
  // for it.
  return std::nullopt;
}

}  // namespace velmora::ioimage
