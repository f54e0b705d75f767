// The dataset report of the pending files or of the processed captures.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/scan/BandsClassifier.h"
#include "Meridane/pipeline/scan/radiometryHelper.h"

namespace quarn::pipeline {

using CaptureItem = GraphBuilderImpl::CaptureItem;

namespace {

using CamerasBySource =
    std::map<std::pair<cameradb::CameraParameterSource, std::string>, std::set<std::uint64_t>>;

// State shared by the two addCapturesToReport calls of reportOf. A camera is keyed by source and
// name together, so one name with parameters from two sources gives two entries, while
// descriptions holds one description per name.
struct Accumulators {
  BandsClassifier classifier;
  CamerasBySource camerasBySource;
  std::map<std::string, DatasetReport::CameraDescription> descriptions;
};

// Appends one queue's captures to the report and to the accumulators.
void addCapturesToReport(const std::deque<CaptureItem>& captures, bool supported,
                         Accumulators& accumulators, DatasetReport& report) {
  for (const CaptureItem& item : captures) {
    // The position the capture is about to get in report.captures. It goes on counting across
    // calls, so after 5 valid captures the first invalid one gets 5.
    const std::uint64_t index = report.captures.size();
    DatasetReport::CaptureEvent event;
    event.latitude = item.gps.latitude;
    event.longitude = item.gps.longitude;
    event.altitude = item.gps.altitude;
    event.dateTime = item.captureTime;
    event.filePaths = item.imagePaths;
    event.bands = item.bands;
    event.supported = supported;
    for (const auto& source : item.cameraSources) {
      const bool known = source.parameterSource != cameradb::CameraParameterSource::NOT_AVAILABLE;
      event.cameras.push_back({known, source.cameraDescription});
      accumulators.camerasBySource[{source.parameterSource, source.cameraDescription.name}].insert(
          index);
      // A later capture with the same camera name replaces the description.
      accumulators.descriptions[source.cameraDescription.name] = source.cameraDescription;
    }
    report.captures.push_back(std::move(event));
    report.processedFiles += item.imagePaths.size();

    // A capture without valid GPS stays in report.captures, but has no say in the band
    // configurations or the flags below.
    if (GraphBuilderImpl::hasValidGps(item)) {
      accumulators.classifier.addBands(item.bands, index);
      report.multiFileCaptures = report.multiFileCaptures || item.imagePaths.size() >= 2;
      report.cameraRig = report.cameraRig || item.hasRigRelativeRotation;
      report.djiUndistortion = report.djiUndistortion || item.usesDjiCalibration;
    } else {
      report.capturesWithoutGps.push_back(index);
    }
  }
}

}  // namespace

DatasetReport GraphBuilderImpl::getDatasetReport() const {
  std::lock_guard<std::mutex> lock(m_builderMutex);
  // the builder's own rig manager keeps the rigs of the intake alone
  geocamera::RigManager scratch({cameradb::getFullXMLstr(), {}});
  return reportOf(scratchCaptureItems(scratch));
}

DatasetReport GraphBuilderImpl::getDatasetReport(const CaptureItemQueues& queues) const {
  std::lock_guard<std::mutex> lock(m_builderMutex);
  return reportOf(queues);
}

// Expects m_builderMutex to be held, as both getDatasetReport overloads do. The valid captures go
// in first, so their indices in the report equal their positions in queues.validCaptures.
DatasetReport GraphBuilderImpl::reportOf(const CaptureItemQueues& queues) const {
  DatasetReport report;
  Accumulators accumulators;
  addCapturesToReport(queues.validCaptures, true, accumulators, report);
  // Taken before the invalid captures are added, so that its indices can be used on
  // queues.validCaptures further down; the report taken afterwards may hold indices beyond that
  // queue.
  const BandsClassifier::BandsReport mainBands =
      accumulators.classifier.getCaptureEventBandsReport();
  addCapturesToReport(queues.invalidCaptures, false, accumulators, report);
  report.bandConfigurations = accumulators.classifier.getCaptureEventBandsReport();

  // The map's order sorts the report's cameras by parameter source, then by name; the capture
  // indices of a camera are ascending and without repeats.
  for (const auto& [key, indices] : accumulators.camerasBySource) {
    DatasetReport::Camera camera;
    camera.supported = key.first != cameradb::CameraParameterSource::NOT_AVAILABLE;
    camera.description = accumulators.descriptions[key.second];
    camera.parameterSource = cameradb::cameraParameterSourceToString(key.first);
    camera.captureIndices.assign(indices.begin(), indices.end());
    report.cameras.push_back(std::move(camera));
  }
  report.rigRelativesCorrection = report.multiFileCaptures;
  report.gpuAllowed = true;

  std::vector<std::string> alderwickSerials;
  std::vector<std::string> paths;
  for (const ScanningMetadata& record : m_scanningMetadataQueue) {
    const std::string& serial = record.cameraDescription.serialNumber;
    if (record.isAlderwickPlus && std::find(alderwickSerials.begin(), alderwickSerials.end(),
                                            serial) == alderwickSerials.end()) {
      alderwickSerials.push_back(serial);
    }
    paths.push_back(record.imagePath);
  }
  std::vector<geocamera::RigCameraId> mainCameras;
  if (!mainBands.empty()) {
    // Lists each camera of the main configuration's captures once, as rig id and image position: a
    // capture with 3 files gives positions 0, 1 and 2 of its rig.
    for (const std::size_t i : mainBands.front().second) {
      if (i >= queues.validCaptures.size()) throw std::logic_error("Inconsistent input");
      const CaptureItem& item = queues.validCaptures[i];
      for (std::size_t k = 0; k < item.imagePaths.size(); ++k) {
        const geocamera::RigCameraId camera{item.rigId, k};
        if (std::find(mainCameras.begin(), mainCameras.end(), camera) == mainCameras.end()) {
          mainCameras.push_back(camera);
        }
      }
    }
  }
  report.radiometry = generateRadiometryDatasetReport(
      m_results.radiometryInfo.correctionTypes, m_reflectanceTargetCandidates.groups,
      alderwickSerials, m_results.rigManager->rigs(), mainCameras, paths);

  // The front() below needs a configuration; without one the report ends here, with its radiometry
  // already filled in.
  if (report.bandConfigurations.empty()) return report;
  const auto& mainConfiguration = report.bandConfigurations.front();
  report.panSharpeningPossible =
      image::containsBand(mainConfiguration.first, image::BandType::PANCHROMATIC);

  // Taken while m_builderMutex is held, so code that needs both must lock them in this order to
  // avoid a deadlock.
  std::lock_guard<std::mutex> lock(m_rigInfoMutex);
  std::set<std::string> examined;
  for (const std::size_t i : mainConfiguration.second) {
    const DatasetReport::CaptureEvent& capture = report.captures[i];
    const std::size_t n = capture.cameras.size();
    if (n < 2) continue;
    const std::string& model = capture.cameras.front().description.model;
    // A model is examined once, with the camera count of its first capture here that has two or
    // more cameras.
    if (!examined.insert(model).second) continue;
    const auto definitions = m_rigInfos.find(model);
    if (definitions == m_rigInfos.end()) continue;
    const std::vector<cameradb::RigInfo>& rigs = definitions->second;
    // An exact camera count wins; otherwise the first larger rig in list order is taken, not the
    // smallest. For 5 cameras and rigs of 4, 10 and 6 that is the rig of 10.
    auto chosen = std::find_if(rigs.begin(), rigs.end(),
                               [n](const cameradb::RigInfo& r) { return r.cameras.size() == n; });
    if (chosen == rigs.end()) {
      chosen = std::find_if(rigs.begin(), rigs.end(),
                            [n](const cameradb::RigInfo& r) { return r.cameras.size() >= n; });
    }
    if (chosen != rigs.end() && chosen->processingMode == "optIndepend") {
      report.independentRigAlignmentNeeded = true;
      // One such rig settles the flag for the whole dataset.
      break;
    }
  }
  return report;
}

}  // namespace quarn::pipeline
