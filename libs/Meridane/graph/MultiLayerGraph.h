#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Meridane/graph/Payloads.h"

namespace quarn::graph {

class MultiLayerGraph;

// One capture seen across the layers (bands) of a MultiLayerGraph, with the
// feature matches between its layers.
class CaptureGraph {
 public:
  // (index in layer a's features, index in layer b's features)
  using Match = std::pair<std::uint64_t, std::uint64_t>;

  CaptureGraph() = default;  // unused
  CaptureGraph(MultiLayerGraph* owner, std::uint64_t captureIndex);

  bool empty() const { return m_owner == nullptr; }
  std::uint64_t captureIndex() const { return m_captureIndex; }

  // Throw std::out_of_range ("unused band") for a layer without a graph.
  NodePayload& getNodeData(std::uint64_t layer) const;
  std::vector<features::Feature>& cameraFeatures(std::uint64_t layer) const;

  // Throw std::out_of_range for a pair without stored matches.
  std::size_t numMatches(std::uint64_t layerA, std::uint64_t layerB) const;
  const std::vector<Match>& getMatches(std::uint64_t layerA, std::uint64_t layerB) const;

  // Stores the matches for (a, b) and their mirror for (b, a).
  void setMatches(std::uint64_t layerA, std::uint64_t layerB, std::vector<Match> matches);

 private:
  MultiLayerGraph* m_owner = nullptr;
  std::uint64_t m_captureIndex = 0;
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<Match>> m_matches;
};

// A camera graph (the feature layer) plus one graph per further layer with
// the same nodes, so that the bands of each capture can be matched. The given
// graph must outlive this view; captures point back at it, so it is neither
// copied nor moved.
class MultiLayerGraph {
 public:
  class Captures {
   public:
    explicit Captures(std::size_t count) : m_captures(count) {}
    bool has(std::size_t index) const {
      return index < m_captures.size() && !m_captures[index].empty();
    }
    std::size_t size() const { return m_captures.size(); }
    CaptureGraph& operator[](std::size_t index) { return m_captures[index]; }
    const CaptureGraph& operator[](std::size_t index) const { return m_captures[index]; }
    CaptureGraph& at(std::size_t index) { return m_captures.at(index); }
    auto begin() { return m_captures.begin(); }
    auto end() { return m_captures.end(); }
    auto begin() const { return m_captures.begin(); }
    auto end() const { return m_captures.end(); }

   private:
    std::vector<CaptureGraph> m_captures;
  };

  // Captures of disabled nodes stay unused.
  MultiLayerGraph(std::uint64_t featureLayer, CameraGraph& graph,
                  const std::vector<std::uint64_t>& otherLayers);
  MultiLayerGraph(const MultiLayerGraph&) = delete;
  MultiLayerGraph& operator=(const MultiLayerGraph&) = delete;

  std::uint64_t featureLayer() const { return m_featureLayer; }
  const std::vector<std::uint64_t>& otherLayers() const { return m_otherLayers; }
  const std::vector<std::uint64_t>& allLayers() const { return m_allLayers; }
  std::uint64_t layerCount() const { return m_layerCount; }

  // Throws std::out_of_range ("unused band") for a layer without a graph.
  CameraGraph& layerGraph(std::uint64_t layer) const;

  Captures& captures() { return m_captures; }
  const Captures& captures() const { return m_captures; }

  // Matches between layers a and b over all used captures.
  std::size_t numMatches(std::uint64_t layerA, std::uint64_t layerB) const;

 private:
  std::uint64_t m_featureLayer;
  std::vector<std::uint64_t> m_otherLayers;
  std::vector<std::uint64_t> m_allLayers;
  std::uint64_t m_layerCount = 0;
  std::vector<std::optional<CameraGraph>> m_ownedGraphs;
  std::vector<CameraGraph*> m_layerGraphs;
  Captures m_captures;
};

}  // namespace quarn::graph
