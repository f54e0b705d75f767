/*
 * Runs a Dashboard on the storage, settings and notification service that the fixture gives it,
 * and compares the cards and group lists on the page with the records in the store. Tests usually
 * write projects and groups first and then call initializeDashboardBackend(), since that call
 * reads the store into cards; a store change made after it leaves the page stale, which two of the
 * deletion tests use on purpose. Confirmation notices are answered inside the signal that raises
 * them, so a group deletion has finished when its call returns. The remaining tests follow the
 * camera parameters file, the licence list and the usage events, which depend on the sidebar or on
 * files under root().
 */
#include "domain/dashboard/services/Dashboard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>

#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/models/licenses/ThirdPartyLicenseModel.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/ProjectGroups.h"
#include "domain/core/services/project/tests/StoreTestSupport.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/GroupRecords.h"
#include "domain/storage/Layer.h"
#include "testing/QtPrinters.h"

using application::ProjectGroupType;
using application::ProjectVersion;
using Page = DashboardSidebarController::Page;

namespace {

// Holds copies of the two compared fields, so a test can read them after the call that raised the
// notice has returned.
struct Notice {
  notification::Code code;
  QString message;
};

// The message of an ERROR notice of `code` composed by `notices` for
// `count` items.
QString errorMessage(const NotificationService& notices, notification::Code code, int count,
                     const QString& name) {
  // Composing through the same service keeps the expected text in step with its wording for that
  // count. arg() then puts the group's name in the place marker the composed message still
  // carries.
  return notices.composeNotification(notification::Type::ERROR, code, count).message.arg(name);
}

// Members are constructed in declaration order and before SetUp() runs, so `localization`,
// `m_notices` and `usageEvents` must stay above `dashboard`, which is built from them. They are
// also destroyed after it.
class DashboardTest : public projectService::testing::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Notices are recorded from here on; one raised while the members were being constructed would
    // not be in `notices`.
    QObject::connect(&m_notices, &NotificationService::notificationChanged, &m_context,
                     [this](const NotificationDataPtr& notice) {
                       // Recorded before the callback runs, because the callback can raise a
                       // further notice from within this one. That order puts the question at
                       // notices[0] and the outcome of the deletion at notices[1].
                       notices.push_back({notice->code, notice->message});
                       // Error notices may carry no YES callback, and at() throws for a missing
                       // key, so they are only recorded.
                       if (answerYes && notice->callbacks.count(notification::YES)) {
                         notice->callbacks.at(notification::YES)();
                       }
                     });
  }

  // A stored project; its one layer names a data file that exists unless
  // `missingLayerFile`.
  QString storeProject(const QString& name, int version, const QUuid& farm = {},
                       bool missingLayerFile = false) {
    data::storage::Layer layer;
    layer.setId(QUuid::createUuid());
    layer.setType(application::LayerType::IMAGE);
    layer.setFileName(name + ".tif");
    EXPECT_TRUE(store().saveLayer(layer));
    // Opening for writing is enough to create the file, which stays empty. Without it the
    // project's card reports unavailable data items.
    if (!missingLayerFile) {
      QFile file(folders().dataFolder() + "/" + name + ".tif");
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    data::storage::Project project;
    project.setId(QUuid::createUuid());
    project.setName(name);
    // Size and annotation count follow from the version: version 20 stores a field size of 200.0
    // and 20 annotations.
    project.setFieldSize(version * 10.0);
    project.setNumberOfAnnotations(version);
    project.addLayer(layer.getId());
    project.setFarm(farm);
    // The stored version decides whether the card counts as supported, so tests pick it at the
    // edges of the supported range.
    project.metaData().setVersion(version);
    EXPECT_TRUE(store().saveProject(project));
    return project.getId().toString(QUuid::WithoutBraces);
  }

  // Needs a backend, since dashboardBackend() is null before initialization and after leaving the
  // dashboard. Returns the first card with exactly this title, or null. It searches anew on each
  // call, so a check after a refill reads the current list.
  const ProjectItem* cardNamed(const QString& name) const {
    for (const ProjectItem* item : dashboard.dashboardBackend()->projects()) {
      if (item->title() == name) return item;
    }
    return nullptr;
  }

  QString writeCameraFile(const QString& name, const QByteArray& content) {
    const QString path = root() + "/" + name;
    QFile file(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns one. The file is flushed and closed when `file` leaves
    // scope, before the caller uses the path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }

  QObject m_context;
  LocalizationService localization{application::testing::testEditionName()};
  NotificationService m_notices;
  application::mixpanel::testing::MixpanelEventRecorder
      usageEvents;  // where the sidebars record their usage
  Dashboard dashboard{localization, settings(),  core::DataStorageManager::instance(),
                      m_notices,    usageEvents, capabilities(),
                      nullptr};
  std::vector<Notice> notices;
  // When false, a question is recorded but left unanswered, as if the user had not confirmed.
  bool answerYes = true;
};

}  // namespace

// An empty store still announces one fill, with an empty list of names, so a listener can tell
// that loading is over.
TEST_F(DashboardTest, anEmptyStoreFillsNoCards) {
  QSignalSpy filled(&dashboard, &Dashboard::projectModelFilled);
  dashboard.initializeDashboardBackend();
  ASSERT_EQ(filled.count(), 1);
  EXPECT_TRUE(filled.first().first().toStringList().isEmpty());
  EXPECT_TRUE(dashboard.dashboardBackend()->projects().isEmpty());
}

TEST_F(DashboardTest, storedProjectsBecomeCards) {
  const QUuid north = globalDataService::getOrCreateGlobalPropertyData(
      &store(), ProjectGroupType::FARM, "North", {});
  const QUuid gone = globalDataService::getOrCreateGlobalPropertyData(
      &store(), ProjectGroupType::FARM, "Gone", {});
  // Removed before "Beach" is stored with its id, so that project refers to a farm that no longer
  // exists. Its card must show no farm, and the farm list must not offer the name.
  ASSERT_TRUE(globalDataService::removePropertyByName(&store(), ProjectGroupType::FARM, "Gone"));
  storeProject("Harbour", 0, north);
  storeProject("Beach", 1, gone);
  storeProject("Cliff", 20, {}, true);
  storeProject("Dune", 21);

  dashboard.initializeDashboardBackend();

  // The versions sit on both sides of each limit: 0 and 21 are unsupported, 1 and 20 supported. A
  // missing layer file marks only "Cliff" as unavailable and does not affect whether its version
  // is supported.
  struct Expected {
    const char* name;
    bool supported;
    bool unavailable;
    const char* farm;
  };
  for (const Expected& e : {Expected{"Harbour", false, false, "North"},
                            Expected{"Beach", true, false, ""},
                            Expected{"Cliff", true, true, ""}, Expected{"Dune", false, false, ""}}) {
    SCOPED_TRACE(e.name);
    const ProjectItem* item = cardNamed(e.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->isSupportedVersion(), e.supported);
    EXPECT_EQ(item->hasUnavailableDataItems(), e.unavailable);
    EXPECT_EQ(item->farm(), e.farm);
    EXPECT_EQ(item->projectType(), application::ProjectType::STORAGE_DOCUMENT);
  }
  EXPECT_EQ(dashboard.dashboardBackend()->projectsFarmModel()->values(), QStringList({"North"}));
}

TEST_F(DashboardTest, namesAreAnnouncedWithoutABackendAndABackendIsFilledOnce) {
  storeProject("Harbour", 20);
  QSignalSpy filled(&dashboard, &Dashboard::projectModelFilled);
  // No backend exists yet, so there are no cards to fill, but the names are still announced, in
  // lower case.
  dashboard.fillProjectModel();
  // takeFirst() also removes the entry from the spy, so the later count of 1 covers only the fills
  // made after this point.
  EXPECT_EQ(filled.takeFirst().first().toStringList(), QStringList({"harbour"}));

  dashboard.initializeFromApplicationPage(application::ApplicationPage::DASHBOARD);
  DashboardBackend* backend = dashboard.dashboardBackend();
  // A second initialization keeps the same backend and does not read the store again: the one fill
  // counted below came from entering the dashboard page.
  dashboard.initializeDashboardBackend();
  EXPECT_EQ(dashboard.dashboardBackend(), backend);
  EXPECT_EQ(filled.count(), 1);

  // Created after the backend exists, so it counts only the change to null that leaving for the
  // login page causes.
  QSignalSpy changed(&dashboard, &Dashboard::dashboardBackendChanged);
  dashboard.initializeFromApplicationPage(application::ApplicationPage::LOGIN);
  EXPECT_EQ(dashboard.dashboardBackend(), nullptr);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(DashboardTest, assigningAGroupStoresItAndShowsIt) {
  const QString id = storeProject("Harbour", 20);
  dashboard.initializeDashboardBackend();

  dashboard.setProjectGroup(id, ProjectGroupType::FARM, "North");
  // The card changes at once, without a refill; the check after fillProjectModel() then proves
  // that the store has the group as well.
  EXPECT_EQ(cardNamed("Harbour")->farm(), "North");
  dashboard.fillProjectModel();  // read back from the store
  EXPECT_EQ(cardNamed("Harbour")->farm(), "North");

  // An empty name takes the project out of its group, in the store as well as on the card.
  dashboard.setProjectGroup(id, ProjectGroupType::FARM, "");
  dashboard.fillProjectModel();
  EXPECT_TRUE(cardNamed("Harbour")->farm().isEmpty());
}

TEST_F(DashboardTest, aFailedDetachKeepsTheGroupAndCountsTheFailures) {
  const QUuid north = globalDataService::getOrCreateGlobalPropertyData(
      &store(), ProjectGroupType::FARM, "North", {});
  storeProject("One", 20, north);
  storeProject("Two", 20, north);
  const QString three = storeProject("Three", 20, north);
  dashboard.initializeDashboardBackend();
  // The card was filled before the record went, so the page still lists "Three" under "North"
  // while the store can no longer update it. Detaching then succeeds for two projects and fails
  // for one, which is the count of 1 expected in the error text.
  ASSERT_TRUE(store().removeProject(QUuid(three)));  // its record can no longer change

  dashboard.deleteProjectGroup(ProjectGroupType::FARM, "North");

  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].code, notification::Code::CONFIRM_DELETE_PROJECT_FARM);
  EXPECT_EQ(notices[1].code, notification::Code::PROJECT_DELETE_FARM_FAILED);
  // The error prefix goes before the composed text.
  EXPECT_TRUE(notices[1].message.endsWith(
      errorMessage(m_notices, notification::Code::PROJECT_DELETE_FARM_FAILED, 1, "North")))
      << notices[1].message.toStdString();
  // Projects already detached stay detached when another one fails. The group itself is kept in
  // the store and on the page, because "Three" still shows it.
  EXPECT_TRUE(cardNamed("One")->farm().isEmpty());
  EXPECT_TRUE(cardNamed("Two")->farm().isEmpty());
  EXPECT_EQ(cardNamed("Three")->farm(), "North");
  EXPECT_EQ(globalDataService::listPropertyNames(&store(), ProjectGroupType::FARM),
            QStringList({"North"}));
  EXPECT_TRUE(dashboard.dashboardBackend()->projectsFarmModel()->valueExists("North"));
}

