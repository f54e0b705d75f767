/*
 * Runs the report that opens with a title page and checks page order, status, logged errors and
 * basemap requests against the PDF it writes. The fixture's generate() makes a new generator for
 * each call, selects the title layer on the calling thread and only then starts the report,
 * waiting for its end. Each run writes to the same path, and the cancel state, map type and
 * settings are shared through the fixture, so a test sets these before it generates.
 */
#include "domain/export/pdf/QuillonPdfReportGenerator.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtConcurrent>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/testing/TileTestServer.h"
#include "domain/export/pdf/tests/ReportPagesFixture.h"
#include "domain/usng/services/UsngUtils.h"

namespace {

using application::ImageLayerType;
using application::ProductId;
using application::Result;
using quarn::log::LogLevel;

class QuillonReport : public pdftest::ReportPagesFixture {
 protected:
  void SetUp() override {
    ReportPagesFixture::SetUp();
    // The base fixture may have skipped the test, and its skip does not end this function.
    if (IsSkipped()) return;
    open(ProductId::VELMORAQUILLON);
    // Gives the creator entry and the footer known texts: the first shows the full string, the
    // second stops before the parentheses.
    QCoreApplication::setApplicationVersion("1.5.1 (c0ffee)");
  }

  // Selects the title layer on this thread, then generates on a pool thread.
  ExportResult generate(const QVector<AbstractLayerItem*>& layers, bool withAnnotations,
                        bool expectTitle = true, bool withBasemap = false) {
    QuillonPdfReportGenerator report(*m_project, m_map, m_progressService, m_noticeService);
    report.withBasemap(withBasemap);
    report.withAnnotations(withAnnotations);
    report.setTitle("Flood survey");
    // Has to come before generate(), which builds the title page from the selected layer. The
    // result is checked against `expectTitle` without stopping the test.
    EXPECT_EQ(report.selectTitleLayer(layers), expectTitle);
    return QtConcurrent::run([&] {
             return report.generate(layers, QPageSize(QPageSize::A4), pdfPath(), nullptr,
                                    feedback());
           })
        .result();
  }
  // A layer over a raster made by `make`, without waiting for overviews (the
  // DSM and index samples get none).
  ImageLayerItem* layerOver(std::string (*make)(const std::string&), ImageLayerType type) {
    // The sample raster is written into this folder, so it must exist first.
    EXPECT_TRUE(QDir().mkpath(folders().dataFolder()));
    return addImageLayer(
        *m_project, QString::fromStdString(make(folders().dataFolder().toStdString())), 1, type);
  }
  // Read from the written PDF, independently of the count in the result. toInt() gives 0 for a
  // missing entry, so a check for at least one page catches it.
  int pages() const { return quarn::reporting::testing::pdfInfo(pdfPath()).value("Pages").toInt(); }
  // Joins the pages and reduces each run of white space to one space, so a phrase that wraps over
  // two lines in the PDF is still found.
  QString allText() const {
    QString text;
    for (int page = 1; page <= pages(); ++page) text += pageText(page);
    return text.replace(QRegularExpression("\\s+"), " ");
  }
};

TEST_F(QuillonReport, oneLayerGivesTheTitlePageWithItsMapDetails) {
  ImageLayerItem* ortho =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(ortho, nullptr);
  quarn::testing::LogCapture log(LogLevel::ERROR);

  const ExportResult result = generate({ortho}, false);

  EXPECT_EQ(result, Result::SUCCESS);
  EXPECT_EQ(result.pagesCount, 1);
  EXPECT_EQ(pages(), 1);
  // No errors at all, so an orthomosaic exported alone must not be reported as lacking a DSM,
  // unlike one exported with an index layer in the next test.
  EXPECT_EQ(log.count(LogLevel::ERROR), 0U);
  const auto info = quarn::reporting::testing::pdfInfo(pdfPath());
  EXPECT_EQ(info.value("Creator"), "VelmoraQuillon (1.5.1 (c0ffee))");
  const QString text = allText();
  EXPECT_TRUE(text.contains("Report generated on")) << text.toStdString();
  EXPECT_TRUE(text.contains("Map details"));
  // No description: Acquisition, Map center and GSD only.
  for (const char* label : {"Acquisition", "Map center", "GSD"})
    EXPECT_TRUE(text.contains(label)) << label;
  EXPECT_FALSE(text.contains("Description"));
  EXPECT_TRUE(text.contains("Generated in VelmoraQuillon 1.5.1 on "));
  EXPECT_TRUE(text.contains(", Flood survey"));
}

TEST_F(QuillonReport, pageOrderAndStatusOfTheLayerLists) {
  ImageLayerItem* ortho =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ImageLayerItem* dsm = layerOver(core::testing::dsmCopy, ImageLayerType::DSM);
  ImageLayerItem* index = layerOver(core::testing::ndviLayer, ImageLayerType::INDEX);
  ASSERT_TRUE(ortho && dsm && index);
  const QGeoRectangle box = ortho->boundingBox();
  // The annotation stays for all cases. Those with annotations off must therefore leave out a
  // marker that does exist.
  annotate(*ortho, pdftest::pointAt(box.center().latitude(), box.center().longitude()), "Pole");

  struct Case {
    const char* name;
    QVector<AbstractLayerItem*> layers;
    bool withAnnotations;
    Result status;
    int elevationPages;  // pages headed by the DSM label
    bool markers;
    std::size_t dsmMissingLines;
  };
  // Taken from the helper for layer type names, so the search below uses its wording and no
  // literal copy.
  const QString dsmTitle = helpers::imageLayerTypeName(ImageLayerType::DSM, capabilities());
  // An index layer beside an orthomosaic needs a DSM: without one the report is still written, but
  // as INCOMPLETE and with one logged error. A DSM can serve both as title layer and for the
  // elevation page.
  const std::vector<Case> cases = {
      {"orthomosaic with index", {ortho, index}, false, Result::INCOMPLETE, 0, false, 1},
      {"orthomosaic, DSM, markers", {ortho, dsm}, true, Result::SUCCESS, 1, true, 0},
      {"DSM and index: the DSM is the title too",
       {dsm, index},
       false,
       Result::SUCCESS,
       1,
       false,
       0},
      {"annotations off: title page only", {ortho}, false, Result::SUCCESS, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so that logged lines do not add up over the loop.
    quarn::testing::LogCapture log(LogLevel::ERROR);
    const ExportResult result = generate(c.layers, c.withAnnotations);
    EXPECT_EQ(result, c.status);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Export: Cannot extract DSM layer."), c.dsmMissingLines);
    const int n = pages();
    ASSERT_GE(n, 1);
    int elevation = 0;
    // Adds 1 for each page that has the label. Page 1 is left out because it is the title page,
    // which in one case shows the DSM itself.
    for (int page = 2; page <= n; ++page) elevation += pageText(page).contains(dsmTitle);
    EXPECT_EQ(elevation, c.elevationPages);
    EXPECT_EQ(allText().contains("Markers"), c.markers);
    if (c.markers) {
      // title, summary, elevation, markers
      EXPECT_TRUE(pageText(3).contains("Elevation")) << pageText(3).toStdString();
      EXPECT_TRUE(pageText(n).contains("Markers"));
      // The marker was placed at the centre of the box, so its grid reference must be that of the
      // same point.
      const QString usng = UsngUtils::geoCoordToUsngString(box.center());
      EXPECT_TRUE(allText().contains("US National Grid Reference: " + usng));
    }
    for (int page = 1; page <= n; ++page) {
      // Every page has to carry the footer with its own number, as ", Flood survey 2" on page 2.
      EXPECT_TRUE(pageText(page).simplified().contains(QString(", Flood survey %1").arg(page)))
          << page;
    }
  }
}

TEST_F(QuillonReport, noTitleLayerOrRasterFailsWithoutFile) {
  ImageLayerItem* index = layerOver(core::testing::ndviLayer, ImageLayerType::INDEX);
  ASSERT_NE(index, nullptr);
  QuillonPdfReportGenerator report(*m_project, m_map, m_progressService, m_noticeService);
  // An index layer cannot be the title, and a null entry in the list has to be tolerated.
  EXPECT_FALSE(report.selectTitleLayer({index, nullptr}));

  // An orthomosaic whose raster is gone.
  ImageLayerItem* ortho =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(ortho, nullptr);
  // Only the raster is removed. The layer remains an orthomosaic, so it is still accepted as title
  // layer and the failure appears while the report is generated.
  ASSERT_TRUE(m_project->imageManager()->removeGeoTiffImage(ortho->id()));
  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_EQ(generate({ortho}, true), Result::FAILED);
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Export: Cannot export layer to PDF without a geolocated image file"),
            1U);
  // The failure is logged twice, first with its cause and then for the title page as a whole, each
  // exactly once.
  EXPECT_EQ(log.count(LogLevel::ERROR, "Export: Exporting of title page to PDF failed"), 1U);
  EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(QuillonReport, aCancelledReportLeavesNoFile) {
  ImageLayerItem* ortho =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(ortho, nullptr);
  // The title layer is still selected after this, as generate() expects; the report itself then
  // stops and leaves nothing at the path.
  feedback().cancel();
  EXPECT_EQ(generate({ortho}, true), Result::CANCELLED);
  EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(QuillonReport, basemapTilesComeFromTheTileHostOrAreLeftOutAtOnce) {
  ImageLayerItem* ortho =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(ortho, nullptr);
  // Chosen before generating, since the tile address set below is the one for satellite maps.
  m_map.setMapType(application::MapType::SATELLITE);
  {
    // Lives only in this block, so leaving it stops the server while the settings still point to
    // its port.
    desktop::testing::TileTestServer server;
    ASSERT_NE(server.port(), 0);
    settings().setSatelliteBasemapUrl(server.url() + "/sat/{z}/{x}/{y}.png");
    EXPECT_EQ(generate({ortho}, false, true, true), Result::SUCCESS);
    const QStringList requests = server.requests();
    // The path in the address starts with "/sat/", so one such request proves that the tiles were
    // asked for at this host. The number of tiles is left open.
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const QString& line) { return line.startsWith("/sat/"); }));
  }
  // The server is gone: nothing answers on its port.
  QFile::remove(pdfPath());
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(generate({ortho}, false, true, true), Result::SUCCESS);
  // A wide limit of 30 seconds: the report may miss its tiles, but it must not hang waiting for a
  // host that does not answer.
  EXPECT_LT(clock.elapsed(), 30000);
  EXPECT_EQ(pages(), 1);
  // Takes the address of the stopped server out of the settings again.
  settings().setSatelliteBasemapUrl(QString());
}

}  // namespace
