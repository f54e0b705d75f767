// The calibration work of the pipeline: incremental adjustment while the
// graph grows, the full plane and mesh adjustments, the camera checks and rig
// alignment of the BUNDLE_ADJUSTMENT state.

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <set>
#include <sstream>

#include "Common/geometryio/ShapeFileWrapper.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Common/utils/PathUtils.h"
#include "Meridane/graph/Cameras3dFile.h"
#include "Meridane/pipeline/graphBuilding/FrameField.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/states/SceneOperations.h"

namespace quarn::pipeline {

namespace {

const char* const kSection = "pipeline";
const char* const kMeshSection = "mesh_bundle";

constexpr double kMaxCameraAngleRad = 0.6981317007977318;  // 40 degrees
constexpr double kLargestDouble = std::numeric_limits<double>::max();
// A camera whose viewing direction makes more than 45 degrees with the
// downward normal looks at the horizon more than at the ground.
constexpr double kObliqueAxisLimit = -0.7071067811865476;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr std::uint64_t kMaxRefinementSteps = 255;
// Weight of the prior that keeps the cameras of narrow frames looking straight down, per radian:
// a deviation of a tenth of a degree as costly as a pixel's error. Over a narrow field a camera's
// shift looks like its tilt: one camera held a little off its tilt costs the map little (its
// position takes the rest up), but cameras turning outward or inward together make the ground
// larger and deeper, or smaller and higher, than the GPS layout, and only the frames' slight
// perspective tells that apart. At a degree weighing as a pixel the measurements outweighed the
// prior: a thermal flight over relief whose GPS layout is 3 % large came out with its cameras
// turned outward by up to 0.7 degrees, 1 % large and 1.2 m deep.
constexpr double kNarrowFrameNadirPrior = 572.9577951308232;

// Every enabled camera is a single frame of a narrow field, or with `narrow` false of a wide
// one.
bool allSingleFrames(const GraphBuilderReturn& bundle, bool narrow) {
  bool any = false;
  const auto& nodes = bundle.graph.nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (!nodes[i].payload.enabled) continue;
    const auto camera = bundle.cameras.find(i);
    if (camera == bundle.cameras.end() || camera->second->numGeometries() != 1 ||
        isNarrowFrame(camera->second->getGeometries().front()) != narrow) {
      return false;
    }
    any = true;
  }
  return any;
}

RelativeRotationParameters relativeRotationParameters() {
  RelativeRotationParameters parameters;
  parameters.first.type = "huber";
  parameters.first.loss = 1.6;
  parameters.first.HThreshold = 1e6;
  parameters.first.prior = 1.0;
  parameters.first.tolerance = 1e-4;
  parameters.first.maxIter = 100;
  parameters.first.resetRotations = false;
  parameters.second.type = "cauchy";
  parameters.second.loss = 0.1;
  parameters.second.HThreshold = 1.0;
  parameters.second.prior = 0.1;
  parameters.second.tolerance = 1e-8;
  parameters.second.maxIter = 1000;
  return parameters;
}

OptimizeOnPlaneParameters localPlaneParameters() {
  OptimizeOnPlaneParameters parameters;
  parameters.leadingValue = 20.0;
  parameters.functionTolerance = 1e-12;
  parameters.maxIterations = 100;
  return parameters;
}

// The refinement's steps are an 8-bit count: larger counts keep the default,
// as a value that does not convert does.
std::uint64_t refinementSteps(const config::Config& config) {
  const std::uint64_t fallback = RefineMeshOnGraphParameters().maxSteps;
  const auto steps = config.getAs<unsigned long>(kMeshSection, "max_steps", fallback);
  if (steps <= kMaxRefinementSteps) return steps;
  QUARN_LOG(log::LogLevel::WARNING)
      << "Cannot use section:[" << kMeshSection << "], key:[max_steps], value:[" << steps
      << "]: at most " << kMaxRefinementSteps << " steps. Default [" << fallback
      << "] used instead.";
  return fallback;
}

Eigen::Vector4d toVector(const surface::Plane& plane) {
  return {plane.nx, plane.ny, plane.nz, plane.d};
}

// The radial terms k1, k2 that adjustment calibrated for a capture's single camera, whose
// lens had no distortion.
void applyLensCorrection(const graph::LensCorrection& correction,
                         geocamera::GeolocatedCamera& camera) {
  std::vector<geocamera::RigGeometry> geometries = camera.getGeometries();
  if (geometries.size() != 1) {
    throw std::logic_error("A lens was calibrated for a capture of " +
                           std::to_string(geometries.size()) + " cameras");
  }
  cameralens::CameraParameters<double>& lens = geometries.front().lensParameters;
  lens.radial[2] = correction.radial.x();
  lens.radial[4] = correction.radial.y();
  lens.tangential << correction.decentring.x(), correction.decentring.y();
  lens.focal *= 1.0 + correction.focalChange;
  lens.principalPoint += lens.focal * correction.centreOffset;
  camera.setRigGeometries(geometries, camera.rows(), camera.cols());
}

std::string describePlane(const surface::Plane& plane) {
  std::ostringstream text;
  text << "normal [" << plane.nx << " " << plane.ny << " " << plane.nz << "] and distance "
       << plane.d;
  return text.str();
}

}  // namespace

