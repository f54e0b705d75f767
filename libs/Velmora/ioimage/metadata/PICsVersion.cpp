/*
 * Converts a PICs version to and from a fixed XML text, and stores or fetches such a text in a
 * TIFF tag through libtiff. Parsing compares strings instead of reading XML, so it depends on the
 * same header and footer that generation uses. The tag functions do not check the text they carry.
 */
#include "Velmora/ioimage/metadata/PICsVersion.h"

#include <stdexcept>
#include <vector>

#include <tiffio.h>

#include "Velmora/ioimage/setup/TiffTags.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/String.h"

namespace velmora::ioimage::detail {
namespace {

// Changing a character here or in the footer makes tags written with the earlier text parse as no
// version.
const std::string kHeader =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<Observations xmlns="https://aggateway.org/PAIL/0.1")"
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
    R"( xsi:schemaLocation="https://aggateway.org/PAIL/0.1 PAIL_Obs_020.xsd">)"
    R"(<ContextItem><Code>http://aggateway.org/PAIL/def/PICS-V</Code><Value>)";
const std::string kFooter = "</Value></ContextItem></Observations>";

// Text that does not start with a number and a number too large for int both give an empty result.
std::optional<std::uint32_t> parseVersionNumber(const std::string& text) {
  try {
    return static_cast<std::uint32_t>(std::stoi(text, nullptr, 10));
  } catch (const std::logic_error&) {  // std::invalid_argument, std::out_of_range
    return std::nullopt;
  }
}

}  // namespace

std::string generatePICsVersionTag(const metadata::PICsVersion& version) {
  return kHeader + std::to_string(version.majorVersion) + "." +
         std::to_string(version.minorVersion) + kFooter;
}

std::optional<metadata::PICsVersion> parsePICsVersionTag(const std::string& text) {
  // Once this matches, the text is at least as long as the header, which keeps the offsets below
  // in range.
  if (text.compare(0, kHeader.size(), kHeader) != 0) {
    return std::nullopt;
  }
  // A version has no '<', so the first one must open the footer. The comparison runs to the end of
  // the text, so anything after the footer is refused too.
  const std::size_t footerStart = text.find('<', kHeader.size());
  if (footerStart == std::string::npos ||
      text.compare(footerStart, std::string::npos, kFooter) != 0) {
    return std::nullopt;
  }
  const std::vector<std::string> pieces =
      sys::string::split(text.substr(kHeader.size(), footerStart - kHeader.size()), {'.'});
  // "1.2" gives the pieces 1 and 2, whereas "1.2.3" gives three and is refused.
  if (pieces.size() != 2) {
    return std::nullopt;
  }
  const std::optional<std::uint32_t> major = parseVersionNumber(pieces[0]);
  const std::optional<std::uint32_t> minor = parseVersionNumber(pieces[1]);
  if (!major || !minor) {
    return std::nullopt;
  }
  return metadata::PICsVersion{*major, *minor};
}

void writePICsVersionTag(const std::string& tiffPath, const std::string& text) {
  // libtiff's append mode creates a missing file, which would leave a TIFF
  // holding nothing but this tag.
  TIFF* tiff = sys::file::isRegularReadableFile(sys::file::Path(tiffPath))
                   ? TIFFOpen(tiffPath.c_str(), "a")
                   : nullptr;
  if (tiff == nullptr) {
    throw std::runtime_error("Unable to open '" + tiffPath + "'");
  }
  // Append mode starts on a fresh directory, so the first image's has to be loaded before its tag
  // is set.
  TIFFSetDirectory(tiff, 0);
  if (TIFFSetField(tiff, kPICsVersionTag, text.c_str()) != 1) {
    TIFFClose(tiff);
    throw std::runtime_error("Unable to write tiff tag");
  }
  // Setting the field changed only the directory in memory; this writes it out.
  TIFFRewriteDirectory(tiff);
  TIFFClose(tiff);
}

std::string readPICsVersionTag(const std::string& tiffPath) {
  TIFF* tiff = TIFFOpen(tiffPath.c_str(), "r");
  if (tiff == nullptr) {
    return {};
  }
  std::string text;
  TIFFSetDirectory(tiff, 0);
  const char* value = nullptr;
  if (TIFFGetField(tiff, kPICsVersionTag, &value) == 1 && value != nullptr) {
    // The pointer refers to memory owned by the handle, so the text is copied before the file is
    // closed.
    text = value;
  }
  TIFFClose(tiff);
  return text;
}

}  // namespace velmora::ioimage::detail