TEST_F(DashboardTest, aGroupThatCannotBeRemovedStaysOnThePage) {
  globalDataService::getOrCreateGlobalPropertyData(&store(), ProjectGroupType::FARM, "North", {});
  dashboard.initializeDashboardBackend();
  // No project uses the group, so there is nothing to detach, and the failure comes from removing
  // the group itself, which the store has already lost. The page keeps the name and the error code
  // differs from that of a failed detach.
  ASSERT_TRUE(globalDataService::removePropertyByName(&store(), ProjectGroupType::FARM, "North"));

  dashboard.deleteProjectGroup(ProjectGroupType::FARM, "North");

  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].code, notification::Code::CANNOT_DELETE_ITEM);
  EXPECT_TRUE(dashboard.dashboardBackend()->projectsFarmModel()->valueExists("North"));
}

TEST_F(DashboardTest, deletingAnUnusedGroupAfterYes) {
  globalDataService::getOrCreateGlobalPropertyData(&store(), ProjectGroupType::CLIENT,
                                                   "<b>Port</b>", {});
  dashboard.initializeDashboardBackend();

  // Without an answer the call only asks: the group stays in the store and the question is the
  // single notice.
  answerYes = false;
  dashboard.deleteProjectGroup(ProjectGroupType::CLIENT, "<b>Port</b>");
  EXPECT_EQ(globalDataService::listPropertyNames(&store(), ProjectGroupType::CLIENT).size(), 1);
  ASSERT_EQ(notices.size(), 1u);
  // The name contains markup, which must not reach the message as a tag. The store and the model
  // still use the name as typed, as the deletion by the same raw text shows.
  EXPECT_FALSE(notices[0].message.contains("<b>"));

  answerYes = true;
  dashboard.deleteProjectGroup(ProjectGroupType::CLIENT, "<b>Port</b>");
  EXPECT_TRUE(globalDataService::listPropertyNames(&store(), ProjectGroupType::CLIENT).isEmpty());
  EXPECT_FALSE(dashboard.dashboardBackend()->projectsClientModel()->valueExists("<b>Port</b>"));
}

