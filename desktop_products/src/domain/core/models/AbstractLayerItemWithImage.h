#pragma once

// A layer drawn on the map from a raster: the project's shared image manager,
// the map-image data QML binds to (a child kept for the item's life), and the
// layer it was derived from (an index map's orthomosaic; null when none).
// Main thread.

#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/helpers/progress/ProgressConfig.h"
#include "domain/core/models/AbstractLayerItem.h"

class ImageManager;
class MapImageData;

namespace quarn::geoimage {
class GeoImageTransform;
}

class AbstractLayerItemWithImage : public AbstractLayerItem {
  Q_OBJECT
  Q_PROPERTY(MapImageData* mapImageData READ mapImageData NOTIFY mapImageDataChanged)

 public:
  // `imageManager` may be empty. Creates the map-image data and the own
  // annotation controller. `capabilities` are those of the edition of the
  // project the layer is made for; the item keeps a copy.
  AbstractLayerItemWithImage(const std::shared_ptr<ImageManager>& imageManager,
                             const QString& displayName, const QUuid& id,
                             application::LayerType layerType,
                             application::LayerCreationType creationType, const QString& fileName,
                             const QString& annotationFileName,
                             application::AnnotationDisplayState displayState,
                             const data::storage::MetaData& metaData, const QUuid& sourceLayerId,
                             const edition::Capabilities& capabilities, QObject* parent);
  ~AbstractLayerItemWithImage() override;

  // The raster file that backs the map image.
  virtual QString imageFileName() const = 0;
  // Whether the raster must be rendered into its file before it is shown.
  virtual bool needsRenderIntoFile() const;
  // Renders and reports through `done` (true on success); nothing here.
  virtual void renderIntoFile(const helpers::progress::Config& config,
                              std::function<void(bool)> done);

  MapImageData* mapImageData() const { return m_mapImageData; }
  const QUuid& sourceLayerId() const { return m_sourceLayerId; }
  const std::shared_ptr<ImageManager>& imageManager() const { return m_imageManager; }
  const edition::Capabilities& capabilities() const { return m_capabilities; }

  // The extent of the raster's four corners, so that a rotated georeference
  // still gives a box that holds the whole raster.
  void setBoundingBoxFromTransform(const quarn::geoimage::GeoImageTransform& transform);

 signals:
  void mapImageDataChanged();

 private:
  void init();

  MapImageData* m_mapImageData = nullptr;
  std::shared_ptr<ImageManager> m_imageManager;
  QUuid m_sourceLayerId;
  edition::Capabilities m_capabilities;
};
