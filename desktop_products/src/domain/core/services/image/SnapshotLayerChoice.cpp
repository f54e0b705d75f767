/*
 * Walks the layers once and keeps the newest orthomosaic apart from the newest other image layer,
 * so that an orthomosaic wins even over a newer layer of another kind.
 */
#include "domain/core/services/image/SnapshotLayerChoice.h"

#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"

namespace {

void keepNewer(ImageLayerItem*& candidate, ImageLayerItem* layer) {
  // The strict comparison keeps the earlier row on equal dates; with >= the later one would win.
  if (!candidate || layer->metaData().creationDate() > candidate->metaData().creationDate())
    candidate = layer;
}

}  // namespace

ImageLayerItem* chooseSnapshotLayer(const LayersListModel& layers) {
  ImageLayerItem* orthomosaic = nullptr;
  ImageLayerItem* other = nullptr;
  for (int row = 0; row < layers.numLayers(); ++row) {
    auto* layer = qobject_cast<ImageLayerItem*>(layers.getLayer(row));
    if (!layer || !layer->dataItemAvailable()) continue;
    // The conditional yields a reference to one of the two pointers, which keepNewer then updates
    // in place.
    keepNewer(
        layer->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC ? orthomosaic : other,
        layer);
  }
  return orthomosaic ? orthomosaic : other;
}
