/*
 * Tries the candidates for a mouse event in a fixed order and emits for the first one hit: for a
 * click the boundaries, the annotations, the geometry being edited, then the bare map. Stored
 * items are matched by pixel distance through nearestHit, the edited geometry by a
 * PolygonSearchHelper. The helper follows the edit: the backends' signals about their editable
 * item lead to follow, which builds it, or to dropSearchHelper. While a geometry is being edited,
 * stored items cannot be picked and hovering leaves the cursor alone.
 */
#include "domain/core/services/picker/MapItemPicker.h"

#include <QGeoRectangle>

#include <vector>

#include "domain/core/entities/Project.h"
#include "domain/core/helpers/polygonsearch/PolygonSearchHelper.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/EditableBoundaryItem.h"
#include "domain/core/models/EditableGeometryItem.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/boundary/BoundaryBackend.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/core/services/picker/ItemDistance.h"

using core::helpers::PolygonSearchHelper;

namespace {

// Null without an edited boundary, and also when its geometry is not an EditableGeometryItem,
// because the cast then fails.
EditableGeometryItem* editedBoundaryGeometry(const BoundaryBackend& backend) {
  const EditableBoundaryItem* boundary = backend.editableBoundary();
  return boundary ? qobject_cast<EditableGeometryItem*>(boundary->geometry()) : nullptr;
}

// The picked item's index in `items`, or -1.
template <typename Item>
int nearestOf(const QVector<Item*>& items, const QGeoCoordinate& point, double zoomLevel) {
  std::vector<const GeometryItem*> geometries;
  geometries.reserve(static_cast<std::size_t>(items.size()));
  // A null item stays in the list as a null entry, so that positions match `items` and the
  // returned index applies to it directly.
  for (const Item* item : items) geometries.push_back(item ? item->geometry() : nullptr);
  return picker::nearestHit(geometries, point, zoomLevel);
}

}  // namespace

MapItemPicker::MapItemPicker(Project* project, MapService& mapService, QObject* parent)
    : QObject(parent), m_project(project), m_mapService(mapService) {
  connect(
      this, &MapItemPicker::cursorShapeChanged, this,
      [this] { m_mapService.setMapCursor(m_cursorShape); }, Qt::DirectConnection);
  // Connected once, here. The boundary backend can be replaced during the project's life, so
  // boundaryBackendUpdated connects that one.
  if (AnnotationBackend* annotations = m_project->annotationBackend()) {
    connect(annotations, &AnnotationBackend::editableAnnotationChanged, this,
            &MapItemPicker::onEditableAnnotationChanged);
  }
}

// Defined here because the unique_ptr member needs the complete PolygonSearchHelper, which the
// header only declares.
MapItemPicker::~MapItemPicker() = default;

void MapItemPicker::setCursorShape(Qt::CursorShape cursor) {
  // The stored shape starts as the arrow, so a first call with the arrow emits nothing and does
  // not reach the map service.
  if (cursor == m_cursorShape) return;
  m_cursorShape = cursor;
  emit cursorShapeChanged();
}

bool MapItemPicker::blockedByAnnotation() const {
  const AnnotationBackend* annotations = m_project->annotationBackend();
  return annotations && annotations->editingGeometry();
}

bool MapItemPicker::blockedByBoundary() const {
  const BoundaryBackend* boundaries = m_project->boundaryBackend();
  return boundaries && boundaries->editingBoundaryGeometry();
}

bool MapItemPicker::blockedByOtherObject() const {
  return blockedByAnnotation() || blockedByBoundary();
}

bool MapItemPicker::boundariesClickable() const {
  const MapOverlayController* overlay = m_project->mapOverlayController();
  return overlay && overlay->boundariesClickable();
}

bool MapItemPicker::annotationsClickable() const {
  const AnnotationBackend* annotations = m_project->annotationBackend();
  return annotations && annotations->annotationsClickable();
}

