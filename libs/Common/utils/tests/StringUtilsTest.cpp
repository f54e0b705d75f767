/*
 * Pins the results of the string helpers with literal inputs, from number parsing and splitting to
 * size formatting and the removal of unwanted characters. Failure has a different mark per helper:
 * NaN for a number, an empty vector for a list of numbers, false for a comparison. Number parsing
 * and size formatting run once in the default locale and once under a ScopedLocale, because a
 * decimal comma must change neither. The tests share no state, and the table-driven ones add a
 * trace so that a failure names its row.
 */
#include "Common/utils/StringUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/utils/testing/ScopedLocale.h"

namespace {

using quarn::testing::ScopedLocale;
using quarn::utils::bytesToHuman;
using quarn::utils::ignoreCaseEqual;
using quarn::utils::join;
using quarn::utils::removeWhitespaces;
using quarn::utils::split;
using quarn::utils::stodFixedLocale;
using quarn::utils::toDoubleVector;
using quarn::utils::trim;
using quarn::utils::withoutControlCharacters;

TEST(StringUtils, stodFixedLocaleParsesLeadingNumber) {
  EXPECT_DOUBLE_EQ(stodFixedLocale("3.25"), 3.25);
  EXPECT_DOUBLE_EQ(stodFixedLocale("  2.5x"), 2.5);
  // Parsing stops at the first character that cannot continue the number, so the comma ends "1,5"
  // after the 1, just as the x ends "2.5x".
  EXPECT_DOUBLE_EQ(stodFixedLocale("1,5"), 1.0);
  EXPECT_DOUBLE_EQ(stodFixedLocale("-1e3"), -1000.0);
}

// NaN marks "no number here", which keeps such text apart from a real 0.
TEST(StringUtils, stodFixedLocaleGivesNaNForNonNumbers) {
  EXPECT_TRUE(std::isnan(stodFixedLocale("abc")));
  EXPECT_TRUE(std::isnan(stodFixedLocale("")));
  EXPECT_TRUE(std::isnan(stodFixedLocale("   ")));
}

TEST(StringUtils, stodFixedLocaleIgnoresCommaDecimalLocale) {
  ScopedLocale locale;
  // Without the locale the checks below would pass even for a parser that follows the global
  // locale, so the test is skipped, not counted as passed.
  if (!locale.installed()) GTEST_SKIP() << "no German locale installed";
  EXPECT_DOUBLE_EQ(stodFixedLocale("3.25"), 3.25);
  EXPECT_DOUBLE_EQ(stodFixedLocale("1,5"), 1.0);
  EXPECT_EQ(toDoubleVector("0.5;1.25", ";"), (std::vector<double>{0.5, 1.25}));
}

TEST(StringUtils, joinPutsSeparatorBetweenNeighbours) {
  EXPECT_EQ(join({}, ","), "");
  EXPECT_EQ(join({"x"}, ","), "x");
  EXPECT_EQ(join({"a", "b", "c"}, ","), "a,b,c");
  // An empty part still gets its separators: "a", "" and "c" joined by ", " give two separators in
  // a row.
  EXPECT_EQ(join({"a", "", "c"}, ", "), "a, , c");
}

TEST(StringUtils, splitKeepsEmptyParts) {
  struct Case {
    std::string text, delimiter;
    std::vector<std::string> expected;
  };
  // A text with n delimiters gives n + 1 parts, so empty text gives one empty part and not an
  // empty vector. Matches are taken from the left without overlap: in "a:::b" the first "::"
  // starts at index 1, and the third colon stays with the rest as ":b".
  const Case cases[] = {
      {"a;;b", ";", {"a", "", "b"}}, {"", ";", {""}},
      {"a;", ";", {"a", ""}},        {";a", ";", {"", "a"}},
      {"x::y", "::", {"x", "y"}},    {"x:y", "::", {"x:y"}},
      {"abc", ";", {"abc"}},         {"a:::b", "::", {"a", ":b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " | " + c.delimiter);
    EXPECT_EQ(split(c.text, c.delimiter), c.expected);
  }
}

TEST(StringUtils, toDoubleVectorIsAllOrNothing) {
  EXPECT_EQ(toDoubleVector(std::vector<std::string>{"1", "2"}), (std::vector<double>{1.0, 2.0}));
  // One bad element discards the numbers already parsed, here 1 and 2. An empty result therefore
  // stands for failure as well as for empty input, and callers cannot tell the two apart from it.
  EXPECT_TRUE(toDoubleVector(std::vector<std::string>{"1", "2", "x"}).empty());
  EXPECT_TRUE(toDoubleVector(std::vector<std::string>{}).empty());
  EXPECT_TRUE(toDoubleVector(std::vector<std::string>{"x", "1"}).empty());
}

TEST(StringUtils, toDoubleVectorOfTextSplitsFirst) {
  EXPECT_EQ(toDoubleVector("1;2.5;-3", ";"), (std::vector<double>{1.0, 2.5, -3.0}));
  EXPECT_TRUE(toDoubleVector("1;2;", ";").empty());  // the empty last part does not parse
  // Splitting empty text gives one empty part, which is no number, so the result is empty by the
  // failure rule.
  EXPECT_TRUE(toDoubleVector("", ";").empty());
}

TEST(StringUtils, ignoreCaseEqualComparesAsciiLetters) {
  EXPECT_TRUE(ignoreCaseEqual(std::string("GeoTIFF"), std::string("geotiff")));
  EXPECT_FALSE(ignoreCaseEqual(std::string("abc"), std::string("abcd")));
  EXPECT_FALSE(ignoreCaseEqual(std::string("abcd"), std::string("abc")));
  EXPECT_TRUE(ignoreCaseEqual(std::string(), std::string()));
  EXPECT_FALSE(ignoreCaseEqual(std::string("a"), std::string("b")));
  EXPECT_TRUE(ignoreCaseEqual("ZIP", "zip"));
  // '[' (0x5B) and '{' (0x7B) differ only in bit 0x20, exactly as 'A' and 'a' do. A comparison
  // that masks this bit without checking for letters would call them equal.
  EXPECT_FALSE(ignoreCaseEqual("[", "{"));  // not letters: no case folding
}

TEST(StringUtils, ignoreCaseEqualNullPointerIsFalse) {
  // A null pointer equals nothing, not even another null pointer, whereas two empty strings are
  // equal.
  EXPECT_FALSE(ignoreCaseEqual(nullptr, "x"));
  EXPECT_FALSE(ignoreCaseEqual("x", nullptr));
  EXPECT_FALSE(ignoreCaseEqual(static_cast<const char*>(nullptr), nullptr));
  EXPECT_TRUE(ignoreCaseEqual("", ""));
}

TEST(StringUtils, ignoreCaseEqualStopsAtEmbeddedNul) {
  // The explicit length 5 keeps the NUL and "cd" in the string; built from the literal alone it
  // would end after "ab".
  const std::string withNul("ab\0cd", 5);
  EXPECT_TRUE(ignoreCaseEqual(withNul, std::string("AB")));
}

TEST(StringUtils, trimRemovesRunsOfGivenCharacters) {
  EXPECT_EQ(trim(" \tx \t ", " \t"), "x");
  EXPECT_EQ(trim("   ", " "), "");
  EXPECT_EQ(trim("", " "), "");
  // With no characters to remove, the text comes back unchanged.
  EXPECT_EQ(trim("  x  ", ""), "  x  ");
  // The second argument is a set of characters taken from both ends; the inner space stays because
  // it is not at an end.
  EXPECT_EQ(trim("xa bx", "x"), "a b");
  EXPECT_EQ(trim(" a b ", " "), "a b");
}

TEST(StringUtils, bytesToHumanUsesPowersOf1024) {
  struct Case {
    long long bytes;
    std::string expected;
  };
  // The unit is chosen before rounding: 1048575 bytes are just under 1 MiB, so they stay in KiB,
  // and 1023.999 rounds to "1024.00 KiB". Sizes past the TiB range keep that unit, so 2^50 bytes
  // read "1024.00 TiB". Plain bytes have no decimals, and a negative count is "unknown".
  const Case cases[] = {
      {-1, "unknown"},
      {0, "0 B"},
      {1023, "1023 B"},
      {1024, "1.00 KiB"},
      {1536, "1.50 KiB"},
      {1048575, "1024.00 KiB"},
      {1048576, "1.00 MiB"},
      {1073741824LL, "1.00 GiB"},
      {1099511627776LL, "1.00 TiB"},
      {1LL << 50, "1024.00 TiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(bytesToHuman(c.bytes), c.expected);
  }
}

TEST(StringUtils, bytesToHumanIgnoresCommaDecimalLocale) {
  ScopedLocale locale;
  if (!locale.installed()) GTEST_SKIP() << "no German locale installed";
  EXPECT_EQ(bytesToHuman(1536), "1.50 KiB");
  // 1000000 / 1024 = 976.5625, printed with two decimals and a point.
  EXPECT_EQ(bytesToHuman(1000000), "976.56 KiB");
}

TEST(StringUtils, removeWhitespacesRemovesOnlySpaces) {
  // Just the space character goes; tabs and line breaks stay, despite the broader name.
  EXPECT_EQ(removeWhitespaces("a b\tc"), "ab\tc");
  EXPECT_EQ(removeWhitespaces("  "), "");
  EXPECT_EQ(removeWhitespaces("x\ny"), "x\ny");
}

TEST(StringUtils, withoutControlCharactersKeepsPrintableTextAndUtf8) {
  EXPECT_EQ(withoutControlCharacters("FC300S\nWARNING: forged\r"), "FC300SWARNING: forged");
  // Length 10 carries the embedded NUL into the string. NUL, escape, DEL and tab are dropped,
  // while "[31m" stays because its characters are printable on their own.
  EXPECT_EQ(withoutControlCharacters(std::string("a\0b\x1b[31m\x7f\t", 10)), "ab[31m");
  // The bytes 0xC3 and 0xA9 are negative where char is signed, so a plain "less than 0x20" test
  // would wrongly drop them. '~' is the last printable character before DEL.
  EXPECT_EQ(withoutControlCharacters("Zenmuse \xc3\xa9 ~"), "Zenmuse \xc3\xa9 ~");
}

}  // namespace
