#include "domain/core/edition/EditionSource.h"

#include <gtest/gtest.h>

namespace {

// An edition object as the assembly installs one.
class FakeEdition : public edition::Source {
 public:
  const edition::Capabilities& capabilities() const override { return table; }
  edition::Identity identity() const override { return named; }
  void announceNewVersion(const QString&) override {}

  edition::Capabilities table;
  edition::Identity named;
};

class EditionSourceTest : public ::testing::Test {
 protected:
  void TearDown() override { edition::install(nullptr); }
};

TEST_F(EditionSourceTest, withoutAnEditionSharedCodeReadsTheDefaults) {
  EXPECT_TRUE(edition::identity().name.isEmpty());
  EXPECT_TRUE(edition::identity().projectFileSuffix.isEmpty());
}

TEST_F(EditionSourceTest, theInstalledEditionAnswersUntilItIsUninstalled) {
  FakeEdition installed;
  installed.named.name = "Edition";
  installed.named.projectFileSuffix = ".edn";
  edition::install(&installed);

  EXPECT_EQ(edition::identity().name, "Edition");
  EXPECT_EQ(edition::identity().projectFileSuffix, ".edn");

  edition::install(nullptr);
  EXPECT_TRUE(edition::identity().name.isEmpty());
}

TEST(BuildVersion, isThisBuildsRelease) { EXPECT_EQ(edition::buildVersion().toString(), "1.5.1"); }

}  // namespace