bool Pipeline::isGlobalUpdateStep(std::uint64_t numImages) {
  return isGlobalUpdateDue(numImages, m_lastGlobalUpdateStep);
}

std::pair<float, float> Pipeline::getProgressBounds(BundleProgressSteps step) const {
  return progressBounds(m_bundleStepWeights, step);
}

bool Pipeline::shouldAlignRig() const {
  return m_config.getAs<bool>(kSection, "compute_rig_relatives", getSettings().computeRigRelatives);
}

GraphAdjustment::PlaneCallback Pipeline::updateProjectionCallback() {
  return [this](std::uint64_t id, const surface::Plane& plane) {
    m_graphBuilder->updateImageProjection(id, plane);
  };
}

void Pipeline::bundleAdjustmentImageChunk(bool final) {
  if (m_graphBuilder->numImagesProcessed() < 3) return;
  GraphBuilderReturn& bundle = results();
  std::deque<PendingGraphUpdate>& queue = bundle.pendingUpdates;
  while (queue.size() >= m_bundleUpdate || (final && !queue.empty())) {
    const std::size_t count = std::min<std::size_t>(queue.size(), m_bundleUpdate);
    std::vector<std::uint64_t> ids;
    std::vector<std::uint64_t> edges;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint64_t id = queue.front().nodeId;
      ids.push_back(id);
      edges.insert(edges.end(), queue.front().edgeIds.begin(), queue.front().edgeIds.end());
      queue.pop_front();
    }
    adjustImageChunk(ids, edges);
  }
  log::flush();
}

void Pipeline::adjustImageChunk(const std::vector<std::uint64_t>& ids,
                                const std::vector<std::uint64_t>& edges) {
  if (edges.empty()) return;
  GraphBuilderReturn& bundle = results();
  const std::uint64_t numImages = *std::max_element(ids.begin(), ids.end()) + 1;
  const std::uint64_t numEdges = *std::max_element(edges.begin(), edges.end()) + 1;
  std::set<std::uint64_t> newNodes;
  for (const std::uint64_t id : ids) {
    if (bundle.graph.nodes().at(id).edges.empty()) {
      QUARN_LOG(log::LogLevel::NOTICE) << "Camera " << id << " has no edges";
    } else {
      newNodes.insert(id);
    }
  }
  if (isGlobalUpdateStep(numImages)) {
    doBundleAdjustmentGlobal(bundle.graph, bundle.plane, newNodes, numEdges, numImages);
  } else {
    doBundleAdjustmentLocal(bundle.graph, bundle.plane, newNodes, edges, numEdges, numImages);
  }
}

void Pipeline::doBundleAdjustmentGlobal(graph::CameraGraph& graph, surface::Plane& plane,
                                        const std::set<std::uint64_t>& newNodes,
                                        std::uint64_t numEdges, std::uint64_t numImages) {
  GraphAdjustment& adjustment = graphAdjustment("update the ground plane");
  QUARN_LOG(log::LogLevel::INFO) << "Updating ground plane for image projections with " << numImages
                                 << " images";
  if (!adjustment.estimateGroundPlane(graph, numEdges, plane)) {
    plane = adjustment.computeMedianGroundPlaneApproximation(graph, numEdges);
  }
  adjustment.limitAngles(graph, numImages, plane.normal(), kMaxCameraAngleRad);
  adjustment.optimizeGraphRelativeRotation(newNodes, graph, numEdges, relativeRotationParameters());
  for (const std::uint64_t id : newNodes) m_graphBuilder->updateImageProjection(id, plane);

  Eigen::Vector4d adjusted = toVector(plane);
  const OptimizeOnPlaneResults result =
      adjustment.optimizeGraphOnPlaneFull(graph, numImages, numEdges, adjusted, false, {}, {});
  if (result.solutionUsable) {
    plane = normalizedPlane(adjusted);
    results().plane = plane;
  } else {
    // A failed solve leaves a plane nobody should project on.
    QUARN_LOG(log::LogLevel::WARNING)
        << "Bundle adjustment on plane failed for " << numImages
        << " images; keeping the ground plane " << describePlane(plane);
  }
  m_graphBuilder->updateProjections(result.disconnectedFlags);
  QUARN_LOG(log::LogLevel::NOTICE) << "Ground plane: " << describePlane(plane);
}

