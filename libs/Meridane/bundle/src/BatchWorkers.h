#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace quarn::bundle::detail {

// Threads that stay for the object's life and run one batch of small items after another, for
// work handed out hundreds of times a second, where starting threads for each batch would cost
// more than the batch. The calling thread takes its part of each batch too, so that a batch
// waits only for the items already taken, never for a worker the machine has not scheduled yet.
// Idle workers sleep.
//
// run() is called from one thread at a time. The destructor stops and joins the workers.
class BatchWorkers {
 public:
  // `threads` counts the calling thread; with fewer than 2, every batch runs on the caller. When
  // the system starts fewer, the batches run on those it started.
  explicit BatchWorkers(std::uint64_t threads);
  ~BatchWorkers();
  BatchWorkers(const BatchWorkers&) = delete;
  BatchWorkers& operator=(const BatchWorkers&) = delete;

  // Runs `each(i)` for i in [0, count), `itemsPerShare` items at a time, and returns once every
  // item has run. Each item should write only its own result, so that the results are the same
  // on any number of threads. The first exception an item throws is rethrown here, once the
  // items taken have run.
  void run(std::size_t count, std::size_t itemsPerShare,
           const std::function<void(std::size_t)>& each);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace quarn::bundle::detail
