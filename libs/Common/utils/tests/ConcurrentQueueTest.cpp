/*
 * Checks a bounded blocking queue between threads: when push and pop wait, what order items keep,
 * and what close does to waiting calls and queued items. Calls that may block run on their own
 * thread through startAsync. isBlocked then shows that such a call is still waiting, the test
 * makes the move that should release it, and getWithin collects the result. Capacity 0 gets its
 * own cases, because there a push completes only when a pop takes the item.
 */
#include "Common/utils/ConcurrentQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "Common/utils/testing/FutureWait.h"

using quarn::testing::getWithin;
using quarn::utils::ConcurrentQueue;
using namespace std::chrono_literals;

namespace {

// Long enough for a thread that is not blocked to get through a push or pop.
constexpr auto kBlockedFor = 50ms;

// The explicit launch policy matters. A deferred task would not run until its result was asked
// for, and wait_for would report it as deferred instead of timed out, so isBlocked would be false
// for it.
template <typename F>
auto startAsync(F&& f) {
  return std::async(std::launch::async, std::forward<F>(f));
}

// True means only that the call had not returned after 50 ms. The future stays usable, so the test
// can release the call and fetch its result afterwards.
template <typename T>
bool isBlocked(const std::future<T>& future) {
  return future.wait_for(kBlockedFor) == std::future_status::timeout;
}

// Counts live instances, to see where queued items are destroyed.
struct Counted {
  static std::atomic<int> alive;
  int value = 0;
  Counted() { ++alive; }
  explicit Counted(int v) : value(v) { ++alive; }
  // A moved-from object still counts until its destructor runs, so each constructor adds one and
  // the destructor takes one away. Assignment creates no object and leaves the count alone.
  Counted(Counted&& other) noexcept : value(other.value) { ++alive; }
  Counted& operator=(Counted&& other) noexcept {
    value = other.value;
    return *this;
  }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  ~Counted() { --alive; }
};
std::atomic<int> Counted::alive{0};

}  // namespace

// Fills the queue to its capacity from the test thread, which must not block, then lets one more
// push wait. With capacity 2, items 0 and 1 go in, 100 waits, and popping 0 makes room for it.
TEST(ConcurrentQueue, producerRunsAtMostCapacityItemsAhead) {
  for (std::uint64_t capacity : {1u, 2u, 5u}) {
    SCOPED_TRACE(capacity);
    ConcurrentQueue<int> queue(capacity);
    for (std::uint64_t i = 0; i < capacity; ++i) {
      int item = static_cast<int>(i);
      EXPECT_TRUE(queue.push(std::move(item)));
    }
    auto extraPush = startAsync([&] { return queue.push(100); });
    EXPECT_TRUE(isBlocked(extraPush));
    int out = -1;
    EXPECT_TRUE(queue.pop(out));
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(getWithin(extraPush, "push after a pop made room"));
    // Discards what is left, including the 100 that the extra push added.
    queue.close(true);
  }
}

// The push has to stay blocked until the pop has taken the 7, so a producer on a queue of capacity
// 0 is never an item ahead.
TEST(ConcurrentQueue, capacityZeroPushWaitsForAPop) {
  ConcurrentQueue<int> queue(0);
  auto push = startAsync([&] { return queue.push(7); });
  EXPECT_TRUE(isBlocked(push));
  int out = 0;
  EXPECT_TRUE(queue.pop(out));
  EXPECT_EQ(out, 7);
  EXPECT_TRUE(getWithin(push, "hand-off push"));
}

// The mirror case, with the consumer first. The push can run on the test thread because a pop is
// already waiting for it.
TEST(ConcurrentQueue, capacityZeroPopWaitsForAPush) {
  ConcurrentQueue<int> queue(0);
  auto pop = startAsync([&] {
    int out = 0;
    return queue.pop(out) ? out : -1;
  });
  EXPECT_TRUE(isBlocked(pop));
  EXPECT_TRUE(queue.push(9));
  EXPECT_EQ(getWithin(pop, "hand-off pop"), 9);
}

