// The facade on the real services, under the real application object. The
// sign-in is stored beforehand (through the cloud test server) and the cloud
// bases then point at a closed port, so that the facade's own login machine
// reaches the start page by its offline path. Each case builds a facade of
// its own and checks what the start page, logout, the basemap and the Escape
// key leave in the analytics, the notices, the settings and the record store.

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/entities/UIApplication.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/ApplicationFacade.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/UserInfo.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ProcessingService.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "domain/login/testing/SignInHarness.h"
#include "domain/mixpanel/services/MixpanelService.h"
#include "domain/storage/testing/SampleRecords.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace application {
namespace {

using json_storage::JsonStorage;
using mixpanel::MixpanelEventType;
using mixpanel::MixpanelProperty;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

// An upper bound, not a delay: QSignalSpy::wait returns as soon as the signal arrives, so the full
// 20 seconds pass only when the start page never comes.
constexpr int kWaitMs = 20000;
// The user whose store holds the two projects written by storeProjectsOf. The other id gets no
// projects and serves to show that a change of user changes the store folder.
const QString kUserId = QStringLiteral("7d0f2c1e-5a4b-4c3d-9e8f-0a1b2c3d4e5f");
const QString kOtherUserId = QStringLiteral("0b8e5a51-2c3d-4e5f-8a9b-1c2d3e4f5a6b");

// The edition with a release-notes version the cases choose.
class NotesEdition : public testing::TestEdition {
 public:
  // Returns the member at each call, so a case can change the version after the edition has been
  // handed to Product.
  QString releaseNotesVersion() const override { return notesVersion; }
  // The edition lives for the whole program, so a changed version stays in force for the following
  // cases until one sets another. The case that switches the dialog off names 1.5.1 literally and
  // has to follow a change of this default.
  QString notesVersion = QStringLiteral("1.5.1");
};

// The cast is unchecked. It holds once ApplicationEnvironment::SetUp has installed a NotesEdition,
// so nothing may call this during static initialisation.
NotesEdition* edition() { return static_cast<NotesEdition*>(Product::instance()); }

// Declared ahead because the environment needs it, while its definition follows further down.
ApplicationSettings& facadeSettings();

// The application object the facade hangs on, made once for the program,
// with the facade's settings.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  // GoogleTest runs this before the first SetUpTestSuite. The product must be installed before the
  // application is made, because facadeSettings() takes the name of its store from edition().
  void SetUp() override {
    // Qt chooses its platform plugin while the application object is constructed, so the variable
    // has to be set before that. A value already given from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Product::setInstance(std::make_unique<NotesEdition>());
    m_application =
        std::make_unique<UIApplication>(m_argc, m_argv, facadeSettings(), *edition());
  }
  void TearDown() override { m_application.reset(); }
  // Valid between SetUp and TearDown, when qApp points at the UIApplication made above; outside
  // that span it yields null.
  static UIApplication* application() { return static_cast<UIApplication*>(qApp); }

 private:
  // Qt requires argc and argv to stay valid as long as the application object does, so they are
  // members. They are declared before m_application and are therefore destroyed after it.
  int m_argc = 1;
  // Five letters and the terminating zero. The array is writable because argv takes char*, which a
  // string literal does not convert to.
  char m_name[6] = "tests";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<UIApplication> m_application;
};

// The initialiser registers the environment before main runs. GoogleTest takes ownership of the
// object and deletes it, so it must not be deleted here.
const ::testing::Environment* const kApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// A store whose opening always fails.
class RefusingStorage : public JsonStorage {
 public:
  RefusingStorage() : JsonStorage(ENCODED_JSON) {}
  // Closes first and then refuses, so that a store left open by an earlier call does not remain
  // usable after the failure.
  bool openStorage(QString) override {
    closeStorage();
    return false;
  }
};

struct Event {
  QString name;
  QMultiMap<QString, QVariant> properties;
  // A missing property gives an invalid QVariant, whose toInt() is 0 and whose toString() is
  // empty. A check for mere presence therefore has to use isValid().
  QVariant value(MixpanelProperty property) const {
    return properties.value(mixpanel::toString(property));
  }
};

