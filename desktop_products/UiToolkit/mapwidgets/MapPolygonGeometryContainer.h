#pragma once

// The model behind one map polygon item: the item's geographic polygons and
// view state, one MapPolygonGeometry per polygon, the conversion to planar
// square units and the validation of the polygon under edit. Planar
// coordinates are relative to one reference coordinate north-west of the
// polygons, fixed at the first polygon list, so that single-precision
// vertices keep sub-pixel precision and panning or zooming (shader uniforms)
// never changes them.
//
// Threads: the GUI thread, except lockForUpdating/unlockForUpdating and the
// readers that the nodes call on the render thread while the GUI thread is
// blocked.

#include <QFlags>
#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QVector>

#include <memory>

#include "UiToolkit/mapwidgets/DashedBoundingBox.h"
#include "UiToolkit/mapwidgets/MapPolygonGeometry.h"

namespace helpers::geometry {
class GeoPolygonToPolygonConverter;
}

namespace mapwidgets {

class MapPolygonGeometryContainer : public QObject {
  Q_OBJECT

 public:
  enum UpdateState {
    TransformationChanged = 1,
    VisibleRegionChanged = 2,
    PolygonsChanged = 8,
    EditableIndexChanged = 16,
  };
  Q_DECLARE_FLAGS(UpdateStates, UpdateState)

  MapPolygonGeometryContainer();
  ~MapPolygonGeometryContainer() override;

  // The setters store and flag; update() does the work. A polygon with a
  // coordinate that is not valid (NaN) is kept as an empty polygon and draws
  // nothing.
  void setPolygons(const QVector<QGeoPolygon>& polygons);
  void setOrigin(const QGeoCoordinate& origin);
  void setZoomLevel(double zoomLevel);
  void setVisibleRegion(const QGeoRectangle& region);
  void setViewPortDimension(const QSize& size);
  void setEditablePolygon(int index);
  void setUpdateState(UpdateState state, bool on) { m_updateStates.setFlag(state, on); }
  bool isUpdateStateSet(UpdateStates mask) const { return (m_updateStates & mask) != 0; }
  void setVisible(bool visible) { m_visible = visible; }
  void updateVisibility();

  // Converts, validates the edited polygon and updates the polygon
  // geometries that need it; a pan or zoom rebuilds only polygons whose
  // visibility flips.
  void update();
  void clear();
  void markDirty();
  // Every polygon geometry's mutex, in list order.
  void lockForUpdating();
  void unlockForUpdating();

  int size() const { return m_geometries.size(); }
  const QVector<MapPolygonGeometry*>& geometries() const { return m_geometries; }
  bool isValid() const { return m_isValid; }
  bool isVisible() const { return m_visible; }
  double zoomLevel() const { return m_zoomLevel; }
  // The origin in square units relative to the reference coordinate.
  QPointF origin() const;
  QGeoCoordinate referenceCoordinate() const { return m_referenceCoordinate; }
  // Square units relative to the reference coordinate. Latitudes are clamped
  // to the Web-Mercator limit (±85.0511°), so poles give finite points.
  QPointF applyCoordinatePreliminaryTransformation(const QGeoCoordinate& coordinate) const;
  MapPolygonGeometry* editableGeometry() const;
  int editablePolygonIndex() const { return m_editableIndex; }
  bool editableIsSet() const { return m_editableIndex != -1; }
  bool editableIndexChanged() const { return isUpdateStateSet(EditableIndexChanged); }
  void resetEditableIndexState() { setUpdateState(EditableIndexChanged, false); }
  DashedBoundingBoxGeometry* dashedBoundingBoxGeometry() const { return m_dashedBoundingBox.get(); }
  const QGeoRectangle& boundingBox() const { return m_boundingBox; }

 signals:
  // A polygon's background triangulation finished.
  void geometryUpdated();

 private:
  void updateGeometry(MapPolygonGeometry& geometry, int index, bool isEditable);
  void extendBoundingBox(const QGeoRectangle& box);

  double m_zoomLevel = 0.0;
  QGeoCoordinate m_origin;
  QGeoRectangle m_visibleRegion;
  QSize m_viewPortDimension{-1, -1};
  bool m_visible = false;
  UpdateStates m_updateStates;
  QVector<MapPolygonGeometry*> m_geometries;  // owned
  QVector<QGeoPolygon> m_givenPolygons;       // the list of the last setPolygons
  std::unique_ptr<DashedBoundingBoxGeometry> m_dashedBoundingBox;
  QGeoRectangle m_boundingBox;
  int m_editableIndex = -1;
  QGeoCoordinate m_referenceCoordinate;
  std::shared_ptr<helpers::geometry::GeoPolygonToPolygonConverter> m_converter;
  bool m_isValid = true;
};

}  // namespace mapwidgets

Q_DECLARE_OPERATORS_FOR_FLAGS(mapwidgets::MapPolygonGeometryContainer::UpdateStates)
