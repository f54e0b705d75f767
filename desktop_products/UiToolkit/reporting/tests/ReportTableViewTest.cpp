/*
 * Checks that ReportTableView turns settings given in px into dots for the resolution at hand, and
 * that it measures and draws its table accordingly. A view is built with a box and a shared model,
 * gets its settings, and is then measured by computeFinalSize, whose result finalSizeDots returns;
 * draw comes after that. The expected numbers follow from 72 px to the inch, rounded to whole
 * dots: 30 px are 125 dots at 300 dpi.
 */
#include "UiToolkit/reporting/ReportTableView.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "UiToolkit/qthelpers/Units.h"
#include "UiToolkit/reporting/tests/Canvas.h"

namespace quarn::reporting {
namespace {

using qthelpers::pxToDots;
using testing::Canvas;

// Without a second argument the background is an invalid QColor, which stands for no colour at
// all.
qthelpers::PaintedTextTheme theme(const QColor& color, const QColor& background = QColor()) {
  return {QFont::Normal, QStringLiteral("Roboto"), {}, color, background};
}

ReportTableView makeView(QSharedPointer<ReportTableModel> table, int boxWidthPx) {
  ReportTableView view(theme(Qt::black), theme(Qt::white, Qt::darkBlue));
  view.setRelativeGeometry({qthelpers::Anchor::TopLeft, 0, 0, QSize(boxWidthPx, 500)});
  // The view shares the model with the caller, and the pointer may be null, as the test of a view
  // without a model needs.
  view.setTable(std::move(table));
  return view;
}

QSharedPointer<ReportTableModel> oneRow(const QList<QVariant>& row, const QString& title = {}) {
  auto model = QSharedPointer<ReportTableModel>::create(title);
  model->addItem(row);
  return model;
}

TEST(ReportTableView, theBoxWidthLimitsTheTable) {
  // The tiny canvas only lends a painter with the right resolution; nothing is drawn on it.
  Canvas canvas(10, 10, 300);
  const QString longText = QString(QStringLiteral("word ")).repeated(200);
  ReportTableView view = makeView(oneRow({longText, longText}), 491);
  view.computeFinalSize(canvas.painter(), 300);
  EXPECT_LE(view.finalSizeDots().width(), pxToDots(491, 300));
  EXPECT_GT(view.finalSizeDots().width(), pxToDots(491, 300) * 9 / 10);
}

TEST(ReportTableView, settingsInPxArriveInDots) {
  Canvas canvas(10, 10, 300);
  ReportTableView fixed = makeView(oneRow({1, 2, 3}), 491);
  // Two widths serve three columns, the last one repeating. Columns are converted one by one: 100
  // px give 417 dots and 50 px give 208, so two narrow columns make 416.
  fixed.setFixedColumnWidthsPx({100, 50});
  fixed.setFixedRowHeightsPx({30});
  fixed.computeFinalSize(canvas.painter(), 300);
  // an untitled table still has the 8 px (33 dots) under its title area
  EXPECT_EQ(fixed.finalSizeDots(), QSize(417 + 208 + 208, 125 + 33));

  // 9 px margins on each side of an empty cell: 38 dots each
  ReportTableView margins = makeView(oneRow({QString()}), 491);
  margins.computeFinalSize(canvas.painter(), 300);
  // Each margin is rounded by itself, from 37.5 up to 38, which makes 76; converting 18 px in one
  // go would give 75.
  EXPECT_EQ(margins.finalSizeDots().width(), 2 * 38);
}

// The untitled view gives the base height, and a title may add no more than the height of its own
// text.
TEST(ReportTableView, aTitleIsSetIn13PointWith8PxBelowIt) {
  Canvas canvas(10, 10, 300);
  ReportTableView untitled = makeView(oneRow({QStringLiteral("x")}), 491);
  untitled.setFixedRowHeightsPx({30});
  untitled.computeFinalSize(canvas.painter(), 300);
  EXPECT_EQ(untitled.finalSizeDots().height(), 125 + 33);

  ReportTableView titled = makeView(oneRow({QStringLiteral("x")}, QStringLiteral("Statistics")), 491);
  titled.setFixedRowHeightsPx({30});
  titled.computeFinalSize(canvas.painter(), 300);
  // Points scale with the painter's resolution, so the expected height has to be measured on the
  // same 300 dpi painter that the view used.
  QFont titleFont(QStringLiteral("Roboto"), 13);
  canvas.painter().setFont(titleFont);
  const int titleHeight = canvas.painter()
                              .boundingRect(QRect(0, 0, pxToDots(491, 300), 3000),
                                            Qt::AlignLeft | Qt::TextWordWrap,
                                            QStringLiteral("Statistics"))
                              .height();
  EXPECT_EQ(titled.finalSizeDots().height(), 125 + 33 + titleHeight);
}

// Unlike the px settings, a grid width of 2 means two dots at 150 dpi and also at 300 dpi.
TEST(ReportTableView, theGridWidthIsInDotsWhateverTheResolution) {
  for (int dpi : {150, 300}) {
    SCOPED_TRACE(dpi);
    Canvas canvas(400, 400, dpi);
    ReportTableView view = makeView(oneRow({QString()}), 50);
    view.setFixedColumnWidthsPx({50});
    view.setFixedRowHeightsPx({50});
    view.setGridWidth(2);
    // Replaces the geometry from makeView. The 10 px offset keeps the left grid line, and the
    // three dots before it, on the page.
    view.setRelativeGeometry({qthelpers::Anchor::TopLeft, 10, 10, QSize(50, 50)});
    view.computeFinalSize(canvas.painter(), dpi);
    view.draw(canvas.painter(), QRect(0, 0, 400, 400), dpi);
    const QImage page = canvas.image();
    // the left grid line, crossed half-way down the row
    const int x0 = pxToDots(10, dpi);
    const int y = x0 + pxToDots(40, dpi);
    int inkedColumns = 0;
    // Counts inked dots in a window of seven around the expected place, so the line may sit a dot
    // to either side but must be exactly two dots thick.
    for (int x = x0 - 3; x <= x0 + 3; ++x) inkedColumns += Canvas::inked(page, x, y) ? 1 : 0;
    EXPECT_EQ(inkedColumns, 2);
  }
}

// A view counts as empty when it has no model; a model without rows does not make it empty.
// Measuring must cope with both cases, and drawing the model without rows leaves the page blank,
// title included.
TEST(ReportTableView, aModelWithoutRowsIsMeasuredButNotDrawnAndNoModelIsEmpty) {
  Canvas canvas(600, 600, 300);
  auto headersOnly = QSharedPointer<ReportTableModel>::create(QStringLiteral("Title"));
  ReportTableView view = makeView(headersOnly, 100);
  EXPECT_FALSE(view.empty());
  view.computeFinalSize(canvas.painter(), 300);
  view.draw(canvas.painter(), QRect(0, 0, 600, 600), 300);
  const QImage page = canvas.image();
  EXPECT_EQ(Canvas::inkedColumns(page, 0, 599).first, -1);

  ReportTableView none = makeView({}, 100);
  EXPECT_TRUE(none.empty());
  none.computeFinalSize(canvas.painter(), 300);
  EXPECT_EQ(none.finalSizeDots(), QSize(-1, -1));
}

TEST(ReportTableView, rowsAddedAfterMeasuringAreDrawnToo) {
  auto table = oneRow({QStringLiteral("first")});
  // The order matters: the table is shared by both runs, and the second run adds a row to it for
  // good.
  for (bool grow : {false, true}) {
    SCOPED_TRACE(grow);
    Canvas canvas(800, 800, 300);
    ReportTableView view = makeView(table, 100);
    view.setFixedRowHeightsPx({20});
    view.computeFinalSize(canvas.painter(), 300);
    // Added between measuring and drawing, so draw has to take the rows from the model as it is
    // then and not from the measurement.
    if (grow) table->addItem({QStringLiteral("second")});
    view.draw(canvas.painter(), QRect(0, 0, 800, 800), 300);
    const QImage page = canvas.image();
    // rows of 83 dots from y = 32 (under the 33 dots of an untitled table's title area)
    EXPECT_EQ(Canvas::inkedColumns(page, 120, 190).first >= 0, grow);
  }
}

}  // namespace
}  // namespace quarn::reporting
