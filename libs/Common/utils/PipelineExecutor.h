#pragma once

// Staged executor over a fixed chain of queues and step tasks.
//
// The chain is given at construction as alternating queues and tasks:
//
//     input queue, tasks of step 0, queue 1, tasks of step 1, ..., output queue
//
// Every queue is a ConcurrentQueue<T> owned by the caller. The tasks of a step
// are either a task vector (std::vector of callables, one worker thread each in
// parallel mode) or a single callable (one worker). A task is called as
// task(input, output): the input is passed as an rvalue (so a task may take it
// by value or by rvalue reference), the output is an lvalue reference to an
// object the task fills; the result says whether the run goes on.
//
//     ConcurrentQueue<std::uint64_t> indices(n);      // filled, then closed
//     ConcurrentQueue<Tile> tiles(1);
//     ConcurrentQueue<bool> done(n);
//     std::vector<std::function<bool(std::uint64_t, Tile&)>> readers{...};
//     std::vector<std::function<bool(Tile&&, bool&)>> writers{...};
//     PipelineExecutor executor({PipelineExecutor::Parallel, "tiles", false},
//                               indices, readers, tiles, writers, done);
//     executor.joinThreads();
//     if (executor.errorOccurred) ...
//
// The executor owns its threads, not the data: every queue and task container
// must outlive it. The run starts in the constructor. The owner must close the
// input queue when it has no more items, and must keep consuming the output
// queue (or give it room for every result) so that the last step can finish.
// Items are default-constructed, moved and destroyed by the executor, never
// copied, so move-only records pass through.
//
// Parallel mode: every step runs on its own workers at the same time. A normal
// end travels downstream (step 0 drains the closed input, its last worker
// closes queue 1, ...). A task returning false (or throwing) stops the run: its
// step clears and closes its input queue, so upstream producers end at their
// next push, and once all its workers have ended it closes its output, so
// downstream steps finish what was already produced.
//
// Sequential mode: one thread carries each input item through all steps before
// taking the next one; only the first task of a task vector is used (a WARNING
// per item says so). Results reach the output queue in input order. A
// capacity-0 queue between two steps is replaced by a temporary capacity-1
// queue for each item (the one thread is both its producer and its consumer);
// the output queue is always the real one, so with a capacity-0 output queue
// the owner must consume it from another thread. A step with an empty task
// vector ends the run as failed (both flags) when the first item reaches it.
// When the thread ends it closes the downstream queues, keeping their items,
// and closes and clears the input queue, as parallel mode does, so that an
// owner still feeding the input after a stop is refused instead of blocked.
//
// Failures are reported through the flags and ERROR log lines; tasks are
// guarded, and a task exception (quarn::utils::CanceledException included)
// counts as a task returning false that also marks the run as failed.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/utils/ConcurrentQueue.h"
#include "Common/utils/Log.h"

namespace quarn {
namespace utils {

namespace detail {

template <typename T>
struct IsConcurrentQueue : std::false_type {};
template <typename T>
struct IsConcurrentQueue<ConcurrentQueue<T>> : std::true_type {};

template <typename T>
struct IsTaskVector : std::false_type {};
template <typename T, typename A>
struct IsTaskVector<std::vector<T, A>> : std::true_type {};

/// The task type that one worker of a step calls: the element type of a task
/// vector (const when the vector is), or the single task object itself.
template <typename Tasks>
struct StepTask {
  using type = Tasks;
};
template <typename T, typename A>
struct StepTask<std::vector<T, A>> {
  using type = T;
};
template <typename T, typename A>
struct StepTask<const std::vector<T, A>> {
  using type = const T;
};

/// True when every even position of the chain (input, between-step and output
/// queues) is a ConcurrentQueue and the chain has at least one step.
template <typename... Chain>
constexpr bool isValidChain() {
  constexpr std::size_t size = sizeof...(Chain);
  if (size < 3 || size % 2 == 0) {
    return false;
  }
  constexpr bool isQueue[] = {IsConcurrentQueue<std::remove_cv_t<Chain>>::value...};
  for (std::size_t i = 0; i < size; ++i) {
    if (isQueue[i] != (i % 2 == 0)) {
      return false;
    }
  }
  return true;
}

}  // namespace detail

class PipelineExecutor {
 public:
  /// Any value other than Sequential runs in parallel mode.
  enum Mode : std::int32_t { Parallel = 0, Sequential = 1 };

  struct Options {
    Mode mode = Parallel;
    std::string name;             // used only in log messages; may be empty
    bool collectTimings = false;  // per-worker timings, parallel mode only
  };

  /// Welford running statistics over durations in milliseconds.
  struct RunningStatistics {
    std::uint64_t count = 0;
    double mean = 0.0;                  // ms
    double sumSquaredDeviations = 0.0;  // ms^2

