/*
 * Checks the index triple level by level from the polygon down, so a polygon or hole is looked up
 * only after its own index has passed. A point must also satisfy the caller's rule for its ring.
 */
#include "domain/core/helpers/PolygonsIndexValidator.h"

#include <utility>

namespace core::helpers {

PolygonsIndexValidator::PolygonsIndexValidator(const QVector<QGeoPolygon>& polygons,
                                               int polygonIndex, int holeIndex, int pointIndex,
                                               std::function<bool(int, int)> pointCheck)
    : m_polygons(polygons),
      m_polygonIndex(polygonIndex),
      m_holeIndex(holeIndex),
      m_pointIndex(pointIndex),
      m_pointCheck(std::move(pointCheck)) {}

bool PolygonsIndexValidator::isPolygonIndexValid() const {
  return m_polygonIndex >= 0 && m_polygonIndex < m_polygons.size();
}

bool PolygonsIndexValidator::isHoleIndexValid() const {
  return isPolygonIndexValid() && m_holeIndex >= 0 &&
         m_holeIndex < m_polygons[m_polygonIndex].holesCount();
}

bool PolygonsIndexValidator::isPointIndexValid() const {
  if (!isPolygonIndexValid()) return false;
  const QGeoPolygon& polygon = m_polygons[m_polygonIndex];
  int ringPointCount = polygon.size();
  // Any hole index other than -1, such as -2, must name a real hole; it does not fall back to the
  // outer path.
  if (m_holeIndex != -1) {
    if (!isHoleIndexValid()) return false;
    ringPointCount = polygon.holePath(m_holeIndex).size();
  }
  // The rule runs first and can be handed a negative index; the second test rejects that whatever
  // the rule answered.
  return m_pointCheck(m_pointIndex, ringPointCount) && m_pointIndex >= 0;
}

bool PolygonsIndexValidator::indicesAreValid() const {
  if (m_pointIndex >= 0) return isPointIndexValid();
  if (m_polygonIndex >= 0) {
    if (m_holeIndex == -1) return isPolygonIndexValid();
    return m_holeIndex >= 0 && isHoleIndexValid();
  }
  // Only the full -1 triple passes here: hole 0 without a polygon fails.
  return m_polygonIndex == -1 && m_holeIndex == -1 && m_pointIndex == -1;
}

}  // namespace core::helpers
