#pragma once

#include <cstdint>

namespace velmora::ioimage {

// A pixel position: column x, row y.
struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

bool operator==(const Point& a, const Point& b);

}  // namespace velmora::ioimage
