/*
 * Tests a chain of views over one list of cards: ProjectItemModel holds them,
 * ProjectItemFilterModel shows them all, and each ProjectItemGroupFilterModel shows those with one
 * group value. Changes are made at the source or in the ProjectGroupModel, and the tests check
 * what reaches the end of the chain. A placeholder item, listed as "new", passes every filter and
 * does not count as a real card.
 */
#include "domain/dashboard/ProjectFilterModels.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUrl>

#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/dashboard/DashboardSettings.h"
#include "domain/dashboard/ProjectDemoItemModel.h"
#include "domain/dashboard/ProjectGroupModel.h"
#include "domain/dashboard/ProjectItemModel.h"
#include "domain/dashboard/tests/DashboardFixtures.h"
#include "testing/QtPrinters.h"

using application::ProjectGroupType;
using application::ProjectSyncFilter;
using dashboard::testing::card;
using dashboard::testing::cardInFarm;

namespace {

// Lists the rows in view order. The placeholder is recognised by its IsInvalid role and written as
// "new", so its position is checked too.
QStringList shownIds(const QAbstractItemModel& view) {
  QStringList ids;
  for (int row = 0; row < view.rowCount(); ++row) {
    const QModelIndex index = view.index(row, 0);
    ids << (view.data(index, ProjectItemModel::IsInvalid).toBool()
                ? "new"
                : view.data(index, ProjectItemModel::Id).toString());
  }
  return ids;
}

class ProjectFilterModelsTest : public ::testing::Test {
 protected:
  ProjectFilterModelsTest() {
    projects.setHasInvalidItem(true);
    // The farm names are near misses of "A", differing in case or by a trailing space, followed by
    // an empty one and a card with no farm set. With the placeholder that makes six rows.
    projects.setItems({cardInFarm("p1", "1", "A"), cardInFarm("p2", "2", "a"),
                       cardInFarm("p3", "3", "A "), cardInFarm("p4", "4", ""), card("p5", "5")});
    all.filter();
  }

  // Each model is built from the ones above it, so the declaration order must stay; destruction
  // then runs from the last view back to the source.
  ProjectItemModel projects{dashboard::testing::ownFolders(), nullptr};
  ProjectItemFilterModel all{&projects, nullptr};
  application::testing::MemorySettings settings;  // where the group orders are kept
  DashboardSettings groupOrders{settings};
  ProjectGroupModel farms{ProjectGroupType::FARM, groupOrders, nullptr};
};

}  // namespace

TEST(ProjectItemFilterModel, announcesRealCardsAfterRefilter) {
  ProjectItemModel projects(dashboard::testing::ownFolders(), nullptr);
  projects.setHasInvalidItem(true);
  ProjectItemFilterModel all(&projects, nullptr);
  // The placeholder alone gives one row, so rowCount() cannot tell whether there are projects;
  // hasNonInvalidItems() can.
  EXPECT_EQ(all.rowCount(), 1);
  EXPECT_FALSE(all.hasNonInvalidItems());

  QSignalSpy announced(&all, &ProjectItemFilterModel::hasNonInvalidItemsChanged);
  projects.setItems({card("p", "1")});
  all.filter();
  EXPECT_TRUE(all.hasNonInvalidItems());
  EXPECT_EQ(announced.count(), 1);
}

TEST_F(ProjectFilterModelsTest, syncFilterHidesNothing) {
  for (ProjectSyncFilter filter : {ProjectSyncFilter::SYNCED, ProjectSyncFilter::NOT_SYNCED}) {
    all.setFilter(filter);
    all.filter();
    // The five cards and the placeholder remain under both values.
    EXPECT_EQ(all.rowCount(), 6);
  }
}

TEST_F(ProjectFilterModelsTest, groupViewMatchesTheValueExactly) {
  ProjectItemGroupFilterModel farmA(&farms, &all, "A", ProjectGroupType::FARM, nullptr);
  // A null value selects the cards without a farm, whether theirs was set to an empty text ("4")
  // or never set ("5").
  ProjectItemGroupFilterModel noFarm(&farms, &all, QString(), ProjectGroupType::FARM, nullptr);

  EXPECT_EQ(shownIds(farmA), QStringList({"1", "new"}));
  EXPECT_EQ(shownIds(noFarm), QStringList({"4", "5", "new"}));
  EXPECT_TRUE(noFarm.groupHasProject("nobody"));  // a null value against a null one
  EXPECT_FALSE(farmA.groupHasProject("nobody"));
}

