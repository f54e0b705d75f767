/*
 * Runs real pipelines of tasks linked by bounded queues and checks what their owner can observe:
 * results, stop and error flags, log lines and timings. A typical test fills and closes an input
 * queue, constructs the executor, which starts the run at once, joins it under a time limit and
 * then drains the output. Queues and tasks are declared before the executor so that they outlive
 * its threads. Where the output queue is too small for all results, a consumer has to run before
 * the join, or the last step would block. The closing part nests one pipeline inside a step of
 * another, with a pool of records shared between the nested steps.
 */
#include "Common/utils/PipelineExecutor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/CanceledException.h"
#include "Common/utils/ConcurrentQueue.h"
#include "Common/utils/Log.h"
#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"

using quarn::log::LogLevel;
using quarn::testing::getWithin;
using quarn::testing::LogCapture;
using quarn::utils::CanceledException;
using quarn::utils::ConcurrentQueue;
using quarn::utils::PipelineExecutor;
using namespace std::chrono_literals;

namespace {

// As a capacity, this lets a test push everything before a consumer exists, because push never has
// to wait for room.
constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();

// Runs f on its own thread and waits for it with a timeout. A pipeline that
// hangs would make the future's destructor wait for ever, so a timeout aborts
// the test binary with a message instead.
template <typename F>
auto runWithin(F&& f, const char* what) {
  // The launch policy is explicit because the default one may defer f until the future is waited
  // on, and then no second thread would exist to time out on.
  auto future = std::async(std::launch::async, std::forward<F>(f));
  return getWithin(future, what);
}

// Marks the threads that ran a task: the mark is destroyed when such a thread
// ends (before a join of it returns), so liveTaskThreads == 0 shows that none
// of them is still running.
std::atomic<int> liveTaskThreads{0};
// Counts threads, not calls: construction adds one and destruction takes it away, so both have to
// happen once per thread.
struct TaskThreadMark {
  TaskThreadMark() { ++liveTaskThreads; }
  ~TaskThreadMark() { --liveTaskThreads; }
};
// The thread_local is built on a thread's first pass through here and skipped on later ones, so a
// worker that handles ten items still adds one to the counter.
void markTaskThread() { thread_local TaskThreadMark mark; }

// Pushes 0 to count - 1 from the calling thread. The queue needs room for count items, or a
// consumer that is already running, since a push into a full queue blocks.
template <typename T>
void fillAndClose(ConcurrentQueue<T>& queue, std::uint64_t count) {
  for (std::uint64_t i = 0; i < count; ++i) {
    T item = static_cast<T>(i);
    // The assertion returns from this helper alone, so a refused push is reported as a failure
    // while the calling test carries on.
    ASSERT_TRUE(queue.push(std::move(item)));
  }
  // Closing with false keeps the queued items available: consumers still pop them all and see the
  // end of the input only afterwards.
  queue.close(false);
}

// Collects items until pop reports that the queue is closed and empty. On a queue that nobody
// closes this would wait for ever, so tests call it after the run has ended or on a separate
// thread under a time limit.
template <typename T>
std::vector<T> drain(ConcurrentQueue<T>& queue) {
  std::vector<T> items;
  T item{};
  while (queue.pop(item)) {
    items.push_back(std::move(item));
  }
  return items;
}

// A move-only record, as the pipelines carry (images behind owning pointers).
struct Record {
  std::unique_ptr<std::uint64_t> value;
  // Has to be spelled out because declaring the other constructors suppresses the implicit default
  // one, and a worker needs an empty record for a task to fill.
  Record() = default;
  Record(Record&&) = default;
  Record& operator=(Record&&) = default;
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;
};

using Reader = std::function<bool(std::uint64_t, Record&)>;
using Worker = std::function<bool(Record&&, Record&)>;
using Writer = std::function<bool(Record&&, std::uint64_t&)>;

Reader reader() {
  return [](std::uint64_t index, Record& out) {
    out.value = std::make_unique<std::uint64_t>(index);
    return true;
  };
}
// Doubles the number in place and hands on the same allocation, so in.value must not be null. The
// input record is left empty.
Worker doubler() {
  return [](Record&& in, Record& out) {
    *in.value *= 2;
    out = std::move(in);
    return true;
  };
}
Writer writer() {
  return [](Record&& in, std::uint64_t& out) {
    out = *in.value;
    return true;
  };
}

// Gives the expected output of reader, doubler and writer in index order; a count of 3 yields 0,
// 2, 4.
std::vector<std::uint64_t> doubled(std::uint64_t count) {
  std::vector<std::uint64_t> values(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    values[i] = 2 * i;
  }
  return values;
}

const char* modeName(PipelineExecutor::Mode mode) {
  return mode == PipelineExecutor::Sequential ? "sequential" : "parallel";
}

}  // namespace

// ---- complete runs ---------------------------------------------------------

