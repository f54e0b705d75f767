#include "UiToolkit/appwidgets/HistogramLegendRenderer.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "Common/utils/testing/RunProgram.h"
#include "UiToolkit/appwidgets/HistogramLegendData.h"
#include "UiToolkit/appwidgets/HistogramLegendItem.h"
#include "UiToolkit/appwidgets/tests/LegendFixtures.h"
#include "UiToolkit/theme/DarkPalette.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/image/testing/SampleCopies.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "testing/QtPrinters.h"

namespace {

using application::ColorMapOutOfBoundsMode;
using application::ColorMode;
using application::LegendType;
using application::MeasurementSystem;
using legend::testing::colorMap;
using legend::testing::histogram;

const QColor kBackground("#101010");
const QColor kText("#E5E5E5");

// A legend over its own data; the C locale, the English language and metric
// units unless a test asks for others.
class Legend : public ::testing::Test {
 protected:
  void SetUp() override {
    Product::setInstance(std::make_unique<application::testing::TestEdition>());
    QFont font;
    font.setPixelSize(13);
    m_renderer.settings().legendFont = font;
    m_renderer.settings().backgroundColor = kBackground;
    m_renderer.settings().legendColor = kText;
    m_renderer.setHistogramLegendData(&m_data);
  }
  void TearDown() override {
    m_localization.setMeasurementSystem(MeasurementSystem::METRIC);
    Product::setInstance(nullptr);
  }
  void use(std::unique_ptr<ColorMapData> colorMap) {
    m_colorMap = std::move(colorMap);
    m_renderer.setColorMapData(m_colorMap.get());
    recompute();
  }
  void recompute() {
    m_renderer.recomputeDensity();
    m_renderer.recomputeColorMapping();
  }
  QImage rendered(int width) {
    QImage image(width, m_renderer.height(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    m_renderer.render(&painter, width);
    return image;
  }
  // Whether any pixel of the rows [top, bottom) has `colour`.
  static bool rowsHold(const QImage& image, int top, int bottom, QColor colour) {
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == colour) return true;
      }
    }
    return false;
  }

  LocalizationService m_localization;
  localization::testing::ScopedLanguage m_locale{QLocale::c(), localization::Language::EN_US};
  HistogramLegendData m_data;
  std::unique_ptr<ColorMapData> m_colorMap;
  HistogramLegendRenderer m_renderer;
};

