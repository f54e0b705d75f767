/*
 * Renders the printed histogram legend to images and compares size, colours and text pixels with
 * the on-screen legend painter and with known numbers. The main fixture feeds a four-bin histogram
 * and a colour map to the renderer, which combines them into an image of the requested width; a
 * second fixture does the same with a real elevation raster. The with... calls switch options on
 * for the renderer they are made on and the tests never switch them off, so the order of cases
 * matters. Both fixtures need the global product instance and a fixed language before anything is
 * rendered.
 */
#include "domain/export/ExportHistogramRenderer.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "UiToolkit/appwidgets/tests/LegendFixtures.h"
#include "UiToolkit/theme/DarkPalette.h"
#include "UiToolkit/theme/Fonts.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/HistogramLegendSource.h"
#include "domain/core/entities/image/HistogramLegendData.h"
#include "domain/core/helpers/image/testing/SampleCopies.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using application::ColorMapOutOfBoundsMode;
using application::ColorMode;
using legend::testing::colorMap;
using legend::testing::histogram;

constexpr int kWidth = 1000;

// A legend of four values in 0..4 over a turbo colour map, in English with metric units.
class LegendImage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The product instance is global, so TearDown resets it to keep this edition from reaching
    // later tests.
    Product::setInstance(std::make_unique<application::testing::TestEdition>());
    m_data.setHistogram(histogram(0.0, 4.0, {1, 2, 3, 4}));
    // The shown range of 0.5 to 3.5 lies inside the data's 0 to 4, which gives the user range
    // markers something to mark.
    m_colorMap =
        colorMap(ColorMode::TURBO, ColorMapOutOfBoundsMode::TRANSPARENT, 0.5, 3.5, 0.0, 4.0);
    m_renderer.setLegendColor(Qt::black);
  }
  void TearDown() override { Product::setInstance(nullptr); }

  // The text height depends on the fonts installed, so expected image heights are built from the
  // measured value.
  int lineHeight() const { return QFontMetrics(m_renderer.settings().legendFont).height(); }
  QImage rendered() { return m_renderer.render(&m_data, m_colorMap.get(), kWidth); }

  static bool fullyTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y).alpha() != 0) return false;
    return true;
  }
  // Counts exact matches in the rows from top up to but not including bottom. Smoothed glyph edges
  // differ in colour or alpha and are not counted, so the text checks use low minimum counts.
  static int pixelsOf(const QImage& image, int top, int bottom, const QColor& colour) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == colour) ++count;
    return count;
  }

  LocalizationService m_localization{application::testing::testEditionName()};
  // Declared after the localization service, so the language is set once the service exists and
  // this object is destroyed before it.
  localization::testing::ScopedLanguage m_locale{QLocale::c(), localization::Language::EN_US};
  HistogramLegendData m_data;
  std::unique_ptr<ColorMapData> m_colorMap;
  ExportHistogramRenderer m_renderer;
};

TEST_F(LegendImage, printSettingsReplaceThePaintersDefaults) {
  const HistogramLegendRenderer::Settings& print = m_renderer.settings();
  EXPECT_EQ(print.padding, 10);
  EXPECT_EQ(print.backgroundColor, QColor(Qt::transparent));
  EXPECT_EQ(print.backgroundRadius, 0);
  EXPECT_EQ(print.legendFont.family(), style::Fonts::getRegularFamilies());
  EXPECT_EQ(print.legendFont.pixelSize(), 35);
  EXPECT_EQ(print.legendFont.weight(), 57);
  EXPECT_EQ(print.legendFont.capitalization(), QFont::MixedCase);
  EXPECT_FALSE(print.showHistogram);
  EXPECT_FALSE(print.showUserSetIndicator);
  // What the painter keeps of its own.
  const HistogramLegendRenderer painter;
  EXPECT_EQ(print.userSetIndicatorColor, painter.settings().userSetIndicatorColor);
  EXPECT_EQ(print.outOfRangeBarColor, painter.settings().outOfRangeBarColor);
  EXPECT_EQ(print.numLegendValues, painter.settings().numLegendValues);
  // A fresh renderer is used here because SetUp has already changed the legend colour of
  // m_renderer.
  EXPECT_EQ(ExportHistogramRenderer().settings().legendColor, painter.settings().legendColor);
}