void Pipeline::doBundleAdjustmentLocal(graph::CameraGraph& graph, const surface::Plane& plane,
                                       const std::set<std::uint64_t>& newNodes,
                                       const std::vector<std::uint64_t>& newEdges,
                                       std::uint64_t numEdges, std::uint64_t numImages) {
  GraphAdjustment& adjustment = graphAdjustment("adjust new cameras");
  std::set<std::uint64_t> touched;
  for (const std::uint64_t edgeId : newEdges) {
    const auto& edge = graph.edges().at(edgeId);
    touched.insert(edge.from);
    touched.insert(edge.to);
  }
  adjustment.limitAngles(graph, numImages, plane.normal(), kMaxCameraAngleRad);
  adjustment.optimizeGraphRelativeRotation(newNodes, graph, numEdges, relativeRotationParameters());
  Eigen::Vector4d planeVector = toVector(plane);
  adjustment.optimizeGraphOnPlanePartial(touched, graph, numImages, numEdges, planeVector, {},
                                         localPlaneParameters());
  adjustment.limitAngles(graph, numImages, plane.normal(), kMaxCameraAngleRad);
  for (const std::uint64_t id : touched) m_graphBuilder->updateImageProjection(id, plane);
}

bool Pipeline::bundleAdjustmentFull() {
  GraphAdjustment& adjustment = graphAdjustment("adjust the cameras on the ground plane");
  GraphBuilderReturn& bundle = results();
  Eigen::Vector4d plane = toVector(bundle.plane);
  const OptimizeOnPlaneResults result = adjustment.optimizeGraphOnPlaneFull(
      bundle.graph, bundle.graph.nodes().size(), bundle.graph.edges().size(), plane, true,
      updateProjectionCallback(),
      stepProgress(m_progressCallback, getProgressBounds(BundleProgressSteps::STEP_PLANE_BUNDLE)));
  if (!result.solutionUsable) {
    QUARN_LOG(log::LogLevel::ERROR) << "Bundle adjustment on plane failed";
    return false;
  }
  bundle.plane = normalizedPlane(plane);
  return true;
}