TEST_F(DashboardTest, renamingAGroupRenamesItsCards) {
  const QUuid north = globalDataService::getOrCreateGlobalPropertyData(
      &store(), ProjectGroupType::FARM, "North", {});
  storeProject("One", 20, north);
  dashboard.initializeDashboardBackend();

  // Renaming to the same name returns false without raising a notice. The size of 1 checked at the
  // end therefore belongs to the "Missing" rename alone, and also shows that a successful rename
  // asks nothing.
  EXPECT_FALSE(dashboard.renameProjectGroup(ProjectGroupType::FARM, "North", "North"));
  EXPECT_TRUE(dashboard.renameProjectGroup(ProjectGroupType::FARM, "North", "Upper"));
  EXPECT_EQ(cardNamed("One")->farm(), "Upper");
  EXPECT_EQ(globalDataService::listPropertyNames(&store(), ProjectGroupType::FARM),
            QStringList({"Upper"}));
  EXPECT_FALSE(dashboard.renameProjectGroup(ProjectGroupType::FARM, "Missing", "Other"));
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].code, notification::Code::PROJECT_SET_FARM_FAILED);
}

TEST_F(DashboardTest, cameraParametersFileStatus) {
  const QByteArray valid = QByteArray::fromStdString(quarn::cameradb::getFullXMLstr());
  QString unreadable = writeCameraFile("unreadable.xml", valid);
  // Permissions are taken away only after the content is written, as the helper has to open the
  // file for writing.
  QFile::setPermissions(unreadable, {});
  QString big = writeCameraFile("big.xml", "<a>");
  // One byte past the limit, reached by resizing so that no content of that length has to be built
  // in memory.
  QFile(big).resize(Dashboard::kMaxCameraParametersFileBytes + 1);
  struct Case {
    const char* what;
    QString path;
    Dashboard::CameraParametersFileStatus status;
  };
  // The binary case passes its length of 4 explicitly, since its first byte is zero and would
  // otherwise end the text at once. "none" stands last so that setting an empty URL is a change
  // from the previous file; setting an unchanged file does nothing.
  const Case cases[] = {
      {"valid", writeCameraFile("valid.xml", valid), Dashboard::VALID_FILE},
      {"truncated", writeCameraFile("truncated.xml", valid.left(valid.size() / 2)),
       Dashboard::INVALID_XML},
      {"empty", writeCameraFile("empty.xml", {}), Dashboard::INVALID_XML},
      {"not text", writeCameraFile("binary.xml", QByteArray("\x00\xff\x10\x80", 4)),
       Dashboard::INVALID_XML},
      {"too large", big, Dashboard::INVALID_XML},
      {"missing", root() + "/missing.xml", Dashboard::FILE_NOT_READABLE},
      {"none", QString(), Dashboard::NO_FILE_PROVIDED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dashboard.setCameraParametersFile(c.path.isEmpty() ? QUrl() : QUrl::fromLocalFile(c.path));
    EXPECT_EQ(dashboard.cameraParametersFileStatus(), c.status);
  }
  if (::geteuid() != 0) {  // root reads any file
    dashboard.setCameraParametersFile(QUrl::fromLocalFile(unreadable));
    EXPECT_EQ(dashboard.cameraParametersFileStatus(), Dashboard::FILE_NOT_READABLE);
  }
}

// The status has to be announced first, so that a handler of the file's signal already reads the
// status belonging to the new file. Two identical calls leave just one pair in `order`.
TEST_F(DashboardTest, statusIsAnnouncedBeforeTheFileAndAnUnchangedFileIsSilent) {
  QStringList order;
  QObject::connect(&dashboard, &Dashboard::cameraParametersFileStatusChanged,
                   [&] { order << "status"; });
  QObject::connect(&dashboard, &Dashboard::cameraParametersFileChanged, [&] { order << "file"; });
  const QUrl missing = QUrl::fromLocalFile(root() + "/missing.xml");

  dashboard.setCameraParametersFile(missing);
  dashboard.setCameraParametersFile(missing);

  EXPECT_EQ(order, QStringList({"status", "file"}));
  EXPECT_EQ(dashboard.cameraParametersFile(), missing);
}

TEST_F(DashboardTest, licenceListLivesWhileTheSettingsPageIsShown) {
  DashboardSidebarController* sidebar = dashboard.dashboardSidebarController();
  QSignalSpy changed(&dashboard, &Dashboard::thirdPartyLicenseModelChanged);

  sidebar->toggle(Page::SETTINGS);
  // QPointer turns null when the object is destroyed, which lets the end of the test check that
  // the model is gone and not merely detached from the dashboard.
  QPointer<ThirdPartyLicenseModel> model = dashboard.thirdPartyLicenseModel();
  ASSERT_FALSE(model.isNull());
  EXPECT_GT(model->rowCount(), 0);
  // Hides the sidebar, and the next toggle shows it again. With the first showing that makes three
  // changes: a model, none, a new model.
  sidebar->toggle(Page::SETTINGS);
  sidebar->toggle(Page::SETTINGS);
  EXPECT_EQ(changed.count(), 3);

  sidebar->toggle(Page::HELP);
  EXPECT_EQ(dashboard.thirdPartyLicenseModel(), nullptr);
  // No event loop runs here, so objects given to deleteLater() would stay alive; this call carries
  // out the pending deletions.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(model.isNull());
}

TEST_F(DashboardTest, showingAndHidingTheSidebarReportsItsPage) {
  settings().setCustomBasemapUrl("https://tiles.example.test/{z}/{x}/{y}");
  DashboardSidebarController* sidebar = dashboard.dashboardSidebarController();
  QSignalSpy events(&usageEvents,
                    &application::mixpanel::testing::MixpanelEventRecorder::eventReceived);
  // Reads the map straight from the variant's storage. The cast checks nothing, so the type named
  // here must be exactly that of the signal's second parameter.
  const auto properties = [&events](int i) {
    return *static_cast<const QMultiMap<QString, QVariant>*>(events[i][1].constData());
  };

  sidebar->toggle(Page::SETTINGS);
  sidebar->toggle(Page::PROJECT);  // switching while shown reports nothing
  sidebar->toggle(Page::PROJECT);  // hidden on PROJECT: an event that was never started
  // The sidebar is hidden at this point, so this shows the settings page and starts its event,
  // which close() then ends. That is the only event the five calls report.
  sidebar->toggle(Page::SETTINGS);
  sidebar->close();

  ASSERT_EQ(events.count(), 1);
  EXPECT_EQ(events[0][0].toString(), "APP_SETTINGS_CLOSED");
  // Of the configured address only the host is reported, without scheme or path.
  EXPECT_EQ(properties(0).value("CUSTOM_BASEMAP_URL"), "tiles.example.test");
  EXPECT_EQ(properties(0).value("LOGOUT"), false);

  // Shown from hidden on PROJECT this time, so that page's event is started and closing reports
  // it.
  sidebar->toggle(Page::PROJECT);
  sidebar->close();
  ASSERT_EQ(events.count(), 2);
  EXPECT_EQ(events[1][0].toString(), "PROJECT_SETTINGS_CLOSED");
  EXPECT_EQ(properties(1).value("PROJECT_RENAMED"), false);
}
