#include "Velmora/sys/ThreadEnds.h"

#include <pthread.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/syscall.h>
#endif

#include <condition_variable>
#include <mutex>

namespace velmora::sys {
namespace {

struct Counted {
  std::mutex mutex;
  std::condition_variable ended;
  int running = 0;
};

// Never destroyed: counted threads may end during the program's exit.
Counted& counted() {
  static auto* instance = new Counted;
  return *instance;
}

void threadEnded(void*) {
  Counted& state = counted();
  const std::lock_guard<std::mutex> lock(state.mutex);
  --state.running;
  state.ended.notify_all();
}

// The C library destroys the values of thread-specific keys after every
// thread_local object of the thread, so this key's destructor runs last.
pthread_key_t endKey() {
  static const pthread_key_t key = [] {
    pthread_key_t made;
    pthread_key_create(&made, threadEnded);
    return made;
  }();
  return key;
}

// The main thread ends with the process, which runs no key destructor for it.
bool isMainThread() {
#if defined(__APPLE__)
  return pthread_main_np() != 0;
#elif defined(__linux__)
  return syscall(SYS_gettid) == getpid();
#else
  return false;
#endif
}

}  // namespace

void awaitThisThreadsEnd() {
  thread_local bool counting = false;
  if (counting) return;
  counting = true;
  if (isMainThread()) return;
  const pthread_key_t key = endKey();
  {
    const std::lock_guard<std::mutex> lock(counted().mutex);
    ++counted().running;
  }
  // Any value but null makes the destructor run.
  pthread_setspecific(key, &counted());
}

bool waitForAwaitedThreads(std::chrono::milliseconds timeout) {
  Counted& state = counted();
  std::unique_lock<std::mutex> lock(state.mutex);
  return state.ended.wait_for(lock, timeout, [&state] { return state.running == 0; });
}

}  // namespace velmora::sys
