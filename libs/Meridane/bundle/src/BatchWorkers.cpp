#include "Meridane/bundle/src/BatchWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace quarn::bundle::detail {

namespace {

// A batch's shares are claimed through one counter that also holds the batch's number, so that
// a worker that wakes after its batch has ended takes nothing from the next one.
constexpr int kBatchShift = 32;
constexpr std::uint64_t kShareMask = (std::uint64_t{1} << kBatchShift) - 1;

struct Batch {
  const std::function<void(std::size_t)>* each = nullptr;
  std::size_t count = 0;
  std::size_t itemsPerShare = 1;
  std::uint64_t shares = 0;
  std::uint64_t number = 0;
};

}  // namespace

struct BatchWorkers::State {
  std::mutex mutex;
  std::condition_variable wake;      // a batch began, or the workers stop
  std::condition_variable finished;  // the last share of a batch ended
  Batch batch;                       // under mutex
  bool stopping = false;             // under mutex
  std::exception_ptr error;          // under mutex
  std::atomic<std::uint64_t> claims{0};
  std::atomic<std::uint64_t> remaining{0};
  std::vector<std::thread> workers;

  // Runs shares of `taken` until none is left to take.
  void take(const Batch& taken) {
    const std::uint64_t tag = (taken.number & kShareMask) << kBatchShift;
    std::uint64_t claim = claims.load();
    for (;;) {
      if ((claim & ~kShareMask) != tag || (claim & kShareMask) >= taken.shares) return;
      if (!claims.compare_exchange_weak(claim, claim + 1)) continue;
      const std::size_t share = static_cast<std::size_t>(claim & kShareMask);
      const std::size_t end = std::min(taken.count, (share + 1) * taken.itemsPerShare);
      try {
        for (std::size_t i = share * taken.itemsPerShare; i < end; ++i) (*taken.each)(i);
      } catch (...) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!error) error = std::current_exception();
      }
      if (remaining.fetch_sub(1) == 1) {
        std::lock_guard<std::mutex> lock(mutex);
        finished.notify_all();
      }
      claim = claims.load();
    }
  }

  void work() {
    std::uint64_t seen = 0;
    for (;;) {
      Batch current;
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [&] { return stopping || batch.number != seen; });
        if (stopping) return;
        current = batch;
        seen = current.number;
      }
      take(current);
    }
  }
};

BatchWorkers::BatchWorkers(std::uint64_t threads) : m_state(std::make_unique<State>()) {
  for (std::uint64_t i = 1; i < threads; ++i) {
    try {
      m_state->workers.emplace_back([state = m_state.get()] { state->work(); });
    } catch (const std::system_error&) {
      // A process out of threads runs the batches on those it has, the caller at least.
      break;
    }
  }
}

BatchWorkers::~BatchWorkers() {
  {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->stopping = true;
  }
  m_state->wake.notify_all();
  for (std::thread& worker : m_state->workers) worker.join();
}

void BatchWorkers::run(std::size_t count, std::size_t itemsPerShare,
                       const std::function<void(std::size_t)>& each) {
  // no more shares than the claim counter holds
  const std::size_t perShare = std::max<std::size_t>(
      {1, itemsPerShare, static_cast<std::size_t>(count / kShareMask + 1)});
  const std::uint64_t shares = (count + perShare - 1) / perShare;
  State& state = *m_state;
  if (state.workers.empty() || shares < 2) {
    for (std::size_t i = 0; i < count; ++i) each(i);
    return;
  }
  Batch batch;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    batch = {&each, count, perShare, shares, state.batch.number + 1};
    state.batch = batch;
    state.error = nullptr;
    state.remaining = shares;
    state.claims = (batch.number & kShareMask) << kBatchShift;
  }
  state.wake.notify_all();
  state.take(batch);
  std::unique_lock<std::mutex> lock(state.mutex);
  state.finished.wait(lock, [&] { return state.remaining.load() == 0; });
  if (state.error) std::rethrow_exception(state.error);
}

}  // namespace quarn::bundle::detail
