/*
 * Runs `loadObservations`, which takes captures from a `CaptureLoader` and fills the `values` of
 * the observation points, on images of seeded noise. A case puts points per image id into
 * `AbsoluteCorrectionData`, passes a loader, a band count, a thread count, a progress callback and
 * a radius, and then checks what the points hold. The first test compares the numbers with
 * `referenceAverage`, a separate computation of the kernel. The others check which images are
 * read, when the callback can stop the load, where images go afterwards and how errors leave the
 * workers. Cases that check the reading order use one thread.
 */
#include "Meridane/stitching/src/observationLoading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace colorbalance = quarn::colorbalance;
using colorbalance::AbsoluteCorrectionData;
using colorbalance::ObservationPoint;
using quarn::image::Image;
using quarn::image::ImageBase;
using quarn::log::LogLevel;
using Capture = std::vector<std::unique_ptr<ImageBase>>;

const auto kGoOn = [](float) { return true; };

// An 8-bit image of `layers` layers with pseudo-random content.
std::unique_ptr<ImageBase> noiseImage(long rows, long cols, std::size_t layers, unsigned seed) {
  auto image = std::make_unique<Image<unsigned char>>();
  image->allocate(layers, rows, cols, true, 0);
  std::mt19937 random(seed);
  // Drawn as int because the standard distribution does not admit char types; 0 to 255 fits the
  // cast below.
  std::uniform_int_distribution<int> value(0, 255);
  // One generator runs on through the layers, so they differ and a value taken from the wrong
  // layer shows up.
  for (auto& layer : image->layers)
    for (long p = 0; p < rows * cols; ++p)
      layer.data(p) = static_cast<unsigned char>(value(random));
  return image;
}

// `count` points of image `id`, all at `pixel` in each of `geometries` band images.
std::vector<ObservationPoint> pointsAt(unsigned long id, std::size_t count, std::size_t geometries,
                                       const Eigen::Vector2d& pixel = {2.0, 2.0}) {
  std::vector<ObservationPoint> points;
  for (std::size_t i = 0; i < count; ++i) {
    // Point i gets the same location in whichever image it belongs to, so points of two images can
    // meet in one sample.
    points.emplace_back(static_cast<int>(id), static_cast<long>(i), 0L);
    points.back().layerPixels.assign(geometries, pixel);
  }
  return points;
}

// The cameras have the ids 0 to count - 1, which the tests also use as keys of
// `data.observations`.
quarn::stitching::CameraMap camerasUpTo(std::size_t count) {
  return quarn::stitching::testing::makeCameras(
      std::vector<quarn::stitching::testing::CameraSetup>(count));
}

// The kernel's documented weights in double precision, normalised over the box, around the
// position as the loading takes it, in single precision.
double referenceAverage(const Image<unsigned char>& image, std::size_t layer,
                        const Eigen::Vector2d& position, double radius) {
  const Eigen::Vector2d centre = position.cast<float>().cast<double>();
  // The loops below read each pixel of this box without a bounds test, so the box has to lie
  // within the image.
  const quarn::image::KernelBox box =
      quarn::image::getKernelBox(image.dimensions(), centre.cast<float>(), float(radius));
  // The inner radius s is a third of the outer one, which comes to radius + 0.5. Radius 1 gives s
  // = 0.5 and outer = 1.5; radius 3.7 gives 1.4 and 4.2.
  const double s = (2.0 * radius + 1.0) / 6.0;
  const double outer = 3.0 * s;
  double sum = 0.0;
  double weights = 0.0;
  for (long y = box.min().y(); y < box.max().y(); ++y) {
    for (long x = box.min().x(); x < box.max().x(); ++x) {
      // Pixel centres lie at half coordinates: pixel (2, 2) is centred on (2.5, 2.5).
      const double d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
      double w = 0.0;
      // The weight falls from 2 at the centre to 1 at s, where the second branch takes over at 1
      // and falls to 0 at the outer radius. With radius 1, a pixel at distance 1 weighs 0.5 * 0.5
      // / (1 * 1) = 0.25.
      if (d < s) {
        w = 2.0 - d * d / (s * s);
      } else if (d < outer) {
        w = (outer - d) * (outer - d) / ((outer - s) * (outer - s));
      }
      sum += w * image.layers[layer].data(y, x);
      weights += w;
    }
  }
  // Dividing by the weights actually summed keeps this an average where the image border cuts the
  // kernel. At least one pixel centre must lie within the outer radius, or this is 0 / 0.
  return sum / weights;
}

