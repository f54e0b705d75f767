/*
 * Writes whole PDF reports with ReportWriter into a temporary folder and reads the files back to
 * check pages, words and pictures. Pages are first added and wait in the writer; render paints
 * those not yet painted, and finish, or the destructor, completes the file. That is why many tests
 * keep the writer in an inner block and open the PDF after it. Others cover discarding, files that
 * cannot be created, bad input and use on a pool thread.
 */
#include "UiToolkit/reporting/ReportWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>

#include "Common/utils/testing/LogCapture.h"
#include "UiToolkit/reporting/tests/GeometryPrinters.h"
#include "UiToolkit/reporting/tests/PdfReader.h"
#include "UiToolkit/reporting/tests/TestTheme.h"

namespace quarn::reporting {
namespace {

using testing::filledImage;
using testing::numberTable;
using testing::pdfInfo;
using testing::pdfWords;
using testing::testTheme;
using testing::wordsOf;

// Each test gets its own folder, which QTemporaryDir deletes with its contents at the end, so
// tests can share the default file name without meeting each other's reports.
class ReportWriterTest : public ::testing::Test {
 protected:
  QString path(const QString& name = QStringLiteral("report.pdf")) const {
    return m_dir.filePath(name);
  }
  QTemporaryDir m_dir;
};

TEST_F(ReportWriterTest, pagesHaveThePaperSizeAndTheCreatorWhenGiven) {
  struct Case {
    QPageSize::PageSizeId size;
    const char* creator;
    int pages;
    const char* pageSize;
  };
  // Qt 5.15 writes the page box in whole points (595.276 x 841.89 for A4 becomes 595 x 842)
  const Case cases[] = {{QPageSize::A4, "Velmora Quillon 3.1", 3, "595 x 842 pts (A4)"},
                        {QPageSize::Letter, "", 1, "612 x 792 pts (letter)"}};
  // Both cases write to the same path, so the second one also replaces an existing report.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageSize);
    {
      ReportWriter writer(testTheme(c.size), path(), QString::fromLatin1(c.creator));
      ASSERT_TRUE(writer.isOpen());
      for (int page = 0; page < c.pages; ++page) {
        writer.addMultipleTablePage(QStringLiteral("Page %1").arg(page), QString(),
                                    {numberTable(3)});
      }
      // The count covers pages that have been added but not yet painted.
      EXPECT_EQ(writer.pageCount(), c.pages);
      EXPECT_TRUE(writer.finish());
    }
    const auto info = pdfInfo(path());
    EXPECT_EQ(info.value(QStringLiteral("Pages")).toInt(), c.pages);
    EXPECT_EQ(info.value(QStringLiteral("Page size")), QString::fromLatin1(c.pageSize));
    EXPECT_EQ(info.value(QStringLiteral("Creator")), QString::fromLatin1(c.creator));
  }
}

// Calling render twice and then destroying the writer must give three pages in the file: the
// second render paints just the third page, and the destructor paints none again.
TEST_F(ReportWriterTest, pagesAreNumberedInOrderAndPaintedOnce) {
  {
    ReportWriter writer(testTheme(), path(), QString());
    writer.addMultipleTablePage(QStringLiteral("First"), QString(), {});
    writer.addMultipleTablePage(QStringLiteral("Second"), QString(), {});
    writer.render();
    writer.addMultipleTablePage(QStringLiteral("Third"), QString(), {});
    writer.render();
    // destruction finishes the report without painting the pages again
  }
  EXPECT_EQ(pdfInfo(path()).value(QStringLiteral("Pages")).toInt(), 3);
  const auto words = pdfWords(path());
  const char* titles[] = {"First", "Second", "Third"};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(wordsOf(words, page, QString::fromLatin1(titles[page - 1])).size(), 1);
    // The pages have no tables, so the page number is the one place where this digit can appear.
    EXPECT_EQ(wordsOf(words, page, QString::number(page)).size(), 1);
  }
}

