#pragma once

// The raster-like layers of the open project (image, zonation and
// targeted-operation layers) for the map and the layers sidebar: the roles
// the map draws from, the layer selected in the left map view (which sets
// the selected row) and the one selected in the right map view, and the
// layers' annotations.
//
// The selected-layer pointers are weak: they stay set when the layer leaves
// the model and become null when the layer is destroyed. Main thread.

#include <QPointer>
#include <QUuid>
#include <QVariant>

#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/AbstractLayerItemModel.h"

class AnnotationModel;

class LayersListModel : public AbstractLayerItemModel {
  Q_OBJECT

 public:
  // After the base's roles, which the model answers too. MapImageData,
  // ColorMapData and AnnotationModel hide the classes of those names in this
  // class: write the classes as ::MapImageData and so on here.
  enum ModelRole : int {
    IsProcessing = AbstractLayerItemModel::LAST + 1,  // 263
    MapImageData,
    ImageLayerType,
    LayerType,  // the base's LayerType (260) again, under its name
    ColorMapData,
    Bounds,
    SourceLayerMapImageData,
    AnnotationModel,
    AnnotationsVisible,
    HasShaderEffect,
  };
  Q_ENUM(ModelRole)

  // `capabilities` must outlive the model (the project's do).
  LayersListModel(const edition::Capabilities& capabilities, QObject* parent);

  // IMAGE, ZONATION and TARGETED_OPERATION.
  static bool isSupportedLayerType(application::LayerType type);

  // Ignores a null item and one of an unsupported type.
  void addLayer(const QUuid& id, AbstractLayerItem* item, application::ItemState state);
  void removeLayer(const QUuid& id);
  void changeLayer(const QUuid& id);
  int numLayers() const;

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  // AnnotationsVisible shows (true) or hides the layer's annotations; true
  // when that changed the controller's state.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The MapImageData* of a listed layer of a supported type, else null.
  Q_INVOKABLE QVariant layerMapImageData(QUuid layerId) const;
  QVariant getMapImageData(const AbstractLayerItem* item) const;
  QUuid getSourceLayerId(const AbstractLayerItem* item) const;
  // Empty for an unknown id.
  Q_INVOKABLE QString layerDisplayName(QUuid layerId) const;
  // Whether a layer of that type has its data file.
  Q_INVOKABLE bool contains(application::LayerType type) const;

  // Shares the annotations of the first orthomosaic with data in the
  // emergency-response edition; clears the shared set otherwise.
  // Shares the first orthomosaic's annotations with every layer where the
  // edition has one set, measured on the selected layer; after loading and
  // whenever layers come or go.
  void updateAnnotationController();
  // Null when the layer or its controller is missing.
  ::AnnotationModel* annotationModel(const QUuid& layerId) const;
  // Over the layers with data; a shared set is counted once.
  int totalNumberOfAnnotations() const;

  // The first image layer of `type` with data; null when none.
  Q_INVOKABLE QUuid firstLayerWithAvailableDataItem(application::ImageLayerType type) const;
  AbstractLayerItem* firstLayerWithAvailableDataItem() const;

  // Sets the selected row to the layer's row (-1 when null or not listed).
  void setSelectedLayer(AbstractLayerItem* layer);
  AbstractLayerItem* selectedLayer() const { return m_selectedLayer; }
  // Leaves the selected row alone.
  void setRightMapSelectedLayer(AbstractLayerItem* layer);
  AbstractLayerItem* rightMapSelectedLayer() const { return m_rightMapSelectedLayer; }

 signals:
  void selectedLayerAboutToBeChanged(AbstractLayerItem* oldLayer, AbstractLayerItem* newLayer);
  void selectedLayerChanged(AbstractLayerItem* layer);
  void rightMapSelectedLayerAboutToBeChanged(AbstractLayerItem* oldLayer,
                                             AbstractLayerItem* newLayer);
  void rightMapSelectedLayerChanged(AbstractLayerItem* layer);

 private:
  void measureSharedAnnotationsOnSelectedLayer() const;
  const edition::Capabilities& m_capabilities;
  QPointer<AbstractLayerItem> m_selectedLayer;
  QPointer<AbstractLayerItem> m_rightMapSelectedLayer;
};
