/*
 * Matches a band's feature pairs on worker threads while extraction is still delivering nodes. The
 * constructor files each edge under its later node and starts the threads; nodeReady queues pair
 * numbers, work pops them, and finish closes the queue, joins and hands the matches out. It moves
 * them out, so it is to be called once, after the last nodeReady.
 */
#include "Meridane/pipeline/rigAlignment/BandPairMatcher.h"

#include <algorithm>
#include <limits>

namespace quarn::pipeline {

BandPairMatcher::BandPairMatcher(const graph::CameraGraph& graph, const graph::CameraGraph& sub,
                                 const std::vector<std::uint64_t>& selection, double ratio,
                                 std::size_t threads)
    : m_graph(graph),
      m_sub(sub),
      m_selection(selection),
      m_ratio(ratio),
      m_edgesEndingAt(sub.nodes().size()),
      m_pairs(std::numeric_limits<std::uint64_t>::max()) {
  for (std::size_t e = 0; e < sub.edges().size(); ++e) {
    const auto& edge = sub.edges()[e];
    // An edge between nodes 2 and 5 waits under 5, when both ends are final.
    m_edgesEndingAt.at(std::max(edge.from, edge.to)).push_back(e);
  }
  // Sized before any thread starts, so workers fill separate slots without a lock.
  m_matches.band.resize(sub.edges().size());
  m_matches.cross.resize(sub.nodes().size());
  try {
    for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i) {
      m_threads.emplace_back(&BandPairMatcher::work, this);
    }
  } catch (...) {
    // The destructor does not run for a failed constructor, so threads already started are joined
    // here.
    m_pairs.close(true);
    join();
    throw;
  }
}

BandPairMatcher::~BandPairMatcher() {
  m_pairs.close(true);
  join();
}

void BandPairMatcher::nodeReady(std::size_t node) {
  // With 7 edges, node 2's cross pair is number 9.
  m_pairs.push(m_sub.edges().size() + node);
  for (std::size_t edge : m_edgesEndingAt.at(node)) m_pairs.push(std::move(edge));
}

BandMatches BandPairMatcher::finish() {
  m_pairs.close(false);
  join();
  if (m_error) std::rethrow_exception(m_error);
  return std::move(m_matches);
}

void BandPairMatcher::work() {
  std::size_t pair = 0;
  while (m_pairs.pop(pair)) {
    try {
      match(pair);
    } catch (...) {
      // Later pairs are still matched after a failure; finish reports it.
      std::lock_guard<std::mutex> lock(m_errorMutex);
      if (!m_error) m_error = std::current_exception();
    }
  }
}

void BandPairMatcher::match(std::size_t pair) {
  const std::size_t edges = m_sub.edges().size();
  if (pair < edges) {
    const auto& edge = m_sub.edges()[pair];
    m_matches.band[pair] = matching::match(m_sub.nodes()[edge.from].payload.features,
                                           m_sub.nodes()[edge.to].payload.features, m_ratio);
  } else {
    const std::size_t node = pair - edges;
    m_matches.cross[node] = matching::match(m_graph.nodes().at(m_selection[node]).payload.features,
                                            m_sub.nodes()[node].payload.features, m_ratio);
  }
}

void BandPairMatcher::join() {
  for (std::thread& thread : m_threads) {
    if (thread.joinable()) thread.join();
  }
}

}  // namespace quarn::pipeline
