/*
 * Checks the blenders that makeBlender builds: which strategy comes out, the weights it computes
 * and the values it blends. A blender that mixes images holds one 16-bit weight map per slot, in
 * which 65535 stands for the whole weight. computeWeights fills the maps pixel by pixel, and blend
 * then mixes the slots by them; tests of blend alone write the maps directly. Besides fixed cases
 * there are random inputs checked for invariants, and a comparison with OpenCV on two photographs.
 */
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Velmora/sys/testing/SharedData.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using quarn::image::Image;
using quarn::stitching::Blender;
using quarn::stitching::BlenderParameters;
using quarn::stitching::BlenderType;
using quarn::stitching::WindowType;

// numImages matters to the nadir strategies; the linear and window blenders have two slots
// whatever it says.
BlenderParameters parametersOf(BlenderType type, WindowType windowType = WindowType::PIXEL,
                               double amount = 0.0, std::size_t numImages = 2) {
  BlenderParameters parameters;
  parameters.blenderType = type;
  parameters.windowType = windowType;
  parameters.windowAmount = amount;
  parameters.numImages = numImages;
  return parameters;
}

// A rows x cols image whose every layer holds `value`.
template <typename T>
Image<T> filled(long rows, long cols, std::size_t layers, T value) {
  Image<T> image;
  image.allocate(layers, rows, cols, true, value);
  return image;
}

template <typename T>
class BlenderFamily : public ::testing::Test {};
using PixelTypes = ::testing::Types<unsigned char, unsigned short, float, int>;
TYPED_TEST_SUITE(BlenderFamily, PixelTypes);

