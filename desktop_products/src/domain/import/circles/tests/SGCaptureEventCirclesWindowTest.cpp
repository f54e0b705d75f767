// The circle item on screen, on the application's OpenGL 4.1 core context:
// frames from grabWindow against a QPainter reference of the same discs,
// with the disc centres placed by the Web-Mercator formula written out here.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Meridane/pipeline/scan/DatasetReport.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/import/ScanQmlTypes.h"
#include "domain/import/circles/CaptureEventCircleRenderBackend.h"
#include "domain/import/circles/SGCaptureEventCircles.h"
#include "domain/import/circles/tests/FakeLeftView.h"
#include "testing/WindowTesting.h"

namespace {

using quarn::pipeline::DatasetReport;

const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kZoom = 18.0;
const QSize kWindow(320, 240);
const QPoint kItemAt(160, 120);
const QColor kBackground(40, 40, 40);
const QColor kFill(30, 136, 229);
const QColor kError(217, 54, 54);
const QColor kHighlight(255, 193, 7);
const QColor kBorder(224, 224, 224);
// Near the position 0/0, so that an event written there is on screen too.
const QGeoCoordinate kReference(0.0002, 0.0002);
// From a disc's centre to a pixel on its ring: the ring colour is whole only
// about 7 px out, between the blend into the disc and the faded edge.
const QPoint kOnTheRing(4, 5);

QPointF unitSquare(const QGeoCoordinate& c) {
  const double phi = c.latitude() * M_PI / 180.0;
  return {(c.longitude() + 180.0) / 360.0, (1.0 - std::asinh(std::tan(phi)) / M_PI) / 2.0};
}

// Map pixels of `c` from `origin` at kZoom.
QPointF pixelFrom(const QGeoCoordinate& origin, const QGeoCoordinate& c) {
  return (unitSquare(c) - unitSquare(origin)) * 256.0 * std::pow(2.0, kZoom);
}

QGeoCoordinate atPixel(double dx, double dy) {
  const QPointF u = unitSquare(kReference) + QPointF(dx, dy) / (256.0 * std::pow(2.0, kZoom));
  return QGeoCoordinate(std::atan(std::sinh(M_PI * (1.0 - 2.0 * u.y()))) * 180.0 / M_PI,
                        u.x() * 360.0 - 180.0);
}

DatasetReport::CaptureEvent event(const QGeoCoordinate& at, double altitude) {
  DatasetReport::CaptureEvent e;
  e.latitude = at.latitude();
  e.longitude = at.longitude();
  e.altitude = altitude;
  e.filePaths = {"/survey/IMG.JPG"};
  return e;
}

bool near(QRgb a, const QColor& b, int tolerance = 3) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// One disc as the reference draws it: ring out to 8 px, disc to 6 px.
struct Disc {
  QPoint center;  // window pixels
  QColor color;
};

QImage reference(const std::vector<Disc>& discs) {
  QImage image(kWindow, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  for (const Disc& disc : discs) {
    painter.setBrush(kBorder);
    painter.drawEllipse(QPointF(disc.center), 8.0, 8.0);
    painter.setBrush(disc.color);
    painter.drawEllipse(QPointF(disc.center), 6.0, 6.0);
  }
  return image;
}

// Pixels whose centre lies within 1 px of a disc's edge or of a ring's
// outer edge are left out: there the two rasterisers may differ.
std::vector<QPoint> differingPixels(const QImage& frame, const QImage& expected,
                                    const std::vector<Disc>& discs) {
  std::vector<QPoint> differing;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      bool edge = false;
      for (const Disc& disc : discs) {
        const double d = std::hypot(x + 0.5 - disc.center.x(), y + 0.5 - disc.center.y());
        edge = edge || std::fabs(d - 6.0) <= 1.0 || std::fabs(d - 8.0) <= 1.0;
      }
      if (!edge && !near(frame.pixel(x, y), QColor(expected.pixel(x, y)))) {
        differing.push_back({x, y});
      }
    }
  }
  return differing;
}

class SGCaptureEventCirclesWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    import::registerScanQmlTypes();  // as the application registers the circles
  }

  void SetUp() override {
    ASSERT_TRUE(kCoreProfile);
    m_engine.rootContext()->setContextProperty("circleBackend", &backend);
    m_engine.loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import com.velmora.AppWidgets 1.0
        Window {
          width: %1; height: %2; visible: true; color: "%3"
          SGCaptureEventCircles {
            objectName: "circles"
            x: %4; y: %5
            circleRenderBackend: circleBackend
            fillColor: "%6"; errorColor: "%7"; highlightColor: "%8"; borderColor: "%9"
          }
        })")
                          .arg(kWindow.width())
                          .arg(kWindow.height())
                          .arg(kBackground.name())
                          .arg(kItemAt.x())
                          .arg(kItemAt.y())
                          .arg(kFill.name(), kError.name(), kHighlight.name(), kBorder.name())
                          .toUtf8());
    ASSERT_FALSE(m_engine.rootObjects().isEmpty());
    window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    circles = qobject_cast<SGCaptureEventCircles*>(
        desktop::testing::findItem(window->contentItem(), "circles"));
    ASSERT_NE(circles, nullptr);
  }

  QImage frame(const QString& name) {
    QTest::qWait(30);
    const QImage image = desktop::testing::grab(*window).convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(desktop::testing::saveScreenshot(name, image).isEmpty());
    return image;
  }

  // The window pixel of event `index`'s centre.
  QPoint centerOf(int index) const { return kItemAt + backend.centers()[index]; }

  application::testing::MemorySettings settings;

  MapService service{settings};
  circlestest::FakeLeftView view{service};
  CaptureEventCircleRenderBackend backend{service};
  QQmlApplicationEngine m_engine;
  QQuickWindow* window = nullptr;
  SGCaptureEventCircles* circles = nullptr;
};

// Two usable events framing the origin, one without altitude, one at 0/0.
DatasetReport fourEvents() {
  DatasetReport r;
  r.captures = {event(atPixel(-60, -40), 30.0), event(atPixel(60, 40), 30.0),
                event(atPixel(0, -60), kNaN), event(QGeoCoordinate(0.0, 0.0), 30.0)};
  return r;
}

TEST_F(SGCaptureEventCirclesWindow, eachDiscSitsOnItsEventInItsStateColour) {
  view.zoom = kZoom;
  const DatasetReport report = fourEvents();
  backend.setDatasetReport(&report);
  ASSERT_EQ(backend.centers().size(), 4u);
  const QImage image = frame("capture-event-circles");

  const QColor colors[] = {kFill, kFill, kError, kError};
  std::vector<Disc> discs;
  for (int i = 0; i < 4; ++i) {
    const auto& e = report.captures[i];
    // Where the event lies, from the formula: within 1 px of the drawn centre.
    const QPointF expected =
        QPointF(kItemAt) + pixelFrom(backend.origin(), QGeoCoordinate(e.latitude, e.longitude));
    EXPECT_LE((expected - QPointF(centerOf(i)) - QPointF(0.5, 0.5)).manhattanLength(), 2.0) << i;
    discs.push_back({centerOf(i), colors[i]});
  }
  const std::vector<QPoint> differing = differingPixels(image, reference(discs), discs);
  EXPECT_TRUE(differing.empty()) << differing.size() << " pixels differ, first at "
                                 << differing.front().x() << ", " << differing.front().y();

  // 16 pixels across: the row through a centre is coloured from 8 left to 7
  // right of it; the outermost pixels (7.5 px out) are half faded.
  const QPoint c = centerOf(0);
  EXPECT_TRUE(near(image.pixel(c.x() - 9, c.y()), kBackground));
  EXPECT_TRUE(near(image.pixel(c.x() + 8, c.y()), kBackground));
  for (const int x : {c.x() - 8, c.x() + 7}) {
    const QRgb faded = image.pixel(x, c.y());
    EXPECT_GT(qGreen(faded), kBackground.green() + 40) << x;
    EXPECT_LT(qGreen(faded), kBorder.green() - 40) << x;
  }
  // The ring is whole 7 px out (this pixel's centre is 7.1 px out).
  EXPECT_TRUE(near(image.pixel(c + kOnTheRing), kBorder, 12));
}

