# Writes OUTPUT, a C++ source defining FUNCTION (declared in HEADER) that returns the table
# of the SPIR-V modules MODULES ("|"-separated paths), keyed by file name.
string(REPLACE "|" ";" modules "${MODULES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(module ${modules})
  get_filename_component(name "${module}" NAME)
  file(READ "${module}" hex HEX)
  string(LENGTH "${hex}" length)
  math(EXPR remainder "${length} % 8")
  if(length EQUAL 0 OR NOT remainder EQUAL 0)
    message(FATAL_ERROR "${module} is not a whole number of 32-bit words")
  endif()
  # 32 bytes per line
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){32})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "const std::uint8_t kModule${index}[] = {\n    ${bytes}};\n\n")
  string(APPEND entries "      {\"${name}\", {kModule${index}, kModule${index} + sizeof kModule${index}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from the compiled GPU programs; edit the GLSL sources instead.
#include \"${HEADER}\"

#include <cstdint>

namespace {

${arrays}}  // namespace

quarn::vulkan::ShaderModuleTable const& ${FUNCTION}() {
  static const quarn::vulkan::ShaderModuleTable table = {
${entries}  };
  return table;
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
