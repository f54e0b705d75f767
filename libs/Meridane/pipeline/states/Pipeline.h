#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "Common/utils/Config.h"
#include "Common/utils/Progress.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/pipeline/calibration/BundleProgress.h"
#include "Meridane/pipeline/states/Exports.h"
#include "Meridane/pipeline/states/PipelineComponents.h"
#include "Meridane/pipeline/states/PipelineOptions.h"
#include "Meridane/pipeline/states/PipelineState.h"
#include "Meridane/pipeline/states/ProcessReport.h"
#include "Meridane/pipeline/states/Settings.h"

namespace quarn::pipeline {

// One processing run, from scanned images to the orthomosaic, as a state
// machine that its caller steps:
//
//   pipeline.setSettings(settings);                 // callbacks installed before
//   while (true) {
//     { lock; event = pipeline.executeState();      // may throw: the run has failed
//       pipeline.applyTransition(event); }
//     if (state is END or ERROR, or the caller cancelled) break;
//   }
//
// The run has succeeded when it ends in END with an orthomosaic (or, for the
// calibration_only workflow, in END). A progress answer of false asks the
// running stage to stop; the caller then ends its loop.
//
// Thread safety: executeState, the transition, setSettings, the result
// getters, the exports and the editing operations belong to one thread at a
// time (the caller's pipeline mutex). getSettings, the two flags, the
// processed and projection callback setters, the image intake and the
// graph-building counters may be used from any thread while a state runs.
// Callbacks run on the thread that runs the state, except the tiles
// callback, which the composition calls from its own threads.
class Pipeline : public StateMachine<PipelineState, PipelineEvent> {
 public:
  using ProcessedCallback = GraphBuilderInterface::ProcessedCallback;
  using ProjectionCallback = GraphBuilderInterface::ProjectionCallback;

  // With the libraries of this build (defaultPipelineComponents()).
  Pipeline(const Settings& settings, const config::Config& config,
           const std::string& userCameraXml);
  // Throws std::invalid_argument when the settings or the configured sizes are
  // unusable, CameraDatabaseFileError when the configured camera database
  // file cannot be read.
  Pipeline(const Settings& settings, const config::Config& config, const std::string& userCameraXml,
           PipelineComponents components);
  // Stops graph building; never throws.
  ~Pipeline() override;

  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  // Runs the current state once and returns its event. A state whose value is
  // not a state gives FAILURE. Throws what the state's work throws; the state
  // is then left as it was and the run has failed. When the event leads to
  // END, the configuration keys nothing has read are logged (one WARNING, the
  // first time only).
  PipelineEvent executeState() override;

  // Replaces the settings, lets the configuration override some of them and
  // rewrites the workflow's transition rows. Throws std::invalid_argument,
  // with nothing changed, for settings that fail Settings::check.
  void setSettings(const Settings& settings);
  Settings getSettings() const;

  // --- intake, flags and paths
  void addImagePaths(const std::vector<std::string>& paths,
                     const std::function<bool(float)>& progress);
  void removeImagePaths(const std::vector<std::string>& paths);
  DatasetReport getDatasetReport() const;
  // What the run will use of the images added so far and what it leaves out,
  // by reason; SETUP logs it.
  ImageUse getImageUse() const;
  // While set, WAIT_FOR_IMAGES waits for more images instead of finishing.
  void setWaitForImages(bool wait);
  // Whether the metrics file lists the time spent per state.
  void setWriteTimeReport(bool write);
  // Empty until STITCH has written them.
  std::string getStitchedImagePath() const;
  std::string getElevationImagePath() const;
  // Processed share of the queued captures, 0 to 1; 0 when none is queued.
  float getGraphBuilderProgressPercentage() const;
  // A pipeline cannot be saved or restored: both answer false.
  bool checkSerializeToBinary(const std::string& path) const;
  bool checkDeserializeFromBinary();

  // --- callbacks (each setter stores a copy)
  // Once per capture newly added to the camera graph, with its thumbnail,
  // valid during the call.
  void setProcessedCallback(const ProcessedCallback& callback);
  // Whenever an image's ground projection is recomputed.
  void setProjectionCallback(const ProjectionCallback& callback);
  // Fraction of the current state's work; false asks the stage to stop. Only
  // while no state runs.
  void setProgressCallback(const utils::Progress& callback);
  // Finished mosaic tiles, from the composition's threads. Only while no state
  // runs.
  void setTilesCallback(const TilesCallback& callback);

