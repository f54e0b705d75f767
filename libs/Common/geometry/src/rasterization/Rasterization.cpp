/*
 * Turns a pixel geometry group into horizontal runs of covered columns, row by row. The sweep
 * keeps one edge table, adds up the directions of the edges passed from left to right, and hands
 * runs with a non-zero winding to a callback. The mask and the public span sweep are two callbacks
 * over that loop.
 */
#include "Common/geometry/Rasterization.h"

#include <algorithm>
#include <vector>

#include "EdgeTable.h"

namespace quarn::geometry {
namespace {

// Calls onSpan(winding, row, columnBegin, columnEnd) for every covered run, row by row from
// the top; stops with false when onSpan returns false.
template <typename OnSpan>
bool sweep(const image::Dimensions& dims, PixelGeometryGroup& group, const OnSpan& onSpan) {
  const long rows = dims[0];
  const long cols = dims[1];
  if (rows <= 0) return true;
  detail::EdgeTable table(group, dims);
  long row = 0;
  while (row < rows) {
    if (row > 0) table.advanceTo(row);
    if (table.active().empty()) {
      // Jump over the rows where no edge is active.
      if (table.pendingEmpty()) return true;
      // Pending edges start below the current row, so the jump moves forward and the next pass
      // calls advanceTo for the new row.
      row = table.nextPendingRow();
      if (row >= rows) return true;
      continue;
    }
    const std::vector<detail::ActiveEdge>& active = table.active();
    std::size_t next = 0;
    int winding = 0;
    // Edges sharing an x, or lying left of column 0, are added together first, so no empty run is
    // reported.
    for (long column = 0; column < cols;) {
      while (next < active.size() && active[next].x <= column) winding += active[next++].direction;
      const long end = next < active.size() ? std::min(active[next].x, cols) : cols;
      if (winding != 0 && !onSpan(winding, row, column, end)) return false;
      column = end;
    }
    ++row;
  }
  return true;
}

}  // namespace

// The group is taken by value because the edge table reorients its rings in place.
image::Mask createMask(const image::Dimensions& dims, PixelGeometryGroup group) {
  image::Mask mask = image::Mask::Constant(std::max(dims[0], 0L), std::max(dims[1], 0L), false);
  sweep(dims, group, [&mask](int, long row, long begin, long end) {
    std::fill_n(mask.data() + row * mask.cols() + begin, end - begin, true);
    return true;
  });
  return mask;
}

bool sweepGeometry(const image::Dimensions& dims, PixelGeometryGroup group,
                   const SpanCallback& onSpan) {
  return sweep(dims, group, onSpan);
}

PixelBounds getPixelBounds(const PixelGeometryGroup& group) {
  PixelBounds bounds;  // empty
  for (const Geometry<PixelPosition>& geometry : group.geometries) {
    for (const Polygon<PixelPosition>& polygon : geometry.polygons) {
      // Holes lie out of the count: just outer rings extend the bounds.
      for (const PixelPosition& point : polygon.outer) bounds.extend(point);
    }
  }
  return bounds;
}

}  // namespace quarn::geometry
