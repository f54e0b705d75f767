/*
 * Fits an image into a px box converted to dots, then stretches it over the resulting rectangle.
 * The size must be computed before drawing, with the same dpi.
 */
#include "UiToolkit/qthelpers/PaintedImage.h"

#include <QPainter>
#include <algorithm>

#include "UiToolkit/qthelpers/Units.h"

namespace quarn::qthelpers {

void PaintedImage::computeFinalSize(QPainter& /*painter*/, int dpi) {
  const QSize box = relativeGeometryPx().size;
  const int w = pxToDots(box.width(), dpi);
  const int h = pxToDots(box.height(), dpi);
  const int iw = m_image.width();
  const int ih = m_image.height();
  if (m_image.isNull() || w <= 0 || h <= 0) {
    setFinalSizeDots({0, 0});
    return;
  }
  if (w == iw && h == ih) {
    setFinalSizeDots({w, h});
    return;
  }
  // The smaller ratio keeps both sides inside the box: a 200x100 image in 50x50 dots scales by
  // 0.25 to 50x25, or fills 50x50 when the aspect ratio is not kept.
  const double scale = std::min(static_cast<double>(h) / ih, static_cast<double>(w) / iw);
  const int sw = qRound(iw * scale);
  const int sh = qRound(scale * ih);
  setFinalSizeDots({m_keepAspectRatio || sw > w ? sw : w, m_keepAspectRatio || sh > h ? sh : h});
}

void PaintedImage::draw(QPainter& painter, const QRect& containerDots, int dpi) const {
  const QRect target = absoluteGeometryDots(containerDots, dpi);
  if (m_image.isNull() || target.isEmpty()) return;
  painter.save();
  painter.drawImage(QRectF(target), m_image, QRectF(m_image.rect()), Qt::AutoColor);
  painter.restore();
}

}  // namespace quarn::qthelpers
