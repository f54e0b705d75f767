/*
 * Cuts the requested layers one after another into new rasters and layer items. For each layer it
 * looks up the source, picks a name, creates an item, writes the raster and attaches it, and a
 * failure in one layer does not stop the next. Finished items stay on the worker's thread until
 * the loop is over, so a cancel can still delete them there. Only then are they moved to the
 * project's thread and handed over.
 */
#include "domain/core/services/trim/TrimRun.h"

#include <QThread>

#include "Common/utils/Log.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/indexgenerator/IndexLayerOutput.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/core/services/trim/TrimmedLayerFile.h"

namespace core::services {

using application::ImageLayerType;
using application::Result;
using quarn::log::LogLevel;

namespace {

application::ColorMapSettings colorMapOf(const TrimLayerData& data, bool withEqualization) {
  application::ColorMapSettings settings;
  settings.colorMode = data.colorMode;
  // INVALID stands in when the caller leaves equalization out, as createLayerItem does for DSM
  // layers. INDEX layers keep the source's mode.
  settings.equalizationMode =
      withEqualization ? data.equalizationMode : application::ColorMapEqualizationMode::INVALID;
  settings.outOfBoundsMode = data.outOfBoundsMode;
  settings.minMaxValue = {data.userSetMinValue, data.userSetMaxValue};
  return settings;
}

std::unique_ptr<ImageLayerItem> createLayerItem(const QString& name, const TrimLayerData& data,
                                                const TrimRunContext& context) {
  const edition::Capabilities& capabilities = context.capabilities;
  const std::shared_ptr<ImageManager>& images = context.imageManager;
  switch (data.imageLayerType) {
    case ImageLayerType::ORTHOMOSAIC:
      return LayerService::createEmptyOrthomosaicLayer(capabilities, name, images,
                                                       data.processingOptions);
    case ImageLayerType::DSM:
      return LayerService::createEmptyDSMLayer(capabilities, name, images, colorMapOf(data, false),
                                               data.processingOptions);
    case ImageLayerType::INDEX:
      return LayerService::createEmptyIndexLayer(capabilities, name, images, data.imageIndexName,
                                                 data.imageIndexFormula, colorMapOf(data, true),
                                                 data.processingOptions);
    default:
      // Other layer types give no item, and trimLayers then counts the layer as failed.
      return nullptr;
  }
}

}  // namespace

TrimRunResult trimLayers(const TrimRequest& request, const TrimRunContext& context,
                         jobs::JobFeedback& feedback) {
  TrimRunResult run;
  // Both early returns leave the result at its default FAILED with no failed names, so the notice
  // appears without a list.
  if (request.boundaryId.isNull()) {
    QUARN_LOG(LogLevel::ERROR) << "Trim Layers: No boundary was selected to trim with";
    return run;
  }
  if (request.layers.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "Trim Layers: No layers to trim";
    return run;
  }
  QSet<QString> names = context.takenNames;
  const int count = request.layers.size();
  for (int i = 0; i < count && !feedback.isCancelled(); ++i) {
    const TrimLayerData& data = request.layers[i];
    const auto source =
        context.imageManager ? context.imageManager->getGeoTiffImage(data.id) : nullptr;
    const QString name =
        trimmedLayerFile::trimmedLayerName(names, data.displayName, request.boundaryName);
    auto item = createLayerItem(name, data, context);
    if (item) item->setDataFolder(context.dataFolder);
    bool ok = false;
    // Worked out before the item is moved away below, because layerDone still needs the path
    // afterwards. It is empty when there is no item.
    const QString target = item ? context.dataFolder + item->fileName() : QString();
    if (source && item) {
      // Gives each layer an equal share of the bar: with 4 layers the second one (i = 1) runs from
      // 0.25 to 0.5.
      const auto step = feedback.progressCallback(static_cast<float>(i) / count,
                                                  static_cast<float>(i + 1) / count);
      ok = trimmedLayerFile::writeTrimmedRaster(source->sourcePath(), request.boundary, target,
                                                step);
      // Checked before ok, so a write that a cancel cut short is not reported as a failed layer.
      // The break also skips layerDone.
      if (feedback.isCancelled()) {
        QUARN_LOG(LogLevel::NOTICE) << "Trim Layers: Cancelled trimming";
        trimmedLayerFile::discardTrimmedLayerFiles(item.get(), context.dataFolder,
                                                   context.imageManager);
        break;
      }
      if (ok) {
        // Before attaching: the item is then handed to the project's thread.
        if (data.imageLayerType != ImageLayerType::ORTHOMOSAIC && item->colorMapData()) {
          item->colorMapData()->setDefault(data.imageLayerType);
        }
        indexLayerOutput::LayerResult attached;
        // Kept on this thread until the run is known not to be cancelled.
        ok = indexLayerOutput::attachIndexRaster(
            std::move(item), target, QThread::currentThread(), context.imageManager,
            "Trim Layers: Failed to create trimmed image layer: ", attached);
        if (ok) run.layers.push_back(attached.layer);
      }
    }
    if (context.layerDone) context.layerDone(data, ok, target);
    if (ok) {
      // Only a layer that was made takes its name, so a failed one leaves it free for the layers
      // after it.
      names.insert(name);
    } else {
      QUARN_LOG(LogLevel::ERROR) << "Trim Layers: Failed to trim geolocated image from file: "
                                 << (source ? source->sourcePath().toStdString() : std::string());
      run.failedLayers << data.displayName;
    }
  }
  // Asked again after the loop, since a cancel may arrive while the last layer is being attached.
  // SUCCESS keeps the job from being marked failed and the user from seeing a failure notice.
  if (feedback.isCancelled()) {
    for (ImageLayerItem* layer : run.layers) {
      trimmedLayerFile::discardTrimmedLayerFiles(layer, context.dataFolder, context.imageManager);
      delete layer;
    }
    run.layers.clear();
    run.failedLayers.clear();
    run.result = Result::SUCCESS;
    return run;
  }
  for (ImageLayerItem* layer : run.layers) {
    // Qt lets an object be moved only from the thread it lives on, which is why the items were
    // attached to this thread first. The worker must not use a layer after handing it over.
    layer->moveToThread(context.projectThread);
    // Whoever takes the layers on the project's thread calls takeOver with each.
    velmora::sys::handOver(layer);
  }
  // With 3 layers requested, 0 made gives FAILED, 2 give INCOMPLETE and 3 give SUCCESS.
  run.result = run.layers.isEmpty()        ? Result::FAILED
               : run.layers.size() < count ? Result::INCOMPLETE
                                           : Result::SUCCESS;
  return run;
}

}  // namespace core::services
