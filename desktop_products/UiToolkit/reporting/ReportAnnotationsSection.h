#pragma once

// A page of annotation pictures, two per row, each with its caption under it.

#include <QImage>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QVector>

#include "UiToolkit/reporting/ReportSection.h"
#include "UiToolkit/reporting/ReportTableModel.h"
#include "UiToolkit/reporting/ReportTableView.h"

namespace quarn::reporting {

// One annotation entry. An entry without picture and caption is empty; it
// ends a row early.
struct ReportDualTableRow {
  QImage image;
  QString text;
  Qt::Alignment alignment = Qt::AlignLeft;
  Qt::TextFlag textFlags = Qt::TextWordWrap;

  bool isEmpty() const { return image.isNull() && text.isEmpty(); }
};

// A three-column table over the content box: entries in columns 0 and 2, a
// 12 px spacer between them; each pair of entries takes a picture row and a
// caption row. Pictures are held compressed in the table until painted.
class ReportAnnotationsSection : public ReportSection {
 public:
  ReportAnnotationsSection(const ReportTheme& theme, const QString& title,
                           const QString& subtitle);

  // Places pairs of entries from the front of rows while the table fits the
  // page and returns the entries not placed, in their order. An empty entry
  // in the left position is dropped.
  QVector<ReportDualTableRow> tryFitRowsIntoTable(const QVector<ReportDualTableRow>& rows,
                                                  int resolution, QPainter* painter);
  // For a pair that fits on no page: places the first pair alone, its rows
  // shrunk to the content box, and returns the entries after it.
  QVector<ReportDualTableRow> placeFirstRowScaledToFit(const QVector<ReportDualTableRow>& rows,
                                                       int resolution, QPainter* painter);

  // The size, in dots, in which annotation pictures should be made.
  QSize getOptimalImageSizeDots(int resolution) const;
  QSize getImageDimensionsPx() const;

  const QSharedPointer<ReportTableModel>& table() const { return m_table; }
  const QSharedPointer<ReportTableView>& tableView() const { return m_tableView; }

 private:
  int columnWidthPx() const;
  int imageRowHeightPx() const;
  int captionRowHeightPx() const;
  int fitLimitPx() const;
  void configureTable(int rowCount, int imageRowPx, int captionRowPx);
  void appendPair(const QVector<ReportDualTableRow>& rows, int first);

  QSharedPointer<ReportTableModel> m_table;
  QSharedPointer<ReportTableView> m_tableView;
};

}  // namespace quarn::reporting
