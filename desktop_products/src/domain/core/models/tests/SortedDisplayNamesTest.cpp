/*
 * Checks the comparison behind the natural order of display names, first on pairs and then through
 * std::sort. Numbers inside names compare by value and case is ignored, so "item 9" comes before
 * "Item 10". The expected results are the same for whichever locale the suite is started under.
 */
#include "domain/core/models/SortedDisplayNames.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>

#include "testing/QtPrinters.h"

namespace {

// The suite also runs under the C and the German locale (see CMakeLists.txt);
// the locale it was started for is named in QUARN_TEST_LOCALE.
TEST(SortedDisplayNames, runsUnderTheLocaleItWasStartedFor) {
  // Without the variable, or with an empty one, there is nothing to compare, so the test is
  // skipped and does not fail.
  const QString expected = qEnvironmentVariable("QUARN_TEST_LOCALE");
  if (expected.isEmpty()) GTEST_SKIP() << "started without QUARN_TEST_LOCALE";
  EXPECT_EQ(QLocale().name(), expected);
}

TEST(SortedDisplayNames, comparesNumbersByValueAndIgnoresCase) {
  struct Case {
    const char* left;
    const char* right;
    bool less, greater;
  };
  // False in both directions means that the two names are equivalent, as "abc" and "ABC" are.
  const Case cases[] = {
      {"item 9", "Item 10", true, false},
      {"item 10", "ITEM 11", true, false},
      {"Field 2", "Field 10", true, false},
      {"Field 10", "field 2", false, true},
      {"Area 2", "area 10", true, false},
      {"Item 2a", "Item 10", true, false},
      {"9 Item", "10 item", true, false},
      {"Item 100", "Item 99", false, true},
      {"abc", "ABC", false, false},
      {"Item 10", "item 10", false, false},
      {"", "a", true, false},
      {"Alpha", "beta", true, false},
      {"Zebra", "apple", false, true},
      {"\xc3\x84pfel", "Birne", true, false},  // Äpfel sorts with A
  };
  const sortedDisplayNames::LessThanOperator lessThan;
  for (const Case& c : cases) {
    const QString left = QString::fromUtf8(c.left);
    const QString right = QString::fromUtf8(c.right);
    SCOPED_TRACE(testing::Message()
                 << QLocale().name().toStdString() << ": " << c.left << " / " << c.right);
    EXPECT_EQ(lessThan(left, right), c.less);
    EXPECT_EQ(lessThan(right, left), c.greater);
    // std::sort needs a strict ordering, in which a name is not less than itself.
    EXPECT_FALSE(lessThan(left, left));
  }
}

// No two names here are equivalent, so the result does not depend on std::sort being unstable.
TEST(SortedDisplayNames, sortsAListInNaturalOrder) {
  QStringList names = {"Item 10", "item 9", "ITEM 11", "Field 10", "field 2", "Item 1", "alpha"};
  std::sort(names.begin(), names.end(), sortedDisplayNames::LessThanOperator());
  EXPECT_EQ(names, (QStringList{"alpha", "field 2", "Field 10", "Item 1", "item 9", "Item 10",
                                "ITEM 11"}));
}

}  // namespace
