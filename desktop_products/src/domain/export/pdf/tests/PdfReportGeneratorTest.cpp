/*
 * Exercises the base class of the report generators through OnePageReport, a small subclass that
 * writes a single page with the base's renderer, writer and closing step. The tests set up a
 * generator, run it through generateOnPool(), and read creator, text and images back from the PDF.
 * The project identity and the user stored in the settings under its name decide which names and
 * logos appear, so both are prepared before a report runs. A replaced Qt message handler, shared
 * by the whole process, turns Qt warnings into test failures while a fixture test runs.
 */
#include "domain/export/pdf/PdfReportGenerator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QtConcurrent>

#include <memory>

#include "Common/utils/testing/LogCapture.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "UiToolkit/reporting/tests/PdfReader.h"
#include "domain/cloud/UserInfo.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/export/MapRenderer.h"
#include "domain/export/contactdetails/UserContactDetails.h"
#include "domain/export/contactdetails/UserStaticDataController.h"
#include "domain/export/services/testing/SnapshotProjectFixture.h"

namespace {

using quarn::log::LogLevel;
using quarn::reporting::testing::pdfImages;
using quarn::reporting::testing::pdfInfo;
using quarn::reporting::testing::pdfText;

// Every Qt warning fails the test, after the fixture's own handler saw it.
QtMessageHandler& innerHandler() {
  // Holds the handler that was active before this fixture replaced it. Null means that nothing was
  // replaced, which the message function and TearDown() both check.
  static QtMessageHandler handler = nullptr;
  return handler;
}
void failOnQtWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // ADD_FAILURE records the failure and carries on, so the report still completes and the message
  // still reaches the inner handler. Debug and info messages pass without a failure.
  if (type == QtWarningMsg || type == QtCriticalMsg) ADD_FAILURE() << "Qt: " << text.toStdString();
  if (QtMessageHandler inner = innerHandler()) inner(type, context, text);
}

// Writes one overview page through the base's factories, then ends with
// `status`; records on which thread the renderer came and whether a second
// one is handed out.
class OnePageReport : public PdfReportGenerator {
 public:
  OnePageReport(const AbstractProject& project, MapService& mapService, ProgressService& bar,
                NotificationService& notices)
      : PdfReportGenerator(project, mapService, bar, notices) {}

  // The outcome a test wants; generate() starts its result from it.
  application::Result status = application::Result::SUCCESS;
  // Mutable because generate() is const. Both flags start with the value that fails the test, so a
  // generate() that never reached the renderer cannot pass unnoticed.
  mutable bool rendererOfThisThread = false;
  mutable bool secondRendererHandedOut = true;

  ExportResult generate(const QVector<AbstractLayerItem*>&, const QPageSize& pageSize,
                        const QString& outputPath, std::shared_ptr<BusyStateHandle>,
                        jobs::JobFeedback&) const override {
    ExportResult result(status);
    result.files = {outputPath};
    const std::unique_ptr<MapRenderer> renderer = makeMapRenderer();
    rendererOfThisThread = renderer && renderer->thread() == QThread::currentThread();
    // The first renderer is still held at this point, and the base is expected to return null for
    // the second request.
    secondRendererHandedOut = makeMapRenderer() != nullptr;
    const auto writer = makeReportWriter(pageSize, outputPath);
    auto table = QSharedPointer<quarn::reporting::ReportTableModel>::create(QStringLiteral("Rows"));
    table->addItem({QStringLiteral("Label"), QStringLiteral("Value")});
    writer->addOverviewPage(QStringLiteral("Overview"), QStringLiteral("Body"), table, -1);
    // Read before the report is closed, since closing may still change the result.
    result.pagesCount = writer->pageCount();
    // Comes last, with status, path and page count filled in. It can overrule them: for a path
    // that cannot be written, a SUCCESS passed in comes back as FAILED with no pages and one
    // message.
    closeReport(*writer, result, outputPath);
    return result;
  }
  bool selectTitleLayer(const QVector<AbstractLayerItem*>&) override { return false; }
};

