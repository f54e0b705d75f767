#pragma once

// A table on a report page: a painted item that measures and prints a table
// model with the page's fonts and colours.

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSharedPointer>
#include <QVector>

#include <memory>

#include "UiToolkit/qthelpers/PaintedItem.h"
#include "UiToolkit/qthelpers/PaintedText.h"
#include "UiToolkit/reporting/ReportTableModel.h"

namespace quarn::reporting {

class ReportTablePrinter;

// Its box (px) is the room the table may take: the box width is the widest
// the table may grow. Every setting is in px and converted to dots at the
// painting resolution, except the grid width, which is in dots. Each size
// computation and each drawing sets up a fresh ReportTablePrinter on the
// page's painter. Without a model the view is empty; a model without rows is
// measured (title, header) but not drawn. The printer that measured the table
// paints it too when nothing changed in between (same painter, resolution,
// width, model and row count), so that a page measures its cells once.
class ReportTableView : public qthelpers::PaintedItem {
 public:
  ReportTableView(const qthelpers::PaintedTextTheme& textTheme,
                  const qthelpers::PaintedTextTheme& headerTheme);
  ~ReportTableView() override;
  ReportTableView(ReportTableView&&) noexcept;

  void draw(QPainter& painter, const QRect& containerDots, int dpi) const override;
  void computeFinalSize(QPainter& painter, int dpi) override;
  bool empty() const override { return m_table.isNull(); }

  void setTable(QSharedPointer<ReportTableModel> table);
  const QSharedPointer<ReportTableModel>& table() const { return m_table; }
  // Empty: the printer finds the widths from the content.
  void setFixedColumnWidthsPx(const QVector<int>& widthsPx);
  void setFixedRowHeightsPx(const QVector<int>& heightsPx);
  void setCellMarginsPx(const QMargins& marginsPx);
  void setTableGridVisible(bool visible);
  void setGridWidth(int widthDots);
  void setMaxTextLineCount(int lines);
  void setCellAlignment(Qt::Alignment alignment);

  // Hands every setting to the printer, converted to dots at dpi.
  void initializeTablePrinter(ReportTablePrinter& printer, int dpi) const;

 private:
  struct Measured {
    std::unique_ptr<ReportTablePrinter> printer;
    const QPainter* painter = nullptr;
    int dpi = 0;
    int widthPx = 0;
    const ReportTableModel* model = nullptr;
    int rows = 0;
  };
  bool matches(const Measured& measured, const QPainter& painter, int dpi) const;

  QColor m_textColor;
  QFont m_textFont;
  QFont m_headerFont;
  QColor m_headerColor;
  QColor m_headerBackgroundColor;
  QFont m_titleFont;
  QSharedPointer<ReportTableModel> m_table;
  QVector<int> m_fixedColumnWidthsPx;
  QVector<int> m_fixedRowHeightsPx;
  QMargins m_cellMarginsPx{9, 9, 9, 9};
  bool m_tableGridVisible = true;
  int m_maxTextLineCount = 6;
  Qt::Alignment m_cellAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  int m_gridWidth = 1;
  mutable Measured m_measured;
};

}  // namespace quarn::reporting
