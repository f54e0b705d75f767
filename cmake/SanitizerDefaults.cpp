// Run-time defaults of the sanitizers, compiled into every program of a
// sanitizer build (see Sanitizers.cmake). ASAN_OPTIONS, UBSAN_OPTIONS and
// TSAN_OPTIONS in the environment still override them.

#define QUARN_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char*

// A program may add options of its own ("...:name=value").
#ifndef QUARN_SANITIZER_EXTRA_OPTIONS
#define QUARN_SANITIZER_EXTRA_OPTIONS ""
#endif

// An allocation the system cannot serve fails as in the normal build (malloc gives null, new
// throws std::bad_alloc) instead of ending the program: code that refuses impossible sizes
// that way is tested under the sanitizer too.
QUARN_SANITIZER_HOOK __asan_default_options() {
  return "check_initialization_order=1:strict_init_order=1:detect_leaks=1:"
         "allocator_may_return_null=1" QUARN_SANITIZER_EXTRA_OPTIONS;
}

QUARN_SANITIZER_HOOK __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

QUARN_SANITIZER_HOOK __tsan_default_options() { return "halt_on_error=1:second_deadlock_stack=1"; }
