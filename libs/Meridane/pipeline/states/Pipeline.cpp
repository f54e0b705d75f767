/*
 * Runs the processing states one call at a time and holds what they share: settings,
 * configuration, graph builder, process report and state times. The constructor resolves the
 * options, creates the builder and fills the transition table; after that executeState hands the
 * current state to its handler and returns an event, which the caller applies as a transition.
 * Graph building calls back into the bundle adjustment after each chunk, so the graph is adjusted
 * while it grows. Most results live in the builder and are read through it. The state's thread may
 * replace the builder, so calls open to other threads fetch it under m_intakeMutex, while settings
 * have a mutex of their own.
 */
#include "Meridane/pipeline/states/Pipeline.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>

#include "Common/utils/Log.h"
#include "Common/utils/PathUtils.h"
#include "Common/utils/System.h"
#include "Meridane/cameradb/include/cameradb/Cameradb.h"
#include "Meridane/pipeline/states/MetricsReport.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/states/SceneOperations.h"
#include "Meridane/pipeline/states/StagedFile.h"
#include "Velmora/sys/System.h"

namespace quarn::pipeline {

namespace {

const char* const kSection = "pipeline";
constexpr std::uint64_t kLimitedTileSize = 2048;
constexpr auto kWaitForImagesPause = std::chrono::milliseconds(100);
// Its band cameras are aligned one by one, whatever the dataset report says.
const char* const kIndependentlyAlignedModel = "M3M_4.3_2592x1944";

// Only the two factories that construction depends on are required here. The graph adjustment,
// stitching core and composition may be missing, and their accessors at the end of the file throw
// when a state asks for one.
void requireComponents(const PipelineComponents& components) {
  if (!components.makeGraphBuilder) {
    throw std::invalid_argument("PipelineComponents: makeGraphBuilder is empty");
  }
  if (!components.availableMemoryMb) {
    throw std::invalid_argument("PipelineComponents: availableMemoryMb is empty");
  }
}

// setSettings casts the number to WeatherCondition only after this check, so the range has to
// match the enumerators.
bool validWeatherCondition(int value) { return value >= 0 && value <= 2; }

// The constructor casts the choice made from this list straight to WorkflowType, so the order here
// must stay in step with the enumerators' values.
std::vector<std::string> workflowWords() {
  std::vector<std::string> words;
  for (const WorkflowType workflow : {WorkflowType::STANDARD, WorkflowType::DETAILED_DSM,
                                      WorkflowType::ACCURATE, WorkflowType::CALIBRATION_ONLY}) {
    words.push_back(workflowToStr(workflow));
  }
  return words;
}

}  // namespace

bool isValidCameraXML(const std::string& xml) { return cameradb::isValidCameraXML(xml); }

Pipeline::Pipeline(const Settings& settings, const config::Config& config,
                   const std::string& userCameraXml)
    : Pipeline(settings, config, userCameraXml, defaultPipelineComponents()) {}

// The order of the steps matters: the options need the components, the builder needs the options,
// and setSettings needs both the builder and the final workflow. The configuration is copied twice
// because m_config gains values during the run while m_givenConfig stays as given.
Pipeline::Pipeline(const Settings& settings, const config::Config& config,
                   const std::string& userCameraXml, PipelineComponents components)
    : m_config(config),
      m_givenConfig(config),
      m_settings(settings),
      m_components(std::move(components)) {
  m_state = PipelineState::START;
  settings.check();
  // The check looks at the member because the parameter has already been moved from.
  requireComponents(m_components);

  const PipelineOptions options = readPipelineOptions(
      m_config, settings.workflow, m_components.availableMemoryMb, userCameraXml);
  options.check();
  // The stages' pools and solvers start no more threads than the process may run at once.
  m_maxThreads = velmora::sys::system::threadsWithin(options.maxThreads);
  m_bundleUpdate = options.bundleUpdate;
  // The memory limit is scaled by 1024 for the builder, so a configured 4096 is passed as 4194304.
  // The options are kept in a member so that a later builder can be made from the same values.
  m_graphBuilderOptions = {options.maxMemoryMb * 1024, m_maxThreads, options.featureParameters,
                           options.featureExtractionUpdate, options.cameraXml};
  m_graphBuilder = m_components.makeGraphBuilder(m_graphBuilderOptions);

  // A workflow named in the configuration replaces the one in the settings. This has to come
  // before setSettings and the transition table, which both depend on the workflow.
  if (const auto workflow = m_config.getChoice(kSection, "workflow", workflowWords(),
                                               workflowToStr(m_settings.workflow))) {
    m_settings.workflow = static_cast<WorkflowType>(*workflow);
  }
  QUARN_LOG(log::LogLevel::INFO) << "Workflow type: " << workflowToStr(m_settings.workflow);
  // This refers into m_settings, so the values read below are already part of the copy that
  // getSettings takes further down.
  Settings::DsmSettings& dsm = m_settings.dsm;
  m_config.getIfPresent<double>("dsm", "pcl_resolution_scale_factor", dsm.pclResolutionScaleFactor);
  m_config.getIfPresent<unsigned long>("dsm", "smoothing_median_radius", dsm.smoothingMedianRadius);
  m_config.getIfPresent<unsigned long>("dsm", "interpolation_measurement_count",
                                       dsm.interpolationMeasurementCount);
  m_tiles = std::make_unique<std::vector<Eigen::Vector2<std::int64_t>>>();

  // getSettings returns a copy and releases the mutex before setSettings locks it again; the mutex
  // is not recursive. The call applies the configuration's overrides and passes the workflow on to
  // the builder.
  setSettings(getSettings());
  m_processReport.maxThreads = options.maxThreads;
  m_processReport.maxMemoryMb = m_graphBuilder->getMaxMemoryMb();
  // The complete table is assigned last and replaces whatever rows setSettings has just written.
  m_transitions = makeTransitionTable(m_settings.workflow);
}

Pipeline::~Pipeline() {
  m_tiles.reset();
  // An exception leaving a destructor would end the process, so a failure to stop the builder is
  // only logged.
  try {
    m_graphBuilder->destroy();
    system::releaseFreeMemoryToSystem();
  } catch (const std::exception& error) {
    QUARN_LOG(log::LogLevel::ERROR) << "Stopping graph building failed: " << error.what();
  }
}

// The caller's settings are stored first and then overridden in place from the configuration. The
// unchanged argument serves as the reference that shows which values were overridden. The lock
// covers only the stored settings, so a concurrent getSettings sees them either before or after
// the whole change.
void Pipeline::setSettings(const Settings& settings) {
  settings.check();
  {
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_settings = settings;
    RadiometricCorrectionSettings& radiometry = m_settings.radiometricCorrection;
    radiometry.enabled = m_config.getAs<bool>("radiometry", "enable", radiometry.enabled);
    if (radiometry.enabled != settings.radiometricCorrection.enabled) {
      QUARN_LOG(log::LogLevel::INFO)
          << "radiomety.enabled overridden to " << radiometry.enabled << " from config";
    }
    const int given = static_cast<int>(settings.radiometricCorrection.weatherCondition);
    const int weather = m_config.getAs<int>("radiometry", "weather_condition", given);
    // For a number outside 0 to 2 nothing needs restoring, because m_settings already holds the
    // caller's weather condition from the copy above.
    if (!validWeatherCondition(weather)) {
      QUARN_LOG(log::LogLevel::WARNING)
          << "radiometry.weather_condition " << weather
          << " is not a weather condition (0 sunny, 1 overcast, 2 unknown); kept "
          << weatherConditionToString(settings.radiometricCorrection.weatherCondition);
    } else if (weather != given) {
      radiometry.weatherCondition = static_cast<WeatherCondition>(weather);
      QUARN_LOG(log::LogLevel::INFO)
          << "radiomety.weatherCondition overridden to "
          << weatherConditionToString(radiometry.weatherCondition) << " from config";
    }

    StitchingSettings& stitching = m_settings.stitching;
    using Blending = StitchingSettings::BlendingAlgorithm;
    // Full blending, and deghosting that may use the GPU, cap the tile size at 2048: 4096 becomes
    // 2048, while 1024 stays as it is. Deghosting with the GPU ruled out keeps the size it was
    // given.
    const bool full = stitching.blendingAlgorithm == Blending::FULL;
    const bool gpuDeghosting = stitching.blendingAlgorithm == Blending::DEGHOST &&
                               stitching.useGpu != StitchingSettings::GpuUse::NO;
    if (full || gpuDeghosting) stitching.tileSize = std::min(stitching.tileSize, kLimitedTileSize);
    if (stitching.tileSize != settings.stitching.tileSize) {
      QUARN_LOG(log::LogLevel::INFO) << "tile size limited to " << kLimitedTileSize << " for "
                                     << (full ? "full blending" : "GPU deghosting");
    }
  }

  setWorkflowRows(m_transitions, settings.workflow);
  m_graphBuilder->setReadReferenceCameraFromDB(settings.workflow == WorkflowType::ACCURATE);
  const bool computeRigRelatives =
      m_config.getAs<bool>(kSection, "compute_rig_relatives", settings.computeRigRelatives);
  // Independent alignment matters only when rig relatives are computed at all. SETUP finds out
  // whether it is needed and then calls setSettings again, which is how its finding reaches this
  // choice.
  m_rigAlignmentType = !computeRigRelatives        ? RigAlignmentType::NO_RIG_ALIGNMENT
                       : m_independentRigAlignment ? RigAlignmentType::ALIGN_RIGS_INDEPENDENTLY
                                                   : RigAlignmentType::ALIGN_RIGS;
  // The weights depend on the alignment type, so they are worked out after it.
  m_bundleStepWeights = cumulativeBundleStepWeights(m_rigAlignmentType, settings.workflow);
}

Settings Pipeline::getSettings() const {
  std::lock_guard<std::mutex> lock(m_settingsMutex);
  return m_settings;
}

PipelineEvent Pipeline::executeState() {
  const PipelineState state = m_state;
  // m_lastExecutedState begins as ERROR, so the first START counts as new. A state that repeats,
  // such as WAIT_FOR_IMAGES, is announced only on its first call in a row.
  const bool isNew = state != m_lastExecutedState;
  m_lastExecutedState = state;
  const std::string name = pipelineStateToString(state);
  if (isNew) {
    QUARN_LOG(log::LogLevel::NOTICE) << "--- Executing state: " << name;
    log::flush();
  }
  // Repeated calls of one state add up under its name; waiting is not worth a
  // log line each time.
  const bool logDuration =
      isNew && state != PipelineState::START && state != PipelineState::WAIT_FOR_IMAGES;
  // The step is held in a named local so that it lives until the state's work is done and this
  // method returns.
  const auto step = m_stateTimes.newStep(name, logDuration);
  const PipelineEvent event = executeStateWork(state);
  // The table is only consulted here to see where the event leads; m_state changes when the caller
  // applies the transition. An event without a row simply reports nothing.
  const auto row = m_transitions.find({state, event});
  if (row != m_transitions.end() && row->second == PipelineState::END) reportUnreadKeys();
  return event;
}

// The switch has no default, so that compilers can warn about a state nobody handles. The lines
// after it are reached only by a value that matches no case.
PipelineEvent Pipeline::executeStateWork(PipelineState state) {
  switch (state) {
    case PipelineState::START:
    case PipelineState::END:
      return PipelineEvent::CONTINUE;
    case PipelineState::SETUP:
      return executeSetup();
    case PipelineState::BUILD_GRAPH:
      return executeBuildGraph();
    case PipelineState::WAIT_FOR_IMAGES:
      return executeWaitForImages();
    case PipelineState::BUNDLE_ADJUSTMENT:
      return executeBundleAdjustment();
    // This state fails through its event, whereas the two below throw and so leave the run without
    // any event.
    case PipelineState::ACCURATE_CALIBRATION:
      QUARN_LOG(log::LogLevel::CRITICAL) << "Accurate pipeline was not enabled during compilation";
      return PipelineEvent::FAILURE;
    case PipelineState::DENSIFICATION:
      throw ComponentUnavailableError(
          "Cannot run densification if the accurate pipeline is not enabled!");
    case PipelineState::DSM:
      throw ComponentUnavailableError("Cannot create DSM if the accurate pipeline is not enabled!");
    case PipelineState::STITCH:
      return executeStitch();
    case PipelineState::ERROR:
      // REPEAT instead of CONTINUE, since an error is not left by going on.
      return PipelineEvent::REPEAT;
  }
  log::flush();
  return PipelineEvent::FAILURE;
}

void Pipeline::reportUnreadKeys() {
  if (m_unreadKeysReported) return;
  // Set before the keys are looked at, so the check happens once even when it finds nothing.
  m_unreadKeysReported = true;
  const auto unread = m_givenConfig.unreadKeys();
  if (unread.empty()) return;
  std::string names;
  for (const auto& [section, key] : unread) {
    // Builds a list such as "[dsm] a, [radiometry] b"; only the first entry goes without the
    // separating comma.
    names += (names.empty() ? "[" : ", [") + section + "] " + key;
  }
  QUARN_LOG(log::LogLevel::WARNING)
      << "Configuration keys this run did not read (misspelt, or not used by this workflow): "
      << names;
}

// Prepares the builder and the settings from what the scan found. The rig alignment flag must be
// known before setSettings runs, and the radiometric correction comes after it because it uses the
// weather condition that results.
PipelineEvent Pipeline::executeSetup() {
  Settings settings = getSettings();
  m_graphBuilder->setProjectedCoordinateSystem(
      m_config.getAsString(kSection, "cs", settings.projectedCoordinateSystem));

  const DatasetReport report = m_graphBuilder->getDatasetReport();
  QUARN_LOG(log::LogLevel::NOTICE) << "Dataset report:\n" << datasetReportToStr(report, false);
  QUARN_LOG(log::LogLevel::NOTICE) << imageUseToStr(m_graphBuilder->getImageUse());
  // Assigned and not merely raised, so a flag left from an earlier SETUP does not survive; the
  // loop below can then still force it.
  m_independentRigAlignment = report.independentRigAlignmentNeeded;
  for (const DatasetReport::Camera& camera : report.cameras) {
    if (camera.description.name != kIndependentlyAlignedModel) continue;
    QUARN_LOG(log::LogLevel::NOTICE) << "forcing independent rig alignment for M3M";
    m_independentRigAlignment = true;
    m_config.addValue("independent_rig_alignment", "force", "1");
    // One matching camera decides for the whole dataset.
    break;
  }

  // Without the stitching core the stitching keys have nobody to read them;
  // STITCH applies them again in any case.
  if (m_components.stitching) {
    // These two are needed for the call only and are dropped afterwards. What parseConfig changes
    // in settings.stitching reaches m_settings through the setSettings call below.
    ColorBalanceParameters colorBalance;
    BlenderParameters blender;
    m_components.stitching->parseConfig(m_config, settings.stitching, colorBalance, blender);
  }
  setSettings(settings);

  m_useReflectanceTargets =
      report.radiometry.reflectanceTargetDetection == ReflectanceTargetDetection::ALL_CAMERAS;
  const std::string type = m_config.getAsString("radiometry", "type", std::string());
  if (!type.empty()) {
    // A correction type that the builder rejects does not end the run: a warning is logged, and no
    // recomputation from the weather takes its place.
    try {
      m_graphBuilder->overrideRadiometricCorrectionTypes(type);
    } catch (const std::exception& error) {
      QUARN_LOG(log::LogLevel::WARNING)
          << "Unable to override correction type to " << type << ": " << error.what();
    }
  } else {
    // The settings are fetched again because setSettings may have overridden the weather condition
    // in m_settings, which the local copy does not show.
    m_graphBuilder->recomputeRadiometricCorrectionTypes(
        getSettings().radiometricCorrection.weatherCondition);
  }
  return PipelineEvent::CONTINUE;
}

// processAll reports through onChunkProcessed, where full chunks are adjusted while the graph
// grows.
PipelineEvent Pipeline::executeBuildGraph() {
  m_graphBuilder->processAll(
      [this](ProcessChunkStatus status) { return onChunkProcessed(status); });
  // With a chunk size of 8 and 20 captures, two chunks are adjusted on the way and the final call
  // takes the remaining 4. When captures had to be left out, graph building is already over for
  // this state, either built again with its adjustment or stopped, so the final call is skipped.
  if (!leaveOutCapturesNotLoaded()) bundleAdjustmentImageChunk(true);
  return PipelineEvent::CONTINUE;
}

// The return value tells the builder whether to go on; only a progress callback that answers false
// stops it. Statuses other than the two tested here neither adjust nor report.
bool Pipeline::onChunkProcessed(ProcessChunkStatus status) {
  // Between chunks the caller is asked as well, so that a stop need not wait for a chunk.
  if (status != ProcessChunkStatus::CHUNK_PROCESSED &&
      status != ProcessChunkStatus::STILL_WORKING) {
    return true;
  }
  // The adjustment runs before progress is reported, so a stop asked for now takes effect after
  // this chunk has been adjusted.
  if (status == ProcessChunkStatus::CHUNK_PROCESSED) bundleAdjustmentImageChunk(false);
  if (!m_progressCallback) return true;
  // With no captures queued there is no ratio to ask for, and progress counts as 0.
  const float progress =
      m_graphBuilder->getMaxNumCaptures() != 0 ? m_graphBuilder->getProcessedRatio() : 0.0f;
  return m_progressCallback(progress);
}

// The order of the checks sets the priority. Queued work comes first, so images added late are
// processed even when waiting is switched off; only then does the wait flag decide between another
// round and finishing.
PipelineEvent Pipeline::executeWaitForImages() {
  // The answer is ignored here, as this state has no long work to stop.
  if (m_progressCallback) m_progressCallback(1.0f);
  if (m_graphBuilder->hasSomethingToProcess()) return PipelineEvent::CONTINUE;
  if (m_waitForImages) {
    // The pause keeps the repeated calls from using a whole processor, and returning after each
    // one gives the caller a chance to cancel.
    std::this_thread::sleep_for(kWaitForImagesPause);
    return PipelineEvent::REPEAT;
  }
  if (m_graphBuilder->numImagesProcessed() == 0) {
    QUARN_LOG(log::LogLevel::ERROR) << "No image could be processed";
    return PipelineEvent::FAILURE;
  }
  // The images are all in: what matching leaves apart is known now, before
  // the adjustments that take long.
  leaveOutCapturesNotConnected();
  return PipelineEvent::FINISH;
}

// The returned copy shares ownership, so the builder stays alive for the calling thread even if
// the state's thread replaces it meanwhile. The mutex is held only for the copy.
std::shared_ptr<GraphBuilderInterface> Pipeline::graphBuilder() const {
  std::lock_guard<std::mutex> lock(m_intakeMutex);
  return m_graphBuilder;
}

// The paths are recorded as well as passed on, because a builder made later is given this list
// again. The lock ends before the builder is called: graphBuilder takes the same mutex, and a long
// scan would otherwise block other threads.
void Pipeline::addImagePaths(const std::vector<std::string>& paths,
                             const std::function<bool(float)>& progress) {
  {
    std::lock_guard<std::mutex> lock(m_intakeMutex);
    m_imagePaths.insert(m_imagePaths.end(), paths.begin(), paths.end());
  }
  graphBuilder()->addImagePaths(paths, progress);
}

void Pipeline::removeImagePaths(const std::vector<std::string>& paths) {
  {
    std::lock_guard<std::mutex> lock(m_intakeMutex);
    const std::set<std::string> removed(paths.begin(), paths.end());
    // Drops every occurrence of a removed path, including repeated ones, and keeps the others in
    // the order they were given. From a, b, a, c with a removed, b, c remains.
    m_imagePaths.erase(std::remove_if(m_imagePaths.begin(), m_imagePaths.end(),
                                      [&removed](const std::string& path) {
                                        return removed.count(path) > 0;
                                      }),
                       m_imagePaths.end());
  }
  graphBuilder()->removeImagePaths(paths);
}

DatasetReport Pipeline::getDatasetReport() const { return graphBuilder()->getDatasetReport(); }

ImageUse Pipeline::getImageUse() const { return graphBuilder()->getImageUse(); }

void Pipeline::setWaitForImages(bool wait) { m_waitForImages = wait; }

void Pipeline::setWriteTimeReport(bool write) { m_writeTimeReport = write; }

std::string Pipeline::getStitchedImagePath() const { return m_stitchedImagePath; }

std::string Pipeline::getElevationImagePath() const { return m_elevationImagePath; }

float Pipeline::getGraphBuilderProgressPercentage() const {
  // Fetched once, so that both questions go to the same builder even if it is replaced in between.
  const std::shared_ptr<GraphBuilderInterface> builder = graphBuilder();
  if (builder->getMaxNumCaptures() == 0) return 0.0f;
  return builder->getProcessedRatio();
}

bool Pipeline::checkSerializeToBinary(const std::string&) const { return false; }

bool Pipeline::checkDeserializeFromBinary() { return false; }

// Storing the callback and installing it happen under one lock, so a replacement of the builder
// cannot slip in between and leave the new one with the old callback.
void Pipeline::setProcessedCallback(const ProcessedCallback& callback) {
  std::lock_guard<std::mutex> lock(m_intakeMutex);
  m_processedCallback = callback;
  m_graphBuilder->setProcessedCallback(callback);
}

void Pipeline::setProjectionCallback(const ProjectionCallback& callback) {
  std::lock_guard<std::mutex> lock(m_intakeMutex);
  m_projectionCallback = callback;
  m_graphBuilder->setProjectionCallback(callback);
}

void Pipeline::setProgressCallback(const utils::Progress& callback) {
  m_progressCallback = callback;
}

void Pipeline::setTilesCallback(const TilesCallback& callback) { m_tilesCallback = callback; }

const graph::CameraGraph& Pipeline::getGraph() const { return results().graph; }
graph::CameraGraph& Pipeline::getGraph() { return results().graph; }
const surface::GroundMesh& Pipeline::getMesh() const { return results().mesh; }
surface::GroundMesh& Pipeline::getMesh() { return results().mesh; }

std::uint64_t Pipeline::numImagesProcessed() const { return graphBuilder()->numImagesProcessed(); }

CameraMap::const_iterator Pipeline::imageBegin() const { return results().cameras.begin(); }
CameraMap::const_iterator Pipeline::imageEnd() const { return results().cameras.end(); }

const geocamera::GeolocatedCamera* Pipeline::getImage(std::uint64_t id) const {
  return m_graphBuilder->getImage(id);
}

// The state is checked before results() is touched, so a run still in progress gives an empty
// mesh.
TriangleMesh Pipeline::getTriangleMesh() const {
  if (m_state != PipelineState::END) return {};
  return pipeline::getTriangleMesh(results());
}

AllExternals Pipeline::getAllExternals() const {
  if (m_state != PipelineState::END) return {};
  return pipeline::getAllExternals(results());
}

std::vector<ImageInternals> Pipeline::getAllInternals() const {
  return pipeline::getAllInternals(results());
}

AllMatches Pipeline::getAllMatches() const { return pipeline::getAllMatches(results()); }

geometry::GeometryGroup<coordinates::LatLng> Pipeline::getImageCentersGeometry() const {
  return m_graphBuilder->imageCentersToGeometry();
}

geometry::GeometryGroup<coordinates::LatLng> Pipeline::getBundleReportGeometry() const {
  return pipeline::getBundleReportGeometry(results(), m_processReport.bundleReport);
}

void Pipeline::updateProjections(const Eigen::Vector4d& plane, const std::vector<bool>& skip) {
  results().plane = normalizedPlane(plane);
  m_graphBuilder->updateProjections(skip);
}

// Both lookups and the null check come before the first write, so an unknown id leaves the graph
// and the camera map as they were and in agreement with each other.
void Pipeline::disableImage(std::uint64_t id) {
  auto& node = results().graph.nodes().at(id);
  const auto& camera = results().cameras.at(id);
  if (!camera) throw std::out_of_range("No camera with id " + std::to_string(id));
  node.payload.enabled = false;
  camera->setDisabled();
}

ProcessReport Pipeline::getProcessReport() const { return m_processReport; }

std::vector<std::pair<std::string, double>> Pipeline::getStateExecutionTimes() const {
  return m_stateTimes.getDurationForAllKeys();
}

// Collects what makeMetricsText needs from the results, the processed dataset report and the state
// times. It changes nothing in the pipeline, so it can also describe a run that failed.
void Pipeline::writeJsonReport(const std::string& path, const std::string& version,
                               const std::string& error) const {
  const GraphBuilderReturn& bundle = results();
  MetricsInputs inputs;
  inputs.version = version;
  inputs.error = error;
  // A calibration run promises no orthomosaic.
  inputs.succeeded =
      m_state == PipelineState::END &&
      (!m_stitchedImagePath.empty() || getSettings().workflow == WorkflowType::CALIBRATION_ONLY);
  const DatasetReport processed = m_graphBuilder->getProcessedDatasetReport();
  if (!processed.cameras.empty()) inputs.firstCamera = processed.cameras.front();
  // Each capture adds the pixels of every camera in its rig: 10 captures of 5 bands at 1280 by 960
  // give 61440000.
  for (const auto& [id, camera] : bundle.cameras) {
    if (!camera) continue;
    // Checked inside the loop, so a run without captures can still write its metrics when there is
    // no rig manager.
    if (!bundle.rigManager) throw std::logic_error("Captures exist without a rig manager");
    for (const rig::RigCamera& rigCamera :
         bundle.rigManager->getRig(camera->rigId()).getRigCameras()) {
      // Both factors are widened first so that the product is formed in 64 bits.
      inputs.processedPixels += static_cast<std::uint64_t>(rigCamera.dimensions.numRows()) *
                                static_cast<std::uint64_t>(rigCamera.dimensions.numCols());
    }
  }
  if (bundle.projectedCoordinates) {
    inputs.outputCoordinateSystem = bundle.projectedCoordinates->getName();
  }
  if (m_writeTimeReport) inputs.stateTimesMs = getStateExecutionTimes();

  // The text is complete before the file is touched, so an error while making it leaves an
  // existing file alone.
  if (!writeFileReplacing(path, makeMetricsText(m_processReport, inputs))) {
    QUARN_LOG(log::LogLevel::WARNING) << "Could not create metrics file: " << path;
  }
}

std::string Pipeline::outputFolder() const {
  return utils::getDirname(getSettings().stitching.orthomosaicPath, '/');
}

// The task completes the message, so "adjust the graph" reads as "Cannot adjust the graph: ...".
// The component is looked up on each use, which lets a pipeline without it run until a state needs
// it.
GraphAdjustment& Pipeline::graphAdjustment(const std::string& task) const {
  if (!m_components.graphAdjustment) {
    throw ComponentUnavailableError("Cannot " + task +
                                    ": bundle adjustment is not available in this build");
  }
  return *m_components.graphAdjustment;
}

StitchingCore& Pipeline::stitching(const std::string& task) const {
  if (!m_components.stitching) {
    throw ComponentUnavailableError("Cannot " + task +
                                    ": the stitching core is not available in this build");
  }
  return *m_components.stitching;
}

// Takes no task because composing the orthomosaic is the one purpose its message names.
ImageComposition& Pipeline::composition() const {
  if (!m_components.composition) {
    throw ComponentUnavailableError(
        "Cannot compose the orthomosaic: orthomosaic composition is not available in this build");
  }
  return *m_components.composition;
}

}  // namespace quarn::pipeline
