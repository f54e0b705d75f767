#pragma once

#include "domain/common/planargeometry/AABBTree.h"
#include "domain/common/planargeometry/Polygon.h"
#include "domain/common/planargeometry/PolygonStates.h"

#include <QHash>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <vector>

namespace helpers::geometry {

// Tells whether the last edit of one polygon (the one under edit) made it
// invalid against itself and the other polygons of the same list: a path
// crossing itself or another path, a hole outside its polygon or overlapping
// another hole, or the polygon overlapping another polygon (a polygon lying
// in a hole of another is allowed). Only what the change can have broken is
// checked: the changed path, or the outer boundary when the whole polygon
// moved. Candidates come from a box tree over all paths, built per check;
// paths whose boxes have no area take no part, except that a hole without
// area must still lie inside its own outer boundary.
//
// Long-lived and reused; not thread-safe (one check at a time).
class PolygonIntersectionValidator {
 public:
  struct PathSpecifier {
    std::uint64_t polygonIndex = 0;
    std::int32_t holeIndex = -1;  // -1 for the outer boundary
    bool operator==(const PathSpecifier& other) const {
      return polygonIndex == other.polygonIndex && holeIndex == other.holeIndex;
    }
  };

  PolygonIntersectionValidator();
  ~PolygonIntersectionValidator();

  void setIndexToCheck(unsigned long index) { m_indexToCheck = index; }
  // Refers to the list, which must stay in place, unchanged, while checks
  // and the accessors below read it: a drag among thousands of polygons
  // copies nothing.
  void setPolygon(const std::vector<data::geometry::Polygon>& polygons);
  // The changed path is the states' holeIndex() (-1 also when all moved).
  void setPolygonChangeStates(const data::geometry::PolygonChangeStates& states);
  // True when a problem was found and flagged in getPolygonValidStates().
  // The index to check and the changed hole must exist in the list.
  bool checkForIntersections();
  const data::geometry::PolygonValidStates& getPolygonValidStates() const { return m_validStates; }

  std::vector<std::vector<QPointF>> getPolygon(unsigned long index) const;
  unsigned long getNumberOfPolygons() const { return polygons().size(); }
  unsigned long getNumberOfHoles(unsigned long index) const;
  const std::vector<QPointF>& getPath(const PathSpecifier& path) const;
  QRectF getBoundingBox(const PathSpecifier& path) const;
  bool currentSelfIntersects() const;

 private:
  using Candidates = std::vector<unsigned int>;

  void buildOverlappingTree();
  // The tree's object number of the path, or -1 when it is not in the tree.
  long objectOf(const PathSpecifier& path) const;
  bool currentAndOtherPathIntersects(const Candidates& candidates) const;
  // Whether hole `hole` of the current polygon has no vertex inside its
  // outer boundary, or has no area and touches or crosses that boundary.
  bool holeLeavesOuterBoundary(int hole) const;
  bool currentIsInvalidHole(const Candidates& candidates) const;
  bool currentHasInvalidHole() const;
  // Against the paths whose boxes overlap the current polygon's outer box.
  bool currentHasInvalidSubPolygon() const;
  bool currentIsInvalidSubPolygon() const;
  void setCurrentPathUnvalid();
  std::vector<std::vector<QPointF>> getPolygonPaths(const Candidates& candidates) const;
  std::vector<std::uint32_t> getPolygonIndices(const Candidates& candidates) const;
  std::vector<std::vector<QPointF>> getHolePaths(unsigned long polygon,
                                                 const Candidates& candidates) const;
  const std::vector<QPointF>& currentPath() const;
  // The list given last; empty before any.
  const std::vector<data::geometry::Polygon>& polygons() const;

  std::uint64_t m_indexToCheck = 0;
  std::int32_t m_holeIndex = -1;
  const std::vector<data::geometry::Polygon>* m_polygons = nullptr;
  data::geometry::PolygonChangeStates m_changeStates;
  data::geometry::PolygonValidStates m_validStates;
  std::unique_ptr<trees::AABBTree> m_overlapTree;
  QHash<int, PathSpecifier> m_pathIds;
  // Per object number, the path and box the tree was last given.
  struct TreeEntry {
    PathSpecifier path;
    QRectF box;
    bool inTree = false;  // boxes without area are left out
  };
  std::vector<TreeEntry> m_treeEntries;
};

}  // namespace helpers::geometry
