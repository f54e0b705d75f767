#pragma once

// The editing of a point or line geometry for the editing controller, and
// the base of the polygon editing: the selection (polygon index, hole index
// -1 for the outer path) and the vertex operations on it, handed to the
// edited item. A point or line always works on polygon 0, hole -1. Nothing
// happens without an item. Main thread.

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

#include "domain/core/helpers/PolygonsIndexValidator.h"
#include "domain/core/models/EditableGeometryItem.h"

class EditableGeometryItemControllerBaseImpl : public QObject {
  Q_OBJECT

 public:
  explicit EditableGeometryItemControllerBaseImpl(QObject* parent = nullptr);
  ~EditableGeometryItemControllerBaseImpl() override;

  virtual void addPointToSelected(int pointIndex, const QGeoCoordinate& coordinate);
  // Where the editing toolbar goes: the northernmost vertex of the
  // selection (the first vertex of a line still being drawn); invalid for
  // none.
  virtual QGeoCoordinate highestPointOfSelected();
  virtual QGeoPolygon selectedGeometry() const;
  // The edit may be accepted.
  virtual bool isStorable() const;

  void movePointOfSelected(int pointIndex, const QGeoCoordinate& coordinate);
  void moveSelected(double deltaLatitude, double deltaLongitude);
  void removePointOfSelected(int pointIndex);

  // Not owned; null when the item is gone.
  EditableGeometryItem* editableGeometryItem() const { return m_item; }
  // Signals only a change.
  void setEditableGeometryItem(EditableGeometryItem* item);
  int polygonIndex() const { return m_polygonIndex; }
  // The item's polygon at the polygon index, which must be valid.
  const QGeoPolygon& selectedGeoPolygon() const;
  // The validator's answers; false without an item.
  bool indicesAreValid() const;
  bool polygonIndexIsValid() const;
  // The northernmost of `coordinates` on the map; invalid for none.
  static QGeoCoordinate extractHighestPixelCoordinate(const QList<QGeoCoordinate>& coordinates);

 public slots:
  virtual void updateProperties();

 signals:
  void editableGeometryItemChanged();
  void isStorableChanged();
  void selectedGeometryChanged();

 protected:
  // A validator of (polygon, hole) over the item's polygons; the item must
  // be set.
  std::shared_ptr<core::helpers::PolygonsIndexValidator> makeValidator(int polygonIndex,
                                                                       int holeIndex) const;

  QPointer<EditableGeometryItem> m_item;
  int m_polygonIndex = 0;
  int m_holeIndex = -1;
  std::shared_ptr<core::helpers::PolygonsIndexValidator> m_validator;

 private:
  void attachItem();
};
