/*
 * Paints one label per cell by pairing the backend's codes and pixel cells by index. For each
 * pair, calculateTextArea picks a rule by the number of corners, the rule finds the cell's lower
 * edge and checks the height, and paint then shortens the text to that edge. Setters and backend
 * signals only schedule a repaint. The same font must serve measuring and drawing, or the boxes
 * would not fit their text.
 */
#include "domain/usng/services/UsngReferenceCodes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>

#include <cmath>
#include <cstdlib>

#include "Common/utils/Log.h"

namespace {

constexpr int kBoxAlpha = 204;
// Room between the cell's left edge and the box, and between the box's
// edges and its text.
constexpr int kInset = 4;

}  // namespace

UsngReferenceCodes::UsngReferenceCodes(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setRenderTarget(QQuickPaintedItem::FramebufferObject);
}

void UsngReferenceCodes::setColor(const QColor& color) {
  if (m_color == color) return;
  m_color = color;
  update();
  emit colorChanged();
}

void UsngReferenceCodes::setOutlineColor(const QColor& color) {
  if (m_outlineColor == color) return;
  m_outlineColor = color;
  m_outlineColor.setAlpha(kBoxAlpha);
  update();
  emit outlineColorChanged();
}

void UsngReferenceCodes::setHighlightColor(const QColor& color) {
  if (m_highlightColor == color) return;
  m_highlightColor = color;
  update();
  emit highlightColorChanged();
}

void UsngReferenceCodes::setFont(const QFont& font) {
  if (m_font == font) return;
  m_font = font;
  update();
  emit fontChanged();
}

void UsngReferenceCodes::setUsngRenderBackend(UsngRenderBackend* backend) {
  if (m_backend) disconnect(m_backend, nullptr, this, nullptr);
  m_backend = backend;
  if (backend != nullptr) {
    connect(backend, &UsngRenderBackend::gridChanged, this, [this] { update(); });
    connect(backend, &UsngRenderBackend::highlightedCodeChanged, this, [this] { update(); });
    emit usngRenderBackendChanged();
  }
  update();
}

void UsngReferenceCodes::paint(QPainter* painter) {
  // Setting a null backend also schedules a repaint, so this branch is reached then. It returns
  // before save(), which leaves no painter state to restore.
  if (!m_backend) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "USNG Render backend is not initialized. Cannot create USNG.";
    return;
  }
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setFont(m_font);
  painter->setBrush(QBrush(m_outlineColor));
  const QFontMetrics metrics(m_font);
  const QPointF centre(width() / 2.0, height() / 2.0);
  const std::vector<std::string>& codes = m_backend->usngCodes();
  const std::vector<UsngRenderBackend::UsngCellInPixel>& cells = m_backend->usngCellsInPixel();
  // The shorter list bounds the loop, so neither is read past its end should their sizes differ.
  const std::size_t count = std::min(codes.size(), cells.size());
  for (std::size_t i = 0; i < count; ++i) {
    const TextArea area = calculateTextArea(centre, cells[i].corners);
    if (area.isEmpty()) continue;
    // The box is 4 pixels wider than its text, hence the subtraction: an edge of 60 leaves 56 for
    // the text and at most 60 for the box.
    const QString text =
        metrics.elidedText(QString::fromStdString(codes[i]), Qt::ElideMiddle, area.width - kInset);
    // Elision keeps at least the ellipsis, which may not fit either and
    // alone tells nothing.
    if (text.size() < 2 || metrics.horizontalAdvance(text) > area.width - kInset) continue;
    const QSize textSize = metrics.size(Qt::TextSingleLine, text);
    painter->setPen(Qt::NoPen);
    painter->drawRoundedRect(
        QRectF(area.topLeft, QSizeF(textSize.width() + kInset, textSize.height())), 3, 3);
    // The index is the position in the backend's code list, which skipped cells do not shift.
    painter->setPen(isHighlightedCode(static_cast<int>(i)) ? m_highlightColor : m_color);
    // An item of odd width has its centre on a half pixel, so the text position is cut to whole
    // pixels: a box at x 154.5 puts its text at 156.
    painter->drawStaticText(
        QPointF(std::trunc(area.topLeft.x() + 2), std::trunc(area.topLeft.y() + 1)),
        QStaticText(text));
  }
  painter->restore();
}

