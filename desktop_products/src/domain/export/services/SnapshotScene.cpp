/*
 * Copies the layer, boundaries and annotations into parentless Qt objects that the scene alone
 * owns, then hands them from the thread that built them to the one that renders. The constructor
 * does all the copying and ends by leaving each object without a thread; adopt() gives them to its
 * caller, and only then may the accessors' pointers be used there. release() ends that use by
 * deleting everything, so it comes last.
 */
#include "domain/export/services/SnapshotScene.h"

#include <QThread>

#include "Common/utils/Log.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/export/MapRenderer.h"
#include "domain/storage/Layer.h"

using quarn::log::LogLevel;

namespace application::exports {

namespace {

// An image layer over the same raster, placed on the map the same way, with
// the same colour map. A layer of another kind (a zone layer, whose raster
// is already rendered) is copied as a colour raster.
std::unique_ptr<ImageLayerItem> copyOf(const AbstractLayerItemWithImage& layer,
                                       const std::shared_ptr<ImageManager>& images) {
  const auto* image = qobject_cast<const ImageLayerItem*>(&layer);
  data::storage::Layer record;
  if (image) {
    record.assign(image->layerData());
  } else {
    record.setId(layer.id());
    record.setName(layer.displayName());
    record.setFileName(layer.imageFileName());
    record.setType(application::LayerType::IMAGE);
  }
  const application::ImageLayerType type =
      image ? image->imageLayerType() : application::ImageLayerType::ORTHOMOSAIC;
  auto copy = std::make_unique<ImageLayerItem>(record, type, images, layer.capabilities(), nullptr);
  copy->setDataFolder(layer.dataFolder());
  const std::shared_ptr<GeoTiffImage> raster =
      images ? images->getGeoTiffImage(application::Uuid(layer.id())) : nullptr;
  // Without an image manager, or with no raster registered under the layer's id, there is nothing
  // to place. The null result leaves the scene without a layer but still with its boundaries and
  // annotations.
  if (!raster || !copy->populateImageLayerItem(*raster, {})) {
    QUARN_LOG(LogLevel::ERROR) << "Export: the raster of layer " << layer.idAsString().toStdString()
                               << " cannot be placed";
    return nullptr;
  }
  // The settings are copied value by value, so later changes to the project's colour map do not
  // reach the copy.
  if (image && image->colorMapData()) {
    const ColorMapData& from = *image->colorMapData();
    ColorMapData& to = *copy->colorMapData();
    to.setMode(from.mode());
    to.setEqualizationMode(from.equalizationMode());
    to.setOutOfBoundsMode(from.outOfBoundsMode());
    to.setUserSetMinValue(from.userSetMinValue());
    to.setUserSetMaxValue(from.userSetMaxValue());
  }
  return copy;
}

// The geometry carries no styling, so colour, fill and visibility are set separately. Null when no
// item can be created; the constructor then leaves that annotation out.
std::unique_ptr<AnnotationItem> copyOf(const AnnotationItem& annotation) {
  std::unique_ptr<AnnotationItem> copy(AnnotationItem::create(annotation.toGeometry(true), nullptr,
                                                              annotation.capabilities(), nullptr));
  if (!copy) return nullptr;
  copy->setColor(annotation.color());
  copy->setFilled(annotation.filled());
  copy->setVisible(annotation.visible());
  return copy;
}

// Qt lets only an object's current thread push it elsewhere, so this must run on the thread that
// made the copy. It also refuses to move an object that has a parent.
void detach(QObject* object) {
  if (object) object->moveToThread(nullptr);
}

// Pulling an object to the calling thread works only because detach() left it with no thread; Qt
// does not allow taking it from another one.
void adoptHere(QObject* object) {
  if (object) object->moveToThread(QThread::currentThread());
}

}  // namespace

// The image manager pointer is copied into the renderer, not moved, because the layer's copy made
// next still needs it.
SnapshotScene::SnapshotScene(const AbstractLayerItemWithImage* layer,
                             const QVector<GeometryItem*>& boundaries,
                             const QVector<AnnotationItem*>& annotations,
                             std::shared_ptr<ImageManager> images, const MapService& mapService)
    : m_renderer(std::make_unique<MapRenderer>(images, mapService)),
      m_layer(layer ? copyOf(*layer, images) : nullptr) {
  for (const GeometryItem* boundary : boundaries) {
    if (boundary)
      m_boundaries.emplace_back(GeometryItem::create(boundary->toQuarnGeometry(true), nullptr));
  }
  for (const AnnotationItem* annotation : annotations) {
    if (annotation) {
      if (auto copy = copyOf(*annotation)) m_annotations.push_back(std::move(copy));
    }
  }
  // Detaching comes after all copies are complete, while the constructing thread still owns them.
  detach(m_renderer.get());
  detach(m_layer.get());
  for (const auto& boundary : m_boundaries) detach(boundary.get());
  for (const auto& annotation : m_annotations) detach(annotation.get());
}

// Defined here because the header only forward-declares the types the unique pointers delete.
SnapshotScene::~SnapshotScene() = default;

void SnapshotScene::adopt() {
  adoptHere(m_renderer.get());
  adoptHere(m_layer.get());
  for (const auto& boundary : m_boundaries) adoptHere(boundary.get());
  for (const auto& annotation : m_annotations) adoptHere(annotation.get());
}

// Afterwards layer() is null and both lists are empty, but renderer() must not be called, as it
// dereferences the deleted pointer.
void SnapshotScene::release() {
  m_annotations.clear();
  m_boundaries.clear();
  m_layer.reset();
  m_renderer.reset();
}

const AbstractLayerItemWithImage* SnapshotScene::layer() const { return m_layer.get(); }

// The pointers stay owned by the scene and dangle after release(). A boundary whose creation gave
// null is still stored, so it is filtered here.
QVector<GeometryItem*> SnapshotScene::boundaries() const {
  QVector<GeometryItem*> items;
  for (const auto& boundary : m_boundaries) {
    if (boundary) items.append(boundary.get());
  }
  return items;
}

QVector<AnnotationItem*> SnapshotScene::annotations() const {
  QVector<AnnotationItem*> items;
  for (const auto& annotation : m_annotations) items.append(annotation.get());
  return items;
}

}  // namespace application::exports
