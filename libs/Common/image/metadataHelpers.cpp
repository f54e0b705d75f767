/*
 * Translates between the parallel band lists of an image's metadata and Band records, and derives
 * position, exposure factor and angles from metadata. Reading takes a name through the alias table
 * to a type, then to the narrow variant when the width calls for it; writing goes back through the
 * display names. Repeated display names are told apart by numbers, judged on a normalised form. No
 * state is kept between calls.
 */
#include "Common/image/metadataHelpers.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <locale>
#include <numeric>
#include <regex>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"
#include "Velmora/sys/String.h"

namespace quarn {

using image::Band;
using image::BandType;
using image::Metadata;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Indexed by the numeric value of BandType, so the order must follow the enum. Red, Green and Blue
// stand twice, so a display name cannot tell a broad type from its narrow one.
constexpr std::array<const char*, 16> kBandTypeNames = {
    "Unknown", "NIR",  "Red edge",   "Red",          "Red",     "Green", "Green", "Blue",
    "Blue",    "Gray", "Thermal IR", "Panchromatic", "Garbage", "Alpha", "DSM",   "Custom"};

// Names accepted by bandTypeFromString, in the order they are tried.
const std::array<std::pair<const char*, BandType>, 15> kBandTypeAliases = {{
    {"Red", BandType::RED},
    {"Green", BandType::GREEN},
    {"Blue", BandType::BLUE},
    {"NIR", BandType::NIR},
    {"Alpha", BandType::ALPHA},
    {"Gray", BandType::GRAY},
    {"Red edge", BandType::RED_EDGE},
    {"Rededge", BandType::RED_EDGE},
    {"Thermal IR", BandType::THERMAL_IR},
    {"LWIR", BandType::THERMAL_IR},
    {"Panchromatic", BandType::PANCHROMATIC},
    {"Panchro", BandType::PANCHROMATIC},
    {"Garbage", BandType::GARBAGE},
    {"DSM", BandType::DSM},
    {"IR", BandType::NIR},
}};

// Degrees, minutes and seconds with a decimal point, as in 46deg 31' 12.34".
const std::regex kDegreesMinutesSeconds(R"re(^(\d+)deg (\d+)' (\d+\.\d+)"$)re",
                                        std::regex::ECMAScript);

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::string normalisedName(const std::string& name) {
  const std::locale locale;
  std::string lower;
  lower.reserve(name.size());
  for (char c : name) lower.push_back(std::tolower(c, locale));
  // Joining the two words keeps firstWord from returning "red" for Red edge, which would count it
  // as a repeat of Red.
  if (startsWith(lower, "red edge")) {
    lower.replace(0, 8, "rededge");
  } else if (startsWith(lower, "thermal ir")) {
    lower.replace(0, 10, "thermal");
  }
  std::string result;
  result.reserve(lower.size());
  for (char c : lower) {
    const bool kept = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    const char out = kept ? c : '_';
    // Only runs are collapsed; a leading or trailing "_" stays, so "Red (2)" becomes "red_2_".
    if (out == '_' && !result.empty() && result.back() == '_') continue;
    result.push_back(out);
  }
  return result;
}

std::string firstWord(const std::string& name) {
  const std::string normalised = normalisedName(name);
  return normalised.substr(0, normalised.find('_'));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True when the decimal text of number occurs in text neither preceded nor followed by a digit.
bool containsNumber(const std::string& text, int number) {
  const std::string digits = std::to_string(number);
  // The search restarts one character on, not after the match, so overlapping hits are tested too.
  // 550 is not found in "1550" but is in "B550".
  for (std::size_t at = text.find(digits); at != std::string::npos;
       at = text.find(digits, at + 1)) {
    const bool digitBefore = at > 0 && isDigit(text[at - 1]);
    const std::size_t end = at + digits.size();
    const bool digitAfter = end < text.size() && isDigit(text[end]);
    if (!digitBefore && !digitAfter) return true;
  }
  return false;
}

bool normalisedNamesDistinct(const std::vector<std::string>& names) {
  std::unordered_map<std::string, int> seen;
  for (const std::string& name : names) {
    if (++seen[normalisedName(name)] > 1) return false;
  }
  return true;
}

// Appends "-<number>" to every repeated name that does not already hold the number.
template <typename NumberOf>
void appendNumber(std::vector<std::string>& names, const std::vector<bool>& repeated,
                  NumberOf numberOf) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int number = numberOf(i);
    // Names are changed in place, so a later pass sees the suffix of an earlier one and does not
    // add an equal number twice.
    if (repeated[i] && !containsNumber(names[i], number)) {
      names[i] += "-" + std::to_string(number);
    }
  }
}

}  // namespace

