/*
 * Turns a box given by two latitude/longitude corners into a pixel window with a reduction scale,
 * and reads that window through a GeoTiffReader. computeBoundingBox clamps the box to the raster
 * and finds the window; the createInfo methods then replace its provisional scale with one derived
 * from a size, a pixel budget or a zoom. After each scale change checkValidity settles the verdict
 * stored in the ReadInfo, and the read methods return null unless that verdict is Valid.
 */
#include "Common/imageio/include/imageio/GeoTiffReaderByLocation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <utility>

namespace quarn::imageio {
namespace {

using ValidInfo = GeoTiffReaderByLocation::ValidInfo;
using ReadInfo = GeoTiffReaderByLocation::ReadInfo;

// Strips wider than this are read whole by GDAL, so the full resolution is not offered.
constexpr long kWidestStripForFullResolution = 32768;
constexpr double kEarthCircumferenceM = 40075016.68557849;
constexpr double kRadiansPerDegree = 0.017453292519943295;
// The reader refuses reads below this scale, and the output sizes would not be representable.
constexpr double kSmallestReadScale = 0.01;
// 2^63: from here on a scale cannot be held as an unsigned 64-bit count.
constexpr double kLargestCountableScale = 9223372036854775808.0;

// Infinite coordinates pass this test, since clamping can still bring them to the raster's bounds;
// NaN cannot be clamped.
bool isNumber(const coordinates::LatLng& position) {
  return !std::isnan(position.lat) && !std::isnan(position.lng);
}

// The largest power of two not above the scale truncated to an integer; 0 below 1.
double powerOfTwoBelow(double scale) {
  // The negated comparison also sends NaN here, which must not reach the integer conversion below.
  if (!(scale >= 1.0)) {
    return 0.0;
  }
  if (scale >= kLargestCountableScale) {
    return kLargestCountableScale;
  }
  const auto count = static_cast<std::uint64_t>(scale);
  std::uint64_t power = 1;
  // Comparing with half the count keeps the doubling from passing the count or overflowing. A
  // scale of 6.7 gives count 6, and power goes 1, 2, 4 and stops because 4 is above 3.
  while (power <= count / 2) {
    power *= 2;
  }
  return static_cast<double>(power);
}

std::pair<long, long> outputSize(const ReadInfo& info) {
  // The zero that powerOfTwoBelow returns for scales under 1 ends here as an empty size, as does
  // NaN.
  if (!(info.scaleFactor >= kSmallestReadScale)) {
    return {0, 0};
  }
  return TiffReader::finalImageRowsCols(info.height, info.width, info.scaleFactor);
}

const char* validityText(ValidInfo validity) {
  switch (validity) {
    case ValidInfo::Uninit:
      return "Uninit";
    case ValidInfo::Valid:
      return "Valid";
    case ValidInfo::Invalid_input:
      return "Invalid_input";
    case ValidInfo::Out_of_Image:
      return "Out_of_Image";
    case ValidInfo::Empty_output:
      return "Empty_output";
  }
  return "";
}

}  // namespace

// The reader is opened quietly and with projection conversion on, so a file without a WKT makes
// this constructor throw. m_reader and m_geoTransform are each initialised from the member before
// them, so the declaration order must stay as listed here.
GeoTiffReaderByLocation::GeoTiffReaderByLocation(const std::string& path, bool powerOfTwoScale,
                                                 double minScaleFactor)
    : m_ownedReader(std::make_unique<GeoTiffReader>(path, false, true)),
      m_reader(m_ownedReader.get()),
      m_geoTransform(m_reader->getGeoImageTransform()),
      m_powerOfTwoScale(powerOfTwoScale),
      m_minScaleFactor(minScaleFactor) {
  initializeMinScaleFactor();
}

// The reader is borrowed, not owned, and must outlive this object.
GeoTiffReaderByLocation::GeoTiffReaderByLocation(const GeoTiffReader& reader, bool powerOfTwoScale,
                                                 double minScaleFactor)
    : m_reader(&reader),
      m_geoTransform(reader.getGeoImageTransform()),
      m_powerOfTwoScale(powerOfTwoScale),
      m_minScaleFactor(minScaleFactor) {
  initializeMinScaleFactor();
}

GeoTiffReaderByLocation::~GeoTiffReaderByLocation() = default;

const GeoTiffReader& GeoTiffReaderByLocation::getGeoTiffReader() const { return *m_reader; }

const geoimage::GeoImageTransform& GeoTiffReaderByLocation::geoTransform() const {
  return m_geoTransform;
}

void GeoTiffReaderByLocation::initializeMinScaleFactor() {
  // Written to also replace NaN.
  if (!(m_minScaleFactor > 0.0)) {
    // A minimum of zero, below zero or NaN means "choose one": a striped raster 40000 columns wide
    // gets 2.0, while a blocky one of that width gets 1.0.
    m_minScaleFactor =
        m_reader->isBlocky() || m_reader->cols() <= kWidestStripForFullResolution ? 1.0 : 2.0;
  }
}

void GeoTiffReaderByLocation::setScale(ReadInfo& info, double requested) const {
  // std::max keeps the minimum when the request is NaN.
  const double scale = std::max(m_minScaleFactor, requested);
  // Rounding goes down, so a request of 6.7 reads at scale 4 and yields more pixels than asked
  // for. The gsd is computed from the rounded scale to match what is read.
  info.scaleFactor = m_powerOfTwoScale ? powerOfTwoBelow(scale) : scale;
  info.gsd = m_geoTransform.gsdMeters() * info.scaleFactor;
}

GeoTiffReaderByLocation::ValidInfo GeoTiffReaderByLocation::checkValidity(
    const ReadInfo& info) const {
  // An earlier failure is kept, Empty_output included, so a later change of scale cannot turn a
  // rejected box into a valid one.
  if (info.validity != ValidInfo::Uninit && info.validity != ValidInfo::Valid) {
    return info.validity;
  }
  const auto [rows, cols] = outputSize(info);
  return rows >= 1 && cols >= 1 ? ValidInfo::Valid : ValidInfo::Empty_output;
}

GeoTiffReaderByLocation::ValidInfo GeoTiffReaderByLocation::constrainToBoundingBox(
    coordinates::LatLng& a, coordinates::LatLng& b) const {
  if (!isNumber(a) || !isNumber(b)) {
    return ValidInfo::Invalid_input;
  }
  // The limits start beyond the values they are compared with, so the corners replace them. The
  // result is the box around the raster's four corners, which is larger than the raster itself
  // when that is rotated against north.
  double maxLat = -90.0;
  double minLat = 90.0;
  double maxLng = -200.0;
  double minLng = 200.0;
  const auto rows = static_cast<double>(m_geoTransform.rows());
  const auto cols = static_cast<double>(m_geoTransform.cols());
  for (const double row : {0.0, rows}) {
    for (const double col : {0.0, cols}) {
      const coordinates::LatLng corner = m_geoTransform.pixelToLatLng(row, col);
      maxLat = std::max(maxLat, corner.lat);
      minLat = std::min(minLat, corner.lat);
      maxLng = std::max(maxLng, corner.lng);
      minLng = std::min(minLng, corner.lng);
    }
  }
  for (coordinates::LatLng* position : {&a, &b}) {
    position->lat = std::clamp(position->lat, minLat, maxLat);
    position->lng = std::clamp(position->lng, minLng, maxLng);
  }
  // Two positions beyond the same side are clamped onto one edge: with a raster from 45 to 46
  // degrees, latitudes 48 and 50 both become 46. A box without extent ends the same way. Uninit
  // means no objection so far and leaves the verdict to checkValidity.
  return a.lat == b.lat || a.lng == b.lng ? ValidInfo::Out_of_Image : ValidInfo::Uninit;
}

ReadInfo GeoTiffReaderByLocation::computeBoundingBox(coordinates::LatLng a,
                                                     coordinates::LatLng b) const {
  ReadInfo info;
  info.validity = constrainToBoundingBox(a, b);
  if (info.validity != ValidInfo::Invalid_input) {
    const long rows = m_geoTransform.rows();
    const long cols = m_geoTransform.cols();
    long minCol = cols;
    long minRow = rows;
    long maxCol = 0;
    long maxRow = 0;
    bool first = true;
    // All four corners are converted because the pixel axes may be turned against north, so a and
    // b alone need not hold the extremes.
    for (const coordinates::LatLng& corner :
         {a, b, coordinates::LatLng{a.lat, b.lng}, coordinates::LatLng{b.lat, a.lng}}) {
      const auto [col, row] = m_geoTransform.latLngToPixel(corner);
      minCol = std::min(minCol, col);
      minRow = std::min(minRow, row);
      // Starting from the first corner instead of 0 lets the maximum stay negative for a box left
      // of or above the raster.
      maxCol = first ? col : std::max(maxCol, col);
      maxRow = first ? row : std::max(maxRow, row);
      first = false;
    }
    if (maxRow < 1 || minRow >= rows - 1 || maxCol < 1 || minCol >= cols - 1) {
      info.validity = ValidInfo::Out_of_Image;
    }
    // The maxima are exclusive ends and may reach cols and rows, the minima only the last pixel.
    // With 1000 columns, a box from column 900 to 1200 becomes left 900 and width 100.
    minCol = std::clamp(minCol, 0L, cols - 1);
    minRow = std::clamp(minRow, 0L, rows - 1);
    maxCol = std::clamp(maxCol, 0L, cols);
    maxRow = std::clamp(maxRow, 0L, rows);
    info.top = minRow;
    info.left = minCol;
    info.height = maxRow - minRow;
    info.width = maxCol - minCol;
  }
  // A provisional scale, so that the result is complete by itself; callers that derive their own
  // overwrite it.
  setScale(info, std::max(m_minScaleFactor, 1.0));
  info.validity = checkValidity(info);
  return info;
}

ReadInfo GeoTiffReaderByLocation::readInfo(coordinates::LatLng a, coordinates::LatLng b, long rows,
                                           long cols, double maxMPx) const {
  ReadInfo info = computeBoundingBox(a, b);
  double scale = 1.0;
  // A positive budget takes precedence over rows and cols. The square root spreads the reduction
  // over both axes: a window of 8000 by 4000 pixels with a budget of 2 gives sqrt(32 / 2) = 4,
  // hence 2000 by 1000.
  if (maxMPx > 0.0) {
    const std::int64_t pixels = info.height * info.width;
    scale = std::sqrt(static_cast<double>(pixels) / 1e6 / maxMPx);
  } else if (rows < 1 || cols < 1) {
    info.validity = ValidInfo::Invalid_input;
  } else {
    // The axis that needs the stronger reduction decides: a window of 4000 rows by 6000 columns
    // requested as 1000 by 1000 gets scale 6, before the minimum and the rounding in setScale.
    scale = std::max(static_cast<double>(info.height) / static_cast<double>(rows),
                     static_cast<double>(info.width) / static_cast<double>(cols));
  }
  setScale(info, scale);
  info.validity = checkValidity(info);
  return info;
}

ReadInfo GeoTiffReaderByLocation::createInfoFromZoom(const coordinates::LatLng& a,
                                                     const coordinates::LatLng& b, double zoom,
                                                     unsigned long tileSize) const {
  ReadInfo info = computeBoundingBox(a, b);
  // A tile size of 0 would ask for an infinite scale; a NaN zoom for none.
  if (!(zoom >= 0.0) || tileSize == 0) {
    // The scale is still computed below, but checkValidity keeps this verdict, so the window is
    // not read.
    info.validity = ValidInfo::Invalid_input;
  }
  // The whole equator spans one tile at zoom 0, and each zoom step halves the pixel: a tile size
  // of 256 gives about 156543 m at zoom 0 and 0.6 m at zoom 18.
  double metresPerMapPixel =
      kEarthCircumferenceM / (static_cast<double>(tileSize) * std::pow(2.0, zoom));
  metresPerMapPixel /= std::cos(m_geoTransform.centerLatLng().lat * kRadiansPerDegree);
  setScale(info, metresPerMapPixel / m_geoTransform.gsdMeters());
  info.validity = checkValidity(info);
  return info;
}

ReadInfo GeoTiffReaderByLocation::createInfoFromMinSize(const coordinates::LatLng& a,
                                                        const coordinates::LatLng& b, long rows,
                                                        long cols) const {
  // The zero budget selects the branch that uses rows and cols.
  return readInfo(a, b, rows, cols, 0.0);
}

ReadInfo GeoTiffReaderByLocation::createInfoFromMaxMPx(const coordinates::LatLng& a,
                                                       const coordinates::LatLng& b,
                                                       double maxMPx) const {
  // With rows and cols at zero, a budget that is not positive ends as Invalid_input.
  return readInfo(a, b, 0, 0, maxMPx);
}

ReadInfo GeoTiffReaderByLocation::createInfoFromMaxMPx(double maxMPx) const {
  // The box spans the globe, so clamping cuts it down to the bounds of the raster's own corners.
  return readInfo({90.0, 180.0}, {-90.0, -180.0}, 0, 0, maxMPx);
}

// The window is taken as given and not clamped, so the caller must keep it within the raster. A
// failure passed as validity is kept; Uninit and Valid are judged anew by the output size.
ReadInfo GeoTiffReaderByLocation::makeReadInfo(long top, long left, long height, long width,
                                               double scale, ValidInfo validity) const {
  ReadInfo info;
  info.top = top;
  info.left = left;
  info.height = height;
  info.width = width;
  info.validity = validity;
  setScale(info, scale);
  info.validity = checkValidity(info);
  return info;
}

bool GeoTiffReaderByLocation::isReadInfoFullSize(const ReadInfo& info) const {
  return info.top == 0 && info.left == 0 && info.height == m_geoTransform.rows() &&
         info.width == m_geoTransform.cols();
}

bool GeoTiffReaderByLocation::isReadInfoMinGsd(const ReadInfo& info) const {
  // The exact comparison works because setScale hands on 1.0 unchanged, with or without rounding
  // to a power of two.
  return info.scaleFactor == 1.0;
}

// Shared edges count as contained: rows 0 to 100 contain rows 50 to 100. Scale and validity are
// not compared.
bool GeoTiffReaderByLocation::contains(const ReadInfo& outer, const ReadInfo& inner) {
  return outer.top <= inner.top && outer.left <= inner.left &&
         outer.top + outer.height >= inner.top + inner.height &&
         outer.left + outer.width >= inner.left + inner.width;
}

std::string GeoTiffReaderByLocation::dumpReadInfo(const ReadInfo& info) {
  // The output size is not stored in the ReadInfo, so it is worked out again from the window and
  // scale, even for a rejected one.
  const auto [rows, cols] = outputSize(info);
  std::ostringstream text;
  text << "validity:    " << validityText(info.validity) << "\n"
       << "top:         " << info.top << "\n"
       << "left:        " << info.left << "\n"
       << "height:      " << info.height << "\n"
       << "width:       " << info.width << "\n"
       << "scaleFactor: " << info.scaleFactor << "\n"
       << "gsd:         " << info.gsd << "\n"
       << "rows:        " << rows << "\n"
       << "cols:        " << cols << "\n";
  return text.str();
}

std::unique_ptr<geoimage::GeolocatedImage> GeoTiffReaderByLocation::read(
    const ReadInfo& info) const {
  // Uninit is refused too, so a ReadInfo filled in by hand has to be marked Valid or built by
  // makeReadInfo.
  if (info.validity != ValidInfo::Valid) {
    return nullptr;
  }
  return m_reader->read(info.top, info.left, info.height, info.width, info.scaleFactor);
}

std::unique_ptr<geoimage::GeolocatedImage>
GeoTiffReaderByLocation::readInterleavedRgbaStoredInInt32(const ReadInfo& info) const {
  if (info.validity != ValidInfo::Valid) {
    return nullptr;
  }
  return m_reader->readInterleavedRgbaStoredInInt32(info.top, info.left, info.height, info.width,
                                                    info.scaleFactor);
}

}  // namespace quarn::imageio
