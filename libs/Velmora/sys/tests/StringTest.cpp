#include "Velmora/sys/String.h"

#include <locale>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velmora::sys::string {
namespace {

TEST(StringToDouble, readsLikeStreamExtraction) {
  struct Case {
    std::string text;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"3.25", 3.25},   {"  2.5x", 2.5}, {"1,5", 1.0}, {"", std::nullopt},   {"abc", std::nullopt},
      {"-4e2", -400.0}, {"\t7", 7.0},    {".5", 0.5},  {"x1", std::nullopt}, {"   ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text: '" + c.text + "'");
    EXPECT_EQ(toDouble(c.text), c.expected);
  }
}

// A process locale that writes numbers with a comma must not change parsing.
struct CommaDecimalPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3 asks for groups of three digits. Under this locale the dot in
  // "3.25" would be a thousands separator and the comma in "1,5" a decimal point.
  std::string do_grouping() const override { return "\3"; }
};

TEST(StringToDouble, ignoresTheProcessLocale) {
  // The new locale takes ownership of the facet and deletes it, so the plain new needs no delete.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
  const auto value = toDouble("3.25");
  const auto comma = toDouble("1,5");
  // The global locale is put back before the checks, so a failing check cannot leave it changed
  // for later tests.
  std::locale::global(previous);
  EXPECT_EQ(value, 3.25);
  EXPECT_EQ(comma, 1.0);
}

TEST(StringSplit, keepsEmptyParts) {
  struct Case {
    std::string text;
    std::vector<char> delimiters;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"/a//b", {'/'}, {"", "a", "", "b"}},
      {"a:b/c", {'/', ':'}, {"a", "b", "c"}},
      {"", {'/'}, {""}},
      {"a/", {'/'}, {"a", ""}},
      {"/", {'/'}, {"", ""}},
      {"abc", {'/'}, {"abc"}},
      {"a/b", {}, {"a/b"}},
      {"", {}, {""}},
      {"a//", {'/'}, {"a", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text: '" + c.text + "'");
    EXPECT_EQ(split(c.text, c.delimiters), c.expected);
  }
}

}  // namespace
}  // namespace velmora::sys::string
