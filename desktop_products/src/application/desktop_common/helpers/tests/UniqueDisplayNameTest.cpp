/*
 * Checks how uniqueDisplayName picks a name that is not yet in use. One table of cases runs under
 * each locale of kLocaleCases, with a second expected text for names that take a number without a
 * space, and a separate test covers Simplified Chinese and Korean. The ScopedLanguage must be
 * alive during a call, because the result depends on the current language.
 */
#include "application/desktop_common/helpers/Helpers.h"

#include <gtest/gtest.h>

#include "domain/localization/services/testing/ScopedLanguage.h"
#include "testing/QtPrinters.h"

namespace helpers {
namespace {

using localization::Language;
using localization::testing::kLocaleCases;
using localization::testing::ScopedLanguage;

struct Case {
  QSet<QString> used;
  QString name;
  // When true, a taken name gets a number added instead of having its own ending stepped: "Zone A"
  // gives "Zone A 2", not "Zone B".
  bool numbered;
  QString expected;
  QString expectedWithoutSpaces;  // Japanese and Chinese; empty when the same
};

// Used names are compared as whole texts. "Orthomosaic MCARI 2" is taken, so the spaced form moves
// on to 3, but "Orthomosaic MCARI2" is a different text and is still free. In "Run 1999999999" the
// last nine digits step from 999999999 to 1000000000 behind the kept 1, which gives 11000000000.
const Case kCases[] = {
    {{}, "Layer", false, "Layer", {}},
    {{"Other 3"}, "Layer 3", false, "Layer 3", {}},  // a free name stays, digits or not
    {{"Layer 9"}, "Layer 9", false, "Layer 10", {}},
    {{"Layer 1", "Layer 2"}, "Layer 1", false, "Layer 3", {}},
    {{"Layer 007"}, "Layer 007", false, "Layer 8", {}},
    {{"Zone A"}, "Zone A", false, "Zone B", {}},
    {{"Zone A", "Zone B"}, "Zone A", false, "Zone C", {}},
    {{"Zone Z"}, "Zone Z", false, "Zone AA", {}},
    {{"Zone AZ"}, "Zone AZ", false, "Zone BA", {}},
    {{"Zone ZZ"}, "Zone ZZ", false, "Zone AAA", {}},
    {{"Field-Z"}, "Field-Z", false, "Field-AA", {}},
    {{"NDVI"}, "NDVI", false, "NDVI 2", "NDVI2"},  // no character before the capitals
    {{"Orthomosaic NDVI"}, "Orthomosaic NDVI", false, "Orthomosaic NDVI 2", "Orthomosaic NDVI2"},
    {{"Orthomosaic MCARI", "Orthomosaic MCARI 2"},
     "Orthomosaic MCARI",
     false,
     "Orthomosaic MCARI 3",
     "Orthomosaic MCARI2"},
    {{"ZoneA"}, "ZoneA", false, "ZoneA 2", "ZoneA2"},  // no word boundary before the A
    {{"Boundary"}, "Boundary", false, "Boundary 2", "Boundary2"},
    {{"Boundary", "Boundary 2"}, "Boundary", true, "Boundary 3", "Boundary2"},
    {{"Area 51"}, "Area 51", true, "Area 51 2", "Area 512"},
    {{"Zone A"}, "Zone A", true, "Zone A 2", "Zone A2"},
    {{"layer"}, "Layer", false, "Layer", {}},  // case-sensitive
    // Of ten or more digits only the last nine are read and stepped.
    {{"Run 1999999999"}, "Run 1999999999", false, "Run 11000000000", {}},
    {{"Run 0123456789"}, "Run 0123456789", false, "Run 0123456790", {}},
};

TEST(UniqueDisplayName, casesInEachLocale) {
  for (const auto& locale : kLocaleCases) {
    SCOPED_TRACE(locale.locale);
    const ScopedLanguage scoped{QLocale(locale.locale), locale.language};
    const bool withoutSpaces = locale.language == Language::JA_JP;
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.name.toStdString());
      const QString& expected = withoutSpaces && !c.expectedWithoutSpaces.isEmpty()
                                    ? c.expectedWithoutSpaces
                                    : c.expected;
      EXPECT_EQ(uniqueDisplayName(c.used, c.name, c.numbered), expected);
    }
  }
}

TEST(UniqueDisplayName, simplifiedChineseJoinsTheNumberWithoutSpaceAndKoreanWithOne) {
  {
    // The inner block ends the Chinese setting before the Korean one begins, so the two never
    // overlap.
    const ScopedLanguage chinese{QLocale("zh_CN"), Language::ZH_CN};
    EXPECT_EQ(uniqueDisplayName({"Boundary"}, "Boundary", true), "Boundary2");
  }
  const ScopedLanguage korean{QLocale("ko_KR"), Language::KO_KR};
  EXPECT_EQ(uniqueDisplayName({"Boundary"}, "Boundary", true), "Boundary 2");
}

}  // namespace
}  // namespace helpers
