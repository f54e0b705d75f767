/*
 * Checks a blender that drops outlying samples before it averages nadir views, from the bare
 * inlier mask up to a patch in a photograph. The one-pixel tests build slots and weight maps with
 * pixelOf, assign the maps to a blender's weights member and then call blend. The debug blender
 * takes the same input but yields the numbers of candidates and of kept samples instead of
 * colours. The patch test computes its weights once with the plain nadir blender and gives them to
 * each blender before it blends.
 */
#include "Meridane/stitching/include/stitching/BlenderNadirsRobust.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "Meridane/stitching/include/stitching/InlierMask.h"
#include "Velmora/sys/testing/SharedData.h"

namespace {

using quarn::image::Image;
using quarn::stitching::BlenderNadirsRobust;
using quarn::stitching::BlenderType;
using quarn::stitching::CandidateMask;
using quarn::stitching::CandidateMatrix;
using quarn::stitching::DebugBlenderNadirsRobust;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// The expected masks follow from the upper median of a row and the upper median of the distances
// to it. For 10, 11, 12, 50 the median is 12 and the distances are 2, 1, 0, 38 with median 2, so
// the limit is 6 and 50 falls out. The comparison is strict: with 5, 5, 5, 6, 9 the deviation is 0
// and even the fives fail. A candidate has to pass in each row, and without rows nothing rejects
// it.
TEST(InlierMask, candidatesInsideThreeDeviationsOfTheMedianInEveryRow) {
  struct Case {
    std::string name;
    std::vector<std::vector<float>> rows;  // rows of candidate values
    std::vector<bool> inliers;
  };
  const Case cases[] = {
      {"upper median of four", {{10, 11, 12, 50}}, {true, true, true, false}},
      {"odd count", {{1, 2, 3, 4, 100}}, {true, true, true, true, false}},
      {"more than half equal", {{5, 5, 5, 6, 9}}, {false, false, false, false, false}},
      {"one candidate", {{4}}, {false}},
      {"two different", {{4, 9}}, {true, true}},
      {"two equal", {{4, 4}}, {false, false}},
      {"not a number", {{10, 10.5f, kNan, 11, 11.2f}}, {true, true, false, true, true}},
      {"an outlier in one row only",
       {{10, 11, 12, 13}, {20, 21, 22, 90}},
       {true, true, true, false}},
      {"no rows", {}, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto count = static_cast<Eigen::Index>(c.inliers.size());
    // A spare column beyond the candidates, and a spare mask entry, neither read nor written.
    CandidateMatrix values =
        CandidateMatrix::Constant(Eigen::Index(c.rows.size()), count + 1, 1e6f);
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      for (Eigen::Index j = 0; j < count; ++j)
        values(Eigen::Index(r), j) = c.rows[r][std::size_t(j)];
    }
    // The scratch matrix is passed unfilled, so the mask must not depend on what it holds.
    CandidateMatrix work(values.rows(), values.cols());
    CandidateMask mask = CandidateMask::Constant(count + 1, false);
    quarn::stitching::computeInlierMask(values, work, count, mask, 3.0f);
    for (Eigen::Index j = 0; j < count; ++j) EXPECT_EQ(mask(j), c.inliers[std::size_t(j)]) << j;
    EXPECT_FALSE(mask(count));
  }
}

// One-layer slots of 1 x 1 holding the given samples, with the given weights.
template <typename T>
struct Pixel {
  std::vector<Image<T>> slots;
  std::vector<quarn::stitching::WeightMap> weights;
};

// Turns layers[b][k], the sample of layer b in slot k, into one image per slot. The number of
// slots comes from the weights, so each layer needs at least as many samples as there are weights.
template <typename T>
Pixel<T> pixelOf(const std::vector<std::vector<float>>& layers, const std::vector<int>& weights) {
  Pixel<T> pixel;
  for (std::size_t k = 0; k < weights.size(); ++k) {
    Image<T> slot;
    slot.allocate(layers.size(), 1, 1, true);
    for (std::size_t b = 0; b < layers.size(); ++b) slot.layers[b].data(0, 0) = T(layers[b][k]);
    pixel.slots.push_back(slot);
    pixel.weights.push_back(
        quarn::stitching::WeightMap::Constant(1, 1, static_cast<std::uint16_t>(weights[k])));
  }
  return pixel;
}

template <typename T>
class RobustBlending : public ::testing::Test {};
using PixelTypes = ::testing::Types<unsigned char, unsigned short, float, int>;
TYPED_TEST_SUITE(RobustBlending, PixelTypes);

// With two candidates the first sample is taken whatever the weights: 50, although the second
// weighs 60000. When no sample passes the mask, the weighted mean of all candidates is used: (10 +
// 10 + 10 + 200) / 4 = 57.5, with 0 reported as kept. An outlier in one layer removes its slot
// from the other layers too, so the colour of a pixel comes from the same views in each layer.
TYPED_TEST(RobustBlending, casesOfOnePixel) {
  using T = TypeParam;
  // Integer pixels round a half up, so 57.5 is expected as 58 and 100.5 as 101.
  const bool integer = !std::is_same_v<T, float>;
  struct Case {
    std::string name;
    std::vector<std::vector<float>> layers;  // samples per layer, one per slot
    std::vector<int> weights;
    std::vector<float> blended;  // per layer; empty: the output keeps its value 7
    int candidates, kept;        // the debug image; 0 candidates: it keeps its 0
  };
  const std::vector<Case> cases = {
      {"one outlier of four", {{10, 11, 12, 200}}, {100, 100, 100, 100}, {11}, 4, 3},
      {"no sample inside a deviation of 0",
       {{10, 10, 10, 200}},
       {100, 100, 100, 100},
       {integer ? 58.0f : 57.5f},
       4,
       0},
      {"a low outlier", {{0, 100, 101}}, {100, 100, 100}, {integer ? 101.0f : 100.5f}, 3, 2},
      {"two candidates take the first", {{50, 60}}, {100, 60000}, {50}, 2, 1},
      {"a slot without weight is no candidate",
       {{10, 11, 12, 200}},
       {100, 100, 100, 0},
       {11},
       3,
       3},
      {"weights", {{10, 11, 12, 200}}, {100, 300, 100, 100}, {11}, 4, 3},
      {"an outlier in one layer leaves every layer",
       {{10, 11, 12, 13}, {20, 21, 22, 90}},
       {100, 100, 100, 100},
       {11, 21},
       4,
       3},
      {"no candidate", {{10, 11}}, {0, 0}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pixel<T> pixel = pixelOf<T>(c.layers, c.weights);
    BlenderNadirsRobust<T> blender(1, 1, c.weights.size(), 1);
    blender.weights = pixel.weights;
    Image<T> output;
    output.allocate(c.layers.size(), 1, 1, true, T(7));
    blender.blend(pixel.slots, output);
    for (std::size_t b = 0; b < c.layers.size(); ++b) {
      EXPECT_EQ(output.layers[b].data(0, 0), c.blended.empty() ? T(7) : T(c.blended[b])) << b;
    }
    DebugBlenderNadirsRobust<T> debug(1, 1, c.weights.size(), 1);
    debug.weights = pixel.weights;
    Image<T> counts;
    counts.allocate(2, 1, 1, true, T(0));
    debug.blend(pixel.slots, counts);
    EXPECT_EQ(counts.layers[0].data(0, 0), T(c.candidates));
    EXPECT_EQ(counts.layers[1].data(0, 0), T(c.kept));
  }
  quarn::stitching::BlenderParameters parameters;
  parameters.blenderType = BlenderType::NADIRS_ROBUST;
  parameters.numImages = 6;
  const auto made = quarn::stitching::makeBlender<T>(parameters, 4, 5, 2, 0.05);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->getType(), BlenderType::NADIRS_ROBUST);
  EXPECT_EQ(made->numberImages(), 6u);
  EXPECT_TRUE(made->usesNadirWeighting());
  EXPECT_EQ(made->weights.size(), 6u);
}

// A NaN sample is dropped although its slot has weight: 10, 12 and 11 remain, and their mean is
// 11. If it entered the sum, the result would be NaN.
TEST(RobustBlending, candidatesThatAreNotANumberDoNotCount) {
  const Pixel<float> pixel = pixelOf<float>({{10, kNan, 12, 11}}, {100, 100, 100, 100});
  BlenderNadirsRobust<float> blender(1, 1, 4, 1);
  blender.weights = pixel.weights;
  Image<float> output;
  output.allocate(1, 1, 1, true, 7.0f);
  blender.blend(pixel.slots, output);
  EXPECT_EQ(output.layers[0].data(0, 0), 11.0f);

  const Pixel<float> none = pixelOf<float>({{kNan, kNan, kNan}}, {100, 100, 100});
  // The new blender has three slots to match the input, while the output still holds 11 from the
  // blend before; with no candidate left that value has to survive.
  blender = BlenderNadirsRobust<float>(1, 1, 3, 1);
  blender.weights = none.weights;
  blender.blend(none.slots, output);
  EXPECT_EQ(output.layers[0].data(0, 0), 11.0f);  // kept
}

// Six noisy views (sigma 3) of one place of a brighton image, one of them with a bright patch
// pasted in, blended by the robust and the plain nadir blender; returns the shares of the patch
// pixels whose layers all end within 6 grey levels of the robust blend of the clean views.
struct PatchOutcome {
  double robustClose = 0.0;
  double plainClose = 0.0;
};

template <typename T>
PatchOutcome blendAPatchSeenByOneOfSixViews() {
  const std::string file =
      std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images/DJI_0020.JPG";
  const cv::Mat image = cv::imread(file, cv::IMREAD_REDUCED_COLOR_4);
  // A fatal GoogleTest assertion cannot be used in a function that returns a value, hence the
  // check followed by an early return.
  EXPECT_FALSE(image.empty());
  if (image.empty()) return {};
  const long side = 200;
  const int views = 6;
  // The fixed seed makes the draws repeat with one standard library. Weights and noise share this
  // generator, so an extra draw shifts all later ones.
  std::mt19937 random(8);
  std::normal_distribution<float> noise(0.0f, 3.0f);
  std::uniform_real_distribution<double> cosine(0.8, 1.0);
  std::uniform_real_distribution<double> border(0.2, 1.0);

  quarn::stitching::BlenderNadirs<T> plain(side, side, views);
  for (long r = 0; r < side; ++r) {
    for (long c = 0; c < side; ++c) {
      std::vector<double> cosines, borders;
      for (int k = 0; k < views; ++k) {
        cosines.push_back(cosine(random));
        borders.push_back(border(random));
      }
      plain.computeWeights(r, c, {}, cosines, borders);
    }
  }
  std::vector<Image<T>> clean(views);
  for (int k = 0; k < views; ++k) {
    clean[k].allocate(3, side, side, true);
    for (long r = 0; r < side; ++r) {
      for (long c = 0; c < side; ++c) {
        // The crop starts at row 100, column 300, so the image, read at a quarter of its width and
        // height, must still have at least 300 rows and 500 columns.
        const cv::Vec3b pixel = image.at<cv::Vec3b>(int(100 + r), int(300 + c));
        for (int b = 0; b < 3; ++b) {
          float value = std::clamp(float(pixel[b]) + noise(random), 0.0f, 255.0f);
          // The cast below truncates, so whole-number pixels are rounded first: 99.7 becomes 100
          // and not 99.
          if (!std::is_same_v<T, float>) value = std::round(value);
          clean[k].layers[b].data(r, c) = static_cast<T>(value);
        }
      }
    }
  }
  std::vector<Image<T>> patched = clean;
  const long top = 80, left = 60, height = 20, width = 40;
  // OpenCV stores colours as blue, green, red, so b == 2 is red and the patch is cyan. Outside it
  // the patched views keep the noise of the clean ones.
  for (int b = 0; b < 3; ++b) {
    patched[2].layers[b].data.block(top, left, height, width).setConstant(b == 2 ? 40 : 250);
  }
  const auto blended = [&plain, side](quarn::stitching::Blender<T>&& blender,
                                      const std::vector<Image<T>>& slots) {
    blender.weights = plain.weights;
    Image<T> output;
    output.allocate(3, side, side, true, 0);
    blender.blend(slots, output);
    return output;
  };
  const Image<T> reference = blended(BlenderNadirsRobust<T>(side, side, views, 4), clean);
  const Image<T> kept = blended(quarn::stitching::BlenderNadirs<T>(side, side, views), patched);
  const Image<T> cleaned = blended(BlenderNadirsRobust<T>(side, side, views, 4), patched);
  PatchOutcome outcome;
  for (long r = top; r < top + height; ++r) {
    for (long c = left; c < left + width; ++c) {
      // One layer off by more than 6 disqualifies the pixel. With equal weights and a true sample
      // of 100, the patch pulls the plain blend by (250 - 100) / 6 = 25 levels.
      bool robustPixel = true, plainPixel = true;
      for (int b = 0; b < 3; ++b) {
        const double expected = reference.layers[b].data(r, c);
        robustPixel = robustPixel && std::abs(cleaned.layers[b].data(r, c) - expected) <= 6.0;
        plainPixel = plainPixel && std::abs(kept.layers[b].data(r, c) - expected) <= 6.0;
      }
      outcome.robustClose += robustPixel;
      outcome.plainClose += plainPixel;
    }
  }
  outcome.robustClose /= double(height * width);
  outcome.plainClose /= double(height * width);

  DebugBlenderNadirsRobust<T> debug(side, side, views, 4);
  debug.weights = plain.weights;
  Image<T> counts;
  counts.allocate(2, side, side, true, 0);
  debug.blend(patched, counts);
  // The drawn cosines and borders are all positive, so the six views are candidates at each pixel.
  EXPECT_EQ(counts.layers[0].data.minCoeff(), T(views));
  EXPECT_EQ(counts.layers[0].data.maxCoeff(), T(views));
  // Inside the patch at most five views survive; a pixel whose deviation is 0 reports 0 kept
  // samples and meets the bound as well.
  EXPECT_LE(counts.layers[1].data.block(top, left, height, width).maxCoeff(), T(views - 1));

  // The last constructor argument, 1, 4 or 8, must not change a single sample, so the results are
  // compared for equality and not within a tolerance.
  const Image<T> once = blended(BlenderNadirsRobust<T>(side, side, views, 1), patched);
  const Image<T> parallel = blended(BlenderNadirsRobust<T>(side, side, views, 8), patched);
  for (int b = 0; b < 3; ++b) {
    EXPECT_TRUE((once.layers[b].data == parallel.layers[b].data).all()) << b;
    EXPECT_TRUE((once.layers[b].data == cleaned.layers[b].data).all()) << b;
  }
  return outcome;
}

TEST(RobustBlending, aPatchSeenByOneOfSixViewsVanishes) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const PatchOutcome floats = blendAPatchSeenByOneOfSixViews<float>();
  // Of the 20 x 40 = 800 patch pixels at most 8 may miss here; the byte run below may miss 16.
  EXPECT_GE(floats.robustClose, 0.99);
  EXPECT_LT(floats.plainClose, 0.1);
  // In whole grey levels, four or more of six views often agree exactly in a layer: its
  // deviation is then 0, every view fails the test, and the pixel keeps all views, the patch
  // included (about 1.4 % of the patch here).
  const PatchOutcome bytes = blendAPatchSeenByOneOfSixViews<unsigned char>();
  RecordProperty("bytesRobustClosePerMille", int(bytes.robustClose * 1000));
  EXPECT_GE(bytes.robustClose, 0.98);
  EXPECT_LT(bytes.plainClose, 0.1);
}

}  // namespace