// Two consumers compete for 2000 hand-offs. How the items are shared out is left open, but the two
// shares together must be 0 to 1999 with no item lost or taken twice.
TEST(ConcurrentQueue, capacityZeroTwoConsumersOneProducerLoseNothing) {
  ConcurrentQueue<int> queue(0);
  constexpr int kItems = 2000;
  auto consume = [&] {
    std::vector<int> got;
    int out = 0;
    while (queue.pop(out)) {
      got.push_back(out);
    }
    return got;
  };
  auto consumerA = startAsync(consume);
  auto consumerB = startAsync(consume);
  for (int i = 0; i < kItems; ++i) {
    int item = i;
    ASSERT_TRUE(queue.push(std::move(item)));
  }
  // Ends both consumer loops: once the queue is closed and empty, pop returns false. Without this
  // call they would wait for more items.
  queue.close(false);
  std::vector<int> all = getWithin(consumerA, "consumer A");
  const std::vector<int> b = getWithin(consumerB, "consumer B");
  // Each consumer sees its share in production order.
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  EXPECT_TRUE(std::is_sorted(b.begin(), b.end()));
  // Merging the shares and sorting them allows a comparison with the full sequence, where a gap or
  // a duplicate would show.
  all.insert(all.end(), b.begin(), b.end());
  std::sort(all.begin(), all.end());
  std::vector<int> expected(kItems);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(all, expected);
}

// One producer and one consumer, with hand-off, a single slot and a buffer of 64. The received
// items are compared unsorted, so a swap of two neighbours fails the test.
TEST(ConcurrentQueue, keepsOrderBetweenTwoThreads) {
  for (std::uint64_t capacity : {0u, 1u, 64u}) {
    SCOPED_TRACE(capacity);
    ConcurrentQueue<int> queue(capacity);
    constexpr int kItems = 5000;
    auto producer = startAsync([&] {
      for (int i = 0; i < kItems; ++i) {
        int item = i;
        if (!queue.push(std::move(item))) {
          return false;
        }
      }
      // At this point up to 64 items may still be queued. Closing without clearing leaves them for
      // the consumer, whose loop ends only after the last one.
      queue.close(false);
      return true;
    });
    std::vector<int> got;
    int out = 0;
    while (queue.pop(out)) {
      got.push_back(out);
    }
    EXPECT_TRUE(getWithin(producer, "producer"));
    std::vector<int> expected(kItems);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(got, expected);
  }
}

// The item is of a move-only type, so the queue has to work without copying. The null pointer
// afterwards shows that push took the object over.
TEST(ConcurrentQueue, successfulPushMovesTheItem) {
  ConcurrentQueue<std::unique_ptr<int>> queue(1);
  auto item = std::make_unique<int>(5);
  EXPECT_TRUE(queue.push(std::move(item)));
  EXPECT_EQ(item, nullptr);
  std::unique_ptr<int> out;
  EXPECT_TRUE(queue.pop(out));
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(*out, 5);
}

// A push that was already waiting when the queue closed must return false and not have moved from
// its argument, so the caller still owns the item. This holds whether or not close clears the
// queue, although clearing would free the slot the push waits for.
TEST(ConcurrentQueue, closeRefusesABlockedPushAndLeavesTheItem) {
  for (bool clear : {false, true}) {
    SCOPED_TRACE(clear);
    ConcurrentQueue<std::unique_ptr<int>> queue(1);
    EXPECT_TRUE(queue.push(std::make_unique<int>(1)));
    auto blocked = startAsync([&] {
      auto item = std::make_unique<int>(2);
      const bool pushed = queue.push(std::move(item));
      // Reads the item after the push has returned. A push that took it would leave null here,
      // reported as -1.
      return std::make_pair(pushed, item ? *item : -1);
    });
    EXPECT_TRUE(isBlocked(blocked));
    queue.close(clear);
    const auto [pushed, kept] = getWithin(blocked, "push on a closed queue");
    EXPECT_FALSE(pushed);
    EXPECT_EQ(kept, 2);
  }
}

// Closing stops new items at once but not the draining: items 1 to 3 still come out in order, the
// late item 4 stays with its caller, and only the fourth pop fails.
TEST(ConcurrentQueue, closeWithoutClearLetsConsumersDrainInOrder) {
  ConcurrentQueue<std::unique_ptr<int>> queue(10);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(queue.push(std::make_unique<int>(i)));
  }
  queue.close(false);
  auto late = std::make_unique<int>(4);
  EXPECT_FALSE(queue.push(std::move(late)));
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(*late, 4);
  for (int i = 1; i <= 3; ++i) {
    std::unique_ptr<int> out;
    ASSERT_TRUE(queue.pop(out));
    EXPECT_EQ(*out, i);
  }
  std::unique_ptr<int> out;
  EXPECT_FALSE(queue.pop(out));
}

TEST(ConcurrentQueue, closeWithClearDestroysItemsAndFailsPops) {
  Counted::alive = 0;
  {
    ConcurrentQueue<Counted> queue(10);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(queue.push(Counted(i)));
    }
    // The temporaries passed to push are gone by now, so the three live objects are those in the
    // queue.
    EXPECT_EQ(Counted::alive, 3);
    queue.close(true);
    // The items have to die inside close, not later with the queue, which is why the count is
    // checked while the queue still exists.
    EXPECT_EQ(Counted::alive, 0);
    Counted out(42);
    EXPECT_FALSE(queue.pop(out));
    EXPECT_EQ(out.value, 42);
  }
  EXPECT_EQ(Counted::alive, 0);
}

