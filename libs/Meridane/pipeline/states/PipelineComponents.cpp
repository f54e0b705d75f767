#include "Meridane/pipeline/states/PipelineComponents.h"

#include <utility>

#include "Common/utils/System.h"
#include "Meridane/pipeline/calibration/BundleGraphAdjustment.h"
#include "Meridane/pipeline/composition/StitchingComposition.h"
#include "Meridane/pipeline/composition/StitchingCoreImpl.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilder.h"
#include "Meridane/pipeline/rigAlignment/RigAlignmentImpl.h"

namespace quarn::pipeline {

PipelineComponents defaultPipelineComponents() {
  PipelineComponents components;
  components.makeGraphBuilder = [](const GraphBuilderOptions& options) {
    return std::make_unique<GraphBuilder>(options);
  };
  components.graphAdjustment = std::make_shared<BundleGraphAdjustment>();
  components.rigAlignment = std::make_shared<RigAlignmentImpl>();
  components.stitching = std::make_shared<StitchingCoreImpl>();
  components.composition = std::make_shared<StitchingComposition>();
  components.availableMemoryMb = [] { return system::availableRAMMB(); };
  return components;
}

}  // namespace quarn::pipeline
