/*
 * Turns a map click into the index of the polygon or hole outline beneath it. Rings arrive from
 * the first build or from an edit, are shifted by the current move offset and sink through nested
 * SearchNode rectangles by bounding box; a pick gathers the rings around the click the same way
 * and then measures pixel distances. Shape edits pass from onPolygonChanged through a queue to
 * applyUpdate, which removes a ring's old entries before inserting new ones. Pool tasks and picks
 * share the nodes and the offset under mutexes, and cancelling the first build also stops the
 * updates.
 */
#include "domain/core/helpers/polygonsearch/PolygonSearchHelper.h"

#include <algorithm>

#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/models/EditableGeometryItem.h"

namespace core::helpers {
namespace {

// Nodes smaller than this store every item that meets them: the depth bound.
constexpr double kMinimumNodeAreaM2 = 225.0;
// Outlines closer than 6 pixels are hit.
constexpr double kHitSquaredPixels = 36.0;
// Candidates come from a window this far around the click.
constexpr double kSearchMarginM = 10.0;
// A box is widened by this many times its larger side, but at least by the
// smallest margin, so that a single point still gets room around it.
constexpr double kRootWideningFactor = 10.0;
constexpr double kMinimumRootMarginM = 100.0;

// The root rectangle never grows, and a ring whose box lies outside it is stored nowhere, so the
// margin is also the room edits have. A box of 100 m by 50 m gains 1000 m; a single point gains
// the minimum of 100 m, which applies while the larger side is under 10 m. An invalid box stays
// invalid, which rootCovering tests for.
QGeoRectangle widened(const QGeoRectangle& box) {
  if (!box.isValid()) return {};
  const auto [widthM, heightM] = ::helpers::coordinates::areaDimensionInMeters(box);
  QGeoRectangle result = box;
  ::helpers::coordinates::extendBoundingBox(
      result, std::max(kRootWideningFactor * std::max(widthM, heightM), kMinimumRootMarginM));
  return result;
}

// The layer's box alone leaves nothing pickable without a layer, nor
// anything drawn outside it: the edited geometry's box counts as well.
QGeoRectangle rootCovering(const QGeoRectangle& bounds, const QGeoRectangle& geometryBox) {
  const QGeoRectangle layer = widened(bounds);
  const QGeoRectangle geometry = widened(geometryBox);
  if (!layer.isValid()) return geometry;
  if (!geometry.isValid()) return layer;
  return layer.united(geometry);
}

// The separator keeps keys unique: without it polygon 1, hole 12 and polygon 11, hole 2 would both
// give "112".
std::string holeKey(int polygonIndex, int holeIndex) {
  return std::to_string(polygonIndex) + "_" + std::to_string(holeIndex);
}

bool meets(const QGeoRectangle& a, const QGeoRectangle& b) {
  return a.intersects(b) || a.contains(b);
}

}  // namespace

// --- SearchNode --------------------------------------------------------------

PolygonSearchHelper::SearchNode::SearchNode(const QGeoRectangle& rect)
    : m_rect(rect), m_areaM2([&] {
        const auto [widthM, heightM] = ::helpers::coordinates::areaDimensionInMeters(rect);
        return widthM * heightM;
      }()) {
  const QGeoCoordinate topLeft = rect.topLeft();
  const QGeoCoordinate bottomRight = rect.bottomRight();
  const QGeoCoordinate centre = rect.center();
  // The quadrants are fixed here and never change afterwards, so insertItem reads them without the
  // lock.
  m_quadrants[NORTH_WEST] = QGeoRectangle(topLeft, centre);
  m_quadrants[NORTH_EAST] =
      QGeoRectangle(QGeoCoordinate(topLeft.latitude(), centre.longitude()),
                    QGeoCoordinate(centre.latitude(), bottomRight.longitude()));
  m_quadrants[SOUTH_WEST] =
      QGeoRectangle(QGeoCoordinate(centre.latitude(), topLeft.longitude()),
                    QGeoCoordinate(bottomRight.latitude(), centre.longitude()));
  m_quadrants[SOUTH_EAST] = QGeoRectangle(centre, bottomRight);
}

void PolygonSearchHelper::SearchNode::insert(const PolygonItem& item) {
  insertItem(item, item.polygon.boundingGeoRectangle());
}

void PolygonSearchHelper::SearchNode::insert(const HoleItem& item) {
  insertItem(item, item.hole.boundingGeoRectangle());
}

template <typename Item>
void PolygonSearchHelper::SearchNode::insertItem(const Item& item, const QGeoRectangle& box) {
  // A box covering the whole node would cover every node below it too, so the descent ends here
  // with one entry. Otherwise the area bound ends it: a node of 40 m by 40 m (1600 m²) splits to
  // about 400 m² and then 100 m², which is below 225 and stores whatever meets it.
  if (box.contains(m_rect) || (m_areaM2 < kMinimumNodeAreaM2 && box.intersects(m_rect))) {
    store(item);
    return;
  }
  // A box lying across the centre descends into several quadrants, which is how one item gets
  // stored in many nodes.
  for (int quadrant = NORTH_WEST; quadrant <= SOUTH_EAST; ++quadrant) {
    if (!meets(m_quadrants[quadrant], box)) continue;
    std::shared_ptr<SearchNode> child;
    {
      // The lock covers only looking up or creating the child, so two threads cannot both create
      // it. It is released before the recursion, which keeps a thread from holding a parent's and
      // a child's lock together.
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_children[quadrant])
        m_children[quadrant] = std::make_shared<SearchNode>(m_quadrants[quadrant]);
      child = m_children[quadrant];
    }
    child->insertItem(item, box);
  }
}

