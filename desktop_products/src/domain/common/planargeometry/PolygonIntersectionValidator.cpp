/*
 * Decides whether the ring being edited, or a whole moved polygon, conflicts with itself, its own
 * rings or other polygons. checkForIntersections() drives the work: it brings a tree of ring
 * bounding boxes up to date, queries it for overlapping boxes and runs the exact path tests on
 * those candidates. Crossings are tested first, then containment, where a polygon may lie inside
 * another one only within a hole. The tree, the map from object number to ring and the list of
 * entries describe the same state and must change together.
 */
#include "domain/common/planargeometry/PolygonIntersectionValidator.h"

#include "domain/common/planargeometry/PolygonRelations.h"

#include <QPolygonF>

#include <algorithm>

namespace helpers::geometry {
namespace {

// Exact: QRectF's own comparison is fuzzy, and a box that moved a little
// must still reach the tree.
bool sameBox(const QRectF& a, const QRectF& b) {
  return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

using data::geometry::PolygonValidStates;

// Boxes without area stay out of the tree: they could overlap nothing.
bool hasArea(const QRectF& box) { return box.width() > 0.0 && box.height() > 0.0; }

QPolygonF toQPolygon(const std::vector<QPointF>& path) {
  return QPolygonF(QVector<QPointF>(path.begin(), path.end()));
}

}  // namespace

PolygonIntersectionValidator::PolygonIntersectionValidator() = default;
PolygonIntersectionValidator::~PolygonIntersectionValidator() = default;

void PolygonIntersectionValidator::setPolygon(
    const std::vector<data::geometry::Polygon>& polygons) {
  // Only the address is kept, so the vector must outlive its use here; later edits to it are seen
  // by the next check without another call.
  m_polygons = &polygons;
}

const std::vector<data::geometry::Polygon>& PolygonIntersectionValidator::polygons() const {
  // Gives callers an empty list to refer to before a polygon list is set, so loops over polygons()
  // simply do nothing.
  static const std::vector<data::geometry::Polygon> kNone;
  return m_polygons != nullptr ? *m_polygons : kNone;
}

void PolygonIntersectionValidator::setPolygonChangeStates(
    const data::geometry::PolygonChangeStates& states) {
  m_changeStates = states;
  // Selects the ring that currentPath() returns and that the single-ring checks test: -1 for the
  // outer ring, otherwise a hole.
  m_holeIndex = states.holeIndex();
}

std::vector<std::vector<QPointF>> PolygonIntersectionValidator::getPolygon(
    unsigned long index) const {
  return polygons()[index].toStdVector();
}

unsigned long PolygonIntersectionValidator::getNumberOfHoles(unsigned long index) const {
  return static_cast<unsigned long>(polygons()[index].holesCount());
}

// The reference points into the caller's polygon list and lasts only as long as that ring is
// neither replaced nor moved in memory.
const std::vector<QPointF>& PolygonIntersectionValidator::getPath(const PathSpecifier& path) const {
  return polygons()[path.polygonIndex].path(path.holeIndex);
}

QRectF PolygonIntersectionValidator::getBoundingBox(const PathSpecifier& path) const {
  return polygons()[path.polygonIndex].boundingBox(path.holeIndex);
}

const std::vector<QPointF>& PolygonIntersectionValidator::currentPath() const {
  return getPath({m_indexToCheck, m_holeIndex});
}

bool PolygonIntersectionValidator::currentSelfIntersects() const {
  return services::polygon::intersectsSelf(currentPath());
}

void PolygonIntersectionValidator::setCurrentPathUnvalid() {
  if (m_holeIndex == -1) {
    m_validStates.set(PolygonValidStates::OuterPathInvalid, true);
  } else {
    m_validStates.set(PolygonValidStates::HoleInvalid, true);
    m_validStates.setHoleIndex(m_holeIndex);
  }
}

// Returns true when a conflict is found and leaves its kind in m_validStates, which is cleared
// first so that no earlier result remains.
bool PolygonIntersectionValidator::checkForIntersections() {
  m_validStates = PolygonValidStates();
  // When everything moved, the outer ring stands for the polygon: it is tested for crossings and
  // for nesting with other polygons. Self-intersection and the containment of its own holes are
  // not tested in this branch.
  if (m_changeStates.allPositionChanged()) {
    buildOverlappingTree();
    const long object = objectOf({m_indexToCheck, -1});
    // An outer ring whose box has no area has no object in the tree, and the check ends without a
    // conflict.
    if (object < 0) return false;
    const Candidates candidates = m_overlapTree->query(static_cast<unsigned int>(object));
    if (candidates.empty()) return false;
    if (currentAndOtherPathIntersects(candidates) || currentHasInvalidSubPolygon() ||
        currentIsInvalidSubPolygon()) {
      m_validStates.set(PolygonValidStates::PolygonInvalid, true);
      return true;
    }
    return false;
  }

  // This test needs no other ring, so it comes before the tree work. Returning here leaves the
  // tree as it was; the next build compares with the entries that tree was made from and so
  // catches up.
  if (currentSelfIntersects()) {
    setCurrentPathUnvalid();
    return true;
  }
  buildOverlappingTree();
  const long object = objectOf({m_indexToCheck, m_holeIndex});
  if (object < 0) {
    // A hole without area is in no query, yet it must lie inside its polygon.
    if (m_holeIndex < 0 || !holeLeavesOuterBoundary(m_holeIndex)) return false;
    setCurrentPathUnvalid();
    return true;
  }
  // No overlapping box does not make the path valid: a hole whose box misses its outer
  // boundary's box lies outside it.
  const Candidates candidates = m_overlapTree->query(static_cast<unsigned int>(object));
  // Simple rings that do not cross lie either wholly inside or wholly outside one another, which
  // is why the containment tests run only once no crossing was found.
  bool invalid = currentAndOtherPathIntersects(candidates);
  if (!invalid && m_holeIndex >= 0) {
    // Moving or shrinking a hole can leave a polygon that lay in it covered by the surrounding
    // area, so the polygons inside are tested again. The outer ring did not change, so its place
    // within other polygons is not.
    invalid = currentIsInvalidHole(candidates) || currentHasInvalidSubPolygon();
  } else if (!invalid) {
    invalid =
        currentHasInvalidHole() || currentHasInvalidSubPolygon() || currentIsInvalidSubPolygon();
  }
  if (invalid) setCurrentPathUnvalid();
  return invalid;
}

void PolygonIntersectionValidator::buildOverlappingTree() {
  std::vector<TreeEntry> entries;
  entries.reserve(m_treeEntries.size());
  for (std::size_t p = 0; p < polygons().size(); ++p) {
    const data::geometry::Polygon& polygon = polygons()[p];
    if (polygon.empty()) continue;
    for (int ring = -1; ring < polygon.holesCount(); ++ring) {
      const QRectF& box = polygon.boundingBox(ring);
      // The position in this list is the ring's object number in the tree. With two holes in
      // polygon 0, its rings get 0, 1 and 2 and the outer ring of polygon 1 gets 3. A ring without
      // area takes a number too, so gaining or losing area does not shift the others.
      entries.push_back({{p, ring}, box, hasArea(box)});
    }
  }

  // Object numbers can be reused only if each still names the same ring. A hole added to polygon 0
  // shifts every later number, so the tree is then built anew.
  const bool sameLayout =
      m_overlapTree && entries.size() == m_treeEntries.size() &&
      std::equal(entries.begin(), entries.end(), m_treeEntries.begin(),
                 [](const TreeEntry& a, const TreeEntry& b) { return a.path == b.path; });
  if (sameLayout) {
    // The same paths: only the boxes that changed are put in again (inserts
    // keep the tree balanced), so an edit does not rebuild the whole tree.
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const TreeEntry& before = m_treeEntries[i];
      const TreeEntry& now = entries[i];
      const auto object = static_cast<unsigned int>(i);
      if (before.inTree && now.inTree) {
        if (!sameBox(before.box, now.box)) m_overlapTree->updateObject(object, now.box, true);
      } else if (before.inTree) {
        // The map loses the number together with the tree, since objectOf() reads the map to tell
        // whether a ring can be queried.
        m_overlapTree->removeObject(object);
        m_pathIds.remove(static_cast<int>(i));
      } else if (now.inTree) {
        m_overlapTree->insertObject(object, now.box);
        m_pathIds.insert(static_cast<int>(i), now.path);
      }
    }
  } else {
    m_overlapTree = std::make_unique<trees::AABBTree>(
        0.0, static_cast<unsigned int>(std::max<std::size_t>(polygons().size(), 1)));
    m_pathIds.clear();
    std::vector<std::pair<unsigned int, QRectF>> paths;
    paths.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i].inTree) continue;
      paths.emplace_back(static_cast<unsigned int>(i), entries[i].box);
      m_pathIds.insert(static_cast<int>(i), entries[i].path);
    }
    // in bulk: inserting thousands of paths one by one costs several times more
    m_overlapTree->build(paths);
  }
  // These entries become the baseline for the next call, so they are stored only after the tree
  // matches them.
  m_treeEntries = std::move(entries);
}

