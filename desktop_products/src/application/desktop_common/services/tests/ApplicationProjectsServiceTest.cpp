/*
 * Drives the projects service through its public calls and checks what they leave behind in the
 * store, on disk, on the page, the overlay and the map, and in the notices. The fixture supplies
 * the collaborators: useEdition chooses the edition, storeProject files a record without opening
 * it, and answer plays the user's reply to a question. Several tests walk a table of cases within
 * one fixture, so they clear the notices or close the project between cases. Where a closed
 * project must be gone, settle() comes first, since it is deleted later and not at once.
 */
#include "application/desktop_common/services/ApplicationProjectsService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

#include "application/desktop_common/services/tests/ProjectsServiceFixture.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/services/gps/GpsPositioner.h"
#include "domain/core/services/gps/testing/ScriptedPositionSource.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/dashboard/ProjectItem.h"
#include "domain/dashboard/services/DashboardBackend.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/GroupRecords.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace application::services::testing {
namespace {

using notification::Code;

// The dashboard has a backend only while its page is shown, so without one the list is empty
// instead of a null pointer being followed.
QStringList cardIds(Dashboard& dashboard) {
  QStringList ids;
  if (!dashboard.dashboardBackend()) return ids;
  for (const ProjectItem* card : dashboard.dashboardBackend()->projects()) ids << card->id();
  return ids;
}

// Needs the DASHBOARD page to be shown, as the backend is used unchecked. An id without a card
// gives an empty title.
QString cardTitle(Dashboard& dashboard, const QString& id) {
  for (const ProjectItem* card : dashboard.dashboardBackend()->projects()) {
    if (card->id() == id) return card->title();
  }
  return {};
}

// The lowest free number is taken, not the highest plus one: with 1 and 3 stored the new map is
// number 2. A stored number 0 does not count, and "unnamed MAP 1" takes the 1 just as well. The
// other edition uses another base name, so a stored "Unnamed map 1" leaves its number 1 free.
TEST_F(ProjectsServiceTest, newProjectsAreNumberedFromOneSkippingNamesTakenInAnyCase) {
  struct Case {
    ProductId edition;
    QStringList stored;
    QString expected;
  };
  const Case cases[] = {
      {ProductId::VELMORAQUILLON, {}, "Unnamed map 1"},
      {ProductId::VELMORAQUILLON, {"Unnamed map 0"}, "Unnamed map 1"},
      {ProductId::VELMORAQUILLON, {"unnamed MAP 1"}, "Unnamed map 2"},
      {ProductId::VELMORAQUILLON, {"Unnamed map 1", "Unnamed map 3"}, "Unnamed map 2"},
      {ProductId::VELMORAOSTREL, {"Unnamed map 1"}, "Unnamed project 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    // The store is emptied first, or names from the case before, its new project included, would
    // shift the numbers.
    for (const auto& existing : store().loadProjects()) store().removeProject(existing->getId());
    useEdition(c.edition);
    for (const QString& name : c.stored) storeProject(name);
    ASSERT_TRUE(service().createEmptyProject());
    ASSERT_NE(service().currentProject(), nullptr);
    EXPECT_EQ(service().currentProject()->projectName(), c.expected);
    service().closeCurrentProject();
  }
}

// A new project is complete when the call returns: owned by the service, announced once, shown on
// its page and already in the store without a separate save.
TEST_F(ProjectsServiceTest, aNewProjectIsOpenStoredAndInTheImportMode) {
  QSignalSpy changed(&service(), &ApplicationProjectsService::currentProjectChanged);
  ASSERT_TRUE(service().createEmptyProject());
  Project* project = service().currentProject();
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->parent(), &service());
  EXPECT_EQ(project->projectState(), ProjectState::IMPORT);
  EXPECT_EQ(project->identity().name, identity.name);  // the edition the service was made with
  EXPECT_EQ(pages().page(), ApplicationPage::PROJECT);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].value<Project*>(), project);
  ASSERT_NE(record(project->projectId()), nullptr);
  EXPECT_EQ(record(project->projectId())->getName(), "Unnamed map 1");
}