bool Pipeline::bundleAdjustMesh() {
  GraphBuilderReturn& bundle = results();
  if (bundle.graph.nodes().empty()) {
    QUARN_LOG(log::LogLevel::INFO) << "No nodes to optimize";
    return true;
  }
  GraphAdjustment& adjustment = graphAdjustment("adjust the cameras on the ground mesh");
  const config::Config& config = m_config;

  OptimizeOnMeshParameters optimization;
  optimization.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  optimization.robustLossPixels =
      config.getAsDouble(kMeshSection, "robust_loss_pixels", optimization.robustLossPixels);
  optimization.robustLossMeters =
      config.getAsDouble(kMeshSection, "robust_loss_meters", optimization.robustLossMeters);
  optimization.functionTolerance =
      config.getAsDouble(kMeshSection, "tolerance", optimization.functionTolerance);
  optimization.maxIterations =
      config.getAs<int>(kMeshSection, "max_iter", optimization.maxIterations);
  optimization.minNumberOfMeasurements = config.getAs<unsigned long>(
      kMeshSection, "min_number_of_measurements", optimization.minNumberOfMeasurements);
  optimization.minNumberOfMeasurementsDisconnectedFace =
      config.getAs<unsigned long>(kMeshSection, "min_number_of_measurements_disconnected_face",
                                  optimization.minNumberOfMeasurementsDisconnectedFace);
  optimization.horizontalPriorFactor = config.getAsDouble(kMeshSection, "horizontal_prior_factor",
                                                          optimization.horizontalPriorFactor);
  optimization.doTukey = config.getAs<bool>(kMeshSection, "do_tukey", optimization.doTukey);
  optimization.locationPriorFactor = 0.1;
  optimization.maxSolverTimeSeconds = kLargestDouble;
  optimization.numThreads = m_maxThreads;
  optimization.centerRayPriorFactor =
      allSingleFrames(bundle, true) ? kNarrowFrameNadirPrior : 0.0;

  MatchesFilterParameters filter;
  filter.epipolarErrorThreshold =
      config.getAsDouble(kMeshSection, "epipolar_error_threshold", filter.epipolarErrorThreshold);
  filter.reprojectionErrorThreshold = config.getAsDouble(
      kMeshSection, "reprojection_error_threshold", filter.reprojectionErrorThreshold);
  filter.homographyErrorThresholdMeter = config.getAsDouble(
      kMeshSection, "homography_error_threshold_meter", filter.homographyErrorThresholdMeter);
  filter.homographyErrorThresholdPixel = config.getAsDouble(
      kMeshSection, "homography_error_threshold_pixel", filter.homographyErrorThresholdPixel);

  RefineMeshOnGraphParameters refinement;
  refinement.minRelativeCostChange = config.getAs<double>(kMeshSection, "min_relative_cost_change",
                                                          refinement.minRelativeCostChange);
  refinement.faceErrorThreshold =
      config.getAs<double>(kMeshSection, "face_error_threshold", refinement.faceErrorThreshold);
  refinement.minMeasurementsPerFace = config.getAs<unsigned long>(
      kMeshSection, "min_measurements_per_face", refinement.minMeasurementsPerFace);
  refinement.maxSteps = refinementSteps(config);
  refinement.minFaceSizeMeters =
      config.getAsDouble(kMeshSection, "min_face_size_meters", refinement.minFaceSizeMeters);
  // Rigs and narrow frames keep the mesh adjustment's poses: over Brighton made a rig, poses
  // from the tracks turned its bands' aligned rotations up to 0.07 degrees off, beyond the
  // 0.05 they keep otherwise, and the nadir hold on narrow frames has no free points' match.
  refinement.posesOnTracks = allSingleFrames(bundle, false);
  optimization.check();
  filter.check();
  refinement.check();
  const double margin = config.getAsDouble(kSection, "boundingbox_margin_factor", 2.0);

  std::vector<Eigen::Vector3d> positions;
  for (const auto& node : bundle.graph.nodes()) {
    if (node.payload.enabled) positions.push_back(node.payload.position);
  }
  const surface::Box2d box =
      stitching("bound the ground mesh").getCompositeImageLimits(positions, bundle.plane, margin);
  initializeGroundMesh(box, bundle.plane, bundle.mesh);
  QUARN_LOG(log::LogLevel::NOTICE)
      << "Initializing ground mesh:\nnormalized bounding box [" << box.first.transpose() << " | "
      << box.second.transpose() << " ]\nplane " << describePlane(bundle.plane);

  const bool save3d = config.getAs<bool>(kSection, "save_3d_files", false);
  const std::string folder = outputFolder();
  if (save3d) {
    surface::saveGroundMeshTo3dFile(bundle.mesh, utils::composePath(folder, "ground_plane.obj"));
    graph::saveCamerasTo3dFile(bundle.graph, utils::composePath(folder, "cameras_after_plane.obj"));
  }
  adjustment.addGraphMatchesToMesh(bundle.graph, bundle.mesh, bundle.plane, filter, "",
                                   m_maxThreads);
  const utils::WorkOutcome refined = adjustment.refineMeshOnGraph(
      bundle.graph, bundle.mesh, bundle.plane,
      stepProgress(m_progressCallback, getProgressBounds(BundleProgressSteps::STEP_MESH_BUNDLE)),
      updateProjectionCallback(), optimization, filter, refinement,
      save3d ? utils::composePath(folder, "points3d.obj") : std::string(), kLargestDouble);
  if (refined == utils::WorkOutcome::CANCELLED) {
    QUARN_LOG(log::LogLevel::NOTICE) << "Bundle adjustment on mesh was cancelled";
    return false;
  }
  if (refined != utils::WorkOutcome::FINISHED) {
    QUARN_LOG(log::LogLevel::ERROR) << "Bundle adjustment on mesh failed";
    return false;
  }

  QualityParameters quality;
  quality.numThreads = m_maxThreads;
  config.getIfPresent<unsigned long>(kMeshSection, "min_measurements_per_camera",
                                     quality.minInliersPerCamera);
  config.getIfPresent<double>(kMeshSection, "inlier_threshold_pixels",
                              quality.inlierThresholdPixels);
  m_processReport.bundleReport = adjustment.generateReport(bundle.graph, bundle.mesh, quality);
  adjustment.disableBadCameras(bundle.graph, m_processReport.bundleReport, quality);
  if (save3d) {
    surface::saveGroundMeshTo3dFile(bundle.mesh, utils::composePath(folder, "ground_mesh.obj"));
    graph::saveCamerasTo3dFile(bundle.graph, utils::composePath(folder, "cameras_after_mesh.obj"));
  }
  return true;
}