TEST(PipelineExecutor, threeStepChainDeliversEveryResult) {
  struct Case {
    PipelineExecutor::Mode mode;
    std::deque<std::uint64_t> threadCounts;
  };
  // A parallel run has one entry per step, here 1 reader, 4 workers and 1 writer. A sequential run
  // has a single entry of 1 for the whole chain.
  const Case cases[] = {{PipelineExecutor::Parallel, {1, 4, 1}},
                        {PipelineExecutor::Sequential, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(modeName(c.mode));
    LogCapture log;  // the sequential run warns that it uses only the first worker
    // Input and output each hold all 100 items, so the input can be filled beforehand and the join
    // needs no consumer. The middle queues hold one record, which forces the steps to wait for
    // each other.
    ConcurrentQueue<std::uint64_t> indices(100);
    ConcurrentQueue<Record> read(1);
    ConcurrentQueue<Record> worked(1);
    ConcurrentQueue<std::uint64_t> results(100);
    std::vector<Reader> readers{reader()};
    // The size of the task vector sets the number of threads of a parallel step, hence the four
    // equal entries.
    std::vector<Worker> workers{doubler(), doubler(), doubler(), doubler()};
    std::vector<Writer> writers{writer()};
    fillAndClose(indices, 100);

    PipelineExecutor executor({c.mode, "three steps", false}, indices, readers, read, workers,
                              worked, writers, results);
    runWithin([&] { executor.joinThreads(); }, "three-step run");

    std::vector<std::uint64_t> got = drain(results);
    if (c.mode == PipelineExecutor::Parallel) {
      std::sort(got.begin(), got.end());  // four workers may overtake each other
    }
    EXPECT_EQ(got, doubled(100));
    // Compares the whole container, so both the number of entries and their order count.
    EXPECT_EQ(executor.threadCounts, c.threadCounts);
    EXPECT_FALSE(executor.stopRequested);
    EXPECT_FALSE(executor.errorOccurred);
  }
}

TEST(PipelineExecutor, singleTaskObjectsAndOwnerConsumingWhileRunning) {
  for (PipelineExecutor::Mode mode : {PipelineExecutor::Parallel, PipelineExecutor::Sequential}) {
    SCOPED_TRACE(modeName(mode));
    ConcurrentQueue<std::uint64_t> indices(kUnbounded);
    ConcurrentQueue<Record> read(1);
    // With room for one of the 50 results, the last step blocks until somebody pops. That is why
    // the draining thread starts before the input is filled and is waited for before the join.
    ConcurrentQueue<std::uint64_t> results(1);  // the owner keeps consuming
    auto readTask = [](std::uint64_t index, Record& out) {
      out.value = std::make_unique<std::uint64_t>(index);
      return true;
    };
    struct WriteTask {  // a task class, as the camera-graph steps are
      bool operator()(Record&& in, std::uint64_t& out) const {
        out = *in.value + 1;
        return true;
      }
    } writeTask;
    // A step may be given as one callable instead of a vector, and then it has one worker. Lambda
    // and class instance are mixed here to cover both forms.
    PipelineExecutor executor({mode, "single", false}, indices, readTask, read, writeTask, results);
    auto owner = std::async(std::launch::async, [&] { return drain(results); });
    fillAndClose(indices, 50);
    std::vector<std::uint64_t> got = getWithin(owner, "owner draining the output");
    runWithin([&] { executor.joinThreads(); }, "run with single task objects");
    std::vector<std::uint64_t> expected(50);
    // Starts at 1 because the write task adds one: index 0 arrives as 1 and index 49 as 50.
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(got, expected);  // one worker per step keeps the order
    EXPECT_FALSE(executor.stopRequested);
  }
}

// A queue of capacity 0 can never store an item ahead of its consumer. In a sequential run the
// same thread would be both producer and consumer of the middle queue, so an ordinary blocking
// push there would never return.
TEST(PipelineExecutor, sequentialModeDeliversThroughCapacityZeroQueues) {
  // The output case is the one where replacing the queue by a temporary would
  // drop every result; the single thread only produces into it.
  struct Case {
    const char* what;
    std::uint64_t middleCapacity;
    std::uint64_t outputCapacity;
  };
  const Case cases[] = {{"capacity-0 middle queue", 0, 1},
                        {"capacity-0 output queue", 1, 0},
                        {"both capacity 0", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConcurrentQueue<std::uint64_t> indices(20);
    ConcurrentQueue<Record> middle(c.middleCapacity);
    ConcurrentQueue<std::uint64_t> results(c.outputCapacity);
    std::vector<Reader> readers{reader()};
    std::vector<Writer> writers{writer()};
    fillAndClose(indices, 20);
    PipelineExecutor executor({PipelineExecutor::Sequential, "seq", false}, indices, readers,
                              middle, writers, results);
    // The consumer has to be active before the join, since an output capacity of 0 or 1 cannot
    // take 20 results. It finishes once the run closes the output queue.
    auto consumer = std::async(std::launch::async, [&] { return drain(results); });
    const std::vector<std::uint64_t> got = getWithin(consumer, "consumer of the output");
    runWithin([&] { executor.joinThreads(); }, "sequential run");
    std::vector<std::uint64_t> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    // No sorting is needed, as a single thread handles the items in input order.
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(executor.stopRequested);
    EXPECT_FALSE(executor.errorOccurred);
  }
}

TEST(PipelineExecutor, sequentialStepRunsOnlyTheFirstOfSeveralTasks) {
  LogCapture log;
  ConcurrentQueue<std::uint64_t> indices(10);
  ConcurrentQueue<std::uint64_t> results(10);
  // Counts the calls of the second task, which has to stay at zero because a sequential run uses
  // just the first entry of a vector.
  std::atomic<int> secondCalls{0};
  std::vector<std::function<bool(std::uint64_t, std::uint64_t&)>> tasks{
      [](std::uint64_t in, std::uint64_t& out) {
        out = in;
        return true;
      },
      [&](std::uint64_t, std::uint64_t&) {
        ++secondCalls;
        return true;
      }};
  fillAndClose(indices, 10);
  PipelineExecutor executor({PipelineExecutor::Sequential, "S", false}, indices, tasks, results);
  runWithin([&] { executor.joinThreads(); }, "sequential run");
  EXPECT_EQ(drain(results).size(), 10u);
  EXPECT_EQ(secondCalls, 0);
  // The warning is repeated for each item, not given once per run: ten indices make ten warnings.
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Pipeline S, Step 0 has multiple taskers but only the first will be run"),
            10u);
}

TEST(PipelineExecutor, runPipelineTellsWhetherTheRunWasComplete) {
  struct Case {
    const char* what;
    std::uint64_t stopAt;  // index for which the worker returns false
    bool expected;
  };
  // The indices run from 0 to 29, so 1000 is never met and the run completes, while 4 stops it at
  // the fifth item.
  const Case cases[] = {{"complete", 1000, true}, {"stopped", 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConcurrentQueue<std::uint64_t> indices(30);
    ConcurrentQueue<Record> read(1);
    ConcurrentQueue<Record> worked(1);
    ConcurrentQueue<std::uint64_t> results(30);
    std::vector<Reader> readers{reader()};
    std::vector<Worker> workers{[&](Record&& in, Record& out) {
      if (*in.value == c.stopAt) {
        // Returning false is an ordinary stop request. The record is dropped here because it was
        // not moved to out.
        return false;
      }
      out = std::move(in);
      return true;
    }};
    std::vector<Writer> writers{writer()};
    fillAndClose(indices, 30);
    // The bool travels back through the future, so a hang in runPipeline is caught by the same
    // time limit as a join.
    const bool result = runWithin(
        [&] {
          return quarn::utils::runPipeline(indices, readers, read, workers, worked, writers,
                                           results);
        },
        "runPipeline");
    EXPECT_EQ(result, c.expected);
  }
}

// ---- stops and failures ----------------------------------------------------

TEST(PipelineExecutor, taskReturningFalseStopsTheRun) {
  for (PipelineExecutor::Mode mode : {PipelineExecutor::Parallel, PipelineExecutor::Sequential}) {
    SCOPED_TRACE(modeName(mode));
    // The owner keeps feeding a small input queue, as an upstream producer:
    // after the stop its next pushes must be refused rather than block.
    ConcurrentQueue<std::uint64_t> indices(1);
    ConcurrentQueue<Record> read(1);
    // Unbounded, so the writer never waits for a consumer and the stop comes from its return value
    // alone.
    ConcurrentQueue<std::uint64_t> results(kUnbounded);
    std::atomic<int> calls{0};
    std::vector<Reader> readers{reader()};
    std::vector<Writer> writers{[&](Record&& in, std::uint64_t& out) {
      ++calls;
      // The result is written even for the item that returns false. It must still not be
      // delivered, which the comparison with 0, 1, 2, 3 checks: the 4 is missing.
      out = *in.value;
      return *in.value != 4;  // false for the fifth item
    }};
    PipelineExecutor executor({mode, "stop", false}, indices, readers, read, writers, results);
    auto producer = std::async(std::launch::async, [&] {
      for (std::uint64_t i = 0; i < 1000; ++i) {
        std::uint64_t item = i;
        if (!indices.push(std::move(item))) {
          // Returns the first refused index, which shows how far the producer got. Reaching 1000
          // would mean that the stop never closed the input.
          return i;
        }
      }
      indices.close(false);
      return std::uint64_t{1000};
    });
    const std::uint64_t refusedAt = getWithin(producer, "producer feeding the input");
    runWithin([&] { executor.joinThreads(); }, "stopped run");

    // Only the upper limit is fixed. How many indices are accepted before the stop depends on how
    // far the reader runs ahead of the writer.
    EXPECT_LT(refusedAt, 1000u);
    EXPECT_TRUE(executor.stopRequested);
    EXPECT_FALSE(executor.errorOccurred);
    // The single writer handles items 0 to 4 and is not called again after returning false.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(drain(results), (std::vector<std::uint64_t>{0, 1, 2, 3}));
    std::uint64_t late = 0;
    EXPECT_FALSE(indices.push(std::move(late)));
  }
}

TEST(PipelineExecutor, throwingTaskIsLoggedAndFailsTheRun) {
  struct Case {
    const char* what;
    // The exception is raised through a stored function so that one writer can serve all three
    // cases, including a type not derived from std::exception.
    std::function<void()> thrower;
    std::string message;
  };
  const Case cases[] = {
      {"std::exception", [] { throw std::runtime_error("disk on fire"); },
       "Pipeline P, step 1 task threw exception: disk on fire"},
      {"cancellation", [] { throw CanceledException(); },
       "Pipeline P, step 1 task threw exception: cancelled by user"},
      {"other type", [] { throw 42; }, "Pipeline PStep 1 task throw unknown exception"},
  };
  for (PipelineExecutor::Mode mode : {PipelineExecutor::Parallel, PipelineExecutor::Sequential}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << modeName(mode) << ", " << c.what);
      LogCapture log;
      ConcurrentQueue<std::uint64_t> indices(10);
      ConcurrentQueue<Record> read(1);
      ConcurrentQueue<std::uint64_t> results(10);
      std::vector<Reader> readers{reader()};
      std::vector<Writer> writers{[&](Record&& in, std::uint64_t& out) {
        // Items 0 and 1 have passed the writer by now, so exactly those two results must survive
        // the failure.
        if (*in.value == 2) {
          c.thrower();
        }
        out = *in.value;
        return true;
      }};
      fillAndClose(indices, 10);
      PipelineExecutor executor({mode, "P", false}, indices, readers, read, writers, results);
      runWithin([&] { executor.joinThreads(); }, "failing run");
      EXPECT_TRUE(executor.errorOccurred);
      EXPECT_TRUE(executor.stopRequested);
      EXPECT_EQ(log.count(LogLevel::ERROR, c.message), 1u);
      // The failure is reported once. The other step ends because its queues are closed and must
      // not add a line of its own.
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].text, "ERROR: " + c.message + "\n");
      EXPECT_EQ(drain(results), (std::vector<std::uint64_t>{0, 1}));
    }
  }
}

