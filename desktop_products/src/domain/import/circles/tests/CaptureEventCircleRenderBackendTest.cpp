/*
 * Checks how the backend classifies, lays out, frames, picks and highlights capture events,
 * without a real map. The fixture supplies a map service, and a test that needs circles attaches a
 * FakeLeftView to it before handing over a report, so that the viewport request finds someone to
 * answer it. Expected positions come from atPixel, which turns a pixel offset from the backend's
 * origin back into a coordinate. Further tests cover a report destroyed early, a real image scan
 * and reading the selection from QML.
 */
#include "domain/import/circles/CaptureEventCircleRenderBackend.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGeoRectangle>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Common/utils/Config.h"
#include "Meridane/pipeline/scan/DatasetReport.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/services/map/MapService.h"
#include "domain/import/circles/tests/FakeLeftView.h"

namespace {

using application::MapPosition;
using circlestest::FakeLeftView;
using State = CaptureEventCircleRenderBackend::CircleState;
using quarn::pipeline::DatasetReport;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The zoom level the backend must have after its layout. The tests pass it to atPixel, so a
// different level would put every computed pick in the wrong place.
constexpr double kZoom = 19.0;

DatasetReport::CaptureEvent event(double lat, double lng, double alt,
                                  std::vector<std::string> paths = {}) {
  DatasetReport::CaptureEvent e;
  e.latitude = lat;
  e.longitude = lng;
  e.altitude = alt;
  e.filePaths = std::move(paths);
  return e;
}

DatasetReport report(std::vector<DatasetReport::CaptureEvent> events) {
  DatasetReport r;
  r.captures = std::move(events);
  return r;
}

// The inverse of the map's web-mercator pixel grid, written out here so that
// the picks are placed independently of the code under test.
QGeoCoordinate atPixel(const QGeoCoordinate& origin, double zoom, QPointF pixel) {
  // The world is 2^(zoom + 8) pixels wide, at zoom 19 that is 2^27 = 134217728, so one pixel spans
  // about 0.0000027 degrees of longitude. x and y below are fractions of that width, with y
  // growing southwards.
  const double factor = std::pow(2.0, zoom + 8.0);
  const double lat0 = origin.latitude() * M_PI / 180.0;
  const double x = (origin.longitude() + 180.0) / 360.0 + pixel.x() / factor;
  const double y =
      (1.0 - std::log(std::tan(lat0) + 1.0 / std::cos(lat0)) / M_PI) / 2.0 + pixel.y() / factor;
  return QGeoCoordinate(std::atan(std::sinh(M_PI * (1.0 - 2.0 * y))) * 180.0 / M_PI,
                        x * 360.0 - 180.0);
}

class CaptureEventCircleRenderBackendTest : public ::testing::Test {
 protected:
  // Must stay ahead of the service, which is constructed from it; members are built in this order
  // and destroyed in reverse.
  application::testing::MemorySettings settings;
  MapService service{settings};
};

TEST(CaptureEventCircleStates, eachPositionGetsItsState) {
  // The smallest double above zero does not equal 0.0, so its case passes only if classify does
  // more than compare with zero. The cases with a NaN altitude and a bad position also fix the
  // precedence: a missing location outranks a missing altitude.
  const double subnormal = std::numeric_limits<double>::denorm_min();
  struct Case {
    double lat, lng, alt;
    State expected;
  } const cases[] = {
      {50.82, -0.14, 30.0, State::NONE},
      {0.0, -0.14, 30.0, State::NONE},  // only both zero is no position
      {50.82, 0.0, 30.0, State::NONE},
      {50.82, -0.14, kNaN, State::ALTITUDE_NAN},
      {kNaN, -0.14, 30.0, State::INVALID_LOCATION},
      {50.82, kNaN, 30.0, State::INVALID_LOCATION},
      {kNaN, kNaN, kNaN, State::INVALID_LOCATION},
      {0.0, 0.0, 30.0, State::INVALID_LOCATION},
      {-0.0, 0.0, kNaN, State::INVALID_LOCATION},
      {subnormal, -subnormal, 30.0, State::INVALID_LOCATION},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptureEventCircleRenderBackend::classify(c.lat, c.lng, c.alt), c.expected)
        << c.lat << ", " << c.lng << ", " << c.alt;
  }
}

