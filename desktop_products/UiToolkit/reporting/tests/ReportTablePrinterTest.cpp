/*
 * Prints small report tables on test canvases with ReportTablePrinter and checks the outcome as
 * measured sizes, error texts and pixel colours. The usual path is to fill a ReportTableModel,
 * give it and the canvas painter to a printer, set widths and limits, then call getTableSize or
 * printTable and inspect the canvas image. Pixel tests of untitled tables that need exact rows
 * print at y = 1, because the table area starts one dot above the given corner. For wrapped text,
 * the picture is reduced to a profile of its ink and compared with the same text drawn directly by
 * QPainter.
 */
#include "UiToolkit/reporting/ReportTablePrinter.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <algorithm>
#include <functional>
#include <utility>

#include "UiToolkit/reporting/ReportTableModel.h"
#include "UiToolkit/reporting/tests/Canvas.h"

namespace quarn::reporting {
namespace {

using testing::Canvas;

// fromValue keeps the struct's own type in the variant, which sets such a cell apart from one that
// holds a plain QColor or QString.
QVariant colorWithText(const QColor& color, const QString& text) {
  return QVariant::fromValue(ReportTablePrinter::ColorWithText{color, text});
}

// The pixels of a new QImage are uninitialised, so the fill is needed before use. RGB32 has no
// alpha channel, which makes the picture opaque.
QImage filled(int width, int height, const QColor& color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// A printer on the canvas, 1000 dots wide, without margins or grid.
ReportTablePrinter plainPrinter(Canvas& canvas, const ReportTableModel& model) {
  // The printer is given the addresses of the painter and the model, so the canvas and the model
  // must outlive the returned printer.
  ReportTablePrinter printer(&canvas.painter());
  printer.setModel(&model);
  printer.setMaxTableWidth(1000);
  // Grid lines would count as ink and hide where the cell contents lie, so tests that look for ink
  // start without them.
  printer.setGridVisible(false);
  return printer;
}

// Each case breaks one setting and leaves the others good enough for the expected message to be
// the one reported. Where a case breaks two rules, the message shows which check comes first: a
// model without rows has no columns, so one header is a mismatch, and that is reported before the
// stretch total of 0.
TEST(ReportTablePrinter, everyConfigurationErrorHasItsMessage) {
  ReportTableModel twoColumns;
  twoColumns.addItem({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  ReportTableModel noRows;
  struct Case {
    const char* name;
    std::function<void(ReportTablePrinter&)> configure;
    const char* message;
  };
  const Case cases[] = {
      {"no model", [](ReportTablePrinter& p) { p.setMaxTableWidth(100); }, "No model"},
      {"stretch", [&](ReportTablePrinter& p) {
         p.setModel(&twoColumns);
         p.setColumnStretch({1, 1});
         p.setMaxTableWidth(100);
       }, "Different number of columns in model and in columnStretch."},
      {"headers", [&](ReportTablePrinter& p) {
         p.setModel(&twoColumns);
         p.setHeaders({QStringLiteral("one")});
         p.setMaxTableWidth(100);
       }, "Different number of columns in model and in headers."},
      {"width", [&](ReportTablePrinter& p) { p.setModel(&twoColumns); },
       "Table width must be larger than 0."},
      {"negative stretch", [&](ReportTablePrinter& p) {
         p.setModel(&twoColumns);
         // The 0 in column 1 passes and the -1 is reported as column 2, so columns are counted
         // from 0 and a single zero stretch is accepted as long as the total is above zero.
         p.setColumnStretch({1, 0, -1});
         p.setMaxTableWidth(100);
       }, "Column stretch must be positive (column: 2 stretch: -1)"},
      {"zero stretch", [&](ReportTablePrinter& p) {
         p.setModel(&twoColumns);
         p.setColumnStretch({0, 0, 0});
         p.setMaxTableWidth(100);
       }, "Total stretch must be larger than zero"},
      {"no rows, headers", [&](ReportTablePrinter& p) {
         p.setModel(&noRows);
         p.setHeaders({QStringLiteral("one")});
         p.setMaxTableWidth(100);
       }, "Different number of columns in model and in headers."},
      {"no rows", [&](ReportTablePrinter& p) {
         // Without rows and headers there is nothing to mismatch, so the check goes on to the
         // stretch total, which is 0 for zero columns.
         p.setModel(&noRows);
         p.setMaxTableWidth(100);
       }, "Total stretch must be larger than zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(200, 200, 300);
    ReportTablePrinter printer(&canvas.painter());
    EXPECT_EQ(printer.lastError(), QStringLiteral("No error"));
    c.configure(printer);
    // A configuration error must stop both measuring and printing. QSize(-1, -1) is the invalid
    // size, which callers can tell from a real one with isValid().
    EXPECT_EQ(printer.getTableSize(), QSize(-1, -1));
    EXPECT_FALSE(printer.printTable(300, QPoint(0, 0)));
    EXPECT_EQ(printer.lastError(), QString::fromLatin1(c.message));
  }
}

// A painter on which begin() was not called is inactive. The second half shows that lastError() is
// not reset by a later success, so its text says something about the latest call only if that call
// failed.
TEST(ReportTablePrinter, anInactivePainterIsAnErrorThatALaterSuccessKeeps) {
  ReportTableModel model;
  model.addItem({QStringLiteral("a")});
  QPainter idle;
  ReportTablePrinter inactive(&idle);
  inactive.setModel(&model);
  inactive.setMaxTableWidth(100);
  EXPECT_EQ(inactive.getTableSize(), QSize(-1, -1));
  EXPECT_EQ(inactive.lastError(), QStringLiteral("Painter not active."));

  Canvas canvas(200, 200, 300);
  ReportTablePrinter printer(&canvas.painter());
  printer.setModel(&model);
  // This call fails for want of a width and leaves the message that is still expected after the
  // successful call below.
  EXPECT_EQ(printer.getTableSize(), QSize(-1, -1));
  printer.setMaxTableWidth(100);
  EXPECT_TRUE(printer.getTableSize().isValid());
  EXPECT_EQ(printer.lastError(), QStringLiteral("Table width must be larger than 0."));
}

// The cells hold strings, so the printer has to judge from the text whether it is a number: "-4"
// and "3.5" count, "12 m" does not. The text samples contain spaces, since word wrapping needs a
// place to break.
TEST(ReportTablePrinter, numbersAreRightAlignedAndNeverWrapped) {
  struct Case {
    const char* text;
    bool number;
  };
  const Case cases[] = {{"12", true},         {"3.5", true},  {"-4", true},
                        {"12 m", false},      {"a b c", false}, {"1234567890123", true},
                        {"wrap wrap wrap", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Canvas canvas(1000, 200, 300);
    ReportTableModel model;
    model.addItem({QString::fromLatin1(c.text)});
    ReportTablePrinter printer = plainPrinter(canvas, model);
    printer.setFixedColumnWidths({1000});
    ASSERT_TRUE(printer.printTable(300, QPoint(0, 0)));
    const auto ink = Canvas::inkedColumns(canvas.image(), 0, 199);
    // A page without ink gives -1, which would pass the "less than 500" check below, so blank
    // output is ruled out first.
    ASSERT_GE(ink.first, 0);
    if (c.number) {
      EXPECT_GT(ink.first, 500);
    } else {
      EXPECT_LT(ink.second, 500);
    }

    // In a column narrower than the text, a number stays on one line and a text wraps.
    Canvas narrow(1000, 1000, 300);
    ReportTablePrinter tight = plainPrinter(narrow, model);
    // Measured while the table may still be 1000 dots wide, where the sample fits on one line. It
    // must be taken before the width is reduced.
    const int lineHeight = tight.getTableSize().height();
    // Two thirds of the text's advance is too narrow for one line: a text 90 dots wide gets 60.
    tight.setMaxTableWidth(QFontMetrics(narrow.painter().font()).horizontalAdvance(c.text) * 2 / 3);
    if (c.number) {
      EXPECT_EQ(tight.getTableSize().height(), lineHeight);
    } else {
      EXPECT_GT(tight.getTableSize().height(), lineHeight);
    }
  }
}

// The row limit cuts a tall body cell to exactly 40 dots, while a header with the same six lines
// keeps its full height.
TEST(ReportTablePrinter, bodyCellsAreClippedAtTheRowLimitAndHeaderCellsAreNot) {
  Canvas canvas(1000, 1000, 300);
  const QString tall = QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix");
  ReportTableModel body;
  body.addItem({tall});
  ReportTablePrinter bodyPrinter = plainPrinter(canvas, body);
  bodyPrinter.setMaxRowHeight(40);
  EXPECT_EQ(bodyPrinter.getTableSize().height(), 40);

  ReportTableModel headed;
  headed.setColumnHeaders({tall});
  headed.addItem({QStringLiteral("x")});
  ReportTablePrinter headerPrinter = plainPrinter(canvas, headed);
  headerPrinter.setHeaders(headed.columnHeaders());
  headerPrinter.setMaxRowHeight(40);
  // The body row takes at most 40 dots, so a total above 240 leaves more than 200 for the header,
  // five times the limit.
  EXPECT_GT(headerPrinter.getTableSize().height(), 40 + 5 * 40);
}

// When there are fewer sizes than columns or rows, the last one is used for the rest: {100, 50}
// over four columns gives 100 + 3 * 50 = 250, and {30, 20} over three rows gives 70. Surplus
// values are ignored: of {100, 50, 10, 5, 1} the first four add up to 165.
TEST(ReportTablePrinter, fixedSizesRepeatTheirLastValue) {
  struct Case {
    QVector<int> widths;
    QVector<int> heights;
    QSize expected;
  };
  const Case cases[] = {{{100}, {30}, {400, 90}},
                        {{100, 50}, {30, 20}, {250, 70}},
                        {{100, 50, 10, 5, 1}, {7, 8, 9, 10}, {165, 24}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.width());
    Canvas canvas(500, 500, 300);
    ReportTableModel model;
    for (int row = 0; row < 3; ++row) model.addItem({1, 2, 3, 4});
    ReportTablePrinter printer = plainPrinter(canvas, model);
    printer.setFixedColumnWidths(c.widths);
    printer.setFixedRowHeights(c.heights);
    EXPECT_EQ(printer.getTableSize(), c.expected);
  }
}

// Image pixels count as 1/72 inch, so at 144 dots per inch a 20 x 10 picture becomes 40 x 20 dots.
// A picture too large for the cell is scaled down with its proportions kept: 200 x 100 becomes 100
// x 50, and 100 x 400 becomes 25 x 100.
TEST(ReportTablePrinter, imagesAreFittedCentredAndRestOnTheCellBottom) {
  struct Case {
    QSize imagePx;
    int resolution;
    QRect drawn;  // inclusive corners in the 100 x 100 cell at the origin
  };
  // The cell's centre column is 49; a fitted image rests on the content bottom (row 99).
  const Case cases[] = {
      {{200, 100}, 72, QRect(QPoint(-1, 49), QPoint(98, 98))},   // twice as large: half size
      {{20, 10}, 144, QRect(QPoint(29, 79), QPoint(68, 98))},    // smaller: its size in dots
      {{100, 400}, 72, QRect(QPoint(37, -1), QPoint(61, 98))}};  // tall: fitted to the height
  for (const Case& c : cases) {
    SCOPED_TRACE(c.imagePx.width());
    Canvas canvas(100, 100, c.resolution);
    ReportTableModel model;
    model.addItem({filled(c.imagePx.width(), c.imagePx.height(), Qt::red)});
    ReportTablePrinter printer = plainPrinter(canvas, model);
    printer.setFixedColumnWidths({100});
    printer.setFixedRowHeights({100});
    // an untitled table starts a dot above its corner
    ASSERT_TRUE(printer.printTable(c.resolution, QPoint(0, 1)));
    const QImage page = canvas.image();
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        // the edges are blended; only the inside and the outside are sure
        if (c.drawn.adjusted(1, 1, -1, -1).contains(x, y)) {
          // ASSERT ends the test at the first wrong pixel; EXPECT could report thousands of them
          // for one misplaced picture.
          ASSERT_EQ(page.pixelColor(x, y), QColor(Qt::red)) << x << "," << y;
        } else if (!c.drawn.adjusted(-1, -1, 1, 1).contains(x, y)) {
          ASSERT_EQ(page.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        }
      }
    }
  }
}

// A cell holding a bare colour is filled inside its margins, while a colour with text becomes a
// square swatch followed by the text. With columns of 100 and 500 dots and margins of 10, the
// second cell's content starts at x = 110 and is 60 - 20 = 40 dots high.
TEST(ReportTablePrinter, colourCellsFillTheContentAndSwatchesLeadTheirText) {
  Canvas canvas(600, 200, 300);
  ReportTableModel model;
  model.addItem({QColor(Qt::blue), colorWithText(Qt::green, QStringLiteral("Healthy"))});
  ReportTablePrinter printer = plainPrinter(canvas, model);
  printer.setFixedColumnWidths({100, 500});
  printer.setFixedRowHeights({60});
  printer.setCellMargins(QMargins(10, 10, 10, 10));
  ASSERT_TRUE(printer.printTable(300, QPoint(0, 1)));
  const QImage page = canvas.image();
  // the colour cell: the content box 10..89 x 10..49, outlined in its own colour
  EXPECT_EQ(page.pixelColor(10, 10), QColor(Qt::blue));
  EXPECT_EQ(page.pixelColor(50, 30), QColor(Qt::blue));
  EXPECT_EQ(page.pixelColor(5, 30), QColor(Qt::white));
  EXPECT_EQ(page.pixelColor(95, 30), QColor(Qt::white));
  // the swatch: a square of the content height (40) from x = 110, rounded corners
  EXPECT_EQ(page.pixelColor(130, 30), QColor(Qt::green));
  // The swatch's top-left corner stays white because of the rounding, and x = 155 lies in the gap
  // between the swatch, which ends at 149, and the text, which starts at 170.
  EXPECT_EQ(page.pixelColor(110, 10), QColor(Qt::white));
  EXPECT_EQ(page.pixelColor(155, 30), QColor(Qt::white));
  // the text starts 1.5 swatch widths after the content's left edge
  const auto ink = Canvas::inkedColumns(page.copy(152, 0, 448, 200), 10, 49);
  ASSERT_GE(ink.first, 0);
  EXPECT_GE(ink.first + 152, 110 + 60);
  // The 20 dots of slack allow for the blank space a glyph may have before its first ink.
  EXPECT_LT(ink.first + 152, 110 + 60 + 20);
}

// With equal shares each of the two columns may use 500 dots and the long text wraps early. The
// optimal layout hands the width the short column does not need to the long one, so the table gets
// wider but lower.
TEST(ReportTablePrinter, theOptimalLayoutGivesSpareWidthToOverflowingColumns) {
  Canvas canvas(1000, 3000, 300);
  const QString shortText = QStringLiteral("Area");
  const QString longText = QStringLiteral(
      "A long description that needs far more than half of the table's width to fit on one "
      "line, and even more than the whole of it.");
  ReportTableModel model;
  model.addItem({shortText, longText});
  const int shortWidth = canvas.painter().boundingRect(QRect(0, 0, 1000, 1000), 0, shortText).width();

  ReportTablePrinter printer = plainPrinter(canvas, model);
  printer.setCellMargins(QMargins(10, 0, 10, 0));
  // Must be measured before findOptimalColumnLayout, which changes the column layout that later
  // calls of getTableSize use.
  const QSize even = printer.getTableSize();
  ASSERT_TRUE(printer.findOptimalColumnLayout());
  const QSize optimal = printer.getTableSize();
  // even shares: the long column wraps in 500 dots; after: in 1000 - short column
  EXPECT_LE(even.width() - (shortWidth + 20), 500);
  EXPECT_GT(optimal.width() - (shortWidth + 20), 500);
  EXPECT_LE(optimal.width(), 1000);
  EXPECT_LT(optimal.height(), even.height());
}

// The title's top and bottom margins count even without a title: 50 + 7 + 11 = 68 dots. Setting a
// title adds just the height of its text.
TEST(ReportTablePrinter, aTitleSitsAboveTheTableAndAnEmptyOneAddsOnlyItsMargins) {
  Canvas canvas(1000, 1000, 300);
  ReportTableModel model;
  model.addItem({QStringLiteral("x")});
  ReportTablePrinter printer = plainPrinter(canvas, model);
  printer.setFixedRowHeights({50});
  printer.setTitleMargins(QMargins(3, 7, 3, 11));
  EXPECT_EQ(printer.getTableSize().height(), 50 + 7 + 11);
  printer.setTableTitle(QStringLiteral("Statistics"));
  // The expected height comes from the same painter and uses wrapping flags. The side margins can
  // be left out here because a single short word stays on one line in either width.
  const int titleHeight = canvas.painter().boundingRect(QRect(0, 0, 1000, 3000),
                                                        Qt::AlignLeft | Qt::TextWordWrap,
                                                        QStringLiteral("Statistics")).height();
  EXPECT_EQ(printer.getTableSize().height(), 50 + 7 + 11 + titleHeight);
}

// The cells are empty, so any ink found comes from the grid. Two columns of 100 dots from x = 10
// put the inner line at x = 110, and the row of 100 dots from y = 9 puts the bottom line at y =
// 109.
TEST(ReportTablePrinter, theGridIsDrawnOnlyWhenVisible) {
  for (bool visible : {true, false}) {
    SCOPED_TRACE(visible);
    Canvas canvas(300, 300, 300);
    ReportTableModel model;
    model.addItem({QString(), QString()});
    ReportTablePrinter printer(&canvas.painter());
    printer.setModel(&model);
    printer.setMaxTableWidth(200);
    printer.setFixedColumnWidths({100});
    printer.setFixedRowHeights({100});
    printer.setGridVisible(visible);
    ASSERT_TRUE(printer.printTable(300, QPoint(10, 10)));
    const QImage page = canvas.image();
    // the grid runs along y0 = 9 (an empty title's area ends a dot above the corner)
    EXPECT_EQ(Canvas::inked(page, 110, 50), visible);
    EXPECT_EQ(Canvas::inked(page, 50, 109), visible);
    // The middle of a cell must stay blank in both runs, which rules out a grid drawn as filled
    // boxes.
    EXPECT_FALSE(Canvas::inked(page, 50, 50));
  }
}

// Both rows are 60 dots high, since the one fixed height repeats. The point at y = 5 therefore
// lies in the header row and the point at y = 80 in the body row, both in the second column, x
// 150..299.
TEST(ReportTablePrinter, headerCellsGetTheirBackground) {
  Canvas canvas(400, 400, 300);
  ReportTableModel model;
  model.setColumnHeaders({QStringLiteral("Name"), QStringLiteral("Value")});
  model.addItem({QStringLiteral("a"), 1});
  ReportTablePrinter printer = plainPrinter(canvas, model);
  printer.setHeaders(model.columnHeaders());
  printer.setHeaderBackgroundColor(Qt::yellow);
  printer.setFixedColumnWidths({150});
  printer.setFixedRowHeights({60});
  ASSERT_TRUE(printer.printTable(300, QPoint(0, 1)));
  const QImage page = canvas.image();
  EXPECT_EQ(page.pixelColor(290, 5), QColor(Qt::yellow));
  EXPECT_EQ(page.pixelColor(290, 80), QColor(Qt::white));
}

// Per row of pixels from the first inked one, the first and last inked column counted from the
// leftmost ink of the picture: where the lines of a text lie, and how long each is.
QVector<std::pair<int, int>> inkProfile(const QImage& image) {
  const QRgb white = QColor(Qt::white).rgb();
  QVector<std::pair<int, int>> rows;
  // Starts past the last column, so the first row with ink replaces it. A picture without ink
  // gives an empty profile.
  int left = image.width();
  for (int y = 0; y < image.height(); ++y) {
    // Reading pixels as QRgb requires an image with 32 bits per pixel.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] == white) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first >= 0) left = std::min(left, first);
    // Blank rows above the first ink are dropped, but those between lines are kept as {-1, -1}, so
    // a change in line spacing shows up as a different profile.
    if (first >= 0 || !rows.isEmpty()) rows.append({first, last});
  }
  while (!rows.isEmpty() && rows.last().first < 0) rows.removeLast();
  // Makes the columns relative to the leftmost ink: with left = 10, a row inked from 12 to 40
  // becomes {2, 30}. Blank rows keep their -1.
  for (auto& [first, last] : rows) {
    if (first < 0) continue;
    first -= left;
    last -= left;
  }
  return rows;
}

// Whether any ink lies outside `area`.
bool inkedOutside(const QImage& image, const QRect& area) {
  const QRgb white = QColor(Qt::white).rgb();
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // QRect::contains includes the border pixels, so ink on the very edge of the area still
      // counts as inside.
      if (line[x] != white && !area.contains(x, y)) return true;
    }
  }
  return false;
}

// A size in pixels gives the same glyphs whatever the resolution of the canvas, unlike one in
// points.
QFont italicPixelFont(int pixelSize) {
  QFont font;
  font.setPixelSize(pixelSize);
  font.setItalic(true);
  return font;
}

// A wrapped text in a body cell, a fixed-width column, a header cell or the title shows the lines
// it was measured in: all of the text, wrapped in the width its place offers, inside the size
// the printer measured. The widths are swept so that some line ends in a glyph that overhangs
// its advance: wrapped again in a width made of that advance, the line pushes its last word onto
// a line the cell clips away. A fixed-width column offers its fixed width, whatever its share;
// the title offers the table width less its margins.
TEST(ReportTablePrinter, wrappedTextsShowTheLinesTheyWereMeasuredIn) {
  // Many of the words end in "f", whose slanted form can reach past its advance, so that some
  // swept widths end a line in such a glyph.
  const QString text = QStringLiteral(
      "Staff of the fief of Wolf off the cliff; chief of staff, if tariff of turf is paid");
  const QMargins cellMargins(4, 3, 5, 2);
  enum class Place { BODY, FIXED_COLUMN, HEADER, TITLE };
  struct Case {
    const char* name;
    Place place;
    QFont font;
  };
  QFont bold;
  bold.setPixelSize(20);
  bold.setWeight(QFont::Bold);
  const Case cases[] = {{"body", Place::BODY, italicPixelFont(20)},
                        {"fixed-width column", Place::FIXED_COLUMN, italicPixelFont(20)},
                        {"header", Place::HEADER, italicPixelFont(20)},
                        {"header, bold", Place::HEADER, bold},
                        {"title", Place::TITLE, italicPixelFont(20)}};
  // Each case stops at its first failing width.
  const auto sweep = [&](const Case& c) {
    for (int width = 150; width <= 300; ++width) {
      SCOPED_TRACE(std::string(c.name) + ", width " + std::to_string(width));
      Canvas canvas(360, 600, 72);
      ReportTableModel model;
      // For the header and title cases the body cell stays empty, so the ink on the page comes
      // from the text under test alone.
      model.addItem({c.place == Place::BODY || c.place == Place::FIXED_COLUMN ? text : QString()});
      ReportTablePrinter printer(&canvas.painter());
      printer.setModel(&model);
      printer.setGridVisible(false);
      printer.setCellMargins(cellMargins);
      // The reference drawing has no line limit, so the printer must not cut the text to a number
      // of lines either.
      printer.setMaxTextLineCount(0);
      printer.setContentFont(c.font);
      printer.setHeaderFont(c.font);
      printer.setTitleFont(c.font);
      printer.setMaxTableWidth(width);
      // The width left for the text in a body cell: at width 150 it is 150 - 4 - 5 = 141.
      int offered = width - cellMargins.left() - cellMargins.right();
      switch (c.place) {
        case Place::BODY:
          break;
        case Place::FIXED_COLUMN:
          // The table may be twice as wide as the column, so a text wrapped by the table width and
          // not by the fixed width would give different lines.
          printer.setMaxTableWidth(2 * width);
          printer.setFixedColumnWidths({width});
          break;
        case Place::HEADER:
          printer.setHeaders({text});
          // Cell margins do not narrow a header text: it is wrapped in the full column width.
          offered = width;
          break;
        case Place::TITLE:
          printer.setTableTitle(text);
          printer.setTitleMargins(QMargins(20, 2, 20, 4));
          // The title's side margins of 20 each are taken off the table width: at width 150 the
          // text gets 110.
          offered = width - 40;
          break;
      }
      const QPoint topLeft(10, 10);
      const QSize size = printer.getTableSize();
      ASSERT_TRUE(printer.printTable(72, topLeft));
      const QImage printed = canvas.image();

      // Draws the text without the printer, in a box of the offered width and with the same font,
      // to get the line breaks the printed text must show.
      Canvas reference(360, 600, 72);
      reference.painter().setFont(c.font);
      reference.painter().setPen(Qt::black);
      reference.painter().drawText(QRect(10, 10, offered, 580), Qt::AlignLeft | Qt::TextWordWrap,
                                   text);
      // The profiles ignore where the text sits on the page, so differing margins do not matter; a
      // line lost, added or broken elsewhere does.
      ASSERT_EQ(inkProfile(printed), inkProfile(reference.image()));
      // The title's side margins do not enter the measured width: it keeps inside the table
      // width.
      const QSize bounds = c.place == Place::TITLE ? QSize(width, size.height()) : size;
      ASSERT_FALSE(inkedOutside(printed, QRect(topLeft, bounds)));
    }
  };
  // A failed ASSERT leaves only the lambda, so the remaining cases still run.
  for (const Case& c : cases) sweep(c);
}

}  // namespace
}  // namespace quarn::reporting
