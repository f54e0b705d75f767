// The start page on screen (xvfb), bound to a real dashboard over a record
// store the tests fill. The screenshots are kept in the build's
// "screenshots" folder.

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

#include "UiToolkit/quickwidgets/QmlRegistrator.h"
#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/registration/QmlRegistrator.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "application/desktop_quillon_assembly/QmlServices.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/ProjectGroups.h"
#include "domain/core/services/project/tests/StoreTestSupport.h"
#include "domain/dashboard/DashboardSidebarController.h"
#include "domain/dashboard/ProjectDemoItemModel.h"
#include "domain/dashboard/services/Dashboard.h"
#include "domain/dashboard/services/DashboardBackend.h"
#include "domain/dashboard/services/QmlRegistrator.h"
#include "domain/export/registration/QmlRegistrator.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/login/services/QmlRegistrator.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Layer.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using application::ProjectGroupType;
using application::ProjectSortOption;
using desktop::testing::findItem;

// An edition whose knowledge base and support pages are the ones given.
class HelpEdition : public application::testing::TestEdition {
 public:
  // contactSupport is inherited, so it is assigned in the body, as an initialiser list can name
  // only a class's own members and its bases. An empty string gives an empty URL, which stands for
  // no such page.
  HelpEdition(const QString& knowledgeBase, const QString& support)
      : m_knowledgeBase(knowledgeBase) {
    contactSupport = QUrl(support);
  }
  QUrl knowledgeBaseUrl() const override { return m_knowledgeBase; }

 private:
  QUrl m_knowledgeBase;
};

// Tests first fill the store with storeProject(), then call show() to build the dashboard,
// services and QML engine over it, and look items up by object name. closePage() takes these down
// again, either between two pages of one test or at its end.
class DashboardPage : public projectService::testing::StoreTest {
 protected:
  // QML type registration holds for the whole process, so it is done once for the suite. The style
  // has to be chosen before any QML that imports Qt Quick Controls is loaded.
  static void SetUpTestSuite() {
    QQuickStyle::setStyle("Material");
    style::registerQmlTypes();
    dashboard::QmlRegistrator().registerTypes();
    // The types of the application's services, as the page declares them.
    core::QmlRegistrator().registerTypes();
    application::QmlRegistrator().registerTypes();
    login::QmlRegistrator().registerTypes();
    // The project page's copies and their folder choosers.
    application::exports::QmlRegistrator().registerTypes();
    quick::widgets::QmlRegistrator().registerTypes();
    // Uncreatable types let QML name the type and use its enums and properties, while the objects
    // themselves come from C++.
    qmlRegisterUncreatableType<application::QmlServices>("com.velmora.Backend", 1, 0, "Services",
                                                          QString());
    qmlRegisterUncreatableType<Product>("com.velmora.Backend", 1, 0, "Product", QString());
  }
  // The page goes before the base class takes down the store, because the dashboard works on that
  // store.
  void TearDown() override {
    closePage();
    StoreTest::TearDown();
  }
  // Goes from user to used: the engine's bindings read the services, and the services hold plain
  // pointers to the dashboard and the edition. Resetting an empty pointer does nothing, so calling
  // this twice is fine.
  void closePage() {
    m_engine.reset();
    m_services.reset();
    m_dashboard.reset();
    m_edition.reset();
  }

