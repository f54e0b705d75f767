/*
 * Turns a single-layer float raster into four-layer byte images in blue, green, red, alpha order,
 * either in memory or tile by tile into a GeoTIFF. A value is first placed on the curve's own
 * range, the curve's bin there gives a ramp position from 0 to 1, and one of the colour ramps
 * turns that position into a colour. The in-memory overloads, and the tile step of the file
 * overloads, end in the same pixel loop, which takes a finished curve. The other overloads differ
 * in how they obtain that curve: from the image, from given counts, or from a histogram sampled by
 * the reader. The ramps work in blue, green, red order, while the colour tables for callers are
 * swapped to red first.
 */
#include "Tillmark/agIndex/colorMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <stdexcept>

#include "Common/geoimage/GeolocatedImage.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/TiledCopy.h"
#include "Common/imageio/include/imageio/tiler/TileInfo.h"
#include "Common/utils/Colors.h"
#include "Tillmark/agIndex/detail/IndexFile.h"
#include "Tillmark/agIndex/detail/StagedOutput.h"

namespace quarn::agIndex {
namespace {

// NaN passes through unchanged, because both comparisons are false for it and std::max and
// std::min then return their first argument.
float clampUnit(float v) { return std::min(std::max(v, 0.0f), 1.0f); }

// Coefficients from the highest power down, evaluated by Horner's rule in single precision.
float polynomial(std::initializer_list<float> coefficients, float x) {
  // The list must not be empty, as its first element is read unconditionally. For {2, 3, 4} at x =
  // 2 the result goes 2, then 2 * 2 + 3 = 7, then 7 * 2 + 4 = 18.
  auto c = coefficients.begin();
  float result = *c;
  for (++c; c != coefficients.end(); ++c) {
    result = result * x + *c;
  }
  return result;
}

// The eleven terrain stops, red, green, blue, at positions 0, 0.1, ..., 1.
constexpr unsigned char kTerrainStops[11][3] = {{94, 79, 162},   {50, 136, 189},  {102, 194, 165},
                                                {171, 221, 164}, {230, 245, 152}, {255, 255, 194},
                                                {254, 224, 139}, {253, 174, 97},  {244, 109, 67},
                                                {213, 62, 79},   {158, 1, 66}};

// Hue and saturation are fractions of 1 and are clamped here, so a fitted polynomial may overshoot
// a little. The value v is not clamped: callers do that themselves, since one of them scales it
// afterwards.
FloatColor fromHsv(float h, float s, float v) {
  return utils::hsv2bgr(clampUnit(h) * 360.0f, clampUnit(s), v);
}

// Swaps the ramp's blue-first colour to red first. layerBytes must not do this, because its bytes
// go straight to the blue, green and red layers.
ByteColor tableColor(float position, ColorMap colorMap) {
  return utils::floatColor2intColor(utils::bgr2rgb(getInterpolation(position, 0.0f, colorMap)));
}

// A curve narrower than this cannot be divided into bins.
constexpr float kUniformRange = 3.5762787e-07f;

// These positions are the layer order of the images made here, and ColouredPlanes and
// newColouredImage both index by them.
enum ColouredLayer : std::size_t { kBlue = 0, kGreen = 1, kRed = 2, kAlpha = 3 };

// Its pixels are left as they come: every colouring writes each of them.
image::Image<unsigned char> newColouredImage(long rows, long cols) {
  // A size of 0 by 0 is valid and serves to obtain the band list without any pixels.
  image::Image<unsigned char> coloured;
  coloured.allocate(4, rows, cols, false);
  for (auto& layer : coloured.layers) layer.data.resize(rows, cols);
  coloured.layers[kBlue].band.type = image::BandType::BLUE;
  coloured.layers[kGreen].band.type = image::BandType::GREEN;
  coloured.layers[kRed].band.type = image::BandType::RED;
  coloured.layers[kAlpha].band.type = image::BandType::ALPHA;
  return coloured;
}

using LayerBytes = std::array<unsigned char, 3>;

// The four planes of a coloured image, written pixel by pixel.
struct ColouredPlanes {
  // Holds bare pointers into the image's layers, so the image must outlive this object and its
  // planes must not be resized while it is in use.
  explicit ColouredPlanes(image::Image<unsigned char>& coloured)
      : blue(coloured.layers[kBlue].data.data()),
        green(coloured.layers[kGreen].data.data()),
        red(coloured.layers[kRed].data.data()),
        alpha(coloured.layers[kAlpha].data.data()) {}