TEST_F(SGCaptureEventCirclesWindow, theSelectionAndAFullHighlightTakeTheHighlightColour) {
  view.zoom = kZoom;
  const DatasetReport report = fourEvents();
  backend.setDatasetReport(&report);
  ASSERT_EQ(backend.centers().size(), 4u);
  const auto& withoutAltitude = report.captures[2];
  ASSERT_TRUE(
      backend.selectEvent(QGeoCoordinate(withoutAltitude.latitude, withoutAltitude.longitude)));
  // Two points are no polygon yet: no disc changes.
  backend.appendHighlight(atPixel(40, 20));
  backend.appendHighlight(atPixel(80, 20));
  QImage image = frame("capture-event-circles-selected");
  EXPECT_TRUE(near(image.pixel(centerOf(2)), kHighlight));
  EXPECT_TRUE(near(image.pixel(centerOf(1)), kFill));

  backend.appendHighlight(atPixel(60, 70));  // a triangle around the second event
  image = frame("capture-event-circles-highlighted");
  EXPECT_TRUE(near(image.pixel(centerOf(1)), kHighlight));
  EXPECT_TRUE(near(image.pixel(centerOf(0)), kFill));
  EXPECT_TRUE(near(image.pixel(centerOf(3)), kError));
}

TEST_F(SGCaptureEventCirclesWindow, aNewBorderColourReachesEveryRingAtTheNextFrame) {
  view.zoom = kZoom;
  const DatasetReport report = fourEvents();
  backend.setDatasetReport(&report);
  ASSERT_TRUE(
      near(frame("capture-event-circles-border").pixel(centerOf(0) + kOnTheRing), kBorder, 12));
  const QColor green(0, 200, 0);
  circles->setBorderColor(green);
  const QImage image = frame("capture-event-circles-green-border");
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(near(image.pixel(centerOf(i) + kOnTheRing), green, 12)) << i;
  EXPECT_TRUE(near(image.pixel(centerOf(0)), kFill));
}

TEST_F(SGCaptureEventCirclesWindow, twoItemsKeepTheirOwnRingColours) {
  view.zoom = kZoom;
  const DatasetReport report = fourEvents();
  backend.setDatasetReport(&report);
  const QColor green(0, 200, 0);
  SGCaptureEventCircles second(window->contentItem());
  second.setPosition(QPointF(kItemAt.x() - 100, kItemAt.y()));
  second.setFillColor(kFill);
  second.setErrorColor(kError);
  second.setBorderColor(green);
  second.setCircleRenderBackend(&backend);
  const QImage image = frame("capture-event-circles-two-items");
  EXPECT_TRUE(near(image.pixel(centerOf(1) + kOnTheRing), kBorder, 12));
  EXPECT_TRUE(near(image.pixel(centerOf(1) + kOnTheRing - QPoint(100, 0)), green, 12));
}

TEST_F(SGCaptureEventCirclesWindow, anItemWithoutBackendDrawsOnceItGetsOne) {
  view.zoom = kZoom;
  const DatasetReport report = fourEvents();
  backend.setDatasetReport(&report);
  circles->setCircleRenderBackend(nullptr);
  SGCaptureEventCircles late(window->contentItem());
  late.setPosition(QPointF(kItemAt.x() - 100, kItemAt.y()));
  late.setFillColor(kFill);
  late.setBorderColor(kBorder);
  const QPoint disc = centerOf(0) - QPoint(100, 0);
  EXPECT_TRUE(near(frame("capture-event-circles-late-backend").pixel(disc), kBackground));
  late.setCircleRenderBackend(&backend);
  EXPECT_TRUE(near(frame("capture-event-circles-late-backend-set").pixel(disc), kFill));
}

TEST_F(SGCaptureEventCirclesWindow, noEventsDrawNothing) {
  view.zoom = kZoom;
  const DatasetReport withEvents = fourEvents();
  backend.setDatasetReport(&withEvents);
  const DatasetReport empty;
  backend.setDatasetReport(&empty);
  ASSERT_TRUE(backend.centers().empty());
  const QImage image = frame("capture-event-circles-none");
  EXPECT_TRUE(differingPixels(image, reference({}), {}).empty());
}

}  // namespace