QUuid MapItemPicker::boundaryHit(const QGeoCoordinate& point, double zoomLevel) const {
  const BoundaryModel* model = m_project->boundaryModel();
  if (!model) return {};
  // One list of ids serves both the lookup and the result: boundaries[i] belongs to ids[i], so the
  // hit index can be used on ids.
  const QVector<QUuid> ids = model->idsWithDataItems();
  QVector<BoundaryItem*> boundaries;
  boundaries.reserve(ids.size());
  for (const QUuid& id : ids) boundaries.append(model->getBoundary(id));
  const int hit = nearestOf(boundaries, point, zoomLevel);
  return hit < 0 ? QUuid() : ids[hit];
}

QUuid MapItemPicker::annotationHit(const QGeoCoordinate& point, double zoomLevel) const {
  const AnnotationBackend* annotations = m_project->annotationBackend();
  const AnnotationModel* model = annotations ? annotations->annotationModel() : nullptr;
  if (!model) return {};
  const int hit = nearestOf(model->annotations(), point, zoomLevel);
  // The item at a hit is never null, since nearestHit skips null entries.
  return hit < 0 ? QUuid() : model->annotations()[hit]->id();
}

void MapItemPicker::processClick(application::MapPosition mapPosition, double zoomLevel,
                                 QGeoCoordinate point, int mouseButton) {
  // The block covers stored items only; a click during an edit still reaches the search helper
  // below.
  if (!blockedByOtherObject()) {
    if (boundariesClickable()) {
      const QUuid boundary = boundaryHit(point, zoomLevel);
      if (!boundary.isNull()) {
        emit clickBoundary(boundary, mouseButton);
        return;
      }
    }
    if (annotationsClickable()) {
      const QUuid annotation = annotationHit(point, zoomLevel);
      if (!annotation.isNull()) {
        emit clickAnnotation(annotation, mouseButton);
        return;
      }
    }
  }
  if (m_searchHelper) {
    // The cast drops the fraction of the zoom level, so 17.8 is searched as 17. An index of -1
    // means none: (2, -1) selects polygon 2, (2, 0) selects the first hole of polygon 2, and a
    // polygon of -1 falls through to clickMap.
    const auto [polygon, hole] = m_searchHelper->findSelected(point, static_cast<int>(zoomLevel));
    if (polygon != -1 && hole == -1) {
      emit subPolygonSelected(polygon);
      return;
    }
    if (polygon != -1 && hole != -1) {
      emit holeSelected(polygon, hole);
      return;
    }
  }
  emit clickMap(mapPosition, mouseButton, point);
}

// Unlike a click, a double click that hits nothing emits nothing, and the edited geometry is not
// searched.
void MapItemPicker::processDoubleClick(double zoomLevel, QGeoCoordinate point) {
  if (blockedByOtherObject()) return;
  if (boundariesClickable()) {
    const QUuid boundary = boundaryHit(point, zoomLevel);
    if (!boundary.isNull()) {
      emit doubleClickBoundary(boundary);
      return;
    }
  }
  if (annotationsClickable()) {
    const QUuid annotation = annotationHit(point, zoomLevel);
    if (!annotation.isNull()) emit doubleClickAnnotation(annotation);
  }
}

void MapItemPicker::processPositionChanged(double zoomLevel, QGeoCoordinate point) {
  // Returns before touching the cursor, so a shape set through setCursorShape for measuring or
  // editing survives mouse moves.
  if (m_project->projectState() == application::ProjectState::MEASURE || blockedByOtherObject()) {
    return;
  }
  // Annotations lie above the boundaries on the map: they are tried first.
  const bool overItem = (annotationsClickable() && !annotationHit(point, zoomLevel).isNull()) ||
                        (boundariesClickable() && !boundaryHit(point, zoomLevel).isNull());
  // setDefaultMapCursor only stores its value; a new default shows from the next hover that gets
  // this far.
  setCursorShape(overItem ? Qt::PointingHandCursor : m_defaultMapCursor);
}

