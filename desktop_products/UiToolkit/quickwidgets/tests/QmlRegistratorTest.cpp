/*
 * Loads small QML documents against the registered types and looks at the objects that come out.
 * The fixture registers the types once for the suite, and its create method puts the imports in
 * front of a body, so that a test writes only the object it wants. The tests check class names,
 * enumeration values set from QML and sent through queued signals, and the components reached
 * through the OstWidgets folder.
 */
#include "UiToolkit/quickwidgets/QmlRegistrator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

#include "UiToolkit/mapwidgets/ComplexMapPolygonItem.h"
#include "UiToolkit/quickwidgets/OstSpeechBubble.h"

namespace {

using FillType = mapwidgets::ComplexMapPolygonItem::VisualGeometryFillType;

// Holds both enumerations as properties of another class and passes them
// through queued signals, as the application's objects do.
class EnumHolder : public QObject {
  Q_OBJECT
  Q_PROPERTY(OstSpeechBubble::TrianglePosition position MEMBER m_position)
  Q_PROPERTY(mapwidgets::ComplexMapPolygonItem::VisualGeometryFillType fill MEMBER m_fill)

 public:
  OstSpeechBubble::TrianglePosition m_position = OstSpeechBubble::NONE;
  FillType m_fill = FillType::INVISIBLE;

 signals:
  void positionSent(OstSpeechBubble::TrianglePosition position);
  void fillSent(mapwidgets::ComplexMapPolygonItem::VisualGeometryFillType fill);
};

class QmlRegistratorTest : public ::testing::Test {
 protected:
  // Registration holds for the whole process, so once per suite is enough. It has to come before
  // the first create, whose imports name both modules.
  static void SetUpTestSuite() {
    quick::widgets::QmlRegistrator().registerTypes();
    qmlRegisterType<EnumHolder>("Test", 1, 0, "EnumHolder");
  }

  // Gives null after reporting the QML errors, so a caller that uses the object asserts on it
  // first. The caller owns the object and must let it go before the engine, as a local of the test
  // body does.
  std::unique_ptr<QObject> create(const QString& body) {
    QQmlComponent component(&engine);
    component.setData(("import QtQuick 2.15\nimport QtPositioning 5.15\nimport com.velmora.Widgets 1.0\nimport Test 1.0\n" +
                       body)
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
  }

  QQmlEngine engine;
};

TEST_F(QmlRegistratorTest, everyTypeIsCreatedFromQml) {
  const char* const types[] = {
      "OstNumberField",        "OstTextStateEditor",  "OstDoubleValidator",
      "ComplexMapPolygonItem", "MapBorderProperties", "DashedBoundingBoxProperties",
      "OstMapLine",            "OstSpeechBubble",
  };
  for (const char* type : types) {
    SCOPED_TRACE(type);
    // the map polygon item wants its map state given
    const QString body = QString(type) == "ComplexMapPolygonItem"
                             ? "{ geoPolygons: []; origin: QtPositioning.coordinate(0, 0); "
                               "zoomLevel: 3; filled: true; color: \"red\"; "
                               "fillTexturePath: \"\"; holeTexturePath: \"\"; "
                               "visibleRegion: QtPositioning.rectangle(); editableIndex: -1 }"
                             : "{}";
    const auto object = create(QString(type) + " " + body);
    ASSERT_TRUE(object);
    // The namespace is cut off before comparing: "mapwidgets::ComplexMapPolygonItem" becomes
    // "ComplexMapPolygonItem", and a name without "::" stays whole.
    EXPECT_EQ(QString(object->metaObject()->className()).section("::", -1), type);
  }
}

TEST_F(QmlRegistratorTest, enumerationsAsPropertyTypesAndInQueuedSignals) {
  const auto object = create(
      "EnumHolder { position: OstSpeechBubble.LEFT; fill: ComplexMapPolygonItem.TEXTURED }");
  ASSERT_TRUE(object);
  auto* holder = qobject_cast<EnumHolder*>(object.get());
  EXPECT_EQ(holder->m_position, OstSpeechBubble::LEFT);
  EXPECT_EQ(holder->m_fill, FillType::TEXTURED);

  // Both start at values other than the ones sent, so a signal that is not delivered fails the
  // checks.
  OstSpeechBubble::TrianglePosition position = OstSpeechBubble::NONE;
  FillType fill = FillType::INVISIBLE;
  // A queued connection copies the argument into an event, which needs the enumeration known to
  // Qt's meta-type system. The captured reference stays valid because the events are processed
  // before this scope ends.
  QObject::connect(
      holder, &EnumHolder::positionSent, holder,
      [&position](OstSpeechBubble::TrianglePosition p) { position = p; }, Qt::QueuedConnection);
  QObject::connect(
      holder, &EnumHolder::fillSent, holder, [&fill](FillType f) { fill = f; },
      Qt::QueuedConnection);
  emit holder->positionSent(OstSpeechBubble::BOTTOM);
  emit holder->fillSent(FillType::COLORED);
  QCoreApplication::processEvents();
  EXPECT_EQ(position, OstSpeechBubble::BOTTOM);
  EXPECT_EQ(fill, FillType::COLORED);

  const auto bubble = create("OstSpeechBubble { trianglePosition: OstSpeechBubble.LEFT }");
  ASSERT_TRUE(bubble);
  // 120 for the body plus 6 for the pointer at its left side.
  EXPECT_EQ(qobject_cast<OstSpeechBubble*>(bubble.get())->contentWidth(), 126);
}

// The OstWidgets folder gathers the components of this module and of the
// map widgets.
TEST_F(QmlRegistratorTest, componentsOfBothModulesShareTheOstWidgetsFolder) {
  // This import lands after the ones create adds and before the object, where QML still accepts
  // imports.
  for (const char* body :
       {"Ost.OstNumberField {}", "Ost.OstSpeechBubble {}", "Ost.OstMapPolyline { map: null }",
        "Ost.OstDashedMapPolyline { map: null }", "Ost.OstComplexMapPolygon { map: null }"}) {
    SCOPED_TRACE(body);
    EXPECT_TRUE(create(QString("import \"qrc:/OstWidgets\" as Ost\n") + body));
  }
}

}  // namespace

#include "QmlRegistratorTest.moc"
