#pragma once

// The colour balance of a tile's sampled images and their blend into the tile's composite, with
// the mapping as its alpha.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Common/image/Image.h"
#include "Common/image/Mask.h"
#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/BalanceFunctor.h"
#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/CompositionStatus.h"
#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/src/balancePosition.h"
#include "Meridane/stitching/src/compositionPixelTraits.h"
#include "Meridane/stitching/src/mappingData.h"
#include "Meridane/stitching/src/workerThreads.h"

namespace quarn::stitching {

// One row of one band of one sampled image.
struct BalanceWorkItem {
  std::uint64_t band = 0;
  std::uint64_t image = 0;
  std::uint64_t row = 0;
};

// Where the colour balance reads a pixel in a capture: its undistorted capture position. This
// form serves the ground models of a height per cell (the DSM): the cell's ground point through
// the capture's projector. Other ground models bring their own form.
template <typename G>
class BalanceProjector {
 public:
  BalanceProjector(const G& groundModel, const CameraMap& cameras)
      : m_groundModel(&groundModel), m_projectors(cameras) {}

  const geocamera::GeolocatedCamera& camera(unsigned long cameraId) {
    return m_projectors.of(cameraId).camera();
  }
  Eigen::Vector2d toCapture(unsigned long cameraId, long row, long col) {
    return m_projectors.of(cameraId).toCapture(m_groundModel->groundPoint(row, col));
  }

 private:
  const G* m_groundModel;
  ProjectorCache m_projectors;
};

// One worker: balances the rows the pool hands out, each pixel by the functor of its band for
// the camera that the mapping names at its rank.
template <typename T, typename G>
void applyColorBalanceOneThread(bool verticalCenter, utils::DynamicIndices<BalanceWorkItem>& pool,
                                std::vector<image::Image<T>>& sampledImages,
                                const CameraMap& cameras,
                                const std::vector<colorbalance::BalanceFunctor>& balanceFunctors,
                                const MappingData& mapping, const G& groundModel) {
  BalanceProjector<G> projector(groundModel, cameras);
  BalanceWorkItem item;
  while (pool.next(item)) {
    image::Image<T>& sampled = sampledImages[item.image];
    auto& values = sampled.layers[item.band].data;
    const std::vector<std::int32_t>& ids = mapping.layers[item.image];
    const colorbalance::BalanceFunctor& functor = balanceFunctors.at(item.band);
    const auto row = static_cast<long>(item.row);
    for (long c = 0; c < sampled.cols(); ++c) {
      const std::int32_t id = ids[static_cast<std::size_t>(row * sampled.cols() + c)];
      if (id < 0) continue;
      const auto cameraId = static_cast<unsigned long>(id);
      const geocamera::GeolocatedCamera& capture = projector.camera(cameraId);
      if (cameraId >= functor.exposureFactors.size() || cameraId >= functor.modelIndex.size())
        throw std::out_of_range("No colour balance of band " + std::to_string(item.band) +
                                " for image " + std::to_string(cameraId));
      // the undistorted capture pixel, the position the colour balance reads
      const Eigen::Vector2d normalised = normalisedImagePosition(
          capture, projector.toCapture(cameraId, row, c), verticalCenter);
      const double balanced = functor.apply(cameraId, static_cast<double>(values(row, c)),
                                            normalised.x(), normalised.y());
      values(row, c) = CompositionPixelTraits<T>::storeBalanced(balanced);
    }
  }
}

// Balances the sampled images in place on `threads` workers (0 is taken as 1, as the other
// loops of a run take it); false when `stopCallback` stopped it. The first error of a worker is
// rethrown here once all have ended.
template <typename T, typename G>
bool applyColorBalance(std::vector<image::Image<T>>& sampledImages, const CameraMap& cameras,
                       const std::vector<colorbalance::BalanceFunctor>& balanceFunctors,
                       const MappingData& mapping, const G& groundModel,
                       const std::function<bool(float)>& stopCallback, bool verticalCenter,
                       unsigned long threads) {
  if (sampledImages.empty()) return true;
  const image::Image<T>& first = sampledImages.front();
  std::vector<BalanceWorkItem> items;
  items.reserve(first.numLayers() * sampledImages.size() * static_cast<std::size_t>(first.rows()));
  for (std::uint64_t band = 0; band < first.numLayers(); ++band)
    for (std::uint64_t image = 0; image < sampledImages.size(); ++image)
      for (std::uint64_t row = 0; row < static_cast<std::uint64_t>(first.rows()); ++row)
        items.push_back({band, image, row});
  utils::DynamicIndices<BalanceWorkItem> pool(stopCallback);
  pool.reset(items);
  runOnWorkerThreads(std::max(1UL, threads), applyColorBalanceOneThread<T, G>, verticalCenter, pool,
                     sampledImages, cameras, balanceFunctors, mapping, groundModel);
  return !pool.isCanceled();
}

// Balances (with functors), blends into `composite` and sets its alpha where mapping layer 0
// names a camera, adding those pixels to `countedPixels`: COMPOSED; CANCELLED when the balance
// was stopped, with nothing blended or counted.
template <typename T, typename G>
CompositionStatus balanceAndBlendTile(
    image::Image<T>& composite, const MappingData& mapping,
    std::vector<image::Image<T>>& sampledImages, const CameraMap& cameras,
    const std::vector<colorbalance::BalanceFunctor>& balanceFunctors,
    const colorbalance::ColorBalanceParameters& colorBalance, Blender<T>& blender,
    const std::function<bool(float)>& stopCallback, unsigned long threads, const G& groundModel,
    std::uint64_t& countedPixels) {
  if (!balanceFunctors.empty() &&
      !applyColorBalance(sampledImages, cameras, balanceFunctors, mapping, groundModel,
                         stopCallback, colorBalance.verticalCenter, threads))
    return CompositionStatus::CANCELLED;
  blender.blend(sampledImages, composite);

  const long rows = composite.rows();
  const long cols = composite.cols();
  const std::vector<std::int32_t>& first = mapping.layers.at(0);
  if (first.size() != static_cast<std::size_t>(rows * cols))
    throw std::logic_error("The mapping does not cover the tile");
  const image::Mask mask =
      Eigen::Map<const Eigen::Array<std::int32_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>(
          first.data(), rows, cols) >= 0;
  if (!image::maskToAlpha(composite, mask, false))
    QUARN_LOG(log::LogLevel::ERROR) << "Wrong image mask";
  countedPixels += static_cast<std::uint64_t>(mask.count());
  return CompositionStatus::COMPOSED;
}

}  // namespace quarn::stitching
