/*
 * Checks how Mesh numbers, orders, merges and links its faces, with GroundMesh as the concrete
 * type and all vertices at altitude 0. Vertex ids come from insertion order, so the vertex() calls
 * at the top of a test fix the ids its faces use.
 */
#include "Meridane/surface/Mesh.h"

#include <gtest/gtest.h>

#include "Meridane/surface/GroundMesh.h"

namespace quarn::surface {
namespace {

class MeshTest : public ::testing::Test {
 protected:
  std::uint64_t vertex(double x, double y) { return m_mesh.addVertex({{x, y, 0.0}, 0}); }
  GroundMesh m_mesh;
};

TEST_F(MeshTest, FacesStartAtOneSmallestFirstAndCounterClockwise) {
  vertex(0, 0);
  vertex(0, 1);
  vertex(1, 0);
  const std::uint64_t id = m_mesh.addFace(0, 1, 2, {});
  EXPECT_EQ(id, 1u);
  const auto& face = m_mesh.faces().at(id);
  // Vertices 0, 1, 2 lie at (0, 0), (0, 1), (1, 0), so the cross product is 0 * 0 - 1 * 1 = -1 and
  // the last two ids are swapped.
  EXPECT_EQ(face.vertices, (GroundMesh::Triple{0, 2, 1}));
  EXPECT_EQ(face.neighbors, (GroundMesh::Triple{0, 0, 0}));
  EXPECT_EQ(m_mesh.nextFaceId(), 2u);
  for (std::uint64_t v = 0; v < 3; ++v) {
    EXPECT_EQ(m_mesh.vertices()[v].faces, std::vector<std::uint64_t>{1});
  }
}

TEST_F(MeshTest, SameTriangleInAnyOrderMergesIntoOneFace) {
  // Odd ids are raised by half a unit, which puts 3, 5 and 9 at (3, 0.5), (1, 1.5) and (1, 2.5),
  // not on one line.
  for (int i = 0; i < 10; ++i) vertex(i % 4, i / 4 + (i % 2) * 0.5);
  FacePayload first;
  first.measurements.resize(1);
  FacePayload second;
  second.measurements.resize(2);
  const std::uint64_t id = m_mesh.addFace(5, 3, 9, first);
  EXPECT_EQ(m_mesh.addFace(9, 5, 3, second), id);
  EXPECT_EQ(m_mesh.faces().size(), 1u);
  EXPECT_EQ(m_mesh.faces().at(id).payload.measurements.size(), 3u);
  // A merge returns before the vertex lists are touched, so the face is listed once.
  EXPECT_EQ(m_mesh.vertices()[5].faces.size(), 1u);
}

TEST_F(MeshTest, FacesSharingASideBecomeNeighbours) {
  vertex(0, 0);
  vertex(1, 0);
  vertex(0, 1);
  vertex(1, 1);
  const std::uint64_t lower = m_mesh.addFace(0, 1, 2, {});
  // Adding this face must also refresh the first one, whose neighbours were worked out when it was
  // alone.
  const std::uint64_t upper = m_mesh.addFace(1, 3, 2, {});
  // Lower (0, 1, 2): side 1-2 is opposite vertex 0. Upper (1, 3, 2): side
  // 2-1 is opposite vertex 3.
  EXPECT_EQ(m_mesh.faces().at(lower).neighbors, (GroundMesh::Triple{upper, 0, 0}));
  EXPECT_EQ(m_mesh.faces().at(upper).neighbors, (GroundMesh::Triple{0, lower, 0}));
  EXPECT_EQ(m_mesh.adjacentFace(lower, 1, 2), upper);
  EXPECT_EQ(m_mesh.adjacentFace(lower, 0, 1), 0u);
  // Links are ids and not pointers, so a copied mesh needs no relinking.
  const GroundMesh copy = m_mesh;
  EXPECT_EQ(copy.faceIndex().size(), 2u);
  EXPECT_EQ(copy.faces().at(upper).neighbors, m_mesh.faces().at(upper).neighbors);
}

}  // namespace
}  // namespace quarn::surface
