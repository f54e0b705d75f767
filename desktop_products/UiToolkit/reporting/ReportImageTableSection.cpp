/*
 * Sets up the picture, caption and table shared by the pages built on them, and places the three
 * for the single-table page. The base class only creates, styles and registers the items, so a
 * subclass has to give them their geometry. The single-table page assigns boxes once in its
 * constructor and at layout moves caption and table under the measured picture.
 */
#include "UiToolkit/reporting/ReportImageTableSection.h"

#include <QPainter>
#include <QtMath>

#include "UiToolkit/qthelpers/Units.h"

namespace quarn::reporting {

namespace {
constexpr int kCaptionGapPx = 5;
constexpr int kTableGapPx = 20;
}  // namespace

ReportImageTableSection::ReportImageTableSection(const ReportTheme& theme)
    : ReportSection(theme),
      m_mainImageItem(QSharedPointer<qthelpers::PaintedImage>::create()),
      m_mainImageSubtitleItem(makeText(9)),
      m_tableView(QSharedPointer<ReportTableView>::create(theme.textTheme, theme.headerTheme)) {
  m_mainImageItem->setKeepAspectRatio(true);
  m_mainImageSubtitleItem->setMaxAllowedLines(1);
  m_mainImageSubtitleItem->setElideText(true);
  m_mainImageSubtitleItem->setFlags(Qt::AlignLeft);
  m_tableView->setGridWidth(2);
  // Items are drawn in the order added, so the picture comes before the caption and the table.
  addItem(m_mainImageItem);
  addItem(m_mainImageSubtitleItem);
  addItem(m_tableView);
}

void ReportImageTableSection::setMainImage(const QImage& image) {
  setPicture(m_mainImageItem, image);
}

void ReportImageTableSection::setMainImageSubtitle(const QString& subtitle) {
  m_mainImageSubtitleItem->setText(subtitle);
}

void ReportImageTableSection::setTable(QSharedPointer<ReportTableModel> table) {
  m_tableView->setTable(std::move(table));
}

ReportImageSingleTableSection::ReportImageSingleTableSection(const ReportTheme& theme)
    : ReportImageTableSection(theme) {
  const QRect& content = contentRectPx();
  m_mainImageItem->setRelativeGeometry(
      {qthelpers::Anchor::TopLeft, content.left(), content.top(), content.size()});
  // The caption's box is half the content box each way: on A4, with 491 x 548 px, it is 246 x 274
  // px.
  m_mainImageSubtitleItem->setRelativeGeometry(
      {qthelpers::Anchor::TopRight, content.left(), content.top(),
       QSize(qRound(content.width() / 2.0), qRound(content.height() / 2.0))});
  m_tableView->setRelativeGeometry(
      {qthelpers::Anchor::TopLeft, content.left(), content.top(), content.size()});
}

void ReportImageSingleTableSection::doLayout(const QRect& containerDots, int dpi,
                                             QPainter* painter) {
  ReportImageTableSection::doLayout(containerDots, dpi, painter);
  if (!m_mainImageSubtitleItem->empty()) {
    m_mainImageSubtitleItem->stackUnder(*m_mainImageItem, dpi, kCaptionGapPx);
  }
  // The gap counts from the picture and not from the caption, so a page with a caption has its
  // table at the same height as one without.
  if (!m_tableView->empty()) m_tableView->stackUnder(*m_mainImageItem, dpi, kTableGapPx);
}

QSize ReportImageSingleTableSection::getOptimalImageSize(int dpi, QPainter* painter) {
  int tableHeightDots = 0;
  if (painter && !m_tableView->empty()) {
    // Only the table is measured, in the box set by the constructor; no layout pass is needed
    // before this call.
    m_tableView->computeFinalSize(*painter, dpi);
    tableHeightDots = std::max(0, m_tableView->finalSizeDots().height());
  }
  // At 72 dpi, where a px is a dot, an A4 page with a table 100 dots tall gives 491 x (548 - 20 -
  // 100) = 491 x 428. Without a painter or with an empty table the table counts as 0, but the gap
  // is still taken off.
  return QSize(qthelpers::pxToDots(contentWidthPx(), dpi),
               qthelpers::pxToDots(contentHeightPx(), dpi) - qthelpers::pxToDots(kTableGapPx, dpi) -
                   tableHeightDots);
}

}  // namespace quarn::reporting