// The keys keep the numbers their pages had when added. After the overview goes in at position 0,
// "layer-a" is still reported as 1 although it is printed on page 2, so a caller that inserts a
// page in front has to allow for the shift. A page with an empty key gets no entry.
TEST_F(ReportWriterTest, anOverviewInsertedFirstLeavesThePageKeysAsRecorded) {
  {
    ReportWriter writer(testTheme(), path(), QString());
    const QImage map = filledImage(200, 100, Qt::darkGreen);
    writer.addImageLayerPage(PageDesign::SingleColumn, QStringLiteral("Orthomosaic"), QString(),
                             map, QImage(), QString(), {}, {}, numberTable(2),
                             QStringLiteral("layer-a"));
    writer.addImageSingleTablePage(QStringLiteral("Elevation"), QString(), QStringLiteral("DSM"),
                                   map, numberTable(2), QStringLiteral("layer-b"));
    writer.addImageSingleTablePage(QStringLiteral("Unkeyed"), QString(), QString(), map,
                                   numberTable(2), QString());
    writer.addOverviewPage(QStringLiteral("Overview"), QStringLiteral("Summary"), numberTable(2),
                           0);
    EXPECT_EQ(writer.pageCount(), 4);
    EXPECT_EQ(writer.pageNumberByKey(),
              (QMap<QString, int>{{QStringLiteral("layer-a"), 1}, {QStringLiteral("layer-b"), 2}}));
  }
  const auto words = pdfWords(path());
  EXPECT_EQ(wordsOf(words, 1, QStringLiteral("Overview")).size(), 1);
  EXPECT_EQ(wordsOf(words, 2, QStringLiteral("Orthomosaic")).size(), 1);
  EXPECT_EQ(wordsOf(words, 3, QStringLiteral("Elevation")).size(), 1);
}

// Position 0 is no longer free once two pages are painted. The overview goes to the first place
// still open, as page 3, ahead of the waiting "Third", and one warning is logged.
TEST_F(ReportWriterTest, anOverviewCannotGoBeforePagesAlreadyPainted) {
  quarn::testing::LogCapture log;
  {
    ReportWriter writer(testTheme(), path(), QString());
    writer.addMultipleTablePage(QStringLiteral("First"), QString(), {});
    writer.addMultipleTablePage(QStringLiteral("Second"), QString(), {});
    writer.render();
    writer.addMultipleTablePage(QStringLiteral("Third"), QString(), {});
    writer.addOverviewPage(QStringLiteral("Overview"), QString(), {}, 0);
  }
  const auto words = pdfWords(path());
  EXPECT_EQ(wordsOf(words, 2, QStringLiteral("Second")).size(), 1);
  EXPECT_EQ(wordsOf(words, 3, QStringLiteral("Overview")).size(), 1);
  EXPECT_EQ(wordsOf(words, 4, QStringLiteral("Third")).size(), 1);
  EXPECT_EQ(log.count(log::LogLevel::WARNING, "before pages already painted"), 1u);
}

// QImage shares its pixels between copies, and isDetached() is true only when no other copy
// exists. A page that kept a plain copy of a picture would therefore make these checks fail.
TEST_F(ReportWriterTest, pagesWaitingToBePaintedHoldNoPicturePixels) {
  ReportWriter writer(testTheme(), path(), QString());
  const QImage map = filledImage(1000, 900, Qt::darkGreen);
  const QImage legend = filledImage(400, 120, Qt::red);
  const QImage annotation = filledImage(300, 200, Qt::blue);
  writer.addImageLayerPage(PageDesign::SingleColumn, QStringLiteral("Map"), QString(), map, legend,
                           QStringLiteral("Legend"), {}, {}, numberTable(2), QString());
  writer.addImageSingleTablePage(QStringLiteral("Photo"), QString(), QString(), map, {}, QString());
  // The temporary row list holds copies of the picture too, but it is gone when the statement
  // ends, so it does not disturb the checks below.
  writer.addAnnotationsPages(QStringLiteral("Annotations"), QString(),
                             {{annotation, QStringLiteral("a")}, {annotation, QStringLiteral("b")}});
  // no page shares the pixels: they are kept compressed until painted
  EXPECT_TRUE(map.isDetached());
  EXPECT_TRUE(legend.isDetached());
  EXPECT_TRUE(annotation.isDetached());
  // Comes after the checks, since they are about pages still waiting to be painted.
  EXPECT_TRUE(writer.finish());
}

TEST_F(ReportWriterTest, aKeyGivenTwiceNamesTheLaterPage) {
  ReportWriter writer(testTheme(), path(), QString());
  const QImage map = filledImage(20, 10, Qt::darkGreen);
  writer.addImageSingleTablePage(QStringLiteral("a"), QString(), QString(), map, {},
                                 QStringLiteral("key"));
  writer.addImageSingleTablePage(QStringLiteral("b"), QString(), QString(), map, {},
                                 QStringLiteral("key"));
  EXPECT_EQ(writer.pageNumberByKey().value(QStringLiteral("key")), 2);
  // The key map is all this test needs, so the report is dropped and not written.
  writer.discard();
}

