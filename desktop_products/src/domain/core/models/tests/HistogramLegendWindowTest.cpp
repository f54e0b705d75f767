// A layer's histogram legend on screen (xvfb): the legend of a real
// elevation model, its values bound in QML from a HistogramLegendSource,
// whose bars take the colours of colorForValue; and a legend that repaints
// for its colour map's changes and no longer for one it was given before.
// The screenshot is kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <cmath>
#include <memory>

#include "UiToolkit/appwidgets/HistogramLegendItem.h"
#include "UiToolkit/appwidgets/QmlRegistrator.h"
#include "UiToolkit/appwidgets/tests/LegendFixtures.h"
#include "UiToolkit/theme/Fonts.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/image/testing/SampleCopies.h"
#include "domain/core/models/HistogramLegendSource.h"
#include "domain/localization/services/LocalizationService.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using application::ColorMapOutOfBoundsMode;
using application::ColorMode;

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

class LayerLegendOnScreen : public SampleCopies {
 protected:
  static void SetUpTestSuite() {
    quick::app_widgets::QmlRegistrator().registerTypes();
    style::appendFontsDatabase(application::paths::fontsResourcesFolder());
  }
  void SetUp() override {
    SampleCopies::SetUp();
    Product::setInstance(std::make_unique<application::testing::TestEdition>());
  }
  void TearDown() override { Product::setInstance(nullptr); }

  QQuickWindow* show(const QByteArray& qml) {
    m_engine.rootContext()->setContextProperty("legendSource", &m_source);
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

  LocalizationService m_localization;
  HistogramLegendSource m_source;
  QQmlApplicationEngine m_engine;
};

TEST_F(LayerLegendOnScreen, theElevationLegendsBarsTakeColorForValue) {
  GeoTiffImage image;
  ASSERT_TRUE(
      image.loadImageMetadata(copyOf("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif")));
  const quarn::image::Histogram<unsigned long> histogram = image.histogram();
  HistogramLegendData data;
  data.setHistogram(histogram);
  data.setLegendType(application::LegendType::LENGTH);
  const auto tails = quarn::image::minMaxWithTailRemoval(histogram, {0.01f, 0.99f});
  auto colours = legend::testing::colorMap(ColorMode::TURBO, ColorMapOutOfBoundsMode::TRANSPARENT,
                                           tails.min, tails.max, histogram.min, histogram.max);
  m_source.setHistogramLegendData(&data);
  m_source.setColorMapData(colours.get());

  QQuickWindow* window = show(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      import com.velmora.AppWidgets 1.0
      Window {
        width: 470; height: 100; visible: true; color: "#4A5A48"
        HistogramLegend {
          objectName: "legend"
          x: 10; y: 10; width: 450; height: implicitHeight
          values: legendSource.values
          padding: 2; backgroundRadius: 2
          backgroundColor: "#B3161616"; legendColor: "#E5E5E5"
          legendFont.family: "Roboto"; legendFont.pixelSize: 13
        }
      })");
  ASSERT_NE(window, nullptr);
  auto* legend = window->findChild<HistogramLegendItem*>("legend");
  ASSERT_NE(legend, nullptr);
  ASSERT_TRUE(drawn(*window));
  const QImage shot = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("histogram-legend-dsm", shot).isEmpty());

  const HistogramLegendRenderer& renderer = legend->renderer();
  const std::vector<QString> texts = renderer.computeFormattedLegendValues();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts.front(), QString::number(histogram.min, 'f', 3) + " m");
  EXPECT_EQ(texts.back(), QString::number(histogram.max, 'f', 3) + " m");

  // Pixel columns wholly inside one bin, away from the ticks and markers.
  const double inner = 446.0;
  const auto& shares = renderer.density().buckets;
  const double bins = double(shares.size());
  const float largest = *std::max_element(shares.begin(), shares.end());
  const auto nearLine = [&](double x) {
    const double lines[] = {0.0,
                            inner / 4 - 1,
                            inner / 2 - 1,
                            3 * inner / 4 - 1,
                            inner - 1.5,
                            (tails.min - histogram.min) / (histogram.max - histogram.min) * inner,
                            (tails.max - histogram.min) / (histogram.max - histogram.min) * inner};
    for (const double line : lines) {
      if (std::abs(x - line) < 2.5) return true;
    }
    return false;
  };
  int checked = 0;
  for (int column = 0; column < int(inner); ++column) {
    const auto bin = std::size_t(std::floor((column + 0.5) * bins / inner));
    if (std::size_t(std::floor(column * bins / inner)) != bin ||
        std::size_t(std::floor((column + 1) * bins / inner - 1e-9)) != bin || nearLine(column)) {
      continue;
    }
    SCOPED_TRACE(column);
    const double centre =
        histogram.min + (double(bin) + 0.5) * (histogram.max - histogram.min) / bins;
    const QColor expected = renderer.colorForValue(centre);
    const int x = 12 + column;
    EXPECT_EQ(shot.pixelColor(x, 12 + 44 + 3), expected);  // the colour bar
    if (shares[bin] / largest * 40.0f >= 1.0f) {
      EXPECT_EQ(shot.pixelColor(x, 12 + 39), expected);  // the histogram bar's foot
    }
    ++checked;
  }
  EXPECT_GT(checked, 150);
  // Light value texts under the colour bar.
  int ink = 0;
  for (int y = 12 + 54; y < 12 + 54 + renderer.legendTextHeight(); ++y) {
    for (int x = 12; x < 12 + int(inner); ++x) ink += qGray(shot.pixel(x, y)) > 160 ? 1 : 0;
  }
  EXPECT_GT(ink, 100);
}

TEST_F(LayerLegendOnScreen, aReplacedColourMapNoLongerRepaints) {
  QQuickWindow* window = show(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      Window { width: 300; height: 100; visible: true; color: "#202020" })");
  ASSERT_NE(window, nullptr);
  HistogramLegendData data;
  data.setHistogram(legend::testing::histogram(0.0, 1.0, {1, 2, 3, 4}));
  auto first = legend::testing::colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::SOLID, 0.0,
                                         1.0, 0.0, 1.0);
  auto second = legend::testing::colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::SOLID, 0.0,
                                          1.0, 0.0, 1.0);
  CountingLegend legend(window->contentItem());
  legend.setWidth(280);
  legend.setHeight(80);
  QFont font;
  font.setPixelSize(13);
  legend.setLegendFont(font);
  QObject::connect(&m_source, &HistogramLegendSource::valuesChanged, &legend,
                   [&] { legend.setValues(m_source.values()); });
  m_source.setHistogramLegendData(&data);
  m_source.setColorMapData(first.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return legend.paints > 0; }, 5000));
  m_source.setColorMapData(second.get());
  const int painted = legend.paints;
  ASSERT_TRUE(QTest::qWaitFor([&] { return legend.paints > painted; }, 5000));

  const int before = legend.paints;
  first->setMode(ColorMode::GLOW);
  first->setUserSetMinValue(0.5);
  ASSERT_TRUE(drawn(*window));
  EXPECT_EQ(legend.paints, before);

  second->setMode(ColorMode::GLOW);
  EXPECT_TRUE(QTest::qWaitFor([&] { return legend.paints > before; }, 5000));
}

}  // namespace
