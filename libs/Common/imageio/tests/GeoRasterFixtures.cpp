/*
 * Writes georeferenced rasters for tests through GeoTiffWriter and sets their no-data value
 * through GDAL. The georeference is built from the size of the image being written, so the two
 * agree.
 */
#include "Common/imageio/tests/GeoRasterFixtures.h"

#include <gtest/gtest.h>

#include "Common/imageio/testing/TestRasters.h"

namespace quarn::imageio::testing {

// Column c and row r map to (500000 + 0.5 c, 5200000 - 0.5 r); the minus sign puts north at the
// top.
Eigen::Matrix3d utmPxToUnits() {
  return (Eigen::Matrix3d() << 0.5, 0.0, 500000.0, 0.0, -0.5, 5200000.0, 0.0, 0.0, 1.0).finished();
}

geoimage::GeoImageTransformUnits utmGeoreference(long rows, long cols) {
  return geoimage::GeoImageTransformUnits("EPSG:32632", utmPxToUnits(), rows, cols);
}

void writeGeoRaster(const std::string& path, const image::ImageBase& image,
                    const TiffWriterOptions& options) {
  GeoTiffWriter writer(path, utmGeoreference(image.rows(), image.cols()), image.bands(),
                       image.storageType(), options);
  // A fatal failure leaves only this helper, so the calling test goes on.
  ASSERT_TRUE(writer.write(image, 0, 0));
}

void setNoDataValue(const std::string& path, double noData) {
  const GdalDatasetPtr dataset = openDataset(path, true);
  ASSERT_NE(dataset, nullptr);
  // GDAL numbers bands from 1, hence the inclusive upper bound.
  for (int b = 1; b <= dataset->GetRasterCount(); ++b) {
    ASSERT_EQ(dataset->GetRasterBand(b)->SetNoDataValue(noData), CE_None);
  }
}

}  // namespace quarn::imageio::testing