// Searches the map by value, in time linear in the number of rings in the tree. -1 means the ring
// has no object there, as for a box without area, and callers must test for it before the cast to
// unsigned.
long PolygonIntersectionValidator::objectOf(const PathSpecifier& path) const {
  for (auto it = m_pathIds.cbegin(); it != m_pathIds.cend(); ++it) {
    if (it.value() == path) return it.key();
  }
  return -1;
}

// Stops at the first crossing. The candidates may be holes as well as outer rings, of this polygon
// or of others.
bool PolygonIntersectionValidator::currentAndOtherPathIntersects(
    const Candidates& candidates) const {
  const std::vector<QPointF>& current = currentPath();
  for (const unsigned int candidate : candidates) {
    if (services::polygon::pathIntersects(current, getPath(m_pathIds.value(int(candidate))))) {
      return true;
    }
  }
  return false;
}

bool PolygonIntersectionValidator::holeLeavesOuterBoundary(int hole) const {
  const data::geometry::Polygon& polygon = polygons()[m_indexToCheck];
  const std::vector<QPointF>& outer = polygon.path(-1);
  const std::vector<QPointF>& path = polygon.path(hole);
  if (!services::polygon::polygonContainsAnyVertices(toQPolygon(outer), path)) return true;
  // The tree finds the crossings of holes with area; one without is in no query.
  return !hasArea(polygon.boundingBox(hole)) && services::polygon::pathIntersects(path, outer);
}