// Five images are asked for throughout, yet the strategies for a pair keep two slots, and NONE has
// no weight map at all.
TYPED_TEST(BlenderFamily, theFactoryBuildsEachStrategy) {
  using T = TypeParam;
  struct Case {
    BlenderType type;
    std::size_t numberImages;
    std::size_t maps;
    bool nadir;
  };
  const Case cases[] = {{BlenderType::NONE, 2, 0, false},
                        {BlenderType::LINEAR, 2, 2, false},
                        {BlenderType::WINDOW, 2, 2, false},
                        {BlenderType::NADIRS, 5, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(blenderTypeToString(c.type));
    const auto blender = quarn::stitching::makeBlender<T>(
        parametersOf(c.type, WindowType::PIXEL, 0.0, 5), 3, 4, 2, 0.05);
    ASSERT_TRUE(blender);
    EXPECT_EQ(blender->getType(), c.type);
    EXPECT_EQ(blender->numberImages(), c.numberImages);
    EXPECT_EQ(blender->usesNadirWeighting(), c.nadir);
    ASSERT_EQ(blender->weights.size(), c.maps);
    for (std::size_t k = 0; k < c.maps; ++k) {
      EXPECT_EQ(blender->weights[k].rows(), 3);
      EXPECT_EQ(blender->weights[k].cols(), 4);
      // Before computeWeights is called, slot 0 has the whole weight, so a pixel that is never
      // weighted shows the first image.
      EXPECT_TRUE((blender->weights[k] == (k == 0 ? 65535 : 0)).all()) << k;
    }
  }
  BlenderParameters unknown;
  // A type without a strategy gives a null pointer, so a caller has to test the result before
  // using it.
  unknown.blenderType = static_cast<BlenderType>(7);
  EXPECT_FALSE(quarn::stitching::makeBlender<T>(unknown, 3, 4, 1, 0.05));
}

TYPED_TEST(BlenderFamily, weightsOfTheCandidates) {
  using T = TypeParam;
  using Vector = std::vector<double>;
  struct Case {
    std::string name;
    BlenderParameters parameters;
    // Distances are squared: 16 and 36 mean 4 m and 6 m. For the window, borders are in pixels and
    // become metres through the 0.05 given to the factory; an empty list sets no border limit.
    Vector distances, cosines, borders;
    // The two weights of a pair are each rounded to nearest, so two halves become 32768 each and
    // add up to 65536, one above the whole.
    std::vector<int> expected;  // per map
  };
  // Linear: squared distances 1 and 4 are distances 1 and 2, so the nearer image gets 2/3 of
  // 65535. In a window of width W the first image gets 0.5 + (d1 - d0) / (2 W): for 4 m and 6 m
  // with W = 4 m that is 0.75, or 49151. From a difference of W on, the nearer image takes all.
  // Near the border the expected 16384 is the quarter 1 m / 4 m. Nadir weights go with the squared
  // cosine: 1 and 0.25 share the whole as 0.8 and 0.2.
  const Case cases[] = {
      {"linear", parametersOf(BlenderType::LINEAR), {1, 4}, {}, {}, {43690, 21845}},
      {"linear, equal", parametersOf(BlenderType::LINEAR), {9, 9}, {}, {}, {32768, 32768}},
      {"linear, one candidate", parametersOf(BlenderType::LINEAR), {4}, {}, {}, {65535, 0}},
      {"linear, zero distances", parametersOf(BlenderType::LINEAR), {0, 0}, {}, {}, {65535, 0}},
      {"window across the band",
       parametersOf(BlenderType::WINDOW, WindowType::METER, 4.0),
       {16, 36},
       {},
       {},
       {49151, 16384}},
      {"window beyond the band",
       parametersOf(BlenderType::WINDOW, WindowType::METER, 4.0),
       {9, 49},
       {},
       {},
       {65535, 0}},
      {"window, second nearer",
       parametersOf(BlenderType::WINDOW, WindowType::METER, 4.0),
       {49, 9},
       {},
       {},
       {0, 65535}},
      // W = 4 m and the first image's border 1 m away (20 pixels of 5 cm).
      {"window near the border",
       parametersOf(BlenderType::WINDOW, WindowType::METER, 4.0),
       {16, 36},
       {},
       {20.0},
       {16384, 49151}},
      {"window in pixels",
       parametersOf(BlenderType::WINDOW, WindowType::PIXEL, 80.0),
       {16, 36},
       {},
       {},
       {49151, 16384}},
      // A ratio of 1.7 is clamped to 1: away from the border the window is the linear blend.
      {"window ratio",
       parametersOf(BlenderType::WINDOW, WindowType::RATIO, 1.7),
       {1, 4},
       {},
       {1000.0},
       {43690, 21845}},
      // No window at all: a hard seam, split evenly where the distances are equal.
      {"window of width 0",
       parametersOf(BlenderType::WINDOW, WindowType::PIXEL, 0.0),
       {25, 25},
       {},
       {100.0},
       {32768, 32768}},
      {"window of width 0, second nearer",
       parametersOf(BlenderType::WINDOW, WindowType::PIXEL, 0.0),
       {36, 25},
       {},
       {100.0},
       {0, 65535}},
      {"nadirs",
       parametersOf(BlenderType::NADIRS, WindowType::PIXEL, 0.0, 3),
       {1, 1},
       {1.0, 0.5},
       {1.0, 1.0},
       {52428, 13107, 0}},
      {"nadirs, no weight",
       parametersOf(BlenderType::NADIRS, WindowType::PIXEL, 0.0, 3),
       {1, 1},
       {0.0, 0.0},
       {1.0, 1.0},
       {65535, 0, 0}},
      {"nadirs, no candidate",
       parametersOf(BlenderType::NADIRS, WindowType::PIXEL, 0.0, 3),
       {},
       {},
       {},
       {65535, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto blender = quarn::stitching::makeBlender<T>(c.parameters, 2, 3, 1, 0.05);
    blender->computeWeights(1, 2, c.distances, c.cosines, c.borders);
    ASSERT_EQ(blender->weights.size(), c.expected.size());
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
      EXPECT_EQ(blender->weights[k](1, 2), c.expected[k]) << k;
      EXPECT_EQ(blender->weights[k](0, 0), k == 0 ? 65535 : 0) << "other pixels stay";
    }
  }
}

// Blends one pixel of two or three slots with the given weights.
template <typename T>
T blendOne(Blender<T>& blender, const std::vector<T>& samples, const std::vector<int>& weights) {
  std::vector<Image<T>> slots;
  for (std::size_t k = 0; k < samples.size(); ++k) {
    slots.push_back(filled<T>(1, 1, 1, samples[k]));
    // Sets the maps in place of computeWeights, which allows chosen sums such as 65536. The
    // blender must own a map for each sample, and there must be a weight for each.
    blender.weights[k](0, 0) = static_cast<std::uint16_t>(weights[k]);
  }
  Image<T> output = filled<T>(1, 1, 1, T(0));
  blender.blend(slots, output);
  return output.layers[0].data(0, 0);
}

TYPED_TEST(BlenderFamily, blendedValues) {
  using T = TypeParam;
  // Each call builds a fresh blender, so no weights carry over from one check to the next. The
  // returned pointer lives to the end of the full expression, long enough for blendOne to use the
  // reference.
  const auto linear = [] {
    return quarn::stitching::makeBlender<T>(parametersOf(BlenderType::LINEAR), 1, 1, 1, 0.05);
  };
  const auto window = [] {
    return quarn::stitching::makeBlender<T>(parametersOf(BlenderType::WINDOW), 1, 1, 1, 0.05);
  };
  const auto nadirs = [] {
    return quarn::stitching::makeBlender<T>(
        parametersOf(BlenderType::NADIRS, WindowType::PIXEL, 0.0, 3), 1, 1, 1, 0.05);
  };
  constexpr bool kFloat = std::is_same_v<T, float>;
  // 100 x 32768 + 101 x 32767 is 100.4999... of 65535.
  const T low = blendOne<T>(*linear(), {100, 101}, {32768, 32767});
  EXPECT_EQ(low, kFloat ? T(100.49999f) : T(100));
  // Moving one unit of weight to the second sample makes it 100.50001, and the integer result goes
  // from 100 to 101.
  EXPECT_EQ(blendOne<T>(*window(), {100, 101}, {32767, 32768}), kFloat ? T(100.50001f) : T(101));
  // 39321 and 26214 are 0.6 and 0.4 of 65535, so 10 and 20 give 14; the 99 has no weight.
  EXPECT_EQ(blendOne<T>(*nadirs(), {10, 20, 99}, {39321, 26214, 0}), T(14));

  // Two rounded halves make 65536: the largest sample stays the largest, it does not wrap.
  if constexpr (!kFloat) {
    // Single precision holds ints exactly only up to 2^24; the largest int becomes the largest
    // float below 2^31 instead of wrapping to a negative value.
    constexpr T kMax = std::numeric_limits<T>::max();
    // For unsigned short the plain quotient would be 65535 x 65536 / 65535 = 65536, which becomes
    // 0 in 16 bits.
    const T blended = blendOne<T>(*linear(), {kMax, kMax}, {32768, 32768});
    constexpr bool kInt = std::is_same_v<T, int>;
    // Floats just below 2^31 are 128 apart, which makes 2147483648 - 128 the expected int.
    EXPECT_EQ(blended, kInt ? T(2147483520) : kMax);
  }

  const auto none =
      quarn::stitching::makeBlender<T>(parametersOf(BlenderType::NONE), 1, 1, 1, 0.05);
  // The output starts empty: this blender sizes it itself, to 2 x 3 with two layers, and takes
  // slot 0 whatever slot 1 holds.
  std::vector<Image<T>> slots = {filled<T>(2, 3, 2, T(7)), filled<T>(2, 3, 2, T(9))};
  Image<T> output;
  none->blend(slots, output);
  EXPECT_EQ(output.rows(), 2);
  EXPECT_EQ(output.layers.size(), 2u);
  EXPECT_TRUE((output.layers[1].data == T(7)).all());
  none->blend(slots, slots[0]);  // slot 0 is the output: nothing changes
  EXPECT_TRUE((slots[0].layers[1].data == T(7)).all());
}

// A NaN sample is left out and the remaining ones take over its weight, even a sample whose own
// weight is 0. With NaN in each slot the result is NaN.
TEST(BlenderFamily, floatSamplesThatAreNotANumber) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto make = [](BlenderType type) {
    return quarn::stitching::makeBlender<float>(parametersOf(type, WindowType::PIXEL, 0.0, 3), 1, 1,
                                                1, 0.05);
  };
  EXPECT_EQ(blendOne<float>(*make(BlenderType::WINDOW), {0.5f, nan}, {100, 65435}), 0.5f);
  EXPECT_EQ(blendOne<float>(*make(BlenderType::WINDOW), {nan, 0.25f}, {65535, 0}), 0.25f);
  EXPECT_TRUE(std::isnan(blendOne<float>(*make(BlenderType::WINDOW), {nan, nan}, {1, 2})));
  // a pixel that one image alone sees keeps its value: the empty slot weighs nothing
  EXPECT_EQ(blendOne<float>(*make(BlenderType::LINEAR), {0.5f, nan}, {0, 65535}), 0.5f);
  EXPECT_EQ(blendOne<float>(*make(BlenderType::LINEAR), {nan, 0.75f}, {65535, 0}), 0.75f);
  EXPECT_TRUE(std::isnan(blendOne<float>(*make(BlenderType::NADIRS), {nan, nan, nan}, {1, 2, 3})));
  EXPECT_EQ(blendOne<float>(*make(BlenderType::NADIRS), {nan, 0.5f, nan}, {30000, 20000, 15535}),
            0.5f);
  // (1 x 100 + 4 x 300) / 400 = 3.25: the weight 5 of the NaN slot is missing from the divisor as
  // well.
  EXPECT_FLOAT_EQ(blendOne<float>(*make(BlenderType::NADIRS), {1.0f, 4.0f, nan}, {100, 300, 5}),
                  3.25f);
}

TEST(BlenderFamily, weightsOfRandomCandidatesStayWithinTheWholeWeight) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> distance(0.0, 400.0);
  std::uniform_real_distribution<double> cosine(0.0, 1.0);
  std::uniform_real_distribution<double> border(0.0, 300.0);
  const long side = 64;
  const BlenderParameters kinds[] = {parametersOf(BlenderType::LINEAR),
                                     parametersOf(BlenderType::WINDOW, WindowType::PIXEL, 10.0),
                                     parametersOf(BlenderType::WINDOW, WindowType::METER, 3.0),
                                     parametersOf(BlenderType::WINDOW, WindowType::RATIO, 0.3),
                                     parametersOf(BlenderType::NADIRS, WindowType::PIXEL, 0.0, 6)};
  for (const BlenderParameters& parameters : kinds) {
    SCOPED_TRACE(blenderTypeToString(parameters.blenderType));
    const auto blender =
        quarn::stitching::makeBlender<unsigned char>(parameters, side, side, 1, 0.05);
    const bool nadir = blender->usesNadirWeighting();
    for (long r = 0; r < side; ++r) {
      for (long c = 0; c < side; ++c) {
        std::vector<double> distances, cosines, borders;
        const std::size_t n = nadir ? 1 + random() % 6 : 2;
        for (std::size_t i = 0; i < n; ++i) {
          distances.push_back(distance(random));
          if (nadir) cosines.push_back(cosine(random));
          // Nadir borders are drawn as a share between 0.001 and 1, those of the window as pixels
          // up to 300.
          borders.push_back(nadir ? std::clamp(cosine(random), 0.001, 1.0) : border(random));
        }
        blender->computeWeights(r, c, distances, cosines, borders);
      }
    }
    // Summed as int because a 16-bit sum would wrap at 65536, which two maps can reach.
    Eigen::ArrayXXi sum = Eigen::ArrayXXi::Zero(side, side);
    for (const auto& map : blender->weights) sum += map.cast<int>();
    if (nadir) {
      // Nadir weights must not add up to more than the whole and may lose up to one unit per map,
      // so six maps end at most 6 below it.
      EXPECT_LE(sum.maxCoeff(), 65535);
      EXPECT_GE(sum.minCoeff(), 65535 - 6);
    } else {
      // Two weights, each rounded to nearest, can miss the whole by one either way.
      EXPECT_LE(sum.maxCoeff(), 65536);
      EXPECT_GE(sum.minCoeff(), 65534);
    }
  }
}

