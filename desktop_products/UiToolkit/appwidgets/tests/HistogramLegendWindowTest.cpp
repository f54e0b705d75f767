// The histogram legend on screen (xvfb): a legend given plain values, whose
// bars and colour bar take the colours of colorForValue, and which repaints
// when new values are set. The screenshot is kept in the build's
// "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "UiToolkit/appwidgets/HistogramLegendItem.h"
#include "UiToolkit/appwidgets/QmlRegistrator.h"
#include "UiToolkit/appwidgets/tests/LegendColumns.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

// Counts its paints (on the render thread).
class CountingLegend : public HistogramLegendItem {
 public:
  using HistogramLegendItem::HistogramLegendItem;
  void paint(QPainter* painter) override {
    ++paints;
    HistogramLegendItem::paint(painter);
  }
  // Atomic because the main thread reads it in the test while the render thread may be counting.
  std::atomic<int> paints{0};
};

// A bell of 64 bins over [100, 164], coloured over [110, 150] by a ramp of
// 64 colours, with end colours below and above.
HistogramLegendValues bell() {
  HistogramLegendValues values;
  values.histogram.min = 100.0;
  values.histogram.max = 164.0;
  // The peak is 1000 at bin 30, and the last bin still gets 4, so no bin is empty. A bar of 4 /
  // 1000 x 40 = 0.16 pixels is too low to see, and checkBinColumns leaves out the foot of such
  // bars.
  for (int i = 0; i < 64; ++i) {
    values.histogram.buckets.push_back(
        (unsigned long)(1000.0 * std::exp(-(i - 30) * (i - 30) / 200.0)));
  }
  values.coloured = true;
  values.rangeMin = 100.0;
  values.rangeMax = 164.0;
  values.colouredMin = 110.0;
  values.colouredMax = 150.0;
  for (int i = 0; i < 64; ++i) values.colours.emplace_back(4 * i, 64 + 2 * i, 255 - 4 * i);
  // The ramp's green is at least 64 and that of both end colours is 0, so an end colour found on
  // screen cannot come from the ramp.
  values.belowColour = QColor("#0000C0");
  values.aboveColour = QColor("#C00000");
  values.format = [](double value) { return QString::number(value, 'f', 1) + " m"; };
  return values;
}

class LegendOnScreen : public ::testing::Test {
 protected:
  // Runs once, before any test's engine loads QML that imports the module.
  static void SetUpTestSuite() { quick::app_widgets::QmlRegistrator().registerTypes(); }

  QQuickWindow* show(const QByteArray& qml) { return desktop::testing::showQml(m_engine, qml); }
  static bool drawn(QQuickWindow& window) { return desktop::testing::drawsAFrame(window); }

  QQmlApplicationEngine m_engine;
};

TEST_F(LegendOnScreen, theBarsTakeColorForValue) {
  QQuickWindow* window = show(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      import com.velmora.AppWidgets 1.0
      Window {
        width: 470; height: 100; visible: true; color: "#4A5A48"
        HistogramLegend {
          objectName: "legend"
          x: 10; y: 10; width: 450; height: implicitHeight
          padding: 2; backgroundRadius: 2
          backgroundColor: "#B3161616"; legendColor: "#E5E5E5"
          legendFont.pixelSize: 13
        }
      })");
  ASSERT_NE(window, nullptr);
  auto* legend = window->findChild<HistogramLegendItem*>("legend");
  ASSERT_NE(legend, nullptr);
  const HistogramLegendValues values = bell();
  legend->setValues(values);
  ASSERT_TRUE(drawn(*window));
  const QImage shot = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("histogram-legend", shot).isEmpty());

  const HistogramLegendRenderer& renderer = legend->renderer();
  ASSERT_EQ(renderer.density().buckets.size(), 64u);
  // Position, width and padding in the QML above must stay as checkBinColumns expects them. The
  // coloured bounds go in as markers, so that the columns under their lines are skipped.
  const std::vector<QColor> checked = legend::testing::checkBinColumns(
      shot, renderer, values.rangeMin, values.rangeMax, {values.colouredMin, values.colouredMax});
  // Guards against a check that passes because nearly all columns were skipped.
  EXPECT_GT(checked.size(), 150u);
  // Below the coloured range lie 10 of 64 units, about 70 of the 446 columns, and above it 14,
  // about 98, before columns near lines and bin edges drop out.
  EXPECT_GT(std::count(checked.begin(), checked.end(), values.belowColour), 20);
  EXPECT_GT(std::count(checked.begin(), checked.end(), values.aboveColour), 20);
  EXPECT_GT(legend::testing::lightTextPixels(shot, renderer), 100);
}

TEST_F(LegendOnScreen, newValuesRepaint) {
  QQuickWindow* window = show(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      Window { width: 300; height: 100; visible: true; color: "#202020" })");
  ASSERT_NE(window, nullptr);
  // It lives on the stack although the content item is its parent: it is destroyed when the test
  // body ends, before the fixture's engine, and so leaves the parent in time.
  CountingLegend legend(window->contentItem());
  // No QML sizes this item, and a painted item without a size is not painted.
  legend.setWidth(280);
  legend.setHeight(80);
  QFont font;
  font.setPixelSize(13);
  legend.setLegendFont(font);
  legend.setValues(bell());
  ASSERT_TRUE(QTest::qWaitFor([&] { return legend.paints > 0; }, 5000));
  // One more frame lets an update still pending from the setters finish before the paints are
  // counted.
  ASSERT_TRUE(drawn(*window));
  const int before = legend.paints;
  ASSERT_TRUE(drawn(*window));
  EXPECT_EQ(legend.paints, before);  // nothing new, no paint

  HistogramLegendValues narrower = bell();
  // The histogram stays the same, so a changed coloured bound alone must bring a repaint.
  narrower.colouredMin = 120.0;
  legend.setValues(narrower);
  EXPECT_TRUE(QTest::qWaitFor([&] { return legend.paints > before; }, 5000));
}

}  // namespace
