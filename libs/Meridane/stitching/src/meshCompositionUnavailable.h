/*
 * Gives callers a composition entry point for a ground mesh that accepts the full argument list
 * and passes straight to the refusal, with no tile step in between.
 */
#pragma once

// The composition on the ground mesh, which no build runs yet: it refuses for every pixel type.

#include "Meridane/stitching/include/stitching/CompositionInstances.h"

namespace quarn::stitching {

// G appears in no parameter, so it cannot be deduced and a call has to name it. The radiometry
// wrapper comes by value: the call takes ownership and destroys it.
template <typename T, typename G>
void composeImageWithGroundModel(image::Image<T>&, geocamera::RigManager&, const CameraMap&,
                                 const surface::GroundMesh&, const DsmTileFunction&, const Box&,
                                 Tiler&, const std::vector<unsigned long>&,
                                 colorbalance::ColorBalanceParameters, BlenderParameters&,
                                 std::unique_ptr<RadiometryWrapper>, RadiometryReport&,
                                 const RadiometryDebugParameters&,
                                 const std::function<bool(float)>&, const OutputCallback&,
                                 const TileCallback&, std::uint64_t, const std::string&,
                                 const std::string&, bool, Settings::GpuUse, Settings::Oblique,
                                 StitchingReport&, std::uint32_t&, double, double) {
  // Gets the two types alone, so the mosaic, reports and callbacks stay untouched.
  refuseComposition<T, G>();
}

}  // namespace quarn::stitching
