/*
 * Holds the feature extraction to references that reach the same result by a plainer route: AKAZE
 * called directly on the reduced plane, block means summed by Eigen, and a separate detection per
 * threshold. The photo tests read planes and a direct run that their fixture builds once for the
 * suite, and vary hint, target count, tolerance, mask and storage around them. Synthetic planes
 * cover the reduction, empty input and refused parameters without shared data. The survey test
 * goes through a folder of frames twice, the second time starting from the hints that the first
 * round produced.
 */
#include "Meridane/features/include/features/FeatureExtraction.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include <Eigen/Geometry>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>

#include "Common/image/Image.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::features {
namespace {

using image::BandType;
using image::U8Plane;

const std::string kImagePath =
    std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images/DJI_0018.JPG";

U8Plane toPlane(const cv::Mat& gray) {
  U8Plane plane(gray.rows, gray.cols);
  // The view borrows the plane's memory. copyTo writes through it only because size and type
  // already match; for a source of another type it would allocate a new buffer and leave the plane
  // unfilled.
  cv::Mat view(gray.rows, gray.cols, CV_8UC1, plane.data());
  gray.copyTo(view);
  return plane;
}

// What the extractor must reproduce: AKAZE as configured for extraction, run directly.
struct DirectRun {
  // Row i of the descriptors belongs to keypoint i, which is what lets the comparisons walk both
  // by one index.
  std::vector<cv::KeyPoint> keypoints;
  cv::Mat descriptors;
};

// The plane is taken by value because cv::Mat wants a mutable pointer and the shared planes must
// stay as they are. The view dies with the copy, while the keypoints and descriptors own their
// memory.
DirectRun detectDirectly(U8Plane plane, float threshold) {
  cv::Mat view(static_cast<int>(plane.rows()), static_cast<int>(plane.cols()), CV_8UC1,
               plane.data());
  DirectRun run;
  // The literals repeat the extractor's configuration instead of reading it: 384 descriptor bits
  // (48 bytes a row), 3 channels, 4 octaves with 4 layers each. If the extractor's settings
  // change, these have to change too, or the comparisons fail.
  cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 384, 3, threshold, 4, 4, cv::KAZE::DIFF_PM_G2)
      ->detectAndCompute(view, cv::noArray(), run.keypoints, run.descriptors);
  return run;
}

// Compares index by index, so it suits only runs that return everything in the detector's order.
// Culling reorders the features with nth_element, and a mask leaves gaps.
void expectSameFeatures(const std::vector<Feature>& features, const DirectRun& run, float factor) {
  ASSERT_EQ(features.size(), run.keypoints.size());
  for (std::size_t i = 0; i < features.size(); ++i) {
    SCOPED_TRACE(i);
    const cv::KeyPoint& keypoint = run.keypoints[i];
    // The half pixel moves the position from the pixel's centre to its extent before scaling: at
    // factor 5 a keypoint at 10 stands for input pixels 50 to 54 and must come out as (10 + 0.5) *
    // 5 = 52.5.
    EXPECT_FLOAT_EQ(features[i].x, (keypoint.pt.x + 0.5f) * factor);
    EXPECT_FLOAT_EQ(features[i].y, (keypoint.pt.y + 0.5f) * factor);
    EXPECT_EQ(features[i].scale, factor);
    EXPECT_EQ(features[i].angle, keypoint.angle);
    EXPECT_EQ(features[i].response, keypoint.response);
    EXPECT_EQ(features[i].octave, keypoint.octave);
    const unsigned char* row = run.descriptors.ptr<unsigned char>(static_cast<int>(i));
    for (std::size_t bit = 0; bit < kDescriptorBits; ++bit) {
      // Bits count from the lowest bit of the first byte: descriptor bit 10 is bit 2 of byte 1.
      // This pins the order in which the extractor assembles its 64-bit words.
      ASSERT_EQ(features[i].descriptor.test(bit), ((row[bit / 8] >> (bit % 8)) & 1) != 0) << bit;
    }
  }
}

// Parameters that run exactly one pass at `threshold` and keep everything.
FeatureExtractionParameters singlePass(float threshold) {
  FeatureExtractionParameters parameters;
  // More than any plane here yields, so nothing is culled and the detector's order survives.
  parameters.numFeatures = 100000;
  // With the hint equal to the bound, the first lowered threshold (0.8 times the hint) is already
  // below it and the list of passes ends at one. This works only if the caller passes the same
  // value as hint.
  parameters.minThreshold = threshold;
  return parameters;
}

// Shares one photo among the tests, since loading and detecting on it is the costly part. The
// static planes are owned here and only read by the tests, so the order of the tests does not
// matter.
class FeatureExtractionOnPhoto : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    const cv::Mat gray = cv::imread(kImagePath, cv::IMREAD_GRAYSCALE);
    ASSERT_FALSE(gray.empty()) << kImagePath;
    s_full = new U8Plane(toPlane(gray));
    // The factor the extractor picks for this photo by itself: 4000 columns over a width bound of
    // 1000, plus 1, gives 5.
    s_reduced = new U8Plane(downsample(*s_full, 5));
    s_direct = new DirectRun(detectDirectly(*s_reduced, kThreshold));
    // A window narrower than the width bound: detected without reduction, and quick.
    s_crop = new U8Plane(s_full->block(800, 1200, 300, 900));
  }
  // Asked again before each test, because the bodies dereference the shared pointers and those are
  // null until the suite's set-up has filled them.
  void SetUp() override { QUARN_SKIP_WITHOUT_SHARED_DATA(); }
  static void TearDownTestSuite() {
    // Deleting a null pointer does nothing, so this also holds when the set-up stopped before
    // creating the planes.
    delete s_full;
    delete s_reduced;
    delete s_direct;
    delete s_crop;
  }

  static constexpr float kThreshold = 0.001f;
  static inline U8Plane* s_full = nullptr;
  static inline U8Plane* s_reduced = nullptr;
  static inline DirectRun* s_direct = nullptr;
  static inline U8Plane* s_crop = nullptr;
};

