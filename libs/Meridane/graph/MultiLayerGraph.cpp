/*
 * Lets several layers of the same captures be addressed through one index. The constructor borrows
 * the feature layer's graph, builds an owned graph of blank nodes for each other layer, and then
 * binds a capture to each enabled node. A capture holds only its matches; node data is looked up
 * through its owner on each call, so the layer checks are made in one place.
 */
#include "Meridane/graph/MultiLayerGraph.h"

#include <algorithm>
#include <stdexcept>

namespace quarn::graph {

CaptureGraph::CaptureGraph(MultiLayerGraph* owner, std::uint64_t captureIndex)
    : m_owner(owner), m_captureIndex(captureIndex) {}

NodePayload& CaptureGraph::getNodeData(std::uint64_t layer) const {
  if (m_owner == nullptr) throw std::out_of_range("unused capture");
  // The index is not checked here: it holds for each layer because the constructor gives the owned
  // graphs as many nodes as the feature graph.
  return m_owner->layerGraph(layer).nodes()[m_captureIndex].payload;
}

std::vector<features::Feature>& CaptureGraph::cameraFeatures(std::uint64_t layer) const {
  return getNodeData(layer).features;
}

std::size_t CaptureGraph::numMatches(std::uint64_t layerA, std::uint64_t layerB) const {
  return getMatches(layerA, layerB).size();
}

const std::vector<CaptureGraph::Match>& CaptureGraph::getMatches(std::uint64_t layerA,
                                                                 std::uint64_t layerB) const {
  const auto found = m_matches.find({layerA, layerB});
  // The standard library's own text varies between implementations; callers
  // match this one.
  if (found == m_matches.end()) throw std::out_of_range("map::at:  key not found");
  return found->second;
}

void CaptureGraph::setMatches(std::uint64_t layerA, std::uint64_t layerB,
                              std::vector<Match> matches) {
  // The mirror has to be built before `matches` is moved from. A match (3, 7) stored for (a, b)
  // becomes (7, 3) under (b, a), and earlier matches of either pair are replaced.
  std::vector<Match> mirrored;
  mirrored.reserve(matches.size());
  for (const Match& match : matches) mirrored.emplace_back(match.second, match.first);
  m_matches[{layerB, layerA}] = std::move(mirrored);
  m_matches[{layerA, layerB}] = std::move(matches);
}

MultiLayerGraph::MultiLayerGraph(std::uint64_t featureLayer, CameraGraph& graph,
                                 const std::vector<std::uint64_t>& otherLayers)
    : m_featureLayer(featureLayer),
      m_otherLayers(otherLayers),
      m_allLayers(otherLayers),
      m_captures(graph.nodes().size()) {
  m_allLayers.push_back(featureLayer);
  // Layer numbers index the tables directly, so gaps are allowed: feature layer 0 with others 2
  // and 4 gives a count of 5, and slots 1 and 3 stay null.
  m_layerCount = *std::max_element(m_allLayers.begin(), m_allLayers.end()) + 1;
  m_ownedGraphs.resize(m_layerCount);
  m_layerGraphs.resize(m_layerCount, nullptr);
  m_layerGraphs[featureLayer] = &graph;

  for (const std::uint64_t layer : m_otherLayers) {
    std::optional<CameraGraph>& owned = m_ownedGraphs[layer];
    owned.emplace();
    for (std::size_t i = 0; i < graph.nodes().size(); ++i) owned->addNode(NodePayload{});
    // This pointer goes into `m_ownedGraphs`, which must therefore not be resized after this loop.
    m_layerGraphs[layer] = &*owned;
  }
  for (const auto& node : graph.nodes()) {
    if (node.payload.enabled) m_captures.at(node.id) = CaptureGraph(this, node.id);
  }
}

CameraGraph& MultiLayerGraph::layerGraph(std::uint64_t layer) const {
  if (layer >= m_layerCount || m_layerGraphs[layer] == nullptr) {
    throw std::out_of_range("unused band");
  }
  return *m_layerGraphs[layer];
}

std::size_t MultiLayerGraph::numMatches(std::uint64_t layerA, std::uint64_t layerB) const {
  std::size_t count = 0;
  for (const CaptureGraph& capture : m_captures) {
    // Unused captures are skipped, but a used one without matches stored for this pair makes the
    // whole count throw.
    if (!capture.empty()) count += capture.numMatches(layerA, layerB);
  }
  return count;
}

}  // namespace quarn::graph
