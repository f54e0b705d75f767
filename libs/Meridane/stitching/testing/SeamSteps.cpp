/*
 * Measures how much the brightness jumps across each seam of a stitched mosaic. Every input raster
 * is brought onto the mosaic's pixel grid, so that the mosaic, the optional reference and the
 * per-rank debug rasters can be compared pixel by pixel. For each capture in turn, the pixels of
 * other captures within the outer distance of it are gathered into one record per ordered pair of
 * captures. The two records of a seam are then joined into one step, a relative difference where 0
 * means no jump and NaN means too little data. The last two functions condense a list of steps
 * into one size.
 */
#include "Meridane/stitching/testing/SeamSteps.h"

#include <gdal_priv.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>

#include "Meridane/stitching/testing/GdalDrivers.h"

namespace quarn::stitching::testing {

namespace {

// The transform is in GDAL's order: 0 and 3 are the corner's x and y, 1 and 5 the pixel width and
// height. The height is negative in a north-up raster, and dividing an offset by it still gives
// rows that count downwards.
struct Grid {
  double transform[6] = {0, 1, 0, 0, 0, 1};
  int rows = 0;
  int cols = 0;
};

GDALDatasetUniquePtr openRaster(const std::string& path) {
  registerGdalDrivers();
  GDALDatasetUniquePtr dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!dataset) throw std::runtime_error("cannot open " + path);
  return dataset;
}

Grid gridOf(GDALDataset& dataset, const std::string& path) {
  Grid grid;
  if (dataset.GetGeoTransform(grid.transform) != CE_None) {
    throw std::runtime_error("no georeference in " + path);
  }
  grid.rows = dataset.GetRasterYSize();
  grid.cols = dataset.GetRasterXSize();
  return grid;
}

// Bands of the raster at `path` on the mosaic's grid (`type` a CV_ depth of one channel),
// `fill` where the raster does not reach.
std::vector<cv::Mat> readOnto(const std::string& path, const Grid& mosaic, int bands, int type,
                              double fill) {
  const GDALDatasetUniquePtr dataset = openRaster(path);
  const Grid grid = gridOf(*dataset, path);
  // Rasters are shifted by whole pixels and not resampled, so the pixel sizes must agree. A
  // relative difference of 1e-6 adds up to only 0.01 pixel over 10000 columns.
  if (std::abs(grid.transform[1] - mosaic.transform[1]) > 1e-6 * std::abs(mosaic.transform[1]) ||
      std::abs(grid.transform[5] - mosaic.transform[5]) > 1e-6 * std::abs(mosaic.transform[5])) {
    throw std::runtime_error(path + " has another pixel size than the mosaic");
  }
  // The raster's offset in mosaic pixels, negative when it starts outside. With 0.5 m pixels, a
  // mosaic from x 100 and a raster from x 95, left is -10; the overlap then starts at mosaic
  // column 0 and is read from raster column 0 - (-10) = 10.
  const int left = static_cast<int>(
      std::lround((grid.transform[0] - mosaic.transform[0]) / mosaic.transform[1]));
  const int top = static_cast<int>(
      std::lround((grid.transform[3] - mosaic.transform[3]) / mosaic.transform[5]));
  const cv::Rect inMosaic =
      cv::Rect(left, top, grid.cols, grid.rows) & cv::Rect(0, 0, mosaic.cols, mosaic.rows);
  // Everything but CV_8U is read as 32-bit integers, so CV_32S is the only other type that fits
  // the buffer.
  const GDALDataType gdalType = type == CV_8U ? GDT_Byte : GDT_Int32;
  std::vector<cv::Mat> result;
  for (int b = 0; b < bands; ++b) {
    cv::Mat band(mosaic.rows, mosaic.cols, type, cv::Scalar::all(fill));
    if (!inMosaic.empty()) {
      // A view into the band, not a copy: the read fills the band in place, and the row spacing
      // must therefore be the whole band's step.
      cv::Mat part = band(inMosaic);
      if (dataset->GetRasterBand(b + 1)->RasterIO(
              GF_Read, inMosaic.x - left, inMosaic.y - top, inMosaic.width, inMosaic.height,
              part.data, inMosaic.width, inMosaic.height, gdalType,
              static_cast<GSpacing>(part.elemSize()), static_cast<GSpacing>(part.step),
              nullptr) != CE_None) {
        throw std::runtime_error("cannot read " + path);
      }
    }
    result.push_back(band);
  }
  return result;
}

// Luminance of an RGB raster read as three bands, 0 where all three are 0 (no value).
cv::Mat luminance(const std::vector<cv::Mat>& rgb) {
  // The weights add up to 1, so the result stays within 0..255. Bands after the third, such as the
  // mosaic's alpha, are ignored.
  cv::Mat result(rgb[0].size(), CV_32F);
  for (int r = 0; r < result.rows; ++r) {
    for (int c = 0; c < result.cols; ++c) {
      result.at<float>(r, c) = 0.299f * rgb[0].at<std::uint8_t>(r, c) +
                               0.587f * rgb[1].at<std::uint8_t>(r, c) +
                               0.114f * rgb[2].at<std::uint8_t>(r, c);
    }
  }
  return result;
}

bool exists(const std::string& path) { return std::filesystem::exists(path); }

// What is gathered on one side of a seam: pixels that show the own capture and lie near the other
// one. The opposite side has its own record under the swapped key.
struct Sums {
  double mosaic = 0.0;  // of the side's strip
  double ground = 0.0;  // of the reference in the strip
  long count = 0;
  // at the pixels near the seam whose ranks 0 and 1 are the pair: log(own / other), balanced
  // and not
  std::vector<float> balanced;
  std::vector<float> unbalanced;
  std::vector<float> alike;  // the balanced log ratios where the captures see alike
  // the strip's values (mosaic over reference) by the stretch of the seam nearest to them
  std::map<std::pair<int, int>, std::vector<float>> stretches;
};

// The median of `values` (reordered), NaN when empty.
double median(std::vector<float>& values) {
  if (values.empty()) return std::nan("");
  // For an even count this is the upper of the two middle values.
  const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return double(*middle);
}

// exp of the median of the log ratios of both sides (the second side's negated), less 1.
double medianRatio(const std::vector<float>& own, const std::vector<float>& other) {
  // The other side's logs are log(b / a), so negating them makes both sides estimate log(a / b).
  // With no values at all the NaN of the median carries through to the result.
  std::vector<float> all(own);
  for (float value : other) all.push_back(-value);
  return std::exp(median(all)) - 1.0;
}

// The median over the stretches that both sides hold of the ratio of their strips' medians,
// less 1.
double acrossRatio(Sums& own, Sums& other, long minPixels) {
  // Comparing stretch by stretch keeps a change of the ground along the seam from passing for a
  // step across it, and the outer median keeps a few odd stretches from deciding the result.
  std::vector<float> ratios;
  for (auto& [stretch, values] : own.stretches) {
    const auto found = other.stretches.find(stretch);
    if (found == other.stretches.end()) continue;
    std::vector<float>& facing = found->second;
    if (long(values.size()) < minPixels || long(facing.size()) < minPixels) continue;
    const double a = median(values);
    const double b = median(facing);
    if (a > 0.0 && b > 0.0) ratios.push_back(float(std::log(a / b)));
  }
  return std::exp(median(ratios)) - 1.0;
}

// The zero-mean normalised correlation of `a` and `b` over windows of `window` pixels.
cv::Mat windowCorrelation(const cv::Mat& a, const cv::Mat& b, int window) {
  const cv::Size size(window, window);
  cv::Mat meanA, meanB, meanAA, meanBB, meanAB;
  cv::boxFilter(a, meanA, CV_32F, size);
  cv::boxFilter(b, meanB, CV_32F, size);
  cv::boxFilter(a.mul(a), meanAA, CV_32F, size);
  cv::boxFilter(b.mul(b), meanBB, CV_32F, size);
  cv::boxFilter(a.mul(b), meanAB, CV_32F, size);
  cv::Mat varianceA = meanAA - meanA.mul(meanA);
  cv::Mat varianceB = meanBB - meanB.mul(meanB);
  cv::Mat deviations;
  // The floor keeps the division finite in flat windows, where rounding can even make a variance
  // slightly negative; their correlation comes out near 0.
  cv::sqrt(cv::max(varianceA.mul(varianceB), 1e-6), deviations);
  return (meanAB - meanA.mul(meanB)) / deviations;
}

}  // namespace