// What one facade did: the analytics events handed to the service and the
// notices shown, in order.
class Record : public QObject {
 public:
  // Both connections have this object as their context, so they end when the record is destroyed,
  // although the usage events and the notification service live on.
  explicit Record(NotificationService& shown) {
    connect(&ApplicationEnvironment::application()->usageEvents(), &MixpanelService::eventReceived,
            this, [this](const QString& name, const QMultiMap<QString, QVariant>& properties) {
              events.append({name, properties});
            });
    connect(&shown, &NotificationService::notificationChanged, this,
            [this](const NotificationDataPtr& notice) {
              // The signal can carry a null pointer. Dropping it here lets noticeCodes() and
              // notice() dereference every entry without a check.
              if (notice) notices.append(notice);
            });
  }
  QStringList eventNames() const {
    QStringList names;
    for (const Event& event : events) names << event.name;
    return names;
  }
  // The names of the session's own events, in order.
  QStringList sessionEventNames() const {
    // Filtering by these three names lets a case compare the exact order of session events without
    // depending on other analytics sent in between.
    const QStringList session = {mixpanel::toString(MixpanelEventType::SESSION_STARTED),
                                 mixpanel::toString(MixpanelEventType::APPLICATION_UPDATED),
                                 mixpanel::toString(MixpanelEventType::SESSION_ENDED)};
    QStringList names;
    for (const QString& name : eventNames()) {
      if (session.contains(name)) names << name;
    }
    return names;
  }
  // Returns the first event of the type, or an Event with an empty name if there was none. A
  // caller that must tell the two apart compares the name.
  Event event(MixpanelEventType type) const {
    for (const Event& event : events) {
      if (event.name == mixpanel::toString(type)) return event;
    }
    return {};
  }
  QStringList noticeCodes() const {
    QStringList codes;
    for (const NotificationDataPtr& notice : notices) codes << enumeratorName(notice->code);
    return codes;
  }
  // Returns the first notice with the code, or null. To look for a repeated notice, call clear()
  // before the step that should show it again.
  NotificationDataPtr notice(notification::Code code) const {
    for (const NotificationDataPtr& notice : notices) {
      if (notice->code == code) return notice;
    }
    return nullptr;
  }
  void clear() {
    events.clear();
    notices.clear();
  }

  QVector<Event> events;
  QVector<NotificationDataPtr> notices;
};

QString sessionName(MixpanelEventType type) { return mixpanel::toString(type); }

// Writes the complete sample account with another uuid over the stored one. The next
// switchToStartupPage() then works for that user, which lets a case change users without a new
// login.
void storeUser(const QString& uuid) {
  QJsonObject account = login::testing::completeAccount();
  account["uuid"] = uuid;
  cloud::entities::UserInfo(account).writeToSettings(edition()->name());
}

// The settings the facade is handed: the platform store, which the sign-in
// harness fills.
ApplicationSettings& facadeSettings() {
  // Built at the first call, which has to come after the product is installed. Each facade gets
  // this same object, so a setting written by one case is still there for the next unless its
  // `before` step resets it.
  static ApplicationSettings settings(edition()->name());
  return settings;
}

paths::Folders folders() { return paths::Folders(facadeSettings()); }

// Two stored projects of the user, one of them without layers.
void storeProjectsOf(const QString& uuid) {
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folders().dbFolder(uuid)));
  // A project with its layers and boundary, so that the start page finds
  // every record it names.
  ASSERT_TRUE(store.saveProject(*data::storage::testing::sampleProject(1)));
  for (int seed : {1, 2}) ASSERT_TRUE(store.saveLayer(*data::storage::testing::sampleLayer(seed)));
  ASSERT_TRUE(store.saveBoundary(*data::storage::testing::sampleBoundary(1)));
  // Has neither layers nor a boundary. Together with the sample project it gives the counts the
  // first case expects: 2 projects on the start page, 1 of them empty.
  data::storage::Project empty;
  empty.setId(data::storage::testing::sampleId(2, 4));
  empty.setName(QStringLiteral("Empty"));
  ASSERT_TRUE(store.saveProject(empty));
}

