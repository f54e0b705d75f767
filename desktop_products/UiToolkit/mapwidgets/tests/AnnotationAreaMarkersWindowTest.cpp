// The annotation overlays on screen: the annotations of an annotation file,
// read by the annotation backend, drawn on a QtLocation Map through
// AnnotationEditAreaMarkers.qml, and looked at as a user would: each area in
// its colour at the fill alpha, the hole textured, the selected one's border
// highlighted, the edited one on top of the others and without a fill while
// its edited polygon is invalid.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

#include "UiToolkit/mapwidgets/ComplexMapPolygonItem.h"
#include "UiToolkit/quickwidgets/QmlRegistrator.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/registration/QmlRegistrator.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/EditableGeometryItem.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/geometryediting/EditableGeometryItemController.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "testing/WindowTesting.h"

namespace {

const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

const QSize kWindow(640, 480);
const QColor kBackground(232, 232, 232);
const QGeoCoordinate kCenter(47.45, 8.68);
constexpr double kZoom = 15.0;
constexpr double kFillAlpha = 0.3;
const QColor kYellow("#ffe600");
const QColor kRed("#ff5252");

// Web Mercator: the world is 2^(zoom + 8) pixels across. The coordinate `dx`,
// `dy` pixels from the window's centre.
QGeoCoordinate at(double dx, double dy) {
  const double phi = kCenter.latitude() * M_PI / 180.0;
  const double scale = 256.0 * std::pow(2.0, kZoom);
  const double ux = (kCenter.longitude() + 180.0) / 360.0 + dx / scale;
  const double uy = (1.0 - std::asinh(std::tan(phi)) / M_PI) / 2.0 + dy / scale;
  return QGeoCoordinate(std::atan(std::sinh(M_PI * (1.0 - 2.0 * uy))) * 180.0 / M_PI,
                        ux * 360.0 - 180.0);
}

// A closed GeoJSON ring of pixel offsets from the centre.
QString ring(const std::vector<QPointF>& offsets) {
  QStringList points;
  for (const QPointF& p : offsets) {
    const QGeoCoordinate c = at(p.x(), p.y());
    points
        << QStringLiteral("[%1,%2]").arg(c.longitude(), 0, 'f', 10).arg(c.latitude(), 0, 'f', 10);
  }
  points << points.first();
  return "[" + points.join(",") + "]";
}

std::vector<QPointF> box(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

QString feature(const QString& name, const QColor& color, const QString& geometry,
                const QString& visualType = "ANNOTATION") {
  return QStringLiteral(
             R"({"type":"Feature","properties":{"name":"%1","color":"%2","visualType":"%3"},)"
             R"("geometry":%4})")
      .arg(name, color.name(), visualType, geometry);
}

// `color` at the fill alpha over `below`, as the premultiplied fill blends.
QColor over(const QColor& color, const QColor& below) {
  auto mix = [](int top, int bottom) {
    return static_cast<int>(std::lround(top * kFillAlpha + bottom * (1.0 - kFillAlpha)));
  };
  return QColor(mix(color.red(), below.red()), mix(color.green(), below.green()),
                mix(color.blue(), below.blue()));
}

bool near(QRgb a, const QColor& b, int tolerance = 3) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

class AnnotationAreaMarkersWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The application's own registrators, in its order.
    core::QmlRegistrator().registerTypes();
    application::QmlRegistrator().registerTypes();
    quick::widgets::QmlRegistrator().registerTypes();
  }

  void SetUp() override {
    application::testing::installTestEdition();
    // "field": a square with a square hole; "pond": a square over the
    // field's lower right corner; "rocks": an obstacle, filled with crosses;
    // "well": a point, which no area marker draws.
    const QString path = folder.filePath("annotations.geojson");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString polygon = QStringLiteral(R"({"type":"Polygon","coordinates":[%1,%2]})")
                                .arg(ring(box(-200, -150, 0, 50)), ring(box(-150, -100, -90, -40)));
    const QString pond = QStringLiteral(R"({"type":"Polygon","coordinates":[%1]})")
                             .arg(ring(box(-60, -10, 150, 160)));
    const QString rocks = QStringLiteral(R"({"type":"Polygon","coordinates":[%1]})")
                              .arg(ring(box(60, -200, 260, -80)));
    const QGeoCoordinate well = at(280, 200);
    const QString point = QStringLiteral(R"({"type":"Point","coordinates":[%1,%2]})")
                              .arg(well.longitude(), 0, 'f', 10)
                              .arg(well.latitude(), 0, 'f', 10);
    file.write(QStringLiteral(R"({"type":"FeatureCollection","features":[%1,%2,%3,%4]})")
                   .arg(feature("field", kYellow, polygon), feature("pond", kRed, pond),
                        feature("rocks", kRed, rocks, "OBSTACLE"), feature("well", kYellow, point))
                   .toUtf8());
    file.close();
    ASSERT_EQ(controller.loadAnnotations(path, nullptr), application::Result::SUCCESS);
    ASSERT_EQ(controller.annotationModel()->rowCount(), 4);
    backend.setAnnotationController(&controller);
    backend.onProjectStateChanged(application::ProjectState::DEFAULT,
                                  application::ProjectState::ANNOTATE);
    backend.enterAnnotationMode();
    ASSERT_NE(backend.annotationDisplayState(), application::AnnotationDisplayState::INVISIBLE);
  }
  void TearDown() override { Product::setInstance(nullptr); }

