/*
 * Checks what report pages share: margins and content box, titles, page numbers, footer lines and
 * the cutting of long text, as well as the room left for a picture above a table. Two tests ask a
 * section directly for its geometry. The others write a PDF with ReportWriter, leave the inner
 * scope to end the writer, and then compare word positions in points with the layout's px values,
 * so one px has to come out as one point on the page.
 */
#include "UiToolkit/reporting/ReportSection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "UiToolkit/qthelpers/Units.h"
#include "UiToolkit/reporting/ReportCustomSection.h"
#include "UiToolkit/reporting/ReportImageTableSection.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "UiToolkit/reporting/tests/Canvas.h"
#include "UiToolkit/reporting/tests/PdfReader.h"
#include "UiToolkit/reporting/tests/TestTheme.h"

namespace quarn::reporting {
namespace {

using qthelpers::pxToDots;
using testing::numberTable;
using testing::PdfWord;
using testing::pdfWords;
using testing::testTheme;
using testing::wordsOf;

// Letter pages are 612 points wide; Qt writes A4 as 595 x 842.
struct Paper {
  QPageSize::PageSizeId id;
  double widthPt;
  double heightPt;
  // In both rows this is 77 px less than the content width: 491 - 414 on A4 and 508 - 431 on
  // Letter.
  int titleWidthPx;
};
const Paper kPapers[] = {{QPageSize::A4, 595, 842, 414}, {QPageSize::Letter, 612, 792, 431}};

// The words of a page from the first whose text starts with `first`, up to the last one before
// a word starting with `end` (or the page's end).
QVector<PdfWord> wordsBetween(const QVector<PdfWord>& words, int page, const QString& first,
                              const QString& end) {
  // Relies on the words coming in reading order. The result is empty when no word on the page
  // starts with `first`, so callers check its size or emptiness before they use an element.
  QVector<PdfWord> result;
  bool inside = false;
  for (const PdfWord& word : words) {
    if (word.page != page) continue;
    if (!inside && word.text.startsWith(first)) inside = true;
    // Tested after the start check, so a first word that also starts with `end` gives an empty
    // result.
    if (inside && !end.isEmpty() && word.text.startsWith(end)) break;
    if (inside) result.append(word);
  }
  return result;
}

class ReportSectionTest : public ::testing::Test {
 protected:
  // Tests that loop over the papers write to this path again in each round, so a file has to be
  // read before the next writer starts.
  QString path() const { return m_dir.filePath(QStringLiteral("report.pdf")); }
  QTemporaryDir m_dir;
};

TEST(ReportSection, pageGeometryFollowsThePaperSize) {
  struct Case {
    QPageSize::PageSizeId id;
    QMargins margins;
    QRect content;
    int titleWidth;
  };
  // Corners are inclusive: on A4 52 to 542 is 491 px, which makes 595 with both side margins; on
  // Letter 52 to 559 is 508 px, which makes 612. For A3 the section gives zero margins, an empty
  // rectangle and a title width of 0.
  const Case cases[] = {
      {QPageSize::A4, {52, 52, 52, 52}, QRect(QPoint(52, 135), QPoint(542, 682)), 414},
      {QPageSize::Letter, {52, 42, 52, 42}, QRect(QPoint(52, 135), QPoint(559, 682)), 431},
      {QPageSize::A3, {0, 0, 0, 0}, QRect(QPoint(0, 0), QPoint(-1, -1)), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const ReportTheme theme = testTheme(c.id);
    ReportSection section(theme);
    EXPECT_EQ(section.marginsPx(), c.margins);
    EXPECT_EQ(section.contentRectPx(), c.content);
    EXPECT_EQ(section.titleItem()->relativeGeometryPx().size.width(), c.titleWidth);
    EXPECT_EQ(section.subtitleItem()->relativeGeometryPx().size.width(), c.titleWidth);
  }
}

TEST_F(ReportSectionTest, titlesStartAtTheMarginAndAreCutAfterTwoLines) {
  // Six repeats are too long for two lines on either paper, so both rounds reach the cut.
  const QString title = QString(QStringLiteral("Field survey of the northern parcels ")).repeated(6);
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.widthPt);
    {
      ReportWriter writer(testTheme(paper.id), path(), QString());
      writer.addMultipleTablePage(QStringLiteral("Short\ntitle"), QStringLiteral("Subtitle"), {});
      writer.addMultipleTablePage(title, QString(), {});
    }
    const auto words = pdfWords(path());
    // line feeds in a title are shown as spaces: one line
    const auto shortTitle = wordsBetween(words, 1, QStringLiteral("Short"), QStringLiteral("Subtitle"));
    ASSERT_EQ(shortTitle.size(), 2);
    EXPECT_NEAR(shortTitle[0].xMin, 52, 1.0);
    EXPECT_NEAR(shortTitle[1].yMin, shortTitle[0].yMin, 0.5);
    // the subtitle starts 5 px under the title
    const auto subtitle = wordsOf(words, 1, QStringLiteral("Subtitle"));
    ASSERT_EQ(subtitle.size(), 1);
    EXPECT_NEAR(subtitle[0].xMin, 52, 1.0);
    EXPECT_GT(subtitle[0].yMin, shortTitle[0].yMax);

    // The subtitle is empty on this page, so the page number "2" ends the title's words.
    const auto longTitle = wordsBetween(words, 2, QStringLiteral("Field"), QStringLiteral("2"));
    ASSERT_FALSE(longTitle.isEmpty());
    QVector<double> lineTops;
    for (const PdfWord& word : longTitle) {
      // On A4 the right limit is 52 + 414 + 1 = 467 pt, well left of the content's edge at 543.
      EXPECT_LE(word.xMax, 52 + paper.titleWidthPx + 1.0) << word.text.toStdString();
      // A word opens a new line when its top lies more than 1 pt below that of the last line;
      // smaller differences count as the same line.
      if (lineTops.isEmpty() || word.yMin > lineTops.last() + 1) lineTops.append(word.yMin);
    }
    EXPECT_EQ(lineTops.size(), 2);
    EXPECT_NEAR(longTitle.first().xMin, 52, 1.0);
    // the second line is shortened on both papers
    EXPECT_TRUE(longTitle.last().text.endsWith(QChar(0x2026))) << longTitle.last().text.toStdString();
  }
}

TEST_F(ReportSectionTest, pageNumbersEndAtTheRightMargin) {
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.widthPt);
    {
      ReportWriter writer(testTheme(paper.id), path(), QString());
      // Twelve pages bring the number to two digits, so the alignment is checked on more than a
      // single digit.
      for (int page = 0; page < 12; ++page) writer.addMultipleTablePage(QStringLiteral("t"), {}, {});
    }
    const auto twelve = wordsOf(pdfWords(path()), 12, QStringLiteral("12"));
    ASSERT_EQ(twelve.size(), 1);
    // The right edge is 595 - 52 = 543 pt on A4 and 612 - 52 = 560 pt on Letter.
    EXPECT_NEAR(twelve[0].xMax, paper.widthPt - 52, 1.5);
    // The bottom margins differ, so the number ends near 842 - 52 = 790 pt on A4 and 792 - 42 =
    // 750 pt on Letter.
    const double bottomMargin = paper.id == QPageSize::A4 ? 52 : 42;
    EXPECT_NEAR(twelve[0].yMax, paper.heightPt - bottomMargin, 3.0);
  }
}

