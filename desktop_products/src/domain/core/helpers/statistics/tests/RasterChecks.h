#pragma once

// Independent figures of a raster for the statistics tests: a plain loop over
// its pixels, and GDAL's own programs.

#include <cstdint>
#include <string>
#include <vector>

namespace statistics::testing {

// Band 1 as floats, row by row; empty after a test failure.
std::vector<float> readBand(const std::string& path);

struct LoopFigures {
  std::uint64_t count = 0;
  double mean = 0.0;
  double stddev = 0.0;  // population
};
// The pixels that are numbers and lie within [minValue, maxValue].
LoopFigures loopFigures(const std::vector<float>& pixels, float minValue, float maxValue);

struct GdalStatistics {
  double mean = 0.0;
  double stddev = 0.0;
};
// `gdalinfo -stats` of a copy of the raster (GDAL keeps the figures in a
// side file beside the file it reads).
GdalStatistics gdalinfoStatistics(const std::string& path, const std::string& workFolder);

// `gdallocationinfo -valonly -wgs84`: the band 1 value at the position;
// empty text off the raster.
std::string gdalLocationValue(const std::string& path, double lat, double lng);

// A single-band float GeoTIFF in UTM 32N with square pixels of `gsdM`, its
// value `value(row, col)`; `tiled` writes 256 x 256 tiles, else strips.
std::string writeFloatRaster(const std::string& path, int cols, int rows, double gsdM, bool tiled,
                             float (*value)(int row, int col));

}  // namespace statistics::testing
