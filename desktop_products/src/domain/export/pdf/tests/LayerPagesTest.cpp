/*
 * Checks what report export puts on the PDF pages of raster and zonation layers. The tests open a
 * project through the fixture, insert layers and call the exportLayersPdf functions. Results are
 * checked at two levels: table models are turned into plain rows and compared cell by cell, while
 * whole pages are written to a PDF whose text, page count and pictures are read back. A recording
 * renderer keeps the map requests, so a page can be compared with what was asked of the renderer.
 * The tests that export on a pool thread keep the event loop running on the test's own thread
 * until the work sets its done flag.
 */
#include "domain/export/pdf/LayerPages.h"

#include <gtest/gtest.h>

#include <ogr_spatialref.h>

#include <QTest>
#include <QtConcurrent>

#include <atomic>

#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/export/pdf/AnnotationPages.h"
#include "domain/export/pdf/OstrelPdfReportGenerator.h"
#include "domain/export/pdf/ReportMapSettings.h"
#include "domain/export/pdf/ReportValues.h"
#include "domain/export/pdf/tests/ReportPagesFixture.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "domain/zonation/entities/MapZone.h"
#include "domain/zonation/entities/ZonationLayerItem.h"
#include "domain/zonation/testing/ZoneGeometries.h"
#include "testing/QtPrinters.h"

namespace {

using application::ImageLayerType;
using application::MeasurementSystem;
using application::ProductId;
using localization::Language;
using localization::testing::ScopedLanguage;
using quarn::log::LogLevel;
using Rows = std::vector<std::vector<QString>>;
using namespace pdftest;

// Flattens a table model into strings, so that a whole row can be compared in one expectation. A
// colour cell becomes its "#rrggbb" name. A table without rows gives an empty result, which is why
// callers check the size before they index.
Rows rowsOf(const QSharedPointer<quarn::reporting::ReportTableModel>& table) {
  Rows rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    // The reference stays valid while the row is filled, because rows grows only at the start of
    // the next pass.
    auto& cells = rows.emplace_back();
    for (int column = 0; column < table->columnCount(); ++column) {
      const QVariant cell = table->data(table->index(row, column));
      cells.push_back(cell.type() == QVariant::Color ? cell.value<QColor>().name()
                                                     : cell.toString());
    }
  }
  return rows;
}

void storeArea(ImageLayerItem& layer, double squareMetres) {
  application::Measurement measurement;
  measurement.areaValid = true;
  measurement.area = squareMetres;
  measurement.meanValid = true;
  measurement.mean = 0.5;
  layer.layerAsyncStatistics()->storeResultAndSignalReadyness(measurement);
}

// Adds nothing to the shared fixture and only gives these tests a suite of their own. The zonation
// tests need a different set-up and have their own class below.
class LayerPages : public ReportPagesFixture {};

// An elevation raster as processing writes one from images whose cameras
// have no GPS clock: the middle of the captures in the cameras' own time,
// of no zone, and their span.
std::string cameraTimedElevation(const std::string& folder) {
  const std::string path = folder + "/timed.tif";
  OGRSpatialReference utm;
  utm.importFromEPSG(32615);
  char* wkt = nullptr;
  // exportToWkt allocates the text with GDAL's allocator, so it is copied into a std::string and
  // then released with CPLFree, not with delete or free.
  utm.exportToWkt(&wkt);
  const std::string projection = wkt;
  CPLFree(wkt);
  // Maps pixel to UTM metres. The y step is negative because rows run southwards: pixel (0, 0)
  // lies at 576662 east, 5188212 north, and the far corner (8, 8) at 576666, 5188208, a square of
  // 4 m.
  Eigen::Matrix3d pxToWorld;
  pxToWorld << 0.5, 0, 576662, 0, -0.5, 5188212, 0, 0, 1;
  quarn::image::Image<float> elevation;
  elevation.allocate(1, 8, 8, true, 12.0f);
  elevation.layers[0].band.type = quarn::image::BandType::DSM;
  quarn::imageio::TiffWriterOptions options;
  // The time is the middle of the captures and the duration their full span in seconds, so the
  // captures reach 200 s to either side of 16:35:00.
  options.acquisitionDateTimeUnknownZone = "2016:06:23 16:35:00";
  options.acquisitionDuration = 400.0f;
  quarn::imageio::GeoTiffWriter writer(path, projection, pxToWorld, 8, 8, elevation.bands(),
                                       quarn::image::StorageType::FLOAT32, options);
  // A failed write is passed on as an empty path, since this function has no test assertion of its
  // own.
  return writer.write(elevation, 0, 0) ? path : std::string();
}