TEST(ObservationLoading, valuesAreKernelAveragesOverEveryBandImage) {
  struct Case {
    const char* name;
    std::vector<std::size_t> layers;  // per band image
  };
  const Case cases[] = {{"a five-camera rig of one layer each", {1, 1, 1, 1, 1}},
                        {"one camera of three layers", {3}}};
  // Eleven positions are the fewest for which an image is read; with one less, `values` would stay
  // empty. Some lie at or just past a border, such as x = 80.4 in the first band image, which is
  // 80 columns wide.
  const std::vector<Eigen::Vector2d> positions = {
      {40.3, 30.7}, {0.2, 0.3},  {80.4, 59.9}, {0.0, 20.0},  {12.5, 44.5}, {66.6, 1.1},
      {33.0, 33.0}, {5.5, 55.5}, {20.2, 10.8}, {70.0, 49.0}, {1.0, 25.0}};
  const quarn::stitching::CameraMap cameras = camerasUpTo(1);
  for (const Case& c : cases) {
    Capture capture;
    std::size_t bands = 0;
    for (std::size_t g = 0; g < c.layers.size(); ++g) {
      // Each band image is one column wider than the one before, so mixing up their dimensions
      // would change results near the right border.
      capture.push_back(noiseImage(60, 80 + long(g), c.layers[g], unsigned(g)));
      bands += c.layers[g];
    }
    // Hands out clones, because the originals serve again for the second radius and as input of
    // the reference.
    const colorbalance::CaptureLoader loader = [&](quarn::geocamera::GeolocatedCamera&) {
      Capture copy;
      for (const auto& image : capture) copy.push_back(quarn::image::cloneImage(*image));
      return copy;
    };
    for (const float radius : {0.5f, 3.7f}) {
      SCOPED_TRACE(std::string(c.name) + ", radius " + std::to_string(radius));
      AbsoluteCorrectionData data;
      data.observations[0] = pointsAt(0, positions.size(), capture.size());
      // Shifts the position per band image: (40.3, 30.7) becomes (40.7, 29.9) in band image 4. A
      // load that used one position for all of them would fail.
      for (std::size_t i = 0; i < positions.size(); ++i)
        for (std::size_t g = 0; g < capture.size(); ++g)
          data.observations[0][i].layerPixels[g] =
              positions[i] + Eigen::Vector2d(0.1 * double(g), -0.2 * double(g));
      ASSERT_TRUE(colorbalance::loadObservations<unsigned char>(loader, cameras, bands, 2, data,
                                                                kGoOn, radius));
      for (const ObservationPoint& point : data.observations[0]) {
        ASSERT_EQ(point.values.size(), bands);
        // k runs on across the band images, so the expected order of `values` is by band image,
        // then by layer.
        std::size_t k = 0;
        for (std::size_t g = 0; g < capture.size(); ++g) {
          const auto& image = quarn::image::imageCast<unsigned char>(*capture[g]);
          for (std::size_t layer = 0; layer < image.layers.size(); ++layer, ++k) {
            // a radius below 1 is measured with 1
            const double expected =
                referenceAverage(image, layer, point.layerPixels[g], std::max(1.0f, radius));
            // Values reach 255, where neighbouring floats are about 1.5e-5 apart, so the tolerance
            // leaves room for a few single precision roundings.
            EXPECT_NEAR(point.values[k], expected, 1e-4) << point.layerPixels[g].transpose();
          }
        }
      }
    }
  }
}

// Loads with a loader that records the ids it reads and gives each image a 4 x 4 capture.
struct RecordingLoad {
  quarn::stitching::CameraMap cameras;
  std::vector<unsigned long> read;
  std::mutex mutex;
  // The lambda keeps `this`, so the object must stay where it was built; the mutex member already
  // rules out copying. `cameras` is looked up at the call and can be filled after construction.
  colorbalance::CaptureLoader loader = [this](quarn::geocamera::GeolocatedCamera& camera) {
    // Workers share `read`, so the lock is taken before it is touched and held until the capture
    // is returned.
    const std::lock_guard<std::mutex> lock(mutex);
    // The loader is given a camera without its id, so the id is found by comparing addresses.
    for (const auto& [id, entry] : cameras)
      if (entry.get() == &camera) read.push_back(id);
    Capture capture;
    capture.push_back(noiseImage(4, 4, 3, 1));
    return capture;
  };
};

