/*
 * Checks solveBalance, which turns the samples of ground locations into one BalanceFunctor per
 * band with six coefficients for each image. Two generators supply input whose true gains are
 * known: Windows crops one photograph, Strip computes a synthetic row of images. Both list the
 * points of each location, store the measured observations by image, and then have
 * moveObservationPointsToSamples merge the two, because the solver needs the resulting means.
 * medianSpread and largestNeighbourStep apply the solved functors to those same observations and
 * measure the brightness difference that is left. The exposure factors are tested apart from the
 * solver.
 */
#include "Meridane/stitching/include/stitching/BalanceFunctor.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/stitching/detail/exposure_compensate.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Velmora/sys/testing/SharedData.h"

namespace {

using quarn::colorbalance::AbsoluteCorrectionData;
using quarn::colorbalance::BalanceFunctor;
using quarn::colorbalance::GlobalLocation;
using quarn::colorbalance::ObservationPoint;
using quarn::log::LogLevel;
using quarn::stitching::CameraMap;

// Cameras under exactly the given ids, gaps included, so that the refusal of a gap can be
// provoked; cameras(count) below is the case without gaps.
CameraMap camerasWithIds(const std::vector<unsigned long>& ids) {
  CameraMap cameras;
  for (const unsigned long id : ids) {
    quarn::geocamera::GeolocatedCamera::Fields fields;
    fields.focalLength = 300.0;
    fields.rows = 300;
    fields.cols = 300;
    quarn::geocamera::RigGeometry geometry;
    geometry.lensParameters.focal = 300.0;
    // The principal point is the middle of the 300 by 300 image, and the geometry repeats the size
    // given in the camera's own fields.
    geometry.lensParameters.principalPoint = Eigen::Vector2d(150.0, 150.0);
    geometry.dimensions = quarn::image::Dimensions(300, 300);
    fields.geometries = {geometry};
    fields.filenames = {"image" + std::to_string(id)};
    cameras[id] = std::make_unique<quarn::geocamera::GeolocatedCamera>(
        std::move(fields), quarn::geocamera::GeoCameraThumbnail{}, 0);
  }
  return cameras;
}

CameraMap cameras(unsigned long count) {
  std::vector<unsigned long> ids;
  for (unsigned long id = 0; id < count; ++id) ids.push_back(id);
  return camerasWithIds(ids);
}

// Progress callback that lets the solver run to its end. One that returns false cancels it, and
// the result is then empty.
const std::function<bool(float)> kContinue = [](float) { return true; };

TEST(ColourBalanceSolver, refusedRequests) {
  quarn::colorbalance::ColorBalanceParameters params;
  AbsoluteCorrectionData data;
  // The bare operator[] creates five locations whose samples stay empty.
  for (long i = 0; i < 5; ++i) data.samples[GlobalLocation(i, 0)];
  {
    // The data is also too small for six cameras, yet the message is about the switch: it is
    // checked first, before anything is logged.
    params.enable = false;
    const quarn::testing::LogCapture log(LogLevel::VERBOSE);
    EXPECT_EQ(quarn::testing::messageOf<std::logic_error>([&] {
                quarn::colorbalance::solveBalance(data, cameras(6), 3, params, 1, kContinue);
              }),
              "Color balancing not enabled");
    EXPECT_TRUE(log.lines().empty());
    params.enable = true;
  }
  // Five locations are too few for six cameras. The calls below set three cameras against the same
  // five locations and are refused for their ids instead.
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] {
              quarn::colorbalance::solveBalance(data, cameras(6), 3, params, 1, kContinue);
            }),
            "Skipping color correction step since there are not enough grid points");
  // Camera ids index the per-image tables: a gap is refused, naming the id.
  EXPECT_EQ(
      quarn::testing::messageOf<quarn::stitching::InvalidInputError>([&] {
        quarn::colorbalance::solveBalance(data, camerasWithIds({0, 1, 3}), 3, params, 1, kContinue);
      }),
      "Colour balancing needs the camera ids 0 to 2 without gaps; camera id 3 is not 2");
  // With cameras 0 to 2, a point of image 4 has no row in the per-image tables.
  data.samples[GlobalLocation(0, 0)].points.push_back(ObservationPoint(4, 0, 0));
  EXPECT_THROW(quarn::colorbalance::solveBalance(data, cameras(3), 3, params, 1, kContinue),
               quarn::stitching::InvalidInputError);
}