class PdfReportGeneratorTest : public snapshotTesting::SnapshotProjectFixture {
 protected:
  void SetUp() override {
    // The logo below is saved in this folder, so an unusable one ends the set-up here.
    ASSERT_TRUE(m_out.isValid());
    // The project's edition names the report, not the installed one.
    m_identity.name = QStringLiteral("Harbour Maps");
    // The proportions of 3 to 1 are what the tests look for in the PDF to recognise the product
    // logo.
    m_identity.iconWithTextPath = image(QStringLiteral("product.png"), QSize(120, 40));
    SnapshotProjectFixture::SetUp();
    if (IsSkipped()) return;
    // Installed after the base set-up, so only messages from then on count as failures, and after
    // the skip check, so a skipped test leaves the handler alone.
    innerHandler() = qInstallMessageHandler(&failOnQtWarnings);
    // The part in parentheses separates two uses: the PDF's creator entry carries the whole
    // string, the footer only "1.5.1".
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.1 (c0ffee)"));
  }
  void TearDown() override {
    // The previous handler goes back before the rest is torn down; after a skipped set-up there is
    // none to restore.
    if (innerHandler()) qInstallMessageHandler(innerHandler());
    innerHandler() = nullptr;
    // Overwrites the stored user with an empty one, so a user signed in by one test does not reach
    // the next.
    cloud::entities::UserInfo().writeToSettings(m_identity.name);
    SnapshotProjectFixture::TearDown();
  }

  // Saves a plain picture in the test's folder and returns its path. The tests look at its
  // proportions only, so the content is a single colour.
  QString image(const QString& name, QSize size) const {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = m_out.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
  }

  std::unique_ptr<OnePageReport> generator() {
    return std::make_unique<OnePageReport>(*m_project, m_map, m_progressService, m_noticeService);
  }

  // generate on a pool thread, as the export runs it.
  static ExportResult generateOnPool(const OnePageReport& report, const QString& path) {
    // The path is copied, but the report is captured by reference; that holds because result()
    // waits for the lambda to end. The feedback is local and never cancelled.
    return QtConcurrent::run([&report, path] {
             jobs::JobFeedback feedback;
             return report.generate({}, QPageSize(QPageSize::A4), path, nullptr, feedback);
           })
        .result();
  }

  // A signed-in user with contact details and a logo of `logoSize`.
  void signInUserWithDetails(QSize logoSize) {
    // A new id for each call, used both for the stored user and for the contact details; the two
    // must agree for the report to find the details of the signed-in user.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    cloud::entities::UserInfo(QJsonObject{{"id", 7}, {"uuid", id}})
        .writeToSettings(m_identity.name);
    UserStaticDataController userData;
    userData.setAppLocalDataFolder(application::paths::Folders(m_map.settings()).appLocalDataFolder());
    // An ASSERT in a helper returns from the helper only, so the calling test goes on after a
    // failure here.
    ASSERT_TRUE(userData.setUserId(id));
    UserContactDetails& details = *userData.userContactDetails();
    details.setName(QStringLiteral("Ada Quillfeather"));
    details.setAddress(QStringLiteral("Harbour Road 5"));
    details.setEmailAddress(QStringLiteral("ada@example.test"));
    details.setPhoneNumber(QStringLiteral("+44 1234"));
    // A default QSize is invalid and gives a user without a logo.
    if (logoSize.isValid())
      userData.saveLogoFile(QUrl::fromLocalFile(image(QStringLiteral("user.png"), logoSize)));
  }

  QTemporaryDir m_out;
};

// Four contact fields, empty where not filled in, and the text they must join to.
struct ContactCase {
  const char* name;
  const char* address;
  const char* email;
  const char* phone;
  const char* expected;
};

