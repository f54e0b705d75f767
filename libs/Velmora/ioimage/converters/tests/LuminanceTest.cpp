/*
 * Checks toLuminance on tiny images against results worked out by hand. The tests start from
 * default or hand-made parameters, change the range or the weights where needed, and compare the
 * returned plane. A PixelRange is applied as given, while a float is a clip percentage whose range
 * is measured on the weighted sum. The closing tests cover a wrong weight count, an unknown pixel
 * type and an image without channels.
 */
#include "Velmora/ioimage/converters/Luminance.h"

#include <vector>

#include <gtest/gtest.h>

#include "Velmora/ioimage/converters/DefaultParameters.h"
#include "Velmora/ioimage/converters/tests/ImageBuilders.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::converters {
namespace {

using builders::planarImage;

Parameters defaultsOf(const readers::Image& image) {
  return estimateParameters(image.metadata().properties);
}

Parameters withRange(Parameters parameters, std::variant<float, PixelRange> range) {
  parameters.range = range;
  return parameters;
}

void expectPlane(const FloatPlane& plane, const std::vector<float>& expected) {
  // A size mismatch returns here, before the loop could read past the plane. It leaves only this
  // helper; the calling test goes on.
  ASSERT_EQ(plane.size(), static_cast<Eigen::Index>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(plane.data()[i], expected[i]) << i;
  }
}

TEST(ToLuminance, singleChannelWithDefaults) {
  const readers::Image image = planarImage<std::uint8_t>(PixelType::UInt8, 1, 3, {{51, 0, 255}});
  struct Case {
    OutputRange outputRange;
    std::vector<float> expected;
  };
  const float byteScale = 1.0f / 255.0f;
  // The default range (0, 255) makes ZeroTo255 the identity for 8-bit samples. The value 7 is
  // expected to scale like ZeroTo255.
  const Case cases[] = {
      {OutputRange::ZeroTo255, {51.0f, 0.0f, 255.0f}},
      {OutputRange::ZeroToOne, {51 * byteScale, 0.0f, 1.0f}},
      {static_cast<OutputRange>(7), {51.0f, 0.0f, 255.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outputRange));
    expectPlane(toLuminance(image, defaultsOf(image), c.outputRange), c.expected);
  }
}

TEST(ToLuminance, colourUsesTheLumaWeightsOfLogicalChannels) {
  // The third pixel has red only, which exposes swapped channels: 0.2126 * 200 = 42.52, but 14.44
  // if red were given the blue weight.
  const std::vector<builders::Plane<std::uint8_t>> rgb{{255, 10, 200}, {255, 20, 0}, {255, 30, 0}};
  // The same samples in both memory orders must give the same luminance.
  const readers::Image images[] = {builders::bgraImage(1, 3, rgb),
                                   planarImage(PixelType::UInt8, 1, 3, rgb)};
  for (const readers::Image& image : images) {
    SCOPED_TRACE(static_cast<int>(image.buffer().layout().memoryOrder));
    expectPlane(toLuminance(image, defaultsOf(image), OutputRange::ZeroTo255),
                {255.0f, 0.2126f * 10 + 0.7152f * 20 + 0.0722f * 30, 0.2126f * 200});
  }
}

TEST(ToLuminance, fixedRangeIsNotClamped) {
  struct Case {
    const char* name;
    readers::Image image;
    PixelRange range;
    std::vector<float> expected;
  };
  // Values outside the range pass 0 and 1: (25 - 50) / 50 = -0.5 and (200 - 50) / 50 = 3. In the
  // 16-bit case the minimum 10.7 is truncated to 10 while the width stays 1000, so 1010 gives 1000
  // / 1000 and 5 gives -5 / 1000.
  const Case cases[] = {
      {"8-bit",
       planarImage<std::uint8_t>(PixelType::UInt8, 1, 2, {{25, 200}}),
       {50, 100},
       {-0.5f, 3.0f}},
      // The minimum is taken in whole samples for integer types.
      {"16-bit, fractional minimum",
       planarImage<std::uint16_t>(PixelType::UInt16, 1, 2, {{1010, 5}}),
       {10.7f, 1010.7f},
       {1000 / 1000.0f, -5 / 1000.0f}},
      {"float",
       planarImage<float>(PixelType::Float32, 1, 2, {{0.25f, -1.0f}}),
       {-1, 1},
       {0.625f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Parameters parameters = defaultsOf(c.image);
    parameters.range = c.range;
    expectPlane(toLuminance(c.image, parameters, OutputRange::ZeroToOne), c.expected);
  }
}

TEST(ToLuminance, manyChannelsAreWeightedAndSummed) {
  // Five bands of 16-bit samples, weights 0.2 each, default range 0 to 65535.
  const readers::Image image = planarImage<std::uint16_t>(
      PixelType::UInt16, 1, 2, {{0, 65535}, {0, 65535}, {0, 65535}, {65535, 65535}, {0, 65535}});
  // The first pixel is full in one band of five, hence 0.2; the second is full in all of them,
  // hence 1.
  expectPlane(toLuminance(image, defaultsOf(image), OutputRange::ZeroToOne), {0.2f, 1.0f});
}

TEST(ToLuminance, clipPercentageStretchesTheLuminance) {
  const readers::Image image =
      planarImage<std::uint8_t>(PixelType::UInt8, 1, 4, {{10, 20, 30, 50}, {0, 0, 0, 40}});
  Parameters parameters;
  // The second channel adds only to the last pixel: 50 + 0.5 * 40 = 70.
  parameters.luminanceWeights = Eigen::Vector2f(1.0f, 0.5f);
  // Luminance 10, 20, 30, 70: stretched from its own minimum and maximum.
  parameters.range = 0.0f;
  // The width is 70 - 10 = 60, so 20 becomes 10 * 255 / 60 = 42.5 and 30 becomes 85.
  expectPlane(toLuminance(image, parameters, OutputRange::ZeroTo255), {0.0f, 42.5f, 85.0f, 255.0f});
  // 25 % cut at each end: the range is (20, 30), values beyond stay beyond.
  parameters.range = 25.0f;
  // Of four sorted values, positions round(0.25 * 4) = 1 and round(0.75 * 4) - 1 = 2 bound the
  // range. Then 10 gives (10 - 20) / 10 = -1 and 70 gives 5.
  expectPlane(toLuminance(image, parameters, OutputRange::ZeroToOne), {-1.0f, 0.0f, 1.0f, 5.0f});
}

TEST(ToLuminance, flatLuminanceGivesZeros) {
  const readers::Image image = planarImage<std::uint8_t>(PixelType::UInt8, 2, 2, {{9, 9, 9, 9}});
  // With equal samples the range is (9, 9) with or without clipping, and a width of 0 must give
  // zeros rather than a division by it.
  for (const float percent : {0.0f, 10.0f}) {
    SCOPED_TRACE(percent);
    EXPECT_EQ(toLuminance(image, withRange(defaultsOf(image), percent), OutputRange::ZeroTo255),
              FloatPlane::Zero(2, 2));
  }
  // The default float range runs from lowest() to max(), a width that overflows to infinity in
  // float; zeros are expected here too, although the samples differ.
  const readers::Image floats = planarImage<float>(PixelType::Float32, 1, 2, {{1.5f, 7.0f}});
  EXPECT_EQ(toLuminance(floats, defaultsOf(floats), OutputRange::ZeroTo255),
            FloatPlane::Zero(1, 2));
}

TEST(ToLuminance, weightCountMustMatchTheChannels) {
  const readers::Image image =
      planarImage<std::uint8_t>(PixelType::UInt8, 1, 1, {{1}, {2}, {3}, {4}});
  // Weights for three channels meet an image of four; the message names the weights first.
  Parameters parameters = estimateParameters({PixelType::UInt8, 1, 1, 3});
  try {
    toLuminance(image, parameters, OutputRange::ZeroToOne);
    FAIL() << "no exception";
  } catch (const InconsistentConversionParameters& error) {
    EXPECT_STREQ(error.what(), "Inconsistent channel count: weights 3 vs. image 4");
  }
}

TEST(ToLuminance, unknownPixelTypeGivesAnEmptyPlane) {
  const readers::Image byteImage =
      planarImage<std::uint8_t>(PixelType::UInt8, 2, 2, {{1, 2, 3, 4}});
  Metadata metadata = byteImage.metadata();
  metadata.properties.pixelType = static_cast<PixelType>(9);
  const readers::Image image(metadata, byteImage.buffer());
  // Taken from the unaltered image, because estimateParameters throws for an unknown pixel type.
  const Parameters parameters = defaultsOf(byteImage);
  EXPECT_EQ(toLuminance(image, parameters, OutputRange::ZeroToOne).size(), 0);
  // The weight count is checked even when the pixel type is unknown: two weights for one channel
  // throw instead of giving an empty plane.
  EXPECT_THROW(
      toLuminance(image, estimateParameters({PixelType::UInt8, 2, 2, 2}), OutputRange::ZeroToOne),
      InconsistentConversionParameters);
}

TEST(ToLuminance, imageWithoutChannelsIsRefused) {
  const readers::Image image(Metadata{{PixelType::UInt8, 2, 2, 0}, {0, 0}, std::nullopt},
                             readers::detail::Buffer(readers::makeBufferLayout(
                                 2, 2, 0, readers::BufferMemoryOrder::Planar, 1, 1, {})));
  // No weights match no channels, so the counts agree and the exception is InvalidChannel rather
  // than InconsistentConversionParameters.
  EXPECT_THROW(
      toLuminance(image, estimateParameters(image.metadata().properties), OutputRange::ZeroToOne),
      InvalidChannel);
}

}  // namespace
}  // namespace velmora::ioimage::converters
