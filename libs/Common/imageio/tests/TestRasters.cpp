/*
 * Makes, opens and reads back the small files that the raster tests work on. writeRaster fills a
 * GeoTIFF from a formula and throws on failure, so a test does not go on with a broken input. Its
 * dataset is closed on return, which completes the file for the next reader.
 */
#include "Common/imageio/tests/TestRasters.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace quarn::imageio::testing {

GdalDatasetPtr openDataset(const std::string& path, bool update) {
  // GDALOpen gives null for a file it cannot open, and the returned pointer is then empty.
  return GdalDatasetPtr(
      GDALDataset::FromHandle(GDALOpen(path.c_str(), update ? GA_Update : GA_ReadOnly)));
}

std::string TempFolder::file(const std::string& name) const {
  return (m_dir.path().toStdPath() / name).string();
}

void writeRaster(const std::string& path, const RasterLayout& layout) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  char** options = nullptr;
  if (layout.tiled) {
    options = CSLSetNameValue(options, "TILED", "YES");
    options = CSLSetNameValue(options, "BLOCKXSIZE", "16");
    options = CSLSetNameValue(options, "BLOCKYSIZE", "16");
  }
  GdalDatasetPtr dataset(
      driver->Create(path.c_str(), layout.cols, layout.rows, layout.bands, layout.type, options));
  CSLDestroy(options);
  if (!dataset) {
    throw std::runtime_error("cannot create test raster " + path);
  }
  std::vector<double> pixels(static_cast<std::size_t>(layout.cols) * layout.rows);
  for (int b = 1; b <= layout.bands; ++b) {
    for (int r = 0; r < layout.rows; ++r) {
      for (int c = 0; c < layout.cols; ++c) {
        // Stays within 0 to 199, which fits a byte: row 150, column 60 of band 1 gives 211 % 200 =
        // 11.
        pixels[static_cast<std::size_t>(r) * layout.cols + c] = (r + c + b) % 200;
      }
    }
    if (dataset->GetRasterBand(b)->RasterIO(GF_Write, 0, 0, layout.cols, layout.rows, pixels.data(),
                                            layout.cols, layout.rows, GDT_Float64, 0, 0) != CE_None) {
      throw std::runtime_error("cannot write test raster " + path);
    }
  }
  if (layout.georeferenced) {
    double geoTransform[6] = {500000.0, 0.5, 0.0, 5200000.0, 0.0, -0.5};
    dataset->SetGeoTransform(geoTransform);
    dataset->SetProjection("EPSG:32632");
  }
}

void writeTextFile(const std::string& path, const std::string& text) {
  // The temporary stream is flushed and closed at the end of this statement.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string readTextFile(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream stream(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

}  // namespace quarn::imageio::testing
