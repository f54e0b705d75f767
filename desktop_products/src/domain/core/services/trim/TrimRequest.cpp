/*
 * Copies layer and boundary items into plain values that a worker can read. trimLayerDataFrom
 * fills the reference of a check-list entry when the list is built, and makeTrimRequest collects
 * the checked references when a run starts.
 */
#include "domain/core/services/trim/TrimRequest.h"

#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"

namespace core::services {

TrimLayerData trimLayerDataFrom(const ImageLayerItem& layer) {
  TrimLayerData data;
  data.id = layer.id();
  data.displayName = layer.displayName();
  data.imageIndexName = layer.imageIndexName();
  data.imageIndexFormula = layer.imageIndexFormula();
  data.imageLayerType = layer.imageLayerType();
  data.processingOptions = layer.processingOptions();
  if (const ColorMapData* colorMap = layer.colorMapData()) {
    data.colorMode = colorMap->mode();
    data.equalizationMode = colorMap->equalizationMode();
    data.outOfBoundsMode = colorMap->outOfBoundsMode();
    data.userSetMinValue = colorMap->userSetMinValue();
    data.userSetMaxValue = colorMap->userSetMaxValue();
  }
  return data;
}

TrimRequest makeTrimRequest(const CheckableItemModel& entries, const BoundaryItem* boundary) {
  TrimRequest request;
  // Without a boundary the id stays null, which trimLayers takes as the sign to fail before
  // touching a layer.
  if (boundary != nullptr) {
    request.boundaryId = boundary->id();
    request.boundaryName = boundary->displayName();
    request.boundary = boundary->geometryGroup(false);
  }
  for (const QVariant& reference : entries.extractCheckedItems()) {
    // The check keeps out default-built data, whose null id and INVALID type could not be trimmed.
    if (reference.canConvert<TrimLayerData>()) request.layers.push_back(reference.value<TrimLayerData>());
  }
  return request;
}

}  // namespace core::services
