/*
 * Checks the conversion of images to 32-bit colour words with alpha in the top byte, then red,
 * green and blue. Byte colour with default parameters is only repacked; other input is weighted
 * into three planes, stretched by one shared range, rounded and clamped to a byte. The last tests
 * cover the direct casts, which neither weight nor scale but demand 8-bit samples. Expected words
 * are spelled out in hex, so a change in channel order, rounding or alpha is visible at once.
 */
#include "Velmora/ioimage/converters/Rgba.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Velmora/ioimage/converters/DefaultParameters.h"
#include "Velmora/ioimage/converters/tests/ImageBuilders.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::converters {
namespace {

using builders::makeImage;
using builders::planarImage;
using readers::BufferMemoryOrder;
using readers::makeBufferLayout;

// Derived from the metadata alone; the samples have no influence on these defaults.
Parameters defaultsOf(const readers::Image& image) {
  return estimateParameters(image.metadata().properties);
}

// Flattens in storage order, so that words can be compared with a plain list.
std::vector<std::uint32_t> wordsOf(const RgbaImage& words) {
  return std::vector<std::uint32_t>(words.data(), words.data() + words.size());
}

// The map only views `values`; converting it to the returned plane copies the samples before the
// vector is destroyed. `values` must hold rows * cols elements.
FloatPlane planeOf(long rows, long cols, std::vector<float> values) {
  return Eigen::Map<FloatPlane>(values.data(), rows, cols);
}

TEST(ToRGBA, byteColourIsRepackedWhateverTheLayout) {
  const std::vector<builders::Plane<std::uint8_t>> rgb{{10, 255}, {20, 0}, {30, 128}};
  struct Case {
    const char* name;
    readers::Image image;
  };
  // All five layouts hold the same two pixels, so they must give the same words: 10, 20, 30 is 0A,
  // 14, 1E and 255, 0, 128 is FF, 00, 80, each with alpha FF. In the last layout a row's six bytes
  // of samples are padded, so rows have to be addressed by their stride.
  const Case cases[] = {
      {"JPEG cells", builders::bgraImage(1, 2, rgb)},
      {"planes", planarImage(PixelType::UInt8, 1, 2, rgb)},
      {"planes in reverse order",
       makeImage(PixelType::UInt8,
                 makeBufferLayout(1, 2, 3, BufferMemoryOrder::Planar, 1, 1, {2, 1, 0}), rgb)},
      {"RGBA cells, which cannot be copied as words",
       makeImage(PixelType::UInt8,
                 makeBufferLayout(1, 2, 3, BufferMemoryOrder::Interleaved, 1, 4, {0, 1, 2}), rgb)},
      {"padded rows", makeImage(PixelType::UInt8,
                                readers::makeBufferLayoutWithRowAlignment(
                                    1, 2, 3, BufferMemoryOrder::Interleaved, 1, 3, {2, 1, 0}, 16),
                                rgb)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wordsOf(toRGBA(c.image, defaultsOf(c.image))),
              (std::vector<std::uint32_t>{0xFF0A141Eu, 0xFFFF0080u}));
  }
}

TEST(ToRGBA, generalPathRoundsAndClamps) {
  // Identity weights but the range (0, 254): s * 255 / 254, rounded half away from zero.
  const readers::Image image = planarImage<std::uint8_t>(
      PixelType::UInt8, 1, 4, {{127, 254, 255, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
  Parameters parameters = defaultsOf(image);
  parameters.range = PixelRange{0, 254};
  // 127 becomes 127.5 and rounds up to 128 (0x80), 254 becomes exactly 255, and 255 becomes about
  // 256.004, which has to be clamped before it is packed or it would spill into the next byte.
  EXPECT_EQ(wordsOf(toRGBA(image, parameters)),
            (std::vector<std::uint32_t>{0xFF800000u, 0xFFFF0000u, 0xFFFF0000u, 0xFF000000u}));
}

TEST(ToRGBA, singleChannelGivesGrey) {
  std::vector<std::uint8_t> samples(256);
  for (int s = 0; s < 256; ++s) {
    samples[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(s);
  }
  const readers::Image image = planarImage<std::uint8_t>(PixelType::UInt8, 16, 16, {samples});
  const std::vector<std::uint32_t> words = wordsOf(toRGBA(image, defaultsOf(image)));
  for (std::uint32_t s = 0; s < 256; ++s) {
    // Multiplying by 0x10101 repeats the byte in red, green and blue: 128 gives 0xFF808080.
    ASSERT_EQ(words[s], 0xFF000000u + s * 0x10101u) << s;
  }
}

TEST(ToRGBA, singleChannelWithClipPercentage) {
  const readers::Image image =
      planarImage<std::uint16_t>(PixelType::UInt16, 1, 3, {{1000, 1500, 2000}});
  Parameters parameters = defaultsOf(image);
  // Assigning a float switches from fixed limits to a clip percentage. At 0 % the range is 1000 to
  // 2000, so 1500 lands on 127.5 and rounds to 0x80.
  parameters.range = 0.0f;
  EXPECT_EQ(wordsOf(toRGBA(image, parameters)),
            (std::vector<std::uint32_t>{0xFF000000u, 0xFF808080u, 0xFFFFFFFFu}));
  // A flat image has a range without width, so its scale is 0 and it turns black, with alpha still
  // opaque.
  const readers::Image flat = planarImage<std::uint16_t>(PixelType::UInt16, 1, 2, {{7, 7}});
  EXPECT_EQ(wordsOf(toRGBA(flat, parameters)),
            (std::vector<std::uint32_t>{0xFF000000u, 0xFF000000u}));
}

TEST(ToRGBA, manyBandsGiveTheGreyMean) {
  struct Case {
    std::uint16_t sample;
    std::uint32_t word;
  };
  // Equal samples in all four bands make the mean equal to the sample. 13107 / 65535 is 0.2, which
  // gives 51 (0x33); 1000 gives about 3.89, rounded to 4.
  const Case cases[] = {{13107, 0xFF333333u}, {65535, 0xFFFFFFFFu}, {1000, 0xFF040404u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    const builders::Plane<std::uint16_t> band{c.sample};
    const readers::Image image =
        planarImage<std::uint16_t>(PixelType::UInt16, 1, 1, {band, band, band, band});
    EXPECT_EQ(wordsOf(toRGBA(image, defaultsOf(image))), std::vector<std::uint32_t>{c.word});
  }
}

TEST(ToRGBA, clipPercentageStretchesTheWeightedPlanesJointly) {
  // Red 0 .. 100, green 50 .. 150: the joint range is (0, 150).
  const readers::Image image =
      planarImage<std::uint8_t>(PixelType::UInt8, 1, 2, {{0, 100}, {50, 150}});
  Parameters parameters = defaultsOf(image);
  // One row per channel, one column per colour: channel 0 goes to red, channel 1 to green and
  // nothing to blue.
  parameters.rgbWeights << 1, 0, 0, 0, 1, 0;
  parameters.range = 0.0f;
  // 50 * 255 / 150 = 85 (0x55) and 100 * 255 / 150 = 170 (0xAA). Stretched on its own, red would
  // reach 0xFF at 100.
  EXPECT_EQ(wordsOf(toRGBA(image, parameters)),
            (std::vector<std::uint32_t>{0xFF005500u, 0xFFAAFF00u}));
}

// The default float range is so wide that its width overflows, which makes the scale 0 whatever
// the samples are. A visible picture needs an explicit range or a clip percentage.
TEST(ToRGBA, floatBandsWithDefaultsGiveBlack) {
  const readers::Image image =
      planarImage<float>(PixelType::Float32, 1, 2, {{0.5f, 100.0f}, {2.0f, -3.0f}});
  EXPECT_EQ(wordsOf(toRGBA(image, defaultsOf(image))),
            (std::vector<std::uint32_t>{0xFF000000u, 0xFF000000u}));
}

TEST(ToRGBA, weightRowsMustMatchTheChannels) {
  const readers::Image image = planarImage<std::uint8_t>(PixelType::UInt8, 1, 1, {{1}, {2}});
  try {
    // Weights for three channels against an image of two.
    toRGBA(image, estimateParameters({PixelType::UInt8, 1, 1, 3}));
    FAIL() << "no exception";
  } catch (const InconsistentConversionParameters& error) {
    EXPECT_STREQ(error.what(), "Inconsistent channel count in weights to obtain RGB");
  }
}

// Unlike getPixelRange, toRGBA does not throw for an unknown type, so callers have to check the
// size of the result.
TEST(ToRGBA, unknownPixelTypeGivesAnEmptyImage) {
  const readers::Image byteImage =
      planarImage<std::uint8_t>(PixelType::UInt8, 1, 2, {{1, 2}, {3, 4}});
  Metadata metadata = byteImage.metadata();
  metadata.properties.pixelType = static_cast<PixelType>(9);
  EXPECT_EQ(toRGBA(readers::Image(metadata, byteImage.buffer()), defaultsOf(byteImage)).size(), 0);
}

TEST(ToRGBAFromWeightedChannels, sharesOneRangeBetweenThePlanes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<float> red, green, blue;
    float percent;
    std::vector<std::uint32_t> words;
  };
  // The range comes from all three planes together: constants 1, 2 and 3 give 1 to 3, hence 0,
  // 127.5 rounded to 0x80, and 255. A NaN sample neither widens the range nor affects the other
  // colours of its pixel.
  const Case cases[] = {
      {"one value everywhere", {4, 4}, {4, 4}, {4, 4}, 0.0f, {0xFF000000u, 0xFF000000u}},
      {"constant 1, 2 and 3", {1, 1}, {2, 2}, {3, 3}, 0.0f, {0xFF0080FFu, 0xFF0080FFu}},
      {"NaN gives 0 in its colour", {1, nan}, {2, 2}, {3, 3}, 0.0f, {0xFF0080FFu, 0xFF0080FFu}},
      // 10 % of 10 values cut at each end: red's range is (0, 255), which the
      // constant green and blue planes do not widen, so the outer values saturate.
      {"clipped values saturate",
       {-1000, 0, 51, 102, 153, 204, 255, 255, 255, 1000},
       std::vector<float>(10, 100),
       std::vector<float>(10, 200),
       10.0f,
       {0xFF0064C8u, 0xFF0064C8u, 0xFF3364C8u, 0xFF6664C8u, 0xFF9964C8u, 0xFFCC64C8u, 0xFFFF64C8u,
        0xFFFF64C8u, 0xFFFF64C8u, 0xFFFF64C8u}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long cols = static_cast<long>(c.red.size());
    EXPECT_EQ(wordsOf(toRGBAFromWeightedChannels(planeOf(1, cols, c.red), planeOf(1, cols, c.green),
                                                 planeOf(1, cols, c.blue), c.percent)),
              c.words);
  }
  // Both shapes hold two samples, so comparing sizes alone would miss the mismatch; rows and
  // columns must agree.
  EXPECT_THROW(toRGBAFromWeightedChannels(planeOf(1, 2, {1, 2}), planeOf(2, 1, {1, 2}),
                                          planeOf(1, 2, {1, 2}), 0.0f),
               InvalidArguments);
}

TEST(AsRGBA, repacksFourByteChannels) {
  const std::vector<builders::Plane<std::uint8_t>> rgba{{1, 9}, {2, 8}, {3, 7}, {4, 6}};
  struct Case {
    const char* name;
    readers::Image image;
  };
  const Case cases[] = {
      {"planes", planarImage(PixelType::UInt8, 1, 2, rgba)},
      {"BGRA cells",
       makeImage(PixelType::UInt8,
                 makeBufferLayout(1, 2, 4, BufferMemoryOrder::Interleaved, 1, 4, {2, 1, 0, 3}),
                 rgba)},
      {"RGBA cells",
       makeImage(PixelType::UInt8,
                 makeBufferLayout(1, 2, 4, BufferMemoryOrder::Interleaved, 1, 4, {0, 1, 2, 3}),
                 rgba)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fourth channel becomes the alpha byte unchanged, not forced to FF: 1, 2, 3, 4 gives 04,
    // 01, 02, 03.
    EXPECT_EQ(wordsOf(asRGBA(c.image)), (std::vector<std::uint32_t>{0x04010203u, 0x06090807u}));
  }
}

TEST(AsRGBA, needsFourByteChannels) {
  // Each image breaks one condition: the first has cells of four bytes but only three logical
  // channels, the second has four channels of 16 bits.
  const readers::Image images[] = {
      builders::bgraImage(1, 1, {{1}, {2}, {3}}),
      planarImage<std::uint16_t>(PixelType::UInt16, 1, 1, {{1}, {2}, {3}, {4}}),
  };
  for (const readers::Image& image : images) {
    try {
      asRGBA(image);
      FAIL() << "no exception";
    } catch (const InvalidCast& error) {
      EXPECT_STREQ(error.what(), "Inconsistent input: image must be 8bits 4 channels");
    }
  }
}

TEST(AsSingleChannel, copiesLogicalChannelZero) {
  const readers::Image image =
      builders::bgraImage(2, 2, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 9, 9, 9}});
  BytePlane red(2, 2);
  // The comma initializer fills row by row. Red is logical channel 0 although blue comes first in
  // each cell of the buffer.
  red << 1, 2, 3, 4;
  EXPECT_EQ(asSingleChannel(image), red);
  try {
    // Only the sample width is a condition; the three-channel image above is accepted.
    asSingleChannel(planarImage<std::uint16_t>(PixelType::UInt16, 1, 1, {{1}}));
    FAIL() << "no exception";
  } catch (const InvalidCast& error) {
    EXPECT_STREQ(error.what(), "Inconsistent input: image must be 8bits");
  }
}

}  // namespace
}  // namespace velmora::ioimage::converters
