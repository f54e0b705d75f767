#pragma once

// Ours and a peer timed call by call in turns, so that both meet the same
// load of the machine and the same state of caches and disks.

#include <benchmark/benchmark.h>

#include <chrono>

namespace quarn::bench {

// Each side's mean time per call, and their ratio, become the counters
// ours_us, peer_us and ratio.
template <typename Ours, typename Peer>
void alternate(benchmark::State& state, int calls, Ours ours, Peer peer) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    Clock::duration oursTime{}, peerTime{};
    for (int i = 0; i < calls; ++i) {
      const auto start = Clock::now();
      ours(i);
      const auto middle = Clock::now();
      peer(i);
      oursTime += middle - start;
      peerTime += Clock::now() - middle;
    }
    const double oursUs = std::chrono::duration<double, std::micro>(oursTime).count() / calls;
    const double peerUs = std::chrono::duration<double, std::micro>(peerTime).count() / calls;
    state.counters["ours_us"] = oursUs;
    state.counters["peer_us"] = peerUs;
    state.counters["ratio"] = oursUs / peerUs;
  }
}

}  // namespace quarn::bench
