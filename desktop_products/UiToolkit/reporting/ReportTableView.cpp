/*
 * Measures and paints one table model inside the item's box, leaving the layout itself to a
 * ReportTablePrinter. computeFinalSize() sets up a printer on the page's painter, reports the
 * table's size and keeps that printer in m_measured; draw() reuses it when matches() agrees and
 * otherwise sets up a temporary one. Both go through initializeTablePrinter(), so measuring and
 * painting work with the same settings. The setters clear m_measured, because a kept printer still
 * holds the settings it was measured with; a new setter has to do the same.
 */
#include "UiToolkit/reporting/ReportTableView.h"

#include <QPainter>
#include <QPen>

#include <utility>

#include "UiToolkit/qthelpers/Units.h"
#include "UiToolkit/reporting/ReportTablePrinter.h"

namespace quarn::reporting {

namespace {

// The font of a painted text of the theme, whose substitutes are registered
// once for the whole process (under a lock: pages are painted on pool threads).
QFont themeFont(const qthelpers::PaintedTextTheme& theme, int pointSize) {
  return qthelpers::PaintedText::create(theme, pointSize)->font();
}

QVector<int> toDots(const QVector<int>& valuesPx, int dpi) {
  QVector<int> dots;
  dots.reserve(valuesPx.size());
  for (int px : valuesPx) dots.append(qthelpers::pxToDots(px, dpi));
  return dots;
}

}  // namespace

ReportTableView::ReportTableView(const qthelpers::PaintedTextTheme& textTheme,
                                 const qthelpers::PaintedTextTheme& headerTheme)
    : m_textColor(textTheme.color),
      m_textFont(themeFont(textTheme, 9)),
      m_headerFont(themeFont(headerTheme, 9)),
      m_headerColor(headerTheme.color),
      m_headerBackgroundColor(headerTheme.backgroundColor),
      m_titleFont(themeFont(textTheme, 13)) {}

// Defaulted here because the header only declares ReportTablePrinter, and destroying the
// unique_ptr in m_measured needs the complete type.
ReportTableView::~ReportTableView() = default;
ReportTableView::ReportTableView(ReportTableView&&) noexcept = default;

void ReportTableView::setTable(QSharedPointer<ReportTableModel> table) {
  m_table = std::move(table);
  // The kept printer was handed the old model as a raw pointer, so it must not outlast the change
  // of table.
  m_measured = {};
}

void ReportTableView::setFixedColumnWidthsPx(const QVector<int>& widthsPx) {
  m_fixedColumnWidthsPx = widthsPx;
  m_measured = {};
}

void ReportTableView::setFixedRowHeightsPx(const QVector<int>& heightsPx) {
  m_fixedRowHeightsPx = heightsPx;
  m_measured = {};
}

void ReportTableView::setCellMarginsPx(const QMargins& marginsPx) {
  m_cellMarginsPx = marginsPx;
  m_measured = {};
}

void ReportTableView::setTableGridVisible(bool visible) {
  m_tableGridVisible = visible;
  m_measured = {};
}

void ReportTableView::setGridWidth(int widthDots) {
  m_gridWidth = widthDots;
  m_measured = {};
}

void ReportTableView::setMaxTextLineCount(int lines) {
  m_maxTextLineCount = lines;
  m_measured = {};
}

void ReportTableView::setCellAlignment(Qt::Alignment alignment) {
  m_cellAlignment = alignment;
  m_measured = {};
}

// Compares what can change without a setter clearing m_measured, such as the painter, the
// resolution, the box width or the model's row count. The printer is tested first: it exists only
// after a measurement with a table, which keeps the m_table access at the end valid.
bool ReportTableView::matches(const Measured& measured, const QPainter& painter, int dpi) const {
  return measured.printer && measured.painter == &painter && measured.dpi == dpi &&
         measured.widthPx == relativeGeometryPx().size.width() && measured.model == m_table.data() &&
         measured.rows == m_table->rowCount();
}

void ReportTableView::initializeTablePrinter(ReportTablePrinter& printer, int dpi) const {
  printer.setContentFont(m_textFont);
  printer.setHeaderFont(m_headerFont);
  printer.setGridPen(QPen(QBrush(m_textColor), m_gridWidth, Qt::SolidLine, Qt::SquareCap,
                          Qt::BevelJoin));
  printer.setContentColor(m_textColor);
  printer.setHeaderColor(m_headerColor);
  printer.setHeaderBackgroundColor(m_headerBackgroundColor);
  printer.setCellMargins(qthelpers::pxToDots(m_cellMarginsPx, dpi));
  printer.setModel(m_table.data());
  printer.setHeaders(m_table ? m_table->columnHeaders() : QStringList());
  printer.setGridVisible(m_tableGridVisible);
  printer.setMaxTableWidth(qthelpers::pxToDots(relativeGeometryPx().size.width(), dpi));
  printer.setMaxTextLineCount(m_maxTextLineCount);
  printer.setStringCellAlignment(m_cellAlignment);
  printer.setTableTitle(m_table ? m_table->title() : QString());
  printer.setTitleFont(m_titleFont);
  printer.setTitleColor(m_textColor);
  printer.setTitleMargins(QMargins(0, 0, 0, qthelpers::pxToDots(8, dpi)));
  printer.setFixedColumnWidths(toDots(m_fixedColumnWidthsPx, dpi));
  printer.setFixedRowHeights(toDots(m_fixedRowHeightsPx, dpi));
  // Stays last, so that the search for column widths runs on a printer that already has its fonts,
  // margins, model and maximum width.
  if (m_fixedColumnWidthsPx.isEmpty()) printer.findOptimalColumnLayout();
}

void ReportTableView::computeFinalSize(QPainter& painter, int dpi) {
  // Cleared before the early return, so that a view without a table keeps no printer from an
  // earlier measurement.
  m_measured = {};
  if (!m_table) {
    setFinalSizeDots(QSize(-1, -1));
    return;
  }
  auto printer = std::make_unique<ReportTablePrinter>(&painter);
  initializeTablePrinter(*printer, dpi);
  setFinalSizeDots(printer->getTableSize());
  m_measured = {std::move(printer), &painter, dpi, relativeGeometryPx().size.width(),
                m_table.data(), m_table->rowCount()};
}

void ReportTableView::draw(QPainter& painter, const QRect& containerDots, int dpi) const {
  if (!m_table || m_table->rowCount() == 0) return;
  const QPoint topLeft = absoluteGeometryDots(containerDots, dpi).topLeft();
  if (matches(m_measured, painter, dpi)) {
    m_measured.printer->printTable(dpi, topLeft);
    return;
  }
  // Lives for this call only and is not stored in m_measured, so another draw under the same
  // conditions sets the table up again.
  ReportTablePrinter printer(&painter);
  initializeTablePrinter(printer, dpi);
  printer.printTable(dpi, topLeft);
}

}  // namespace quarn::reporting
