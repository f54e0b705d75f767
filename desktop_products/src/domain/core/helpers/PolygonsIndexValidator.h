#pragma once

// Tells what a (polygon, hole, point) index triple of the editing selects in
// a list of polygons and whether it lies inside the list. -1 means "none" at
// each level: hole -1 is a polygon's outer path, and all three -1 select all
// polygons. The list is held by reference and must outlive the validator.

#include <QGeoPolygon>
#include <QVector>

#include <functional>

namespace core::helpers {

class PolygonsIndexValidator {
 public:
  // `pointCheck(pointIndex, ringPointCount)` decides whether a point index
  // fits its ring (an insertion may point one past the last vertex).
  PolygonsIndexValidator(const QVector<QGeoPolygon>& polygons, int polygonIndex, int holeIndex,
                         int pointIndex, std::function<bool(int, int)> pointCheck);

  void setPolygonIndex(int polygonIndex) { m_polygonIndex = polygonIndex; }
  void setHoleIndex(int holeIndex) { m_holeIndex = holeIndex; }

  bool pointIsSelected() const { return m_pointIndex >= 0; }
  bool polygonSelected() const { return m_polygonIndex >= 0 && m_holeIndex == -1; }
  bool holeSelected() const { return m_polygonIndex >= 0 && m_holeIndex >= 0; }
  bool allPolygonsSelected() const {
    return m_polygonIndex == -1 && m_holeIndex == -1 && m_pointIndex == -1;
  }

  bool isPolygonIndexValid() const;
  bool isHoleIndexValid() const;
  bool isPointIndexValid() const;
  // Whether the triple as a whole names something of the list.
  bool indicesAreValid() const;

 private:
  const QVector<QGeoPolygon>& m_polygons;
  int m_polygonIndex;
  int m_holeIndex;
  int m_pointIndex;
  std::function<bool(int, int)> m_pointCheck;
};

}  // namespace core::helpers
