/*
 * Pins what estimateParameters derives from image properties alone, without any samples: a fixed
 * range chosen by pixel type and weights chosen by channel count. A table covers the accepted
 * properties, and a second test those that throw.
 */
#include "Velmora/ioimage/converters/DefaultParameters.h"

#include <limits>

#include <gtest/gtest.h>

#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage {
namespace {

TEST(EstimateParameters, fullRangeAndWeightsPerChannelCount) {
  struct Case {
    PixelType type;
    std::int64_t channels;
    PixelRange range;
    Eigen::VectorXf luminance;
    Eigen::Matrix<float, Eigen::Dynamic, 3> rgb;
  };
  // For float, min() is the smallest positive normal value, so the lower bound has to be lowest().
  const float lowest = std::numeric_limits<float>::lowest();
  const float highest = std::numeric_limits<float>::max();
  // Three channels get luma weights and an identity matrix, a single channel feeds all three
  // colours, and the other non-zero counts are averaged with 1 / channels.
  const Case cases[] = {
      {PixelType::UInt8,
       3,
       {0, 255},
       Eigen::Vector3f(0.2126f, 0.7152f, 0.0722f),
       Eigen::Matrix3f::Identity()},
      {PixelType::UInt12,
       1,
       {0, 4095},
       Eigen::VectorXf::Ones(1),
       Eigen::Matrix<float, 1, 3>::Ones()},
      {PixelType::UInt16,
       2,
       {0, 65535},
       Eigen::VectorXf::Constant(2, 0.5f),
       Eigen::Matrix<float, 2, 3>::Constant(0.5f)},
      {PixelType::UInt16,
       4,
       {0, 65535},
       Eigen::VectorXf::Constant(4, 0.25f),
       Eigen::Matrix<float, 4, 3>::Constant(0.25f)},
      {PixelType::UInt16,
       5,
       {0, 65535},
       Eigen::VectorXf::Constant(5, 1.0f / 5.0f),
       Eigen::Matrix<float, 5, 3>::Constant(1.0f / 5.0f)},
      {PixelType::Float32,
       3,
       {lowest, highest},
       Eigen::Vector3f(0.2126f, 0.7152f, 0.0722f),
       Eigen::Matrix3f::Identity()},
      {PixelType::UInt8, 0, {0, 255}, Eigen::VectorXf(), Eigen::Matrix<float, 0, 3>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " x " << c.channels);
    const converters::Parameters parameters = estimateParameters({c.type, 7, 5, c.channels});
    // Ends the test on the wrong alternative, where std::get would throw std::bad_variant_access.
    ASSERT_TRUE(std::holds_alternative<PixelRange>(parameters.range));
    EXPECT_EQ(std::get<PixelRange>(parameters.range), c.range);
    // Eigen compares coefficients exactly, so the weights must be the same rounded floats.
    EXPECT_EQ(parameters.luminanceWeights, c.luminance);
    EXPECT_EQ(parameters.rgbWeights, c.rgb);
  }
}

TEST(EstimateParameters, refusesPropertiesOutsideTheirDomain) {
  try {
    estimateParameters({static_cast<PixelType>(4), 1, 1, 3});
    FAIL() << "no exception";
  } catch (const UnknownPixelType& error) {
    EXPECT_STREQ(error.what(), "Unknown PixelType");
  }
  // Zero channels are accepted in the table above and give empty weights; a negative count throws.
  EXPECT_THROW(estimateParameters({PixelType::UInt8, 1, 1, -1}), InvalidArguments);
}

}  // namespace
}  // namespace velmora::ioimage