class ApplicationFacadeTest : public ::testing::Test {
 public:
  // The order matters: the sign-in needs the running test server, so the base may be redirected
  // only after it has been stored.
  static void SetUpTestSuite() {
    s_harness = new login::testing::SignInHarness();
    ASSERT_TRUE(s_harness->started());
    ASSERT_TRUE(s_harness->storeCompleteSignIn());
    // The facade's online check then fails at once: the offline start page.
    cloud::testing::useBase(edition()->name(), cloud::testing::CloudTestServer::refusedBase());
    storeProjectsOf(kUserId);
  }
  static void TearDownTestSuite() {
    delete s_harness;
    s_harness = nullptr;
  }

  // Also called by hand between the rows of the table. It puts back what a row may have changed:
  // the installed store, the stored user and the record.
  void SetUp() override {
    ASSERT_NE(s_harness, nullptr);
    core::DataStorageManager::instance().setupStorage(new JsonStorage(JsonStorage::ENCODED_JSON));
    storeUser(kUserId);
    // The record listens before a facade exists, so it also receives what the facade reports while
    // it is being made. The loop clears that before `act`.
    record = std::make_unique<Record>(notices);
  }
  void TearDown() override {
    // The facade goes first because it was given references to the storage manager, the progress
    // and the notices, and may still use them while it is destroyed.
    facade.reset();
    // The pending session end of a case must not carry over to the next.
    ApplicationEnvironment::application()->usageEvents().finishMixpanelEvent(
        MixpanelEventType::SESSION_ENDED);
    core::DataStorageManager::instance().releaseStorage();
    // Reset last, so that the session end finished above goes to the old record and not to the one
    // the next SetUp makes.
    record.reset();
  }

  // A facade as start-up makes it: initialised, the analytics on its provider.
  void makeFacade() {
    // Destroys the old facade before the new one is built. Assignment alone would construct the
    // second while the first still existed, with both attached to the same application, settings
    // and services.
    facade.reset();
    facade = std::make_unique<ApplicationFacade>(
        ApplicationEnvironment::application(), facadeSettings(), *Product::instance(),
        core::DataStorageManager::instance(), progress, notices);
    facade->initialize();
    // The provider is taken from the facade, so this has to be repeated for each new one.
    ApplicationEnvironment::application()->usageEvents().initalize(facade->cloudAPIProvider());
  }

  // Starts the facade's login and waits until the start page is shown.
  bool reachStartPage() {
    // The spy must be connected before start(). wait() counts only signals that arrive while it
    // runs, so this relies on the login reaching the page from the event loop and not inside
    // start() itself.
    QSignalSpy reached(facade->loginController(), &LoginManager::switchedToStartupPage);
    facade->loginController()->start();
    if (!reached.wait(kWaitMs)) return false;
    // Lets work queued by the switch finish before the page is read and the case goes on.
    QCoreApplication::processEvents();
    return facade->pageService()->page() == ApplicationPage::DASHBOARD;
  }

  // Null when no store is installed, as in the case that releases it beforehand.
  std::shared_ptr<interfaces::storage::DataStorageInterface> store() const {
    return core::DataStorageManager::instance().storage();
  }

  static login::testing::SignInHarness* s_harness;
  // The facade's bar and notices, which no other case sees.
  ProgressService progress;
  // Declared before the facade, as is the progress, so both outlive it when the fixture is
  // destroyed. Neither is renewed between rows, so what a row leaves in them is seen by the next.
  NotificationService notices;
  std::unique_ptr<ApplicationFacade> facade;
  std::unique_ptr<Record> record;
  // Set by the handler in the new-project case. It does not own the service, which belongs to the
  // project.
  ProcessingService* processingSeenByQml = nullptr;
};

login::testing::SignInHarness* ApplicationFacadeTest::s_harness = nullptr;

