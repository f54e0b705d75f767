/*
 * Checks what a histogram legend is given to draw and when it is told to draw again.
 * histogramLegendValues combines a HistogramLegendData (buckets, legend type) with a ColorMapData
 * (range, mode, out-of-bounds handling) into plain values, and HistogramLegendSource holds
 * pointers to such a pair and signals when one of them changes or is destroyed. The last test goes
 * further and compares the formatted texts of a real elevation raster with the range gdalinfo
 * computes. The texts depend on process-wide state, so the product instance, the measurement
 * system and the language are set before values are formatted, and the first two are put back at
 * the end.
 */
#include "domain/core/models/HistogramLegendSource.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <memory>

#include "Common/utils/testing/RunProgram.h"
#include "Tillmark/agIndex/colorMap.h"
#include "UiToolkit/appwidgets/HistogramLegendRenderer.h"
#include "UiToolkit/appwidgets/tests/LegendFixtures.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/entities/image/ColorLookup.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/image/testing/SampleCopies.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "testing/QtPrinters.h"

namespace {

using application::ColorMapOutOfBoundsMode;
using application::ColorMode;
using application::LegendType;
using application::MeasurementSystem;
using legend::testing::colorMap;
using legend::testing::histogram;

// Takes the first three channels as red, green and blue. The QColor made this way is opaque, so it
// compares equal to an expected colour just when that one is opaque too.
QColor colourOf(const quarn::agIndex::ByteColor& c) { return QColor(c[0], c[1], c[2]); }

// In the C locale and the English language, metric unless a test asks otherwise.
class LegendValues : public ::testing::Test {
 protected:
  // The helper is a singleton and is connected here to this fixture's own service, so a change
  // made through m_localization reaches the formatting functions.
  void SetUp() override {
    Product::setInstance(std::make_unique<application::testing::TestEdition>());
    MeasurementSystemHelper::instance()->connectLocalizationService(&m_localization);
  }
  // Goes back to metric while the service still exists, because a test may leave it on imperial
  // units.
  void TearDown() override {
    m_localization.setMeasurementSystem(MeasurementSystem::METRIC);
    Product::setInstance(nullptr);
  }