TEST_F(CaptureEventCircleRenderBackendTest, framesOnTheUsableEventsOnly) {
  FakeLeftView view(service);
  CaptureEventCircleRenderBackend backend(service);
  const DatasetReport r = report({
      event(50.8200, -0.1400, 30.0), event(50.8210, -0.1380, 31.0),
      event(0.0, 0.0, 30.0),          // no fix
      event(50.8300, -0.1200, kNaN),  // drawn, not framed
      event(kNaN, kNaN, kNaN),        // no position
  });
  backend.setDatasetReport(&r);

  EXPECT_EQ(backend.states(), (std::vector<State>{State::NONE, State::NONE, State::INVALID_LOCATION,
                                                  State::ALTITUDE_NAN, State::INVALID_LOCATION}));
  ASSERT_EQ(backend.centers().size(), 5u);
  // The origin is the middle of the two usable events: (50.8200 + 50.8210) / 2 = 50.8205 and
  // (-0.1400 - 0.1380) / 2 = -0.1390. Any of the other three events would pull it away.
  EXPECT_NEAR(backend.origin().latitude(), 50.8205, 1e-9);
  EXPECT_NEAR(backend.origin().longitude(), -0.1390, 1e-9);
  EXPECT_EQ(backend.zoomLevel(), kZoom);
  // The two usable events lie symmetric about the origin.
  EXPECT_LE((backend.centers()[0] + backend.centers()[1]).manhattanLength(), 2);
  // An event without a position is placed at 0/0, as the one with no fix.
  EXPECT_EQ(backend.centers()[4], backend.centers()[2]);
  // The event without altitude is where its position is.
  const QGeoCoordinate third = atPixel(backend.origin(), kZoom, backend.centers()[3]);
  // A pixel is about 0.19 m wide at this zoom and latitude, so half a metre leaves room for the
  // rounding of the centre to whole pixels.
  EXPECT_LT(third.distanceTo(QGeoCoordinate(50.83, -0.12)), 0.5);

  ASSERT_EQ(view.moves.size(), 1u);
  const QGeoRectangle framed = view.moves[0];
  for (const QGeoCoordinate& inside :
       {QGeoCoordinate(50.8200, -0.1400), QGeoCoordinate(50.8210, -0.1380)}) {
    EXPECT_TRUE(framed.contains(inside));
  }
  // This event lies 0.009 degrees, about a kilometre, north of the framed ones, far beyond the
  // margin.
  EXPECT_FALSE(framed.contains(QGeoCoordinate(50.83, -0.12)));
  // Each margin is measured along one axis: here both points share a longitude, so the distance is
  // purely north to south. The next check keeps the latitude fixed and measures the eastern side.
  EXPECT_NEAR(framed.topLeft().distanceTo(QGeoCoordinate(50.8210, framed.topLeft().longitude())),
              20.0, 0.5);
  EXPECT_NEAR(QGeoCoordinate(framed.bottomRight().latitude(), -0.1380)
                  .distanceTo(QGeoCoordinate(framed.bottomRight().latitude(),
                                             framed.bottomRight().longitude())),
              20.0, 0.5);
}

TEST_F(CaptureEventCircleRenderBackendTest, eventsWithoutUsablePositionShowNothing) {
  FakeLeftView view(service);
  CaptureEventCircleRenderBackend backend(service);
  QSignalSpy circles(&backend, &CaptureEventCircleRenderBackend::circlesChanged);
  const DatasetReport r = report({event(kNaN, kNaN, kNaN), event(0.0, 0.0, 12.0)});
  backend.setDatasetReport(&r);
  EXPECT_FALSE(backend.origin().isValid());
  EXPECT_TRUE(backend.centers().empty());
  EXPECT_TRUE(backend.states().empty());
  EXPECT_TRUE(view.moves.empty());
  // The number of signals is left open; what counts is that the item is told at least once.
  EXPECT_GE(circles.count(), 1);
  // Both events would sit at 0/0 if they were drawn, so a miss there confirms that nothing was
  // laid out.
  EXPECT_FALSE(backend.selectEvent(QGeoCoordinate(0.0, 0.0)));
}

