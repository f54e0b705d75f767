# How objects and programs are written, so that a build tree with some three hundred programs
# fits a laptop's disk.
#
# Debug information stays in one .dwo file beside each object (split DWARF) instead of being
# copied into every program that links the object: a build tree holds it once, and gdb finds it
# there through the program's skeleton entries. Programs keep their symbol tables, so a crash
# report still names its functions.
#
# lld links the programs, a few times faster than the system linker on programs this size.
include(CheckLinkerFlag)

add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)

check_linker_flag(CXX -fuse-ld=lld QUARN_HAVE_LLD)
if(QUARN_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
else()
  message(WARNING "lld not found: programs are linked by the default linker, more slowly")
endif()
