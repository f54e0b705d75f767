#pragma once

// The colour-balance stage of a composition: its sampling grid, the kernel over which each
// observation is measured, and the image ground sampling distances it gathers tile by tile.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/Image.h"
#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/stitching/include/stitching/BalanceFunctor.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/ColorBalanceObservations.h"
#include "Meridane/stitching/include/stitching/CompositionStatus.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/PanSharpener.h"
#include "Meridane/stitching/include/stitching/ProgressCallbackHelper.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/src/dataCollection.h"
#include "Meridane/stitching/src/debugOutputs.h"
#include "Meridane/stitching/src/mapTileTask.h"
#include "Meridane/stitching/src/meshDataCollection.h"
#include "Meridane/stitching/src/observationLoading.h"
#include "Meridane/stitching/src/tileAdmission.h"

namespace quarn::colorbalance {

// Mosaic pixels between sample locations for `pixelCount` pixels at `gsd` map units a pixel:
// one location every 2.5 map units within the stride bounds, unless the number of locations
// leaves its bounds; a configured stride replaces it.
std::uint64_t computeSamplingStride(const ColorBalanceParameters& parameters,
                                    std::uint64_t pixelCount, double gsd);

// Image pixels around an observation over which it is averaged: three eighths of the spacing of
// the locations (map units) at the median image GSD, within the radius bounds; a configured
// radius replaces it.
float computeSampleKernelRadius(const ColorBalanceParameters& parameters, double sampleSpacing,
                                double medianImageGsd);

// Merges one tile's GSDs into the run's: an image keeps the lexicographically smallest list.
void mergeImageGsds(stitching::GsdMap& gsds, const stitching::GsdMap& tileGsds);

// The upper median of the images' smallest GSDs; none without a GSD.
std::optional<double> medianImageGsd(const stitching::GsdMap& gsds);

// The images over the first `tiles` tiles of `tileIds` that have any, by `tileImages`.
std::set<unsigned long> imagesOfFirstTiles(const stitching::TileImageMap& tileImages,
                                           const std::vector<unsigned long>& tileIds,
                                           std::size_t tiles);

// Runs `work`, the workers of one step of the balance; false, with the error logged at
// WARNING, when one of them failed. An unreadable capture (InvalidInputError) is no failure of
// the balance but of the run's input: it passes.
bool balanceWorkersSucceeded(const std::function<void()>& work);

// One layer per band of `relevantBands` (indices into `bands`) with, at index i, the mean of
// that band of the i-th sample of the table; 0 for a sample without means.
std::vector<stitching::PanSharpener::SamplesLayer> panSharpeningSampleLayers(
    const AbsoluteCorrectionData& data, const std::vector<image::Band>& bands,
    const std::vector<std::size_t>& relevantBands);

// The colour-balance stage of a composition: samples a grid over the tiles `tileIds`, measures
// every sample in the images that see it, and fits one correction per band into `functors`;
// on the way the ids of the images covering each tile into `tileImages` and the median image
// GSD into `medianGsd`; the pan sharpener's weights from the same samples. Returns COMPOSED;
// CANCELLED when the progress callback stopped it or the solve fitted nothing;
// COLOR_BALANCE_FAILED when balancing failed (no image GSD, a failed worker or solve). An
// unreadable capture throws InvalidInputError. G is the ground of a tile built from `groundInput`:
// a DsmGroundModel (its DSM tiles and occlusion checker) or a MeshGroundModel (its mesh, without an
// occlusion test).
template <typename T, typename G, typename F>
stitching::CompositionStatus colorBalanceProcessing(
    geocamera::RigManager& rigManager, const stitching::CameraMap& cameras, std::uint64_t bandCount,
    const std::vector<image::Band>& bands, const stitching::DsmGroundModelInputData& groundInput,
    const stitching::Tiler& tiler, double gsd, const std::vector<unsigned long>& tileIds,
    const F& finder, const std::function<bool(float)>& progress, std::uint64_t threadCount,
    bool removeOutliers, const stitching::RadiometryWrapper* radiometry,
    stitching::PanSharpener& panSharpener, const ColorBalanceParameters& parameters,
    std::vector<BalanceFunctor>& functors, stitching::TileImageMap& tileImages, double& medianGsd) {
  using stitching::CompositionStatus;
  using stitching::ProgressCallbackHelper;
  using stitching::ProgressStep;
  const std::vector<std::size_t> panBands =
      panSharpener.getRelevantBandsForWeightCalculation(bands);
  const bool wantsWeights = !panBands.empty();
  if (!parameters.enable && !parameters.mappingRequested && !wantsWeights)
    return CompositionStatus::COMPOSED;

  const auto collected = ProgressCallbackHelper::getStepCallback(
      progress, ProgressStep::COLOR_BALANCE_COLLECTION, 0.0, 1.0);
  const auto loaded = ProgressCallbackHelper::getStepCallback(
      progress, ProgressStep::COLOR_BALANCE_LOADING, 0.0, 1.0);
  const auto solved = ProgressCallbackHelper::getStepCallback(
      progress, ProgressStep::COLOR_BALANCE_SOLVING, 0.0, 1.0);

  AbsoluteCorrectionData data;
  const std::uint64_t pixelCount = static_cast<std::uint64_t>(tiler.tileHeight()) *
                                   static_cast<std::uint64_t>(tiler.tileWidth()) * tileIds.size();
  data.samplingStride = computeSamplingStride(parameters, pixelCount, gsd);
  QUARN_LOG(log::LogLevel::INFO) << "Number of nearest observations for color balancing set to "
                                 << parameters.numNearestObservations << " observations";

  stitching::ThreadSafeProjectionDataCache cache;
  stitching::GsdMap imageGsds;
  for (const unsigned long tileId : tileIds) {
    const stitching::Tiler::TileInfo tile = tiler.getTileInfo(tileId);
    G ground(groundInput, cameras, tiler.getPxToUnitsMatrix(), tile);
    if (!stitching::hasGround(ground)) continue;
    std::vector<unsigned long> ids;
    if (!balanceWorkersSucceeded([&] {
          // the mesh form loads nothing: the mesh has no occlusion test
          stitching::collectOcclusionTiles(cameras, finder, ground, tile);
          cache.resetCenterInfoForNewTile();
          collectPointData(parameters, cameras, ground, finder, threadCount, data, tile, ids,
                           cache);
        }))
      return CompositionStatus::COLOR_BALANCE_FAILED;
    cache.removeNullEntries();
    if (!ids.empty()) {
      tileImages[tileId].assign(ids.begin(), ids.end());
      mergeImageGsds(imageGsds,
                     stitching::computeImageGsdsOnGroundModel(
                         tile, cameras, tiler.getPxToUnitsMatrix(), ground, cache.get()));
    }
    if (!collected(static_cast<float>(tileId) / static_cast<float>(tiler.numberTiles())))
      return CompositionStatus::CANCELLED;
  }
  if (!collected(1.0f)) return CompositionStatus::CANCELLED;

  const std::optional<double> median = medianImageGsd(imageGsds);
  if (!median) {
    QUARN_LOG(log::LogLevel::ERROR) << "Failed to compute image gsds";
    return CompositionStatus::COLOR_BALANCE_FAILED;
  }
  medianGsd = *median;
  QUARN_LOG(log::LogLevel::INFO) << "Median image gsd: " << medianGsd;
  if (!parameters.enable && !wantsWeights) {
    QUARN_LOG(log::LogLevel::INFO) << "Doing only mapping for color balance";
    return CompositionStatus::COMPOSED;
  }

  const float radius = computeSampleKernelRadius(
      parameters, static_cast<double>(data.samplingStride) * gsd, medianGsd);
  // The composition samples the captures over its first tiles first: their images stay with
  // them instead of being decoded again. The others go, so that they do not sit in memory under
  // the composition's peak.
  const std::set<unsigned long> kept =
      imagesOfFirstTiles(tileImages, tileIds, stitching::kPipelineTiles);
  bool finished = false;
  if (!balanceWorkersSucceeded([&] {
        finished = loadAllObservations<T>(cameras, rigManager, radiometry, bandCount, threadCount,
                                          data, loaded, radius, kept);
      }))
    return CompositionStatus::COLOR_BALANCE_FAILED;
  if (!finished) return CompositionStatus::CANCELLED;
  if (removeOutliers)
    markOutliersInObservations(data, parameters.numNearestObservations, threadCount);
  moveObservationPointsToSamples(data, bandCount);
  if (wantsWeights) {
    const utils::StopwatchLogger timer("pan weights from samples");
    panSharpener.calculateWeights(panSharpeningSampleLayers(data, bands, panBands));
  }
  if (!parameters.enable) {
    QUARN_LOG(log::LogLevel::INFO)
        << "Doing only mapping and pan sharpening weight calculation for color balance";
    return CompositionStatus::COMPOSED;
  }

  try {
    functors = solveBalance(data, cameras, bandCount, parameters, threadCount, solved);
  } catch (const std::exception& error) {
    QUARN_LOG(log::LogLevel::WARNING) << "Color balance failed: " << error.what();
    functors.clear();
    return CompositionStatus::COLOR_BALANCE_FAILED;
  } catch (...) {
    QUARN_LOG(log::LogLevel::WARNING) << "Color balance failed for unknown reason";
    functors.clear();
    return CompositionStatus::COLOR_BALANCE_FAILED;
  }
  if (functors.empty()) return CompositionStatus::CANCELLED;
  if (!parameters.sampleImagePath.empty()) {
    image::Image<T> scratch;
    stitching::saveSampleImages<T>(data, tiler, bands, parameters.sampleImagePath, scratch);
  }
  return CompositionStatus::COMPOSED;
}

}  // namespace quarn::colorbalance