// Twenty 400-pixel windows of one brighton image, 60 and 40 pixels apart (overlaps of 85 % and
// 90 %, as in a flight), exactly registered, each seen with its own gain and a quadratic
// fall-off towards its corners, observed on a 10-pixel grid.
struct Windows {
  static constexpr int kSide = 400;
  static constexpr int kStride = 10;
  cv::Mat image;  // the reduced brighton image, 3 channels
  std::vector<cv::Point> corners;
  std::vector<double> gains;
  std::vector<double> falloffs;  // at r² = 0.5 (the corners), the loss is falloff * 0.5

  // The image is read and the windows are drawn once, on the first call, and then shared by the
  // tests. It needs the shared data, so a test calls it after its skip check. imread reports
  // failure only through an empty image, which the first test asserts against.
  static const Windows& get() {
    static const Windows windows = [] {
      Windows w;
      w.image =
          cv::imread(std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images/DJI_0024.JPG",
                     cv::IMREAD_REDUCED_COLOR_4);
      // A fixed seed, with gain and fall-off drawn in turn for each window, gives the same windows
      // in each run with the same standard library.
      std::mt19937 random(12);
      std::uniform_real_distribution<double> gain(0.7, 1.3);
      std::uniform_real_distribution<double> falloff(0.0, 0.2);
      for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
          // Window k sits in row k / 5 and column k % 5: window 7 has its corner at (120, 40).
          // Together the windows cover 640 by 520 pixels.
          w.corners.emplace_back(c * 60, r * 40);
          w.gains.push_back(gain(random));
          w.falloffs.push_back(falloff(random));
        }
      }
      return w;
    }();
    return windows;
  }

  // The value window k records of image pixel (x, y), band b.
  double observed(std::size_t k, int x, int y, int b) const {
    const Eigen::Vector2d at = coordinates(k, x, y);
    // A fall-off of 0.2 takes 10 % off at the corners, where the squared distance is 0.5, and
    // nothing at the centre.
    const double loss = 1.0 - falloffs[k] * at.squaredNorm();
    return gains[k] * loss * image.at<cv::Vec3b>(y, x)[b];
  }
  // The offset from the window's centre in units of its side, so from -0.5 to just under 0.5. For
  // a corner at x = 60, pixel 260 maps to 0 and pixel 60 to -0.5. The functors must be applied at
  // these same coordinates, since the model is fitted in them.
  Eigen::Vector2d coordinates(std::size_t k, int x, int y) const {
    return {(x - corners[k].x - kSide / 2.0) / kSide, (y - corners[k].y - kSide / 2.0) / kSide};
  }

  // Walks the grid over the whole image and records each window that contains the grid point, so
  // one location gathers as many points as windows overlap there.
  AbsoluteCorrectionData observations() const {
    AbsoluteCorrectionData data;
    data.samplingStride = kStride;
    // Starting at half a stride puts the samples in the middle of their 10-pixel cells: 5, 15, 25
    // and so on.
    for (int y = kStride / 2; y < image.rows; y += kStride) {
      for (int x = kStride / 2; x < image.cols; x += kStride) {
        for (std::size_t k = 0; k < corners.size(); ++k) {
          const int dx = x - corners[k].x;
          const int dy = y - corners[k].y;
          if (dx < 0 || dy < 0 || dx >= kSide || dy >= kSide) continue;
          ObservationPoint point(int(k), y, x);
          // The weight falls towards the border: 1 on the outermost pixels and 200 at the centre,
          // where the nearest edge is 199 pixels away. No observation gets weight zero, which the
          // move would leave out of the statistics.
          point.weight = 1.0 + std::min({dx, dy, kSide - 1 - dx, kSide - 1 - dy});
          point.imageCoordinates = coordinates(k, x, y);
          for (int b = 0; b < 3; ++b) point.values.push_back(float(observed(k, x, y, b)));
          // The location gets a bare point and the image's own list the measured one. The move
          // below puts the measured one into the slot of the same image and adds its values to the
          // mean.
          data.samples[GlobalLocation(y, x)].points.push_back(ObservationPoint(int(k), y, x));
          data.observations[k].push_back(point);
        }
      }
    }
    quarn::colorbalance::moveObservationPointsToSamples(data, 3);
    return data;
  }
};

