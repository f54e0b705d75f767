#pragma once

#include <Eigen/Core>

#include <QPointF>

#include <vector>

namespace helpers::utils {

// Points ordered left to right, then bottom to top, compared exactly: 1 when a
// comes after b, -1 when before, 0 when they are the same point.
int xyorder(const QPointF& a, const QPointF& b);

// i, or i - n once past the end of a ring of n points.
inline unsigned long toRingIndex(unsigned long i, unsigned long n) { return i < n ? i : i - n; }

// The grid cells (unit cells, floor of the coordinates) that the segment p0-p1
// passes through, as a 4-connected chain from p0's cell to p1's cell. Walks in
// single precision; a line through a cell corner adds no corner cell.
std::vector<Eigen::Vector2i> sampleLine(const Eigen::Vector2d& p0, const Eigen::Vector2d& p1);

}  // namespace helpers::utils
