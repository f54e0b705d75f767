/*
 * Finds the mesh face under a map point with a grid of buckets laid over the mesh's bounding box.
 * The constructor enters each face in the cells that its own box touches, and findFace tests the
 * faces of the one bucket the point falls in. The answer 0 means no face. Buckets hold pointers
 * into the mesh, so the mesh must outlive the index and its faces must stay where they are.
 */
#include "Meridane/stitching/include/stitching/MeshFaceIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarn::stitching {

namespace {

// Positive when v points to the left of u: (1, 0) and (0, 1) give 1.
double cross(const Eigen::Vector2d& u, const Eigen::Vector2d& v) {
  return u.x() * v.y() - u.y() * v.x();
}

Eigen::Vector2d corner(const surface::GroundMesh& mesh, std::uint64_t vertex) {
  return mesh.vertices()[vertex].payload.position.head<2>();
}

}  // namespace

bool faceHoldsPoint(const surface::GroundMesh& mesh, const surface::GroundMesh::Face& face,
                    const Eigen::Vector2d& point) {
  const Eigen::Vector2d a = corner(mesh, face.vertices[0]);
  const Eigen::Vector2d b = corner(mesh, face.vertices[1]);
  const Eigen::Vector2d c = corner(mesh, face.vertices[2]);
  // Expects corners in counter-clockwise order. Points on an edge count as inside, so a point on a
  // shared edge is held by both faces, and NaN fails the comparisons.
  return cross(b - a, point - a) >= 0.0 && cross(c - b, point - b) >= 0.0 &&
         cross(a - c, point - c) >= 0.0;
}

MeshFaceIndex::MeshFaceIndex(const surface::GroundMesh& mesh) : m_mesh(&mesh) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  Eigen::Vector2d lo = Eigen::Vector2d::Constant(kInf);
  Eigen::Vector2d hi = Eigen::Vector2d::Constant(-kInf);
  for (const auto& [id, face] : mesh.faces()) {
    for (const std::uint64_t vertex : face.vertices) {
      const Eigen::Vector2d p = corner(mesh, vertex);
      if (!p.allFinite()) continue;
      lo = lo.cwiseMin(p);
      hi = hi.cwiseMax(p);
    }
  }
  if (!(lo.x() <= hi.x() && lo.y() <= hi.y())) return;  // no face with a finite corner
  // Half as many cells as faces: 200 faces give a grid of 10 by 10.
  const double side = std::ceil(std::sqrt(static_cast<double>(mesh.faces().size()) / 2.0));
  m_cols = m_rows = std::max(1L, static_cast<long>(side));
  m_min = lo;
  m_max = hi;
  // The lower bound keeps the divisions by the cell size defined when the corners all share one x
  // or one y.
  m_cellSize = ((hi - lo) / side).cwiseMax(Eigen::Vector2d::Constant(1e-9));
  m_buckets.resize(static_cast<std::size_t>(m_cols * m_rows));
  const auto cellOf = [this](double value, double origin, double size, long cells) {
    // With 10 cells of size 1, a corner on the far side at 10 would fall in cell 10; the clamp
    // puts it in cell 9.
    return std::clamp(static_cast<long>(std::floor((value - origin) / size)), 0L, cells - 1);
  };
  for (const auto& [id, face] : mesh.faces()) {
    Eigen::Vector2d fLo = Eigen::Vector2d::Constant(kInf);
    Eigen::Vector2d fHi = Eigen::Vector2d::Constant(-kInf);
    for (const std::uint64_t vertex : face.vertices) {
      fLo = fLo.cwiseMin(corner(mesh, vertex));
      fHi = fHi.cwiseMax(corner(mesh, vertex));
    }
    if (!fLo.allFinite() || !fHi.allFinite()) continue;  // such a face holds no point
    const long c0 = cellOf(fLo.x(), m_min.x(), m_cellSize.x(), m_cols);
    const long c1 = cellOf(fHi.x(), m_min.x(), m_cellSize.x(), m_cols);
    const long r0 = cellOf(fLo.y(), m_min.y(), m_cellSize.y(), m_rows);
    const long r1 = cellOf(fHi.y(), m_min.y(), m_cellSize.y(), m_rows);
    // The face's box can touch cells that the triangle misses, so a bucket lists candidates that
    // still need faceHoldsPoint.
    for (long r = r0; r <= r1; ++r)
      for (long c = c0; c <= c1; ++c)
        m_buckets[static_cast<std::size_t>(r * m_cols + c)].push_back(&face);
  }
}

bool MeshFaceIndex::inBounds(const Eigen::Vector2d& point) const {
  return !m_buckets.empty() && point.x() >= m_min.x() && point.x() <= m_max.x() &&
         point.y() >= m_min.y() && point.y() <= m_max.y();
}

std::uint64_t MeshFaceIndex::findFace(const Eigen::Vector2d& point) const {
  // A NaN coordinate fails the comparisons in inBounds too, so it does not reach the casts to long
  // below.
  if (!inBounds(point)) return 0;
  const Eigen::Vector2d cell = (point - m_min).cwiseQuotient(m_cellSize);
  // A point on the box's far side belongs to the last bucket.
  const long c = static_cast<long>(std::floor(cell.x()));
  const long r = static_cast<long>(std::floor(cell.y()));
  if (c < 0 || r < 0 || c > m_cols || r > m_rows) return 0;
  const std::size_t bucket =
      static_cast<std::size_t>(std::min(r, m_rows - 1) * m_cols + std::min(c, m_cols - 1));
  for (const surface::GroundMesh::Face* face : m_buckets[bucket])
    if (faceHoldsPoint(*m_mesh, *face, point)) return face->id;
  return 0;
}

}  // namespace quarn::stitching
