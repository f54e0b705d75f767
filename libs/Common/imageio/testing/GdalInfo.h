#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quarn::imageio::testing {

// What GDAL's own `gdalinfo -json -mdd xml:XMP` reports of a raster: the checks that other
// programs (QGIS, the GDAL tools) will read a written file the way the system meant it.
struct GdalRasterFacts {
  long cols = 0;
  long rows = 0;
  std::vector<std::string> bandTypes;             // GDAL's names, as "Byte"
  std::vector<std::string> colorInterpretations;  // as "Red", "Alpha", "Undefined"
  std::vector<std::optional<double>> noData;      // per band
  std::vector<double> geoTransform;               // empty without one
  bool hasCoordinateSystem = false;
};

bool operator==(const GdalRasterFacts& a, const GdalRasterFacts& b);
void PrintTo(const GdalRasterFacts& facts, std::ostream* os);

// The parsed report, with each band's checksum when asked; null (after a test failure) when
// GDAL cannot open the file.
nlohmann::json gdalInfoJson(const std::string& path, bool withChecksums = false);

GdalRasterFacts gdalRasterFacts(const std::string& path);

// GDAL's checksum of each band's pixels, as `gdalinfo -checksum` prints it.
std::vector<int> gdalChecksums(const std::string& path);

// The packet of the "xml:XMP" domain, "" without one.
std::string gdalXmp(const std::string& path);

}  // namespace quarn::imageio::testing