// Sibling holes must not contain one another, so each pair is tested both ways: the edited hole
// may lie around the other or inside it. Only holes among the candidates matter, as nested rings
// have overlapping boxes.
bool PolygonIntersectionValidator::currentIsInvalidHole(const Candidates& candidates) const {
  if (holeLeavesOuterBoundary(m_holeIndex)) return true;
  const std::vector<QPointF>& hole = currentPath();
  const QPolygonF holePolygon = toQPolygon(hole);
  for (const auto& other : getHolePaths(m_indexToCheck, candidates)) {
    if (services::polygon::polygonContainsAnyVertices(holePolygon, other)) return true;
    if (services::polygon::polygonContainsAnyVertices(toQPolygon(other), hole)) return true;
  }
  return false;
}

bool PolygonIntersectionValidator::currentHasInvalidHole() const {
  const int holes = polygons()[m_indexToCheck].holesCount();
  // Goes through all holes instead of the query's candidates: after an edit of the outer ring, a
  // hole may lie so far outside that its box no longer overlaps and no query returns it.
  for (int h = 0; h < holes; ++h) {
    if (holeLeavesOuterBoundary(h)) return true;
  }
  return false;
}

bool PolygonIntersectionValidator::currentHasInvalidSubPolygon() const {
  const long object = objectOf({m_indexToCheck, -1});
  if (object < 0) return false;
  // Queries with the outer ring even when a hole is being edited, because the polygons sought may
  // lie anywhere within the outer boundary.
  const Candidates candidates = m_overlapTree->query(static_cast<unsigned int>(object));
  const std::vector<QPointF>& outer = polygons()[m_indexToCheck].path(-1);
  const QPolygonF outerPolygon = toQPolygon(outer);
  const auto holes = getHolePaths(m_indexToCheck, candidates);
  for (const auto& other : getPolygonPaths(candidates)) {
    if (!services::polygon::polygonContainsAnyVertices(outerPolygon, other) ||
        !services::polygon::hasIntersectedAreas(outer, other)) {
      continue;
    }
    // A polygon within one of this polygon's holes is allowed: with an outer square from 0 to 100
    // and a hole from 20 to 40, a square from 25 to 35 is no conflict.
    const bool inAHole = std::any_of(holes.begin(), holes.end(), [&other](const auto& hole) {
      return services::polygon::polygonContainsAnyVertices(toQPolygon(hole), other);
    });
    if (!inAHole) return true;
  }
  return false;
}