std::string bandTypeToString(BandType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kBandTypeNames.size() ? kBandTypeNames[index] : "";
}

BandType bandTypeFromString(const std::string& name, double wavelength) {
  for (const auto& [text, type] : kBandTypeAliases) {
    if (utils::ignoreCaseEqual(name, text)) return type;
  }
  // Custom and Unknown are not among the aliases, so the text "Custom" also gets its type from the
  // wavelength: CUSTOM at 550, UNKNOWN at 0.
  return wavelength > 0 ? BandType::CUSTOM : BandType::UNKNOWN;
}

std::string bandHash(const Band& band) {
  // A known wavelength outranks type and name, so a RED and a CUSTOM band at 650 with width 16
  // share the key "nm_650_16".
  if (band.centralWavelength != 0) {
    return "nm_" + std::to_string(band.centralWavelength) + "_" + std::to_string(band.bandwidth);
  }
  if (band.type == BandType::CUSTOM && !band.name.empty()) return band.name;
  return bandTypeToString(band.type);
}

std::vector<std::string> bandsCorrectedNames(const std::vector<Band>& bands, bool normalise) {
  std::vector<std::string> names;
  names.reserve(bands.size());
  for (const Band& band : bands) {
    names.push_back(band.type == BandType::CUSTOM ? band.name : bandTypeToString(band.type));
  }

  // Words are counted before any suffix exists. A custom band named "Red left" shares the word
  // "red" with a RED band, so both count as repeated.
  std::vector<std::string> words;
  std::unordered_map<std::string, int> wordCounts;
  for (const std::string& name : names) {
    words.push_back(firstWord(name));
    ++wordCounts[words.back()];
  }
  std::vector<bool> repeated(names.size());
  bool anyRepeated = false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    repeated[i] = wordCounts[words[i]] >= 2;
    anyRepeated = anyRepeated || repeated[i];
  }

  if (anyRepeated) {
    appendNumber(names, repeated, [&](std::size_t i) { return bands[i].centralWavelength; });
    // Widths are added only if the wavelengths leave a clash, and then to all repeated names that
    // lack the number. Red bands of 650/16 and 650/30 both become "Red-650" first, then
    // "Red-650-16" and "Red-650-30".
    if (!normalisedNamesDistinct(names)) {
      appendNumber(names, repeated, [&](std::size_t i) { return bands[i].bandwidth; });
    }
  }
  if (normalise) {
    for (std::string& name : names) name = normalisedName(name);
  }
  return names;
}

std::vector<Band> bandsFromMetadata(const std::vector<std::string>& names,
                                    const std::vector<int>& wavelengths,
                                    const std::vector<int>& widths, double exposureFactor,
                                    bool /*unused*/) {
  std::vector<Band> bands;
  bands.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool known = i < wavelengths.size() && i < widths.size();
    const int wavelength = known ? wavelengths[i] : 0;
    const int width = known ? widths[i] : 0;
    BandType type = bandTypeFromString(names[i], wavelength);
    // Width 0 stands for unknown and leaves the broad type. Red with width 16 becomes RED_NARROW;
    // with 41 it stays RED.
    if (width >= 1 && width <= 40) {
      if (type == BandType::RED) type = BandType::RED_NARROW;
      if (type == BandType::GREEN) type = BandType::GREEN_NARROW;
      if (type == BandType::BLUE) type = BandType::BLUE_NARROW;
    }
    bands.push_back(Band{type, wavelength, width, exposureFactor, names[i]});
  }
  return bands;
}

std::vector<Band> bandsFromMetadata(const Metadata& metadata, bool unused) {
  return bandsFromMetadata(metadata.bandNames, metadata.centralWavelengths,
                           metadata.wavelengthFwhms, exposureFactorFromMetadata(metadata), unused);
}

