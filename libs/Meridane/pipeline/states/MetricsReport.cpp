/*
 * Turns a run's process report and the caller's MetricsInputs into the text of one JSON object.
 * makeMetricsText fills the object key by key, takes derived values from calibratedPercentage and
 * cameraName, and dumps it once at the end. Optional parts that have no data are left out of the
 * object, and nothing is kept between calls.
 */
#include "Meridane/pipeline/states/MetricsReport.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Meridane/pipeline/states/PipelineErrors.h"

namespace quarn::pipeline {

namespace {

// With 3 of 4 cameras enabled the result is 3 * 100 / 4 = 75. Both counts become float before the
// division, so an empty list gives NaN and not an integer division by zero.
float calibratedPercentage(const BundleReport& report) {
  std::size_t calibrated = 0;
  for (const CameraReport& camera : report.cameras) {
    if (camera.enabled) ++calibrated;
  }
  // 0 / 0 for an empty report: no calibration ran, which the file shows as null.
  return static_cast<float>(calibrated) * 100.0f / static_cast<float>(report.cameras.size());
}

std::string cameraName(const DatasetReport::CameraDescription& camera) {
  // Name "M" with serial "12" becomes "M(12)"; without a serial number no empty brackets are
  // added.
  if (camera.serialNumber.empty()) return camera.name;
  return camera.name + "(" + camera.serialNumber + ")";
}

}  // namespace

std::string makeMetricsText(const ProcessReport& report, const MetricsInputs& inputs) {
  nlohmann::json document = nlohmann::json::object();
  document["version"] = inputs.version;
  if (inputs.firstCamera) {
    document["camera_name"] = cameraName(inputs.firstCamera->description);
    document["camera_type"] = inputs.firstCamera->description.lensType;
  }
  document["calibrated_image_percentage"] =
      static_cast<double>(calibratedPercentage(report.bundleReport));

  const StitchingReport& stitching = report.stitchingReport;
  const double covered = stitching.extent.x() * stitching.extent.y() / 1e6;
  document["covered_area"] = covered;
  document["processing_area"] = covered * stitching.processingAreaFactor;
  document["mean_gsd"] = stitching.meanGsd * 100.0;
  document["ortho_gsd"] = stitching.outputGsd * 100.0;

  // An exception text outranks the succeeded flag.
  if (inputs.error.empty()) {
    document["status"] = inputs.succeeded ? "success" : "failure";
  } else {
    document["status"] = "unhandled_exception";
    document["error"] = inputs.error;
  }
  // The cast comes before the division, which would otherwise drop the fraction: 2500000000 pixels
  // give 2.5.
  document["processed_gigapixels"] = static_cast<double>(inputs.processedPixels) / 1e9;
  if (inputs.outputCoordinateSystem) {
    document["output_coordinate_system"] = *inputs.outputCoordinateSystem;
  }
  if (inputs.stateTimesMs) {
    // The hash map's order does not reach the file, because the JSON object sorts its keys.
    std::unordered_map<std::string, double> seconds;
    double total = 0.0;
    for (const auto& [name, milliseconds] : *inputs.stateTimesMs) {
      seconds.emplace(name, milliseconds / 1000.0);
      total += milliseconds / 1000.0;
    }
    seconds.emplace("Total Time", total);
    document["time_s"] = seconds;
  }
  // The files the map leaves out although the scan took them, as the
  // process report names them.
  if (!report.filesNotConnected.empty()) {
    document["files_not_connected"] = report.filesNotConnected;
  }
  if (!report.filesFailingChecks.empty()) {
    document["files_failing_checks"] = report.filesFailingChecks;
  }

  // Strict handling makes dump throw on invalid UTF-8, which is passed on as the pipeline's own
  // error type.
  try {
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::strict);
  } catch (const nlohmann::json::exception& error) {
    throw MetricsReportError(std::string("Cannot write the metrics document: ") + error.what());
  }
}

}  // namespace quarn::pipeline