void PolygonSearchHelper::SearchNode::store(const PolygonItem& item) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // emplace does not overwrite, so a changed ring has to be removed first; applyUpdate keeps that
  // order.
  m_polygons.emplace(item.polygonIndex, item);
}

void PolygonSearchHelper::SearchNode::store(const HoleItem& item) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_holes.emplace(holeKey(item.polygonIndex, item.holeIndex), item);
}

void PolygonSearchHelper::SearchNode::remove(const PolygonItem& item) { removeItem(item); }

void PolygonSearchHelper::SearchNode::remove(const HoleItem& item) { removeItem(item); }

template <typename Item>
void PolygonSearchHelper::SearchNode::removeItem(const Item& item) {
  // Each existing node is visited, since the old box is not used to narrow the search; erasing a
  // key that a node lacks does nothing. Emptied nodes stay in the tree for later inserts.
  erase(item);
  for (const auto& child : children()) {
    if (child) child->removeItem(item);
  }
}

void PolygonSearchHelper::SearchNode::erase(const PolygonItem& item) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_polygons.erase(item.polygonIndex);
}

void PolygonSearchHelper::SearchNode::erase(const HoleItem& item) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_holes.erase(holeKey(item.polygonIndex, item.holeIndex));
}

std::array<std::shared_ptr<PolygonSearchHelper::SearchNode>, 4>
PolygonSearchHelper::SearchNode::children() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_children;
}

void PolygonSearchHelper::SearchNode::find(const QGeoRectangle& area,
                                           std::vector<PolygonItem>& polygons,
                                           std::vector<HoleItem>& holes) const {
  // Skips the whole subtree, as children lie within this rectangle.
  if (!meets(m_rect, area)) return;
  std::array<std::shared_ptr<SearchNode>, 4> links;
  {
    // Items and child links are copied out under one lock, so the results stay usable while a pool
    // task changes this node.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [key, item] : m_polygons) {
      if (item.polygon.size() >= 3) polygons.push_back(item);
    }
    for (const auto& [key, item] : m_holes) {
      if (item.hole.size() >= 3) holes.push_back(item);
    }
    links = m_children;
  }
  for (const auto& child : links) {
    if (child) child->find(area, polygons, holes);
  }
}

