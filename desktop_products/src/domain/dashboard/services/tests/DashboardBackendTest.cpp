/*
 * Checks DashboardBackend without a window: how it sorts project cards, keeps the group lists and
 * hands out one filtered view per group value. The tests build their backends over the fixture's
 * settings, so a second backend in the same test sees what the first one stored. Results are read
 * back through card titles, stored settings, signal spies and captured log lines. A group view
 * that the backend drops is gone only once deferred deletes are delivered, so tests that expect
 * this deliver them first.
 */
#include "domain/dashboard/services/DashboardBackend.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/dashboard/DashboardSettings.h"
#include "domain/dashboard/tests/DashboardFixtures.h"
#include "testing/QtPrinters.h"

using application::ProjectGroupType;
using application::ProjectSortOption;
using dashboard::testing::card;
using dashboard::testing::cardInFarm;
using quarn::log::LogLevel;

namespace {

class DashboardBackendTest : public application::testing::CoreFoldersTest {
 protected:
  // Walks projects() in the order the backend gives it, so comparing the result with a list checks
  // the sort order as well as the contents.
  static QStringList titles(const DashboardBackend& backend) {
    QStringList result;
    for (const ProjectItem* item : backend.projects()) result << item->title();
    return result;
  }
  // Objects released with deleteLater() wait for an event loop, which these tests do not run.
  // Sending the posted DeferredDelete events by hand, with a null receiver for all objects,
  // deletes them now.
  static void releaseDeferred() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Declared first because folders and settings are both constructed from it; members are built in
  // declaration order and destroyed in reverse.
  application::testing::MemorySettings folderSettings;
  const application::paths::Folders folders{folderSettings};
  DashboardSettings settings{folderSettings};
};

}  // namespace

TEST_F(DashboardBackendTest, anInvalidStoredSortOptionIsRepairedOnce) {
  {
    // The capture starts before the backend is built, since the warning is logged during
    // construction. The enclosing scope ends both before the second capture begins.
    quarn::testing::LogCapture log;
    DashboardBackend first(settings, folders, capabilities(), nullptr);
    EXPECT_EQ(log.count(LogLevel::WARNING, "Saved setting for dashboard sort option was invalid"),
              1u);
    EXPECT_EQ(first.projectSortOption(), ProjectSortOption::NAME);
    EXPECT_EQ(first.projectGroup(), ProjectGroupType::NONE);
  }
  quarn::testing::LogCapture log;
  DashboardBackend second(settings, folders, capabilities(), nullptr);
  // Counts warnings of every kind, not just the one above: the first backend stored a valid
  // option, so the second has nothing to report.
  EXPECT_EQ(log.count(LogLevel::WARNING), 0u);
}

TEST_F(DashboardBackendTest, sortOptionChangesResortAndStore) {
  DashboardBackend backend(settings, folders, capabilities(), nullptr);
  backend.setProjects({card("b", "1"), card("a", "2"), card("c", "3")});
  EXPECT_EQ(titles(backend), QStringList({"a", "b", "c"}));

  QSignalSpy changed(&backend, &DashboardBackend::projectSortOptionChanged);
  // NAME is already the option in force, so setting it again must not emit the signal.
  backend.setProjectSortOption(ProjectSortOption::NAME);
  EXPECT_EQ(changed.count(), 0);
  backend.setProjectSortOption(ProjectSortOption::NAME_REVERSE);
  EXPECT_EQ(titles(backend), QStringList({"c", "b", "a"}));
  EXPECT_EQ(settings.getProjectSortOption(), ProjectSortOption::NAME_REVERSE);

  backend.renameProject("3", "0");  // a rename re-sorts through dataChanged
  // Project 3 was "c" and came first in reverse order; as "0" it sorts below "a" and "b" and so
  // moves to the end.
  EXPECT_EQ(titles(backend), QStringList({"b", "a", "0"}));
}