// Name and address are joined by a tab, as are e-mail and phone, and a line break parts the two
// pairs. A separator appears only between filled fields: address "A" and phone "P" give "A\nP",
// with no tab left over from the empty name or e-mail.
TEST(PdfReportGeneratorContacts, fieldsAndSeparators) {
  const ContactCase cases[] = {
      {"", "", "", "", ""},       {"N", "A", "E", "P", "N\tA\nE\tP"},
      {"", "", "E", "P", "E\tP"}, {"", "A", "", "P", "A\nP"},
      {"N", "", "", "P", "N\nP"}, {"", "A", "E", "", "A\nE"},
      {"N", "A", "", "", "N\tA"}, {"", "", "", "P", "P"},
  };
  for (const ContactCase& c : cases) {
    UserContactDetails details;
    details.setName(c.name);
    details.setAddress(c.address);
    details.setEmailAddress(c.email);
    details.setPhoneNumber(c.phone);
    EXPECT_EQ(PdfReportGenerator::contactDetailsToString(details), QString(c.expected))
        << c.name << "|" << c.address << "|" << c.email << "|" << c.phone;
  }
}

TEST_F(PdfReportGeneratorTest, writerCarriesCreatorFooterAndProductLogo) {
  auto report = generator();
  // The title contains "%1" on purpose: it has to reach the footer unchanged and not be taken for
  // a placeholder when the text is put together.
  report->setTitle(QStringLiteral("Flood %1 survey"));
  const QString path = m_out.filePath(QStringLiteral("report.pdf"));

  const ExportResult result = generateOnPool(*report, path);

  EXPECT_EQ(result, application::Result::SUCCESS);
  EXPECT_EQ(result.pagesCount, 1);
  EXPECT_TRUE(report->rendererOfThisThread);
  EXPECT_FALSE(report->secondRendererHandedOut);
  const auto info = pdfInfo(path);
  EXPECT_EQ(info.value("Creator"), QStringLiteral("Harbour Maps (1.5.1 (c0ffee))"));
  EXPECT_EQ(info.value("Pages"), QStringLiteral("1"));
  const QString text = pdfText(path, 1).simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("Generated in Harbour Maps 1.5.1 on ")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral(", Flood %1 survey"))) << text.toStdString();
  const auto images = pdfImages(path);
  ASSERT_FALSE(images.isEmpty());
  // Compares proportions by cross-multiplying, so any scaling of the 120 × 40 logo passes: 240 ×
  // 80 gives 9600 on both sides.
  EXPECT_EQ(images.first().width * 40, images.first().height * 120);
}

TEST_F(PdfReportGeneratorTest, emptyTitleEndsTheFooterAfterTheDate) {
  auto report = generator();
  const QString path = m_out.filePath(QStringLiteral("untitled.pdf"));
  ASSERT_EQ(generateOnPool(*report, path), application::Result::SUCCESS);
  // The page number follows the footer line on the same text line.
  const QString footer = pdfText(path, 1).split('\n').filter("Generated in").value(0).trimmed();
  // Takes what follows the last comma. Without a title that is the page number alone; with one,
  // the title would stand before the number.
  EXPECT_EQ(footer.section(',', -1).trimmed(), QStringLiteral("1")) << footer.toStdString();
}

TEST_F(PdfReportGeneratorTest, customisedReportShowsTheUsersDetailsAndLogo) {
  // A logo of 4 to 1, so its proportions tell it from the product logo of 3 to 1.
  signInUserWithDetails(QSize(64, 16));
  auto report = generator();
  report->setUseCustomizedContactDetails(true);
  const QString path = m_out.filePath(QStringLiteral("custom.pdf"));

  ASSERT_EQ(generateOnPool(*report, path), application::Result::SUCCESS);

  const QString text = pdfText(path, 1);
  for (const char* field : {"Ada Quillfeather", "Harbour Road 5", "ada@example.test", "+44 1234"})
    EXPECT_TRUE(text.contains(field)) << field << "\n" << text.toStdString();
  const auto images = pdfImages(path);
  ASSERT_FALSE(images.isEmpty());
  EXPECT_EQ(images.first().width * 16, images.first().height * 64);
}

