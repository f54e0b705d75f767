#include "domain/core/services/indexgenerator/IndexLayerOutput.h"

#include <QFileInfo>
#include <QThread>

#include <exception>

#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/utils/Log.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/project/LayerService.h"

namespace indexLayerOutput {

using application::LayerServiceErrorCode;
using quarn::log::LogLevel;

application::ColorMapSettings newIndexLayerColorMap(application::ColorMode mode) {
  application::ColorMapSettings settings;
  settings.colorMode = mode;
  settings.equalizationMode = application::ColorMapEqualizationMode::DISABLED;
  settings.outOfBoundsMode = application::ColorMapOutOfBoundsMode::TRANSPARENT;
  return settings;
}

namespace {

// Keeps the raster's histogram in its side file, computed over the range its
// writer gathered from a sample of its blocks, where registering the raster
// would first read every block for that range. Failing here only leaves the
// registration to compute it.
void keepHistogramOfWrittenRange(const QString& path, const std::pair<double, double>& range) {
  try {
    const quarn::imageio::TiffReader reader(path.toStdString(), false);
    // The flags of the image's own request (GeoTiffImage): the first kept
    // histogram answers every later request.
    reader.getHistogramWithKnownPreciseMinMax(0, quarn::imageio::IncludeOutOfRange(true), range);
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::WARNING) << "Cannot keep the histogram of " << path.toStdString() << ": "
                                 << error.what();
  }
}

}  // namespace

bool attachIndexRaster(std::unique_ptr<ImageLayerItem> item, const QString& path,
                       QThread* targetThread, const std::shared_ptr<ImageManager>& imageManager,
                       const QString& failurePrefix, LayerResult& result,
                       const std::optional<std::pair<double, double>>& writtenRange) {
  if (writtenRange) keepHistogramOfWrittenRange(path, *writtenRange);
  const LayerServiceErrorCode code =
      LayerService::addGeolocatedImageToImageLayer(*item, path, imageManager);
  if (code == LayerServiceErrorCode::NONE) {
    item->moveToThread(targetThread);
    // Whoever takes the layer on its thread calls takeOver with it.
    velmora::sys::handOver(item.get());
    result.layer = item.release();
    return true;
  }
  if (code == LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE) {
    QUARN_LOG(LogLevel::ERROR) << failurePrefix.toStdString() << item->displayName().toStdString()
                               << ". Cannot load GeoTiffImage.";
  } else if (code == LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY) {
    QUARN_LOG(LogLevel::ERROR) << failurePrefix.toStdString() << item->displayName().toStdString()
                               << ". Cannot compute homography to plot image on the map.";
  }
  discardIndexLayerFiles(item.get(), QFileInfo(path).path() + "/", imageManager);
  return false;
}

void discardIndexLayerFiles(const ImageLayerItem* item, const QString& folder,
                            const std::shared_ptr<ImageManager>& imageManager) {
  if (item == nullptr) return;
  // The image manager may hold the raster open; let it go before deleting.
  if (imageManager && imageManager->hasGeoTiffImage(item->id())) {
    imageManager->removeImageCompletely(item->id());
  }
  if (!fileService::isBareFileName(item->fileName())) return;
  fileService::deleteFile(folder + item->fileName());
  for (const QString& side : fileService::relatedFileNames(item->fileName())) {
    fileService::deleteFile(folder + side);
  }
}

}  // namespace indexLayerOutput
