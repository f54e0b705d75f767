/*
 * Measures a composed mosaic against a reference raster on the mosaic's own pixel grid.
 * readMosaicGrid takes that grid from the mosaic's file, warpOnto has gdalwarp resample a source
 * onto it, and the readers load the results as arrays that mosaicShift and meanDifferenceUnderMask
 * compare pixel by pixel, so the sizes must match. medianRankDifference works on pairs of debug
 * tiles instead. Rasters that cannot be opened and tools that fail raise exceptions, while a mean
 * or median over no pixels is NaN.
 */
#include "Meridane/stitching/testing/MosaicReference.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/testing/GdalDrivers.h"

namespace quarn::stitching::testing {

namespace {

// The drivers are registered first because GDAL opens nothing without them. A null dataset becomes
// an exception here, so the callers use the result unchecked.
GDALDatasetUniquePtr openReadOnly(const std::string& path) {
  registerGdalDrivers();
  GDALDatasetUniquePtr dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!dataset) throw std::runtime_error("cannot open " + path);
  return dataset;
}

// The caller allocates `into` with the raster's size and an element type that matches `type`;
// nothing is resized here. The matrix's own step is the line spacing, so padded rows are filled
// correctly too.
void readBand(GDALRasterBand& band, cv::Mat& into, GDALDataType type) {
  if (band.RasterIO(GF_Read, 0, 0, into.cols, into.rows, into.data, into.cols, into.rows, type, 0,
                    static_cast<GSpacing>(into.step), nullptr) != CE_None) {
    throw std::runtime_error("cannot read a band");
  }
}

// The grey weights take the channels as red, green, blue, the order in which readColourRaster
// merges bands 1 to 3. The result is CV_64F because phaseCorrelate wants both images and the
// window in one floating-point type.
cv::Mat grey(const cv::Mat& colour, const cv::Rect& area) {
  cv::Mat result;
  cv::cvtColor(colour(area), result, cv::COLOR_RGB2GRAY);
  result.convertTo(result, CV_64F);
  return result;
}

// Twelve significant digits keep five decimals of a seven-digit northing: 5699790.125 is passed on
// in full.
std::string number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.12g", value);
  return text;
}

}  // namespace

MosaicGrid readMosaicGrid(const std::string& path) {
  const GDALDatasetUniquePtr dataset = openReadOnly(path);
  double transform[6];
  if (dataset->GetGeoTransform(transform) != CE_None) {
    throw std::runtime_error("no georeference in " + path);
  }
  MosaicGrid grid;
  // GDAL lists the x origin first, then x per column and x per row, and the same for y. The matrix
  // wants the origins in its last column, hence the order 1, 2, 0 and 4, 5, 3.
  grid.pixelsToUnits << transform[1], transform[2], transform[0], transform[4], transform[5],
      transform[3], 0.0, 0.0, 1.0;
  grid.rows = dataset->GetRasterYSize();
  grid.cols = dataset->GetRasterXSize();
  grid.projection = dataset->GetProjectionRef();
  return grid;
}

ColourRaster readColourRaster(const std::string& path) {
  const GDALDatasetUniquePtr dataset = openReadOnly(path);
  const int rows = dataset->GetRasterYSize();
  const int cols = dataset->GetRasterXSize();
  if (dataset->GetRasterCount() < 3) throw std::runtime_error("not a colour raster: " + path);
  ColourRaster raster;
  std::vector<cv::Mat> bands(3);
  for (int b = 0; b < 3; ++b) {
    bands[b] = cv::Mat(rows, cols, CV_8UC1);
    readBand(*dataset->GetRasterBand(b + 1), bands[b], GDT_Byte);
  }
  cv::merge(bands, raster.colour);
  raster.alpha = cv::Mat(rows, cols, CV_8UC1);
  // A fourth band is taken as alpha whatever its colour interpretation. Otherwise GDAL's mask band
  // stands in, which exists for every band and is 255 throughout when the raster marks nothing as
  // missing.
  GDALRasterBand* alpha = dataset->GetRasterCount() >= 4 ? dataset->GetRasterBand(4)
                                                         : dataset->GetRasterBand(1)->GetMaskBand();
  readBand(*alpha, raster.alpha, GDT_Byte);
  return raster;
}

