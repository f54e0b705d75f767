#pragma once

// What a composed mosaic is compared against: a raster resampled onto the mosaic's grid by
// gdalwarp, and the measures of the comparison (the shift found by phase correlation and the
// mean difference where both rasters hold pixels).

#include <string>

#include <Eigen/Core>
#include <opencv2/core.hpp>

#include "Meridane/stitching/include/stitching/Settings.h"

namespace quarn::stitching::testing {

// A north-up pixel grid: pixel (column, row) covers the cell whose corners are pixelsToUnits
// applied to (column, row, 1) and (column + 1, row + 1, 1).
struct MosaicGrid {
  Eigen::Matrix3d pixelsToUnits = Eigen::Matrix3d::Identity();
  long rows = 0;
  long cols = 0;
  std::string projection;  // WKT or a code GDAL takes ("EPSG:32615")

  Eigen::Vector2d pixelCentre(long row, long col) const {
    return (pixelsToUnits * Eigen::Vector3d(col + 0.5, row + 0.5, 1.0)).head<2>();
  }
  double cellArea() const { return std::abs(pixelsToUnits(0, 0) * pixelsToUnits(1, 1)); }
};

// The grid of a georeferenced raster. Throws std::runtime_error when it cannot be opened.
MosaicGrid readMosaicGrid(const std::string& path);

// 8-bit colour bands and their alpha: band 4 when the raster has one, else its mask band.
struct ColourRaster {
  cv::Mat colour;  // CV_8UC3, bands 1 to 3 in file order
  cv::Mat alpha;   // CV_8UC1, 0 where there is no pixel
};
ColourRaster readColourRaster(const std::string& path);

// Band 1 as heights; cells of the band's no-data value become NaN.
ElevationTile readHeights(const std::string& path);

// `source` resampled onto `grid` by gdalwarp ("bilinear", "near", ...), with an alpha band for
// the colour rasters, written to `target`. Throws std::runtime_error when gdalwarp fails or for
// a grid that is not north-up.
void warpOnto(const std::string& source, const MosaicGrid& grid, const std::string& target,
              const std::string& resampling, bool addAlpha);

// What gdallocationinfo reads in band `band` of the raster at map point (x, y) of its own
// projection. Throws std::runtime_error when it cannot.
double locationValue(const std::string& path, double x, double y, int band = 1);

// The largest upright rectangle whose pixels are all non-zero in `mask` (CV_8UC1); empty for a
// mask without such pixels.
cv::Rect largestRectangleInside(const cv::Mat& mask);

// The shift of `ours` against `reference` (pixels, x to the right, y down) that phase
// correlation finds on their grey values over the largest rectangle inside `mask`. Throws
// std::invalid_argument when the mask holds no rectangle of 32 x 32 pixels.
cv::Point2d mosaicShift(const cv::Mat& ours, const cv::Mat& reference, const cv::Mat& mask);

// The mean absolute difference per channel, in levels, over the non-zero pixels of `mask`;
// NaN for an empty mask.
double meanDifferenceUnderMask(const cv::Mat& ours, const cv::Mat& reference, const cv::Mat& mask);

// The median, over the pixels where both hold a value, of the mean absolute difference of the
// colours of blender ranks 0 and 1 in the debug tiles of set `prefix` in `folder` (files
// prefix_0_*.tif beside prefix_1_*.tif); NaN when no pixel has both.
double medianRankDifference(const std::string& folder, const std::string& prefix);

}  // namespace quarn::stitching::testing
