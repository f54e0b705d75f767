#include "Common/coordinates/Usng.h"

#include "Common/coordinates/PolygonClipping.h"
#include "Common/coordinates/detail/UtmZone.h"
#include "Common/utils/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <regex>
#include <set>
#include <string_view>

namespace quarn::coordinates {
namespace {

constexpr int kMaxPrecision = 6;
constexpr int kMaxDigits = 5;
constexpr double kSquareM = 100000.0;
constexpr double kRowCycleM = 2000000.0;
constexpr double kZoneWidthDeg = 6.0;
constexpr double kBandHeightDeg = 8.0;
constexpr double kBandXHeightDeg = 12.0;
constexpr double kSouthernmostDeg = -80.0;
constexpr double kNorthernmostDeg = 84.0;
constexpr double kDegreesPerMetre = 9.013373419803436e-6;

constexpr std::string_view kBandLetters = "CDEFGHJKLMNPQRSTUVWX";
constexpr int kLastBand = 19;
// Indexed by zone mod 3.
constexpr std::string_view kColumnLetters[] = {"STUVWXYZ", "ABCDEFGH", "JKLMNPQR"};
constexpr std::string_view kRowLettersOddZone = "ABCDEFGHJKLMNPQRSTUV";
constexpr std::string_view kRowLettersEvenZone = "FGHJKLMNPQRSTUVABCDE";
// Lowest northing of each band (rounded down to 100 km), which places a row
// letter in the right 2,000 km cycle. Whole metres, so that the comparison
// with multiples of 100 km is exact.
constexpr long kBandMinNorthingM[] = {1100000, 2000000, 2800000, 3700000, 4600000, 5500000, 6400000,
                                      7300000, 8200000, 9100000, 0,       800000,  1700000, 2600000,
                                      3500000, 4400000, 5300000, 6200000, 7000000, 7900000};
constexpr int kFirstNorthernBand = 10;  // N

// The regular expression engine recurses once per character, so a long
// enough text would overflow the stack; no reference comes close to this.
constexpr size_t kMaxReferenceLength = 256;
const std::regex kReferencePattern(
    "^ *(0?[1-9]|[1-5][0-9]|60)([C-X]) *([A-Z][A-Z])? *([0-9]*)? *([0-9]*)? *$");

bool isSouthern(int band) { return band < kFirstNorthernBand; }

double bandSouthEdge(int band) { return kSouthernmostDeg + kBandHeightDeg * band; }

double bandNorthEdge(int band) {
  return bandSouthEdge(band) + (band == kLastBand ? kBandXHeightDeg : kBandHeightDeg);
}

double zoneWestEdge(int zone) { return zone * kZoneWidthDeg - 186.0; }

std::string_view columnLetters(int zone) { return kColumnLetters[zone % 3]; }

std::string_view rowLetters(int zone) {
  return zone % 2 == 1 ? kRowLettersOddZone : kRowLettersEvenZone;
}

long powerOfTen(int exponent) {
  long value = 1;
  for (int i = 0; i < exponent; ++i) {
    value *= 10;
  }
  return value;
}

std::string zeroPadded(long value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  }
  return text;
}

// The reference of `point` in the given zone and band, which need not contain
// it: the region walk labels samples just beyond a zone in that zone's grid.
std::string usngFormat(const LatLng& point, int zone, int band, int precision, UsngCache& cache) {
  std::string text = zeroPadded(zone, 2) + kBandLetters[static_cast<std::size_t>(band)];
  if (precision == 0) {
    return text;
  }
  const Eigen::Vector2d meters = cache.projection(zone, isSouthern(band)).latLngToMeters(point);
  if (!meters.allFinite()) {
    return {};
  }
  const double column = std::floor(meters.x() / kSquareM) - 1.0;
  if (column < 0.0 || column >= static_cast<double>(columnLetters(zone).size())) {
    return {};
  }
  int row = static_cast<int>(std::floor(std::fmod(meters.y(), kRowCycleM) / kSquareM));
  if (row < 0) {
    row += static_cast<int>(rowLetters(zone).size());
  }
  text += ' ';
  text += columnLetters(zone)[static_cast<size_t>(column)];
  text += rowLetters(zone)[static_cast<std::size_t>(row)];
  if (precision == 1) {
    return text;
  }
  const long divisor = powerOfTen(kMaxPrecision - precision);
  for (const double value : {meters.x(), meters.y()}) {
    // Truncated, not rounded: a reference names the south-west corner of its cell.
    const long withinSquareM = static_cast<long>(std::floor(std::fmod(value, kSquareM)));
    text += ' ';
    text += zeroPadded(withinSquareM / divisor, precision - 1);
  }
  return text;
}

int reject(int status, const char* message, const std::string& reference) {
  QUARN_LOG(log::LogLevel::WARNING) << message << reference;
  return status;
}

// Digits of one coordinate within its 100 km square: "234" stands for 23,400 m.
double digitsToMeters(std::string digits) {
  digits.resize(kMaxDigits, '0');
  return static_cast<double>(std::stol(digits));
}

// Validates `reference` and, when it is valid, replaces `corners` with the
// outline of its cell.
int usngParse(const std::string& reference, std::vector<LatLng>& corners, UsngCache& cache) {
  std::smatch match;
  if (reference.size() > kMaxReferenceLength ||
      !std::regex_match(reference, match, kReferencePattern)) {
    return reject(USNG_INVALID_STRING, "USNG invalid string: ", reference);
  }
  const int zone = std::stoi(match[1].str());
  const char bandLetter = match[2].str().front();
  const std::string square = match[3].str();
  std::string eastingDigits = match[4].str();
  std::string northingDigits = match[5].str();
  if (!eastingDigits.empty() && northingDigits.empty()) {
    northingDigits = eastingDigits.substr(eastingDigits.size() / 2);
    eastingDigits.resize(eastingDigits.size() / 2);
  }

  if (zone < 1 || zone > 60) {
    return reject(USNG_INVALID_ZONE, "USNG invalid zone: ", reference);
  }
  const size_t bandIndex = kBandLetters.find(bandLetter);
  if (bandIndex == std::string_view::npos) {
    return reject(USNG_INVALID_BAND, "USNG invalid band: ", reference);
  }
  const int band = static_cast<int>(bandIndex);
  if (!eastingDigits.empty() && square.empty()) {
    return reject(USNG_INVALID_SQUARE, "USNG invalid 100km sq id: ", reference);
  }
  if (eastingDigits.size() != northingDigits.size() ||
      eastingDigits.size() > static_cast<size_t>(kMaxDigits)) {
    return reject(USNG_INVALID_COORDINATES, "USNG invalid coordinates: ", reference);
  }

  const double west = zoneWestEdge(zone);
  const LatLng zoneSouthWest{bandSouthEdge(band), west};
  const LatLng zoneNorthEast{bandNorthEdge(band), west + kZoneWidthDeg};
  if (square.empty()) {
    corners = {zoneSouthWest,
               {zoneSouthWest.lat, zoneNorthEast.lng},
               zoneNorthEast,
               {zoneNorthEast.lat, zoneSouthWest.lng}};
    return USNG_VALID;
  }

  const size_t column = columnLetters(zone).find(square[0]);
  if (column == std::string_view::npos ||
      kRowLettersOddZone.find(square[1]) == std::string_view::npos) {
    return reject(USNG_INVALID_SQUARE, "USNG invalid 100km sq id: ", reference);
  }
  const double squareEastingM = (static_cast<double>(column) + 1.0) * kSquareM;
  long squareNorthingM = static_cast<long>(rowLetters(zone).find(square[1])) * 100000L;
  while (squareNorthingM < kBandMinNorthingM[band]) {
    squareNorthingM += 2000000L;
  }

  const ProjectedCoordinates& projection = cache.projection(zone, isSouthern(band));
  const double easting = squareEastingM + digitsToMeters(eastingDigits);
  const double northing = static_cast<double>(squareNorthingM) + digitsToMeters(northingDigits);
  const double cellM =
      static_cast<double>(powerOfTen(kMaxDigits - static_cast<int>(eastingDigits.size())));
  const std::vector<LatLng> cell = {
      projection.unitsToLatLng({easting, northing}),
      projection.unitsToLatLng({easting + cellM, northing}),
      projection.unitsToLatLng({easting + cellM, northing + cellM}),
      projection.unitsToLatLng({easting, northing + cellM}),
  };
  corners = clipPolygon(cell, zoneSouthWest, zoneNorthEast);
  return corners.empty() ? USNG_OUTSIDE_ZONE : USNG_VALID;
}

// Samples one zone column within one band from its south-west corner, one step
// at a time, up to and including the first sample beyond the east and north
// edges.
void sampleCells(int zone, int band, int precision, double stepLatDeg, double stepLngDeg,
                 const LatLng& southWest, const LatLng& northEast, UsngCache& cache,
                 std::set<std::string>& cells) {
  for (long i = 0;; ++i) {
    // From the start each time, so that rounding does not add up.
    const double lat = southWest.lat + static_cast<double>(i) * stepLatDeg;
    for (long j = 0;; ++j) {
      const double lng = southWest.lng + static_cast<double>(j) * stepLngDeg;
      std::string text = usngFormat({lat, lng}, zone, band, precision, cache);
      if (!text.empty()) {
        cells.insert(std::move(text));
      }
      if (lng > northEast.lng) {
        break;
      }
    }
    if (lat > northEast.lat) {
      break;
    }
  }
}

}  // namespace

