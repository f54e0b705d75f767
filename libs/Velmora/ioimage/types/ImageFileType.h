#pragma once

#include <optional>
#include <string>

namespace velmora::ioimage {

// File formats the library names. JPEG 2000 is recognised by isJp2 only.
enum class ImageFileType {
  Tiff = 0,
  Png = 1,
  Jpeg = 2,
};

// Format tests by the extension of the name alone, in any letter case; the
// file is never opened.
bool isPng(const std::string& fileName);
bool isJpeg(const std::string& fileName);  // .jpg, .jpeg
bool isJp2(const std::string& fileName);
bool isTiff(const std::string& fileName);  // .tif, .tiff

// Png, Jpeg or Tiff by the tests above; empty for any other name.
std::optional<ImageFileType> formatFromFilename(const std::string& fileName);

}  // namespace velmora::ioimage
