/*
 * Presents a project's layers to the views: data() leaves the common roles to the base class and
 * answers the others from the layer, cast to an image type where a role needs one. It also tracks
 * a selected layer and a right-map layer, each with a signal before and after a change. When
 * annotations belong to the orthomosaic only, updateAnnotationController installs one controller
 * for the layers, and a new selection moves its measurements to the layer selected. That
 * controller is static state of AbstractLayerItem, not a member of this model.
 */
#include "domain/core/models/LayersListModel.h"

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QVariantList>

#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/annotation/AnnotationController.h"

namespace {

using application::AnnotationDisplayState;

const ImageLayerItem* asImageLayer(const AbstractLayerItem* item) {
  return qobject_cast<const ImageLayerItem*>(item);
}

// The corners run clockwise from the top left, so joining them in order traces the outline without
// crossing the box.
QVariantList corners(const QGeoRectangle& box) {
  return {QVariant::fromValue(box.topLeft()), QVariant::fromValue(box.topRight()),
          QVariant::fromValue(box.bottomRight()), QVariant::fromValue(box.bottomLeft())};
}

// The controller's model, null while its annotation file is missing.
AnnotationModel* shownAnnotationModel(const AbstractLayerItem& item) {
  const AnnotationController* controller = item.annotationController();
  if (controller == nullptr || controller->annotationFileMissing()) return nullptr;
  return controller->annotationModel();
}

// Unlike shownAnnotationModel, this does not look at whether the annotation file is missing; no
// controller or no model counts as 0.
int annotationCount(const AbstractLayerItem& item) {
  const AnnotationController* controller = item.annotationController();
  const AnnotationModel* model = controller != nullptr ? controller->annotationModel() : nullptr;
  return model != nullptr ? model->rowCount() : 0;
}

}  // namespace

LayersListModel::LayersListModel(const edition::Capabilities& capabilities, QObject* parent)
    : AbstractLayerItemModel(parent), m_capabilities(capabilities) {
  // The selection signals carry layers to queued receivers, QML and spies.
  qRegisterMetaType<AbstractLayerItem*>();
}

bool LayersListModel::isSupportedLayerType(application::LayerType type) {
  return type == application::LayerType::IMAGE || type == application::LayerType::ZONATION ||
         type == application::LayerType::TARGETED_OPERATION;
}

void LayersListModel::addLayer(const QUuid& id, AbstractLayerItem* item,
                               application::ItemState state) {
  // A null item or an unsupported type is dropped without a signal or an error, before the base
  // class sees it.
  if (item == nullptr || !isSupportedLayerType(item->layerType())) return;
  addItem(id, item, state);
  const QUuid itemId = item->id();
  // The handlers capture the id, not the item or its row, because rows shift when other layers are
  // added or removed. With this model as context object, Qt drops the connections when the model
  // is destroyed.
  connect(item, &AbstractLayerItem::processingChanged, this,
          [this, itemId] { notifyDataChange(itemId); });
  connect(item, &AbstractLayerItem::annotationModelChanged, this,
          [this, itemId] { notifyDataChange(itemId); });
}

void LayersListModel::removeLayer(const QUuid& id) { removeItem(id); }

void LayersListModel::changeLayer(const QUuid& id) { notifyDataChange(id); }

int LayersListModel::numLayers() const { return rowCount(); }

QVariant LayersListModel::data(const QModelIndex& index, int role) const {
  const AbstractLayerItem* item = getLayer(index.row());
  if (item == nullptr) return {};
  // The base roles must be answered before the switch, which knows only the roles added here; a
  // role that neither knows ends in the empty value below.
  if (isAbstractLayerItemModelRole(role)) return AbstractLayerItemModel::data(index, role);
  const ImageLayerItem* image = asImageLayer(item);
  switch (static_cast<ModelRole>(role)) {
    case IsProcessing:
      return item->processing();
    case MapImageData:
      return getMapImageData(item);
    case ImageLayerType:
      // A layer that is no image layer reports INVALID, so the view still receives a value of the
      // enum type.
      return QVariant::fromValue(image != nullptr ? image->imageLayerType()
                                                  : application::ImageLayerType::INVALID);
    case LayerType:
      return QVariant::fromValue(item->layerType());
    case ColorMapData:
      return QVariant::fromValue(image != nullptr ? image->colorMapData() : nullptr);
    case Bounds:
      return corners(item->boundingBox());
    case SourceLayerMapImageData:
      // Goes from the item to its source layer's id, then to that layer in this model, then to its
      // map image. If a step finds nothing, the result is a null MapImageData pointer, not an
      // empty QVariant.
      return layerMapImageData(getSourceLayerId(item));
    case AnnotationModel:
      return QVariant::fromValue(shownAnnotationModel(*item));
    case AnnotationsVisible: {
      const AnnotationController* controller = item->annotationController();
      return controller != nullptr &&
             controller->annotationDisplayState() != AnnotationDisplayState::INVISIBLE;
    }
    case HasShaderEffect:
      return image != nullptr && image->hasShaderEffect();
  }
  return {};
}

