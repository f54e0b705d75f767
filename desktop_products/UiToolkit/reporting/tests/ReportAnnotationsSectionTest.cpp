/*
 * Checks how annotation entries, each a picture with a caption, are laid out in a two-column table
 * and spread over report pages. The layout tests hand entries to a section, which takes what fits
 * on one page and returns the rest, and then read the table model: an entry fills a picture row
 * and the caption row under it, in column 0 or 2, with column 1 as the gap. The last two tests go
 * through ReportWriter and read the finished PDF once the writer's scope has closed.
 */
#include "UiToolkit/reporting/ReportAnnotationsSection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Common/utils/testing/LogCapture.h"
#include "UiToolkit/qthelpers/Units.h"
#include "UiToolkit/reporting/CompressedImage.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "UiToolkit/reporting/tests/Canvas.h"
#include "UiToolkit/reporting/tests/PdfReader.h"
#include "UiToolkit/reporting/tests/TestTheme.h"

namespace quarn::reporting {
namespace {

using qthelpers::pxToDots;
using testing::filledImage;
using testing::testTheme;

constexpr int kDpi = 300;

// The 60 x 40 picture is far smaller than a picture cell and has another shape, so the table sizes
// expected below follow from the paper and not from the picture.
ReportDualTableRow entry(const QString& caption, const QColor& color = Qt::blue) {
  return {filledImage(60, 40, color), caption, Qt::AlignLeft, Qt::TextWordWrap};
}

// Has neither picture nor caption. An entry with just a caption does not count as empty and is
// still placed.
const ReportDualTableRow kEmpty{};

// value<TextTableItem>() gives a default item when the cell holds another type, so asking for a
// caption in the wrong cell shows up as a text mismatch.
QString captionAt(const ReportTableModel& table, int row, int column) {
  return table.data(table.index(row, column)).value<TextTableItem>().text;
}

// Compares the type stored in the variant without unpacking it, so a cell that holds text or
// nothing gives false.
bool pictureAt(const ReportTableModel& table, int row, int column) {
  return table.data(table.index(row, column)).userType() == qMetaTypeId<CompressedImage>();
}

class AnnotationsSection : public ::testing::Test {
 protected:
  // A4 at 300 dpi, in dots. The Letter cases use the same canvas, because the expected sizes
  // follow the theme's paper.
  testing::Canvas m_page{2480, 3508, kDpi};
};

// Expected sizes are in px and converted to dots. On A4 two 251 px columns and the 12 px gap make
// 514 px; on Letter two of 260 px make 532 px.
TEST_F(AnnotationsSection, cellsFollowThePaperSize) {
  struct Case {
    QPageSize::PageSizeId id;
    QSize imagePx;
    int captionPx;
  };
  for (const Case& c : {Case{QPageSize::A4, {251, 228}, 99}, Case{QPageSize::Letter, {260, 215}, 93}}) {
    SCOPED_TRACE(c.id);
    const ReportTheme theme = testTheme(c.id);
    ReportAnnotationsSection section(theme, QStringLiteral("Title"), QStringLiteral("SubTitle"));
    EXPECT_EQ(section.getImageDimensionsPx(), c.imagePx);
    EXPECT_EQ(section.getOptimalImageSizeDots(kDpi),
              QSize(pxToDots(c.imagePx.width(), kDpi), pxToDots(c.imagePx.height(), kDpi)));
    // One entry already gives the full table width, because the blank right cell keeps its column.
    // The parts are converted to dots one by one and then added, so any rounding falls on the
    // parts and not on the sum.
    section.tryFitRowsIntoTable({entry(QStringLiteral("a"))}, kDpi, &m_page.painter());
    // picture row and caption row, then the table's 8 px title margin
    EXPECT_EQ(section.tableView()->finalSizeDots(),
              QSize(pxToDots(c.imagePx.width(), kDpi) * 2 + pxToDots(12, kDpi),
                    pxToDots(c.imagePx.height(), kDpi) + pxToDots(c.captionPx, kDpi) +
                        pxToDots(8, kDpi)));
  }
}

// A pair takes two rows, so the two pairs that fit give four rows and use up e0 to e3. The three
// entries returned start at e4.
TEST_F(AnnotationsSection, twoPairsFitOnAPageAndTheRestComesBack) {
  for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter}) {
    SCOPED_TRACE(id);
    const ReportTheme theme = testTheme(id);
    ReportAnnotationsSection section(theme, QStringLiteral("t"), QString());
    QVector<ReportDualTableRow> rows;
    for (int i = 0; i < 7; ++i) rows.append(entry(QStringLiteral("e%1").arg(i)));
    const auto rest = section.tryFitRowsIntoTable(rows, kDpi, &m_page.painter());
    EXPECT_EQ(section.table()->rowCount(), 4);
    ASSERT_EQ(rest.size(), 3);
    EXPECT_EQ(rest[0].text, QStringLiteral("e4"));
    // Row 3 is the caption row of the second pair and column 2 its right side.
    EXPECT_EQ(captionAt(*section.table(), 3, 2), QStringLiteral("e3"));
  }
}

