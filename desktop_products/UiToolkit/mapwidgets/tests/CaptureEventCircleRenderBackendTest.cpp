// The capture-event circles' state: the events of a report, selection by a
// click, and the events inside a highlight polygon.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <limits>

#include "Meridane/pipeline/scan/DatasetReport.h"
#include "UiToolkit/mapwidgets/CaptureEventCircleRenderBackend.h"

namespace {

using Paths = std::vector<std::string>;

// The third event's NaN latitude leaves it without a position, so the tests expect two circles
// from three captures. The two drawn events lie 0.001 degrees of latitude apart, about 111 m.
quarn::pipeline::DatasetReport threeEvents() {
  quarn::pipeline::DatasetReport report;
  const auto add = [&report](double lat, double lon, Paths paths) {
    quarn::pipeline::DatasetReport::CaptureEvent capture;
    capture.latitude = lat;
    capture.longitude = lon;
    capture.filePaths = std::move(paths);
    report.captures.push_back(capture);
  };
  add(50.0, 0.0, {"/a/1.jpg"});
  add(50.001, 0.0, {"/a/2.tif", "/a/2b.tif"});
  add(std::numeric_limits<double>::quiet_NaN(), 0.0, {"/a/nogps.jpg"});  // not drawn
  return report;
}

TEST(CaptureEventCircleRenderBackend, drawsTheEventsWithAPosition) {
  const auto report = threeEvents();
  CaptureEventCircleRenderBackend circles;
  QSignalSpy changed(&circles, &CaptureEventCircleRenderBackend::eventsChanged);
  circles.setDatasetReport(&report);
  EXPECT_EQ(circles.eventCount(), 2);
  // The origin is the first event's own position, not a mean of the events, which would be
  // 50.0005.
  EXPECT_EQ(circles.origin(), QGeoCoordinate(50.0, 0.0));
  circles.setDatasetReport(nullptr);
  EXPECT_EQ(circles.eventCount(), 0);
  EXPECT_FALSE(circles.origin().isValid());
  // One signal for the report and one for its removal; reading the count or the origin adds none.
  EXPECT_EQ(changed.count(), 2);
}

TEST(CaptureEventCircleRenderBackend, aClickNearAnEventSelectsIt) {
  const auto report = threeEvents();
  CaptureEventCircleRenderBackend circles;
  circles.setDatasetReport(&report);
  // The click is about 1 m north and under 1 m east of the second event.
  EXPECT_TRUE(circles.selectEvent(QGeoCoordinate(50.00101, 0.00001)));
  EXPECT_EQ(circles.getSelectedEventFileNames(), (Paths{"/a/2.tif", "/a/2b.tif"}));
  // A miss also drops the earlier selection, as the empty list below shows.
  EXPECT_FALSE(circles.selectEvent(QGeoCoordinate(50.0005, 0.0)));  // 55 m from both
  EXPECT_TRUE(circles.getSelectedEventFileNames().empty());
}

TEST(CaptureEventCircleRenderBackend, theHighlightPolygonTakesTheEventsInside) {
  const auto report = threeEvents();
  CaptureEventCircleRenderBackend circles;
  circles.setDatasetReport(&report);
  // The triangle's base lies south of the first event and its tip at 50.0005, so the second event
  // at 50.001 is about 55 m beyond the tip.
  circles.appendHighlight(QGeoCoordinate(49.9995, -0.001));
  circles.appendHighlight(QGeoCoordinate(49.9995, 0.001));
  EXPECT_TRUE(circles.getHighlightedEventFileNames().empty());  // two nodes are no polygon
  circles.appendHighlight(QGeoCoordinate(50.0005, 0.0));
  EXPECT_EQ(circles.getHighlightedEventFileNames(), Paths{"/a/1.jpg"});
  circles.clearHighlight();
  EXPECT_TRUE(circles.getHighlightedEventFileNames().empty());
}

}  // namespace