TEST(ObservationLoading, imagesOfFewerThanElevenPointsAreNotRead) {
  struct Case {
    const char* name;
    std::vector<std::size_t> counts;  // points of images 0, 1, ...
    bool answer;                      // of the callback
    std::vector<unsigned long> read;  // in reading order, on one thread
  };
  const Case cases[] = {
      {"10 and 11 points", {10, 11, 0, 40}, true, {3, 1}},
      {"none to read: the final report's answer", {10, 3}, true, {}},
      {"none to read, answered false", {10}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingLoad load;
    load.cameras = camerasUpTo(c.counts.size());
    AbsoluteCorrectionData data;
    for (unsigned long id = 0; id < c.counts.size(); ++id)
      data.observations[id] = pointsAt(id, c.counts[id], 1);
    std::vector<float> reports;
    const quarn::testing::LogCapture log(LogLevel::INFO);
    const bool finished = colorbalance::loadObservations<unsigned char>(
        load.loader, load.cameras, 3, 1, data,
        [&](float progress) {
          reports.push_back(progress);
          // With `answer` false, only a report of 1 is refused, so a false result can come from
          // nothing but the final report.
          return c.answer || progress < 1.0f;
        },
        2.0f);
    EXPECT_EQ(finished, c.answer);
    EXPECT_EQ(load.read, c.read);  // highest id first
    EXPECT_EQ(
        log.count(LogLevel::INFO, "Number of images to load: " + std::to_string(c.read.size())),
        1u);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 1.0f);
    for (unsigned long id = 0; id < c.counts.size(); ++id) {
      // An image that was read has three values per point, one for each band; a skipped one keeps
      // its points with no values.
      const bool read = std::count(c.read.begin(), c.read.end(), id) == 1;
      for (const ObservationPoint& point : data.observations[id])
        EXPECT_EQ(point.values.size(), read ? 3u : 0u) << id;
    }
  }
}

TEST(ObservationLoading, progressIsReportedEveryIntervalImages) {
  struct Case {
    std::size_t images;
    std::size_t reports;  // before the final one
  };
  // 1200 images give one report for every second image, 999 give one for each. The final report
  // comes on top: 601 and 1000 calls.
  for (const Case c : {Case{1200, 600}, Case{999, 999}}) {
    SCOPED_TRACE(c.images);
    RecordingLoad load;
    load.cameras = camerasUpTo(c.images);
    AbsoluteCorrectionData data;
    for (unsigned long id = 0; id < c.images; ++id) data.observations[id] = pointsAt(id, 11, 1);
    // Atomic because the load runs with four threads.
    std::atomic<std::size_t> reports{0};
    ASSERT_TRUE(colorbalance::loadObservations<unsigned char>(
        load.loader, load.cameras, 3, 4, data,
        [&](float) {
          ++reports;
          return true;
        },
        1.0f));
    EXPECT_EQ(reports.load(), c.reports + 1);
    EXPECT_EQ(load.read.size(), c.images);
  }
}

TEST(ObservationLoading, aStopLeavesTheRestUnread) {
  RecordingLoad load;
  load.cameras = camerasUpTo(20);
  AbsoluteCorrectionData data;
  for (unsigned long id = 0; id < 20; ++id) data.observations[id] = pointsAt(id, 11, 1);
  std::vector<float> reports;
  EXPECT_FALSE(colorbalance::loadObservations<unsigned char>(
      load.loader, load.cameras, 3, 1, data,
      [&](float progress) {
        reports.push_back(progress);
        // The fifth report is answered false. A report comes before its image is read, so four
        // images, 19 down to 16, have been read by then and 15 is the first left out.
        return reports.size() < 5;
      },
      1.0f));
  EXPECT_EQ(load.read, (std::vector<unsigned long>{19, 18, 17, 16}));
  EXPECT_EQ(reports.size(), 5u);  // no final report
  EXPECT_TRUE(data.observations[15].front().values.empty());
}

// Zeros would enter the samples as black observations and pull the fit towards black.
TEST(ObservationLoading, aCaptureThatCouldNotBeCorrectedStaysOutOfTheSamples) {
  const quarn::stitching::CameraMap cameras = camerasUpTo(2);
  const colorbalance::CaptureLoader loader = [&](quarn::geocamera::GeolocatedCamera& camera) {
    Capture capture;
    if (&camera == cameras.at(0).get()) capture.push_back(noiseImage(4, 4, 3, 5));
    return capture;  // image 1: correction failed
  };
  AbsoluteCorrectionData data;
  for (unsigned long id = 0; id < 2; ++id) {
    data.observations[id] = pointsAt(id, 11, 1);
    for (ObservationPoint& point : data.observations[id]) {
      point.weight = 1.0;
      // The sample gets a copy made before loading, still without values. Points with the same
      // index in both images share a location, which makes 11 samples of two points each.
      data.samples[point.location].points.push_back(point);
    }
  }
  ASSERT_TRUE(
      colorbalance::loadObservations<unsigned char>(loader, cameras, 3, 1, data, kGoOn, 1.0f));
  for (const ObservationPoint& point : data.observations[1]) EXPECT_TRUE(point.values.empty());
  // Has to follow the load, since it brings the loaded values into the samples. A count of 1 then
  // means that image 0 alone contributed.
  colorbalance::moveObservationPointsToSamples(data, 3);
  for (const auto& [location, sample] : data.samples) EXPECT_EQ(sample.count, 1u);
}

