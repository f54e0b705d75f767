#pragma once

// Measuring the colour-balance observations: every image with enough observation points is read
// once, and each of its points gets one value per band of the composition, the kernel-weighted
// average of the band image around the point's position in it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Image.h"
#include "Common/image/ImageBase.h"
#include "Common/image/Kernels.h"
#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/ColorBalanceObservations.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/src/imageLoading.h"
#include "Meridane/stitching/src/kernelAverage.h"
#include "Meridane/stitching/src/workerThreads.h"

namespace quarn::colorbalance {

// The band images of a capture, one per rig geometry, corrected when the run corrects them;
// none when its correction failed. Throws InvalidInputError when its files cannot be read.
using CaptureLoader =
    std::function<std::vector<std::unique_ptr<image::ImageBase>>(geocamera::GeolocatedCamera&)>;

// Images seen at fewer locations add too little to the fit to be worth reading.
constexpr std::size_t kMinObservationsToLoad = 11;

// Fills every point's values from the capture, the layers of its band images one after another.
template <typename T>
void measureObservations(const std::vector<std::unique_ptr<image::ImageBase>>& capture,
                         unsigned long bandCount, float kernelRadius,
                         std::vector<ObservationPoint>& points, KernelScratch& scratch) {
  std::vector<const image::Image<T>*> images;
  std::size_t layers = 0;
  for (const std::unique_ptr<image::ImageBase>& image : capture) {
    images.push_back(&image::imageCast<T>(*image));
    layers += images.back()->layers.size();
  }
  if (layers != bandCount) {
    // values past the band count would be written beyond the value list
    throw std::logic_error("a capture of " + std::to_string(layers) +
                           " layers in a composition of " + std::to_string(bandCount) + " bands");
  }
  const float radius = std::max(1.0f, kernelRadius);
  for (ObservationPoint& point : points) {
    point.values.assign(bandCount, 0.0f);
    std::size_t k = 0;
    for (std::size_t g = 0; g < images.size(); ++g) {
      const image::Image<T>& image = *images[g];
      if (image.rows() < 1 || image.cols() < 1) {
        k += image.layers.size();  // no pixel to average: the values stay 0
        continue;
      }
      const Eigen::Vector2f centre = point.layerPixels.at(g).cast<float>();
      const image::KernelBox box = image::getKernelBox(image.dimensions(), centre, radius);
      const image::Kernel weights =
          image::getKernel(scratch.kernel, box, centre, scratch.ruleFor(radius));
      scratch.values.resize(image.layers.size());
      kernelSamples(image, box, weights, scratch.values.data());
      for (const double value : scratch.values) point.values[k++] = static_cast<float>(value);
    }
  }
}

// One worker: reads and measures images until the pool hands out no more.
template <typename T>
void loadObservationsOneThread(const CaptureLoader& loadCapture,
                               const stitching::CameraMap& cameras, unsigned long bandCount,
                               float kernelRadius, const std::set<unsigned long>& handedBack,
                               utils::DynamicIndices<unsigned long>& pool,
                               AbsoluteCorrectionData& data) {
  KernelScratch scratch;
  unsigned long id = 0;
  while (pool.next(id)) {
    geocamera::GeolocatedCamera& camera = *cameras.at(id);
    // only images the capture held go back: those read here would add to what it held
    const bool handBack = handedBack.count(id) > 0 && camera.getFeaturesImage() != nullptr;
    std::vector<std::unique_ptr<image::ImageBase>> capture = loadCapture(camera);
    // a capture whose correction failed leaves its points unmeasured, so they never enter the
    // samples: zeros would pass for black observations
    if (capture.empty()) continue;
    measureObservations<T>(capture, bandCount, kernelRadius, data.observations.at(id), scratch);
    if (handBack) camera.holdDistortedImages(std::move(capture));
  }
}

// Measures the observations of every image with at least kMinObservationsToLoad points, each
// image read once, on `threadCount` workers; the images that the captures in `handedBack` held
// go back to them once measured. False when the progress callback stopped it. The first error of a
// worker (an unreadable capture: InvalidInputError) is rethrown here once all workers have
// stopped.
template <typename T>
bool loadObservations(const CaptureLoader& loadCapture, const stitching::CameraMap& cameras,
                      unsigned long bandCount, unsigned long threadCount,
                      AbsoluteCorrectionData& data, const std::function<bool(float)>& progress,
                      float kernelRadius, const std::set<unsigned long>& handedBack = {}) {
  const utils::StopwatchLogger timer("Loading all observations");
  std::vector<unsigned long> selected;
  for (const auto& [id, points] : data.observations)
    if (points.size() >= kMinObservationsToLoad) selected.push_back(id);
  QUARN_LOG(log::LogLevel::INFO) << "Number of images to load: " << selected.size();

  utils::DynamicIndices<unsigned long> pool(progress);
  pool.reset(selected);
  stitching::runOnWorkerThreads(std::max(1UL, threadCount), loadObservationsOneThread<T>,
                                loadCapture, cameras, bandCount, kernelRadius, handedBack, pool,
                                data);
  if (pool.isCanceled()) return false;
  return progress(1.0f);
}

// loadObservations on the composition's own capture loading: the band images of each capture,
// corrected by `radiometry` when there is one. Without a correction, the images that the captures
// in `keptForComposition` held go back to them, where the composition takes them.
template <typename T>
bool loadAllObservations(const stitching::CameraMap& cameras, geocamera::RigManager& rigManager,
                         const stitching::RadiometryWrapper* radiometry, unsigned long bandCount,
                         unsigned long threadCount, AbsoluteCorrectionData& data,
                         const std::function<bool(float)>& progress, float kernelRadius,
                         const std::set<unsigned long>& keptForComposition) {
  const CaptureLoader load = [&rigManager, radiometry](geocamera::GeolocatedCamera& camera) {
    return stitching::loadCorrectedCapture(rigManager, camera, radiometry);
  };
  // corrected images are no longer the captures' own: the composition would correct them again
  return loadObservations<T>(load, cameras, bandCount, threadCount, data, progress, kernelRadius,
                             radiometry ? std::set<unsigned long>{} : keptForComposition);
}

}  // namespace quarn::colorbalance
