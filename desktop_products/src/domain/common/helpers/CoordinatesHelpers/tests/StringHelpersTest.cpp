/*
 * Checks the extraction of double-quoted texts, first on a table of single calls and then with
 * several threads calling the function on the same string at once.
 */
#include "domain/common/helpers/CoordinatesHelpers/StringHelpers.h"

#include "Common/utils/testing/FutureWait.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace {

using helpers::strings::extractWordsInBackslashQuotes;

TEST(StringHelpers, extractsTheShortestQuotedTexts) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
  };
  // Quotes pair up from left to right, so a last quote without a partner yields nothing. Line
  // breaks and backslashes inside a pair come through unchanged.
  const Case cases[] = {
      {"list", R"(["a","b c"])", {"a", "b c"}},
      {"no quotes", "a, b c", {}},
      {"empty text", "", {}},
      {"odd quote ignored", R"("a" "b)", {"a"}},
      {"empty word", R"(["", "x"])", {"", "x"}},
      {"adjacent", R"("a""b")", {"a", "b"}},
      {"across lines", "[\"first\nsecond\", \"third\"]", {"first\nsecond", "third"}},
      {"UTF-8",
       "[\"Z\xC3\xBCrich\", \"\xE6\x9D\xB1\xE4\xBA\xAC\"]",
       {"Z\xC3\xBCrich", "\xE6\x9D\xB1\xE4\xBA\xAC"}},
      {"backslash kept", R"("a\b")", {R"(a\b)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(extractWordsInBackslashQuotes(c.text), c.expected);
  }
}

TEST(StringHelpers, extractsFromSeveralThreadsAtOnce) {
  const std::string text = R"(["north", "south", "east", "west"])";
  const std::vector<std::string> expected = {"north", "south", "east", "west"};
  std::vector<std::future<bool>> results;
  for (int thread = 0; thread < 4; ++thread) {
    // Captures by reference are fine here: results is declared after text and expected, so its
    // futures, which wait for their tasks on destruction, go first. The launch policy forces real
    // threads instead of deferred calls.
    results.push_back(std::async(std::launch::async, [&] {
      for (int i = 0; i < 500; ++i) {
        if (extractWordsInBackslashQuotes(text) != expected) {
          return false;
        }
      }
      return true;
    }));
  }
  for (std::future<bool>& result : results) {
    EXPECT_TRUE(quarn::testing::getWithin(result, "concurrent extraction"));
  }
}

}  // namespace