TEST_F(DashboardBackendTest, refillKeepsSelectionAndGrouping) {
  DashboardBackend backend(settings, folders, capabilities(), nullptr);
  backend.setProjectGroup(ProjectGroupType::FARM);
  backend.setProjects({card("a", "1"), card("b", "2")});
  backend.projectsModel()->setSelectedId("2");
  QAbstractItemModel* before = backend.getProjectGroupFilterModel("North");
  QPointer<QObject> released(before);
  // Created after the grouping was set to FARM, so it counts only the changes that the refill
  // makes.
  QSignalSpy grouping(&backend, &DashboardBackend::projectGroupChanged);
  QStringList order;
  QObject::connect(&backend, &DashboardBackend::projectsAboutToBeSet, [&] { order << "about"; });
  QObject::connect(&backend, &DashboardBackend::projectsSet, [&] { order << "set"; });

  // Drops project 1, keeps the selected project 2 and adds project 3, so the selection has to
  // survive by id and not by row.
  backend.setProjects({card("b", "2"), card("c", "3")});

  EXPECT_EQ(order, QStringList({"about", "set"}));
  EXPECT_EQ(backend.projectGroup(), ProjectGroupType::FARM);
  EXPECT_EQ(grouping.count(), 2);  // through NONE and back
  EXPECT_EQ(backend.projectsModel()->selectedId(), "2");
  // Passing through NONE discards the group views, so a view taken before a refill must be asked
  // for again afterwards.
  EXPECT_FALSE(backend.hasProjectGroupFilterModel("North"));
  releaseDeferred();
  EXPECT_TRUE(released.isNull());
}

TEST_F(DashboardBackendTest, groupViewsAreMadeOncePerValueAndGrouping) {
  DashboardBackend backend(settings, folders, capabilities(), nullptr);
  backend.setProjectGroup(ProjectGroupType::FARM);
  QAbstractItemModel* north = backend.getProjectGroupFilterModel("North");
  EXPECT_EQ(backend.getProjectGroupFilterModel("North"), north);

  // Views belong to the current grouping: "North" as a farm says nothing about "North" as a
  // client, so the change drops the farm's view.
  backend.setProjectGroup(ProjectGroupType::CLIENT);
  EXPECT_FALSE(backend.hasProjectGroupFilterModel("North"));
  EXPECT_NE(backend.getProjectGroupFilterModel("North"), nullptr);
}

TEST_F(DashboardBackendTest, renamedGroupKeepsItsViewAndDeletedGroupReleasesIt) {
  DashboardBackend backend(settings, folders, capabilities(), nullptr);
  backend.setProjectGroup(ProjectGroupType::FARM);
  backend.projectsFarmModel()->setItemValues({"North", "South"});
  QAbstractItemModel* north = backend.getProjectGroupFilterModel("North");
  QPointer<QObject> south(backend.getProjectGroupFilterModel("South"));

  backend.renameProjectGroup(ProjectGroupType::FARM, "North", "Upper");
  backend.deleteProjectGroup(ProjectGroupType::FARM, "South");

  // Asking for a view creates it when there is none, so only the equal pointer shows that the
  // renamed group kept its own. The has... checks below create nothing.
  EXPECT_EQ(backend.getProjectGroupFilterModel("Upper"), north);
  EXPECT_FALSE(backend.hasProjectGroupFilterModel("North"));
  EXPECT_FALSE(backend.hasProjectGroupFilterModel("South"));
  releaseDeferred();
  EXPECT_TRUE(south.isNull());
}

TEST_F(DashboardBackendTest, everyGroupListEditSavesTheOrder) {
  DashboardBackend backend(settings, folders, capabilities(), nullptr);
  // Reads the settings anew at each call, so each check sees what the edit just before it stored.
  const auto saved = [this] { return settings.getProjectGroupOrder(ProjectGroupType::FARM); };
  backend.appendProjectGroup(ProjectGroupType::FARM, "A");
  backend.appendProjectGroup(ProjectGroupType::FARM, "B");
  EXPECT_EQ(saved(), QStringList({"A", "B"}));
  // The existing value comes first and the new one second: "C" goes in directly after "A".
  backend.insertProjectGroup(ProjectGroupType::FARM, "A", "C");
  EXPECT_EQ(saved(), QStringList({"A", "C", "B"}));
  // Moves index 2 to index 0: A, C, B becomes B, A, C.
  backend.moveProjectGroup(ProjectGroupType::FARM, 2, 0);
  EXPECT_EQ(saved(), QStringList({"B", "A", "C"}));
  backend.renameProjectGroup(ProjectGroupType::FARM, "A", "A2");
  EXPECT_EQ(saved(), QStringList({"B", "A2", "C"}));
  backend.deleteProjectGroup(ProjectGroupType::FARM, "B");
  EXPECT_EQ(saved(), QStringList({"A2", "C"}));
}

