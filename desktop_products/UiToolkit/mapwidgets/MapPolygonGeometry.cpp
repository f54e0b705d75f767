/*
 * Turns one planar polygon into the vertex and index lists of three render geometries: fill, hole
 * fills and borders. update() refills the vertices, triangulates holes on the spot and queues the
 * fill's rings, whose triangles a worker appends later in triangulateFill(). The bits in
 * m_updateStates decide which index lists are rebuilt and which keep their content while only
 * vertices change. A generation counter, raised whenever the fill's triangles are emptied, ties
 * each background result to the vertices it was computed for. updateVisibility() and
 * initUpdateStates() have to run before update(), which reads what they set.
 */
#include "UiToolkit/mapwidgets/MapPolygonGeometry.h"

#include <QMargins>

#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"

namespace mapwidgets {

using data::geometry::PolygonChangeStates;
using data::geometry::PolygonValidStates;

namespace {
constexpr std::uint32_t kBothDirty = states::IndicesDirty | states::VerticesDirty;

std::vector<helpers::geometry::EarcutPoint> toEarcutRing(const std::vector<QPointF>& ring) {
  std::vector<helpers::geometry::EarcutPoint> out;
  out.reserve(ring.size());
  for (const QPointF& p : ring) out.push_back({p.x(), p.y()});
  return out;
}

// The anchor is captured by value, so the function can outlive the bounding box it came from.
// Coordinates count from the ring's own corner: with anchor (10, 20), the point (13, 24) gives (3,
// 4), and moving the whole ring leaves these values unchanged.
MapPolygonFillingGeometry::TexCoordFunc offsetFrom(const QPointF& anchor) {
  return [anchor](const QPointF& p) { return p - anchor; };
}
}  // namespace

MapPolygonGeometry::MapPolygonGeometry(QObject* parent)
    : QObject(parent),
      m_filling(std::make_shared<MapPolygonFillingGeometry>()),
      m_borders(std::make_shared<MapPolygonBordersGeometry>()),
      m_holesFilling(std::make_shared<MapPolygonHolesFillingGeometry>()),
      m_geometries{m_filling, m_borders, m_holesFilling} {
  // Only the newest ring set counts: while a vertex is dragged, a new one
  // replaces the one waiting.
  TriangulationQueue::Settings settings;
  settings.processFunction = [this](const FillRingSet& ringSet) {
    return triangulateFill(ringSet);
  };
  settings.emitOnlyWhenIdle = false;
  settings.maxQueueSize = 1;
  m_triangulation = std::make_unique<TriangulationQueue>(std::move(settings));
  // Has to be set before the first enqueue, because triangulateFill() reads through it without a
  // null test.
  m_stopped = &m_triangulation->stopRequested;
  connect(m_triangulation.get(), &TriangulationQueue::resultUpdated, this,
          &MapPolygonGeometry::onTriangulationResult);
}

MapPolygonGeometry::~MapPolygonGeometry() { m_triangulation.reset(); }

void MapPolygonGeometry::setGeometryIsDirty(bool dirty) {
  m_updateStates = dirty ? UpdateStates(UpdateFillingIndices | UpdateHoleIndices |
                                        UpdateOuterBorder | UpdateHoleBorders)
                         : UpdateStates();
}

void MapPolygonGeometry::initUpdateStates(const PolygonChangeStates& changes) {
  if (changes.isSet(PolygonChangeStates::HolesChanged)) {
    m_updateStates |= UpdateHoleIndices;
    m_updateStates |= UpdateHoleBorders;
  }
  if (changes.isSet(PolygonChangeStates::HoleMoved)) m_updateStates |= UpdateHoleIndices;
  // Set even when nothing changed. On a clean geometry, a hole that only moved gives 2 | 1 = 3, so
  // its triangles and the fill are redone while the border index lists stay.
  m_updateStates |= UpdateFillingIndices;
  if (changes.isSet(PolygonChangeStates::OuterPathChanged)) m_updateStates |= UpdateOuterBorder;
}

void MapPolygonGeometry::updateVisibility(const QGeoRectangle& visibleRegion,
                                          const QSize& viewportSize, double zoomLevel) {
  m_visible = helpers::coordinates::cuttingVisibleRegion(m_geoBoundingBox, QMargins(),
                                                         visibleRegion, viewportSize, zoomLevel);
}

bool MapPolygonGeometry::matchFilter(FilterTypes filter) const {
  switch (filter) {
    case FilterTypes::WithHoles:
      return m_holesFilling->size() > 0;
    case FilterTypes::WithoutHoles:
      return m_holesFilling->size() == 0;
    case FilterTypes::AllPolygons:
    case FilterTypes::EditablePolygon:
      return true;
  }
  return true;
}

void MapPolygonGeometry::clearFillLocked(bool verticesToo) {
  // Emptying and counting up happen under one lock. A worker that appended earlier has its
  // triangles erased here, and one that comes later finds a different generation and drops its
  // result.
  const std::lock_guard<std::mutex> lock(m_mutex);
  if (verticesToo)
    m_filling->clear();
  else
    m_filling->clearIndices();
  ++m_fillGeneration;
}

void MapPolygonGeometry::clear() {
  clearFillLocked(true);
  m_borders->clear();
  m_holesFilling->clear();
}

void MapPolygonGeometry::clearVertices() {
  // Index lists and the generation stay as they are, so a running triangulation still counts. The
  // mutex is not taken, since the worker writes only the fill's indices.
  m_filling->clearVertices();
  m_borders->clearVertices();
  m_holesFilling->clearVertices();
}

void MapPolygonGeometry::markDirty() {
  for (const auto& geometry : m_geometries) geometry->setDirtyState(kBothDirty, true);
}

void MapPolygonGeometry::initGeometries(std::size_t borderCount, std::size_t holeCount) {
  if (isUpdateStateSet(UpdateFillingIndices))
    clearFillLocked(true);
  else
    m_filling->clearVertices();
  if (isUpdateStateSet(UpdateHoleIndices)) {
    m_holesFilling->clear();
    m_holesFilling->initialize(holeCount);
  } else {
    // Without initialize() the per-hole lists of the last rebuild are reused, so the hole count
    // must not have changed.
    m_holesFilling->clearVertices();
  }
  // Either bit is enough: outer and hole borders share one geometry and are rebuilt together.
  if (isUpdateStateSet(UpdateOuterBorder | UpdateHoleBorders)) {
    m_borders->clear();
    m_borders->initialize(borderCount);
  } else {
    m_borders->clearVertices();
  }
}

void MapPolygonGeometry::setDirtyStates() {
  m_filling->setDirtyState(states::VerticesDirty, true);
  if (isUpdateStateSet(UpdateFillingIndices)) m_filling->setDirtyState(states::IndicesDirty, true);
  m_holesFilling->setDirtyState(
      isUpdateStateSet(UpdateHoleIndices) ? kBothDirty : states::VerticesDirty, true);
  m_borders->setDirtyState(
      isUpdateStateSet(UpdateOuterBorder | UpdateHoleBorders) ? kBothDirty : states::VerticesDirty,
      true);
}

void MapPolygonGeometry::update(const data::geometry::Polygon& polygon,
                                const PolygonValidStates& validStates) {
  if (!polygon.valid() || !m_visible) {
    clear();
    // A valid polygon that is merely out of view keeps all bits set and is rebuilt once it is
    // visible; an invalid one has nothing to rebuild and ends up clean.
    setGeometryIsDirty(polygon.valid());
    markDirty();
    return;
  }

  const int holes = polygon.holesCount();
  initGeometries(static_cast<std::size_t>(holes) + 1, static_cast<std::size_t>(holes));

  const std::vector<QPointF>& outer = polygon.path(-1);
  m_filling->vertices().insert(m_filling->vertices().end(), outer.begin(), outer.end());
  BorderVertices& outerBorder = m_borders->outerBorderVertices();
  outerBorder.reserve(outer);
  for (const QPointF& p : outer) outerBorder.push_back(p);

  // Read before the invalid case below sets the same bit. That later bit only makes
  // setDirtyStates() report the emptied index list.
  const bool fillQueued = isUpdateStateSet(UpdateFillingIndices);
  const bool outerInvalid = validStates.isSet(PolygonValidStates::OuterPathInvalid);
  const bool polygonInvalid = validStates.isSet(PolygonValidStates::PolygonInvalid);
  FillRingSet ringSet;
  if (fillQueued) ringSet.rings.push_back(toEarcutRing(outer));
  if (outerInvalid || polygonInvalid) {
    clearFillLocked(true);
    setUpdateState(UpdateFillingIndices, true);
    ringSet.rings.clear();
  }
  m_filling->setTexCoordFunc(offsetFrom(polygon.boundingBox(-1).topLeft()));

  for (int i = 0; i < holes; ++i) {
    const std::vector<QPointF>& hole = polygon.path(i);
    if (hole.size() < 3) continue;
    auto& holeVertices = m_holesFilling->holeVertices(static_cast<std::size_t>(i));
    holeVertices.insert(holeVertices.end(), hole.begin(), hole.end());
    BorderVertices& border = m_borders->holeBorderVertices(static_cast<std::size_t>(i));
    border.reserve(hole);
    for (const QPointF& p : hole) border.push_back(p);
  }

  for (int i = 0; i < holes; ++i) {
    const std::vector<QPointF>& hole = polygon.path(i);
    if (hole.size() < 3) continue;
    const auto index = static_cast<std::size_t>(i);
    m_holesFilling->setTexCoordFunc(index, offsetFrom(polygon.boundingBox(i).topLeft()));
    if (isUpdateStateSet(UpdateHoleIndices)) {
      const std::vector<std::uint32_t> triangles = helpers::geometry::earcut({toEarcutRing(hole)});
      auto& holeIndices = m_holesFilling->holeIndices(index);
      holeIndices.insert(holeIndices.end(), triangles.begin(), triangles.end());
    }
    auto& holeVertices = m_holesFilling->holeVertices(index);
    const bool holeInvalid =
        (validStates.isSet(PolygonValidStates::HoleInvalid) && validStates.holeIndex() == i) ||
        polygonInvalid;
    if (holeInvalid) {
      // Degenerate triangles: the hole has neither a fill nor a cut-out.
      for (QPointF& p : holeVertices) p = holeVertices.front();
    } else {
      // The fill's triangles index into this list without an offset, so its points must follow the
      // order of the ring set. With 4 outer points, a skipped 2-point hole and a 3-point hole, the
      // last one takes positions 4 to 6 in both.
      m_filling->vertices().insert(m_filling->vertices().end(), holeVertices.begin(),
                                   holeVertices.end());
      if (!outerInvalid && fillQueued) ringSet.rings.push_back(toEarcutRing(hole));
    }
  }

  if (!outerInvalid && fillQueued) {
    {
      // Read after the last clearFillLocked() above; an earlier value would be outdated and the
      // result dropped.
      const std::lock_guard<std::mutex> lock(m_mutex);
      ringSet.generation = m_fillGeneration;
    }
    m_triangulation->enqueue(ringSet);
  }

  if (isUpdateStateSet(UpdateOuterBorder | UpdateHoleBorders)) m_borders->updateIndices();
  // Runs even when the indices stay, since moved points can reverse a ring's direction.
  m_borders->updateIsClockwiseWindingOrders();

  // Comes before the reset below, because it still reads the update bits.
  setDirtyStates();
  setGeometryIsDirty(false);
}

bool MapPolygonGeometry::triangulateFill(const FillRingSet& ringSet) {
  // Runs outside the mutex, so other threads wait only for the short append below.
  const std::vector<std::uint32_t> triangles = helpers::geometry::earcut(ringSet.rings, m_stopped);
  if (*m_stopped) return true;
  const std::lock_guard<std::mutex> lock(m_mutex);
  // The fill was emptied or re-queued since: this result is for an older
  // ring set and must not sit beside the newer one.
  if (ringSet.generation != m_fillGeneration) return true;
  // Appending is enough: the list was emptied when this generation began, and update() queues at
  // most one ring set per generation.
  std::vector<std::uint32_t>& indices = m_filling->indices();
  indices.reserve(indices.size() + triangles.size());
  indices.insert(indices.end(), triangles.begin(), triangles.end());
  return true;
}

void MapPolygonGeometry::onTriangulationResult() {
  if (*m_stopped) return;
  m_filling->setDirtyState(kBothDirty, true);
  emit geometryUpdated();
}

}  // namespace mapwidgets