TEST(Downsample, averagesWholeBlocksWithTruncation) {
  // The 200s in the last column and the 9s in the last row are bait: at factor 2 only one row and
  // two columns of whole blocks fit, and any leftover pixel that leaked into a mean would show.
  U8Plane in(3, 5);
  in << 1, 2, 3, 4, 200,  //
      5, 6, 7, 9, 200,    //
      9, 9, 9, 9, 9;
  struct Case {
    long factor;
    U8Plane expected;
  };
  U8Plane halved(1, 2);
  // The first block gives (1 + 2 + 5 + 6) / 4 = 3.5, which truncates to 3; rounding would give 4
  // here and 6 in the second block.
  halved << 3, 5;  // (3 + 4 + 7 + 9) / 4 = 5.75 truncates to 5
  U8Plane thirds(1, 1);
  thirds << 5;  // 51 / 9
  // Factors below 2 hand the input back unchanged. Factor 6 is larger than both sides, so no whole
  // block fits and the result is 0 by 0.
  const Case cases[] = {{-1, in}, {0, in}, {1, in}, {2, halved}, {3, thirds}, {6, U8Plane(0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    const U8Plane out = downsample(in, c.factor);
    // The sizes are asserted first because Eigen's elementwise comparison needs equal shapes. For
    // the empty result they are the whole check, as all() over no elements is true.
    ASSERT_EQ(out.rows(), c.expected.rows());
    ASSERT_EQ(out.cols(), c.expected.cols());
    EXPECT_TRUE((out == c.expected).all());
  }
}

// Rows long enough for the sixteen-column additions, with columns and rows left over.
TEST(Downsample, equalsBlockMeansOfLongRows) {
  U8Plane in(23, 70);
  for (Eigen::Index i = 0; i < in.size(); ++i) {
    in.data()[i] = static_cast<unsigned char>((i * 37 + i / 7) % 256);
  }
  // Factor 16 uses 64 of the 70 columns, exactly four groups of sixteen. The others leave a
  // remainder for the scalar loop: factor 2 sums 70 columns (6 left), factor 3 sums 69 (5 left),
  // factor 17 sums 68 (4 left).
  for (const long factor : {2L, 3L, 7L, 16L, 17L}) {
    SCOPED_TRACE(factor);
    const U8Plane out = downsample(in, factor);
    ASSERT_EQ(out.rows(), 23 / factor);
    ASSERT_EQ(out.cols(), 70 / factor);
    for (Eigen::Index r = 0; r < out.rows(); ++r) {
      for (Eigen::Index c = 0; c < out.cols(); ++c) {
        // Widened to int before summing, because a sum kept in unsigned char would wrap at 256.
        // The integer division below then truncates as the reduction does.
        const int sum = in.block(r * factor, c * factor, factor, factor).cast<int>().sum();
        EXPECT_EQ(out(r, c), sum / (factor * factor)) << r << ", " << c;
      }
    }
  }
}

TEST_F(FeatureExtractionOnPhoto, firstPassEqualsDirectDetectionOnReducedImage) {
  ASSERT_EQ(s_full->cols(), 4000);
  ASSERT_EQ(s_reduced->cols(), 800);
  ASSERT_EQ(s_reduced->rows(), 450);
  // Guards against a vacuous pass: two empty results would compare equal.
  ASSERT_GT(s_direct->keypoints.size(), 100u);

  std::vector<Feature> features(3);  // stale contents must go
  float next = 0.0f;
  extractFeaturesAkaze(*s_full, image::Mask(), kThreshold, features, next, singlePass(kThreshold));
  expectSameFeatures(features, *s_direct, 5.0f);
  // The returned hint is one decrease below the last pass even when that pass found too few
  // features: 0.001 * 0.8 = 0.0008. It is not raised here because the count stays under the
  // target.
  EXPECT_FLOAT_EQ(next, kThreshold * 0.8f);
}

TEST_F(FeatureExtractionOnPhoto, cullsToStrongestAndRaisesHintBeyondTolerance) {
  const std::size_t found = s_direct->keypoints.size();
  // Half of what the first pass finds, so that pass already suffices and no lower threshold is
  // tried.
  const std::size_t target = found / 2;
  struct Case {
    std::size_t tolerance;
    float expectedNext;
  };
  // Both cases cull to the target, but only a count beyond target plus tolerance raises the hint.
  // With 300 found and 150 wanted, a tolerance of 300 leaves 0.0008, while a tolerance of 0 gives
  // 0.0008 * 300 / 150 = 0.0016.
  const Case cases[] = {
      {found, kThreshold * 0.8f},
      {0, kThreshold * 0.8f * static_cast<float>(found) / static_cast<float>(target)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tolerance);
    FeatureExtractionParameters parameters;
    parameters.numFeatures = target;
    parameters.numFeaturesTolerance = c.tolerance;
    std::vector<Feature> features;
    float next = 0.0f;
    extractFeaturesAkaze(*s_full, image::Mask(), kThreshold, features, next, parameters);
    ASSERT_EQ(features.size(), target);
    EXPECT_FLOAT_EQ(next, c.expectedNext);

    std::vector<float> responses;
    for (const cv::KeyPoint& keypoint : s_direct->keypoints) responses.push_back(keypoint.response);
    // Sorting through reverse iterators puts the strongest first, so index target - 1 holds the
    // weakest response that may survive. The kept features come in no defined order, which is why
    // only their minimum is compared.
    std::sort(responses.rbegin(), responses.rend());
    float weakestKept = std::numeric_limits<float>::max();
    for (const Feature& feature : features) weakestKept = std::min(weakestKept, feature.response);
    EXPECT_EQ(weakestKept, responses[target - 1]);
  }
}

TEST_F(FeatureExtractionOnPhoto, lowersThresholdUntilEnoughFeaturesOrLowerBound) {
  const std::size_t found = s_direct->keypoints.size();
  FeatureExtractionParameters parameters;
  parameters.numFeatures = found + 1;  // never reached at kThreshold
  // Wide enough that the count cannot raise the hint; the returned value then tells how many
  // passes ran.
  parameters.numFeaturesTolerance = 1000000;
  parameters.minThreshold = kThreshold * 0.7f;  // allows a second pass at 0.8, not a third

  std::vector<Feature> features;
  float next = 0.0f;
  extractFeaturesAkaze(*s_full, image::Mask(), kThreshold, features, next, parameters);
  // Two passes ran, at 0.001 and 0.0008. The next step, 0.00064, is below the bound of 0.0007, so
  // it is not detected at, yet it is still what comes back as the hint.
  EXPECT_FLOAT_EQ(next, kThreshold * 0.8f * 0.8f);
  const DirectRun second = detectDirectly(*s_reduced, kThreshold * 0.8f);
  // Without more keypoints in the second pass the test could not tell it from the first. It also
  // means that the target of found + 1 is reached, so the minimum below is that target.
  ASSERT_GT(second.keypoints.size(), found);
  EXPECT_EQ(features.size(), std::min(second.keypoints.size(), parameters.numFeatures));
}

TEST_F(FeatureExtractionOnPhoto, hintAtLowerBoundRunsOnePass) {
  FeatureExtractionParameters parameters;
  parameters.numFeatures = 100000;
  // The bound is 0.002 and the hint 0.001, so the hint lies under it. It is then the only pass and
  // detects at its own threshold, not at the bound, which the equal count confirms.
  parameters.minThreshold = kThreshold * 2.0f;
  std::vector<Feature> features;
  float next = 0.0f;
  extractFeaturesAkaze(*s_full, image::Mask(), kThreshold, features, next, parameters);
  EXPECT_EQ(features.size(), s_direct->keypoints.size());
  EXPECT_FLOAT_EQ(next, kThreshold * 0.8f);
}

TEST_F(FeatureExtractionOnPhoto, maskDropsFeaturesOnlyWhenItFitsTheBand) {
  std::vector<Feature> all;
  float next = 0.0f;
  extractFeaturesAkaze(*s_full, image::Mask(), kThreshold, all, next, singlePass(kThreshold));

  image::Mask leftHidden = image::Mask::Constant(s_full->rows(), s_full->cols(), true);
  leftHidden.leftCols(2000).setConstant(false);
  // The mask is looked up at the truncated position, so x >= 2000 is the same as a column outside
  // the hidden left half.
  const auto rightHalf =
      std::count_if(all.begin(), all.end(), [](const Feature& f) { return f.x >= 2000.0f; });
  ASSERT_GT(rightHalf, 0);
  ASSERT_LT(static_cast<std::size_t>(rightHalf), all.size());

  struct Case {
    image::Mask mask;
    std::size_t expected;
  };
  // The second and third masks are false everywhere and would drop all features if they were
  // applied. Their size differs from the band's, by a single row in one case, so they are ignored
  // as a whole.
  const Case cases[] = {
      {leftHidden, static_cast<std::size_t>(rightHalf)},
      {image::Mask::Constant(s_full->rows() - 1, s_full->cols(), false), all.size()},
      {image::Mask::Constant(4, 4, false), all.size()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask.rows());
    std::vector<Feature> features;
    extractFeaturesAkaze(*s_full, c.mask, kThreshold, features, next, singlePass(kThreshold));
    EXPECT_EQ(features.size(), c.expected);
    // Only the fitting mask has the band's row count, so the position check is confined to the
    // case where the mask took effect.
    if (c.mask.rows() == s_full->rows()) {
      for (const Feature& f : features) EXPECT_GE(f.x, 2000.0f);
    }
  }
}

// A region off the band's reduction grid, widened to it: away from the region's edges its
// keypoints are mostly the whole band's, in the band's pixels (88 % of them here).
TEST_F(FeatureExtractionOnPhoto, regionFeaturesLieWhereTheWholeBandsDo) {
  float next = 0.0f;
  std::vector<Feature> whole;
  extractFeaturesAkaze(*s_full, image::Mask(), kThreshold, whole, next, singlePass(kThreshold));
  // Given as column, row, width, height. Widening to blocks of 5 moves the start down, 1003 to
  // 1000 and 601 to 600, and the end up, 3003 to 3005 and 1801 to 1805.
  const BandRegion region{1003, 601, 2000, 1200};
  std::vector<Feature> inRegion;
  extractFeaturesAkazeInRegion(*s_full, region, kThreshold, inRegion, next,
                               singlePass(kThreshold));
  ASSERT_GT(inRegion.size(), 100u);
  // widened to the blocks of 5 pixels that hold it
  const Eigen::AlignedBox2f blocks(Eigen::Vector2f(1000.0f, 600.0f),
                                   Eigen::Vector2f(3005.0f, 1805.0f));
  // Fifty band pixels are ten reduced ones. Close to the cut the detector sees a border where the
  // whole band has image content, so keypoints there may differ and are left out of the
  // comparison.
  const Eigen::AlignedBox2f inside(blocks.min().array() + 50.0f, blocks.max().array() - 50.0f);
  std::size_t inner = 0;
  std::size_t same = 0;
  for (const Feature& f : inRegion) {
    const Eigen::Vector2f at(f.x, f.y);
    ASSERT_TRUE(blocks.contains(at)) << f.x << " " << f.y;
    EXPECT_EQ(f.scale, 5.0f);
    if (!inside.contains(at)) continue;
    ++inner;
    same += std::any_of(whole.begin(), whole.end(), [&f](const Feature& g) {
      // One band pixel is a fifth of a reduced pixel, so a match means nearly the same refined
      // position and not merely a neighbouring keypoint.
      return std::abs(g.x - f.x) < 1.0f && std::abs(g.y - f.y) < 1.0f;
    });
  }
  ASSERT_GT(inner, 50u);
  EXPECT_GT(same, inner * 7 / 10) << same << " of " << inner;

  // too narrow for the detector, or beyond the band
  for (const BandRegion& none : {BandRegion{1003, 601, 40, 1200},
                                 BandRegion{s_full->cols(), 0, 500, 500}}) {
    // The first region widens to columns 1000 to 1045, only 9 blocks; the second starts at the
    // band's right edge and ends up with width 0. Both return before detection, after the vector
    // has been cleared, so the three stale entries must be gone.
    std::vector<Feature> features(3);
    extractFeaturesAkazeInRegion(*s_full, none, kThreshold, features, next,
                                 singlePass(kThreshold));
    EXPECT_TRUE(features.empty()) << none.col << " " << none.cols;
  }
}

TEST_F(FeatureExtractionOnPhoto, narrowImageIsNotReducedButShiftedByHalfPixel) {
  // At 900 columns the factor is 900 / 1000 + 1 = 1 and no pixels are averaged. The half pixel is
  // added all the same, so a keypoint at 10 is reported at 10.5.
  ASSERT_EQ(s_crop->cols(), 900);
  std::vector<Feature> features;
  float next = 0.0f;
  extractFeaturesAkaze(*s_crop, image::Mask(), kThreshold, features, next, singlePass(kThreshold));
  ASSERT_FALSE(features.empty());
  expectSameFeatures(features, detectDirectly(*s_crop, kThreshold), 1.0f);
}

TEST_F(FeatureExtractionOnPhoto, invertsAndStretchesBeforeDetection) {
  // Darkened by integer arithmetic, 255 becoming 100, so that stretching has something to do. The
  // cast to int comes first because v * 100 does not fit in a byte.
  U8Plane dim = (s_crop->cast<int>() * 100 / 255).cast<unsigned char>();
  U8Plane stretched = dim;
  cv::Mat view(static_cast<int>(stretched.rows()), static_cast<int>(stretched.cols()), CV_8UC1,
               stretched.data());
  double maximum = 0.0;
  cv::minMaxLoc(view, nullptr, &maximum);
  // If the brightest pixel is 100 the factor is 2.56 and that pixel reaches 256, which saturates
  // to 255. Dividing 255 instead of 256 by the maximum would change other pixels and with them the
  // keypoints.
  view.convertTo(view, -1, 256.0 / maximum);
  const U8Plane inverted =
      s_crop->unaryExpr([](unsigned char v) { return static_cast<unsigned char>(255 - v); });

  struct Case {
    const char* name;
    U8Plane input;
    bool invert;
    bool stretch;
    // The plane on which a plain AKAZE run, without inversion or stretching, has to find the same
    // features.
    U8Plane equivalent;
  };
  const Case cases[] = {
      {"invert", *s_crop, true, false, inverted},
      {"stretch", dim, false, true, stretched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeatureExtractionParameters parameters = singlePass(kThreshold);
    parameters.invertImage = c.invert;
    parameters.stretchContrast = c.stretch;
    std::vector<Feature> features;
    float next = 0.0f;
    extractFeaturesAkaze(c.input, image::Mask(), kThreshold, features, next, parameters);
    ASSERT_FALSE(features.empty());
    expectSameFeatures(features, detectDirectly(c.equivalent, kThreshold), 1.0f);
  }
}

// Stretching changes the image before every pass, so no pass may be skipped: the second pass
// detects on the image stretched twice.
TEST_F(FeatureExtractionOnPhoto, stretchesAgainBeforeEveryPass) {
  const U8Plane dim = (s_crop->cast<int>() * 100 / 255).cast<unsigned char>();
  U8Plane twice = dim;
  cv::Mat view(static_cast<int>(twice.rows()), static_cast<int>(twice.cols()), CV_8UC1,
               twice.data());
  // The second round is not a no-op: the maximum is 255 by then, so pixels are multiplied by 256 /
  // 255, and 200 becomes 200.78, rounded to 201.
  for (int pass = 0; pass < 2; ++pass) {
    double maximum = 0.0;
    cv::minMaxLoc(view, nullptr, &maximum);
    view.convertTo(view, -1, 256.0 / maximum);
  }
  FeatureExtractionParameters parameters;
  // Out of reach, so the first pass cannot end the loop and the image is stretched a second time.
  parameters.numFeatures = 100000;
  parameters.minThreshold = kThreshold * 0.7f;  // a second pass at 0.8, not a third
  parameters.stretchContrast = true;
  std::vector<Feature> features;
  float next = 0.0f;
  extractFeaturesAkaze(dim, image::Mask(), kThreshold, features, next, parameters);
  EXPECT_FLOAT_EQ(next, kThreshold * 0.8f * 0.8f);
  ASSERT_FALSE(features.empty());
  expectSameFeatures(features, detectDirectly(twice, kThreshold * 0.8f), 1.0f);
}

// Demands exact equality, order included, where the comparison with a direct run allows rounding
// in the positions. Both sides come from the extractor itself, so any difference means that the
// two paths diverged.
void expectIdenticalFeatures(const std::vector<Feature>& actual,
                             const std::vector<Feature>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].x, expected[i].x);
    EXPECT_EQ(actual[i].y, expected[i].y);
    EXPECT_EQ(actual[i].scale, expected[i].scale);
    EXPECT_EQ(actual[i].angle, expected[i].angle);
    EXPECT_EQ(actual[i].response, expected[i].response);
    EXPECT_EQ(actual[i].octave, expected[i].octave);
    EXPECT_EQ(actual[i].descriptor, expected[i].descriptor);
  }
}

