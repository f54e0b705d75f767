#include "UiToolkit/theme/Style.h"

namespace style::annotation {

QColor defaultColor() { return QColor(QStringLiteral("#40C4FF")); }

}  // namespace style::annotation
