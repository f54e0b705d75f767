#include "Common/utils/Colors.h"

#include <cmath>

namespace quarn::utils {

std::array<float, 3> hsv2rgb(float h, float s, float v) {
  if (s == 0.0f) return {v, v, v};
  const float hh = h / 60.0f;
  const int sector = static_cast<int>(std::floor(hh));
  const float f = hh - static_cast<float>(sector);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0:
      return {v, t, p};
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    default:
      return {v, p, q};
  }
}

std::array<float, 3> hsv2bgr(float h, float s, float v) { return rgb2bgr(hsv2rgb(h, s, v)); }

std::array<float, 3> rgb2bgr(const std::array<float, 3>& color) {
  return {color[2], color[1], color[0]};
}

std::array<float, 3> bgr2rgb(const std::array<float, 3>& color) {
  return {color[2], color[1], color[0]};
}

std::array<float, 3> colorFromGrayValue(float g) { return {g, g, g}; }

std::array<unsigned char, 3> floatColor2intColor(const std::array<float, 3>& color) {
  std::array<unsigned char, 3> result{};
  for (std::size_t i = 0; i < 3; ++i) {
    // A float outside 0..255 cast straight to unsigned char is undefined, so the truncated
    // value is wrapped into 0..255 first; fmod is exact and has no range limit.
    const float truncated = std::trunc(color[i] * 255.0f);
    if (!std::isfinite(truncated)) continue;
    float wrapped = std::fmod(truncated, 256.0f);
    if (wrapped < 0.0f) wrapped += 256.0f;
    result[i] = static_cast<unsigned char>(wrapped);
  }
  return result;
}

}  // namespace quarn::utils