TEST_F(CaptureEventCircleRenderBackendTest, theReportMayGoBeforeTheViewportArrives) {
  // With false the view holds its answer back until answer() is called, which leaves time to
  // destroy both reports first.
  FakeLeftView view(service, false);
  CaptureEventCircleRenderBackend backend(service);
  auto first = std::make_unique<DatasetReport>(report({event(50.82, -0.14, 30.0, {"/a/1.jpg"})}));
  auto second = std::make_unique<DatasetReport>(
      report({event(50.82, -0.14, 30.0, {"/b/1.jpg"}), event(50.8201, -0.14, 30.0, {"/b/2.jpg"})}));
  backend.setDatasetReport(first.get());
  backend.setDatasetReport(second.get());
  first.reset();
  second.reset();
  ASSERT_EQ(view.pending, 2);
  view.answer();  // both requests see it; only the newer report's counts

  // Two centres mean the newer report was laid out, and the single move means that the older
  // request did not frame the map as well. The path read below must come from the backend's own
  // copy, since both reports are gone.
  ASSERT_EQ(backend.centers().size(), 2u);
  ASSERT_EQ(view.moves.size(), 1u);
  ASSERT_TRUE(backend.selectEvent(atPixel(backend.origin(), kZoom, backend.centers()[1])));
  EXPECT_EQ(backend.getSelectedEventFileNames(), std::vector<std::string>{"/b/2.jpg"});
}

TEST_F(CaptureEventCircleRenderBackendTest, aNewReportKeepsTheOriginAndTheMap) {
  FakeLeftView view(service);
  CaptureEventCircleRenderBackend backend(service);
  DatasetReport r = report({event(50.82, -0.14, 30.0), event(50.83, -0.13, 30.0)});
  backend.setDatasetReport(&r);
  const QGeoCoordinate origin = backend.origin();
  // Framing the one remaining event would shift the origin from about 50.825 to 50.82, so an
  // unchanged origin shows that the second report was laid out without framing.
  r.captures.pop_back();
  backend.setDatasetReport(&r);
  EXPECT_EQ(backend.origin(), origin);
  EXPECT_EQ(backend.centers().size(), 1u);
  EXPECT_EQ(view.moves.size(), 1u);

  backend.setDatasetReport(nullptr);
  EXPECT_FALSE(backend.origin().isValid());
  EXPECT_TRUE(backend.centers().empty());
}

TEST_F(CaptureEventCircleRenderBackendTest, theLeftMapsZoomScalesTheCentres) {
  FakeLeftView view(service);
  CaptureEventCircleRenderBackend backend(service);
  const DatasetReport r = report({event(50.82, -0.14, 30.0), event(50.821, -0.138, 30.0)});
  backend.setDatasetReport(&r);
  const QPoint before = backend.centers()[1];
  const QGeoRectangle region;
  // A zoom of the right map must leave the circles alone.
  emit service.mapZoomLevelChanged(MapPosition::RIGHT, region, QGeoCoordinate(), kZoom + 3);
  EXPECT_EQ(backend.centers()[1], before);
  emit service.mapZoomLevelChanged(MapPosition::LEFT, region, QGeoCoordinate(), kZoom + 1);
  EXPECT_EQ(backend.zoomLevel(), kZoom + 1);
  // One zoom level doubles the offsets. Rounding costs up to 0.5 pixel before, doubled to 1, and
  // up to 0.5 after, so whole-pixel results differ by at most 1 on each axis, 2 in total.
  EXPECT_LE((backend.centers()[1] - 2 * before).manhattanLength(), 2);
}

