# quarn_strict_warnings(<target>...)
# Adds, for the sources of the given library targets, the warnings that catch
# silent narrowing, sign changes, shadowed names and C-style casts, on top of
# the tree's -Wall -Wextra. Only our own headers count: third-party libraries
# come in through imported targets, whose include folders CMake passes as
# system folders (-isystem), so their headers stay quiet without pragmas.
# Test programs and benchmarks keep the tree's flags.
function(quarn_strict_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE
      -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)
  endforeach()
endfunction()
