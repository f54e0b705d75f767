/*
 * Checks what QML sees of the registered dashboard types by compiling small documents in an
 * engine: the types can be named but not created, and their enumerators resolve to fixed numbers.
 */
#include "domain/dashboard/services/QmlRegistrator.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include "testing/QtPrinters.h"

namespace {

class DashboardQmlRegistration : public ::testing::Test {
 protected:
  // Registration applies to the whole process, so it is done once for the suite and not for each
  // test.
  static void SetUpTestSuite() { dashboard::QmlRegistrator().registerTypes(); }

  // The errors of a component made of `body` under the module's import.
  QString errors(const QString& body) {
    QQmlComponent component(&m_engine);
    component.setData(("import QtQml 2.15\nimport com.velmora.Backend 1.0\n" + body).toUtf8(),
                      QUrl("qrc:/test.qml"));
    // A refused document is not created: creating it would warn.
    std::unique_ptr<QObject> object(component.isReady() ? component.create() : nullptr);
    return component.errorString();
  }

  QQmlEngine m_engine;
};

}  // namespace

TEST_F(DashboardQmlRegistration, typesCannotBeCreated) {
  for (const char* type : {"Dashboard", "DashboardSidebarController", "ProjectItem",
                           "DashboardBackend", "ProjectItemModel"}) {
    SCOPED_TRACE(type);
    // The error must be about creation: a type missing from the module would also fail, but with a
    // different message.
    EXPECT_TRUE(errors(QString("%1 {}").arg(type)).contains("is not creatable")) << type;
  }
}

TEST_F(DashboardQmlRegistration, enumsReadByName) {
  QQmlComponent component(&m_engine);
  component.setData(
      "import QtQml 2.15\nimport com.velmora.Backend 1.0\n"
      "QtObject { property int invalidXml: Dashboard.INVALID_XML;"
      " property int sub: DashboardSidebarController.Level.SUB;"
      " property int project: DashboardSidebarController.Page.PROJECT }",
      QUrl("qrc:/enums.qml"));
  std::unique_ptr<QObject> object(component.create());
  ASSERT_NE(object, nullptr) << component.errorString().toStdString();
  // QML receives enumerators as plain integers. Reordering INVALID_XML, SUB or PROJECT in their
  // enums changes these numbers.
  EXPECT_EQ(object->property("invalidXml").toInt(), 2);
  EXPECT_EQ(object->property("sub").toInt(), 1);
  EXPECT_EQ(object->property("project").toInt(), 3);
}