TEST_F(Legend, densityIsTheSharesInAtMost256Bins) {
  struct Case {
    const char* name;
    std::vector<unsigned long> counts;
    std::size_t bins;
  };
  const Case cases[] = {{"few bins stay", {1, 1, 2, 0}, 4},
                        {"512 bins halve", std::vector<unsigned long>(512, 1), 256},
                        {"300 bins merge unevenly", std::vector<unsigned long>(300, 3), 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_data.setHistogram(histogram(-1.0, 3.0, c.counts));
    m_renderer.recomputeDensity();
    const auto& density = m_renderer.density();
    EXPECT_EQ(density.min, -1.0);
    EXPECT_EQ(density.max, 3.0);
    ASSERT_EQ(density.buckets.size(), c.bins);
    float sum = 0.0f;
    for (const float share : density.buckets) sum += share;
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
  }
  m_data.setHistogram(histogram(0.0, 1.0, {1, 1, 2, 0}));
  m_renderer.recomputeDensity();
  EXPECT_EQ(m_renderer.density().buckets, (std::vector<float>{0.25f, 0.25f, 0.5f, 0.0f}));
  m_data.setHistogram(histogram(0.0, 1.0, std::vector<unsigned long>(512, 1)));
  m_renderer.recomputeDensity();
  EXPECT_FLOAT_EQ(m_renderer.density().buckets[0], 2.0f / 512.0f);

  m_renderer.setHistogramLegendData(nullptr);
  m_renderer.recomputeDensity();
  EXPECT_TRUE(m_renderer.density().buckets.empty());
  EXPECT_EQ(m_renderer.density().min, std::numeric_limits<double>::max());
}

TEST_F(Legend, heightIsTheFontAndTheBarsAndThePadding) {
  const int font = QFontMetrics(m_renderer.settings().legendFont).height();
  EXPECT_EQ(m_renderer.legendTextHeight(), font);
  EXPECT_EQ(m_renderer.height(), font + 54);
  m_renderer.settings().padding = 2;
  EXPECT_EQ(m_renderer.height(), font + 54 + 4);
  m_renderer.settings().showHistogram = false;
  EXPECT_EQ(m_renderer.height(), font + 10 + 4);
}

TEST_F(Legend, colourMappingNeedsValidInputsAndTheUserRangeInsideTheHistogram) {
  m_data.setHistogram(histogram(0.0, 1.0, std::vector<unsigned long>(256, 1)));
  struct Case {
    const char* name;
    double userMin, userMax;
    bool withColorMap;
    std::size_t colours;
  };
  const Case cases[] = {{"inside", 0.25, 0.75, true, 256},
                        {"the whole range", 0.0, 1.0, true, 256},
                        {"wider than the histogram", -0.5, 1.0, true, 0},
                        {"no colour map", 0.0, 1.0, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    use(c.withColorMap ? colorMap(ColorMode::TURBO, ColorMapOutOfBoundsMode::TRANSPARENT, c.userMin,
                                  c.userMax, 0.0, 1.0)
                       : nullptr);
    EXPECT_EQ(m_renderer.colorMapping().size(), c.colours);
  }
  auto invalid = std::make_unique<ColorMapData>(
      ColorMode::TURBO, application::ColorMapEqualizationMode::DISABLED,
      ColorMapOutOfBoundsMode::TRANSPARENT, data::common::Interval<double>{0.0, 1.0});
  use(std::move(invalid));  // the raster values are not known yet
  EXPECT_TRUE(m_renderer.colorMapping().empty());
}

TEST_F(Legend, colourForValueInsideAndOutsideTheUserRange) {
  m_data.setHistogram(histogram(0.0, 1.0, std::vector<unsigned long>(256, 1)));
  use(colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::TRANSPARENT, 0.0, 1.0, 0.0, 1.0));
  const auto& mapping = m_renderer.colorMapping();
  ASSERT_EQ(mapping.size(), 256u);
  const auto colour = [](const quarn::agIndex::ByteColor& c) { return QColor(c[0], c[1], c[2]); };
  EXPECT_EQ(m_renderer.colorForValue(0.0), colour(mapping.front()));
  EXPECT_EQ(m_renderer.colorForValue(0.5), colour(mapping[128]));
  // The top of the range is one past the last bin.
  EXPECT_EQ(m_renderer.colorForValue(1.0), colour(mapping.back()));
  EXPECT_EQ(m_renderer.colorForValue(1.0), QColor(255, 255, 255));

  struct Case {
    const char* name;
    ColorMode mode;
    ColorMapOutOfBoundsMode outOfBounds;
    double value;
    QColor expected;
  };
  const auto ends = quarn::agIndex::getColorRange(quarn::agIndex::ColorMap::RedGreen);
  const Case cases[] = {
      {"transparent below", ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::TRANSPARENT, 0.1,
       QColor("#888888")},
      {"transparent above", ColorMode::TURBO, ColorMapOutOfBoundsMode::TRANSPARENT, 0.9,
       QColor("#888888")},
      {"solid grey below", ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::SOLID, 0.1, Qt::black},
      {"solid grey above", ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::SOLID, 0.9, Qt::white},
      {"solid ramp below", ColorMode::RED_GREEN, ColorMapOutOfBoundsMode::SOLID, 0.1,
       colour(ends.first)},
      {"invalid mode above", ColorMode::RED_GREEN, ColorMapOutOfBoundsMode::INVALID, 0.9,
       colour(ends.second)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    use(colorMap(c.mode, c.outOfBounds, 0.25, 0.75, 0.0, 1.0));
    EXPECT_EQ(m_renderer.colorForValue(c.value), c.expected);
  }
  // A user range wider than the histogram leaves every bar out of range.
  use(colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::TRANSPARENT, -1.0, 2.0, 0.0, 1.0));
  EXPECT_EQ(m_renderer.colorForValue(0.5), QColor("#888888"));
}

TEST_F(Legend, valuesSpanTheRasterRange) {
  m_data.setHistogram(histogram(0.0, 1.0, {1, 2, 3, 4}));
  use(colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::TRANSPARENT, 0.5, 0.75, 0.0, 1.0));
  struct Case {
    int count;
    std::vector<QString> expected;
  };
  const Case cases[] = {{5, {"0.000", "0.250", "0.500", "0.750", "1.000"}},
                        {2, {"0.000", "1.000"}},
                        {1, {"0.500"}},
                        {0, {}},
                        {-3, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    m_renderer.settings().numLegendValues = c.count;
    EXPECT_EQ(m_renderer.computeFormattedLegendValues(), c.expected);
  }
  EXPECT_EQ(m_renderer.formatLegendValue(12345.6), "1.23e+04");
}

using DsmLegend = SampleCopies;

TEST_F(DsmLegend, readsTheRasterRangeInMetresAndFeet) {
  const QString path = copyOf("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
  const auto info =
      quarn::testing::runProgram({"gdalinfo", "-json", "-mm", path.toStdString()}, true);
  ASSERT_TRUE(info.succeeded());
  const QJsonObject band = QJsonDocument::fromJson(QByteArray::fromStdString(info.output))
                               .object()["bands"]
                               .toArray()[0]
                               .toObject();
  const double min = band["computedMin"].toDouble();
  const double max = band["computedMax"].toDouble();

  Product::setInstance(std::make_unique<application::testing::TestEdition>());
  LocalizationService localization;
  localization::testing::ScopedLanguage locale{QLocale::c(), localization::Language::EN_US};
  GeoTiffImage image;
  ASSERT_TRUE(image.loadImageMetadata(path));
  HistogramLegendData data;
  data.setHistogram(image.histogram());
  data.setLegendType(LegendType::LENGTH);
  auto colours =
      colorMap(ColorMode::TURBO, ColorMapOutOfBoundsMode::TRANSPARENT, image.histogram().min,
               image.histogram().max, image.histogram().min, image.histogram().max);
  HistogramLegendRenderer renderer;
  renderer.setHistogramLegendData(&data);
  renderer.setColorMapData(colours.get());

  std::vector<QString> texts = renderer.computeFormattedLegendValues();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts.front(), QString::number(min, 'f', 3) + " m");
  EXPECT_EQ(texts.back(), QString::number(max, 'f', 3) + " m");
  EXPECT_EQ(texts[2], QString::number((min + max) / 2, 'f', 3) + " m");

  localization.setMeasurementSystem(MeasurementSystem::IMPERIAL);
  texts = renderer.computeFormattedLegendValues();
  EXPECT_EQ(texts.front(), QString::number(min / 0.3048, 'f', 3) + " ft");
  EXPECT_EQ(texts.back(), QString::number(max / 0.3048, 'f', 3) + " ft");
  localization.setMeasurementSystem(MeasurementSystem::METRIC);
  Product::setInstance(nullptr);
}

TEST_F(Legend, nothingIsDrawnWithoutValidInputs) {
  m_data.setHistogram(histogram(0.0, 1.0, {1, 2, 3, 4}));
  use(nullptr);
  EXPECT_FALSE(rowsHold(rendered(200), 0, m_renderer.height(), kBackground));
  use(colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::TRANSPARENT, 0.0, 1.0, 0.0, 1.0));
  m_data.setHistogram({});
  recompute();
  EXPECT_FALSE(rowsHold(rendered(200), 0, m_renderer.height(), kBackground));
}