// The logo belongs to a page from the moment the page is added. The first page is still unpainted
// when the logo is set, yet it must stay without one.
TEST_F(ReportWriterTest, aLogoSetLateShowsFromTheNextPage) {
  {
    ReportWriter writer(testTheme(), path(), QString());
    writer.addMultipleTablePage(QStringLiteral("Before"), QString(), {numberTable(2)});
    writer.setLogoIcon(filledImage(67, 53, Qt::red));
    writer.addMultipleTablePage(QStringLiteral("After"), QString(), {numberTable(2)});
    writer.addMultipleTablePage(QStringLiteral("Also"), QString(), {numberTable(2)});
  }
  QVector<int> pagesWithImages;
  for (const auto& image : testing::pdfImages(path())) pagesWithImages.append(image.page);
  // the same logo on two pages is embedded once, and drawn on both
  const QImage first = testing::pdfPage(path(), 1);
  const QImage second = testing::pdfPage(path(), 2);
  ASSERT_FALSE(second.isNull());
  // the logo's box: 67 x 53 pt at the top-right margin
  const QPoint logo(595 - 52 - 30, 52 + 25);
  // Allows a small deviation in each channel, so the colour need not survive the PDF and its
  // rendering exactly.
  const auto isRed = [](const QColor& c) { return c.red() > 240 && c.green() < 15 && c.blue() < 15; };
  EXPECT_EQ(first.pixelColor(logo), QColor(Qt::white));
  EXPECT_TRUE(isRed(second.pixelColor(logo)));
  EXPECT_TRUE(isRed(testing::pdfPage(path(), 3).pixelColor(logo)));
  // The tables bring no pictures of their own, so the entries come from the logo: one for each
  // page that shows it, and none for page 1.
  EXPECT_EQ(pagesWithImages, (QVector<int>{2, 3}));
}

// A writer that could not create its file stays usable: pages can be added and rendered without
// effect, size queries return invalid sizes, and finish reports false.
TEST_F(ReportWriterTest, aFileThatCannotBeCreatedIsReportedAndNothingIsWritten) {
  // A plain file stands where the path needs a folder, so the report cannot be created there,
  // whatever the user's permissions.
  QFile blocker(path(QStringLiteral("not-a-folder")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString target = path(QStringLiteral("not-a-folder/report.pdf"));
  quarn::testing::LogCapture log;
  {
    ReportWriter writer(testTheme(), target, QStringLiteral("creator"));
    EXPECT_FALSE(writer.isOpen());
    writer.addMultipleTablePage(QStringLiteral("t"), QString(), {numberTable(2)});
    writer.addAnnotationsPages(QStringLiteral("t"), QString(),
                               {{filledImage(10, 10, Qt::red), QStringLiteral("a")}});
    // Starts as a valid size, so the check below proves that the call itself set it to an invalid
    // one.
    QSize optimal(1, 1);
    writer.getOptimalImagePageDesign(QSize(100, 100), QImage(), QString(), {}, {}, {}, optimal);
    EXPECT_FALSE(optimal.isValid());
    EXPECT_FALSE(writer.getOptimalSingleTableImageSize(numberTable(2)).isValid());
    writer.render();
    EXPECT_FALSE(writer.finish());
    EXPECT_FALSE(writer.isCompleted());
  }
  EXPECT_FALSE(QFile::exists(target));
  // The failure is logged once, not again by the later calls or the destructor.
  EXPECT_EQ(log.count(log::LogLevel::ERROR, "Export: cannot create the report file"), 1u);
}

// Even after pages were painted, discarding must leave the old file's bytes alone, and finish can
// no longer succeed.
TEST_F(ReportWriterTest, aDiscardedReportLeavesAnEarlierFileAsItWas) {
  QFile earlier(path());
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier report");
  earlier.close();
  {
    ReportWriter writer(testTheme(), path(), QString());
    ASSERT_TRUE(writer.isOpen());
    writer.addMultipleTablePage(QStringLiteral("t"), QString(), {numberTable(2)});
    writer.render();
    writer.discard();
    EXPECT_FALSE(writer.finish());
  }
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), QByteArray("earlier report"));
  // Checked after the writer is destroyed: no working file may remain listed beside the earlier
  // report.
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
}

