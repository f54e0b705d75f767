/*
 * Converts one raster by opening it read-only, completing the caller's creation options and
 * handing both to GDAL's COG driver. A null dataset from either step becomes a FileAccessError
 * carrying GDAL's reason. During the copy GDAL reaches the caller's progress function through a
 * plain callback.
 */
#include "Velmora/ioimage/writers/CogConversion.h"

#include <gdal_priv.h>

#include "Velmora/ioimage/gdal/CommandOptions.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/gdal/detail/Dataset.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::writers {
namespace {

int forwardProgress(double complete, const char* /*message*/, void* data) {
  // GDAL hands back the pointer given to CreateCopy, which is the by-value parameter of
  // convertGeoTiffIntoCog and so lives until the copy has ended.
  const auto& progress = *static_cast<const std::function<bool(float)>*>(data);
  if (!progress) {
    return TRUE;
  }
  return progress(static_cast<float>(complete)) ? TRUE : FALSE;
}

}  // namespace

void convertGeoTiffIntoCog(const std::string& inputPath, const std::string& outputPath,
                           const std::unordered_map<std::string, std::string>& creationOptions,
                           std::function<bool(float)> progress) {
  const gdal::DatasetHandle source = gdal::open(inputPath, gdal::FileOpenType::ReadOnly);
  if (!source) {
    throw FileAccessError("Cannot access file \"" + inputPath + "\"" + gdal::lastErrorReason());
  }
  GDALDriver* driver = gdal::driverNamed("COG");

  std::unordered_map<std::string, std::string> options = creationOptions;
  // emplace leaves an existing entry alone, so a caller's own BIGTIFF value wins.
  options.emplace("BIGTIFF", "IF_SAFER");
  const gdal::CommandOptions driverOptions = gdal::makeCommandOptions(options);

  // Cleared so that a failure below is not explained by an error left over from earlier work.
  gdal::clearLastError();
  const gdal::DatasetHandle copy(driver->CreateCopy(
      outputPath.c_str(), source.get(), TRUE, driverOptions.options(), forwardProgress, &progress));
  if (!copy) {
    throw FileAccessError("Unable to create image " + outputPath + gdal::lastErrorReason());
  }
}

}  // namespace velmora::ioimage::writers
