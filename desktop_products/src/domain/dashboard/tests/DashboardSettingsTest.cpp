/*
 * Checks how dashboard settings are laid out in the persistent store, by writing through one
 * interface and reading through the other. Setters are verified with a plain QSettings reader, and
 * getters are given raw text that no setter would produce. Key names and enum texts are thereby
 * pinned, since settings already saved depend on them.
 */
#include "domain/dashboard/DashboardSettings.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/Product.h"
#include "testing/QtPrinters.h"

using application::ProjectGroupType;
using application::ProjectSortOption;

namespace {

// Application settings on a store of this program's own, which the dashboard
// settings are made on.
ApplicationSettings ownStore() {
  // Each call makes a new object, but the same name and suffix lead to the same stored values, so
  // what one object writes another can read.
  ApplicationSettings settings(edition::noIdentity().name);
  settings.setSettingsSuffix("DashboardSettingsTest");
  return settings;
}

// The store of the application settings, opened as a plain reader.
QVariant stored(const QString& key) {
  // Format, scope, organization and application must all match those of the application settings,
  // or this would open a different, empty store.
  QSettings store(QSettings::NativeFormat, QSettings::UserScope, Product::defaultOrganizationName(),
                  ownStore().application());
  return store.value("ProjectInfo/" + key);
}

// Goes around the typed setters, to plant text that they would not write.
void storeText(const QString& key, const QString& value) {
  ownStore().write("ProjectInfo", key, value, QString());
}

}  // namespace

TEST(DashboardSettings, writesTheStoredKeys) {
  DashboardSettings settings(ownStore());
  settings.setProjectGroupFilter(ProjectGroupType::CROP_TYPE);
  settings.setProjectSortOption(ProjectSortOption::NAME_REVERSE);
  settings.setProjectGroupOrder(ProjectGroupType::FARM, {"B", "A"});
  // NONE has no order of its own, so this call must leave nothing behind: the getter below returns
  // an empty list and not "X".
  settings.setProjectGroupOrder(ProjectGroupType::NONE, {"X"});

  EXPECT_EQ(stored("ProjectGroupFilter").toString(), "CROP_TYPE");
  EXPECT_EQ(stored("ProjectSortOption").toString(), "NAME_REVERSE");
  EXPECT_EQ(stored("ProjectFarmOrder").toStringList(), QStringList({"B", "A"}));
  EXPECT_EQ(settings.getProjectSortOption(), ProjectSortOption::NAME_REVERSE);
  EXPECT_TRUE(settings.getProjectGroupOrder(ProjectGroupType::NONE).isEmpty());
}

TEST(DashboardSettings, keyTexts) {
  // The position in the list is the key's enum value, for example 4 for "ProjectFarmOrder". The
  // value 7 is one past the last key and gives an empty text.
  const QStringList expected = {"ProjectClientOrder",      "ProjectCompanyOrder",
                                "ProjectCropTypeOrder",    "ProjectCropVarietyOrder",
                                "ProjectFarmOrder",        "ProjectGroupFilter",
                                "ProjectSortOption"};
  for (int key = 0; key < expected.size(); ++key) {
    EXPECT_EQ(DashboardSettings::toString(static_cast<DashboardSettings::DashboardKey>(key)),
              expected[key]);
  }
  EXPECT_TRUE(DashboardSettings::toString(static_cast<DashboardSettings::DashboardKey>(7)).isEmpty());
}

TEST(DashboardSettings, unparsableValuesFallBack) {
  DashboardSettings settings(ownStore());
  // Enum texts are matched with their case, so "name" is not accepted for NAME. A bad sort option
  // reads as INVALID, while an unknown group filter reads as NONE.
  storeText("ProjectSortOption", "name");
  storeText("ProjectGroupFilter", "ORCHARD");
  EXPECT_EQ(settings.getProjectSortOption(), ProjectSortOption::INVALID);
  EXPECT_EQ(settings.getProjectGroupFilter(), ProjectGroupType::NONE);
}
