#include "UiToolkit/qthelpers/TextHelpers.h"

namespace quarn::qthelpers {

QString convertToSingleLine(const QString& text) {
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return line;
}

}  // namespace quarn::qthelpers
