#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quarn::graph {

// Nodes and undirected edges with payloads; ids are positions and only grow.
// An edge is stored once, from its smaller to its larger node id, with its
// payload in that orientation. Not synchronised.
template <typename NodePayload, typename EdgePayload>
class Graph {
 public:
  struct Node {
    std::uint64_t id = 0;
    std::vector<std::uint64_t> edges;  // in creation order
    NodePayload payload;
  };

  struct Edge {
    std::uint64_t id = 0;
    std::uint64_t from = 0;  // smaller node id
    std::uint64_t to = 0;    // larger node id
    EdgePayload payload;
  };

  Graph() = default;
  Graph(const Graph&) = default;
  Graph(Graph&&) noexcept = default;
  Graph& operator=(const Graph&) = default;
  Graph& operator=(Graph&&) noexcept = default;
  virtual ~Graph() = default;

  std::uint64_t addNode(const NodePayload& payload) {
    const std::uint64_t id = m_nodes.size();
    m_nodes.push_back(Node{id, {}, payload});
    return id;
  }

  // Merges `payload`, oriented from `nodeA` to `nodeB`, into the edge between
  // the two nodes, creating it first when there is none. Ids are trusted.
  std::uint64_t addEdge(std::uint64_t nodeA, std::uint64_t nodeB, const EdgePayload& payload) {
    const bool swapped = nodeB < nodeA;
    const std::uint64_t lo = swapped ? nodeB : nodeA;
    const std::uint64_t hi = swapped ? nodeA : nodeB;
    // Linear scan: graphs are built once and there is no pair index to keep.
    for (Edge& edge : m_edges) {
      if (edge.from == lo && edge.to == hi) {
        edge.payload.merge(payload, swapped);
        return edge.id;
      }
    }
    const std::uint64_t id = m_edges.size();
    Edge edge{id, lo, hi, EdgePayload{}};
    edge.payload.merge(payload, swapped);
    m_edges.push_back(std::move(edge));
    m_nodes[nodeA].edges.push_back(id);
    m_nodes[nodeB].edges.push_back(id);
    return id;
  }

  // The other end of each of the node's edges, in the order of its edge
  // list: a neighbour joined by two edges is listed twice. Throws
  // std::out_of_range for an unknown node.
  std::vector<std::uint64_t> neighborsOf(std::uint64_t node) const {
    const Node& record = m_nodes.at(node);
    std::vector<std::uint64_t> neighbors;
    neighbors.reserve(record.edges.size());
    for (const std::uint64_t edgeId : record.edges) {
      const Edge& edge = m_edges[edgeId];
      neighbors.push_back(edge.from == node ? edge.to : edge.from);
    }
    return neighbors;
  }

  std::vector<Node>& nodes() { return m_nodes; }
  const std::vector<Node>& nodes() const { return m_nodes; }
  std::vector<Edge>& edges() { return m_edges; }
  const std::vector<Edge>& edges() const { return m_edges; }

 private:
  std::vector<Node> m_nodes;
  std::vector<Edge> m_edges;
};

}  // namespace quarn::graph
