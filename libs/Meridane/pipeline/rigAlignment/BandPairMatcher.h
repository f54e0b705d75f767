#pragma once

// Matching of a band's pairs in rig alignment while the band's features are
// still being extracted: each sub-graph edge, and each sub-graph node against
// its capture's feature-layer features, is matched as soon as the features
// of both its sides are final.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "Common/utils/ConcurrentQueue.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/matching/Match.h"

namespace quarn::pipeline {

// The matches of every sub-graph edge (`band`, by edge id) and of every
// sub-graph node against its capture (`cross`, by node id).
struct BandMatches {
  std::vector<std::vector<matching::Match>> band;
  std::vector<std::vector<matching::Match>> cross;
};

class BandPairMatcher {
 public:
  // Matches with `ratio` on `threads` threads (at least one). Node i of `sub`
  // is capture selection[i] of `graph`; all three must outlive the matcher,
  // and their structure must not change while it runs.
  BandPairMatcher(const graph::CameraGraph& graph, const graph::CameraGraph& sub,
                  const std::vector<std::uint64_t>& selection, double ratio, std::size_t threads);
  BandPairMatcher(const BandPairMatcher&) = delete;
  BandPairMatcher& operator=(const BandPairMatcher&) = delete;
  // Drops what is still queued and joins the threads.
  ~BandPairMatcher();

  // The features of `node` and of every node before it are final and stay
  // so: queues the node's cross pair and its edges to earlier nodes.
  void nodeReady(std::size_t node);

  // Waits until every queued pair is matched; the results equal those of
  // matching one pair after the other. Rethrows the first failed match.
  BandMatches finish();

 private:
  void work();
  void match(std::size_t pair);
  void join();

  const graph::CameraGraph& m_graph;
  const graph::CameraGraph& m_sub;
  const std::vector<std::uint64_t>& m_selection;
  const double m_ratio;
  std::vector<std::vector<std::size_t>> m_edgesEndingAt;  // by the later of an edge's nodes
  BandMatches m_matches;
  utils::ConcurrentQueue<std::size_t> m_pairs;  // edge ids, then edges + node for cross pairs
  std::mutex m_errorMutex;
  std::exception_ptr m_error;
  std::vector<std::thread> m_threads;
};

}  // namespace quarn::pipeline