TEST_F(Legend, barsTakeTheColourOfTheirCentreValue) {
  m_data.setHistogram(histogram(0.0, 4.0, {1, 2, 3, 4}));
  use(colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::TRANSPARENT, 0.0, 4.0, 0.0, 4.0));
  m_renderer.settings().showUserSetIndicator = false;
  const QImage image = rendered(400);
  for (int bin = 0; bin < 4; ++bin) {
    SCOPED_TRACE(bin);
    const int x = bin * 100 + 50;
    const QColor colour = m_renderer.colorForValue(bin + 0.5);
    const int height = (bin + 1) * 10;  // share / largest share x 40
    EXPECT_EQ(image.pixelColor(x, 40 - height), colour);
    EXPECT_EQ(image.pixelColor(x, 39), colour);
    if (bin < 3) {
      EXPECT_EQ(image.pixelColor(x, 40 - height - 1), kBackground);
    }
    EXPECT_EQ(image.pixelColor(x, 44), colour);  // the colour bar
    EXPECT_EQ(image.pixelColor(x, 49), colour);
  }
  EXPECT_EQ(m_renderer.colorForValue(3.5), QColor(255, 255, 255));
  EXPECT_TRUE(rowsHold(image, 54, image.height(), kText));  // the values
}

TEST_F(Legend, markersSitAtTheSignedBoundsClampedToTheLegend) {
  m_data.setHistogram(histogram(0.0, 10.0, std::vector<unsigned long>(10, 1)));
  const QColor marker = DarkPalette::getPrimaryBlue();
  struct Case {
    const char* name;
    double userMin, userMax;
    int minColumn, maxColumn;  // where the markers are
    int emptyColumn;           // where none is
  };
  const Case cases[] = {{"inside", 2.0, 8.0, 80, 320, 20},
                        {"outside both ends", -2.0, 12.0, 0, 399, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    use(colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::TRANSPARENT, c.userMin, c.userMax,
                 0.0, 10.0));
    const QImage image = rendered(400);
    for (const int y : {0, 20, 49}) {
      EXPECT_EQ(image.pixelColor(c.minColumn, y), marker) << y;
      EXPECT_EQ(image.pixelColor(c.maxColumn, y), marker) << y;
      EXPECT_NE(image.pixelColor(c.emptyColumn, y), marker) << y;
    }
  }
}

