#pragma once

// A white raster page at a chosen resolution with a painter on it, for
// measuring and pixel checks of what the report code paints.

#include <QColor>
#include <QImage>
#include <QPainter>

#include "UiToolkit/reporting/tests/GeometryPrinters.h"

#include <cmath>
#include <utility>

namespace quarn::reporting::testing {

class Canvas {
 public:
  Canvas(int width, int height, int dpi) : m_image(width, height, QImage::Format_RGB32) {
    m_image.fill(Qt::white);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    m_image.setDotsPerMeterX(dotsPerMeter);
    m_image.setDotsPerMeterY(dotsPerMeter);
    m_painter.begin(&m_image);
  }

  QPainter& painter() { return m_painter; }
  // The picture as painted so far.
  QImage image() {
    m_painter.end();
    QImage result = m_image;
    m_painter.begin(&m_image);
    return result;
  }

  // Anything painted, in any colour.
  static bool inked(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) != QColor(Qt::white);
  }
  // The columns of the rows top..bottom that hold any ink, as [first, last]; (-1, -1) if none.
  static std::pair<int, int> inkedColumns(const QImage& image, int top, int bottom) {
    std::pair<int, int> result{-1, -1};
    for (int x = 0; x < image.width(); ++x) {
      for (int y = top; y <= bottom; ++y) {
        if (!inked(image, x, y)) continue;
        if (result.first < 0) result.first = x;
        result.second = x;
        break;
      }
    }
    return result;
  }

 private:
  QImage m_image;
  QPainter m_painter;
};

}  // namespace quarn::reporting::testing