QHash<int, QByteArray> LayersListModel::roleNames() const {
  // Starts from the base names, since returning only the new ones would hide the common roles from
  // QML.
  QHash<int, QByteArray> names = AbstractLayerItemModel::roleNames();
  names.insert({{IsProcessing, "isProcessing"},
                {MapImageData, "mapImageData"},
                {ImageLayerType, "imageLayerType"},
                {LayerType, "layerType"},
                {ColorMapData, "colorMapData"},
                {Bounds, "bounds"},
                {SourceLayerMapImageData, "sourceLayerMapImageData"},
                {AnnotationModel, "annotationModel"},
                {AnnotationsVisible, "annotationsVisible"},
                {HasShaderEffect, "hasShaderEffect"}});
  return names;
}

bool LayersListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  AbstractLayerItem* item = getLayer(index.row());
  // Only AnnotationsVisible is written here; the other roles, and a row without a layer, go to the
  // base class.
  if (item == nullptr || role != AnnotationsVisible) {
    return AbstractLayerItemModel::setData(index, value, role);
  }
  AnnotationController* controller = item->annotationController();
  const bool visible = value.toBool();
  // Compares the state's number with 0 or 1, so the check depends on the numeric values of
  // INVISIBLE and VISIBLE. A match returns false and emits nothing.
  if (controller == nullptr || int(controller->annotationDisplayState()) == int(visible)) {
    return false;
  }
  controller->setAnnotationDisplayState(visible ? AnnotationDisplayState::VISIBLE
                                                : AnnotationDisplayState::INVISIBLE);
  emit dataChanged(index, index, {role});
  return true;
}

QVariant LayersListModel::layerMapImageData(QUuid layerId) const {
  return getMapImageData(findLayer(layerId));
}

QVariant LayersListModel::getMapImageData(const AbstractLayerItem* item) const {
  const auto* withImage = qobject_cast<const AbstractLayerItemWithImage*>(item);
  // The cast of a null item gives null, so the first test also protects the layerType() call after
  // it. Callers may therefore pass the result of a failed lookup.
  if (withImage == nullptr || !isSupportedLayerType(item->layerType())) {
    // The leading :: is needed because the role MapImageData hides the class of that name inside
    // this model.
    return QVariant::fromValue<::MapImageData*>(nullptr);
  }
  return QVariant::fromValue(withImage->mapImageData());
}

QUuid LayersListModel::getSourceLayerId(const AbstractLayerItem* item) const {
  const auto* withImage = qobject_cast<const AbstractLayerItemWithImage*>(item);
  return withImage != nullptr ? withImage->sourceLayerId() : QUuid();
}

QString LayersListModel::layerDisplayName(QUuid layerId) const {
  const AbstractLayerItem* item = findLayer(layerId);
  return item != nullptr ? item->displayName() : QString();
}

bool LayersListModel::contains(application::LayerType type) const {
  // Only layers with an available data item are searched, so a layer listed without its data does
  // not count.
  for (const AbstractLayerItem* item : layersWithDataItems()) {
    if (item->layerType() == type) return true;
  }
  return false;
}

::AnnotationModel* LayersListModel::annotationModel(const QUuid& layerId) const {
  const AbstractLayerItem* item = findLayer(layerId);
  const AnnotationController* controller = item != nullptr ? item->annotationController() : nullptr;
  return controller != nullptr ? controller->annotationModel() : nullptr;
}