// Two consumers wait on an empty queue and one close must release both. Waking only one of them
// would leave the second future without a result.
TEST(ConcurrentQueue, closeWakesBlockedConsumers) {
  struct Case {
    std::uint64_t capacity;
    bool clear;
  };
  const Case cases[] = {{0, false}, {0, true}, {1, false}, {1, true}, {64, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << " clear " << c.clear);
    ConcurrentQueue<int> queue(c.capacity);
    auto pop = [&] {
      int out = -5;
      const bool popped = queue.pop(out);
      // Folds both outcomes into one number: -5 comes back only if pop returned false and also
      // left out untouched.
      return popped ? 1000 : out;
    };
    auto first = startAsync(pop);
    auto second = startAsync(pop);
    EXPECT_TRUE(isBlocked(first));
    queue.close(c.clear);
    EXPECT_EQ(getWithin(first, "blocked pop"), -5);
    EXPECT_EQ(getWithin(second, "blocked pop"), -5);
  }
}

TEST(ConcurrentQueue, popOnClosedEmptyQueueLeavesOutUnchanged) {
  for (std::uint64_t capacity : {0u, 1u}) {
    SCOPED_TRACE(capacity);
    ConcurrentQueue<std::string> queue(capacity);
    queue.close(false);
    std::string out = "unchanged";
    EXPECT_FALSE(queue.pop(out));
    EXPECT_EQ(out, "unchanged");
    // The slot a capacity-0 pop granted on the closed queue does not let a
    // later push through.
    std::string late = "late";
    EXPECT_FALSE(queue.push(std::move(late)));
    EXPECT_EQ(late, "late");
  }
}

// A repeated close of the same kind has no further effect, but a clearing close after a plain one
// still discards: item 1 is popped in between, item 2 is dropped, and out keeps the 1.
TEST(ConcurrentQueue, closingTwiceChangesNothing) {
  ConcurrentQueue<int> queue(4);
  EXPECT_TRUE(queue.push(1));
  EXPECT_TRUE(queue.push(2));
  queue.close(false);
  queue.close(false);
  int out = 0;
  EXPECT_TRUE(queue.pop(out));
  EXPECT_EQ(out, 1);
  queue.close(true);
  queue.close(true);
  EXPECT_FALSE(queue.pop(out));
  EXPECT_EQ(out, 1);
  EXPECT_FALSE(queue.push(3));
}

TEST(ConcurrentQueue, reportsItsCapacity) {
  EXPECT_EQ(ConcurrentQueue<int>(0).capacity(), 0u);
  // The largest possible capacity must be accepted, so construction cannot set aside room for that
  // many items.
  EXPECT_EQ(ConcurrentQueue<int>(UINT64_MAX).capacity(), UINT64_MAX);
}

// Goes through the three results in turn: a 1 ms wait on an empty queue times out and leaves out
// alone, a pop with a push at hand takes the item, and a waiting pop is ended by close. The 10 s
// limits are upper bounds that a passing run does not use up.
TEST(ConcurrentQueue, popForTakesAnItemGivesUpOnAnEmptyQueueAndSeesTheClose) {
  using TimedPop = ConcurrentQueue<int>::TimedPop;
  for (std::uint64_t capacity : {0u, 1u}) {
    SCOPED_TRACE(capacity);
    ConcurrentQueue<int> queue(capacity);
    int out = -1;
    EXPECT_EQ(queue.popFor(out, 1ms), TimedPop::TIMED_OUT);
    EXPECT_EQ(out, -1);
    // A hand-off granted to a pop that gave up is withdrawn: the push still waits for a pop.
    auto push = startAsync([&] { return queue.push(4); });
    // With capacity 1 the push has a free slot and may finish at once, so only capacity 0 can be
    // checked for waiting.
    if (capacity == 0) {
      EXPECT_TRUE(isBlocked(push));
    }
    EXPECT_EQ(queue.popFor(out, 10s), TimedPop::TAKEN);
    EXPECT_EQ(out, 4);
    EXPECT_TRUE(getWithin(push, "push taken by a timed pop"));
    auto waiting = startAsync([&] {
      int item = -1;
      return queue.popFor(item, 10s);
    });
    EXPECT_TRUE(isBlocked(waiting));
    queue.close(false);
    EXPECT_EQ(getWithin(waiting, "timed pop woken by the close"), TimedPop::CLOSED);
  }
}
