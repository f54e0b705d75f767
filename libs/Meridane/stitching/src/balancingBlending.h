#pragma once

// The colour balance of a tile's sampled images and their blend into the tile's composite, with
// the mapping as its alpha.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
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

// The colour balance of one camera's pixels: each pixel's position in the camera, normalised by
// its focal length from the image centre (or, with `verticalCenter`, from the point below the
// camera), and each band's correction of the camera at that position.
class CameraBalance {
 public:
  // Throws std::out_of_range when a band's functor has no correction for the camera.
  CameraBalance(const std::vector<colorbalance::BalanceFunctor>& functors,
                const geocamera::GeolocatedCamera& camera, unsigned long cameraId,
                bool verticalCenter)
      : m_functors(&functors),
        m_cameraId(cameraId),
        m_center(camera.imageCenter().cast<double>()),
        m_focalLength(camera.focalLength()),
        m_offset(verticalCenter ? nadirOffset(camera.adjustedOrientation())
                                : Eigen::Vector2d::Zero()),
        m_verticalCenter(verticalCenter) {
    for (std::size_t band = 0; band < functors.size(); ++band)
      if (cameraId >= functors[band].exposureFactors.size() ||
          cameraId >= functors[band].modelIndex.size())
        throw std::out_of_range("No colour balance of band " + std::to_string(band) +
                                " for image " + std::to_string(cameraId));
  }

  // The capture pixel's normalised position, as the balance reads it.
  Eigen::Vector2d position(const Eigen::Vector2d& capturePixel) const {
    Eigen::Vector2d normalised = (capturePixel - m_center) / m_focalLength;
    if (m_verticalCenter) normalised -= m_offset;
    return normalised;
  }
  // `value` of band `band` corrected at `position`, stored by the balance rule of T.
  template <typename T>
  T balanced(std::size_t band, T value, const Eigen::Vector2d& position) const {
    return CompositionPixelTraits<T>::storeBalanced((*m_functors)[band].apply(
        m_cameraId, static_cast<double>(value), position.x(), position.y()));
  }
  // Every band of pixel (row, col) of `image`, the camera's capture pixel there being given.
  template <typename T>
  void balancePixel(image::Image<T>& image, long row, long col,
                    const Eigen::Vector2d& capturePixel) const {
    const Eigen::Vector2d at = position(capturePixel);
    for (std::size_t band = 0; band < m_functors->size(); ++band) {
      T& value = image.layers[band].data(row, col);
      value = balanced(band, value, at);
    }
  }

 private:
  const std::vector<colorbalance::BalanceFunctor>* m_functors;
  unsigned long m_cameraId;
  Eigen::Vector2d m_center;
  double m_focalLength;
  Eigen::Vector2d m_offset;
  bool m_verticalCenter;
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
  std::unordered_map<unsigned long, CameraBalance> balances;
  BalanceWorkItem item;
  while (pool.next(item)) {
    image::Image<T>& sampled = sampledImages[item.image];
    auto& values = sampled.layers[item.band].data;
    const std::vector<std::int32_t>& ids = mapping.layers[item.image];
    const auto row = static_cast<long>(item.row);
    for (long c = 0; c < sampled.cols(); ++c) {
      const std::int32_t id = ids[static_cast<std::size_t>(row * sampled.cols() + c)];
      if (id < 0) continue;
      const auto cameraId = static_cast<unsigned long>(id);
      auto balance = balances.find(cameraId);
      if (balance == balances.end())
        balance = balances
                      .emplace(cameraId, CameraBalance(balanceFunctors, projector.camera(cameraId),
                                                       cameraId, verticalCenter))
                      .first;
      // the undistorted capture pixel, the position the colour balance reads
      const Eigen::Vector2d at = balance->second.position(projector.toCapture(cameraId, row, c));
      values(row, c) = balance->second.balanced(item.band, values(row, c), at);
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
