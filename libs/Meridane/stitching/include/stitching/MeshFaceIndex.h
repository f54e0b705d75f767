#pragma once

// A bucket grid over the mesh's faces in the map plane: the face under a point without a walk,
// for the points a walk cannot reach (holes, concave borders) or that lie off the mesh.

#include <cstdint>
#include <vector>

#include <Eigen/Core>

#include "Meridane/surface/GroundMesh.h"

namespace quarn::stitching {

// Whether the map triangle of the face holds `point`: on the left of, or on, each directed
// edge a->b, b->c, c->a; a cross product that is not a number counts as a miss.
bool faceHoldsPoint(const surface::GroundMesh& mesh, const surface::GroundMesh::Face& face,
                    const Eigen::Vector2d& point);

class MeshFaceIndex {
 public:
  // About two faces per bucket. Keeps a pointer to the mesh, which must outlive the index.
  explicit MeshFaceIndex(const surface::GroundMesh& mesh);

  // The smallest face id whose triangle holds `point`; 0 when none does.
  std::uint64_t findFace(const Eigen::Vector2d& point) const;
  // Whether `point` lies in the box of the faces' corners, where a face may hold it.
  bool inBounds(const Eigen::Vector2d& point) const;

 private:
  const surface::GroundMesh* m_mesh;
  Eigen::Vector2d m_min = Eigen::Vector2d::Zero();
  Eigen::Vector2d m_max = Eigen::Vector2d::Zero();
  Eigen::Vector2d m_cellSize = Eigen::Vector2d::Ones();
  long m_cols = 0;
  long m_rows = 0;
  std::vector<std::vector<const surface::GroundMesh::Face*>> m_buckets;  // row-major
};

}  // namespace quarn::stitching
