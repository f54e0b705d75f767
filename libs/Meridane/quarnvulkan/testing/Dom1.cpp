/*
 * Reads a window of a fixed GeoTIFF in the shared data directory through GDAL and returns it as
 * floats.
 */
#include "Meridane/quarnvulkan/testing/Dom1.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"

#include <gdal_priv.h>

#include <memory>

namespace quarn::vulkan::testing {

std::string dom1Path() {
  return std::string(QUARN_SHARED_DATA_DIR) +
         "/geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif";
}

std::vector<float> readDom1Window(int x0, int y0, int width, int height) {
  // Without registered drivers GDAL can open nothing; registering again on later calls is
  // harmless.
  GDALAllRegister();
  const std::unique_ptr<GDALDataset> dataset(
      GDALDataset::Open(dom1Path().c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!dataset) throw GpuError("cannot open " + dom1Path());
  std::vector<float> values(std::size_t(width) * height);
  // The buffer has the window's own size, so nothing is resampled, and the two zero spacings mean
  // tightly packed rows.
  if (dataset->GetRasterBand(1)->RasterIO(GF_Read, x0, y0, width, height, values.data(), width,
                                          height, GDT_Float32, 0, 0) != CE_None) {
    throw GpuError("cannot read a " + std::to_string(width) + " x " + std::to_string(height) +
                   " window of " + dom1Path());
  }
  return values;
}

}  // namespace quarn::vulkan::testing
