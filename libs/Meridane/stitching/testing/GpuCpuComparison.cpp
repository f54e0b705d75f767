/*
 * Rasters are read through GDAL into planes of doubles with a coverage mask, and two of them are
 * then measured against each other. readMosaic supplies the grid on which readOnGrid can place a
 * further raster, such as a map of camera ids for sameCameraShare. compareMosaics joins the other
 * measures: coverageIoU on the two masks, then phaseShift and bandDifference on the pixels both
 * cover. File trouble throws std::runtime_error, while inputs that do not fit together throw
 * std::invalid_argument.
 */
#include "Meridane/stitching/testing/GpuCpuComparison.h"

#include <gdal_priv.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <opencv2/imgproc.hpp>

#include "Meridane/stitching/testing/GdalDrivers.h"

namespace quarn::stitching::testing {

namespace {

// The verbose flag makes a failed open record its reason, which the exception then carries.
GDALDatasetUniquePtr openReadOnly(const std::string& path) {
  registerGdalDrivers();
  GDALDatasetUniquePtr dataset(
      GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR));
  if (!dataset) throw std::runtime_error("cannot open '" + path + "': " + CPLGetLastErrorMsg());
  return dataset;
}

// GDAL converts the samples to double whatever the band's type. Spacings of 0 mean tightly packed
// rows, which is how a row-major Plane stores them.
Plane readWhole(GDALRasterBand& band, const std::string& path) {
  Plane pixels(band.GetYSize(), band.GetXSize());
  if (band.RasterIO(GF_Read, 0, 0, band.GetXSize(), band.GetYSize(), pixels.data(), band.GetXSize(),
                    band.GetYSize(), GDT_Float64, 0, 0, nullptr) != CE_None)
    throw std::runtime_error("cannot read '" + path + "': " + CPLGetLastErrorMsg());
  return pixels;
}

// Half the alpha scale the composition writes for the band's type.
double coverageThreshold(GDALDataType type) {
  // The caller tests with a strict greater-than, so at 127.5 an alpha of 128 is covered and 127 is
  // not.
  switch (type) {
    case GDT_UInt16:
      return 32767.5;
    case GDT_Int32:
      return 1073741824.0;
    default:  // Byte and Float32 mosaics carry 255 where covered
      return 127.5;
  }
}

cv::Mat toCv(const image::Mask& mask) {
  cv::Mat out(static_cast<int>(mask.rows()), static_cast<int>(mask.cols()), CV_8UC1);
  for (int r = 0; r < out.rows; ++r)
    for (int c = 0; c < out.cols; ++c) out.at<std::uint8_t>(r, c) = mask(r, c) ? 255 : 0;
  return out;
}

image::Mask fromCv(const cv::Mat& mat) {
  image::Mask mask(mat.rows, mat.cols);
  for (int r = 0; r < mat.rows; ++r)
    for (int c = 0; c < mat.cols; ++c) mask(r, c) = mat.at<std::uint8_t>(r, c) != 0;
  return mask;
}

void requireSameSize(const Plane& a, const Plane& b, const image::Mask& compared) {
  if (a.rows() != b.rows() || a.cols() != b.cols() || a.rows() != compared.rows() ||
      a.cols() != compared.cols())
    throw std::invalid_argument("planes and mask of different sizes");
  // The callers divide by this count, and bandDifference picks a ranked element that an empty list
  // would not have.
  if (compared.count() == 0) throw std::invalid_argument("no pixel is compared");
}

// The pixel offset of `from` on `to`'s grid along one axis; throws unless whole.
long wholeOffset(double fromOrigin, double toOrigin, double pixel, const std::string& path) {
  // The sign of the pixel size carries through: origins 190 and 200 with a pixel of -0.5 give row
  // 20.
  const double offset = (fromOrigin - toOrigin) / pixel;
  const double rounded = std::round(offset);
  // The tolerance is in pixels and only absorbs rounding in the origins.
  if (std::abs(offset - rounded) > 1e-6)
    throw std::runtime_error("'" + path + "' is not aligned with the mosaic's pixels");
  return static_cast<long>(rounded);
}

}  // namespace

MosaicRaster readMosaic(const std::string& path) {
  const GDALDatasetUniquePtr dataset = openReadOnly(path);
  MosaicRaster mosaic;
  if (dataset->GetGeoTransform(mosaic.geoTransform.data()) != CE_None)
    throw std::runtime_error("'" + path + "' has no geotransform");
  // Everything counts as covered until an alpha band, wherever it stands among the bands, replaces
  // the mask.
  mosaic.covered =
      image::Mask::Constant(dataset->GetRasterYSize(), dataset->GetRasterXSize(), true);
  for (int i = 1; i <= dataset->GetRasterCount(); ++i) {
    GDALRasterBand& band = *dataset->GetRasterBand(i);
    const Plane pixels = readWhole(band, path);
    if (band.GetColorInterpretation() == GCI_AlphaBand)
      mosaic.covered = pixels > coverageThreshold(band.GetRasterDataType());
    else
      mosaic.bands.push_back(pixels);
  }
  return mosaic;
}

