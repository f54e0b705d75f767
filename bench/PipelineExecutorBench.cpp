// Per-item overhead of the pipeline executor and hand-off rate of its queue.
//
// Every task is trivial, so the figures are the executor's own cost: queue
// locking, thread wake-ups and moves. One iteration is a whole run over kItems
// items, thread start and join included (a few tens of microseconds, spread
// over all items). Times are wall-clock, as the work runs on several threads.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "Common/utils/ConcurrentQueue.h"
#include "Common/utils/PipelineExecutor.h"

namespace {

using quarn::utils::ConcurrentQueue;
using quarn::utils::PipelineExecutor;

constexpr std::int64_t kItems = 20000;

void fillAndClose(ConcurrentQueue<std::uint64_t>& queue, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    queue.push(static_cast<std::uint64_t>(i));
  }
  queue.close(false);
}

void setPerItemCounters(benchmark::State& state, double totalNs, std::int64_t itemsPerIteration) {
  const auto items = static_cast<double>(state.iterations() * itemsPerIteration);
  state.SetItemsProcessed(state.iterations() * itemsPerIteration);
  state.counters["ns_per_item"] = totalNs / items;
}

// Input queue, four steps of one trivial task each, three intermediate queues
// and the output queue, which the benchmark thread drains while the run goes
// on. state.range(0) is the capacity of the intermediate and output queues.
void runFourStepChain(benchmark::State& state, PipelineExecutor::Mode mode) {
  const auto capacity = static_cast<std::uint64_t>(state.range(0));
  auto step = [](std::uint64_t in, std::uint64_t& out) {
    out = in + 1;
    return true;
  };
  double totalNs = 0.0;
  for (auto _ : state) {
    ConcurrentQueue<std::uint64_t> input(kItems);
    ConcurrentQueue<std::uint64_t> q1(capacity);
    ConcurrentQueue<std::uint64_t> q2(capacity);
    ConcurrentQueue<std::uint64_t> q3(capacity);
    ConcurrentQueue<std::uint64_t> output(capacity);
    fillAndClose(input, kItems);

    const auto start = std::chrono::steady_clock::now();
    PipelineExecutor executor({mode, "bench", false}, input, step, q1, step, q2, step, q3, step,
                              output);
    std::uint64_t sum = 0;
    std::uint64_t result = 0;
    while (output.pop(result)) {
      sum += result;
    }
    executor.joinThreads();
    totalNs +=
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(sum);
    if (executor.stopRequested) {
      state.SkipWithError("the run stopped");
      break;
    }
  }
  setPerItemCounters(state, totalNs, kItems);
}

void BM_parallelFourSteps(benchmark::State& state) {
  runFourStepChain(state, PipelineExecutor::Parallel);
}
BENCHMARK(BM_parallelFourSteps)->Arg(0)->Arg(1)->Arg(64)->ArgName("capacity")->UseRealTime();

// The same chain on one thread; a capacity-0 intermediate queue costs a
// temporary queue per item and step.
void BM_sequentialFourSteps(benchmark::State& state) {
  runFourStepChain(state, PipelineExecutor::Sequential);
}
BENCHMARK(BM_sequentialFourSteps)->Arg(0)->Arg(1)->Arg(64)->ArgName("capacity")->UseRealTime();

// Items per second from a producer thread to the benchmark thread through one
// queue; capacity 0 is the rendezvous.
void BM_queueHandOff(benchmark::State& state) {
  const auto capacity = static_cast<std::uint64_t>(state.range(0));
  double totalNs = 0.0;
  for (auto _ : state) {
    ConcurrentQueue<std::uint64_t> queue(capacity);
    const auto start = std::chrono::steady_clock::now();
    std::thread producer([&queue] {
      for (std::int64_t i = 0; i < kItems; ++i) {
        queue.push(static_cast<std::uint64_t>(i));
      }
      queue.close(false);
    });
    std::uint64_t sum = 0;
    std::uint64_t item = 0;
    while (queue.pop(item)) {
      sum += item;
    }
    producer.join();
    totalNs +=
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(sum);
  }
  setPerItemCounters(state, totalNs, kItems);
}
BENCHMARK(BM_queueHandOff)->Arg(0)->Arg(1)->Arg(64)->ArgName("capacity")->UseRealTime();

}  // namespace
