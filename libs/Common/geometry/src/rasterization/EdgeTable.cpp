#include "EdgeTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarn::geometry::detail {
namespace {

// The end point with the smaller row (edges in the table are never horizontal).
const PixelPosition& upperEnd(const Edge& edge) {
  return edge.from[0] < edge.to[0] ? edge.from : edge.to;
}

// First column at or right of the edge's crossing with `row`, computed in double precision in
// this order so that every caller agrees on the pixels of a boundary.
long crossingColumn(const PixelPosition& from, const PixelPosition& to, long row) {
  const double t = static_cast<double>(row - from[0]) / static_cast<double>(to[0] - from[0]);
  const double column =
      std::ceil(static_cast<double>(from[1]) + static_cast<double>(to[1] - from[1]) * t);
  // Far outside the raster the exact value does not matter, but the conversion must be defined.
  constexpr double kLimit = 4.0e18;
  return static_cast<long>(std::clamp(column, -kLimit, kLimit));
}

ActiveEdge activate(const PixelPosition& from, const PixelPosition& to, long row) {
  return {from, to, crossingColumn(from, to, row), to[0] > from[0] ? 1 : -1};
}

}  // namespace

double orientationSum(const std::vector<PixelPosition>& ring) {
  // Kahan summation: the products of large pixel coordinates lose digits in plain sums.
  double sum = 0.0;
  double compensation = 0.0;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const double term = static_cast<double>(ring[i][0] - ring[i + 1][0]) *
                        static_cast<double>(ring[i][1] + ring[i + 1][1]);
    const double y = term - compensation;
    const double t = sum + y;
    compensation = (t - sum) - y;
    sum = t;
  }
  return sum;
}

void orientRings(PixelGeometryGroup& group) {
  for (Geometry<PixelPosition>& geometry : group.geometries) {
    if (geometry.type != GeometryType::Polygon && geometry.type != GeometryType::MultiPolygon) {
      continue;
    }
    for (Polygon<PixelPosition>& polygon : geometry.polygons) {
      if (orientationSum(polygon.outer) < 0.0) {
        std::reverse(polygon.outer.begin(), polygon.outer.end());
      }
      for (std::vector<PixelPosition>& ring : polygon.inners) {
        if (orientationSum(ring) > 0.0) std::reverse(ring.begin(), ring.end());
      }
    }
  }
}

EdgeTable::EdgeTable(PixelGeometryGroup& group, const image::Dimensions& dims) : m_dims(dims) {
  orientRings(group);
  for (const Geometry<PixelPosition>& geometry : group.geometries) {
    for (const Polygon<PixelPosition>& polygon : geometry.polygons) {
      addRing(polygon.outer);
      for (const std::vector<PixelPosition>& ring : polygon.inners) addRing(ring);
    }
  }
  std::sort(m_pending.begin(), m_pending.end(), [](const Edge& a, const Edge& b) {
    const PixelPosition& upperA = upperEnd(a);
    const PixelPosition& upperB = upperEnd(b);
    return upperA[0] != upperB[0] ? upperA[0] > upperB[0] : upperA[1] > upperB[1];
  });
  sortActive();
}

void EdgeTable::addRing(const std::vector<PixelPosition>& ring) {
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const PixelPosition& from = ring[i];
    const PixelPosition& to = ring[i + 1];
    const long minRow = std::min(from[0], to[0]);
    const long maxRow = std::max(from[0], to[0]);
    const long minCol = std::min(from[1], to[1]);
    if (maxRow <= 0 || minRow >= m_dims[0] || minRow == maxRow || minCol >= m_dims[1]) continue;
    if (minRow > 0) {
      m_pending.push_back({from, to});
    } else {
      m_active.push_back(activate(from, to, 0));
    }
  }
}

void EdgeTable::advanceTo(long row) {
  m_active.erase(std::remove_if(m_active.begin(), m_active.end(),
                                [row](const ActiveEdge& edge) {
                                  return std::max(edge.from[0], edge.to[0]) == row;
                                }),
                 m_active.end());
  for (ActiveEdge& edge : m_active) edge.x = crossingColumn(edge.from, edge.to, row);
  while (!m_pending.empty() && upperEnd(m_pending.back())[0] == row) {
    m_active.push_back(activate(m_pending.back().from, m_pending.back().to, row));
    m_pending.pop_back();
  }
  sortActive();
}

long EdgeTable::nextPendingRow() const { return upperEnd(m_pending.back())[0]; }

void EdgeTable::sortActive() {
  // From one row to the next the order changes little, so insertion sort is close to linear.
  for (std::size_t i = 1; i < m_active.size(); ++i) {
    ActiveEdge edge = std::move(m_active[i]);
    std::size_t j = i;
    for (; j > 0 && m_active[j - 1].x > edge.x; --j) m_active[j] = std::move(m_active[j - 1]);
    m_active[j] = std::move(edge);
  }
}

}  // namespace quarn::geometry::detail
