/*
 * Checks version parsing and ordering through tables of cases, with SCOPED_TRACE naming the case
 * that failed.
 */
#include "domain/core/edition/Version.h"

#include <gtest/gtest.h>

namespace {

TEST(Version, readsTheLeadingThreeNumbers) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The pattern is anchored at the start only, so a suffix or fourth number is dropped while a
  // leading "v" or a missing third number gives 0.0.0.
  const Case cases[] = {{"1.5.1", "1.5.1"},
                        {"1.6.0 release candidate", "1.6.0"},
                        {"10.20.30.40", "10.20.30"},
                        {"", "0.0.0"},
                        {"1.6", "0.0.0"},
                        {"v1.6.0", "0.0.0"},
                        {"x", "0.0.0"},
                        {"1.99999999999.0", "0.0.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Version::fromVersionString(c.text).toString(), c.expected);
  }
}

TEST(Version, isNewerOnlyWhenStrictlyGreater) {
  struct Case {
    const char* left;
    const char* right;
    bool newer;
  };
  // "1.10.0" against "1.9.9" tells numeric from text comparison, and "2.0.0" against "1.99.99"
  // shows that the major number outweighs the rest.
  const Case cases[] = {{"1.6.0", "1.5.1", true},   {"1.5.1", "1.5.1", false},
                        {"1.5.1", "1.6.0", false},  {"1.10.0", "1.9.9", true},
                        {"2.0.0", "1.99.99", true}, {"1.5.2", "1.5.1", true},
                        {"0.0.0", "0.0.0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
    EXPECT_EQ(Version::fromVersionString(c.left).isNewerThan(Version::fromVersionString(c.right)),
              c.newer);
  }
}

}  // namespace