// The rows run in one test, in order, on the same settings and the same edition. Moving or
// inserting a row can change what a later one starts from.
TEST_F(ApplicationFacadeTest, eachSituationEndsAsItShould) {
  // `before` prepares what the facade reads while it is built, `act` drives the finished facade,
  // and `check` is skipped if `act` failed fatally.
  struct Row {
    const char* name;
    std::function<void()> before;  // before the facade is made
    std::function<void(ApplicationFacadeTest&)> act;
    std::function<void(ApplicationFacadeTest&)> check;
  };
  ApplicationSettings* settings = &facadeSettings();
  const auto nothing = [] {};
  // The ASSERT ends just this lambda. The loop learns of the failure through HasFatalFailure().
  const auto reach = [](ApplicationFacadeTest& t) { ASSERT_TRUE(t.reachStartPage()); };
  // An empty stored version is what a first start looks like: it differs from the running version,
  // so the start page reports an update.
  const auto forgetVersion = [settings] { settings->setLastApplicationVersion(QString()); };
  const auto sameVersion = [settings] {
    settings->setLastApplicationVersion(Product::instance()->displayVersionString());
  };
  const auto accepted = [settings] { settings->setUserAcceptedProjectsOwnership(); };
  const auto notAccepted = [settings] {
    // Removes the key instead of writing a negative answer, so the settings look as if the
    // question had never been put. The name is joined as section, slash, key.
    settings->removeKey(
        ApplicationSettings::toString(ApplicationSettings::Section::SETTINGS) + '/' +
        ApplicationSettings::toString(ApplicationSettings::Key::NOTIFIED_FOR_PROJECTS_OWNERSHIP));
  };
  // The store cannot be used: the user is told, project actions are refused
  // and the store is left closed.
  const auto storeRefused = [](ApplicationFacadeTest& t) {
    // Exactly one notice is expected, so a row has to clear the record after any earlier start
    // page and before the refused one.
    EXPECT_EQ(t.record->noticeCodes().count("FAILED_TO_CREATE_APPLICATION_PATHS"), 1);
    EXPECT_FALSE(t.facade->dashboard()->canInteractWithProjects());
    // Without an installed store there is nothing to ask, and the null pointer must not be
    // dereferenced.
    if (t.store()) {
      EXPECT_FALSE(t.store()->isStorageOpened());
    }
    EXPECT_EQ(t.facade->pageService()->page(), ApplicationPage::DASHBOARD);
  };
  // After a refusal for user `uuid`, the next start page of a valid user.
  const auto secondUserRecovers = [](ApplicationFacadeTest& t) {
    storeUser(kOtherUserId);
    t.facade->switchToStartupPage();
    EXPECT_TRUE(t.store()->isStorageOpened());
    // Comparing QDir objects instead of strings keeps differences in spelling, such as a trailing
    // slash, from mattering.
    EXPECT_EQ(QDir(t.store()->getStoragePath()), QDir(folders().dbFolder(kOtherUserId)));
    EXPECT_TRUE(t.facade->dashboard()->canInteractWithProjects());
  };
  // Written by `before` and read by `check` of the same row. It is declared outside the table
  // because both lambdas capture it by reference.
  QString applicationIdBefore;
  const Row rows[] = {
      {"first start: SESSION_STARTED and APPLICATION_UPDATED",
       [&] {
         forgetVersion();
         // Creates an id if there is none, so that the check has a real value to compare with. A
         // start after a version change must replace it; the next row shows that a start of the
         // same version keeps it.
         applicationIdBefore = settings->getOrCreateApplicationId();
       },
       reach,
       [&](ApplicationFacadeTest& t) {
         const QString running = Product::instance()->displayVersionString();
         // Comparing the whole list also fixes the order: the session starts before the update is
         // reported.
         EXPECT_EQ(t.record->sessionEventNames(),
                   (QStringList{sessionName(MixpanelEventType::SESSION_STARTED),
                                sessionName(MixpanelEventType::APPLICATION_UPDATED)}));
         const Event started = t.record->event(MixpanelEventType::SESSION_STARTED);
         EXPECT_EQ(started.value(MixpanelProperty::NUMBER_OF_DASHBOARD_PROJECTS).toInt(), 2);
         EXPECT_EQ(started.value(MixpanelProperty::NUMBER_OF_EMPTY_PROJECTS).toInt(), 1);
         EXPECT_TRUE(started.value(MixpanelProperty::SESSION_START_DATE).isValid());
         const Event updated = t.record->event(MixpanelEventType::APPLICATION_UPDATED);
         EXPECT_EQ(updated.value(MixpanelProperty::OLD_APPLICATION_VERSION).toString(), "");
         EXPECT_EQ(updated.value(MixpanelProperty::NEW_APPLICATION_VERSION).toString(), running);
         // The running version is written back, which keeps the following start from counting as
         // an update again.
         EXPECT_EQ(settings->lastApplicationVersion(), running);
         EXPECT_NE(settings->getApplicationId(), applicationIdBefore);
       }},
      {"same version again: SESSION_STARTED only",
       [&] {
         sameVersion();
         applicationIdBefore = settings->getOrCreateApplicationId();
       },
       reach,
       [&](ApplicationFacadeTest& t) {
         EXPECT_EQ(t.record->sessionEventNames(),
                   QStringList{sessionName(MixpanelEventType::SESSION_STARTED)});
         EXPECT_EQ(settings->getApplicationId(), applicationIdBefore);
       }},
      {"SESSION_ENDED pending until the session ends", sameVersion, reach,
       [](ApplicationFacadeTest& t) {
         EXPECT_TRUE(t.record->sessionEventNames().contains(
             sessionName(MixpanelEventType::SESSION_STARTED)));
         EXPECT_FALSE(
             t.record->sessionEventNames().contains(sessionName(MixpanelEventType::SESSION_ENDED)));
         // Ends the session by hand. The event must reach the record during this call, since the
         // next line already looks for it.
         ApplicationEnvironment::application()->usageEvents().finishMixpanelEvent(
             MixpanelEventType::SESSION_ENDED);
         const Event ended = t.record->event(MixpanelEventType::SESSION_ENDED);
         EXPECT_EQ(ended.name, sessionName(MixpanelEventType::SESSION_ENDED));
         // The session ends right after it began, hence a duration of 0. The name is checked first
         // because a missing event would have no duration at all.
         EXPECT_EQ(ended.value(MixpanelProperty::SESSION_DURATION), QVariant(0));
       }},
      {"ownership notice at every start until OK", notAccepted, reach,
       [settings](ApplicationFacadeTest& t) {
         NotificationDataPtr notice =
             t.record->notice(notification::Code::NOTIFY_USER_OWNERSHIP_OF_PROJECTS);
         ASSERT_NE(notice, nullptr);
         EXPECT_EQ(notice->type, notification::Type::MESSAGE);
         t.record->clear();
         // No answer was given, so the notice has to come again. Clearing the record first keeps
         // the earlier one from being found.
         t.facade->switchToStartupPage();  // the next start, not yet answered
         notice = t.record->notice(notification::Code::NOTIFY_USER_OWNERSHIP_OF_PROJECTS);
         ASSERT_NE(notice, nullptr);
         ASSERT_EQ(notice->callbacks.count(notification::Option::OK), 1u);
         // Stands in for pressing OK. The count is asserted beforehand because at() throws if the
         // option has no callback.
         notice->callbacks.at(notification::Option::OK)();
         EXPECT_TRUE(settings->checkUserAcceptedProjectsOwnership());
         t.record->clear();
         t.facade->switchToStartupPage();
         EXPECT_EQ(t.record->notice(notification::Code::NOTIFY_USER_OWNERSHIP_OF_PROJECTS),
                   nullptr);
       }},
      // Every start page so far was reached with the notes of 1.5.1.
      {"release notes in US English",
       [accepted] {
         // Sets the acceptance itself instead of relying on the row before, which leaves it
         // accepted as well.
         accepted();
         edition()->notesVersion = QStringLiteral("1.5.9");
       },
       [](ApplicationFacadeTest& t) {
         // The language holds until `act` returns. That is enough here, because the dialog is
         // chosen while the start page is reached and `check` merely reads it.
         localization::testing::ScopedLanguage english(QLocale::c(), localization::Language::EN_US);
         ASSERT_TRUE(t.reachStartPage());
       },
       [](ApplicationFacadeTest& t) {
         EXPECT_EQ(t.facade->overlayController()->dialog(), OverlayControllerDialog::RELEASE_NOTES);
         edition()->notesVersion = QStringLiteral("1.5.1");
       }},
      {"release notes once per version", [] { edition()->notesVersion = QStringLiteral("1.6.0"); },
       [](ApplicationFacadeTest& t) {
         localization::testing::ScopedLanguage english(QLocale::c(), localization::Language::EN_US);
         ASSERT_TRUE(t.reachStartPage());
       },
       [](ApplicationFacadeTest& t) {
         // Needed a second time because the start page is entered again below, after the language
         // set in `act` has ended.
         localization::testing::ScopedLanguage english(QLocale::c(), localization::Language::EN_US);
         EXPECT_EQ(t.facade->overlayController()->dialog(), OverlayControllerDialog::RELEASE_NOTES);
         // Closes the dialog by hand. Otherwise it would still be open from the first start, and
         // the next check could not tell that from being shown again.
         t.facade->overlayController()->showDialog(OverlayControllerDialog::NONE);
         t.facade->switchToStartupPage();  // the next start of the same release
         EXPECT_EQ(t.facade->overlayController()->dialog(), OverlayControllerDialog::NONE);
         edition()->notesVersion = QStringLiteral("1.6.1");
         t.facade->switchToStartupPage();  // the first start of the next one
         EXPECT_EQ(t.facade->overlayController()->dialog(), OverlayControllerDialog::RELEASE_NOTES);
         edition()->notesVersion = QStringLiteral("1.5.1");
       }},
      {"no release notes in another language", nothing,
       [](ApplicationFacadeTest& t) {
         localization::testing::ScopedLanguage german(QLocale("de_DE"),
                                                      localization::Language::DE_DE);
         ASSERT_TRUE(t.reachStartPage());
       },
       [](ApplicationFacadeTest& t) {
         EXPECT_EQ(t.facade->overlayController()->dialog(), OverlayControllerDialog::NONE);
       }},
      {"no release notes once switched off for the version",
       [settings] { settings->setDialogDisabled(OverlayControllerDialog::RELEASE_NOTES, "1.5.1"); },
       [](ApplicationFacadeTest& t) {
         localization::testing::ScopedLanguage english(QLocale::c(), localization::Language::EN_US);
         ASSERT_TRUE(t.reachStartPage());
       },
       [](ApplicationFacadeTest& t) {
         EXPECT_EQ(t.facade->overlayController()->dialog(), OverlayControllerDialog::NONE);
       }},
      {"no release notes without a release-notes version", [] { edition()->notesVersion.clear(); },
       [](ApplicationFacadeTest& t) {
         localization::testing::ScopedLanguage english(QLocale::c(), localization::Language::EN_US);
         ASSERT_TRUE(t.reachStartPage());
         // Set after the start page was reached with the empty version, so it does not affect this
         // row. The following rows run with 1.5.2.
         edition()->notesVersion = QStringLiteral("1.5.2");
       },
       [](ApplicationFacadeTest& t) {
         EXPECT_EQ(t.facade->overlayController()->dialog(), OverlayControllerDialog::NONE);
       }},
      {"logout closes the store; a failed one keeps it", nothing, reach,
       [](ApplicationFacadeTest& t) {
         LoginManager* login = t.facade->loginController();
         EXPECT_TRUE(t.store()->isStorageOpened());
         EXPECT_EQ(QDir(t.store()->getStoragePath()), QDir(folders().dbFolder(kUserId)));
         // Emitting the signal directly gives the facade the outcome of a logout without a cloud
         // call. Two failures in a row show that a repeated one does not close the store either.
         emit login->logoffDone(false);
         emit login->logoffDone(false);
         EXPECT_TRUE(t.store()->isStorageOpened());
         emit login->logoffDone(true);
         EXPECT_FALSE(t.store()->isStorageOpened());
         EXPECT_EQ(t.facade->pageService()->page(), ApplicationPage::DASHBOARD);
         // The next login, of another user, opens that user's folder.
         storeUser(kOtherUserId);
         t.facade->switchToStartupPage();
         EXPECT_TRUE(t.store()->isStorageOpened());
         EXPECT_EQ(QDir(t.store()->getStoragePath()), QDir(folders().dbFolder(kOtherUserId)));
       }},
      {"the basemap type is kept for the next start",
       [settings] { settings->setMapType(MapType::SATELLITE); },
       [](ApplicationFacadeTest& t) {
         EXPECT_EQ(t.facade->mapService()->mapType(), MapType::SATELLITE);
         // Differs from the stored SATELLITE, so the checks below cannot pass on the old value.
         t.facade->mapService()->setMapType(MapType::STREET);
       },
       [settings](ApplicationFacadeTest& t) {
         EXPECT_EQ(settings->getMapType(), MapType::STREET);
         // A second facade has to get the type from the settings, since the first one and its map
         // service are gone by then.
         t.makeFacade();
         EXPECT_EQ(t.facade->mapService()->mapType(), MapType::STREET);
       }},
      {"Escape with a cancellable progress only asks to cancel it", nothing,
       [](ApplicationFacadeTest& t) {
         ASSERT_TRUE(t.reachStartPage());
         // Starts from SUB so that an unwanted step back would show as MAIN in the check.
         t.facade->dashboard()->dashboardSidebarController()->setLevel(
             DashboardSidebarController::Level::SUB);
         t.facade->progressBackend()->startProgress(true, true);
         // Drops the notices of the start page, because the check compares the complete list with
         // the one question.
         t.record->clear();
         t.facade->exitCurrentMode();
       },
       [](ApplicationFacadeTest& t) {
         EXPECT_EQ(t.record->noticeCodes(), QStringList{"CONFIRM_CANCEL_PROCESSING"});
         EXPECT_EQ(t.facade->dashboard()->dashboardSidebarController()->level(),
                   DashboardSidebarController::Level::SUB);
         EXPECT_EQ(t.facade->pageService()->page(), ApplicationPage::DASHBOARD);
         // The progress belongs to the fixture and outlives this facade. Left running, it would
         // make Escape in the next row ask about cancelling instead of stepping the sidebar back.
         t.facade->progressBackend()->stopProgress();
       }},
      {"Escape without a project steps the start page's sidebar back", nothing,
       [](ApplicationFacadeTest& t) {
         ASSERT_TRUE(t.reachStartPage());
         t.facade->dashboard()->dashboardSidebarController()->setLevel(
             DashboardSidebarController::Level::SUB);
         t.facade->exitCurrentMode();
       },
       [](ApplicationFacadeTest& t) {
         EXPECT_EQ(t.facade->dashboard()->dashboardSidebarController()->level(),
                   DashboardSidebarController::Level::MAIN);
       }},
      {"the start page before any login is refused", nothing,
       [](ApplicationFacadeTest& t) {
         // The capture has to be in place before the call and ends with this lambda, so the count
         // is taken here and not in `check`.
         LogCapture log(LogLevel::WARNING);
         t.facade->switchToStartupPage();
         EXPECT_EQ(log.count(LogLevel::WARNING, "before login reached it"), 1u);
       },
       [](ApplicationFacadeTest& t) {
         EXPECT_FALSE(t.store()->isStorageOpened());
         EXPECT_EQ(t.facade->pageService()->page(), ApplicationPage::INVALID);
         EXPECT_TRUE(t.record->sessionEventNames().isEmpty());
       }},
      {"a user id that is no identifier", nothing,
       [](ApplicationFacadeTest& t) {
         ASSERT_TRUE(t.reachStartPage());
         t.record->clear();
         // Used as a folder name, this would lead two levels up and out of the place for the
         // user's store. The first user's store is open at this moment, so the refusal also has to
         // close it.
         storeUser(QStringLiteral("../../elsewhere"));
         t.facade->switchToStartupPage();
       },
       [&](ApplicationFacadeTest& t) {
         storeRefused(t);
         // Comes after storeRefused, because it opens a store again and thereby ends the state
         // checked there.
         secondUserRecovers(t);
       }},
      {"an empty user id", nothing,
       [](ApplicationFacadeTest& t) {
         ASSERT_TRUE(t.reachStartPage());
         t.record->clear();
         storeUser(QString());
         t.facade->switchToStartupPage();
       },
       storeRefused},
      {"a store that refuses to open", nothing,
       [](ApplicationFacadeTest& t) {
         ASSERT_TRUE(t.reachStartPage());  // the first user's store is open now
         // Replaces the working store after a successful start, so the refusal is met on a facade
         // that already shows the start page.
         core::DataStorageManager::instance().setupStorage(new RefusingStorage());
         t.record->clear();
         t.facade->switchToStartupPage();
       },
       storeRefused},
      {"no store installed", [] { core::DataStorageManager::instance().releaseStorage(); }, reach,
       [&](ApplicationFacadeTest& t) {
         EXPECT_EQ(t.store(), nullptr);
         storeRefused(t);
       }},
      {"a new project has its processing service before QML hears of it", nothing,
       [](ApplicationFacadeTest& t) {
         ASSERT_TRUE(t.reachStartPage());
         // Connected before the project is created, with the record as context. The property is
         // read inside the signal, because reading it after createEmptyProject() would not show
         // whether it was set in time. A null project resets the pointer.
         QObject::connect(t.facade.get(), &ApplicationFacade::currentProjectChanged, t.record.get(),
                          [&t](Project* project) {
                            t.processingSeenByQml = project
                                                        ? project->customProperties()
                                                              ->value(QStringLiteral("processing"))
                                                              .value<ProcessingService*>()
                                                        : nullptr;
                          });
         ASSERT_TRUE(t.facade->projectService()->createEmptyProject());
       },
       [](ApplicationFacadeTest& t) {
         ASSERT_NE(t.facade->currentProject(), nullptr);
         EXPECT_NE(t.processingSeenByQml, nullptr);
         // As a child of the project, the service is deleted together with it.
         EXPECT_EQ(t.processingSeenByQml->parent(), t.facade->currentProject());
         EXPECT_EQ(t.facade->pageService()->page(), ApplicationPage::PROJECT);
         // The case ends with the project open: the facade goes with it.
       }},
      {"analytics after the facade is gone wait offline", nothing,
       [](ApplicationFacadeTest& t) {
         ASSERT_TRUE(t.reachStartPage());  // sending allowed from here on
         // Also destroys the provider the analytics were initialised with. TearDown resets the
         // pointer again, which does nothing when it is empty.
         t.facade.reset();
         ApplicationEnvironment::application()->usageEvents().initMixpanelEvent(
             MixpanelEventType::APP_SETTINGS_CLOSED, {});
         ApplicationEnvironment::application()->usageEvents().finishMixpanelEvent(
             MixpanelEventType::APP_SETTINGS_CLOSED);
         // Runs whatever the event has queued while the facade is gone, so that trouble from the
         // missing provider appears in this row.
         QCoreApplication::processEvents();
       },
       [](ApplicationFacadeTest& t) {
         EXPECT_TRUE(
             t.record->eventNames().contains(sessionName(MixpanelEventType::APP_SETTINGS_CLOSED)));
       }},
  };
  for (const Row& row : rows) {
    // Adds the row's name to each failure message, which otherwise would not tell which situation
    // failed.
    SCOPED_TRACE(row.name);
    row.before();
    makeFacade();
    // Drops what was recorded while the facade was made, so the row sees the results of its own
    // `act`.
    record->clear();
    row.act(*this);
    if (!HasFatalFailure()) row.check(*this);
    // GoogleTest calls these two once around the whole test, so the loop calls them itself to
    // separate the rows. After the last row, SetUp leaves a fresh state for the final TearDown.
    TearDown();
    SetUp();
    // A fatal failure stays set for the rest of the test. Without this return the later rows would
    // still run but skip their checks.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace application
