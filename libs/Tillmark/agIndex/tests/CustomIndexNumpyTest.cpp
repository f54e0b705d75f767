#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Tillmark/agIndex/customIndex.h"
#include "Tillmark/agIndex/tests/IndexTestRasters.h"

namespace quarn::agIndex {
namespace {

// One formula written twice: in the formula language and in numpy's syntax for the peer.
struct Formula {
  std::string ours;
  std::string numpy;
  bool hasVariable = false;
  std::vector<std::string> operands;  // of the outermost function, in the formula language
};

struct Constant {
  const char* ours;
  const char* numpy;
};
// Exactly representable, in the number forms users write.
const Constant kConstants[] = {{"0", "f32(0)"},       {"0,5", "f32(0.5)"},  {"2", "f32(2)"},
                               {"3.25", "f32(3.25)"}, {"1e3", "f32(1000)"}, {".125", "f32(0.125)"},
                               {"7", "f32(7)"}};

// Random formulas of the operations that round once and exactly in both: + - * /, the unary
// minus, abs, max, min and squares.
class FormulaGenerator {
 public:
  explicit FormulaGenerator(std::uint32_t seed) : m_rng(seed) {}

  Formula exact(int depth) {
    if (depth == 0 || pick(4) == 0) return leaf();
    const int kind = pick(10);
    const Formula l = exact(depth - 1);
    if (kind < 5) {
      const Formula r = exact(depth - 1);
      const char* op = "+-*/" + pick(4);
      const std::string o(1, *op);
      return {"(" + l.ours + o + r.ours + ")",
              "(" + l.numpy + o + r.numpy + ")",
              l.hasVariable || r.hasVariable,
              {}};
    }
    if (kind == 5) return {"-(" + l.ours + ")", "-(" + l.numpy + ")", l.hasVariable, {}};
    if (kind == 6) return {"abs(" + l.ours + ")", "np.abs(" + l.numpy + ")", l.hasVariable, {}};
    if (kind < 9) {
      const Formula r = exact(depth - 1);
      const bool max = kind == 7;
      return {std::string(max ? "max(" : "min(") + l.ours + ";" + r.ours + ")",
              std::string(max ? "qmax(" : "qmin(") + l.numpy + ", " + r.numpy + ")",
              l.hasVariable || r.hasVariable,
              {}};
    }
    // A square of a constant would go through the power functions of the scalar forms.
    if (!l.hasVariable) return l;
    return {"(" + l.ours + ")^2", "(" + l.numpy + ")**f32(2)", true, {}};
  }

  // One of the rounding functions over an exact operand, so that both sides give the function
  // the same bits.
  Formula function(int depth) {
    const Formula l = exact(depth);
    switch (pick(4)) {
      case 0:
        return {"log(" + l.ours + ")", "np.log(" + l.numpy + ")", l.hasVariable, {l.ours}};
      case 1:
        return {"exp(" + l.ours + ")", "np.exp(" + l.numpy + ")", l.hasVariable, {l.ours}};
      case 2:
        return {"sqrt(" + l.ours + ")", "np.sqrt(" + l.numpy + ")", l.hasVariable, {l.ours}};
      default: {
        const Formula r = exact(depth);
        return {"(" + l.ours + ")^(" + r.ours + ")",
                "(" + l.numpy + ")**(" + r.numpy + ")",
                l.hasVariable || r.hasVariable,
                {l.ours, r.ours}};
      }
    }
  }

 private:
  int pick(int n) { return static_cast<int>(m_rng() % static_cast<std::uint32_t>(n)); }

  Formula leaf() {
    if (pick(10) < 7) {
      return pick(2) == 0 ? Formula{"a", "a", true, {}} : Formula{"b", "b", true, {}};
    }
    const Constant& c = kConstants[pick(7)];
    return {c.ours, c.numpy, false, {}};
  }

  std::mt19937 m_rng;
};

// Values of every kind a raster of index operands holds: ordinary ones of several magnitudes,
// zeros of both signs, NaN, and values whose products overflow.
std::vector<float> randomValues(std::uint32_t seed, std::size_t count) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> ordinary(-10.0f, 10.0f);
  std::uniform_real_distribution<float> exponent(-20.0f, 25.0f);
  std::vector<float> values(count);
  for (float& v : values) {
    const auto kind = rng() % 20;
    if (kind == 0) {
      v = std::numeric_limits<float>::quiet_NaN();
    } else if (kind == 1) {
      v = 0.0f;
    } else if (kind == 2) {
      v = -0.0f;
    } else if (kind < 5) {
      v = std::pow(10.0f, exponent(rng)) * (rng() % 2 == 0 ? 1.0f : -1.0f);
    } else {
      v = ordinary(rng);
    }
  }
  return values;
}

void writeFloats(const std::string& path, const std::vector<float>& values) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(values.data()),
             static_cast<std::streamsize>(values.size() * sizeof(float)));
}

// A finite value that is 0 or a normal float. Subnormal values are left to the vectorised
// functions: Eigen's square root takes them as 0, its exponential gives a tiny value where the
// C library's underflows to 0.
bool isOrdinary(float value) {
  return std::isfinite(value) &&
         (value == 0.0f || std::abs(value) >= std::numeric_limits<float>::min());
}

