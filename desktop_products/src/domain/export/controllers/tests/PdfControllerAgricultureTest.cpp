// The agriculture edition's PDF report, exported through the controller on the
// Brighton survey and read back with poppler's tools: the layers the user
// checks, the annotation colours, the cover's page ranges, the layer, zone and
// annotation pages with their photos, the analytics event, and a cancel.

#include <algorithm>

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include "UiToolkit/reporting/tests/PdfReader.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/export/controllers/PdfController.h"
#include "domain/export/pdf/testing/BrightonReportProject.h"
#include "domain/export/services/testing/SnapshotProjectFixture.h"
#include "domain/export/utils/tests/ExportEndingNotices.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/zonation/entities/ZonationLayerItem.h"

namespace {

using application::exports::PdfController;
using application::mixpanel::MixpanelProperty;
using quarn::reporting::testing::pdfInfo;
using quarn::reporting::testing::pdfText;

class FolderOpenings : public QObject {
  Q_OBJECT
 public:
  int count = 0;
 public slots:
  void open(const QUrl&) { ++count; }
};

class PdfControllerAgricultureTest : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    // Qt's warnings about objects of another thread fail the test.
    snapshotTesting::previousMessageHandler() =
        qInstallMessageHandler(&snapshotTesting::failOnThreadWarnings);
    // Rendering the zones checks the free disk space first and would ask the
    // user on a full machine.
    lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 40; });
    ASSERT_TRUE(m_out.isValid());
    QDesktopServices::setUrlHandler("file", &m_openings, "open");
    QObject::connect(
        &m_usageEvents, &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
        &m_receiver, [this](const QString& name, const QMultiMap<QString, QVariant>& properties) {
          if (name == "ITEMS_EXPORTED") m_events.append(properties);
        });
    QObject::connect(&m_noticeService, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       if (notice) m_notices.push_back(*notice);
                     });
    Project& project = open(application::ProductId::VELMORAOSTREL);
    m_survey = pdfTesting::addBrightonSurvey(project);
    ASSERT_NE(m_survey.orthomosaic, nullptr);
    ASSERT_NE(m_survey.surfaceModel, nullptr);
    ASSERT_NE(m_survey.zones, nullptr);
    m_controller = std::make_unique<PdfController>();
    m_controller->setControlAnnotationDisplayState(true);
    m_controller->setMapService(&m_map);
    m_controller->setProject(m_project.get());
    m_controller->setBusyStateController(&m_busy);
    m_controller->setProgressService(&m_progressService);
    m_controller->setNotificationService(&m_noticeService);
    m_controller->setUsageEvents(&m_usageEvents);
    m_controller->setIncludeBasemap(false);  // no tile host
  }
  void TearDown() override {
    m_controller.reset();
    QThreadPool::globalInstance()->waitForDone();
    QObject::disconnect(&m_usageEvents, nullptr, &m_receiver, nullptr);
    QObject::disconnect(&m_noticeService, nullptr, &m_receiver, nullptr);
    QDesktopServices::unsetUrlHandler("file");
    lowDiskSpaceChecker::setFreeSpaceSource({});
    ProjectFixture::TearDown();
    if (snapshotTesting::previousMessageHandler()) {
      qInstallMessageHandler(snapshotTesting::previousMessageHandler());
      snapshotTesting::previousMessageHandler() = nullptr;
    }
  }

  // Checks the entries of these layers, and only those.
  void check(const QVector<AbstractLayerItem*>& layers) {
    CheckableItemModel& model = *m_controller->layersToExportModel();
    for (int row = 0; row < model.rowCount(); ++row) {
      model.setItemChecked(row, layers.contains(qobject_cast<AbstractLayerItem*>(model.getItem(row))));
    }
  }
  QString reportPath() const { return m_out.filePath("field.pdf"); }
  // Exports and waits for the result to be handled.
  void exportReport() {
    m_controller->doExport(QUrl::fromLocalFile(m_out.filePath("field")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_controller->exporting(); }, 240000));
    QCoreApplication::processEvents();
  }
  QString allText() const { return pdfText(reportPath(), 0); }
  QVariant eventValue(MixpanelProperty property) const {
    return m_events.value(0).value(application::mixpanel::toString(property));
  }

  QTemporaryDir m_out;
  FolderOpenings m_openings;
  QObject m_receiver;
  QList<QMultiMap<QString, QVariant>> m_events;
  std::vector<NotificationData> m_notices;
  pdfTesting::BrightonSurvey m_survey;
  std::unique_ptr<PdfController> m_controller;
};

TEST_F(PdfControllerAgricultureTest, layersStartUncheckedAndColoursComeFromTheCheckedLayers) {
  const CheckableItemModel& model = *m_controller->layersToExportModel();
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.numberOfCheckedItems(), 0);
  m_controller->calculateAnnotationsByColor();
  EXPECT_FALSE(m_controller->hasAnnotationsWithColor(pdfTesting::kMarkerColor));

  check({m_survey.orthomosaic});
  m_controller->calculateAnnotationsByColor();
  EXPECT_TRUE(m_controller->hasAnnotationsWithColor(pdfTesting::kMarkerColor));
  EXPECT_TRUE(m_controller->hasAnnotationsWithColor(pdfTesting::kFieldColor));
  EXPECT_FALSE(m_controller->hasAnnotationsWithColor(QColor("#7c4dff")));
}