int LayersListModel::totalNumberOfAnnotations() const {
  const QVector<AbstractLayerItem*> layers = layersWithDataItems();
  if (layers.isEmpty()) return 0;
  // With one shared set the layers report the same annotations, and a sum would count them
  // repeatedly: 4 annotations seen through 3 layers would give 12. The first layer's count stands
  // for all.
  if (m_capabilities.annotationsOnOrthomosaicOnly ||
      AbstractLayerItem::hasSharedAnnotationController()) {
    return layers.first()->hasAnnotations() ? annotationCount(*layers.first()) : 0;
  }
  int total = 0;
  for (const AbstractLayerItem* layer : layers) {
    if (layer->hasAnnotations()) total += annotationCount(*layer);
  }
  return total;
}

// Chooses between one shared controller and separate ones from the layers present at the time of
// the call. addLayer and removeLayer do not call it directly.
void LayersListModel::updateAnnotationController() {
  const AbstractLayerItem* orthomosaic = nullptr;
  for (const AbstractLayerItem* layer : layersWithDataItems()) {
    const ImageLayerItem* image = asImageLayer(layer);
    if (image != nullptr && image->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC) {
      orthomosaic = layer;
      // The first orthomosaic in list order supplies the shared controller, even when there are
      // several.
      break;
    }
  }
  const bool shared = m_capabilities.annotationsOnOrthomosaicOnly && orthomosaic != nullptr;
  // This has to come before the branches below, which may replace or remove the controller that
  // still holds a measured layer.
  if (AbstractLayerItem::hasSharedAnnotationController()) {
    // Measured on their own layer again until shared once more.
    AbstractLayerItem::sharedAnnotationController()->setMeasuredLayer(nullptr);
  }
  if (shared) {
    AbstractLayerItem::createSharedAnnotationController(orthomosaic->ownAnnotationController());
    // Must follow the creation, because it acts on the shared controller and returns at once when
    // there is none.
    measureSharedAnnotationsOnSelectedLayer();
  } else {
    AbstractLayerItem::removeSharedAnnotationController();
  }
}

void LayersListModel::measureSharedAnnotationsOnSelectedLayer() const {
  if (!AbstractLayerItem::hasSharedAnnotationController()) return;
  // Every layer shows the one set: the panel gives the values of the layer shown.
  AbstractLayerItem::sharedAnnotationController()->setMeasuredLayer(asImageLayer(m_selectedLayer));
}

// Returns a null id when no layer with data has this type.
QUuid LayersListModel::firstLayerWithAvailableDataItem(application::ImageLayerType type) const {
  for (const AbstractLayerItem* layer : layersWithDataItems()) {
    const ImageLayerItem* image = asImageLayer(layer);
    if (image != nullptr && image->imageLayerType() == type) return layer->id();
  }
  return {};
}

AbstractLayerItem* LayersListModel::firstLayerWithAvailableDataItem() const {
  const QVector<AbstractLayerItem*> layers = layersWithDataItems();
  return layers.isEmpty() ? nullptr : layers.first();
}

void LayersListModel::setSelectedLayer(AbstractLayerItem* layer) {
  AbstractLayerItem* current = m_selectedLayer;
  if (layer == nullptr && current == nullptr) return;
  // Layers are compared by id, so selecting the current one again emits no signals and leaves the
  // index alone.
  if (layer != nullptr && current != nullptr && layer->id() == current->id()) return;
  // Receivers of this signal still find the old layer in the model. The index and the measured
  // layer are updated after the assignment, and before the final signal, so its receivers see them
  // all agree.
  emit selectedLayerAboutToBeChanged(current, layer);
  m_selectedLayer = layer;
  setSelectedIndex(layer != nullptr ? find(layer->id()) : -1);
  measureSharedAnnotationsOnSelectedLayer();
  emit selectedLayerChanged(m_selectedLayer);
}

void LayersListModel::setRightMapSelectedLayer(AbstractLayerItem* layer) {
  AbstractLayerItem* current = m_rightMapSelectedLayer;
  if (layer == nullptr && current == nullptr) return;
  if (layer != nullptr && current != nullptr) {
    // Replacing one right-map layer by another requires the new one to be in this model, as find
    // gives a negative row otherwise. Passing null to clear the layer skips this test.
    if (layer->id() == current->id() || find(layer->id()) < 0) return;
  }
  emit rightMapSelectedLayerAboutToBeChanged(current, layer);
  m_rightMapSelectedLayer = layer;
  emit rightMapSelectedLayerChanged(layer);
}
