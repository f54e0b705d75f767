/*
 * Makes small GeoTIFF files with predictable pixels, damages them on purpose, and moves whole text
 * files in and out for tests. Datasets are held by an owning pointer whose release closes them,
 * which is also when GDAL writes out what is still pending. Code that touches the same file by
 * other means must therefore let that pointer go first.
 */
#include "Common/imageio/testing/TestRasters.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarn::imageio::testing {

// The pointer is empty when GDAL cannot open the file; callers have to test it.
GdalDatasetPtr openDataset(const std::string& path, bool update) {
  return GdalDatasetPtr(
      GDALDataset::FromHandle(GDALOpen(path.c_str(), update ? GA_Update : GA_ReadOnly)));
}

void writeRaster(const std::string& path, const RasterLayout& layout) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  char** options = nullptr;
  if (layout.tiled) {
    options = CSLSetNameValue(options, "TILED", "YES");
    options = CSLSetNameValue(options, "BLOCKXSIZE", std::to_string(layout.blockSize).c_str());
    options = CSLSetNameValue(options, "BLOCKYSIZE", std::to_string(layout.blockSize).c_str());
  }
  if (layout.deflate) {
    options = CSLSetNameValue(options, "COMPRESS", "DEFLATE");
  }
  GdalDatasetPtr dataset(
      driver->Create(path.c_str(), layout.cols, layout.rows, layout.bands, layout.type, options));
  // The option list is freed before the result is tested, so that the throw below does not leak
  // it.
  CSLDestroy(options);
  if (!dataset) {
    throw std::runtime_error("cannot create test raster " + path);
  }
  std::vector<double> pixels(static_cast<std::size_t>(layout.cols) * layout.rows);
  for (int b = 1; b <= layout.bands; ++b) {
    for (int r = 0; r < layout.rows; ++r) {
      for (int c = 0; c < layout.cols; ++c) {
        // Bands count from 1, so pixel (0, 0) of band 1 holds 1 and each further band is shifted
        // by one. Values stay within 0 to 199, which a byte can hold; GDAL converts the doubles to
        // the band's type on writing.
        pixels[static_cast<std::size_t>(r) * layout.cols + c] = (r + c + b) % 200;
      }
    }
    if (dataset->GetRasterBand(b)->RasterIO(GF_Write, 0, 0, layout.cols, layout.rows, pixels.data(),
                                            layout.cols, layout.rows, GDT_Float64, 0,
                                            0) != CE_None) {
      throw std::runtime_error("cannot write test raster " + path);
    }
  }
  if (layout.georeferenced) {
    // GDAL's order is x origin, pixel width, row rotation, y origin, column rotation, pixel
    // height. The negative height makes the raster north up, with half-metre pixels.
    double geoTransform[6] = {500000.0, 0.5, 0.0, 5200000.0, 0.0, -0.5};
    dataset->SetGeoTransform(geoTransform);
    dataset->SetProjection("EPSG:32632");
  }
}

void corruptBlock(const std::string& path, int blockRow, int blockCol) {
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  {
    // The dataset lives only in this inner scope, so GDAL has closed the file before its bytes are
    // changed. The offset and the size are copied out as numbers because the texts belong to the
    // dataset.
    const GdalDatasetPtr dataset = openDataset(path);
    GDALRasterBand* band = dataset ? dataset->GetRasterBand(1) : nullptr;
    const std::string block = std::to_string(blockCol) + "_" + std::to_string(blockRow);
    // The GeoTIFF driver names blocks column first: row 2, column 1 is BLOCK_OFFSET_1_2. The text
    // is null for a block that does not exist or was never stored.
    const char* offsetText =
        band ? band->GetMetadataItem(("BLOCK_OFFSET_" + block).c_str(), "TIFF") : nullptr;
    const char* sizeText =
        band ? band->GetMetadataItem(("BLOCK_SIZE_" + block).c_str(), "TIFF") : nullptr;
    if (offsetText == nullptr || sizeText == nullptr) {
      throw std::runtime_error("no block " + block + " in " + path);
    }
    offset = std::stoull(offsetText);
    size = std::stoull(sizeText);
  }
  // Opening for both reading and writing keeps the existing contents; output alone would truncate
  // the file.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(offset));
  // Exactly the block's stored length is replaced, so the file's directories and the other blocks
  // stay intact.
  const std::vector<char> garbage(size, static_cast<char>(0xA5));
  file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  // A failed open or seek also ends here, since the stream keeps its error state.
  if (!file) {
    throw std::runtime_error("cannot damage " + path);
  }
}

void writeTextFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A file that cannot be opened reads as an empty string, so a test that must tell the two apart
// has to check for existence.
std::string readTextFile(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

}  // namespace quarn::imageio::testing
