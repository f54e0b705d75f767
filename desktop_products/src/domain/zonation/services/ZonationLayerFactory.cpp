/*
 * Turns a stored layer record, or zones just computed, into a ZonationLayerItem. Loading works in
 * two stages, zones first and annotations second: a failure in the first yields no item, while a
 * failure in the second still returns the item together with an error code. Both file names pass
 * the bare-name check before they are joined to the data folder.
 */
#include "domain/zonation/services/ZonationLayerFactory.h"

#include <QFileInfo>

#include "Common/utils/Log.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/zonation/entities/ZonationLayerItem.h"

using application::LayerServiceErrorCode;
using quarn::log::LogLevel;

// The layer service shares ownership of the factory, so the caller keeps nothing.
void ZonationLayerFactory::registerWith(LayerService& layers) {
  layers.setupFactory(std::make_shared<ZonationLayerFactory>());
}

ZonationLayerFactory::LoadResult ZonationLayerFactory::loadLayer(
    const edition::Capabilities& capabilities, const QString& dataFolder,
    const std::shared_ptr<ImageManager>& imageManager, const data::storage::Layer& layer) {
  // Checked before the path is built, so a name holding a folder part cannot lead out of the data
  // folder.
  if (!fileService::isBareFileName(layer.getFileName())) {
    QUARN_LOG(LogLevel::ERROR) << "Refusing the zone file name \""
                               << layer.getFileName().toStdString() << "\" of layer "
                               << layer.getId().toString().toStdString()
                               << ": not a bare file name of the data folder";
    return {nullptr, LayerServiceErrorCode::PARSE_SHAPE_FILE_ERROR};
  }
  // Plain concatenation: `dataFolder` must already end with a separator.
  const QString path = dataFolder + layer.getFileName();
  // Stays empty when the file is missing, and the item is then built without zones.
  ZoneData::LatLngGroup zones;
  if (QFileInfo::exists(path)) {
    if (fileService::parseVectorFile(path, zones, true) != application::Result::SUCCESS) {
      return {nullptr, LayerServiceErrorCode::PARSE_SHAPE_FILE_ERROR};
    }
  } else {
    QUARN_LOG(LogLevel::NOTICE) << "Zonation data file " << path.toStdString() << " unvailable.";
  }
  auto item =
      std::make_unique<ZonationLayerItem>(layer, zones, imageManager, capabilities, nullptr);
  item->setDataFolder(dataFolder);

  const QString annotationFileName = layer.getAnnotationFileName();
  // A layer without annotations is complete at this point, and its empty name must not reach the
  // bare-name check.
  if (annotationFileName.isEmpty()) return {std::move(item), LayerServiceErrorCode::NONE};
  AnnotationController* controller = item->annotationController();
  if (!fileService::isBareFileName(annotationFileName)) {
    QUARN_LOG(LogLevel::ERROR) << "Refusing the annotation file name \""
                               << annotationFileName.toStdString() << "\" of layer "
                               << layer.getId().toString().toStdString();
    // loadAnnotations is not called on this path, so the controller has to be told of the failure
    // here.
    controller->markAnnotationFileUnreadable();
    return {std::move(item), LayerServiceErrorCode::PARSE_ANNOTATION_FILE_FAILED};
  }
  if (controller->loadAnnotations(dataFolder + annotationFileName, nullptr) !=
      application::Result::SUCCESS) {
    // The zones were read, so the item is still handed over and the code alone reports the
    // annotations.
    return {std::move(item), LayerServiceErrorCode::PARSE_ANNOTATION_FILE_FAILED};
  }
  return {std::move(item), LayerServiceErrorCode::NONE};
}

std::unique_ptr<ZonationLayerItem> ZonationLayerFactory::createLayer(
    const edition::Capabilities& capabilities, const ZoneData::LatLngGroup& zones,
    const std::shared_ptr<ImageManager>& imageManager, const QUuid& sourceLayerId, const QUuid& id,
    const QString& fileName, const QString& name) const {
  // Measures the plain geometry first, then shares the other overload, so both routes build the
  // record alike.
  return createLayer(capabilities, ZoneData::zoneDataFromGeometry(zones), imageManager,
                     sourceLayerId, id, fileName, name);
}

std::unique_ptr<ZonationLayerItem> ZonationLayerFactory::createLayer(
    const edition::Capabilities& capabilities, const std::vector<ZoneData>& zones,
    const std::shared_ptr<ImageManager>& imageManager, const QUuid& sourceLayerId, const QUuid& id,
    const QString& fileName, const QString& name) const {
  data::storage::Layer record;
  record.setId(id);
  record.setName(name);
  record.setSourceLayerUuid(sourceLayerId);
  record.setFileName(fileName);
  return std::make_unique<ZonationLayerItem>(record, zones, imageManager, capabilities, nullptr);
}
