// The application registrator seen from QML: the services QML reads but may
// not create, and the answers of the visual geometry helper to QML's calls.

#include "application/desktop_common/registration/QmlRegistrator.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QVariant>

#include "UiToolkit/quickwidgets/QmlRegistrator.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "testing/QmlCreation.h"
#include "testing/QtPrinters.h"

using desktop::testing::createdOrErrors;
using desktop::testing::createFromQml;

namespace {

class ApplicationQmlRegistratorTest : public ::testing::Test {
 protected:
  // Type registration is process-wide, so once for the whole suite is enough, whichever engine a
  // test uses later.
  static void SetUpTestSuite() {
    core::QmlRegistrator().registerTypes();
    application::QmlRegistrator().registerTypes();
    quick::widgets::QmlRegistrator().registerTypes();
  }

  // GoogleTest builds a new fixture for each test, so no test sees a singleton created in another
  // one's engine.
  QQmlEngine engine;
};

TEST_F(ApplicationQmlRegistratorTest, qmlKnowsTheServicesButCannotCreateThem) {
  for (const char* service :
       {"ApplicationPageService", "ApplicationSettingsService", "ApplicationProjectsService"}) {
    SCOPED_TRACE(service);
    // The text matters: a name missing from the module would also fail to create, but with a
    // different error. This one shows that QML found the type and refused to make an object of it.
    EXPECT_EQ(createdOrErrors(engine,
                              QStringLiteral("import com.velmora.Backend 1.0\n%1 {}").arg(service)),
              "Element is not creatable.");
    // A property of the type is fine: QML names it.
    EXPECT_EQ(createdOrErrors(engine, QStringLiteral("import QtQml 2.15\n"
                                                     "import com.velmora.Backend 1.0\n"
                                                     "QtObject { property %1 service: null }")
                                          .arg(service)),
              "created");
  }
}

TEST_F(ApplicationQmlRegistratorTest, theGeometryHelperAnswersQmlForEachVisualType) {
  QString errors;
  // The calls are made from JavaScript, so they also prove that the helper's methods can be
  // invoked from QML with plain numbers. Each type gives one row of four answers, in the column
  // order of the table below.
  auto object = createFromQml(engine, R"(
      import QtQml 2.15
      import com.velmora.Backend 1.0
      QtObject {
        property var rows: [0, 1, 2, 3, 4].map(type => [
            VisualGeometryTypeHelper.visualAttributeFillType(type),
            VisualGeometryTypeHelper.visualAttributeHoleType(type),
            VisualGeometryTypeHelper.visualAttributeFillTexture(type),
            VisualGeometryTypeHelper.visualAttributeHoleTexture(type)])
      })",
                              &errors);
  ASSERT_NE(object, nullptr) << errors.toStdString();
  const QString hole = ":/images/hole_texture.png";
  const QString cross = ":/images/targeted_operation/cross_texture.svg";
  // Repeats the numbers instead of using the helper's own names, so renumbering its fill types
  // fails here.
  enum { INVISIBLE = 0, COLORED = 1, TEXTURED = 2 };
  // The row's position is the type's number; the columns are fill type, hole type, fill texture
  // and hole texture. A texture path stands exactly where the matching type is TEXTURED: OBSTACLE
  // has one for its fill and none for its hole.
  const QVariantList expected[] = {
      {COLORED, TEXTURED, "", hole},     // UNSET
      {INVISIBLE, COLORED, "", ""},      // BOUNDARY
      {COLORED, TEXTURED, "", hole},     // ANNOTATION
      {INVISIBLE, INVISIBLE, "", ""},    // BOUNDARY_TOPS
      {TEXTURED, INVISIBLE, cross, ""},  // OBSTACLE
  };
  const QVariantList rows = object->property("rows").toList();
  // An assertion, because the loop indexes the list and must not run past a shorter one.
  ASSERT_EQ(rows.size(), 5);
  for (int type = 0; type < 5; ++type) {
    SCOPED_TRACE(type);
    const QVariantList row = rows[type].toList();
    ASSERT_EQ(row.size(), 4);
    EXPECT_EQ(row[0].toInt(), expected[type][0].toInt());
    EXPECT_EQ(row[1].toInt(), expected[type][1].toInt());
    EXPECT_EQ(row[2].toString(), expected[type][2].toString());
    EXPECT_EQ(row[3].toString(), expected[type][3].toString());
  }
}

TEST_F(ApplicationQmlRegistratorTest, eachEngineGetsAHelperOfItsOwn) {
  QQmlEngine other;
  const char* qml =
      "import QtQml 2.15\nimport com.velmora.Backend 1.0\n"
      "QtObject { property QtObject helper: VisualGeometryTypeHelper }";
  auto first = createFromQml(engine, qml);
  auto second = createFromQml(other, qml);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  QObject* helper = first->property("helper").value<QObject*>();
  ASSERT_NE(helper, nullptr);
  // A second object in the same engine sees the same helper. Only the addresses are compared, so
  // it does not matter that this object is a temporary.
  EXPECT_EQ(helper, createFromQml(engine, qml)->property("helper").value<QObject*>());
  EXPECT_NE(helper, second->property("helper").value<QObject*>());
  // Without a parent, the helper's lifetime rests on the engine, which by default owns a singleton
  // object made by a registered function.
  EXPECT_EQ(helper->parent(), nullptr);
}

}  // namespace
