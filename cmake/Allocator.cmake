# The memory allocator is the executable's choice: the application and the
# benchmarks run on tcmalloc, as the product does; libraries never force it, so
# tests and sanitizer builds run on the C library's allocator (a sanitizer
# brings its own allocator and cannot share the process with tcmalloc).
option(QUARN_TCMALLOC "Programs that choose tcmalloc run on it (never in sanitizer builds)" ON)
if(QUARN_SANITIZE)
  set(QUARN_TCMALLOC OFF)
endif()

# quarn_use_tcmalloc(<executable>)
# Runs the executable on tcmalloc when QUARN_TCMALLOC is on. Nothing calls
# tcmalloc by name (the allocator statistics look for it at run time), so the
# library is kept on the link line even where the linker drops libraries that
# no object references.
function(quarn_use_tcmalloc target)
  if(QUARN_TCMALLOC)
    target_link_libraries(${target} PRIVATE
      "-Wl,--push-state,--no-as-needed" PkgConfig::TCMALLOC "-Wl,--pop-state")
  endif()
endfunction()
