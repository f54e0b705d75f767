/*
 * Turns a camera graph into the vertex and face lines of a text model, five vertices and five
 * faces per node. One pyramid size is derived from the spacing of the whole graph, and all
 * vertices are written before the first face. Both passes walk the nodes in the same order, so a
 * face finds its vertices by arithmetic alone.
 */
#include "Meridane/graph/Cameras3dFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "Velmora/sys/File.h"

namespace quarn::graph {

namespace {

constexpr std::size_t kPyramidVertices = 5;

// A twentieth of the median step between consecutive cameras, so pyramids
// neither overlap nor vanish whatever the flight's scale.
double pyramidScale(const CameraGraph& graph) {
  const auto& nodes = graph.nodes();
  if (nodes.size() < 2) return 0.0;
  std::vector<double> squaredSteps;
  for (std::size_t k = 1; k < nodes.size(); ++k) {
    squaredSteps.push_back(
        (nodes[k].payload.position - nodes[k - 1].payload.position).squaredNorm());
  }
  // With an even number of steps this picks the upper of the two middle ones: steps of 10 and 30
  // give index 1, so 30 and a scale of 1.5. Squares sort like lengths, so one root at the end is
  // enough.
  const auto median = squaredSteps.begin() + static_cast<std::ptrdiff_t>((nodes.size() - 1) / 2);
  std::nth_element(squaredSteps.begin(), median, squaredSteps.end());
  return std::sqrt(*median) / 20.0;
}

Eigen::RowVector3d nodeColour(const NodePayload& node) {
  if (!node.enabled) return {1.0, 0.0, 0.0};
  const std::uint64_t g = node.group;
  return {g % 2 == 1 ? 1.0 : 0.0, g % 3 == 0 ? 1.0 : 0.0, g % 5 != 0 ? 1.0 : 0.0};
}

}  // namespace

void saveCamerasTo3dFile(const CameraGraph& graph, const std::string& path) {
  std::ofstream out = velmora::sys::file::ofstream(path);
  if (!out) return;
  const double s = pyramidScale(graph);
  // The apex comes first and sits on the camera centre; the base corners follow in order around
  // the rectangle. The face indices below depend on this order.
  const std::array<Eigen::Vector3d, kPyramidVertices> pyramid = {
      Eigen::Vector3d(0.0, 0.0, 0.0), Eigen::Vector3d(-3 * s, -4 * s, 10 * s),
      Eigen::Vector3d(3 * s, -4 * s, 10 * s), Eigen::Vector3d(3 * s, 4 * s, 10 * s),
      Eigen::Vector3d(-3 * s, 4 * s, 10 * s)};
  for (const auto& node : graph.nodes()) {
    const Eigen::RowVector3d colour = nodeColour(node.payload);
    for (const Eigen::Vector3d& corner : pyramid) {
      const Eigen::Vector3d vertex = node.payload.orientation * corner + node.payload.position;
      out << "v " << vertex.transpose() << ' ' << colour << '\n';
    }
  }
  using FaceRow3 = Eigen::Matrix<std::uint64_t, 1, 3>;
  using FaceRow4 = Eigen::Matrix<std::uint64_t, 1, 4>;
  for (std::uint64_t k = 0; k < graph.nodes().size(); ++k) {
    // Vertex numbers in the file start at 1, so node 2 has its apex at 11 and its base at 12 to
    // 15.
    const std::uint64_t b = kPyramidVertices * k + 1;
    out << "f " << FaceRow4(b + 1, b + 2, b + 3, b + 4) << '\n';
    out << "f " << FaceRow3(b, b + 2, b + 1) << '\n';
    out << "f " << FaceRow3(b, b + 3, b + 2) << '\n';
    out << "f " << FaceRow3(b, b + 4, b + 3) << '\n';
    out << "f " << FaceRow3(b, b + 1, b + 4) << '\n';
  }
}

}  // namespace quarn::graph
