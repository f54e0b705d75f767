/*
 * Builds a rig of three bands from one survey by warping its features with known small rotations.
 * The survey's graph serves as band 0, and the two further bands get a copy with turned features,
 * the same edges and the capture's orientation. The turn is thus present in the features but not
 * in the poses, and truth holds the rotations that explain the difference.
 */
#include "Meridane/bundle/testing/BrightonPseudoRig.h"

#include <cmath>

namespace quarn::bundle::scene {

namespace {

// The camera of a band turned by r from the capture's camera sees at
// K r K^-1 p what the capture's camera sees at p.
graph::NodePayload turnedBand(const graph::NodePayload& capture, const Eigen::Quaterniond& r) {
  graph::NodePayload band = capture;
  // A ray d of the capture is r * d in the band, so r.inverse() here keeps its world direction
  // unchanged.
  band.orientation = capture.orientation * r.inverse();
  Eigen::Matrix3d k = Eigen::Matrix3d::Identity();
  k(0, 0) = k(1, 1) = capture.focalLength;
  k(0, 2) = capture.principalPoint.x();
  k(1, 2) = capture.principalPoint.y();
  const Eigen::Matrix3d h = k * r.toRotationMatrix() * k.inverse();
  for (features::Feature& f : band.features) {
    const Eigen::Vector3d p = h * Eigen::Vector3d(f.x, f.y, 1.0);
    f.x = static_cast<float>(p.x() / p.z());
    f.y = static_cast<float>(p.y() / p.z());
  }
  return band;
}

}  // namespace

BrightonPseudoRig makeBrightonPseudoRig(unsigned threads, std::size_t matchesPerCapture) {
  BrightonPseudoRig rig;
  // Held by pointer so that the graph the layers refer to keeps its address when the rig is
  // returned.
  rig.survey = std::make_unique<BrightonSurvey>(buildBrightonSurvey(threads));
  const graph::CameraGraph& graph = rig.survey->graph;
  rig.truth = {Eigen::Quaterniond::Identity(),
               Eigen::Quaterniond(Eigen::AngleAxisd(0.3 * M_PI / 180.0,
                                                    Eigen::Vector3d(1.0, 0.4, 0.2).normalized())),
               Eigen::Quaterniond(Eigen::AngleAxisd(0.5 * M_PI / 180.0,
                                                    Eigen::Vector3d(-0.3, 1.0, 0.1).normalized()))};
  rig.layers = std::make_unique<graph::MultiLayerGraph>(0, rig.survey->graph,
                                                        std::vector<std::uint64_t>{1, 2});
  for (const std::uint64_t band : {1u, 2u}) {
    graph::CameraGraph layer;
    for (const auto& node : graph.nodes()) layer.addNode(turnedBand(node.payload, rig.truth[band]));
    for (const auto& edge : graph.edges()) layer.addEdge(edge.from, edge.to, edge.payload);
    for (auto& node : layer.nodes()) {
      // Replaces the turned orientation set by turnedBand, which would otherwise already contain
      // the rotation kept in truth.
      node.payload.orientation = graph.nodes()[node.id].payload.orientation;
    }
    rig.layers->layerGraph(band) = layer;
  }
  for (auto& capture : rig.layers->captures()) {
    if (capture.empty()) continue;
    const std::size_t count = std::min(matchesPerCapture, capture.getNodeData(0).features.size());
    std::vector<graph::CaptureGraph::Match> same;
    // Feature i is the same point in all bands because turnedBand rewrites coordinates in place
    // and keeps the order.
    for (std::size_t i = 0; i < count; ++i) same.emplace_back(i, i);
    capture.setMatches(1, 0, same);
    capture.setMatches(2, 0, same);
    capture.setMatches(1, 2, same);
  }
  return rig;
}

}  // namespace quarn::bundle::scene
