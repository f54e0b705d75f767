#pragma once

// Qt, OpenCV and oneTBB hand work to their pool threads, and back, through
// locks that ThreadSanitizer cannot follow. `handOver` before the hand-over and
// `takeOver` after it tell ThreadSanitizer that what one thread did happens
// before what the other does next. Outside ThreadSanitizer builds they do
// nothing.

#if defined(__SANITIZE_THREAD__)
#define QUARN_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUARN_THREAD_SANITIZER 1
#endif
#endif

#if defined(QUARN_THREAD_SANITIZER)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace velmora::sys {

// How many times slower programs run under ThreadSanitizer; for time bounds
// of tests that catch hangs and slow reactions, not for speed.
#if defined(QUARN_THREAD_SANITIZER)
inline constexpr int kThreadSanitizerSlowdown = 20;
#else
inline constexpr int kThreadSanitizerSlowdown = 1;
#endif

inline void handOver([[maybe_unused]] void* token) {
#if defined(QUARN_THREAD_SANITIZER)
  __tsan_release(token);
#endif
}

inline void takeOver([[maybe_unused]] void* token) {
#if defined(QUARN_THREAD_SANITIZER)
  __tsan_acquire(token);
#endif
}

}  // namespace velmora::sys