// Both the kind of group and the exact spelling must match. "home farm" finds no farm, and "Home
// farm" sought as a client finds none either, since only a farm was stored; the project is then
// made without a group instead of being refused.
TEST_F(ProjectsServiceTest, aNewProjectIsFiledUnderTheGroupNamedExactly) {
  useEdition(ProductId::VELMORAOSTREL);
  data::storage::Farm farm;
  farm.setId(QUuid::createUuid());
  farm.setName("Home farm");
  ASSERT_TRUE(store().saveFarm(farm));
  struct Case {
    ProjectGroupType type;
    QString value;
    QUuid expectedFarm;
  };
  const Case cases[] = {
      {ProjectGroupType::FARM, "Home farm", farm.getId()},
      {ProjectGroupType::FARM, "home farm", {}},
      {ProjectGroupType::CLIENT, "Home farm", {}},
      {ProjectGroupType::NONE, "Home farm", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.toStdString() + " as " + std::to_string(int(c.type)));
    ASSERT_TRUE(service().createEmptyProject(c.type, c.value));
    const QString id = service().currentProject()->projectId();
    service().closeCurrentProject();
    ASSERT_NE(record(id), nullptr);
    // A default-made QUuid is null, so the cases without a match expect a record that names no
    // farm.
    EXPECT_EQ(record(id)->getFarm(), c.expectedFarm);
    // Holds for the CLIENT case too: a name without a client record must not leave an identifier
    // behind.
    EXPECT_TRUE(record(id)->getClient().isNull());
  }
}

TEST_F(ProjectsServiceTest, noProjectWithoutAStorageFolder) {
  // A plain file stands where the path needs a folder, so nothing can be created below it,
  // whatever rights the user running the test has.
  QFile blocker(root() + "/file");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  settings().setStorageFolder(root() + "/file/store");
  EXPECT_FALSE(service().createEmptyProject());
  EXPECT_EQ(service().currentProject(), nullptr);
  EXPECT_EQ(noticesOf(Code::STORAGE_FOLDER_NOT_FOUND).size(), 1u);
}

// Whatever opens a project while another is open, the first one is closed
// and goes, rather than staying alive unseen.
TEST_F(ProjectsServiceTest, openingAProjectClosesTheOneOpenBefore) {
  useEdition(ProductId::VELMORAOSTREL);
  ASSERT_TRUE(service().createEmptyProject());
  // QPointer turns null when the project is destroyed, which shows that it was really deleted and
  // not just dropped by the service.
  QPointer<Project> first = service().currentProject();
  const QString firstId = first->projectId();
  // Made after the first project was opened, so it counts the change alone: first null for the
  // closing, then the new project. Listeners thus get a moment without a project between the two.
  QSignalSpy changed(&service(), &ApplicationProjectsService::currentProjectChanged);
  ASSERT_TRUE(service().createEmptyProject());
  settle();
  EXPECT_TRUE(first.isNull());
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed[0][0].value<Project*>(), nullptr);
  EXPECT_EQ(changed[1][0].value<Project*>(), service().currentProject());
  // Closing is not deleting: the object is gone while its record stays.
  EXPECT_NE(record(firstId), nullptr);
}

TEST_F(ProjectsServiceTest, closingLeavesThePageToTheCallerAndSwitchesTheMapAndOverlayOff) {
  useEdition(ProductId::VELMORAOSTREL);
  ASSERT_TRUE(service().createEmptyProject());
  Project* project = service().currentProject();
  // A new project starts in IMPORT, so it is taken to DEFAULT before it enters ANNOTATE, the mode
  // whose overlay and hover the closing has to switch off.
  project->setProjectState(ProjectState::DEFAULT);
  project->setProjectState(ProjectState::ANNOTATE);
  EXPECT_EQ(overlay().overlay(), application::WindowOverlay::ANNOTATION_ATTACHMENTS);
  EXPECT_TRUE(map().hoverEnabled());
  // The path is asked for while the project still gives its id. The folder is made by hand so that
  // there is something for the closing to remove.
  const QString tempFolder = folders().projectTempFolder(project->projectId());
  ASSERT_TRUE(QDir().mkpath(tempFolder));

  service().closeCurrentProject();
  EXPECT_EQ(service().currentProject(), nullptr);
  // Still PROJECT: a caller of closeCurrentProject has to choose the next page itself.
  EXPECT_EQ(pages().page(), ApplicationPage::PROJECT);
  EXPECT_EQ(overlay().overlay(), application::WindowOverlay::NONE);
  EXPECT_FALSE(map().hoverEnabled());
  EXPECT_FALSE(QFileInfo::exists(tempFolder));
}

// The scripted source counts starts and stops. Opening gives 1 and 0, replacing the project 2 and
// 1, closing 2 and 2, so the device is not left running once no project is open.
TEST_F(ProjectsServiceTest, theDevicePositionIsFollowedWhileAProjectIsOpen) {
  auto* source = new gps::testing::ScriptedPositionSource;  // the positioner takes it over
  GpsPositioner positioner(settings(), source);
  map().setPositioner(&positioner);
  useEdition(ProductId::VELMORAOSTREL);
  ASSERT_TRUE(service().createEmptyProject());
  EXPECT_EQ(source->starts, 1);
  EXPECT_EQ(source->stops, 0);
  // Another project in its place: stopped with the first, started again.
  ASSERT_TRUE(service().createEmptyProject());
  EXPECT_EQ(source->starts, 2);
  EXPECT_EQ(source->stops, 1);
  service().closeCurrentProject();
  EXPECT_EQ(source->stops, 2);
}