namespace {

// Its move assignment, used by pop, throws for the value 3: an exception
// outside any task call.
struct Fragile {
  // A plain static read by the worker threads without a lock, so it must be set before an executor
  // starts and left alone until the threads have ended.
  static inline bool throwStd = true;
  int value = 0;
  Fragile() = default;
  Fragile(Fragile&&) = default;
  Fragile& operator=(Fragile&& other) {
    if (other.value == 3) {
      if (throwStd) {
        throw std::runtime_error("fragile move");
      }
      throw 3;
    }
    value = other.value;
    return *this;
  }
};

}  // namespace

// In a parallel run the worker of the step reports the exception, so the message names step 1. In
// a sequential run it reaches the handler around the whole loop, and the message has no step
// number.
TEST(PipelineExecutor, exceptionOutsideATaskIsLoggedAndFailsTheRun) {
  struct Case {
    PipelineExecutor::Mode mode;
    bool throwStd;
    std::string message;
  };
  // A non-standard exception outside a task in a parallel worker ends the
  // process, so it has no case here.
  const Case cases[] = {
      {PipelineExecutor::Parallel, true,
       "Pipeline F, step 1 exception outside of task: fragile move"},
      {PipelineExecutor::Sequential, true, "PipelineExecutor threw: fragile move"},
      {PipelineExecutor::Sequential, false, "PipelineExecutor threw unkown exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    LogCapture log;
    // Set before the executor is constructed, because construction starts the threads that read
    // it.
    Fragile::throwStd = c.throwStd;
    ConcurrentQueue<std::uint64_t> indices(10);
    ConcurrentQueue<Fragile> middle(1);
    ConcurrentQueue<std::uint64_t> results(10);
    // Writes the field instead of assigning a whole Fragile, so the value 3 leaves this task
    // normally and the throw happens at the next step's pop.
    auto make = [](std::uint64_t in, Fragile& out) {
      out.value = static_cast<int>(in);
      return true;
    };
    auto read = [](Fragile&& in, std::uint64_t& out) {
      out = static_cast<std::uint64_t>(in.value);
      return true;
    };
    fillAndClose(indices, 10);
    PipelineExecutor executor({c.mode, "F", false}, indices, make, middle, read, results);
    runWithin([&] { executor.joinThreads(); }, "run with a throwing pop");
    EXPECT_TRUE(executor.errorOccurred);
    EXPECT_TRUE(executor.stopRequested);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::ERROR);
    EXPECT_EQ(log.lines()[0].text, "ERROR: " + c.message + "\n");
    // Values 0, 1 and 2 get through. Popping the 3 throws, and nothing after it is processed.
    EXPECT_EQ(drain(results), (std::vector<std::uint64_t>{0, 1, 2}));
  }
  // Puts the shared switch back to its initial value, so the last case does not carry over to
  // later users of the type.
  Fragile::throwStd = true;
}

