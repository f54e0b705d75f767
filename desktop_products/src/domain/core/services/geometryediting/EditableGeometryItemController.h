#pragma once

// What the map's geometry-editing overlay works through while the user
// reshapes a geometry: the selected part (a polygon, a hole, or a line's
// single ring), the vertex operations on it, the modes that draw a new
// sub-polygon or hole, and the flags of the editing toolbar. The work is
// done by an implementation chosen for the item (polygons and multipolygons
// get the multipolygon one), replaced at every write of the item, so that
// selection and drawing mode never carry over. Main thread.

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QObject>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/services/geometryediting/EditableGeometryEditingToolsSettings.h"

class EditableGeometryItem;
class EditableGeometryItemControllerBaseImpl;
class EditableMultiPolygonControllerImpl;
class MapItemPicker;

class EditableGeometryItemController : public QObject {
  Q_OBJECT
  Q_PROPERTY(EditableGeometryItem* editableGeometryItem READ editableGeometryItem WRITE
                 setEditableGeometryItem NOTIFY editableGeometryItemChanged REQUIRED)
  Q_PROPERTY(MapItemPicker* mapItemPicker READ mapItemPicker WRITE setMapItemPicker NOTIFY
                 mapItemPickerChanged REQUIRED)
  Q_PROPERTY(
      EditableGeometryEditingToolsSettings* editingToolsSettings READ editingToolsSettings CONSTANT)
  Q_PROPERTY(int polygonIndex READ polygonIndex NOTIFY polygonIndexChanged)
  Q_PROPERTY(bool editingHoles READ editingHoles NOTIFY editingHolesChanged)
  Q_PROPERTY(
      bool addPolygonOrHoleState READ addPolygonOrHoleState NOTIFY addPolygonOrHoleStateChanged)
  Q_PROPERTY(QGeoPolygon selectedGeometry READ selectedGeometry NOTIFY selectedGeometryChanged)

 public:
  explicit EditableGeometryItemController(QObject* parent = nullptr);
  ~EditableGeometryItemController() override;

  // Registers the controller (creatable) and its toolbar settings
  // (uncreatable) in "com.velmora.Backend" 1.0.
  static void registerQmlTypes();

  EditableGeometryItem* editableGeometryItem() const;
  // Rebuilds the implementation even for the same item.
  void setEditableGeometryItem(EditableGeometryItem* item);
  MapItemPicker* mapItemPicker() const { return m_mapItemPicker; }
  void setMapItemPicker(MapItemPicker* picker);
  EditableGeometryEditingToolsSettings* editingToolsSettings() { return &m_editingToolsSettings; }
  int polygonIndex() const;
  bool editingHoles() const;
  bool addPolygonOrHoleState() const;
  QGeoPolygon selectedGeometry() const;

  Q_INVOKABLE void addPointToSelected(int pointIndex, QGeoCoordinate coordinate);
  Q_INVOKABLE void movePointOfSelected(int pointIndex, QGeoCoordinate coordinate);
  Q_INVOKABLE void moveSelected(double deltaLatitude, double deltaLongitude);
  Q_INVOKABLE void removePointOfSelected(int pointIndex);
  // Polygons and multipolygons only; nothing otherwise.
  Q_INVOKABLE void removeSelected();
  Q_INVOKABLE void enterAddingState(application::PolygonAddingState state);
  Q_INVOKABLE void exitAddingState();

 signals:
  void editableGeometryItemChanged();
  void mapItemPickerChanged();
  void polygonIndexChanged();
  void editingHolesChanged();
  void addPolygonOrHoleStateChanged();
  void selectedGeometryChanged();

 protected slots:
  void updateEditingTool();

 private:
  void connectImplementation();
  // Null for the base implementation.
  EditableMultiPolygonControllerImpl* multiPolygon() const;

  std::unique_ptr<EditableGeometryItemControllerBaseImpl> m_impl;
  EditableGeometryEditingToolsSettings m_editingToolsSettings;
  MapItemPicker* m_mapItemPicker = nullptr;
};