void MapItemPicker::boundaryBackendUpdated() {
  // Ends with the backend when the project replaces it.
  if (BoundaryBackend* boundaries = m_project->boundaryBackend()) {
    // A repeated call for the same backend adds no second connection. Qt can detect the duplicate
    // because the slot is a member function and not a lambda.
    connect(boundaries, &BoundaryBackend::editableBoundaryChanged, this,
            &MapItemPicker::onEditableBoundaryChanged, Qt::UniqueConnection);
  }
}

void MapItemPicker::onEditableAnnotationChanged() {
  const EditableAnnotationItem* annotation = m_project->annotationBackend()->editableAnnotation();
  EditableGeometryItem* geometry = annotation ? annotation->geometry() : nullptr;
  // The source is compared before dropping, so that the end of an annotation edit leaves a helper
  // that follows a boundary in place.
  if (geometry) {
    follow(geometry, EditedSource::ANNOTATION);
  } else if (m_editedSource == EditedSource::ANNOTATION) {
    // The edit is over: its outlines must not catch the next map clicks.
    dropSearchHelper();
  }
}

void MapItemPicker::onEditableBoundaryChanged() {
  const BoundaryBackend* boundaries = m_project->boundaryBackend();
  EditableGeometryItem* geometry = boundaries ? editedBoundaryGeometry(*boundaries) : nullptr;
  if (geometry) {
    follow(geometry, EditedSource::BOUNDARY);
  } else if (m_editedSource == EditedSource::BOUNDARY) {
    dropSearchHelper();
  }
}

void MapItemPicker::follow(EditableGeometryItem* geometry, EditedSource source) {
  // Otherwise a change to the previous geometry would still rebuild the helper of the new one. On
  // the first call the connection is empty and this does nothing.
  disconnect(m_editedGeometryConnection);
  // Both members must be set before rebuildSearchHelper, which reads the geometry and picks the
  // area by the source.
  m_editedGeometry = geometry;
  m_editedSource = source;
  rebuildSearchHelper();
  // A removed part shifts the indices of the parts after it: the helper
  // follows shape changes only, so it is rebuilt.
  m_editedGeometryConnection =
      connect(geometry, &EditableGeometryItem::polygonChanged, this,
              [this](const QGeoPolygon&, const QGeoPolygon& newShape, int, int) {
                if (newShape.path().isEmpty()) rebuildSearchHelper();
              });
  // A geometry replaced under its editable item leaves no stale outlines.
  connect(geometry, &QObject::destroyed, this, [this] {
    // Qt clears QPointers before it emits destroyed, so null here means that the followed geometry
    // itself is going, or that nothing is followed. An earlier geometry that dies later finds the
    // pointer on its successor and leaves the helper alone.
    if (m_editedGeometry.isNull()) dropSearchHelper();
  });
}

void MapItemPicker::rebuildSearchHelper() {
  if (!m_editedGeometry) return;
  QGeoRectangle area = m_editedGeometry->geoBoundingBox();
  // A boundary is searched within its own bounding box, an annotation within that of the selected
  // layer. With no layer selected the area is a default rectangle, which is invalid.
  if (m_editedSource == EditedSource::ANNOTATION) {
    const AbstractLayerItem* layer = m_project->selectedLayer();
    area = layer ? layer->boundingBox() : QGeoRectangle();
  }
  // The old helper goes first: it waits for its own task.
  m_searchHelper.reset();
  m_searchHelper = std::make_unique<PolygonSearchHelper>(area, m_editedGeometry.data());
  m_searchHelper->init();
}

// Can run again after the edit has ended, as each step does nothing when already cleared.
// m_editedSource keeps its last value, so a later signal from the same source may do just that.
void MapItemPicker::dropSearchHelper() {
  disconnect(m_editedGeometryConnection);
  m_editedGeometry.clear();
  m_searchHelper.reset();
}