// Walks the ways a close request can end, by edition, state of the project, mode and wish for
// confirmation. In one edition an empty or processing map is deleted, in the other the project is
// closed and its record stays. The mode then decides between the dashboard and quitting, except
// that a request with nothing open quits even for PROJECT_ONLY.
TEST_F(ProjectsServiceTest, closeRequests) {
  enum Outcome {
    QUIT,
    DELETED_TO_DASHBOARD,
    DELETED_AND_QUIT,
    CLOSED_TO_DASHBOARD,
    CLOSED_AND_QUIT
  };
  struct Case {
    const char* what;
    ProductId edition;
    bool open;
    bool processing;
    ProjectCloseMode mode;
    bool confirm;
    Code question;  // NONE: no question, the outcome at once
    Outcome outcome;
  };
  const ProductId quillon = ProductId::VELMORAQUILLON;
  const ProductId ostrel = ProductId::VELMORAOSTREL;
  const ProjectCloseMode only = ProjectCloseMode::PROJECT_ONLY;
  const ProjectCloseMode andApp = ProjectCloseMode::PROJECT_AND_APPLICATION;
  // Asking for confirmation brings a question only when something would be lost: the empty ostrel
  // project closes at once though confirm is true. A processing quillon map is asked about as an
  // unsaved project, a processing ostrel one as a processing to cancel.
  const Case cases[] = {
      {"nothing open, project only", quillon, false, false, only, true, Code::NONE, QUIT},
      {"empty map, no question", quillon, true, false, only, false, Code::NONE,
       DELETED_TO_DASHBOARD},
      {"empty map with the application", quillon, true, false, andApp, false, Code::NONE,
       DELETED_AND_QUIT},
      {"empty map, asked", quillon, true, false, only, true, Code::CONFIRM_DISCARD_UNSAVED_PROJECT,
       DELETED_TO_DASHBOARD},
      {"processing map, asked", quillon, true, true, only, true,
       Code::CONFIRM_DISCARD_UNSAVED_PROJECT, DELETED_TO_DASHBOARD},
      {"empty project, no question", ostrel, true, false, only, false, Code::NONE,
       CLOSED_TO_DASHBOARD},
      {"empty project, asked", ostrel, true, false, andApp, true, Code::NONE, CLOSED_AND_QUIT},
      {"processing project, asked", ostrel, true, true, only, true, Code::CONFIRM_CANCEL_PROCESSING,
       CLOSED_TO_DASHBOARD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notices.clear();
    useEdition(c.edition);
    // Creating a project moves to the PROJECT page, so finding DASHBOARD at the end shows that the
    // service went back there.
    pages().setPage(ApplicationPage::DASHBOARD);
    QString id;
    if (c.open) {
      ASSERT_TRUE(service().createEmptyProject());
      service().currentProject()->setIsProcessing(c.processing);
      // Read now, because the project object can no longer be asked for its id after the close.
      id = service().currentProject()->projectId();
    }
    QSignalSpy quit(&service(), &ApplicationProjectsService::triggerQuitApplication);
    service().askCloseCurrentProject(c.mode, c.confirm);
    if (c.question != Code::NONE) {
      // The question alone must change nothing; closing waits for the YES below.
      EXPECT_NE(service().currentProject(), nullptr) << "closed before the answer";
      ASSERT_EQ(noticesOf(c.question).size(), 1u);
      answer(lastNotice(c.question), notification::YES);
    }
    EXPECT_EQ(service().currentProject(), nullptr);
    const bool quits =
        c.outcome == QUIT || c.outcome == DELETED_AND_QUIT || c.outcome == CLOSED_AND_QUIT;
    EXPECT_EQ(quit.count(), quits ? 1 : 0);
    if (c.open) {
      const bool deleted = c.outcome == DELETED_TO_DASHBOARD || c.outcome == DELETED_AND_QUIT;
      // One comparison covers both directions: the record must be missing after a deletion and
      // must still be there after a plain close.
      EXPECT_EQ(record(id) == nullptr, deleted);
      // When the application is asked to quit, the page shown meanwhile is left open by this test.
      if (!quits) {
        EXPECT_EQ(pages().page(), ApplicationPage::DASHBOARD);
      }
    }
  }
}

TEST_F(ProjectsServiceTest, decliningAQuestionKeepsTheProjectOpen) {
  ASSERT_TRUE(service().createEmptyProject());
  service().askCloseCurrentProject(ProjectCloseMode::PROJECT_ONLY, true);
  const NotificationData question = lastNotice(Code::CONFIRM_DISCARD_UNSAVED_PROJECT);
  // The question carries no callback for NO, so declining runs no code and the project simply
  // stays as it was.
  EXPECT_EQ(question.callbacks.count(notification::NO), 0u);
  EXPECT_NE(service().currentProject(), nullptr);
  EXPECT_EQ(pages().page(), ApplicationPage::PROJECT);
}

// exitCurrentMode returns true when Escape was used up by a mode, and false when there was none to
// leave. In DEFAULT and IMPORT the result is false and the user is asked about closing instead.
// From the calculator one press leads back to INDEX, not to DEFAULT.
TEST_F(ProjectsServiceTest, escapeLeavesAModeOrAsksToClose) {
  struct Case {
    ProductId edition;
    // States entered in turn after the project is made; Escape acts on the last one.
    std::vector<ProjectState> path;
    bool busy;
    bool left;
    ProjectState after;
  };
  const ProductId quillon = ProductId::VELMORAQUILLON;
  const Case cases[] = {
      {quillon, {ProjectState::DEFAULT, ProjectState::COMPARE}, false, true, ProjectState::DEFAULT},
      {quillon, {ProjectState::DEFAULT}, false, false, ProjectState::DEFAULT},
      {quillon, {ProjectState::IMPORT}, false, false, ProjectState::IMPORT},
      {quillon, {ProjectState::DEFAULT, ProjectState::INDEX_CALCULATOR}, false, true,
       ProjectState::INDEX},
      // A calculation under way keeps the calculator open.
      {quillon, {ProjectState::DEFAULT, ProjectState::INDEX_CALCULATOR}, true, true,
       ProjectState::INDEX_CALCULATOR},
  };
  // Without an open project there is no mode to leave and nobody to ask.
  EXPECT_FALSE(service().exitCurrentMode());
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.path.back()));
    SCOPED_TRACE(c.busy ? "busy" : "idle");
    notices.clear();
    useEdition(c.edition);
    ASSERT_TRUE(service().createEmptyProject());
    for (ProjectState state : c.path) service().currentProject()->setProjectState(state);
    // Declared outside the block so that the handle is still held while Escape is tried.
    std::shared_ptr<BusyStateHandle> work;
    if (c.busy) {
      work = busy().createNewBusyStateHandle();
      QSignalSpy busyChanged(&busy(), &BusyStateController::isBusyChanged);
      work->setBusyState(BusyStateController::BUSY);
      // wait() sees only signals that come after it has started, so the test counts on the busy
      // state being announced from the event loop; it gives up after five seconds.
      ASSERT_TRUE(busyChanged.wait(5000));
      ASSERT_TRUE(busy().isBusy());
    }
    // The busy calculator also returns true: the key counts as handled although the mode stays, so
    // no question about closing appears.
    EXPECT_EQ(service().exitCurrentMode(), c.left);
    // Given back before the project is closed, so the busy state does not reach into the next
    // case.
    work.reset();
    ASSERT_NE(service().currentProject(), nullptr);
    EXPECT_EQ(service().currentProject()->projectState(), c.after);
    // Staying in the home mode asks to close the (empty) map.
    EXPECT_EQ(noticesOf(Code::CONFIRM_DISCARD_UNSAVED_PROJECT).size(), c.left ? 0u : 1u);
    service().closeCurrentProject();
  }
}

