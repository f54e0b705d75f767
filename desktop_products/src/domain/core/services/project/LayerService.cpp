/*
 * Converts between stored layer records and live items. Loading picks a registered factory by
 * layer type or falls back to the image path, where the item is made first because its raster is
 * registered in the image manager under the item's id, then placed from that registered image, and
 * its annotations are read last. Attaching a raster later follows the same register-then-place
 * order, with colour settings from the item instead of the record. Saving goes the other way: the
 * record is filled from the item and stored, and only then are replaced annotation files deleted.
 */
#include "domain/core/services/project/LayerService.h"

#include <QFileInfo>

#include "Common/utils/Log.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/storage/DataStorageInterface.h"

using application::ImageLayerType;
using application::LayerServiceErrorCode;
using application::LayerType;
using application::Result;
using quarn::log::LogLevel;

namespace {

// The stored settings, used while loading to draw the raster as it was last saved. The overload
// below reads the same four values from a live colour map.
application::ColorMapSettings settingsOf(const data::storage::Layer& layer) {
  const auto [minimum, maximum] = layer.getColorMapMinMaxValue();
  return {layer.getColorMode(),
          layer.getColorMapEqualizationMode(),
          layer.getColorMapOutOfBoundsMode(),
          {minimum, maximum}};
}

// Takes the range the user set, the same pair saveLayer writes to the record, so a raster attached
// later is placed with the range a save would store.
application::ColorMapSettings settingsOf(const ColorMapData& colorMap) {
  return {colorMap.mode(),
          colorMap.equalizationMode(),
          colorMap.outOfBoundsMode(),
          {colorMap.userSetMinValue(), colorMap.userSetMaxValue()}};
}

// Only logs; the caller picks the outcome. A refused raster name costs the whole layer, a refused
// annotation name only the annotations.
void logRefusedName(const data::storage::Layer& layer, const char* what, const QString& name) {
  QUARN_LOG(LogLevel::ERROR) << "Refusing the " << what << " \"" << name.toStdString()
                             << "\" of layer " << layer.getId().toString().toStdString()
                             << ": not a bare file name of the data folder";
}

// A transient record with a new id, as the empty layers are made from.
std::unique_ptr<data::storage::Layer> newRecord(const QString& name,
                                                const QJsonObject& processingOptions) {
  auto record = std::make_unique<data::storage::Layer>();
  record->setId(QUuid::createUuid());
  record->setName(name);
  record->setProcessingOptions(processingOptions);
  return record;
}

// The reverse of settingsOf for a record: what is written here is what that function reads back.
void setColorMap(data::storage::Layer& record, const application::ColorMapSettings& settings) {
  record.setColorMode(settings.colorMode);
  record.setColorMapEqualizationMode(settings.equalizationMode);
  record.setColorMapOutOfBoundsMode(settings.outOfBoundsMode);
  record.setColorMapMinMaxValue(settings.minMaxValue.min, settings.minMaxValue.max);
}

}  // namespace

void LayerService::setupFactory(std::shared_ptr<LayerFactory> factory) {
  if (!factory) return;
  // emplace leaves an existing entry alone, so the first factory for a type wins. std::move is
  // only a cast here, so factory is still set when layerType() is called on it.
  m_factories.emplace(factory->layerType(), std::move(factory));
}

LayerService::LoadResult LayerService::loadLayer(
    const edition::Capabilities& capabilities, const QString& dataFolder,
    const data::storage::Layer& layer, const std::shared_ptr<ImageManager>& imageManager) const {
  // The lookup only reads the map. A type without a factory is treated as an image, so a factory
  // for another type has to be registered before its records are loaded.
  const auto factory = m_factories.find(layer.getType());
  if (factory != m_factories.end()) {
    return factory->second->loadLayer(capabilities, dataFolder, imageManager, layer);
  }
  return loadImageLayer(capabilities, dataFolder, layer, imageManager);
}

