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
#include "UiToolkit/appwidgets/tests/LegendColumns.h"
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
  // Counts a paint as it begins, before the base class has drawn. The counter is atomic because
  // the test reads it from another thread.
  void paint(QPainter* painter) override {
    ++paints;
    HistogramLegendItem::paint(painter);
  }
  std::atomic<int> paints{0};
};

// Shows QML in a real window, with a HistogramLegendSource that the QML can bind to as
// "legendSource".
class LayerLegendOnScreen : public SampleCopies {
 protected:
  // The QML types and the fonts are set up once for the whole suite, before a test loads QML that
  // imports or names them.
  static void SetUpTestSuite() {
    quick::app_widgets::QmlRegistrator().registerTypes();
    style::appendFontsDatabase(application::paths::fontsResourcesFolder());
  }
  // The base class prepares the sample copies, so its own set-up has to run as well.
  void SetUp() override {
    SampleCopies::SetUp();
    Product::setInstance(std::make_unique<application::testing::TestEdition>());
  }
  void TearDown() override { Product::setInstance(nullptr); }

  QQuickWindow* show(const QByteArray& qml) {
    // The property is set before the QML is loaded, so that bindings to legendSource resolve at
    // their first evaluation.
    m_engine.rootContext()->setContextProperty("legendSource", &m_source);
    return desktop::testing::showQml(m_engine, qml);
  }
  static bool drawn(QQuickWindow& window) { return desktop::testing::drawsAFrame(window); }

  LocalizationService m_localization{application::testing::testEditionName()};
  HistogramLegendSource m_source;
  // Declared last and so destroyed first: the engine, with the bindings in its QML, goes before
  // the source they refer to.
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
  // The colours span the 1 % to 99 % points of the histogram, a narrower range than the whole
  // histogram the legend shows. Bars at both ends thus fall out of bounds and are checked too.
  const auto tails = quarn::image::minMaxWithTailRemoval(histogram, {0.01f, 0.99f});
  auto colours = legend::testing::colorMap(ColorMode::TURBO, ColorMapOutOfBoundsMode::TRANSPARENT,
                                           tails.min, tails.max, histogram.min, histogram.max);
  // Both objects are in place before the window is shown, so the first frame already has something
  // to draw.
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

  // The renderer is the item's own, so the checks below work with the values and the layout that
  // were painted.
  const HistogramLegendRenderer& renderer = legend->renderer();
  const std::vector<QString> texts = renderer.computeFormattedLegendValues();
  ASSERT_EQ(texts.size(), 5u);
  // The texts at the ends give the whole range of the raster, not the narrower coloured one.
  EXPECT_EQ(texts.front(), QString::number(histogram.min, 'f', 3) + " m");
  EXPECT_EQ(texts.back(), QString::number(histogram.max, 'f', 3) + " m");

  // The minimum count keeps the check from passing without having compared anything. The legend is
  // 450 wide, so more than 150 columns is well within reach.
  EXPECT_GT(legend::testing::checkBinColumns(shot, renderer, histogram.min, histogram.max,
                                             {tails.min, tails.max})
                .size(),
            150u);
  EXPECT_GT(legend::testing::lightTextPixels(shot, renderer), 100);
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
  // The legend lives on the stack with the window's content item as parent. It is destroyed at the
  // end of the test, before the fixture's engine and window.
  CountingLegend legend(window->contentItem());
  // A painted item needs a size, or paint() is not called and the first wait below would time out.
  legend.setWidth(280);
  legend.setHeight(80);
  QFont font;
  font.setPixelSize(13);
  legend.setLegendFont(font);
  // Connected before the objects are set, so that setting them already delivers values. With the
  // legend as context object, the connection ends when the legend is destroyed.
  QObject::connect(&m_source, &HistogramLegendSource::valuesChanged, &legend,
                   [&] { legend.setValues(m_source.values()); });
  m_source.setHistogramLegendData(&data);
  m_source.setColorMapData(first.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return legend.paints > 0; }, 5000));
  // Swapping the colour map causes a repaint of its own. It is waited for, so that it does not
  // count against the silence checked next.
  m_source.setColorMapData(second.get());
  const int painted = legend.paints;
  ASSERT_TRUE(QTest::qWaitFor([&] { return legend.paints > painted; }, 5000));

  const int before = legend.paints;
  first->setMode(ColorMode::GLOW);
  first->setUserSetMinValue(0.5);
  // Drawing a frame gives a wrongly scheduled repaint the chance to happen. Without it the counts
  // could be equal just because nothing had been rendered yet.
  ASSERT_TRUE(drawn(*window));
  EXPECT_EQ(legend.paints, before);

  // The counterpart: the colour map now in use still causes a repaint, so the silence above was
  // not a legend that had stopped following altogether.
  second->setMode(ColorMode::GLOW);
  EXPECT_TRUE(QTest::qWaitFor([&] { return legend.paints > before; }, 5000));
}

}  // namespace
