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
# The project's static libraries are thin archives: they name their objects instead of copying
# them.
#
# lld links the programs, a few times faster than the system linker on programs this size.
include(CheckLinkerFlag)

add_compile_options("$<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf;-gz>")

set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

check_linker_flag(CXX -fuse-ld=lld QUARN_HAVE_LLD)
if(QUARN_HAVE_LLD)
  add_link_options(-fuse-ld=lld
    "$<$<CONFIG:Debug,RelWithDebInfo>:-Wl,--compress-debug-sections=zlib>")
else()
  message(WARNING "lld not found: programs are linked by the default linker, more slowly")
endif()
