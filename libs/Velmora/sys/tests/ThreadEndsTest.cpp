#include "Velmora/sys/ThreadEnds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace velmora::sys {
namespace {

using namespace std::chrono_literals;

// A thread's own state, torn down slowly at its end as a library's
// per-thread context is; `torn` says when that is over.
struct SlowTeardown {
  std::atomic<bool>* torn = nullptr;
  ~SlowTeardown() {
    if (torn == nullptr) return;
    std::this_thread::sleep_for(300ms);
    torn->store(true);
  }
};

// A detached thread, as a pool's that nothing joins: its body has returned
// long before its thread_local destructors are done.
TEST(ThreadEnds, theWaitEndsAfterTheThreadLocalTeardownOfADetachedThread) {
  static std::atomic<bool> torn{false};
  std::promise<void> bodyDone;
  std::thread([&bodyDone] {
    thread_local SlowTeardown state;
    state.torn = &torn;
    awaitThisThreadsEnd();
    awaitThisThreadsEnd();  // counted once
    bodyDone.set_value();
  }).detach();
  bodyDone.get_future().wait();
  EXPECT_FALSE(torn.load());
  ASSERT_TRUE(waitForAwaitedThreads(60s));
  EXPECT_TRUE(torn.load());
  EXPECT_TRUE(waitForAwaitedThreads(0ms));
}

TEST(ThreadEnds, aThreadThatRunsOnIsNotWaitedForPastTheTimeOut) {
  std::promise<void> counted;
  std::promise<void> release;
  std::thread running([&] {
    awaitThisThreadsEnd();
    counted.set_value();
    release.get_future().wait();
  });
  counted.get_future().wait();
  EXPECT_FALSE(waitForAwaitedThreads(50ms));
  release.set_value();
  running.join();
  // Joined: its end, teardown included, is over.
  EXPECT_TRUE(waitForAwaitedThreads(0ms));
}

// The process ends the main thread without its key destructors.
TEST(ThreadEnds, theMainThreadIsNotCounted) {
  awaitThisThreadsEnd();
  EXPECT_TRUE(waitForAwaitedThreads(0ms));
}

}  // namespace
}  // namespace velmora::sys
