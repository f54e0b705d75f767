#include "application/desktop_common/settings/SettingsBase.h"

#include <gtest/gtest.h>

#include "application/desktop_common/settings/tests/SettingsStoreFixture.h"
#include "testing/QtPrinters.h"

namespace common::helpers {
namespace {

class SettingsBaseTest : public testing::SettingsStoreTest {
 protected:
  SettingsBase settings;
};

TEST_F(SettingsBaseTest, applicationNameIsTheEditionWithItsSuffix) {
  EXPECT_EQ(settings.application(), "VelmoraQuillon");
  settings.write("Development", "X", 5, "");
  settings.setSettingsSuffix("beta");
  EXPECT_EQ(settings.application(), "VelmoraQuillon-beta");
  EXPECT_EQ(settings.read("Development", "X", 7, "").toInt(), 7);
  EXPECT_EQ(raw("VelmoraQuillon")->value("Development/X").toInt(), 5);
}

TEST_F(SettingsBaseTest, sectionKeyAndSubKeyComposeTheStoredName) {
  settings.write("", "RootKey", "root", "ignored");
  EXPECT_EQ(raw()->value("RootKey").toString(), "root");
  EXPECT_EQ(settings.read("", "RootKey", "none", "other").toString(), "root");

  settings.write("Development", "A", 1, "b");
  EXPECT_EQ(raw()->value("Development/A/b").toInt(), 1);
  EXPECT_EQ(settings.read("Development", "A", 7, "").toInt(), 7);  // A is a group now
  EXPECT_EQ(settings.read("Development", "A", 7, "b").toInt(), 1);
}

TEST_F(SettingsBaseTest, removingKeysAndSections) {
  settings.write("", "X", 1, "");
  settings.write("S", "X", 2, "");
  settings.write("Development", "StagingServers", true, "");
  EXPECT_TRUE(CommonSettings::instance()->useStagingServers());

  settings.removeKey("S", "X");
  EXPECT_EQ(raw()->value("X").toInt(), 1);
  EXPECT_FALSE(raw()->contains("S/X"));
  settings.removeKey("", "X");
  EXPECT_FALSE(raw()->contains("X"));

  settings.removeSection("Development");
  EXPECT_FALSE(raw()->contains("Development/StagingServers"));
  EXPECT_FALSE(CommonSettings::instance()->useStagingServers());
}

TEST_F(SettingsBaseTest, commonSettingsTexts) {
  EXPECT_EQ(CommonSettings::toString(CommonSettings::Section::DEVELOPMENT), "Development");
  EXPECT_EQ(CommonSettings::toString(CommonSettings::Key::STAGING_SERVERS), "StagingServers");
  EXPECT_EQ(CommonSettings::toString(static_cast<CommonSettings::Section>(1)), "");
  EXPECT_EQ(CommonSettings::toString(static_cast<CommonSettings::Key>(-1)), "");
  EXPECT_EQ(CommonSettings::instance(), CommonSettings::instance());
}

}  // namespace
}  // namespace common::helpers