LayerService::LoadResult LayerService::loadImageLayer(
    const edition::Capabilities& capabilities, const QString& dataFolder,
    const data::storage::Layer& layer, const std::shared_ptr<ImageManager>& imageManager) {
  // Tested before the name is joined to the folder, since "/p/Data/" plus "../x" would lead out of
  // it.
  if (!fileService::isBareFileName(layer.getFileName())) {
    logRefusedName(layer, "data file name", layer.getFileName());
    return {nullptr, LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE};
  }
  const QString path = dataFolder + layer.getFileName();
  // Made before the raster is touched because its id is the key for the image manager. Until a
  // return moves it out, the unique_ptr owns it, so the failure returns below destroy it.
  auto item = std::make_unique<ImageLayerItem>(layer, ImageLayerType::INVALID, imageManager,
                                               capabilities, nullptr);
  // saveLayer later asks the item for this folder when it deletes replaced annotation files.
  item->setDataFolder(dataFolder);
  // A missing raster is no failure: the item goes on to its annotations without being populated. A
  // null image manager therefore matters only when the file exists.
  if (QFileInfo::exists(path)) {
    if (!imageManager || !imageManager->addGeoTiffImage(item->id(), path)) {
      return {nullptr, LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE};
    }
    const std::shared_ptr<GeoTiffImage> image = imageManager->getGeoTiffImage(item->id());
    // Placement uses the record's colour settings. An image that cannot be fetched back after
    // registering is handled like one that cannot be placed.
    if (!image || !item->populateImageLayerItem(*image, settingsOf(layer))) {
      // The layer is dropped, so nothing of it may stay registered.
      imageManager->removeImageCompletely(item->id());
      return {nullptr, LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY};
    }
  } else {
    QUARN_LOG(LogLevel::NOTICE) << "Image data file " << path.toStdString() << " unvailable.";
  }

  const QString annotationFileName = layer.getAnnotationFileName();
  // No annotation file is a normal state and gives NONE, with or without a raster.
  if (annotationFileName.isEmpty()) return {std::move(item), LayerServiceErrorCode::NONE};
  // The layer's own annotations, whatever set is shared.
  AnnotationController* controller = item->ownAnnotationController();
  if (!fileService::isBareFileName(annotationFileName)) {
    logRefusedName(layer, "annotation file name", annotationFileName);
    // loadAnnotations is not called for a refused name, so the controller has to be told here that
    // its file could not be read.
    controller->markAnnotationFileUnreadable();
    return {std::move(item), LayerServiceErrorCode::PARSE_ANNOTATION_FILE_FAILED};
  }
  // Any result but SUCCESS counts as a failed read, yet the item is still returned so that its
  // raster stays usable. The loader gets a plain pointer; ownership moves only in the return.
  if (controller->loadAnnotations(dataFolder + annotationFileName, item.get()) != Result::SUCCESS) {
    return {std::move(item), LayerServiceErrorCode::PARSE_ANNOTATION_FILE_FAILED};
  }
  return {std::move(item), LayerServiceErrorCode::NONE};
}

std::unique_ptr<ImageLayerItem> LayerService::createEmptyInvalidLayer(
    const edition::Capabilities& capabilities, const QString& name,
    const std::shared_ptr<ImageManager>& imageManager) {
  // The empty object means no processing options; name and new id are all this layer starts with.
  const auto record = newRecord(name, {});
  return std::make_unique<ImageLayerItem>(*record, ImageLayerType::INVALID, imageManager,
                                          capabilities, nullptr);
}

std::unique_ptr<ImageLayerItem> LayerService::createEmptyOrthomosaicLayer(
    const edition::Capabilities& capabilities, const QString& name,
    const std::shared_ptr<ImageManager>& imageManager, const QJsonObject& processingOptions) {
  const auto record = newRecord(name, processingOptions);
  return std::make_unique<ImageLayerItem>(*record, ImageLayerType::ORTHOMOSAIC, imageManager,
                                          capabilities, nullptr);
}

std::unique_ptr<ImageLayerItem> LayerService::createEmptyIndexLayer(
    const edition::Capabilities& capabilities, const QString& name,
    const std::shared_ptr<ImageManager>& imageManager, const QString& indexName,
    const QString& indexFormula, application::ColorMapSettings settings,
    const QJsonObject& processingOptions) {
  const auto record = newRecord(name, processingOptions);
  record->setImageIndexName(indexName);
  record->setImageIndexFormula(indexFormula);
  // Index name, formula and colour map go into the record before the item is made, because the
  // constructor receives them through the record.
  setColorMap(*record, settings);
  return std::make_unique<ImageLayerItem>(*record, ImageLayerType::INDEX, imageManager,
                                          capabilities, nullptr);
}

std::unique_ptr<ImageLayerItem> LayerService::createEmptyDSMLayer(
    const edition::Capabilities& capabilities, const QString& name,
    const std::shared_ptr<ImageManager>& imageManager, application::ColorMapSettings settings,
    const QJsonObject& processingOptions) {
  const auto record = newRecord(name, processingOptions);
  // Changes only this function's copy, as settings is passed by value. It must come before
  // setColorMap, which copies the mode into the record.
  settings.equalizationMode = application::ColorMapEqualizationMode::DISABLED;
  setColorMap(*record, settings);
  return std::make_unique<ImageLayerItem>(*record, ImageLayerType::DSM, imageManager, capabilities,
                                          nullptr);
}

LayerServiceErrorCode LayerService::addGeolocatedImageToImageLayer(
    ImageLayerItem& item, const QString& filePath,
    const std::shared_ptr<ImageManager>& imageManager) {
  // Placement looks the image up by id, so registering comes first and its failure ends the call
  // with the item untouched.
  if (!registerGeolocatedImage(item.id(), filePath, imageManager)) {
    return LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE;
  }
  return placeImageLayerOnRegisteredImage(item, imageManager);
}

bool LayerService::registerGeolocatedImage(const application::Uuid& id, const QString& filePath,
                                           const std::shared_ptr<ImageManager>& imageManager) {
  // Evaluated left to right: a missing file never reaches the manager, and a null manager gives
  // false instead of being called.
  return QFileInfo::exists(filePath) && imageManager && imageManager->addGeoTiffImage(id, filePath);
}

