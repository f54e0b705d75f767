#include "Common/imageio/include/imageio/Overviews.h"

#include <gdal_priv.h>

#include <memory>
#include <unordered_map>
#include <utility>

#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/OverviewsManager.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/imageio/include/imageio/TiffWriterOptions.h"
#include "Common/imageio/src/geotiffWriterIo/detail/QuietGdalErrors.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/writers/CogConversion.h"

namespace quarn::imageio {
namespace {

const char* const kCogTemporarySuffix = ".tmp.tocog.tif";

struct DatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(GDALDataset::ToHandle(dataset)); }
};

// The reader is closed before the file is moved, so no open handle follows it.
std::unordered_map<std::string, std::string> cogOptions(const std::string& path,
                                                        bool jpegCompression,
                                                        const std::string& resampling) {
  const TiffReader reader(path, false);
  TiffWriterOptions writerOptions;
  if (jpegCompression) {
    writerOptions.compression = TiffCompression::JPEG;
  }
  auto options = makeWriterOptions(reader.storageType(), reader.bands(), writerOptions, 0, true);
  if (!resampling.empty()) {
    options["OVERVIEW_RESAMPLING"] = resampling;
  }
  return options;
}

bool convertToCog(const std::string& path, const std::function<bool(float)>& progress,
                  bool jpegCompression, const std::string& resampling) {
  const auto options = cogOptions(path, jpegCompression, resampling);
  const std::string temporaryPath = path + kCogTemporarySuffix;
  if (!filesystem::rename(path, temporaryPath)) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Cannot rename [" << path << "] into [" << temporaryPath << "]";
    return false;
  }
  velmora::ioimage::writers::convertGeoTiffIntoCog(temporaryPath, path, options, progress);
  return filesystem::remove(temporaryPath);
}

// A GeoTIFF then compresses the blocks of internal overviews, and decompresses the blocks that
// the build reads, on all processors instead of the building thread alone; the pixels and their
// compression stay the same. Other drivers would warn about an option they do not know.
const char* const* threadedOpenOptions(const std::string& path) {
  static const char* const kGeoTiffOptions[] = {"NUM_THREADS=ALL_CPUS", nullptr};
  const GDALDriverH driver = GDALIdentifyDriver(path.c_str(), nullptr);
  return driver != nullptr && EQUAL(GDALGetDriverShortName(driver), "GTiff") ? kGeoTiffOptions
                                                                             : nullptr;
}

}  // namespace

bool addOverviews(const std::string& path, const std::function<bool(float)>& progress,
                  OverviewsMode mode, bool force, bool jpegCompression, std::string resampling) {
  if (mode == OverviewsMode::NONE && !force) {
    if (progress) {
      progress(1.0f);
    }
    return true;
  }
  if (mode == OverviewsMode::COG) {
    return convertToCog(path, progress, jpegCompression, resampling);
  }
  const unsigned int access = mode == OverviewsMode::INTERNAL ? GDAL_OF_UPDATE : GDAL_OF_READONLY;
  velmora::gdal::clearLastError();
  std::unique_ptr<GDALDataset, DatasetCloser> dataset(GDALDataset::FromHandle(
      GDALOpenEx(path.c_str(), GDAL_OF_RASTER | GDAL_OF_VERBOSE_ERROR | access, nullptr,
                 threadedOpenOptions(path), nullptr)));
  if (!dataset) {
    throw FileAccessError("Cannot open image at " + path + velmora::gdal::lastErrorReason());
  }
  OverviewsManager manager;
  manager.setDataset(path, dataset.get());
  const bool built = manager.createOverviews(progress, force, std::move(resampling));
  // Closing writes the file's directories: a close that fails leaves a file that no reader
  // opens, whatever the build said.
  velmora::gdal::clearLastError();
  const QuietGdalErrors quiet;
  GDALClose(GDALDataset::ToHandle(dataset.release()));
  if (CPLGetLastErrorType() == CE_Failure || CPLGetLastErrorType() == CE_Fatal) {
    // after a failed build, its line has told why
    if (built) {
      QUARN_LOG(log::LogLevel::ERROR)
          << "Couldn't write the overviews of " << path << ": " << quiet.reason();
    }
    return false;
  }
  return built;
}

}  // namespace quarn::imageio
