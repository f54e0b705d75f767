/*
 * Reads the raster's georeference while the reader is constructed and attaches a matching one to
 * each image read afterwards. The constructor turns GDAL's six coefficients and the WKT into a
 * pixel-to-units matrix, may move both into a UTM zone, and stores the pair in the implementation
 * object reached through impl(). The read methods let TiffReader fetch the pixels, then pass the
 * image and its window to geolocate, which derives that image's georeference from the stored one.
 */
#include "Common/imageio/include/imageio/GeoTiffReader.h"

#include <Eigen/Geometry>

#include <array>
#include <exception>
#include <iomanip>
#include <sstream>
#include <utility>

#include "Common/coordinates/Coordinates.h"
#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/src/geotiffReaderIo/detail/TiffReaderImpl.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"

namespace quarn::imageio {
namespace {

// The pixel axes become the straight lines from the top-left corner to the top-right and
// bottom-left corners in the UTM zone of the top-left corner.
std::pair<std::string, Eigen::Matrix3d> convertToUtm(const std::string& wkt,
                                                     const Eigen::Matrix3d& pxToUnits, long rows,
                                                     long cols) {
  const coordinates::Coordinates cs(wkt);
  const bool leftHanded = cs.isLeftHanded();
  // Corners are (column, row) positions on the outer pixel edges, so the far ones lie at cols and
  // rows, not at cols - 1 and rows - 1.
  const std::array<Eigen::Vector2d, 3> corners = {
      Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(cols, 0.0), Eigen::Vector2d(0.0, rows)};
  std::array<coordinates::LatLng, 3> latLngs;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Eigen::Vector3d h = pxToUnits * corners[i].homogeneous();
    Eigen::Vector2d p = h.head<2>() / h.z();
    if (leftHanded) {
      std::swap(p.x(), p.y());
    }
    latLngs[i] = cs.unitsToLatLng(p);
  }
  // The other two corners are projected in the zone picked from the first, even where the raster
  // reaches past it, so that the differences below are taken in one plane.
  const coordinates::ProjectedCoordinates utm(latLngs[0], coordinates::TransverseMercatorType::UTM);
  const Eigen::Vector2d o = utm.latLngToUnits(latLngs[0]);
  const Eigen::Vector2d q = utm.latLngToUnits(latLngs[1]);
  const Eigen::Vector2d r = utm.latLngToUnits(latLngs[2]);
  Eigen::Matrix3d converted = Eigen::Matrix3d::Identity();
  // An edge divided by its pixel count is the step per pixel: a top edge of (500, 10) over 1000
  // columns gives (0.5, 0.01). The fourth corner takes no part and lands where the two edges put
  // it.
  converted.block<2, 1>(0, 0) = (q - o) / static_cast<double>(cols);
  converted.block<2, 1>(0, 1) = (r - o) / static_cast<double>(rows);
  converted.block<2, 1>(0, 2) = o;
  return {utm.getWkt(false), converted};
}

}  // namespace

