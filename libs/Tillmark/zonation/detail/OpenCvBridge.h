#pragma once

#include <opencv2/core.hpp>

#include "Tillmark/zonation/Raster.h"

// Rasters and OpenCV matrices of the zonation library: single-channel 32-bit float, same rows
// and columns, row-major, so that a raster and its matrix address the same pixels.
namespace quarn::zonation::detail {

// A matrix over the raster's own memory. It must only be read: OpenCV has no read-only
// matrix, and writing through it would change the caller's raster.
inline cv::Mat viewOf(const Raster& raster) {
  return cv::Mat(static_cast<int>(raster.rows()), static_cast<int>(raster.cols()), CV_32FC1,
                 const_cast<float*>(raster.data()));
}

// A matrix over a raster that may be written; OpenCV functions whose output matrix already
// has the right size and type write into the raster directly.
inline cv::Mat writableViewOf(Raster& raster) {
  return cv::Mat(static_cast<int>(raster.rows()), static_cast<int>(raster.cols()), CV_32FC1,
                 raster.data());
}

// A new raster with the matrix's pixels (any float matrix, continuous or not).
inline Raster toRaster(const cv::Mat& matrix) {
  Raster raster(matrix.rows, matrix.cols);
  cv::Mat target = writableViewOf(raster);
  matrix.copyTo(target);
  return raster;
}

}  // namespace quarn::zonation::detail