void Pipeline::writeDebugGraph(const std::string& fileName) const {
  if (!m_config.getAs<bool>(kSection, "debug_graph", false)) return;
  const GraphBuilderReturn& bundle = results();
  if (!bundle.projectedCoordinates) return;
  geometry::GeometryGroup<coordinates::LatLng> group;
  graphToGeometry(bundle.graph, bundle.graphCentre, *bundle.projectedCoordinates, group);
  const std::string path = utils::composePath(outputFolder(), fileName);
  if (!geometryio::writeGeoJSON(path, group, std::string())) {
    QUARN_LOG(log::LogLevel::WARNING) << "Could not write the debug graph " << path;
  }
}

void Pipeline::disableObliqueCameras() {
  GraphBuilderReturn& bundle = results();
  std::vector<CameraReport>& records = m_processReport.bundleReport.cameras;
  for (auto& node : bundle.graph.nodes()) {
    if (!node.payload.enabled) continue;
    const double d = (node.payload.orientation.inverse() * bundle.plane.normal()).z();
    if (!(d > kObliqueAxisLimit)) continue;
    node.payload.enabled = false;
    // The report counts the cameras still in use.
    if (node.id < records.size()) records[node.id].enabled = false;
    std::ostringstream angle;
    angle << std::setprecision(3) << std::acos(-d) * kDegreesPerRadian;
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Disabled camera with id " << node.id << " because its angle with the ground normal is "
        << angle.str() << " degrees.";
  }
}

void Pipeline::alignRigs(utils::MultiStopwatchLogger& timer) {
  if (!m_components.rigAlignment) {
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Could not compute rig relatives: rig alignment is not available in this build";
    return;
  }
  RigAlignment& rigAlignment = *m_components.rigAlignment;
  GraphBuilderReturn& bundle = results();
  if (!bundle.rigManager) throw std::logic_error("Rig alignment without a rig manager");
  const auto step = timer.newStep("rig alignment");
  const auto progress =
      stepProgress(m_progressCallback, getProgressBounds(BundleProgressSteps::STEP_RIG_ALIGNMENT));
  if (rigAlignment.shouldUseIndependentAlignment(m_config, *bundle.rigManager, bundle.cameras,
                                                 bundle.graph)) {
    rigAlignment.alignRigsIndependently(m_config, *bundle.rigManager, bundle.plane, bundle.mesh,
                                        bundle.cameras, bundle.graph, progress, m_maxThreads);
    return;
  }
  const bool debugRig = m_config.getAs<bool>(kSection, "debug_rig", false);
  const std::string folder = outputFolder();
  const std::string errorFile = debugRig ? utils::composePath(folder, "rigError.m") : "";
  if (!rigAlignment.alignRigs(bundle.graph, bundle.mesh, bundle.plane, bundle.cameras,
                              m_processReport.bundleReport, *bundle.rigManager,
                              m_processReport.rigRelativesOptimization, progress, errorFile,
                              m_maxThreads)) {
    QUARN_LOG(log::LogLevel::NOTICE) << "Could not compute rig relatives";
  }
  if (debugRig) {
    const std::string path = utils::composePath(folder, "rigAlignment.geo.json");
    if (!geometryio::writeGeoJSON(path, getRigAlignmentGeometry(), std::string())) {
      QUARN_LOG(log::LogLevel::WARNING) << "Could not write " << path;
    }
  }
}

geometry::GeometryGroup<coordinates::LatLng> Pipeline::getRigAlignmentGeometry() {
  if (!m_components.rigAlignment) {
    throw ComponentUnavailableError(
        "Cannot list the rig alignment graphs: rig alignment is not "
        "available in this build");
  }
  const GraphBuilderReturn& bundle = results();
  geometry::GeometryGroup<coordinates::LatLng> group;
  if (!bundle.rigManager || !bundle.projectedCoordinates) return group;
  for (const graph::CameraGraph& graph : m_components.rigAlignment->getGraphsToAlignRigs(
           bundle.graph, bundle.mesh, bundle.plane, bundle.cameras, m_processReport.bundleReport,
           *bundle.rigManager)) {
    graphToGeometry(graph, bundle.graphCentre, *bundle.projectedCoordinates, group);
  }
  return group;
}