GeoTiffReader::GeoTiffReader(std::string path, bool verbose, bool convertUnsupportedProjection,
                             OpenMode mode)
    : TiffReader(std::move(path), verbose, mode) {
  Impl& d = impl();
  double g[6] = {};
  if (d.dataset->GetGeoTransform(g) != CE_None) {
    throw FormatError("Couldn't read geographic transformation from " + d.path);
  }
  Eigen::Matrix3d pxToUnits;
  // GDAL puts each origin before its two steps, whereas the matrix needs it in the last column.
  // With g = {500000, 0.5, 0, 4000000, 0, -0.5}, column 10 and row 20 map to (500005, 3999990).
  pxToUnits << g[1], g[2], g[0], g[4], g[5], g[3], 0.0, 0.0, 1.0;

  const char* projection = d.dataset->GetProjectionRef();
  // A std::string must not be built from a null pointer, so a missing projection becomes an empty
  // WKT, which is an error only when conversion is requested.
  std::string wkt = projection != nullptr ? projection : "";
  if (wkt.empty()) {
    QUARN_LOG(log::LogLevel::INFO) << "Reading GeoTIFF " << d.path << " without any WKT";
  }
  const long rasterRows = rows();
  const long rasterCols = cols();
  if (d.verbose) {
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Loading GeoTIFF: " << d.path << " ("
        << utils::bytesToHuman(filesystem::fileSize(d.path)) << ") " << rasterCols << "x"
        << rasterRows << " " << (blockSize().first == rasterCols ? "stripy" : "blocky");
    QUARN_LOG(log::LogLevel::NOTICE) << "Input WKT: " << wkt;
    std::ostringstream coefficients;
    // The classic locale keeps the decimal point a point, whatever the global locale is.
    coefficients.imbue(std::locale::classic());
    coefficients << std::setprecision(15);
    // Eigen's single index follows its column-major storage, so the matrix is printed column by
    // column: g[1] g[4] 0 g[2] g[5] 0 g[0] g[3] 1.
    for (Eigen::Index i = 0; i < pxToUnits.size(); ++i) {
      coefficients << (i == 0 ? "" : " ") << pxToUnits(i);
    }
    QUARN_LOG(log::LogLevel::NOTICE) << "Input transformation Matrix: " << coefficients.str();
  }
  if (convertUnsupportedProjection) {
    if (wkt.empty()) {
      throw FormatError("Couldn't read geographic projection from " + d.path);
    }
    if (!coordinates::ProjectedCoordinates::isSupportedStr(wkt)) {
      // The assignment below overwrites wkt, and the log line still needs the text from the file.
      const std::string fileWkt = wkt;
      try {
        std::tie(wkt, pxToUnits) = convertToUtm(fileWkt, pxToUnits, rasterRows, rasterCols);
      } catch (const std::exception& e) {
        // The coordinates library refuses a system or corner it cannot convert; that is a
        // georeference the file should not have.
        throw FormatError("Couldn't convert the geographic projection of " + d.path + ": " +
                          e.what());
      }
      if (d.verbose) {
        QUARN_LOG(log::LogLevel::NOTICE)
            << "Projection in " << d.path << " is not supported. Converted from " << fileWkt;
      }
    }
  }
  d.geoImageTransformUnits =
      geoimage::GeoImageTransformUnits(wkt, pxToUnits, rasterRows, rasterCols);
}

GeoTiffReader::~GeoTiffReader() = default;

const geoimage::GeoImageTransformUnits& GeoTiffReader::getGeoImageTransformUnits() const {
  return impl().geoImageTransformUnits;
}

geoimage::GeoImageTransform GeoTiffReader::getGeoImageTransform() const {
  return geoimage::GeoImageTransform(impl().geoImageTransformUnits);
}

std::unique_ptr<geoimage::GeolocatedImage> GeoTiffReader::readFull() const {
  return geolocate(TiffReader::readFull(), 0, 0, rows(), cols());
}

std::unique_ptr<geoimage::GeolocatedImage> GeoTiffReader::read(long top, long left, long height,
                                                               long width, double scale) const {
  // The window is in full-resolution pixels. geolocate gets no scale because it works out the real
  // one from the size of the returned image.
  return geolocate(TiffReader::read(top, left, height, width, scale), top, left, height, width);
}

std::unique_ptr<geoimage::GeolocatedImage> GeoTiffReader::readStored(long top, long left,
                                                                     long height, long width,
                                                                     double scale) const {
  return geolocate(TiffReader::readStored(top, left, height, width, scale), top, left, height,
                   width);
}

std::unique_ptr<geoimage::GeolocatedImage> GeoTiffReader::readInterleavedRgbaStoredInInt32(
    long top, long left, long height, long width, double scale) const {
  return geolocate(TiffReader::readInterleavedRgbaStoredInInt32(top, left, height, width, scale),
                   top, left, height, width);
}

std::unique_ptr<geoimage::GeolocatedImage> GeoTiffReader::geolocate(
    std::unique_ptr<image::ImageBase> image, long top, long left, long height, long width) const {
  if (!image) {
    return nullptr;
  }
  const long rows = image->rows();
  const long cols = image->cols();
  // Both sizes are divisors below, so an image without pixels ends as null, like a missing one.
  if (rows < 1 || cols < 1) {
    return nullptr;
  }
  // GDAL spreads the window evenly over the output, whose size is rounded from the scale:
  // each axis's pixel is the window's length over the output's, which for a small raster
  // may differ from the scale by a good part of a pixel.
  const geoimage::GeoImageTransformUnits& units = impl().geoImageTransformUnits;
  // Only the window's offset goes in here; the scale stays 1.0 because each axis gets its own
  // factor next.
  Eigen::Matrix3d pxToUnits =
      geoimage::transformPxToUnitsMatrix(units.getPxToUnitsMatrix(), top, left, 1.0);
  // A window 1001 pixels wide read into 250 columns gives 4.004, not 4. The origin column of the
  // matrix is left alone, so the window's top-left corner stays in place.
  pxToUnits.block<2, 1>(0, 0) *= static_cast<double>(width) / static_cast<double>(cols);
  pxToUnits.block<2, 1>(0, 1) *= static_cast<double>(height) / static_cast<double>(rows);
  // The new georeference carries the output's size, not the window's, and rows and cols were taken
  // before the image is moved away.
  return std::make_unique<geoimage::GeolocatedImage>(
      std::move(image), geoimage::GeoImageTransformUnits(units.getWkt(), pxToUnits, rows, cols));
}

}  // namespace quarn::imageio
