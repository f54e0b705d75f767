#pragma once

// The layers of a LayersListModel of one kind, for the backends that pick a
// layer to work on (trimming, index generation): only layers whose data file
// is available, with a selected row of the proxy's own. Main thread.

#include "domain/core/models/AbstractLayerItemFilterModel.h"

class ImageLayerItem;
class LayersListModel;

class LayersListFilterModel : public AbstractLayerItemFilterModel {
  Q_OBJECT

 public:
  // A fixed underlying type, so that a number from QML outside the list is a
  // value of the type (it shows nothing) rather than undefined.
  enum LayersListFilterType : int {
    ALL_LAYERS = 0,
    IMAGE_LAYERS = 1,               // image layers other than targeted operations
    MULTI_BAND_IMAGE_LAYERS = 2,    // image layers of two bands or more
    TARGETED_OPERATION_LAYERS = 3,  // image layers of targeted operations
  };
  Q_ENUM(LayersListFilterType)

  // Preselects `selectedItem`, or the first row when the filter rejects it.
  LayersListFilterModel(LayersListModel* model, const AbstractLayerItem* selectedItem,
                        LayersListFilterType filterType, QObject* parent);

  // Re-runs the filter, also for the current type.
  void setFilterType(LayersListFilterType filterType);
  // Null for an invalid row or a layer that is no image layer.
  ImageLayerItem* getImageLayer(int proxyIndex) const;
  ImageLayerItem* selectedImageLayer() const;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  LayersListFilterType m_filterType;
};
