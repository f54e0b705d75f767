# How objects, libraries and programs are written, so that a build tree with some three hundred
# programs fits a laptop's disk.
#
# Debug information stays in one .dwo file beside each object (split DWARF) instead of being
# copied into every program that links the object: a build tree holds it once, and gdb reads it
# there. Programs keep their symbol tables and line tables, so a crash report names its functions
# and lines. Debug sections are compressed, in objects and programs alike (gdb, addr2line and the
# sanitizers read them so). No gdb index is built: on these programs it is larger than the
# compressed name tables it replaces and gdb starts no faster with it.
#
# Sanitizer builds keep the debug information in their objects: the sanitizers' own symbolizer
# reads no .dwo file, and with split DWARF their reports lose every file, line and inlined frame
# (a frame shows as "<null>"), which the suppressions that name a header need to match.
#
# The project's static libraries are thin archives: they name their objects instead of copying
# them.
#
# lld links the programs, a few times faster than the system linker on programs this size.
include(CheckLinkerFlag)

if(QUARN_SANITIZE)
  add_compile_options("$<$<CONFIG:Debug,RelWithDebInfo>:-gz>")
else()
  add_compile_options("$<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf;-gz>")
endif()

set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

check_linker_flag(CXX -fuse-ld=lld QUARN_HAVE_LLD)
if(QUARN_HAVE_LLD)
  add_link_options(-fuse-ld=lld
    "$<$<CONFIG:Debug,RelWithDebInfo>:-Wl,--compress-debug-sections=zlib>")
else()
  message(WARNING "lld not found: programs are linked by the default linker, more slowly")
endif()

# quarn_reduce_test_debug_info(<folder>)
# Tests, benchmarks and fuzz programs, and the test support only they link, keep line tables
# only (-g1): a failing test's backtrace still names its functions, files and lines, and gdb
# still stops at a line, but the compiler no longer describes every type and variable of those
# objects, which was two fifths of their compile time and most of the build's. The modules'
# objects, which the editions and map_from_images are linked from, keep full debug information.
# Call it once every target is defined.
function(quarn_reduce_test_debug_info directory)
  _quarn_directories_below(${directory} directories)
  foreach(folder IN LISTS directories)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
        continue()
      endif()
      if(target MATCHES "(_tests|_bench|_testing)$" OR target MATCHES "^fuzz_"
         OR folder MATCHES "/(testing|tests)(/|$)")
        target_compile_options(${target} PRIVATE "$<$<CONFIG:Debug,RelWithDebInfo>:-g1>")
      endif()
    endforeach()
  endforeach()
endfunction()

# Sanitizer builds link the project's modules as shared libraries. With static modules every
# one of the three hundred programs carries its own instrumented copy of all the modules it
# uses, and the tree outgrows a laptop's disk; shared, each module is on disk once. Libraries
# declared STATIC or OBJECT (test support) stay so. The normal build keeps static modules;
# an installed program of a shared-module build takes its libraries along
# (quarn_install_shared_modules).
if(QUARN_SANITIZE)
  set(quarn_shared_modules_default ON)
else()
  set(quarn_shared_modules_default OFF)
endif()
option(QUARN_SHARED_MODULES "Build the project's modules as shared libraries"
  ${quarn_shared_modules_default})
if(QUARN_SHARED_MODULES)
  set(BUILD_SHARED_LIBS ON)
  # One folder for all of them keeps the programs' build RPATH short.
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
endif()

# quarn_gather_shared_library(<name> FOLDER <folder>)
# Static libraries may use each other in cycles, shared libraries may not. With shared modules,
# the static libraries defined under <folder> are gathered into the one shared library <name>,
# which every other target links in their place (quarn_finish_shared_modules), so that each of
# their objects is loaded once. Test support (the libraries of testing/ and tests/ folders and
# those named *_testing) stays static: only test programs link it. Without shared modules it
# does nothing.
function(quarn_gather_shared_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "")
  if(NOT QUARN_SHARED_MODULES)
    return()
  endif()
  _quarn_directories_below(${arg_FOLDER} directories)
  set(members "")
  foreach(folder IN LISTS directories)
    if(folder MATCHES "/(testing|tests)(/|$)")
      continue()
    endif()
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "STATIC_LIBRARY" AND NOT target MATCHES "_testing$")
        list(APPEND members ${target})
      endif()
    endforeach()
  endforeach()
  set(objects "")
  foreach(member IN LISTS members)
    list(APPEND objects $<TARGET_OBJECTS:${member}>)
  endforeach()
  add_library(${name} SHARED ${objects})
  # The members' own libraries, outside the gathered ones, come with the members.
  target_link_libraries(${name} PRIVATE ${members})
  foreach(member IN LISTS members)
    target_include_directories(${name} INTERFACE
      $<TARGET_PROPERTY:${member},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} INTERFACE
      $<TARGET_PROPERTY:${member},INTERFACE_COMPILE_DEFINITIONS>)
    # What the members need linked, outside the gathered ones, their users link too, as they
    # would the static members ($<LINK_ONLY:...> items included).
    get_target_property(interface ${member} INTERFACE_LINK_LIBRARIES)
    foreach(item IN LISTS interface)
      set(linked "${item}")
      if(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
        set(linked "${CMAKE_MATCH_1}")
      endif()
      _quarn_real_target("${linked}" real)
      if(NOT real IN_LIST members)
        target_link_libraries(${name} INTERFACE "${item}")
      endif()
    endforeach()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUARN_GATHERED_MODULES ${members})
  set_property(GLOBAL PROPERTY QUARN_GATHERED_MODULES_OF_${name} ${members})
  foreach(member IN LISTS members)
    set_property(GLOBAL PROPERTY QUARN_GATHERED_INTO_${member} ${name})
  endforeach()
