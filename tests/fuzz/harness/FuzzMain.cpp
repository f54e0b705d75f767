// The main function of every fuzz program: the program defines makeTarget(), and CMake names
// its reader and its folder of regression inputs.
#include "tests/fuzz/harness/FuzzHarness.h"

namespace quarn::fuzz {
Target makeTarget();
}  // namespace quarn::fuzz

int main() {
  return quarn::fuzz::run(QUARN_FUZZ_READER, QUARN_FUZZ_REGRESSIONS, quarn::fuzz::makeTarget);
}
