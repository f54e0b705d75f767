#pragma once

#include <stdexcept>
#include <string>

namespace quarn::pipeline {

// Every error the pipeline raises itself. Errors of the libraries it drives
// reach the caller as those libraries throw them.
class PipelineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A state needs a library this build does not have (densification, the DSM,
// or a component that was not linked in). Nothing has been written when it is
// thrown.
class ComponentUnavailableError : public PipelineError {
 public:
  using PipelineError::PipelineError;
};

// A stage of graph building failed; the message is the stage's. The chunks
// that had passed the stage are in the graph, the later ones are not.
class GraphBuildingError : public PipelineError {
 public:
  using PipelineError::PipelineError;
};

// The camera database file named by the configuration cannot be read.
class CameraDatabaseFileError : public PipelineError {
 public:
  using PipelineError::PipelineError;
};

// The metrics document could not be made (a text that is not UTF-8); the file
// at the path is left as it was.
class MetricsReportError : public PipelineError {
 public:
  using PipelineError::PipelineError;
};

}  // namespace quarn::pipeline
