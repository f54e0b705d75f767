/*
 * Loads and saves whole TIFF and GeoTIFF images in single calls. Where a reader or writer is used,
 * its exceptions end as an ERROR log line and a null or false result. The GeoTIFF saves all lead
 * to the overload that takes WKT text and a pixel-to-world matrix, which writes the image in one
 * piece and then flushes. The BigTIFF test stands apart and looks only at the first bytes of a
 * file.
 */
#include "Common/imageio/include/imageio/TiffFiles.h"

#include <exception>
#include <fstream>

#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/utils/Log.h"
#include "Velmora/sys/File.h"

namespace quarn::imageio {
namespace {

// The writer flushes again when it is destroyed; a failed write must not leave a file.
bool writeWhole(TiffWriter& writer, const image::ImageBase& image) {
  if (!writer.write(image, 0, 0)) {
    // This has to happen here, while the writer still exists: the callers hold it as a local, so
    // it is destroyed as soon as they return the false result.
    writer.markSuppressOnClose();
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<image::ImageBase> loadImageTiff(const std::string& path, bool verbose) {
  try {
    return TiffReader(path, verbose).readFull();
  } catch (const std::exception& e) {
    QUARN_LOG(log::LogLevel::ERROR) << e.what();
  }
  return nullptr;
}

std::unique_ptr<geoimage::GeolocatedImage> loadImageGeoTiff(const std::string& path, bool verbose) {
  try {
    return GeoTiffReader(path, verbose, true).readFull();
  } catch (const std::exception& e) {
    QUARN_LOG(log::LogLevel::ERROR) << e.what();
  }
  return nullptr;
}

bool saveImageTiff(const image::ImageBase& image, const std::string& path, bool bigTiff) {
  try {
    TiffWriterOptions options;
    options.bigTiff = bigTiff;
    TiffWriter writer(path, image.rows(), image.cols(), image.bands(), image.storageType(),
                      options);
    return writeWhole(writer, image);
  } catch (const std::exception& e) {
    QUARN_LOG(log::LogLevel::ERROR) << e.what();
  }
  return false;
}

bool saveImageGeoTiff(const image::ImageBase& image, const std::string& path,
                      const std::string& wkt, const Eigen::Matrix3d& pxToWorld, bool bigTiff,
                      TiffCompression compression) {
  try {
    TiffWriterOptions options;
    options.bigTiff = bigTiff;
    options.compression = compression;
    GeoTiffWriter writer(path, wkt, pxToWorld, image.rows(), image.cols(), image.bands(),
                         image.storageType(), options);
    // The flush runs only after a successful write, and its result counts too: a save whose pixels
    // were accepted but whose flush fails returns false.
    return writeWhole(writer, image) && writer.flush(true, true);
  } catch (const std::exception& e) {
    QUARN_LOG(log::LogLevel::ERROR) << e.what();
  }
  return false;
}

bool saveImageGeoTiff(const geoimage::GeolocatedImage& image, const std::string& path, bool bigTiff,
                      TiffCompression compression) {
  // Tested before getImage() is used below, so an empty image ends in a log line and false, with
  // no file opened for writing.
  if (image.getImagePtr() == nullptr) {
    QUARN_LOG(log::LogLevel::ERROR) << "Cannot save empty image";
    return false;
  }
  const geoimage::GeoImageTransformUnits& transform = image.getGeoImageTransform();
  return saveImageGeoTiff(image.getImage(), path, transform.getWkt(),
                          transform.getPxToUnitsMatrix(), bigTiff, compression);
}

bool saveImageGeoTiff(const image::ImageBase& image, const std::string& path,
                      const Eigen::Matrix3d& pxToWorld,
                      const coordinates::ProjectedCoordinates& coordinates, bool bigTiff,
                      TiffCompression compression) {
  return saveImageGeoTiff(image, path, coordinates.getWkt(false), pxToWorld, bigTiff, compression);
}

bool isBigTIFF(const std::string& path) {
  std::ifstream stream = velmora::sys::file::ifstream(velmora::sys::file::Path(path),
                                                      std::ios_base::in | std::ios_base::binary);
  unsigned char header[4] = {};
  // A file that cannot be opened or holds fewer than four bytes fails this read and counts as not
  // BigTIFF.
  if (!stream.read(reinterpret_cast<char*>(header), 4)) {
    return false;
  }
  // The first two bytes name the byte order, II for little-endian and MM for big-endian, and the
  // next two hold the version, 43 (0x2B) for BigTIFF. The bytes 49 49 2B 00 therefore give true,
  // while 49 49 2A 00, a classic TIFF with version 42, gives false.
  const bool marker =
      (header[0] == 'I' && header[1] == 'I') || (header[0] == 'M' && header[1] == 'M');
  const bool version =
      (header[2] == 0x00 && header[3] == 0x2B) || (header[2] == 0x2B && header[3] == 0x00);
  return marker && version;
}

}  // namespace quarn::imageio
