// The edition registrator seen from QML: each of its controllers made
// by its QML name, and their pages in the resources.

#include "presentation/VelmoraQuillon/controllers/QmlRegistrator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlEngine>

#include "domain/core/entities/Project.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/QmlRegistrator.h"
#include "testing/QmlCreation.h"

namespace {

// Registration happens once for the whole suite, before its first test, since QML types are
// registered for the process and not for one engine.
class EditionQmlRegistratorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    QmlRegistrator().registerTypes();
    // The import types, which the processing options controller holds.
    application::imports::QmlRegistrator().registerTypes();
    // Known to QML through the core registrator in the application.
    qRegisterMetaType<Project*>();
    qRegisterMetaType<BusyStateController*>();
    qRegisterMetaType<ProgressService*>();
    qRegisterMetaType<NotificationService*>();
  }
};

// Builds a tiny QML document for each controller and checks the class of the object that comes
// out.
TEST_F(EditionQmlRegistratorTest, qmlCreatesEachControllerByItsName) {
  QQmlEngine engine;
  // Each with the properties QML must give it on creation.
  const struct {
    const char* name;
    // Pasted between the braces as it stands. The values are all null, so the test covers
    // registration and creation, not work with a real project.
    const char* required;
  } controllers[] = {
      {"ShareToCloudController",
       "project: null; apiProvider: null; authProvider: null; busyStateController: null; "
       "progressService: null; notificationService: null"},
      {"ExportLayersController",
       "project: null; busyStateController: null; progressService: null; "
       "notificationService: null"},
      {"ImportImagesController",
       "project: null; processingService: null; notificationService: null"},
      {"ProcessingOptionsController", "scanImagesBackend: null"},
      {"UsngController", "project: null; mapService: null"},
      {"ProjectLeftSidebarController", "project: null"},
      {"ProjectRightSidebarController", "project: null"},
      {"TrimLayersController",
       "project: null; busyStateController: null; progressService: null; "
       "notificationService: null"},
  };
  for (const auto& c : controllers) {
    SCOPED_TRACE(c.name);
    QString errors;
    // The left sidebar's entry, for example, gives the import line followed by
    // "ProjectLeftSidebarController { project: null }".
    auto controller = desktop::testing::createFromQml(
        engine, QStringLiteral("import com.velmora.Backend 1.0\n%1 { %2 }").arg(c.name, c.required),
        &errors);
    // A failed creation ends the test here with the QML errors, as the next check reads the
    // object.
    ASSERT_NE(controller, nullptr) << errors.toStdString();
    // The full class name is compared, so another class registered under the same QML name would
    // fail.
    EXPECT_EQ(QString(controller->metaObject()->className()),
              QStringLiteral("quillon::controllers::") + c.name);
  }
}

// Checks only that the paths exist in the compiled resources; no page is loaded or parsed.
TEST_F(EditionQmlRegistratorTest, theControllersPagesAreInTheResources) {
  for (const char* page :
       {":/Sidebar/ProjectLeftSidebar.qml", ":/Sidebar/ProjectRightSidebar.qml",
        ":/Sidebar/SidebarFrame.qml", ":/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml",
        ":/Sidebar/RightSidebar/Export/ExportMenu.qml",
        ":/Sidebar/RightSidebar/Export/ExportLayersOptions.qml",
        ":/Sidebar/LeftSidebar/Import/ImportImages.qml",
        ":/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml",
        ":/Sidebar/LeftSidebar/Boundaries.qml", ":/Sidebar/LeftSidebar/TrimLayers.qml"}) {
    // EXPECT lets the loop go on, so one run lists every missing page.
    EXPECT_TRUE(QFile::exists(page)) << page;
  }
}

}  // namespace