// The file holds a middle and a span, while the row shows a start and an end. Half of 400 s is 3
// min 20 s, so 16:35:00 gives 16:31:40 to 16:38:20. The time is expected exactly as the cameras
// had it, with no shift to another zone.
TEST_F(LayerPages, theAcquisitionIsTheSpanOfTheCaptures) {
  open(ProductId::VELMORAOSTREL);
  ScopedLanguage language(QLocale::c(), Language::EN_US);
  ImageLayerItem* layer = rasterLayer(cameraTimedElevation, ImageLayerType::DSM);
  ASSERT_NE(layer, nullptr);
  const auto table = exportLayersPdf::makeLayerDetailsTable(*layer, layer->getGeoTiffImage());
  EXPECT_EQ(rowsOf(table)[0],
            (std::vector<QString>{"Acquisition", "23 Jun 2016 16:31:40 – 16:38:20"}));
}

// Checks the rows by position: acquisition, centre, area, GSD and, if the raster has bands, a
// fifth row for them. Acquisition and centre are compared with the helpers that format them, so
// this test covers their place in the table and not their wording.
TEST_F(LayerPages, layerDetailsOfTheSampleRasters) {
  struct Case {
    const char* name;
    std::string (*make)(const std::string&);
    ImageLayerType type;
    MeasurementSystem system;
    Language language;
    bool withArea;
    // An empty gsd or bands skips only the comparison with a literal. Whether a bands row must
    // exist is decided further down from the raster itself.
    QString area, gsd, bands;  // the expected values; an empty bands for no row
  };
  const Case cases[] = {
      {"DSM", core::testing::dsmCopy, ImageLayerType::DSM, MeasurementSystem::METRIC,
       Language::EN_US, true, "~1.00 ha", "100.000 cm/px", "1 (Gray)"},
      {"orthomosaic, imperial", core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC,
       MeasurementSystem::IMPERIAL, Language::EN_US, true, "~2.47 ac", "", ""},
      {"NDVI stand-in, no area computed yet", core::testing::ndviLayer, ImageLayerType::INDEX,
       MeasurementSystem::METRIC, Language::EN_US, false, "-", "8.000 cm/px", ""},
      {"DSM in Japanese: no space before the band names", core::testing::dsmCopy,
       ImageLayerType::DSM, MeasurementSystem::METRIC, Language::JA_JP, true, "~1.00ha", "", ""},
  };
  // Each case opens its own project and resets it at the end, so no layer or stored area carries
  // over to the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(ProductId::VELMORAOSTREL);
    ScopedLanguage language(QLocale::c(), c.language);
    m_service.setMeasurementSystem(c.system);
    ImageLayerItem* layer = rasterLayer(c.make, c.type);
    ASSERT_NE(layer, nullptr);
    // The same 10000 square metres read as 1.00 ha or, at about 4046.86 square metres to the acre,
    // 2.47 ac. Without a stored area the cell is expected to be a dash, not a zero.
    if (c.withArea) storeArea(*layer, 10000.0);
    const auto raster = layer->getGeoTiffImage();
    const auto table = exportLayersPdf::makeLayerDetailsTable(*layer, raster);
    EXPECT_EQ(table->title(), "Layer details");
    EXPECT_TRUE(table->columnHeaders().isEmpty());
    const Rows rows = rowsOf(table);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0],
              (std::vector<QString>{"Acquisition", exportLayersPdf::getAcquisitionTime(raster)}));
    EXPECT_EQ(rows[1], (std::vector<QString>{"Center", exportLayersPdf::getMapCenterStr(*layer)}));
    EXPECT_EQ(rows[2], (std::vector<QString>{"Area", c.area}));
    EXPECT_EQ(rows[3][0], "GSD");
    // The helper comparison holds in both measurement systems. The literal after it, where a case
    // has one, pins the actual value, so an error shared by the table and the helper would still
    // show.
    EXPECT_EQ(rows[3][1], MeasurementSystemHelper::gsdToString(raster->gsd(), 3));
    if (!c.gsd.isEmpty()) {
      EXPECT_EQ(rows[3][1], c.gsd);
    }
    // A raster that reports no bands must have exactly four rows, not a fifth one with an empty
    // list.
    ASSERT_EQ(rows.size(), raster->bands().empty() ? 4u : 5u);
    if (rows.size() == 5) {
      EXPECT_EQ(rows[4][0], "Bands");
      const QString names = helpers::bandsToStringList(raster->bands()).join(", ");
      // Japanese text puts no space between the count and the bracket. One band named Gray
      // therefore reads "1 (Gray)" in English and "1(Gray)" in Japanese.
      const QString space = c.language == Language::JA_JP ? "" : " ";
      EXPECT_EQ(rows[4][1], QString::number(raster->bands().size()) + space + "(" + names + ")");
      if (!c.bands.isEmpty()) {
        EXPECT_EQ(rows[4][1], c.bands);
      }
    }
    m_project.reset();
  }
}