// An empty entry ahead of a pair is skipped, while one that follows a left entry leaves the right
// side blank. So "a, empty, b, c" gives the pairs (a, blank) and (b, c), but "empty, a, b" gives
// the single pair (a, b).
TEST_F(AnnotationsSection, emptyEntriesPairAsTheyCome) {
  const ReportTheme theme = testTheme();
  struct Case {
    const char* name;
    QVector<ReportDualTableRow> rows;
    QStringList captions;  // left, right of each pair; "-" for a blank cell
  };
  const Case cases[] = {
      {"a, empty, b, c",
       {entry("a"), kEmpty, entry("b"), entry("c")},
       {"a", "-", "b", "c"}},
      {"empty, a, b", {kEmpty, entry("a"), entry("b")}, {"a", "b"}},
      {"a alone", {entry("a")}, {"a", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportAnnotationsSection section(theme, QStringLiteral("t"), QString());
    EXPECT_TRUE(section.tryFitRowsIntoTable(c.rows, kDpi, &m_page.painter()).isEmpty());
    const ReportTableModel& table = *section.table();
    ASSERT_EQ(table.rowCount(), c.captions.size());
    for (int i = 0; i < c.captions.size(); ++i) {
      // Integer division finds the pair: i = 3 gives picture row 3 / 2 * 2 = 2 and column 3 % 2 *
      // 2 = 2, with the caption one row further down.
      const int row = i / 2 * 2;
      const int column = i % 2 * 2;
      if (c.captions[i] == QLatin1String("-")) {
        EXPECT_EQ(table.data(table.index(row, column)).toString(), QString());
        EXPECT_EQ(table.data(table.index(row + 1, column)).toString(), QString());
      } else {
        EXPECT_TRUE(pictureAt(table, row, column));
        EXPECT_EQ(captionAt(table, row + 1, column), c.captions[i]);
      }
      EXPECT_EQ(table.data(table.index(row, 1)).toString(), QString());
    }
  }
}

TEST_F(AnnotationsSection, aCaptionWithoutPictureIsPlacedAndNoEntriesAddNothing) {
  const ReportTheme theme = testTheme();
  ReportAnnotationsSection section(theme, QStringLiteral("t"), QString());
  EXPECT_TRUE(section.tryFitRowsIntoTable({}, kDpi, &m_page.painter()).isEmpty());
  EXPECT_EQ(section.table()->rowCount(), 0);
  // Goes to the same section as the empty list above, which left zero rows, so the two rows
  // counted next come from this call.
  section.tryFitRowsIntoTable({{QImage(), QStringLiteral("only a caption")}}, kDpi,
                              &m_page.painter());
  ASSERT_EQ(section.table()->rowCount(), 2);
  EXPECT_FALSE(pictureAt(*section.table(), 0, 0));
  EXPECT_EQ(captionAt(*section.table(), 1, 0), QStringLiteral("only a caption"));
}

TEST(AnnotationPages, fiveEntriesMakeTwoPagesWithPicturesInTheirCells) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.pdf"));
  quarn::testing::LogCapture log;
  {
    ReportWriter writer(testTheme(), path, QString());
    const QSize picture = writer.getOptimalDualTableImageSize();
    EXPECT_EQ(picture, QSize(pxToDots(251, kDpi), pxToDots(228, kDpi)));
    QVector<ReportDualTableRow> rows;
    for (int i = 0; i < 5; ++i) {
      // Red marks the fifth entry, which lets the pixel check on page 2 tell it from the blue
      // ones.
      rows.append({filledImage(picture.width(), picture.height(), i == 4 ? Qt::red : Qt::blue),
                   QStringLiteral("Annotation%1").arg(i), Qt::AlignLeft, Qt::TextWordWrap});
    }
    writer.addAnnotationsPages(QStringLiteral("Annotations"), QStringLiteral("Field"), rows);
    EXPECT_EQ(writer.pageCount(), 2);
  }
  EXPECT_EQ(log.count(log::LogLevel::WARNING), 0u);
  QMap<int, int> imagesPerPage;
  // The blank cell on page 2 adds no image, so five entries give exactly five.
  for (const auto& image : testing::pdfImages(path)) ++imagesPerPage[image.page];
  EXPECT_EQ(imagesPerPage, (QMap<int, int>{{1, 4}, {2, 1}}));
  const auto words = testing::pdfWords(path);
  EXPECT_EQ(testing::wordsOf(words, 2, QStringLiteral("Annotations")).size(), 1);
  EXPECT_EQ(testing::wordsOf(words, 2, QStringLiteral("Field")).size(), 1);
  // The last entry fills the left picture cell of page 2 (52..302 x 143..370 pt); the right
  // cell stays blank.
  const QImage page = testing::pdfPage(path, 2);
  ASSERT_FALSE(page.isNull());
  // Points serve as pixel positions, which needs a page rendered at one pixel per point. The
  // samples lie near the cell centres, about half of 251 x 228 in from the corner; the right cell
  // starts at 52 + 251 + 12 = 315.
  const QColor left = page.pixelColor(52 + 125, 143 + 114);
  EXPECT_GT(left.red(), 240);
  EXPECT_LT(left.blue(), 15);
  EXPECT_EQ(page.pixelColor(315 + 125, 143 + 114), QColor(Qt::white));
  const auto caption = testing::wordsOf(words, 2, QStringLiteral("Annotation4"));
  ASSERT_EQ(caption.size(), 1);
  EXPECT_NEAR(caption[0].xMin, 52, 1.0);
  EXPECT_NEAR(caption[0].yMin, 143 + 228, 3.0);
}

// At four entries a page, ten entries split into 4, 4 and 2, and the title and subtitle are
// repeated on each of the three pages.
TEST(AnnotationPages, twoAndAHalfPagesOfEntriesMakeThreePagesUnderOneTitle) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.pdf"));
  {
    ReportWriter writer(testTheme(QPageSize::Letter), path, QString());
    QVector<ReportDualTableRow> rows;
    for (int i = 0; i < 10; ++i) rows.append(entry(QStringLiteral("e%1").arg(i)));
    writer.addAnnotationsPages(QStringLiteral("Annotations"), QStringLiteral("Field"), rows);
    // An empty list adds no page, not even one for its title, so the count stays at 3.
    writer.addAnnotationsPages(QStringLiteral("None"), QString(), {});
    EXPECT_EQ(writer.pageCount(), 3);
  }
  const auto words = testing::pdfWords(path);
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(testing::wordsOf(words, page, QStringLiteral("Annotations")).size(), 1);
    EXPECT_EQ(testing::wordsOf(words, page, QStringLiteral("Field")).size(), 1);
  }
  EXPECT_EQ(testing::wordsOf(words, 3, QStringLiteral("e8")).size(), 1);
  EXPECT_EQ(testing::wordsOf(words, 3, QStringLiteral("e9")).size(), 1);
}

}  // namespace
}  // namespace quarn::reporting