// The detection made ahead of the hint, then the selection by it, as a chain of images runs
// them: the same features, in the same order, and the same next hint as extraction in one call.
TEST_F(FeatureExtractionOnPhoto, detectionAheadThenSelectionByHintEqualsExtraction) {
  struct Case {
    const char* name;
    float hint;
    std::size_t numFeatures;
    std::size_t tolerance;
    bool invert;
    bool stretch;
  };
  // The hint of the third case is 0.0002, below the bound of 0.0003 at which the detection ahead
  // was made. That detection lacks the keypoints in between, so selection has to detect again.
  const Case cases[] = {
      {"culled beyond the tolerance: own detection, raised hint", kThreshold, 200, 0, false, false},
      {"never enough: passes down to the bound", kThreshold, 100000, 500, false, false},
      {"hint below the bound: detected again at the hint", kThreshold * 0.2f, 300, 500, false,
       false},
      {"inverted", kThreshold, 300, 100, true, false},
      {"stretched before every pass", kThreshold, 100000, 500, false, true},
  };
  image::Mask leftHalf = image::Mask::Constant(s_crop->rows(), s_crop->cols(), false);
  leftHalf.leftCols(s_crop->cols() / 2).setConstant(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeatureExtractionParameters parameters;
    parameters.numFeatures = c.numFeatures;
    parameters.numFeaturesTolerance = c.tolerance;
    // Sets the number of passes for the hint 0.001: 0.001, 0.0008, 0.00064, 0.000512, 0.00041 and
    // 0.00033 are above 0.0003, while 0.00026 is not. A target that is never reached therefore
    // runs six.
    parameters.minThreshold = kThreshold * 0.3f;
    parameters.invertImage = c.invert;
    parameters.stretchContrast = c.stretch;
    // The mask is applied after the cut to the target count and after the next hint is computed,
    // so it can shrink the result without affecting the hint.
    for (const image::Mask& mask : {image::Mask(), leftHalf}) {
      std::vector<Feature> expected;
      float expectedNext = 0.0f;
      extractFeaturesAkaze(*s_crop, mask, c.hint, expected, expectedNext, parameters);
      ASSERT_FALSE(expected.empty());

      // Made without knowing the hint: it detects at the lower bound, or keeps just the reduced
      // plane when stretching is on, since each pass then needs its own image.
      const AkazeDetection ahead = detectFeaturesAkaze(*s_crop, parameters);
      std::vector<Feature> selected(2);  // stale contents must go
      float next = 0.0f;
      selectFeaturesAkaze(ahead, mask, c.hint, selected, next, parameters);
      EXPECT_EQ(next, expectedNext);
      expectIdenticalFeatures(selected, expected);
    }
  }
}

