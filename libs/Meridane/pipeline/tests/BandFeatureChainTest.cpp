// The chain of band extractions with detections ahead on worker threads,
// against extraction one image after the other.

#include "Meridane/pipeline/rigAlignment/BandFeatureChain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace quarn::pipeline {
namespace {

using features::Feature;

// Blurred noise, different per seed, with plenty of AKAZE keypoints.
image::U8Plane noisePlane(int seed) {
  cv::Mat noise(240, 320, CV_8UC1);
  // cv::RNG swaps a zero state for a default one of its own; the added 1 gives seed 0 the state 1
  // instead.
  cv::RNG rng(static_cast<std::uint64_t>(seed) + 1);
  rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
  cv::GaussianBlur(noise, noise, cv::Size(0, 0), 2.0);
  image::U8Plane plane(noise.rows, noise.cols);
  // Writes through a Mat header laid over the plane's own memory. Size and type have to equal the
  // noise's, or copyTo would allocate a new buffer and leave the plane unfilled.
  noise.copyTo(cv::Mat(noise.rows, noise.cols, CV_8UC1, plane.data()));
  return plane;
}

// Few features and no tolerance, so that counts raise the hints and passes detect on their own.
features::FeatureExtractionParameters chainParameters() {
  features::FeatureExtractionParameters parameters;
  parameters.numFeatures = 150;
  parameters.numFeaturesTolerance = 10;
  parameters.minThreshold = 1e-5f;
  return parameters;
}

// Extraction one image after the other, each hint from the image before.
std::vector<std::vector<Feature>> oneAfterTheOther(const std::vector<image::U8Plane>& planes,
                                                   const std::set<std::size_t>& missing,
                                                   float hint) {
  // Sized up front, so an image that is skipped keeps an empty list at its index.
  std::vector<std::vector<Feature>> result(planes.size());
  for (std::size_t i = 0; i < planes.size(); ++i) {
    // Leaves the hint as it was: with images 0 and 3 missing, image 1 starts from the initial hint
    // and image 4 from the one image 2 left.
    if (missing.count(i)) continue;
    // Starts as the current hint, so an extraction that does not write it carries the same value
    // on.
    float next = hint;
    features::extractFeaturesAkaze(planes[i], image::Mask(0, 0), hint, result[i], next,
                                   chainParameters());
    hint = next;
  }
  return result;
}

// The chain's features, collected in the order it hands them over.
std::vector<std::vector<Feature>> chainFeatures(
    std::size_t count, const BandPlaneLoader& load, float hint,
    const features::FeatureExtractionParameters& parameters, std::size_t threads) {
  std::vector<std::vector<Feature>> found;
  extractBandFeatureChain(count, load, hint, parameters, threads,
                          [&](std::size_t i, std::vector<Feature> features) {
                            // The size before the push is the index due next, so a gap, a repeat
                            // or a swap in the hand-over fails here. The vector has no lock:
                            // hand-overs must not overlap.
                            EXPECT_EQ(i, found.size());
                            found.push_back(std::move(features));
                          });
  return found;
}

// A failed ASSERT ends this helper alone, not the test that called it; the size checks come first
// because the loops index both sides.
void expectIdentical(const std::vector<std::vector<Feature>>& actual,
                     const std::vector<std::vector<Feature>>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(actual[i].size(), expected[i].size());
    for (std::size_t k = 0; k < actual[i].size(); ++k) {
      const Feature& a = actual[i][k];
      const Feature& e = expected[i][k];
      // Floats are compared exactly, without tolerance: the thread count may not change even the
      // last bit of a feature.
      ASSERT_TRUE(a.x == e.x && a.y == e.y && a.scale == e.scale && a.angle == e.angle &&
                  a.response == e.response && a.octave == e.octave && a.descriptor == e.descriptor)
          << "feature " << k;
    }
  }
}

// The seven images meet thread counts of zero, one, fewer than the images and more than the
// images. The expected features are computed once per set of missing images, since they must not
// depend on the threads.
TEST(BandFeatureChain, equalsExtractionOneAfterTheOtherOnAnyThreadCount) {
  std::vector<image::U8Plane> planes;
  for (int i = 0; i < 7; ++i) planes.push_back(noisePlane(i));
  const float hint = 0.01f;
  const std::set<std::size_t> none;
  // An image that does not load passes the hint on.
  for (const std::set<std::size_t>& missing : {none, std::set<std::size_t>{0, 3}}) {
    const std::vector<std::vector<Feature>> expected = oneAfterTheOther(planes, missing, hint);
    for (const std::size_t threads : {0u, 1u, 3u, 16u}) {
      SCOPED_TRACE(threads);
      SCOPED_TRACE(missing.size());
      const std::vector<std::vector<Feature>> found = chainFeatures(
          planes.size(),
          [&](std::size_t i) -> std::optional<image::U8Plane> {
            if (missing.count(i)) return std::nullopt;
            return planes[i];
          },
          hint, chainParameters(), threads);
      expectIdentical(found, expected);
      for (const std::size_t i : missing) EXPECT_TRUE(found[i].empty());
    }
  }
}

// Every image from 2 on fails, so with four threads image 3 may well fail before image 2 does. The
// message must still be that of image 2, the failure a run in order would meet first.
TEST(BandFeatureChain, theFirstFailedImageIsRethrownAfterEveryThreadEnds) {
  const image::U8Plane plane = noisePlane(0);
  for (const std::size_t threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    std::atomic<int> calls{0};
    const auto load = [&](std::size_t i) -> std::optional<image::U8Plane> {
      // Atomic because loads may run on several threads at once.
      ++calls;
      if (i >= 2) throw std::runtime_error("unreadable image " + std::to_string(i));
      return plane;
    };
    try {
      chainFeatures(40, load, 0.01f, chainParameters(), threads);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "unreadable image 2");
    }
    // Nothing runs on once the exception is out.
    const int after = calls.load();
    // Gives a thread that outlived the call time to load another image and so raise the counter.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls.load(), after);
    // Fewer than 40 loads means that the failure also kept the rest of the images from being read.
    EXPECT_LT(after, 40);
  }
}

// Here the consumer throws, not the loader. The counter goes up before the throw, so 2 stands for
// images 0 and 1: nothing is handed over after the failure, though four more images remain. The
// exception has to arrive with its type intact.
TEST(BandFeatureChain, aFailedHandOverIsRethrown) {
  const image::U8Plane plane = noisePlane(0);
  for (const std::size_t threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    std::size_t handedOver = 0;
    EXPECT_THROW(extractBandFeatureChain(
                     6, [&](std::size_t) { return std::optional<image::U8Plane>(plane); }, 0.01f,
                     chainParameters(), threads,
                     [&](std::size_t i, std::vector<Feature>) {
                       ++handedOver;
                       if (i == 1) throw std::out_of_range("no node 1");
                     }),
                 std::out_of_range);
    EXPECT_EQ(handedOver, 2u);
  }
}

// The parameters have to be checked before any loading starts, on the caller's thread or on a
// worker; the flag would show a load that came first.
TEST(BandFeatureChain, badParametersThrowBeforeAnyImageIsRead) {
  features::FeatureExtractionParameters parameters = chainParameters();
  parameters.numFeatures = 0;
  bool read = false;
  EXPECT_THROW(chainFeatures(
                   3,
                   [&](std::size_t) -> std::optional<image::U8Plane> {
                     read = true;
                     return std::nullopt;
                   },
                   0.01f, parameters, 4),
               std::invalid_argument);
  EXPECT_FALSE(read);
}

}  // namespace
}  // namespace quarn::pipeline