UsngCache::UsngCache() = default;

UsngCache::~UsngCache() = default;

const ProjectedCoordinates& UsngCache::projection(int zone, bool southern) {
  if (!m_projections) {
    m_projections = std::make_unique<std::unordered_map<int, ProjectedCoordinates>>();
    m_projections->max_load_factor(1.0f);
  }
  const int key = southern ? -zone : zone;
  auto found = m_projections->find(key);
  if (found == m_projections->end()) {
    // The key in degrees is a latitude of the right hemisphere, well inside
    // the UTM limits.
    const LatLng onCentralMeridian{static_cast<double>(key), (zone - 31) * kZoneWidthDeg + 3.0};
    found = m_projections->try_emplace(key, onCentralMeridian, TransverseMercatorType::UTM).first;
  }
  return found->second;
}

std::string usngString(const LatLng& point) { return usngString(point, kMaxPrecision); }

std::string usngString(const LatLng& point, UsngCache& cache) {
  return usngString(point, kMaxPrecision, cache);
}

std::string usngString(const LatLng& point, std::uint8_t precision) {
  UsngCache cache;
  return usngString(point, precision, cache);
}

std::string usngString(const LatLng& point, std::uint8_t precision, UsngCache& cache) {
  if (!std::isfinite(point.lat) || !std::isfinite(point.lng) || point.lat < kSouthernmostDeg ||
      point.lat > kNorthernmostDeg) {
    return {};
  }
  const int band = std::min(
      static_cast<int>(std::floor((point.lat - kSouthernmostDeg) / kBandHeightDeg)), kLastBand);
  return usngFormat(point, detail::utmZone(point.lng), band,
                    std::min<int>(precision, kMaxPrecision), cache);
}

