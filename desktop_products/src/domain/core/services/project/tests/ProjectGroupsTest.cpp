/*
 * Exercises the functions that keep named groups, such as farms and clients, in the store and let
 * a project refer to them by id. A group is found or created by name, its id is written into the
 * project, and the name is looked up again through that id, so a rename shows in the project
 * without a change to it. Failures come back as null ids, empty names, false or Result::FAILED.
 * The last test refuses writes to show that a store which cannot save is reported in the same way.
 */
#include "domain/core/services/project/ProjectGroups.h"

#include <gtest/gtest.h>

#include "domain/core/services/project/tests/StoreTestSupport.h"
#include "domain/storage/GroupRecords.h"
#include "testing/QtPrinters.h"

namespace projectService {
namespace {

using application::ProjectGroupType;
using application::Result;
using namespace globalDataService;

// NONE is left out because it names no group; it has a test of its own below.
const ProjectGroupType kKinds[] = {ProjectGroupType::FARM, ProjectGroupType::CLIENT,
                                   ProjectGroupType::COMPANY, ProjectGroupType::CROP_TYPE,
                                   ProjectGroupType::CROP_VARIETY};

class ProjectGroupsTest : public testing::StoreTest {
 protected:
  // Returns the project as loaded back from the store, not the local object. Tests load it again
  // after an update instead of relying on this pointer.
  std::shared_ptr<data::storage::Project> storedProject() {
    data::storage::Project project;
    project.setId(QUuid::createUuid());
    project.setName("Harbour");
    EXPECT_TRUE(store().saveProject(project));
    return store().loadProject(project.getId());
  }
};

TEST_F(ProjectGroupsTest, namesMatchExactlyCaseAndBlanksIncluded) {
  for (const ProjectGroupType kind : kKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The last argument plays no part in the match: the next call passes an empty one and must get
    // the same id.
    const QUuid north = getOrCreateGlobalPropertyData(&store(), kind, "North", {"ignored"});
    ASSERT_FALSE(north.isNull());
    EXPECT_EQ(getOrCreateGlobalPropertyData(&store(), kind, "North", {}), north);
    const QUuid lower = getOrCreateGlobalPropertyData(&store(), kind, "north", {});
    const QUuid blank = getOrCreateGlobalPropertyData(&store(), kind, " North", {});
    EXPECT_NE(lower, north);
    EXPECT_NE(blank, north);
    EXPECT_NE(blank, lower);
    QStringList names = listPropertyNames(&store(), kind);
    // Sorted so that the test does not depend on the order of the listing. A blank sorts before
    // capitals, and capitals before small letters.
    names.sort();
    EXPECT_EQ(names, (QStringList{" North", "North", "north"}));
    EXPECT_EQ(getIdByName(&store(), kind, "north"), lower);
    EXPECT_EQ(getIdByName(&store(), kind, "North "), QUuid());
    EXPECT_EQ(getNameById(&store(), kind, blank), " North");
    EXPECT_EQ(getNameById(&store(), kind, QUuid::createUuid()), QString());
  }
  // The kinds do not mix: three records of each.
  EXPECT_EQ(store().loadFarms().size(), 3U);
  EXPECT_EQ(store().loadCropVarieties().size(), 3U);
}

TEST_F(ProjectGroupsTest, noneAndUnknownKindsNameNoGroup) {
  for (const auto kind : {ProjectGroupType::NONE, static_cast<ProjectGroupType>(6)}) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(getOrCreateGlobalPropertyData(&store(), kind, "North", {}), QUuid());
    EXPECT_TRUE(listPropertyNames(&store(), kind).isEmpty());
    EXPECT_EQ(getIdByName(&store(), kind, "North"), QUuid());
    EXPECT_FALSE(removePropertyByName(&store(), kind, "North"));
    EXPECT_FALSE(updateProjectGroupProperty(&store(), kind, "North", "South"));
  }
  // Shows that none of the calls above fell back to a real kind and created "North" there.
  EXPECT_TRUE(store().loadFarms().empty());
  EXPECT_TRUE(store().loadClients().empty());
}

TEST_F(ProjectGroupsTest, aProjectRefersToItsGroupsById) {
  const auto project = storedProject();
  const QString id = project->getId().toString(QUuid::WithoutBraces);
  const QUuid farm = getOrCreateGlobalPropertyData(&store(), ProjectGroupType::FARM, "North", {});
  const QUuid client =
      getOrCreateGlobalPropertyData(&store(), ProjectGroupType::CLIENT, "Port", {});
  EXPECT_EQ(updateProjectProperty(&store(), id, ProjectGroupType::FARM, farm.toString()),
            Result::SUCCESS);
  EXPECT_EQ(updateProjectProperty(&store(), id, ProjectGroupType::CLIENT, client.toString()),
            Result::SUCCESS);

  // Loaded afresh, since the updates were made in the store by id and not on `project`.
  auto stored = store().loadProject(project->getId());
  EXPECT_EQ(getValueByProjectGroupType(stored, ProjectGroupType::FARM), farm);
  EXPECT_EQ(getValueByProjectGroupType(stored, ProjectGroupType::NONE), QUuid());
  EXPECT_EQ(getValueByProjectGroupType(nullptr, ProjectGroupType::FARM), QUuid());
  EXPECT_EQ(getGroupNameByType(&store(), *stored, ProjectGroupType::CLIENT), "Port");
  EXPECT_EQ(getGroupNameByType(&store(), *stored, ProjectGroupType::COMPANY), QString());

  // Renamed, the project needs no change; a taken name is not refused.
  getOrCreateGlobalPropertyData(&store(), ProjectGroupType::FARM, "South", {});
  // Farms North and South become two farms called South. The project still holds the id of the
  // former North and so shows the new name.
  EXPECT_TRUE(updateProjectGroupProperty(&store(), ProjectGroupType::FARM, "North", "South"));
  EXPECT_EQ(
      getGroupNameByType(&store(), *store().loadProject(project->getId()), ProjectGroupType::FARM),
      "South");
  EXPECT_EQ(listPropertyNames(&store(), ProjectGroupType::FARM), (QStringList{"South", "South"}));
  EXPECT_FALSE(updateProjectGroupProperty(&store(), ProjectGroupType::FARM, "North", "West"));

  // An empty value clears; NONE rewrites the record unchanged.
  EXPECT_EQ(updateProjectProperty(&store(), id, ProjectGroupType::CLIENT, ""), Result::SUCCESS);
  EXPECT_EQ(store().loadProject(project->getId())->getClient(), QUuid());
  // The id passed with NONE is not used, yet the call succeeds; the farm set earlier stays.
  EXPECT_EQ(updateProjectProperty(&store(), id, ProjectGroupType::NONE, farm.toString()),
            Result::SUCCESS);
  EXPECT_EQ(store().loadProject(project->getId())->getFarm(), farm);
  EXPECT_EQ(updateProjectProperty(&store(), QUuid::createUuid().toString(), ProjectGroupType::FARM,
                                  farm.toString()),
            Result::FAILED);

  // Removing the group leaves the project's id, which then names nothing.
  EXPECT_TRUE(removePropertyByName(&store(), ProjectGroupType::FARM, "South"));
  // One of the two Souths is left, so a removal takes a single record even when the name occurs
  // twice.
  EXPECT_EQ(listPropertyNames(&store(), ProjectGroupType::FARM).size(), 1);
  // Harbour is the project's name; the one client made here is Port, so nothing matches.
  EXPECT_FALSE(removePropertyByName(&store(), ProjectGroupType::CLIENT, "Harbour"));
}

TEST_F(ProjectGroupsTest, aStoreThatRefusesWritesGivesNoIdsAndFailures) {
  const auto project = storedProject();
  const QUuid farm = getOrCreateGlobalPropertyData(&store(), ProjectGroupType::FARM, "North", {});
  // Each of these saves a record back just as it is stored, which tries the write without altering
  // data.
  refuseWrites({[&] { return store().saveProject(*store().loadProject(project->getId())); },
                [&] { return store().saveFarm(*store().loadFarm(farm)); }});
  // A fatal assertion inside refuseWrites returns from that helper alone, so the test has to stop
  // itself here.
  if (HasFatalFailure()) return;

  // Finding an existing group needs no write and still works. Creating South does need one, and
  // gives a null id instead of an id with no record behind it.
  EXPECT_EQ(getOrCreateGlobalPropertyData(&store(), ProjectGroupType::FARM, "North", {}), farm);
  EXPECT_EQ(getOrCreateGlobalPropertyData(&store(), ProjectGroupType::FARM, "South", {}), QUuid());
  EXPECT_EQ(updateProjectProperty(&store(), project->getId().toString(), ProjectGroupType::FARM,
                                  farm.toString()),
            Result::FAILED);
  EXPECT_FALSE(updateProjectGroupProperty(&store(), ProjectGroupType::FARM, "North", "West"));
  EXPECT_FALSE(removePropertyByName(&store(), ProjectGroupType::FARM, "West"));
  // None of it reached the disk.
  restoreWrites();
  EXPECT_EQ(listPropertyNames(&store(), ProjectGroupType::FARM), QStringList{"North"});
  EXPECT_EQ(store().loadProject(project->getId())->getFarm(), QUuid());
}

}  // namespace
}  // namespace projectService