  // Saves an image layer and a project that refers to it, and returns the project's id without
  // braces, the form that the cards' object names end in ("projectCard_" + id). Failed saves are
  // reported but do not stop the test.
  QString storeProject(const QString& name, double fieldSize = 0, int annotations = 0,
                       const QUuid& farm = {}, bool missingLayerFile = false) {
    data::storage::Layer layer;
    layer.setId(QUuid::createUuid());
    layer.setType(application::LayerType::IMAGE);
    // A random file name keeps the projects' layers apart, so a file made for one project cannot
    // stand in for another's missing one.
    layer.setFileName(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tif");
    EXPECT_TRUE(store().saveLayer(layer));
    // With missingLayerFile the record names a file that does not exist, which makes the card show
    // its warning mark. Otherwise opening for writing creates an empty file, and its existence is
    // enough.
    if (!missingLayerFile) {
      QFile file(folders().dataFolder() + layer.getFileName());
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    data::storage::Project project;
    project.setId(QUuid::createUuid());
    project.setName(name);
    project.setFieldSize(fieldSize);
    project.setNumberOfAnnotations(annotations);
    project.addLayer(layer.getId());
    // The default, a null id, leaves the project without a farm.
    project.setFarm(farm);
    project.metaData().setVersion(20);
    EXPECT_TRUE(store().saveProject(project));
    return project.getId().toString(QUuid::WithoutBraces);
  }

  // The page of a fresh dashboard on its start page, in a window; with the
  // agriculture edition's project groups and new-project card or without,
  // and an edition whose knowledge base and support pages are the ones given
  // (empty: none).
  QQuickWindow* show(bool agriculture, const QString& knowledgeBase = {},
                     const QString& contactSupport = {}) {
    // Capabilities are handed over at construction, so a test that wants another edition's must
    // change them before calling show().
    m_dashboard = std::make_unique<Dashboard>(m_localization, settings(),
                                              core::DataStorageManager::instance(), m_notices,
                                              m_usageEvents, capabilities(), nullptr);
    m_dashboard->initializeFromApplicationPage(application::ApplicationPage::DASHBOARD);
    m_edition = std::make_unique<HelpEdition>(knowledgeBase, contactSupport);
    application::QmlServices::Set services;
    services.localization = &m_localization;
    services.dashboard = m_dashboard.get();
    // The helper is a single instance for the whole process, so each page shown connects it to
    // this fixture's localization service.
    MeasurementSystemHelper::instance()->connectLocalizationService(&m_localization);
    services.measurementSystem = MeasurementSystemHelper::instance();
    services.product = m_edition.get();
    m_services = std::make_unique<application::QmlServices>(services, m_edition->capabilities());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Has to be set before the QML is loaded, because the Loader's onLoaded handler reads
    // shownServices.
    m_engine->rootContext()->setContextProperty("shownServices", m_services.get());
    // The page itself comes from the resources that the dashboard's registerTypes() makes
    // available. The one arg() call below replaces both places marked %1, so the groups and the
    // new-project card are switched together.
    m_engine->loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 1000; height: 640; visible: true
          Loader {
            anchors.fill: parent
            source: "qrc:/Dashboard/Dashboard.qml"
            onLoaded: {
              item.projectGroups = %1; item.dashboardNewProjectCard = %1
              item.product = shownServices.product
              item.dashboard = shownServices.dashboard
              item.services = shownServices
            }
          }
        })")
                           .arg(agriculture ? "true" : "false")
                           .toUtf8());
    // Loading reports errors by leaving no root object. All failures here come back as null, which
    // the tests assert on before they look for items.
    if (m_engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    // Handles events a little longer after the window is exposed, so that late layout and binding
    // updates are done before items are measured.
    QTest::qWait(50);
    return window;
  }
  // Searches from the window's content item down and gives null when no item has the name; checks
  // that something is absent rely on this.
  QQuickItem* item(QQuickWindow* window, const QString& name) {
    return findItem(window->contentItem(), name);
  }
  QQuickItem* child(QQuickItem* parent, const QString& name) { return findItem(parent, name); }
  // Scene coordinates make positions comparable between items that have different parents.
  QPointF scenePosition(QQuickItem* it) { return it->mapToScene(QPointF(0, 0)); }
  // An empty result means that the picture was not saved; this fails the test but lets it run on.
  void shoot(QQuickWindow* window, const char* name) {
    EXPECT_FALSE(desktop::testing::saveScreenshot(name, desktop::testing::grab(*window)).isEmpty());
  }

  // Members are destroyed in reverse order, so the localization, notification and usage services,
  // declared before the dashboard, outlive it, and the engine goes first. Keep this order when
  // adding members.
  LocalizationService m_localization{application::testing::testEditionName()};
  NotificationService m_notices;
  std::unique_ptr<HelpEdition> m_edition;
  application::mixpanel::testing::MixpanelEventRecorder m_usageEvents;
  std::unique_ptr<Dashboard> m_dashboard;
  std::unique_ptr<application::QmlServices> m_services;
  std::unique_ptr<QQmlApplicationEngine> m_engine;
};

