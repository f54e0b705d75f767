/*
 * Carries the map placement of a computed raster geometry over to a map image's data, in the order
 * the header states; a null target is left alone.
 */
#include "domain/zonation/services/ZonationRendererHelpers.h"

#include "domain/core/entities/image/MapImageData.h"

namespace ZonationRendererHelpers {

ImageRenderData::ImageRenderData(const CalculateGeometryResult& geometry)
    : coordinate(geometry.coordinate),
      zoomLevel(geometry.zoomLevel),
      transform(geometry.transform),
      valid(true) {}

void ImageRenderData::fillMapImageData(MapImageData* data) const {
  if (!data) return;
  data->setCoordinate(coordinate);
  data->setZoomLevel(zoomLevel);
  data->setTransform(transform);
}

}  // namespace ZonationRendererHelpers
