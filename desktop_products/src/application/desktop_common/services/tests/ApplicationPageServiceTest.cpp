/*
 * Checks which signals a page change sends, in what order, and what it does to the dashboard. The
 * fixture turns three signals of the service into one list of strings, so a test can compare a
 * whole sequence at once, such as "page 4", "first", "source qrc:/ProjectView.qml". Tests that
 * look at a later step clear the list after the changes that set it up. The last test listens to
 * the dashboard and its sidebar instead.
 */
#include "application/desktop_common/services/ApplicationPageService.h"

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QSignalSpy>

#include <algorithm>
#include <string>
#include <vector>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/tests/StoreTestSupport.h"
#include "domain/dashboard/services/Dashboard.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "testing/QtPrinters.h"

using application::ApplicationPage;
using application::services::ApplicationPageService;
using SidebarPage = DashboardSidebarController::Page;

namespace {

class ApplicationPageServiceTest : public projectService::testing::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    service = std::make_unique<ApplicationPageService>(&dashboard);
    // One log of every signal, in the order they came.
    QObject::connect(service.get(), &ApplicationPageService::pageChanged, &context,
                     [this](ApplicationPage page) {
                       // The number is logged rather than the key, because values that name no
                       // page have to show up too, such as 2.
                       events.push_back("page " + std::to_string(static_cast<int>(page)));
                     });
    QObject::connect(service.get(), &ApplicationPageService::firstPageReached, &context,
                     [this] { events.push_back("first"); });
    // The property is read while the signal is being delivered, so the entry also proves that the
    // source was already updated when it was announced.
    QObject::connect(service.get(), &ApplicationPageService::currentPageSourceChanged, &context,
                     [this] { events.push_back("source " + source()); });
  }
  void TearDown() override {
    // The service was given a pointer to the dashboard and goes before the store fixture is taken
    // down.
    service.reset();
    StoreTest::TearDown();
  }

  std::string source() const { return service->currentPageSource().toStdString(); }

  // This and the next two members are declared before the dashboard, which is built from them, so
  // that they are destroyed after it.
  LocalizationService localization{application::testing::testEditionName()};
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  Dashboard dashboard{localization, settings(),  core::DataStorageManager::instance(),
                      notices,      usageEvents, capabilities(),
                      nullptr};
  std::unique_ptr<ApplicationPageService> service;
  // Receiver for the lambdas, which are disconnected when it is destroyed.
  QObject context;
  std::vector<std::string> events;
};

struct PageCase {
  ApplicationPage page;
  const char* source;
};

class PageSourceTest : public ApplicationPageServiceTest,
                       public ::testing::WithParamInterface<PageCase> {};

}  // namespace

// INVALID with an empty source is the starting point of the other tests; leaving INVALID is what
// makes a page the first one.
TEST_F(ApplicationPageServiceTest, startsWithoutPageOrSource) {
  EXPECT_EQ(service->page(), ApplicationPage::INVALID);
  EXPECT_TRUE(service->currentPageSource().isEmpty());
}

