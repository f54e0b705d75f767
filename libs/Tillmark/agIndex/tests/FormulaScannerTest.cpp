/*
 * Checks the four token scanners of formula text against anchored regular expressions, first on a
 * table of hand-picked texts and then on random ones. Both tests go through expectSameMatches,
 * which compares match lengths at offset 0 and, for longer texts, at offset 2.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "Tillmark/agIndex/detail/Formula.h"

namespace quarn::agIndex::detail {
namespace {

// The token patterns as regular expressions: the reference the scanner must equal. They serve
// only here, on short strings: the library's regular-expression engine recurses once per matched
// character, so it cannot take formula text.
struct Pattern {
  const char* name;
  std::regex expression;
  // Returns the length of the token that starts at the given offset, or 0 when none starts there.
  std::size_t (*scan)(const std::string&, std::size_t);
};

const Pattern kPatterns[] = {
    {"operator", std::regex("^\\^|^\\*|^/|^\\+|^-"), matchOperator},
    {"number", std::regex("^[+-]?([0-9]+([,.][0-9]*)?|[,.][0-9]+)([eE][-+]?[0-9]+)?"), matchNumber},
    {"identifier", std::regex("^[a-zA-Z_][a-zA-Z_0-9]*"), matchIdentifier},
    {"bracket", std::regex("^\\(|^\\)|^;"), matchBracket},
};

// Each expression is anchored at the start, so the search cannot find a later token. None of them
// matches an empty string, so 0 can only mean no match.
std::size_t regexMatch(const std::regex& expression, const std::string& text) {
  std::smatch match;
  return std::regex_search(text, match, expression) ? static_cast<std::size_t>(match.length(0)) : 0;
}

void expectSameMatches(const std::string& text) {
  for (const Pattern& pattern : kPatterns) {
    // A failed ASSERT leaves this helper only, not the test that called it.
    ASSERT_EQ(pattern.scan(text, 0), regexMatch(pattern.expression, text))
        << pattern.name << " on \"" << text << "\"";
  }
  // Scanning from an offset is scanning the rest.
  if (text.size() > 2) {
    for (const Pattern& pattern : kPatterns) {
      ASSERT_EQ(pattern.scan(text, 2), regexMatch(pattern.expression, text.substr(2)))
          << pattern.name << " on \"" << text << "\" from 2";
    }
  }
}

TEST(FormulaScanner, equalsTheRegularExpressionsOnATable) {
  // The exponent counts only with a digit in it: "5e+3x" gives a number of 4 characters, "5e+" one
  // of 1.
  for (const char* text : {"",         "5",       "-5",
                           "+.5",      "1,5,3",   "5.",
                           "5,e",      "5.e3",    "5e",
                           "5e+",      "5e+3x",   "1E-07",
                           ".e3",      ".",       ",5",
                           "-",        "--1",     "+e",
                           "e5",       "_a1",     "a_b9(",
                           "9a",       "nir-red", "(",
                           ")",        ";",       "^2",
                           "**",       "/x",      "#",
                           "\xc3\xa9", " 1",      "12345678901234567890e123",
                           "0,",       "0..5",    "1.2.3"}) {
    SCOPED_TRACE(text);
    expectSameMatches(text);
  }
}

TEST(FormulaScanner, equalsTheRegularExpressionsOnRandomText) {
  const std::string alphabet = "0123456789.,eE+-*/^();_ aZx#\t\xc3\xff";
  // The fixed seed makes a failing text come up again on the next run.
  std::mt19937 rng(33035);
  std::uniform_int_distribution<std::size_t> length(0, 12);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int i = 0; i < 100000; ++i) {
    std::string text(length(rng), ' ');
    for (char& c : text) c = alphabet[pick(rng)];
    expectSameMatches(text);
    // Stops after the first differing text instead of going on through the remaining rounds.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace quarn::agIndex::detail
