#pragma once

#include <Eigen/Core>

#include <string>
#include <vector>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/image/Band.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"

namespace quarn::imageio::testing {

// North-up 0.5 m pixels of WGS 84 / UTM 32N with the corner (0, 0) at (500000, 5200000).
Eigen::Matrix3d utmPxToUnits();
geoimage::GeoImageTransformUnits utmGeoreference(long rows, long cols);

// An image whose layer l has band type types[l] and pixel (r, c) value(l, r, c).
template <typename T, typename Value>
image::Image<T> makeImage(const std::vector<image::BandType>& types, long rows, long cols,
                          Value value) {
  image::Image<T> result;
  result.allocate(types.size(), rows, cols, true, T(0));
  for (std::size_t l = 0; l < types.size(); ++l) {
    result.layers[l].band.type = types[l];
    for (long r = 0; r < rows; ++r) {
      for (long c = 0; c < cols; ++c) {
        result.layers[l].data(r, c) = static_cast<T>(value(l, r, c));
      }
    }
  }
  return result;
}

// Writes the image as a GeoTIFF of utmGeoreference through the system's writer.
void writeGeoRaster(const std::string& path, const image::ImageBase& image,
                    const TiffWriterOptions& options = {});

// Declares the no-data value on every band of an existing raster.
void setNoDataValue(const std::string& path, double noData);

}  // namespace quarn::imageio::testing
