/*
 * Simulates a flight over a flat field of known brightness and measures how evenly a mosaic of its
 * captures reproduces that field. makeFlatFieldSurvey renders and saves the captures with varying
 * gain, attitude and lens falloff, flatFieldTiler lays a mosaic grid over the cameras, and
 * flatnessOf compares the finished mosaic with the truth. Rendering and measuring both go through
 * fieldValue, so they must be given the same setup.
 */
#include "Meridane/stitching/testing/FlatFieldSurvey.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/MosaicReference.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"
#include "Meridane/stitching/testing/ValueNoise.h"

namespace quarn::stitching::testing {

// The albedo with a faint texture at 0.5 to 4 m.
double fieldValue(const FlatFieldSetup& setup, const Eigen::Vector2d& p) {
  double detail = 0.0;
  double weights = 0.0;
  double weight = 1.0;
  // Four octaves of 4, 2, 1 and 0.5 m with weights 1, 0.8, 0.64 and 0.512; dividing by their sum
  // below keeps the texture's strength independent of the number of octaves.
  for (double wavelength = 4.0; wavelength >= 0.5; wavelength /= 2.0) {
    detail += weight * (valueNoise(p.x() / wavelength, p.y() / wavelength, 31) - 0.5);
    weights += weight;
    weight *= 0.8;
  }
  return setup.albedo * (1.0 + 4.0 * setup.textureShare * detail / weights);
}

FlatFieldSurvey makeFlatFieldSurvey(const FlatFieldSetup& setup) {
  FlatFieldSurvey survey;
  survey.projection = kBrightonProjection;
  survey.gsdM = setup.heightM / setup.focalPx;
  // The spacing is the part of a footprint that does not overlap: 300 rows at 0.1 m cover 30 m, so
  // an overlap of 0.8 puts captures 6 m apart.
  const double along = (1.0 - setup.forwardOverlap) * setup.rows * survey.gsdM;
  const double across = (1.0 - setup.sideOverlap) * setup.cols * survey.gsdM;
  std::mt19937 random(setup.seed);
  std::uniform_real_distribution<double> gain(1.0 - setup.gainSpread, 1.0 + setup.gainSpread);
  std::uniform_real_distribution<double> attitude(-setup.attitudeDeg, setup.attitudeDeg);
  std::uniform_real_distribution<double> crab(-setup.crabDeg, setup.crabDeg);
  // cos^4 of a lens whose corners lose `vignetting` of the brightness
  const double corner = std::hypot(setup.cols * 0.5, setup.rows * 0.5);
  // Solves 1 / (1 + corner^2 / s)^2 = 1 - vignetting for s. For a vignetting of 0.36 the root is
  // 0.8 and s is 4 corner^2, which gives 1 / 1.25^2 = 0.64 at the corner. The vignetting must stay
  // below 1.
  const double lensScale2 = corner * corner / (1.0 / std::sqrt(1.0 - setup.vignetting) - 1.0);
  for (std::size_t line = 0; line < setup.lines; ++line) {
    const bool north = line % 2 == 0;
    for (std::size_t k = 0; k < setup.imagesPerLine; ++k) {
      const std::size_t j = north ? k : setup.imagesPerLine - 1 - k;
      const Eigen::Vector3d position((double(line) - 0.5 * (setup.lines - 1.0)) * across,
                                     (double(j) - 0.5 * (setup.imagesPerLine - 1.0)) * along,
                                     setup.heightM);
      const Eigen::Quaterniond orientation = gimbalOrientation(
          (north ? 0.0 : 180.0) + crab(random), -90.0 + attitude(random), attitude(random));
      const double g = gain(random);
      survey.gains.push_back(g);

      const Eigen::Matrix3d rotation = orientation.toRotationMatrix();
      image::Image<unsigned char> capture;
      capture.allocate(3, setup.rows, setup.cols, true, 0);
      for (long r = 0; r < setup.rows; ++r) {
        for (long c = 0; c < setup.cols; ++c) {
          const Eigen::Vector2d offset(c + 0.5 - setup.cols * 0.5, r + 0.5 - setup.rows * 0.5);
          const Eigen::Vector3d ray =
              rotation * Eigen::Vector3d(offset.x(), offset.y(), setup.focalPx);
          // Meets the ground plane z = 0: position + t * ray has height 0 at t = -z / ray.z, hence
          // the subtraction. The sign of ray.z cancels out, but a horizontal ray has no solution.
          const Eigen::Vector2d ground =
              position.head<2>() - ray.head<2>() * (position.z() / ray.z());
          const double falloff = 1.0 / std::pow(1.0 + offset.squaredNorm() / lensScale2, 2.0);
          // Clamped while still a long, as a direct cast would wrap 260 to 4.
          const auto value = static_cast<unsigned char>(
              std::clamp(std::lround(fieldValue(setup, ground) * g * falloff), 0L, 255L));
          for (std::size_t b = 0; b < 3; ++b) capture.layers[b].data(r, c) = value;
        }
      }
      CameraSetup camera;
      camera.position = position;
      camera.orientation = orientation;
      camera.focal = setup.focalPx;
      camera.rows = setup.rows;
      camera.cols = setup.cols;
      // The map's size before the insertion serves as file number and key, so field3_0.tif belongs
      // to camera 3 and to gains[3].
      const std::string name = setup.folder + "/field" + std::to_string(survey.cameras.size());
      if (!imageio::saveImage(capture, name + "_0.tif")) {
        throw std::runtime_error("cannot write " + name + "_0.tif");
      }
      survey.cameras[survey.cameras.size()] = makeCamera(camera, name);
    }
  }
  return survey;
}

Tiler flatFieldTiler(const FlatFieldSurvey& survey, double marginM, long tile) {
  return tilerOver(survey.cameras, survey.gsdM, marginM, tile, survey.projection);
}

Flatness flatnessOf(const std::string& mosaicPath, const FlatFieldSetup& setup, int block) {
  const ColourRaster mosaic = readColourRaster(mosaicPath);
  const MosaicGrid grid = readMosaicGrid(mosaicPath);
  std::vector<cv::Mat> bands;
  cv::split(mosaic.colour, bands);
  cv::Mat ratio(mosaic.colour.rows, mosaic.colour.cols, CV_64F);
  for (int r = 0; r < ratio.rows; ++r) {
    for (int c = 0; c < ratio.cols; ++c) {
      // Dividing by the true value removes the field's own texture, leaving only the brightness
      // error. One band is enough because the captures carry the same value in all three.
      ratio.at<double>(r, c) =
          bands[0].at<unsigned char>(r, c) / fieldValue(setup, grid.pixelCentre(r, c));
    }
  }
  // Whole blocks only, so a remainder at the right or bottom border is not measured; block must be
  // at least 1.
  const int rows = mosaic.colour.rows / block;
  const int cols = mosaic.colour.cols / block;
  cv::Mat means(rows, cols, CV_64F, cv::Scalar(0.0));
  cv::Mat covered(rows, cols, CV_8U, cv::Scalar(0));
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      const cv::Rect area(j * block, i * block, block, block);
      // One transparent pixel excludes the whole block, since uncovered pixels would distort its
      // mean.
      if (cv::countNonZero(mosaic.alpha(area)) != block * block) continue;
      means.at<double>(i, j) = cv::mean(ratio(area))[0];
      covered.at<unsigned char>(i, j) = 1;
    }
  }
  std::vector<double> values;
  std::vector<double> steps;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      if (!covered.at<unsigned char>(i, j)) continue;
      const double m = means.at<double>(i, j);
      values.push_back(m);
      // Looking only right and down visits each pair of neighbours once.
      for (const auto& [di, dj] : {std::pair<int, int>{0, 1}, std::pair<int, int>{1, 0}}) {
        if (i + di >= rows || j + dj >= cols || !covered.at<unsigned char>(i + di, j + dj))
          continue;
        const double n = means.at<double>(i + di, j + dj);
        // The larger mean over the smaller makes the step independent of direction: 1.05 beside
        // 1.00 gives 0.05. The floor avoids a division by zero for a black block.
        steps.push_back(std::max(m, n) / std::max(1e-9, std::min(m, n)) - 1.0);
      }
    }
  }
  Flatness flatness;
  flatness.blocks = values.size();
  // Must precede the quantiles, because size() - 1 would wrap around on an empty vector.
  if (values.empty()) return flatness;
  std::sort(values.begin(), values.end());
  std::sort(steps.begin(), steps.end());
  const auto at = [](const std::vector<double>& v, double q) {
    // Takes an element without interpolating: of 250 values, 0.99 picks index 247 and 0.01 index
    // 2. The minimum keeps q = 1 inside the vector.
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * double(v.size())))];
  };
  flatness.spread = at(values, 0.99) / at(values, 0.01) - 1.0;
  // Covered blocks without a covered neighbour yield values but no steps, and the step fields then
  // keep their defaults.
  if (!steps.empty()) {
    flatness.step = steps.back();
    flatness.p99Step = at(steps, 0.99);
  }
  return flatness;
}

}  // namespace quarn::stitching::testing
