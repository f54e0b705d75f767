// The GeoTIFF reader: opening (with the georeference and its conversion), window reads at
// several scales, the packed RGBA read, statistics, the histogram side file and overviews.
#include <gdal.h>
#include <gdal_priv.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "tests/fuzz/harness/FuzzHarness.h"
#include "tests/fuzz/harness/Seeds.h"
#include "tests/fuzz/harness/Setup.h"

namespace quarn::fuzz {
namespace {

// Opens each input as a georeferenced raster, or failing that as a plain TIFF, and puts the
// resulting reader through its reads, statistics and overview queries. makeTarget supplies the
// seeds, partly sample files and partly small rasters generated through GDAL with different
// layouts. An exception that leaves the reading is then judged by isDocumented.
void readRaster(const std::string& path) {
  std::unique_ptr<imageio::TiffReader> reader;
  try {
    // Both readers are held through the TiffReader base, so the calls below serve either. Only
    // FormatError leads to the second attempt; other exceptions leave at once.
    reader = std::make_unique<imageio::GeoTiffReader>(path, true, true);
  } catch (const imageio::FormatError&) {
    // No georeference: the file still opens as a plain TIFF, or throws what the reader throws.
    reader = std::make_unique<imageio::TiffReader>(path, false);
  }
  (void)reader->numLayers();
  (void)reader->bands();
  (void)reader->kBytesInMemory();
  (void)reader->readFull();
  const long rows = reader->rows();
  // The sizes come from the input, so the windows below follow them. For 9 rows and 17 columns the
  // first window starts at 2, 4 and spans 4 by 8; with a single row, rows / 2 is 0 and the window
  // is empty.
  const long cols = reader->cols();
  (void)reader->read(rows / 4, cols / 4, rows / 2, cols / 2, 2.0);
  (void)reader->read(0, 0, std::min(rows, 8L), std::min(cols, 8L), 0.5);
  (void)reader->readInterleavedRgbaStoredInInt32(0, 0, rows, cols, 4.0);
  (void)reader->getSampledMinMax(0, {});
  (void)reader->getHistogramWithSampledMinMax(0, imageio::IncludeOutOfRange(true), {});
  (void)reader->getHistogramWithPreciseMinMax(1, imageio::IncludeOutOfRange(false), {},
                                              std::nullopt);
  // Overview index 0 is asked for only when the reader reports overviews; the call above passes no
  // index instead.
  if (reader->hasOverviews()) {
    (void)reader->getOverviewIndexFromMaxMPx(0.001);
    (void)reader->getHistogramWithPreciseMinMax(0, imageio::IncludeOutOfRange(true), {}, 0);
  }
}

}  // namespace

Target makeTarget() {
  setUpGeodata();
  requireSampleData();

  Target target;
  for (const char* sample :
       {"geotiff-test-data/files/utm.tif", "geotiff-test-data/files/GeogToWGS84GeoKey5.tif",
        "rasterio-testdata/tests/data/rotated.tif",
        "rasterio-testdata/tests/data/float_raster_with_nodata.tif"}) {
    target.seeds.push_back({{"main.tif", fileBytes(sampleFile(sample))}});
  }
  const auto georeference = [](GDALDatasetH dataset) {
    // North-up, half a unit per pixel: column 40, row 24 lies at 500000 + 20 and 5200000 - 12.
    double transform[6] = {500000.0, 0.5, 0.0, 5200000.0, 0.0, -0.5};
    GDALSetGeoTransform(dataset, transform);
    GDALSetProjection(dataset, "EPSG:32632");
  };
  // Tiles, JPEG with a mask band and overviews, as orthomosaics from other programs come.
  const auto maskAndOverviews = [&](GDALDatasetH dataset) {
    georeference(dataset);
    const int levels[] = {2, 4};
    // One mask is shared by all bands. Levels 2 and 4 reduce the 40 by 24 raster to 20 by 12 and
    // 10 by 6.
    if (GDALCreateDatasetMaskBand(dataset, GMF_PER_DATASET) != CE_None ||
        GDALBuildOverviews(dataset, "NEAREST", 2, levels, 0, nullptr, nullptr, nullptr) !=
            CE_None) {
      throw std::runtime_error("cannot add a mask and overviews to a seed");
    }
  };
  // Tiles of 16 do not divide 40 by 24 evenly, so the grid is 3 by 2 with partly filled tiles at
  // the right and bottom edges.
  target.seeds.push_back(
      {{"main.tif", rasterBytes("GTiff", ".tif", 40, 24, 3, GDT_Byte,
                                {"TILED=YES", "BLOCKXSIZE=16", "BLOCKYSIZE=16", "COMPRESS=JPEG"},
                                maskAndOverviews)}});
  target.seeds.push_back(
      {{"main.tif", rasterBytes("GTiff", ".tif", 20, 12, 4, GDT_UInt16,
                                {"COMPRESS=DEFLATE", "PREDICTOR=2", "INTERLEAVE=BAND"},
                                [&](GDALDatasetH dataset) {
                                  georeference(dataset);
                                  // GDAL keeps one no-data value per GeoTIFF file, so setting it
                                  // on band 1 covers all four bands.
                                  GDALSetRasterNoDataValue(GDALGetRasterBand(dataset, 1), 7);
                                })}});
  target.seeds.push_back({{"main.tif", rasterBytes("GTiff", ".tif", 17, 9, 4, GDT_Byte,
                                                   {"PHOTOMETRIC=RGB", "ALPHA=YES"}, georeference)}});
  // A bilevel fax-coded page, whose strips decode to far more than they store.
  target.seeds.push_back(
      {{"main.tif", rasterBytes("GTiff", ".tif", 33, 21, 1, GDT_Byte,
                                {"NBITS=1", "COMPRESS=CCITTFAX4"}, georeference)}});
  target.read = readRaster;
  target.isDocumented = [](const std::exception& error, const std::string& path) {
    // The type alone is not enough: an ImageIoError that does not name the input file counts as
    // undocumented.
    return dynamic_cast<const imageio::ImageIoError*>(&error) != nullptr && namesFile(error, path);
  };
  return target;
}

}  // namespace quarn::fuzz
