#include "UiToolkit/qthelpers/TextHelpers.h"

#include <QFont>
#include <QFontMetricsF>

namespace quarn::qthelpers {

QString convertToSingleLine(const QString& text) {
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return line;
}

int fitTextIntoWidth(const QString& text, double maxWidth, const QFont& font, int minPixelSize) {
  QFont sized = font;
  for (int pixelSize = font.pixelSize(); pixelSize > 0 && pixelSize >= minPixelSize; --pixelSize) {
    sized.setPixelSize(pixelSize);
    if (QFontMetricsF(sized).horizontalAdvance(text) <= maxWidth) return pixelSize;
  }
  return -1;
}

}  // namespace quarn::qthelpers
