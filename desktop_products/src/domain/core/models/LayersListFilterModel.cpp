/*
 * Narrows a layer list by casting each source layer to ImageLayerItem and testing its layer type
 * or band count. The base filter has the first word, and the getters turn a proxy row into a
 * source row before they cast it.
 */
#include "domain/core/models/LayersListFilterModel.h"

#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"

LayersListFilterModel::LayersListFilterModel(LayersListModel* model,
                                             const AbstractLayerItem* selectedItem,
                                             LayersListFilterType filterType, QObject* parent)
    : AbstractLayerItemFilterModel(parent), m_filterType(filterType) {
  // The filter type is already set in the initialiser list, since attaching the source can run the
  // filter. The selection comes last because it needs the filtered rows.
  setSourceModel(model);
  setSelectedOrFirstItem(selectedItem);
}

void LayersListFilterModel::setFilterType(LayersListFilterType filterType) {
  m_filterType = filterType;
  invalidateFilter();
}

ImageLayerItem* LayersListFilterModel::getImageLayer(int proxyIndex) const {
  if (!isProxyIndexValid(proxyIndex)) return nullptr;
  return qobject_cast<ImageLayerItem*>(sourceLayer(mapToSourceIndex(proxyIndex)));
}

ImageLayerItem* LayersListFilterModel::selectedImageLayer() const {
  return qobject_cast<ImageLayerItem*>(selectedItem());
}

bool LayersListFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (!AbstractLayerItemFilterModel::filterAcceptsRow(sourceRow, sourceParent)) return false;
  const auto* image = qobject_cast<const ImageLayerItem*>(sourceLayer(sourceRow));
  const bool targetedOperation =
      image != nullptr && image->layerType() == application::LayerType::TARGETED_OPERATION;
  switch (m_filterType) {
    case ALL_LAYERS:
      return true;
    case IMAGE_LAYERS:
      return image != nullptr && !targetedOperation;
    case MULTI_BAND_IMAGE_LAYERS:
      // The band count is 0 until a raster is attached, so such a layer stays out. A targeted
      // operation with two bands passes here, though IMAGE_LAYERS rejects it.
      return image != nullptr && image->numberOfBands() >= 2;
    case TARGETED_OPERATION_LAYERS:
      return targetedOperation;
  }
  return false;
}
