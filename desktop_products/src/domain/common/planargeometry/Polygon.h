#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

namespace data::geometry {

// A planar polygon: the outer ring first, then the holes, each ring with the
// bounding rectangle its caller computed. Rings are kept exactly as handed in
// (no closing point, no winding normalisation).
//
// Ring indexes: -1 is the outer ring, 0 to holesCount() - 1 the holes. The
// index-taking operations expect an index in that range; they do not check it.
class Polygon {
 public:
  // An empty polygon (no ring); holesCount only reserves room.
  explicit Polygon(int holesCount = 0);

  bool empty() const { return m_rings.empty(); }
  // An outer ring of at least three points.
  bool valid() const { return !m_rings.empty() && m_rings.front().size() >= 3; }

  std::vector<QPointF>& path(int index) { return m_rings[index + 1]; }
  const std::vector<QPointF>& path(int index) const { return m_rings[index + 1]; }
  QRectF& boundingBox(int index) { return m_boxes[index + 1]; }
  const QRectF& boundingBox(int index) const { return m_boxes[index + 1]; }

  // All rings, outer ring first.
  const std::vector<std::vector<QPointF>>& toStdVector() const { return m_rings; }
  // 0 for an empty polygon.
  int holesCount() const;

  // Appends a ring; on an empty polygon it becomes the outer ring.
  void push_back(const std::vector<QPointF>& path, const QRectF& box);
  void set(const std::vector<QPointF>& path, const QRectF& box, int index);
  // Keeps only the outer ring.
  void removeHoles();

 private:
  std::vector<std::vector<QPointF>> m_rings;
  std::vector<QRectF> m_boxes;  // one per ring, same order
};

}  // namespace data::geometry