// Pages in the order of the export list (sorted by name), behind a cover
// whose ranges cover the report; markers and fields of the chosen colours with
// their photos; paths, of a colour not chosen, are left out.
TEST_F(PdfControllerAgricultureTest, theWholeReportWithPageRangesAnnotationsAndPhotos) {
  check({m_survey.orthomosaic, m_survey.surfaceModel, m_survey.zones});
  m_controller->calculateAnnotationsByColor();
  m_controller->setIncludeAnnotations(true, pdfTesting::kMarkerColor);
  m_controller->setIncludeAnnotations(true, pdfTesting::kFieldColor);
  exportReport();

  ASSERT_TRUE(QFile::exists(reportPath()));
  const int pages = pdfInfo(reportPath()).value("Pages").toInt();
  ASSERT_GT(pages, 4);
  EXPECT_EQ(exportnoticetest::openTheExportedFolders(m_notices), 1);
  EXPECT_EQ(m_openings.count, 1);

  // One cover page: each layer with its range, the ranges one after the other
  // from page 2 to the last page. A row's cells may take two lines, so its
  // range is looked for in the lines between the blank ones around its name.
  const QString cover = pdfText(reportPath(), 1);
  QVector<std::pair<int, int>> ranges;
  const QRegularExpression range(QStringLiteral("\\s(\\d+)(?:-(\\d+))?\\s*$"),
                                 QRegularExpression::MultilineOption);
  for (const QString& name : {m_survey.orthomosaic->displayName(),
                              m_survey.surfaceModel->displayName(), m_survey.zones->displayName()}) {
    const int at = cover.indexOf(QRegularExpression(
        QStringLiteral("^\\s*%1\\s").arg(QRegularExpression::escape(name)),
        QRegularExpression::MultilineOption));
    ASSERT_GE(at, 0) << name.toStdString() << " not on the cover:\n" << cover.toStdString();
    const int rowStart = std::max(0, int(cover.lastIndexOf(QStringLiteral("\n\n"), at)));
    const int rowEnd = cover.indexOf(QStringLiteral("\n\n"), at);
    const QString row = cover.mid(rowStart, rowEnd < 0 ? -1 : rowEnd - rowStart);
    const QRegularExpressionMatch match = range.match(row);
    ASSERT_TRUE(match.hasMatch()) << name.toStdString() << " has no range:\n" << row.toStdString();
    const int first = match.captured(1).toInt();
    ranges.append({first, match.captured(2).isEmpty() ? first : match.captured(2).toInt()});
  }
  std::sort(ranges.begin(), ranges.end());
  EXPECT_EQ(ranges.first().first, 2);
  for (int i = 1; i < ranges.size(); ++i) EXPECT_EQ(ranges[i].first, ranges[i - 1].second + 1);
  EXPECT_EQ(ranges.last().second, pages);

  const QString text = allText();
  EXPECT_TRUE(text.contains("Prescription table"));
  EXPECT_TRUE(text.contains("Layer details"));
  EXPECT_TRUE(text.contains("Annotations"));
  for (const AnnotationItem* marker : m_survey.markers)
    EXPECT_TRUE(text.contains("Name: " + marker->displayName())) << marker->displayName().toStdString();
  for (const AnnotationItem* field : m_survey.fields)
    EXPECT_TRUE(text.contains("Name: " + field->displayName())) << field->displayName().toStdString();
  for (const AnnotationItem* path : m_survey.paths)
    EXPECT_FALSE(text.contains("Name: " + path->displayName())) << path->displayName().toStdString();
  // The first three markers carry two photos each.
  EXPECT_EQ(text.count("Attachment to Marker"), 3 * 2);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_events.isEmpty(); }, 5000));
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_RESULT).toString(), "SUCCESS");
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORTED_PAGES_COUNT).toInt(), pages);
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORTED_LAYERS_COUNT).toInt(), 3);
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_ANNOTATIONS).toBool(), true);
}

TEST_F(PdfControllerAgricultureTest, noAnnotationPagesWithoutAColour) {
  check({m_survey.orthomosaic});
  m_controller->calculateAnnotationsByColor();
  exportReport();
  ASSERT_TRUE(QFile::exists(reportPath()));
  const QString text = allText();
  EXPECT_TRUE(text.contains("Layer details"));
  EXPECT_FALSE(text.contains("Name: Marker 1"));
  EXPECT_FALSE(text.contains("Attachment to"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_events.isEmpty(); }, 5000));
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_ANNOTATIONS).toBool(), false);
}

TEST_F(PdfControllerAgricultureTest, aCancelLeavesNoFile) {
  check({m_survey.orthomosaic, m_survey.surfaceModel, m_survey.zones});
  m_controller->calculateAnnotationsByColor();
  m_controller->setIncludeAnnotations(true, pdfTesting::kMarkerColor);
  m_controller->doExport(QUrl::fromLocalFile(reportPath()));
  ASSERT_TRUE(m_controller->exporting());
  // As the progress bar's cancel button does, at once: a report of these three
  // layers can be written before any later moment, on a fast machine.
  m_progressService.cancelProgress();
  emit m_progressService.progressCancelled();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_controller->exporting(); }, 60000));
  QCoreApplication::processEvents();
  EXPECT_FALSE(QFile::exists(reportPath()));
  EXPECT_EQ(m_openings.count, 0);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_events.isEmpty(); }, 5000));
  EXPECT_EQ(eventValue(MixpanelProperty::EXPORT_RESULT).toString(), "CANCELLED");
}

}  // namespace

#include "PdfControllerAgricultureTest.moc"