  // --- results
  const graph::CameraGraph& getGraph() const;
  graph::CameraGraph& getGraph();
  const surface::GroundMesh& getMesh() const;
  surface::GroundMesh& getMesh();
  std::uint64_t numImagesProcessed() const;
  CameraMap::const_iterator imageBegin() const;
  CameraMap::const_iterator imageEnd() const;
  const geocamera::GeolocatedCamera* getImage(std::uint64_t id) const;
  // Mesh and poses exist only once the run has ended (END); empty before.
  TriangleMesh getTriangleMesh() const;
  AllExternals getAllExternals() const;
  std::vector<ImageInternals> getAllInternals() const;
  AllMatches getAllMatches() const;
  geometry::GeometryGroup<coordinates::LatLng> getImageCentersGeometry() const;
  geometry::GeometryGroup<coordinates::LatLng> getBundleReportGeometry() const;
  // The graphs the rigs are aligned on. Throws ComponentUnavailableError
  // without rig alignment.
  geometry::GeometryGroup<coordinates::LatLng> getRigAlignmentGeometry();

  // --- editing
  // Stores the plane (its normal made unit length) and re-projects every image
  // except index i where skip[i] is set.
  void updateProjections(const Eigen::Vector4d& plane, const std::vector<bool>& skip);
  // Disables the capture in the graph and in the camera map. Throws
  // std::out_of_range, with nothing changed, when either does not hold it.
  void disableImage(std::uint64_t id);

  // --- reports
  ProcessReport getProcessReport() const;
  // Per state name, in the order first timed: accumulated milliseconds.
  std::vector<std::pair<std::string, double>> getStateExecutionTimes() const;
  // Writes the JSON metrics file, replacing the file at `path` only once the
  // new one is complete: when it cannot be written, a WARNING says so and the
  // old file stays. `error` is the text of an exception that ended the run.
  // Throws MetricsReportError, with nothing written, for a text that is not
  // valid UTF-8.
  void writeJsonReport(const std::string& path, const std::string& version,
                       const std::string& error) const;

  // --- calibration stage, on the result bundle
  // Adjusts the captures queued since the last call, in chunks of
  // "bundle_update" captures (with `final`, also the last, shorter chunk).
  void bundleAdjustmentImageChunk(bool final);
  // One chunk of that adjustment: the captures `ids` with the edges they
  // brought.
  void adjustImageChunk(const std::vector<std::uint64_t>& ids,
                        const std::vector<std::uint64_t>& edges);
  // Applies the 1.6 growth rule (see isGlobalUpdateDue) to this pipeline.
  bool isGlobalUpdateStep(std::uint64_t numImages);
  void doBundleAdjustmentGlobal(graph::CameraGraph& graph, surface::Plane& plane,
                                const std::set<std::uint64_t>& newNodes, std::uint64_t numEdges,
                                std::uint64_t numImages);
  void doBundleAdjustmentLocal(graph::CameraGraph& graph, const surface::Plane& plane,
                               const std::set<std::uint64_t>& newNodes,
                               const std::vector<std::uint64_t>& newEdges, std::uint64_t numEdges,
                               std::uint64_t numImages);
  // Both cameras and ground plane; false when the adjustment failed.
  bool bundleAdjustmentFull();
  // On a ground mesh refined from the matches, then the camera quality check.
  bool bundleAdjustMesh();
  bool shouldAlignRig() const;
  RigAlignmentType rigAlignmentType() const { return m_rigAlignmentType; }
  std::pair<float, float> getProgressBounds(BundleProgressSteps step) const;

 private:
  PipelineEvent executeSetup();
  PipelineEvent executeBuildGraph();
  PipelineEvent executeWaitForImages();
  PipelineEvent executeBundleAdjustment();
  PipelineEvent executeStitch();
  // STITCH's work but for the captures that the composition cannot read.
  PipelineEvent composeOrthomosaic();
  PipelineEvent executeStateWork(PipelineState state);
  void reportUnreadKeys();

