/*
 * Checks how csv::Formatter turns typed cells and whole rows into CSV text. Two plain tests cover
 * quoting and number format; the Csv fixture builds layers and annotations, puts hand-made results
 * into their statistics objects with store(), lets the row builders read them and compares the
 * formatted cells. The formatter is never handed a measurement system: it follows the one set on
 * the fixture's service through the shared MeasurementSystemHelper, which is why the fixture sets
 * metric before and after each test. The last test alone runs a real computation over a raster.
 */
#include <gdal.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/HistogramLegendData.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/export/utils/CsvFormatter.h"
#include "domain/export/utils/CsvRows.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using application::ImageLayerType;
using application::MeasurementSystem;
using LatLngGeometry = AnnotationItem::LatLngGeometry;
using quarn::geometry::GeometryType;

// Turns plain expected texts into cells as a row holds them. An empty text stays bare, because an
// absent value is written as nothing and not as a pair of quotes. Quotes inside a text are not
// doubled here, so a caller with such a text must double them first.
QStringList quoted(const QStringList& texts) {
  QStringList result;
  for (const QString& text : texts) result << (text.isEmpty() ? text : '"' + text + '"');
  return result;
}

// A text that begins with =, +, - or @ gets an apostrophe inside the quotes, so that a spreadsheet
// shows it instead of evaluating it. Only the first character counts: " =not first" and "a=b" stay
// as they are. Inner quotes are doubled, so a single quote character becomes four.
TEST(CsvText, cellsAreQuotedAsRfc4180AndFormulasDefused) {
  struct Case {
    QString text;
    QString cell;
  };
  const Case cases[] = {
      {"", ""},
      {"Field 7", "\"Field 7\""},
      {"North, upper", "\"North, upper\""},
      {"The \"big\" one", "\"The \"\"big\"\" one\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+1", "\"'+1\""},
      {"-2", "\"'-2\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},
      {" =not first", "\" =not first\""},
      {"a=b", "\"a=b\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(csv::Formatter::toString(csv::cell::Text(c.text)), c.cell);
  }
  // enquote() itself adds no apostrophe and quotes even an empty text, whereas an empty Text cell
  // above stays empty.
  EXPECT_EQ(csv::enquote("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(csv::enquote(""), "\"\"");
}

// The value is written with exactly `precision` decimals and then its point is replaced by the
// separator, whatever its length: 0.5 at one decimal with "::" gives "0::5", and 1.5 at four
// decimals with an empty separator gives "15000".
TEST(CsvNumbers, fixedPointWithTheChosenDecimalSeparator) {
  struct Case {
    QString decimalSeparator;
    int precision;
    double value;
    QString text;
  };
  const Case cases[] = {
      {",", 4, 1234.5, "1234,5000"},
      {".", 4, 1234.5, "1234.5000"},
      {".", 4, 1234567.25, "1234567.2500"},  // no digit grouping
      {",", 4, -0.125, "-0,1250"},
      {".", 2, 2.5, "2.50"},
      {".", 0, 2.4, "2"},
      {"", 4, 1.5, "15000"},
      {"::", 1, 0.5, "0::5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.decimalSeparator + " " + QString::number(c.value)).toStdString());
    const csv::Formatter formatter(c.decimalSeparator, ',', c.precision);
    EXPECT_EQ(formatter.toNumber(c.value), c.text);
    // Without a unit there is nothing to convert, so both calls must agree.
    EXPECT_EQ(formatter.toMeasurementUnits<csv::cell::units::none>(c.value), c.text);
  }
  const csv::Formatter formatter(",", ';', 4);
  EXPECT_EQ(formatter.separator(), ";");
  // Every point in the text is replaced, not just the first, and commas already there stay.
  EXPECT_EQ(formatter.replaceCLocaleDecimalSeparator("1.2.3 a,b"), "1,2,3 a,b");
}

// The statistics files' cells over layers and annotations made by the test,
// whose statistics results the test sets, in either measurement system.
class Csv : public application::testing::CoreFoldersTest {
 protected:
  // The helper is one instance for the whole process, so each test connects it to its own service
  // and starts from metric, whatever ran before.
  void SetUp() override {
    CoreFoldersTest::SetUp();
    MeasurementSystemHelper::instance()->connectLocalizationService(&m_service);
    m_service.setMeasurementSystem(MeasurementSystem::METRIC);
  }
  // Annotations go before the layers because each was created with the address of its layer.
  // Workers are then waited for, and the posted deferred deletions are carried out by hand, since
  // no event loop runs here to do it. The base class comes last, as the folders belong to it.
  void TearDown() override {
    m_annotations.clear();
    m_layers.clear();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_service.setMeasurementSystem(MeasurementSystem::METRIC);
    CoreFoldersTest::TearDown();
  }

  // Makes a layer with no image manager and no file behind it, so its figures can come only from
  // what the test stores. The reference stays good while more layers are added: the vector may
  // move its pointers, but not the items they own.
  ImageLayerItem& layer(const QString& name, ImageLayerType type) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName(name);
    record.setType(application::LayerType::IMAGE);
    record.setFileName("img.tif");
    m_layers.push_back(
        std::make_unique<ImageLayerItem>(record, type, nullptr, capabilities(), nullptr));
    m_layers.back()->setDataFolder(folders().dataFolder());
    return *m_layers.back();
  }
  AnnotationItem& annotation(const ImageLayerItem& on, const LatLngGeometry& geometry,
                             const char* name) {
    // The name is set on a copy, so one geometry can serve several annotations.
    LatLngGeometry named = geometry;
    named.setAttribute("name", std::string(name));
    m_annotations.emplace_back(AnnotationItem::create(named, &on, capabilities(), nullptr));
    return *m_annotations.back();
  }
  // Hands a ready result to a statistics object. A missing figure becomes a false validity flag
  // next to the value 0.0, so a row that ignored the flag would show 0.0000 where the tests expect
  // an empty cell.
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
  // Statistics of the whole layer and of its visible part, histogram
  // -1..1 and the user's range 0.2..0.8.
  static void fill(ImageLayerItem& item) {
    // Areas are in square metres: 10000 is written as 1.0000 ha and 5000 as 0.5000. Each figure
    // differs between the whole layer and its visible part, so that swapped columns show up.
    store(item.layerAsyncStatistics(), 0.5, 0.25, 10000.0);
    store(item.layerAsyncStatisticsVisible(), 0.6, 0.125, 5000.0);
    // The ends of the histogram become the bounds of the whole layer, and the user's range on the
    // colour map becomes the bounds of the visible part.
    quarn::image::Histogram<unsigned long> histogram;
    histogram.min = -1.0;
    histogram.max = 1.0;
    histogram.buckets = {3, 4};
    item.histogramLegendData()->setHistogram(histogram);
    item.colorMapData()->setUserSetMinValue(0.2);
    item.colorMapData()->setUserSetMaxValue(0.8);
  }
  static LatLngGeometry point() {
    LatLngGeometry geometry;
    geometry.type = GeometryType::Point;
    geometry.point = {47.0, 8.0};
    return geometry;
  }
  // A closed ring, its first corner repeated at the end. At latitude 47 the sides are about 111 m
  // north to south and 76 m east to west, so the area is somewhat under one hectare.
  static std::vector<quarn::coordinates::LatLng> square(double lat, double lng) {
    return {
        {lat, lng}, {lat + 0.001, lng}, {lat + 0.001, lng + 0.001}, {lat, lng + 0.001}, {lat, lng}};
  }
  static LatLngGeometry polygon(GeometryType type, int parts) {
    LatLngGeometry geometry;
    geometry.type = type;
    // Parts start 0.01 degrees apart and are 0.001 wide, so they never overlap and their areas add
    // up.
    for (int i = 0; i < parts; ++i) geometry.polygons.push_back({square(47.0 + 0.01 * i, 8.0), {}});
    return geometry;
  }
  // A line keeps its vertices in the first list of a single polygon entry, left open where
  // square() closes its ring.
  static LatLngGeometry line() {
    LatLngGeometry geometry;
    geometry.type = GeometryType::LineString;
    geometry.polygons.push_back({{{47.0, 8.0}, {47.001, 8.001}}, {}});
    return geometry;
  }
  // The area as the formatter writes it: hectares in the metric system.
  static QString hectares(const AnnotationItem& item) {
    // The size is taken from the item's own geometry, so the tests check the conversion and the
    // format of the area, not how it is measured.
    return QString::number(item.geometry()->sizeInMetric() / 10000.0, 'f', 4);
  }

  LocalizationService m_service{application::testing::testEditionName()};
  // Fixes number format and language, so that the English headers and type names match on a
  // machine with any settings.
  localization::testing::ScopedLanguage m_locale{QLocale::c(), localization::Language::EN_US};
  std::vector<std::unique_ptr<ImageLayerItem>> m_layers;
  std::vector<std::unique_ptr<AnnotationItem>> m_annotations;
  csv::Formatter m_formatter{".", ',', 4};
};

// The unit kind is chosen at compile time, the system at run time: m_formatter exists before
// either system is set and still follows each change.
TEST_F(Csv, unitsFollowTheMeasurementSystem) {
  struct Case {
    MeasurementSystem system;
    QString area, length, areaUnit, lengthUnit;
  };
  // 10000 square metres divided by 4046.8564224 are 2.4711 acres, and 10 m divided by 0.3048 are
  // 32.8084 ft. A plain number stays 10000.0000 in both systems.
  const Case cases[] = {{MeasurementSystem::METRIC, "1.0000", "10.0000", "ha", "m"},
                        {MeasurementSystem::IMPERIAL, "2.4711", "32.8084", "ac", "ft"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.areaUnit.toStdString());
    m_service.setMeasurementSystem(c.system);
    EXPECT_EQ(m_formatter.toMeasurementUnits<csv::cell::units::area>(10000.0), c.area);
    EXPECT_EQ(m_formatter.toMeasurementUnits<csv::cell::units::length>(10.0), c.length);
    EXPECT_EQ(m_formatter.toMeasurementUnits<csv::cell::units::none>(10000.0), "10000.0000");
    EXPECT_EQ(csv::unitsString<csv::cell::units::area>(), c.areaUnit);
    EXPECT_EQ(csv::unitsString<csv::cell::units::length>(), c.lengthUnit);
    EXPECT_EQ(csv::unitsString<csv::cell::units::none>(), "");
  }
}

// The unit in brackets closes the header, after "(visible)" and "SD". Index columns have no unit,
// so only area and height headers change with the system.
TEST_F(Csv, headersNameTheColumnsWithTheirUnitsLast) {
  struct Case {
    MeasurementSystem system;
    QStringList layer, dsm, index;
  };
  const Case cases[] = {
      {MeasurementSystem::METRIC,
       {"Name", "Type", "Area [ha]", "Area (visible) [ha]", "Min index value", "Max index value",
        "Min index value (visible)", "Max index value (visible)", "Min height [m]",
        "Max height [m]", "Min height (visible) [m]", "Max height (visible) [m]",
        "Mean index value", "Index value SD", "Mean height [m]", "Height SD [m]",
        "Mean index value (visible)", "Index value (visible) SD", "Mean height (visible) [m]",
        "Height (visible) SD [m]"},
       {"Name", "Type", "Mean height [m]", "Height SD [m]", "Mean height (visible) [m]",
        "Height (visible) SD [m]", "Area [ha]"},
       {"Name", "Type", "Mean index value", "Index value SD", "Mean index value (visible)",
        "Index value (visible) SD", "Area [ha]"}},
      {MeasurementSystem::IMPERIAL,
       {"Name", "Type", "Area [ac]", "Area (visible) [ac]", "Min index value", "Max index value",
        "Min index value (visible)", "Max index value (visible)", "Min height [ft]",
        "Max height [ft]", "Min height (visible) [ft]", "Max height (visible) [ft]",
        "Mean index value", "Index value SD", "Mean height [ft]", "Height SD [ft]",
        "Mean index value (visible)", "Index value (visible) SD", "Mean height (visible) [ft]",
        "Height (visible) SD [ft]"},
       {"Name", "Type", "Mean height [ft]", "Height SD [ft]", "Mean height (visible) [ft]",
        "Height (visible) SD [ft]", "Area [ac]"},
       {"Name", "Type", "Mean index value", "Index value SD", "Mean index value (visible)",
        "Index value (visible) SD", "Area [ac]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.system));
    m_service.setMeasurementSystem(c.system);
    EXPECT_EQ(m_formatter.header<csv::row::layer::Row>(), quoted(c.layer));
    EXPECT_EQ(m_formatter.header<csv::row::annotation::DsmRow>(), quoted(c.dsm));
    EXPECT_EQ(m_formatter.header<csv::row::annotation::IndexRow>(), quoted(c.index));
  }
  // Relies on the loop having ended with the imperial case, hence the feet. It also shows how the
  // nested cell types build up one header.
  EXPECT_EQ(m_formatter.column<csv::cell::StdDev<csv::cell::layer::Height::Visible>>(),
            "\"Height (visible) SD [ft]\"");
}

TEST_F(Csv, layerRowsHoldTheFiguresOfTheirKind) {
  struct Case {
    ImageLayerType type;
    QStringList cells;
  };
  // Index figures are plain numbers, heights lengths, each kind's bounds in
  // columns of their own; both areas hectares.
  const Case cases[] = {
      {ImageLayerType::ORTHOMOSAIC,
       {"Ortho", "Orthomosaic", "1.0000", "0.5000", "", "", "", "", "", "", "", "", "", "", "", "",
        "", "", "", ""}},
      {ImageLayerType::INDEX,
       {"NDVI", "Index", "1.0000", "0.5000", "-1.0000", "1.0000", "0.2000", "0.8000", "", "", "",
        "", "0.5000", "0.2500", "", "", "0.6000", "0.1250", "", ""}},
      {ImageLayerType::DSM,
       {"Surface", "DSM", "1.0000", "0.5000", "", "", "", "", "-1.0000", "1.0000", "0.2000",
        "0.8000", "", "", "0.5000", "0.2500", "", "", "0.6000", "0.1250"}},
  };
  // Each layer gets the same full set of figures, so an empty cell proves that the row chose by
  // layer type and not by what was available: the orthomosaic has a mean and a histogram too, yet
  // shows only its areas.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells.front().toStdString());
    ImageLayerItem& item = layer(c.cells.front(), c.type);
    fill(item);
    const QStringList cells = m_formatter.toStrings(csv::row::layer::make(item));
    EXPECT_EQ(cells, quoted(c.cells));
    // A row and its header are separate lists that must stay equally long, or the values slide
    // under the wrong titles.
    EXPECT_EQ(cells.size(), m_formatter.header<csv::row::layer::Row>().size());
  }
}

// A DSM's bounds are heights, in feet like its height columns; an index
// layer's bounds are never converted.
TEST_F(Csv, layerRowsInImperialUnitsWithACommaSeparator) {
  m_service.setMeasurementSystem(MeasurementSystem::IMPERIAL);
  // Decimal and column separator may both be a comma, because each filled cell is quoted: "2,4711"
  // remains one cell.
  const csv::Formatter formatter(",", ',', 4);
  ImageLayerItem& item = layer("=cmd|' /C calc'!A0", ImageLayerType::DSM);
  fill(item);
  // The stored metres are divided by 0.3048: the bound 1.0 gives 3,2808, the mean 0.5 gives 1,6404
  // and the visible deviation 0.125 gives 0,4101. The visible 5000 square metres are 1,2355 acres.
  EXPECT_EQ(formatter.toStrings(csv::row::layer::make(item)),
            quoted({"'=cmd|' /C calc'!A0", "DSM", "2,4711", "1,2355", "", "", "", "", "-3,2808",
                    "3,2808", "0,6562", "2,6247", "", "", "1,6404", "0,8202", "", "", "1,9685",
                    "0,4101"}));
  ImageLayerItem& index = layer("NDVI", ImageLayerType::INDEX);
  fill(index);
  // Columns 4 to 7 are the four index bounds: whole layer minimum and maximum, then visible.
  EXPECT_EQ(formatter.toStrings(csv::row::layer::make(index)).mid(4, 4),
            quoted({"-1,0000", "1,0000", "0,2000", "0,8000"}));
}

// Absent figures give empty cells: no histogram (an orthomosaic has none),
// no statistics result, a name left empty.
TEST_F(Csv, missingFiguresGiveEmptyCells) {
  ImageLayerItem& item = layer("", ImageLayerType::INDEX);
  // Each result has just one valid figure: 20000 square metres, written as 2.0000 ha, and below it
  // the visible mean 0.3.
  store(item.layerAsyncStatistics(), std::nullopt, std::nullopt, 20000.0);
  store(item.layerAsyncStatisticsVisible(), 0.3, std::nullopt, std::nullopt);
  // A bound of zero is a value and must appear as 0.0000, unlike a figure that is absent.
  item.colorMapData()->setUserSetMinValue(0.0);
  item.colorMapData()->setUserSetMaxValue(1.0);
  EXPECT_EQ(m_formatter.toStrings(csv::row::layer::make(item)),
            quoted({"", "Index", "2.0000", "", "", "", "0.0000", "1.0000", "", "", "", "", "", "",
                    "", "", "0.3000", "", "", ""}));
}

// Runs each geometry kind through the DSM and index row builders, on layers of the matching kind
// and of another. Points have figures but no area, lines have neither, and a multipolygon is
// reported as "Area" like a polygon.
TEST_F(Csv, annotationRowsOfDsmAndIndexLayers) {
  ImageLayerItem& dsm = layer("Surface", ImageLayerType::DSM);
  ImageLayerItem& index = layer("NDVI", ImageLayerType::INDEX);
  ImageLayerItem& ortho = layer("Ortho", ImageLayerType::ORTHOMOSAIC);
  struct Case {
    const char* name;
    LatLngGeometry geometry;
    const char* type;
    bool area;
  };
  const Case cases[] = {{"Pin", point(), "Point", false},
                        {"Field \"A\", north", polygon(GeometryType::Polygon, 1), "Area", true},
                        {"Parts", polygon(GeometryType::MultiPolygon, 2), "Area", true},
                        {"Track", line(), "Line", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnnotationItem& onDsm = annotation(dsm, c.geometry, c.name);
    AnnotationItem& onIndex = annotation(index, c.geometry, c.name);
    AnnotationItem& onOrtho = annotation(ortho, c.geometry, c.name);
    for (AnnotationItem* item : {&onDsm, &onIndex}) {
      // The line is not eligible, so nothing is stored for it and its four figures are expected
      // empty.
      if (!item->isEligibleForStatistics()) continue;
      // The stored area of 1.0 is deliberately unlike the geometry's, so the check shows that the
      // area column comes from the geometry.
      store(item->annotationAsyncStatistics(), 2.0, 0.5, 1.0);
      store(item->annotationAsyncStatisticsVisible(), 3.0, 0.75, 1.0);
    }
    // Compares as std::string because two char pointers would be compared by address.
    const bool figures = std::string(c.type) != "Line";
    const QString area = c.area ? hectares(onDsm) : QString();
    // quoted() only wraps, so the quotes inside the name are doubled here: Field "A" becomes Field
    // ""A"".
    const QString name = QString(c.name).replace("\"", "\"\"");
    // Builds the seven cells of a row: name, type, the four figures or four blanks, and the area,
    // which is blank for points and lines.
    const auto expected = [&](const QStringList& values) {
      return quoted(QStringList{name, c.type} + (figures ? values : QStringList({"", "", "", ""})) +
                    QStringList{area});
    };
    EXPECT_EQ(m_formatter.toStrings(csv::row::annotation::makeDsmRow(dsm, onDsm)),
              expected({"2.0000", "0.5000", "3.0000", "0.7500"}));
    EXPECT_EQ(m_formatter.toStrings(csv::row::annotation::makeIndexRow(index, onIndex)),
              expected({"2.0000", "0.5000", "3.0000", "0.7500"}));
    // A layer of the other kind, or one without statistics: no figures.
    EXPECT_EQ(m_formatter.toStrings(csv::row::annotation::makeIndexRow(dsm, onDsm)),
              quoted(QStringList{name, c.type, "", "", "", "", area}));
    EXPECT_EQ(m_formatter.toStrings(csv::row::annotation::makeDsmRow(ortho, onOrtho)),
              quoted(QStringList{name, c.type, "", "", "", "", area}));
  }
  // A failure above ends the test here, before the imperial part adds more of the same.
  if (HasFailure()) return;
  m_service.setMeasurementSystem(MeasurementSystem::IMPERIAL);
  AnnotationItem& imperial = annotation(dsm, polygon(GeometryType::Polygon, 1), "Imperial");
  // 3.048 m are exactly 10 ft and 0.3048 m exactly 1 ft.
  store(imperial.annotationAsyncStatistics(), 3.048, 0.3048, 1.0);
  const QStringList cells = m_formatter.toStrings(csv::row::annotation::makeDsmRow(dsm, imperial));
  EXPECT_EQ(cells.mid(2, 2), quoted({"10.0000", "1.0000"}));
  // The last column is the area, here in acres of 4046.8564224 square metres.
  EXPECT_EQ(
      cells[6],
      '"' + QString::number(imperial.geometry()->sizeInMetric() / 4046.8564224, 'f', 4) + '"');
}

// An area being edited is not eligible: its figures stay empty, its area not.
TEST_F(Csv, anAnnotationBeingEditedHasAnAreaButNoFigures) {
  ImageLayerItem& dsm = layer("Surface", ImageLayerType::DSM);
  AnnotationItem& original = annotation(dsm, polygon(GeometryType::Polygon, 1), "Edited");
  // These are declared before the edited item that is given them, so they are destroyed after it.
  application::testing::MemorySettings settings;
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  EditableAnnotationItem edited(original, settings, notices, usageEvents, nullptr);
  ASSERT_FALSE(edited.isEligibleForStatistics());
  // The edit has not changed the shape, so the original's area is the expected one.
  EXPECT_EQ(m_formatter.toStrings(csv::row::annotation::makeDsmRow(dsm, edited)),
            quoted({"Edited", "Area", "", "", "", "", hectares(original)}));
}

// The builder waits for a computation that is still running.
TEST_F(Csv, aLayerRowWaitsForRequestedStatistics) {
  // Needs a real raster, so the test is skipped where the shared data is not available.
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // GDAL opens no GeoTIFF until its drivers are registered, so this comes before the image is
  // added.
  GDALAllRegister();
  ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
  const QString path =
      QString::fromStdString(core::testing::dsmCopy(folders().dataFolder().toStdString()));
  ASSERT_FALSE(path.isEmpty());
  auto manager = std::make_shared<ImageManager>();
  data::storage::Layer record;
  record.setId(QUuid::createUuid());
  record.setName("Surface");
  record.setType(application::LayerType::IMAGE);
  // The record holds the bare file name; the folder is given to the item separately below.
  record.setFileName(QFileInfo(path).fileName());
  ImageLayerItem item(record, ImageLayerType::DSM, manager, capabilities(), nullptr);
  item.setDataFolder(folders().dataFolder());
  // The image is registered under the item's own id before the item asks for it, and populating
  // the item needs that image.
  ASSERT_TRUE(manager->addGeoTiffImage(item.id(), path));
  ASSERT_TRUE(item.populateImageLayerItem(*item.getGeoTiffImage(), {}));
  // A range far wider than the heights hides no pixel, so the visible mean must equal the whole
  // mean below.
  item.colorMapData()->setUserSetMinValue(-1000.0);
  item.colorMapData()->setUserSetMaxValue(10000.0);
  item.requestLayerStatistics();

  // Called right after the request, with no waiting in the test itself: the figures are there only
  // if make() blocks until they are computed.
  const csv::row::layer::Row row = csv::row::layer::make(item);
  ASSERT_TRUE(row.height.value.has_value());
  ASSERT_TRUE(row.heightVisible.value.has_value());
  EXPECT_NEAR(*row.height.value, *row.heightVisible.value, 1e-9);
  EXPECT_TRUE(row.heightStdDev.value.has_value());
  // 1000 x 1000 pixels of 1 m.
  ASSERT_TRUE(row.area.value.has_value());
  // A million square metres, give or take one percent.
  EXPECT_NEAR(*row.area.value, 1.0e6, 1.0e4);
  EXPECT_TRUE(row.heightMin.value.has_value());
  // On a DSM the bounds and the mean fill the height cells, so the index cells stay without a
  // value.
  EXPECT_FALSE(row.indexMin.value.has_value());
  EXPECT_FALSE(row.index.value.has_value());
  const QStringList cells = m_formatter.toStrings(row);
  EXPECT_EQ(cells[2], "\"" + QString::number(*row.area.value / 10000.0, 'f', 4) + "\"");
}

}  // namespace
