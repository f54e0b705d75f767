#pragma once

// Turns mouse events on the maps into what they hit in the open project: a
// boundary, an annotation, a polygon or hole of the geometry being edited,
// or only the map; one signal per event. While hovering it sets the map
// cursor. Each project owns one, made with the project. Main thread.

#include <QGeoCoordinate>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"

class EditableGeometryItem;
class MapService;
class Project;

namespace core::helpers {
class PolygonSearchHelper;
}

class MapItemPicker : public QObject {
  Q_OBJECT
  Q_PROPERTY(Qt::CursorShape defaultMapCursor READ defaultMapCursor WRITE setDefaultMapCursor)

 public:
  // `project` and `mapService` outlive the picker; the project's annotation
  // backend exists already.
  MapItemPicker(Project* project, MapService& mapService, QObject* parent);
  ~MapItemPicker() override;

  // The cursor shown while the mouse is over no pickable item.
  Qt::CursorShape defaultMapCursor() const { return m_defaultMapCursor; }
  void setDefaultMapCursor(Qt::CursorShape cursor) { m_defaultMapCursor = cursor; }
  Qt::CursorShape cursorShape() const { return m_cursorShape; }
  // Signals only a change; the map service's cursor follows at once.
  void setCursorShape(Qt::CursorShape cursor);

  // The map views report their events with their own zoom level.
  Q_INVOKABLE void processClick(application::MapPosition mapPosition, double zoomLevel,
                                QGeoCoordinate point, int mouseButton);
  Q_INVOKABLE void processDoubleClick(double zoomLevel, QGeoCoordinate point);
  Q_INVOKABLE void processPositionChanged(double zoomLevel, QGeoCoordinate point);

  // The project installed a new boundary backend (or none).
  void boundaryBackendUpdated();

  // An annotation geometry, a boundary geometry, either is being edited.
  bool blockedByAnnotation() const;
  bool blockedByBoundary() const;
  bool blockedByOtherObject() const;

 signals:
  void clickBoundary(QUuid id, int mouseButton);
  void clickAnnotation(QUuid id, int mouseButton);
  void clickMap(application::MapPosition mapPosition, int mouseButton, QGeoCoordinate point);
  void doubleClickBoundary(QUuid id);
  void doubleClickAnnotation(QUuid id);
  void cursorShapeChanged();
  void subPolygonSelected(int index);
  void holeSelected(int polygonIndex, int holeIndex);

 private:
  void onEditableBoundaryChanged();

  // Whose geometry the search helper follows; its area differs.
  enum class EditedSource { ANNOTATION, BOUNDARY };

  bool boundariesClickable() const;
  bool annotationsClickable() const;
  // Null ids for no hit.
  QUuid boundaryHit(const QGeoCoordinate& point, double zoomLevel) const;
  QUuid annotationHit(const QGeoCoordinate& point, double zoomLevel) const;

  void onEditableAnnotationChanged();
  // A new helper over `geometry` replaces the current one.
  void follow(EditableGeometryItem* geometry, EditedSource source);
  void rebuildSearchHelper();
  void dropSearchHelper();

  Project* m_project;
  MapService& m_mapService;
  Qt::CursorShape m_defaultMapCursor = Qt::ArrowCursor;
  Qt::CursorShape m_cursorShape = Qt::ArrowCursor;
  std::unique_ptr<core::helpers::PolygonSearchHelper> m_searchHelper;
  QPointer<EditableGeometryItem> m_editedGeometry;
  EditedSource m_editedSource = EditedSource::ANNOTATION;
  QMetaObject::Connection m_editedGeometryConnection;
};
