#pragma once

#include <vector>

#include "Common/geometry/PixelGeometryGroup.h"
#include "Common/image/Dimensions.h"

namespace quarn::geometry::detail {

// One ring edge between two consecutive stored points, in ring order.
struct Edge {
  PixelPosition from;
  PixelPosition to;
};

// An edge crossing the current row.
struct ActiveEdge {
  PixelPosition from;
  PixelPosition to;
  long x = 0;         // first column at or right of the crossing with the current row
  int direction = 0;  // +1 when `to` has the larger row, -1 otherwise
};

// The scan-line state over the edges of a pixel geometry group that can touch a raster of
// `dims`. An edge counts for the rows from its smaller row up to its larger row - 1.
class EdgeTable {
 public:
  // Reorients the rings of the group's Polygon and MultiPolygon geometries in place (outer
  // rings to add +1, holes -1), then collects the edges that can touch the raster and places
  // them at row 0.
  EdgeTable(PixelGeometryGroup& group, const image::Dimensions& dims);

  // Moves to row r > 0 (every row between the current one and r must have been visited, unless
  // no edge was active in them).
  void advanceTo(long row);

  // Sorted by x ascending.
  const std::vector<ActiveEdge>& active() const { return m_active; }

  // True when no edge starts below the current row.
  bool pendingEmpty() const { return m_pending.empty(); }
  // The row where the next pending edge starts; pendingEmpty() must be false.
  long nextPendingRow() const;

 private:
  void addRing(const std::vector<PixelPosition>& ring);
  void sortActive();

  image::Dimensions m_dims;
  std::vector<ActiveEdge> m_active;
  // Sorted by upper end point descending, so the edge that starts first is at the back.
  std::vector<Edge> m_pending;
};

// Reverses, in place, the outer rings whose orientation sum is negative and the inner rings
// whose sum is positive, for Polygon and MultiPolygon geometries.
void orientRings(PixelGeometryGroup& group);

// Sum of (row_i - row_i+1) * (col_i + col_i+1) over consecutive stored points.
double orientationSum(const std::vector<PixelPosition>& ring);

}  // namespace quarn::geometry::detail
