#pragma once

// A geometry being drawn or edited on the map: an editable copy of an
// existing geometry, or a new one from a geometry type and a first
// coordinate. Vertices are addressed by point, polygon and hole index (hole
// -1 is the outer path; polygon, hole and point -1 select all polygons);
// operations on indices that name nothing change nothing and emit nothing.
// Every change emits polygonChanged with the shape before and after, which
// also raises pointsChanged(); from that the item re-derives its type
// (polygon or multipolygon), its size and, from the size, its validity.
// Main thread only; the signal chain is direct, so below 100 polygons type,
// size and validity are up to date when an operation returns.

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QList>

#include <functional>

#include "domain/core/models/GeometryItem.h"

class EditableGeometryItem : public GeometryItem {
  Q_OBJECT
  Q_PROPERTY(bool completed READ completed WRITE setCompleted NOTIFY completedChanged)
  Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
  Q_PROPERTY(QGeoRectangle geoBoundingBox READ geoBoundingBox NOTIFY pointsChanged)

 public:
  // A copy of `source`, with outer paths turned clockwise and holes
  // counter-clockwise; completed and valid, not modified until it changes.
  EditableGeometryItem(const GeometryItem* source, QObject* parent);
  // A new geometry of one polygon whose path holds `first`; not completed,
  // valid only as a point.
  EditableGeometryItem(application::GeometryType type, const QGeoCoordinate& first,
                       QObject* parent);

  bool modified() const { return m_modified; }
  bool completed() const { return m_completed; }
  bool valid() const { return m_valid; }
  bool areaSizeValid() const { return m_areaSizeValid; }

  void setCompleted(bool completed);
  // A test of the size in whole metric units (m or m²; sizes beyond the
  // range of int are handed over as its limits). Applied at the next change
  // of the size.
  void setAreaValidator(std::function<bool(int)> validator);
  void setAreaSizeValid();

  Q_INVOKABLE void addPoint(int pointIndex, const QGeoCoordinate& coordinate, int polygonIndex = 0,
                            int holeIndex = -1);
  Q_INVOKABLE void movePoint(int pointIndex, const QGeoCoordinate& coordinate, int polygonIndex = 0,
                             int holeIndex = -1);
  Q_INVOKABLE void movePoints(double deltaLatitude, double deltaLongitude, int polygonIndex = -1,
                              int holeIndex = -1);
  Q_INVOKABLE void removePoint(int pointIndex, int polygonIndex = 0, int holeIndex = -1);
  // Removes a hole, a polygon or, with -1 and -1, all polygons.
  void removePoints(int polygonIndex, int holeIndex);
  // Appended as given: no winding correction.
  void addSubPolygon(const QGeoPolygon& polygon);
  // The hole's outer path becomes a new hole of the polygon.
  void addHole(int polygonIndex, const QGeoPolygon& hole);

  // The finishing steps of an edit: winding order, then the highest and
  // lowest points (recomputed only when something changed or they were
  // missing), then setCompleted(true).
  void applyCorrectWindingOrder();
  void recalculateHighestLowestPoint();

  // Changes polygon `polygonIndex` (or one of its holes) in place and emits
  // polygonChanged. An emptied hole is dropped, with every other empty one.
  void modifyPolygonPath(int polygonIndex, const std::function<void(QGeoPolygon&)>& change);
  void modifyHolePath(int polygonIndex, int holeIndex,
                      const std::function<void(QList<QGeoCoordinate>&)>& change);

 signals:
  void completedChanged();
  void validChanged();
  void areaSizeValidChanged(bool valid);
  void polygonChanged(QGeoPolygon prevShape, QGeoPolygon newShape, int polygonIndex, int holeIndex);

 private:
  void init();
  void setupNonPointConnections();

  bool m_modified = false;
  bool m_completed = false;
  bool m_valid = false;
  bool m_highestLowestPointMissing = false;
  bool m_areaSizeValid = true;
  std::function<bool(int)> m_areaValidator;
};