ElevationTile readHeights(const std::string& path) {
  const GDALDatasetUniquePtr dataset = openReadOnly(path);
  GDALRasterBand* band = dataset->GetRasterBand(1);
  ElevationTile heights(dataset->GetRasterYSize(), dataset->GetRasterXSize());
  // Both spacings are 0, so GDAL packs the cells row after row; the tile has to store its rows the
  // same way.
  if (band->RasterIO(GF_Read, 0, 0, int(heights.cols()), int(heights.rows()), heights.data(),
                     int(heights.cols()), int(heights.rows()), GDT_Float32, 0, 0,
                     nullptr) != CE_None) {
    throw std::runtime_error("cannot read " + path);
  }
  int hasNoData = 0;
  const double noData = band->GetNoDataValue(&hasNoData);
  if (hasNoData) {
    // The no-data value is narrowed to float because the cells were read as float. A no-data value
    // of 0.1 held as double would equal none of them.
    heights = (heights == static_cast<float>(noData))
                  .select(std::numeric_limits<float>::quiet_NaN(), heights);
  }
  return heights;
}

void warpOnto(const std::string& source, const MosaicGrid& grid, const std::string& target,
              const std::string& resampling, bool addAlpha) {
  const Eigen::Matrix3d& m = grid.pixelsToUnits;
  // The extent given to gdalwarp is a plain box, which cannot express a rotated or flipped grid.
  // The negated comparisons also reject a NaN pixel size.
  if (m(0, 1) != 0.0 || m(1, 0) != 0.0 || !(m(0, 0) > 0.0) || !(m(1, 1) < 0.0)) {
    throw std::runtime_error("the grid is not north-up");
  }
  const Eigen::Vector2d topLeft = (m * Eigen::Vector3d(0.0, 0.0, 1.0)).head<2>();
  // The corner (cols, rows) is the outer edge of the last pixel, not its centre. With the origin
  // at (100, 200), 0.5 unit pixels, 40 columns and 20 rows, the extent is 100 190 120 200. Extent
  // and size together leave gdalwarp no freedom to choose another pixel size or origin.
  const Eigen::Vector2d bottomRight =
      (m * Eigen::Vector3d(double(grid.cols), double(grid.rows), 1.0)).head<2>();
  std::vector<std::string> arguments = {"gdalwarp",
                                        "-q",
                                        "-overwrite",
                                        "-t_srs",
                                        grid.projection,
                                        "-te",
                                        number(topLeft.x()),
                                        number(bottomRight.y()),
                                        number(bottomRight.x()),
                                        number(topLeft.y()),
                                        "-ts",
                                        std::to_string(grid.cols),
                                        std::to_string(grid.rows),
                                        "-r",
                                        resampling};
  if (addAlpha) arguments.push_back("-dstalpha");
  arguments.push_back(source);
  arguments.push_back(target);
  if (!quarn::testing::runProgram(arguments).succeeded()) {
    throw std::runtime_error("gdalwarp failed on " + source);
  }
}

double locationValue(const std::string& path, double x, double y, int band) {
  const auto result = quarn::testing::runProgram({"gdallocationinfo", "-valonly", "-geoloc", "-b",
                                                  std::to_string(band), path, number(x), number(y)},
                                                 true);
  // A run that succeeds but prints nothing has read no value, so it counts as a failure as well.
  if (!result.succeeded() || result.output.empty()) {
    throw std::runtime_error("gdallocationinfo failed on " + path);
  }
  return std::stod(result.output);
}