// Exports one page for each layer type and checks which sections it carries. The notShown lists
// matter as much as the shown ones: an elevation page must not get the index histogram heading,
// and an orthomosaic gets neither statistics nor visualization settings.
TEST_F(LayerPages, imageLayerPagesByLayerType) {
  struct Case {
    const char* name;
    std::string (*make)(const std::string&);
    ImageLayerType type;
    QStringList shown, notShown;
  };
  const Case cases[] = {
      {"DSM",
       core::testing::dsmCopy,
       ImageLayerType::DSM,
       {"Elevation", "Layer details", "Statistics", "Visualization settings", "Mean height"},
       {"Histogram and Legend"}},
      {"index",
       core::testing::ndviLayer,
       ImageLayerType::INDEX,
       {"Histogram and Legend", "Layer details", "Statistics", "Histogram equalization"},
       {"Elevation"}},
      {"orthomosaic",
       core::testing::brightonOrthomosaic,
       ImageLayerType::ORTHOMOSAIC,
       {"Layer details", "GSD", "~"},
       {"Statistics", "Visualization settings"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The writer of the previous case has to go first, because each case expects its layer on page
    // 1 of a document with a single page.
    m_writer.reset();
    open(ProductId::VELMORAOSTREL);
    ImageLayerItem* layer = rasterLayer(c.make, c.type);
    ASSERT_NE(layer, nullptr);
    storeArea(*layer, 5000.0);
    RecordingRenderer recording(m_project->imageManager(), m_map);
    exportLayersPdf::ImageLayerData data;
    data.capabilities = capabilities();
    data.withBasemap = false;
    ProgressSum progress;
    ASSERT_TRUE(exportLayersPdf::exportImageLayer(*layer, data, *m_project->imageManager(),
                                                  writer(), recording, progress.feedback, 0.5f));
    // The export is given a share of 0.5 of some larger job, and its progress steps must add up to
    // just that share. The tolerance allows for the rounding of many small float steps.
    EXPECT_NEAR(progress.sum(), 0.5, 1e-4);
    EXPECT_EQ(writer().pageNumberByKey().value(layer->idAsString()), 1);
    ASSERT_EQ(recording.requests.size(), 1);
    EXPECT_EQ(recording.requests[0].layer, layer);
    // The map must be requested for exactly the layer's bounding box, with the basemap setting
    // passed through from the data.
    EXPECT_EQ(recording.requests[0].region, layer->boundingBox());
    EXPECT_FALSE(recording.requests[0].showBasemap);
    ASSERT_EQ(finishedPages(), 1);
    const QString text = pageText(1);
    EXPECT_TRUE(text.contains(layer->displayName()));
    EXPECT_TRUE(text.contains(helpers::imageLayerTypeName(c.type, capabilities())));
    for (const QString& shown : c.shown)
      EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    for (const QString& hidden : c.notShown)
      EXPECT_FALSE(text.contains(hidden)) << hidden.toStdString();
    // the map is in the file at the size it was rendered, half the dots of its box at ratio 1
    bool mapInFile = false;
    // The page may hold other pictures besides the map, and their order is not assumed, so one
    // picture of the requested size is enough.
    for (const auto& image : quarn::reporting::testing::pdfImages(pdfPath()))
      mapInFile |= QSize(image.width, image.height) == recording.requests[0].imageSize;
    EXPECT_TRUE(mapInFile);
    m_project.reset();
  }
}

// A layer without a raster fails with one logged error and adds no page. It still reports its
// whole share of 0.25, so a bar that covers several layers can reach its end although one of them
// was skipped.
TEST_F(LayerPages, aLayerWithoutRasterGetsNoPage) {
  open(ProductId::VELMORAOSTREL);
  ImageLayerItem* layer = bareLayer("No raster");
  exportLayersPdf::ImageLayerData data;
  data.capabilities = capabilities();
  ProgressSum progress;
  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_FALSE(exportLayersPdf::exportImageLayer(*layer, data, *m_project->imageManager(), writer(),
                                                 renderer(), progress.feedback, 0.25f));
  EXPECT_NEAR(progress.sum(), 0.25, 1e-6);
  EXPECT_EQ(
      log.count(LogLevel::ERROR, "Export: Exporting of layer to PDF failed - no geolocated image"),
      1u);
  EXPECT_EQ(writer().pageCount(), 0);
  // There are no pages to finish, so the document is dropped instead of written.
  writer().discard();
}

class ZonationPages : public ReportPagesFixture {
 protected:
  // Rendering the zones into their file checks the free disk space first and
  // would ask the user on a full machine.
  void SetUp() override {
    ReportPagesFixture::SetUp();
    // Reports 1 TiB free for every path, so the outcome does not depend on the machine the tests
    // run on.
    lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 40; });
  }
  void TearDown() override {
    // The source is set through a free function and not kept in the fixture, so it would outlast
    // this test if it were not cleared here.
    lowDiskSpaceChecker::setFreeSpaceSource({});
    ReportPagesFixture::TearDown();
  }
  // Builds a zone layer named "Zones" and hands it to the project's model. The fresh id keeps
  // layers apart, and a null source means that no source layer is recorded. Use the reference only
  // while the project is open.
  ZonationLayerItem& zoneLayer(
      const ZoneData::LatLngGroup& zones = zonationTesting::ringAndIsland(),
      const QUuid& source = QUuid()) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName("Zones");
    record.setSourceLayerUuid(source);
    auto* layer = new ZonationLayerItem(record, zones, m_project->imageManager(),
                                        m_project->capabilities(), nullptr);
    m_project->insertLayerIntoModel(layer);
    return *layer;
  }
};

