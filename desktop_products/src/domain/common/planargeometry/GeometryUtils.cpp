/*
 * Provides an exact ordering of points and a walk over the grid cells under a segment. The walk
 * takes unit steps along the longer axis and, between two samples, adds the cell the line crosses
 * when both coordinates change cell.
 */
#include "domain/common/planargeometry/GeometryUtils.h"

#include <algorithm>
#include <cmath>

namespace helpers::utils {

int xyorder(const QPointF& a, const QPointF& b) {
  if (a.x() > b.x()) return 1;
  if (b.x() > a.x()) return -1;
  // y decides only when neither x is greater, which includes a NaN x.
  if (a.y() > b.y()) return 1;
  if (b.y() > a.y()) return -1;
  return 0;
}

std::vector<Eigen::Vector2i> sampleLine(const Eigen::Vector2d& p0, const Eigen::Vector2d& p1) {
  std::vector<Eigen::Vector2i> cells;
  const auto append = [&cells](const Eigen::Vector2i& cell) {
    if (cells.empty() || cells.back() != cell) cells.push_back(cell);
  };
  float x = static_cast<float>(p0.x());
  float y = static_cast<float>(p0.y());
  const float dx = static_cast<float>(p1.x()) - x;
  const float dy = static_cast<float>(p1.y()) - y;
  const float n = std::max(std::abs(dx), std::abs(dy));
  if (!std::isnan(n)) {
    // For coinciding points n is 0 and both steps are NaN, but the loop breaks after its first
    // cell, before a sample uses them.
    const float stepX = dx / n;
    const float stepY = dy / n;
    const double sx = std::signbit(dx) ? -1.0 : 1.0;
    const double sy = std::signbit(dy) ? -1.0 : 1.0;
    for (float k = 0.0f; k <= n; k += 1.0f) {
      const Eigen::Vector2i cell(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
      append(cell);
      x += stepX;
      y += stepY;
      if (k + 1.0f > n) break;
      // which of the two cells beside the crossed corner the line passes
      const double cx = sx < 0.0 ? std::ceil(double(x)) : std::floor(double(x));
      const double cy = sy < 0.0 ? std::ceil(double(y)) : std::floor(double(y));
      const double t =
          ((cy - p0.y()) * (p1.x() - p0.x()) - (p1.y() - p0.y()) * (cx - p0.x())) * sx * sy;
      // The sign of t tells which cell border the line crosses first. From (0.5, 0.5) to (2.5,
      // 1.5) the first step reaches (1.5, 1.0) with t = 0.5, so (1, 0) is added between (0, 0) and
      // (1, 1).
      if (t > 0.0) {
        append({static_cast<int>(std::floor(x)), cell.y()});
      } else if (t < 0.0) {
        append({cell.x(), static_cast<int>(std::floor(y))});
      }
    }
  }
  // Taken from the double-precision end point, so accumulated float rounding cannot leave the
  // chain ending in another cell.
  append({static_cast<int>(std::floor(p1.x())), static_cast<int>(std::floor(p1.y()))});
  return cells;
}

}  // namespace helpers::utils
