// The scanned-files summary: what it records per group and edition, its
// sidebar texts, removal and restriction, the unprocessed files of a report,
// and input that is not an image file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/scan/DatasetReport.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/import/ScanImagesSummary.h"
#include "testing/QtPrinters.h"

namespace {

using quarn::log::LogLevel;
using scanImages::ScannedImageType;
using scanImages::ShowFileType;
using Extension = FileExtensionHelper::Extension;

// Gives each test its own temporary folder and an empty summary, so that no recorded file carries
// over. Tests write real files and compare paths in canonical form.
class ScanImagesSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running without a folder.
    ASSERT_TRUE(folder.isValid());
    useEdition(false);
  }
  // The edition the summaries take files for: the agriculture one unless a
  // test names the other.
  void useEdition(bool quillon) {
    m_capabilities = application::testing::capabilitiesOf(
        quillon ? application::ProductId::VELMORAQUILLON : application::ProductId::VELMORAOSTREL);
  }

  // A file of `bytes` bytes under the temporary folder, its parents made.
  QString write(const QString& relative, int bytes) {
    // The content is filler rather than image data, so what the tests expect rests on file names,
    // file types and sizes. Writing to an existing name truncates it and gives it the new size.
    const QString path = folder.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
    // The canonical form has links resolved, which matters where the temporary directory itself
    // lies behind one. The file must exist by now, since Qt returns an empty string for a path it
    // can't resolve.
    return QFileInfo(path).canonicalFilePath();
  }
  // The path stays unresolved here, so a link under the folder is handed to the summary as a link.
  QUrl url(const QString& relative) const { return QUrl::fromLocalFile(folder.filePath(relative)); }
  QString canonical(const QString& relative) const {
    return QFileInfo(folder.filePath(relative)).canonicalFilePath();
  }
  QStringList filters() const { return FileExtensionHelper::dirNameFilter(Extension::TIF_AND_JPG); }

  // Declared before the summary, which is constructed from it. SetUp assigns the edition after
  // both members exist.
  edition::Capabilities m_capabilities;
  QTemporaryDir folder;
  ScanImagesSummary summary{m_capabilities};
};

TEST_F(ScanImagesSummaryTest, aFileReachedTwiceCountsOnceAndTheSecondIsDiscarded) {
  const QString a = write("set/a.jpg", 10);
  write("set/b.jpg", 20);
  // The link gives the same two files a second path, which differs as text but not in canonical
  // form.
  ASSERT_TRUE(QFile::link(folder.filePath("set"), folder.filePath("link-to-set")));
  const quarn::testing::LogCapture log(LogLevel::DEBUG);
  // Recording a first on its own makes its later appearance in the folder a repeat, and puts it at
  // the front of the added images.
  summary.addFilesOrFolder({url("set/a.jpg")}, filters());
  summary.addFilesOrFolder({url("set"), url("link-to-set"), url("set/a.jpg")}, filters());
  EXPECT_EQ(summary.numberOfImages(), 2);
  EXPECT_EQ(summary.fileSizeBytes(), 30);
  // The folder reached through the link is not listed as a second one.
  EXPECT_EQ(summary.imagesImportFolders(), canonical("set"));
  int discarded = 0;
  // Over both calls files are reached six times: a alone, a and b in the folder, a and b through
  // the link, and a again. Two are recorded, which leaves 6 - 2 = 4 discards; the first of them is
  // a met in its own folder.
  for (const std::string& line : log.texts(LogLevel::DEBUG)) {
    if (line.find("Scan File: Discarding file '") != std::string::npos) ++discarded;
  }
  EXPECT_EQ(discarded, 4);  // a and b through the link, then a directly
  EXPECT_EQ(summary.addedImages().front(), QUrl::fromLocalFile(a));
}

// The name filter admits both TIF and JPG in both cases, so the difference in the counts comes
// from the capabilities. With quillon one JPG remains; without it the two TIF files join it and
// make 3. The spelling .TIFF counts as TIF.
TEST_F(ScanImagesSummaryTest, theEditionDecidesWhichGroupsAreTaken) {
  write("m/one.tif", 5);
  write("m/two.TIFF", 5);
  write("m/three.jpg", 7);
  write("m/notes.txt", 3);
  struct Case {
    bool quillon;
    qint64 images;
    ScannedImageType type;
  };
  for (const Case& c :
       {Case{true, 1, ScannedImageType::JPG}, Case{false, 3, ScannedImageType::MIXED}}) {
    SCOPED_TRACE(c.quillon);
    useEdition(c.quillon);
    ScanImagesSummary scan(m_capabilities);
    // The text file is also named directly, where no folder listing filters it out, and still must
    // not be counted.
    scan.addFilesOrFolder({url("m"), url("m/notes.txt")}, filters());
    EXPECT_EQ(scan.numberOfImages(), c.images);
    EXPECT_EQ(scan.scannedImageType(), c.type);
  }
}