    /// Adds one sample given in nanoseconds; negative durations count as 0.
    void addNanoseconds(std::int64_t durationNs);
    /// Population standard deviation in ms; 0 without samples.
    double standardDeviation() const;
  };

  /// One record per parallel worker, written only by that worker.
  struct ThreadTimings {
    RunningStatistics waitPop;   // end of the previous push to end of the pop
    RunningStatistics active;    // end of the pop to end of the task
    RunningStatistics waitPush;  // end of the task to end of the push
    std::int64_t poppedAt = 0;   // steady-clock nanoseconds
    std::int64_t taskDoneAt = 0;
    std::int64_t pushedAt = 0;
  };

  /// Starts the run over the chain input, tasks0, q1, tasks1, ..., output.
  /// Throws std::runtime_error "Cannot create null task" for an empty task
  /// vector in parallel mode, or the thread library's error when a thread
  /// cannot be started; in parallel mode the queues set up so far are then
  /// closed and cleared and every started worker is joined, so no thread is
  /// left running.
  template <typename... Chain>
  PipelineExecutor(Options options, Chain&... chain)
      : mode(options.mode),
        name(std::move(options.name)),
        collectTimings(options.collectTimings),
        stopRequested(false),
        errorOccurred(false) {
    static_assert(detail::isValidChain<Chain...>(),
                  "PipelineExecutor expects input queue, tasks, queue, tasks, ..., output queue");
    if (mode == Sequential) {
      threads.emplace_back();
      finishedThreads.emplace_back(0);
      threadCounts.push_back(1);
      (registerCloser(chain), ...);
      threads[0].emplace_back([this, &chain...] { runSequentialThread(chain...); });
      return;
    }
    try {
      constexpr std::size_t stepCount = sizeof...(Chain) / 2;
      for (std::size_t i = 0; i < stepCount; ++i) {
        threads.emplace_back();
        finishedThreads.emplace_back(0);
        threadCounts.push_back(0);
        threadTimings.emplace_back();
      }
      iterateCreateParallelStep(0, chain...);
    } catch (...) {
      runStepFunctions();
      joinThreads();
      throw;
    }
  }

  PipelineExecutor(const PipelineExecutor&) = delete;
  PipelineExecutor& operator=(const PipelineExecutor&) = delete;
  PipelineExecutor(PipelineExecutor&&) = delete;
  PipelineExecutor& operator=(PipelineExecutor&&) = delete;

  /// If the run has not finished, logs a WARNING and closes and clears every
  /// queue of the chain, so that blocked workers end; then joins all threads.
  /// Never throws: a failure in here ends the process.
  ~PipelineExecutor();

  /// Waits for the whole run: joins every joinable thread, steps in order and
  /// threads in order. Closes no queue.
  void joinThreads();

  /// Closes and clears every queue of the chain, input queue first.
  void runStepFunctions();

  /// The timing report, or "" when timings are not collected. With timings on
  /// and level between CRITICAL and DEBUG, also logs heading, a line break and
  /// the report as one message at level (if the threshold admits it). Call it
  /// after joinThreads.
  std::string logTimings(const std::string& heading, quarn::log::LogLevel level);

  /// The timing table: a header line, then one line per worker, steps in
  /// order and workers in order within a step.
  static std::string formatTimings(const std::vector<std::vector<ThreadTimings>>& timings);

  // State, in the order of the data model; only the executor writes it. The
  // owner may read the flags at any time and the rest after joinThreads.
  // After joinThreads: neither flag set = complete run; stopRequested only =
  // stopped by a task; both = failed. The flags are never cleared.
  const Mode mode;
  const std::string name;
  const bool collectTimings;
  std::vector<std::vector<ThreadTimings>> threadTimings;  // per step, per worker
  std::atomic<bool> stopRequested;
  std::atomic<bool> errorOccurred;
  std::deque<std::vector<std::thread>> threads;            // per step (sequential: one)
  std::deque<std::atomic<std::uint64_t>> finishedThreads;  // per step
  std::deque<std::uint64_t> threadCounts;                  // threads started per step
  std::deque<std::function<void()>> stepFunctions;         // one closer per queue, chain order

 private:
  static std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  template <typename T>
  void registerCloser(T& element) {
    if constexpr (detail::IsConcurrentQueue<std::remove_cv_t<T>>::value) {
      stepFunctions.emplace_back([&element] { element.close(true); });
    }
  }

  template <typename T>
  static void closeKeepingItems(T& element) {
    if constexpr (detail::IsConcurrentQueue<std::remove_cv_t<T>>::value) {
      element.close(false);
    }
  }

