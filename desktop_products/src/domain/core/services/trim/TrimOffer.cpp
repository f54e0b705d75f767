/*
 * Decides which layers can be trimmed with a boundary and adds up their file sizes. Each layer
 * passes a chain of checks, from pointer to raster to overlap, and drops out at the first one that
 * fails without ending the loop. What remains becomes a check-list entry that carries a
 * TrimLayerData copy, which makeTrimRequest later reads back.
 */
#include "domain/core/services/trim/TrimOffer.h"

#include <stdexcept>

#include "Common/geometry/Overlap.h"
#include "Common/utils/Log.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/trim/TrimRequest.h"

namespace core::services {

using quarn::log::LogLevel;

std::optional<TrimOffer> offerLayersToTrim(const QVector<const ImageLayerItem*>& layers,
                                           const QUuid& selectedLayerId,
                                           const BoundaryItem* boundary,
                                           const ImageManager& images) {
  if (boundary == nullptr) {
    QUARN_LOG(LogLevel::ERROR) << "Trim Layers: No boundary was selected to trim with";
    return std::nullopt;
  }
  TrimOffer offer;
  const auto geometry = boundary->geometryGroup(false);
  for (const ImageLayerItem* layer : layers) {
    if (layer == nullptr) {
      QUARN_LOG(LogLevel::ERROR) << "Trim Layers: Invalid image layer.";
      continue;
    }
    const auto raster = images.getGeoTiffImage(layer->id());
    if (!raster) {
      QUARN_LOG(LogLevel::ERROR)
          << "Trim Layers: Could not find geoTiffImage for overlap check with boundary.";
      continue;
    }
    const auto [low, high] = raster->boundingBoxMeters();
    bool touches = false;
    try {
      // The test uses the raster's bounding box and not its pixels, so a boundary over an empty
      // corner of the raster can still count as touching.
      touches = quarn::geometry::fastCheckOverlap({low, high}, raster->localCoordinates(), geometry);
    } catch (const std::out_of_range&) {
      touches = false;  // a boundary beyond the poles touches nothing
    }
    if (!touches) {
      QUARN_LOG(LogLevel::DEBUG) << "Trim Layers: Layer " << layer->id().toString().toStdString()
                                 << " does not intersect with boundary "
                                 << boundary->id().toString().toStdString();
      continue;
    }
    offer.entries.push_back(CheckableItem(layer->displayName(), layer->id() == selectedLayerId,
                                          QVariant::fromValue(trimLayerDataFrom(*layer)), true));
    // Added together with the entry, so skipped layers count nothing: touched rasters of 400 and
    // 250 bytes and an untouched one of 900 give 650.
    offer.totalSizeBytes += raster->fileSizeBytes();
  }
  return offer;
}

}  // namespace core::services