endfunction()

function(_quarn_real_target item result)
  set(real "${item}")
  if(TARGET "${item}")
    get_target_property(aliased "${item}" ALIASED_TARGET)
    if(aliased)
      set(real "${aliased}")
    endif()
  endif()
  set(${result} "${real}" PARENT_SCOPE)
endfunction()

# quarn_finish_shared_modules(<folder>)
# With shared modules: has every target under the folder link a gathered shared library
# instead of its members, has the users of a shared library link its private libraries too, as
# they would a static library's, and drops the <target>_EXPORTS definition CMake gives the
# objects of a shared library (no source reads it), so that a module's objects are compiled
# exactly as for the static build and the compiler cache serves both. Call it once every
# target is defined.
function(quarn_finish_shared_modules directory)
  if(NOT QUARN_SHARED_MODULES)
    return()
  endif()
  get_property(members GLOBAL PROPERTY QUARN_GATHERED_MODULES)
  _quarn_directories_below(${directory} directories)
  foreach(folder IN LISTS directories)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "SHARED_LIBRARY")
        set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
      endif()
      if(target IN_LIST members)
        continue()
      endif()
      get_property(ownMembers GLOBAL PROPERTY QUARN_GATHERED_MODULES_OF_${target})
      if(ownMembers)
        continue()
      endif()
      foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(items ${target} ${property})
        if(NOT items)
          continue()
        endif()
        set(rewritten "")
        foreach(item IN LISTS items)
          set(name "${item}")
          set(linkOnly OFF)
          if(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
            set(name "${CMAKE_MATCH_1}")
            set(linkOnly ON)
          endif()
          _quarn_real_target("${name}" real)
          get_property(cycle GLOBAL PROPERTY QUARN_GATHERED_INTO_${real})
          if(cycle)
            set(item ${cycle})
            if(linkOnly)
              set(item "$<LINK_ONLY:${cycle}>")
            endif()
          endif()
          list(APPEND rewritten "${item}")
        endforeach()
        list(REMOVE_DUPLICATES rewritten)
        set_target_properties(${target} PROPERTIES ${property} "${rewritten}")
      endforeach()
      # A shared library's users link its private libraries as well, as they do a static
      # library's: programs that use a module reached through another keep linking.
      if(type STREQUAL "SHARED_LIBRARY")
        get_target_property(private ${target} LINK_LIBRARIES)
        get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
        foreach(item IN LISTS private)
          if(NOT item IN_LIST interface AND NOT item MATCHES "^-")
            set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_LIBRARIES
              "$<LINK_ONLY:${item}>")
          endif()
        endforeach()
      endif()
    endforeach()
  endforeach()
endfunction()

# quarn_install_shared_modules(<program> COMPONENT <component>)
# With shared modules an installed program needs the project's shared libraries it loads:
# installs them into <prefix>/lib as part of <component>, where the program finds them
# ($ORIGIN/../lib) and each finds the others ($ORIGIN). Call it once every target is defined
# and quarn_finish_shared_modules has run. Without shared modules it does nothing.
function(quarn_install_shared_modules program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMPONENT" "")
  if(NOT QUARN_SHARED_MODULES)
    return()
  endif()
  set(pending ${program})
  set(seen "")
  set(modules "")
  while(pending)
    list(POP_FRONT pending target)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(items ${target} ${property})
      if(NOT items)
        continue()
      endif()
      foreach(item IN LISTS items)
        if(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
          set(item "${CMAKE_MATCH_1}")
        endif()
        _quarn_real_target("${item}" real)
        if(NOT TARGET "${real}" OR real IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${real})
        get_target_property(imported ${real} IMPORTED)
        if(imported)
          continue()
        endif()
        get_target_property(type ${real} TYPE)
        if(type STREQUAL "SHARED_LIBRARY")
          list(APPEND modules ${real})
        endif()
        list(APPEND pending ${real})
      endforeach()
    endforeach()
  endwhile()
  set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
  if(modules)
    set_target_properties(${modules} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${modules} LIBRARY DESTINATION lib COMPONENT ${arg_COMPONENT})
  endif()
endfunction()
