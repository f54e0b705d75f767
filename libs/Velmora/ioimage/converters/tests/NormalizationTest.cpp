/*
 * Checks the path from conversion parameters to normalized float samples. A range setting, given
 * as a clip percentage or as explicit limits, is resolved against the image to a minimum and a
 * maximum; these become a scale and an offset, which are then applied to one channel or to the
 * whole image. The tests follow that path in order and pin the edge cases: NaN samples, images
 * without pixels, ranges of no or infinite width, and unknown pixel types. Expected values are
 * worked out by hand, so a change of rounding in the converters shows up here.
 */
#include "Velmora/ioimage/converters/Normalization.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Velmora/ioimage/converters/DefaultParameters.h"
#include "Velmora/ioimage/converters/Luminance.h"
#include "Velmora/ioimage/converters/Rgba.h"
#include "Velmora/ioimage/converters/tests/ImageBuilders.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::converters {
namespace {

using builders::planarImage;
using builders::Plane;

// Used both as a parameter value that must be refused and as a float sample that the range search
// must leave out.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Storing a plain float in `range` selects the clip percentage; storing a PixelRange, as
// rangeParameters does, selects fixed limits.
Parameters clipParameters(float percent) {
  Parameters parameters;
  parameters.range = percent;
  return parameters;
}

Parameters rangeParameters(float min, float max) {
  Parameters parameters;
  parameters.range = PixelRange{min, max};
  return parameters;
}

// Counts up from `first` in steps of one. The last value has to fit T: 256 bytes from 0 end
// exactly at 255, and one more would wrap to 0.
template <typename T>
Plane<T> ramp(int count, T first = 0) {
  Plane<T> samples(static_cast<std::size_t>(count));
  std::iota(samples.begin(), samples.end(), first);
  return samples;
}

// A copy of `image` claiming the pixel type `type`.
readers::Image withPixelType(const readers::Image& image, PixelType type) {
  // Only the type tag changes; the samples and the other metadata stay valid, so a test that uses
  // the result fails or passes on the type alone.
  Metadata metadata = image.metadata();
  metadata.properties.pixelType = type;
  return readers::Image(metadata, image.buffer());
}

TEST(GetPixelRange, givenRangeIsReturnedAsItIs) {
  const PixelRange given{10.0f, 20.0f};  // narrower than the samples
  // One image per pixel type. 12-bit samples are held in 16-bit integers, hence the uint16_t.
  const readers::Image images[] = {
      planarImage<std::uint8_t>(PixelType::UInt8, 1, 2, {{0, 255}}),
      planarImage<std::uint16_t>(PixelType::UInt12, 1, 2, {{0, 4095}}),
      planarImage<std::uint16_t>(PixelType::UInt16, 1, 2, {{0, 65535}}),
      planarImage<float>(PixelType::Float32, 1, 2, {{-1e9f, 1e9f}}),
  };
  for (const readers::Image& image : images) {
    SCOPED_TRACE(static_cast<int>(image.metadata().properties.pixelType));
    EXPECT_EQ(getPixelRange(image, rangeParameters(given.min, given.max)), given);
  }
}

TEST(Parameters, badValuesAreRefusedNamingTheField) {
  struct Case {
    Parameters parameters;
    const char* message;
  };
  // Starts from valid three-channel parameters, so that the one weight overwritten next is the
  // only bad value in them.
  Parameters nanWeight = estimateParameters({PixelType::UInt8, 2, 2, 3});
  nanWeight.luminanceWeights[1] = kNan;
  Parameters infiniteWeight = estimateParameters({PixelType::UInt8, 2, 2, 3});
  // Rows of rgbWeights are image channels and columns are colours, so this is the third channel's
  // share of red.
  infiniteWeight.rgbWeights(2, 0) = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {clipParameters(-1.0f), "Parameters.range (clip percentage) must be in [0, 100), not -1"},
      {clipParameters(100.0f), "Parameters.range (clip percentage) must be in [0, 100), not 100"},
      {clipParameters(kNan), "Parameters.range (clip percentage) must be in [0, 100), not nan"},
      {rangeParameters(kNan, 1.0f), "Parameters.range.min must be a number, not nan"},
      {rangeParameters(0.0f, kNan), "Parameters.range.max must be a number, not nan"},
      {nanWeight, "Parameters.luminanceWeights[1] must be finite, not nan"},
      {infiniteWeight, "Parameters.rgbWeights(2, 0) must be finite, not inf"},
  };
  // The percentage interval is half open: 0 passes here while 100 is refused above. Limits at both
  // ends of the float range pass too, although their difference overflows.
  EXPECT_NO_THROW(clipParameters(0.0f).check());
  EXPECT_NO_THROW(rangeParameters(-3.4028235e+38f, 3.4028235e+38f).check());
  const readers::Image image = planarImage<std::uint8_t>(PixelType::UInt8, 1, 2, {{0, 255}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.parameters.check();
      // Does not return from the test as FAIL() would, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
    // Each conversion must refuse the parameters itself, for callers that never call check(). That
    // includes getPixelRange when the bad value is a weight and not the range.
    EXPECT_THROW(getPixelRange(image, c.parameters), std::invalid_argument);
    EXPECT_THROW(toLuminance(image, c.parameters, OutputRange::ZeroToOne), std::invalid_argument);
    EXPECT_THROW(toRGBA(image, c.parameters), std::invalid_argument);
  }
}

// Given limits could be returned without looking at the image, but an unknown type must be
// reported for them as well as for a clip percentage.
TEST(GetPixelRange, unknownPixelTypeThrowsEvenForAGivenRange) {
  const readers::Image image = withPixelType(
      planarImage<std::uint8_t>(PixelType::UInt8, 1, 2, {{0, 1}}), static_cast<PixelType>(7));
  for (const Parameters& parameters : {rangeParameters(0, 1), clipParameters(0)}) {
    try {
      getPixelRange(image, parameters);
      FAIL() << "no exception";
    } catch (const UnknownPixelType& error) {
      EXPECT_STREQ(error.what(), "Unknown PixelType");
    }
  }
}

TEST(GetPixelRange, zeroPercentTakesMinimumAndMaximumOverAllChannels) {
  struct Case {
    const char* name;
    readers::Image image;
    PixelRange expected;
  };
  // With several channels the result spans them all: 10 to 20 and 5 to 15 give 5 to 20. Without
  // pixels the result is inverted, the type's largest value as minimum and its smallest as
  // maximum, so callers must cope with min > max.
  const Case cases[] = {
      {"8-bit, three samples",
       planarImage<std::uint8_t>(PixelType::UInt8, 1, 3, {{3, 7, 250}}),
       {3, 250}},
      {"8-bit, two channels",
       planarImage<std::uint8_t>(PixelType::UInt8, 2, 2, {{10, 20, 15, 12}, {5, 15, 9, 7}}),
       {5, 20}},
      {"12-bit", planarImage<std::uint16_t>(PixelType::UInt12, 1, 2, {{4000, 17}}), {17, 4000}},
      {"float with NaN",
       planarImage<float>(PixelType::Float32, 1, 3, {{1.0f, kNan, 2.0f}}),
       {1.0f, 2.0f}},
      {"float, negative",
       planarImage<float>(PixelType::Float32, 1, 2, {{-3.5f, -1.0f}}),
       {-3.5f, -1.0f}},
      {"8-bit without pixels", planarImage<std::uint8_t>(PixelType::UInt8, 0, 3, {{}}), {255, 0}},
      {"float without pixels",
       planarImage<float>(PixelType::Float32, 2, 0, {{}}),
       {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(getPixelRange(c.image, clipParameters(0.0f)), c.expected);
    // No channel here has more than four samples, so this tiny percentage amounts to far less than
    // half a sample and must cut nothing.
    EXPECT_EQ(getPixelRange(c.image, clipParameters(1e-8f)), c.expected);
  }
}

TEST(GetPixelRange, clipPercentageCutsEachEnd) {
  struct Case {
    const char* name;
    readers::Image image;
    float percent;
    PixelRange expected;
  };
  // With n samples and p percent, the ends are the sorted positions round(n * p / 100) and round(n
  // * (1 - p / 100)) - 1. For 0 to 255 at 0.5 % that is round(1.28) = 1 and round(254.72) - 1 =
  // 254. NaN is not counted: 1, 2, 3, 5 at 25 % leave positions 1 and 2. Two channels give 2 to 10
  // and 22 to 30, united to 2 to 30; clipping all 20 samples together would end at 29 instead.
  const Case cases[] = {
      // round(0.5) = 1 and round(9.5) = 10: positions 1 and 9 of the sorted samples.
      {"1 to 10 at 5 %",
       planarImage<std::uint8_t>(PixelType::UInt8, 2, 5, {ramp<std::uint8_t>(10, 1)}),
       5.0f,
       {2, 10}},
      {"0 to 99 at 1 %",
       planarImage<std::uint16_t>(PixelType::UInt16, 10, 10, {ramp<std::uint16_t>(100)}),
       1.0f,
       {1, 98}},
      {"0 to 255 at 0.5 %",
       planarImage<std::uint8_t>(PixelType::UInt8, 16, 16, {ramp<std::uint8_t>(256)}),
       0.5f,
       {1, 254}},
      {"float, NaN left out",
       planarImage<float>(PixelType::Float32, 1, 5, {{5, kNan, 1, 3, 2}}),
       25.0f,
       {2, 3}},
      {"channels clipped on their own, then united",
       planarImage<std::uint8_t>(PixelType::UInt8, 2, 5,
                                 {ramp<std::uint8_t>(10, 1), ramp<std::uint8_t>(10, 21)}),
       5.0f,
       {2, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(getPixelRange(c.image, clipParameters(c.percent)), c.expected);
  }
}

// Finding the clipped ends needs the samples by rank, here 3 and 7 out of 1, 3, 5, 7, 9, but any
// reordering must happen outside the caller's image.
TEST(GetPixelRange, clipPercentageLeavesTheSamplesInPlace) {
  const readers::Image image = planarImage<std::uint8_t>(PixelType::UInt8, 1, 5, {{9, 3, 7, 1, 5}});
  const readers::Image before = image;
  getPixelRange(image, clipParameters(20.0f));
  EXPECT_EQ(image, before);
}

TEST(NormalizationTransformation, mapsTheRangeToZeroOne) {
  struct Case {
    PixelRange range;
    double scale, offset;
  };
  // The scale is 1 / (max - min) and the offset -min / (max - min): 100 to 300 gives 1 / 200 and
  // -100 / 200. An inverted range keeps its negative width, so 255 maps to 0 and 0 to 1. A width
  // of zero, close to zero or infinity gives scale and offset 0 and so avoids dividing by it.
  const Case cases[] = {
      {{0, 255}, 1.0 / 255.0, 0.0},
      {{100, 300}, 0.005, -0.5},
      {{255, 0}, -1.0 / 255.0, 1.0},
      {{5, 5}, 0.0, 0.0},
      {{0, 1e-8f}, 0.0, 0.0},
      {minMaxForPixelType(PixelType::Float32), 0.0, 0.0},  // the width overflows to infinity
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.range.min << " " << c.range.max);
    const LinearTransformation transformation = normalizationTransformation(c.range);
    EXPECT_DOUBLE_EQ(transformation.scale, c.scale);
    EXPECT_DOUBLE_EQ(transformation.offset, c.offset);
  }
  // The overload taking an image finds the range first: 100 to 200 has width 100, hence 0.01.
  const readers::Image image = planarImage<std::uint8_t>(PixelType::UInt8, 1, 2, {{100, 200}});
  EXPECT_DOUBLE_EQ(normalizationTransformation(image, clipParameters(0)).scale, 0.01);
}

TEST(NormalizeWithTypeFromImage, samplesOfEachType) {
  struct Case {
    const char* name;
    readers::Image image;
    PixelRange range;
    std::vector<float> expected;
  };
  // Narrowed to float before it is multiplied, so that the expected values carry float rounding.
  const float byteScale = static_cast<float>(1.0 / 255.0);
  // Results are not clamped to 0 to 1: 5 with minimum 10 gives -5 / 255, and 900 in the range 1000
  // to 2000 gives -0.1. For float samples -1 to 1 means scale 0.5 and offset 0.5, so 0.5 becomes
  // 0.75.
  const Case cases[] = {
      {"8-bit, default range",
       planarImage<std::uint8_t>(PixelType::UInt8, 1, 3, {{255, 128, 0}}),
       {0, 255},
       {1.0f, 0.50196081f, 0.0f}},
      // The offset acts in whole samples: -10.5 is used as -10.
      {"8-bit, fractional minimum",
       planarImage<std::uint8_t>(PixelType::UInt8, 1, 1, {{138}}),
       {10.5f, 265.5f},
       {128 * byteScale}},
      {"8-bit, below the minimum",
       planarImage<std::uint8_t>(PixelType::UInt8, 1, 1, {{5}}),
       {10, 265},
       {-5 * byteScale}},
      {"12-bit",
       planarImage<std::uint16_t>(PixelType::UInt12, 1, 2, {{4095, 1000}}),
       {0, 4095},
       {1.0f, 1000 * static_cast<float>(1.0 / 4095.0)}},
      {"16-bit, shifted",
       planarImage<std::uint16_t>(PixelType::UInt16, 1, 2, {{1500, 900}}),
       {1000, 2000},
       {0.5f, -0.1f}},
      {"float",
       planarImage<float>(PixelType::Float32, 1, 2, {{0.5f, -1.0f}}),
       {-1, 1},
       {0.75f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FloatPlane plane =
        normalizeWithTypeFromImage(c.image, normalizationTransformation(c.range), 0);
    // Must stop the test on a mismatch, because the loop below indexes the plane by the expected
    // count. Every image has a single row, so the storage order does not matter.
    ASSERT_EQ(plane.size(), static_cast<Eigen::Index>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_FLOAT_EQ(plane.data()[i], c.expected[i]) << i;
    }
  }
}

// The image has only channel 0. A zero scale returns zeros in the image's shape before channel 1
// is looked up, while any other scale reaches the lookup and throws.
TEST(NormalizeWithTypeFromImage, zeroScaleGivesZerosWithoutReadingTheChannel) {
  const readers::Image image =
      planarImage<std::uint8_t>(PixelType::UInt8, 2, 3, {{1, 2, 3, 4, 5, 6}});
  const LinearTransformation zero{0.0, 0.0};
  EXPECT_EQ(normalizeWithTypeFromImage(image, zero, 1), FloatPlane::Zero(2, 3));
  try {
    normalizeWithTypeFromImage(image, LinearTransformation{1.0, 0.0}, 1);
    FAIL() << "no exception";
  } catch (const InvalidChannel& error) {
    EXPECT_STREQ(error.what(), "Channel out of range");
  }
}

TEST(NormalizeWithTypeFromImage, unknownPixelTypeThrows) {
  const readers::Image image = withPixelType(
      planarImage<std::uint8_t>(PixelType::UInt8, 1, 1, {{1}}), static_cast<PixelType>(4));
  EXPECT_THROW(normalizeWithTypeFromImage(image, LinearTransformation{}, 0), UnknownPixelType);
  // Both overloads, with a ready transformation and with parameters, must let the exception
  // through.
  EXPECT_THROW(toNormalized(image, LinearTransformation{}), UnknownPixelType);
  EXPECT_THROW(toNormalized(image, rangeParameters(0, 1)), UnknownPixelType);
}

TEST(ToNormalized, givesLogicalChannelsInOrder) {
  // Red 10, green 20, blue 30 in cells of blue, green, red, alpha.
  const readers::Image image = builders::bgraImage(1, 2, {{10, 11}, {20, 21}, {30, 31}});
  const std::vector<FloatPlane> planes =
      toNormalized(image, estimateParameters(image.metadata().properties));
  ASSERT_EQ(planes.size(), 3u);
  const float scale = static_cast<float>(1.0 / 255.0);
  for (std::size_t channel = 0; channel < 3; ++channel) {
    SCOPED_TRACE(channel);
    // Exact equality holds the converter to float(sample) times the rounded float scale. Channel 2
    // in column 1, for example, expects 31 * scale.
    EXPECT_EQ(planes[channel](0, 0), static_cast<float>(10 * (channel + 1)) * scale);
    EXPECT_EQ(planes[channel](0, 1), static_cast<float>(10 * (channel + 1) + 1) * scale);
  }
}

TEST(ToNormalized, narrowRangeGivesZeroPlanes) {
  struct Case {
    const char* name;
    readers::Image image;
    Parameters parameters;
  };
  // Two ways to a zero scale: 7 to 7 has no width, and the full float range has a width that
  // overflows to infinity. Either way there must still be one plane per channel, filled with
  // zeros.
  const Case cases[] = {
      {"constant image",
       planarImage<std::uint8_t>(PixelType::UInt8, 2, 2, {{7, 7, 7, 7}, {7, 7, 7, 7}}),
       clipParameters(0)},
      {"default range of float images",
       planarImage<float>(PixelType::Float32, 2, 2, {{1, 2, 3, 4}, {5, 6, 7, 8}}),
       estimateParameters({PixelType::Float32, 2, 2, 2})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<FloatPlane> planes = toNormalized(c.image, c.parameters);
    ASSERT_EQ(planes.size(), 2u);
    for (const FloatPlane& plane : planes) {
      EXPECT_EQ(plane, FloatPlane::Zero(2, 2));
    }
  }
}

}  // namespace
}  // namespace velmora::ioimage::converters
