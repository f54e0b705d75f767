/*
 * Keeps rings and their rectangles in two parallel vectors, which each change updates together;
 * ring index i is stored at i + 1.
 */
#include "domain/common/planargeometry/Polygon.h"

namespace data::geometry {

Polygon::Polygon(int holesCount) {
  const auto rings = static_cast<std::size_t>(holesCount > 0 ? holesCount + 1 : 1);
  m_rings.reserve(rings);
  m_boxes.reserve(rings);
}

int Polygon::holesCount() const {
  return m_rings.empty() ? 0 : static_cast<int>(m_rings.size()) - 1;
}

void Polygon::push_back(const std::vector<QPointF>& path, const QRectF& box) {
  m_rings.push_back(path);
  m_boxes.push_back(box);
}

void Polygon::set(const std::vector<QPointF>& path, const QRectF& box, int index) {
  m_rings[index + 1] = path;
  m_boxes[index + 1] = box;
}

void Polygon::removeHoles() {
  // On an empty polygon, resize(1) would create an empty outer ring.
  if (m_rings.size() < 2) return;
  m_rings.resize(1);
  m_boxes.resize(1);
}

}  // namespace data::geometry