TEST(PipelineExecutor, emptyStdFunctionCountsAsAThrowingTask) {
  LogCapture log;
  ConcurrentQueue<std::uint64_t> indices(3);
  ConcurrentQueue<std::uint64_t> results(3);
  // One entry that holds no target: the step has a worker, unlike a step with an empty vector.
  // Calling the entry throws std::bad_function_call, which is a std::exception.
  std::vector<std::function<bool(std::uint64_t, std::uint64_t&)>> tasks(1);  // empty
  fillAndClose(indices, 3);
  PipelineExecutor executor({PipelineExecutor::Parallel, "E", false}, indices, tasks, results);
  runWithin([&] { executor.joinThreads(); }, "run with an empty function");
  EXPECT_TRUE(executor.errorOccurred);
  EXPECT_TRUE(executor.stopRequested);
  // The expected text ends at the colon because the wording of std::bad_function_call differs
  // between standard libraries.
  EXPECT_EQ(log.count(LogLevel::ERROR, "Pipeline E, step 0 task threw exception: "), 1u);
}

// The constructor has to undo a partial start: close the queues so that blocked workers wake up,
// join them, and only then let the exception out.
TEST(PipelineExecutor, emptyTaskVectorInParallelModeThrowsAndLeavesNoThread) {
  // The empty step comes last, so the steps before it are already running,
  // and the one before it is blocked pushing into its full output queue.
  ConcurrentQueue<std::uint64_t> indices(kUnbounded);
  ConcurrentQueue<Record> read(1);
  // Nobody pops from this queue, as the step after it has no tasks. With capacity 1 the doubler
  // blocks on its second record.
  ConcurrentQueue<Record> worked(1);
  ConcurrentQueue<std::uint64_t> results(10);
  // The mark is set inside the task, so a thread is counted from its first item on. A worker that
  // never received one is not covered by the counter.
  auto markedReader = [](std::uint64_t index, Record& out) {
    markTaskThread();
    return reader()(index, out);
  };
  auto markedDoubler = [](Record&& in, Record& out) {
    markTaskThread();
    return doubler()(std::move(in), out);
  };
  std::vector<Reader> readers{markedReader, markedReader};
  std::vector<Worker> workers{markedDoubler};
  std::vector<Writer> noWriters;
  fillAndClose(indices, 10);
  // The construction itself runs under the time limit, since a constructor that joined its workers
  // without closing the queues would hang here.
  runWithin(
      [&] {
        try {
          PipelineExecutor executor({PipelineExecutor::Parallel, "null", false}, indices, readers,
                                    read, workers, worked, noWriters, results);
          ADD_FAILURE() << "construction did not throw";
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "Cannot create null task");
        }
      },
      "failed construction");
  // A started worker left unjoined would have ended the process when the
  // executor's members were destroyed; the ones that ran a task have ended.
  EXPECT_EQ(liveTaskThreads, 0);
  std::uint64_t late = 0;
  EXPECT_FALSE(indices.push(std::move(late)));  // the registered queues are closed
}

// In sequential mode an empty task vector is found during the run, not by the constructor, so the
// executor is built normally and then ends with both flags set.
TEST(PipelineExecutor, emptyTaskVectorInSequentialModeEndsTheRunAsFailed) {
  for (std::size_t emptyStep : {0u, 1u}) {
    SCOPED_TRACE(emptyStep);
    LogCapture log;
    // Left open and holding one index, so the producer depends on the executor closing it.
    // Otherwise its second or third push would block for ever.
    ConcurrentQueue<std::uint64_t> indices(1);  // the owner feeds it
    ConcurrentQueue<std::uint64_t> middle(1);
    ConcurrentQueue<std::uint64_t> results(10);
    using Task = std::function<bool(std::uint64_t, std::uint64_t&)>;
    const Task copy = [](std::uint64_t in, std::uint64_t& out) {
      out = in;
      return true;
    };
    // Both steps start with a task and one vector is then cleared, so the two cases differ only in
    // the position of the empty step.
    std::vector<Task> first{copy};
    std::vector<Task> second{copy};
    (emptyStep == 0 ? first : second).clear();
    PipelineExecutor executor({PipelineExecutor::Sequential, "S", false}, indices, first, middle,
                              second, results);
    auto producer = std::async(std::launch::async, [&] {
      for (std::uint64_t i = 0; i < 100; ++i) {
        std::uint64_t item = i;
        if (!indices.push(std::move(item))) {
          return false;
        }
      }
      indices.close(false);
      return true;
    });
    // False is the wanted result: a push was refused before all 100 indices were in.
    EXPECT_FALSE(getWithin(producer, "producer feeding the input"));
    runWithin([&] { executor.joinThreads(); }, "sequential run with an empty step");
    EXPECT_TRUE(executor.stopRequested);
    EXPECT_TRUE(executor.errorOccurred);
    const std::string warning =
        "Pipeline S, Step " + std::to_string(emptyStep) + " has empty task vector";
    // One warning although many indices are offered, because the first item to reach the empty
    // step ends the run.
    EXPECT_EQ(log.count(LogLevel::WARNING, warning), 1u);
    EXPECT_TRUE(drain(results).empty());  // closed, so the owner is not left waiting
  }
}

// The run cannot finish by itself: the input stays open and the output, with room for one, is
// never read. The destructor has to wake threads blocked in push and pop before it can join them.
TEST(PipelineExecutor, destroyingAnUnfinishedExecutorClosesItsQueues) {
  for (PipelineExecutor::Mode mode : {PipelineExecutor::Parallel, PipelineExecutor::Sequential}) {
    SCOPED_TRACE(modeName(mode));
    LogCapture log;
    ConcurrentQueue<std::uint64_t> indices(kUnbounded);  // left open
    ConcurrentQueue<Record> read(1);
    ConcurrentQueue<std::uint64_t> results(1);  // nobody consumes it
    std::vector<Reader> readers{reader(), reader()};
    std::vector<Writer> writers{writer()};
    for (std::uint64_t i = 0; i < 5; ++i) {
      std::uint64_t item = i;
      indices.push(std::move(item));
    }
    // Held by pointer so that the test chooses the moment of destruction. The Options type is
    // named because make_unique cannot deduce a braced list.
    auto executor =
        std::make_unique<PipelineExecutor>(PipelineExecutor::Options{mode, "unfinished", false},
                                           indices, readers, read, writers, results);
    runWithin([&] { executor.reset(); }, "destructor");

    // Counts this message alone, as the sequential run also warns about the second reader.
    EXPECT_EQ(
        log.count(LogLevel::WARNING, "Destroying unfinished PipelineExecutor, and its queues."),
        1u);
    // Preset to 7 so that the last check can show that a failed pop leaves its output argument
    // unchanged.
    std::uint64_t outIndex = 7;
    Record outRecord;
    std::uint64_t outResult = 7;
    EXPECT_FALSE(indices.pop(outIndex));  // closed and empty
    EXPECT_FALSE(read.pop(outRecord));
    // Pop fails even though a result may have been waiting, so destroying an unfinished run also
    // discards what its queues hold.
    EXPECT_FALSE(results.pop(outResult));
    EXPECT_EQ(outResult, 7u);
  }
}

