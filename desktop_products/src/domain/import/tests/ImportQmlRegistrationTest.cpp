// The import module's registrations as QML and queued signals meet them.

#include <gtest/gtest.h>

#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

#include "domain/import/QmlRegistrator.h"

namespace {

// Registers the import types once for the whole suite, then has a real QML engine build small
// inline documents that name them. One helper turns a failed creation into its error text, which
// lets a test tell an unknown type from a known one that refuses creation. The last test leaves
// QML aside and looks names up in Qt's meta-type registry.
class ImportQmlRegistrationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { application::imports::QmlRegistrator().registerTypes(); }

  // The errors of a component that makes one `type` of `module`; empty when
  // it is made.
  QString errorsOfCreating(const QString& module, const QString& type) {
    QQmlComponent component(&engine);
    // The type is the root of the document, so a refusal concerns it alone. For ScanImages the
    // last two lines read "import com.velmora.Backend 1.0" and "ScanImages {}".
    component.setData(("import QtQml 2.0\nimport " + module + " 1.0\n" + type + " {}\n").toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    return made ? QString() : component.errorString();
  }

  QQmlEngine engine;
};

TEST_F(ImportQmlRegistrationTest, backendTypesAreKnownButNotCreatable) {
  for (const char* type : {"CaptureEventCircleRenderBackend", "ScanImagesBackend",
                           "ScanImagesSummaryModel", "ProcessImagesBackend", "ProcessingSettings",
                           "ScanImagesSummary", "ProcessingInterface", "ProcessingService"}) {
    SCOPED_TRACE(type);
    const QString errors = errorsOfCreating("com.velmora.Backend", type);
    EXPECT_FALSE(errors.isEmpty());
    // An unregistered name would fail too, so having errors proves little by itself; the engine's
    // wording for an unknown name must also be absent.
    EXPECT_FALSE(errors.contains("is not a type")) << errors.toStdString();
  }
  EXPECT_TRUE(errorsOfCreating("com.velmora.Backend", "ScanImages")
                  .contains("Error: This is only an enum"));
}

TEST_F(ImportQmlRegistrationTest, theCaptureEventCirclesItemIsCreatable) {
  QQmlComponent component(&engine);
  component.setData(
      "import QtQuick 2.0\nimport com.velmora.AppWidgets 1.0\nItem { SGCaptureEventCircles {} }\n",
      QUrl());
  std::unique_ptr<QObject> made(component.create());
  EXPECT_NE(made, nullptr) << component.errorString().toStdString();
}

TEST_F(ImportQmlRegistrationTest, signalArgumentTypesAreRegistered) {
  for (const char* name :
       {"ImportGeoTiffBackend::ImportGeoTiffResult", "ProcessImagesWorker::WorkerItem",
        "importRun::Outcome", "scanImages::ScannedImageType", "scanImages::ShowFileType",
        "CaptureEventCircleRenderBackend::CircleState", "CaptureEventSelectedCircle"}) {
    // The lookup goes by string, so each name must be registered in exactly this spelling, scope
    // included; queued connections find their argument types by name in the same way.
    EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
  }
}

}  // namespace
