/*
 * Paints a rounded box with a triangular pointer on its left or bottom side as one continuous
 * outline, so that fill and border run through the pointer without a seam. Setters store a value,
 * emit its signal and schedule a repaint; those that affect the total size also announce the
 * content size, which is computed on demand from the bubble and the pointer. They do not resize
 * the item itself.
 */
#include "UiToolkit/quickwidgets/OstSpeechBubble.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Halves away from zero, as the border's and pointer's halves are rounded.
int half(int value) { return static_cast<int>(std::lround(value / 2.0)); }

}  // namespace

OstSpeechBubble::OstSpeechBubble(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void OstSpeechBubble::setBorderColor(const QColor& color) {
  if (color == m_borderColor) return;
  m_borderColor = color;
  emit borderColorChanged();
  update();
}

void OstSpeechBubble::setColor(const QColor& color) {
  if (color == m_color) return;
  m_color = color;
  emit colorChanged();
  update();
}

void OstSpeechBubble::setBorderWidth(int width) {
  if (width == m_borderWidth) return;
  m_borderWidth = width;
  emit borderWidthChanged();
  update();
}

void OstSpeechBubble::setBubbleWidth(int width) {
  if (width == m_bubbleWidth) return;
  m_bubbleWidth = width;
  emit bubbleWidthChanged();
  emit contentWidthChanged();
  update();
}

void OstSpeechBubble::setBubbleHeight(int height) {
  if (height == m_bubbleHeight) return;
  m_bubbleHeight = height;
  emit bubbleHeightChanged();
  emit contentHeightChanged();
  update();
}

void OstSpeechBubble::setTriangleOffset(int offset) {
  if (offset == m_triangleOffset) return;
  m_triangleOffset = offset;
  emit triangleOffsetChanged();
  update();
}

void OstSpeechBubble::setTriangleHeight(int height) {
  if (height == m_triangleHeight) return;
  m_triangleHeight = height;
  emit triangleHeightChanged();
  // Both sizes are announced whatever the pointer's side, though the height adds to just one of
  // them.
  emit contentWidthChanged();
  emit contentHeightChanged();
  update();
}

void OstSpeechBubble::setTriangleWidth(int width) {
  if (width == m_triangleWidth) return;
  m_triangleWidth = width;
  emit triangleWidthChanged();
  update();
}

void OstSpeechBubble::setRadius(int radius) {
  if (radius == m_radius) return;
  m_radius = radius;
  emit radiusChanged();
  update();
}

void OstSpeechBubble::setTrianglePosition(TrianglePosition position) {
  if (position == m_trianglePosition) return;
  m_trianglePosition = position;
  emit trianglePositionChanged();
  emit contentWidthChanged();
  emit contentHeightChanged();
  update();
}

// A 200 by 100 bubble with a pointer height of 10 has a content size of 210 by 100 with the
// pointer at the left and 200 by 110 with it at the bottom.
int OstSpeechBubble::contentWidth() const {
  return m_bubbleWidth + (m_trianglePosition == LEFT ? m_triangleHeight : 0);
}

int OstSpeechBubble::contentHeight() const {
  return m_bubbleHeight + (m_trianglePosition == BOTTOM ? m_triangleHeight : 0);
}

void OstSpeechBubble::paint(QPainter* painter) {
  const int b = m_borderWidth;
  const int h = half(b);
  const int r = m_radius;
  // The pen is centred on the path, so the path is inset by half the border to keep the stroke
  // inside. With a 200 by 100 bubble, border 2 and a left pointer of height 10, left is 11, right
  // is 209 and bottom is 99.
  const int left = h + (m_trianglePosition == LEFT ? m_triangleHeight : 0);
  const int right = left + m_bubbleWidth - b;
  const int bottom = m_bubbleHeight - h;
  const int t = half(m_triangleWidth);
  const int offset = m_triangleOffset;

  QPainterPath path;
  path.moveTo(right, r + h);
  // The outline runs counter-clockwise from the right side: top, left, bottom. Qt measures arc
  // angles counter-clockwise from three o'clock, so the corners start at 0, 90, 180 and 270
  // degrees, and the order of the steps must follow.
  path.arcTo(QRectF(right - 2 * r, h, 2 * r, 2 * r), 0, 90);
  path.lineTo(r + left, h);
  path.arcTo(QRectF(left, h, 2 * r + h, 2 * r), 90, 90);
  if (m_trianglePosition == LEFT) {
    // The offset is the tip's y in item coordinates. With offset 50 and width 20 the base spans y
    // 40 to 60 and the tip is at (0, 50). It is inserted on the way down the left side, so it goes
    // from top to bottom.
    path.lineTo(left, offset - t);
    path.lineTo(0, offset);
    path.lineTo(left, offset + t);
  }
  path.lineTo(left, bottom - r);
  path.arcTo(QRectF(left, bottom - 2 * r, 2 * r, 2 * r), 180, 90);
  if (m_trianglePosition == BOTTOM) {
    // Here the offset is the tip's x, and the pointer is drawn from left to right, as the path
    // runs along the bottom.
    path.lineTo(offset - t, bottom);
    path.lineTo(offset, m_bubbleHeight + m_triangleHeight);
    path.lineTo(offset + t, bottom);
  }
  path.lineTo(right - r, bottom);
  path.arcTo(QRectF(right - 2 * r, bottom - 2 * r, 2 * r, 2 * r), 270, 90);

  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // A QPen of width 0 would still draw a one-pixel cosmetic line, so no border needs Qt::NoPen.
  painter->setPen(b > 0 ? QPen(m_borderColor, b) : QPen(Qt::NoPen));
  painter->setBrush(m_color);
  // Drawing it as a polygon joins the last point to the first, which supplies the right side.
  painter->drawPolygon(path.toFillPolygon(), Qt::OddEvenFill);
  painter->restore();
}
