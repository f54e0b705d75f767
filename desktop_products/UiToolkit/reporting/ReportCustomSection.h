#pragma once

// A page of texts and tables stacked down the content box (overview pages,
// pages of several tables).

#include <QSharedPointer>
#include <QString>
#include <QVector>

#include "UiToolkit/reporting/ReportSection.h"
#include "UiToolkit/reporting/ReportTableModel.h"
#include "UiToolkit/reporting/ReportTableView.h"

namespace quarn::reporting {

// Texts and tables in the order added, each 20 px under the previous one and
// as wide as the content box; a stack taller than the box runs past it.
class ReportCustomSection : public ReportSection {
 public:
  explicit ReportCustomSection(const ReportTheme& theme);

  // 11 pt, wrapped, at most 20 lines (the last one elided).
  void addText(const QString& text);
  // At most `linesPerCell` text lines in each cell, the last one elided; a
  // null table adds an empty item, which is skipped.
  void addTable(QSharedPointer<ReportTableModel> table, int linesPerCell = 1);

  void doLayout(const QRect& containerDots, int dpi, QPainter* painter) override;

  const QVector<QSharedPointer<qthelpers::PaintedItem>>& contentItems() const {
    return m_contentItems;
  }

 private:
  QVector<QSharedPointer<qthelpers::PaintedItem>> m_contentItems;
};

}  // namespace quarn::reporting