TEST_F(DashboardBackendTest, groupTestsAndLookups) {
  DashboardBackend backend(settings, folders, capabilities(), nullptr);
  backend.projectsFarmModel()->setItemValues({"North"});
  backend.setProjects({cardInFarm("a", "1", "North")});

  EXPECT_TRUE(backend.projectGroupExists(ProjectGroupType::FARM, "North"));
  EXPECT_FALSE(backend.projectGroupExists(ProjectGroupType::NONE, "North"));
  EXPECT_FALSE(backend.projectGroupExists("North"));  // grouping is NONE
  EXPECT_TRUE(backend.hasProjectGroup("1", ProjectGroupType::FARM, "North"));
  EXPECT_TRUE(backend.projectSortOptionIconSource(ProjectSortOption::INVALID).isEmpty());
  // The six groupings have the values 0 to 5, so 6 is the first one out of range; it gives an
  // empty icon source.
  EXPECT_TRUE(backend.projectGroupIconSource(static_cast<ProjectGroupType>(6)).isEmpty());
  EXPECT_EQ(backend.projectGroups().size(), 6);
  EXPECT_EQ(backend.projectSortOptions().value(3), "Sort by name (reversed)");
}

TEST_F(DashboardBackendTest, retranslateRemakesDemoCardsAndMenus) {
  DashboardBackend backend(settings, folders, capabilities(), nullptr);
  QPointer<ProjectDemoItem> old = backend.projectsDemoModel()->items().first();
  QSignalSpy groups(&backend, &DashboardBackend::projectGroupsChanged);
  QSignalSpy sorts(&backend, &DashboardBackend::projectSortOptionsChanged);

  backend.retranslate();

  // Holds without delivering deferred deletes: the old demo cards are destroyed during
  // retranslate() itself, so pointers to them must not be kept across it.
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(backend.projectsDemoModel()->rowCount(), 2);
  EXPECT_EQ(groups.count(), 1);
  EXPECT_EQ(sorts.count(), 1);
  // No bucket in this build: the demo cards open nothing.
  EXPECT_TRUE(backend.projectsDemoModel()->items().first()->link().isEmpty());
}

TEST_F(DashboardBackendTest, onlyTheAgricultureEditionShowsTheNewProjectCard) {
  using application::testing::capabilitiesOf;
  DashboardBackend quillon(settings, folders,
                           capabilitiesOf(application::ProductId::VELMORAQUILLON), nullptr);
  // The new-project card is the model's invalid item, so its presence shows whether the edition
  // has the card.
  EXPECT_FALSE(quillon.projectsModel()->hasInvalidItem());
  DashboardBackend ostrel(settings, folders, capabilitiesOf(application::ProductId::VELMORAOSTREL),
                          nullptr);
  EXPECT_TRUE(ostrel.projectsModel()->hasInvalidItem());
}

TEST_F(DashboardBackendTest, collapsedFlagsAnnounceOnlyChanges) {
  DashboardBackend backend(settings, folders, capabilities(), nullptr);
  QSignalSpy demo(&backend, &DashboardBackend::demoCollapsedChanged);
  // False is the starting value, so this emits nothing; the single signal counted below comes from
  // the change to true.
  backend.setDemoCollapsed(false);
  backend.setDemoCollapsed(true);
  backend.setProjectsCollapsed(true);
  EXPECT_EQ(demo.count(), 1);
  EXPECT_TRUE(backend.demoCollapsed());
  EXPECT_FALSE(backend.ungroupedCollapsed());
}
