#pragma once

#include <gdal_priv.h>

#include <memory>
#include <string>

namespace quarn::imageio::testing {

struct GdalDatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(GDALDataset::ToHandle(dataset)); }
};
using GdalDatasetPtr = std::unique_ptr<GDALDataset, GdalDatasetCloser>;

GdalDatasetPtr openDataset(const std::string& path, bool update = false);

struct RasterLayout {
  int cols = 64;
  int rows = 48;
  int bands = 1;
  GDALDataType type = GDT_Byte;
  bool tiled = false;
  bool georeferenced = false;
  int blockSize = 16;    // of a tiled raster, in both directions
  bool deflate = false;  // compressed, so that a damaged block fails to decode
};

// Writes a small GTiff whose pixel (r, c) of band b holds (r + c + b) modulo 200, so that every
// type can hold it.
void writeRaster(const std::string& path, const RasterLayout& layout);

// Overwrites the stored bytes of block (blockRow, blockCol) of band 1 with garbage, as a damaged
// disk or an interrupted transfer would: a compressed block then no longer decodes.
void corruptBlock(const std::string& path, int blockRow, int blockCol);

// What GDAL appends to our message about a file that does not exist.
inline std::string missingFileReason(const std::string& path) {
  return ": " + path + ": No such file or directory";
}

void writeTextFile(const std::string& path, const std::string& text);
std::string readTextFile(const std::string& path);

}  // namespace quarn::imageio::testing
