#include "UiToolkit/qthelpers/PaintedText.h"

#include <QBrush>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>

#include "UiToolkit/qthelpers/Drawing.h"
#include "UiToolkit/qthelpers/TextHelpers.h"
#include "UiToolkit/qthelpers/Units.h"

namespace quarn::qthelpers {
namespace {

// QFont's substitution table is process-wide and unguarded, and reports are laid out on pool
// threads: add only what is missing, one thread at a time, so that repeated themes never write.
void registerSubstitutions(const QString& family, const QStringList& substitutions) {
  static QMutex mutex;
  QMutexLocker lock(&mutex);
  const QStringList known = QFont::substitutes(family);
  for (const QString& substitute : substitutions)
    if (!known.contains(substitute, Qt::CaseInsensitive))
      QFont::insertSubstitution(family, substitute);
}

constexpr int kWrapFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere;

}  // namespace

QSharedPointer<PaintedText> PaintedText::create(const PaintedTextTheme& theme, int pointSize) {
  registerSubstitutions(theme.family, theme.substitutions);
  auto text = QSharedPointer<PaintedText>::create();
  QFont font(theme.family, pointSize);
  font.setWeight(theme.weight);
  text->setFont(font);
  text->setColor(theme.color);
  text->setFlags(Qt::AlignLeft);
  return text;
}

QSharedPointer<PaintedText> PaintedText::create(const PaintedTextTheme& theme, int pointSize,
                                                const RelativeGeometry& geometry) {
  QSharedPointer<PaintedText> text = create(theme, pointSize);
  text->setRelativeGeometry(geometry);
  return text;
}

QMargins PaintedText::defaultMargins() { return {4, 0, 4, 0}; }

void PaintedText::setText(const QString& text) { m_text = sanitizeEscapeCharacters(text); }

void PaintedText::computeFinalSize(QPainter& painter, int dpi) {
  painter.setFont(m_font);
  const QSize box = relativeGeometryPx().size;
  const int width = pxToDots(box.width(), dpi);
  const int height = pxToDots(box.height(), dpi);
  if (m_elide) m_elidedText = elideText(painter.fontMetrics(), m_text, width, m_maxAllowedLines);
  const QString& text = m_elide ? m_elidedText : m_text;
  // Qt gives a wrapped line the width of its advance, without the overhang of its last glyph
  // (an "f", an italic letter), yet wraps only where there is room for it: wrapped again inside
  // a final size made of that width, such a line would push its last word down and the extra
  // line would be clipped away. The lines made in the box are kept as line feeds instead, and
  // measured and drawn without wrapping (a line ended by a line feed counts its overhang).
  if (m_flags & kWrapFlags) {
    m_drawnText = wrapsAsLineFeeds(painter, text, width, m_flags);
    m_drawnFlags = m_flags & ~(kWrapFlags | Qt::TextSingleLine);
  } else {
    m_drawnText = text;
    m_drawnFlags = m_flags;
  }
  setFinalSizeDots(
      painter.boundingRect(QRect(0, 0, width, height), m_drawnFlags, m_drawnText).size());
}

void PaintedText::draw(QPainter& painter, const QRect& containerDots, int dpi) const {
  drawText(painter, absoluteGeometryDots(containerDots, dpi));
}

void PaintedText::drawText(QPainter& painter, const QRect& rectDots) const {
  painter.save();
  painter.setFont(m_font);
  painter.setPen(m_color);
  painter.setBrush(QBrush(m_color, Qt::SolidPattern));
  painter.drawText(rectDots, m_drawnFlags, m_drawnText);
  painter.restore();
}

void PaintedText::computeFinalSizeWithBackground(QPainter& painter, const QMargins& marginsPx,
                                                 int dpi) {
  computeFinalSize(painter, dpi);
  const QMargins margins = pxToDots(marginsPx, dpi);
  const QSize size = finalSizeDots();
  setFinalSizeDots({size.width() + margins.left() + margins.right() + 2,
                    size.height() + margins.top() + margins.bottom() + 2});
}

QRect PaintedText::calculateContainerFromPointDots(const QPoint& pointDots) const {
  const int x = pointDots.x();
  const int y = pointDots.y();
  switch (relativeGeometryPx().anchor) {
    case Anchor::TopRight:
      return QRect(QPoint(0, y), QPoint(x, y - 1));
    case Anchor::BottomLeft:
      return QRect(QPoint(x, 0), QPoint(x - 1, y));
    case Anchor::BottomRight:
      return QRect(QPoint(0, 0), QPoint(x, y));
    case Anchor::TopLeft:
    case Anchor::TopCenter:  // centres the item on the point's column
      break;
  }
  return QRect(QPoint(x, y), QPoint(x - 1, y - 1));
}

void PaintedText::drawWithBackground(QPainter& painter, const QPoint& pointPx,
                                     const QColor& background, const QMargins& marginsPx,
                                     int radiusDots, int dpi) const {
  const QRect box =
      absoluteGeometryDots(calculateContainerFromPointDots(pxToDots(pointPx, dpi)), dpi);
  if (background.alpha() > 0) drawRectangle(painter, background, box, radiusDots);
  drawText(painter, box.marginsRemoved(pxToDots(marginsPx, dpi)));
}

}  // namespace quarn::qthelpers