// --- PolygonSearchHelper -----------------------------------------------------

PolygonSearchHelper::PolygonSearchHelper(const QGeoRectangle& bounds, EditableGeometryItem* item)
    : m_root(std::make_unique<SearchNode>(rootCovering(bounds, item->geoBoundingBox()))),
      m_item(item),
      m_updates(std::make_unique<ObjectsQueueAsyncHandler<UpdateEvent, bool>>(
          ObjectsQueueAsyncHandler<UpdateEvent, bool>::Settings{
              [this](const UpdateEvent& event) { return applyUpdate(event); }, false, -1})) {}

PolygonSearchHelper::~PolygonSearchHelper() {
  // The update waiting for the first build sees its cancel too.
  m_initialBuild.cancel();
  // The build checks for the cancel before each polygon and each hole, so this waits only for the
  // insertion in progress.
  m_initialBuild.waitForFinished();
  m_updates.reset();
}

void PolygonSearchHelper::init() {
  // The job is set before any edit can reach the queue, which waits for it;
  // the destructor waits for it too, so the work may use this object.
  m_initialBuild = jobs::runJob(
      this,
      [this, polygons = m_item->geoPolygons()](jobs::JobFeedback& feedback) {
        // The lambda owns a copy of the polygon list, so edits on the item's thread do not disturb
        // the loop.
        const auto cancelled = [&feedback] { return feedback.isCancelled(); };
        for (int i = 0; i < polygons.size() && !cancelled(); ++i)
          insertWithHoles(i, polygons[i], cancelled);
      },
      [](jobs::JobResult<jobs::NoValue>) {});
  connect(m_item, &EditableGeometryItem::polygonChanged, this,
          &PolygonSearchHelper::onPolygonChanged);
}

void PolygonSearchHelper::insertWithHoles(int polygonIndex, const QGeoPolygon& polygon,
                                          const std::function<bool()>& stop) {
  // The outer ring goes in without asking `stop`, which is checked only before each hole.
  insert(polygonIndex, -1, polygon);
  for (int hole = 0; hole < polygon.holesCount() && !stop(); ++hole) {
    insert(polygonIndex, hole, QGeoPolygon(polygon.holePath(hole)));
  }
}

void PolygonSearchHelper::insert(int polygonIndex, int holeIndex, const QGeoPolygon& polygon) {
  const auto [latitudeOffset, longitudeOffset] = offset();
  if (holeIndex == -1) {
    // Rebuilding the polygon from its path drops the holes, which are stored as items of their
    // own.
    m_root->insert(PolygonItem{
        polygonIndex, QGeoPolygon(polygon.path()).translated(-latitudeOffset, -longitudeOffset)});
  } else {
    m_root->insert(
        HoleItem{polygonIndex, holeIndex, polygon.translated(-latitudeOffset, -longitudeOffset)});
  }
}

void PolygonSearchHelper::remove(int polygonIndex, int holeIndex, const QGeoPolygon&) {
  if (holeIndex == -1) {
    // Nodes erase by index alone, so an empty polygon is enough here.
    m_root->remove(PolygonItem{polygonIndex, {}});
  } else {
    m_root->remove(HoleItem{polygonIndex, holeIndex, {}});
  }
}

