#pragma once

// The factories of the GPU stitching engine for a DSM and for a mesh ground model, with the
// conversions of their inputs into the engine's forms. The engine itself is not part of this
// build yet: the factories check their inputs, log at ERROR that it is missing and return null,
// so that composition takes its CPU path.

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/BalanceFunctor.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/Tiler.h"

namespace quarn::stitching {

using ImageIdTable = std::map<unsigned long, std::vector<unsigned long>>;
using BalanceMatrix = Eigen::Matrix<double, 6, Eigen::Dynamic>;

// One (x, y) per camera, zero for cameras without a position. Throws InvalidInputError for an
// id at or above the camera count.
std::vector<Eigen::Vector2d> gpuCameraPositions(std::size_t cameraCount,
                                                const CameraPositions& positions);
// One 6 x bands matrix per camera: column k holds band k's six coefficients of the camera, or
// the identity (1, 0, 0, 0, 0, 0) where the camera has no model.
std::vector<BalanceMatrix> gpuBalanceMatrices(
    std::size_t cameraCount, const std::vector<colorbalance::BalanceFunctor>& functors);

// The pixel formats a GPU run composes in.
enum class GpuImageFormat { RGBA8, R16, RGBA32F, R32F };

// The format a GPU run composes `cameras` in, from the first camera's storage type, band and
// lens counts and whether the images are corrected radiometrically. Throws std::runtime_error
// for a dataset no GPU run can compose (uncorrected float32 or int32 among them).
GpuImageFormat gpuImageFormat(const CameraMap& cameras, bool corrected);

// Null with the ERROR line "DSM loader for GPU not valid" when `gpu.dsmTileLoader` is empty.
std::unique_ptr<GpuStitching> makeGpuStitching(
    const CameraMap& cameras, const Tiler& tiler, const ImageIdTable& imageIds,
    const CameraPositions& positions, bool firstFlag, bool secondFlag,
    const std::vector<colorbalance::BalanceFunctor>& functors,
    const DsmGroundModelInputData& ground, const Settings::Gpu& gpu,
    const BlenderParameters& blender);
std::unique_ptr<GpuStitching> makeGpuStitching(
    const CameraMap& cameras, const Tiler& tiler, const ImageIdTable& imageIds,
    const CameraPositions& positions, bool firstFlag, bool secondFlag,
    const std::vector<colorbalance::BalanceFunctor>& functors, const surface::GroundMesh& mesh,
    const Settings::Gpu& gpu, const BlenderParameters& blender);

}  // namespace quarn::stitching