TEST_F(DashboardPage, oneCardPerProjectWithItsFiguresAndWarning) {
  // The four projects differ in what their cards must show: full figures, no figures, a missing
  // layer file and a name that looks like markup.
  const QString harbour = storeProject("Harbour", 125000, 3);
  const QString beach = storeProject("Beach");
  const QString cliff = storeProject("Cliff", 40000, 1, {}, true);
  const QString markup = storeProject("<img src=\"http://example.test/x.png\">");
  QQuickWindow* window = show(false);
  ASSERT_NE(window, nullptr);

  for (const QString& id : {harbour, beach, cliff, markup}) {
    SCOPED_TRACE(id.toStdString());
    ASSERT_NE(item(window, "projectCard_" + id), nullptr);
  }
  EXPECT_EQ(item(window, "newProjectCard"), nullptr);
  // This edition's way to a new project: "New map" asks for the
  // getting-started panel.
  QQuickItem* newMap = item(window, "newMapButton");
  ASSERT_NE(newMap, nullptr);
  EXPECT_TRUE(newMap->isVisible());
  QQuickItem* page = qobject_cast<QQuickItem*>(
      m_engine->rootObjects().last()->findChild<QObject*>("dashboardPage"));
  ASSERT_NE(page, nullptr);
  // The signal is declared in QML and has no C++ member to point to, so the spy uses the string
  // form.
  QSignalSpy gettingStarted(page, SIGNAL(gettingStartedRequested()));
  // mouseClick() expects window coordinates, so the centre of the button is mapped to the scene
  // first.
  QTest::mouseClick(
      window, Qt::LeftButton, Qt::NoModifier,
      newMap->mapToScene(QPointF(newMap->width() / 2, newMap->height() / 2)).toPoint());
  EXPECT_EQ(gettingStarted.count(), 1);
  QQuickItem* harbourCard = item(window, "projectCard_" + harbour);
  EXPECT_TRUE(child(harbourCard, "fieldSizeText")->isVisible());
  // The stored size is in square metres: 125000 / 10000 gives 12.50 ha.
  EXPECT_TRUE(
      child(harbourCard, "fieldSizeText")->property("text").toString().contains("12.50 ha"));
  EXPECT_TRUE(child(harbourCard, "annotationCount")->property("text").toString().startsWith("3"));
  EXPECT_FALSE(child(harbourCard, "warningMark")->isVisible());
  // Beach was stored with a field size of 0, for which the card hides the text instead of showing
  // a zero area.
  EXPECT_FALSE(child(item(window, "projectCard_" + beach), "fieldSizeText")->isVisible());
  EXPECT_TRUE(child(item(window, "projectCard_" + cliff), "warningMark")->isVisible());
  // A name with markup shows as typed.
  QQuickItem* title = child(item(window, "projectCard_" + markup), "cardTitle");
  EXPECT_EQ(title->property("text").toString(), "<img src=\"http://example.test/x.png\">");
  EXPECT_EQ(title->property("textFormat").toInt(), 0);  // Text.PlainText
  shoot(window, "dashboard-cards");
}

