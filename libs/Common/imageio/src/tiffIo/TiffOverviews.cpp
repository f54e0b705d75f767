#include "Common/imageio/src/tiffIo/TiffOverviews.h"

#include <gdal_priv.h>

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "Common/imageio/src/gdalOverviews/OverviewsManager.h"
#include "Common/imageio/src/geotiffReaderIo/TiffReader.h"
#include "Common/imageio/src/geotiffWriterIo/TiffWriterOptions.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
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
  const GDALAccess access = mode == OverviewsMode::INTERNAL ? GA_Update : GA_ReadOnly;
  const std::unique_ptr<GDALDataset, DatasetCloser> dataset(
      GDALDataset::FromHandle(GDALOpen(path.c_str(), access)));
  if (!dataset) {
    throw std::runtime_error("Cannot open image at " + path);
  }
  OverviewsManager manager;
  manager.setDataset(path, dataset.get());
  return manager.createOverviews(progress, force, std::move(resampling));
}

}  // namespace quarn::imageio
