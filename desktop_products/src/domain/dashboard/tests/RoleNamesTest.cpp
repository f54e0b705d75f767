// The role numbers and names of the start page's list models, as the QML
// delegates bind them by name and the group filters by number: renumbering
// or renaming a role breaks a binding without any error.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QHash>

#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/dashboard/DashboardSettings.h"
#include "domain/dashboard/ProjectDemoItemModel.h"
#include "domain/dashboard/ProjectGroupModel.h"
#include "domain/dashboard/ProjectItemModel.h"
#include "testing/QtPrinters.h"
#include "testing/RoleRows.h"

namespace {

using Names = QHash<int, QByteArray>;

}  // namespace

TEST(DashboardRoleNames, everyModelNamesItsRolesAsTheViewsBindThem) {
  application::testing::MemorySettings folderSettings;
  DashboardSettings groupOrders(folderSettings);
  const struct {
    const char* model;
    Names names;
    Names expected;
  } cases[] = {
      // The group values (261..263, 265) and the modification date (267) are
      // read by number only.
      {"ProjectItemModel",
       ProjectItemModel(application::paths::Folders(folderSettings), nullptr).roleNames(),
       {{257, "title"},
        {258, "description"},
        {259, "snapshotFilePath"},
        {260, "id"},
        {264, "cropType"},
        {266, "isInvalid"},
        {268, "fieldSize"},
        {269, "numberOfAnnotations"},
        {270, "hasUnavailableDataItems"},
        {271, "projectType"},
        {272, "isSupportedVersion"}}},
      {"ProjectGroupModel",
       ProjectGroupModel(application::ProjectGroupType::FARM, groupOrders, nullptr).roleNames(),
       {{257, "value"}, {258, "collapsed"}}},
      {"ProjectDemoItemModel",
       ProjectDemoItemModel(nullptr).roleNames(),
       {{257, "title"}, {258, "description"}, {259, "snapshotFilePath"}, {260, "link"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(roleRows(c.names), roleRows(c.expected)) << c.model;
}
