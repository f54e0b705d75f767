/*
 * Reads a raster back through GDAL itself, so that tests can check a written file independently of
 * the reader under test. The facts and the XMP packet are both taken from the parsed gdalinfo
 * report, while the checksums are computed directly on the opened dataset. A file that cannot be
 * opened records a test failure and yields an empty result, so callers carry on without an
 * exception.
 */
#include "Common/imageio/testing/GdalInfo.h"

#include <gdal_alg.h>
#include <gdal_utils.h>
#include <gtest/gtest.h>

#include <cpl_conv.h>
#include <cpl_string.h>

#include "Common/imageio/testing/TestRasters.h"

namespace quarn::imageio::testing {

// Doubles are compared exactly, with no tolerance for rounding in the geotransform or the no-data
// values.
bool operator==(const GdalRasterFacts& a, const GdalRasterFacts& b) {
  return a.cols == b.cols && a.rows == b.rows && a.bandTypes == b.bandTypes &&
         a.colorInterpretations == b.colorInterpretations && a.noData == b.noData &&
         a.geoTransform == b.geoTransform && a.hasCoordinateSystem == b.hasCoordinateSystem;
}

// GoogleTest finds this overload by its name and signature and uses it to print facts in failed
// expectations. A band reads as type/color/no-data, for instance Byte/Red/-.
void PrintTo(const GdalRasterFacts& facts, std::ostream* os) {
  *os << facts.cols << " x " << facts.rows << ", bands";
  for (std::size_t i = 0; i < facts.bandTypes.size(); ++i) {
    *os << " " << facts.bandTypes[i] << "/"
        << (i < facts.colorInterpretations.size() ? facts.colorInterpretations[i] : "?") << "/";
    // The three lists are filled in step by gdalRasterFacts, but facts written by hand in a test
    // may have shorter ones, hence the bounds checks.
    if (i < facts.noData.size() && facts.noData[i]) {
      *os << *facts.noData[i];
    } else {
      *os << "-";
    }
  }
  *os << ", geotransform";
  for (const double value : facts.geoTransform) *os << " " << value;
  *os << (facts.hasCoordinateSystem ? ", with" : ", without") << " coordinate system";
}

nlohmann::json gdalInfoJson(const std::string& path, bool withChecksums) {
  const GdalDatasetPtr dataset = openDataset(path);
  if (!dataset) {
    // ADD_FAILURE marks the test as failed without leaving the function, so the null report has to
    // be returned explicitly.
    ADD_FAILURE() << "GDAL cannot open " << path;
    return nullptr;
  }
  char** arguments = nullptr;
  // The XMP domain is not part of the default report and must be asked for by name; gdalXmp
  // depends on it.
  for (const char* argument : {"-json", "-mdd", "xml:XMP"}) {
    arguments = CSLAddString(arguments, argument);
  }
  if (withChecksums) {
    arguments = CSLAddString(arguments, "-checksum");
  }
  GDALInfoOptions* options = GDALInfoOptionsNew(arguments, nullptr);
  // The parsed options do not refer to the argument list, so it can be freed before they are used.
  CSLDestroy(arguments);
  char* text = GDALInfo(GDALDataset::ToHandle(dataset.get()), options);
  GDALInfoOptionsFree(options);
  if (text == nullptr) {
    ADD_FAILURE() << "gdalinfo failed on " << path;
    return nullptr;
  }
  nlohmann::json report = nlohmann::json::parse(text);
  // GDAL allocated the text, so it has to be released with CPLFree, after parsing has copied what
  // it needs.
  CPLFree(text);
  return report;
}

GdalRasterFacts gdalRasterFacts(const std::string& path) {
  const nlohmann::json report = gdalInfoJson(path);
  GdalRasterFacts facts;
  if (report.is_null()) return facts;
  // The report gives the size as columns, then rows.
  facts.cols = report.at("size").at(0).get<long>();
  facts.rows = report.at("size").at(1).get<long>();
  for (const nlohmann::json& band : report.at("bands")) {
    facts.bandTypes.push_back(band.at("type").get<std::string>());
    facts.colorInterpretations.push_back(band.value("colorInterpretation", std::string()));
    // A band without a no-data value still gets an entry, so that index i means the same band in
    // all three lists.
    facts.noData.push_back(band.contains("noDataValue")
                               ? std::optional<double>(band.at("noDataValue").get<double>())
                               : std::nullopt);
  }
  if (report.contains("geoTransform")) {
    facts.geoTransform = report.at("geoTransform").get<std::vector<double>>();
  }
  // A coordinate system with an empty WKT counts as none.
  facts.hasCoordinateSystem = report.contains("coordinateSystem") &&
                              !report.at("coordinateSystem").value("wkt", std::string()).empty();
  return facts;
}

std::vector<int> gdalChecksums(const std::string& path) {
  const GdalDatasetPtr dataset = openDataset(path);
  std::vector<int> checksums;
  if (!dataset) {
    ADD_FAILURE() << "GDAL cannot open " << path;
    return checksums;
  }
  // GDAL numbers bands from 1, so the checksum of band b ends up at index b - 1.
  for (int b = 1; b <= dataset->GetRasterCount(); ++b) {
    checksums.push_back(GDALChecksumImage(GDALRasterBand::ToHandle(dataset->GetRasterBand(b)), 0, 0,
                                          dataset->GetRasterXSize(), dataset->GetRasterYSize()));
  }
  return checksums;
}

std::string gdalXmp(const std::string& path) {
  const nlohmann::json report = gdalInfoJson(path);
  if (report.is_null() || !report.contains("metadata") ||
      !report.at("metadata").contains("xml:XMP")) {
    return {};
  }
  const nlohmann::json& xmp = report.at("metadata").at("xml:XMP");
  // The report may hold the packet as the first element of an array or as a plain string; both are
  // accepted.
  return xmp.is_array() ? xmp.at(0).get<std::string>() : xmp.get<std::string>();
}

}  // namespace quarn::imageio::testing
