// The main function of every fuzz program: the program defines makeTarget(), and CMake names
// its reader, its folder of regression inputs and whether its leaks are decided on full stacks.
#include "tests/fuzz/harness/FuzzHarness.h"

namespace quarn::fuzz {
Target makeTarget();
}  // namespace quarn::fuzz

int main(int argc, char** argv) {
  return quarn::fuzz::run(argc, argv, QUARN_FUZZ_READER, QUARN_FUZZ_REGRESSIONS,
                          quarn::fuzz::makeTarget, QUARN_FUZZ_FULL_STACKS_ON_LEAK != 0);
}