// Sizes of 100 and 1 make the groups easy to tell apart in a sum: 3 x 100 = 300 for TIF and 3 x 1
// = 3 for JPG, 303 together.
TEST_F(ScanImagesSummaryTest, restrictingAMixedImportCountsOneGroupAndKeepsTheOther) {
  write("t/a.tif", 100);
  write("t/b.tif", 100);
  write("t/c.tif", 100);
  write("j/a.jpg", 1);
  write("j/b.jpg", 1);
  write("j/c.jpg", 1);
  summary.addFilesOrFolder({url("t"), url("j")}, filters());
  // The groups tie at three files each, while in bytes TIF leads with 300 to 3; the answer
  // expected for this case is true.
  EXPECT_TRUE(summary.hasMoreTifThanJpgImages());
  EXPECT_EQ(summary.imageFileStatsForScannedImageType(ScannedImageType::MIXED, ShowFileType::SHOW),
            "File type: TIF, JPEG\nNumber of images: 6\nStorage size: " +
                helpers::formatDataSize(303, 2));
  EXPECT_TRUE(summary.importedImagesFromMultipleFolder());

  // From here the count, the size, the folders and the extensions describe the TIF group alone.
  summary.restrictToScannedImageType(ScannedImageType::TIF);
  EXPECT_EQ(summary.numberOfImages(), 3);
  EXPECT_EQ(summary.fileSizeBytes(), 300);
  EXPECT_EQ(summary.imagesImportFolders(), canonical("t"));
  EXPECT_EQ(summary.scannedImageFileExtensions(), QSet<QString>{"tif"});
  // The excluded group can still be asked for by name, and NOT_SHOW leaves out the line with the
  // file type.
  EXPECT_EQ(
      summary.imageFileStatsForScannedImageType(ScannedImageType::JPG, ShowFileType::NOT_SHOW),
      "Number of images: 3\nStorage size: " + helpers::formatDataSize(3, 2));

  // Nothing was dropped by the restriction, so going back to MIXED brings the count from 3 to 6
  // again.
  summary.restrictToScannedImageType(ScannedImageType::MIXED);
  EXPECT_EQ(summary.numberOfImages(), 6);
  EXPECT_EQ(summary.addedImages().size(), 6);
}

// A lone folder is shown as a bare path. Once a second call adds another, both get a number, in
// the order they were added.
TEST_F(ScanImagesSummaryTest, foldersAreNumberedFromTwoOn) {
  write("one/a.jpg", 1);
  summary.addFilesOrFolder({url("one")}, filters());
  EXPECT_EQ(summary.imagesImportFolders(), canonical("one"));
  EXPECT_FALSE(summary.importedImagesFromMultipleFolder());
  write("two/b.jpg", 1);
  summary.addFilesOrFolder({url("two")}, filters());
  EXPECT_EQ(summary.imagesImportFolders(), "1. " + canonical("one") + "\n2. " + canonical("two"));
}

TEST_F(ScanImagesSummaryTest, removalSubtractsTheSizeRecordedWhenAdded) {
  const QString grown = write("r/grown.jpg", 10);
  const QString kept = write("r/kept.jpg", 5);
  summary.addFilesOrFolder({url("r")}, filters());
  // The size on disk is now 1000 while 10 is on record. Subtracting the recorded size gives 15 -
  // 10 = 5; reading the disk again would give 15 - 1000 = -985.
  write("r/grown.jpg", 1000);  // grows after it was recorded
  QSignalSpy changed(&summary, &ScanImagesSummary::summaryChanged);
  // Removing an empty list emits no signal, unlike adding an empty list at the end of this test,
  // which does.
  summary.removeFiles({});
  EXPECT_EQ(changed.count(), 0);
  summary.removeFiles({grown.toStdString()});
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(summary.numberOfImages(), 1);
  EXPECT_EQ(summary.fileSizeBytes(), 5);
  EXPECT_EQ(summary.addedImages(), QList<QUrl>{QUrl::fromLocalFile(kept)});
  summary.addFilesOrFolder({}, filters());
  EXPECT_EQ(changed.count(), 2);
}

