#include "Tillmark/agIndex/colorMap.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Common/utils/Colors.h"

namespace quarn::agIndex {
namespace {

float clampUnit(float v) { return std::min(std::max(v, 0.0f), 1.0f); }

// Coefficients from the highest power down, evaluated by Horner's rule in single precision.
float polynomial(std::initializer_list<float> coefficients, float x) {
  auto c = coefficients.begin();
  float result = *c;
  for (++c; c != coefficients.end(); ++c) {
    result = result * x + *c;
  }
  return result;
}

// The eleven terrain stops, red, green, blue, at positions 0, 0.1, ..., 1.
constexpr unsigned char kTerrainStops[11][3] = {
    {94, 79, 162},   {50, 136, 189}, {102, 194, 165}, {171, 221, 164}, {230, 245, 152},
    {255, 255, 194}, {254, 224, 139}, {253, 174, 97}, {244, 109, 67},  {213, 62, 79},
    {158, 1, 66}};

FloatColor fromHsv(float h, float s, float v) {
  return utils::hsv2bgr(clampUnit(h) * 360.0f, clampUnit(s), v);
}

ByteColor tableColor(float position, ColorMap colorMap) {
  return utils::floatColor2intColor(utils::bgr2rgb(getInterpolation(position, 0.0f, colorMap)));
}

}  // namespace

FloatColor redGreenInterpolation(float x) {
  if (x < 0.5f) {
    return {0.0f, std::sqrt(2.0f * x), 1.0f};
  }
  return {0.0f, 1.0f, std::sqrt(2.0f * (1.0f - x))};
}

FloatColor yellowPurpleInterpolation(float x) {
  const float sine = static_cast<float>(std::sin(6.283185307179586 * static_cast<double>(x)));
  return {std::max(sine, 0.0f), std::pow(x, 3.0f), std::sqrt(x)};
}

FloatColor terrainColorInterpolation(float x) {
  float y = x / 0.1f;
  // Outside [0, 10] (and NaN) the stops at the ends are taken; no integer conversion overflows.
  y = y >= 0.0f ? std::min(y, 11.0f) : 0.0f;
  const int n = static_cast<int>(y);
  const float f = y - static_cast<float>(n);
  const int i = std::min(n, 10);
  const int j = std::min(i, 9) + 1;
  FloatColor bgr{};
  for (int channel = 0; channel < 3; ++channel) {
    const float a = static_cast<float>(kTerrainStops[i][channel]) / 255.0f;
    const float b = static_cast<float>(kTerrainStops[j][channel]) / 255.0f;
    bgr[static_cast<std::size_t>(2 - channel)] = clampUnit((1.0f - f) * a + f * b);
  }
  return bgr;
}

FloatColor rainbowInterpolation(float x) {
  const float h = x < 0.2705882f
                      ? polynomial({-164767.5f, 156623.1f, -57401.22f, 10204.03f, -918.5478f,
                                    38.32285f, -1.188346f, 0.6330331f},
                                   x)
                      : polynomial({22.67988f, -94.07311f, 157.4014f, -136.475f, 65.26559f,
                                    -16.87985f, 2.110193f},
                                   x);
  float s = 0.9999987f;
  if (x < 0.1372549f) {
    s = 0.999909f;
  } else if (x < 0.2705882f) {
    s = polynomial({2157.246f, -2132.819f, 801.9947f, -135.6114f, 9.254852f}, x);
  } else if (x < 0.3568627f) {
    s = polynomial({-459.1077f, 387.4896f, -102.9129f, 9.160707f}, x);
  } else if (x < 0.8588235f) {
    s = polynomial(
        {229.7215f, -828.8369f, 1208.625f, -909.4885f, 373.4184f, -80.03944f, 7.984507f}, x);
  }
  float v = 0.9999771f;
  if (x < 0.172549f) {
    v = polynomial({1.91078f, -3.110447f, 0.9790677f}, x);
  } else if (x < 0.5333333f) {
    v = polynomial({23.05401f, -30.66912f, 13.40756f, -1.348385f, 0.470411f}, x);
  } else if (x < 0.6980392f) {
    v = polynomial({654.5193f, -1647.391f, 1540.875f, -633.4391f, 97.28148f}, x);
  }
  return fromHsv(h, s, clampUnit(v));
}

FloatColor isoluminantInterpolation(float x, float brightness) {
  float h = polynomial({0.3972739f, -0.9938594f, 0.6418885f}, x);
  if (x < 0.4666667f) {
    h = polynomial({-1.329988f, -0.006681881f, -0.1637029f, 0.5501899f}, x);
  } else if (x < 0.6509804f) {
    h = polynomial({-0.8673977f, 0.7254122f}, x);
  }
  float s = polynomial({-1.841473f, 3.33117f, -0.9379305f}, x);
  if (x < 0.2196078f) {
    s = polynomial({-0.9655563f, 0.7718731f}, x);
  } else if (x < 0.4666667f) {
    s = polynomial({-1.640013f, 0.2084344f, 0.583597f}, x);
  } else if (x < 0.6509804f) {
    s = polynomial({-2.438315f, 3.366916f, -0.7157996f}, x);
  }
  float v = polynomial({-0.4739086f, 1.58569f, -0.1456891f}, x);
  if (x < 0.2196078f) {
    v = polynomial({-0.8925671f, 0.9269261f}, x);
  } else if (x < 0.6509804f) {
    v = polynomial({-0.4476602f, 0.2917929f, 0.6873264f}, x);
  }
  return fromHsv(h, s, clampUnit(v) * brightness);
}

FloatColor getInterpolation(float position, float, ColorMap colorMap) {
  switch (colorMap) {
    case ColorMap::GrayScale:
      return utils::colorFromGrayValue(position);
    case ColorMap::RedGreen:
      return redGreenInterpolation(position);
    case ColorMap::YellowPurple:
      return yellowPurpleInterpolation(position);
    case ColorMap::Terrain:
      return terrainColorInterpolation(position);
    case ColorMap::Rainbow:
      return rainbowInterpolation(position);
  }
  return {0.0f, 0.0f, 0.0f};
}

std::vector<ByteColor> mapToGrayScale(const image::Histogram<float>& histogram) {
  std::vector<ByteColor> colors;
  colors.reserve(histogram.buckets.size());
  for (const float value : histogram.buckets) {
    colors.push_back(utils::floatColor2intColor(utils::colorFromGrayValue(value)));
  }
  return colors;
}

std::vector<ByteColor> mapToColors(const image::Histogram<float>& histogram, ColorMap colorMap) {
  std::vector<ByteColor> colors;
  colors.reserve(histogram.buckets.size());
  for (const float value : histogram.buckets) {
    colors.push_back(tableColor(value, colorMap));
  }
  return colors;
}

std::pair<ByteColor, ByteColor> getColorRange(ColorMap colorMap) {
  return {tableColor(0.0f, colorMap), tableColor(1.0f, colorMap)};
}

}  // namespace quarn::agIndex
