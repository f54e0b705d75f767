#pragma once

// The geometry of one annotation or boundary: a point, a line, a polygon
// with holes or a multipolygon, held as map polygons in WGS 84 degrees whose
// paths are open (the first vertex is not repeated). It measures itself
// (metres for a line, square metres for areas), knows its highest and lowest
// vertex on the map and its visual type, and converts to and from the
// vector-file geometry, whose rings are closed.
//
// Threads: the item lives on the main thread and every member runs there.
// Geometries of 100 polygons or more are measured on a pool thread through a
// measurement queue of the background service; each request carries its own
// copy of the polygons and the item's type at the time of the request, so a
// computation never touches the item, which may be gone by then. While
// requests wait, only the newest one is kept.

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/helpers/AsyncTaskHandlerInterface.h"

class GeometryItem : public QObject {
  Q_OBJECT
  Q_PROPERTY(QList<QGeoCoordinate> geoPoints READ geoPoints NOTIFY pointsChanged)
  Q_PROPERTY(QVector<QGeoPolygon> geoPolygons READ geoPolygons NOTIFY pointsChanged)
  Q_PROPERTY(application::GeometryType type READ type NOTIFY geometryTypeChanged)
  Q_PROPERTY(double sizeInMetric READ sizeInMetric NOTIFY sizeInMetricChanged)
  Q_PROPERTY(QGeoCoordinate highestPoint READ highestPoint CONSTANT)
  Q_PROPERTY(QGeoCoordinate lowestPoint READ lowestPoint CONSTANT)
  Q_PROPERTY(int polygonsCount READ polygonsCount CONSTANT)
  Q_PROPERTY(geometry::VisualGeometryType visualType READ visualType NOTIFY visualTypeChanged)

 public:
  using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;
  using MetricCalculator = std::function<double(const QVector<QGeoPolygon>&)>;

  // One measurement handed to the queue: what to measure and as what.
  struct MeasurementRequest {
    application::GeometryType type = application::GeometryType::INVALID;
    QVector<QGeoPolygon> polygons;
  };
  using MeasurementQueue = core::helpers::ObjectsQueueAsyncHandler<MeasurementRequest, double>;

  // From this many polygons on, measuring leaves the main thread.
  static constexpr int kAsyncMeasurementPolygons = 100;
  // Polygons with more vertices in all (outer paths and holes) are too big
  // for the map editor.
  static constexpr int kMaxEditableVertices = 1000;

  // An empty geometry of `type`; measures nothing yet.
  GeometryItem(application::GeometryType type, QObject* parent);

  // An item from a vector-file geometry, measured; null for a geometry of no
  // kind or one that gives no polygon. A multipolygon of one polygon becomes
  // a POLYGON item.
  static GeometryItem* create(const LatLngGeometry& geometry, QObject* parent);

  // The outer paths of all polygons, in order; holes left out.
  QList<QGeoCoordinate> geoPoints() const;
  const QVector<QGeoPolygon>& geoPolygons() const { return m_polygons; }
  application::GeometryType type() const { return m_type; }
  double sizeInMetric() const { return m_sizeInMetric; }
  QGeoCoordinate highestPoint() const { return m_highestPoint; }
  QGeoCoordinate lowestPoint() const { return m_lowestPoint; }
  int polygonsCount() const { return m_polygons.size(); }
  geometry::VisualGeometryType visualType() const { return m_visualType; }

  // The first polygon, or the one at `index`; indices are not checked.
  const QGeoPolygon& polygon() const { return m_polygons.first(); }
  QGeoPolygon& polygon() { return m_polygons.first(); }
  const QGeoPolygon& polygon(int index) const { return m_polygons.at(index); }
  QGeoPolygon& polygon(int index) { return m_polygons[index]; }

  // Every outer-path coordinate as a QVariant holding a QGeoCoordinate.
  QVariantList points() const;
  // Every hole path of every polygon, polygon by polygon.
  QVector<QList<QGeoCoordinate>> holePaths() const;
  // The union of the polygons' boxes; invalid without polygons.
  Q_INVOKABLE QGeoRectangle geoBoundingBox() const;

  // Whether a POLYGON or MULTIPOLYGON has a hole.
  bool hasHoles() const;
  // Whether the map editor may edit it: points and lines always, areas of at
  // most kMaxEditableVertices vertices.
  bool isSupportingEditing() const;
  // Whether it measures more than nothing (see isMeasureValid).
  bool isAreaValid() const;
  // Every outer path clockwise and every hole counter-clockwise on the map.
  bool hasCorrectWindingOrder() const;

  void setVisualType(geometry::VisualGeometryType type);

  // The vector-file geometry with closed rings. With attributes, areas carry
  // their highest and lowest point and every area its visual type. A POLYGON
  // item of several polygons becomes a MULTIPOLYGON (without a signal). An
  // item without polygons gives a geometry of no kind, with the visual type
  // for areas when attributes are asked for.
  LatLngGeometry toQuarnGeometry(bool withAttributes) const;

  // Measures again: at once below kAsyncMeasurementPolygons polygons (the
  // signal always follows), else later, when the queue delivers.
  void updateSizeInMetric();
  // POLYGON with several polygons becomes MULTIPOLYGON, MULTIPOLYGON with one
  // becomes POLYGON, each with geometryTypeChanged().
  void updateGeometryType();
  // For areas: the points stored in the geometry's attributes when it has
  // both, else those of the vertices.
  void setHighestLowestPoints(const LatLngGeometry& geometry);

  // The measurement of the current type; empty for INVALID.
  MetricCalculator getMetricCalculator() const { return metricCalculator(m_type); }
  static MetricCalculator metricCalculator(application::GeometryType type);

  // Square metres inside one ring, measured in its local UTM zone; NaN when
  // it cannot be measured (beyond latitude 84, say).
  static double calculateArea(const QList<QGeoCoordinate>& ring);
  // The outer path less its holes; 0 when the outer path or any hole
  // measures nothing.
  static double calculateAreaForPolygonWithHoles(const QGeoPolygon& polygon);
  // Outer paths less holes, summed, without the zero rules above.
  static double calculateArea(const QVector<QGeoPolygon>& polygons);
  // True for POINT, for NaN, and above the smallest positive normal double.
  static bool isMeasureValid(application::GeometryType type, double value);
  // -1 for INVALID, 0 for POINT, the first path's length for LINE and the
  // summed area for the area kinds.
  static double calculateMetricMeasure(application::GeometryType type,
                                       const QVector<QGeoPolygon>& polygons);

 signals:
  void pointsChanged();
  void sizeInMetricChanged();
  void visualTypeChanged();
  void geometryTypeChanged();

 protected:
  QVector<QGeoPolygon> m_polygons;
  double m_sizeInMetric = 0.0;
  QGeoCoordinate m_highestPoint;
  QGeoCoordinate m_lowestPoint;
  geometry::VisualGeometryType m_visualType = geometry::VisualGeometryType::UNSET;
  std::shared_ptr<MeasurementQueue> m_asyncMeasureHelper;
  // Not const: toQuarnGeometry turns a POLYGON of several polygons into a
  // MULTIPOLYGON.
  mutable application::GeometryType m_type;

 private:
  void setupAsyncMeasureHelper();
  void onMeasurementResult();

  // Whether the newest measurement went to the queue; a result that arrives
  // after a measurement on the main thread is older than it and is dropped.
  bool m_awaitingQueuedMeasurement = false;
};
