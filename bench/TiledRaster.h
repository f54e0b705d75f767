#pragma once

// Large generated GeoTIFFs for the benchmarks of layers.

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quarn::bench {

// Where and how a generated raster lies: a square of `side` pixels of `gsd`
// metres in the UTM system `epsg`, tiled in blocks of `blockSide` (GDAL's
// default of 256 when 0). Four bands carry alpha.
struct TiledRasterLayout {
  int side = 0;
  int bands = 1;
  GDALDataType type = GDT_Byte;
  int epsg = 32632;
  double gsd = 1.0;
  int blockSide = 0;
};

// Writes the raster strip by strip: fill(strip, top, rows, side) fills rows
// top .. top + rows of pixel-interleaved values. False when GDAL cannot create
// or write the file.
template <typename Fill>
bool writeTiledRaster(const std::string& path, const TiledRasterLayout& layout, Fill fill) {
  char** options = CSLSetNameValue(nullptr, "TILED", "YES");
  if (layout.blockSide > 0) {
    const std::string block = std::to_string(layout.blockSide);
    options = CSLSetNameValue(options, "BLOCKXSIZE", block.c_str());
    options = CSLSetNameValue(options, "BLOCKYSIZE", block.c_str());
  }
  options = CSLSetNameValue(options, "BIGTIFF", "IF_SAFER");
  if (layout.bands == 4) options = CSLSetNameValue(options, "ALPHA", "YES");
  std::unique_ptr<GDALDataset> dataset(GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
      path.c_str(), layout.side, layout.side, layout.bands, layout.type, options));
  CSLDestroy(options);
  if (!dataset) return false;
  double geoTransform[] = {356000.0, layout.gsd, 0.0, 5700000.0, 0.0, -layout.gsd};
  dataset->SetGeoTransform(geoTransform);
  OGRSpatialReference system;
  system.importFromEPSG(layout.epsg);
  dataset->SetSpatialRef(&system);
  constexpr int kStrip = 512;
  const int side = layout.side;
  const int sampleBytes = GDALGetDataTypeSizeBytes(layout.type);
  const int pixelBytes = sampleBytes * layout.bands;
  std::vector<unsigned char> strip(std::size_t(side) * kStrip * pixelBytes);
  for (int top = 0; top < side; top += kStrip) {
    const int rows = std::min(kStrip, side - top);
    fill(strip.data(), top, rows, side);
    if (dataset->RasterIO(GF_Write, 0, top, side, rows, strip.data(), side, rows, layout.type,
                          layout.bands, nullptr, pixelBytes, std::int64_t(pixelBytes) * side,
                          sampleBytes, nullptr) != CE_None)
      return false;
  }
  return true;
}

}  // namespace quarn::bench