// The graph builder lends OpenCV's workers to extractions that would leave processors idle: they
// must find exactly what one thread finds.
TEST_F(FeatureExtractionOnPhoto, openCvWorkersFindWhatOneThreadFinds) {
  const int saved = cv::getNumThreads();
  for (const bool stretch : {false, true}) {
    SCOPED_TRACE(stretch ? "stretched before every pass" : "one detection");
    FeatureExtractionParameters parameters;
    parameters.stretchContrast = stretch;
    std::vector<Feature> expected;
    float expectedNext = 0.0f;
    // The single-threaded run comes first and serves as the reference for the run with four
    // workers.
    cv::setNumThreads(1);
    extractFeaturesAkaze(*s_full, image::Mask(), kThreshold, expected, expectedNext, parameters);
    ASSERT_GT(expected.size(), 100u);

    std::vector<Feature> features;
    float next = 0.0f;
    cv::setNumThreads(4);
    extractFeaturesAkaze(*s_full, image::Mask(), kThreshold, features, next, parameters);
    EXPECT_EQ(next, expectedNext);
    expectIdenticalFeatures(features, expected);
  }
  // The worker count is one setting for the whole process, so later tests would otherwise inherit
  // it.
  cv::setNumThreads(saved);
}

TEST_F(FeatureExtractionOnPhoto, choosesRequestedBandAndConvertsItsStorage) {
  const std::vector<Feature> expected = [] {
    std::vector<Feature> features;
    float next = 0.0f;
    extractFeaturesAkaze(*s_crop, image::Mask(), kThreshold, features, next,
                         singlePass(kThreshold));
    return features;
  }();
  ASSERT_FALSE(expected.empty());

  // The photo in one layer, flat layers elsewhere; each storage maps back to the same bytes.
  const auto makeImage = [](image::StorageType storage, std::size_t photoLayer) {
    // The position in this list is the layer index: green 0, red 1, near infrared 2. The layers
    // without the photo are flat and give no keypoints, so picking the wrong one fails on the
    // feature count.
    const std::vector<BandType> types = {BandType::GREEN, BandType::RED, BandType::NIR};
    const auto fill = [&](auto& img, auto toPixel) {
      img.allocate(types.size(), s_crop->rows(), s_crop->cols(), true, 0);
      for (std::size_t i = 0; i < types.size(); ++i) img.layers[i].band.type = types[i];
      img.layers[photoLayer].data = s_crop->unaryExpr(toPixel);
    };
    std::unique_ptr<image::ImageBase> result;
    if (storage == image::StorageType::UINT16) {
      auto img = std::make_unique<image::Image<unsigned short>>();
      // Shifting by 4 turns 255 into 4080. The conversion has to undo it exactly, because the
      // 16-bit cases below are compared for equality.
      fill(*img, [](unsigned char v) { return static_cast<unsigned short>(v << 4); });
      result = std::move(img);
    } else if (storage == image::StorageType::INT32) {
      auto img = std::make_unique<image::Image<int>>();
      fill(*img, [](unsigned char v) { return static_cast<int>(v) * 2; });
      // Fixes the maximum whatever the crop contains, at the price of one altered corner pixel.
      img->layers[photoLayer].data(0, 0) = 510;  // maximum 510 divides by 2
      result = std::move(img);
    } else if (storage == image::StorageType::FLOAT32) {
      auto img = std::make_unique<image::Image<float>>();
      // The offset makes the range start at 10, not 0, so a conversion that only divided by the
      // maximum would be caught. Over 10 to 265 the span is 255 and v + 10 maps back to v.
      fill(*img, [](unsigned char v) { return static_cast<float>(v) + 10.0f; });
      // NaN must not spoil the range; the extremes make it exactly 10..265.
      img->layers[photoLayer].data(0, 0) = 265.0f;
      img->layers[photoLayer].data(0, 1) = 10.0f;
      img->layers[photoLayer].data(0, 2) = std::numeric_limits<float>::quiet_NaN();
      result = std::move(img);
    } else {
      auto img = std::make_unique<image::Image<unsigned char>>();
      fill(*img, [](unsigned char v) { return v; });
      result = std::move(img);
    }
    return result;
  };

  struct Case {
    image::StorageType storage;
    std::vector<BandType> requested;
    std::size_t photoLayer;
  };
  // The first three cases cover the choice of layer: of two types present the one requested first
  // wins, a missing type is passed over for the next, and when none is present layer 0 is taken.
  const Case cases[] = {
      {image::StorageType::UINT16, {BandType::NIR, BandType::RED}, 2},
      {image::StorageType::UINT16, {BandType::BLUE, BandType::RED}, 1},
      {image::StorageType::UINT16, {BandType::BLUE, BandType::THERMAL_IR}, 0},
      {image::StorageType::UINT8, {BandType::RED}, 1},
      {image::StorageType::INT32, {BandType::GREEN}, 0},
      {image::StorageType::FLOAT32, {BandType::NIR}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << image::storageTypeToString(c.storage) << " layer " << c.photoLayer);
    const auto img = makeImage(c.storage, c.photoLayer);
    std::vector<Feature> features;
    float next = 0.0f;
    extractFeatures(*img, c.requested, kThreshold, features, next, singlePass(kThreshold));
    // The plane handed out for detection elsewhere gives the very same features.
    std::vector<Feature> fromPlane;
    extractFeaturesAkaze(featurePlane(*img, c.requested), image::Mask(), kThreshold, fromPlane,
                         next, singlePass(kThreshold));
    ASSERT_EQ(fromPlane.size(), features.size());
    for (std::size_t i = 0; i < features.size(); ++i) {
      EXPECT_EQ(fromPlane[i].x, features[i].x);
      EXPECT_EQ(fromPlane[i].y, features[i].y);
      EXPECT_EQ(fromPlane[i].descriptor, features[i].descriptor);
    }
    if (c.storage == image::StorageType::UINT16 || c.storage == image::StorageType::UINT8) {
      ASSERT_EQ(features.size(), expected.size());
      for (std::size_t i = 0; i < features.size(); ++i) {
        EXPECT_EQ(features[i].x, expected[i].x);
        EXPECT_EQ(features[i].descriptor, expected[i].descriptor);
      }
    } else {
      // The corner pixels that set the range differ from the photo, so only near equality holds.
      EXPECT_NEAR(static_cast<double>(features.size()), static_cast<double>(expected.size()),
                  0.05 * static_cast<double>(expected.size()));
    }
  }
}