TEST(PipelineExecutor, destroyingAFinishedExecutorLogsNothing) {
  LogCapture log;
  ConcurrentQueue<std::uint64_t> indices(3);
  ConcurrentQueue<std::uint64_t> results(3);
  auto copy = [](std::uint64_t in, std::uint64_t& out) {
    out = in;
    return true;
  };
  fillAndClose(indices, 3);
  {
    // The inner scope ends the executor's life before the checks. Joining first is what makes it
    // count as finished; without the join the destructor would warn and clear the queues.
    PipelineExecutor executor({PipelineExecutor::Parallel, "done", false}, indices, copy, results);
    runWithin([&] { executor.joinThreads(); }, "run");
  }
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(drain(results).size(), 3u);  // the destructor did not clear the output
}

// ---- timings ---------------------------------------------------------------

TEST(PipelineExecutor, workerTimingsCountItems) {
  constexpr std::uint64_t n = 12;
  ConcurrentQueue<std::uint64_t> indices(n);
  ConcurrentQueue<Record> read(1);
  ConcurrentQueue<Record> worked(1);
  ConcurrentQueue<std::uint64_t> results(n);
  std::vector<Reader> readers{reader()};
  std::vector<Worker> workers{doubler(), doubler(), doubler()};
  std::vector<Writer> writers{writer()};
  fillAndClose(indices, n);
  // The third option switches the collection of timings on. They are read after the join, when no
  // worker can still be writing them.
  PipelineExecutor executor({PipelineExecutor::Parallel, "timed", true}, indices, readers, read,
                            workers, worked, writers, results);
  runWithin([&] { executor.joinThreads(); }, "timed run");

  ASSERT_EQ(executor.threadTimings.size(), 3u);
  for (std::size_t step : {0u, 2u}) {  // one worker: it saw every item
    SCOPED_TRACE(step);
    ASSERT_EQ(executor.threadTimings[step].size(), 1u);
    const PipelineExecutor::ThreadTimings& t = executor.threadTimings[step][0];
    EXPECT_EQ(t.active.count, n);
    EXPECT_EQ(t.waitPush.count, n);
    // The pop waits are one fewer than the items: 12 items give 12 active and 12 push samples but
    // 11 pop samples.
    EXPECT_EQ(t.waitPop.count, n - 1);
  }
  ASSERT_EQ(executor.threadTimings[1].size(), 3u);
  // How the 12 items are split among the three workers depends on scheduling, so only the sum is
  // fixed.
  std::uint64_t middleItems = 0;
  for (const PipelineExecutor::ThreadTimings& t : executor.threadTimings[1]) {
    middleItems += t.active.count;
    EXPECT_EQ(t.waitPush.count, t.active.count);
    // A worker may get no item at all. Its count must then be 0, and the test on zero also keeps
    // the unsigned subtraction from wrapping around.
    EXPECT_EQ(t.waitPop.count, t.active.count == 0 ? 0 : t.active.count - 1);
  }
  EXPECT_EQ(middleItems, n);
}

// Separates two outcomes: whether a report is returned, which depends on the collection being on,
// and whether it is logged, which depends on the level and the threshold.
TEST(PipelineExecutor, logTimingsReturnsAndLogsTheReport) {
  struct Case {
    const char* what;
    bool collectTimings;
    LogLevel level;
    LogLevel threshold;
    // True when logTimings returns the table, false when it returns an empty string.
    bool reported;
    bool logged;
  };
  const Case cases[] = {
      {"timings off", false, LogLevel::INFO, LogLevel::VERBOSE, false, false},
      {"VERBOSE is never logged", true, LogLevel::VERBOSE, LogLevel::VERBOSE, true, false},
      {"INFO admitted", true, LogLevel::INFO, LogLevel::INFO, true, true},
      {"INFO below threshold", true, LogLevel::INFO, LogLevel::NOTICE, true, false},
      {"DEBUG admitted", true, LogLevel::DEBUG, LogLevel::VERBOSE, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConcurrentQueue<std::uint64_t> indices(4);
    ConcurrentQueue<std::uint64_t> results(4);
    std::vector<std::function<bool(std::uint64_t, std::uint64_t&)>> tasks(
        2, [](std::uint64_t in, std::uint64_t& out) {
          out = in;
          return true;
        });
    fillAndClose(indices, 4);
    PipelineExecutor executor({PipelineExecutor::Parallel, "T", c.collectTimings}, indices, tasks,
                              results);
    runWithin([&] { executor.joinThreads(); }, "run");

    // Created after the join, so it captures the output of logTimings and nothing from the run.
    LogCapture log(c.threshold);
    const std::string report = executor.logTimings("GraphBuilder", c.level);
    if (c.reported) {
      EXPECT_EQ(report, PipelineExecutor::formatTimings(executor.threadTimings));
      // One header line plus one line per worker, each ending in a newline: 1 + 2 = 3.
      EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 3);  // header + 2 workers
    } else {
      EXPECT_EQ(report, "");
    }
    const std::vector<LogCapture::Line> lines = log.lines();
    if (c.logged) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].level, c.level);
      // Searches instead of comparing the whole line, so text before the given name does not
      // matter. The name must stand on its own line directly above the table.
      EXPECT_NE(lines[0].text.find("GraphBuilder\n" + report), std::string::npos);
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
}

TEST(PipelineExecutor, formatTimingsLaysOutTheTable) {
  PipelineExecutor::ThreadTimings t;
  t.waitPop.addNanoseconds(500000);  // 0.5 ms
  // Samples of 1 ms and 3 ms give a mean of 2 and a deviation of 1, because the squared distances
  // 1 + 1 are divided by the count, 2. Dividing by count - 1 would give 1.414.
  t.active.addNanoseconds(1000000);
  t.active.addNanoseconds(3000000);
  t.waitPush.addNanoseconds(-20);  // a negative duration counts as 0
  t.waitPush.addNanoseconds(0);
  // The outer index becomes the step column and the inner one the thread column, so this gives the
  // rows 0/0, 1/0 and 1/1.
  const std::vector<std::vector<PipelineExecutor::ThreadTimings>> timings{
      {t}, {PipelineExecutor::ThreadTimings{}, t}};
  const std::string header =
      "step thread | count |  wait-pop avg (sd) ms |    active avg (sd) ms | wait-push avg (sd) "
      "ms |\n";
  // The count column shows 2 although there is a single pop sample, so it does not come from the
  // pop waits.
  const std::string row =
      " |     2 |     0.500 (    0.000) |     2.000 (    1.000) |     0.000 (    0.000) |\n";
  // A worker without samples prints zeros; a division by its count of 0 must not reach the table.
  const std::string emptyRow =
      " |     0 |     0.000 (    0.000) |     0.000 (    0.000) |     0.000 (    0.000) |\n";
  EXPECT_EQ(PipelineExecutor::formatTimings(timings),
            header + "   0      0" + row + "   1      0" + emptyRow + "   1      1" + row);
  EXPECT_EQ(PipelineExecutor::formatTimings({}), header);
}

