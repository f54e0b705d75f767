/*
 * PrintTo overloads that GoogleTest finds by argument-dependent lookup, since they sit in the
 * global namespace with the Qt types.
 */
#pragma once

// GoogleTest prints the geometry values of painting as numbers.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <ostream>

#include "testing/QtPrinters.h"

inline void PrintTo(const QPoint& point, std::ostream* os) {
  *os << '(' << point.x() << ", " << point.y() << ')';
}

// Corner first, then extent: QRect(5, 6, 30, 20) prints as "(5, 6) 30 x 20".
inline void PrintTo(const QRect& rect, std::ostream* os) {
  *os << '(' << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

inline void PrintTo(const QMargins& margins, std::ostream* os) {
  *os << '(' << margins.left() << ", " << margins.top() << ", " << margins.right() << ", "
      << margins.bottom() << ')';
}