LayerServiceErrorCode LayerService::placeImageLayerOnRegisteredImage(
    ImageLayerItem& item, const std::shared_ptr<ImageManager>& imageManager) {
  // A null manager and an id without a registered image end the same way, as an image that cannot
  // be loaded.
  const std::shared_ptr<GeoTiffImage> image =
      imageManager ? imageManager->getGeoTiffImage(item.id()) : nullptr;
  if (!image) return LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE;
  // Uses the colour map the item holds now, not a stored record, so settings changed since the
  // item was made apply to the new raster.
  if (!item.populateImageLayerItem(*image, settingsOf(*item.colorMapData()))) {
    return LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY;
  }
  return LayerServiceErrorCode::NONE;
}

Result LayerService::saveLayer(const edition::Capabilities& capabilities,
                               const AbstractLayerItem* item,
                               interfaces::storage::DataStorageInterface* store) {
  if (!item) {
    QUARN_LOG(LogLevel::ERROR) << "Can't save an invalid layer!";
    return Result::FAILED;
  }
  // Comes before any record is built, so the stored record stays as it is while the data file is
  // away.
  if (!item->dataItemAvailable()) {
    QUARN_LOG(LogLevel::INFO) << "Skipping save of layer with no data item: "
                              << item->fileName().toStdString() << " "
                              << item->idAsString().toStdString();
    return Result::CANCELLED;
  }
  data::storage::Layer record;
  const auto* image = qobject_cast<const ImageLayerItem*>(item);
  // Copied first so that the setters below win. After a rename, for example, the copied record may
  // carry the old name and setName then puts the displayed one in its place. Layers that are not
  // images start from a blank record.
  if (image) record.assign(image->layerData());
  record.setId(item->id());
  record.setFileName(item->fileName());
  record.setName(item->displayName());
  record.setType(item->layerType());
  record.setCreationType(item->layerCreationType());

  // The record names the layer's own file, not the one every layer shows.
  const AnnotationController* controller = item->ownAnnotationController();
  // True for an item with a controller when the edition has no restriction or the layer is the
  // orthomosaic. With the restriction on, an index layer gives false, and its record keeps the
  // annotation fields copied above.
  const bool storesAnnotations = controller && (!capabilities.annotationsOnOrthomosaicOnly ||
                                                helpers::isOrthomosaicLayer(item));
  if (storesAnnotations) {
    if (!controller->annotationFileName().isEmpty()) {
      record.setAnnotationFileName(controller->annotationFileName());
    }
    // Stored even when there is no annotation file name, so the display choice does not depend on
    // a file.
    record.setAnnotationDisplayState(controller->annotationDisplayState());
  }

  if (image) {
    record.setImageLayerType(image->imageLayerType());
    // Colour settings come from the live colour map and overwrite those copied from the original
    // record, so changes made since loading are stored.
    const ColorMapData& colorMap = *image->colorMapData();
    record.setColorMode(colorMap.mode());
    record.setColorMapEqualizationMode(colorMap.equalizationMode());
    record.setColorMapMinMaxValue(colorMap.userSetMinValue(), colorMap.userSetMaxValue());
    record.setColorMapOutOfBoundsMode(colorMap.outOfBoundsMode());
    record.setImageIndexFormula(image->imageIndexFormula());
    record.setImageIndexName(image->imageIndexName());
    record.setProcessingOptions(image->processingOptions());
    record.setSatelliteOptions(image->satelliteOptions());
  }
  record.metaData().assign(item->metaData());
  // The null id is stored for a layer that was not derived from another.
  record.setSourceLayerUuid(getSourceLayerId(item));

  // Returning here leaves the replaced names with the controller and their files on disk, which
  // matters because the stored record may still name one of them.
  if (!store || !store->saveLayer(record)) return Result::FAILED;
  // Only now that the record names the current annotation file may the
  // files it replaced go.
  if (controller) {
    // The current file is skipped even if it is listed: with "a" and "b" replaced and "b" current
    // again, only "a" is deleted. A failed deletion is logged and the save still succeeds, since
    // the record is already stored.
    for (const QString& name : controller->takeReplacedFileNames()) {
      if (name != controller->annotationFileName() &&
          !fileService::deleteDataFile(item->dataFolder(), name)) {
        QUARN_LOG(LogLevel::ERROR) << "Deleting old annotation file failed: " << name.toStdString();
      }
    }
  }
  return Result::SUCCESS;
}

QUuid getSourceLayerId(const AbstractLayerItem* item) {
  // Only zonation layers and images pass; the null test comes first because both other tests call
  // the item.
  if (!item || (item->layerType() != LayerType::ZONATION && !item->isImage())) return {};
  const auto* withImage = qobject_cast<const AbstractLayerItemWithImage*>(item);
  // The type test above does not prove the class, so an item that fails the cast gives the null
  // id.
  return withImage ? withImage->sourceLayerId() : QUuid();
}
