// The typed compositions of a build without the composition library: every one refuses to run.

#include "Meridane/stitching/include/stitching/CompositionInstances.h"

namespace quarn::stitching {

template <typename T, typename G>
void composeImageWithGroundModel(
    image::Image<T>&, geocamera::RigManager&, const CameraMap&, const DsmGroundModelInputData&,
    const Box&, Tiler&, const std::vector<unsigned long>&, colorbalance::ColorBalanceParameters,
    BlenderParameters&, std::unique_ptr<RadiometryWrapper>&, RadiometryReport&,
    const RadiometryDebugParameters&, const std::function<bool(float)>&, const OutputCallback&,
    const TileCallback&, std::uint64_t, bool, const std::string&, const std::string&, bool,
    Settings::GpuUse, const Settings::Gpu&, Settings::Oblique, StitchingReport&, CompositionStatus&,
    double, double) {
  refuseComposition<T, G>();
}

template <typename T, typename G>
void composeImageWithGroundModel(
    image::Image<T>&, geocamera::RigManager&, const CameraMap&, const surface::GroundMesh&,
    const DsmTileFunction&, const Box&, Tiler&, const std::vector<unsigned long>&,
    colorbalance::ColorBalanceParameters, BlenderParameters&, std::unique_ptr<RadiometryWrapper>,
    RadiometryReport&, const RadiometryDebugParameters&, const std::function<bool(float)>&,
    const OutputCallback&, const TileCallback&, std::uint64_t, const std::string&,
    const std::string&, bool, Settings::GpuUse, const Settings::Gpu&, Settings::Oblique,
    StitchingReport&, CompositionStatus&, double, double) {
  refuseComposition<T, G>();
}

QUARN_STITCHING_INSTANTIATE_COMPOSITIONS(unsigned char)
QUARN_STITCHING_INSTANTIATE_COMPOSITIONS(unsigned short)
QUARN_STITCHING_INSTANTIATE_COMPOSITIONS(float)
QUARN_STITCHING_INSTANTIATE_COMPOSITIONS(int)

}  // namespace quarn::stitching
