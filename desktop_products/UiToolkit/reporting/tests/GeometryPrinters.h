#pragma once

// GoogleTest prints Qt's sizes and rectangles as numbers instead of bytes.

#include <QRect>
#include <QSize>

#include <ostream>

inline void PrintTo(const QSize& size, std::ostream* os) {
  *os << size.width() << " x " << size.height();
}

inline void PrintTo(const QRect& rect, std::ostream* os) {
  *os << "(" << rect.left() << ", " << rect.top() << ")-(" << rect.right() << ", "
      << rect.bottom() << ")";
}
