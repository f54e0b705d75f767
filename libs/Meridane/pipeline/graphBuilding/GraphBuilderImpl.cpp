/*
 * Manages the intake of image files and turns the pending scan records into numbered captures
 * ready for the graph. Added records wait in m_scanningMetadataQueue, while a preview of their
 * captures fills the per-camera tables and the target candidates. preparePendingCaptures later
 * groups the same records for good, filters and locates the captures and moves them to
 * m_parsedPathsQueue. Where both locks are needed, the intake lock comes first and spans the whole
 * change of the pending set; the builder lock is held only around shared members, so readers need
 * not wait for a scan.
 */
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "Common/utils/Log.h"
#include "Common/utils/Progress.h"
#include "Common/utils/System.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Velmora/radiometry/reflectancetarget/TargetFinder.h"

namespace quarn::pipeline {

namespace {

// The weather the intake assumes until the pipeline recomputes the types.
constexpr auto kIntakeWeather = stitching::WeatherCondition::SUNNY;

// `fresh`, with the entries of `current` for rigs of processed scans that
// `fresh` does not recompute: what processed scans established stays, and
// everything about pending files comes from the whole pending set.
template <typename T>
RigCameraTable<T> keepProcessedRigs(RigCameraTable<T> fresh, const RigCameraTable<T>& current,
                                    const std::set<std::uint64_t>& processedRigs) {
  // try_emplace never replaces, so a fresh value wins over the current one. With rig 3 processed,
  // a fresh {5,0} and current {3,0}, {5,0} and {7,0}, the result is the fresh {5,0} plus the
  // current {3,0}; {7,0} is dropped because its rig is neither recomputed nor processed.
  for (const auto& [camera, value] : current) {
    if (processedRigs.count(camera.rigId)) fresh.try_emplace(camera, value);
  }
  return fresh;
}

void checkAtLeastOne(std::uint64_t value, const char* name) {
  if (value == 0) throw std::invalid_argument(std::string(name) + " must be at least 1");
}

}  // namespace

// The detector, the extractors, the capture loader and the memory query are kept as callable
// members, which the rest of the class uses in place of direct calls to those functions.
GraphBuilderImpl::GraphBuilderImpl(
    std::uint64_t maxMemoryKb, std::uint64_t numThreads,
    const features::FeatureExtractionParameters& featureExtractionParameters,
    std::uint64_t thresholdPeriod, const cameradb::CameraXmlStrings& cameraXml)
    : m_maxMemoryKb(maxMemoryKb),
      m_numThreads(numThreads),
      m_featureExtractionParameters(featureExtractionParameters),
      m_thresholdPeriod(thresholdPeriod),
      m_targetDetector(velmora::reflectancetarget::detectReflectanceTargets),
      m_featureExtractor(featureModuleExtractor(featureExtractionParameters)),
      m_fineFeatureExtractor(fineFeatureExtractor(featureExtractionParameters)),
      m_availableMemory(system::availableRAMMB) {
  // chunks of numThreads captures and threshold updates every thresholdPeriod
  // captures would never advance with 0
  checkAtLeastOne(numThreads, "numThreads");
  checkAtLeastOne(thresholdPeriod, "thresholdPeriod");
  // The rig manager has to exist before the next line, which builds the capture loader from it.
  m_results.rigManager = std::make_unique<geocamera::RigManager>(cameraXml);
  m_captureLoader = rigManagerLoader(*m_results.rigManager);
  QUARN_LOG(log::LogLevel::NOTICE)
      << "GraphBuilder constructed with initial MaxMemory " << (m_maxMemoryKb >> 10) << " MB and "
      << m_numThreads << " threads";
}

// The thread check comes before the lock. A progress callback runs on the thread that holds the
// intake, so adding or removing images from it would wait for itself; it gets std::logic_error
// instead. Any other thread has a different id and simply waits its turn.
GraphBuilderImpl::IntakeLock::IntakeLock(const GraphBuilderImpl& builder) : m_builder(builder) {
  if (builder.m_intakeThread.load() == std::this_thread::get_id()) {
    throw std::logic_error(
        "The images of a graph builder cannot change during its intake's progress");
  }
  builder.m_intakeMutex.lock();
  builder.m_intakeThread = std::this_thread::get_id();
}

// The id is cleared while the mutex is still held. After the unlock another thread could already
// have stored its own id, and clearing would wipe that one.
GraphBuilderImpl::IntakeLock::~IntakeLock() {
  m_builder.m_intakeThread = std::thread::id();
  m_builder.m_intakeMutex.unlock();
}

// "UTM" and "local" only choose the kind of transverse Mercator projection, while any other
// supported text is stored as the coordinate system itself. processCaptureLocations receives both
// at the next processing run, so captures located earlier are not moved. Empty text changes
// nothing.
void GraphBuilderImpl::setProjectedCoordinateSystem(const std::string& text) {
  // the preparation of a processing run reads both
  std::lock_guard<std::mutex> lock(m_builderMutex);
  if (text == "UTM") {
    m_transverseMercatorType = coordinates::TransverseMercatorType::UTM;
  } else if (text == "local") {
    m_transverseMercatorType = coordinates::TransverseMercatorType::LOCAL;
  } else if (text.empty()) {
    return;
  } else if (coordinates::ProjectedCoordinates::isSupportedStr(text)) {
    m_results.projectedCoordinates.emplace(text);
  } else {
    QUARN_LOG(log::LogLevel::CRITICAL)
        << "Supplied Projected Coordinate System not supported. UTM will be used.\n"
        << text;
  }
}

void GraphBuilderImpl::addImagePaths(const std::vector<std::string>& paths,
                                     const std::function<bool(float)>& progress) {
  const IntakeLock intake(*this);
  QUARN_LOG(log::LogLevel::NOTICE) << "Adding image paths for " << paths.size() << " files";
  // the scan takes 70 % of the intake, target detection the rest
  const utils::Progress scanProgress = utils::nestedProgress(progress, 0.0f, 0.7f);
  // The caller's own progress goes in, not the nested one: queueRecords maps its detection share
  // to 0.7 and up by itself.
  queueRecords(scanImageFiles(paths, scanProgress), progress);
}

// Takes records that are scanned already, so there are no unreadable files to add and the reported
// progress starts with the detection share, at 0.7.
void GraphBuilderImpl::addScanningMetadata(std::deque<ScanningMetadata> records,
                                           const std::function<bool(float)>& progress) {
  const IntakeLock intake(*this);
  queueRecords({std::move(records), {}}, progress);
}

// With the intake lock held: nothing else changes the pending set or the
// candidates meanwhile, so they can be read without the builder lock, and
// target detection runs on a copy without it.
void GraphBuilderImpl::queueRecords(ScanResult scan, const std::function<bool(float)>& progress) {
  std::deque<ScanningMetadata> pending = m_scanningMetadataQueue;
  pending.insert(pending.end(), scan.records.begin(), scan.records.end());
  Preview preview;
  {
    // the preview registers rigs, which report builders read
    std::lock_guard<std::mutex> lock(m_builderMutex);
    preview = previewOf(pending);
  }
  const utils::Progress detectionProgress = utils::nestedProgress(progress, 0.7f, 0.3f);
  detectReflectanceTargets(preview.candidates, detectionProgress);
  {
    // Queue and tables are replaced under one lock, so a reader never sees records without the
    // tables that belong to them. An exception during the preview or the detection leaves all
    // these members as they were.
    std::lock_guard<std::mutex> lock(m_builderMutex);
    m_scanningMetadataQueue = std::move(pending);
    m_unreadableFiles.insert(m_unreadableFiles.end(), scan.unreadable.begin(),
                             scan.unreadable.end());
    m_results.linearTransformations = std::move(preview.linearTransformations);
    m_results.pixelSettings = std::move(preview.pixelSettings);
    m_results.radiometryInfo.correctionTypes = std::move(preview.correctionTypes);
    m_reflectanceTargetCandidates = std::move(preview.candidates);
  }
  // Called with the builder lock released, because the callback may call methods that take it. The
  // intake lock is still held.
  if (progress) progress(1.0f);
}

// Groups the whole pending set anew, numbering captures from 0. These numbers are provisional:
// m_nextCaptureIndex stays untouched, and processScanningMetadata gives the final ones.
GraphBuilderImpl::Preview GraphBuilderImpl::previewOf(const std::deque<ScanningMetadata>& pending) {
  const CaptureItemQueues items =
      scanningMetadataIntoCaptureItems(pending, 0, m_usedRigIds, *m_results.rigManager);
  Preview preview;
  preview.linearTransformations = keepProcessedRigs(getLinearTransformations(items.validCaptures),
                                                    m_results.linearTransformations, m_usedRigIds);
  RigCameraTable<PixelSettings> pixelSettings;
  // Keyed by rig and position in the capture's list: a capture of rig 4 with two settings fills
  // {4,0} and {4,1}. When several captures share a rig, the last one's settings stay.
  for (const CaptureItem& item : items.validCaptures) {
    for (std::size_t k = 0; k < item.pixelSettings.size(); ++k) {
      pixelSettings[{item.rigId, k}] = item.pixelSettings[k];
    }
  }
  preview.pixelSettings =
      keepProcessedRigs(std::move(pixelSettings), m_results.pixelSettings, m_usedRigIds);
  preview.correctionTypes = keepProcessedRigs(
      getCorrectionType(items.validCaptures, kIntakeWeather, m_results.rigManager->rigs()),
      m_results.radiometryInfo.correctionTypes, m_usedRigIds);
  preview.candidates =
      candidatesFor(items.validCaptures, preview.correctionTypes, preview.linearTransformations,
                    m_reflectanceTargetCandidates.groups);
  return preview;
}

// Paths that are not pending are ignored. Images that were processed already keep their cameras
// and graph nodes; only the pending records and what was derived from them shrink.
void GraphBuilderImpl::removeImagePaths(const std::vector<std::string>& paths) {
  const IntakeLock intake(*this);
  std::lock_guard<std::mutex> lock(m_builderMutex);
  QUARN_LOG(log::LogLevel::NOTICE) << "Removing image paths for " << paths.size() << " files";
  const std::unordered_set<std::string> removed(paths.begin(), paths.end());
  m_scanningMetadataQueue.erase(
      std::remove_if(m_scanningMetadataQueue.begin(), m_scanningMetadataQueue.end(),
                     [&removed](const ScanningMetadata& r) { return removed.count(r.imagePath); }),
      m_scanningMetadataQueue.end());
  m_unreadableFiles.erase(
      std::remove_if(m_unreadableFiles.begin(), m_unreadableFiles.end(),
                     [&removed](const UnreadableFile& f) { return removed.count(f.path); }),
      m_unreadableFiles.end());
  // only for its effect: the rig manager drops the rigs nothing uses any more
  scanningMetadataIntoCaptureItems(m_scanningMetadataQueue, 0, m_usedRigIds, *m_results.rigManager);

  const geocamera::RigManager::RigTable& rigs = m_results.rigManager->rigs();
  stitching::CorrectionTypes& types = m_results.radiometryInfo.correctionTypes;
  // Runs after the regrouping above, which settles the rigs that remain. An entry {2,5} goes when
  // rig 2 has five cameras, since their indices run from 0 to 4. erase returns the following
  // entry, which keeps the iteration valid.
  for (auto entry = types.begin(); entry != types.end();) {
    const auto rig = rigs.find(entry->first.rigId);
    const bool gone =
        rig == rigs.end() || entry->first.cameraIndex >= rig->second.getRigCameras().size();
    entry = gone ? types.erase(entry) : std::next(entry);
  }

  CandidateGroups& groups = m_reflectanceTargetCandidates.groups;
  for (const std::string& path : paths) {
    for (auto& group : groups) {
      const auto found = std::find_if(group.begin(), group.end(), [&path](const auto& candidate) {
        return candidate.imagePath.path == path;
      });
      if (found != group.end()) group.erase(found);
    }
  }
  // Groups emptied by the loop above are removed, so each remaining group has at least one
  // candidate.
  groups.erase(
      std::remove_if(groups.begin(), groups.end(), [](const auto& group) { return group.empty(); }),
      groups.end());
}

// Also drops captures that were already parsed into m_parsedPathsQueue. Merged cameras, the graph
// and the used rig ids stay.
void GraphBuilderImpl::clearImagePaths() {
  const IntakeLock intake(*this);
  std::lock_guard<std::mutex> lock(m_builderMutex);
  m_scanningMetadataQueue.clear();
  m_unreadableFiles.clear();
  m_parsedPathsQueue.clear();
}

// A list of its own, apart from m_unreadableFiles: clearing the pending images leaves it alone.
std::vector<UnreadableFile> GraphBuilderImpl::getFilesNotLoaded() const {
  std::lock_guard<std::mutex> lock(m_builderMutex);
  return m_filesNotLoaded;
}

// Looks at scan records only; captures already moved to m_parsedPathsQueue do not count.
bool GraphBuilderImpl::hasSomethingToProcess() const {
  std::lock_guard<std::mutex> lock(m_builderMutex);
  return !m_scanningMetadataQueue.empty();
}

// Both steps share one hold of the locks, so no other thread can see the new captures before the
// graph centre has been set. buildInitialGraph later subtracts that centre from their positions.
void GraphBuilderImpl::preparePendingCaptures() {
  const IntakeLock intake(*this);
  std::lock_guard<std::mutex> lock(m_builderMutex);
  processScanningMetadata();
  setGraphCenterFromCaptures();
}

void GraphBuilderImpl::processScanningMetadata() {
  CaptureItemQueues items = scanningMetadataIntoCaptureItems(
      m_scanningMetadataQueue, m_nextCaptureIndex, m_usedRigIds, *m_results.rigManager);
  std::deque<CaptureItem>& captures = items.validCaptures;
  if (!captures.empty()) {
    // Taken before the filters, so the number of a capture they drop is not given out again: with
    // 41 as the last index the next run starts at 42, even if 41 is filtered out.
    m_nextCaptureIndex = captures.back().captureIndex + 1;
    filterValidGps(captures);
    filterValidBands(captures);
    processCaptureLocations(captures, m_results.projectedCoordinates, m_transverseMercatorType);
    // Needs the local positions set just before. It must also precede buildEdgeSuggestions, which
    // inserts the captures into the position tree: capturesNotConnected treats whatever is in that
    // tree as belonging to earlier runs.
    filterConnected(captures);
    m_totalCaptures += captures.size();
    std::move(captures.begin(), captures.end(), std::back_inserter(m_parsedPathsQueue));
    buildEdgeSuggestions();
  }
  // Reads the scan records, hence before the queue is cleared.
  saveRadiometryInformation(m_scanningMetadataQueue);
  // From here on these rigs count as processed, and keepProcessedRigs preserves their table
  // entries when later files are previewed.
  for (const auto& entry : m_results.rigManager->rigs()) m_usedRigIds.insert(entry.first);
  m_scanningMetadataQueue.clear();
  m_unreadableFiles.clear();
}

// Grouping can register and drop rigs, so it works on a copy of them in `scratch`, and the
// builder's own rig manager stays as it is.
GraphBuilderImpl::CaptureItemQueues GraphBuilderImpl::scratchCaptureItems(
    geocamera::RigManager& scratch) const {
  scratch.copyRigsFrom(*m_results.rigManager);
  return scanningMetadataIntoCaptureItems(m_scanningMetadataQueue, 0, {}, scratch);
}

const geocamera::GeolocatedCamera* GraphBuilderImpl::getImage(std::uint64_t id) const {
  const auto found = m_results.cameras.find(id);
  return found == m_results.cameras.end() ? nullptr : found->second.get();
}

// Walks through all cameras, as the map is keyed by node id and not by uuid. Null when none
// matches.
const geocamera::GeolocatedCamera* GraphBuilderImpl::bruteFindImage(const std::string& uuid) const {
  for (const auto& [id, camera] : m_results.cameras) {
    if (camera && camera->uuid() == uuid) return camera.get();
  }
  return nullptr;
}

// Cameras stay in the map when updateMemoryUsage releases their images, so the limit on memory
// does not lower this count.
std::uint64_t GraphBuilderImpl::numImagesProcessed() const {
  std::lock_guard<std::mutex> lock(m_builderMutex);
  return m_results.cameras.size();
}

// Adds up over processing runs and counts only captures that passed the filters.
std::uint64_t GraphBuilderImpl::getMaxNumCaptures() const {
  std::lock_guard<std::mutex> lock(m_builderMutex);
  return m_totalCaptures;
}

float GraphBuilderImpl::getProcessedRatio() const {
  std::lock_guard<std::mutex> lock(m_builderMutex);
  return static_cast<float>(m_processedCaptures) / static_cast<float>(m_totalCaptures);
}

std::uint64_t GraphBuilderImpl::getNumAlignedRigs() const {
  return m_results.rigManager->getNumAlignedRigs();
}

// updateWithNewEdges copies the callback under this lock and calls the copy after releasing it, so
// a replacement takes effect with a later chunk. An empty callback turns the reports off.
void GraphBuilderImpl::setProcessedCallback(
    const GraphBuilderInterface::ProcessedCallback& callback) {
  std::lock_guard<std::mutex> lock(m_builderMutex);
  m_processedCallback = callback;
}

void GraphBuilderImpl::setProjectionCallback(
    const GraphBuilderInterface::ProjectionCallback& callback) {
  std::lock_guard<std::mutex> lock(m_builderMutex);
  m_projectionCallback = callback;
}

// Returns a copy made under the lock; a reference would still be in use after the release, while
// another thread may be changing the graph.
graph::NodePayload GraphBuilderImpl::threadsafeNodeData(std::uint64_t id) const {
  std::lock_guard<std::mutex> lock(m_builderMutex);
  return m_results.graph.nodes().at(id).payload;
}

// Horizontal distances only: from the origin, a node at (3, 4, 50) is 5 away, whatever its height.
// `point` must be relative to the graph centre, as node positions are. The pairs come in node
// order, with the distance first so that sorting them puts the nearest in front.
std::vector<std::pair<double, std::uint64_t>> GraphBuilderImpl::threadsafeDistancesIndexes(
    const Eigen::Vector3d& point) const {
  std::lock_guard<std::mutex> lock(m_builderMutex);
  std::vector<std::pair<double, std::uint64_t>> distances;
  distances.reserve(m_results.graph.nodes().size());
  for (const auto& node : m_results.graph.nodes()) {
    distances.emplace_back((node.payload.position.head<2>() - point.head<2>()).norm(), node.id);
  }
  return distances;
}

}  // namespace quarn::pipeline