// Ordered bits: neighbouring floats differ by 1.
std::int64_t orderedBits(float value) {
  std::int32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits < 0 ? -static_cast<std::int64_t>(bits & 0x7fffffff) : bits;
}

class CustomIndexAgainstNumpy : public ::testing::Test {
 protected:
  static constexpr long kRows = 32;
  static constexpr long kCols = 64;

  CustomIndexAgainstNumpy()
      : m_a(randomValues(1, kRows * kCols)), m_b(randomValues(2, kRows * kCols)) {
    m_image.allocate(2, kRows, kCols, true, 0.0f);
    for (std::size_t k = 0; k < 2; ++k) {
      m_image.layers[k].band.type = image::BandType::CUSTOM;
      m_image.layers[k].band.name = k == 0 ? "a" : "b";
      const std::vector<float>& values = k == 0 ? m_a : m_b;
      std::memcpy(m_image.layers[k].data.data(), values.data(), values.size() * sizeof(float));
    }
  }

  // numpy's results of the formulas, in order.
  std::vector<std::vector<float>> numpyResults(const std::vector<Formula>& formulas) {
    writeFloats(m_folder.file("a.f32"), m_a);
    writeFloats(m_folder.file("b.f32"), m_b);
    {
      std::ofstream lines(m_folder.file("formulas.txt"));
      for (const Formula& f : formulas) lines << f.numpy << "\n";
    }
    EXPECT_TRUE(testing::runPeerScript("custom_formulas.py",
                                       {m_folder.file("a.f32"), m_folder.file("b.f32"),
                                        m_folder.file("formulas.txt"), m_folder.file("")})
                    .succeeded());
    std::vector<std::vector<float>> results;
    for (std::size_t k = 0; k < formulas.size(); ++k) {
      results.push_back(testing::rawFloats(m_folder.file(std::to_string(k) + ".f32")));
    }
    return results;
  }

  std::vector<float> ours(const Formula& formula) { return ours(formula.ours); }
  std::vector<float> ours(const std::string& formula) {
    const auto index = calculateCustomIndex(m_image, formula);
    EXPECT_NE(index, nullptr) << formula;
    if (!index) return {};
    const auto& data = index->layers[0].data;
    return std::vector<float>(data.data(), data.data() + data.size());
  }

  testing::TemporaryFolder m_folder;
  std::vector<float> m_a;
  std::vector<float> m_b;
  image::Image<float> m_image;
};

TEST_F(CustomIndexAgainstNumpy, arithmeticIsBitIdenticalAndNonFiniteBecomesNaN) {
  FormulaGenerator generator(35);
  std::vector<Formula> formulas;
  for (int i = 0; i < 200; ++i) formulas.push_back(generator.exact(5));
  const std::vector<std::vector<float>> expected = numpyResults(formulas);
  std::size_t finite = 0;
  for (std::size_t k = 0; k < formulas.size(); ++k) {
    SCOPED_TRACE(formulas[k].ours);
    const std::vector<float> result = ours(formulas[k]);
    ASSERT_EQ(result.size(), expected[k].size());
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
      if (!std::isfinite(expected[k][i])) {
        wrong += !std::isnan(result[i]);
      } else {
        ++finite;
        wrong += testing::bitDifferences({result[i]}, {expected[k][i]});
      }
    }
    EXPECT_EQ(wrong, 0u);
  }
  EXPECT_GT(finite, formulas.size() * kRows * kCols / 4);
}

// The vectorised log, exp, sqrt and pow against numpy's, on the same operand bits.
TEST_F(CustomIndexAgainstNumpy, functionsAgreeWithinFourUlpOnOrdinaryValues) {
  constexpr std::int64_t kMaxUlp = 4;
  FormulaGenerator generator(3535);
  std::vector<Formula> formulas;
  for (int i = 0; i < 200; ++i) formulas.push_back(generator.function(4));
  const std::vector<std::vector<float>> expected = numpyResults(formulas);
  std::size_t compared = 0;
  std::int64_t largest = 0;
  for (std::size_t k = 0; k < formulas.size(); ++k) {
    SCOPED_TRACE(formulas[k].ours);
    const std::vector<float> result = ours(formulas[k]);
    ASSERT_EQ(result.size(), expected[k].size());
    // The operands are exact, so these are numpy's operands too.
    std::vector<std::vector<float>> operands;
    for (const std::string& operand : formulas[k].operands) operands.push_back(ours(operand));
    for (std::size_t i = 0; i < result.size(); ++i) {
      const float e = expected[k][i];
      bool ordinary = isOrdinary(e) && isOrdinary(result[i]);
      for (const std::vector<float>& operand : operands)
        ordinary = ordinary && isOrdinary(operand[i]);
      if (!std::isfinite(e)) {
        EXPECT_TRUE(std::isnan(result[i])) << i << ": " << result[i];
      } else if (ordinary) {
        ++compared;
        const std::int64_t distance = std::abs(orderedBits(result[i]) - orderedBits(e));
        largest = std::max(largest, distance);
        EXPECT_LE(distance, kMaxUlp) << i << ": " << result[i] << " against " << e;
      }
    }
  }
  EXPECT_GT(compared, formulas.size() * kRows * kCols / 4);
  RecordProperty("largestUlpDistance", std::to_string(largest));
}

}  // namespace
}  // namespace quarn::agIndex