UsngReferenceCodes::TextArea UsngReferenceCodes::calculateTextArea(const QPointF& centre,
                                                                   const Corners& corners) const {
  switch (corners.size()) {
    case 0:
    case 1:
    case 2:
      return {};
    case 3:
      return textAreaInTriangle(centre, corners);
    case 4:
      return textAreaInRectangle(centre, corners);
    default:
      return textAreaInPentagon(centre, corners);
  }
}

// With y pointing down, the first branch has p[0] level with or below p[2], and the lower edge
// runs from p[0] to p[1]; otherwise it runs from p[1] to p[2] and the label moves to p[1]. An edge
// wider than the side opposite the label corner is refused: (0, 0), (100, 0), (50, -40) has width
// 100 against about 64 and gets no label.
UsngReferenceCodes::TextArea UsngReferenceCodes::textAreaInTriangle(const QPointF& centre,
                                                                    const Corners& p) const {
  const int h = fontHeight();
  if (p[0].y >= p[2].y) {
    const int width = std::abs(p[1].x - p[0].x);
    if (width > calculateDistance(p[1], p[2]) || p[0].y - p[2].y < h) return {};
    return textArea(p[0], centre, width, 1);
  }
  const int width = std::abs(p[1].x - p[2].x);
  if (width > calculateDistance(p[0], p[2]) || std::abs(p[1].y - p[0].y) < h) return {};
  return textArea(p[1], centre, width, 1);
}

// The left edge, p[0] to p[3], must hold one line of text. A level lower edge counts as rising
// too: from (-50, 40) to (30, 40) the width is 80 and the box is raised by 8 pixels, not 4.
UsngReferenceCodes::TextArea UsngReferenceCodes::textAreaInRectangle(const QPointF& centre,
                                                                     const Corners& p) const {
  if (std::abs(p[3].y - p[0].y) < fontHeight()) return {};
  // Where the lower edge rises towards the right, the box stands higher.
  const int lines = p[0].y >= p[1].y ? 2 : 1;
  return textArea(p[0], centre, std::abs(p[0].x - p[1].x), lines);
}

// Needs at least five corners and ignores those after the fifth. Where p[0] is not below p[2], the
// lower edge is taken from p[1] to p[2] and the label starts at p[1]; otherwise it starts at p[0].
UsngReferenceCodes::TextArea UsngReferenceCodes::textAreaInPentagon(const QPointF& centre,
                                                                    const Corners& p) const {
  const int h = fontHeight();
  if (p[0].y <= p[2].y) {
    if (std::abs(p[1].y - p[4].y) < h) return {};
    return textArea(p[1], centre, std::abs(p[1].x - p[2].x), 2);
  }
  if (std::abs(p[0].y - p[3].y) < h) return {};
  return textArea(p[0], centre, std::abs(p[0].x - p[1].x), 1);
}

// Changes from map-centred to item coordinates. With centre (200, 150), point (-50, 40), font
// height 16 and one line, the top left is (154, 170), so a line of 16 pixels ends 4 above the
// corner at y 190.
UsngReferenceCodes::TextArea UsngReferenceCodes::textArea(const PixelPoint& point,
                                                          const QPointF& centre, int width,
                                                          int lines) const {
  return {
      QPointF(centre.x() + point.x + kInset, centre.y() + point.y - fontHeight() - kInset * lines),
      width};
}

// Expects an index of 0 or more, since -1 would match the backend's value for no highlight.
bool UsngReferenceCodes::isHighlightedCode(int index) const {
  return m_backend && m_backend->highlightedCodeIndex() == index;
}

double UsngReferenceCodes::calculateDistance(const PixelPoint& a, const PixelPoint& b) {
  return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
}

int UsngReferenceCodes::fontHeight() const { return QFontMetrics(m_font).height(); }
