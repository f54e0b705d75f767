/*
 * Turns the per-camera positions and colour models into arrays indexed by camera id and builds a
 * VulkanGpuStitching from them. Both makeGpuStitching overloads convert in the same way and throw
 * InvalidInputError for data that cannot be laid out so. The overload for a DSM first asks for a
 * tile loader and returns null without one; the one for a mesh passes the mesh on instead. Since
 * ids serve as indices, they have to lie below the number of cameras.
 */
#include "Meridane/stitching/include/stitching/GpuStitchingFactory.h"

#include <string>

#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/src/VulkanGpuStitching.h"

namespace quarn::stitching {

std::vector<Eigen::Vector2d> gpuCameraPositions(std::size_t cameraCount,
                                                const CameraPositions& positions) {
  // No positions at all give an empty vector, not a vector of zeros, so the result has either no
  // element or one for each camera.
  if (positions.empty()) return {};
  std::vector<Eigen::Vector2d> result(cameraCount, Eigen::Vector2d::Zero());
  for (const auto& [id, position] : positions) {
    // With 3 cameras, id 2 is the last one accepted and id 3 throws; without the test the write
    // below would go past the end. A camera that has no position keeps (0, 0).
    if (id >= cameraCount) {
      throw InvalidInputError("The GPU position of camera " + std::to_string(id) +
                              " lies outside the " + std::to_string(cameraCount) + " cameras");
    }
    result[id] = position.head<2>();
  }
  return result;
}

std::vector<BalanceMatrix> gpuBalanceMatrices(
    std::size_t cameraCount, const std::vector<colorbalance::BalanceFunctor>& functors) {
  const auto bands = static_cast<Eigen::Index>(functors.size());
  // One column of six coefficients for each band, the first 1 and the other five 0. An image that
  // has no colour model in a band keeps this column.
  BalanceMatrix identity = BalanceMatrix::Zero(6, bands);
  identity.row(0).setOnes();
  std::vector<BalanceMatrix> matrices(cameraCount, identity);
  for (Eigen::Index k = 0; k < bands; ++k) {
    const colorbalance::BalanceFunctor& functor = functors[std::size_t(k)];
    // the sampling program applies six coefficients and no exposure factor
    for (std::size_t i = 0; i < cameraCount && i < functor.exposureFactors.size(); ++i) {
      // Images past the end of exposureFactors are not tested and count as having no factor.
      if (functor.exposureFactors[i] != 1.0)
        throw InvalidInputError("GPU colour balance applies no exposure factor, but band " +
                                std::to_string(k) + " of image " + std::to_string(i) + " has " +
                                std::to_string(functor.exposureFactors[i]));
    }
    for (std::size_t i = 0; i < cameraCount && i < functor.modelIndex.size(); ++i) {
      const std::int32_t model = functor.modelIndex[i];
      // A negative index means that the image has no model in this band. It is skipped before the
      // coefficient count is tested, so a functor with another count passes as long as no image
      // uses it.
      if (model < 0) continue;
      if (functor.parameterCount != 6)
        throw InvalidInputError("GPU colour balance needs 6 coefficients per model, band " +
                                std::to_string(k) + " has " +
                                std::to_string(functor.parameterCount));
      // Models lie one after the other: model 2 starts at 12 and takes coefficients 12 to 17, so
      // at least 18 must be there.
      const auto start = Eigen::Index(std::size_t(model) * functor.parameterCount);
      if (start + 6 > functor.coefficients.size()) {
        throw InvalidInputError("The colour model " + std::to_string(model) + " of band " +
                                std::to_string(k) + " lies outside its coefficients");
      }
      matrices[i].col(k) = functor.coefficients.segment(start, 6);
    }
  }
  return matrices;
}

std::unique_ptr<GpuStitching> makeGpuStitching(
    const CameraMap& cameras, const Tiler& tiler, const TileImageMap& tileImages,
    const CameraPositions& positions, bool verticalCenter, bool axialFinder,
    const std::vector<colorbalance::BalanceFunctor>& functors,
    const DsmGroundModelInputData&, const Settings::Gpu& gpu,
    const RadiometryWrapper* radiometry, std::uint64_t threads, const BlenderParameters& blender,
    bool fillOcclusionHoles, const std::string& tilesPath, vulkan::VulkanBase& base) {
  // This failure is logged and returned as null while bad positions or coefficients throw, so a
  // caller has to handle both.
  if (!gpu.dsmTileLoader) {
    QUARN_LOG(log::LogLevel::ERROR) << "DSM loader for GPU not valid";
    return nullptr;
  }
  const std::vector<Eigen::Vector2d> centres = gpuCameraPositions(cameras.size(), positions);
  const std::vector<BalanceMatrix> balance = gpuBalanceMatrices(cameras.size(), functors);
  const VulkanRunInputs inputs{cameras,    tiler,   tileImages,          centres,   verticalCenter,
                               axialFinder, balance, radiometry,          threads,   blender,
                               fillOcclusionHoles,   tilesPath,           base,      gpu};
  return std::make_unique<VulkanGpuStitching>(inputs);
}

std::unique_ptr<GpuStitching> makeGpuStitching(
    const CameraMap& cameras, const Tiler& tiler, const TileImageMap& tileImages,
    const CameraPositions& positions, bool verticalCenter, bool axialFinder,
    const std::vector<colorbalance::BalanceFunctor>& functors, const surface::GroundMesh& mesh,
    const Settings::Gpu& gpu, const RadiometryWrapper* radiometry, std::uint64_t threads,
    const BlenderParameters& blender, const std::string& tilesPath, vulkan::VulkanBase& base) {
  const std::vector<Eigen::Vector2d> centres = gpuCameraPositions(cameras.size(), positions);
  const std::vector<BalanceMatrix> balance = gpuBalanceMatrices(cameras.size(), functors);
  // The literal false stands where the other overload passes fillOcclusionHoles.
  const VulkanRunInputs inputs{cameras,    tiler,   tileImages, centres, verticalCenter,
                               axialFinder, balance, radiometry, threads, blender,
                               false,      tilesPath, base,     gpu};
  return std::make_unique<VulkanGpuStitching>(inputs, mesh);
}

}  // namespace quarn::stitching
