#pragma once

// An image placed as a PaintedItem, scaled into its box.

#include <QImage>

#include "UiToolkit/qthelpers/PaintedItem.h"

namespace quarn::qthelpers {

class PaintedImage : public PaintedItem {
 public:
  void setImage(const QImage& image) { m_image = image; }
  const QImage& image() const { return m_image; }
  // True by default: the image is scaled to fit the box; otherwise the item fills the box
  // (each side still grows when the fitted image is larger than the box on that side).
  void setKeepAspectRatio(bool keep) { m_keepAspectRatio = keep; }
  bool keepAspectRatio() const { return m_keepAspectRatio; }

  // The box size in dots when it equals the image's; otherwise the image scaled to fit the box
  // (or the box, without the aspect ratio). (0, 0) for a null image or an empty box: there is
  // nothing to paint.
  void computeFinalSize(QPainter& painter, int dpi) override;
  // The whole image stretched into the item's rectangle.
  void draw(QPainter& painter, const QRect& containerDots, int dpi) const override;
  bool empty() const override { return m_image.isNull(); }

 private:
  QImage m_image;
  bool m_keepAspectRatio = true;
};

}  // namespace quarn::qthelpers
