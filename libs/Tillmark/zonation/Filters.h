#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "Tillmark/zonation/Raster.h"
#include "Tillmark/zonation/ZonationParameters.h"

// Raster operations of the zonation library that know nothing of zones: rescaling between
// ground sampling distances (GSD, metres per pixel), the filters that calm an index raster
// before superpixels grow, area conversion, normalisation, a no-data-aware dilation and the
// upsampling of a class raster. None of them writes its input. A NaN pixel holds a stand-in
// value while a filter runs, so that it cannot disturb the arithmetic, and is NaN again in
// the result. The functions keep no state; calls on different rasters are independent.
// OpenCV errors pass through as cv::Exception.
namespace quarn::zonation {

// The raster resampled to size.height rows and size.width columns. With INTER_AREA each
// output pixel is the area-weighted mean of its valid sources only, and NaN only when all
// its sources are NaN. Other interpolations take NaN pixels as they are, so with linear
// interpolation an output pixel drawing on a NaN source is NaN.
Raster rescaleToSize(const Raster& raster, const cv::Size& size,
                     cv::InterpolationFlags interpolation);

// The raster resampled from fromGsd to toGsd: columns and rows are multiplied by
// fromGsd / toGsd and truncated. Equal GSDs give a copy. Throws ZonationError
// "GSDs must be positive floats" unless both are positive finite numbers.
Raster rescaleFromTo(float fromGsd, float toGsd, const Raster& raster,
                     cv::InterpolationFlags interpolation);

// OpenCV's median filter with NaN pixels taken as 0 (and NaN again afterwards). Kernel size
// 1 returns a copy; 0 throws "Kernel size below 1", an even size "Even kernel size", and a
// size above 5 (which OpenCV does not offer for float rasters) a ZonationError saying so.
Raster medianFilter(const Raster& raster, unsigned long kernelSize);

// OpenCV's bilateral filter, numIterations passes each on the previous one's output, NaN
// pixels taking part as 0 and NaN again afterwards. Throws InvalidParametersError for bad
// parameters.
Raster bilateralFilter(const Raster& raster, const BilateralFilterParameters& parameters);

// areaM2 / gsd^2 pixels, rounded half away from zero. Throws ZonationError for a negative or
// non-finite area or a GSD that is not positive.
unsigned long areaM2ToAreaPixels(float areaM2, float gsd);

// Sets the pixels equal to fromValue (the NaN pixels when fromValue is NaN) to toValue, in the
// memory the matrix refers to, and hands the matrix back. Anyone sharing that memory sees the
// change, so pass a matrix of your own.
cv::Mat changeValueInIndexRasterFromTo(float fromValue, float toValue, cv::Mat&& raster);

// Grey-value dilation with an elliptical kernelSize x kernelSize element (size 3: the cross
// of a pixel and its four neighbours), repeated iterations times. NaN pixels never win a
// maximum: one within reach of a valid pixel takes the largest valid value within reach,
// farther ones stay NaN.
Raster dilate(const Raster& raster, unsigned long kernelSize, unsigned long iterations);

// The class raster brought to the grid of noDataMask (true where the finer raster has no
// data) by nearest-neighbour resampling; fine pixels inside the field that fell on a coarse
// NaN pixel take a neighbouring class value, pixels outside the field are NaN. Equal column
// counts give a copy; a coarser mask gives the plain resampling.
Raster upscaleWithSmoothBorders(const Mask& noDataMask, const Raster& classRaster);

// The valid pixels mapped linearly onto [0, 1]; a raster of one value comes back as it is.
Raster normalizeToZeroOne(const Raster& raster);

}  // namespace quarn::zonation