TEST_F(LegendImage, heightIsTheLineHeightAndTheBarsAndWidthIsAsAsked) {
  struct Case {
    bool histogram;
    int extra;
  };
  // The case without the histogram has to come first, since withHistogram() stays in effect on the
  // shared renderer. The histogram adds 74 - 30 = 44 rows.
  for (const Case& c : {Case{false, 30}, Case{true, 74}}) {
    SCOPED_TRACE(c.histogram);
    if (c.histogram) m_renderer.withHistogram();
    const QImage image = rendered();
    desktop::testing::saveScreenshot(
        c.histogram ? "exportLegendWithHistogram" : "exportLegendWithoutHistogram", image);
    EXPECT_EQ(image.size(), QSize(kWidth, lineHeight() + c.extra));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    // All four corners lie in the padding, which has to stay transparent.
    for (const QPoint& corner : {QPoint(0, 0), QPoint(kWidth - 1, 0), QPoint(0, image.height() - 1),
                                 QPoint(kWidth - 1, image.height() - 1)})
      EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
  }
  // A width smaller than the padding still gives an image, one pixel wide. Zero and negative
  // widths give a null image.
  EXPECT_EQ(m_renderer.renderToImage(1).width(), 1);
  EXPECT_TRUE(m_renderer.renderToImage(0).isNull());
  EXPECT_TRUE(m_renderer.renderToImage(-5).isNull());
}

