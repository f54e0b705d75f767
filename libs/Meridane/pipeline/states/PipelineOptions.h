#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Common/utils/Config.h"
#include "Meridane/cameradb/include/cameradb/Cameradb.h"
#include "Meridane/features/include/features/FeatureExtraction.h"
#include "Meridane/pipeline/states/PipelineState.h"

namespace quarn::pipeline {

// What a pipeline takes from the "pipeline" section when it is built: the
// sizes of its work and the camera database of the run.
struct PipelineOptions {
  std::uint64_t maxThreads = 1;    // "max_threads": graph building, rig alignment, composition
  std::uint64_t bundleUpdate = 8;  // "bundle_update": captures per incremental adjustment
  std::uint64_t maxMemoryMb = 0;   // "max_mem_mb": memory limit of graph building
  features::FeatureExtractionParameters featureParameters;  // "num_features", ...
  std::uint64_t featureExtractionUpdate = 8;                // "feature_extraction_update"
  cameradb::CameraXmlStrings cameraXml;

  // Throws std::invalid_argument naming the key, its value and its bounds, for
  // a count that would stall the run (0 threads, adjustment chunks of 0
  // captures, an update interval of 0, no features) or one beyond what a
  // machine can give it: more than 1,024 threads, an update interval above
  // 1,000,000, a memory limit above 2^30 MB, more than 1,000,000 features or a
  // detector width above 100,000 pixels.
  void check() const;
};

// Reads the options, logging the defaults it takes as the configuration's
// typed readers do. `availableMemoryMb` is asked only when the workflow needs
// a memory limit (every workflow but calibration_only). The camera database
// is the built-in document with `userCameraXml` over it, unless
// "xml_cameradb_file" names a file, which then replaces both; throws
// CameraDatabaseFileError when that file cannot be opened. Does not check
// the result.
PipelineOptions readPipelineOptions(const config::Config& config, WorkflowType workflow,
                                    const std::function<std::uint64_t()>& availableMemoryMb,
                                    const std::string& userCameraXml);

}  // namespace quarn::pipeline