TEST_F(PdfReportGeneratorTest, customisedReportWithoutUsableUserKeepsTheProductData) {
  // No user signed in; then a user whose logo file is gone.
  for (bool withUser : {false, true}) {
    SCOPED_TRACE(withUser);
    if (withUser) {
      signInUserWithDetails(QSize(64, 16));
      // The generator will look for the logo in the folder of the signed-in user, so the folder is
      // found through the stored user's id.
      QDir folder(application::paths::Folders(m_map.settings())
                      .userStaticDataFolder(
                          cloud::entities::UserInfo::readFromSettings(m_identity.name).uuid()));
      for (const QString& logo : folder.entryList({"logo_*"}, QDir::Files))
        ASSERT_TRUE(folder.remove(logo));
    }
    auto report = generator();
    report->setUseCustomizedContactDetails(true);
    const QString path = m_out.filePath(QStringLiteral("fallback.pdf"));
    // Created after the sign-in, so only warnings from generating the report are counted.
    quarn::testing::LogCapture log(LogLevel::WARNING);

    ASSERT_EQ(generateOnPool(*report, path), application::Result::SUCCESS);

    // Without a user the report succeeds but logs one warning. With a user there is none, and the
    // contact details are used.
    EXPECT_EQ(log.count(LogLevel::WARNING, "invalid user id"), withUser ? 0U : 1U);
    EXPECT_EQ(pdfText(path, 1).contains("Ada Quillfeather"), withUser);
    const auto images = pdfImages(path);
    ASSERT_FALSE(images.isEmpty());
    // The product logo appears in both passes: once for lack of a user, once for lack of the
    // user's logo file.
    EXPECT_EQ(images.first().width * 40, images.first().height * 120);
  }
}

TEST_F(PdfReportGeneratorTest, onlyCompleteReportsLeaveAFile) {
  struct Case {
    application::Result status;
    bool fileKept;
  };
  for (const Case& c :
       {Case{application::Result::SUCCESS, true}, Case{application::Result::INCOMPLETE, true},
        Case{application::Result::FAILED, false}, Case{application::Result::CANCELLED, false}}) {
    SCOPED_TRACE(static_cast<int>(c.status));
    auto report = generator();
    report->status = c.status;
    const QString path = m_out.filePath(QStringLiteral("status.pdf"));
    // All cases share one path. Without this, the file kept by the INCOMPLETE case would still be
    // there for the FAILED one.
    QFile::remove(path);
    EXPECT_EQ(generateOnPool(*report, path), c.status);
    EXPECT_EQ(QFile::exists(path), c.fileKept);
  }
}

TEST_F(PdfReportGeneratorTest, aFileThatCannotBeWrittenFailsNamingThePath) {
  // A missing folder, and a folder where the file should be.
  const QString blocked = m_out.filePath(QStringLiteral("taken.pdf"));
  // A folder with the name of the report makes it impossible to write a file there.
  ASSERT_TRUE(QDir().mkpath(blocked));
  for (const QString& path : {m_out.filePath(QStringLiteral("missing/report.pdf")), blocked}) {
    SCOPED_TRACE(path.toStdString());
    auto report = generator();
    quarn::testing::LogCapture log(LogLevel::ERROR);

    const ExportResult result = generateOnPool(*report, path);

    EXPECT_EQ(result, application::Result::FAILED);
    // One page was added to the writer, but a report that was never saved counts none.
    EXPECT_EQ(result.pagesCount, 0);
    ASSERT_EQ(result.messages.size(), 1);
    EXPECT_TRUE(result.messages.first().contains(path));
    // Asks for a regular file and not for mere existence, because in the second pass the folder
    // itself exists at this path.
    EXPECT_FALSE(QFileInfo(path).isFile());
    EXPECT_EQ(log.count(LogLevel::ERROR, "Export: The report file could not be written"), 1U);
  }
}

}  // namespace
