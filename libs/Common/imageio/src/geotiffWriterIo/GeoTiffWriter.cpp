/*
 * Creates a TIFF and adds its georeferencing: a coordinate system as WKT and the pixel-to-world
 * transform. Two of the constructors only take WKT, matrix and size from their arguments and
 * delegate to the remaining one, which lets the TiffWriter base create the file and then tags the
 * open dataset. A step that fails is logged and then thrown.
 */
#include "Common/imageio/include/imageio/GeoTiffWriter.h"

#include <utility>

#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/src/geotiffWriterIo/detail/TiffWriterImpl.h"
#include "Common/utils/Log.h"

namespace quarn::imageio {

GeoTiffWriter::GeoTiffWriter(std::string path, const std::string& wkt,
                             const Eigen::Matrix3d& pxToWorld, long rows, long cols,
                             const std::vector<image::Band>& bands, image::StorageType storageType,
                             const TiffWriterOptions& options)
    : TiffWriter(std::move(path), rows, cols, bands, storageType, options) {
  Impl& d = impl();
  bool ok = d.dataset->SetProjection(wkt.c_str()) != CE_Failure;
  if (!ok) {
    QUARN_LOG(log::LogLevel::ERROR) << "Cannot set projection WKT " << wkt;
  } else {
    // GDAL wants offset, step per column and step per row, first for x and then for y, while the
    // matrix multiplies (column, row, 1). Half-unit pixels with their origin at (1000, 2000) and y
    // falling by row give {1000, 0.5, 0, 2000, 0, -0.5}.
    double geoTransform[6] = {pxToWorld(0, 2), pxToWorld(0, 0), pxToWorld(0, 1),
                              pxToWorld(1, 2), pxToWorld(1, 0), pxToWorld(1, 1)};
    ok = d.dataset->SetGeoTransform(geoTransform) != CE_Failure;
    if (!ok) {
      QUARN_LOG(log::LogLevel::ERROR) << "Cannot set transformation for " << d.path;
    }
  }
  if (!ok) {
    // The base is complete by now, so its destructor still runs and closes the dataset.
    throw FileAccessError("Cannot set GeoTIFF data for " + d.path);
  }
}

GeoTiffWriter::GeoTiffWriter(std::string path, const geoimage::GeoImageTransformUnits& transform,
                             const std::vector<image::Band>& bands, image::StorageType storageType,
                             const TiffWriterOptions& options)
    : GeoTiffWriter(std::move(path), transform.getWkt(), transform.getPxToUnitsMatrix(),
                    transform.rows(), transform.cols(), bands, storageType, options) {}

GeoTiffWriter::GeoTiffWriter(std::string path, const Eigen::Matrix3d& pxToWorld,
                             const coordinates::ProjectedCoordinates& coordinates, long rows,
                             long cols, const std::vector<image::Band>& bands,
                             image::StorageType storageType, const TiffWriterOptions& options)
    : GeoTiffWriter(std::move(path), coordinates.getWkt(false), pxToWorld, rows, cols, bands,
                    storageType, options) {}

GeoTiffWriter::~GeoTiffWriter() = default;

}  // namespace quarn::imageio