  bool show() {
    engine.rootContext()->setContextProperty("projectAnnotations", &backend);
    engine.rootContext()->setContextProperty("geometryEditing", &editing);
    engine.loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import QtLocation 5.15
        import QtPositioning 5.15
        import "qrc:/OstWidgets"
        Window {
          width: %1; height: %2; visible: true; color: "%3"
          property alias overlay: overlay
          Map {
            id: map
            anchors.fill: parent
            plugin: Plugin { name: "itemsoverlay" }
            color: "%3"
            center: QtPositioning.coordinate(%4, %5)
            zoomLevel: %6
            copyrightsVisible: false
          }
          AnnotationEditAreaMarkers {
            id: overlay
            map: map
            annotationBackend: projectAnnotations
            editingController: geometryEditing
            fillAlpha: %7
          }
        })")
                        .arg(kWindow.width())
                        .arg(kWindow.height())
                        .arg(kBackground.name())
                        .arg(kCenter.latitude(), 0, 'f', 8)
                        .arg(kCenter.longitude(), 0, 'f', 8)
                        .arg(kZoom)
                        .arg(kFillAlpha)
                        .toUtf8());
    if (engine.rootObjects().isEmpty()) return false;
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return false;
    overlay = window->property("overlay").value<QObject*>();
    return overlay != nullptr;
  }

  // The frame once triangulations have arrived and were drawn.
  QImage frame(const QString& name) {
    QTest::qWait(300);
    QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    desktop::testing::saveScreenshot(name, image);
    return image;
  }

  // The pixel `dx`, `dy` from the centre.
  static QRgb pixel(const QImage& image, int dx, int dy) {
    return image.pixel(kWindow.width() / 2 + dx, kWindow.height() / 2 + dy);
  }

  // Whether some pixel of the row `dy` between `fromDx` and `toDx` is near
  // white: the highlight stripe along a border.
  static bool whiteBetween(const QImage& image, int dy, int fromDx, int toDx) {
    for (int dx = fromDx; dx <= toDx; ++dx) {
      if (near(pixel(image, dx, dy), Qt::white, 20)) return true;
    }
    return false;
  }

  AnnotationItem* annotation(const QString& name) const {
    for (AnnotationItem* item : controller.annotationModel()->annotations()) {
      if (item->displayName() == name) return item;
    }
    return nullptr;
  }

  QTemporaryDir folder;
  application::testing::MemorySettings settings;
  MapService mapService{settings};
  OverlayController overlayController;
  AnnotationController controller{"", application::AnnotationDisplayState::VISIBLE,
                                  edition::noEdition(), nullptr};
  NotificationService notices;  // where the backend asks its questions
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  const edition::Capabilities capabilities =
      application::testing::capabilitiesOf(application::ProductId::VELMORAQUILLON);
  AnnotationBackend backend{capabilities, overlayController, mapService, settings,
                            notices,      usageEvents,       nullptr,    nullptr};
  EditableGeometryItemController editing;
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
  QObject* overlay = nullptr;
};

