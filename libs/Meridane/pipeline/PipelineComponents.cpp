/*
 * Supplies the default parts of the pipeline: a factory that makes a new GraphBuilder for each
 * call, and a memory query evaluated whenever it is called.
 */
#include "Meridane/pipeline/PipelineComponents.h"

#include <utility>

#include "Common/utils/System.h"
#include "Meridane/pipeline/GraphBuilder.h"

namespace quarn::pipeline {

PipelineComponents defaultPipelineComponents() {
  PipelineComponents components;
  components.makeGraphBuilder = [](const GraphBuilderOptions& options) {
    return std::make_unique<GraphBuilder>(options);
  };
  components.availableMemoryMb = [] { return system::availableRAMMB(); };
  return components;
}

}  // namespace quarn::pipeline