TEST_F(ReportSectionTest, footerLinesStackFromThePageNumberLine) {
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.widthPt);
    {
      ReportWriter writer(testTheme(paper.id), path(), QString());
      writer.setProductAndVersionText(QStringLiteral("Productline 3.1"));
      writer.addMultipleTablePage(QStringLiteral("t"), {}, {});
      // Set between the two pages, the details appear on the second and leave the first as it was,
      // so one file holds both footers.
      writer.setUserContactDetails(
          QStringLiteral("Contactname\nContactstreet 1\nContactphone 555"));
      writer.addMultipleTablePage(QStringLiteral("t"), {}, {});
    }
    const auto words = pdfWords(path());
    // without contact details the product line is level with the page number
    const auto number = wordsOf(words, 1, QStringLiteral("1"));
    const auto product = wordsOf(words, 1, QStringLiteral("Productline"));
    ASSERT_EQ(number.size(), 1);
    ASSERT_EQ(product.size(), 1);
    EXPECT_NEAR(product[0].xMin, 52, 1.0);
    EXPECT_NEAR(product[0].yMax, number[0].yMax, 1.0);

    // with three lines of details the first is level with the page number, and the product
    // line is 5 px under the third
    const auto number2 = wordsOf(words, 2, QStringLiteral("2"));
    const auto first = wordsOf(words, 2, QStringLiteral("Contactname"));
    const auto third = wordsOf(words, 2, QStringLiteral("Contactphone"));
    const auto product2 = wordsOf(words, 2, QStringLiteral("Productline"));
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(third.size(), 1);
    ASSERT_EQ(product2.size(), 1);
    EXPECT_NEAR(first[0].xMin, 52, 1.0);
    EXPECT_NEAR(first[0].yMax, number2[0].yMax, 1.0);
    EXPECT_GT(third[0].yMin, first[0].yMax);
    EXPECT_NEAR(product2[0].yMin - third[0].yMax, 5, 2.0);
    // The footer grows downwards from the page number line into the bottom margin, so the limit
    // here is the edge of the paper and not the margin.
    EXPECT_LT(product2[0].yMax, paper.heightPt);
  }
}

