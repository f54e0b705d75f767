// The export registrator seen from QML: what the export panels may create,
// the reasons they are refused the rest, the export enumerations and the
// pages in the resources.

#include "domain/export/registration/QmlRegistrator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMetaType>
#include <QQmlEngine>

#include "domain/core/entities/Project.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "testing/QmlCreation.h"
#include "testing/QtPrinters.h"

using desktop::testing::createdOrErrors;
using desktop::testing::createFromQml;

namespace {

// Registers the types once and gives each test an engine of its own to load small QML texts with.
class ExportQmlRegistratorTest : public ::testing::Test {
 protected:
  // Runs once for the suite, since registrations are kept per process and not per engine.
  static void SetUpTestSuite() {
    application::exports::QmlRegistrator().registerTypes();
    // Known to QML through the core registrator in the application.
    qRegisterMetaType<Project*>();
    qRegisterMetaType<BusyStateController*>();
    qRegisterMetaType<ProgressService*>();
    qRegisterMetaType<NotificationService*>();
  }

  // A new one for each test, because the framework builds a new fixture object every time.
  QQmlEngine engine;
};

// Two tables drive the test: the first pairs a type with the exact error text expected, the second
// pairs it with the properties to set and the C++ class that must come out.
TEST_F(ExportQmlRegistratorTest, qmlCreatesTheControllersAndIsRefusedTheRestWithTheirReasons) {
  // The engine's own wording for a type registered with an empty reason.
  const QString notCreatable = QStringLiteral("Element is not creatable.");
  const struct {
    const char* type;
    QString result;
  } refused[] = {
      {"ExportLayersExtraOptions", notCreatable},
      {"UserContactDetails", notCreatable},
      {"Exports", QStringLiteral("Error: This is only an enum")},
      {"SnapshotArea", QStringLiteral("Error: SnapshotArea")},
  };
  for (const auto& c : refused) {
    // Puts the QML name into the failure message, which would otherwise not tell which row failed.
    SCOPED_TRACE(c.type);
    EXPECT_EQ(createdOrErrors(engine,
                              QStringLiteral("import com.velmora.Backend 1.0\n%1 {}").arg(c.type)),
              c.result);
  }
  // Each with the properties QML must give it on creation.
  const struct {
    const char* type;
    // Pasted between the braces of the element, so several properties are separated by semicolons.
    // Null is enough for them, as the test only creates the object.
    const char* required;
    // The full C++ name from the meta-object, which may differ from the QML name:
    // ExportPdfController is application::exports::PdfController.
    const char* className;
  } created[] = {
      {"ExportBoundariesController", "project: null; mapService: null; notificationService: null",
       "application::exports::BoundariesController"},
      {"ExportCsvController",
       "project: null; busyStateController: null; progressService: null; "
       "notificationService: null",
       "application::exports::CsvController"},
      {"ExportAnnotationsController",
       "project: null; busyStateController: null; notificationService: null",
       "application::exports::ExportAnnotationsController"},
      {"ExportZonationController",
       "project: null; busyStateController: null; progressService: null; "
       "notificationService: null",
       "application::exports::ExportZonationController"},
      {"ExportPdfController",
       "project: null; mapService: null; localizationService: null; busyStateController: null; "
       "progressService: null; notificationService: null",
       "application::exports::PdfController"},
      {"ExportSnapshotController",
       "project: null; mapService: null; busyStateController: null; progressService: null; "
       "notificationService: null",
       "application::exports::SnapshotController"},
      {"UserStaticDataController", "", "UserStaticDataController"},
      {"ShareHistoryController", "project: null", "ShareHistoryController"},
  };
  // For ShareHistoryController, for example, the text becomes "ShareHistoryController { project:
  // null }" below the import line.
  for (const auto& c : created) {
    SCOPED_TRACE(c.type);
    QString errors;
    auto object = createFromQml(
        engine, QStringLiteral("import com.velmora.Backend 1.0\n%1 { %2 }").arg(c.type, c.required),
        &errors);
    // Stops the whole test, as the next line would dereference the null object; the rows after it
    // are then not tried.
    ASSERT_NE(object, nullptr) << errors.toStdString();
    EXPECT_STREQ(object->metaObject()->className(), c.className);
  }
}

// Binds one enumerator of three enumerations to int properties and reads them back from C++.
TEST_F(ExportQmlRegistratorTest, qmlReadsTheExportEnumerations) {
  QString errors;
  auto object = createFromQml(engine, R"(
      import QtQml 2.15
      import com.velmora.Backend 1.0
      QtObject {
        property int geojson: Exports.GeometryFormat.GEOJSON
        property int letter: Exports.PaperSize.Letter
        property int embedded: Exports.OverviewsType.EMBEDDED
      })",
                              &errors);
  ASSERT_NE(object, nullptr) << errors.toStdString();
  // None of the expected numbers is 0, which toInt() also gives for a missing property, so a
  // failed read cannot pass. Renumbering these enumerators breaks the test.
  EXPECT_EQ(object->property("geojson").toInt(), 1);
  EXPECT_EQ(object->property("letter").toInt(), 2);
  EXPECT_EQ(object->property("embedded").toInt(), 1);
}

TEST_F(ExportQmlRegistratorTest, theEnumerationsAreMetaTypesAndThePagesAreInTheResources) {
  // The lookup needs the name with its namespaces and gives UnknownType for a name that was never
  // registered.
  for (const char* name :
       {"application::exports::GeometryFormat", "application::exports::AttributesFormat",
        "application::exports::PaperSize", "application::exports::ImageFormat",
        "application::exports::ImageScale", "application::exports::OverviewsType",
        "application::exports::LayerExportType", "application::exports::SnapshotExportType"}) {
    EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
  }
  // Where the right sidebar and the settings page name them.
  for (const char* page : {":/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml",
                           ":/Sidebar/RightSidebar/Export/ExportCsvOptions.qml",
                           ":/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml",
                           ":/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml",
                           ":/Sidebar/RightSidebar/Export/ExportZonationOptions.qml",
                           ":/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml",
                           ":/Workspace/MapOverlays/SnapshotMapOverlay.qml",
                           ":/sharetocloud/ShareHistory.qml"}) {
    // Checks only that the file is in the resources; the page is not loaded. The loop goes on
    // after a failure, so one run lists all missing pages.
    EXPECT_TRUE(QFile::exists(page)) << page;
  }
}

}  // namespace
