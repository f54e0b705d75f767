#pragma once

// The factories of the GPU stitching run for a DSM and for a mesh ground model, with the
// conversions of their inputs into the run's forms.

#include <cstddef>
#include <cstdint>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/BalanceFunctor.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/Tiler.h"

namespace quarn::vulkan {
class VulkanBase;
}  // namespace quarn::vulkan

namespace quarn::stitching {

using BalanceMatrix = Eigen::Matrix<double, 6, Eigen::Dynamic>;

// One (x, y) per camera, zero for cameras without a position; empty without positions. Throws
// InvalidInputError for an id at or above the camera count.
std::vector<Eigen::Vector2d> gpuCameraPositions(std::size_t cameraCount,
                                                const CameraPositions& positions);
// One 6 x bands matrix per camera: column k holds band k's six coefficients of the camera, or
// the identity (1, 0, 0, 0, 0, 0) where the camera has no model. Throws InvalidInputError for
// what the GPU cannot apply: a model of other than six coefficients, an exposure factor other
// than 1.
std::vector<BalanceMatrix> gpuBalanceMatrices(
    std::size_t cameraCount, const std::vector<colorbalance::BalanceFunctor>& functors);

// The pixel formats a GPU run composes in.
enum class GpuImageFormat { RGBA8, R16, RGBA32F, R32F };

// The format a GPU run composes `cameras` in, from the first camera's storage type, band and
// lens counts and whether the images are corrected radiometrically. Throws std::runtime_error
// for a dataset no GPU run can compose (uncorrected float32 or int32 among them).
GpuImageFormat gpuImageFormat(const CameraMap& cameras, bool corrected);

// A run on `base` (set up) over the cameras' positions and balance in the run's forms. The DSM
// form gives null with the ERROR line "DSM loader for GPU not valid" when `gpu.dsmTileLoader`
// is empty; otherwise both forms give a run or throw what its construction throws.
std::unique_ptr<GpuStitching> makeGpuStitching(
    const CameraMap& cameras, const Tiler& tiler, const TileImageMap& tileImages,
    const CameraPositions& positions, bool verticalCenter, bool axialFinder,
    const std::vector<colorbalance::BalanceFunctor>& functors,
    const DsmGroundModelInputData& ground, const Settings::Gpu& gpu,
    const RadiometryWrapper* radiometry, std::uint64_t threads, const BlenderParameters& blender,
    bool fillOcclusionHoles, const std::string& tilesPath, vulkan::VulkanBase& base);
std::unique_ptr<GpuStitching> makeGpuStitching(
    const CameraMap& cameras, const Tiler& tiler, const TileImageMap& tileImages,
    const CameraPositions& positions, bool verticalCenter, bool axialFinder,
    const std::vector<colorbalance::BalanceFunctor>& functors, const surface::GroundMesh& mesh,
    const Settings::Gpu& gpu, const RadiometryWrapper* radiometry, std::uint64_t threads,
    const BlenderParameters& blender, const std::string& tilesPath, vulkan::VulkanBase& base);

}  // namespace quarn::stitching