Plane readOnGrid(const std::string& path, int band, const MosaicRaster& grid, double outside) {
  const GDALDatasetUniquePtr dataset = openReadOnly(path);
  std::array<double, 6> transform{};
  if (dataset->GetGeoTransform(transform.data()) != CE_None)
    throw std::runtime_error("'" + path + "' has no geotransform");
  const std::array<double, 6>& g = grid.geoTransform;
  // Pixel sizes are compared with their sign, so a raster whose rows run the other way is refused.
  // A relative error of 1e-9 adds up to only 1e-5 pixels over 10000 pixels. Any rotation term is
  // refused.
  if (std::abs(transform[1] - g[1]) > 1e-9 * std::abs(g[1]) ||
      std::abs(transform[5] - g[5]) > 1e-9 * std::abs(g[5]) || transform[2] != 0.0 ||
      transform[4] != 0.0)
    throw std::runtime_error("'" + path + "' has other pixels than the mosaic");
  const long col0 = wholeOffset(transform[0], g[0], g[1], path);
  const long row0 = wholeOffset(transform[3], g[3], g[5], path);
  if (band < 1 || band > dataset->GetRasterCount())
    throw std::runtime_error("'" + path + "' has no band " + std::to_string(band));
  const Plane pixels = readWhole(*dataset->GetRasterBand(band), path);

  Plane placed = Plane::Constant(grid.rows(), grid.cols(), outside);
  // The raster is clipped to the grid: 50 rows placed at row -10 fill grid rows 0 to 39, given
  // that many, from the raster's own row 10 on.
  const long top = std::max(0L, row0), left = std::max(0L, col0);
  const long bottom = std::min(grid.rows(), row0 + static_cast<long>(pixels.rows()));
  const long right = std::min(grid.cols(), col0 + static_cast<long>(pixels.cols()));
  // A raster wholly beside the grid would give negative block sizes; it leaves the plane filled
  // with `outside`.
  if (bottom > top && right > left)
    placed.block(top, left, bottom - top, right - left) =
        pixels.block(top - row0, left - col0, bottom - top, right - left);
  return placed;
}

image::Mask borderBand(const image::Mask& covered, int width) {
  if (width <= 0) return image::Mask::Constant(covered.rows(), covered.cols(), false);
  const cv::Mat mask = toCv(covered);
  // A full square reaches `width` pixels diagonally as well as straight, which makes the distance
  // Chebyshev: width 3 gives 7 by 7.
  const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, {2 * width + 1, 2 * width + 1});
  cv::Mat grown, shrunk;
  // the default border values leave the raster's own edge out of the band
  cv::dilate(mask, grown, kernel);
  cv::erode(mask, shrunk, kernel);
  // Growing adds the outer side of an edge and shrinking removes the inner one. For the row 0 0 0
  // 1 1 1 and width 1, the band is the third and fourth pixels.
  return fromCv(grown) && !fromCv(shrunk);
}

double coverageIoU(const image::Mask& a, const image::Mask& b, int borderWidth) {
  if (a.rows() != b.rows() || a.cols() != b.cols())
    throw std::invalid_argument("coverage masks of different sizes");
  // A pixel near the edge of either mask is left out of both counts, so small shifts of an outline
  // do not lower the result.
  const image::Mask away = !(borderBand(a, borderWidth) || borderBand(b, borderWidth));
  const auto both = static_cast<double>((a && b && away).count());
  const auto either = static_cast<double>(((a || b) && away).count());
  return either == 0.0 ? 1.0 : both / either;
}

double sameCameraShare(const Plane& camerasA, const Plane& camerasB, const image::Mask& compared) {
  if (camerasA.rows() != camerasB.rows() || camerasA.cols() != camerasB.cols() ||
      camerasA.rows() != compared.rows() || camerasA.cols() != compared.cols())
    throw std::invalid_argument("camera maps and mask of different sizes");
  const auto count = compared.count();
  if (count == 0) return 0.0;
  // Testing only the first map for a camera is enough, since equality then makes the second id
  // non-negative too.
  const image::Mask same = compared && camerasA >= 0.0 && camerasA == camerasB;
  return static_cast<double>(same.count()) / static_cast<double>(count);
}