  void paint(Eigen::Index i, const LayerBytes& bgr) const {
    blue[i] = bgr[0];
    green[i] = bgr[1];
    red[i] = bgr[2];
    alpha[i] = 255;
  }

  // Transparent black.
  void clear(Eigen::Index i) const { blue[i] = green[i] = red[i] = alpha[i] = 0; }

  unsigned char* blue;
  unsigned char* green;
  unsigned char* red;
  unsigned char* alpha;
};

// Ramp colours as the bytes of the blue, green and red layers.
LayerBytes layerBytes(float position, ColorMap colorMap) {
  // The bytes stay in the ramp's blue, green, red order, which is the order ColouredPlanes::paint
  // expects.
  return utils::floatColor2intColor(getInterpolation(position, 0.0f, colorMap));
}

// The colour of every curve bin: a pixel's ramp position depends only on the bin its x falls
// in, so one ramp evaluation per bin serves every pixel.
class BinColours {
 public:
  // Holds one colour per bin plus a last one for NaN. The bins must not be empty, because binOf
  // subtracts 1 from their unsigned count; colorMapFromIndex handles an empty curve before it gets
  // here.
  BinColours(const std::vector<float>& bins, ColorMap colorMap) : m_count(bins.size()) {
    m_colours.reserve(m_count + 1);
    for (std::size_t bin = 0; bin < m_count; ++bin) {
      m_colours.push_back(layerBytes(image::getEqualizedBinValue(bins, positionIn(bin)), colorMap));
    }
    m_colours.push_back(layerBytes(
        image::getEqualizedBinValue(bins, std::numeric_limits<float>::quiet_NaN()), colorMap));
  }

  // x in [0, 1], or NaN.
  const LayerBytes& at(float x) const {
    // NaN has to be caught before binOf, where converting it to an integer would be undefined.
    return std::isnan(x) ? m_colours.back() : m_colours[binOf(x)];
  }

 private:
  // The bin getEqualizedBinValue takes for x.
  std::size_t binOf(float x) const {
    // Truncation selects the bin, and the minimum folds x = 1 into the last one. With 256 bins,
    // 0.5 gives bin 128, while 1 gives 256 and is cut to 255.
    const auto bin = static_cast<std::int64_t>(x * static_cast<float>(m_count));
    return std::min(static_cast<std::size_t>(bin), m_count - 1);
  }

  // A position whose bin is `bin` (bin / count may round into the bin below); a bin that no
  // float reaches takes the next one's, and no pixel ever asks for it.
  float positionIn(std::size_t bin) const {
    // Starts from the plain quotient and moves up one float at a time, at most eight times, until
    // binOf agrees. The colour stored for a bin is thereby looked up at a position that pixels of
    // that bin share.
    float x = static_cast<float>(bin) / static_cast<float>(m_count);
    for (int step = 0; step < 8 && binOf(x) < bin; ++step) {
      x = std::nextafter(x, 2.0f);
    }
    return x;
  }