TEST_F(CaptureEventCircleRenderBackendTest, aPickHitsWithinEightPixels) {
  FakeLeftView view(service);
  CaptureEventCircleRenderBackend backend(service);
  const DatasetReport r = report({
      event(50.82, -0.14, 30.0, {"/survey/DJI_0001.JPG", "/survey/DJI_0001.DNG"}),
      event(50.82, -0.14, kNaN, {"/survey/DJI_0002.JPG"}),  // on top of the first
      event(50.821, -0.138, kNaN, {"/survey/DJI_0003.JPG"}),
  });
  backend.setDatasetReport(&r);
  QSignalSpy selected(&backend, &CaptureEventCircleRenderBackend::selectedEventChanged);
  const QPointF centre = backend.centers()[0];
  // About 5.66 pixels on each axis, which puts the diagonal pick exactly 8 pixels from the centre.
  // All three offsets lie on the rim, so the radius itself still counts as a hit.
  const double diagonal = 8.0 / std::sqrt(2.0);
  for (const QPointF offset :
       {QPointF(8.0, 0.0), QPointF(0.0, -8.0), QPointF(-diagonal, diagonal)}) {
    // Clearing first makes each offset select anew instead of finding the result of the previous
    // one.
    backend.clearSelectedEvent();
    EXPECT_TRUE(backend.selectEvent(atPixel(backend.origin(), kZoom, centre + offset)))
        << offset.x();
    EXPECT_EQ(backend.selectedEvent().index, 0);  // the earlier of two overlapping circles
  }
  const CaptureEventSelectedCircle first = backend.selectedEvent();
  // The text for QML has bare file names, one per line, while getSelectedEventFileNames returns
  // the full stored paths.
  EXPECT_EQ(first.fileNames, QStringLiteral("DJI_0001.JPG\nDJI_0001.DNG"));
  EXPECT_TRUE(first.errorReason.isEmpty());
  EXPECT_EQ(first.coordinate, QGeoCoordinate(50.82, -0.14, 30.0));
  EXPECT_EQ(backend.getSelectedEventFileNames(),
            (std::vector<std::string>{"/survey/DJI_0001.JPG", "/survey/DJI_0001.DNG"}));

  ASSERT_TRUE(backend.selectEvent(atPixel(backend.origin(), kZoom, backend.centers()[2])));
  EXPECT_EQ(backend.selectedEvent().index, 2);
  EXPECT_EQ(backend.selectedEvent().errorReason, QStringLiteral("Invalid altitude"));

  selected.clear();
  // Just outside the radius. A miss also drops the current selection, here event 2, and reports
  // that with exactly one signal.
  EXPECT_FALSE(backend.selectEvent(atPixel(backend.origin(), kZoom, centre + QPointF(8.01, 0.0))));
  EXPECT_EQ(backend.selectedEvent().index, -1);
  EXPECT_FALSE(backend.selectedEvent().coordinate.isValid());
  EXPECT_TRUE(backend.getSelectedEventFileNames().empty());
  EXPECT_EQ(selected.count(), 1);
  EXPECT_FALSE(backend.selectEvent(QGeoCoordinate()));
}

TEST_F(CaptureEventCircleRenderBackendTest, anEventWithoutPositionIsPickedAtZeroZero) {
  FakeLeftView view(service);
  CaptureEventCircleRenderBackend backend(service);
  // The usable event is needed for circles to appear at all. At 0.001 degrees it is about 373
  // pixels from 0/0 on each axis, so the pick below can only reach the event without a position.
  const DatasetReport r = report({event(0.001, 0.001, 30.0), event(kNaN, kNaN, kNaN, {"x/y.jpg"})});
  backend.setDatasetReport(&r);
  ASSERT_TRUE(backend.selectEvent(QGeoCoordinate(0.0, 0.0)));
  EXPECT_EQ(backend.selectedEvent().index, 1);
  EXPECT_EQ(backend.selectedEvent().errorReason, QStringLiteral("Invalid location"));
  EXPECT_EQ(backend.selectedEvent().coordinate, QGeoCoordinate(0.0, 0.0));
  EXPECT_EQ(backend.selectedEvent().fileNames, QStringLiteral("y.jpg"));
}

