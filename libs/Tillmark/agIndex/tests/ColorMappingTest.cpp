/*
 * Tests the colouring of index rasters through colour ramps, first in memory and then from file to
 * file. The in-memory tests colour one-row rasters from indexRow and compare the result of pixels
 * with expected BGRA values. The file tests write a raster with writeIndexFile into a temporary
 * folder, colour it mostly with the curve kLinear, and check the output through GDAL, its bytes or
 * the in-memory result. Both groups also pin down refusals, with their exact messages and the
 * absence of a leftover file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/TiffFiles.h"
#include "Common/imageio/include/imageio/TiffWriter.h"
#include "Common/utils/Colors.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Tillmark/agIndex/colorMap.h"
#include "Tillmark/agIndex/tests/IndexTestRasters.h"

namespace quarn::agIndex {
namespace {

using Bgra = std::array<unsigned char, 4>;
using image::Histogram;
using testing::TemporaryFolder;

// Marks a pixel without a value, which must come out with zero alpha.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Pixel i of the single row holds values[i], so a test can list its expected colours in the same
// order as its inputs.
image::Image<float> indexRow(const std::vector<float>& values) {
  image::Image<float> image;
  image.allocate(1, 1, static_cast<long>(values.size()), true, 0.0f);
  image.layers[0].band.type = image::BandType::GRAY;
  for (std::size_t i = 0; i < values.size(); ++i) {
    image.layers[0].data(0, static_cast<long>(i)) = values[i];
  }
  return image;
}

// Interleaves the four separate layers into one BGRA entry per pixel. For a one-row raster entry i
// belongs to column i.
std::vector<Bgra> pixels(const image::Image<unsigned char>& coloured) {
  EXPECT_EQ(coloured.numLayers(), 4u);
  std::vector<Bgra> result;
  for (Eigen::Index i = 0; i < coloured.layers[0].data.size(); ++i) {
    result.push_back({coloured.layers[0].data(i), coloured.layers[1].data(i),
                      coloured.layers[2].data(i), coloured.layers[3].data(i)});
  }
  return result;
}

// Components stand in layer order, blue first, so red has its 255 in the third place. Transparent
// pixels must have zero colour as well as zero alpha.
const Bgra kTransparent{0, 0, 0, 0};
const Bgra kRed{0, 0, 255, 255};
const Bgra kGreen{0, 255, 0, 255};
const Bgra kYellow{0, 255, 255, 255};

// The bins hold ramp positions from 0 to 1, not pixel counts. They cover [min, max] evenly, so a
// value picks a bin and the bin picks the colour.
Histogram<float> curve(double min, double max, std::vector<float> bins) {
  Histogram<float> histogram;
  histogram.min = min;
  histogram.max = max;
  histogram.buckets = std::move(bins);
  return histogram;
}

// Checks the layer labels as well as the bytes. The two pixels sit at the ends of the curve: 0
// takes position 0, pure red, and 1 takes position 1, pure green.
TEST(ColorMapping, layersAreBlueGreenRedAlpha) {
  const auto coloured = colorMapFromIndex(indexRow({0.0f, 1.0f}), curve(0.0, 1.0, {0.0f, 1.0f}),
                                          ColorMap::RedGreen, std::nullopt);
  const image::BandType expected[] = {image::BandType::BLUE, image::BandType::GREEN,
                                      image::BandType::RED, image::BandType::ALPHA};
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(coloured.layers[k].band.type, expected[k]);
  EXPECT_EQ(pixels(coloured), (std::vector<Bgra>{kRed, kGreen}));
}

// Both overloads that build their own histogram must refuse 0 and 1 bins with the same message,
// whether or not a user range is given.
TEST(ColorMapping, fewerThanTwoBinsAreRefused) {
  const image::Image<float> image = indexRow({0.0f, 1.0f});
  const OutOfRangeProperties range{0.0, 1.0, OutOfRangeMode::Transparent};
  for (const unsigned long bins : {0ul, 1ul}) {
    SCOPED_TRACE(bins);
    EXPECT_EQ(quarn::testing::messageOf<std::invalid_argument>(
                  [&] { colorMapFromIndex(image, ColorMap::Rainbow, bins); }),
              "Number of bins must be greater than 1.");
    EXPECT_EQ(quarn::testing::messageOf<std::invalid_argument>([&] {
                colorMapFromIndex(image, ColorMap::Rainbow, range, image::Equalize(false), bins);
              }),
              "Number of bins must be greater than 1.");
  }
  // Two is the smallest accepted count. The bins hold one pixel each, which cumulates to 0.5 and
  // 1. With two bins the only steps are 0 and 1, so 0.5 rounds down to 0 and gives red rather than
  // yellow.
  EXPECT_EQ(pixels(colorMapFromIndex(image, ColorMap::RedGreen, 2)),
            (std::vector<Bgra>{kRed, kGreen}));
}

TEST(ColorMapping, valuesOutsideTheUsersRange) {
  // 0 and 1 widen the raster's own range beyond the user's [0.2, 0.8].
  const image::Image<float> image = indexRow({0.0f, 0.19f, 0.2f, 0.5f, 0.8f, 0.81f, 1.0f});
  struct Case {
    OutOfRangeMode mode;
    std::vector<bool> opaque;
  };
  // Solid keeps every pixel opaque and gives outside values the colour of the nearer end. The
  // value 7 names no mode and is expected to act like Solid.
  const Case cases[] = {
      {OutOfRangeMode::Transparent, {false, false, true, true, true, false, false}},
      {OutOfRangeMode::Solid, {true, true, true, true, true, true, true}},
      {static_cast<OutOfRangeMode>(7), {true, true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const std::vector<Bgra> result = pixels(colorMapFromIndex(
        image, ColorMap::RedGreen, {0.2, 0.8, c.mode}, image::Equalize(false), 256));
    // The bounds are inclusive: 0.2 and 0.8 stay opaque while 0.19 and 0.81 do not. As a float 0.8
    // is slightly larger than the double 0.8, so comparing the pixel directly with the double
    // bound would wrongly make it transparent.
    for (std::size_t i = 0; i < result.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(result[i][3], c.opaque[i] ? 255 : 0);
      if (!c.opaque[i]) {
        EXPECT_EQ(result[i], kTransparent);
      }
    }
    // Pixels 1 and 5 hold 0.19 and 0.81, the values just outside the lower and upper bound.
    if (c.mode != OutOfRangeMode::Transparent) {
      // The curve's first and last bins: ramp positions 0 and 1 of a linear curve.
      EXPECT_EQ(result[1], kRed);
      EXPECT_EQ(result[5], kGreen);
    }
  }
}

// A NaN bound makes every comparison false, so it must be refused up front. The two calls cover
// the overload that builds its own curve and the one that is given a curve, each with a different
// bound, and the message names the offending one.
TEST(ColorMapping, rangeBoundsMustBeNumbers) {
  const image::Image<float> image = indexRow({0.5f});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(quarn::testing::messageOf<std::invalid_argument>([&] {
              colorMapFromIndex(image, ColorMap::Rainbow, {nan, 1.0, OutOfRangeMode::Solid},
                                image::Equalize(false), 256);
            }),
            "OutOfRangeProperties::minValue must be a number, not nan");
  EXPECT_EQ(quarn::testing::messageOf<std::invalid_argument>([&] {
              colorMapFromIndex(image, curve(0.0, 1.0, {0.0f, 1.0f}), ColorMap::Rainbow,
                                OutOfRangeProperties{0.0, nan, OutOfRangeMode::Transparent});
            }),
            "OutOfRangeProperties::maxValue must be a number, not nan");
}

// Without one valid pixel there is no minimum, maximum or histogram to work with. Even with
// equalisation on and solid colours for outside values, a NaN must not be taken for a value below
// or above the range.
TEST(ColorMapping, nanPixelsAreTransparent) {
  const std::vector<Bgra> result =
      pixels(colorMapFromIndex(indexRow({kNaN, kNaN, kNaN}), ColorMap::Rainbow,
                               {0.0, 1.0, OutOfRangeMode::Solid}, image::Equalize(true), 256));
  EXPECT_EQ(result, std::vector<Bgra>(3, kTransparent));
}

// Every valid value alike: the ramp's middle colour, while the area without values stays
// transparent.
TEST(ColorMapping, uniformCurveKeepsTheValidityMask) {
  const image::Image<float> image = indexRow({0.4f, kNaN, 0.4f, 0.9f});
  // The range is only 1e-7 wide, which counts as uniform. All bins sit at 1, which would give
  // green, so the yellow expected below shows that the bins are ignored in favour of position 0.5.
  // Without a user range 0.9 gets that colour too, although it lies outside the curve.
  const Histogram<float> narrow = curve(0.4, 0.4 + 1e-7, std::vector<float>(256, 1.0f));
  EXPECT_EQ(pixels(colorMapFromIndex(image, narrow, ColorMap::RedGreen, std::nullopt)),
            (std::vector<Bgra>{kYellow, kTransparent, kYellow, kYellow}));
  // The user's range still applies to a uniform curve: 0.9 exceeds 0.5 and becomes transparent.
  // The middle grey is 0.5 * 255 = 127.5, cut to 127.
  EXPECT_EQ(
      pixels(colorMapFromIndex(image, narrow, ColorMap::GrayScale,
                               OutOfRangeProperties{0.0, 0.5, OutOfRangeMode::Transparent})),
      (std::vector<Bgra>{{127, 127, 127, 255}, kTransparent, {127, 127, 127, 255}, kTransparent}));
}

TEST(ColorMapping, curveWithoutBinsSplitsAtTheMiddle) {
  // The middle of the curve's range [0, 1] is 0.5. The pixel at exactly 0.5 belongs to the upper
  // half and is green, 0.49 is still red, and NaN stays transparent.
  const image::Image<float> image = indexRow({0.0f, 0.49f, 0.5f, 1.0f, kNaN});
  EXPECT_EQ(pixels(colorMapFromIndex(image, curve(0.0, 1.0, {}), ColorMap::RedGreen, std::nullopt)),
            (std::vector<Bgra>{kRed, kRed, kGreen, kGreen, kTransparent}));
  // The middle of the user's range instead, here 0.25.
  EXPECT_EQ(pixels(colorMapFromIndex(image, curve(0.0, 1.0, {}), ColorMap::RedGreen,
                                     OutOfRangeProperties{0.0, 0.5, OutOfRangeMode::Solid})),
            (std::vector<Bgra>{kRed, kGreen, kGreen, kGreen, kTransparent}));
  // A raster of one value against the range [0, 1].
  for (const auto& [value, expected] : {std::pair{0.7f, kGreen}, std::pair{0.3f, kRed}}) {
    SCOPED_TRACE(value);
    // With minimum and maximum equal the raster has no spread to build bins from, so the middle of
    // the user's range, 0.5, decides: 0.7 lies above it and gives green, 0.3 below it gives red.
    EXPECT_EQ(
        pixels(colorMapFromIndex(indexRow({value, value}), ColorMap::RedGreen,
                                 {0.0, 1.0, OutOfRangeMode::Solid}, image::Equalize(true), 256)),
        (std::vector<Bgra>(2, expected)));
  }
}

// With n bins the ramp has n steps at multiples of 1 / (n - 1), and a bin's position is rounded
// down to one of them. Three bins therefore allow only 0, 0.5 and 1.
TEST(ColorMapping, binPositionsRoundDownToTheirSteps) {
  const image::Image<float> image = indexRow({0.0f, 0.4f, 0.9f, 2.0f, -1.0f});
  // In a grey colour blue, green and red are equal, so the first component is enough to tell the
  // level.
  const auto grey = [&](std::vector<float> bins) {
    std::vector<unsigned char> levels;
    for (const Bgra& p : pixels(colorMapFromIndex(image, curve(0.0, 1.0, std::move(bins)),
                                                  ColorMap::GrayScale, std::nullopt))) {
      levels.push_back(p[0]);
    }
    return levels;
  };
  // These positions are steps already. 0.4 falls into the middle bin and 0.9 into the last; 2 and
  // -1 lie outside the curve and take the last and first bin.
  EXPECT_EQ(grey({0.0f, 0.5f, 1.0f}), (std::vector<unsigned char>{0, 127, 255, 255, 0}));
  // Here 0.3 rounds down to 0, and both 0.6 and 0.9 round down to 0.5. The last bin therefore
  // gives 127, and white is never reached.
  EXPECT_EQ(grey({0.3f, 0.6f, 0.9f}), (std::vector<unsigned char>{0, 127, 127, 127, 0}));
}

// Six pixels at 0, one at 0.5, one at 1 in 5 bins: counts 6 0 1 0 1, cumulative 0.75 0.75
// 0.875 0.875 1, so 0 and 0.5 both sit three quarters up the ramp.
TEST(ColorMapping, equalisationSpreadsColoursByPixelCount) {
  const image::Image<float> image = indexRow({0, 0, 0, 0, 0, 0, 0.5f, 1.0f});
  std::vector<unsigned char> levels;
  for (const Bgra& p : pixels(colorMapFromIndex(image, ColorMap::GrayScale, 5))) {
    levels.push_back(p[0]);
  }
  // Five bins make steps of a quarter, so the 0.875 of the pixel at 0.5 rounds down to 0.75. Then
  // 0.75 * 255 = 191.25 is cut to 191.
  EXPECT_EQ(levels, (std::vector<unsigned char>{191, 191, 191, 191, 191, 191, 191, 255}));
}

// The colours of a curve's bins are found once per bin; every pixel still gets exactly what its
// own position gives.
TEST(ColorMapping, everyPixelHasTheColourOfItsOwnPosition) {
  std::mt19937 rng(7);
  // The values reach past both ends of the curve, which runs from -0.1 to 1.1, so the clamping to
  // the first and last bin is covered too.
  std::uniform_real_distribution<float> value(-0.3f, 1.3f);
  std::vector<float> values(20000);
  for (float& v : values) v = value(rng);
  values[5] = kNaN;
  std::vector<float> bins(256);
  // A step averages 1/256, so 256 of them climb to about 1.
  std::uniform_real_distribution<float> step(0.0f, 1.0f / 128.0f);
  float position = 0.0f;
  // The running sum never falls and is capped at 1, which gives the shape of a cumulative curve
  // with uneven steps.
  for (float& b : bins) b = position = std::min(1.0f, position + step(rng));
  const Histogram<float> c = curve(-0.1, 1.1, bins);
  for (const ColorMap colorMap : {ColorMap::Rainbow, ColorMap::Terrain, ColorMap::YellowPurple}) {
    SCOPED_TRACE(static_cast<int>(colorMap));
    const std::vector<Bgra> result = pixels(colorMapFromIndex(indexRow(values), c, colorMap, {}));
    // Mismatches are counted and checked once per colour map, so a fault does not print up to
    // 20000 messages.
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (std::isnan(values[i])) {
        wrong += result[i] != kTransparent;
        continue;
      }
      // The reference position is worked out in float. Near the edge between two bins a double
      // could round to the other side and pick a different colour.
      const float lo = -0.1f;
      const float x = std::clamp((values[i] - lo) / (1.1f - lo), 0.0f, 1.0f);
      // The direct way for a single pixel: look up the bin's position, ask the ramp for its
      // colour, and convert that to bytes in the order blue, green, red.
      const auto bgr = utils::floatColor2intColor(
          getInterpolation(image::getEqualizedBinValue(bins, x), 0.0f, colorMap));
      wrong += result[i] != Bgra{bgr[0], bgr[1], bgr[2], 255};
    }
    EXPECT_EQ(wrong, 0u);
  }
}

// An index raster on the test field, values rising along the columns, NaN in its first rows.
std::string writeIndexFile(const TemporaryFolder& folder, const std::string& name, long rows,
                           long cols, bool tiled) {
  image::Image<float> index;
  index.allocate(1, rows, cols, true, 0.0f);
  index.layers[0].band.type = image::BandType::GRAY;
  for (long r = 0; r < rows; ++r) {
    for (long c = 0; c < cols; ++c) {
      // The values run from -0.2 in the first column to just below 0.8 in the last, which is the
      // range of kLinear. With 700 columns the last one holds 699/700 - 0.2, about 0.7986.
      index.layers[0].data(r, c) =
          r < 3 ? kNaN : static_cast<float>(c) / static_cast<float>(cols) - 0.2f;
    }
  }
  imageio::TiffWriterOptions options;
  options.tiled = tiled;
  const std::string path = folder.file(name);
  testing::writeFieldRaster(path, index, options);
  return path;
}

// Bin i holds i / 255, so the first bin is exactly 0 and the last exactly 1. Every position is a
// step of a 256-bin ramp, and colours rise evenly over the values that writeIndexFile produces.
const Histogram<float> kLinear = [] {
  Histogram<float> linear;
  linear.min = -0.2;
  linear.max = 0.8;
  for (int i = 0; i < 256; ++i) linear.buckets.push_back(static_cast<float>(i) / 255.0f);
  return linear;
}();

// The pixels of the file, as GDAL reads them by colour, against the in-memory colouring.
TEST(ColorMappingFiles, fileHoldsTheColouredRasterLabelledByColour) {
  TemporaryFolder folder;
  const std::string input = writeIndexFile(folder, "index.tif", 300, 700, true);
  for (const bool jpeg : {false, true}) {
    SCOPED_TRACE(jpeg);
    const std::string output = folder.file(jpeg ? "jpeg.tif" : "lzw.tif");
    ASSERT_TRUE(colorMapFromIndex(output, input, ColorMap::Terrain, kLinear, {}, jpeg, std::nullopt,
                                  1.0, imageio::OverviewsMode::NONE));
    // GDAL reads the result independently of the reader and writer under test. Compression, band
    // type, colour labels and georeference must hold for LZW and JPEG alike.
    const nlohmann::json info = testing::gdalInfo(output);
    EXPECT_EQ(info.at("metadata").at("IMAGE_STRUCTURE").at("COMPRESSION"), jpeg ? "JPEG" : "LZW");
    std::vector<std::string> colours;
    for (const nlohmann::json& band : info.at("bands")) {
      EXPECT_EQ(band.at("type"), "Byte");
      colours.push_back(band.at("colorInterpretation"));
    }
    EXPECT_EQ(colours, (std::vector<std::string>{"Red", "Green", "Blue", "Alpha"}));
    EXPECT_EQ(info.at("geoTransform"), testing::gdalInfo(input).at("geoTransform"));
    // JPEG changes pixel values, so only the LZW file can be compared exactly.
    if (jpeg) continue;
    const imageio::GeoTiffReader reader(input, false, true);
    const auto expected = colorMapFromIndex(image::imageCast<float>(reader.readFull()->getImage()),
                                            kLinear, ColorMap::Terrain, std::nullopt);
    // File band order red, green, blue, alpha; image layer order blue, green, red, alpha.
    const std::size_t layerOf[] = {2, 1, 0, 3};
    for (int band = 1; band <= 4; ++band) {
      SCOPED_TRACE(band);
      const auto& layer = expected.layers[layerOf[band - 1]].data;
      EXPECT_EQ(testing::gdalBand(output, band),
                std::vector<float>(layer.data(), layer.data() + layer.size()));
    }
  }
}

// The colouring writes a tiled BigTIFF for both modes; the cloud-optimised rewrite that follows
// in COG mode is a BigTIFF only where its size needs one.
TEST(ColorMappingFiles, overviewsMakeATiledFileAndTakeTheSecondHalfOfProgress) {
  TemporaryFolder folder;
  const std::string input = writeIndexFile(folder, "striped.tif", 600, 900, false);
  for (const auto mode : {imageio::OverviewsMode::INTERNAL, imageio::OverviewsMode::COG}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const std::string output = folder.file("mode" + std::to_string(static_cast<int>(mode)));
    // Keeps every progress report in order, so that the split between colouring and overviews can
    // be checked afterwards.
    std::vector<float> fractions;
    ASSERT_TRUE(colorMapFromIndex(
        output, input, ColorMap::Rainbow, kLinear,
        [&](float f) {
          fractions.push_back(f);
          return true;
        },
        false, std::nullopt, 1.0, mode));
    EXPECT_EQ(imageio::isBigTIFF(output), mode == imageio::OverviewsMode::INTERNAL);
    const nlohmann::json band = testing::gdalInfo(output).at("bands").at(0);
    // A strip is as wide as the raster, 900 pixels, so a narrower block shows that the file is
    // tiled although its input is striped.
    EXPECT_LT(band.at("block").at(0), 900);
    EXPECT_FALSE(band.at("overviews").empty());
    EXPECT_EQ(testing::gdalInfo(output).at("metadata").at("IMAGE_STRUCTURE").at("COMPRESSION"),
              "LZW");
    ASSERT_FALSE(fractions.empty());
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    // Colouring reports up to 0.5 and the overviews from there to 1. The first report above 0.5
    // must therefore have a predecessor, and that predecessor must be 0.5 itself, the end of the
    // colouring.
    const auto firstOverviewReport =
        std::find_if(fractions.begin(), fractions.end(), [](float f) { return f > 0.5f; });
    EXPECT_NE(firstOverviewReport, fractions.begin());
    EXPECT_FLOAT_EQ(*(firstOverviewReport - 1), 0.5f);
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
  }
  // Without overviews the tiles reach 1 themselves.
  std::vector<float> fractions;
  ASSERT_TRUE(colorMapFromIndex(
      folder.file("none.tif"), input, ColorMap::Rainbow, kLinear,
      [&](float f) {
        fractions.push_back(f);
        return true;
      },
      false, std::nullopt, 1.0, imageio::OverviewsMode::NONE));
  EXPECT_FALSE(imageio::isBigTIFF(folder.file("none.tif")));
  // A block as wide as the raster means strips: without overviews the output is neither tiled nor
  // a BigTIFF.
  EXPECT_EQ(testing::gdalInfo(folder.file("none.tif")).at("bands").at(0).at("block").at(0), 900);
  EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
}

TEST(ColorMappingFiles, scaleDividesTheSizeAndMustBeAPowerOfTwo) {
  TemporaryFolder folder;
  const std::string input = writeIndexFile(folder, "index.tif", 1001, 1001, true);
  const std::string output = folder.file("half.tif");
  ASSERT_TRUE(colorMapFromIndex(output, input, ColorMap::GrayScale, kLinear, {}, false,
                                std::nullopt, 2.0, imageio::OverviewsMode::NONE));
  const nlohmann::json info = testing::gdalInfo(output);
  // 1001 / 2 = 500.5 is rounded down to 500. The pixel size still doubles exactly from 0.05 to
  // 0.1, and its vertical part is negative because the raster is north-up.
  EXPECT_EQ(info.at("size"), (nlohmann::json{500, 500}));
  EXPECT_DOUBLE_EQ(info.at("geoTransform").at(1).get<double>(), 0.1);
  EXPECT_DOUBLE_EQ(info.at("geoTransform").at(5).get<double>(), -0.1);
  // 3 is no power of two. 0.5 is one mathematically, but it would enlarge the raster and is
  // refused with the same message.
  for (const double scale : {3.0, 0.5}) {
    SCOPED_TRACE(scale);
    const std::string refused = folder.file("refused.tif");
    EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] {
                colorMapFromIndex(refused, input, ColorMap::GrayScale, kLinear, {}, false,
                                  std::nullopt, scale, imageio::OverviewsMode::NONE);
              }),
              "scale factor to process an image must be a power of 2.");
    // The scale must be checked before the output is created, or a refused call would leave a file
    // behind.
    EXPECT_FALSE(testing::fileExists(refused));
  }
}

TEST(ColorMappingFiles, cancellingKeepsAnOlderFileAndBuildsNoOverviews) {
  TemporaryFolder folder;
  const std::string input = writeIndexFile(folder, "index.tif", 2100, 1000, false);
  const std::string output = folder.file("coloured.tif");
  ASSERT_TRUE(colorMapFromIndex(output, input, ColorMap::GrayScale, kLinear, {}, false,
                                std::nullopt, 1.0, imageio::OverviewsMode::NONE));
  // The older file is grey and the cancelled run would draw a rainbow, so a partial overwrite
  // would show in the bytes.
  const std::string before = testing::fileBytes(output);
  quarn::testing::LogCapture capture(log::LogLevel::INFO);
  int calls = 0;
  // The callback returns true on its first call and false on its second, which cancels. The input
  // has to be large enough for a second report to arrive.
  EXPECT_FALSE(colorMapFromIndex(
      output, input, ColorMap::Rainbow, kLinear, [&](float) { return ++calls < 2; }, false,
      std::nullopt, 1.0, imageio::OverviewsMode::EXTERNAL));
  // Exactly two calls: once the callback has returned false it must not be called again.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(capture.count(log::LogLevel::INFO, "Process cancelled"), 1u);
  EXPECT_EQ(testing::fileBytes(output), before);
  EXPECT_FALSE(testing::fileExists(output + ".ovr"));
  // External overviews travel with the finished file.
  ASSERT_TRUE(colorMapFromIndex(output, input, ColorMap::Rainbow, kLinear, {}, false, std::nullopt,
                                1.0, imageio::OverviewsMode::EXTERNAL));
  EXPECT_TRUE(testing::fileExists(output + ".ovr"));
  // GDAL lists overviews from the .ovr file beside the raster, so this shows that they are found
  // under the final name.
  EXPECT_FALSE(testing::gdalInfo(output).at("bands").at(0).at("overviews").empty());
}

TEST(ColorMappingFiles, fromCountsEqualisesAndChecksItsBinsFirst) {
  TemporaryFolder folder;
  const std::string input = writeIndexFile(folder, "index.tif", 64, 64, true);
  const std::string output = folder.file("equalised.tif");
  // One bin is refused even though the given counts are empty, and this happens before any output
  // exists.
  EXPECT_EQ(quarn::testing::messageOf<std::invalid_argument>([&] {
              colorMapFromIndex(output, input, ColorMap::RedGreen, Histogram<unsigned long>{}, {},
                                1, false);
            }),
            "Number of bins must be greater than 1.");
  EXPECT_FALSE(testing::fileExists(output));

  // Counts of 512 bins over the raster's range, reduced to 256: the same curve as colouring the
  // raster in memory with 256 bins.
  const imageio::GeoTiffReader reader(input, false, true);
  // The image must stay alive in this variable, because index below is only a reference into it.
  const auto whole = reader.readFull();
  const image::Image<float>& index = image::imageCast<float>(whole->getImage());
  // This call passes an open reader instead of a path, and the bin count of 256 makes it merge the
  // 512 counts in pairs.
  ASSERT_TRUE(colorMapFromIndex(output, reader, ColorMap::RedGreen,
                                image::computeHistogram(index, 0, 512), {}, 256, false));
  const auto expected = colorMapFromIndex(index, ColorMap::RedGreen, 256);
  // Red is band 1 in the file but layer 2 in memory, hence the different indices.
  EXPECT_EQ(testing::gdalBand(output, 1), [&] {
    const auto& red = expected.layers[2].data;
    return std::vector<float>(red.data(), red.data() + red.size());
  }());
  // No counts: the reader's own histogram decides.
  ASSERT_TRUE(colorMapFromIndex(folder.file("own.tif"), input, ColorMap::RedGreen,
                                Histogram<unsigned long>{}, {}, 256, false));
}

TEST(ColorMappingFiles, badInputsAndOutputs) {
  TemporaryFolder folder;
  const std::string input = writeIndexFile(folder, "index.tif", 32, 32, true);
  const std::string before = testing::fileBytes(input);
  quarn::testing::LogCapture capture(log::LogLevel::ERROR);
  // Writing over the input is reported by a log entry and a false result, whereas the other
  // failures in this test throw.
  EXPECT_FALSE(colorMapFromIndex(input, input, ColorMap::RedGreen, kLinear, {}, false, std::nullopt,
                                 1.0, imageio::OverviewsMode::NONE));
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Cannot write a raster over its own input"), 1u);
  EXPECT_EQ(testing::fileBytes(input), before);
  // A VRT under a .tif name: GDAL could open it, but the colouring must refuse it just like a file
  // that does not exist.
  const std::string disguised = folder.file("input.tif");
  ASSERT_TRUE(imageio::makeVrtImageFile(disguised, {input}));
  for (const std::string& refused : {folder.file("missing.tif"), disguised}) {
    SCOPED_TRACE(refused);
    EXPECT_THAT(quarn::testing::messageOf<std::runtime_error>([&] {
                  colorMapFromIndex(folder.file("out.tif"), refused, ColorMap::RedGreen, kLinear,
                                    {}, false, std::nullopt, 1.0, imageio::OverviewsMode::NONE);
                }),
                ::testing::StartsWith("Cannot open image at " + refused));
  }
  // The folder none was never created, so the output cannot be opened for writing.
  const std::string unwritable = folder.file("none/out.tif");
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] {
              colorMapFromIndex(unwritable, input, ColorMap::RedGreen, kLinear, {}, false,
                                std::nullopt, 1.0, imageio::OverviewsMode::NONE);
            }),
            "Cannot create image at " + unwritable);
  // Neither of the two refused inputs may have left an output file.
  EXPECT_FALSE(testing::fileExists(folder.file("out.tif")));
}

}  // namespace
}  // namespace quarn::agIndex