// The spreads of the observations of every location seen at least twice, corrected by
// `functors` when there are some: the median over locations and bands of their relative
// standard deviation, and of their relative range (max - min) / mean.
struct Spread {
  double deviation = 0.0;
  double range = 0.0;
};

Spread medianSpread(const AbsoluteCorrectionData& data,
                    const std::vector<BalanceFunctor>& functors) {
  std::vector<double> deviations, ranges;
  for (const auto& [location, sample] : data.samples) {
    // One observation alone has no spread and would pull the medians towards zero.
    if (sample.points.size() < 2) continue;
    for (int b = 0; b < 3; ++b) {
      std::vector<double> values;
      for (const ObservationPoint& point : sample.points) {
        // With no functors the raw values are compared, which gives the figures before correction.
        // Otherwise the functors must be in band order, one for each of the three bands.
        values.push_back(functors.empty()
                             ? point.values[b]
                             : functors[b].apply(std::size_t(point.imageId), point.values[b],
                                                 point.imageCoordinates.x(),
                                                 point.imageCoordinates.y()));
      }
      double sum = 0.0, squares = 0.0;
      for (const double v : values) sum += v;
      const double mean = sum / double(values.size());
      if (mean < 20.0) continue;  // the darkest ground, where grey levels are coarse
      for (const double v : values) squares += (v - mean) * (v - mean);
      // Dividing by the mean makes bright and dark ground comparable: values of 90 and 110 have
      // the mean 100, a deviation of 0.1 and a range of 0.2.
      deviations.push_back(std::sqrt(squares / double(values.size())) / mean);
      const auto [low, high] = std::minmax_element(values.begin(), values.end());
      ranges.push_back((*high - *low) / mean);
    }
  }
  const auto median = [](std::vector<double>& list) {
    // nth_element puts the upper median in its place without sorting the rest. It reorders the
    // list, and the list must hold at least one value.
    std::nth_element(list.begin(), list.begin() + list.size() / 2, list.end());
    return list[list.size() / 2];
  };
  return {median(deviations), median(ranges)};
}