int usngCheckString(const std::string& reference, UsngCache& cache) {
  std::vector<LatLng> corners;
  return usngParse(reference, corners, cache);
}

std::vector<LatLng> usngCorners(const std::string& reference, UsngCache& cache) {
  std::vector<LatLng> corners;
  usngParse(reference, corners, cache);
  return corners;
}

std::shared_ptr<std::vector<std::string>> usngRegion(const LatLng& northEast,
                                                     const LatLng& southWest,
                                                     std::uint8_t precision, UsngCache& cache) {
  auto result = std::make_shared<std::vector<std::string>>();
  if (!std::isfinite(northEast.lat) || !std::isfinite(northEast.lng) ||
      !std::isfinite(southWest.lat) || !std::isfinite(southWest.lng)) {
    return result;
  }
  const int p = std::min<int>(precision, kMaxPrecision);
  const double west = southWest.lng;
  const double east = west < northEast.lng ? northEast.lng : northEast.lng + 360.0;
  const double south = std::min(northEast.lat, southWest.lat);
  const double north = std::max(northEast.lat, southWest.lat);
  // Half a cell edge, in degrees of latitude for both directions.
  const double stepLatDeg =
      p == 0 ? kBandHeightDeg
             : 0.5 * static_cast<double>(powerOfTen(kMaxPrecision - p)) * kDegreesPerMetre;
  const double stepLngDeg = p == 0 ? kZoneWidthDeg : stepLatDeg;

  const double firstColumnWest = std::floor(west / kZoneWidthDeg) * kZoneWidthDeg;
  const double firstBandSouth = std::floor(south / kBandHeightDeg) * kBandHeightDeg;
  std::set<std::string> cells;
  for (long k = 0;; ++k) {
    const double columnWest = firstColumnWest + static_cast<double>(k) * kZoneWidthDeg;
    if (columnWest > east) {
      break;
    }
    // Columns beyond the antimeridian are walked in the longitudes of the zone
    // they cover, so that every sample stays inside that zone and the rectangle.
    const double shift = 360.0 * std::floor((columnWest + 180.0) / 360.0);
    const int zone =
        static_cast<int>(std::lround((columnWest - shift + 180.0) / kZoneWidthDeg)) + 1;
    const double lngW = std::max(zoneWestEdge(zone), west - shift);
    const double lngE = std::min(zoneWestEdge(zone) + kZoneWidthDeg, east - shift);
    for (long b = 0;; ++b) {
      const double lat = firstBandSouth + static_cast<double>(b) * kBandHeightDeg;
      if (lat > north) {
        break;
      }
      if (lat < kSouthernmostDeg || lat > kNorthernmostDeg) {
        continue;
      }
      // Band X is 12 degrees tall, so the walk meets it twice; the set drops
      // the repeats.
      const int band = std::min(
          static_cast<int>(std::floor((lat - kSouthernmostDeg) / kBandHeightDeg)), kLastBand);
      const LatLng sampleSouthWest{std::max(bandSouthEdge(band), south), lngW};
      const LatLng sampleNorthEast{std::min(bandNorthEdge(band), north), lngE};
      sampleCells(zone, band, p, stepLatDeg, stepLngDeg, sampleSouthWest, sampleNorthEast, cache,
                  cells);
    }
  }
  result->assign(cells.begin(), cells.end());
  return result;
}

}  // namespace quarn::coordinates
