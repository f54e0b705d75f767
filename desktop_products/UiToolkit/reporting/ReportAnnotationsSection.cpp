/*
 * Lays out annotated pictures two side by side in a table, each pair taking a picture row and a
 * caption row below it. One way of filling it adds pairs while they fit, the other shrinks the row
 * heights until the first pair fits. Both set up the table, append, run the layout and return the
 * rows left over for the caller to place elsewhere.
 */
#include "UiToolkit/reporting/ReportAnnotationsSection.h"

#include <QPainter>

#include <algorithm>

#include "UiToolkit/qthelpers/Units.h"
#include "UiToolkit/reporting/CompressedImage.h"

namespace quarn::reporting {

namespace {

constexpr int kSpacerPx = 12;

// The picture is held compressed and turned back into a QImage through the registered converter. A
// null one becomes an empty text cell.
QVariant pictureCell(const QImage& image) {
  if (image.isNull()) return QString();
  return QVariant::fromValue(CompressedImage(image));
}

QVariant captionCell(const ReportDualTableRow& row) {
  return QVariant::fromValue(TextTableItem{row.text, row.alignment, row.textFlags});
}

}  // namespace

ReportAnnotationsSection::ReportAnnotationsSection(const ReportTheme& theme, const QString& title,
                                                   const QString& subtitle)
    : ReportSection(theme),
      m_table(QSharedPointer<ReportTableModel>::create(QString(), nullptr)),
      m_tableView(QSharedPointer<ReportTableView>::create(theme.textTheme, theme.headerTheme)) {
  setTitle(title);
  setSubtitle(subtitle);
  const QRect& body = contentRectPx();
  m_tableView->setRelativeGeometry(
      {qthelpers::Anchor::TopLeft, body.left(), body.top(), body.size()});
  m_tableView->setTable(m_table);
  m_tableView->setCellMarginsPx(QMargins(0, 0, 0, 0));
  m_tableView->setTableGridVisible(false);
  addItem(m_tableView);
}

int ReportAnnotationsSection::columnWidthPx() const {
  const QRect& body = contentRectPx();
  return (body.right() - body.left() + kSpacerPx + 1) / 2;
}

// With a column of 256 this gives 233 on A4 and 211 on other page sizes.
int ReportAnnotationsSection::imageRowHeightPx() const {
  const int base = theme().pageSize.id() == QPageSize::A4 ? columnWidthPx() : columnWidthPx() - 22;
  return base - 23;
}

int ReportAnnotationsSection::captionRowHeightPx() const {
  return static_cast<int>(imageRowHeightPx() / 2.3);
}

// QRect::bottom() is the last row inside the box, so a box with top 40 and height 700 gives 740.
int ReportAnnotationsSection::fitLimitPx() const { return contentRectPx().bottom() + 1; }

// A very narrow column would make the height negative, so both sides stop at zero.
QSize ReportAnnotationsSection::getImageDimensionsPx() const {
  return QSize(std::max(0, columnWidthPx()), std::max(0, imageRowHeightPx()));
}

QSize ReportAnnotationsSection::getOptimalImageSizeDots(int resolution) const {
  const QSize px = getImageDimensionsPx();
  return QSize(qthelpers::pxToDots(px.width(), resolution),
               qthelpers::pxToDots(px.height(), resolution));
}

void ReportAnnotationsSection::configureTable(int rowCount, int imageRowPx, int captionRowPx) {
  const int width = columnWidthPx();
  m_tableView->setFixedColumnWidthsPx({width, kSpacerPx, width});
  QVector<int> heights;
  // The extra pair covers an odd count: 5 rows need 3 pairs. An even count gets one pair of
  // heights more than it uses.
  for (int pair = 0; pair < rowCount / 2 + 1; ++pair) heights << imageRowPx << captionRowPx;
  m_tableView->setFixedRowHeightsPx(heights);
  m_tableView->setMaxTextLineCount(8);
  m_tableView->setCellAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Adds exactly two table rows, which tryFitRowsIntoTable relies on when it takes a pair back.
// Without a partner the right cells are empty texts.
void ReportAnnotationsSection::appendPair(const QVector<ReportDualTableRow>& rows, int first) {
  const int second = first + 1;
  const bool partner = second < rows.size();
  m_table->addItem({pictureCell(rows[first].image), QString(),
                    partner ? pictureCell(rows[second].image) : QVariant(QString())});
  m_table->addItem({captionCell(rows[first]), QString(),
                    partner ? captionCell(rows[second]) : QVariant(QString())});
}

QVector<ReportDualTableRow> ReportAnnotationsSection::tryFitRowsIntoTable(
    const QVector<ReportDualTableRow>& rows, int resolution, QPainter* painter) {
  configureTable(rows.size(), imageRowHeightPx(), captionRowHeightPx());
  layout(QRect(), resolution, painter);
  const int limit = fitLimitPx();
  QVector<ReportDualTableRow> rest;
  if (rows.isEmpty()) return rest;
  int heightPx = 0;
  int i = 0;
  while (i < rows.size()) {
    // Once a pair has overflowed, the height stays above the limit, so later pairs go straight to
    // the rest and the order is kept.
    if (heightPx < limit) {
      // Skips a single row, so the next one becomes the left of a pair: an empty row followed by
      // two filled ones pairs those two.
      if (rows[i].isEmpty()) {
        ++i;
        continue;
      }
      appendPair(rows, i);
      layout(QRect(), resolution, painter);
      heightPx = qthelpers::dotsToPx(m_tableView->finalSizeDots().height(), resolution);
      if (heightPx > limit) {
        m_table->removeLastItem();
        m_table->removeLastItem();
        rest.append(rows[i]);
        if (i + 1 < rows.size()) rest.append(rows[i + 1]);
      }
    } else {
      rest.append(rows[i]);
      if (i + 1 < rows.size()) rest.append(rows[i + 1]);
    }
    i += 2;
  }
  return rest;
}

QVector<ReportDualTableRow> ReportAnnotationsSection::placeFirstRowScaledToFit(
    const QVector<ReportDualTableRow>& rows, int resolution, QPainter* painter) {
  int first = 0;
  while (first < rows.size() && rows[first].isEmpty()) ++first;
  if (first >= rows.size()) return {};
  // The two rows share what the content box leaves under the table's title area.
  const int titleAreaPx = 8;
  const int availablePx = std::max(2, fitLimitPx() - contentRectPx().top() - titleAreaPx);
  const int image = imageRowHeightPx();
  const int caption = captionRowHeightPx();
  // Never enlarges. With 250 available and rows of 233 and 101 the scale is about 0.75, giving 174
  // and 75; rounding down keeps the sum within the space.
  const double scale = std::min(1.0, static_cast<double>(availablePx) / std::max(1, image + caption));
  configureTable(2, std::max(1, static_cast<int>(image * scale)),
                 std::max(1, static_cast<int>(caption * scale)));
  appendPair(rows, first);
  layout(QRect(), resolution, painter);
  // Empty when the pair was the last or had no partner, as mid accepts a start past the end.
  return rows.mid(first + 2);
}

}  // namespace quarn::reporting
