#pragma once

// The colour-balance solver: one correction model per image and band, fitted so that every
// observation of a sample location comes close to the weighted mean of the location's
// observations. The corrected value of a pixel of value v at normalised image coordinates
// (x, y) in image i is v e_i (c0 + c1 x + c2 y + c3 x² + c4 y² + c5 x y), e_i the image's
// exposure factor (1.0 here).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/ColorBalanceObservations.h"
#include "Meridane/stitching/include/stitching/Settings.h"

namespace quarn::colorbalance {

// The correction of one band for every image.
struct BalanceFunctor {
  // Image k's block: entries k * parameterCount to k * parameterCount + parameterCount - 1.
  Eigen::VectorXd coefficients;
  std::vector<std::int32_t> modelIndex;  // per image id, its block; -1: the exposure factor only
  std::vector<double> exposureFactors;   // per image id
  std::uint64_t parameterCount = 3;      // 6; with another count only c0 + c1 x + c2 y apply

  // The corrected value of `value` at normalised coordinates (x, y) of image `imageId`.
  double apply(std::size_t imageId, double value, double x, double y) const;
};

// One functor per band, from the observations after they were moved into their locations.
// With `params.globalSolve`, every band's quadratic models of all images in one least-squares
// solve that brings the images seeing a location to one corrected value there, a band per
// worker; when a band's solve fails (INFO line "Solving each image's colour model on its own"),
// the images one by one. One by one, images are solved on
// `threadCount` workers (at least one): a robust pre-selection of the observations when
// `params.robust` is on, then a quadratic fit (coefficients within 10), a linear one (within 5)
// or the identity. Empty when `progress` cancelled the run.
//
// Throws std::logic_error when colour balancing is not enabled, std::runtime_error when there
// are fewer sample locations than cameras, and stitching::InvalidInputError when the camera ids
// are not 0 .. count - 1 or an observation names an image outside them.
std::vector<BalanceFunctor> solveBalance(const AbsoluteCorrectionData& data,
                                         const stitching::CameraMap& cameras,
                                         std::uint64_t bandCount,
                                         const ColorBalanceParameters& params,
                                         std::uint64_t threadCount,
                                         const std::function<bool(float)>& progress);

// Exposure factors of band `band` of the enabled cameras, by image id.
std::map<std::uint64_t, double> getExposureFactors(const stitching::CameraMap& cameras,
                                                   unsigned long band);
// The upper median of the factors; at least one is needed (InvalidInputError).
double getReferenceExposureFactor(const std::map<std::uint64_t, double>& factors);
// Per image id up to the largest, sqrt(reference / factor); all 1.0 when any factor is 0 (no
// EXIF exposure). At least one factor is needed (InvalidInputError).
std::vector<double> getExposureCorrections(const std::map<std::uint64_t, double>& factors,
                                           double reference);
// The corrections of every band into `corrections` (resized to bandCount lists), and a copy.
std::vector<std::vector<double>> getExposureCorrectionsForAllBands(
    const stitching::CameraMap& cameras, unsigned long bandCount,
    std::vector<std::vector<double>>& corrections);

}  // namespace quarn::colorbalance