// OpenCV's weighted blend of two real images with the same per-pixel weights is the reference.
TEST(BlenderFamily, linearBlendOfTwoBrightonImagesIsOpenCvsBlendLinear) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string folder = std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images/";
  const cv::Mat first = cv::imread(folder + "DJI_0020.JPG", cv::IMREAD_REDUCED_COLOR_4);
  const cv::Mat second = cv::imread(folder + "DJI_0021.JPG", cv::IMREAD_REDUCED_COLOR_4);
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(first.size(), second.size());
  const long rows = first.rows;
  const long cols = first.cols;

  // Distances of a seam running across the image.
  auto blender = quarn::stitching::makeBlender<unsigned char>(parametersOf(BlenderType::LINEAR),
                                                              rows, cols, 1, 0.05);
  for (long r = 0; r < rows; ++r) {
    for (long c = 0; c < cols; ++c) {
      // The offset of 1 keeps both distances above 0, so the case of two zero distances does not
      // arise; computeWeights takes them squared.
      const double d0 = 1.0 + c;
      const double d1 = 1.0 + (cols - c) + 0.3 * r;
      blender->computeWeights(r, c, {d0 * d0, d1 * d1}, {}, {});
    }
  }
  std::vector<Image<unsigned char>> slots(2);
  for (int k = 0; k < 2; ++k) {
    std::vector<cv::Mat> channels;
    cv::split(k == 0 ? first : second, channels);
    slots[k].allocate(3, rows, cols, true);
    for (int b = 0; b < 3; ++b) {
      for (long r = 0; r < rows; ++r) {
        for (long c = 0; c < cols; ++c)
          slots[k].layers[b].data(r, c) = channels[b].at<unsigned char>(r, c);
      }
    }
  }
  Image<unsigned char> output;
  output.allocate(3, rows, cols, true);
  blender->blend(slots, output);

  cv::Mat w0(first.size(), CV_32F), w1(first.size(), CV_32F);
  for (long r = 0; r < rows; ++r) {
    for (long c = 0; c < cols; ++c) {
      w0.at<float>(r, c) = blender->weights[0](r, c) / 65535.0f;
      w1.at<float>(r, c) = blender->weights[1](r, c) / 65535.0f;
    }
  }
  cv::Mat reference;
  cv::blendLinear(first, second, w0, w1, reference);
  int worst = 0;
  for (long r = 0; r < rows; ++r) {
    for (long c = 0; c < cols; ++c) {
      const cv::Vec3b expected = reference.at<cv::Vec3b>(r, c);
      for (int b = 0; b < 3; ++b) {
        worst = std::max(worst, std::abs(int(output.layers[b].data(r, c)) - int(expected[b])));
      }
    }
  }
  // blendLinear normalises and rounds in its own float arithmetic, so one grey level of difference
  // is allowed.
  EXPECT_LE(worst, 1);
}