TEST(ColourBalanceSolver, overlappingWindowsOfARealImageComeToOneBrightness) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const Windows& windows = Windows::get();
  ASSERT_FALSE(windows.image.empty());
  const AbsoluteCorrectionData data = windows.observations();
  const CameraMap twenty = cameras(20);
  const quarn::colorbalance::ColorBalanceParameters params;
  const auto start = std::chrono::steady_clock::now();
  const std::vector<BalanceFunctor> functors =
      quarn::colorbalance::solveBalance(data, twenty, 3, params, 1, kContinue);
  // Both timings are recorded as properties of the test; no expectation depends on them, so a slow
  // machine cannot fail it.
  const double oursMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(functors.size(), 3u);

  const Spread before = medianSpread(data, {});
  const Spread after = medianSpread(data, functors);
  RecordProperty("deviationBeforePerMille", int(before.deviation * 1000));
  RecordProperty("deviationAfterPerMille", int(after.deviation * 1000));
  RecordProperty("rangeBeforePerMille", int(before.range * 1000));
  RecordProperty("rangeAfterPerMille", int(after.range * 1000));
  // Guards the input: unless the windows differ clearly before the correction, the small spread
  // afterwards would prove nothing.
  EXPECT_GE(before.deviation, 0.10);
  EXPECT_LE(after.deviation, 0.02);

  // The constant term undoes each window's gain: c0 times the gain is one value for all.
  for (std::size_t b = 0; b < 3; ++b) {
    // Only the ratio of the levels is checked, because the solver may settle on any common
    // brightness. Gains of 0.8 and 1.25 with constants 1.25 and 0.8 both come to the level 1.
    std::vector<double> levels;
    for (std::size_t k = 0; k < 20; ++k) {
      // Each image has a model of its own in camera order, which is what makes k * 6 the place of
      // its constant term: image 3 starts at coefficient 18.
      EXPECT_EQ(functors[b].modelIndex[k], int(k));
      levels.push_back(functors[b].coefficients(Eigen::Index(k * 6)) * windows.gains[k]);
    }
    const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LE(*high / *low, 1.03) << "band " << b;
  }

  // The peer: OpenCV's gain compensation of the same windows, gains relative to window 0.
  std::vector<cv::UMat> images, masks;
  std::vector<std::pair<cv::UMat, uchar>> maskPairs;
  for (std::size_t k = 0; k < 20; ++k) {
    cv::Mat window(Windows::kSide, Windows::kSide, CV_8UC3);
    for (int y = 0; y < Windows::kSide; ++y) {
      for (int x = 0; x < Windows::kSide; ++x) {
        // Pixels of a window that lie beyond the image repeat its last column or row, since the
        // peer needs complete windows; our own observations come only from grid points inside the
        // image.
        const int ix = std::min(windows.corners[k].x + x, windows.image.cols - 1);
        const int iy = std::min(windows.corners[k].y + y, windows.image.rows - 1);
        for (int b = 0; b < 3; ++b) {
          // Rounds and clips to 0..255, so ground of 200 seen with a gain of 1.3 becomes 255
          // instead of 260. The solver's observations are floats and are not clipped.
          window.at<cv::Vec3b>(y, x)[b] = cv::saturate_cast<uchar>(windows.observed(k, ix, iy, b));
        }
      }
    }
    // getUMat refers to the memory of window, which ends with this pass of the loop; the clone
    // owns its pixels and can stay in the list.
    images.push_back(window.getUMat(cv::ACCESS_READ).clone());
    // A mask of 255 throughout lets the whole window count in its overlaps.
    maskPairs.emplace_back(cv::UMat(Windows::kSide, Windows::kSide, CV_8U, cv::Scalar(255)), 255);
  }
  cv::detail::GainCompensator compensator;
  const auto peerStart = std::chrono::steady_clock::now();
  compensator.feed(windows.corners, images, maskPairs);
  const double peerMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - peerStart)
          .count();
  const std::vector<double> peerGains = compensator.gains();
  double peerError = 0.0, oursError = 0.0;
  for (std::size_t k = 0; k < 20; ++k) {
    // Relating each level to that of window 0 cancels the overall scale, which the two methods may
    // choose differently. A perfect result is 1 for each window, so the errors below are the
    // largest distances from 1.
    const double peerLevel = peerGains[k] * windows.gains[k] / (peerGains[0] * windows.gains[0]);
    const double oursLevel = functors[0].coefficients(Eigen::Index(k * 6)) * windows.gains[k] /
                             (functors[0].coefficients(0) * windows.gains[0]);
    peerError = std::max(peerError, std::abs(peerLevel - 1.0));
    oursError = std::max(oursError, std::abs(oursLevel - 1.0));
  }
  // The comparison with the peer is reported, not asserted. Values are thousandths cut to whole
  // numbers: an error of 0.0256 is recorded as 25.
  RecordProperty("oursGainErrorPerMille", int(oursError * 1000));
  RecordProperty("gainCompensatorGainErrorPerMille", int(peerError * 1000));
  RecordProperty("oursMs", int(oursMs));
  RecordProperty("gainCompensatorMs", int(peerMs));
}

TEST(ColourBalanceSolver, oneAndFifteenThreadsGiveTheSameFunctors) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const AbsoluteCorrectionData data = Windows::get().observations();
  const CameraMap twenty = cameras(20);
  // Both ways of solving have to give results that do not depend on the number of threads.
  for (const bool global : {false, true}) {
    SCOPED_TRACE(global ? "all images together" : "one image at a time");
    quarn::colorbalance::ColorBalanceParameters params;
    params.globalSolve = global;
    const std::vector<BalanceFunctor> one =
        quarn::colorbalance::solveBalance(data, twenty, 3, params, 1, kContinue);
    const std::vector<BalanceFunctor> fifteen =
        quarn::colorbalance::solveBalance(data, twenty, 3, params, 15, kContinue);
    // A thread count of 0 is accepted and must give the same result as one thread.
    const std::vector<BalanceFunctor> none =
        quarn::colorbalance::solveBalance(data, twenty, 3, params, 0, kContinue);
    ASSERT_EQ(one.size(), 3u);
    for (std::size_t b = 0; b < 3; ++b) {
      // Compared exactly, without a tolerance. Floating-point sums change with the order of their
      // terms, so the solver may not let the number of workers decide in which order it adds.
      EXPECT_TRUE((one[b].coefficients.array() == fifteen[b].coefficients.array()).all()) << b;
      EXPECT_TRUE((one[b].coefficients.array() == none[b].coefficients.array()).all()) << b;
      EXPECT_EQ(one[b].modelIndex, fifteen[b].modelIndex);
      EXPECT_EQ(one[b].parameterCount, 6u);
      // The cameras are built without any exposure settings, and each image keeps the neutral
      // factor 1.
      EXPECT_EQ(one[b].exposureFactors, std::vector<double>(20, 1.0));
    }
    // A cancelled run hands back nothing.
    EXPECT_TRUE(quarn::colorbalance::solveBalance(data, twenty, 3, params, 4, [](float) {
                  return false;
                }).empty());
  }
}