// Checks headers, units and number formats in both measurement systems. Rates are set per square
// metre and shown per hectare or acre: 0.00125 × 10000 gives 12.5, and 0.00125 × 4046.86 gives
// 5.059. The large rate, 123.4567 × 10000 = 1234567, is cut to six significant digits and appears
// as 1.23457e+06.
TEST_F(ZonationPages, prescriptionRowsAreTheZoneData) {
  struct Case {
    const char* name;
    MeasurementSystem system;
    ZoneData::LatLngGroup zones;
    double rate0, rate1;  // per square metre
    QStringList headers;
    // The "#" in the first column and the empty last column are filled in by the loop below,
    // because the colours and amounts are taken from the layer.
    Rows rows;
  };
  const Case cases[] = {
      {"metric: rates per hectare",
       MeasurementSystem::METRIC,
       zonationTesting::ringAndIsland(),
       0.00125,
       123.4567,
       {"Zone", "Average value", "Area [ha]", "Rate [units/ha]", "Amount [units]"},
       {{"#", "0.200", "3.000", "12.5", ""},
        {"#", "0.800", "1.000", "1.23457e+06", ""},
        {"Total:", "", "4.000", "", ""}}},
      {"imperial: rates per acre",
       MeasurementSystem::IMPERIAL,
       zonationTesting::ringAndIsland(),
       0.00125,
       0.0,
       {"Zone", "Average value", "Area [ac]", "Rate [units/ac]", "Amount [units]"},
       {{"#", "0.200", "7.413", "5.059", ""},
        {"#", "0.800", "2.471", "0", ""},
        {"Total:", "", "9.884", "", ""}}},
      // A zone too small for hectares puts the whole column in square metres.
      {"metric: a small zone",
       MeasurementSystem::METRIC,
       zonationTesting::fieldAndPond(),
       0.00125,
       0.0,
       {"Zone", "Average value", "Area [m²]", "Rate [units/ha]", "Amount [units]"},
       {{"#", "0.200", "39600.000", "12.5", ""},
        {"#", "0.800", "400.000", "0", ""},
        {"Total:", "", "40000.000", "", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(ProductId::VELMORAOSTREL);
    ScopedLanguage language(QLocale::c(), Language::EN_US);
    m_service.setMeasurementSystem(c.system);
    ZonationLayerItem& layer = zoneLayer(c.zones);
    layer.setZoneRate(0, c.rate0);
    layer.setZoneRate(1, c.rate1);
    const auto table = exportLayersPdf::makePrescriptionTable(layer);
    EXPECT_EQ(table->title(), "Prescription table");
    EXPECT_EQ(table->columnHeaders(), c.headers);
    Rows rows = rowsOf(table);
    ASSERT_EQ(rows.size(), c.rows.size());
    // The first two rows are the zones in the order of mapZones(), and the third is the total. The
    // colour and amount cells are compared with the layer's own values, so the table must agree
    // with the layer and not compute an amount of its own.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      Rows::value_type expected = c.rows[i];
      if (i < 2) {
        const MapZone& zone = *layer.mapZones()[int(i)];
        expected[0] = zone.zoneData().color().name();
        expected[4] = zone.amountAsString();
      } else {
        expected[4] = layer.totalAmountAsString();
      }
      EXPECT_EQ(rows[i], expected) << i;
    }
    m_project.reset();
  }
}

// Exports the same zone layer twice, with and without a source name, and expects the map and the
// table together on one page each time. An empty createdFrom must leave out the whole "Created
// from" line.
TEST_F(ZonationPages, pageWithMapAndTable) {
  open(ProductId::VELMORAOSTREL);
  dataFolder();  // made at start-up: the zones render into a file there
  ScopedLanguage language(QLocale::c(), Language::EN_US);
  ZonationLayerItem& layer = zoneLayer();
  struct Case {
    QString createdFrom;
    bool subtitle;
  };
  for (const Case& c : {Case{"NDVI map", true}, Case{"", false}}) {
    SCOPED_TRACE(c.createdFrom.toStdString());
    m_writer.reset();
    RecordingRenderer recording(m_project->imageManager(), m_map);
    exportLayersPdf::ZonationLayerData data;
    data.createdFrom = c.createdFrom;
    data.withBasemap = false;
    ProgressSum progress;
    const quarn::testing::LogCapture log;
    ASSERT_TRUE(exportLayersPdf::exportZonationLayer(layer, data, writer(), recording,
                                                     progress.feedback, 0.5f));
    EXPECT_EQ(log.count(LogLevel::ERROR, "MapRenderer Fail"), 0u);
    // Runs the event loop for half a second so that events still queued by the export are
    // delivered. A late progress report would then be counted and push the sum past the share
    // checked below.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Half of the share goes to the renderer, which reports the whole of its
    // render, the zones' rendering into their file included.
    ASSERT_EQ(recording.reached.size(), 1);
    EXPECT_FLOAT_EQ(recording.reached[0], 1.0f);
    EXPECT_NEAR(progress.sum(), 0.5, 1e-5);
    ASSERT_EQ(recording.pictures.size(), 1);
    EXPECT_FALSE(recording.pictures[0].isNull());
    // The map's size depends on the table it shares the page with, so the expected size is worked
    // out from the same table and the recorded pixel ratio.
    EXPECT_EQ(recording.requests[0].imageSize,
              exportLayersPdf::reportPictureSize(writer().getOptimalSingleTableImageSize(
                                                     exportLayersPdf::makePrescriptionTable(layer)),
                                                 recording.requests[0].pixelRatio));
    EXPECT_EQ(writer().pageNumberByKey().value(layer.idAsString()), 1);
    ASSERT_EQ(finishedPages(), 1);
    const QString text = pageText(1);
    for (const char* shown :
         {"Zones", "Zonation and prescription", "Prescription table", "Area [ha]", "Total:"})
      EXPECT_TRUE(text.contains(shown)) << shown << "\n" << text.toStdString();
    EXPECT_EQ(text.contains("Created from NDVI map"), c.subtitle);
  }
}

// The report says which layer the zones were made from, by that layer's
// name, not the zone layer's own.
TEST_F(ZonationPages, theReportNamesTheZonesSourceLayer) {
  open(ProductId::VELMORAOSTREL);
  ScopedLanguage language(QLocale::c(), Language::EN_US);
  const ImageLayerItem* source = bareLayer("GRVI");
  ZonationLayerItem& layer = zoneLayer(zonationTesting::ringAndIsland(), source->id());
  OstrelPdfReportGenerator generator(*m_project, m_map, m_progressService, m_noticeService);
  generator.withBasemap(false);
  std::atomic<bool> done{false};
  // The generator works on a pool thread while qWaitFor keeps this thread's event loop running.
  // Asking for the result straight away would block that loop, so the result is read only after
  // done is set.
  QFuture<ExportResult> task = QtConcurrent::run([&] {
    const ExportResult result =
        generator.generate({&layer}, QPageSize(QPageSize::A4), pdfPath(), nullptr, feedback());
    done = true;
    return result;
  });
  ASSERT_TRUE(QTest::qWaitFor([&done] { return done.load(); }, 120000));
  ASSERT_EQ(task.result(), application::Result::SUCCESS);
  // The text of all pages is joined, since the test does not assume on which page the line stands.
  QString all;
  const int pages = quarn::reporting::testing::pdfInfo(pdfPath()).value("Pages").toInt();
  for (int page = 1; page <= pages; ++page) all += pageText(page);
  EXPECT_TRUE(all.contains("Created from GRVI")) << all.toStdString();
  EXPECT_FALSE(all.contains("Created from Zones"));
}

// A cancelled report leaves no zone rendering running behind it: the cancel
// on the project's bar reaches the rendering the report waits for, held here
// by the low-space question nobody answers.
TEST_F(ZonationPages, theReportsCancelStopsTheZonesRendering) {
  open(ProductId::VELMORAOSTREL);
  // Replaces the ample space from SetUp with 10 bytes, so the rendering stops at the low-space
  // question. TearDown clears this source as well.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(10); });
  ZonationLayerItem& layer = zoneLayer();
  const OstrelPdfReportGenerator generator(*m_project, m_map, m_progressService, m_noticeService);
  ProgressService& bar = m_progressService;
  jobs::JobFeedback& report = feedback();
  // As the report's job does: the bar's cancel reaches the report.
  QObject::connect(&bar, &ProgressService::progressCancelled, &bar, [&report] { report.cancel(); });
  // The capture must take in DEBUG messages and exist before the task starts, because the waits
  // below follow the rendering through its log lines.
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  std::atomic<bool> done{false};
  QFuture<void> task = QtConcurrent::run([&] {
    quarn::reporting::ReportWriter writer(exportLayersPdf::makeTheme(QPageSize(QPageSize::A4)),
                                          pdfPath(), "tests");
    const std::unique_ptr<MapRenderer> renderer = generator.makeMapRenderer();
    exportLayersPdf::ZonationLayerData data;
    data.withBasemap = false;
    // The return value is not looked at: what counts is that the call comes back after the cancel,
    // which done then shows.
    exportLayersPdf::exportZonationLayer(layer, data, writer, *renderer, report, 0.5f);
    writer.discard();
    done = true;
  });
  // Cancelling only after the disk space check has begun makes sure that the cancel meets a
  // rendering under way, not an export that has not yet reached it.
  ASSERT_TRUE(QTest::qWaitFor(
      [&log] { return log.count(LogLevel::DEBUG, "ZonationRenderer: Checking disk space") > 0; },
      30000));
  emit bar.progressCancelled();
  ASSERT_TRUE(QTest::qWaitFor([&done] { return done.load(); }, 30000));
  // The export's return and the end of the rendering are separate events, so the second gets a
  // wait of its own. The layer's state is checked only after the log reports the cancelled result.
  EXPECT_TRUE(QTest::qWaitFor(
      [&log] {
        return log.count(LogLevel::DEBUG, "Rendering zonation complete, result = CANCELED") > 0;
      },
      10000));
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Canceling zonation rendering"), 1u);
  EXPECT_EQ(layer.renderState(), ZonationLayerItem::RenderState::NOT_STARTED);
  // A rendering still running stops with its layer, before the pool's wait.
  m_project.reset();
}

}  // namespace

namespace {

// As in an export: writer and renderer made on a pool thread, the pages built
// there while the GUI thread runs its event loop; any Qt warning fails.
TEST_F(LayerPages, pagesBuiltOnAPoolThread) {
  open(ProductId::VELMORAOSTREL);
  ImageLayerItem* dsm = rasterLayer(core::testing::dsmCopy, ImageLayerType::DSM);
  ASSERT_NE(dsm, nullptr);
  storeArea(*dsm, 10000.0);
  const QGeoCoordinate centre = dsm->boundingBox().center();
  // The annotation sits at the centre of the raster's bounding box, and its colour is the one in
  // the colors list passed to the annotation exports below.
  annotate(*dsm, pointAt(centre.latitude(), centre.longitude()), "Centre", QColor("#ff5252"));
  makeColorFilter(*dsm);
  const QString path = pdfPath();
  std::atomic<bool> done{false};
  int pages = 0;
  QFuture<bool> task = QtConcurrent::run([&] {
    quarn::reporting::ReportWriter writer(exportLayersPdf::makeTheme(QPageSize(QPageSize::A4)),
                                          path, "tests");
    MapRenderer renderer(m_project->imageManager(), m_map);
    exportLayersPdf::ImageLayerData layerData;
    layerData.capabilities = capabilities();
    layerData.withBasemap = false;
    exportLayersPdf::AnnotationsData annotationsData;
    annotationsData.capabilities = capabilities();
    annotationsData.withBasemap = false;
    const QVector<QColor> colors = {QColor("#ff5252")};
    // The three exports are chained with &&, so a failing one skips those after it and the page
    // count shows how far the document got.
    const bool built =
        exportLayersPdf::exportImageLayer(*dsm, layerData, *m_project->imageManager(), writer,
                                          renderer, feedback(), 0.3f) &&
        exportLayersPdf::exportAnnotationsSummary(*dsm, annotationsData, writer, renderer,
                                                  feedback(), 0.3f, colors) &&
        exportLayersPdf::renderAnnotations(*dsm, annotationsData, *m_project->imageManager(),
                                           writer, renderer, feedback(), 0.3f, colors);
    pages = writer.pageCount();
    const bool finished = writer.finish();
    // pages is a plain int, so done has to be set after it is written. Once the waiting thread
    // sees done, it can read pages without a data race.
    done = true;
    return built && finished;
  });
  QElapsedTimer timer;
  timer.start();
  // Event handling continues on this thread while the pages are built, for at most two minutes, so
  // a hang ends as a failed assertion on done.
  while (!done && timer.elapsed() < 120000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_TRUE(done);
  EXPECT_TRUE(task.result());
  EXPECT_EQ(pages, 4);  // layer, annotation map, annotation table, annotation picture
  // The count is read back from the finished file too, so a page that the writer counted but did
  // not save would be noticed.
  EXPECT_EQ(quarn::reporting::testing::pdfInfo(path).value("Pages").toInt(), 4);
}

}  // namespace
