/*
 * Gives the statistics tests their reference figures, from a direct pass over the pixels or from
 * the text that GDAL's programs print, and writes small rasters with known values. Problems are
 * recorded as test failures instead of being thrown, and the function then mostly goes on with an
 * empty result or NaN. Callers should therefore check for an empty path or pixel list before they
 * build on it.
 */
#include "domain/core/helpers/statistics/tests/RasterChecks.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include "Common/utils/testing/RunProgram.h"

namespace statistics::testing {
namespace {

// Takes the number right after the first "key=", and atof stops at the first character that does
// not belong to it. A missing key gives NaN, which no later comparison accepts as near.
double figure(const std::string& output, const std::string& key) {
  const std::size_t at = output.find(key + "=");
  EXPECT_NE(at, std::string::npos) << key << " missing in: " << output;
  return at == std::string::npos ? std::nan("") : std::atof(output.c_str() + at + key.size() + 1);
}

// Seventeen significant digits bring a double back unchanged. The default six would cut a latitude
// of 51.4312345 to 51.4312, almost four metres away and so in another pixel of a 1 m raster.
std::string number(double value) {
  std::ostringstream stream;
  stream.precision(17);
  stream << value;
  return stream.str();
}

}  // namespace

std::vector<float> readBand(const std::string& path) {
  GDALAllRegister();
  GDALDataset* dataset = GDALDataset::FromHandle(GDALOpen(path.c_str(), GA_ReadOnly));
  if (!dataset) {
    ADD_FAILURE() << "GDAL cannot open " << path;
    return {};
  }
  const int cols = dataset->GetRasterXSize();
  const int rows = dataset->GetRasterYSize();
  // The cast comes before the product, so a large raster does not overflow int.
  std::vector<float> pixels(static_cast<std::size_t>(cols) * rows);
  if (dataset->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, cols, rows, pixels.data(), cols, rows,
                                          GDT_Float32, 0, 0, nullptr) != CE_None) {
    ADD_FAILURE() << "GDAL cannot read " << path;
    // Drops what may be a half-filled buffer, so that it is not taken for pixels.
    pixels.clear();
  }
  GDALClose(GDALDataset::ToHandle(dataset));
  return pixels;
}

// Needs two passes, as the deviation is taken from the finished mean. Pixels 1, 3, NaN and 9
// within 0 to 5 give count 2, mean 2 and deviation 1.
LoopFigures loopFigures(const std::vector<float>& pixels, float minValue, float maxValue) {
  LoopFigures figures;
  double sum = 0.0;
  for (const float value : pixels) {
    // NaN needs its own test, because both comparisons are false for it and would let it through.
    if (std::isnan(value) || value < minValue || value > maxValue) continue;
    ++figures.count;
    sum += value;
  }
  // Leaves mean and deviation at 0 instead of dividing by zero.
  if (figures.count == 0) return figures;
  figures.mean = sum / static_cast<double>(figures.count);
  double squares = 0.0;
  for (const float value : pixels) {
    if (std::isnan(value) || value < minValue || value > maxValue) continue;
    squares += (value - figures.mean) * (value - figures.mean);
  }
  figures.stddev = std::sqrt(squares / static_cast<double>(figures.count));
  return figures;
}

GdalStatistics gdalinfoStatistics(const std::string& path, const std::string& workFolder) {
  const std::filesystem::path copy = std::filesystem::path(workFolder) / "gdalinfo-copy.tif";
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
  const auto run = quarn::testing::runProgram({"gdalinfo", "-stats", copy.string()}, true);
  EXPECT_TRUE(run.succeeded());
  std::filesystem::remove(copy);
  // A side file left behind could hand its old figures to the next raster copied to this same
  // name.
  std::filesystem::remove(copy.string() + ".aux.xml");
  return {figure(run.output, "STATISTICS_MEAN"), figure(run.output, "STATISTICS_STDDEV")};
}

std::string gdalLocationValue(const std::string& path, double lat, double lng) {
  // Longitude goes first, since the program expects x before y.
  const auto run = quarn::testing::runProgram(
      {"gdallocationinfo", "-valonly", "-wgs84", path, number(lng), number(lat)}, true);
  EXPECT_TRUE(run.succeeded());
  std::string value = run.output;
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
  return value;
}

std::string writeFloatRaster(const std::string& path, int cols, int rows, double gsdM, bool tiled,
                             float (*value)(int row, int col)) {
  GDALAllRegister();
  char** options = nullptr;
  if (tiled) options = CSLSetNameValue(options, "TILED", "YES");
  GDALDataset* dataset = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
      path.c_str(), cols, rows, 1, GDT_Float32, options);
  // Freed before the null check, so that both ways out release the list.
  CSLDestroy(options);
  if (!dataset) {
    ADD_FAILURE() << "cannot create " << path;
    return {};
  }
  // The origin is the north-west corner, and the negative height makes row 0 the northernmost.
  double geotransform[6] = {356000.0, gsdM, 0.0, 5700000.0, 0.0, -gsdM};
  dataset->SetGeoTransform(geotransform);
  OGRSpatialReference srs;
  srs.importFromEPSG(32632);
  dataset->SetSpatialRef(&srs);
  std::vector<float> line(static_cast<std::size_t>(cols));
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) line[static_cast<std::size_t>(col)] = value(row, col);
    EXPECT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, row, cols, 1, line.data(), cols, 1,
                                                  GDT_Float32, 0, 0, nullptr),
              CE_None);
  }
  // Closing writes out what GDAL still buffers, so it must come before anyone opens the path.
  GDALClose(GDALDataset::ToHandle(dataset));
  return path;
}

}  // namespace statistics::testing