// Images without observations, too few for the robust step, and models beyond their bounds.
TEST(ColourBalanceSolver, fallbacksOfAnImage) {
  AbsoluteCorrectionData data;
  std::mt19937 random(3);
  std::uniform_real_distribution<double> position(-0.5, 0.5);
  std::uniform_real_distribution<float> value(50.0f, 150.0f);
  // Image 0: 40 observations at gain 1 against 1.25 times their value. Image 1: 5 observations.
  // Image 2: 40 observations whose targets need a coefficient of about 20 (beyond both bounds).
  // Image 3: none.
  const auto observe = [&](int image, long row, double target) {
    ObservationPoint point(image, row, image);
    point.imageCoordinates = {position(random), position(random)};
    point.weight = 1.0;
    const float v = value(random);
    // Both bands get the same value, so their solutions agree and either can be checked.
    point.values = {v, v};
    quarn::colorbalance::Sample& sample = data.samples[GlobalLocation(row, image)];
    sample.points.push_back(point);
    sample.count = 1;
    sample.mean = {target * v, target * v};
    sample.weightSum = {1.0, 1.0};
  };
  for (long row = 0; row < 40; ++row) observe(0, row, 1.25);
  // Five observations cannot determine the six coefficients of the quadratic model.
  for (long row = 0; row < 5; ++row) observe(1, row, 0.8);
  for (long row = 0; row < 40; ++row) observe(2, row, 20.0);
  quarn::colorbalance::ColorBalanceParameters params;
  const quarn::testing::LogCapture log(LogLevel::DEBUG);
  const std::vector<BalanceFunctor> functors =
      quarn::colorbalance::solveBalance(data, cameras(4), 2, params, 1, kContinue);
  ASSERT_EQ(functors.size(), 2u);
  const Eigen::VectorXd& c = functors[1].coefficients;
  // The targets are an exact multiple of the values, so the fit has to find the gain 1.25 and no
  // dependence on the position.
  EXPECT_NEAR(c(0), 1.25, 1e-9);
  EXPECT_NEAR(c(1), 0.0, 1e-9);
  // Coefficient 6 is the constant term of image 1. The image is logged as having too few
  // measurements, yet it still gets its plain gain of 0.8 and not the identity.
  EXPECT_NEAR(c(6), 0.8, 1e-9);
  EXPECT_EQ(log.count(LogLevel::INFO, "Too few measurements for image 1"), 1u);
  // Image 2 first loses its quadratic model and then its correction altogether. Each message is
  // counted once although two bands are solved.
  EXPECT_EQ(log.count(LogLevel::INFO, "Quadratic model failed for image 2"), 1u);
  EXPECT_EQ(log.count(LogLevel::INFO, "Color balance failed for image 2"), 1u);
  // Image 2's block starts at 2 * 6 = 12. A constant of 1 with zeros after it is the identity,
  // which leaves the image's values unchanged.
  EXPECT_EQ(c.segment(12, 6), (Eigen::VectorXd(6) << 1, 0, 0, 0, 0, 0).finished());
  EXPECT_EQ(log.count(LogLevel::DEBUG, "No color balance measurements for image 3"), 1u);
  EXPECT_EQ(c.segment(18, 6), (Eigen::VectorXd(6) << 1, 0, 0, 0, 0, 0).finished());
  // Applying: gain times the polynomial at the coordinates.
  EXPECT_NEAR(functors[0].apply(0, 100.0, 0.1, -0.2), 125.0, 1e-6);
}

// A strip of eight images 60 units apart, 100 wide (40 % overlap), each with its own gain and a
// fall-off towards its corners, observed by the two nearest images at every location, like the
// composition's default; a ninth image off the strip shares no location. In `outlierShare` of
// the locations the first image sees something else (twice as bright).
struct Strip {
  static constexpr int kImages = 9;
  std::vector<double> gains = {0.75, 1.25, 0.9, 1.3, 0.7, 1.1, 0.8, 1.2, 1.15};