  std::size_t m_count;
  std::vector<LayerBytes> m_colours;
};

// Called before any histogram is computed or file opened, so that a bad count fails without side
// effects.
void requireBins(unsigned long bins) {
  if (bins < 2) {
    throw std::invalid_argument("Number of bins must be greater than 1.");
  }
}

// Counts made fractions of their sum and then cumulative: the equalising curve over the counts'
// own range.
image::Histogram<float> equalisingCurve(const image::Histogram<unsigned long>& counts) {
  // Counts {1, 1, 2} have the sum 4 and become 0.25, 0.25, 0.5, then cumulatively 0.25, 0.5, 1.
  // Frequent values therefore take up a larger part of the colour ramp.
  image::Histogram<float> normalised;
  normalised.min = counts.min;
  normalised.max = counts.max;
  float total = 0.0f;
  for (const unsigned long count : counts.buckets) total += static_cast<float>(count);
  for (const unsigned long count : counts.buckets) {
    normalised.buckets.push_back(static_cast<float>(count) / total);
  }
  return image::computeCumulativeHistogram(normalised);
}

// The tile step of the file colouring.
struct ColorImageGenerator {
  // The size of the output raster after scaling, not that of the input.
  image::Dimensions size;
  // One curve serves the whole file, so equal values get equal colours in whichever tile they lie.
  image::Histogram<float> histogram;
  ColorMap colorMap;
  // A reference, not a copy: the optional must outlive the generator. The file overload below
  // binds it to its own parameter and runs the generator within the same call.
  const std::optional<OutOfRangeProperties>& outOfRangeProperties;

  image::Dimensions dimensions() const { return size; }
  image::Dimensions origin() const { return {0, 0}; }