// Runs once for each entry of the table below and pins the order of the signals: LOGIN gives "page
// 0", "first", "source qrc:/Login.qml".
TEST_P(PageSourceTest, firstPageAnnouncesChangeThenFirstPageThenSource) {
  service->setPage(GetParam().page);
  EXPECT_EQ(service->page(), GetParam().page);
  EXPECT_EQ(source(), GetParam().source);
  const std::string page = std::to_string(static_cast<int>(GetParam().page));
  EXPECT_EQ(events, (std::vector<std::string>{"page " + page, "first",
                                              std::string("source ") + GetParam().source}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPage, PageSourceTest,
    ::testing::Values(PageCase{ApplicationPage::LOGIN, "qrc:/Login.qml"},
                      PageCase{ApplicationPage::LOCALIZATION, "qrc:/Localization.qml"},
                      PageCase{ApplicationPage::DASHBOARD, "qrc:/Dashboard/Dashboard.qml"},
                      PageCase{ApplicationPage::PROJECT, "qrc:/ProjectView.qml"},
                      PageCase{ApplicationPage::GETTING_STARTED, "qrc:/GettingStarted.qml"}),
    [](const ::testing::TestParamInfo<PageCase>& info) {
      // Names the test after the enum key, such as LOGIN. valueToKey returns null for a value
      // without a key, which std::string cannot take, so the table may hold only real pages.
      return std::string(
          QMetaEnum::fromType<ApplicationPage>().valueToKey(static_cast<int>(info.param.page)));
    });

TEST_F(ApplicationPageServiceTest, settingTheCurrentPageEmitsNothing) {
  service->setPage(ApplicationPage::LOGIN);
  events.clear();
  service->setPage(ApplicationPage::LOGIN);
  EXPECT_TRUE(events.empty());
}

// Three pages in a row give one "first", on leaving INVALID. Going back to INVALID arms it again,
// so PROJECT is announced as a first page once more.
TEST_F(ApplicationPageServiceTest, firstPageIsReachedOnceUnlessInvalidCameBetween) {
  service->setPage(ApplicationPage::LOGIN);
  service->setPage(ApplicationPage::LOCALIZATION);
  service->setPage(ApplicationPage::DASHBOARD);
  EXPECT_EQ(std::count(events.begin(), events.end(), "first"), 1);

  events.clear();
  service->setPage(ApplicationPage::INVALID);
  service->setPage(ApplicationPage::PROJECT);
  EXPECT_EQ(events, (std::vector<std::string>{"page -1", "page 4", "first",
                                              "source qrc:/ProjectView.qml"}));
}

TEST_F(ApplicationPageServiceTest, invalidOrUnknownPageKeepsTheShownSource) {
  service->setPage(ApplicationPage::DASHBOARD);
  events.clear();
  service->setPage(ApplicationPage::INVALID);
  // Neither "first" nor a source follows INVALID, so the dashboard's source stays current.
  EXPECT_EQ(events, std::vector<std::string>{"page -1"});
  EXPECT_EQ(source(), "qrc:/Dashboard/Dashboard.qml");

  // 2 lies between LOCALIZATION and DASHBOARD and names no page.
  events.clear();
  // "first" depends on the page that is left, not on the one entered: INVALID was set just before,
  // so it comes even for a value without a source.
  service->setPage(static_cast<ApplicationPage>(2));
  EXPECT_EQ(events, (std::vector<std::string>{"page 2", "first"}));
  EXPECT_EQ(source(), "qrc:/Dashboard/Dashboard.qml");
}

// The clear() between the two equal calls drops the entry of the first, real change, so an empty
// list speaks for the repeated one alone.
TEST_F(ApplicationPageServiceTest, settingTheSameSourceEmitsNothing) {
  service->setCurrentPageSource("qrc:/Login.qml");
  events.clear();
  service->setCurrentPageSource("qrc:/Login.qml");
  EXPECT_TRUE(events.empty());
  // The page that names this source announces itself, not the source.
  service->setPage(ApplicationPage::LOGIN);
  EXPECT_EQ(events, (std::vector<std::string>{"page 0", "first"}));
}

TEST_F(ApplicationPageServiceTest, writingThePropertyIsSetPage) {
  // Goes through the meta-object, as QML does, so this also needs currentPage to be declared as a
  // writable property.
  ASSERT_TRUE(
      service->setProperty("currentPage", QVariant::fromValue(ApplicationPage::GETTING_STARTED)));
  ASSERT_TRUE(service->setProperty("currentPage", QVariant::fromValue(ApplicationPage::DASHBOARD)));
  EXPECT_EQ(service->property("currentPage").value<ApplicationPage>(), ApplicationPage::DASHBOARD);
  EXPECT_EQ(service->property("currentPageSource").toString(), "qrc:/Dashboard/Dashboard.qml");
  // GETTING_STARTED leaves INVALID and gets "first"; DASHBOARD follows a valid page and does not.
  EXPECT_EQ(events, (std::vector<std::string>{"page 5", "first", "source qrc:/GettingStarted.qml",
                                              "page 3", "source qrc:/Dashboard/Dashboard.qml"}));
}

TEST_F(ApplicationPageServiceTest, everyChangePreparesTheDashboardThenClosesItsSidebar) {
  DashboardSidebarController* sidebar = dashboard.dashboardSidebarController();
  std::vector<std::string> order;
  QObject::connect(&dashboard, &Dashboard::dashboardBackendChanged, &context, [&] {
    // Looks at the backend at the moment of the signal, so the text tells whether a listener would
    // already find one.
    order.push_back(dashboard.dashboardBackend() ? "backend made" : "backend gone");
  });
  QObject::connect(sidebar, &DashboardSidebarController::shownChanged, &context,
                   [&] { order.push_back(sidebar->shown() ? "sidebar shown" : "sidebar hidden"); });

  // Opened by hand before each change of page, or the change would have nothing to close.
  sidebar->toggle(SidebarPage::SETTINGS);
  service->setPage(ApplicationPage::DASHBOARD);
  ASSERT_NE(dashboard.dashboardBackend(), nullptr);

  sidebar->toggle(SidebarPage::HELP);
  service->setPage(ApplicationPage::PROJECT);
  EXPECT_EQ(dashboard.dashboardBackend(), nullptr);
  EXPECT_FALSE(sidebar->shown());
  // Three entries for each change: the toggle, the backend made or dropped, the sidebar closed.
  // Closing the sidebar before the backend is ready would swap the last two.
  EXPECT_EQ(order, (std::vector<std::string>{"sidebar shown", "backend made", "sidebar hidden",
                                             "sidebar shown", "backend gone", "sidebar hidden"}));
}
