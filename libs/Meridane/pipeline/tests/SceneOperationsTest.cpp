/*
 * Checks the geometry of a scene: laying a ground mesh over a box on a plane, moving camera graph,
 * mesh and plane together into other units, and bringing a plane's normal to unit length. The mesh
 * tests work out the grid's shape from the vertices and the face count, so they depend on one
 * centre vertex and four triangles per cell. A vertical plane or a scale that is not positive has
 * to end in std::invalid_argument.
 */
#include "Meridane/pipeline/states/SceneOperations.h"

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

namespace quarn::pipeline {
namespace {

surface::Box2d box(double minX, double minY, double maxX, double maxY) {
  return {{minX, minY}, {maxX, maxY}};
}

// Cells along x and y from the grid vertices, which come first and row by row.
std::pair<long, long> cellCounts(const surface::GroundMesh& mesh) {
  // Needs a mesh with vertices. For 10 by 5 cells there are 200 faces, so 50 cells; 116 vertices
  // less 50 centres leave 66 grid vertices, and 66 / 11 per row gives 6 rows, hence 5 cells.
  const std::size_t faces = mesh.faces().size();
  const std::size_t cells = faces / 4;
  // Grid vertices: (cx + 1)(cy + 1); the rest are one centre per cell.
  const std::size_t grid = mesh.vertices().size() - cells;
  const double firstY = mesh.vertices().front().payload.position.y();
  long perRow = 0;
  for (const auto& vertex : mesh.vertices()) {
    // The exact comparison works because the vertices of one grid row are expected to share the
    // very same y; the first different y ends the row.
    if (vertex.payload.position.y() != firstY) break;
    ++perRow;
  }
  return {perRow - 1, static_cast<long>(grid / static_cast<std::size_t>(perRow)) - 1};
}

TEST(InitializeGroundMesh, cellCountsFollowTheBoxSides) {
  struct Case {
    surface::Box2d box;
    long cellsX;
    long cellsY;
    double cellSize;
  };
  // The longer side gets ten cells. The expected size 10.0002 is 100.002 / 10, a side widened by
  // 0.002. The shorter side rounds up: 40.002 / 10.0002 is just over 4 and needs 5 cells, while
  // 39.998 widened to 40.000 fits in 4. A box without extent in x or y, or an inverted one, falls
  // back to 10 by 10 cells of size 1.
  const Case cases[] = {
      {box(0, 0, 100, 40), 10, 5, 10.0002},   {box(0, 0, 100, 39.998), 10, 4, 10.0002},
      {box(-20, 5, 20, 105), 5, 10, 10.0002}, {box(3, 4, 3, 50), 10, 10, 1.0},  // no extent in x
      {box(3, 4, 90, 4), 10, 10, 1.0},                                          // no extent in y
      {box(5, 5, -5, -5), 10, 10, 1.0},  // inverted: nothing enabled
  };
  const surface::Plane level{0.0, 0.0, 1.0, 0.0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.second.transpose());
    surface::GroundMesh mesh;
    initializeGroundMesh(c.box, level, mesh);
    const auto [cellsX, cellsY] = cellCounts(mesh);
    EXPECT_EQ(cellsX, c.cellsX);
    EXPECT_EQ(cellsY, c.cellsY);
    EXPECT_EQ(mesh.faces().size(), static_cast<std::size_t>(4 * c.cellsX * c.cellsY));
    EXPECT_EQ(mesh.vertices().size(),
              static_cast<std::size_t>((c.cellsX + 1) * (c.cellsY + 1) + c.cellsX * c.cellsY));
    const Eigen::Vector3d& first = mesh.vertices()[0].payload.position;
    const Eigen::Vector3d& second = mesh.vertices()[1].payload.position;
    EXPECT_EQ(first.head<2>(), c.box.first);  // the grid starts at the unwidened corner
    EXPECT_NEAR(second.x() - first.x(), c.cellSize, 1e-9);
  }
}

TEST(InitializeGroundMesh, aDegenerateBoxGivesFourHundredTriangles) {
  surface::GroundMesh mesh;
  initializeGroundMesh(box(7, 7, 7, 7), surface::Plane{}, mesh);
  // The fallback grid of 10 by 10 cells: 4 · 100 faces, and 11 · 11 grid vertices plus 100
  // centres.
  EXPECT_EQ(mesh.faces().size(), 400u);
  EXPECT_EQ(mesh.vertices().size(), 221u);
}

TEST(InitializeGroundMesh, verticesLieOnThePlaneAndFacesAreFreshAndDistinct) {
  const Eigen::Vector3d normal = Eigen::Vector3d(0.1, -0.2, 1.0).normalized();
  const surface::Plane plane{normal.x(), normal.y(), normal.z(), 12.5};
  surface::GroundMesh mesh;
  initializeGroundMesh(box(-30, -10, 30, 10), plane, mesh);
  for (const auto& vertex : mesh.vertices()) {
    // A plane is the set of points with n · p = d, so d has the sign of the offset along the
    // normal.
    EXPECT_NEAR(normal.dot(vertex.payload.position), plane.d, 1e-9);
  }
  std::set<std::array<std::uint64_t, 3>> triples;
  for (const auto& [id, face] : mesh.faces()) {
    EXPECT_TRUE(face.payload.enabled);
    EXPECT_TRUE(face.payload.measurements.empty());
    triples.insert(face.vertices);
  }
  // A set drops repeats, so equal sizes mean that no two faces store the same vertex triple.
  EXPECT_EQ(triples.size(), mesh.faces().size());
}

TEST(InitializeGroundMesh, aVerticalPlaneIsRefused) {
  surface::GroundMesh mesh;
  // With nz = 0 no height z can be solved from x and y. The refusal has to come before any vertex
  // is added, as the empty mesh shows.
  EXPECT_THROW(initializeGroundMesh(box(0, 0, 1, 1), {1.0, 0.0, 0.0, 3.0}, mesh),
               std::invalid_argument);
  EXPECT_TRUE(mesh.vertices().empty());
}

TEST(ShiftAndScaleScene, movesEveryPositionAndThePlane) {
  graph::CameraGraph graph;
  graph::NodePayload node;
  node.position = {1.0, 2.0, 100.0};
  graph.addNode(node);
  surface::GroundMesh mesh;
  const std::uint64_t a = mesh.addVertex({{0.0, 0.0, -30.0}, 0});
  const std::uint64_t b = mesh.addVertex({{10.0, 0.0, -30.0}, 0});
  const std::uint64_t c = mesh.addVertex({{0.0, 10.0, -30.0}, 0});
  surface::FacePayload face;
  // A measurement holds a ground point of its own besides the mesh vertices, and it has to move
  // with them.
  face.measurements.push_back({0, {1, 2}, {4.0, 5.0, -30.0}});
  mesh.addFace(a, b, c, face);
  surface::Plane plane{0.0, 0.0, 2.0, -60.0};

  const Eigen::Vector3d shift(500000.0, 4000000.0, 200.0);
  const double feet = 0.3048006096012192;
  shiftAndScaleScene(shift, graph, mesh, plane, feet);

  // The shift is added first, in the old unit, and the sum is then divided by the factor, which is
  // the length of the new unit in old ones.
  EXPECT_TRUE(graph.nodes()[0].payload.position.isApprox(
      (Eigen::Vector3d(1.0, 2.0, 100.0) + shift) / feet));
  EXPECT_TRUE(mesh.vertices()[b].payload.position.isApprox(
      (Eigen::Vector3d(10.0, 0.0, -30.0) + shift) / feet));
  EXPECT_TRUE(mesh.faces().begin()->second.payload.measurements[0].point.isApprox(
      (Eigen::Vector3d(4.0, 5.0, -30.0) + shift) / feet));
  EXPECT_DOUBLE_EQ(plane.nz, 1.0);
  // (d + n·t) / s with the normal as given: (-60 + 2 · 200) / s.
  EXPECT_DOUBLE_EQ(plane.d, 340.0 / feet);
}

TEST(ShiftAndScaleScene, aFactorThatIsNotPositiveIsRefused) {
  graph::CameraGraph graph;
  surface::GroundMesh mesh;
  surface::Plane plane;
  // NaN is listed because it makes every ordered comparison false: a test for factor <= 0 would
  // let it through.
  for (const double factor : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(shiftAndScaleScene(Eigen::Vector3d::Zero(), graph, mesh, plane, factor),
                 std::invalid_argument);
  }
}

TEST(NormalizedPlane, makesTheNormalUnitAndKeepsTheDistance) {
  const surface::Plane scaled = normalizedPlane({0.0, 0.0, 2.0, 5.0});
  EXPECT_EQ(scaled.nz, 1.0);
  EXPECT_EQ(scaled.d, 5.0);
  // A zero normal has no direction; it comes back unchanged instead of turning into NaN through a
  // division by zero.
  const surface::Plane zero = normalizedPlane({0.0, 0.0, 0.0, 5.0});
  EXPECT_EQ(zero.nz, 0.0);
  EXPECT_EQ(zero.d, 5.0);
}

}  // namespace
}  // namespace quarn::pipeline