std::vector<SeamStep> seamSteps(const std::string& mosaicPath, const std::string& debugFolder,
                                const SeamStripes& stripes, const std::string& referencePath) {
  Grid mosaic;
  std::vector<cv::Mat> colour;
  {
    const GDALDatasetUniquePtr dataset = openRaster(mosaicPath);
    mosaic = gridOf(*dataset, mosaicPath);
    if (dataset->GetRasterCount() < 4) throw std::runtime_error("no RGB and alpha: " + mosaicPath);
  }
  colour = readOnto(mosaicPath, mosaic, 4, CV_8U, 0.0);
  const cv::Mat lum = luminance(colour);
  cv::Mat alpha = colour[3].clone();
  // without a reference every pixel counts as ground of luminance 1
  cv::Mat ground(lum.size(), CV_32F, cv::Scalar(1.0f));
  if (!referencePath.empty()) {
    ground = luminance(readOnto(referencePath, mosaic, 3, CV_8U, 0.0));
    // Pixels without a reference value drop out here, which also keeps the later division by the
    // ground away from zero.
    alpha.setTo(0, ground <= 0.0f);
  }
  // Pixels the mapping does not reach get -1 and so belong to no capture.
  const cv::Mat first = readOnto(debugFolder + "/mapping_0.vrt", mosaic, 1, CV_32S, -1.0)[0];
  const bool ranks = exists(debugFolder + "/mapping_1.vrt") &&
                     exists(debugFolder + "/nearest_1.vrt") &&
                     exists(debugFolder + "/non_balanced_nearest_1.vrt");
  cv::Mat second, balanced[2], unbalanced[2], correlation;
  if (ranks) {
    second = readOnto(debugFolder + "/mapping_1.vrt", mosaic, 1, CV_32S, -1.0)[0];
    for (int k = 0; k < 2; ++k) {
      const std::string rank = "_" + std::to_string(k) + ".vrt";
      balanced[k] = luminance(readOnto(debugFolder + "/nearest" + rank, mosaic, 3, CV_8U, 0.0));
      unbalanced[k] =
          luminance(readOnto(debugFolder + "/non_balanced_nearest" + rank, mosaic, 3, CV_8U, 0.0));
    }
    correlation = windowCorrelation(balanced[0], balanced[1], stripes.alikeWindow);
  }

  double largest = 0.0;
  cv::minMaxLoc(first, nullptr, &largest);
  std::map<std::pair<int, int>, Sums> sides;  // (own capture, other capture)
  for (int other = 0; other <= static_cast<int>(largest); ++other) {
    const cv::Mat elsewhere = first != other;
    // Without a single pixel of this capture there is nothing to measure a distance to.
    if (static_cast<std::size_t>(cv::countNonZero(elsewhere)) == elsewhere.total()) continue;
    cv::Mat distance;
    // The distance is taken to the nearest zero pixel, and the mask is zero exactly where this
    // capture is shown. Each pixel thus gets its distance to the capture.
    cv::distanceTransform(elsewhere, distance, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    // which pixel of `other` lies nearest, for the stretch of the seam (labels come with the
    // approximate mask only)
    cv::Mat approximate, labels;
    cv::distanceTransform(elsewhere, approximate, labels, cv::DIST_L2, cv::DIST_MASK_5,
                          cv::DIST_LABEL_PIXEL);
    double lastLabel = 0.0;
    cv::minMaxLoc(labels, nullptr, &lastLabel);
    // Each pixel of the capture has a label of its own, which is turned into the square block it
    // lies in: with a stretch of 50, row 120 and column 30 give block (2, 0). Both sides of a seam
    // look up a pixel next to it, so facing pixels mostly share a block.
    std::vector<std::pair<int, int>> stretchOf(static_cast<std::size_t>(lastLabel) + 1);
    for (int r = 0; r < first.rows; ++r) {
      for (int c = 0; c < first.cols; ++c) {
        if (elsewhere.at<std::uint8_t>(r, c) != 0) continue;
        stretchOf[static_cast<std::size_t>(labels.at<std::int32_t>(r, c))] = {
            static_cast<int>(r / stripes.stretch), static_cast<int>(c / stripes.stretch)};
      }
    }
    for (int r = 0; r < first.rows; ++r) {
      for (int c = 0; c < first.cols; ++c) {
        const int own = first.at<std::int32_t>(r, c);
        const float d = distance.at<float>(r, c);
        if (own < 0 || own == other || alpha.at<std::uint8_t>(r, c) == 0 || d > stripes.outer) {
          continue;
        }
        Sums& side = sides[{own, other}];
        // The strip leaves out the pixels closer than the inner distance, whereas the rank
        // comparison below uses those too.
        if (d >= stripes.inner) {
          side.mosaic += lum.at<float>(r, c);
          side.ground += ground.at<float>(r, c);
          ++side.count;
          side.stretches[stretchOf[static_cast<std::size_t>(labels.at<std::int32_t>(r, c))]]
              .push_back(lum.at<float>(r, c) / ground.at<float>(r, c));
        }
        // Here rank 0 is the own capture, so requiring rank 1 to be the other one means both
        // captures' values are known for the same spot.
        if (!ranks || second.at<std::int32_t>(r, c) != other) continue;
        const float values[4] = {balanced[0].at<float>(r, c), balanced[1].at<float>(r, c),
                                 unbalanced[0].at<float>(r, c), unbalanced[1].at<float>(r, c)};
        // Zero stands for no value and has no logarithm.
        if (std::any_of(values, values + 4, [](float v) { return v <= 0.0f; })) continue;
        side.balanced.push_back(std::log(values[0] / values[1]));
        side.unbalanced.push_back(std::log(values[2] / values[3]));
        if (correlation.at<float>(r, c) >= stripes.alikeCorrelation) {
          side.alike.push_back(side.balanced.back());
        }
      }
    }
  }

  std::vector<SeamStep> steps;
  for (auto& [key, a] : sides) {
    // Each seam is stored under both orders, such as (3, 5) and (5, 3); only the ascending one is
    // taken, so it is reported once and positive steps mean the lower-numbered capture is
    // brighter.
    if (key.first >= key.second) continue;
    const auto found = sides.find({key.second, key.first});
    if (found == sides.end()) continue;
    Sums& b = found->second;
    if (a.count < stripes.minPixels || b.count < stripes.minPixels) continue;
    SeamStep step;
    step.first = key.first;
    step.second = key.second;
    step.pixels = std::min(a.count, b.count);
    // Dividing by the ground takes out its own brightness difference. Mosaic to ground ratios of
    // 1.2 and 1.0 give a step of 0.2; without a reference these are the mean luminances of the
    // strips.
    step.mosaic = (a.mosaic / a.ground) / (b.mosaic / b.ground) - 1.0;
    step.across = acrossRatio(a, b, stripes.minStretchPixels);
    // a's own values are rank 0 on a's side and rank 1 on b's
    const bool shared = a.balanced.size() + b.balanced.size() >= std::size_t(stripes.minPixels);
    step.balanced = shared ? medianRatio(a.balanced, b.balanced) : std::nan("");
    step.unbalanced = shared ? medianRatio(a.unbalanced, b.unbalanced) : std::nan("");
    step.alike = a.alike.size() + b.alike.size() >= std::size_t(stripes.minPixels)
                     ? medianRatio(a.alike, b.alike)
                     : std::nan("");
    steps.push_back(step);
  }
  return steps;
}

// The member pointer picks which measure is compared. The sign is dropped and NaN skipped, so 0
// can also mean that no seam had a value.
double largestStep(const std::vector<SeamStep>& steps, double SeamStep::*step) {
  double largest = 0.0;
  for (const SeamStep& seam : steps) {
    if (!std::isnan(seam.*step)) largest = std::max(largest, std::abs(seam.*step));
  }
  return largest;
}

double medianStep(const std::vector<SeamStep>& steps, double SeamStep::*step) {
  std::vector<double> sizes;
  for (const SeamStep& seam : steps) {
    if (!std::isnan(seam.*step)) sizes.push_back(std::abs(seam.*step));
  }
  if (sizes.empty()) return 0.0;
  std::nth_element(sizes.begin(), sizes.begin() + std::ptrdiff_t(sizes.size() / 2), sizes.end());
  // The sizes 0.01, 0.02, 0.05 and 0.09 give 0.05, the upper middle one.
  return sizes[sizes.size() / 2];
}

}  // namespace quarn::stitching::testing
