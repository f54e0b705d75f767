// The histogram legend on screen (xvfb): a legend given plain values, whose
// bars and colour bar take the colours of colorForValue, and which repaints
// when new values are set. The screenshot is kept in the build's
// "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <cmath>

#include "UiToolkit/appwidgets/HistogramLegendItem.h"
#include "UiToolkit/appwidgets/QmlRegistrator.h"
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
  std::atomic<int> paints{0};
};

// A bell of 64 bins over [100, 164], coloured over [110, 150] by a ramp of
// 64 colours, with end colours below and above.
HistogramLegendValues bell() {
  HistogramLegendValues values;
  values.histogram.min = 100.0;
  values.histogram.max = 164.0;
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
  values.belowColour = QColor("#0000C0");
  values.aboveColour = QColor("#C00000");
  values.format = [](double value) { return QString::number(value, 'f', 1) + " m"; };
  return values;
}

class LegendOnScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { quick::app_widgets::QmlRegistrator().registerTypes(); }

  QQuickWindow* show(const QByteArray& qml) {
    m_engine.loadData(qml);
    if (m_engine.rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
  }
  // Waits for the window to draw a frame.
  static bool drawn(QQuickWindow& window) {
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.update();
    return swapped.wait(5000);
  }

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
  // Pixel columns wholly inside one bin, away from the ticks and markers.
  const double inner = 446.0;
  const auto& shares = renderer.density().buckets;
  ASSERT_EQ(shares.size(), 64u);
  const float largest = *std::max_element(shares.begin(), shares.end());
  const auto nearLine = [&](double x) {
    const double lines[] = {0.0,         inner / 4 - 1,     inner / 2 - 1,    3 * inner / 4 - 1,
                            inner - 1.5, 10.0 / 64 * inner, 50.0 / 64 * inner};
    for (const double line : lines) {
      if (std::abs(x - line) < 2.5) return true;
    }
    return false;
  };
  int checked = 0;
  int below = 0;
  int above = 0;
  for (int column = 0; column < int(inner); ++column) {
    const auto bin = std::size_t(std::floor((column + 0.5) * 64 / inner));
    if (std::size_t(std::floor(column * 64 / inner)) != bin ||
        std::size_t(std::floor((column + 1) * 64 / inner - 1e-9)) != bin || nearLine(column)) {
      continue;
    }
    SCOPED_TRACE(column);
    const QColor expected = renderer.colorForValue(100.0 + double(bin) + 0.5);
    below += expected == values.belowColour ? 1 : 0;
    above += expected == values.aboveColour ? 1 : 0;
    const int x = 12 + column;
    EXPECT_EQ(shot.pixelColor(x, 12 + 44 + 3), expected);  // the colour bar
    if (shares[bin] / largest * 40.0f >= 1.0f) {
      EXPECT_EQ(shot.pixelColor(x, 12 + 39), expected);  // the histogram bar's foot
    }
    ++checked;
  }
  EXPECT_GT(checked, 150);
  EXPECT_GT(below, 20);
  EXPECT_GT(above, 20);
  // Light value texts under the colour bar.
  int ink = 0;
  for (int y = 12 + 54; y < 12 + 54 + renderer.legendTextHeight(); ++y) {
    for (int x = 12; x < 12 + int(inner); ++x) ink += qGray(shot.pixel(x, y)) > 160 ? 1 : 0;
  }
  EXPECT_GT(ink, 100);
}

TEST_F(LegendOnScreen, newValuesRepaint) {
  QQuickWindow* window = show(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      Window { width: 300; height: 100; visible: true; color: "#202020" })");
  ASSERT_NE(window, nullptr);
  CountingLegend legend(window->contentItem());
  legend.setWidth(280);
  legend.setHeight(80);
  QFont font;
  font.setPixelSize(13);
  legend.setLegendFont(font);
  legend.setValues(bell());
  ASSERT_TRUE(QTest::qWaitFor([&] { return legend.paints > 0; }, 5000));
  ASSERT_TRUE(drawn(*window));
  const int before = legend.paints;
  ASSERT_TRUE(drawn(*window));
  EXPECT_EQ(legend.paints, before);  // nothing new, no paint

  HistogramLegendValues narrower = bell();
  narrower.colouredMin = 120.0;
  legend.setValues(narrower);
  EXPECT_TRUE(QTest::qWaitFor([&] { return legend.paints > before; }, 5000));
}

}  // namespace