TEST_F(AnnotationAreaMarkersWindowTest, areasShowInTheirColoursWithTheSelectedOneHighlighted) {
  ASSERT_TRUE(show());
  // The file's first annotation by name is selected.
  ASSERT_EQ(controller.annotationModel()->selectedAnnotation(), annotation("field"));
  const QImage shown = frame("annotationAreas");

  const QColor field = over(kYellow, kBackground);
  EXPECT_TRUE(near(pixel(shown, -180, 20), field))
      << QColor(pixel(shown, -180, 20)).name().toStdString();
  EXPECT_TRUE(near(pixel(shown, 100, 120), over(kRed, kBackground)));
  // Where they overlap the later row lies above.
  EXPECT_TRUE(near(pixel(shown, -30, 20), over(kRed, field)));
  // A filled area's hole shows the map below.
  for (int dx = -140; dx <= -100; dx += 10) {
    for (int dy = -90; dy <= -50; dy += 10) EXPECT_TRUE(near(pixel(shown, dx, dy), kBackground));
  }
  // The obstacle shows its crosses over the map.
  int crossed = 0;
  int bare = 0;
  for (int dx = 80; dx <= 240; ++dx) {
    const QRgb inside = pixel(shown, dx, -140);
    if (near(inside, kBackground)) ++bare;
    if (qGray(inside) > qGray(kBackground.rgb()) + 5) ++crossed;
  }
  EXPECT_GT(crossed, 10);
  EXPECT_GT(bare, 80);
  // The borders in the annotation colour; only the selected field's carries
  // the white stripe.
  EXPECT_TRUE(near(pixel(shown, 150, 120), kRed, 40))
      << QColor(pixel(shown, 150, 120)).name().toStdString();
  EXPECT_TRUE(whiteBetween(shown, -120, -206, -194));
  EXPECT_FALSE(whiteBetween(shown, 120, 144, 156));
  // Nothing but the map elsewhere, also at the point annotation.
  EXPECT_TRUE(near(pixel(shown, 280, 200), kBackground));
  EXPECT_TRUE(near(pixel(shown, -280, 200), kBackground));

  // Selecting the pond moves the highlight.
  backend.selectAnnotation(annotation("pond")->id());
  const QImage reselected = frame("annotationAreasPondSelected");
  EXPECT_FALSE(whiteBetween(reselected, -120, -206, -194));
  EXPECT_TRUE(whiteBetween(reselected, 120, 144, 156));

  // Hidden annotations leave the map bare.
  backend.setAnnotationDisplayState(application::AnnotationDisplayState::INVISIBLE);
  const QImage hidden = frame("annotationAreasHidden");
  EXPECT_TRUE(near(pixel(hidden, -180, 20), kBackground));
  EXPECT_TRUE(near(pixel(hidden, 100, 120), kBackground));
}

TEST_F(AnnotationAreaMarkersWindowTest, theEditedAreaLiesOnTopAndLosesItsFillWhileInvalid) {
  ASSERT_TRUE(show());
  backend.editAnnotationStart(annotation("field")->id());
  backend.editAnnotationGeometryStart();
  ASSERT_TRUE(backend.editingGeometry());
  EditableGeometryItem* geometry = backend.editableAnnotation()->geometry();
  editing.setEditableGeometryItem(geometry);
  ASSERT_EQ(editing.polygonIndex(), 0);
  const QImage edited = frame("annotationAreaEdited");

  const QColor field = over(kYellow, kBackground);
  // The field, drawn from the editable copy, lies above the pond now.
  EXPECT_TRUE(near(pixel(edited, -30, 20), over(kYellow, over(kRed, kBackground))))
      << QColor(pixel(edited, -30, 20)).name().toStdString();
  EXPECT_TRUE(near(pixel(edited, -180, 20), field));
  EXPECT_TRUE(overlay->property("editedGeometryValid").toBool());

  // Moving a vertex moves the drawn area.
  editing.movePointOfSelected(2, at(40, 50));
  const QImage moved = frame("annotationAreaVertexMoved");
  EXPECT_TRUE(near(pixel(moved, 20, 40), over(kYellow, over(kRed, kBackground))));
  EXPECT_TRUE(overlay->property("editedGeometryValid").toBool());

  // A vertex dragged across the opposite side crosses the outline: the
  // overlay reports it, and the area shows its border without a fill.
  editing.movePointOfSelected(2, at(-250, -200));
  const QImage crossed = frame("annotationAreaInvalid");
  EXPECT_FALSE(overlay->property("editedGeometryValid").toBool());
  EXPECT_TRUE(near(pixel(crossed, -180, 20), kBackground))
      << QColor(pixel(crossed, -180, 20)).name().toStdString();
  EXPECT_TRUE(near(pixel(crossed, 100, 120), over(kRed, kBackground)));

  // Cancelling (the user confirms the revert) brings the stored field back,
  // under the pond again.
  std::vector<NotificationData> questions;
  QObject receiver;
  QObject::connect(&notices, &NotificationService::notificationChanged,
                   &receiver, [&](const NotificationDataPtr& notice) {
                     if (notice) questions.push_back(*notice);
                   });
  backend.editGeometryCancel();
  ASSERT_EQ(questions.size(), 1U);
  questions.front().callbacks.at(notification::YES)();
  backend.editAnnotationCancel();
  ASSERT_FALSE(backend.editingAnnotation());
  const QImage restored = frame("annotationAreaEditCancelled");
  EXPECT_TRUE(near(pixel(restored, -30, 20), over(kRed, field)));
  EXPECT_TRUE(near(pixel(restored, -180, 20), field));
}

}  // namespace
