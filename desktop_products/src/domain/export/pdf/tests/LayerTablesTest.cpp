/*
 * Checks the statistics and visualization tables that the PDF export builds for one image layer,
 * text by text. The fixture makes the layer, fill() puts fixed results and colour settings on it,
 * the table builders read them back, and rowsOf() turns the returned model into string pairs that
 * can be compared at once. The texts also depend on state outside the layer: the measurement
 * system of the fixture's service and the language and locale of a ScopedLanguage. Both have to be
 * in place before a table is built.
 */
#include "domain/export/pdf/LayerTables.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThreadPool>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "domain/storage/Layer.h"
#include "testing/QtPrinters.h"

namespace {

using application::ImageLayerType;
using application::MeasurementSystem;
using localization::Language;
using localization::testing::ScopedLanguage;
using Rows = std::vector<std::pair<QString, QString>>;

// Flattens a table into label and value pairs in row order, so one comparison covers row count,
// order and text. The pointer is dereferenced unchecked, so callers assert that it is set first. A
// wrong column count is recorded without stopping the loop.
Rows rowsOf(const QSharedPointer<quarn::reporting::ReportTableModel>& table) {
  Rows rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    EXPECT_EQ(table->columnCount(), 2);
    rows.emplace_back(table->data(table->index(row, 0)).toString(),
                      table->data(table->index(row, 1)).toString());
  }
  return rows;
}

// Layers made by the test, whose statistics and colour settings the test sets.
class LayerTables : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    // The helper is a shared instance, so it is connected to this fixture's service; the imperial
    // cases rely on setMeasurementSystem() on m_service reaching the unit texts.
    MeasurementSystemHelper::instance()->connectLocalizationService(&m_service);
  }
  void TearDown() override {
    // The order matters: the layers go first, then pool tasks that may still be running are waited
    // for, and then objects queued with deleteLater() are deleted, all before the base fixture
    // takes down what they were built on.
    m_layers.clear();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A failed ASSERT can leave a test in the middle of an imperial case, so metric is set again
    // here.
    m_service.setMeasurementSystem(MeasurementSystem::METRIC);
    CoreFoldersTest::TearDown();
  }

  // Each call adds a layer with an id of its own. The vector holds pointers, so a returned
  // reference stays valid while further layers are added, until TearDown() clears them.
  ImageLayerItem& layer(ImageLayerType type) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName("Layer");
    record.setType(application::LayerType::IMAGE);
    record.setFileName("img.tif");
    m_layers.push_back(
        std::make_unique<ImageLayerItem>(record, type, nullptr, capabilities(), nullptr));
    return *m_layers.back();
  }
  // Puts a result in place as if a computation had delivered it. A missing value is stored as 0.0
  // with its valid flag off, so a table that ignored the flag would show "0.000 m" where "-" is
  // expected.
  static void store(AbstractAsyncStatistics* statistics, std::optional<double> mean,
                    std::optional<double> stddev, std::optional<double> area) {
    application::Measurement measurement;
    measurement.meanValid = mean.has_value();
    measurement.mean = mean.value_or(0.0);
    measurement.stddevValid = stddev.has_value();
    measurement.stddev = stddev.value_or(0.0);
    measurement.areaValid = area.has_value();
    measurement.area = area.value_or(0.0);
    statistics->storeResultAndSignalReadyness(measurement);
  }
  // Whole layer: mean 1.5, deviation 0.25, 500 m²; visible part: mean 0.25,
  // no deviation. Selected range 0.2 to 1.5.
  static void fill(ImageLayerItem& item, bool equalized, bool solid) {
    store(item.layerAsyncStatistics(), 1.5, 0.25, 500.0);
    // The visible area of 200 differs from the 500 above, so a "Layer area:" row taken from the
    // wrong statistics would not match.
    store(item.layerAsyncStatisticsVisible(), 0.25, std::nullopt, 200.0);
    ColorMapData& colors = *item.colorMapData();
    colors.setUserSetMinValue(0.2);
    colors.setUserSetMaxValue(1.5);
    // Set for every layer type, though only the index cases expect a "Histogram equalization:"
    // row; the imperial DSM case has it enabled and must still show none.
    colors.setEqualizationMode(equalized ? application::ColorMapEqualizationMode::ENABLED
                                         : application::ColorMapEqualizationMode::DISABLED);
    colors.setOutOfBoundsMode(solid ? application::ColorMapOutOfBoundsMode::SOLID
                                    : application::ColorMapOutOfBoundsMode::TRANSPARENT);
  }

  LocalizationService m_service{application::testing::testEditionName()};
  std::vector<std::unique_ptr<ImageLayerItem>> m_layers;
};