TEST_F(CaptureEventCircleRenderBackendTest, theHighlightCollectsTheEventsInside) {
  FakeLeftView view(service);
  CaptureEventCircleRenderBackend backend(service);
  const DatasetReport r = report({
      event(50.8200, -0.1400, 30.0, {"/s/1.jpg"}),
      event(50.8300, -0.1200, 30.0, {"/s/2.jpg"}),
      event(50.81995, -0.14005, kNaN, {"/s/3a.jpg", "/s/3b.jpg"}),
  });
  backend.setDatasetReport(&r);
  const QGeoCoordinate origin = backend.origin();
  const QPoint c = backend.centers()[0];
  // Gives the coordinate that lies dx, dy pixels from the first event's centre, with dy growing
  // southwards.
  auto at = [&](int dx, int dy) { return atPixel(origin, kZoom, c + QPointF(dx, dy)); };

  QSignalSpy geo(&backend, &CaptureEventCircleRenderBackend::highlightGeoPolygonChanged);
  backend.appendHighlight(at(-50, 50));
  backend.setHighlightPreview(at(60, 60));
  backend.appendHighlight(at(-50, -60));  // goes before the preview point
  // The second append went in before the last point: the list [A, preview] became [A, B, preview].
  // The triangle around the first event also takes in the third, about 19 pixels west and 30 south
  // of it, while the second is thousands of pixels away.
  ASSERT_EQ(backend.highlightGeoPolygon().size(), 3);
  EXPECT_EQ(backend.highlightGeoPolygon().coordinateAt(2), at(60, 60));
  EXPECT_EQ(backend.highlightPolygon().size(), 3);
  EXPECT_EQ(backend.getHighlightedEventFileNames(),
            (std::vector<std::string>{"/s/1.jpg", "/s/3a.jpg", "/s/3b.jpg"}));
  EXPECT_TRUE(backend.highlightContainsEvent(2));
  EXPECT_FALSE(backend.highlightContainsEvent(1));
  // There are only three events; an index out of range gives false.
  EXPECT_FALSE(backend.highlightContainsEvent(7));

  // The highlight follows the zoom.
  emit service.mapZoomLevelChanged(MapPosition::LEFT, QGeoRectangle(), QGeoCoordinate(), kZoom - 1);
  EXPECT_TRUE(backend.highlightContainsEvent(0));
  // The first corner was drawn 50 pixels left of the centre; one zoom level less halves that
  // offset from the origin along with the centres.
  EXPECT_NEAR(backend.highlightPolygon()[0].x(), (c.x() - 50) / 2.0, 1.0);

  backend.clearHighlight();
  EXPECT_EQ(backend.highlightGeoPolygon().size(), 0);
  EXPECT_TRUE(backend.highlightPolygon().isEmpty());
  const int changes = geo.count();
  // Clearing an empty highlight must not signal a change.
  backend.clearHighlight();
  EXPECT_EQ(geo.count(), changes);

  backend.appendHighlight(at(-50, 50));
  // With a single point in the list, the place before the last one is index 0, so this point ends
  // up ahead of the first.
  backend.appendHighlight(at(50, 50));
  EXPECT_EQ(backend.highlightGeoPolygon().coordinateAt(0), at(50, 50));  // index 0 twice
  EXPECT_TRUE(backend.getHighlightedEventFileNames().empty());           // two points hold nothing
  // An invalid coordinate is ignored and the two points stay.
  backend.appendHighlight(QGeoCoordinate());
  EXPECT_EQ(backend.highlightGeoPolygon().size(), 2);
}

