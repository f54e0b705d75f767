#include "Meridane/bundle/src/meshRefinement/cameraGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn::bundle {
namespace {

graph::CameraGraph cameras(const std::vector<Eigen::Vector3d>& positions) {
  graph::CameraGraph graph;
  for (const auto& position : positions) {
    graph::NodePayload node;
    node.position = position;
    node.group = 7;
    graph.addNode(node);
  }
  return graph;
}

// `count` cameras 1 m apart along x from 0, the last moved to (100, 30).
std::vector<Eigen::Vector3d> line(std::size_t count) {
  std::vector<Eigen::Vector3d> positions;
  for (std::size_t i = 0; i < count; ++i) positions.emplace_back(static_cast<double>(i), 0.0, 50.0);
  positions.back() = {100.0, 30.0, 50.0};
  return positions;
}

// `count` cameras `spacingM` apart along x from 0.
std::vector<Eigen::Vector3d> row(std::size_t count, double spacingM) {
  std::vector<Eigen::Vector3d> positions;
  for (std::size_t i = 0; i < count; ++i) {
    positions.emplace_back(spacingM * static_cast<double>(i), 0.0, 50.0);
  }
  return positions;
}

TEST(CameraGroups, gridOfTheCameras) {
  struct Case {
    std::string name;
    std::vector<Eigen::Vector3d> positions;
    std::size_t rows, columns;
  };
  const std::vector<Case> cases = {
      {"19 nodes: one group", line(19), 1, 1},
      // The median spacing is 1 m and the extent with the margins 102 m by
      // 32 m: 102 / 20 + 1 = 6 columns, 32 / 20 + 1 = 2 rows.
      {"20 nodes over 100 m x 30 m", line(20), 2, 6},
      {"coincident cameras", std::vector<Eigen::Vector3d>(30, Eigen::Vector3d(5.0, 5.0, 50.0)), 1,
       1},
      {"20 nodes within one cell", row(20, 3.0), 1, 1},
      {"24 nodes over 23 m", row(24, 1.0), 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    graph::CameraGraph graph = cameras(c.positions);
    surface::GroundMesh mesh;
    mesh.addVertex({{0.0, 0.0, 0.0}, 5});
    std::size_t rows = 0, columns = 0;
    createGroups(graph, mesh, rows, columns);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(columns, c.columns);
    if (rows * columns == 1) {
      for (const auto& node : graph.nodes()) EXPECT_EQ(node.payload.group, 0u);
      EXPECT_EQ(mesh.vertices()[0].payload.group, 0u);
    }
  }
}

TEST(CameraGroups, nodesTakeTheirCellAndVerticesTheirCamerasGroup) {
  graph::CameraGraph graph = cameras(line(20));
  // Edges: 0 (nodes 0 and 1: group 0 twice), 1 (nodes 18 and 19: groups 1
  // and 11), 2 (node 19 with itself: group 11 twice).
  graph.addEdge(0, 1, {});
  graph.addEdge(18, 19, {});
  graph.addEdge(19, 19, {});
  surface::GroundMesh mesh;
  for (int i = 0; i < 6; ++i) mesh.addVertex({{double(i % 3), double(i / 3), 0.0}, 9});
  mesh.addFace(0, 1, 3, {});
  mesh.addFace(1, 4, 3, {});
  mesh.addFace(1, 2, 4, {});
  mesh.addFace(2, 5, 4, {});
  const auto measure = [&mesh](std::uint64_t face, std::uint64_t edge) {
    surface::FaceMeasurement m;
    m.edgeId = edge;
    mesh.faces().at(face).payload.measurements.push_back(m);
  };
  measure(1, 0);  // group 0
  measure(2, 1);  // groups 1 and 11 once each, then 11 twice more: 11
  measure(2, 2);
  measure(3, 1);  // a tie of 1 and 11: the lower, 1
  // Face 4 has none: it takes face 3's choice.
  std::size_t rows = 0, columns = 0;
  createGroups(graph, mesh, rows, columns);
  ASSERT_EQ(columns, 6u);
  ASSERT_EQ(rows, 2u);
  // Cells of 17 m by 16 m from (-1, -1): column 1 from x = 16 m on.
  for (std::uint64_t i = 0; i < 19; ++i) {
    EXPECT_EQ(graph.nodes()[i].payload.group, i < 16 ? 0u : 1u) << i;
  }
  EXPECT_EQ(graph.nodes()[19].payload.group, 5u + 6u);
  // A vertex keeps the choice of its last face in id order.
  const std::vector<std::uint64_t> expected = {0, 1, 1, 11, 1, 1};
  for (std::size_t v = 0; v < expected.size(); ++v) {
    EXPECT_EQ(mesh.vertices()[v].payload.group, expected[v]) << v;
  }

  clearGroups(graph, mesh);
  for (const auto& node : graph.nodes()) EXPECT_EQ(node.payload.group, 0u);
  for (const auto& vertex : mesh.vertices()) EXPECT_EQ(vertex.payload.group, 0u);
}

// The first face has no measurement: it takes group 0, the second its
// cameras' group.
TEST(CameraGroups, aFirstFaceWithoutMeasurementsTakesGroupZero) {
  graph::CameraGraph graph = cameras(line(20));
  graph.addEdge(19, 19, {});
  surface::GroundMesh mesh;
  for (int i = 0; i < 4; ++i) mesh.addVertex({{double(i % 2), double(i / 2), 0.0}, 0});
  mesh.addFace(0, 1, 2, {});
  mesh.addFace(1, 3, 2, {});
  surface::FaceMeasurement m;
  m.edgeId = 0;
  mesh.faces().at(2).payload.measurements.push_back(m);
  std::size_t rows = 0, columns = 0;
  createGroups(graph, mesh, rows, columns);
  const std::vector<std::uint64_t> expected = {0, 11, 11, 11};  // face 1 is (0, 1, 2)
  for (std::size_t v = 0; v < expected.size(); ++v) {
    EXPECT_EQ(mesh.vertices()[v].payload.group, expected[v]) << v;
  }
}

}  // namespace
}  // namespace quarn::bundle