// Runs each case on a layer of its own and compares both tables in full, so a missing, extra or
// reordered row fails as well as a wrong text.
TEST_F(LayerTables, rowsByLayerTypeUnitsAndLanguage) {
  struct Case {
    const char* name;
    ImageLayerType type;
    MeasurementSystem system;
    // Kept apart from the language: the locale decides the decimal mark, as in "1,500 " for de_DE,
    // while the Japanese case keeps the C locale and still loses its spaces.
    const char* locale;
    Language language;
    bool equalized, solid;
    Rows statistics, settings;
  };
  // The same input runs through every case. In imperial units a mean of 1.5 m becomes 1.5 ×
  // 3.28084 = 4.921 ft and 500 m² becomes 500 × 10.7639 = 5381.96 ft². Index values and the
  // selected range have no unit and are not converted, yet keep the space that would precede one,
  // as in "0.200 "; in Japanese that space goes too.
  const Case cases[] = {
      {"DSM, metric",
       ImageLayerType::DSM,
       MeasurementSystem::METRIC,
       "C",
       Language::EN_US,
       false,
       false,
       {{"Layer area:", "500.00 m²"},
        {"Mean height:", "1.500 m"},
        {"Height SD:", "0.250 m"},
        {"Mean height (visible):", "0.250 m"},
        {"Height SD (visible):", "-"}},
       {{"Selected minimum value:", "0.200 "},
        {"Selected maximum value:", "1.500 "},
        {"Values out of range:", "Transparent"}}},
      {"DSM, imperial: heights in feet, the selected range stays as it is",
       ImageLayerType::DSM,
       MeasurementSystem::IMPERIAL,
       "C",
       Language::EN_US,
       true,
       true,
       {{"Layer area:", "5381.96 ft²"},
        {"Mean height:", "4.921 ft"},
        {"Height SD:", "0.820 ft"},
        {"Mean height (visible):", "0.820 ft"},
        {"Height SD (visible):", "-"}},
       {{"Selected minimum value:", "0.200 "},
        {"Selected maximum value:", "1.500 "},
        {"Values out of range:", "Solid"}}},
      {"DSM, no spaces in Japanese",
       ImageLayerType::DSM,
       MeasurementSystem::METRIC,
       "C",
       Language::JA_JP,
       false,
       false,
       {{"Layer area:", "500.00m²"},
        {"Mean height:", "1.500m"},
        {"Height SD:", "0.250m"},
        {"Mean height (visible):", "0.250m"},
        {"Height SD (visible):", "-"}},
       {{"Selected minimum value:", "0.200"},
        {"Selected maximum value:", "1.500"},
        {"Values out of range:", "Transparent"}}},
      {"index, German",
       ImageLayerType::INDEX,
       MeasurementSystem::METRIC,
       "de_DE",
       Language::DE_DE,
       true,
       true,
       {{"Layer area:", "500,00 m²"},
        {"Mean index:", "1,500 "},
        {"Index SD:", "0,250 "},
        {"Mean index (visible):", "0,250 "},
        {"Index SD (visible):", "-"}},
       {{"Histogram equalization:", "On"},
        {"Selected minimum value:", "0,200 "},
        {"Selected maximum value:", "1,500 "},
        {"Values out of range:", "Solid"}}},
      {"index, imperial",
       ImageLayerType::INDEX,
       MeasurementSystem::IMPERIAL,
       "C",
       Language::EN_US,
       false,
       false,
       {{"Layer area:", "5381.96 ft²"},
        {"Mean index:", "1.500 "},
        {"Index SD:", "0.250 "},
        {"Mean index (visible):", "0.250 "},
        {"Index SD (visible):", "-"}},
       {{"Histogram equalization:", "Off"},
        {"Selected minimum value:", "0.200 "},
        {"Selected maximum value:", "1.500 "},
        {"Values out of range:", "Transparent"}}},
      {"layer of no known type",
       ImageLayerType::INVALID,
       MeasurementSystem::METRIC,
       "C",
       Language::EN_US,
       true,
       false,
       {{"Layer area:", "500.00 m²"}},
       {{"Selected minimum value:", "0.200 "},
        {"Selected maximum value:", "1.500 "},
        {"Values out of range:", "Transparent"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lasts for one pass of the loop and has to exist before the tables are built, because their
    // texts are made under it.
    ScopedLanguage language(QLocale(c.locale), c.language);
    m_service.setMeasurementSystem(c.system);
    ImageLayerItem& item = layer(c.type);
    fill(item, c.equalized, c.solid);
    const auto statistics = exportLayersPdf::makeLayerStatisticsTable(item);
    const auto settings = exportLayersPdf::makeLayerAvsTable(item);
    // rowsOf() dereferences both tables, so a null one ends the test here.
    ASSERT_TRUE(statistics && settings);
    EXPECT_EQ(statistics->title(), "Statistics");
    EXPECT_EQ(settings->title(), "Visualization settings");
    EXPECT_TRUE(statistics->columnHeaders().isEmpty());
    EXPECT_EQ(rowsOf(statistics), c.statistics);
    EXPECT_EQ(rowsOf(settings), c.settings);
  }
}

TEST_F(LayerTables, orthomosaicsGetNoTables) {
  ImageLayerItem& item = layer(ImageLayerType::ORTHOMOSAIC);
  // The layer gets full statistics and settings, so the null tables below follow from its type and
  // not from missing data.
  fill(item, true, true);
  EXPECT_TRUE(exportLayersPdf::makeLayerStatisticsTable(item).isNull());
  EXPECT_TRUE(exportLayersPdf::makeLayerAvsTable(item).isNull());
}

// The layers are used without fill(). The five rows must still be there, each with "-" in place of
// a zero.
TEST_F(LayerTables, statisticsNotComputedReadAsMissing) {
  ScopedLanguage language(QLocale::c(), Language::EN_US);
  for (const ImageLayerType type : {ImageLayerType::DSM, ImageLayerType::INDEX}) {
    SCOPED_TRACE(int(type));
    const auto statistics = exportLayersPdf::makeLayerStatisticsTable(layer(type));
    ASSERT_TRUE(statistics);
    // Asserted before the loop, which would pass without checking anything on an empty table.
    ASSERT_EQ(statistics->rowCount(), 5);
    for (const auto& [label, value] : rowsOf(statistics))
      EXPECT_EQ(value, "-") << label.toStdString();
  }
}

TEST(LayerValueTexts, missingValuesAndUnits) {
  // Three decimals, the precision behind texts such as "0,250 " below.
  const pdf::Formatter formatter(QLocale::c(), 3);
  ScopedLanguage language(QLocale::c(), Language::EN_US);
  EXPECT_EQ(exportLayersPdf::heightToString(formatter, std::nullopt), "-");
  EXPECT_EQ(exportLayersPdf::indexToString(formatter, std::nullopt), "-");
  // -0.0004 rounds to zero at three decimals, but the sign stays in the text.
  EXPECT_EQ(exportLayersPdf::indexToString(formatter, -0.0004), "-0.000 ");
  // The decimal comma comes from the formatter's own locale, although the surrounding
  // ScopedLanguage is set to the C locale.
  EXPECT_EQ(exportLayersPdf::indexToString(pdf::Formatter(QLocale("de_DE"), 3), 0.25), "0,250 ");
}

}  // namespace