  // Converts the tile to float, whatever its pixel type, and colours it with the in-memory
  // overload. The tile keeps its own georeference.
  std::unique_ptr<geoimage::GeolocatedImage> processTile(imageio::InfoAndImage&& tile) const {
    const geoimage::GeolocatedImage& input = detail::requireTileImage(tile);
    return std::make_unique<geoimage::GeolocatedImage>(
        std::make_unique<image::Image<unsigned char>>(colorMapFromIndex(
            image::imageCast<float>(input.getImage()), histogram, colorMap, outOfRangeProperties)),
        input.getGeoImageTransform());
  }
};

// LZW or JPEG; tiled when the input is or when the overviews need it.
imageio::TiffWriterOptions colouredFileOptions(const imageio::GeoTiffReader& reader, bool jpeg,
                                               imageio::OverviewsMode overviewsMode) {
  imageio::TiffWriterOptions options =
      imageio::tiledcopy::derivedRasterOptions(reader, overviewsMode, false);
  // With COG overviews the jpeg request does not change the compression chosen by
  // derivedRasterOptions.
  if (jpeg && overviewsMode != imageio::OverviewsMode::COG) {
    options.compression = imageio::TiffCompression::JPEG;
  }
  return options;
}

}  // namespace

// Expects x in [0, 1]; outside it a square root gets a negative argument and yields NaN. In blue,
// green, red order the ramp runs from red (0, 0, 1) at 0 through yellow (0, 1, 1) at 0.5 to green
// (0, 1, 0) at 1.
FloatColor redGreenInterpolation(float x) {
  if (x < 0.5f) {
    return {0.0f, std::sqrt(2.0f * x), 1.0f};
  }
  return {0.0f, 1.0f, std::sqrt(2.0f * (1.0f - x))};
}

// Blue follows one sine period whose negative half, for x above 0.5, is cut to 0. The ramp starts
// black, is purple at 0.25 (blue 1, green about 0.016, red 0.5) and ends yellow, with green and
// red both 1.
FloatColor yellowPurpleInterpolation(float x) {
  const float sine = static_cast<float>(std::sin(6.283185307179586 * static_cast<double>(x)));
  return {std::max(sine, 0.0f), std::pow(x, 3.0f), std::sqrt(x)};
}

// Blends the two neighbouring stops linearly. For x = 0.25, y is 2.5, so stops 2 and 3 are mixed
// half and half and red becomes (102 + 171) / 2 / 255, about 0.535.
FloatColor terrainColorInterpolation(float x) {
  float y = x / 0.1f;
  // Outside [0, 10] (and NaN) the stops at the ends are taken; no integer conversion overflows.
  y = y >= 0.0f ? std::min(y, 11.0f) : 0.0f;
  const int n = static_cast<int>(y);
  const float f = y - static_cast<float>(n);
  // From y = 10 up, i and j are both 10, so the last stop is blended with itself and j never runs
  // past the table.
  const int i = std::min(n, 10);
  const int j = std::min(i, 9) + 1;
  FloatColor bgr{};
  for (int channel = 0; channel < 3; ++channel) {
    const float a = static_cast<float>(kTerrainStops[i][channel]) / 255.0f;
    const float b = static_cast<float>(kTerrainStops[j][channel]) / 255.0f;
    // The table is red first and the result blue first, hence the reversed channel index.
    bgr[static_cast<std::size_t>(2 - channel)] = clampUnit((1.0f - f) * a + f * b);
  }
  return bgr;
}

// Hue, saturation and value are separate piecewise polynomials in x, each with its own
// breakpoints. At x = 0 the hue is 0.633 * 360, about 228 degrees (blue); at x = 1 the last
// polynomial gives about 0.029, or 10 degrees (red).
FloatColor rainbowInterpolation(float x) {
  const float h =
      x < 0.2705882f
          ? polynomial({-164767.5f, 156623.1f, -57401.22f, 10204.03f, -918.5478f, 38.32285f,
                        -1.188346f, 0.6330331f},
                       x)
          : polynomial(
                {22.67988f, -94.07311f, 157.4014f, -136.475f, 65.26559f, -16.87985f, 2.110193f}, x);
  // The starting value applies from 0.8588235 up; the branches must stay in ascending order, since
  // each one tests only its upper bound.
  float s = 0.9999987f;
  if (x < 0.1372549f) {
    s = 0.999909f;
  } else if (x < 0.2705882f) {
    s = polynomial({2157.246f, -2132.819f, 801.9947f, -135.6114f, 9.254852f}, x);
  } else if (x < 0.3568627f) {
    s = polynomial({-459.1077f, 387.4896f, -102.9129f, 9.160707f}, x);
  } else if (x < 0.8588235f) {
    s = polynomial({229.7215f, -828.8369f, 1208.625f, -909.4885f, 373.4184f, -80.03944f, 7.984507f},
                   x);
  }
  // Likewise the value for x from 0.6980392 up.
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

// Each channel is first given the polynomial of its topmost section, which a lower section then
// replaces. NaN fails every comparison and so stays with the topmost one.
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
  // Brightness is applied after the clamp, so a factor above 1 can push the value past 1.
  return fromHsv(h, s, clampUnit(v) * brightness);
}

// The unnamed second argument has no effect. A value outside the enumeration falls through the
// switch and gives black.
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

// Bucket contents, not bucket numbers, are the ramp positions, so a cumulative curve with values
// from 0 to 1 is expected. The result has one colour per bucket.
std::vector<ByteColor> mapToGrayScale(const image::Histogram<float>& histogram) {
  std::vector<ByteColor> colors;
  colors.reserve(histogram.buckets.size());
  for (const float value : histogram.buckets) {
    colors.push_back(utils::floatColor2intColor(utils::colorFromGrayValue(value)));
  }
  return colors;
}

// As mapToGrayScale, but through any ramp and with the colours red first.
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

// Infinite limits are accepted and leave that side open. NaN is refused because every comparison
// with it is false, which in Transparent mode would hide all pixels.
void OutOfRangeProperties::check() const {
  if (std::isnan(minValue))
    throw std::invalid_argument("OutOfRangeProperties::minValue must be a number, not nan");
  if (std::isnan(maxValue))
    throw std::invalid_argument("OutOfRangeProperties::maxValue must be a number, not nan");
}

// The pixel loop behind the other overloads. The curve decides between three cases: a range too
// narrow to divide by gives one colour, an empty curve gives two colours split at a threshold, and
// anything else goes through the bins. Only the first layer is read.
image::Image<unsigned char> colorMapFromIndex(
    const image::Image<float>& image, const image::Histogram<float>& curve, ColorMap colorMap,
    const std::optional<OutOfRangeProperties>& outOfRange) {
  if (outOfRange) outOfRange->check();
  image::Image<unsigned char> coloured = newColouredImage(image.rows(), image.cols());
  if (image.layers.empty()) {
    // The planes were allocated without being filled, so they must be cleared explicitly before
    // this early return.
    for (auto& layer : coloured.layers) layer.data.setZero();
    return coloured;
  }
  const ColouredPlanes planes(coloured);
  const float* values = image.layers[0].data.data();
  const Eigen::Index count = image.layers[0].data.size();
  // Only Transparent mode hides pixels outside the limits. In any other mode they are painted, and
  // the limits matter just for the threshold of an empty curve.
  const bool hideOutside = outOfRange && outOfRange->mode == OutOfRangeMode::Transparent;
  const float low = outOfRange ? static_cast<float>(outOfRange->minValue) : 0.0f;
  const float high = outOfRange ? static_cast<float>(outOfRange->maxValue) : 0.0f;
  const auto isValid = [&](float v) {
    // Both limits are inclusive, and they are compared in single precision like the pixels.
    return !std::isnan(v) && (!hideOutside || (v >= low && v <= high));
  };

  const float lo = static_cast<float>(curve.min);
  const float hi = static_cast<float>(curve.max);
  const float range = hi - lo;
  const std::vector<float>& bins = curve.buckets;
  // Must come before the division by range below. A curve whose maximum lies under its minimum
  // also ends here, since its range is negative.
  if (!bins.empty() && range < kUniformRange) {
    // Every value is alike: the ramp's middle, on the valid pixels only, so that the area
    // outside the field stays transparent.
    const LayerBytes middle = layerBytes(0.5f, colorMap);
    for (Eigen::Index i = 0; i < count; ++i) {
      if (isValid(values[i])) {
        planes.paint(i, middle);
      } else {
        planes.clear(i);
      }
    }
    return coloured;
  }
  if (bins.empty()) {
    // The middle of the limits if there are any, otherwise of the curve: limits 0.2 and 0.6 split
    // at 0.4. A value equal to the threshold gets the upper colour.
    const float threshold =
        outOfRange ? static_cast<float>((outOfRange->minValue + outOfRange->maxValue) * 0.5)
                   : (lo + hi) * 0.5f;
    const LayerBytes below = layerBytes(0.0f, colorMap);
    const LayerBytes above = layerBytes(1.0f, colorMap);
    for (Eigen::Index i = 0; i < count; ++i) {
      if (isValid(values[i])) {
        planes.paint(i, values[i] >= threshold ? above : below);
      } else {
        planes.clear(i);
      }
    }
    return coloured;
  }
  const BinColours colours(bins, colorMap);
  for (Eigen::Index i = 0; i < count; ++i) {
    const float v = values[i];
    if (!isValid(v)) {
      planes.clear(i);
      continue;
    }
    // For a curve from 0 to 0.8, the value 0.2 gives x = 0.25, which is bin 64 of 256. Values
    // beyond the curve take the ramp position of its first or last bin. Both comparisons leave a
    // NaN as it is, and BinColours has an entry for it.
    float x = (v - lo) / range;
    x = x > 1.0f ? 1.0f : x;
    x = x < 0.0f ? 0.0f : x;
    planes.paint(i, colours.at(x));
  }
  return coloured;
}

// Equalises over the image's own histogram without limits, so NaN pixels are the only transparent
// ones.
image::Image<unsigned char> colorMapFromIndex(const image::Image<float>& image, ColorMap colorMap,
                                              unsigned long bins) {
  requireBins(bins);
  return colorMapFromIndex(image, equalisingCurve(image::computeHistogram(image, 0, bins)),
                           colorMap, std::nullopt);
}

// `bins` sets how finely the image is counted; the curve is then recomputed for the limits with a
// fixed 256. The same limits go on to the pixel loop, where they may also hide pixels.
image::Image<unsigned char> colorMapFromIndex(const image::Image<float>& image, ColorMap colorMap,
                                              const OutOfRangeProperties& outOfRange,
                                              const image::Equalize& equalize, unsigned long bins) {
  requireBins(bins);
  outOfRange.check();
  const image::Histogram<unsigned long> counts = image::computeHistogram(image, 0, bins);
  const image::Histogram<float> curve =
      image::recomputeHistogram(counts, {outOfRange.minValue, outOfRange.maxValue}, equalize, 256)
          .first;
  return colorMapFromIndex(image, curve, colorMap, outOfRange);
}

// The arguments are checked and writing onto the input is refused before the staged output exists,
// so those failures create nothing.
bool colorMapFromIndex(const std::string& outputPath, const imageio::GeoTiffReader& reader,
                       ColorMap colorMap, const image::Histogram<float>& curve,
                       const std::function<bool(float)>& progress, bool jpeg,
                       const std::optional<OutOfRangeProperties>& outOfRange, double scaleFactor,
                       imageio::OverviewsMode overviewsMode) {
  imageio::tiledcopy::requirePowerOfTwoScale(scaleFactor);
  if (outOfRange) outOfRange->check();
  if (imageio::tiledcopy::isInputPath(outputPath, reader.path())) {
    return false;
  }
  const geoimage::GeoImageTransformUnits transform =
      imageio::tiledcopy::scaledGeoreference(reader, scaleFactor);
  // Has no pixels; it only supplies the band types that the writer declares, so they match the
  // layer order of the coloured tiles.
  const image::Image<unsigned char> bandsOnly = newColouredImage(0, 0);
  detail::StagedOutput staged(outputPath);
  auto writer = std::make_unique<imageio::GeoTiffWriter>(
      staged.path(), transform, bandsOnly.bands(), image::StorageType::UINT8,
      colouredFileOptions(reader, jpeg, overviewsMode));
  ColorImageGenerator generator{{transform.rows(), transform.cols()}, curve, colorMap, outOfRange};
  if (!imageio::tiledcopy::run(reader, generator, std::move(writer), scaleFactor, progress,
                               overviewsMode, jpeg, "Process cancelled")) {
    return false;
  }
  // Reached only when run reports success, so a cancelled or failed run never commits its staged
  // file.
  staged.commit();
  return true;
}

bool colorMapFromIndex(const std::string& outputPath, const std::string& inputPath,
                       ColorMap colorMap, const image::Histogram<float>& curve,
                       const std::function<bool(float)>& progress, bool jpeg,
                       const std::optional<OutOfRangeProperties>& outOfRange, double scaleFactor,
                       imageio::OverviewsMode overviewsMode) {
  const imageio::GeoTiffReader reader(inputPath, false, true, imageio::OpenMode::USER_GEOTIFF);
  return colorMapFromIndex(outputPath, reader, colorMap, curve, progress, jpeg, outOfRange,
                           scaleFactor, overviewsMode);
}

// Takes raw counts instead of a curve. Empty counts are replaced by a histogram sampled from the
// reader, and whatever is used is then brought to `bins` buckets. That order matters because the
// sampled histogram may have a different number of buckets.
bool colorMapFromIndex(const std::string& outputPath, const imageio::GeoTiffReader& reader,
                       ColorMap colorMap, const image::Histogram<unsigned long>& counts,
                       const std::function<bool(float)>& progress, unsigned long bins, bool jpeg) {
  requireBins(bins);
  image::Histogram<unsigned long> used = counts;
  if (used.buckets.empty()) {
    used = reader.getHistogramWithSampledMinMax(0, imageio::IncludeOutOfRange(true), {});
  }
  if (used.buckets.size() != bins) {
    used = image::reduceHistogramBins(used, bins);
  }
  return colorMapFromIndex(outputPath, reader, colorMap, equalisingCurve(used), progress, jpeg,
                           std::nullopt, 1.0, imageio::OverviewsMode::NONE);
}

bool colorMapFromIndex(const std::string& outputPath, const std::string& inputPath,
                       ColorMap colorMap, const image::Histogram<unsigned long>& counts,
                       const std::function<bool(float)>& progress, unsigned long bins, bool jpeg) {
  // Checked here as well as in the reader overload, so that a bad count throws before the input is
  // opened.
  requireBins(bins);
  const imageio::GeoTiffReader reader(inputPath, false, true, imageio::OpenMode::USER_GEOTIFF);
  return colorMapFromIndex(outputPath, reader, colorMap, counts, progress, bins, jpeg);
}

}  // namespace quarn::agIndex