TEST_F(Legend, valuesThatCannotFitLeaveOutTextsAndTicks) {
  m_data.setHistogram(histogram(0.0, 1.0, {1, 2, 3, 4}));
  use(colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::TRANSPARENT, 0.0, 1.0, 0.0, 1.0));
  m_renderer.settings().showUserSetIndicator = false;
  const int textTop = 50;
  EXPECT_TRUE(rowsHold(rendered(450), textTop, m_renderer.height(), kText));
  // Half a spacing of 7.5 pixels holds no "0.250" even at 4 pixels; the
  // ticks, from the colour bar into the gap below it, go too.
  EXPECT_FALSE(rowsHold(rendered(60), 44, m_renderer.height(), kText));
}

TEST_F(Legend, oneValueIsCentredAndNoneDrawsNoTick) {
  m_data.setHistogram(histogram(0.0, 1.0, {1, 2, 3, 4}));
  use(colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::TRANSPARENT, 0.0, 1.0, 0.0, 1.0));
  m_renderer.settings().showUserSetIndicator = false;
  m_renderer.settings().numLegendValues = 1;
  QImage image = rendered(400);
  EXPECT_TRUE(image.pixelColor(199, 52) == kText || image.pixelColor(200, 52) == kText);
  EXPECT_NE(image.pixelColor(0, 52), kText);
  EXPECT_TRUE(rowsHold(image, 54, image.height(), kText));
  m_renderer.settings().numLegendValues = 0;
  image = rendered(400);
  EXPECT_FALSE(rowsHold(image, 50, image.height(), kText));
}

TEST_F(Legend, theItemLetsGoOfDestroyedDataAndSetsOnlyChanges) {
  auto data = std::make_unique<HistogramLegendData>();
  data->setHistogram(histogram(0.0, 1.0, {1, 2, 3, 4}));
  auto colours =
      colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::TRANSPARENT, 0.0, 1.0, 0.0, 1.0);
  HistogramLegendItem item;
  QSignalSpy padding(&item, &HistogramLegendItem::paddingChanged);
  QSignalSpy colourMapChanged(&item, &HistogramLegendItem::colorMapDataChanged);
  QSignalSpy dataChanged(&item, &HistogramLegendItem::histogramLegendDataChanged);
  item.setHistogramLegendData(data.get());
  item.setColorMapData(colours.get());
  item.setPadding(3);
  item.setPadding(3);
  EXPECT_EQ(padding.count(), 1);
  EXPECT_EQ(item.implicitHeight(), item.renderer().height());
  EXPECT_EQ(item.renderer().density().buckets.size(), 4u);

  colours.reset();
  data.reset();
  EXPECT_EQ(item.colorMapData(), nullptr);
  EXPECT_EQ(item.renderer().colorMapData(), nullptr);
  EXPECT_EQ(item.renderer().histogramLegendData(), nullptr);
  EXPECT_EQ(colourMapChanged.count(), 2);
  EXPECT_EQ(dataChanged.count(), 2);
  item.setWidth(200);
  QImage image(200, 80, QImage::Format_ARGB32);
  QPainter painter(&image);
  item.paint(&painter);  // reads neither freed object
}

}  // namespace
