#pragma once

// Measuring and painting one report table on a painter.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QMetaType>
#include <QPen>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QAbstractItemModel;
class QPainter;
class QRect;
class QVariant;

namespace quarn::reporting {

// Lays out and paints a table model: an optional title, a header row and the
// body, with a grid. Every length is in dots of the painter's device, except
// the natural size of image cells, which is their pixel size. Made for one
// measurement or one drawing: configure, then getTableSize() or printTable().
// The geometry is computed on the first query after a geometry input changed
// and kept until the next change.
//
// Cells, recognised in this order when drawn: a string (numbers right-aligned
// and never wrapped, other texts with the string alignment, wrapped and cut to
// the line limit), a TextTableItem, anything convertible to QColor (a filled
// box), to QImage (fitted into the cell, centred, resting on its bottom), a
// ColorWithText or an ImageWithText; anything else is left blank.
//
// Configuration errors never throw: getTableSize() gives (-1, -1),
// printTable() false, and lastError() says why. The painter is not owned and
// must outlive the printer; one thread.
class ReportTablePrinter {
 public:
  struct ColorWithText {
    QColor color;
    QString text;
  };
  struct ImageWithText {
    QImage image;
    QString text;
  };

  // Takes grid pen, fonts and colours from the painter's current state.
  explicit ReportTablePrinter(QPainter* painter);

  // Also gives every column a stretch of 1 when no stretch is set yet.
  void setModel(const QAbstractItemModel* model);
  void setColumnStretch(const QVector<int>& stretch);
  void setHeaders(const QStringList& headers);
  void setCellMargins(const QMargins& margins);
  void setTitleMargins(const QMargins& margins);
  void setGridPen(const QPen& pen) { m_gridPen = pen; }
  void setHeaderFont(const QFont& font);
  void setContentFont(const QFont& font);
  void setTitleFont(const QFont& font);
  void setHeaderColor(const QColor& color) { m_headerColor = color; }
  void setHeaderBackgroundColor(const QColor& color) { m_headerBackgroundColor = color; }
  void setContentColor(const QColor& color) { m_contentColor = color; }
  void setTitleColor(const QColor& color) { m_titleColor = color; }
  void setMaxTableWidth(int widthDots);
  void setMaxRowHeight(int heightDots);
  void setTableTitle(const QString& title);
  // A list shorter than the columns (rows) repeats its last value.
  void setFixedColumnWidths(const QVector<int>& widthsDots);
  void setFixedRowHeights(const QVector<int>& heightsDots);
  void setGridVisible(bool visible) { m_gridVisible = visible; }
  void setMaxTextLineCount(int lines);
  void setStringCellAlignment(Qt::Alignment alignment);

  // Replaces the column stretch by widths from the content: columns whose
  // cells fit their share keep their natural width, and the width they leave
  // is shared among the others in proportion to their natural widths.
  bool findOptimalColumnLayout();

  // Title plus table, or (-1, -1) when the configuration is not valid.
  QSize getTableSize() const;
  // Paints title and table with their top-left corner at topLeft; resolution
  // (dots per inch) sizes image cells. False, painting nothing, on an invalid
  // configuration.
  bool printTable(int resolution, const QPoint& topLeft);

  // The message of the last failure, "No error" before any.
  QString lastError() const { return m_lastError; }

 private:
  bool isValidState() const;
  QVector<int> getMaxWidthPerColumn(int tableWidth) const;
  QVector<int> getMaxOptimalContentWidthPerColumn(int maxWidth) const;
  QVector<int> updateColumnStretchValues(const QVector<int>& share,
                                         const QVector<int>& natural) const;
  // With `lines`, a text cell's text as measured: shortened, and with a line
  // feed wherever it wrapped in maxWidth.
  QRect getContentBox(const QVariant& value, int maxWidth, QString* lines = nullptr) const;
  // The width a cell of column c is measured in, margins included: its share
  // of the table width, or its fixed width.
  int columnWidthOffered(const QVector<int>& share, int c) const;
  bool geometryUpdateOk() const;
  int cellTextFlags(const QString& text) const;
  QString elided(const QString& text, int width) const;
  void drawCell(const QVariant& value, const QString& lines, const QRect& content, int resolution);
  void markStale() { m_geometryStale = true; }

  QPainter* m_painter;
  const QAbstractItemModel* m_model = nullptr;
  QStringList m_headers;
  QPen m_gridPen;
  QVector<int> m_columnStretch;

  mutable QVector<QVector<QSize>> m_cellSizes;
  // The texts of the text cells (header row included) and of the title as
  // they were measured, their wrapped lines ended by line feeds: drawn
  // without wrapping, they keep those lines whatever rectangle they are drawn
  // in, so that no word moves to a line the cell clips away.
  mutable QVector<QVector<QString>> m_cellLines;
  mutable QString m_titleLines;
  mutable QSize m_titleSize;
  mutable QVector<int> m_rowHeights;
  mutable QVector<int> m_columnWidths;
  mutable QSize m_totalSize{-1, -1};
  mutable QSize m_tableSize{-1, -1};
  mutable bool m_geometryStale = false;
  mutable QString m_lastError = QStringLiteral("No error");

  QFont m_headerFont;
  QFont m_contentFont;
  QFont m_titleFont;
  QColor m_headerColor;
  QColor m_headerBackgroundColor;
  QColor m_contentColor;
  QColor m_titleColor;
  QMargins m_cellMargins;
  QMargins m_titleMargins;
  QString m_tableTitle;
  int m_maxRowHeight = 1000;
  int m_maxTableWidth = 0;
  int m_maxTextLineCount = 6;
  QVector<int> m_fixedColumnWidths;
  QVector<int> m_fixedRowHeights;
  bool m_gridVisible = true;
  Qt::Alignment m_stringCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace quarn::reporting

Q_DECLARE_METATYPE(quarn::reporting::ReportTablePrinter::ColorWithText)
Q_DECLARE_METATYPE(quarn::reporting::ReportTablePrinter::ImageWithText)
