#pragma once

#include <array>

// Colour conversions for colour maps. A colour is three floats in [0, 1],
// in RGB or BGR order as each function says.
namespace quarn::utils {

// HSV to (r, g, b): h in degrees, s and v in [0, 1]. The hue is not wrapped:
// 360 and above (and negative hues) fall in the last sector, so hsv2rgb(360,
// 1, 1) is (1, 0, 1).
std::array<float, 3> hsv2rgb(float h, float s, float v);

// The same colour as (b, g, r).
std::array<float, 3> hsv2bgr(float h, float s, float v);

// Both reverse the order: (c[2], c[1], c[0]).
std::array<float, 3> rgb2bgr(const std::array<float, 3>& color);
std::array<float, 3> bgr2rgb(const std::array<float, 3>& color);

// (g, g, g).
std::array<float, 3> colorFromGrayValue(float g);

// Each component times 255 (in single precision), truncated toward zero (0.5
// gives 127) and kept modulo 256, so 1.2 gives 50 and -0.1 gives 231; no
// rounding and no clamping. A NaN or infinite component gives 0.
std::array<unsigned char, 3> floatColor2intColor(const std::array<float, 3>& color);

}  // namespace quarn::utils
