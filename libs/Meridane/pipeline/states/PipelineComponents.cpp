#include "Meridane/pipeline/PipelineComponents.h"

#include <utility>

#include "Common/utils/System.h"
#include "Meridane/pipeline/BundleGraphAdjustment.h"
#include "Meridane/pipeline/GraphBuilder.h"
#include "Meridane/pipeline/RigAlignmentImpl.h"
#include "Meridane/pipeline/StitchingComposition.h"
#include "Meridane/pipeline/StitchingCoreImpl.h"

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