TEST_F(CaptureEventCircleRenderBackendTest, aRealScanShowsEveryEventAtItsPosition) {
  const QDir images(QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images"));
  // The sample images are optional: without the folder the test is skipped rather than failed.
  if (!images.exists()) GTEST_SKIP() << "no sample at " << images.path().toStdString();
  std::vector<std::string> paths;
  for (const QString& name : images.entryList({"*.JPG"}, QDir::Files, QDir::Name)) {
    paths.push_back(images.filePath(name).toStdString());
  }
  quarn::config::Config config;
  ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 4\n"));
  quarn::pipeline::Pipeline pipeline(quarn::pipeline::Settings(), config, std::string());
  pipeline.addImagePaths(paths, [](float) { return true; });
  auto scanned = std::make_unique<DatasetReport>(pipeline.getDatasetReport());
  ASSERT_EQ(scanned->captures.size(), 18u);

  FakeLeftView view(service);
  CaptureEventCircleRenderBackend backend(service);
  backend.setDatasetReport(scanned.get());
  // Keeps the expected values, so that the report handed to the backend can be destroyed before
  // anything is checked.
  const DatasetReport kept = *scanned;
  scanned.reset();

  ASSERT_EQ(backend.centers().size(), 18u);
  ASSERT_EQ(view.moves.size(), 1u);
  for (std::size_t i = 0; i < 18; ++i) {
    const auto& capture = kept.captures[i];
    EXPECT_EQ(backend.states()[i], State::NONE) << i;
    const QGeoCoordinate position(capture.latitude, capture.longitude);
    EXPECT_TRUE(view.moves[0].contains(position)) << i;
    // A rounded pixel at zoom 19 is within 0.15 m of the position.
    EXPECT_LT(atPixel(backend.origin(), kZoom, backend.centers()[i]).distanceTo(position), 0.15)
        << i;
    ASSERT_TRUE(backend.selectEvent(atPixel(backend.origin(), kZoom, backend.centers()[i])));
    EXPECT_EQ(backend.getSelectedEventFileNames(), capture.filePaths);
  }
}

TEST_F(CaptureEventCircleRenderBackendTest, theHighlightNeedsCircles) {
  FakeLeftView view(service);
  CaptureEventCircleRenderBackend backend(service);
  // Without a report there is no origin to measure pixels from, so neither call may leave a point
  // behind.
  backend.appendHighlight(QGeoCoordinate(50.82, -0.14));
  backend.setHighlightPreview(QGeoCoordinate(50.82, -0.14));
  EXPECT_EQ(backend.highlightGeoPolygon().size(), 0);
  EXPECT_TRUE(backend.highlightPolygon().isEmpty());
}

TEST_F(CaptureEventCircleRenderBackendTest, qmlReadsTheSelection) {
  // Makes the enum values readable in QML through the type name, as the altitudeMissing binding
  // needs, without letting QML create a backend.
  qmlRegisterUncreatableType<CaptureEventCircleRenderBackend>(
      "com.velmora.Backend", 1, 0, "CaptureEventCircleRenderBackend", "made by the scan");
  qRegisterMetaType<CaptureEventSelectedCircle>();
  FakeLeftView view(service);
  CaptureEventCircleRenderBackend backend(service);
  // Both events share one position. The second is usable and gives the map something to frame; the
  // first lacks an altitude and, as the earlier of the two, is the one picked at the origin.
  const DatasetReport r =
      report({event(50.82, -0.14, kNaN, {"/s/DJI_7.JPG"}), event(50.82, -0.14, 30.0)});
  backend.setDatasetReport(&r);
  ASSERT_TRUE(backend.selectEvent(backend.origin()));

  QQmlEngine engine;
  // Has to be set before the component is created, because its bindings look up the name circles
  // at that point.
  engine.rootContext()->setContextProperty("circles", &backend);
  QQmlComponent component(&engine);
  component.setData(
      "import QtQml 2.12\n"
      "import com.velmora.Backend 1.0\n"
      "QtObject {\n"
      "  property string names: circles.selectedEvent.fileNames\n"
      "  property string reason: circles.selectedEvent.errorReason\n"
      "  property bool altitudeMissing: CaptureEventCircleRenderBackend.ALTITUDE_NAN === 1\n"
      "  property real latitude: circles.origin.latitude\n"
      "}\n",
      QUrl());
  // create returns null when the QML does not compile, and the assertion then prints the reason.
  // The object is declared after the engine and so is destroyed before it.
  std::unique_ptr<QObject> object(component.create());
  ASSERT_TRUE(object) << component.errorString().toStdString();
  EXPECT_EQ(object->property("names").toString(), QStringLiteral("DJI_7.JPG"));
  EXPECT_EQ(object->property("reason").toString(), QStringLiteral("Invalid altitude"));
  EXPECT_TRUE(object->property("altitudeMissing").toBool());
  EXPECT_NEAR(object->property("latitude").toDouble(), 50.82, 1e-9);
}

}  // namespace
