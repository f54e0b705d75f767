/*
 * Checks where an image layer page puts its map, data table and legend block in the two page
 * designs, and how the better design is chosen. The layout tests fill a section, run the layout on
 * a canvas and then read the items: places and boxes are in px, final sizes in dots. One design
 * runs the map across the page with the rest below it, the other puts the map left and the rest
 * right. The last test takes a measured map size through ReportWriter and looks for it in the PDF.
 */
#include "UiToolkit/reporting/ReportImageLayerSection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "UiToolkit/qthelpers/Units.h"
#include "UiToolkit/reporting/ReportWriter.h"
#include "UiToolkit/reporting/tests/Canvas.h"
#include "UiToolkit/reporting/tests/PdfReader.h"
#include "UiToolkit/reporting/tests/TestTheme.h"

namespace quarn::reporting {
namespace {

using qthelpers::dotsToPx;
using testing::filledImage;
using testing::numberTable;
using testing::testTheme;

constexpr int kDpi = 300;

// An A4 page at 300 dpi to lay sections out on.
class ImageLayerLayout : public ::testing::Test {
 protected:
  // With legend set, the section gets the whole legend block: picture with header, settings and
  // statistics. Without it the section is not a single band layer page, which changes the width
  // the table gets in the single-column design.
  void fill(ReportImageLayerSection& section, const QSize& map, bool legend) {
    section.setTitle(QStringLiteral("NDVI"));
    section.setMainImage(filledImage(map.width(), map.height(), Qt::darkGreen));
    if (legend) {
      section.setLegendImageAndHeader(filledImage(400, 120, Qt::red), QStringLiteral("Legend"));
      section.setVisualizationSettings(numberTable(3));
      section.setStatisticsTable(numberTable(4));
    }
    section.setTable(numberTable(5));
  }
  // Has to run before a test reads places or heights. The painter's window passes the whole canvas
  // as the page, in dots that match kDpi.
  void layOut(ReportImageLayerSection& section) {
    section.layout(m_page.painter().window(), kDpi, &m_page.painter());
  }
  // Gives the height the item really takes, converted to px. For the map this can be less than the
  // height in relativeGeometryPx(), which is the box it was offered.
  int heightPx(const qthelpers::PaintedItem& item) const {
    return dotsToPx(item.finalSizeDots().height(), kDpi);
  }