void Pipeline::applyCalibratedLenses() {
  GraphBuilderReturn& bundle = results();
  for (const auto& node : bundle.graph.nodes()) {
    if (node.payload.lensCorrection.isNone()) continue;
    const auto found = bundle.cameras.find(node.id);
    if (found != bundle.cameras.end() && found->second) {
      applyLensCorrection(node.payload.lensCorrection, *found->second);
    }
  }
}

void Pipeline::storeAdjustedValues() {
  GraphBuilderReturn& bundle = results();
  for (const auto& node : bundle.graph.nodes()) {
    const auto found = bundle.cameras.find(node.id);
    const bool hasCamera = found != bundle.cameras.end() && found->second;
    // A capture that failed to load keeps a disabled node and has no camera.
    if (!hasCamera && !node.payload.enabled) continue;
    if (!hasCamera) throw std::out_of_range("No camera for graph node " + std::to_string(node.id));
    const auto& camera = found->second;
    camera->setAdjustedValues(node.payload.enabled, node.payload.position,
                              node.payload.orientation);
  }
}

PipelineEvent Pipeline::executeBundleAdjustment() {
  utils::MultiStopwatchLogger timer("bundle adjustment", true);
  GraphBuilderReturn& bundle = results();
  if (bundle.graph.edges().empty()) {
    // No two captures are joined: the leave-out pass kept one of them.
    QUARN_LOG(log::LogLevel::INFO) << "Skipping bundle adjustment. No edge to optimize.";
    return PipelineEvent::CONTINUE;
  }
  graphAdjustment("adjust the cameras");
  if (m_progressCallback) m_progressCallback(0.0f);

  std::string orthomosaicPath;
  {
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    orthomosaicPath = m_settings.stitching.orthomosaicPath;
  }
  // Graph files of an earlier run would describe another graph.
  for (const char* suffix : {".bin", ".init.bin", ".adj.bin"}) {
    filesystem::remove(orthomosaicPath + suffix);
  }
  m_config.getAs<bool>(kSection, "save_graph_binary", false);

  writeDebugGraph("graph.init.geo.json");
  bool adjusted = false;
  {
    const auto step = timer.newStep("bundle adjustment full");
    adjusted = bundleAdjustmentFull();
  }
  if (adjusted) {
    std::set<std::uint64_t> judged;
    for (const auto& node : bundle.graph.nodes()) {
      if (node.payload.enabled) judged.insert(node.id);
    }
    const auto step = timer.newStep("bundle adjustment mesh");
    adjusted = bundleAdjustMesh();
    if (adjusted && leaveOutCapturesFailingChecks(judged)) return PipelineEvent::REPEAT;
  }
  writeDebugGraph("graph.adj.geo.json");
  if (!adjusted) return PipelineEvent::FAILURE;

  disableObliqueCameras();
  if (shouldAlignRig()) alignRigs(timer);
  if (getSettings().workflow == WorkflowType::CALIBRATION_ONLY) {
    if (!bundle.projectedCoordinates) {
      throw std::logic_error("Calibration ended without a projected coordinate system");
    }
    shiftAndScaleScene(bundle.graphCentre, bundle.graph, bundle.mesh, bundle.plane,
                       bundle.projectedCoordinates->unitFactor());
  }
  applyCalibratedLenses();
  storeAdjustedValues();
  m_processReport.featureExtraction = m_graphBuilder->getFeatureExtractionSummary();
  m_processReport.rtkUsage = m_graphBuilder->getRtkUsage();
  log::flush();

  for (auto& node : bundle.graph.nodes()) {
    node.payload.features.clear();
    node.payload.features.shrink_to_fit();
  }
  for (auto& edge : bundle.graph.edges()) {
    edge.payload.inlierMatches.clear();
    edge.payload.inlierMatches.shrink_to_fit();
    edge.payload.matches.clear();
    edge.payload.matches.shrink_to_fit();
  }
  m_config.getAs<bool>(kSection, "save_scene", false);
  return PipelineEvent::CONTINUE;
}

}  // namespace quarn::pipeline