  // Stays between 40 and 160, so that no observed value is zero and the ratios of neighbours are
  // always defined.
  static double ground(double x, double y) {
    return 100.0 + 40.0 * std::sin(x / 7.0) * std::cos(y / 11.0) + 20.0 * std::sin(x / 23.0 + y);
  }
  // Image 0 covers 0 to 100, image 1 covers 60 to 160, and image 7 ends at 520. The ninth, at 900,
  // begins at 850 and so overlaps none of them.
  static double centre(int k) { return k == 8 ? 900.0 : 60.0 * k + 50.0; }
  static Eigen::Vector2d coordinates(int k, double x, double y) {
    return {(x - centre(k)) / 100.0, (y - 50.0) / 100.0};
  }

  AbsoluteCorrectionData observations(double outlierShare) const {
    AbsoluteCorrectionData data;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    for (int y = 1; y < 100; y += 3) {
      for (int x = 1; x < 950; x += 3) {
        std::vector<std::pair<double, int>> seeing;
        for (int k = 0; k < kImages; ++k) {
          // Only the distance along the strip matters, as each image covers the full height. At x
          // = 70 image 0 is 20 away and image 1 is 40 away, so both see the location.
          const double distance = std::abs(x - centre(k));
          if (distance < 50.0) seeing.emplace_back(distance, k);
        }
        std::sort(seeing.begin(), seeing.end());
        if (seeing.size() > 2) seeing.resize(2);
        // A random number is drawn only where two images meet. Draws are never negative, so a
        // share of 0 marks nothing.
        const bool outlier = seeing.size() == 2 && draw(random) < outlierShare;
        for (const auto& [distance, k] : seeing) {
          ObservationPoint point(k, y, x);
          point.weight = 1.0;
          point.imageCoordinates = coordinates(k, x, y);
          const double loss = 1.0 - 0.2 * point.imageCoordinates.squaredNorm();
          double value = gains[std::size_t(k)] * loss * ground(x, y);
          // The list is sorted by distance, so the doubled value belongs to the nearer image;
          // along the strip that is sometimes the lower and sometimes the higher id of a pair.
          if (outlier && k == seeing.front().second) value *= 2.0;
          point.values = {float(value)};
          // As in Windows, the location lists a bare point, and the move at the end replaces it
          // with the measured one and builds the mean.
          data.samples[GlobalLocation(y, x)].points.push_back(ObservationPoint(k, y, x));
          data.observations[std::uint64_t(k)].push_back(point);
        }
      }
    }
    quarn::colorbalance::moveObservationPointsToSamples(data, 1);
    return data;
  }
};

// The largest over neighbouring pairs of the median of their corrected ratio at the locations
// they share, less 1.
double largestNeighbourStep(const AbsoluteCorrectionData& data, const BalanceFunctor& functor) {
  // The lower id is enough to name a pair, because in the strip an image overlaps only the ones
  // directly before and after it.
  std::map<int, std::vector<double>> ratios;  // by the first image of the pair
  for (const auto& [location, sample] : data.samples) {
    if (sample.points.size() != 2) continue;
    const ObservationPoint* a = &sample.points[0];
    const ObservationPoint* b = &sample.points[1];
    // The points are stored in order of distance, not of id. Without the swap a pair's list would
    // mix ratios with their inverses, and the median could come out near 1 for images that do not
    // match.
    if (a->imageId > b->imageId) std::swap(a, b);
    const auto corrected = [&functor](const ObservationPoint& point) {
      return functor.apply(std::size_t(point.imageId), point.values[0], point.imageCoordinates.x(),
                           point.imageCoordinates.y());
    };
    ratios[a->imageId].push_back(corrected(*a) / corrected(*b));
  }
  double largest = 0.0;
  for (auto& [image, list] : ratios) {
    // The median keeps a minority of doubled values from deciding the step, so it measures how
    // well the images match and not the outliers themselves. A list exists only once a ratio was
    // added, so it is never empty.
    std::nth_element(list.begin(), list.begin() + std::ptrdiff_t(list.size() / 2), list.end());
    largest = std::max(largest, std::abs(list[list.size() / 2] - 1.0));
  }
  // Stays 0 when no location is seen by exactly two images.
  return largest;
}

