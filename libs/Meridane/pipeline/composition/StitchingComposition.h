#pragma once

#include "Meridane/pipeline/composition/ImageComposition.h"

namespace quarn::pipeline {

// The pipeline's composition over the stitching library's composeImage.
//
// On the DSM ground model (StitchingSettings::useDsmGroundModel) a request
// whose tile list is empty composes every tile near a capture's footprint;
// the elevations come from the elevation function or, where it has none,
// from the mesh. On the ground mesh every tile near a capture's footprint is
// composed over the mesh, which is only read; a mesh without faces is
// refused with InvalidInputError before anything is written. With
// useReflectanceTargets false the composition sees no reflectance target.
//
// Programs that use it link one of the typed composition object libraries
// (Meridane::stitchingComposition, or the refusing
// Meridane::stitchingCompositionUnavailable). Stateless.
class StitchingComposition final : public ImageComposition {
 public:
  CompositionStatus composeImage(const CompositionRequest& request) override;
};

}  // namespace quarn::pipeline
