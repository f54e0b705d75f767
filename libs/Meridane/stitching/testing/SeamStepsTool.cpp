// seam_steps MOSAIC DEBUG_FOLDER [INNER OUTER [REFERENCE]]: the brightness step at every seam of
// a composed 8-bit mosaic, its captures named by the composition's debug tiles in DEBUG_FOLDER.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "Meridane/stitching/testing/SeamSteps.h"

// Prints one row per seam, then the largest and median of each kind of step, then how many seams
// exceed 3 %. The exit status is 2 for a wrong number of arguments, 1 when the measurement throws
// and 0 otherwise, however large the steps are.
int main(int argc, char** argv) {
  namespace testing = quarn::stitching::testing;
  // INNER and OUTER come as a pair, so four entries in argv (INNER alone) are refused.
  if (argc < 3 || argc == 4 || argc > 6) {
    std::fprintf(stderr, "usage: seam_steps MOSAIC DEBUG_FOLDER [INNER OUTER [REFERENCE]]\n");
    return 2;
  }
  testing::SeamStripes stripes;
  if (argc >= 5) {
    stripes.inner = std::atof(argv[3]);
    stripes.outer = std::atof(argv[4]);
  }
  try {
    const auto steps = testing::seamSteps(argv[1], argv[2], stripes, argc == 6 ? argv[5] : "");
    std::printf("%6s %6s %8s %9s %9s %11s %13s %8s\n", "first", "second", "pixels", "mosaic %",
                "across %", "balanced %", "unbalanced %", "alike %");
    long over = 0;
    long overAcross = 0;
    long overAlike = 0;
    for (const testing::SeamStep& step : steps) {
      std::printf("%6d %6d %8ld %9.2f %9.2f %11.2f %13.2f %8.2f\n", step.first, step.second,
                  step.pixels, 100.0 * step.mosaic, 100.0 * step.across, 100.0 * step.balanced,
                  100.0 * step.unbalanced, 100.0 * step.alike);
      // Fractions are compared here, not percentages: -0.04 counts, 0.03 itself does not. A NaN
      // step compares false and adds nothing, so a seam without that measurement still shows in
      // the seam total but not in this count.
      over += std::abs(step.balanced) > 0.03;
      overAcross += std::abs(step.across) > 0.03;
      overAlike += std::abs(step.alike) > 0.03;
    }
    using Step = testing::SeamStep;
    // The first entry spells out the pair type because the list's element type is deduced from it;
    // the bare braces after it give the compiler nothing to deduce from.
    for (const auto& [name, member] :
         {std::pair<const char*, double Step::*>{"mosaic", &Step::mosaic},
          {"across", &Step::across},
          {"balanced", &Step::balanced},
          {"unbalanced", &Step::unbalanced},
          {"alike", &Step::alike}}) {
      std::printf("%s: largest %.2f %%, median %.2f %%\n", name,
                  100.0 * testing::largestStep(steps, member),
                  100.0 * testing::medianStep(steps, member));
    }
    std::printf("seams %zu, steps over 3 %%: balanced %ld, across %ld, alike %ld\n", steps.size(),
                over, overAcross, overAlike);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "seam_steps: %s\n", error.what());
    return 1;
  }
  return 0;
}