  LocalizationService m_localization{application::testing::testEditionName()};
  // The C locale writes a point as the decimal separator, which expected texts such as "0.250"
  // rely on.
  localization::testing::ScopedLanguage m_locale{QLocale::c(), localization::Language::EN_US};
  HistogramLegendData m_data;
};

TEST_F(LegendValues, colouredOnlyWithAValidColourMap) {
  m_data.setHistogram(histogram(-1.0, 3.0, {1, 2, 3, 4}));
  // The numbers are the user's range, 0 to 2, followed by the raster's range, -1 to 3. They come
  // back below as colouredMin/colouredMax and rangeMin/rangeMax.
  auto colours =
      colorMap(ColorMode::TURBO, ColorMapOutOfBoundsMode::TRANSPARENT, 0.0, 2.0, -1.0, 3.0);
  HistogramLegendValues values = histogramLegendValues(&m_data, colours.get());
  EXPECT_TRUE(values.coloured);
  EXPECT_EQ(values.histogram.buckets, m_data.histogram().buckets);
  EXPECT_EQ(values.histogram.min, -1.0);
  EXPECT_EQ(values.histogram.max, 3.0);
  EXPECT_EQ(values.rangeMin, -1.0);
  EXPECT_EQ(values.rangeMax, 3.0);
  EXPECT_EQ(values.colouredMin, 0.0);
  EXPECT_EQ(values.colouredMax, 2.0);

  // Built directly, with an interval but without a raster range, this colour map does not count as
  // valid. The legend then loses its colours but keeps its four buckets.
  auto unknownRange = std::make_unique<ColorMapData>(
      ColorMode::TURBO, application::ColorMapEqualizationMode::DISABLED,
      ColorMapOutOfBoundsMode::TRANSPARENT, data::common::Interval<double>{0.0, 1.0});
  values = histogramLegendValues(&m_data, unknownRange.get());
  EXPECT_FALSE(values.coloured);
  EXPECT_EQ(values.histogram.buckets.size(), 4u);
  EXPECT_FALSE(histogramLegendValues(&m_data, nullptr).coloured);
  // Whether the legend is coloured depends on the colour map alone. Without histogram data it
  // stays true, though there are neither buckets nor colours to show.
  values = histogramLegendValues(nullptr, colours.get());
  EXPECT_TRUE(values.coloured);
  EXPECT_TRUE(values.histogram.buckets.empty());
  EXPECT_TRUE(values.colours.empty());
}

TEST_F(LegendValues, coloursAreTheColourMapsOverTheUserRangeInsideTheHistogram) {
  // With 256 equal buckets over 0 to 1, a flat histogram leaves the user's range as the thing that
  // differs between the cases.
  m_data.setHistogram(histogram(0.0, 1.0, std::vector<unsigned long>(256, 1)));
  struct Case {
    const char* name;
    double userMin, userMax;
    std::size_t colours;
  };
  // The number of colours does not shrink with the user's range: 0.25 to 0.75 covers half the
  // buckets and still gives 256. A range reaching outside the histogram, here from -0.5, gives
  // none.
  const Case cases[] = {{"inside", 0.25, 0.75, 256},
                        {"the whole range", 0.0, 1.0, 256},
                        {"wider than the histogram", -0.5, 1.0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto colours = colorMap(ColorMode::TURBO, ColorMapOutOfBoundsMode::TRANSPARENT, c.userMin,
                            c.userMax, 0.0, 1.0);
    EXPECT_EQ(histogramLegendValues(&m_data, colours.get()).colours.size(), c.colours);
  }
  // With equalization on, the expected colours are worked out step by step: recompute the
  // histogram for the colour map, then send its first result through the grey scale or, for GLOW,
  // the YellowPurple ramp. Comparing whole vectors checks the number and the order as well as the
  // colours.
  for (const ColorMode mode : {ColorMode::GRAYSCALE, ColorMode::GLOW}) {
    SCOPED_TRACE(int(mode));
    auto colours = colorMap(mode, ColorMapOutOfBoundsMode::SOLID, 0.25, 0.75, 0.0, 1.0,
                            application::ColorMapEqualizationMode::ENABLED);
    const auto cumulative =
        helpers::histogram::recomputeHistogram(m_data.histogram(), *colours).first;
    const auto mapped =
        mode == ColorMode::GRAYSCALE
            ? quarn::agIndex::mapToGrayScale(cumulative)
            : quarn::agIndex::mapToColors(cumulative, quarn::agIndex::ColorMap::YellowPurple);
    std::vector<QColor> expected;
    for (const auto& colour : mapped) expected.push_back(colourOf(colour));
    EXPECT_EQ(histogramLegendValues(&m_data, colours.get()).colours, expected);
  }
}

TEST_F(LegendValues, barsOutsideTheUserRangeTakeTheOutOfBoundsColours) {
  m_data.setHistogram(histogram(0.0, 1.0, std::vector<unsigned long>(256, 1)));
  // The pair holds the two ends of the ramp: bars below the user's range take the first, bars
  // above it the second.
  const auto redGreen = quarn::agIndex::getColorRange(quarn::agIndex::ColorMap::RedGreen);
  struct Case {
    const char* name;
    ColorMode mode;
    ColorMapOutOfBoundsMode outOfBounds;
    QColor below, above;
  };
  // A default QColor is invalid and equals another default one, but not black. The transparent row
  // therefore checks that no colour is handed over at all.
  const Case cases[] = {
      {"transparent: the legend's own", ColorMode::TURBO, ColorMapOutOfBoundsMode::TRANSPARENT,
       QColor(), QColor()},
      {"solid grey", ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::SOLID, Qt::black, Qt::white},
      {"solid ramp", ColorMode::RED_GREEN, ColorMapOutOfBoundsMode::SOLID, colourOf(redGreen.first),
       colourOf(redGreen.second)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto colours = colorMap(c.mode, c.outOfBounds, 0.25, 0.75, 0.0, 1.0);
    const HistogramLegendValues values = histogramLegendValues(&m_data, colours.get());
    // The out-of-bounds colours are compared only for a coloured legend, so a colour map that
    // failed to become valid shows up here first.
    ASSERT_TRUE(values.coloured);
    EXPECT_EQ(values.belowColour, c.below);
    EXPECT_EQ(values.aboveColour, c.above);
  }
}

TEST_F(LegendValues, valuesReadAsTheirLegendTypeInTheUsersUnits) {
  m_data.setHistogram(histogram(0.0, 1.0, {1, 2, 3, 4}));
  auto colours =
      colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::TRANSPARENT, 0.5, 0.75, 0.0, 1.0);
  HistogramLegendValues values = histogramLegendValues(&m_data, colours.get());
  ASSERT_TRUE(values.format);
  // Without a unit, moderate numbers get three decimals and large ones an exponent with three
  // significant digits: 12345.6 becomes 1.23e+04.
  EXPECT_EQ(values.format(0.25), "0.250");
  EXPECT_EQ(values.format(12345.6), "1.23e+04");
  // The formatter is set even without histogram data, so a caller need not test it for that case.
  EXPECT_EQ(histogramLegendValues(nullptr, colours.get()).format(0.25), "0.250");

  m_data.setLegendType(LegendType::LENGTH);
  values = histogramLegendValues(&m_data, colours.get());
  EXPECT_EQ(values.format(30.48), "30.480 m");
  // The units are the user's when the legend draws, not when it was made.
  m_localization.setMeasurementSystem(MeasurementSystem::IMPERIAL);
  // This is the same function object as before the switch, not a new one from
  // histogramLegendValues. 30.48 m / 0.3048 gives 100 ft.
  EXPECT_EQ(values.format(30.48), "100.000 ft");
}

TEST_F(LegendValues, theSourceFollowsItsObjectsUntilReplacedOrDestroyed) {
  auto data = std::make_unique<HistogramLegendData>();
  data->setHistogram(histogram(0.0, 1.0, {1, 2, 3, 4}));
  // Both colour maps start out equal, so a difference seen after swapping them comes from a change
  // made in this test.
  auto first = colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::SOLID, 0.0, 1.0, 0.0, 1.0);
  auto second = colorMap(ColorMode::GRAYSCALE, ColorMapOutOfBoundsMode::SOLID, 0.0, 1.0, 0.0, 1.0);
  HistogramLegendSource source;
  EXPECT_FALSE(source.values().coloured);
  QSignalSpy valuesChanged(&source, &HistogramLegendSource::valuesChanged);
  QSignalSpy dataChanged(&source, &HistogramLegendSource::histogramLegendDataChanged);
  QSignalSpy colourMapChanged(&source, &HistogramLegendSource::colorMapDataChanged);
  // Setting the same object a second time must not be announced, which is why dataChanged stands
  // at 1 below.
  source.setHistogramLegendData(data.get());
  source.setHistogramLegendData(data.get());
  source.setColorMapData(first.get());
  EXPECT_EQ(dataChanged.count(), 1);
  EXPECT_EQ(colourMapChanged.count(), 1);
  EXPECT_TRUE(source.values().coloured);
  EXPECT_EQ(source.values().colouredMin, 0.0);

  struct Change {
    const char* name;
    std::function<void()> make;
  };
  // The changes pile up on the same two objects, and the checks after the loop rely on their sum.
  // Each entry must set something that differs from the current state, or there may be nothing to
  // signal.
  const Change changes[] = {
      {"histogram",
       [&] {
         data->setHistogram(histogram(0.0, 1.0, {4, 3, 2, 1}));
       }},
      {"legend type", [&] { data->setLegendType(LegendType::LENGTH); }},
      {"mode", [&] { first->setMode(ColorMode::GLOW); }},
      {"equalization",
       [&] { first->setEqualizationMode(application::ColorMapEqualizationMode::ENABLED); }},
      {"out of bounds", [&] { first->setOutOfBoundsMode(ColorMapOutOfBoundsMode::TRANSPARENT); }},
      {"user minimum", [&] { first->setUserSetMinValue(0.25); }},
      {"user maximum", [&] { first->setUserSetMaxValue(0.75); }},
      {"raster range",
       [&] {
         first->setImageBasedProperties({0.0, 2.0}, {0.0, 2.0}, 1.0, 10, 10);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const int before = valuesChanged.count();
    change.make();
    // At least one signal is required, not exactly one, since a single change may alter several
    // properties.
    EXPECT_GT(valuesChanged.count(), before);
  }
  EXPECT_EQ(source.values().histogram.buckets, (std::vector<unsigned long>{4, 3, 2, 1}));
  EXPECT_EQ(source.values().format(1.0), "1.000 m");
  // The user's minimum set earlier outlasts the raster range that was set after it, while rangeMax
  // follows the new range.
  EXPECT_EQ(source.values().colouredMin, 0.25);
  EXPECT_EQ(source.values().rangeMax, 2.0);

  // A replaced colour map is no longer followed.
  source.setColorMapData(second.get());
  // The second colour map still has its minimum at 0, against 0.25 in the first, so this shows
  // that the values are read from the new one.
  EXPECT_EQ(source.values().colouredMin, 0.0);
  int before = valuesChanged.count();
  // Moving from 0.25 to 0.5 is a real change, so silence here means that the source has let go of
  // the old object.
  first->setUserSetMinValue(0.5);
  EXPECT_EQ(valuesChanged.count(), before);
  second->setUserSetMinValue(0.5);
  EXPECT_GT(valuesChanged.count(), before);

  before = valuesChanged.count();
  // The source does not own its objects. When one is destroyed its pointer must become null and
  // the change be announced, or values() would read freed memory.
  second.reset();
  EXPECT_EQ(source.colorMapData(), nullptr);
  EXPECT_FALSE(source.values().coloured);
  // Three announcements: first set, second set, second destroyed. For the data, below, there are
  // two: set and destroyed.
  EXPECT_EQ(colourMapChanged.count(), 3);
  data.reset();
  EXPECT_EQ(source.histogramLegendData(), nullptr);
  EXPECT_TRUE(source.values().histogram.buckets.empty());
  EXPECT_EQ(dataChanged.count(), 2);
  // One announcement for each of the two objects destroyed.
  EXPECT_EQ(valuesChanged.count(), before + 2);
}

using DsmLegendValues = SampleCopies;

TEST_F(DsmLegendValues, spanTheRasterRangeInMetresAndFeet) {
  const QString path = copyOf("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
  // With -mm gdalinfo computes the band's actual minimum and maximum from the pixels, which gives
  // a range independent of the application's own histogram.
  const auto info =
      quarn::testing::runProgram({"gdalinfo", "-json", "-mm", path.toStdString()}, true);
  ASSERT_TRUE(info.succeeded());
  const QJsonObject band = QJsonDocument::fromJson(QByteArray::fromStdString(info.output))
                               .object()["bands"]
                               .toArray()[0]
                               .toObject();
  const double min = band["computedMin"].toDouble();
  const double max = band["computedMax"].toDouble();

  // This fixture is SampleCopies, so the test installs the product, the service and the language
  // itself, and undoes the first two at its end.
  Product::setInstance(std::make_unique<application::testing::TestEdition>());
  LocalizationService localization{application::testing::testEditionName()};
  MeasurementSystemHelper::instance()->connectLocalizationService(&localization);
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
  renderer.setValues(histogramLegendValues(&data, colours.get()));

  std::vector<QString> texts = renderer.computeFormattedLegendValues();
  // Five texts are spread evenly from minimum to maximum, so the one at index 2 is the midpoint,
  // (min + max) / 2.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts.front(), QString::number(min, 'f', 3) + " m");
  EXPECT_EQ(texts.back(), QString::number(max, 'f', 3) + " m");
  EXPECT_EQ(texts[2], QString::number((min + max) / 2, 'f', 3) + " m");

  localization.setMeasurementSystem(MeasurementSystem::IMPERIAL);
  // The renderer is not given its values again: the formatter it already holds must pick up the
  // new units.
  texts = renderer.computeFormattedLegendValues();
  EXPECT_EQ(texts.front(), QString::number(min / 0.3048, 'f', 3) + " ft");
  EXPECT_EQ(texts.back(), QString::number(max / 0.3048, 'f', 3) + " ft");
  localization.setMeasurementSystem(MeasurementSystem::METRIC);
  Product::setInstance(nullptr);
}

}  // namespace
