#pragma once

// Everything the scene graph draws of one polygon of the map polygon item:
// its fill, the fills of its holes and its borders, with the polygon's
// geographic bounding rectangle and whether it touches the visible map.
// update() refills the vertex lists on the GUI thread, triangulates the (small)
// holes at once and hands the fill's ring set to a background triangulation.
//
// Threads: everything on the GUI thread, except that the scene-graph nodes
// read the render geometries on the render thread while the GUI thread is
// blocked, and that the triangulation appends to the fill's index list on a
// pool thread. Every access to that index list holds this object's mutex
// (lockForUpdating), which no other lock is held with.

#include <QFlags>
#include <QGeoRectangle>
#include <QObject>
#include <QSize>

#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "UiToolkit/mapwidgets/MapGeometryNodes.h"
#include "UiToolkit/mapwidgets/MapPolygonBorder.h"
#include "UiToolkit/mapwidgets/RenderGeometry.h"
#include "domain/common/planargeometry/Earcut.h"
#include "domain/common/planargeometry/Polygon.h"
#include "domain/common/planargeometry/PolygonStates.h"
#include "domain/core/helpers/ObjectsQueueAsyncHandler.h"

namespace mapwidgets {

// The rings of one fill (outer ring first, then the holes that take part),
// tagged with the fill generation they were queued for.
struct FillRingSet {
  std::uint64_t generation = 0;
  helpers::geometry::EarcutRings rings;
};

class MapPolygonGeometry : public QObject {
  Q_OBJECT

 public:
  enum UpdateState {
    UpdateFillingIndices = 1,
    UpdateHoleIndices = 2,
    UpdateOuterBorder = 4,
    UpdateHoleBorders = 8,
  };
  Q_DECLARE_FLAGS(UpdateStates, UpdateState)

  explicit MapPolygonGeometry(QObject* parent = nullptr);
  // Stops the triangulation and waits for a running one, whose result is
  // dropped, before the render geometries go.
  ~MapPolygonGeometry() override;

  void setUpdateState(UpdateState state, bool on) { m_updateStates.setFlag(state, on); }
  bool isUpdateStateSet(UpdateStates mask) const { return (m_updateStates & mask) != 0; }
  void setGeometryIsDirty(bool dirty);
  bool geometryIsDirty() const { return m_updateStates != 0; }
  // Adds the work a conversion's changes need; flags already set stay set.
  void initUpdateStates(const data::geometry::PolygonChangeStates& changes);

  void setGeoBoundingBox(const QGeoRectangle& box) { m_geoBoundingBox = box; }
  const QGeoRectangle& geoBoundingBox() const { return m_geoBoundingBox; }
  void updateVisibility(const QGeoRectangle& visibleRegion, const QSize& viewportSize,
                        double zoomLevel);
  bool isVisible() const { return m_visible; }
  bool matchFilter(FilterTypes filter) const;

  void clear();
  void clearVertices();
  void markDirty();
  void initGeometries(std::size_t borderCount, std::size_t holeCount);
  void setDirtyStates();

  void lockForUpdating() { m_mutex.lock(); }
  void unlockForUpdating() { m_mutex.unlock(); }

  // Rebuilds what the update states ask for from the planar polygon (square
  // units relative to the container's reference corner) and its validity.
  void update(const data::geometry::Polygon& polygon,
              const data::geometry::PolygonValidStates& validStates);

  MapPolygonFillingGeometry& filling() { return *m_filling; }
  MapPolygonHolesFillingGeometry& holesFilling() { return *m_holesFilling; }
  MapPolygonBordersGeometry& borders() { return *m_borders; }

  // The render geometry of type G (for the nodes' refresh).
  template <typename G>
  G& part() {
    if constexpr (std::is_same_v<G, MapPolygonFillingGeometry>)
      return *m_filling;
    else if constexpr (std::is_same_v<G, MapPolygonHolesFillingGeometry>)
      return *m_holesFilling;
    else
      return *m_borders;
  }

 signals:
  // A triangulation result has arrived.
  void geometryUpdated();

 private:
  using TriangulationQueue = core::helpers::ObjectsQueueAsyncHandler<FillRingSet, bool>;

  // Runs on a pool thread.
  bool triangulateFill(const FillRingSet& ringSet);
  void onTriangulationResult();
  // Empties the fill's triangles under the mutex; a triangulation still
  // running for the emptied fill no longer counts.
  void clearFillLocked(bool verticesToo);

  QGeoRectangle m_geoBoundingBox;
  bool m_visible = false;
  UpdateStates m_updateStates{UpdateFillingIndices | UpdateHoleIndices | UpdateOuterBorder |
                              UpdateHoleBorders};
  std::shared_ptr<MapPolygonFillingGeometry> m_filling;
  std::shared_ptr<MapPolygonBordersGeometry> m_borders;
  std::shared_ptr<MapPolygonHolesFillingGeometry> m_holesFilling;
  std::vector<std::shared_ptr<AbstractBaseRenderGeometry>> m_geometries;
  // A standard mutex, so that the thread checks see the hand-over.
  std::mutex m_mutex;
  std::uint64_t m_fillGeneration = 0;  // guarded by m_mutex
  std::unique_ptr<TriangulationQueue> m_triangulation;
  // The queue's stop flag, which stays readable by the worker while the
  // queue's destructor waits for it.
  const std::atomic<bool>* m_stopped = nullptr;
};

}  // namespace mapwidgets

Q_DECLARE_OPERATORS_FOR_FLAGS(mapwidgets::MapPolygonGeometry::UpdateStates)