// Added files a, b and c minus the listed a, c and d leave b. The path under /elsewhere was never
// added, so it must not appear in the result.
TEST_F(ScanImagesSummaryTest, unprocessedFilesAreTheAddedOnesNoCaptureLists) {
  EXPECT_TRUE(summary.extractUnprocessedFiles({}).isEmpty());  // type NONE
  const QString a = write("u/a.jpg", 1);
  const QString b = write("u/b.jpg", 1);
  const QString c = write("u/c.jpg", 1);
  summary.addFilesOrFolder({url("u")}, filters());
  quarn::pipeline::DatasetReport report;
  // The two captures share the files out, so the lists of both have to be looked through.
  report.captures.resize(2);
  report.captures[0].filePaths = {a.toStdString()};
  report.captures[1].filePaths = {c.toStdString(), "/elsewhere/d.jpg"};
  EXPECT_EQ(summary.extractUnprocessedFiles(report), QSet<QString>{b});
}

TEST_F(ScanImagesSummaryTest, whatIsNotAnImageFileIsSkippedAndTheRestRecorded) {
  const QString good = write("bad/good.jpg", 4);
  write("bad/empty.jpg", 0);
  // A pipe has a matching name but is no regular file, and opening one to read can block until a
  // writer appears. It is met in the folder and also named directly.
  ASSERT_EQ(mkfifo(folder.filePath("bad/pipe.jpg").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(folder.filePath("bad/missing.jpg"), folder.filePath("bad/dangling.jpg")));
  // Two links that point at each other never resolve to a file.
  ASSERT_TRUE(QFile::link(folder.filePath("bad/loop-b.jpg"), folder.filePath("bad/loop-a.jpg")));
  ASSERT_TRUE(QFile::link(folder.filePath("bad/loop-a.jpg"), folder.filePath("bad/loop-b.jpg")));
  // The folder contains a link to itself, so following it would reach the same files again.
  ASSERT_TRUE(QFile::link(folder.filePath("bad"), folder.filePath("bad/sub-loop")));
  const quarn::testing::LogCapture log(LogLevel::WARNING);
  summary.addFilesOrFolder({url("bad"), url("bad/pipe.jpg"), url("bad/dangling.jpg"),
                            url("bad/loop-a.jpg"), url("nothing-here.jpg")},
                           filters());
  EXPECT_EQ(summary.numberOfImages(), 2);  // good and the empty one, for the pipeline to judge
  EXPECT_EQ(summary.fileSizeBytes(), 4);
  EXPECT_TRUE(summary.addedImages().contains(QUrl::fromLocalFile(good)));
  const std::vector<std::string> warnings = log.texts(LogLevel::WARNING);
  // Five paths are handed in. The folder and the pipe give no warning and the other three give one
  // each; the broken links met while listing the folder add none.
  EXPECT_EQ(warnings.size(), 3u);  // the dangling link, the loop and the missing path
  for (const std::string& line : warnings) {
    EXPECT_NE(line.find("Scan File: Ignoring non-existing file path '"), std::string::npos) << line;
  }
}

// Checks the recorded size against an independent tool instead of a fixed number of bytes.
TEST_F(ScanImagesSummaryTest, theBrightonFolderIsEighteenJpegFilesOfDuSize) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  useEdition(true);
  const QString images = QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images");
  ScanImagesSummary brighton(m_capabilities);
  brighton.addFilesOrFolder({QUrl::fromLocalFile(images)},
                            FileExtensionHelper::dirNameFilter(Extension::JPG));
  QProcess du;
  // With -b du counts the bytes of the files rather than the disk blocks they occupy, and -c
  // appends a line with the total.
  QStringList arguments{"-b", "-c"};
  for (const QString& name : QDir(images).entryList({"*.JPG", "*.jpg"}, QDir::Files)) {
    arguments << QDir(images).filePath(name);
  }
  du.start(QStringLiteral("du"), arguments);
  ASSERT_TRUE(du.waitForFinished(10000));
  // Trimming removes the final newline; without it the last element would be empty and the total
  // would read as 0.
  const QStringList lines = QString::fromUtf8(du.readAllStandardOutput()).trimmed().split('\n');
  // A line of du is the size, a tab and the name, so the first field of the last line is the sum.
  const qint64 duBytes = lines.last().split('\t').first().toLongLong();
  EXPECT_EQ(brighton.numberOfImages(), 18);
  EXPECT_EQ(brighton.fileSizeBytes(), duBytes);
  EXPECT_EQ(brighton.imagesFileStatsString(),
            "File type: JPEG\nNumber of images: 18\nStorage size: " +
                helpers::formatDataSize(duBytes, 2));
  EXPECT_EQ(brighton.imagesImportFolders(), QFileInfo(images).canonicalFilePath());
}

}  // namespace