// Samples go in as nanoseconds and the mean and deviation come out in milliseconds, so 2000000
// gives 2.0.
TEST(PipelineExecutor, runningStatisticsFollowWelford) {
  struct Case {
    std::vector<std::int64_t> samplesNs;
    double mean;
    double sd;
  };
  // For 1, 2, 3 and 4 ms the squared distances from 2.5 add up to 5. Divided by 4 that is 1.25,
  // with the root 1.118. In the last case -5 is counted as a sample of 0, so 0 and 4 ms give a
  // mean of 2 and a deviation of 2.
  const Case cases[] = {{{}, 0.0, 0.0},
                        {{2000000}, 2.0, 0.0},
                        {{1000000, 2000000, 3000000, 4000000}, 2.5, 1.118033988749895},
                        {{-5, 4000000}, 2.0, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.samplesNs.size());
    PipelineExecutor::RunningStatistics s;
    for (std::int64_t x : c.samplesNs) {
      s.addNanoseconds(x);
    }
    EXPECT_EQ(s.count, c.samplesNs.size());
    EXPECT_NEAR(s.mean, c.mean, 1e-12);
    EXPECT_NEAR(s.standardDeviation(), c.sd, 1e-12);
  }
}

// Caught through the base class, as code that handles std::runtime_error or std::exception would
// meet it.
TEST(CanceledException, isARuntimeErrorSayingCancelledByUser) {
  try {
    throw CanceledException();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "cancelled by user");
  }
}

// ---- chains of the GPU stitching -----------------------------------------
//
// Stand-ins with the shapes of the GPU stitching's chains: opaque move-only
// records (the executor only default-constructs, moves and destroys them), the
// four-step "GPU Stitching" chain of task vectors, and the nested "GPU sampling"
// chain whose steps are a vector of loaders and two single callables, with a
// pool of records circulating between the loaders and the final step.

namespace {
namespace gpu {

// The owning pointer makes the type move-only without deleted members, and the implicit move
// operations remain available.
struct TileInfo {
  std::uint64_t tileIndex = 0;
  std::unique_ptr<int> descriptor;
};
struct DsmLoadResult {
  std::uint64_t tileIndex = 0;
  std::unique_ptr<std::vector<float>> dsm;
};
struct FrameData {
  std::uint64_t tileIndex = 0;
  // Stays at the maximum value until submit stores the index of the image it handled last.
  std::uint32_t recordedImageIndex = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::uint32_t> sampledImages;
  std::unique_ptr<int> gpuFrame;
};
struct TileResults {
  std::uint64_t tileIndex = 0;
  std::vector<std::uint32_t> sampledImages;
  std::unique_ptr<int> pixels;
};
// The fence is created once, when the pool is filled, and then moves along with the record. Losing
// or doubling a record therefore shows up in the pool's list of fences.
struct SamplingData {
  std::uint32_t imageIndex = 0;
  std::uint64_t layerIndex = 0;
  bool needsUpload = false;
  std::unique_ptr<int> fence;  // identifies the record while it circulates
};

// Guards the purpose of these types: if one became copyable, a copy inside the executor would go
// unnoticed by the tests below.
static_assert(!std::is_copy_constructible_v<TileInfo> && !std::is_copy_constructible_v<FrameData> &&
              !std::is_copy_constructible_v<DsmLoadResult> &&
              !std::is_copy_constructible_v<TileResults> &&
              !std::is_copy_constructible_v<SamplingData>);

using IndexPair = std::pair<unsigned long, unsigned long>;  // image index, layer index

// A stand-in for vk::SystemError, which is a std::runtime_error.
struct SystemError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The parts of the GPU stitching that the executor meets: the pool of sampling
// records with its failure flag, and doSampling building the nested run.
class Stitching {
 public:
  Stitching(std::size_t poolSize, std::uint32_t imagesPerFrame) : m_imagesPerFrame(imagesPerFrame) {
    for (std::size_t i = 0; i < poolSize; ++i) {
      SamplingData record;
      record.fence = std::make_unique<int>(static_cast<int>(i));
      m_pool.push_back(std::move(record));
    }
  }

  // Both numbers count over all frames, not per frame. They are read without a lock and so must be
  // set before a run starts; -1 never matches because the first submission is number 1.
  int failSubmissionNumber = -1;   // the n-th submission fails (1-based)
  int throwSubmissionNumber = -1;  // the n-th submission throws
  std::atomic<int> loaderRefusals{0};
  std::atomic<bool> nestedErrorSeen{false};

  // Runs on a worker of the outer pipeline and blocks it until the nested run is over. The tasks
  // hold references to frame and to the local queues, which is valid because the join comes before
  // the return.
  bool doSampling(FrameData&& frameIn, FrameData& frame) {
    frame = std::move(frameIn);
    // Unbounded, as all indices are pushed before the nested executor that pops them exists.
    ConcurrentQueue<IndexPair> indices(kUnbounded);
    for (std::uint32_t i = 0; i < m_imagesPerFrame; ++i) {
      indices.push(IndexPair{i, i % 3});
    }
    indices.close(false);
    ConcurrentQueue<SamplingData> loaded(1);
    ConcurrentQueue<SamplingData> submitted(1);
    // Nobody reads this queue, so it must have room for one entry per image. A small one would
    // block the last step and, with it, the return of records to the pool.
    ConcurrentQueue<bool> done(kUnbounded);
    std::vector<std::function<bool(IndexPair, SamplingData&)>> loaders(
        2, [this](IndexPair index, SamplingData& record) { return load(index, record); });
    // This task writes recordedImageIndex while the next step's thread appends to sampledImages.
    // They touch different members of the same frame, so no lock is needed.
    auto recordAndSubmit = [this, &frame](SamplingData&& in, SamplingData& out) {
      return submit(std::move(in), out, frame);
    };
    auto waitForFence = [this, &frame](SamplingData&& in, bool& out) {
      // Has to come before the release, which moves the record away and lets a loader overwrite
      // it.
      frame.sampledImages.push_back(in.imageIndex);
      release(std::move(in));
      out = true;
      return true;
    };
    PipelineExecutor executor({PipelineExecutor::Parallel, "GPU sampling", false}, indices, loaders,
                              loaded, recordAndSubmit, submitted, waitForFence, done);
    executor.joinThreads();
    // An exception in a nested task is held as a flag and not thrown again by the join, so it is
    // noted here for the test.
    if (executor.errorOccurred) {
      nestedErrorSeen = true;
    }
    // Turns a nested stop or failure into an ordinary false, which makes the outer run stop
    // without counting as an error.
    return !executor.stopRequested;
  }