  // ---- parallel mode ----------------------------------------------------

  template <typename In, typename Tasks, typename Out, typename... Rest>
  void iterateCreateParallelStep(std::size_t step, ConcurrentQueue<In>& input, Tasks& tasks,
                                 ConcurrentQueue<Out>& output, Rest&... rest) {
    stepFunctions.emplace_back([&input] { input.close(true); });
    try {
      createStepThreads(step, input, tasks, output);
    } catch (...) {
      // Workers of this step that did start may be blocked pushing into the
      // output queue, whose closer is not registered yet.
      if (!threads[step].empty()) {
        output.close(true);
      }
      throw;
    }
    if constexpr (sizeof...(Rest) == 0) {
      stepFunctions.emplace_back([&output] { output.close(true); });
      if (step + 1 != threads.size()) {
        throw std::runtime_error("Wrong Parallel PipelineExecutor");
      }
    } else {
      iterateCreateParallelStep(step + 1, output, rest...);
    }
  }

  template <typename In, typename Tasks, typename Out>
  void createStepThreads(std::size_t step, ConcurrentQueue<In>& input, Tasks& tasks,
                         ConcurrentQueue<Out>& output) {
    if constexpr (detail::IsTaskVector<std::remove_cv_t<Tasks>>::value) {
      if (tasks.empty()) {
        throw std::runtime_error("Cannot create null task");
      }
      threadCounts[step] = tasks.size();
      threadTimings[step].resize(tasks.size());
      threads[step].reserve(tasks.size());
      for (std::size_t k = 0; k < tasks.size(); ++k) {
        startWorker(step, k, input, tasks[k], output);
      }
    } else {
      threadCounts[step] = 1;
      threadTimings[step].resize(1);
      startWorker(step, 0, input, tasks, output);
    }
  }

  template <typename In, typename Task, typename Out>
  void startWorker(std::size_t step, std::size_t threadIndex, ConcurrentQueue<In>& input,
                   Task& task, ConcurrentQueue<Out>& output) {
    threads[step].emplace_back([this, &input, &task, &output, step, threadIndex] {
      runStepWorker(input, task, output, step, threadIndex);
    });
  }

  template <typename In, typename Task, typename Out>
  void runStepWorker(ConcurrentQueue<In>& input, Task& task, ConcurrentQueue<Out>& output,
                     std::size_t step, std::size_t threadIndex) {
    try {
      ThreadTimings* timings = collectTimings ? &threadTimings[step][threadIndex] : nullptr;
      // One output object for the worker's lifetime: after a push it is in
      // its moved-from state, and tasks set every field they pass on.
      Out result{};
      In item{};
      bool pushed = true;
      while (pushed) {
        if (!input.pop(item)) {
          break;
        }
        if (timings) {
          timings->poppedAt = nowNs();
          if (timings->waitPush.count > 0) {  // not the wait for the first item
            timings->waitPop.addNanoseconds(timings->poppedAt - timings->pushedAt);
          }
        }
        const bool passOn = runTask(task, item, result, step);
        if (timings) {
          timings->taskDoneAt = nowNs();
          timings->active.addNanoseconds(timings->taskDoneAt - timings->poppedAt);
        }
        if (passOn) {
          pushed = output.push(std::move(result));
        } else {
          stopRequested = true;
          input.close(true);
        }
        if (timings) {
          timings->pushedAt = nowNs();
          timings->waitPush.addNanoseconds(timings->pushedAt - timings->taskDoneAt);
        }
      }
    } catch (const std::exception& e) {
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "Pipeline " << name << ", step " << step << " exception outside of task: " << e.what();
      errorOccurred = true;
      stopRequested = true;
      input.close(true);
    }
    if (++finishedThreads[step] >= threadCounts[step]) {
      // Last worker of the step: the next step drains what is queued; the
      // producers of the previous step see their next push refused.
      output.close(false);
      input.close(true);
    }
  }

  /// One guarded task call. An exception (an empty std::function's included)
  /// sets errorOccurred, is logged at ERROR and counts as a false result.
  template <typename Task, typename In, typename Out>
  bool runTask(Task& task, In& input, Out& output, std::size_t step) {
    static_assert(std::is_invocable_v<Task&, In&&, Out&> || std::is_invocable_v<Task&, In&, Out&>,
                  "a step task must be callable as task(input, output)");
    try {
      if constexpr (std::is_invocable_v<Task&, In&&, Out&>) {
        return static_cast<bool>(task(std::move(input), output));
      } else {
        return static_cast<bool>(task(input, output));
      }
    } catch (const std::exception& e) {
      errorOccurred = true;
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "Pipeline " << name << ", step " << step << " task threw exception: " << e.what();
      return false;
    } catch (...) {
      errorOccurred = true;
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "Pipeline " << name << "Step " << step << " task throw unknown exception";
      return false;
    }
  }

