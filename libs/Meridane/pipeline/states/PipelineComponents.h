#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Meridane/pipeline/calibration/GraphAdjustment.h"
#include "Meridane/pipeline/composition/ImageComposition.h"
#include "Meridane/pipeline/composition/StitchingCore.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderInterface.h"
#include "Meridane/pipeline/rigAlignment/RigAlignment.h"

namespace quarn::pipeline {

// The libraries a pipeline drives. A missing one makes the states that need
// it fail with ComponentUnavailableError (rig alignment only logs that the
// rig relatives were not computed), before anything is written.
struct PipelineComponents {
  GraphBuilderFactory makeGraphBuilder;
  std::shared_ptr<GraphAdjustment> graphAdjustment;
  std::shared_ptr<RigAlignment> rigAlignment;
  std::shared_ptr<StitchingCore> stitching;
  std::shared_ptr<ImageComposition> composition;
  // Megabytes the process may still use.
  std::function<std::uint64_t()> availableMemoryMb;
};

// What this build links: the graph builder (dataset scan and camera graph),
// the bundle library's graph adjustment, the rig alignment, the stitching core
// and the composition (see StitchingComposition for the object library a
// program links with it).
PipelineComponents defaultPipelineComponents();

}  // namespace quarn::pipeline