std::pair<int, int> PolygonSearchHelper::findSelected(const QGeoCoordinate& coordinate,
                                                      int zoomLevel) const {
  const auto [latitudeOffset, longitudeOffset] = offset();
  // The click is moved into the tree's frame instead of moving the rings: after a move of 0.001°
  // north, a click at 47.371° is looked up at 47.370°.
  const QGeoCoordinate query(coordinate.latitude() - latitudeOffset,
                             coordinate.longitude() - longitudeOffset);
  QGeoRectangle area(query, query);
  ::helpers::coordinates::extendBoundingBox(area, kSearchMarginM);
  std::vector<PolygonItem> polygons;
  std::vector<HoleItem> holes;
  m_root->find(area, polygons, holes);
  // Both sides are squared: 5 pixels gives 25, a hit, while exactly 6 gives 36 and misses.
  const auto hit = [&](const QGeoPolygon& ring) {
    return ::helpers::coordinates::calculateClosestSquaredDistanceFromPointToPath(
               query, ring.path(), zoomLevel, true) < kHitSquaredPixels;
  };
  // The first hit wins, not the nearest: 5 pixels from an outer ring and 1 pixel from a hole still
  // selects the outer ring. Copies of an item found in several nodes only repeat the test.
  for (const PolygonItem& item : polygons) {
    if (hit(item.polygon)) return {item.polygonIndex, -1};
  }
  for (const HoleItem& item : holes) {
    if (hit(item.hole)) return {item.polygonIndex, item.holeIndex};
  }
  return {-1, -1};
}

bool PolygonSearchHelper::isUpToDate() const {
  return !m_initialBuild.isWorking() && !m_updates->running;
}

void PolygonSearchHelper::onPolygonChanged(const QGeoPolygon& prevShape,
                                           const QGeoPolygon& newShape, int polygonIndex,
                                           int holeIndex) {
  // Moves add up: two of 0.001° leave an offset of 0.002°, and no node is touched.
  if (polygonIndex == -1 && holeIndex == -1) {
    // A move of the whole geometry, by the one point's (latitude, longitude).
    if (newShape.path().isEmpty()) return;
    const QGeoCoordinate delta = newShape.center();
    // Pool tasks read the offset while inserting, so both parts change under one lock.
    std::lock_guard<std::mutex> lock(m_offsetMutex);
    m_latitudeOffset += delta.latitude();
    m_longitudeOffset += delta.longitude();
    return;
  }
  const UpdateEvent event{polygonIndex, holeIndex, prevShape, newShape};
  // Both indices must match: (3, -1) and (3, 0) are different targets.
  const auto sameTarget = [](const UpdateEvent& pending, const UpdateEvent& next) {
    return pending.polygonIndex == next.polygonIndex && pending.holeIndex == next.holeIndex;
  };
  if (!m_updates->replaceFirstIf(event, sameTarget)) m_updates->enqueue(event);
}

bool PolygonSearchHelper::applyUpdate(const UpdateEvent& event) {
  // The first build works on the polygons as they were at init(): an edit
  // applied before it would be undone by it.
  m_initialBuild.waitForFinished();
  // Once the helper is being destroyed the tree will not be searched again, so the update is
  // dropped.
  if (stopping()) return false;
  if (event.holeIndex == -1) {
    remove(event.polygonIndex, -1, event.prevShape);
    // The old shape's hole count is used because the new one may have fewer: going from three
    // holes to two erases holes 0 to 2 and inserts 0 and 1, so hole 2 does not linger.
    for (int hole = 0; hole < event.prevShape.holesCount() && !stopping(); ++hole) {
      remove(event.polygonIndex, hole, {});
    }
    if (stopping()) return false;
    // An empty new outline means the polygon was deleted, so the removal above completes the
    // update.
    if (event.newShape.path().isEmpty()) return true;
    insertWithHoles(event.polygonIndex, event.newShape, [this] { return stopping(); });
    return true;
  }
  // A hole edit touches only that hole's key; the outer ring and the other holes keep their
  // entries.
  remove(event.polygonIndex, event.holeIndex, event.prevShape);
  if (event.newShape.path().isEmpty()) return true;
  insert(event.polygonIndex, event.holeIndex, event.newShape);
  return true;
}

bool PolygonSearchHelper::stopping() const { return m_initialBuild.isCancelled(); }

std::pair<double, double> PolygonSearchHelper::offset() const {
  std::lock_guard<std::mutex> lock(m_offsetMutex);
  return {m_latitudeOffset, m_longitudeOffset};
}

}  // namespace core::helpers