// The bars and the colour bar are the map legend's, drawn inside the 10 px padding.
TEST_F(LegendImage, coloursAreTheMapLegends) {
  for (bool withHistogram : {false, true}) {
    SCOPED_TRACE(withHistogram);
    ExportHistogramRenderer exported;
    if (withHistogram) exported.withHistogram();
    const QImage image = exported.render(&m_data, m_colorMap.get(), kWidth);

    HistogramLegendRenderer map;
    map.settings().showHistogram = withHistogram;
    map.settings().showUserSetIndicator = false;
    map.settings().backgroundColor = Qt::transparent;
    // The value ticks reach into the colour bar: same texts, same ticks.
    map.settings().legendColor = Qt::black;
    map.settings().legendFont = exported.settings().legendFont;
    map.setValues(histogramLegendValues(&m_data, m_colorMap.get()));
    // The on-screen legend is drawn 980 pixels wide, the 1000 of the export less 10 pixels of
    // padding on each side, so that the bars line up pixel for pixel.
    QImage onMap(kWidth - 20, map.height(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it has to be cleared before painting for the
    // comparison to mean anything.
    onMap.fill(Qt::transparent);
    QPainter painter(&onMap);
    map.render(&painter, onMap.width());
    painter.end();

    // Only the bar rows are compared, from the optional histogram down to the end of the colour
    // bar; the value texts below are left out.
    const int barRows = (withHistogram ? HistogramLegendRenderer::kHistogramStep : 0) +
                        HistogramLegendRenderer::kColorBarHeight;
    int differences = 0;
    for (int y = 0; y < barRows; ++y)
      for (int x = 0; x < onMap.width(); ++x)
        if (image.pixel(x + 10, y + 10) != onMap.pixel(x, y)) ++differences;
    EXPECT_EQ(differences, 0);
    for (int bin = 0; bin < 4; ++bin) {
      // Four bins share 980 pixels, 245 each, and 122 is about half a bin. The samples fall at x =
      // 132, 377, 622 and 867, at the middle values 0.5, 1.5, 2.5 and 3.5.
      const int x = 10 + bin * 245 + 122;
      EXPECT_EQ(image.pixelColor(x, 10 + barRows - 1), map.colorForValue(bin + 0.5)) << bin;
    }
    EXPECT_EQ(pixelsOf(image, 0, 10, QColor(0, 0, 0, 0)), kWidth * 10);  // the padding
  }
}

TEST_F(LegendImage, valuesTakeTheLegendColour) {
  const QImage black = rendered();
  // Without the histogram the texts start right below the padding and the colour bar.
  const int textTop = 10 + HistogramLegendRenderer::kColorBarHeight;
  EXPECT_GT(pixelsOf(black, textTop, black.height(), Qt::black), 50);

  m_renderer.setLegendColor(Qt::red);
  const QImage red = rendered();
  // No black may remain after the change: ticks and texts both have to take the new colour.
  EXPECT_EQ(pixelsOf(red, textTop, red.height(), Qt::black), 0);
  EXPECT_GT(pixelsOf(red, textTop, red.height(), Qt::red), 50);
}

TEST_F(LegendImage, userRangeMarkersOnlyWhenAsked) {
  const QColor marker = DarkPalette::getPrimaryBlue();
  // The marker colour must be absent by default, so that finding it after the option is switched
  // on shows that the markers were drawn.
  EXPECT_EQ(pixelsOf(rendered(), 0, rendered().height(), marker), 0);
  m_renderer.withUserSetIndicator();
  EXPECT_GT(pixelsOf(rendered(), 0, rendered().height(), marker), 0);
}

TEST_F(LegendImage, invalidInputsGiveAFullyTransparentImageOfTheFullSize) {
  m_renderer.withHistogram();
  HistogramLegendData empty;
  // An image of the usual size comes back even when there is nothing to draw, here because the
  // legend data has no histogram.
  const QImage withoutHistogram = m_renderer.render(&empty, m_colorMap.get(), kWidth);
  EXPECT_EQ(withoutHistogram.size(), QSize(kWidth, lineHeight() + 74));
  EXPECT_TRUE(fullyTransparent(withoutHistogram));

  const QImage withoutColorMap = m_renderer.render(&m_data, nullptr, kWidth);
  EXPECT_EQ(withoutColorMap.size(), QSize(kWidth, lineHeight() + 74));
  EXPECT_TRUE(fullyTransparent(withoutColorMap));

  // This map gets a single interval instead of the four limits passed to the colorMap helper,
  // which is not enough for a legend to be drawn.
  auto unknownRange = std::make_unique<ColorMapData>(
      ColorMode::TURBO, application::ColorMapEqualizationMode::DISABLED,
      ColorMapOutOfBoundsMode::TRANSPARENT, data::common::Interval<double>{0.0, 1.0});
  EXPECT_TRUE(fullyTransparent(m_renderer.render(&m_data, unknownRange.get(), kWidth)));
  EXPECT_TRUE(fullyTransparent(m_renderer.render(nullptr, nullptr, kWidth)));
}

// The legend of a real elevation raster, as the layer export writes it beside the GeoTIFF.
class DsmLegendImage : public SampleCopies {};

TEST_F(DsmLegendImage, elevationLegendWithHistogramAndValues) {
  const QString path = copyOf("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
  Product::setInstance(std::make_unique<application::testing::TestEdition>());
  LocalizationService localization{application::testing::testEditionName()};
  localization::testing::ScopedLanguage locale{QLocale::c(), localization::Language::EN_US};
  GeoTiffImage raster;
  ASSERT_TRUE(raster.loadImageMetadata(path));
  HistogramLegendData data;
  data.setHistogram(raster.histogram());
  // Marks the values as lengths, so they are written in metres here.
  data.setLegendType(application::LegendType::LENGTH);
  const auto& values = raster.histogram();
  // The shown range equals the data's range, so the colour bar uses the whole map from end to end.
  auto colours = colorMap(ColorMode::TURBO, ColorMapOutOfBoundsMode::TRANSPARENT, values.min,
                          values.max, values.min, values.max);

  ExportHistogramRenderer renderer;
  renderer.setLegendColor(Qt::black);
  renderer.withHistogram();
  const QImage image = renderer.render(&data, colours.get(), kWidth);
  desktop::testing::saveScreenshot("exportLegendOfADsm", image);
  ASSERT_EQ(image.size(),
            QSize(kWidth, QFontMetrics(renderer.settings().legendFont).height() + 74));
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  // The colour bar runs from the first to the last colour of the map over the inner width.
  const int barRow = 10 + HistogramLegendRenderer::kHistogramStep + 2;
  // The inner width covers columns 10 to 989, and columns 11 and 988 are one pixel inside each
  // end.
  EXPECT_EQ(image.pixelColor(11, barRow), renderer.colorForValue(values.min));
  // The last column stands for a value slightly below the maximum, here by 1/512 of the range.
  // rgb() leaves alpha out of the comparison.
  EXPECT_EQ(image.pixelColor(kWidth - 12, barRow).rgb(),
            renderer.colorForValue(values.max - (values.max - values.min) / 512).rgb());
  int text = 0;
  // Starts ten rows further down than the colour sample, so that black pixels of the value texts
  // are counted.
  for (int y = barRow + 10; y < image.height(); ++y)
    for (int x = 0; x < kWidth; ++x)
      if (image.pixelColor(x, y) == Qt::black) ++text;
  EXPECT_GT(text, 200);  // five values in metres
  Product::setInstance(nullptr);
}

}  // namespace