TEST_F(ProjectFilterModelsTest, onlyTheGroupsAProjectLeavesOrJoinsRefilter) {
  ProjectItemGroupFilterModel farmA(&farms, &all, "A", ProjectGroupType::FARM, nullptr);
  ProjectItemGroupFilterModel farmB(&farms, &all, "B", ProjectGroupType::FARM, nullptr);
  ProjectItemGroupFilterModel farmC(&farms, &all, "C", ProjectGroupType::FARM, nullptr);
  QSignalSpy a(&farmA, &ProjectItemGroupFilterModel::hasNonInvalidItemsChanged);
  QSignalSpy b(&farmB, &ProjectItemGroupFilterModel::hasNonInvalidItemsChanged);
  QSignalSpy c(&farmC, &ProjectItemGroupFilterModel::hasNonInvalidItemsChanged);

  // Card 1 was the only one in A, so A loses its last real card, B gains its first, and C is
  // untouched: the counts are 1, 1 and 0.
  projects.setItemGroupValue("1", ProjectGroupType::FARM, "B");
  // The value equals farm A's, but it belongs to another group type, so no farm view may react.
  projects.setItemGroupValue("1", ProjectGroupType::CLIENT, "A");

  EXPECT_EQ(a.count(), 1);
  EXPECT_EQ(b.count(), 1);
  EXPECT_EQ(c.count(), 0);
  EXPECT_EQ(shownIds(farmB), QStringList({"1", "new"}));
  EXPECT_EQ(shownIds(farmA), QStringList({"new"}));
}

TEST_F(ProjectFilterModelsTest, renamedGroupKeepsItsView) {
  // The group model must hold "A" for the later setItemValue() to have a value to rename.
  farms.setItemValues({"A"});
  ProjectItemGroupFilterModel farmA(&farms, &all, "A", ProjectGroupType::FARM, nullptr);
  // The card moves first, so until the group is renamed the view still looks for "A" and no longer
  // matches it. Renaming must change the view's value and filter again to bring the card back.
  projects.setItemGroupValue("1", ProjectGroupType::FARM, "A2");

  farms.setItemValue("A", "A2");

  EXPECT_EQ(farmA.value(), "A2");
  EXPECT_EQ(shownIds(farmA), QStringList({"1", "new"}));
}

TEST_F(ProjectFilterModelsTest, deletedProjectLeavesEveryView) {
  ProjectItemGroupFilterModel farmA(&farms, &all, "A", ProjectGroupType::FARM, nullptr);
  // Deleting at the source removes the row from both levels: the farm view keeps only the
  // placeholder, and the full view goes from six rows to five.
  projects.deleteItem("1");
  EXPECT_EQ(shownIds(farmA), QStringList({"new"}));
  EXPECT_FALSE(farmA.hasNonInvalidItems());
  EXPECT_EQ(all.rowCount(), 5);
}

TEST(ProjectDemoItemModel, answersItsFourRoles) {
  ProjectDemoItemModel model(nullptr);
  model.setItems({new ProjectDemoItem("RGB", "https://example.test/a.zip", "d", QString())});
  const QModelIndex row = model.index(0);
  EXPECT_EQ(model.data(row, Qt::UserRole + 1).toString(), "RGB");
  EXPECT_EQ(model.data(row, Qt::UserRole + 3).toUrl(), QUrl());
  EXPECT_EQ(model.data(row, Qt::UserRole + 4).toString(), "https://example.test/a.zip");
  // The four roles start at Qt::UserRole + 1, so + 5 is the first one outside them and must give
  // an invalid variant.
  EXPECT_FALSE(model.data(row, Qt::UserRole + 5).isValid());
  EXPECT_EQ(model.roleNames().size(), 4);
}