TEST_F(ReportSectionTest, japaneseChineseAndKoreanTitlesUseTheNotoFonts) {
  const QString titles[] = {QStringLiteral("圃場調査報告"), QStringLiteral("农田调查报告"),
                            QStringLiteral("농지조사보고서")};
  {
    ReportWriter writer(testTheme(), path(), QString());
    // One page per title in array order, so page n holds titles[n - 1].
    for (const QString& title : titles) writer.addMultipleTablePage(title, QString(), {});
  }
  EXPECT_TRUE(testing::pdfFonts(path()).contains(QStringLiteral("NotoSansCJK")))
      << testing::pdfFonts(path()).toStdString();
  // NFKC on both sides folds such a radical into the ordinary character: U+2F65 becomes U+7530,
  // the second character of the second title.
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    // the embedded font maps some ideographs back to their compatibility radicals
    EXPECT_TRUE(testing::pdfText(path(), page)
                    .normalized(QString::NormalizationForm_KC)
                    .contains(titles[page - 1].normalized(QString::NormalizationForm_KC)));
  }
}

TEST_F(ReportSectionTest, anOverviewTextIsCutAt20LinesAndTheTableFollows20PxUnder) {
  // 120 repeats of 38 characters make 4560 characters, more than the 20 lines can hold.
  const QString text = QString(QStringLiteral("Every parcel was flown twice at noon. ")).repeated(120);
  {
    ReportWriter writer(testTheme(), path(), QString());
    writer.addOverviewPage(QStringLiteral("Overview"), text, numberTable(2), -1);
  }
  const auto words = pdfWords(path());
  // "Name" is the header of the table that follows, so the body stops in front of it.
  const auto body = wordsBetween(words, 1, QStringLiteral("Every"), QStringLiteral("Name"));
  QVector<double> lineBottoms;
  for (const PdfWord& word : body) {
    EXPECT_LE(word.xMax, 52 + 491 + 1.0);
    // Lines are told apart by their bottoms here, because the distance to the table is measured
    // from the last one.
    if (lineBottoms.isEmpty() || word.yMax > lineBottoms.last() + 1) lineBottoms.append(word.yMax);
  }
  EXPECT_EQ(lineBottoms.size(), 20);
  EXPECT_TRUE(body.last().text.endsWith(QChar(0x2026)));
  const auto header = wordsOf(words, 1, QStringLiteral("Name"));
  ASSERT_FALSE(header.isEmpty());
  // the header text sits 9 px (cell margin) into the table, 20 px under the text's box,
  // whose last line may be measured a line taller than drawn
  const double pitch = lineBottoms[19] - lineBottoms[18];
  // The header's top has to lie between 28 pt and 30 pt plus one line pitch below the last drawn
  // line.
  EXPECT_GE(header[0].yMin - lineBottoms.last(), 20 + 9 - 1.0);
  EXPECT_LE(header[0].yMin - lineBottoms.last(), 20 + 9 + pitch + 1.0);
}

TEST(ReportImageSingleTableSection, theOptimalImageLeavesRoomForTheTable) {
  testing::Canvas canvas(2480, 3508, 300);
  const ReportTheme theme = testTheme();
  ReportImageSingleTableSection section(theme);
  section.setTable(numberTable(3));
  // Measures the table first, because finalSizeDots() is read right after and its height goes into
  // the expected picture size.
  section.tableView()->computeFinalSize(canvas.painter(), 300);
  const int tableHeight = section.tableView()->finalSizeDots().height();
  // The picture may take the full 491 px width and, of the 548 px height, what the table and a 20
  // px gap leave.
  EXPECT_EQ(section.getOptimalImageSize(300, &canvas.painter()),
            QSize(pxToDots(491, 300), pxToDots(548, 300) - pxToDots(20, 300) - tableHeight));
}

}  // namespace
}  // namespace quarn::reporting
