# Sanitizer builds. QUARN_SANITIZE=address instruments with AddressSanitizer
# and UndefinedBehaviorSanitizer (leaks included), QUARN_SANITIZE=thread with
# ThreadSanitizer; each belongs in a build folder of its own. Every report
# ends the program with a failure, so a test that triggers one fails.
set(QUARN_SANITIZE "" CACHE STRING "Sanitizer build: address, thread, or empty for none")
set_property(CACHE QUARN_SANITIZE PROPERTY STRINGS "" address thread)

if(QUARN_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Under AddressSanitizer Eigen stops trusting malloc's 16-byte alignment and
  # switches to its own aligned allocator, while the distribution's OpenGV and
  # Ceres, built without it, free our vectors (and allocate theirs) with plain
  # malloc. Keep the whole program on malloc, as the system libraries are.
  add_compile_definitions(EIGEN_MALLOC_ALREADY_ALIGNED=1)
elseif(QUARN_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT QUARN_SANITIZE STREQUAL "")
  message(FATAL_ERROR "QUARN_SANITIZE is '${QUARN_SANITIZE}'; use address, thread or nothing")
endif()
if(QUARN_SANITIZE)
  # The instrumentation defeats GCC's flow analysis: it reports uninitialised
  # members inside the standard library (std::regex, std::function) that the
  # normal build, which keeps the warning, proves initialised.
  add_compile_options(-Wno-maybe-uninitialized)
  # Line tables are all a report needs, and they keep the instrumented objects and links small.
  add_compile_options(-g1)
endif()

# quarn_sanitizer_defaults(<executable>)
# Gives a program of a sanitizer build its run-time options and suppressions,
# so that it behaves the same under ctest, the fuzz harness and a shell.
function(quarn_sanitizer_defaults target)
  if(QUARN_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
  endif()
endfunction()
