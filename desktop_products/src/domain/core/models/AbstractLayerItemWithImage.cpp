/*
 * Sets up the raster side of a layer: the constructor creates the map-image data and the
 * annotation controller, and from then on a signal of the shared image manager clears the layer's
 * image source when its image is dropped. The rendering hooks default to no work, and the extent
 * is computed on request from a georeference.
 */
#include "domain/core/models/AbstractLayerItemWithImage.h"

#include <QGeoPath>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/utils/Log.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/services/image/ImageManager.h"

using quarn::log::LogLevel;

AbstractLayerItemWithImage::AbstractLayerItemWithImage(
    const std::shared_ptr<ImageManager>& imageManager, const QString& displayName, const QUuid& id,
    application::LayerType layerType, application::LayerCreationType creationType,
    const QString& fileName, const QString& annotationFileName,
    application::AnnotationDisplayState displayState, const data::storage::MetaData& metaData,
    const QUuid& sourceLayerId, const edition::Capabilities& capabilities, QObject* parent)
    : AbstractLayerItem(displayName, id, layerType, creationType, fileName, metaData, parent),
      m_imageManager(imageManager),
      m_sourceLayerId(sourceLayerId),
      m_capabilities(capabilities) {
  // Uses m_imageManager, so it can run only once the initialiser list has set it.
  init();
  createAnnotationController(annotationFileName, displayState, capabilities);
}

AbstractLayerItemWithImage::~AbstractLayerItemWithImage() = default;

void AbstractLayerItemWithImage::init() {
  m_mapImageData = new MapImageData(this);
  if (!m_imageManager) return;
  // Passing the item as context ends the connection when the item dies; the shared manager may
  // live longer, and the lambda captures a raw pointer to the item.
  connect(m_imageManager.get(), &ImageManager::qImageIdRemoved, this,
          [this](const application::Uuid& removed) {
            // The signal covers all images of the manager, so those of other layers are skipped.
            if (removed != id()) return;
            QUARN_LOG(LogLevel::DEBUG)
                << "AbstractLayerItemWithImage: Clearing image source for layer: "
                << idAsString().toStdString();
            m_mapImageData->setImageSource(QString());
          });
}

bool AbstractLayerItemWithImage::needsRenderIntoFile() const { return false; }

// `done` is dropped without a call, so a caller that waits for it must ask needsRenderIntoFile()
// first. A subclass that returns true there has to override this too.
void AbstractLayerItemWithImage::renderIntoFile(const helpers::progress::Config&,
                                                std::function<void(bool)>) {}

void AbstractLayerItemWithImage::setBoundingBoxFromTransform(
    const quarn::geoimage::GeoImageTransform& transform) {
  const double rows = static_cast<double>(transform.rows());
  const double cols = static_cast<double>(transform.cols());
  QGeoPath corners;
  // The far corners use the counts, one past the last index: 100 rows by 200 columns gives (0, 0),
  // (0, 200), (100, 0) and (100, 200).
  for (const auto& [row, col] : {std::pair{0.0, 0.0}, {0.0, cols}, {rows, 0.0}, {rows, cols}}) {
    corners.addCoordinate(
        helpers::coordinates::latLngToGeoCoord(transform.pixelToLatLng(row, col)));
  }
  setBoundingBox(corners.boundingGeoRectangle());
}
