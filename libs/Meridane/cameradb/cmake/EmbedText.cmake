# Writes OUTPUT, a C++ source defining `std::string FUNCTION()` in NAMESPACE that returns the
# bytes of INPUT unchanged. The text is split into raw string literals below the length that
# every supported compiler accepts for one literal.
file(READ "${INPUT}" text)
string(LENGTH "${text}" length)
set(chunk 8000)
set(delimiter "qdb")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw string delimiter )${delimiter}\"")
endif()
set(body "")
set(offset 0)
while(offset LESS length)
  string(SUBSTRING "${text}" ${offset} ${chunk} piece)
  string(APPEND body "      R\"${delimiter}(${piece})${delimiter}\",\n")
  math(EXPR offset "${offset} + ${chunk}")
endwhile()
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}; edit that file instead.
#include \"${HEADER}\"

namespace ${NAMESPACE} {

std::string ${FUNCTION}() {
  static const char* const kChunks[] = {
${body}      \"\"};
  std::string text;
  text.reserve(${length});
  for (const char* chunk : kChunks) text += chunk;
  return text;
}

}  // namespace ${NAMESPACE}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
