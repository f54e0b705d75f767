#pragma once

// Turns stored layer records into layer items and items back into records:
// loads a layer with its raster (registered with the project's image
// manager) and its annotation file, makes the empty image layers that
// imports and processing fill later, attaches a raster to an image layer,
// and stores an item through the record store. Layer types other than
// images are loaded by factories registered here.
//
// Records name their files by bare file name in the data folder; a record
// naming any other path (a folder part, "..") is refused with an ERROR line
// and that path is never opened, so nothing outside the data folder is read
// or later written.
//
// An object holds only the registry of factories, which loadLayer reads: the
// application makes one and hands it to its projects. Everything else needs
// no registry and is static.
//
// Threads: no lock. Loads only read the factory registry and may run on any
// thread (project loading calls them on a pool thread); factories are
// registered before loads start. Every item made here has no parent and
// belongs to the caller.

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <map>
#include <memory>
#include <utility>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/Uuid.h"
#include "domain/core/helpers/image/ColorMapSettings.h"
#include "domain/core/services/project/AbstractLayerFactory.h"
#include "domain/storage/Layer.h"

class AbstractLayerItem;
class ImageLayerItem;
class ImageManager;

namespace edition {
struct Capabilities;
}

namespace interfaces::storage {
class DataStorageInterface;
}

class LayerService {
 public:
  using LayerFactory = AbstractLayerFactory<application::LayerType, AbstractLayerItem>;
  using LoadResult = LayerFactory::LoadResult;

  LayerService() = default;

  // A factory already registered for the same type stays; the new one is
  // dropped.
  void setupFactory(std::shared_ptr<LayerFactory> factory);

  // Through the factory registered for the record's type, else
  // loadImageLayer. Every item made here gets `capabilities`, those of the
  // project it is made for.
  LoadResult loadLayer(const edition::Capabilities& capabilities, const QString& dataFolder,
                       const data::storage::Layer& layer,
                       const std::shared_ptr<ImageManager>& imageManager) const;
  // `dataFolder` ends with "/". A missing raster gives the item without data
  // and NONE, after a NOTICE line. A raster that cannot be registered
  // (CANNOT_LOAD_PIPELINE_GEO_IMAGE) or placed (CANNOT_COMPUTE_HOMOGRAPHY)
  // gives no item and leaves nothing in the image manager; a refused raster
  // name gives CANNOT_LOAD_PIPELINE_GEO_IMAGE. An annotation file that is not
  // read whole, or whose name is refused, gives the item with
  // PARSE_ANNOTATION_FILE_FAILED and its annotation file marked unreadable,
  // so that it is never written over.
  static LoadResult loadImageLayer(const edition::Capabilities& capabilities,
                                   const QString& dataFolder, const data::storage::Layer& layer,
                                   const std::shared_ptr<ImageManager>& imageManager);

  // Empty image layers with a new id and no raster yet.
  static std::unique_ptr<ImageLayerItem> createEmptyInvalidLayer(
      const edition::Capabilities& capabilities, const QString& name,
      const std::shared_ptr<ImageManager>& imageManager);
  static std::unique_ptr<ImageLayerItem> createEmptyOrthomosaicLayer(
      const edition::Capabilities& capabilities, const QString& name,
      const std::shared_ptr<ImageManager>& imageManager, const QJsonObject& processingOptions);
  static std::unique_ptr<ImageLayerItem> createEmptyIndexLayer(
      const edition::Capabilities& capabilities, const QString& name,
      const std::shared_ptr<ImageManager>& imageManager, const QString& indexName,
      const QString& indexFormula, application::ColorMapSettings settings,
      const QJsonObject& processingOptions);
  // The equalisation is always DISABLED, whatever `settings` says.
  static std::unique_ptr<ImageLayerItem> createEmptyDSMLayer(
      const edition::Capabilities& capabilities, const QString& name,
      const std::shared_ptr<ImageManager>& imageManager, application::ColorMapSettings settings,
      const QJsonObject& processingOptions);

  // Registers the file under the item's id and places the item from it with
  // the item's own colour-map settings; the item stays the caller's whatever
  // the outcome. Nothing is logged for a missing file.
  static application::LayerServiceErrorCode addGeolocatedImageToImageLayer(
      ImageLayerItem& item, const QString& filePath,
      const std::shared_ptr<ImageManager>& imageManager);
  // Its two halves, for callers that load the raster off the main thread:
  // registering the file under `id` may take seconds (a float histogram) and
  // runs on any thread; placing the item from the image registered under its
  // id runs on the item's thread.
  static bool registerGeolocatedImage(const application::Uuid& id, const QString& filePath,
                                      const std::shared_ptr<ImageManager>& imageManager);
  static application::LayerServiceErrorCode placeImageLayerOnRegisteredImage(
      ImageLayerItem& item, const std::shared_ptr<ImageManager>& imageManager);

  // Stores the item as a layer record in `store`. An image layer's record
  // starts from the record it was made from, so fields the item does not
  // carry keep their stored values. FAILED for a null item (ERROR line),
  // without a store, or when the store refuses the write; CANCELLED, after
  // an INFO line, without writing, while the item's data file is
  // unavailable. Where the edition keeps annotations on the orthomosaic
  // only, other layers' records keep their stored annotation fields.
  static application::Result saveLayer(const edition::Capabilities& capabilities,
                                       const AbstractLayerItem* item,
                                       interfaces::storage::DataStorageInterface* store);

 private:
  std::map<application::LayerType, std::shared_ptr<LayerFactory>> m_factories;
};

// The layer an image or zonation layer was derived from; the null id for
// other items and for null.
QUuid getSourceLayerId(const AbstractLayerItem* item);
