#pragma once

#include "domain/common/planargeometry/Polygon.h"
#include "domain/common/planargeometry/PolygonStates.h"

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <functional>
#include <vector>

namespace helpers::geometry {

// The latitude limit of the Web-Mercator square, atan(sinh(pi)) in degrees.
constexpr double kWebMercatorMaxLatitude = 85.05112877980659;

// The coordinate with its latitude clamped to the Web-Mercator limit, so that
// poles and latitudes beyond them keep a place on the map's square.
QGeoCoordinate clampToWebMercator(const QGeoCoordinate& coordinate);

// Turns geographic polygons into planar ones through the owner's coordinate
// function, keeping the planar polygons from one run to the next and
// recording per polygon what changed, so that users redo only what a change
// needs (re-triangulate when a ring's point count changed, move vertices when
// only points moved).
//
// Latitudes are clamped to the Web-Mercator limit before the function sees
// them (QGeoPolygon itself refuses paths with NaN or out-of-range
// coordinates), and points the function maps to NaN or infinity are left
// out, so no ring or rectangle holds a non-finite value. Consecutive points
// that map to one point (QPointF's fuzzy equality) become one.
//
// Not thread-safe: the owner calls it and reads its results on one thread.
class GeoPolygonToPolygonConverter {
 public:
  using Transformation = std::function<QPointF(const QGeoCoordinate&)>;

  // Takes effect at the next process().
  void setTransformation(const Transformation& transformation);
  // Stores the list and marks the results stale.
  void setGeoPolygons(const QVector<QGeoPolygon>& polygons);
  // Converts the stored polygons; a transformation must be set. A change in
  // the number of polygons or a new transformation rebuilds them all;
  // otherwise a polygon equal to the one converted last time is skipped.
  void process();

  const std::vector<data::geometry::Polygon>& polygons() const { return m_polygons; }
  const std::vector<data::geometry::PolygonChangeStates>& polygonChangeStates() const {
    return m_changeStates;
  }
  Transformation geoCoordToQPointTransformation() const { return m_transformation; }
  QGeoPolygon geoPolygon(int index) const { return m_geoPolygons.at(index); }
  bool isProcessed() const { return m_processed; }

 private:
  void update(const QGeoPolygon& geo, data::geometry::Polygon& polygon,
              data::geometry::PolygonChangeStates& states) const;
  void updateHoles(data::geometry::Polygon& polygon, const QGeoPolygon& geo,
                   data::geometry::PolygonChangeStates& states) const;
  std::vector<QPointF> transform(const QList<QGeoCoordinate>& path) const;
  // The planar image of the path's geographic bounding rectangle (corners
  // mapped, sizes not normalised); the null rectangle for an empty path.
  QRectF toBoundingBox(const QList<QGeoCoordinate>& path) const;

  Transformation m_transformation;
  std::vector<data::geometry::Polygon> m_polygons;
  QVector<QGeoPolygon> m_geoPolygons;
  QVector<QGeoPolygon> m_convertedGeoPolygons;  // the list of the last process()
  bool m_transformationChanged = true;
  std::vector<data::geometry::PolygonChangeStates> m_changeStates;
  bool m_processed = false;
};

}  // namespace helpers::geometry