// The open project is changed only when the id is its own; any other id
// changes the stored record it names.
TEST_F(ProjectsServiceTest, renamingAndDescribingChangeTheProjectTheIdNames) {
  // What differs between renaming and describing: the call, how to read the value from the record
  // and from the open project, and the notice on failure. The steps below then run unchanged for
  // both.
  struct Operation {
    const char* what;
    std::function<bool(ApplicationProjectsService&, QString, QString, QString)> change;
    std::function<QString(const data::storage::Project&)> stored;
    std::function<QString(const Project&)> open;
    Code failure;
  };
  const Operation operations[] = {
      {"rename",
       [](ApplicationProjectsService& s, QString id, QString from, QString to) {
         return s.renameProject(id, from, to);
       },
       [](const data::storage::Project& r) { return r.getName(); },
       [](const Project& p) { return p.projectName(); }, Code::PROJECT_RENAME_FAILED},
      {"describe",
       [](ApplicationProjectsService& s, QString id, QString from, QString to) {
         return s.setProjectDescription(id, from, to);
       },
       [](const data::storage::Project& r) { return r.getDescription(); },
       [](const Project& p) { return p.projectDescription(); },
       Code::PROJECT_SET_DESCRIPTION_FAILED},
  };
  useEdition(ProductId::VELMORAOSTREL);
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.what);
    notices.clear();
    const QString other = storeProject("Other");
    // Cards exist only while the dashboard page is shown, and the title check below needs one.
    pages().setPage(ApplicationPage::DASHBOARD);
    // The old value is not compared with the record: its name is "Other", yet "before" is
    // accepted. It serves to notice an unchanged value and to word the failure notice.
    ASSERT_TRUE(op.change(service(), other, "before", "Stored change"));
    EXPECT_EQ(op.stored(*record(other)), "Stored change");
    if (std::string(op.what) == "rename") {
      EXPECT_EQ(cardTitle(dashboard(), other), "Stored change");
    }

    ASSERT_TRUE(service().createEmptyProject());
    Project* open = service().currentProject();
    const QString openBefore = op.open(*open);
    // A project is open now, but the id names the other one, so the open project must keep the
    // value noted just before.
    ASSERT_TRUE(op.change(service(), other, "Stored change", "While open"));
    EXPECT_EQ(op.stored(*record(other)), "While open");
    EXPECT_EQ(op.open(*open), openBefore);

    ASSERT_TRUE(op.change(service(), open->projectId(), openBefore, "Own change"));
    EXPECT_EQ(op.open(*open), "Own change");
    // The change to the open project reaches its record at once, without closing it.
    EXPECT_EQ(op.stored(*record(open->projectId())), "Own change");

    // The counter shows that a refused change does not even write the same value again. An
    // unchanged name and an empty id are refused silently, unlike the missing record further down.
    const int writes = store().writes();
    EXPECT_FALSE(op.change(service(), other, "Same", "Same"));
    EXPECT_FALSE(op.change(service(), QString(), "a", "b"));
    EXPECT_EQ(store().writes(), writes);
    EXPECT_TRUE(notices.empty());

    // A well-formed id that no record has, so the failure comes from the lookup and not from the
    // form of the id.
    const QString missing = QUuid::createUuid().toString(QUuid::WithoutBraces);
    EXPECT_FALSE(op.change(service(), missing, "<b>old</b>", "new"));
    ASSERT_EQ(noticesOf(op.failure).size(), 1u);
    const QString message = lastNotice(op.failure).message;
    EXPECT_TRUE(message.contains("new")) << message.toStdString();
    // The old name is shown as written, not as markup.
    if (op.failure == Code::PROJECT_RENAME_FAILED) {
      EXPECT_TRUE(message.contains("&lt;b&gt;old&lt;/b&gt;")) << message.toStdString();
    }
    service().closeCurrentProject();
  }
}