Eigen::Vector2d phaseShift(const Plane& a, const Plane& b, const image::Mask& compared) {
  requireSameSize(a, b, compared);
  const auto filled = [&compared](const Plane& plane) {
    // The mean is taken over the compared pixels alone. Filling with 0 instead would give both
    // planes the same strong outline in the same place and pull the measured shift towards zero.
    const double mean = compared.select(plane, 0.0).sum() / static_cast<double>(compared.count());
    Plane values = compared.select(plane, mean);
    // This Mat only borrows the memory of `values`, which ends with the lambda, so the clone is
    // needed.
    return cv::Mat(static_cast<int>(values.rows()), static_cast<int>(values.cols()), CV_64FC1,
                   values.data())
        .clone();
  };
  const cv::Mat first = filled(a), second = filled(b);
  cv::Mat hann;
  // The Fourier transform treats an image as repeating; the window fades the borders so that the
  // jump between opposite edges does not correlate.
  cv::createHanningWindow(hann, first.size(), CV_64F);
  const cv::Point2d shift = cv::phaseCorrelate(first, second, hann);
  return {shift.x, shift.y};
}

BandDifference bandDifference(const Plane& a, const Plane& b, const image::Mask& compared) {
  requireSameSize(a, b, compared);
  std::vector<double> absolute;
  absolute.reserve(static_cast<std::size_t>(compared.count()));
  double reference = 0.0, signedSum = 0.0, first = 0.0;
  for (Eigen::Index r = 0; r < a.rows(); ++r)
    for (Eigen::Index c = 0; c < a.cols(); ++c) {
      if (!compared(r, c)) continue;
      absolute.push_back(std::abs(b(r, c) - a(r, c)));
      reference += std::abs(a(r, c));
      signedSum += b(r, c) - a(r, c);
      first += a(r, c);
    }
  BandDifference difference;
  double sum = 0.0;
  for (const double value : absolute) sum += value;
  difference.meanAbsolute = sum / static_cast<double>(absolute.size());
  // The rank counts from 1: 150 values give ceil(148.5) = 149, so index 148 is read.
  const auto rank =
      static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(absolute.size())));
  const auto at =
      absolute.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(rank, 1) - 1);
  // Only the ranked value has to reach its sorted place, so a full sort is spared; the list is
  // left reordered.
  std::nth_element(absolute.begin(), at, absolute.end());
  difference.percentile99 = *at;
  const double infinite = std::numeric_limits<double>::infinity();
  // With a reference of zero the ratio is 0 if nothing differs and infinite otherwise, never NaN.
  difference.meanRelative = reference == 0.0 ? (sum == 0.0 ? 0.0 : infinite) : sum / reference;
  // Both sums run over the same pixels, so their ratio is that of the means. For a = 100, 100 and
  // b = 110, 90 it is 0, while meanRelative is 20 / 200 = 0.1.
  difference.relativeOfMeans =
      first == 0.0 ? (signedSum == 0.0 ? 0.0 : infinite) : signedSum / std::abs(first);
  return difference;
}

Plane meanOfBands(const std::vector<Plane>& bands) {
  if (bands.empty()) throw std::invalid_argument("no band");
  // The first band sets the size, and the others must match it.
  Plane mean = Plane::Zero(bands.front().rows(), bands.front().cols());
  for (const Plane& band : bands) mean += band;
  return mean / static_cast<double>(bands.size());
}

MosaicComparison compareMosaics(const MosaicRaster& a, const MosaicRaster& b, int borderWidth) {
  // The geotransforms must be equal to the last bit, unlike the tolerance readOnGrid allows.
  if (a.rows() != b.rows() || a.cols() != b.cols() || a.geoTransform != b.geoTransform)
    throw std::invalid_argument("mosaics on different grids");
  if (a.bands.size() != b.bands.size()) throw std::invalid_argument("mosaics of other bands");
  const image::Mask shared = a.covered && b.covered;
  // This also keeps the division by the coverage of `a` below from being by zero.
  if (shared.count() == 0) throw std::invalid_argument("the mosaics share no pixel");
  MosaicComparison comparison;
  comparison.coverageIoU = coverageIoU(a.covered, b.covered, borderWidth);
  // The share is one-sided: pixels that only `b` covers do not lower it.
  comparison.sharedShare =
      static_cast<double>(shared.count()) / static_cast<double>(a.covered.count());
  comparison.shift = phaseShift(meanOfBands(a.bands), meanOfBands(b.bands), shared);
  // The border width does not apply here, so pixels along the coverage edges count in the
  // differences.
  for (std::size_t i = 0; i < a.bands.size(); ++i)
    comparison.bands.push_back(bandDifference(a.bands[i], b.bands[i], shared));
  return comparison;
}

}  // namespace quarn::stitching::testing
