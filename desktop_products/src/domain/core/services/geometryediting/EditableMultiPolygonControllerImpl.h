#pragma once

// The editing of a polygon or multipolygon: the selection of a polygon or a
// hole (by the map item picker's clicks on their outlines), removing the
// selection, and the modes that draw a new sub-polygon or hole vertex by
// vertex from map clicks. Main thread.

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QList>
#include <QPointer>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/services/geometryediting/EditableGeometryItemControllerBaseImpl.h"

class MapItemPicker;

class EditableMultiPolygonControllerImpl : public EditableGeometryItemControllerBaseImpl {
  Q_OBJECT

 public:
  explicit EditableMultiPolygonControllerImpl(QObject* parent = nullptr);
  ~EditableMultiPolygonControllerImpl() override;

  // While drawing a new part also remembers the vertex, so that the map
  // click that comes with it adds nothing more.
  void addPointToSelected(int pointIndex, const QGeoCoordinate& coordinate) override;
  QGeoCoordinate highestPointOfSelected() override;
  QGeoPolygon selectedGeometry() const override;
  // In DEFAULT the item is valid; while drawing, the new ring has at least
  // 3 vertices.
  bool isStorable() const override;

  // Drawing a new part starts with an empty one, selected; back in DEFAULT
  // a part with fewer than 3 vertices stays until it is removed.
  void enterAddingState(application::PolygonAddingState state);
  void exitAddingState();
  // Removes the selected hole, the selected polygon or, with both indices
  // -1, all polygons; then selects the polygon's first hole (after a hole)
  // or polygon 0.
  void removeSelected();
  // A fresh validator of the current selection.
  void updateValidator();

  bool editingHoles() const { return m_editingHoles; }
  bool addPolygonOrHoleState() const {
    return m_addingState != application::PolygonAddingState::DEFAULT;
  }
  // Obstacles have no holes.
  bool holesSupported() const;
  bool isAddingGeometryPossible() const;
  bool isRemovingSelectedPossible() const;
  bool isRemovingHolePossible() const;
  bool isRemovingPolygonPossible() const;
  bool holeIndexIsValid() const;
  // The selected hole's path; the hole index must be valid.
  QList<QGeoCoordinate> selectedHolePath() const;
  QGeoPolygon selectedHolePolygon() const;

  MapItemPicker* mapItemPicker() const;
  // Each signals only a change.
  void setMapItemPicker(MapItemPicker* picker);
  void setEditingHoles(bool editingHoles);
  void setHoleIndex(int holeIndex);
  void setPolygonIndex(int polygonIndex);

 public slots:
  // Hole -1 selects the polygon itself.
  void selectPoints(int polygonIndex = -1, int holeIndex = -1);
  // Connects the picker's signals for the adding state: selections in
  // DEFAULT, new vertices while drawing.
  void updateMapItemConnection();
  void updateProperties() override;

 signals:
  void addPolygonOrHoleStateChanged();
  void editingHolesChanged();
  void holeIndexChanged();
  void mapItemPickerChanged();
  void polygonIndexChanged();
  void removingSelectedPossibleChanged();

 private:
  void attachItem();
  void onMapClicked(int mouseButton, const QGeoCoordinate& point);

  bool m_editingHoles = false;
  application::PolygonAddingState m_addingState = application::PolygonAddingState::DEFAULT;
  QGeoCoordinate m_lastAddedCoordinate;
  int m_polygonIndexWhenAddingStarted = 0;
  QPointer<MapItemPicker> m_mapItemPicker;
};