  std::vector<int> poolFences() {
    std::lock_guard<std::mutex> lock(m_poolMutex);
    std::vector<int> fences;
    for (const SamplingData& record : m_pool) {
      // A record that lost its fence in a move shows up as -1.
      fences.push_back(record.fence ? *record.fence : -1);
    }
    // Records come back in an order that depends on timing, so the list is sorted to be
    // comparable.
    std::sort(fences.begin(), fences.end());
    return fences;
  }
  bool failed() {
    std::lock_guard<std::mutex> lock(m_poolMutex);
    return m_failed;
  }

 private:
  // A loader waits for a free record, and gives up once the pipeline failed.
  bool load(IndexPair index, SamplingData& record) {
    std::unique_lock<std::mutex> lock(m_poolMutex);
    // Wakes for either reason. Waiting for a free record alone would leave the loaders asleep
    // after a failure, since no more records would come back.
    m_poolCondition.wait(lock, [this] { return m_failed || !m_pool.empty(); });
    // The flag is tested before the pool is used, so after a failure a loader refuses even if a
    // record is free.
    if (m_failed) {
      ++loaderRefusals;
      return false;
    }
    record = std::move(m_pool.back());
    m_pool.pop_back();
    // The record now belongs to this loader alone, so its fields are filled without holding up the
    // others.
    lock.unlock();
    record.imageIndex = static_cast<std::uint32_t>(index.first);
    record.layerIndex = index.second;
    record.needsUpload = true;
    return true;
  }

  bool submit(SamplingData&& in, SamplingData& out, FrameData& frame) {
    out = std::move(in);
    frame.recordedImageIndex = out.imageIndex;
    // Incremented before use, so the first submission has number 1.
    const int number = ++m_submissions;
    if (number == throwSubmissionNumber) {
      // The loaders wait on the pool, not on a queue: without the failure
      // flag they would never see the stop.
      markFailed();
      throw SystemError("vk::CommandBuffer::begin: ErrorDeviceLost");
    }
    if (number == failSubmissionNumber) {
      // Sets the flag first for the same reason as above: returning false closes the queues but
      // does not wake a loader that waits on the pool.
      markFailed();
      return false;
    }
    out.needsUpload = false;
    return true;
  }

  void release(SamplingData&& record) {
    {
      std::lock_guard<std::mutex> lock(m_poolMutex);
      m_pool.push_back(std::move(record));
    }
    // Notifies after the lock is released, so a woken loader does not run straight into a held
    // mutex.
    m_poolCondition.notify_all();
  }

  void markFailed() {
    {
      std::lock_guard<std::mutex> lock(m_poolMutex);
      // Written under the mutex. Otherwise a loader could test the flag, miss the change and go to
      // sleep just after the notification.
      m_failed = true;
    }
    m_poolCondition.notify_all();
  }

  const std::uint32_t m_imagesPerFrame;
  std::mutex m_poolMutex;
  std::condition_variable m_poolCondition;
  // Guarded by m_poolMutex, except in the constructor, where no other thread knows the object yet.
  std::vector<SamplingData> m_pool;
  bool m_failed = false;
  int m_submissions = 0;  // only the single submit worker touches it
};

// Holds the task vectors for both chain forms. The samplers and the combined task keep a reference
// to the Stitching object, which must therefore outlive this one and its runs.
struct StitchingChain {
  std::vector<std::function<bool(TileInfo&&, DsmLoadResult&)>> dsmLoaders;
  std::vector<std::function<bool(DsmLoadResult&&, FrameData&)>> framePreparers;
  std::vector<std::function<bool(FrameData&&, FrameData&)>> samplers;
  std::vector<std::function<bool(FrameData&&, TileResults&)>> finishers;
  std::vector<std::function<bool(DsmLoadResult&&, TileResults&)>> combined;

  explicit StitchingChain(Stitching& stitching) {
    auto loadDsm = [](TileInfo&& tile, DsmLoadResult& out) {
      out.tileIndex = tile.tileIndex;
      // The 16 values are a number to follow: prepare stores their count in gpuFrame, finish moves
      // it to pixels, and the test expects 16 there.
      out.dsm = std::make_unique<std::vector<float>>(16, static_cast<float>(*tile.descriptor));
      return true;
    };
    auto prepare = [](DsmLoadResult&& dsm, FrameData& out) {
      out.tileIndex = dsm.tileIndex;
      out.recordedImageIndex = std::numeric_limits<std::uint32_t>::max();
      out.sampledImages.clear();
      out.gpuFrame = std::make_unique<int>(static_cast<int>(dsm.dsm->size()));
      return true;
    };
    auto sample = [&stitching](FrameData&& in, FrameData& out) {
      return stitching.doSampling(std::move(in), out);
    };
    auto finish = [](FrameData&& frame, TileResults& out) {
      out.tileIndex = frame.tileIndex;
      out.sampledImages = std::move(frame.sampledImages);
      out.pixels = std::move(frame.gpuFrame);
      return true;
    };
    dsmLoaders = {loadDsm, loadDsm};
    framePreparers = {prepare, prepare};
    samplers = {sample};
    finishers = {finish};
    // Copies prepare and finish, which are locals of this constructor, and keeps only stitching by
    // reference.
    combined = {[=, &stitching](DsmLoadResult&& dsm, TileResults& out) {
      FrameData frame;
      FrameData sampled;
      // Evaluated from left to right and cut short by the first false, so a failed sampling skips
      // finish and stops the run.
      return prepare(std::move(dsm), frame) && stitching.doSampling(std::move(frame), sampled) &&
             finish(std::move(sampled), out);
    }};
  }
};

// Needs a queue with room for all tiles, because it is called before the executor that consumes
// them is constructed.
void fillTiles(ConcurrentQueue<TileInfo>& tiles, std::uint64_t count) {
  for (std::uint64_t i = 0; i < count; ++i) {
    TileInfo tile;
    tile.tileIndex = i;
    tile.descriptor = std::make_unique<int>(static_cast<int>(i));
    ASSERT_TRUE(tiles.push(std::move(tile)));
  }
  tiles.close(false);
}

}  // namespace gpu
}  // namespace

