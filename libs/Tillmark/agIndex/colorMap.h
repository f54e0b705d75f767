#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Histogram.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/Overviews.h"

namespace quarn::imageio {
class GeoTiffReader;
}  // namespace quarn::imageio

// Colour ramps, the colour tables of histogram legends, and index rasters turned into coloured
// images and coloured GeoTIFFs. No function keeps state: all may run on any thread.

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

// What becomes of pixels outside the range [minValue, maxValue] the user chose: Transparent
// hides them; any other value (Solid) draws them with the colour of the curve's first bin below
// the range and of its last bin above it.
enum class OutOfRangeMode : std::int32_t {
  Transparent = 0,
  Solid = 1,
};

struct OutOfRangeProperties {
  double minValue = 0.0;
  double maxValue = 1.0;
  OutOfRangeMode mode = OutOfRangeMode::Transparent;

  // Throws std::invalid_argument naming a bound that is NaN, as no value lies within it. The
  // colouring functions that take the properties check them first.
  void check() const;
};

// Coloured images have four 8-bit layers: BLUE, GREEN, RED and ALPHA (0 transparent, 255
// opaque). Transparent pixels are black.
//
// The core colouring of layer 0 through a colour-position curve: its minimum and maximum span
// the ramp, its bins hold non-decreasing ramp positions in [0, 1]. A value v takes the bin of
// x = clamp((v - min) / (max - min), 0, 1) and that bin's position rounded down to a multiple of
// 1 / (bins - 1). NaN pixels, and with Transparent pixels outside the range, are transparent.
// A curve without bins colours by a threshold (the middle of the range, or of outOfRange's
// bounds): position 1 at or above it, position 0 below; a curve too narrow to divide (less than
// 3.5762787e-07 wide) draws every valid pixel with the ramp's middle colour.
image::Image<unsigned char> colorMapFromIndex(
    const image::Image<float>& image, const image::Histogram<float>& curve, ColorMap colorMap,
    const std::optional<OutOfRangeProperties>& outOfRange);

// Equalised over the raster's own value range in `bins` bins. Throws std::invalid_argument
// "Number of bins must be greater than 1." for fewer than 2 bins.
image::Image<unsigned char> colorMapFromIndex(const image::Image<float>& image, ColorMap colorMap,
                                              unsigned long bins);

// Over the user's range (clipped to the raster's own), with at most 256 curve bins from a
// histogram of `bins` bins, equalised or linear. The same std::invalid_argument.
image::Image<unsigned char> colorMapFromIndex(const image::Image<float>& image, ColorMap colorMap,
                                              const OutOfRangeProperties& outOfRange,
                                              const image::Equalize& equalize, unsigned long bins);

// The coloured GeoTIFF of the index file `reader` reads, tile by tile (two reading threads, one
// colouring and one writing thread): four 8-bit bands labelled red, green, blue and alpha (in the
// writer's file order), LZW or JPEG, tiled when the input is, each output pixel covering
// scaleFactor x scaleFactor input pixels (1, 2, 4, ...; rows and columns divided and truncated),
// then the overviews of overviewsMode; INTERNAL and COG make a tiled BigTIFF.
//
// The file is written under a temporary name beside outputPath and moved there only when the
// tiles and the overviews are complete. `progress` (may be empty; false cancels) gets the tiles
// on [0, 1], or on [0, 0.5] and the overviews on [0.5, 1] when overviews are built.
//
// True when the file and its overviews are complete. False, with no file made and an older one
// kept, when cancelled or a tile fails (INFO "Process cancelled"), when the overviews fail, or
// when outputPath is the input (ERROR line). Throws std::runtime_error "scale factor to process
// an image must be a power of 2." for another scale, before anything is written, "Cannot create
// image at " + outputPath when the output cannot be made, and what the reader and the overview
// builder throw.
bool colorMapFromIndex(const std::string& outputPath, const imageio::GeoTiffReader& reader,
                       ColorMap colorMap, const image::Histogram<float>& curve,
                       const std::function<bool(float)>& progress, bool jpeg,
                       const std::optional<OutOfRangeProperties>& outOfRange, double scaleFactor,
                       imageio::OverviewsMode overviewsMode);

// The same with the input opened from its path as a user GeoTIFF (imageio::OpenMode), which
// throws "Cannot open image at " + inputPath for a missing file or one of another format.
bool colorMapFromIndex(const std::string& outputPath, const std::string& inputPath,
                       ColorMap colorMap, const image::Histogram<float>& curve,
                       const std::function<bool(float)>& progress, bool jpeg,
                       const std::optional<OutOfRangeProperties>& outOfRange, double scaleFactor,
                       imageio::OverviewsMode overviewsMode);

// Equalised from pixel counts (reduced to `bins` bins when they have more; when they have none,
// the reader's cached histogram of layer 0, which may write the input's ".aux.json" side file),
// at full resolution without overviews. Throws std::invalid_argument "Number of bins must be
// greater than 1." for fewer than 2 bins, before anything is read or written.
bool colorMapFromIndex(const std::string& outputPath, const imageio::GeoTiffReader& reader,
                       ColorMap colorMap, const image::Histogram<unsigned long>& counts,
                       const std::function<bool(float)>& progress, unsigned long bins, bool jpeg);
bool colorMapFromIndex(const std::string& outputPath, const std::string& inputPath,
                       ColorMap colorMap, const image::Histogram<unsigned long>& counts,
                       const std::function<bool(float)>& progress, unsigned long bins, bool jpeg);

}  // namespace quarn::agIndex