// Null tables, tables without rows, odd positions, an unbreakable word of 5000 letters and null
// pictures must each still give one page, four in all.
TEST_F(ReportWriterTest, badInputGivesADefinedReport) {
  quarn::testing::LogCapture log;
  {
    ReportWriter writer(testTheme(), path(), QString());
    writer.addOverviewPage(QStringLiteral("Null table"), QString(), {}, -1);
    writer.addOverviewPage(QStringLiteral("No rows"), QString(),
                           QSharedPointer<ReportTableModel>::create(), 99);
    const QString word = QString(QLatin1Char('w')).repeated(5000);
    auto longCell = QSharedPointer<ReportTableModel>::create(word);
    longCell->setColumnHeaders({word, QStringLiteral("b")});
    longCell->addItem({word, QStringLiteral("1")});
    writer.addOverviewPage(QStringLiteral("Long word"), word, longCell, -7);
    writer.addImageLayerPage(PageDesign::DoubleColumn, QStringLiteral("Empty picture"),
                             QString(), QImage(), QImage(), QString(), {}, {}, {}, QString());
    QSize optimal;
    // For an empty picture the layout choice falls back to a single column.
    EXPECT_EQ(writer.getOptimalImagePageDesign(QSize(0, 0), QImage(), QString(), {}, {}, {},
                                               optimal),
              PageDesign::SingleColumn);
    EXPECT_EQ(writer.pageCount(), 4);
    EXPECT_TRUE(writer.finish());
    // Once the report is finished, further pages are ignored and the count stays at 4.
    writer.addOverviewPage(QStringLiteral("Too late"), QString(), {}, -1);
    EXPECT_EQ(writer.pageCount(), 4);
  }
  EXPECT_EQ(pdfInfo(path()).value(QStringLiteral("Pages")).toInt(), 4);
  const auto words = pdfWords(path());
  // "No rows" was placed at 99, which is cut back to the end and gives the one warning. It is
  // still page 2 after a page was added at -7, so a negative position puts a page behind the
  // others, not in front.
  EXPECT_EQ(wordsOf(words, 2, QStringLiteral("No")).size(), 1);
  EXPECT_EQ(log.count(log::LogLevel::WARNING, "past the last page"), 1u);
}

// On A5 the annotation layout is too large, which is logged three times, yet the five annotations
// still end after three pages. Paging must move on past rows that do not fit; trying the same row
// on page after page would not end.
TEST_F(ReportWriterTest, otherPaperSizesGiveAFileWhoseAnnotationPagesEnd) {
  quarn::testing::LogCapture log;
  {
    ReportWriter writer(testTheme(QPageSize::A5), path(), QString());
    QVector<ReportDualTableRow> rows;
    for (int i = 0; i < 5; ++i) rows.append({filledImage(40, 30, Qt::blue), QStringLiteral("a")});
    writer.addAnnotationsPages(QStringLiteral("Annotations"), QString(), rows);
    writer.addMultipleTablePage(QStringLiteral("Tables"), QString(), {numberTable(3)});
    EXPECT_EQ(writer.pageCount(), 3 + 1);
    EXPECT_TRUE(writer.finish());
  }
  EXPECT_EQ(pdfInfo(path()).value(QStringLiteral("Pages")).toInt(), 4);
  EXPECT_EQ(log.count(log::LogLevel::WARNING, "does not fit on a page"), 3u);
}

// The writer is created, used and destroyed on the pool thread, and just the bool comes back.
TEST_F(ReportWriterTest, aReportIsWrittenOnAPoolThreadWithoutWarnings) {
  // the test's Qt warning check fails on QPixmap or QIcon used off the GUI thread
  const QString target = path();
  // The path is copied into the lambda, so the worker thread does not touch the fixture.
  QFuture<bool> done = QtConcurrent::run([target] {
    ReportWriter writer(testTheme(), target, QStringLiteral("creator"));
    writer.setLogoIcon(filledImage(67, 53, Qt::red));
    writer.addImageSingleTablePage(QStringLiteral("Map"), QString(), QStringLiteral("caption"),
                                   filledImage(300, 200, Qt::green), numberTable(3), QString());
    writer.addAnnotationsPages(QStringLiteral("Annotations"), QString(),
                               {{filledImage(40, 30, Qt::blue), QStringLiteral("a")}});
    return writer.finish();
  });
  // The file may be read only after the task has ended, because the writer completes it there.
  done.waitForFinished();
  EXPECT_TRUE(done.result());
  EXPECT_EQ(pdfInfo(target).value(QStringLiteral("Pages")).toInt(), 2);
}

}  // namespace
}  // namespace quarn::reporting