// A card's boundary area is in the user's unit of area, and follows a change
// of units while the page is shown.
TEST_F(DashboardPage, aCardsBoundaryAreaIsInTheUsersUnits) {
  const QString harbour = storeProject("Harbour", 125000);
  // Starts from metric so that the first case, imperial, is a real change made while the page is
  // shown.
  m_localization.setMeasurementSystem(application::MeasurementSystem::METRIC);
  QQuickWindow* window = show(false);
  ASSERT_NE(window, nullptr);
  struct Case {
    application::MeasurementSystem system;
    const char* shown;
  };
  // 125000 square metres are 12.5 ha, and 12.5 x 2.47105 is 30.888, shown as 30.89 ac. Each case
  // differs from the system before it, so both changes of unit are exercised.
  const Case cases[] = {{application::MeasurementSystem::IMPERIAL, "Boundary area: 30.89 ac"},
                        {application::MeasurementSystem::METRIC, "Boundary area: 12.50 ha"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    m_localization.setMeasurementSystem(c.system);
    QQuickItem* size = child(item(window, "projectCard_" + harbour), "fieldSizeText");
    ASSERT_NE(size, nullptr);
    EXPECT_TRUE(size->isVisible());
    // No events are handled between the change and this check, so the new unit has to reach the
    // text at once.
    EXPECT_EQ(size->property("text").toString(), QString::fromLatin1(c.shown));
  }
}

// A title runs up to the card's menu button, beside the warning mark when
// that shows, and no further.
TEST_F(DashboardPage, cardTitlesUseTheWidthBesideTheMenuButton) {
  const QString plain = storeProject("Brighton beach");
  // A long name together with a missing layer file: the title needs the most room just where the
  // warning mark takes some of it.
  const QString warned = storeProject("Brighton cliffs and the long harbour wall", 40000, 1, {}, true);
  QQuickWindow* window = show(false);
  ASSERT_NE(window, nullptr);
  for (const QString& id : {plain, warned}) {
    SCOPED_TRACE(id.toStdString());
    QQuickItem* card = item(window, "projectCard_" + id);
    ASSERT_NE(card, nullptr);
    QQuickItem* title = child(card, "cardTitle");
    QQuickItem* menu = child(card, "cardMenuButton");
    ASSERT_TRUE(title && menu);
    // The title's right edge may touch the left edge of the menu button but not pass it.
    EXPECT_LE(scenePosition(title).x() + title->width(), scenePosition(menu).x());
    // Only the short title has to fit on one line; the long one beside the mark may wrap.
    if (!child(card, "warningMark")->isVisible()) {
      EXPECT_EQ(title->property("lineCount").toInt(), 1);
    }
  }
  // Makes sure that the loop really covered a card with a warning mark; without one, that layout
  // would have gone unchecked.
  EXPECT_TRUE(child(item(window, "projectCard_" + warned), "warningMark")->isVisible());
  shoot(window, "dashboard-card-titles");
}

TEST_F(DashboardPage, agricultureEditionShowsTheNewProjectCardAndFarmSections) {
  // Both the capabilities and the product instance are replaced before show(), which builds the
  // dashboard from the capabilities.
  capabilities() = application::testing::capabilitiesOf(application::ProductId::VELMORAOSTREL);
  Product::setInstance(std::make_unique<application::testing::TestEdition>(
      "VelmoraOstrel", application::ProductId::VELMORAOSTREL));
  // Gives the id of the farm's record, made if needed; projects refer to their farm by this id,
  // while the sections are named after its text.
  const QUuid north = globalDataService::getOrCreateGlobalPropertyData(
      &store(), ProjectGroupType::FARM, "North", {});
  const QUuid south = globalDataService::getOrCreateGlobalPropertyData(
      &store(), ProjectGroupType::FARM, "South", {});
  storeProject("Wheat", 400000, 2, north);
  storeProject("Barley", 220000, 0, north);
  storeProject("Oats", 0, 5, south);
  // Has no farm, so grouping by farm puts it in the ungrouped section.
  storeProject("Loose", 0, 0);
  QQuickWindow* window = show(true);
  ASSERT_NE(window, nullptr);
  EXPECT_NE(item(window, "newProjectCard"), nullptr);
  EXPECT_FALSE(item(window, "newMapButton")->isVisible());

  // The page starts without grouping; this swaps the single project section for one section per
  // farm and an ungrouped one.
  m_dashboard->dashboardBackend()->setProjectGroup(ProjectGroupType::FARM);
  QTest::qWait(50);
  QQuickItem* northSection = item(window, "groupSection_North");
  QQuickItem* southSection = item(window, "groupSection_South");
  ASSERT_NE(northSection, nullptr);
  ASSERT_NE(southSection, nullptr);
  EXPECT_TRUE(item(window, "ungroupedSection")->isVisible());
  EXPECT_FALSE(item(window, "projectsSection")->isVisible());
  EXPECT_TRUE(item(window, "groupingMenu")->isVisible());
  // Each section holds its farm's cards and the new-project card.
  int northCards = 0;
  // The section also holds the new-project card, so only children named as project cards are
  // counted: Wheat and Barley.
  for (QQuickItem* c : child(northSection, "sectionCards")->childItems()) {
    if (c->objectName().startsWith("projectCard_")) ++northCards;
  }
  EXPECT_EQ(northCards, 2);
  shoot(window, "dashboard-farms");
}

TEST_F(DashboardPage, sortOrderMovesTheCards) {
  const QString apple = storeProject("apple");
  const QString cherry = storeProject("cherry");
  QQuickWindow* window = show(false);
  ASSERT_NE(window, nullptr);
  // Looks the card up at each call, so no item pointer is kept across the re-sort. Comparing x
  // alone works because both cards sit in the same row.
  const auto x = [&](const QString& id) {
    return scenePosition(item(window, "projectCard_" + id)).x();
  };
  EXPECT_LT(x(apple), x(cherry));

  m_dashboard->dashboardBackend()->setProjectSortOption(ProjectSortOption::NAME_REVERSE);
  QTest::qWait(50);
  EXPECT_GT(x(apple), x(cherry));
  // Index 3 is the place of the reversed name sort in the backend's list of sort options, so the
  // menu follows a change made from C++.
  EXPECT_EQ(item(window, "sortMenu")->property("currentIndex").toInt(), 3);
}

TEST_F(DashboardPage, scrollPositionSurvivesARefill) {
  // Numbers are padded to two digits, from "Field 00" to "Field 39", so the name order is also the
  // number order.
  for (int i = 0; i < 40; ++i) storeProject(QString("Field %1").arg(i, 2, 10, QChar('0')));
  QQuickWindow* window = show(false);
  ASSERT_NE(window, nullptr);
  QQuickItem* view = item(window, "cardsView");
  // There must be more than 300 pixels to scroll; otherwise 300 would lie beyond the end and the
  // check below would prove nothing.
  ASSERT_GT(view->property("contentHeight").toDouble(), view->height() + 300);
  view->setProperty("contentY", 300.0);

  // Fills the model again from the store with the same projects, which replaces the cards under
  // the scrolled view.
  m_dashboard->fillProjectModel();
  QTest::qWait(50);

  EXPECT_DOUBLE_EQ(view->property("contentY").toDouble(), 300.0);
}

TEST_F(DashboardPage, settingsPageShowsTheFileStatusAndTheAcknowledgements) {
  // The file exists but its content is no camera document, so the warning is about what is in it
  // and not about a missing file.
  QFile invalid(root() + "/camera.xml");
  ASSERT_TRUE(invalid.open(QIODevice::WriteOnly));
  invalid.write("not a camera document");
  invalid.close();
  settings().setCameraParametersFile(invalid.fileName());
  QQuickWindow* window = show(false);
  ASSERT_NE(window, nullptr);

  m_dashboard->dashboardSidebarController()->toggle(DashboardSidebarController::Page::SETTINGS);
  QTest::qWait(50);

  EXPECT_TRUE(item(window, "settingsPage")->isVisible());
  EXPECT_TRUE(item(window, "cameraParametersFileWarning")->isVisible());
  EXPECT_TRUE(item(window, "logoutButton")->isVisible());
  shoot(window, "dashboard-settings");

  // The acknowledgements menu lists the components; a click shows a licence.
  QQuickItem* entry = item(window, "acknowledgementsEntry");
  ASSERT_NE(entry, nullptr);
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                    entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
  // The list is not there until the click has been handled, so the test polls for it for up to
  // five seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, "licenseList") != nullptr; }, 5000));
  // A lower bound and not an exact count, so that adding or removing a component does not break
  // the test.
  EXPECT_GT(item(window, "licenseList")->property("count").toInt(), 10);
  QQuickItem* gdal = item(window, "license_GDAL");
  ASSERT_NE(gdal, nullptr);
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                    gdal->mapToScene(QPointF(gdal->width() / 2, gdal->height() / 2)).toPoint());
  // The object name "licenseText" does not say which component it belongs to, so the search starts
  // at the GDAL entry's parent and not at the window.
  QQuickItem* text = child(gdal->parentItem(), "licenseText");
  ASSERT_NE(text, nullptr);
  // The text item can be found before it is shown, so visibility is what tells that the click
  // opened it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return text->isVisible(); }, 5000));
  // More than 1000 characters means that the licence itself is there and not just its name.
  EXPECT_GT(text->property("text").toString().size(), 1000);
  shoot(window, "dashboard-acknowledgements");
}

