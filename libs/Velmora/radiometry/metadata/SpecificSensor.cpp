/*
 * Answers which camera took an image by comparing its Exif make and model texts with fixed names.
 * The public predicates all go through hasMakeAndModel; the version query builds on the Alderwick
 * predicate and then parses the maker note.
 */
#include "Velmora/radiometry/metadata/SpecificSensor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/String.h"

namespace velmora::specificsensor {
namespace {

using velmora::ioimage::metadata::ExifView;

// An empty list accepts every model.
const std::vector<std::string> kAnyModel;

std::optional<std::string> readText(const ExifView& exif, const std::string& key) {
  try {
    return exif.get<std::string>(key);
  } catch (const velmora::ioimage::InvalidExifKey&) {
    return std::nullopt;
  }
}

// The maker note is stored as undefined bytes, which the view does not convert to text:
// its bytes up to the first NUL are the text.
std::optional<std::string> readMakerNote(const ExifView& exif, const std::string& key) {
  try {
    return readText(exif, key);
  } catch (const velmora::ioimage::InvalidExifKeyFormat&) {
    const std::optional<std::vector<unsigned char>> bytes = exif.getRawIfTagExists(key);
    if (!bytes) return std::nullopt;
    // Without a NUL the search ends at the last byte and the whole note is taken.
    const auto end = std::find(bytes->begin(), bytes->end(), '\0');
    return std::string(bytes->begin(), end);
  }
}

bool hasMakeAndModel(const ExifView& exif, const std::string& make,
                     const std::vector<std::string>& models) {
  // Both tags must be readable, even when an empty list accepts any model.
  const std::optional<std::string> actualMake = readText(exif, "Exif.Image.Make");
  if (!actualMake) return false;
  const std::optional<std::string> actualModel = readText(exif, "Exif.Image.Model");
  if (!actualModel) return false;
  if (*actualMake != make) return false;
  if (models.empty()) return true;
  for (const std::string& model : models) {
    if (*actualModel == model) return true;
  }
  return false;
}

}  // namespace

bool isKestraneAlderwick(const ExifView& exif) {
  return hasMakeAndModel(exif, "Kestrane", {"Alderwick"});
}

bool isMicaSense(const ExifView& exif) { return hasMakeAndModel(exif, "MicaSense", kAnyModel); }

bool isMultispec4C(const ExifView& exif) {
  return hasMakeAndModel(exif, "Airinov", {"multiSPEC 4C"});
}

bool isDji(const ExifView& exif) { return hasMakeAndModel(exif, "DJI", kAnyModel); }

// Such an image also satisfies isDji, so code that treats the two differently has to test this one
// first.
bool isDjiP4M(const ExifView& exif) { return hasMakeAndModel(exif, "DJI", {"FC6360"}); }

std::optional<AlderwickVersion> getKestraneAlderwickVersion(const ExifView& exif) {
  if (!isKestraneAlderwick(exif)) return std::nullopt;
  const std::string key = "Exif.Photo.MakerNote";
  std::optional<std::string> note;
  if (exif.hasKey(key)) note = readMakerNote(exif, key);
  if (!note) return AlderwickVersion{};
  // "1.4" gives {1, 4}, while "1.4.2" splits into three parts and gives {0, 0}. std::stoi throws
  // for a part that does not start with a number, and that reaches the caller.
  const std::vector<std::string> parts = velmora::sys::string::split(*note, {'.'});
  if (parts.size() != 2) return AlderwickVersion{};
  return AlderwickVersion{std::stoi(parts[0], nullptr, 10), std::stoi(parts[1], nullptr, 10)};
}

}  // namespace velmora::specificsensor
