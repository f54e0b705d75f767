#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "Common/image/Histogram.h"

// Colour ramps and the colour tables of histogram legends. No function keeps state: all may run
// on any thread.

namespace quarn::agIndex {

// A ramp's colour: blue, green, red, each nominally in [0, 1].
using FloatColor = std::array<float, 3>;
// A table colour: red, green, blue.
using ByteColor = std::array<unsigned char, 3>;

// The values are stored by the application and passed through as numbers; any other value of the
// integer draws black.
enum class ColorMap : std::int32_t {
  GrayScale = -1,    // the position in all three components
  RedGreen = 0,      // red, yellow at 0.5, green
  YellowPurple = 1,  // black through purple to yellow
  Terrain = 2,       // eleven stops from violet blue through pale yellow to dark red
  Rainbow = 3,       // blue through green and yellow to orange-red
};

// The ramps at a position in [0, 1] (other positions are clamped or extrapolated, never read
// past a table; a NaN position takes the upper branch of every range test).
FloatColor redGreenInterpolation(float position);
FloatColor yellowPurpleInterpolation(float position);
FloatColor terrainColorInterpolation(float position);
FloatColor rainbowInterpolation(float position);
// A ramp of about equal brightness, scaled by `brightness` (0 gives black); no ColorMap value
// selects it.
FloatColor isoluminantInterpolation(float position, float brightness);

// The ramp of `colorMap` at the position; black for a value outside the enumeration. The second
// argument is accepted for the callers' sake and changes nothing.
FloatColor getInterpolation(float position, float unused, ColorMap colorMap);

// One colour per bin of the histogram, in bin order: its value as a grey, or as a position on
// the ramp. Bytes are trunc(component x 255) (Common/utils/Colors.h).
std::vector<ByteColor> mapToGrayScale(const image::Histogram<float>& histogram);
std::vector<ByteColor> mapToColors(const image::Histogram<float>& histogram, ColorMap colorMap);

// The colours of positions 0 and 1: drawn below and above the displayed range.
std::pair<ByteColor, ByteColor> getColorRange(ColorMap colorMap);

}  // namespace quarn::agIndex