// A card's menu shows its project's page in the sidebar, over the start page;
// the page of another card's menu replaces it without closing the sidebar,
// and the page's close button hides it.
TEST_F(DashboardPage, aCardsMenuShowsItsProjectsPage) {
  const QString harbour = storeProject("Harbour");
  const QString beach = storeProject("Beach");
  QQuickWindow* window = show(false);
  ASSERT_NE(window, nullptr);
  DashboardSidebarController* sidebar = m_dashboard->dashboardSidebarController();
  // An ASSERT in a lambda returns from the lambda only, so a missing item is reported as a failure
  // but the test goes on.
  const auto click = [&](QQuickItem* it) {
    ASSERT_NE(it, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint());
  };
  // Every card has its menu: the entry of the one shown.
  std::function<QQuickItem*(QQuickItem*)> shownEntryUnder = [&](QQuickItem* under) -> QQuickItem* {
    // An invisible item hides everything beneath it, so its whole branch is skipped; this leaves
    // out the entries of menus that are closed.
    if (!under->isVisible()) return nullptr;
    if (under->objectName() == "projectPageItem") return under;
    for (QQuickItem* it : under->childItems()) {
      if (QQuickItem* found = shownEntryUnder(it)) return found;
    }
    return nullptr;
  };
  // Searches from the window's root, so the entry is found wherever its open menu is placed.
  const auto shownEntry = [&] { return shownEntryUnder(window->contentItem()); };
  const auto showPageFromMenu = [&](const QString& id) {
    click(child(item(window, "projectCard_" + id), "cardMenuButton"));
    // The entry can be visible while it is still fading in, so the click waits for full opacity.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      QQuickItem* entry = shownEntry();
      return entry != nullptr && entry->opacity() == 1.0;
    }, 5000));
    click(shownEntry());
    // Waits until the menu is gone; otherwise the next call could find this card's entry and take
    // it for the other card's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownEntry() == nullptr; }, 5000)) << "the menu stays";
  };
  // Gives an empty string while the page or its title does not exist, so it can be polled.
  const auto pageTitle = [&] {
    QQuickItem* page = item(window, "projectPage");
    QQuickItem* title = page ? desktop::testing::findItem(page, "projectPageTitle") : nullptr;
    return title ? title->property("text").toString() : QString();
  };

  showPageFromMenu(harbour);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, "projectPage")->isVisible(); }, 5000));
  EXPECT_EQ(sidebar->page(), DashboardSidebarController::Page::PROJECT);
  EXPECT_EQ(pageTitle(), "Harbour");
  EXPECT_TRUE(child(item(window, "projectPage"), "exportProjectEntry")->isVisible());
  EXPECT_TRUE(child(item(window, "projectPage"), "exportLogsEntry")->isVisible());
  // The start page stays in place beneath the sidebar.
  EXPECT_NE(item(window, "dashboardPage"), nullptr);
  shoot(window, "dashboard-project-page");

  showPageFromMenu(beach);
  // The project page is already visible from the first card, so only the title tells when the
  // second project has replaced it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageTitle() == "Beach"; }, 5000));
  EXPECT_TRUE(sidebar->shown());

  click(item(window, "projectPageCloseButton"));
  // Hiding is polled, as the sidebar may take some time to close after the click.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !sidebar->shown(); }, 5000));
  EXPECT_FALSE(item(window, "dashboardSidebar")->isVisible());
}

