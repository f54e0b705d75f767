#pragma once

#include <Eigen/Core>

#include <string>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/imageio/include/imageio/TiffWriter.h"

namespace quarn::imageio {

// A TiffWriter whose file carries a coordinate system and the pixel-to-world matrix mapping
// (column, row, 1) to (x, y, 1) (its third row is not stored).
class GeoTiffWriter : public TiffWriter {
 public:
  // Throws FileAccessError "Cannot set GeoTIFF data for " + path when GDAL refuses the WKT or
  // the transform.
  GeoTiffWriter(std::string path, const std::string& wkt, const Eigen::Matrix3d& pxToWorld,
                long rows, long cols, const std::vector<image::Band>& bands,
                image::StorageType storageType, const TiffWriterOptions& options);
  GeoTiffWriter(std::string path, const geoimage::GeoImageTransformUnits& transform,
                const std::vector<image::Band>& bands, image::StorageType storageType,
                const TiffWriterOptions& options);
  GeoTiffWriter(std::string path, const Eigen::Matrix3d& pxToWorld,
                const coordinates::ProjectedCoordinates& coordinates, long rows, long cols,
                const std::vector<image::Band>& bands, image::StorageType storageType,
                const TiffWriterOptions& options);
  ~GeoTiffWriter() override;
};

}  // namespace quarn::imageio
