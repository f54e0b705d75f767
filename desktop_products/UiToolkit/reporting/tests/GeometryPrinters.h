#pragma once

// GoogleTest prints Qt's rectangles as numbers instead of bytes (sizes: QtPrinters.h).

#include <QRect>
#include <QSize>

#include <ostream>

#include "testing/QtPrinters.h"

inline void PrintTo(const QRect& rect, std::ostream* os) {
  *os << "(" << rect.left() << ", " << rect.top() << ")-(" << rect.right() << ", "
      << rect.bottom() << ")";
}