// The mirror image of currentHasInvalidSubPolygon(): here the other polygon is the container, and
// its holes are the places where the current one may lie.
bool PolygonIntersectionValidator::currentIsInvalidSubPolygon() const {
  const long object = objectOf({m_indexToCheck, -1});
  if (object < 0) return false;
  const Candidates candidates = m_overlapTree->query(static_cast<unsigned int>(object));
  const std::vector<QPointF>& outer = polygons()[m_indexToCheck].path(-1);
  const auto others = getPolygonPaths(candidates);
  const auto indices = getPolygonIndices(candidates);
  for (std::size_t i = 0; i < others.size(); ++i) {
    if (!services::polygon::polygonContainsAnyVertices(toQPolygon(others[i]), outer) ||
        !services::polygon::hasIntersectedAreas(others[i], outer)) {
      continue;
    }
    // A hole that surrounds the current outer ring also overlaps its box, so the candidates of
    // this one query are enough to find it.
    const auto holes = getHolePaths(indices[i], candidates);
    const bool inAHole = std::any_of(holes.begin(), holes.end(), [&outer](const auto& hole) {
      return services::polygon::polygonContainsAnyVertices(toQPolygon(hole), outer);
    });
    if (!inAHole) return true;
  }
  return false;
}

std::vector<std::vector<QPointF>> PolygonIntersectionValidator::getPolygonPaths(
    const Candidates& candidates) const {
  std::vector<std::vector<QPointF>> paths;
  for (const unsigned int candidate : candidates) {
    const PathSpecifier path = m_pathIds.value(int(candidate));
    if (path.holeIndex == -1) paths.push_back(getPath(path));
  }
  return paths;
}

// Uses the same filter and order as getPolygonPaths(), so entry i of both results belongs to the
// same polygon; currentIsInvalidSubPolygon() relies on that pairing.
std::vector<std::uint32_t> PolygonIntersectionValidator::getPolygonIndices(
    const Candidates& candidates) const {
  std::vector<std::uint32_t> indices;
  for (const unsigned int candidate : candidates) {
    const PathSpecifier path = m_pathIds.value(int(candidate));
    if (path.holeIndex == -1) {
      indices.push_back(static_cast<std::uint32_t>(path.polygonIndex));
    }
  }
  return indices;
}

// Returns copies of just those holes of the given polygon that are among the candidates, not all
// its holes; the result is empty when none overlaps.
std::vector<std::vector<QPointF>> PolygonIntersectionValidator::getHolePaths(
    unsigned long polygon, const Candidates& candidates) const {
  std::vector<std::vector<QPointF>> paths;
  for (const unsigned int candidate : candidates) {
    const PathSpecifier path = m_pathIds.value(int(candidate));
    if (path.holeIndex >= 0 && path.polygonIndex == polygon) {
      paths.push_back(getPath(path));
    }
  }
  return paths;
}

}  // namespace helpers::geometry