// The demo cards of a build without their archives' address lead nowhere:
// the page offers none. The help page offers the edition's help pages the
// build names, and says so when it names none.
TEST_F(DashboardPage, onlyWhatLeadsSomewhereIsOffered) {
  struct Case {
    QString knowledgeBase, contactSupport;
    std::vector<const char*> offered;
  };
  // No page, the knowledge base alone, then both. The other help pages are expected to stay hidden
  // in all three cases.
  const Case cases[] = {
      {"", "", {}},
      {"https://help.example.test/kb", "", {"helpKnowledgeBase"}},
      {"https://help.example.test/kb", "https://help.example.test/ask",
       {"helpKnowledgeBase", "helpContactSupport"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.knowledgeBase.toStdString() + " " + c.contactSupport.toStdString());
    // The edition's addresses are fixed when it is built, so each case needs a page of its own.
    QQuickWindow* window = show(false, c.knowledgeBase, c.contactSupport);
    ASSERT_NE(window, nullptr);
    // The demo model has cards, so the section is hidden because they lead nowhere and not because
    // there are none.
    ASSERT_TRUE(m_dashboard->dashboardBackend()->projectsDemoModel()->rowCount() > 0);
    EXPECT_FALSE(item(window, "demoSection")->isVisible());

    m_dashboard->dashboardSidebarController()->toggle(DashboardSidebarController::Page::HELP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, "helpPage")->isVisible(); }, 5000));
    for (const char* page : {"helpKnowledgeBase", "helpVideoTutorials", "helpFaq", "helpCommunity",
                             "helpWebinar", "helpContactSupport"}) {
      SCOPED_TRACE(page);
      const bool offered =
          std::find_if(c.offered.begin(), c.offered.end(), [page](const char* name) {
            // Compared as text, because comparing two const char* values would compare addresses.
            return QString::fromLatin1(name) == QLatin1String(page);
          }) != c.offered.end();
      QQuickItem* entry = item(window, page);
      // An entry that was never created and one that is merely invisible both count as not
      // offered.
      EXPECT_EQ(entry != nullptr && entry->isVisible(), offered);
    }
    EXPECT_EQ(item(window, "noHelpPages")->isVisible(), c.offered.empty());
    shoot(window, c.offered.empty() ? "dashboard-help-none" : "dashboard-help");
    // Closes the page before the next round, since show() replaces the dashboard first, while an
    // engine and services left from this round would still point to the old one.
    closePage();
  }
}

}  // namespace