// Solved one image at a time, each image is pulled towards means that hold its own uncorrected
// value, and its two neighbours ask for different corrections: the gains matched pair by pair
// bring the neighbours within 2 % (steps over 5 % stay without them). Solved together, the
// neighbours meet, also with outliers among the observations when robust, and the image that
// shares no location keeps the identity.
TEST(ColourBalanceSolver, theJointSolveBringsAStripOfImagesToOneBrightness) {
  const Strip strip;
  struct Case {
    const char* name;
    bool globalSolve;
    bool robust;
    double outlierShare;
    double largestStep;  // at most
  };
  // The bounds are relative steps: 0.02 allows neighbours to differ by 2 %, 0.003 by 0.3 %. In the
  // last case about one shared location in ten is spoiled.
  const Case cases[] = {{"one at a time", false, true, 0.0, 0.02},
                        {"together", true, false, 0.0, 0.002},
                        {"together, outliers, robust", true, true, 0.1, 0.003}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AbsoluteCorrectionData data = strip.observations(c.outlierShare);
    quarn::colorbalance::ColorBalanceParameters params;
    params.globalSolve = c.globalSolve;
    params.robust = c.robust;
    const std::vector<BalanceFunctor> functors =
        quarn::colorbalance::solveBalance(data, cameras(Strip::kImages), 1, params, 1, kContinue);
    ASSERT_EQ(functors.size(), 1u);
    const double step = largestNeighbourStep(data, functors[0]);
    RecordProperty(std::string("largestStepPerMille ") + c.name, int(step * 1000));
    EXPECT_LE(step, c.largestStep);
    // The identity of the ninth image is checked only for the joint solve.
    if (!c.globalSolve) continue;
    // The block of image 8 starts at 8 * 6 = 48.
    EXPECT_EQ(functors[0].coefficients.segment(48, 6),
              (Eigen::VectorXd(6) << 1, 0, 0, 0, 0, 0).finished());
  }
  // Without robustness the outliers pull the neighbours apart.
  quarn::colorbalance::ColorBalanceParameters plain;
  plain.globalSolve = true;
  plain.robust = false;
  // The generator is seeded anew on each call, so these are the same observations as in the third
  // case above; the robust switch is the only difference between the two solves.
  const AbsoluteCorrectionData spoiled = strip.observations(0.1);
  const std::vector<BalanceFunctor> functors =
      quarn::colorbalance::solveBalance(spoiled, cameras(Strip::kImages), 1, plain, 1, kContinue);
  ASSERT_EQ(functors.size(), 1u);
  // More than 1 %, where the robust solve of the same data has to stay within 0.3 %.
  EXPECT_GT(largestNeighbourStep(spoiled, functors[0]), 0.01);
}

TEST(ColourBalanceSolver, exposureCorrections) {
  const std::map<std::uint64_t, double> factors = {{0, 2.0}, {1, 8.0}};
  EXPECT_EQ(quarn::colorbalance::getReferenceExposureFactor(factors), 8.0);  // the upper median
  // The reference is passed in and need not be the median above. The correction is the root of
  // reference over factor: sqrt(4 / 2) for the first image and sqrt(4 / 8) for the second.
  const std::vector<double> corrections = quarn::colorbalance::getExposureCorrections(factors, 4.0);
  ASSERT_EQ(corrections.size(), 2u);
  EXPECT_DOUBLE_EQ(corrections[0], std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(corrections[1], std::sqrt(0.5));
  const quarn::testing::LogCapture log(LogLevel::INFO);
  // A factor of 0 stands for missing exposure data, and one such image turns the correction off
  // for all of them. The list is indexed by image id up to the highest, so ids 0 and 2 give three
  // entries.
  EXPECT_EQ(quarn::colorbalance::getExposureCorrections({{0, 2.0}, {2, 0.0}}, 4.0),
            std::vector<double>(3, 1.0));
  EXPECT_EQ(log.count(LogLevel::INFO, "One image does not have exif data to compute exposure"), 1u);
  // An empty map has no median to take and is refused.
  EXPECT_THROW(quarn::colorbalance::getReferenceExposureFactor({}),
               quarn::stitching::InvalidInputError);
}

}  // namespace
