#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Meridane/pipeline/graphBuilding/GraphBuilderInterface.h"
#include "Meridane/pipeline/states/ProcessReport.h"

namespace quarn::pipeline {

// What the JSON metrics file of a run summarises.
struct MetricsInputs {
  std::string version;
  std::string error;       // the text of an exception that ended the run; empty when none did
  bool succeeded = false;  // the run produced what its workflow promises
  std::optional<DatasetReport::Camera> firstCamera;  // of the processed dataset report
  std::uint64_t processedPixels = 0;                 // of every band image of every capture
  std::optional<std::string> outputCoordinateSystem;
  // Accumulated milliseconds per state, when the file is to list them.
  std::optional<std::vector<std::pair<std::string, double>>> stateTimesMs;
};

// The metrics document: one JSON object, its keys in ascending byte order,
// indented by 2 blanks. Numbers that are not finite (the calibrated share of
// an empty bundle report) come out as null. The files matching left out of
// the map are listed when there are any. Throws MetricsReportError when a
// text (a camera name, the error) is not valid UTF-8.
std::string makeMetricsText(const ProcessReport& report, const MetricsInputs& inputs);

}  // namespace quarn::pipeline