void metadataFromBands(const std::vector<Band>& bands, const std::vector<std::size_t>& order,
                       Metadata& target, DiscardAllOnUnknownOrGarbage discard) {
  const std::size_t n = bands.size();
  std::vector<std::size_t> indices = order;
  // A short order is discarded whole, not completed: {2, 0} for three bands becomes 0, 1, 2.
  if (indices.size() < n) {
    indices.resize(n);
    std::iota(indices.begin(), indices.end(), std::size_t(0));
  }
  target.bandNames.clear();
  target.centralWavelengths.clear();
  target.wavelengthFwhms.clear();
  if (n == 0) return;

  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = indices[k];
    if (i >= n) throw std::runtime_error("Out of range in band id");
    const Band& band = bands[i];
    const bool unusable = band.type == BandType::UNKNOWN || band.type == BandType::GARBAGE;
    // Dropping only this band would shift the entries after it, so the lists are emptied together.
    if (unusable && discard.value()) {
      target.bandNames.clear();
      target.centralWavelengths.clear();
      target.wavelengthFwhms.clear();
      return;
    }
    if (band.type == BandType::CUSTOM) {
      target.bandNames.push_back(band.name.empty() ? "Custom" : band.name);
    } else {
      target.bandNames.push_back(bandTypeToString(band.type));
    }
    target.centralWavelengths.push_back(band.centralWavelength);
    target.wavelengthFwhms.push_back(band.bandwidth);
  }

  // Wavelengths are only worth keeping when every real band has them.
  for (const Band& band : bands) {
    const bool real = band.type != BandType::UNKNOWN && band.type != BandType::GARBAGE &&
                      band.type != BandType::ALPHA;
    // One positive number is enough. RED 650/16 with ALPHA 0/0 keeps {650, 0} and {16, 0}; adding
    // NIR 0/0 empties both lists while the names stay.
    if (real && band.centralWavelength <= 0 && band.bandwidth <= 0) {
      target.centralWavelengths.clear();
      target.wavelengthFwhms.clear();
      return;
    }
  }
}

double exposureFactorFromMetadata(const Metadata& metadata) {
  // The negated test also catches a NaN f-number, which a plain <= 0 would let through to the
  // division.
  if (!(metadata.fNumber > 0)) return 0.0;
  // ISO 200, 0.01 s and f/2 give 200 * (0.01 / 4) / 100 = 0.005.
  return static_cast<double>(metadata.isoSpeed) *
         (metadata.exposureTime / (metadata.fNumber * metadata.fNumber)) / 100.0;
}

GpsCoordinates coordinateFromMetadata(const Metadata& metadata) {
  const GpsCoordinates unknown{kNaN, kNaN, 0.0};
  if (metadata.gpsLatitude.empty() || metadata.gpsLongitude.empty()) return unknown;
  try {
    GpsCoordinates position;
    position.latitude = decimalFromWGS84Value(metadata.gpsLatitude);
    // The sign comes from the reference. Any value other than "S", an empty one included, leaves
    // the latitude as read.
    if (metadata.gpsLatitudeRef == "S") position.latitude = -position.latitude;
    position.longitude = decimalFromWGS84Value(metadata.gpsLongitude);
    if (metadata.gpsLongitudeRef == "W") position.longitude = -position.longitude;
    position.altitude = metadata.gpsAltitude;
    if (metadata.gpsAltitudeRef == "1") position.altitude = -position.altitude;
    return position;
  } catch (...) {
    return unknown;
  }
}

double decimalFromWGS84Value(const std::string& text) {
  // Splitting on both separators at once yields numerators and denominators in turn: "46/1 31/1
  // 1234/100" gives 46 + 31/60 + 12.34/3600, about 46.5201.
  const std::vector<double> numbers =
      utils::toDoubleVector(velmora::sys::string::split(text, {'/', ' '}));
  if (numbers.size() != 6) return kNaN;
  return numbers[0] / numbers[1] + (numbers[2] / numbers[3]) / 60.0 +
         (numbers[4] / numbers[5]) / 3600.0;
}

// Failure yields 0 here, not NaN as in decimalFromWGS84Value, so a caller cannot tell unreadable
// text from a true zero angle.
double getDecimalDegrees(const std::string& text) {
  std::smatch parts;
  if (!std::regex_match(text, parts, kDegreesMinutesSeconds)) return 0.0;
  const double degrees = utils::stodFixedLocale(parts[1].str()) +
                         utils::stodFixedLocale(parts[2].str()) / 60.0 +
                         utils::stodFixedLocale(parts[3].str()) / 3600.0;
  // A NaN from any of the three parts survives the sum, so one test covers them all.
  if (std::isnan(degrees)) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Invalid argument in decimal degrees, problem parsing string [" << text << "]";
    return 0.0;
  }
  return degrees;
}

Eigen::Vector3d getRelatives(const Metadata& metadata) {
  const std::vector<double>& relatives = metadata.rigRelatives;
  // A wrong count gives the same result as three real zero angles, so callers cannot tell the two
  // apart.
  if (relatives.size() != 3) return Eigen::Vector3d::Zero();
  return Eigen::Vector3d(relatives[0], relatives[1], relatives[2]);
}

}  // namespace quarn
