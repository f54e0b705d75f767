#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Common/utils/testing/Mutation.h"
#include "Tillmark/agIndex/customIndex.h"

namespace quarn::agIndex {
namespace {

const char* const kSeeds[] = {
    "(nir - red) / (nir + red)",         "max(sqrt(nir);0,5) ^ -2 * log(abs(red - 1e3))",
    "((nir-red)/(nir+red+0.5))*(1+0.5)", "min(exp(-red / 1000); 1) - -nir / .5",
    "2^3^2 + (8/2/2) - -red^2",
};

// The house mutations, and now and then a run of brackets, which reaches the nesting bound.
std::string mutate(const std::string& seed, std::mt19937& rng) {
  std::string text =
      quarn::testing::mutateText(seed, rng, "()^*/+-;,.eE0123456789 nirredlogmaxsqrt_#\t");
  if (rng() % 4 == 0) {
    text.insert(rng() % (text.size() + 1), std::string(rng() % 80, "(()"[rng() % 3]));
  }
  return text;
}

// Mutated formulas give a valid result or an error with a position inside the text, never a
// crash, an exception or an image of another size; valid and invalid agree between validation
// and computation.
TEST(FormulaFuzz, mutatedFormulasGiveAResultOrAPositionedError) {
  image::Image<unsigned short> image;
  image.allocate(2, 3, 4, true, 1000);
  image.layers[0].band.type = image::BandType::NIR;
  image.layers[1].band.type = image::BandType::RED;
  image.layers[1].data(1, 1) = 0;
  const std::vector<image::Band> bands = image.bands();
  std::mt19937 rng(20260335);
  int valid = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string formula = mutate(kSeeds[static_cast<std::size_t>(i) % 5], rng);
    SCOPED_TRACE(formula);
    FormulaError error;
    ASSERT_NO_THROW(error = validateInputForCustomIndex(bands, formula));
    std::unique_ptr<image::Image<float>> index;
    ASSERT_NO_THROW(index = calculateCustomIndex(image, formula));
    if (error.first == ErrorType::NoError) {
      ++valid;
      ASSERT_NE(index, nullptr);
      EXPECT_EQ(index->dimensions(), image.dimensions());
      EXPECT_EQ(error.second, std::string::npos);
    } else {
      EXPECT_EQ(index, nullptr);
      EXPECT_TRUE(error.second == std::string::npos || error.second < formula.size() ||
                  error.first == ErrorType::FormulaTooLong)
          << static_cast<int>(error.first) << " at " << error.second;
    }
  }
  // The mutations must leave enough formulas valid to exercise the evaluation too.
  EXPECT_GT(valid, 200);
}

}  // namespace
}  // namespace quarn::agIndex
