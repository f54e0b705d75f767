/*
 * Exercises the ground mesh operations on meshes small enough to follow by hand: locating and
 * attaching measurements, moving altitudes between faces and vertices, casting rays, boxing,
 * disabling faces and writing a file. The GroundMeshTest cases start from a fresh two-face square,
 * while the ray and file cases build what they need. Face ids start at 1, so an expected 0u means
 * that no face was found.
 */
#include "Meridane/surface/GroundMesh.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Velmora/sys/UniqueTemporaryDir.h"

namespace quarn::surface {
namespace {

// Two faces over the unit square at altitude 0: 1 = (0, 1, 2), 2 = (1, 3, 2).
class GroundMeshTest : public ::testing::Test {
 protected:
  // Vertex ids follow insertion order, 0 to 3. Both triples are already smallest first and
  // counter-clockwise, so the mesh stores them as written; the corner indices used in the altitude
  // test depend on that.
  void SetUp() override {
    for (const auto& p : {Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(1, 0, 0),
                          Eigen::Vector3d(0, 1, 0), Eigen::Vector3d(1, 1, 0)}) {
      m_mesh.addVertex({p, 0});
    }
    m_mesh.addFace(0, 1, 2, {});
    m_mesh.addFace(1, 3, 2, {});
  }
  static FaceMeasurement at(double x, double y) { return {0, {0, 0}, {x, y, 0}}; }
  GroundMesh m_mesh;
};

TEST_F(GroundMeshTest, MeasurementsAreLocatedByWalking) {
  // The shared side is the line x + y = 1. (0.9, 0.9) sums to 1.8 and lies in face 2; (0.1, 0.1)
  // sums to 0.2 and lies in face 1. The last argument is the face to start from, and 0, which
  // names no face, is accepted.
  EXPECT_EQ(addMeasurementToMesh(at(0.9, 0.9), m_mesh, 0), 2u);
  EXPECT_EQ(addMeasurementToMesh(at(0.1, 0.1), m_mesh, 2), 1u);
  // On the shared side: the first face the walk reaches.
  EXPECT_EQ(addMeasurementToMesh(at(0.5, 0.5), m_mesh, 1), 1u);
  EXPECT_TRUE(m_mesh.faces().at(2).payload.enabled);
  // Face 1 holds (0.1, 0.1) and the point on the shared side.
  EXPECT_EQ(m_mesh.faces().at(1).payload.measurements.size(), 2u);
  // A point outside the mesh returns 0 and is attached nowhere, so the count of face 2 stays at 1.
  EXPECT_EQ(addMeasurementToMesh(at(3, 3), m_mesh, 0), 0u);
  EXPECT_EQ(m_mesh.faces().at(2).payload.measurements.size(), 1u);
  try {
    addMeasurementToMesh(at(0.1, 0.1), m_mesh, 7);
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    // The whole text is compared, both spaces included, so a different message fails the test even
    // when the exception type is unchanged.
    EXPECT_STREQ(e.what(), "map::at:  key not found");
  }
  clearMeshMeasurements(m_mesh);
  EXPECT_TRUE(m_mesh.faces().at(1).payload.measurements.empty());
}

TEST_F(GroundMeshTest, LocatingAttachesNothing) {
  EXPECT_EQ(locateFace(m_mesh, {0.9, 0.9}, 0), 2u);
  // On a side the starting face wins: the same point gives face 1 in the walking test, which
  // starts there.
  EXPECT_EQ(locateFace(m_mesh, {0.5, 0.5}, 2), 2u) << "a point on a side stays in the face";
  EXPECT_EQ(locateFace(m_mesh, {3.0, 3.0}, 1), 0u);
  EXPECT_EQ(locateFace(GroundMesh(), {0.1, 0.1}, 0), 0u);
  EXPECT_THROW(locateFace(m_mesh, {0.1, 0.1}, 7), std::out_of_range);
  EXPECT_TRUE(m_mesh.faces().at(2).payload.measurements.empty());
  EXPECT_FALSE(m_mesh.faces().at(2).payload.enabled);
}

TEST_F(GroundMeshTest, AltitudesMoveBetweenFacesAndVertices) {
  setFaceAltitudesFromVertices(m_mesh);
  auto& lower = m_mesh.faces().at(1).payload;
  auto& upper = m_mesh.faces().at(2).payload;
  // Altitudes follow the order of the face's vertices: face 1 gives vertices 0, 1, 2 the values 0,
  // 10, 4, and face 2 gives vertices 1, 3, 2 the values 20, 6, 8.
  lower.altitudes = {0, 10, 4};
  upper.altitudes = {20, 6, 8};
  lower.altitudesSet = upper.altitudesSet = true;
  // Corner 1 of face 2 is vertex 3. Its z comes from the face's altitudes, since the vertex itself
  // is still at 0.
  EXPECT_EQ(getFaceVertices(m_mesh, 2)[1], Eigen::Vector3d(1, 1, 6));
  setVerticesFromFaceAltitudes(m_mesh);
  // A vertex takes the mean over its faces: (10 + 20) / 2 = 15 for vertex 1 and (4 + 8) / 2 = 6
  // for vertex 2. Vertex 3 belongs to face 2 alone and takes its 6.
  EXPECT_EQ(m_mesh.vertices()[1].payload.position.z(), 15.0);
  EXPECT_EQ(m_mesh.vertices()[2].payload.position.z(), 6.0);
  EXPECT_EQ(m_mesh.vertices()[3].payload.position.z(), 6.0);
  EXPECT_FALSE(lower.altitudesSet || upper.altitudesSet);
}

TEST(RayIntersectsTriangleTest, ResultCodes) {
  // Counter-clockwise seen from above, so the front side faces +z.
  const Eigen::Vector3d p0(0, 0, 0), p1(1, 0, 0), p2(0, 1, 0);
  const Ray down{{0.2, 0.2, 5}, {0, 0, -1}};
  const Ray up{{0.2, 0.2, 5}, {0, 0, 1}};
  const Ray inPlane{{0.2, 0.2, 0}, {1, 0, 0}};
  const Ray aside{{2, 2, 5}, {0, 0, -1}};
  double distance = 0.0;
  EXPECT_EQ(rayIntersectsTriangle(down, p0, p1, p2, true, distance), RayHit::HIT);
  EXPECT_DOUBLE_EQ(distance, 5.0);
  EXPECT_EQ(rayIntersectsTriangle(down, p0, p1, p2, false), RayHit::HIT);
  EXPECT_EQ(rayIntersectsTriangle(up, p0, p1, p2, true), RayHit::BACK_FACE);
  // With the flag off, the whole line counts and not just the part ahead of the origin: the plane
  // is 5 behind, so the result is HIT with distance -5. Callers must check the sign themselves.
  EXPECT_EQ(rayIntersectsTriangle(up, p0, p1, p2, false, distance), RayHit::HIT);
  EXPECT_DOUBLE_EQ(distance, -5.0);
  EXPECT_EQ(rayIntersectsTriangle(inPlane, p0, p1, p2, false), RayHit::PARALLEL);
  EXPECT_EQ(rayIntersectsTriangle(aside, p0, p1, p2, false), RayHit::MISS);
}

TEST(RayIntersectsMeshTest, NearestFaceInFrontOfTheOrigin) {
  GroundMesh mesh;
  for (const double z : {0.0, 10.0, 20.0}) {
    // Each layer gets its own three vertices, so the faces share no side; their ids are 1, 2 and 3
    // from the bottom up.
    const std::uint64_t a = mesh.addVertex({{0, 0, z}, 0});
    const std::uint64_t b = mesh.addVertex({{1, 0, z}, 0});
    const std::uint64_t c = mesh.addVertex({{0, 1, z}, 0});
    mesh.addFace(a, b, c, {});
  }
  // From z = 15 downwards: the face at 20 lies behind the origin and must
  // not win with its negative distance.
  const auto hit = rayIntersectsMesh({{0.2, 0.2, 15}, {0, 0, -1}}, mesh);
  ASSERT_TRUE(hit);
  // The distances are 15, 5 and -5 for faces 1, 2 and 3; the smallest that is not negative belongs
  // to face 2.
  EXPECT_EQ(hit->first, 2u);
  EXPECT_DOUBLE_EQ(hit->second, 5.0);
  // Both rays start outside the stack and point away from it, so every distance is negative.
  EXPECT_FALSE(rayIntersectsMesh({{0.2, 0.2, -5}, {0, 0, -1}}, mesh));
  EXPECT_FALSE(rayIntersectsMesh({{0.2, 0.2, 30}, {0, 0, 1}}, mesh));
}

TEST_F(GroundMeshTest, BoundingBoxes) {
  const Box2d all = getMeshBoundingBox(m_mesh, 1.0);
  EXPECT_EQ(all.first, Eigen::Vector2d(-1, -1));
  EXPECT_EQ(all.second, Eigen::Vector2d(2, 2));
  addMeasurementToMesh(at(0.1, 0.1), m_mesh, 0);
  // The box covers whole faces, not just the measurement at (0.1, 0.1): the corners of face 1
  // alone already reach from 0 to 1 on both axes.
  const Box2d measured = getMeshMeasurementsBoundingBox(m_mesh, 1, 0.0);
  EXPECT_EQ(measured.first, Eigen::Vector2d(0, 0));
  EXPECT_EQ(measured.second, Eigen::Vector2d(1, 1));
  // An empty mesh gives an inverted box, its minimum above its maximum, which no real box can
  // have.
  const Box2d empty = getMeshBoundingBox(GroundMesh(), 0.0);
  EXPECT_GT(empty.first.x(), empty.second.x());
}

TEST_F(GroundMeshTest, DisableEmptyFacesKeepsFacesNearMeasuredGround) {
  addMeasurementToMesh(at(0.1, 0.1), m_mesh, 0);
  const Box2d box = getMeshBoundingBox(m_mesh, 0.0);
  // With 0 as the third argument even face 2, which has no measurement, is enabled. With 1 it is
  // disabled, and a last argument of 1 enables it again as the neighbour of measured face 1, so
  // the call sets the flag as well as clearing it.
  disableEmptyFaces(m_mesh, box, 0, 0);
  EXPECT_TRUE(m_mesh.faces().at(2).payload.enabled);
  disableEmptyFaces(m_mesh, box, 1, 0);
  EXPECT_TRUE(m_mesh.faces().at(1).payload.enabled);
  EXPECT_FALSE(m_mesh.faces().at(2).payload.enabled);
  disableEmptyFaces(m_mesh, box, 1, 1);
  EXPECT_TRUE(m_mesh.faces().at(2).payload.enabled);
}

class GroundMeshFileTest : public ::testing::Test {
 protected:
  // A file that cannot be opened reads as empty text, so the comparison reports it.
  std::string read() const {
    std::ifstream in(path());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string path() const { return m_dir.path().toStdString() + "/mesh.obj"; }
  velmora::sys::file::UniqueTemporaryDir m_dir;
};

TEST_F(GroundMeshFileTest, WritesEachFaceWithItsOwnCorners) {
  GroundMesh mesh;
  saveGroundMeshTo3dFile(mesh, path());
  EXPECT_EQ(read(), "# 0 faces\n");
  mesh.addVertex({{0, 0, 0}, 0});
  mesh.addVertex({{1, 0, 0}, 0});
  mesh.addVertex({{0, 1, 0}, 0});
  mesh.addFace(0, 1, 2, {});
  saveGroundMeshTo3dFile(mesh, path());
  // Face lines count vertices from 1, while mesh ids count from 0. The earlier header is gone, so
  // each save replaces the file.
  EXPECT_EQ(read(), "# 1 faces\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
  mesh.vertices()[1].payload.position = {1234.5, 0.1, -2.0};
  saveGroundMeshTo3dFile(mesh, path());
  // Coordinates are padded to the widest one in their line: 1234.5 takes six characters, so 0.1
  // and -2 are filled up to six, plus one separating space.
  EXPECT_EQ(read(), "# 1 faces\nv 0 0 0\nv 1234.5    0.1     -2\nv 0 1 0\nf 1 2 3\n");
  // The directory does not exist; a failed save must not throw.
  EXPECT_NO_THROW(saveGroundMeshTo3dFile(mesh, m_dir.path().toStdString() + "/no/mesh.obj"));
}

}  // namespace
}  // namespace quarn::surface