// The id names the project to leave out of the search: Harbour does not clash with itself. An
// empty id leaves nobody out, so the same name then counts as taken.
TEST_F(ProjectsServiceTest, aNameExistsWhenAnotherProjectHasItInAnyCase) {
  const QString harbour = storeProject("Harbour");
  storeProject("Beach");
  EXPECT_FALSE(service().projectNameExists("harbour", harbour));
  EXPECT_TRUE(service().projectNameExists("BEACH", harbour));
  EXPECT_TRUE(service().projectNameExists("Harbour", QString()));
  EXPECT_FALSE(service().projectNameExists("Dune", harbour));
}

// A service reads and writes only the store it was given: a second one, on a
// store of its own, names its new project as if nothing were stored, cannot
// change a project the first one holds, and each store keeps what its own
// service made.
TEST_F(ProjectsServiceTest, servicesWithStoresOfTheirOwnNeverSeeEachOthersRecords) {
  useEdition(ProductId::VELMORAOSTREL);
  const QString harbour = storeProject("Harbour");

  // A second store in a folder of its own, next to the one the fixture uses.
  auto* ownStore = new json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(ownStore->openStorage(root() + "/OtherDB"));
  core::DataStorageManager ownStorage;
  ownStorage.setupStorage(ownStore);
  // The collaborators are declared before the service that refers to them, so they are destroyed
  // after it, as the service requires.
  application::testing::MemorySettings ownSettings;
  LocalizationService localization{application::testing::testEditionName()};
  NotificationService ownNotices;
  application::mixpanel::testing::MixpanelEventRecorder ownUsageEvents;
  Dashboard ownDashboard(localization, ownSettings, ownStorage, ownNotices, ownUsageEvents,
                         capabilities(), nullptr);
  ApplicationPageService ownPages(&ownDashboard);
  MapService ownMap(ownSettings);
  OverlayController ownOverlay;
  BusyStateController ownBusy(0, nullptr);
  ProgressService ownProgress;
  const LayerService ownLayers;
  // The application may be null; this test needs neither a configuration nor a QML engine.
  ApplicationProjectsService other(nullptr, &ownDashboard, &ownBusy, &ownOverlay, &ownMap, ownPages,
                                   ownSettings, ownStorage, ownLayers, ownProgress, ownNotices,
                                   ownUsageEvents, capabilities(), identity);

  ASSERT_TRUE(service().createEmptyProject());
  ASSERT_TRUE(other.createEmptyProject());
  ASSERT_NE(other.currentProject(), nullptr);
  const QString first = service().currentProject()->projectId();
  const QString second = other.currentProject()->projectId();
  EXPECT_EQ(service().currentProject()->projectName(), "Unnamed project 1");
  EXPECT_EQ(other.currentProject()->projectName(), "Unnamed project 1");

  EXPECT_TRUE(service().projectNameExists("harbour", QString()));
  EXPECT_FALSE(other.projectNameExists("harbour", QString()));
  // Harbour is in the fixture's store alone, so for this service the id names no record and the
  // call fails.
  EXPECT_FALSE(other.renameProject(harbour, "Harbour", "Taken over"));
  EXPECT_EQ(record(harbour)->getName(), "Harbour");
  // Both open projects have the same name, so only the id and the store tell them apart; the next
  // line checks that the first one kept its name.
  ASSERT_TRUE(other.renameProject(second, "Unnamed project 1", "Second"));
  EXPECT_EQ(service().currentProject()->projectName(), "Unnamed project 1");

  // Sorted, because the comparison is about which records a store holds and not about the order in
  // which they are loaded.
  const auto ids = [](const std::vector<std::shared_ptr<data::storage::Project>>& records) {
    QStringList found;
    for (const auto& r : records) found << r->getId().toString(QUuid::WithoutBraces);
    found.sort();
    return found;
  };
  QStringList expected{harbour, first};
  expected.sort();
  EXPECT_EQ(ids(store().loadProjects()), expected);
  EXPECT_EQ(ids(ownStore->loadProjects()), QStringList{second});
  EXPECT_EQ(ownStore->loadProject(QUuid(second))->getName(), "Second");

  other.closeCurrentProject();
  service().closeCurrentProject();
  // Closed projects are deleted later; letting that happen now keeps it before the end of the
  // local collaborators.
  settle();
}

