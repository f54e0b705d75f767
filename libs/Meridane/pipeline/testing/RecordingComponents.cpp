/*
 * Replays preset answers to a pipeline and keeps what it was asked. The graph and rig fakes log a
 * call's name first, then the arguments of interest, then answer from their public members. Graph
 * adjustment steps that take a progress callback share one helper, whose refusal becomes an
 * unusable or cancelled result. The quality report and the disabling of cameras work as a pair on
 * the same node order. The composition copies its request, probes the elevation callbacks and
 * leaves small files behind. One struct hands all of this to the pipeline and stays with the test,
 * which reads the records there.
 */
#include "Meridane/pipeline/testing/RecordingComponents.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "Common/utils/CanceledException.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/stitching/include/stitching/UnreadableCaptureError.h"

namespace quarn::pipeline::testing {

// True means carry on, and is also the answer when no progress value is set or the callback is
// empty. In those cases nothing is appended, so progressAnswers holds just the answers a callback
// really gave.
bool RecordingGraphAdjustment::report(const utils::Progress& progress) {
  if (!progressToReport || !progress) return true;
  const bool answer = progress(*progressToReport);
  progressAnswers.push_back(answer);
  return answer;
}

bool RecordingGraphAdjustment::estimateGroundPlane(const graph::CameraGraph&, std::uint64_t,
                                                   surface::Plane& plane) {
  calls.push_back("estimateGroundPlane");
  // With groundPlaneFound off, the caller's plane keeps the value it came in with.
  if (groundPlaneFound) plane = estimatedPlane;
  return groundPlaneFound;
}

surface::Plane RecordingGraphAdjustment::computeMedianGroundPlaneApproximation(
    const graph::CameraGraph&, std::uint64_t) {
  calls.push_back("computeMedianGroundPlaneApproximation");
  return medianPlane;
}

void RecordingGraphAdjustment::limitAngles(graph::CameraGraph&, std::uint64_t,
                                           const Eigen::Vector3d&, double maxAngleRad) {
  calls.push_back("limitAngles");
  // The limit is noted but not applied: the graph's orientations stay as they were.
  angleLimits.push_back(maxAngleRad);
}

bool RecordingGraphAdjustment::optimizeGraphRelativeRotation(
    const std::set<std::uint64_t>& nodes, graph::CameraGraph&, std::uint64_t,
    const RelativeRotationParameters& parameters) {
  calls.push_back("optimizeGraphRelativeRotation");
  // Copies of the set and the parameters, one entry per call, so the nth entries of both vectors
  // belong to the nth call even if the caller reuses its set.
  relativeRotationNodes.push_back(nodes);
  relativeRotationParameters.push_back(parameters);
  return true;
}

OptimizeOnPlaneResults RecordingGraphAdjustment::optimizeGraphOnPlaneFull(
    graph::CameraGraph&, std::uint64_t numNodes, std::uint64_t numEdges, Eigen::Vector4d& plane,
    bool disableDisconnected, const PlaneCallback&, const utils::Progress& progress) {
  calls.push_back("optimizeGraphOnPlaneFull");
  planeFullSizes.emplace_back(numNodes, numEdges);
  planeFullDisablesDisconnected.push_back(disableDisconnected);
  // The plane is written even when progress refuses. A refusal shows up just in the first result
  // field, which needs both planeSolutionUsable and a positive answer.
  const bool go = report(progress);
  plane = adjustedPlane;
  return {planeSolutionUsable && go, disconnectedFlags};
}

// Leaves the graph and the plane argument untouched and reports success, so a plane set by an
// earlier step survives this one.
bool RecordingGraphAdjustment::optimizeGraphOnPlanePartial(
    const std::set<std::uint64_t>& nodes, graph::CameraGraph&, std::uint64_t, std::uint64_t,
    Eigen::Vector4d&, const PlaneCallback&, const OptimizeOnPlaneParameters& parameters) {
  calls.push_back("optimizeGraphOnPlanePartial");
  partialNodes.push_back(nodes);
  partialParameters.push_back(parameters);
  return true;
}

void RecordingGraphAdjustment::addGraphMatchesToMesh(const graph::CameraGraph&,
                                                     surface::GroundMesh&, const surface::Plane&,
                                                     const MatchesFilterParameters& filter,
                                                     const std::string&, std::uint64_t) {
  calls.push_back("addGraphMatchesToMesh");
  // Overwritten by each call, unlike the vectors of the other steps: after several calls the last
  // filter remains. No matches are added to the mesh.
  matchesFilter = filter;
}

utils::WorkOutcome RecordingGraphAdjustment::refineMeshOnGraph(
    graph::CameraGraph&, surface::GroundMesh& mesh, const surface::Plane&,
    const utils::Progress& progress, const PlaneCallback&,
    const OptimizeOnMeshParameters& optimization, const MatchesFilterParameters&,
    const RefineMeshOnGraphParameters& refinementParameters, const std::string& points, double) {
  calls.push_back("refineMeshOnGraph");
  meshParameters = optimization;
  refinement = refinementParameters;
  pointsPath = points;
  // Counted now because the mesh belongs to the caller and may change after this call.
  meshFacesAtRefinement = mesh.faces().size();
  // A refusal wins over meshRefined: with both a refusal and meshRefined false the outcome is
  // CANCELLED, not FAILED.
  if (!report(progress)) return utils::WorkOutcome::CANCELLED;
  return meshRefined ? utils::WorkOutcome::FINISHED : utils::WorkOutcome::FAILED;
}

BundleReport RecordingGraphAdjustment::generateReport(const graph::CameraGraph& graph,
                                                      surface::GroundMesh&,
                                                      const QualityParameters& qualityParameters) {
  calls.push_back("generateReport");
  quality = qualityParameters;
  BundleReport bundleReport;
  // Records are appended in node order, so the nth record describes the nth node;
  // disableBadCameras relies on this when it uses one id for both. The figures are the same for
  // every node, and just the enabled flag comes from the graph.
  for (const auto& node : graph.nodes()) {
    CameraReport record;
    record.enabled = node.payload.enabled;
    record.inliersCount = 100;
    record.viableEdgesCount = 2;
    record.meanError = 0.5;
    record.meanReprojError = 0.8;
    record.angleWithNadirDegrees = 2.0;
    bundleReport.cameras.push_back(record);
  }
  return bundleReport;
}

void RecordingGraphAdjustment::disableBadCameras(graph::CameraGraph& graph, BundleReport& report,
                                                 const QualityParameters&) {
  calls.push_back("disableBadCameras");
  // Graph and report are changed together so they agree on which cameras are in use. Each id in
  // badCameras must exist in both, the report having a record for it as generateReport makes.
  for (const std::uint64_t id : badCameras) {
    graph.nodes().at(id).payload.enabled = false;
    report.cameras.at(id).enabled = false;
  }
}

bool RecordingRigAlignment::shouldUseIndependentAlignment(const config::Config& config,
                                                          const geocamera::RigManager&,
                                                          const CameraMap&,
                                                          const graph::CameraGraph&) {
  calls.push_back("shouldUseIndependentAlignment");
  // The setting is kept for the test to inspect and has no say in the answer.
  forceValue = config.getAsString("independent_rig_alignment", "force", std::string());
  return independently;
}

void RecordingRigAlignment::alignRigsIndependently(const config::Config&, geocamera::RigManager&,
                                                   const surface::Plane&, surface::GroundMesh&,
                                                   CameraMap&, graph::CameraGraph&,
                                                   const utils::Progress& progress,
                                                   std::uint64_t threads) {
  calls.push_back("alignRigsIndependently");
  numThreads = threads;
  // The callback must be set, as it is called without a check. Its answer is recorded but does not
  // stop the step; cancellation comes from the cancel member alone, after the call and its answer
  // are on record.
  progressAnswers.push_back(progress(1.0f));
  if (cancel) throw utils::CanceledException();
}

bool RecordingRigAlignment::alignRigs(graph::CameraGraph&, surface::GroundMesh&,
                                      const surface::Plane&, CameraMap&, const BundleReport&,
                                      geocamera::RigManager&,
                                      ProcessReport::RigRelativesOptimization& record,
                                      const utils::Progress& progress, const std::string& errorFile,
                                      std::uint64_t threads) {
  calls.push_back("alignRigs");
  errorFilePath = errorFile;
  numThreads = threads;
  progressAnswers.push_back(progress(1.0f));
  // The record and the return value both follow aligned, so the caller gets the same verdict from
  // either, whatever progress answered.
  record.computed = aligned;
  record.numRigs = 1;
  return aligned;
}

std::vector<graph::CameraGraph> RecordingRigAlignment::getGraphsToAlignRigs(
    const graph::CameraGraph& graph, const surface::GroundMesh&, const surface::Plane&,
    const CameraMap&, const BundleReport&, const geocamera::RigManager&) {
  calls.push_back("getGraphsToAlignRigs");
  // Independent copies, so changes to one leave the main graph alone; graphsToAlign of 0 gives an
  // empty list.
  return std::vector<graph::CameraGraph>(graphsToAlign, graph);
}

// Tiles per row are rounded up so a partial tile at the right edge counts: width 100 with tile
// size 32 gives 131 / 32 = 4. The tile size must be above zero.
SquareTileGrid::SquareTileGrid(std::int64_t width, std::int64_t height, std::int64_t tileSize)
    : m_width(width),
      m_height(height),
      m_tileSize(tileSize),
      m_tilesPerRow((width + tileSize - 1) / tileSize) {}

// Ids run row by row from the top left. With 4 tiles per row of size 32, pixel row 40, column 70
// lies in tile 1 * 4 + 2 = 6.
std::uint64_t SquareTileGrid::tileId(std::int64_t row, std::int64_t column) const {
  return static_cast<std::uint64_t>((row / m_tileSize) * m_tilesPerRow + column / m_tileSize);
}

// Inverse of tileId, giving the tile's corner and its size cut at the border. At width 100 and
// tile size 32, tile 7 starts at x = 96, y = 32 and is min(32, 100 - 96) = 4 wide. The id must
// belong to the grid, or the size can turn negative.
PixelWindow SquareTileGrid::tileWindow(std::uint64_t tileId) const {
  const auto id = static_cast<std::int64_t>(tileId);
  const std::int64_t x = (id % m_tilesPerRow) * m_tileSize;
  const std::int64_t y = (id / m_tilesPerRow) * m_tileSize;
  return {x, y, std::min(m_tileSize, m_width - x), std::min(m_tileSize, m_height - y)};
}

StitchingCore::GsdsPerCamera RecordingStitchingCore::getImageGsds(
    const CameraMap& cameras, const surface::GroundMesh&) const {
  GsdsPerCamera gsds;
  for (const auto& [id, camera] : cameras) gsds[id] = {medianGsd};
  return gsds;
}

surface::Box2d RecordingStitchingCore::getCompositeImageLimits(
    const std::vector<Eigen::Vector3d>& points, const surface::Plane&, double margin) const {
  Eigen::Vector2d low = Eigen::Vector2d::Constant(0.0);
  Eigen::Vector2d high = Eigen::Vector2d::Constant(0.0);
  // Starting from the first point keeps the origin out of the box unless points reach it. Without
  // points the box is the margin around the origin. Points (1, 2) and (5, -3) with margin 2 give
  // (-1, -5) to (7, 4).
  if (!points.empty()) low = high = points.front().head<2>();
  for (const Eigen::Vector3d& p : points) {
    low = low.cwiseMin(p.head<2>());
    high = high.cwiseMax(p.head<2>());
  }
  return {low.array() - margin, high.array() + margin};
}

CompositionStatus RecordingComposition::composeImage(const CompositionRequest& request) {
  // Counted before anything can throw, so failed attempts are included.
  ++calls;
  if (!unreadableOnce.empty()) {
    const std::vector<std::string> files = std::move(unreadableOnce);
    // Emptied before the throw so that a retry gets through. The failing call leaves record as the
    // previous call set it and writes no files.
    unreadableOnce.clear();
    throw stitching::UnreadableCaptureError("cannot read " + utils::join(files, ", "), files);
  }
  Record made;
  for (const auto& [id, camera] : request.results.cameras) made.cameraIds.push_back(id);
  made.settings = request.settings;
  made.blender = request.blender;
  made.colorBalance = request.colorBalance;
  made.radiometryDebug = request.radiometryDebug;
  made.useReflectanceTargets = request.useReflectanceTargets;
  made.boundingBox = request.boundingBox;
  made.gsd = request.gsd;
  made.minElevationGsd = request.minElevationGsd;
  made.wkt = request.wkt;
  made.numThreads = request.numThreads;
  made.meshFaces = request.results.mesh.faces().size();
  ElevationTile tile;
  made.elevationTileRead = request.elevation(0, 0, tile);
  // The loader is optional, so a false dsmTileLoaderRead means either that none was given or that
  // it answered false. The elevation function above is called unconditionally and has to be set.
  if (request.settings.gpu.dsmTileLoader) {
    ElevationTile block(1, 1);
    made.dsmTileLoaderRead = request.settings.gpu.dsmTileLoader(0, 0, block);
  }
  // Stored before the files and the possible throw, so a test can still inspect the request of a
  // composition that aborted.
  record = made;
  if (gpuNotUsed) {
    request.stitchingReport.gpuRequested = true;
    request.stitchingReport.gpuUsed = false;
    request.stitchingReport.gpuFailureReason = *gpuNotUsed;
  }
  for (const std::string& path : {request.settings.orthomosaicPath, request.settings.dsmPath}) {
    // An empty path means that output was not asked for. The temporary stream closes at the end of
    // the statement, so the file is complete before the throw below.
    if (!path.empty()) std::ofstream(path) << "raster";
  }
  if (throwAfterWriting) throw std::runtime_error("composition aborted");
  return status;
}

PipelineComponents FakeComponents::components() {
  PipelineComponents made;
  // The lambdas hold this, so the struct must stay alive and in place for as long as the
  // components are used.
  made.makeGraphBuilder = [this](const GraphBuilderOptions& options) {
    auto fake = std::make_unique<FakeGraphBuilder>(options);
    if (setUpBuilder) setUpBuilder(*fake);
    // A borrowed pointer, taken before ownership moves to the caller. It is good while that
    // builder lives, and a later builder replaces it.
    builder = fake.get();
    return std::unique_ptr<GraphBuilderInterface>(std::move(fake));
  };
  // The pointers are shared as they are now: assigning another fake to a member afterwards does
  // not reach components already made.
  made.graphAdjustment = adjustment;
  made.stitching = stitching;
  made.composition = composition;
  made.rigAlignment = rigAlignment;
  made.availableMemoryMb = [this] {
    ++memoryQueries;
    // Read at each query, so a test may change the amount during a run.
    return availableMemoryMb;
  };
  return made;
}

}  // namespace quarn::pipeline::testing
