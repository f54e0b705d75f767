#pragma once

// The looks of the report tests: Roboto with the Noto CJK families as fallbacks, as installed
// with the application's font packages.

#include <QColor>
#include <QFont>
#include <QPageSize>
#include <QSharedPointer>

#include "UiToolkit/reporting/ReportTableModel.h"
#include "UiToolkit/reporting/ReportTheme.h"

namespace quarn::reporting::testing {

inline ReportTheme testTheme(QPageSize::PageSizeId pageSize = QPageSize::A4) {
  const QStringList fallbacks = {QStringLiteral("Noto Sans CJK JP"),
                                 QStringLiteral("Noto Sans CJK SC"),
                                 QStringLiteral("Noto Sans CJK KR")};
  ReportTheme theme;
  theme.textTheme = {QFont::Normal, QStringLiteral("Roboto"), fallbacks, Qt::black, Qt::white};
  theme.headerTheme = {QFont::Bold, QStringLiteral("Roboto"), fallbacks, Qt::white,
                       QColor(40, 60, 90)};
  theme.pageSize = QPageSize(pageSize);
  return theme;
}

// rows x 2 cells: "Name <i>" and the number i as text.
inline QSharedPointer<ReportTableModel> numberTable(int rows, const QString& title = {}) {
  auto table = QSharedPointer<ReportTableModel>::create(title);
  table->setColumnHeaders({QStringLiteral("Name"), QStringLiteral("Value")});
  for (int i = 0; i < rows; ++i) table->addItem({QStringLiteral("Name %1").arg(i), QString::number(i)});
  return table;
}

inline QImage filledImage(int width, int height, const QColor& color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

}  // namespace quarn::reporting::testing