TEST_F(ProjectsServiceTest, aStoredProjectIsDeletedAfterYesWithItsCard) {
  const QString id = storeProject("Harbour", {"harbour.tif"});
  // An empty file is enough: the deletion goes by the layer's file name, not by the contents.
  QFile raster(data() + "harbour.tif");
  ASSERT_TRUE(raster.open(QIODevice::WriteOnly));
  raster.close();
  pages().setPage(ApplicationPage::DASHBOARD);
  ASSERT_TRUE(cardIds(dashboard()).contains(id));

  service().askDeleteProject(id, "Harbour <1>");
  const NotificationData question = lastNotice(Code::CONFIRM_DELETE_PROJECT);
  // The name is escaped before it goes into the message, so <1> is shown as text instead of being
  // taken for markup.
  EXPECT_TRUE(question.message.contains("Harbour &lt;1&gt;")) << question.message.toStdString();
  // Asking deletes nothing yet; the record goes with the YES.
  EXPECT_NE(record(id), nullptr);
  answer(question, notification::YES);
  EXPECT_EQ(record(id), nullptr);
  EXPECT_FALSE(QFileInfo::exists(data() + "harbour.tif"));
  EXPECT_FALSE(cardIds(dashboard()).contains(id));
  EXPECT_TRUE(noticesOf(Code::CANNOT_DELETE_PROJECT_FILES).empty());
}

TEST_F(ProjectsServiceTest, filesThatStayAreListedAndTheCardGoes) {
  // A folder where the layer's data file should be: no file deletion removes it.
  const QString id = storeProject("Harbour", {"stuck.tif"});
  ASSERT_TRUE(QDir().mkpath(data() + "stuck.tif"));
  pages().setPage(ApplicationPage::DASHBOARD);
  // Called directly, so no confirmation comes in between.
  service().deleteProject(id, "Harbour");
  // One notice names what was left. The card goes all the same, since the project can no longer be
  // opened once its records are deleted.
  ASSERT_EQ(noticesOf(Code::CANNOT_DELETE_PROJECT_FILES).size(), 1u);
  EXPECT_TRUE(lastNotice(Code::CANNOT_DELETE_PROJECT_FILES).message.contains("stuck.tif"));
  EXPECT_FALSE(cardIds(dashboard()).contains(id));
}

