#pragma once

// The definitions of the typed compositions of the composition library: 8-bit, 16-bit, float
// and int pixels on a DSM and on the ground mesh. Each (pixel type, ground model) is
// instantiated in a source file of its own.

#include <memory>
#include <type_traits>

#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/src/compositionTemplate.h"

namespace quarn::stitching {

template <typename T>
constexpr bool kComposes = std::is_same_v<T, unsigned char> || std::is_same_v<T, unsigned short> ||
                           std::is_same_v<T, float> || std::is_same_v<T, int>;

template <typename T, typename G>
void composeImageWithGroundModel(
    image::Image<T>& composite, geocamera::RigManager& rigManager, const CameraMap& cameras,
    const DsmGroundModelInputData& inputData, const Box&, Tiler& tiler,
    const std::vector<unsigned long>& tileIds, colorbalance::ColorBalanceParameters colorBalance,
    BlenderParameters& blender, std::unique_ptr<RadiometryWrapper>& radiometryWrapper,
    RadiometryReport& radiometryReport, const RadiometryDebugParameters& radiometryDebug,
    const std::function<bool(float)>& progress, const OutputCallback& outputCallback,
    const TileCallback& tileCallback, std::uint64_t threads, bool fillOcclusionHoles,
    const std::string& orthomosaicPath, const std::string& dsmPath, bool deghost,
    Settings::GpuUse useGpu, const Settings::Gpu& gpu, Settings::Oblique oblique,
    StitchingReport& report, CompositionStatus& status, double gsd, double minElevationGsd) {
  if constexpr (kComposes<T> && std::is_same_v<G, DsmGroundModel>) {
    const CompositionRequest<T> request{composite,
                                        rigManager,
                                        cameras,
                                        inputData,
                                        tiler,
                                        tileIds,
                                        blender,
                                        radiometryReport,
                                        radiometryDebug,
                                        progress,
                                        outputCallback,
                                        tileCallback,
                                        threads,
                                        fillOcclusionHoles,
                                        orthomosaicPath,
                                        dsmPath,
                                        deghost,
                                        useGpu,
                                        gpu,
                                        report,
                                        gsd,
                                        minElevationGsd};
    status = composeOnDsm<T, CpuTileSteps>(request, colorBalance, radiometryWrapper, oblique);
  } else {
    refuseComposition<T, G>();
  }
}

template <typename T, typename G>
void composeImageWithGroundModel(
    image::Image<T>& composite, geocamera::RigManager& rigManager, const CameraMap& cameras,
    const surface::GroundMesh& mesh, const DsmTileFunction&, const Box&, Tiler& tiler,
    const std::vector<unsigned long>& tileIds, colorbalance::ColorBalanceParameters colorBalance,
    BlenderParameters& blender, std::unique_ptr<RadiometryWrapper> radiometryWrapper,
    RadiometryReport& radiometryReport, const RadiometryDebugParameters& radiometryDebug,
    const std::function<bool(float)>& progress, const OutputCallback& outputCallback,
    const TileCallback& tileCallback, std::uint64_t threads, const std::string& orthomosaicPath,
    const std::string& dsmPath, bool deghost, Settings::GpuUse useGpu, const Settings::Gpu& gpu,
    Settings::Oblique oblique, StitchingReport& report, CompositionStatus& status, double gsd,
    double minElevationGsd) {
  if constexpr (kComposes<T> && std::is_same_v<G, MeshGroundModel>) {
    DsmGroundModelInputData ground;  // the mesh alone: no DSM tiles, nothing occludes
    ground.mesh = &mesh;
    const CompositionRequest<T> request{
        composite,        rigManager,      cameras,  ground,         tiler,        tileIds, blender,
        radiometryReport, radiometryDebug, progress, outputCallback, tileCallback, threads, false,
        orthomosaicPath,  dsmPath,         deghost,  useGpu,         gpu,          report,  gsd,
        minElevationGsd};
    status = composeOnMesh<T, CpuTileSteps>(request, colorBalance, radiometryWrapper, oblique);
  } else {
    refuseComposition<T, G>();
  }
}

QUARN_STITCHING_DSM_COMPOSITION(extern template, unsigned char)
QUARN_STITCHING_DSM_COMPOSITION(extern template, unsigned short)
QUARN_STITCHING_DSM_COMPOSITION(extern template, float)
QUARN_STITCHING_DSM_COMPOSITION(extern template, int)
QUARN_STITCHING_MESH_COMPOSITION(extern template, unsigned char)
QUARN_STITCHING_MESH_COMPOSITION(extern template, unsigned short)
QUARN_STITCHING_MESH_COMPOSITION(extern template, float)
QUARN_STITCHING_MESH_COMPOSITION(extern template, int)

}  // namespace quarn::stitching