// Images read by the loading would add to what the captures held; those they held go back.
TEST(ObservationLoading, onlyTheImagesTheNamedCapturesHeldGoBackToThem) {
  quarn::stitching::CameraMap cameras;
  std::vector<const ImageBase*> held;
  for (unsigned long id = 0; id < 4; ++id) {
    Capture images;
    if (id < 2) images.push_back(noiseImage(8, 8, 3, unsigned(id)));
    // The address is noted before the images move into the camera. Moving a unique_ptr leaves its
    // object in place, so the pointer can later prove that the same image came back.
    held.push_back(images.empty() ? nullptr : images.front().get());
    cameras[id] = quarn::stitching::testing::makeCamera({}, "missing", std::move(images));
  }
  const colorbalance::CaptureLoader loader = [](quarn::geocamera::GeolocatedCamera& camera) {
    // Takes the images out of the camera, so a camera holds them after the load only if the load
    // puts them back.
    Capture capture = camera.releaseDistortedImages();
    if (capture.empty()) capture.push_back(noiseImage(8, 8, 3, 9));
    return capture;
  };
  AbsoluteCorrectionData data;
  for (unsigned long id = 0; id < 4; ++id) data.observations[id] = pointsAt(id, 11, 1);
  // Images 0 and 2 are named, 0 and 1 held something, so each combination occurs once: only 0 is
  // both, and only 0 gets its image back.
  ASSERT_TRUE(colorbalance::loadObservations<unsigned char>(loader, cameras, 3, 2, data, kGoOn,
                                                            1.0f, {0, 2}));
  EXPECT_EQ(cameras.at(0)->getFeaturesImage(), held[0]);
  for (const unsigned long id : {1ul, 2ul, 3ul})
    EXPECT_EQ(cameras.at(id)->getFeaturesImage(), nullptr) << "camera " << id;
  // Giving images back or dropping them must not cost any camera its values.
  for (const auto& [id, points] : data.observations)
    EXPECT_EQ(points.front().values.size(), 3u) << "camera " << id;
}

TEST(ObservationLoading, workerErrorsReachTheCaller) {
  struct Case {
    const char* name;
    unsigned long threads;
  };
  for (const Case c : {Case{"one thread", 1}, Case{"four threads", 4}}) {
    SCOPED_TRACE(c.name);
    const quarn::stitching::CameraMap cameras = camerasUpTo(8);
    const colorbalance::CaptureLoader loader = [&](quarn::geocamera::GeolocatedCamera& camera) {
      // A single camera fails, so the expected message is the same whichever worker meets it.
      if (&camera == cameras.at(5).get())
        throw quarn::stitching::InvalidInputError("Failed to read image from file(s) a.tif, b.tif");
      Capture capture;
      capture.push_back(noiseImage(4, 4, 3, 5));
      return capture;
    };
    AbsoluteCorrectionData data;
    for (unsigned long id = 0; id < 8; ++id) data.observations[id] = pointsAt(id, 11, 1);
    EXPECT_EQ(quarn::testing::messageOf<quarn::stitching::InvalidInputError>([&] {
                colorbalance::loadObservations<unsigned char>(loader, cameras, 3, c.threads, data,
                                                              kGoOn, 1.0f);
              }),
              "Failed to read image from file(s) a.tif, b.tif");
    // a capture whose layers are not the composition's bands
    EXPECT_EQ(quarn::testing::messageOf<std::logic_error>([&] {
                colorbalance::loadObservations<unsigned char>(
                    [](quarn::geocamera::GeolocatedCamera&) {
                      Capture capture;
                      // Two layers against the three bands passed below. Each capture has this
                      // mismatch, so the message does not depend on which image is read first.
                      capture.push_back(noiseImage(4, 4, 2, 5));
                      return capture;
                    },
                    cameras, 3, c.threads, data, kGoOn, 1.0f);
              }),
              "a capture of 2 layers in a composition of 3 bands");
  }
}

}  // namespace