// A blender that reads no slot where it weighs nothing blends the same whatever such a slot
// holds, even a value no sample takes.
TYPED_TEST(BlenderFamily, slotsThatWeighNothingAreReadOnlyWhereTheBlenderSaysSo) {
  using T = TypeParam;
  constexpr bool kFloat = std::is_same_v<T, float>;
  // The window appears twice: width 0 gives a hard seam, where one slot tends to weigh nothing,
  // and 10 pixels give a band of 0.5 m.
  const BlenderParameters kinds[] = {
      parametersOf(BlenderType::LINEAR), parametersOf(BlenderType::WINDOW),
      parametersOf(BlenderType::WINDOW, WindowType::PIXEL, 10.0),
      parametersOf(BlenderType::NADIRS, WindowType::PIXEL, 0.0, 3),
      parametersOf(BlenderType::NADIRS_ROBUST, WindowType::PIXEL, 0.0, 4)};
  const long side = 24;
  std::mt19937 random(5);
  std::uniform_real_distribution<double> distance(0.0, 40.0);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> value(0, 250);
  // Samples are drawn from 0 to 250, so even the largest unsigned char, 255, differs from all of
  // them.
  const std::vector<T> strangers = kFloat ? std::vector<T>{std::numeric_limits<T>::quiet_NaN(),
                                                           std::numeric_limits<T>::infinity()}
                                          : std::vector<T>{std::numeric_limits<T>::max()};
  for (const BlenderParameters& parameters : kinds) {
    SCOPED_TRACE(blenderTypeToString(parameters.blenderType) + " " +
                 std::to_string(parameters.windowAmount));
    const auto blender = quarn::stitching::makeBlender<T>(parameters, side, side, 1, 0.05);
    const std::size_t slots = blender->numberImages();
    // a float sample that is not a number or infinite shows through the others' blends
    EXPECT_EQ(blender->readsWeightlessSlots(),
              kFloat && parameters.blenderType != BlenderType::NADIRS_ROBUST);
    // In float, 0 times NaN or infinity is NaN, so a slot without weight can still change the
    // result; of the float blenders the robust one alone goes on from here.
    if (blender->readsWeightlessSlots()) continue;
    for (long r = 0; r < side; ++r)
      for (long c = 0; c < side; ++c) {
        // every fifth pixel seen by one camera alone
        const std::size_t candidates = random() % 5 == 0 ? 1 : slots;
        std::vector<double> distances, cosines, borders;
        for (std::size_t i = 0; i < candidates; ++i) {
          distances.push_back(distance(random));
          cosines.push_back(unit(random));
          // every fourth candidate on its image border
          borders.push_back(random() % 4 == 0 ? 0.0 : 0.001 + unit(random));
        }
        std::sort(distances.begin(), distances.end());
        blender->computeWeights(r, c, distances, cosines, borders);
      }
    std::vector<Image<T>> samples;
    for (std::size_t k = 0; k < slots; ++k) {
      samples.push_back(filled<T>(side, side, 3, T(0)));
      for (auto& layer : samples.back().layers)
        for (Eigen::Index i = 0; i < layer.data.size(); ++i)
          layer.data.data()[i] = static_cast<T>(value(random));
    }
    Image<T> expected;
    blender->blend(samples, expected);
    long weightless = 0;
    for (const T stranger : strangers) {
      // Each stranger starts from the untouched samples, so the values of the one before do not
      // remain.
      std::vector<Image<T>> replaced = samples;
      for (std::size_t k = 0; k < slots; ++k)
        for (Eigen::Index i = 0; i < blender->weights[k].size(); ++i) {
          // Map and sample layer are walked with the same flat index, which is right as long as
          // both share shape and storage order.
          if (blender->weights[k].data()[i] != 0) continue;
          ++weightless;
          for (auto& layer : replaced[k].layers) layer.data.data()[i] = stranger;
        }
      Image<T> blended;
      blender->blend(replaced, blended);
      // Bytes are compared, not values: 0 and -0 would count as different, and equal NaN patterns
      // as equal.
      for (std::size_t b = 0; b < expected.layers.size(); ++b)
        EXPECT_EQ(std::memcmp(blended.layers[b].data.data(), expected.layers[b].data.data(),
                              sizeof(T) * static_cast<std::size_t>(side * side)),
                  0)
            << b;
    }
    // Without weightless pixels the comparison would pass with nothing replaced, so more than 24 x
    // 24 / 10 = 57 replacements are required, counted over slots and strangers.
    EXPECT_GT(weightless, side * side / 10);
  }
}

}  // namespace