TEST_F(FeatureExtractionOnPhoto, singleByteLayerIgnoresRequestedTypes) {
  image::Image<unsigned char> img;
  img.allocate(1, s_crop->rows(), s_crop->cols(), false);
  // A type other than the requested one: an image with a single 8-bit layer is used as it is,
  // without a lookup by type.
  img.layers[0].band.type = BandType::GRAY;
  img.layers[0].data = *s_crop;
  std::vector<Feature> viaImage;
  std::vector<Feature> direct;
  float next = 0.0f;
  extractFeatures(img, {BandType::RED}, kThreshold, viaImage, next, singlePass(kThreshold));
  extractFeaturesAkaze(*s_crop, image::Mask(), kThreshold, direct, next, singlePass(kThreshold));
  ASSERT_FALSE(direct.empty());
  EXPECT_EQ(viaImage.size(), direct.size());
}

TEST(FeatureExtraction, reductionFactorFollowsWidthBound) {
  struct Case {
    long cols;
    std::string expected;
  };
  // The factor is cols / 1000 + 1 in integers, so it steps up at the bound itself: 999 gives 1,
  // 1000 gives 2, and 2000 gives 3, where 2000 / 3 = 666 and 64 / 3 = 21 drop the remainders.
  const Case cases[] = {
      {999, "to a new size of (999, 64)."},
      {1000, "to a new size of (500, 32)."},
      {2000, "to a new size of (666, 21)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cols);
    testing::LogCapture capture(log::LogLevel::DEBUG);
    // A constant plane has no keypoints, so no feature carries the scale and the factor is read
    // from the log message instead.
    const U8Plane flat = U8Plane::Constant(64, c.cols, 128);
    std::vector<Feature> features;
    float next = 0.0f;
    extractFeaturesAkaze(flat, image::Mask(), 0.001f, features, next, singlePass(0.001f));
    EXPECT_EQ(
        capture.count(log::LogLevel::DEBUG, "Downsample image for feature extraction from (" +
                                                std::to_string(c.cols) + ", 64) " + c.expected),
        1u);
    EXPECT_EQ(capture.count(log::LogLevel::DEBUG, "Threshold for feature extraction is "), 1u);
    EXPECT_TRUE(features.empty());
  }
}

TEST(FeatureExtraction, emptyInputsGiveNoFeatures) {
  const image::Image<float> noLayers;
  // Has two layers but no pixels, so it goes through the layer choice and the 16-bit conversion,
  // while the image without layers leaves before both.
  image::Image<unsigned short> emptyBand;
  emptyBand.allocate(2, 0, 0, true, 0);
  const image::ImageBase* images[] = {&noLayers, &emptyBand};
  for (const image::ImageBase* img : images) {
    std::vector<Feature> features(2);
    // Outside the range tested below, so a hint that was not written would be noticed.
    float next = -1.0f;
    EXPECT_NO_THROW(extractFeatures(*img, {BandType::RED}, image::Mask::Constant(3, 3, true),
                                    0.001f, features, next, FeatureExtractionParameters()));
    EXPECT_TRUE(features.empty());
    // With nothing found the passes run down to the lower bound. Its default decides the exact
    // value, so only the range is checked: positive, and no higher than the hint given.
    EXPECT_GT(next, 0.0f);
    EXPECT_LE(next, 0.001f);
  }
}

TEST(FeatureExtractionParameters, badValuesAreRefusedNamingTheField) {
  struct Case {
    // Each case spoils one field of an otherwise default set, so the message can only come from
    // that field's requirement. Lambdas without captures convert to this plain function pointer.
    void (*set)(FeatureExtractionParameters&);
    const char* message;
  };
  const Case cases[] = {
      {[](FeatureExtractionParameters& p) { p.numFeatures = 0; },
       "FeatureExtractionParameters.numFeatures must be at least 1, not 0"},
      {[](FeatureExtractionParameters& p) { p.maxDownsampledWidth = 0; },
       "FeatureExtractionParameters.maxDownsampledWidth must be at least 1, not 0"},
      {[](FeatureExtractionParameters& p) { p.minThreshold = 0.0f; },
       "FeatureExtractionParameters.minThreshold must be positive and finite, not 0"},
      {[](FeatureExtractionParameters& p) { p.minThreshold = std::nanf(""); },
       "FeatureExtractionParameters.minThreshold must be positive and finite, not nan"},
      {[](FeatureExtractionParameters& p) { p.thresholdDecreaseFactor = 1.0f; },
       "FeatureExtractionParameters.thresholdDecreaseFactor must be in (0, 1), not 1"},
      {[](FeatureExtractionParameters& p) { p.thresholdDecreaseFactor = 0.0f; },
       "FeatureExtractionParameters.thresholdDecreaseFactor must be in (0, 1), not 0"},
      {[](FeatureExtractionParameters& p) { p.thresholdIncreaseFactor = 0.5f; },
       "FeatureExtractionParameters.thresholdIncreaseFactor must be finite and at least 1, not "
       "0.5"},
      {[](FeatureExtractionParameters& p) { p.descriptorChannels = 4; },
       "FeatureExtractionParameters.descriptorChannels must be 1, 2 or 3, not 4"},
      {[](FeatureExtractionParameters& p) { p.numOctaves = 0; },
       "FeatureExtractionParameters.numOctaves must be at least 1, not 0"},
      {[](FeatureExtractionParameters& p) { p.numOctaveLayers = -1; },
       "FeatureExtractionParameters.numOctaveLayers must be at least 1, not -1"},
  };
  // The defaults have to pass first, or the cases below could be refused for a field they did not
  // touch.
  EXPECT_NO_THROW(FeatureExtractionParameters().check());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    FeatureExtractionParameters parameters;
    c.set(parameters);
    try {
      parameters.check();
      // Reached only when check() returns normally; without it an accepted bad value would let the
      // case pass silently.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// A factor of 1 would never lower the threshold below its bound: on a blank band, where no pass
// finds anything, extraction would repeat its passes for ever.
TEST(FeatureExtraction, badParametersThrowBeforeAnyPass) {
  FeatureExtractionParameters parameters;
  parameters.thresholdDecreaseFactor = 1.0f;
  std::vector<Feature> features(1);
  float next = 0.0f;
  EXPECT_THROW(extractFeaturesAkaze(U8Plane::Zero(64, 64), image::Mask(), 0.001f, features, next,
                                    parameters),
               std::invalid_argument);
  image::Image<unsigned char> blank;
  blank.allocate(1, 64, 64, true, 0);
  EXPECT_THROW(extractFeatures(blank, {}, 0.001f, features, next, parameters),
               std::invalid_argument);
  // The parameters are checked before the output is cleared, so a refused call leaves the caller's
  // features as they were.
  EXPECT_EQ(features.size(), 1u);
}

// Extraction written as one AKAZE detection per threshold pass: the passes and the features of
// the last one, with the hint it returns.
struct PassByPass {
  std::size_t passes = 0;
  DirectRun last;
  float next = 0.0f;
};

// The straightforward loop that the extractor's selection from one detection has to match. It
// expects the plane already reduced, and it always runs the hint's own pass, even when the hint is
// below the bound.
PassByPass extractPassByPass(const U8Plane& reduced, float hint,
                             const FeatureExtractionParameters& parameters) {
  PassByPass result;
  float threshold = hint;
  for (;;) {
    ++result.passes;
    cv::Mat view(static_cast<int>(reduced.rows()), static_cast<int>(reduced.cols()), CV_8UC1,
                 const_cast<unsigned char*>(reduced.data()));
    std::vector<cv::KeyPoint> keypoints;
    cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 384, 3, threshold, 4, 4, cv::KAZE::DIFF_PM_G2)
        ->detect(view, keypoints);
    const float lowered = threshold * parameters.thresholdDecreaseFactor;
    // Written as a negated comparison, like the extractor's, so that both stop at the same pass: a
    // lowered threshold equal to the bound is not tried.
    if (keypoints.size() >= parameters.numFeatures || !(lowered > parameters.minThreshold)) {
      // The passes above count keypoints without descriptors; only the last one is repeated with
      // them, as only its features are compared.
      result.last = detectDirectly(reduced, threshold);
      result.next = lowered;
      break;
    }
    threshold = lowered;
  }
  const std::size_t count = result.last.keypoints.size();
  if (count > parameters.numFeatures + parameters.numFeaturesTolerance) {
    // Computed with the same float operations in the same order as in the extractor, because the
    // two hints are later compared exactly.
    result.next *= static_cast<float>(count) / static_cast<float>(parameters.numFeatures);
  }
  return result;
}

// Where extraction on a 4000-pixel-wide frame parts from the pass-by-pass result, empty where it
// does not: it must return the same hint, which names the last pass, and as many features, of
// which at least 99.5 % lie at positions of that pass's own keypoints with their responses and
// descriptors. The kept features are the strongest of the last pass, in no particular order.
std::string differencesFromPassByPass(const U8Plane& full, float hint, const PassByPass& expected,
                                      const FeatureExtractionParameters& parameters) {
  // Differences are collected as text and not asserted here, since this runs on worker threads;
  // the test's own thread does the asserting.
  std::ostringstream differences;
  std::vector<Feature> features;
  float next = 0.0f;
  extractFeaturesAkaze(full, image::Mask(), hint, features, next, parameters);
  if (next != expected.next) {
    differences << "hint " << next << " instead of " << expected.next << " after "
                << expected.passes << " passes; ";
  }
  std::map<std::pair<float, float>, std::size_t> byPosition;
  for (std::size_t i = 0; i < expected.last.keypoints.size(); ++i) {
    const cv::Point2f& p = expected.last.keypoints[i].pt;
    // The key repeats the extractor's arithmetic at factor 5, so that equal keypoints give
    // bit-equal floats. Lookup has no tolerance, and a rearranged formula could miss by the last
    // bit.
    byPosition[{(p.x + 0.5f) * 5.0f, (p.y + 0.5f) * 5.0f}] = i;
  }
  const std::size_t kept = std::min(parameters.numFeatures, expected.last.keypoints.size());
  std::size_t equal = 0;
  for (const Feature& feature : features) {
    const auto found = byPosition.find({feature.x, feature.y});
    // A position unknown to the reference is not an error in itself; it merely does not count
    // towards the share of equal features.
    if (found == byPosition.end()) continue;
    const int row = static_cast<int>(found->second);
    const unsigned char* bytes = expected.last.descriptors.ptr<unsigned char>(row);
    bool sameDescriptor = true;
    for (std::size_t bit = 0; bit < kDescriptorBits; ++bit) {
      sameDescriptor &= feature.descriptor.test(bit) == (((bytes[bit / 8] >> (bit % 8)) & 1) != 0);
    }
    equal += sameDescriptor && feature.response == expected.last.keypoints[found->second].response;
  }
  // The number of features must match exactly, their content to 99.5 %: of 1000 expected features,
  // 5 may differ. With none expected, 0 < 0 is false and nothing is reported.
  if (features.size() != kept || static_cast<double>(equal) < 0.995 * static_cast<double>(kept)) {
    differences << equal << " of " << features.size() << " features equal, " << kept << " expected";
  }
  return differences.str();
}

// On the survey's canopy most frames need many passes from the pipeline's first hint; from the
// hint that a strip neighbour returned, the first pass often exceeds the count by more than the
// tolerance, so that the returned hint depends on the count itself.
TEST(FeatureExtractionOnSurvey, equalsOneDetectionPerPassOnEveryFrame) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string folder = std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images/";
  std::vector<std::string> paths;
  cv::glob(folder + "*.JPG", paths);
  ASSERT_EQ(paths.size(), 18u);

  const FeatureExtractionParameters parameters;
  const float firstHint = 0.001f;
  // Both vectors get their full size up front, so each task writes its own element without locking
  // and no reallocation moves them.
  std::vector<U8Plane> frames(paths.size());
  std::vector<float> coldHints(paths.size());
  const auto onEveryFrame = [&](const auto& check) {
    std::vector<std::future<std::string>> results;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      // Starts one thread per frame. The check refers to this test's locals, which is sound
      // because the loop below waits for every result before the lambda returns.
      results.push_back(std::async(std::launch::async, check, i));
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(results[i].get(), "") << paths[i];
    }
  };
  onEveryFrame([&](std::size_t i) {
    frames[i] = toPlane(cv::imread(paths[i], cv::IMREAD_GRAYSCALE));
    const PassByPass expected = extractPassByPass(downsample(frames[i], 5), firstHint, parameters);
    // Kept for the second round, which may read a neighbour's entry only because the first round
    // has finished by then.
    coldHints[i] = expected.next;
    return differencesFromPassByPass(frames[i], firstHint, expected, parameters);
  });
  onEveryFrame([&](std::size_t i) {
    // Each frame takes the hint of the one before it; the first has none before it and takes the
    // second's.
    const float hint = coldHints[i == 0 ? 1 : i - 1];
    const PassByPass expected = extractPassByPass(downsample(frames[i], 5), hint, parameters);
    return differencesFromPassByPass(frames[i], hint, expected, parameters);
  });
}

}  // namespace
}  // namespace quarn::features