  const ReportTheme m_theme = testTheme();
  testing::Canvas m_page{2480, 3508, kDpi};
};

// The two points are inclusive corners: 52 to 290 is 239 px wide, and 12 px stay free before 303.
// On Letter the columns are 248 px wide with the same gap. On both papers 142 to 689 is 548 px
// high.
TEST_F(ImageLayerLayout, columnsSplitTheContentBox) {
  const ReportTheme letter = testTheme(QPageSize::Letter);
  const ReportImageLayerSection a4(m_theme, PageDesign::SingleColumn);
  const ReportImageLayerSection us(letter, PageDesign::SingleColumn);
  EXPECT_EQ(a4.leftColumnPx(), QRect(QPoint(52, 142), QPoint(290, 689)));
  EXPECT_EQ(a4.rightColumnPx(), QRect(QPoint(303, 142), QPoint(541, 689)));
  EXPECT_EQ(us.leftColumnPx(), QRect(QPoint(52, 142), QPoint(299, 689)));
  EXPECT_EQ(us.rightColumnPx(), QRect(QPoint(312, 142), QPoint(559, 689)));
}

TEST_F(ImageLayerLayout, singleColumnPutsTableAndLegendSideBySideUnderTheMap) {
  ReportImageLayerSection section(m_theme, PageDesign::SingleColumn);
  fill(section, QSize(3000, 1000), true);
  layOut(section);
  const auto image = section.mainImageItem()->relativeGeometryPx();
  const int block = section.getSingleBandLayerInfoHeightPx(kDpi);
  const int table = heightPx(*section.tableView());
  EXPECT_EQ(image.x, 52);
  EXPECT_EQ(image.y, 135);
  EXPECT_EQ(image.size.width(), 491);
  // The map is offered what the 548 px leave after a 20 px gap and the taller of the table and the
  // legend block, which stand side by side under it.
  EXPECT_EQ(image.size.height(), 548 - std::max(table, block) - 20);
  // The items below hang from the drawn map and not from its box: at 491 px wide a 3:1 map is at
  // most about 164 px high, and the table moves up to it.
  const int underImage = 135 + heightPx(*section.mainImageItem()) + 20;
  const auto tablePlace = section.tableView()->relativeGeometryPx();
  EXPECT_EQ(tablePlace.x, 52);
  EXPECT_EQ(tablePlace.y, underImage);
  // With a legend beside it the table keeps to the left column, and the legend block starts at the
  // right column's edge, 303.
  EXPECT_EQ(tablePlace.size.width(), 239);
  const auto header = section.legendHeaderItem()->relativeGeometryPx();
  EXPECT_EQ(header.x, 303);
  EXPECT_EQ(header.y, underImage);
  // header, picture, settings and statistics stacked with gaps of 2, 16 and 16 px
  EXPECT_EQ(section.legendImageItem()->relativeGeometryPx().y,
            underImage + heightPx(*section.legendHeaderItem()) + 2);
  EXPECT_EQ(section.statisticsView()->relativeGeometryPx().y,
            section.visualizationSettingsView()->relativeGeometryPx().y +
                heightPx(*section.visualizationSettingsView()) + 16);
}

// The map's box is the whole left column, with nothing taken off for the table or the legend,
// because those stack in the right one: the table at the top, the legend header 15 px under it.
TEST_F(ImageLayerLayout, doubleColumnPutsTheMapLeftAndTheTableRight) {
  ReportImageLayerSection section(m_theme, PageDesign::DoubleColumn);
  fill(section, QSize(1000, 3000), true);
  layOut(section);
  const auto image = section.mainImageItem()->relativeGeometryPx();
  EXPECT_EQ(QRect(image.x, image.y, image.size.width(), image.size.height()),
            QRect(52, 142, 239, 548));
  const auto table = section.tableView()->relativeGeometryPx();
  EXPECT_EQ(QPoint(table.x, table.y), QPoint(303, 142));
  EXPECT_EQ(section.legendHeaderItem()->relativeGeometryPx().y,
            142 + heightPx(*section.tableView()) + 15);
  EXPECT_EQ(section.legendHeaderItem()->relativeGeometryPx().x, 303);
}

// In one column the table widens from 239 to the full 491 px when no legend stands beside it. In
// two columns it stays in the right column at 239 px.
TEST_F(ImageLayerLayout, withoutALegendTheTableTakesTheFreeWidth) {
  struct Case {
    PageDesign design;
    // A y of -1 marks a place that depends on the drawn height of the map and is worked out in the
    // loop.
    QPoint place;
    int width;
  };
  for (const Case& c : {Case{PageDesign::SingleColumn, {52, -1}, 491},
                        Case{PageDesign::DoubleColumn, {303, 142}, 239}}) {
    SCOPED_TRACE(static_cast<int>(c.design));
    ReportImageLayerSection section(m_theme, c.design);
    fill(section, QSize(2000, 1000), false);
    EXPECT_FALSE(section.isSingleBandLayerPage());
    layOut(section);
    const auto table = section.tableView()->relativeGeometryPx();
    const int expectedY =
        c.place.y() >= 0 ? c.place.y() : 135 + heightPx(*section.mainImageItem()) + 20;
    EXPECT_EQ(QPoint(table.x, table.y), QPoint(c.place.x(), expectedY));
    EXPECT_EQ(table.size.width(), c.width);
  }
}

// Lays the same content out in both designs and compares the resulting map widths with the choice
// of getOptimalPageDesign(). At a width of 400 the heights run from 80 to 2398, from a 5:1 strip
// to a map about six times as high as wide.
TEST_F(ImageLayerLayout, theDesignShowingTheWiderMapWinsAndATieKeepsOneColumn) {
  for (int height = 80; height <= 2400; height += 61) {
    SCOPED_TRACE(height);
    const QSize map(400, height);
    // Indexed by the enum's value, so SingleColumn has to be 0 and DoubleColumn 1.
    int widths[2];
    for (PageDesign design : {PageDesign::SingleColumn, PageDesign::DoubleColumn}) {
      ReportImageLayerSection section(m_theme, design);
      fill(section, map, true);
      layOut(section);
      // Takes the drawn width, which for a tall map is narrower than its box.
      widths[static_cast<int>(design)] = section.mainImageItem()->finalSizeDots().width();
    }
    ReportImageLayerSection section(m_theme, PageDesign::SingleColumn);
    fill(section, map, true);
    QSize box;
    const PageDesign best = section.getOptimalPageDesign(kDpi, &m_page.painter(), box);
    EXPECT_EQ(best, widths[0] < widths[1] ? PageDesign::DoubleColumn : PageDesign::SingleColumn);
    // the design and the aspect setting are restored
    EXPECT_EQ(section.pageDesign(), PageDesign::SingleColumn);
    EXPECT_TRUE(section.mainImageItem()->keepAspectRatio());
  }
  // The section starts in the design that loses, so the answer cannot simply be its current
  // setting, and that setting is still in place after the call.
  ReportImageLayerSection wide(m_theme, PageDesign::DoubleColumn);
  fill(wide, QSize(3000, 1000), true);
  QSize box;
  EXPECT_EQ(wide.getOptimalPageDesign(kDpi, &m_page.painter(), box), PageDesign::SingleColumn);
  EXPECT_EQ(wide.pageDesign(), PageDesign::DoubleColumn);
  ReportImageLayerSection tall(m_theme, PageDesign::SingleColumn);
  // In the 548 px high column a 1:6 map is about 91 px wide. In one column the table and legend
  // take part of that height, so it comes out narrower.
  fill(tall, QSize(500, 3000), true);
  EXPECT_EQ(tall.getOptimalPageDesign(kDpi, &m_page.painter(), box), PageDesign::DoubleColumn);
  // equal widths: no picture at all
  ReportImageLayerSection none(m_theme, PageDesign::DoubleColumn);
  EXPECT_EQ(none.getOptimalPageDesign(kDpi, &m_page.painter(), box), PageDesign::SingleColumn);
}

TEST_F(ImageLayerLayout, aCaptionSitsUnderTheMapInBothDesigns) {
  for (PageDesign design : {PageDesign::SingleColumn, PageDesign::DoubleColumn}) {
    SCOPED_TRACE(static_cast<int>(design));
    ReportImageLayerSection section(m_theme, design);
    fill(section, QSize(1000, 1000), false);
    section.setMainImageSubtitle(QStringLiteral("Captured with a 20 MP camera"));
    layOut(section);
    const auto image = section.mainImageItem()->relativeGeometryPx();
    const auto caption = section.mainImageSubtitleItem()->relativeGeometryPx();
    EXPECT_EQ(caption.x, image.x);
    // The caption follows the drawn map at 5 px, but its width is that of the map's box.
    EXPECT_EQ(caption.y, image.y + heightPx(*section.mainImageItem()) + 5);
    EXPECT_EQ(caption.size.width(), design == PageDesign::SingleColumn ? 491 : 239);
  }
}

// The picture decides: when it is null, the header text passed in the same call is dropped and the
// section no longer counts as a single band layer page.
TEST_F(ImageLayerLayout, aNullLegendClearsTheHeader) {
  ReportImageLayerSection section(m_theme, PageDesign::SingleColumn);
  section.setLegendImageAndHeader(filledImage(10, 10, Qt::red), QStringLiteral("Legend"));
  EXPECT_TRUE(section.isSingleBandLayerPage());
  EXPECT_EQ(section.legendHeaderItem()->text(), QStringLiteral("Legend"));
  section.setLegendImageAndHeader(QImage(), QStringLiteral("Legend"));
  EXPECT_FALSE(section.isSingleBandLayerPage());
  EXPECT_TRUE(section.legendHeaderItem()->text().isEmpty());
}

// Measuring uses the same legend and tables as painting, because the box depends on the room they
// leave. The painted map has exactly the pixels of the box, so finding that size at 300 ppi shows
// it was drawn unscaled.
TEST(ImageLayerPages, theMeasuredBoxIsTheBoxPainted) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.pdf"));
  QVector<QSize> boxes;
  {
    ReportWriter writer(testTheme(), path, QString());
    for (const QSize& map : {QSize(3000, 1500), QSize(800, 2400)}) {
      const QImage legend = filledImage(400, 120, Qt::red);
      QSize box;
      const PageDesign design = writer.getOptimalImagePageDesign(
          map, legend, QStringLiteral("Legend"), numberTable(3), numberTable(4), numberTable(5),
          box);
      // The 2:1 map gets one column and the 1:3 map gets two.
      EXPECT_EQ(design, map.width() > map.height() ? PageDesign::SingleColumn
                                                   : PageDesign::DoubleColumn);
      boxes.append(box);
      writer.addImageLayerPage(design, QStringLiteral("Layer"), QString(),
                               filledImage(box.width(), box.height(), Qt::darkGreen), legend,
                               QStringLiteral("Legend"), numberTable(3), numberTable(4),
                               numberTable(5), QString());
    }
  }
  const auto images = testing::pdfImages(path);
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    bool found = false;
    for (const auto& image : images) {
      // The legend picture can be among the page's images, so the map is picked out by its pixel
      // size. Pages count from 1, boxes from 0.
      if (image.page != page || QSize(image.width, image.height) != boxes[page - 1]) continue;
      found = true;
      // drawn one dot per pixel
      EXPECT_EQ(image.xPpi, 300);
      EXPECT_EQ(image.yPpi, 300);
    }
    // Without the flag a page lacking such an image would pass, because the checks in the loop
    // would not run.
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace quarn::reporting
