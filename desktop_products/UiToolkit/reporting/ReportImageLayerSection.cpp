/*
 * Lays out a page with a map picture, a table and an optional legend block in one of two designs.
 * The setters only store content, and the stored legend picture decides whether the page has a
 * legend. A layout pass gives the table and legend items their boxes, lets the base measure them,
 * then sizes the map and stacks the rest from those measurements. The choice of a design runs the
 * same pass on trial for both and compares the map widths.
 */
#include "UiToolkit/reporting/ReportImageLayerSection.h"

#include <QPainter>

#include <algorithm>

#include "UiToolkit/qthelpers/Units.h"

namespace quarn::reporting {

namespace {

constexpr int kColumnGapPx = 12;
constexpr int kColumnTopPx = 142;
constexpr int kBelowImagePx = 20;
constexpr int kCaptionGapPx = 5;
constexpr int kLegendUnderTablePx = 15;
constexpr int kLegendImageGapPx = 2;
constexpr int kLegendTableGapPx = 16;

// A negative height counts as 0, so that it cannot shorten a sum of heights.
int heightPx(const qthelpers::PaintedItem& item, int dpi) {
  return std::max(0, item.finalSize(dpi).height());
}

}  // namespace

ReportImageLayerSection::ReportImageLayerSection(const ReportTheme& theme, PageDesign design)
    : ReportImageTableSection(theme),
      m_pageDesign(design),
      m_legendHeaderItem(makeText(13)),
      m_visualizationSettingsView(makeLegendTable()),
      m_statisticsView(makeLegendTable()),
      m_legendImageItem(QSharedPointer<qthelpers::PaintedImage>::create()) {
  const QRect& content = contentRectPx();
  const int left = marginsPx().left();
  // QRect corners are inclusive, so right - left is the width less one, and the gap is reduced by
  // one to match. On A4 this gives (542 - 52 - 11) / 2 = 239, hence columns from 52 to 290 and
  // from 303 to 541 with 12 px between them.
  const int half = (content.right() - content.left() - (kColumnGapPx - 1)) / 2;
  // Keeps the columns as tall as the content box although they start lower: on A4 682 - 135 + 142
  // = 689.
  const int bottom = content.bottom() - content.top() + kColumnTopPx;
  m_leftColumnPx = QRect(QPoint(left, kColumnTopPx), QPoint(left + half - 1, bottom));
  m_rightColumnPx = QRect(QPoint(left + half + kColumnGapPx, kColumnTopPx),
                          QPoint(left + 2 * half + kColumnGapPx - 1, bottom));

  m_legendImageItem->setKeepAspectRatio(true);
  addItem(m_legendHeaderItem);
  addItem(m_legendImageItem);
  addItem(m_visualizationSettingsView);
  addItem(m_statisticsView);
  m_mainImageItem->setKeepAspectRatio(true);
}

// Called from the constructor's initializer list, which works because the theme it reads belongs
// to the base, built before the members.
QSharedPointer<ReportTableView> ReportImageLayerSection::makeLegendTable() const {
  auto view = QSharedPointer<ReportTableView>::create(theme().textTheme, theme().headerTheme);
  view->setFixedRowHeightsPx({15});
  view->setCellMarginsPx(QMargins(0, 0, 5, 0));
  view->setTableGridVisible(false);
  return view;
}

void ReportImageLayerSection::setLegendImageAndHeader(const QImage& image, const QString& header) {
  setPicture(m_legendImageItem, image);
  m_legendHeaderItem->setText(image.isNull() ? QString() : header);
}

void ReportImageLayerSection::setVisualizationSettings(QSharedPointer<ReportTableModel> table) {
  m_visualizationSettingsView->setTable(std::move(table));
}

void ReportImageLayerSection::setStatisticsTable(QSharedPointer<ReportTableModel> table) {
  m_statisticsView->setTable(std::move(table));
}

bool ReportImageLayerSection::isSingleBandLayerPage() const {
  // Asks for the stored picture and not for the item's image, which is cleared between layout
  // passes.
  return hasPicture(m_legendImageItem);
}

void ReportImageLayerSection::placeIn(qthelpers::PaintedItem& item, const QRect& boxPx) const {
  item.setRelativeGeometry({qthelpers::Anchor::TopLeft, boxPx.left(), boxPx.top(), boxPx.size()});
}

void ReportImageLayerSection::computeFinalSizes(int dpi, QPainter* painter) {
  // An earlier pass may have left these items stacked elsewhere or boxed for the other design, so
  // their boxes are set afresh before the base measures them.
  const bool legend = isSingleBandLayerPage();
  if (legend) {
    placeIn(*m_legendHeaderItem, m_rightColumnPx);
    placeIn(*m_legendImageItem, m_rightColumnPx);
    placeIn(*m_visualizationSettingsView, m_rightColumnPx);
    placeIn(*m_statisticsView, m_rightColumnPx);
  }
  switch (m_pageDesign) {
    case PageDesign::SingleColumn:
      placeIn(*m_tableView, legend ? m_leftColumnPx : contentRectPx());
      break;
    case PageDesign::DoubleColumn:
      placeIn(*m_tableView, m_rightColumnPx);
      break;
  }
  ReportImageTableSection::computeFinalSizes(dpi, painter);
}

// Adds 2 + 2 * 16 = 34 px of gaps to the four heights. The items must have been measured before,
// and the gap above the block is not included. The gaps have to match those used for stacking.
int ReportImageLayerSection::getSingleBandLayerInfoHeightPx(int dpi) const {
  return heightPx(*m_legendHeaderItem, dpi) + heightPx(*m_legendImageItem, dpi) +
         heightPx(*m_visualizationSettingsView, dpi) + heightPx(*m_statisticsView, dpi) +
         kLegendImageGapPx + 2 * kLegendTableGapPx;
}

void ReportImageLayerSection::stackSingleBandLayerInfoBlockUnder(const qthelpers::PaintedItem& item,
                                                                 int dpi, int spacing) {
  // Each call reads the place of the item above, so the chain has to run from top to bottom.
  m_legendHeaderItem->stackUnder(item, dpi, spacing);
  m_legendImageItem->stackUnder(*m_legendHeaderItem, dpi, kLegendImageGapPx);
  m_visualizationSettingsView->stackUnder(*m_legendImageItem, dpi, kLegendTableGapPx);
  m_statisticsView->stackUnder(*m_visualizationSettingsView, dpi, kLegendTableGapPx);
}

void ReportImageLayerSection::doLayout(const QRect& containerDots, int dpi, QPainter* painter) {
  ReportImageTableSection::doLayout(containerDots, dpi, painter);
  if (!painter) return;
  switch (m_pageDesign) {
    case PageDesign::SingleColumn:
      doSingleColumnLayout(dpi, painter);
      break;
    case PageDesign::DoubleColumn:
      doDoubleColumnLayout(dpi, painter);
      break;
    default:
      return;
  }
  if (!m_mainImageSubtitleItem->empty()) {
    const QRect box = m_pageDesign == PageDesign::SingleColumn ? contentRectPx() : m_leftColumnPx;
    placeIn(*m_mainImageSubtitleItem, QRect(box.topLeft(), QSize(box.width(), 0)));
    // The caption's width depends on the design, so it is measured in its new box before it is
    // moved under the map.
    m_mainImageSubtitleItem->computeFinalSize(*painter, dpi);
    m_mainImageSubtitleItem->stackUnder(*m_mainImageItem, dpi, kCaptionGapPx);
  }
}

void ReportImageLayerSection::doSingleColumnLayout(int dpi, QPainter* painter) {
  const bool legend = isSingleBandLayerPage();
  int block = 0;
  if (legend) {
    m_legendImageItem->computeFinalSize(*painter, dpi);
    block = getSingleBandLayerInfoHeightPx(dpi);
  }
  const QRect& content = contentRectPx();
  placeIn(*m_mainImageItem, content);
  const int tableHeight = std::max(0, m_tableView->finalSize(dpi).height());
  // The map gets the height that the taller of table and legend block leaves, less the 20 px gap;
  // the 19 allows for bottom - top being the height less one. On A4 with a 100 px table and a 150
  // px block this is 682 - 135 - 150 - 19 = 378, and 378 + 20 + 150 fills the 548 px.
  m_mainImageItem->setRelativeSize(QSize(
      content.width(),
      content.bottom() - content.top() - std::max(tableHeight, block) - (kBelowImagePx - 1)));
  m_mainImageItem->computeFinalSize(*painter, dpi);
  m_tableView->stackUnder(*m_mainImageItem, dpi, kBelowImagePx);
  if (legend) stackSingleBandLayerInfoBlockUnder(*m_mainImageItem, dpi, kBelowImagePx);
}

void ReportImageLayerSection::doDoubleColumnLayout(int dpi, QPainter* painter) {
  // The map has a column to itself here, so its box does not depend on the height of the table or
  // legend.
  placeIn(*m_mainImageItem, m_leftColumnPx);
  m_mainImageItem->computeFinalSize(*painter, dpi);
  if (isSingleBandLayerPage()) {
    stackSingleBandLayerInfoBlockUnder(*m_tableView, dpi, kLegendUnderTablePx);
  }
}

PageDesign ReportImageLayerSection::getOptimalPageDesign(int dpi, QPainter* painter,
                                                         QSize& optimalImageSizeDots) {
  const PageDesign saved = m_pageDesign;
  if (!painter || !painter->isActive()) {
    optimalImageSizeDots = QSize();
    return PageDesign::SingleColumn;
  }
  const QRect container = painter->window();
  m_pageDesign = PageDesign::SingleColumn;
  layout(container, dpi, painter);
  const int singleWidth = m_mainImageItem->finalSizeDots().width();
  m_pageDesign = PageDesign::DoubleColumn;
  layout(container, dpi, painter);
  const int doubleWidth = m_mainImageItem->finalSizeDots().width();
  // Widths of 200 and 239 dots, for example, choose DoubleColumn.
  const PageDesign best =
      singleWidth < doubleWidth ? PageDesign::DoubleColumn : PageDesign::SingleColumn;
  m_pageDesign = best;
  const bool keep = m_mainImageItem->keepAspectRatio();
  // A third pass in the chosen design, with the aspect ratio released so that the size read is
  // that of the box and not of the present picture.
  m_mainImageItem->setKeepAspectRatio(false);
  layout(container, dpi, painter);
  optimalImageSizeDots = m_mainImageItem->finalSizeDots();
  // The items keep the boxes of the last trial; render() lays the page out again before it draws.
  m_pageDesign = saved;
  m_mainImageItem->setKeepAspectRatio(keep);
  return best;
}

}  // namespace quarn::reporting
