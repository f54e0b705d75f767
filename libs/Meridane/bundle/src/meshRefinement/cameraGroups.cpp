/*
 * Lays a grid over the cameras' horizontal extent, sized by their typical spacing, and writes the
 * cell numbers into the graph and the mesh as groups. Cameras get their cells first, because each
 * face then picks a group by counting the groups of the cameras that measured it and passes that
 * to its vertices. Camera sets too small or too tightly packed to divide end with everything in
 * group 0.
 */
#include "Meridane/bundle/src/meshRefinement/cameraGroups.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <Eigen/Core>

namespace quarn::bundle {

namespace {

constexpr std::size_t kMinNodesToSplit = 20;
constexpr double kSpacingsPerGroup = 20.0;
constexpr double kMarginM = 1.0;
constexpr double kMinSpacingM = 1e-6;

void singleGroup(graph::CameraGraph& graph, surface::GroundMesh& mesh, std::size_t& rows,
                 std::size_t& columns) {
  rows = 1;
  columns = 1;
  clearGroups(graph, mesh);
}

// Takes the distances in three dimensions between nodes that are neighbours in the graph's order,
// so a few long jumps between distant nodes barely move the result. Needs at least two nodes.
// Squares sort like the distances themselves, which leaves a single root to take; for 21 nodes
// there are 20 squares and index 10 picks the upper of the two middle ones.
double medianSpacing(const graph::CameraGraph& graph) {
  const auto& nodes = graph.nodes();
  std::vector<double> squares;
  squares.reserve(nodes.size() - 1);
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    squares.push_back((nodes[i].payload.position - nodes[i - 1].payload.position).squaredNorm());
  }
  const auto middle = squares.begin() + static_cast<std::ptrdiff_t>((nodes.size() - 1) / 2);
  std::nth_element(squares.begin(), middle, squares.end());
  return std::sqrt(*middle);
}

// Must run after the nodes have their groups, all below `groups`, since these index `counts`. A
// vertex shared by several faces keeps the choice of the last of them visited.
void assignVertexGroups(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
                        std::size_t groups) {
  std::vector<std::uint64_t> counts(groups);
  // Declared outside the loop so that a face without measurements inherits the previous choice.
  std::uint64_t choice = 0;
  for (const auto& [id, face] : mesh.faces()) {
    std::fill(counts.begin(), counts.end(), 0);
    for (const surface::FaceMeasurement& measurement : face.payload.measurements) {
      const auto& edge = graph.edges().at(measurement.edgeId);
      ++counts[graph.nodes().at(edge.from).payload.group];
      ++counts[graph.nodes().at(edge.to).payload.group];
    }
    std::uint64_t best = 0;
    for (std::size_t group = 0; group < groups; ++group) {
      if (counts[group] > best) {
        best = counts[group];
        choice = group;
      }
    }
    for (const std::uint64_t vertex : face.vertices) mesh.vertices()[vertex].payload.group = choice;
  }
}

}  // namespace

void createGroups(graph::CameraGraph& graph, surface::GroundMesh& mesh, std::size_t& rows,
                  std::size_t& columns) {
  auto& nodes = graph.nodes();
  if (nodes.size() < kMinNodesToSplit) return singleGroup(graph, mesh, rows, columns);
  Eigen::Vector2d lowest = nodes.front().payload.position.head<2>();
  Eigen::Vector2d highest = lowest;
  for (const auto& node : nodes) {
    lowest = lowest.cwiseMin(node.payload.position.head<2>());
    highest = highest.cwiseMax(node.payload.position.head<2>());
  }
  const double spacing = medianSpacing(graph);
  // Written as a negation so that a NaN spacing also ends here, before the spacing is used as a
  // divisor.
  if (!(spacing >= kMinSpacingM)) return singleGroup(graph, mesh, rows, columns);

  // The margin keeps the outermost cameras strictly inside the grid. With x from 0 to 998 and a
  // spacing of 10, the extent is 1000, giving floor(5) + 1 = 6 columns of about 166.7; the camera
  // at 998 falls at 999 / 166.7 = 5.99, still column 5.
  const Eigen::Vector2d lower = lowest.array() - kMarginM;
  const Eigen::Vector2d extent =
      ((highest.array() + kMarginM) - lower.array()).cwiseMax(0.0).matrix();
  const auto cells = [spacing](double length) {
    return static_cast<std::size_t>(std::floor(length / spacing / kSpacingsPerGroup)) + 1;
  };
  columns = cells(extent.x());
  rows = cells(extent.y());
  if (columns == 1 && rows == 1) return singleGroup(graph, mesh, rows, columns);

  const double cellWidth = extent.x() / static_cast<double>(columns);
  const double cellHeight = extent.y() / static_cast<double>(rows);
  for (auto& node : nodes) {
    const auto ix = static_cast<std::uint64_t>((node.payload.position.x() - lower.x()) / cellWidth);
    const auto iy =
        static_cast<std::uint64_t>((node.payload.position.y() - lower.y()) / cellHeight);
    node.payload.group = ix + iy * columns;
  }
  assignVertexGroups(graph, mesh, rows * columns);
}

void clearGroups(graph::CameraGraph& graph, surface::GroundMesh& mesh) {
  for (auto& node : graph.nodes()) node.payload.group = 0;
  for (auto& vertex : mesh.vertices()) vertex.payload.group = 0;
}

}  // namespace quarn::bundle