  // ---- sequential mode --------------------------------------------------

  template <typename Input, typename... Rest>
  void runSequentialThread(Input& input, Rest&... rest) {
    try {
      while (iterateRunSequentialStep(0, input, rest...)) {
      }
    } catch (const std::exception& e) {
      QUARN_LOG(quarn::log::LogLevel::ERROR) << "PipelineExecutor threw: " << e.what();
      errorOccurred = true;
      stopRequested = true;
    } catch (...) {
      QUARN_LOG(quarn::log::LogLevel::ERROR) << "PipelineExecutor threw unkown exception";
      errorOccurred = true;
      stopRequested = true;
    }
    // Downstream queues keep what they hold for the owner.
    (closeKeepingItems(rest), ...);
    // Nothing will take items from the input queue any more. As in parallel
    // mode (the last worker of step 0 closes it), close and clear it, so that
    // an owner still feeding it sees its next push refused instead of
    // blocking for ever after a stop. After a normal end it is already closed
    // and empty.
    input.close(true);
    finishedThreads[0] = 1;
  }

  /// Carries one item from step `step` to the end of the chain. False when the
  /// run is over (input exhausted, a push refused, or a stop).
  template <typename In, typename Tasks, typename Out, typename... Rest>
  bool iterateRunSequentialStep(std::size_t step, ConcurrentQueue<In>& input, Tasks& tasks,
                                ConcurrentQueue<Out>& output, Rest&... rest) {
    if constexpr (sizeof...(Rest) > 0) {
      if (output.capacity() == 0) {
        // A hand-off would block the one thread, which is both producer and
        // consumer here. The temporary is empty again once the item has gone
        // through the following steps.
        ConcurrentQueue<Out> temporary(1);
        return runSequentialItem(step, input, tasks, temporary, rest...);
      }
    }
    // The output queue is always the real one: its consumer is the owner, on
    // another thread, so even a capacity-0 output queue cannot block for good.
    return runSequentialItem(step, input, tasks, output, rest...);
  }

  template <typename In, typename Tasks, typename Out, typename... Rest>
  bool runSequentialItem(std::size_t step, ConcurrentQueue<In>& input, Tasks& tasks,
                         ConcurrentQueue<Out>& output, Rest&... rest) {
    In item{};
    if (!input.pop(item)) {
      return false;
    }
    auto* task = runSequentialStep(step, tasks);
    if (task == nullptr) {
      // A step without a task cannot pass anything on: end the run as failed
      // (the parallel mode rejects such a step at construction). Closing the
      // input with clearing also releases a producer blocked on it.
      errorOccurred = true;
      stopRequested = true;
      input.close(true);
      return false;
    }
    Out result{};
    if (!runTask(*task, item, result, step)) {
      stopRequested = true;
      input.close(true);
      return false;
    }
    if (!output.push(std::move(result))) {
      return false;
    }
    if constexpr (sizeof...(Rest) == 0) {
      return true;
    } else {
      return iterateRunSequentialStep(step + 1, output, rest...);
    }
  }

  /// The task of a step in sequential mode: the first of a task vector (with
  /// a WARNING on every item when there are more), the single task object, or
  /// nullptr (with a WARNING) for an empty task vector.
  template <typename Tasks>
  typename detail::StepTask<Tasks>::type* runSequentialStep(std::size_t step, Tasks& tasks) {
    if constexpr (detail::IsTaskVector<std::remove_cv_t<Tasks>>::value) {
      if (tasks.empty()) {
        QUARN_LOG(quarn::log::LogLevel::WARNING)
            << "Pipeline " << name << ", Step " << step << " has empty task vector";
        return nullptr;
      }
      if (tasks.size() > 1) {
        QUARN_LOG(quarn::log::LogLevel::WARNING)
            << "Pipeline " << name << ", Step " << step
            << " has multiple taskers but only the first will be run";
      }
      return &tasks.front();
    } else {
      return &tasks;
    }
  }
};

/// Runs the chain in parallel mode (unnamed, no timings) until every step has
/// ended. True unless a task stopped the run (returned false or threw). The
/// input queue must be closed by the caller (or by another thread).
template <typename... Chain>
bool runPipeline(Chain&... chain) {
  bool stopped = false;
  {
    PipelineExecutor executor(PipelineExecutor::Options{PipelineExecutor::Parallel, "", false},
                              chain...);
    executor.joinThreads();
    stopped = executor.stopRequested;
  }
  return !stopped;
}

}  // namespace utils
}  // namespace quarn
