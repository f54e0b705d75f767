/*
 * Generates whole reports with a cover from layers over sample rasters, then reads the PDF back to
 * check page ranges, texts, status and whether a file is left. The fixture's generate() settles
 * the layers' statistics before it starts the report and blocks until the report has ended.
 * Project, services, cancel state and output path are shared through the fixture, so a test
 * prepares layers, annotations or a cancel first and then generates.
 */
#include "domain/export/pdf/OstrelPdfReportGenerator.h"

#include <QRegularExpression>
#include <QtConcurrent>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/export/pdf/tests/ReportPagesFixture.h"

namespace {

using application::ImageLayerType;
using application::ProductId;
using application::Result;
using quarn::log::LogLevel;

class OstrelReport : public pdftest::ReportPagesFixture {
 protected:
  void SetUp() override {
    ReportPagesFixture::SetUp();
    // A skip in the base SetUp() only returns from that function, so it has to be checked here
    // before a project is opened.
    if (IsSkipped()) return;
    open(ProductId::VELMORAOSTREL);
  }

  // Makes the sample raster in the project's data folder and adds a layer over it. The folder must
  // exist before `make` writes there; mkpath() also succeeds when it already does. Callers assert
  // that the returned layer is not null.
  ImageLayerItem* layerOver(std::string (*make)(const std::string&), ImageLayerType type) {
    EXPECT_TRUE(QDir().mkpath(folders().dataFolder()));
    return addImageLayer(
        *m_project, QString::fromStdString(make(folders().dataFolder().toStdString())), 1, type);
  }

  // As the export runs it: statistics settled here, the report on a pool thread.
  ExportResult generate(const QVector<AbstractLayerItem*>& layers,
                        const QVector<QColor>& colors = {}) {
    OstrelPdfReportGenerator report(*m_project, m_map, m_progressService, m_noticeService);
    report.withBasemap(false);
    // Annotations are switched on by passing colours; with an empty list they stay off.
    report.withAnnotations(!colors.isEmpty());
    report.setAnnotationsColorVector(colors);
    report.setTitle("Season report");
    report.setDescription("Typed for the cover");
    for (const QPointer<AbstractAsyncStatistics>& running :
         PdfReportGenerator::requestStatistics(layers)) {
      // A QPointer turns null when its object is deleted, hence the test before waiting. After the
      // loop the report finds finished statistics.
      if (running) running->waitOnFinished();
    }
    // The lambda captures by reference, which holds because result() does not return before the
    // report is done.
    return QtConcurrent::run([&] {
             return report.generate(layers, QPageSize(QPageSize::A4), pdfPath(), nullptr,
                                    feedback());
           })
        .result();
  }
  int pages() const { return quarn::reporting::testing::pdfInfo(pdfPath()).value("Pages").toInt(); }
};

TEST_F(OstrelReport, theCoverComesFirstWithEveryLayersPageRange) {
  ImageLayerItem* ortho =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ImageLayerItem* ndvi = layerOver(core::testing::ndviLayer, ImageLayerType::INDEX);
  ASSERT_TRUE(ortho && ndvi);
  const QGeoRectangle box = ortho->boundingBox();
  // Placed at the centre of the orthomosaic, so it lies within the layer, and in the one colour
  // that is passed to generate() below.
  annotate(*ortho, pdftest::pointAt(box.center().latitude(), box.center().longitude()), "Wet patch",
           QColor("#ff5252"));
  makeColorFilter(*ortho);
  makeColorFilter(*ndvi);

  const ExportResult result = generate({ortho, ndvi}, {QColor("#ff5252")});

  ASSERT_EQ(result, Result::SUCCESS);
  const int n = pages();
  // The count the generator returns is compared with the count read from the written PDF.
  EXPECT_EQ(result.pagesCount, n);
  // cover, the orthomosaic's page with its annotation pages, the index page
  ASSERT_GE(n, 4);
  const QString cover = pageText(1).simplified();
  EXPECT_TRUE(cover.contains("Season report")) << cover.toStdString();
  EXPECT_TRUE(cover.contains("Typed for the cover"));
  // The cover is page 1, the orthomosaic runs from page 2 to the last but one, and the index layer
  // has the last page. With n = 4 the cover must show "2-3" and " 4".
  EXPECT_TRUE(cover.contains(QString("2-%1").arg(n - 1))) << cover.toStdString();
  EXPECT_TRUE(cover.contains(QString(" %1").arg(n)));
  // Each layer's centre is read whole, with its datum.
  EXPECT_EQ(cover.count("(WGS84)"), 2) << cover.toStdString();
  // U+2026 is the ellipsis; finding none means that no cover text was cut short.
  EXPECT_FALSE(cover.contains(QChar(0x2026))) << cover.toStdString();
  // The annotation may land on any page after the cover, so those pages are searched together.
  QString all;
  for (int page = 2; page <= n; ++page) all += pageText(page);
  EXPECT_TRUE(all.contains("Wet patch"));
}

TEST_F(OstrelReport, aLayerThatFailsLeavesNoCoverAndNoFile) {
  // The failing layer comes first and a usable orthomosaic follows: the report must fail as a
  // whole and log the failure once.
  ImageLayerItem* bare = bareLayer("gone");
  ImageLayerItem* ortho =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(ortho, nullptr);
  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_EQ(generate({bare, ortho}), Result::FAILED);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Export: Exporting of image layer to PDF failed"), 1U);
  EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(OstrelReport, theTitleLayerIsTheLargestOrthomosaic) {
  ImageLayerItem* ortho =
      layerOver(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(ortho, nullptr);
  // Built over the same source file, so both orthomosaics have equal size. Listed first below, the
  // twin wins although it was added to the project later.
  ImageLayerItem* twin = addImageLayer(*m_project, ortho->getGeoTiffImage()->sourcePath(), 2,
                                       ImageLayerType::ORTHOMOSAIC);
  ImageLayerItem* ndvi = layerOver(core::testing::ndviLayer, ImageLayerType::INDEX);
  ASSERT_TRUE(twin && ndvi);
  OstrelPdfReportGenerator report(*m_project, m_map, m_progressService, m_noticeService);
  // Of equal sizes the earlier; without one in the list, the project's.
  EXPECT_EQ(report.selectLargestImageLayer({twin, ortho}, true), twin);
  EXPECT_EQ(report.selectLargestImageLayer({ndvi}, true), nullptr);
  EXPECT_EQ(report.selectLargestImageLayer({ndvi}, false), ndvi);
  // The list holds no orthomosaic, yet a title layer is found because the project has one.
  EXPECT_TRUE(report.selectTitleLayer({ndvi}));
  EXPECT_EQ(report.selectLargestImageLayer({ndvi, bareLayer("none")}, false), ndvi);
}

TEST_F(OstrelReport, aCancelBeforeTheFirstLayerLeavesNoFile) {
  ImageLayerItem* ortho =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(ortho, nullptr);
  // Cancelled before generate() is called; the statistics are still settled, and the report must
  // then answer CANCELLED and not FAILED.
  feedback().cancel();
  EXPECT_EQ(generate({ortho}), Result::CANCELLED);
  EXPECT_FALSE(QFile::exists(pdfPath()));
}

}  // namespace
