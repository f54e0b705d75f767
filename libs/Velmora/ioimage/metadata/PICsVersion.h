#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::ioimage::metadata {

// The version of the AgGateway PICs imagery guideline an image follows.
struct PICsVersion {
  std::uint32_t majorVersion = 0;
  std::uint32_t minorVersion = 0;
};

}  // namespace velmora::ioimage::metadata

// The PICs version lives in the private TIFF tag 65265 as a PAIL
// "Observations" document with one PICS-V context item.
namespace velmora::ioimage::detail {

// The tag text of the version.
std::string generatePICsVersionTag(const metadata::PICsVersion& version);

// The version in a tag text; empty for any text not made as
// generatePICsVersionTag makes it. Never throws.
std::optional<metadata::PICsVersion> parsePICsVersionTag(const std::string& text);

// Stores `text` in the tag of the first image of an existing TIFF file.
// velmora::ioimage::init() must have run. Throws std::runtime_error
// ("Unable to open '<path>'", "Unable to write tiff tag").
void writePICsVersionTag(const std::string& tiffPath, const std::string& text);

// The tag text of the first image; empty when the tag is absent or the file
// cannot be opened as a TIFF.
std::string readPICsVersionTag(const std::string& tiffPath);

}  // namespace velmora::ioimage::detail