cv::Rect largestRectangleInside(const cv::Mat& mask) {
  // Row by row, the heights of the runs of set pixels ending there form a histogram whose
  // largest rectangle a stack of rising bars finds.
  std::vector<int> heights(static_cast<std::size_t>(mask.cols) + 1, 0);
  cv::Rect best;
  std::vector<int> stack;
  for (int r = 0; r < mask.rows; ++r) {
    const unsigned char* row = mask.ptr<unsigned char>(r);
    // A set pixel lengthens the run that ends in the row above, and a zero pixel starts the count
    // again.
    for (int c = 0; c < mask.cols; ++c) heights[c] = row[c] != 0 ? heights[c] + 1 : 0;
    stack.clear();
    // The loop goes one column past the image. The height there stays 0, which pops every bar left
    // on the stack, so rectangles that touch the right edge are measured too.
    for (int c = 0; c <= mask.cols; ++c) {
      while (!stack.empty() && heights[stack.back()] >= heights[c]) {
        const int height = heights[stack.back()];
        stack.pop_back();
        // The popped bar reaches left to just after the next lower bar on the stack. For heights 2
        // 1 2, column 1 pops the first bar with area 2; at the closing 0 the last bar gives 2 x 1,
        // then the middle one, with the stack empty, starts at 0 and gives 1 x 3, the best.
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if (height * (c - left) > best.area())
          best = cv::Rect(left, r - height + 1, c - left, height);
      }
      stack.push_back(c);
    }
  }
  return best;
}

cv::Point2d mosaicShift(const cv::Mat& ours, const cv::Mat& reference, const cv::Mat& mask) {
  const cv::Rect area = largestRectangleInside(mask);
  if (area.width < 32 || area.height < 32) {
    throw std::invalid_argument("the mask holds no rectangle of 32 x 32 pixels");
  }
  cv::Mat window;
  // The window fades the grey values towards the border, so that the cut edges, which lie at the
  // same place in both images, do not pull the shift towards zero. The reference goes first, which
  // makes the result the movement of `ours`.
  cv::createHanningWindow(window, area.size(), CV_64F);
  return cv::phaseCorrelate(grey(reference, area), grey(ours, area), window);
}

double meanDifferenceUnderMask(const cv::Mat& ours, const cv::Mat& reference, const cv::Mat& mask) {
  cv::Mat difference;
  cv::absdiff(ours, reference, difference);
  const double pixels = cv::countNonZero(mask);
  if (pixels == 0) return std::numeric_limits<double>::quiet_NaN();
  // Pixels outside the mask are zeroed before the sum, so that they add nothing. Two masked pixels
  // of three channels with sums 6, 12 and 0 give 18 / (2 * 3) = 3 levels. A cv::Scalar has four
  // entries, which limits the images to four channels.
  const cv::Scalar sums = cv::sum(difference.setTo(cv::Scalar::all(0), mask == 0));
  double total = 0.0;
  for (int channel = 0; channel < ours.channels(); ++channel) total += sums[channel];
  return total / (pixels * ours.channels());
}

double medianRankDifference(const std::string& folder, const std::string& prefix) {
  std::vector<double> differences;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const std::string first = prefix + "_0_";
    if (name.rfind(first, 0) != 0 || entry.path().extension() != ".tif") continue;
    // The rank 0 file names its partner: for prefix "a", "a_0_7.tif" is read with "a_1_7.tif". A
    // missing partner ends the whole measurement with the exception of openReadOnly.
    const std::string second = folder + "/" + prefix + "_1_" + name.substr(first.size());
    const cv::Mat a = readColourRaster(entry.path().string()).colour;
    const cv::Mat b = readColourRaster(second).colour;
    for (int r = 0; r < a.rows; ++r) {
      for (int c = 0; c < a.cols; ++c) {
        const cv::Vec3b& x = a.at<cv::Vec3b>(r, c);
        const cv::Vec3b& y = b.at<cv::Vec3b>(r, c);
        // Pure black stands for no value here, so a pixel that is black in either rank is left
        // out.
        if (x == cv::Vec3b::all(0) || y == cv::Vec3b::all(0)) continue;
        double sum = 0.0;
        for (int k = 0; k < 3; ++k) sum += std::abs(double(x[k]) - double(y[k]));
        differences.push_back(sum / 3.0);
      }
    }
  }
  if (differences.empty()) return std::nan("");
  // For an even count this is the upper of the two middle values: of four differences, the third
  // smallest. nth_element puts just that one in place, without a full sort.
  const auto middle = differences.begin() + std::ptrdiff_t(differences.size() / 2);
  std::nth_element(differences.begin(), middle, differences.end());
  return *middle;
}

}  // namespace quarn::stitching::testing