  bool onChunkProcessed(ProcessChunkStatus status);
  void writeDebugGraph(const std::string& fileName) const;
  // The folder of the orthomosaic, which also receives the debug files.
  std::string outputFolder() const;
  void alignRigs(utils::MultiStopwatchLogger& timer);
  // Matching may leave captures, or groups of them, joined to none of the
  // largest group: their positions would rest on GPS alone. Their files go
  // into the process report, and the graph is built again from the other
  // files, so that the run goes on as if they had not been given; a capture
  // of the reflectance panel is only disabled. Repeated until every capture
  // left is joined.
  void leaveOutCapturesNotConnected();
  // The checks after the mesh adjustment may disable cameras of `judged`, the
  // cameras it adjusted, which shaped it all the same: their files go into
  // the process report, the graph is built again from the other files and the
  // captures it leaves apart are left out, so that the adjustment can run
  // again as if they had not been given; a capture of the reflectance panel
  // is only disabled. True when the graph was built again.
  bool leaveOutCapturesFailingChecks(const std::set<std::uint64_t>& judged);
  // Graph building may find captures it cannot load though the scan read
  // them (their files cut or changed since): their nodes would stay without
  // cameras among the others. Their files go into the process report with
  // why, and the graph is built again from the other files, as if they had
  // not been given. True when graph building is over for this state: built
  // again, or stopped on the way.
  bool leaveOutCapturesNotLoaded();
  // The composition may find captures whose files it can no longer read
  // (cut or changed since graph building loaded them). Their files go into
  // the process report with why, the graph is built again from the other
  // files and adjusted again, so that STITCH can compose again (REPEAT) as if
  // they had not been given; FAILURE when the adjustment fails or a stop is
  // asked for.
  PipelineEvent leaveOutCapturesNotRead(const std::vector<std::string>& files);
  // Every file left out so far, those matching left apart first, those that
  // could not be loaded last.
  std::vector<std::string> filesLeftOut() const;
  // The graph built anew by a fresh builder from the image paths given, less
  // `files`: scan, SETUP's work on the builder and graph building with the
  // adjustment while it grows.
  void buildGraphAgainWithout(const std::vector<std::string>& files);
  // The builder, for the calls that other threads may make while a state
  // runs: the state's thread may replace it meanwhile.
  std::shared_ptr<GraphBuilderInterface> graphBuilder() const;
  void disableObliqueCameras();
  // The lens terms the adjustment calibrated, given to their captures' lenses, once.
  void applyCalibratedLenses();
  void storeAdjustedValues();
  // The components, or ComponentUnavailableError saying which task cannot
  // be done without them.
  GraphAdjustment& graphAdjustment(const std::string& task) const;
  StitchingCore& stitching(const std::string& task) const;
  ImageComposition& composition() const;
  GraphAdjustment::PlaneCallback updateProjectionCallback();
  GraphBuilderReturn& results() { return m_graphBuilder->getResults(); }
  const GraphBuilderReturn& results() const { return m_graphBuilder->getResults(); }

  config::Config m_config;
  // As the caller gave it, without the values the run adds: the keys whose
  // reading is checked at the end.
  const config::Config m_givenConfig;
  Settings m_settings;
  mutable std::mutex m_settingsMutex;
  PipelineComponents m_components;
  std::uint64_t m_maxThreads = 1;  // "max_threads" within the process's processors
  std::uint64_t m_bundleUpdate = 8;
  GraphBuilderOptions m_graphBuilderOptions;
  // Written by the state's thread only, under m_intakeMutex; that thread
  // reads it without the lock.
  std::shared_ptr<GraphBuilderInterface> m_graphBuilder;
  // Guards m_graphBuilder's replacement and what a new builder is given
  // again: the paths added and not removed, in the order given, and the
  // callbacks.
  mutable std::mutex m_intakeMutex;
  std::vector<std::string> m_imagePaths;
  ProcessedCallback m_processedCallback;
  ProjectionCallback m_projectionCallback;
  std::unique_ptr<std::vector<Eigen::Vector2<std::int64_t>>> m_tiles;
  std::string m_stitchedImagePath;
  std::string m_elevationImagePath;
  utils::MultiStopwatchLogger m_stateTimes{"Pipeline", true};
  std::atomic<bool> m_waitForImages{false};
  std::atomic<bool> m_writeTimeReport{false};
  std::uint64_t m_lastGlobalUpdateStep = 0;
  utils::Progress m_progressCallback = [](float) { return true; };
  TilesCallback m_tilesCallback;
  PipelineState m_lastExecutedState = PipelineState::ERROR;
  ProcessReport m_processReport;
  bool m_useReflectanceTargets = false;
  bool m_independentRigAlignment = false;
  bool m_unreadKeysReported = false;
  RigAlignmentType m_rigAlignmentType = RigAlignmentType::NO_RIG_ALIGNMENT;
  BundleStepWeights m_bundleStepWeights;
};

// Whether the text parses as a camera database document; never throws.
bool isValidCameraXML(const std::string& xml);

}  // namespace quarn::pipeline
