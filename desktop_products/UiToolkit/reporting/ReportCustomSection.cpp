/*
 * Stacks texts and tables down the content box. Adding an entry registers it twice: with the base
 * section, which measures and draws it, and in a separate list that fixes the stacking order.
 * Positions are worked out only at layout, because each depends on the final height of the entry
 * before it.
 */
#include "UiToolkit/reporting/ReportCustomSection.h"

namespace quarn::reporting {

namespace {
constexpr int kContentGapPx = 20;
}

ReportCustomSection::ReportCustomSection(const ReportTheme& theme) : ReportSection(theme) {}

void ReportCustomSection::addText(const QString& text) {
  auto item = makeText(11);
  item->setMaxAllowedLines(20);
  item->setElideText(true);
  item->setFlags(Qt::AlignLeft | Qt::TextWordWrap);
  item->setText(text);
  const QSharedPointer<qthelpers::PaintedItem> painted = item;
  addItem(painted);
  m_contentItems.append(painted);
}

void ReportCustomSection::addTable(QSharedPointer<ReportTableModel> table, int linesPerCell) {
  auto view = QSharedPointer<ReportTableView>::create(theme().textTheme, theme().headerTheme);
  view->setRelativeGeometry({qthelpers::Anchor::TopLeft, contentRectPx().left(),
                             contentRectPx().top(), contentRectPx().size()});
  view->setMaxTextLineCount(linesPerCell);
  view->setTable(std::move(table));
  const QSharedPointer<qthelpers::PaintedItem> item = view;
  addItem(item);
  m_contentItems.append(item);
}

void ReportCustomSection::doLayout(const QRect& containerDots, int dpi, QPainter* painter) {
  ReportSection::doLayout(containerDots, dpi, painter);
  const QRect& content = contentRectPx();
  int y = content.top();
  const qthelpers::PaintedItem* previous = nullptr;
  for (const auto& item : m_contentItems) {
    if (previous) {
      // With a first entry 100 px tall at y = 135, the second starts at 135 + 100 + 20 = 255.
      y = previous->relativeGeometryPx().y + previous->finalSize(dpi).height() + kContentGapPx;
    }
    item->setRelativeGeometry({qthelpers::Anchor::TopLeft, content.left(), y, content.size()});
    // Measured again because a text gets its box, and so its wrapping width, only on the line
    // above; the next turn of the loop reads this height.
    if (!item->empty() && painter) item->computeFinalSize(*painter, dpi);
    previous = item.data();
  }
}

}  // namespace quarn::reporting