// Six tiles pass four outer steps, and for each tile the third step runs a nested pipeline over
// seven images. Outer and nested runs use separate queues and threads but share the record pool.
TEST(PipelineExecutorGpuChains, fourStepChainRunsNestedSampling) {
  constexpr std::uint64_t kTiles = 6;
  constexpr std::uint32_t kImages = 7;
  gpu::Stitching stitching(/*poolSize=*/2, kImages);
  gpu::StitchingChain chain(stitching);
  ConcurrentQueue<gpu::TileInfo> tiles(kUnbounded);
  ConcurrentQueue<gpu::DsmLoadResult> dsms(1);
  ConcurrentQueue<gpu::FrameData> frames(1);
  ConcurrentQueue<gpu::FrameData> sampled(1);
  ConcurrentQueue<gpu::TileResults> results(kUnbounded);
  gpu::fillTiles(tiles, kTiles);

  PipelineExecutor executor({PipelineExecutor::Parallel, "GPU Stitching", false}, tiles,
                            chain.dsmLoaders, dsms, chain.framePreparers, frames, chain.samplers,
                            sampled, chain.finishers, results);
  runWithin([&] { executor.joinThreads(); }, "GPU Stitching run");

  EXPECT_FALSE(executor.stopRequested);
  EXPECT_FALSE(executor.errorOccurred);
  EXPECT_EQ(executor.threadCounts, (std::deque<std::uint64_t>{2, 2, 1, 1}));
  std::vector<gpu::TileResults> got = drain(results);
  ASSERT_EQ(got.size(), kTiles);
  // Two loaders and two preparers may let tiles overtake each other, so the results are ordered by
  // tile before they are compared.
  std::sort(got.begin(), got.end(), [](const gpu::TileResults& a, const gpu::TileResults& b) {
    return a.tileIndex < b.tileIndex;
  });
  for (std::uint64_t i = 0; i < kTiles; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].tileIndex, i);
    ASSERT_NE(got[i].pixels, nullptr);
    EXPECT_EQ(*got[i].pixels, 16);
    std::vector<std::uint32_t> images = got[i].sampledImages;
    // The nested loaders work in parallel too, so the images of a frame can arrive in any order.
    // Sorted, they must be 0 to 6, each exactly once.
    std::sort(images.begin(), images.end());
    std::vector<std::uint32_t> expected(kImages);
    std::iota(expected.begin(), expected.end(), 0u);
    EXPECT_EQ(images, expected);
  }
  // Every record went back to the pool, moved and never copied.
  EXPECT_EQ(stitching.poolFences(), (std::vector<int>{0, 1}));
}

TEST(PipelineExecutorGpuChains, twoStepChainRunsInBothModes) {
  // The mode applies to the outer run; doSampling always builds its nested run in parallel mode.
  for (PipelineExecutor::Mode mode : {PipelineExecutor::Parallel, PipelineExecutor::Sequential}) {
    SCOPED_TRACE(modeName(mode));
    LogCapture log;  // the sequential run warns that it uses one DSM loader
    constexpr std::uint64_t kTiles = 4;
    // With one record for two loaders, each image has to wait until the previous one has released
    // it.
    gpu::Stitching stitching(/*poolSize=*/1, /*imagesPerFrame=*/5);
    gpu::StitchingChain chain(stitching);
    ConcurrentQueue<gpu::TileInfo> tiles(kUnbounded);
    ConcurrentQueue<gpu::DsmLoadResult> dsms(1);
    ConcurrentQueue<gpu::TileResults> results(kUnbounded);
    gpu::fillTiles(tiles, kTiles);
    PipelineExecutor executor({mode, "GPU Stitching", false}, tiles, chain.dsmLoaders, dsms,
                              chain.combined, results);
    runWithin([&] { executor.joinThreads(); }, "two-step GPU run");
    EXPECT_FALSE(executor.stopRequested);
    const std::vector<gpu::TileResults> got = drain(results);
    ASSERT_EQ(got.size(), kTiles);
    for (const gpu::TileResults& r : got) {
      EXPECT_EQ(r.sampledImages.size(), 5u);
    }
    EXPECT_EQ(stitching.poolFences(), (std::vector<int>{0}));
  }
}

TEST(PipelineExecutorGpuChains, failedSubmissionStopsLoadersAndTheRun) {
  struct Case {
    const char* what;
    int failAt;
    int throwAt;
    bool nestedError;
  };
  // The third of 20 submissions fails, so the first tile sampled is already incomplete and no tile
  // can reach the results.
  const Case cases[] = {{"submission fails", 3, -1, false}, {"submission throws", -1, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    gpu::Stitching stitching(/*poolSize=*/1, /*imagesPerFrame=*/20);
    // Both numbers are set before the executor is constructed, since its workers start reading
    // them straight away.
    stitching.failSubmissionNumber = c.failAt;
    stitching.throwSubmissionNumber = c.throwAt;
    gpu::StitchingChain chain(stitching);
    ConcurrentQueue<gpu::TileInfo> tiles(kUnbounded);
    ConcurrentQueue<gpu::DsmLoadResult> dsms(1);
    ConcurrentQueue<gpu::FrameData> frames(1);
    ConcurrentQueue<gpu::FrameData> sampled(1);
    ConcurrentQueue<gpu::TileResults> results(kUnbounded);
    gpu::fillTiles(tiles, 3);
    PipelineExecutor executor({PipelineExecutor::Parallel, "GPU Stitching", false}, tiles,
                              chain.dsmLoaders, dsms, chain.framePreparers, frames, chain.samplers,
                              sampled, chain.finishers, results);
    runWithin([&] { executor.joinThreads(); }, "failing GPU Stitching run");

    EXPECT_TRUE(stitching.failed());
    // With one record, both loaders end up waiting for it; the failure flag
    // makes them return false.
    EXPECT_GE(stitching.loaderRefusals, 1);
    // Only the throwing case counts as an error in the nested run; returning false is merely a
    // stop.
    EXPECT_EQ(stitching.nestedErrorSeen, c.nestedError);
    EXPECT_TRUE(executor.stopRequested);  // the sampling step returned false
    EXPECT_FALSE(executor.errorOccurred);
    EXPECT_TRUE(drain(results).empty());
    // The name in the message is that of the nested pipeline, where step 1 is the submitting task.
    // The outer run logs no such error because it just sees false.
    EXPECT_EQ(log.count(LogLevel::ERROR,
                        "Pipeline GPU sampling, step 1 task threw exception: "
                        "vk::CommandBuffer::begin: ErrorDeviceLost"),
              c.nestedError ? 1u : 0u);
  }
}