// A legacy project's folder goes only when it holds that project alone: the
// folder of a project file may be the user's own, with other work in it.
TEST_F(ProjectsServiceTest, aLegacyFolderIsDeletedOnlyWhenItHoldsTheProjectAlone) {
  struct Case {
    const char* what;
    // Written beside Field.qln. Its name decides the outcome: Field.qln.lock belongs to the
    // project, while thesis.docx and Other.qln do not.
    QString extraFile;  // empty: none
    bool deleted;
  };
  const Case cases[] = {
      {"the project alone", {}, true},
      {"a lock file beside it", "Field.qln.lock", true},
      {"the user's own file beside it", "thesis.docx", false},
      {"another project beside it", "Other.qln", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notices.clear();
    const QString folder = root() + "/legacy/" + c.what;
    // Data and Log are part of a legacy project, so their presence does not keep the folder from
    // being deleted.
    ASSERT_TRUE(QDir().mkpath(folder + "/Data"));
    ASSERT_TRUE(QDir().mkpath(folder + "/Log"));
    writeJson(folder + "/Field.qln", {{"version", 15}, {"name", "Field"}});
    if (!c.extraFile.isEmpty()) writeJson(folder + "/" + c.extraFile, {});

    // For a legacy project the path of its file takes the place of the record identifier.
    service().deleteProject(folder + "/Field.qln", "Field");
    EXPECT_EQ(!QFileInfo::exists(folder), c.deleted);
    EXPECT_EQ(noticesOf(Code::CANNOT_DELETE_PROJECT).size(), c.deleted ? 0u : 1u);
    // A refusal must come before anything is removed: the project file and the foreign file are
    // both still there, and the notice names the project.
    if (!c.deleted) {
      EXPECT_TRUE(QFileInfo::exists(folder + "/Field.qln"));
      EXPECT_TRUE(QFileInfo::exists(folder + "/" + c.extraFile));
      EXPECT_TRUE(lastNotice(Code::CANNOT_DELETE_PROJECT).message.contains("Field"));
    }
  }
}

TEST_F(ProjectsServiceTest, aDeletionAskedForByTheOpenProjectClosesItFirst) {
  useEdition(ProductId::VELMORAOSTREL);
  ASSERT_TRUE(service().createEmptyProject());
  QPointer<Project> project = service().currentProject();
  const QString id = project->projectId();
  // The project itself asks to be deleted while the service still owns it, so it has to survive
  // its own signal; it is destroyed later, which is why settle() follows.
  emit project->triggerDeleteProject(false);
  settle();
  EXPECT_TRUE(project.isNull());
  EXPECT_EQ(service().currentProject(), nullptr);
  EXPECT_EQ(record(id), nullptr);
  EXPECT_EQ(pages().page(), ApplicationPage::DASHBOARD);
}

// The project menu asks about the open project: its files go only after it
// is closed, and the start page follows.
TEST_F(ProjectsServiceTest, deletingTheOpenProjectAfterYesClosesItFirst) {
  useEdition(ProductId::VELMORAOSTREL);
  ASSERT_TRUE(service().createEmptyProject());
  QPointer<Project> project = service().currentProject();
  const QString id = project->projectId();
  ASSERT_NE(record(id), nullptr);
  // The id is the open project's own, which sends the deletion through closing it and showing the
  // dashboard, unlike the deletion of a project that is only stored.
  service().askDeleteProject(id, project->projectName());
  answer(lastNotice(Code::CONFIRM_DELETE_PROJECT), notification::YES);
  settle();
  EXPECT_TRUE(project.isNull());
  EXPECT_EQ(service().currentProject(), nullptr);
  EXPECT_EQ(record(id), nullptr);
  EXPECT_EQ(pages().page(), ApplicationPage::DASHBOARD);
}

TEST_F(ProjectsServiceTest, theOpenProjectsStoreFailuresBecomeNotices) {
  useEdition(ProductId::VELMORAOSTREL);
  ASSERT_TRUE(service().createEmptyProject());
  Project* project = service().currentProject();
  // Gives the save failure a name to show; the other three signals bring their own argument.
  project->setProjectName("Harbour");
  notices.clear();
  // The signals are emitted by hand, so only the way from the project to a notice is tested and no
  // store has to fail.
  emit project->onStoreProjectFailed();
  emit project->onStoreBoundaryFailed("Field");
  emit project->onStoreLayerFaield("Ortho");
  emit project->onLayerRemoveFromStorageFailed("Index");
  struct Expected {
    Code code;
    QString argument;
  };
  const Expected expected[] = {{Code::FAILED_SAVE_PROJECT, "Harbour"},
                               {Code::FAILED_SAVE_BOUNDARY, "Field"},
                               {Code::FAILED_SAVE_LAYER, "Ortho"},
                               {Code::CANNOT_DELETE_ITEM, "Index"}};
  // Stops the test on another count, since the loop uses the same index for both lists.
  ASSERT_EQ(notices.size(), 4u);
  for (std::size_t i = 0; i < notices.size(); ++i) {
    EXPECT_EQ(notices[i].code, expected[i].code);
    EXPECT_EQ(notices[i].type, notification::Type::ERROR);
    EXPECT_TRUE(notices[i].message.contains(expected[i].argument))
        << notices[i].message.toStdString();
  }
  // A closed project, not yet deleted, no longer speaks to the service.
  service().closeCurrentProject();
  notices.clear();
  // The pointer is still valid because the closed project waits for the event loop to delete it,
  // and nothing has let the loop run since.
  emit project->onStoreProjectFailed();
  emit project->triggerDeleteProject(false);
  EXPECT_TRUE(notices.empty());
}

// After a cut-off run the marker is cleared in every case, and only a
// project without any finished layer is offered for deletion.
TEST_F(ProjectsServiceTest, aCutOffProjectIsOfferedForDeletionOnlyWithoutFinishedLayers) {
  // Shared by the cases; missing.tif is never created, so a layer that names it counts as
  // unfinished.
  QFile finished(data() + "done.tif");
  ASSERT_TRUE(finished.open(QIODevice::WriteOnly));
  finished.close();
  struct Case {
    const char* what;
    QStringList layerFiles;
    bool stored;
    bool offered;
  };
  // One finished layer is enough to keep the project, even beside an unfinished one. A marker
  // whose record is gone brings no offer, as there is nothing to delete.
  const Case cases[] = {
      {"no layer", {}, true, true},
      {"a layer whose file never came", {"missing.tif"}, true, true},
      {"a finished layer", {"missing.tif", "done.tif"}, true, false},
      {"no record", {}, false, false},
  };
  ApplicationSettings& stored = settings();
  // No marker has been set yet, so the call must pass without a notice.
  service().deleteEmptyOrIncompleteProject();
  EXPECT_TRUE(notices.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notices.clear();
    const QString id = c.stored ? storeProject("Cut off", c.layerFiles)
                                : QUuid::createUuid().toString(QUuid::WithoutBraces);
    stored.setLastLoadingProject(id);
    service().deleteEmptyOrIncompleteProject();
    // Cleared before the user has answered, so the same project is not offered again at the next
    // start.
    EXPECT_TRUE(stored.getLastLoadingProject().isEmpty());
    EXPECT_EQ(noticesOf(Code::PROJECT_CREATION_FAILED_EXPORT_LOGS).size(), c.offered ? 1u : 0u);
    if (c.offered) {
      const NotificationData notice = lastNotice(Code::PROJECT_CREATION_FAILED_EXPORT_LOGS);
      EXPECT_TRUE(notice.message.contains("Cut off"));
      // NO refuses the export of the logs, not the deletion: the record goes either way.
      answer(notice, notification::NO);
      EXPECT_EQ(record(id), nullptr);
    } else if (c.stored) {
      EXPECT_NE(record(id), nullptr);
      // Not offering is not enough; the data file of the finished layer must be untouched too.
      EXPECT_TRUE(QFileInfo::exists(data() + "done.tif"));
    }
  }
}

TEST_F(ProjectsServiceTest, exportingTheLogsOfACutOffProjectDeletesItWhenTheDialogIsCancelled) {
  const QString id = storeProject("Cut off");
  settings().setLastLoadingProject(id);
  service().deleteEmptyOrIncompleteProject();
  answer(lastNotice(Code::PROJECT_CREATION_FAILED_EXPORT_LOGS), notification::YES);
  EXPECT_EQ(overlay().dialog(), OverlayControllerDialog::FILE_DIALOG);
  // The logs are still needed while the user chooses a folder, so the deletion waits for the
  // dialog's response.
  EXPECT_NE(record(id), nullptr);
  // A response without a file stands for a cancelled dialog. No logs are copied then, but the
  // project is deleted as if a folder had been chosen.
  emit overlay().sendFileDialogResponse();
  EXPECT_EQ(record(id), nullptr);
}

}  // namespace
}  // namespace application::services::testing
