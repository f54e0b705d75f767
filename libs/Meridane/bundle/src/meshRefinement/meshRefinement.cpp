#include "Meridane/bundle/include/bundle/meshRefinement/meshRefinement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/bundle/include/bundle/trackCalibration.h"
#include "Meridane/bundle/src/PercentageCallback.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/ceresProblemSetup.h"
#include "Meridane/bundle/src/meshRefinement/faceRuns.h"
#include "Meridane/bundle/src/meshRefinement/faceSplitting.h"
#include "Meridane/bundle/src/meshRefinement/measurementErrors.h"
#include "Meridane/bundle/src/meshRefinement/refinementWeights.h"
#include "Velmora/sys/OptionCheck.h"

namespace quarn::bundle {

namespace {

constexpr float kStepsShare = 0.4f;  // of the whole progress; the final phase has the rest
constexpr int kMaxCycles = 5;
constexpr int kMaxPasses = 4;
constexpr int kMaxSparsePasses = 8;
constexpr double kCycleCostCutoffM = 20.0;
constexpr double kStepTolerance = 1e-4;
constexpr double kFinalTolerance = 1e-6;
constexpr MeshAdjustmentType kFixedPoseType = MeshAdjustmentType::HEIGHTS_PLANE_GAP;
constexpr MeshAdjustmentType kDisconnectedFacesType = MeshAdjustmentType::POSES_FACE_HEIGHTS_PIXELS;
// The tie-point tracks' lens, and their poses, are taken when they spread the map's scale by no
// more than the GPS datum it comes from already does: over a dozen frames, leaving one out moves
// that datum's scale by 0.3 % and more. A lens held to its description moves the scale by its
// own error, unseen: over three strips of four frames joined by 10 % of their width, the tracks'
// lens (adding 0.24 %) and poses took the map's scale error from 0.61 to 0.26 %, each strip
// within 0.21 degrees of its true turn about its line.
constexpr double kMaxTrackScaleSigma = 0.003;
// With the cameras final, the ties to the neighbours' planes only carry the mesh across faces
// without measurements and fix the tilt that one or two measurements leave free. At the
// refinement's weight they outweigh the few measurements of the faces beyond the outer lines
// and hold the ground's curvature out of the mesh there: 25 m out over rolling ground it lay
// 1.3 to 1.9 m low where its own points lay 0.3 m low. At a twentieth the faces of the densely
// measured ground, a few metres wide, followed single points where steep ground had few: over
// buildings a vertex stood 3 to 5 m off, and the orthomosaic doubled what lay under it.
constexpr double kFinalMeshBendingShare = 0.25;
// The ground model's measuring takes most of the matches, the weaker too, and admits a match
// only this close to its epipolar line (a factor on its features' size): at the final
// measuring's 1.0 the extra matches moved Brighton's faces enough to turn the band rotations that
// a rig aligns through them 0.06° off, against 0.03° at 0.3 to 0.6.
constexpr double kGroundEpipolarFactor = 0.5;
// A face held so loosely follows its few points, so a measurement whose rays miss each other
// on the face's plane by more than this counts for nothing: over Brighton some points lie 4 to
// 10 m above the ground, on trees or from false matches, and lifted it by up to 7 m.
constexpr double kFinalMeshTukeyLossM = 2.0;
// With the cameras final, a face with one measurement counts it too. Where the ground is seen by
// few matches (over canopy, a handful of points over a thousand square metres) a point alone on
// its face counted for nothing while two sharing one lifted the ground all around, so whether
// the ground model followed the points depended on how the faces happened to fall: one image more
// or less moved a whole forest strip by 3 m. The ties to the neighbours' planes carry a single
// point's face as they carry the faces without any.
constexpr std::uint64_t kGroundMinMeasurementsPerFace = 1;

struct IterationTotals {
  std::uint64_t successful = 0;
  std::uint64_t failed = 0;

  void add(const OptimizeOnMeshResults& results) {
    successful += static_cast<std::uint64_t>(std::max(0, results.numSuccessfulSteps));
    failed += static_cast<std::uint64_t>(std::max(0, results.numUnsuccessfulSteps));
  }
};

struct Summary {
  IterationTotals mesh;
  IterationTotals graph;
  double refineMs = 0.0;
  double optimizeMs = 0.0;
  double graphMs = 0.0;
  double meshMs = 0.0;
  double totalMs = 0.0;
  std::uint64_t steps = 0;
  std::uint64_t faces = 0;
  double initialMetric = 0.0;
  double finalMetric = 0.0;
  double initialPixel = 0.0;
  double finalPixel = 0.0;
};

std::string summaryText(const Summary& s) {
  std::ostringstream text;
  text << std::left;
  const auto value = [&text](const char* label, auto v) {
    text << std::setw(30) << label << std::setw(30) << v << "\n";
  };
  const auto time = [&text](const char* label, double ms) {
    text << std::setw(30) << label << ms / 1000.0 << " s\n";
  };
  text << "Bundle adjustment results summary \n";
  text << "Mesh Refinement Summary:\n\nMesh Bundle:\n";
  value("Total iterations", s.mesh.successful + s.mesh.failed);
  value("Successful iterations", s.mesh.successful);
  value("Failed iterations", s.mesh.failed);
  time("Refine time", s.refineMs);
  time("Optimize time", s.optimizeMs);
  text << "\nGraph Bundle:\n";
  value("Total iterations", s.graph.successful + s.graph.failed);
  value("Successful iterations", s.graph.successful);
  value("Failed iterations", s.graph.failed);
  time("Optimize time", s.graphMs);
  text << "\n";
  value("Number of steps", s.steps);
  value("Face count", s.faces);
  value("Initial average cost (m)", s.initialMetric);
  value("Final average cost (m)", s.finalMetric);
  value("Initial average cost (px)", s.initialPixel);
  value("Final average cost (px)", s.finalPixel);
  text << "\nTiming:\n";
  time("Mesh time", s.meshMs);
  time("Graph time", s.graphMs);
  time("Total time", s.totalMs);
  text << "\n";
  return text.str();
}

void remeasure(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
               const surface::Plane& plane, const MatchesFilterParameters& filter,
               const std::string& debugPath, std::uint64_t numThreads) {
  surface::clearMeshMeasurements(mesh);
  addGraphMatchesToMesh(graph, mesh, plane, filter, debugPath, numThreads);
}

MatchesFilterParameters finalFilter(const MatchesFilterParameters& filter, double epipolar) {
  MatchesFilterParameters result = filter;
  result.epipolarErrorThreshold = epipolar;
  result.reprojectionErrorThreshold = 100.0;
  result.homographyErrorThresholdPixel = 500.0;
  return result;
}

// Up to kMaxCycles cycles of splitting passes and a mesh optimisation under
// fixed cameras; the cost after the last cycle.
double refineAndOptimize(graph::CameraGraph& graph, surface::GroundMesh& mesh,
                         const surface::Plane& plane, const OptimizeOnMeshParameters& options,
                         const RefineMeshOnGraphParameters& parameters, Summary& summary) {
  utils::MultiStopwatchLogger timer("Refine and optimize", false);
  double after = std::numeric_limits<double>::quiet_NaN();
  for (int cycle = 0; cycle < kMaxCycles; ++cycle) {
    const std::size_t facesBefore = mesh.faces().size();
    for (int pass = 0; pass < kMaxPasses; ++pass) {
      const std::size_t passStart = mesh.faces().size();
      {
        const auto stopwatch = timer.newStep("refine");
        refineMeshPass(graph, mesh, parameters, options.numThreads);
      }
      if (mesh.faces().size() == passStart) break;
    }
    QUARN_LOG(log::LogLevel::INFO)
        << "inner refine " << facesBefore << " -> " << mesh.faces().size();
    double before = 0.0;
    {
      const auto stopwatch = timer.newStep("optimize");
      before = averagePlaneIntersectionError(graph, mesh, kCycleCostCutoffM, options.numThreads);
      summary.mesh.add(optimizeMesh(graph, mesh, plane, {}, {}, options));
      after = averagePlaneIntersectionError(graph, mesh, kCycleCostCutoffM, options.numThreads);
    }
    QUARN_LOG(log::LogLevel::INFO) << "Cost change " << before << " -> " << after << "\n";
    if (parameters.minRelativeCostChange > 1.0 - after / before) break;
  }
  summary.refineMs += timer.get("refine");
  summary.optimizeMs += timer.get("optimize");
  return after;
}

// With the cameras final, the faces where the ground is seen too sparsely
// for the refinement, mostly beyond the outer lines, are cut down to the
// size of the well measured ones: a large face there is one plane across
// rolling ground, while smaller ones follow their few measurements and,
// tied to each other's planes, the shape of their measured neighbours.
void splitSparseFaces(surface::GroundMesh& mesh, const RefineMeshOnGraphParameters& parameters) {
  const double side = measuredFaceSide(mesh, parameters.minMeasurementsPerFace);
  if (!(side > parameters.minFaceSizeMeters)) return;
  const std::size_t before = mesh.faces().size();
  for (int pass = 0; pass < kMaxSparsePasses; ++pass) {
    const std::size_t passStart = mesh.faces().size();
    splitSparseFacesPass(mesh, side);
    if (mesh.faces().size() == passStart) break;
  }
  QUARN_LOG(log::LogLevel::INFO) << "Sparsely measured faces split to " << side << ": " << before
                                 << " -> " << mesh.faces().size();
}

// With the cameras final, the faces are split where the densely measured ground departs from
// them, as the steps split them: at the steps' density (about a point a square metre) a face
// needs some 30 m² for enough measurements to be split, too coarse for relief that changes within
// a few metres. The threshold follows the ground sampling, as the gaps that the features' own
// noise leaves do. The summary counts the steps alone.
void refineGround(graph::CameraGraph& graph, surface::GroundMesh& mesh, const surface::Plane& plane,
                  const OptimizeOnMeshParameters& options,
                  const RefineMeshOnGraphParameters& parameters) {
  const double sampling = measuredGroundSampling(graph, mesh);
  if (!std::isfinite(sampling)) return;
  RefineMeshOnGraphParameters ground = parameters;
  ground.faceErrorThreshold = parameters.groundFaceErrorGsd * sampling;
  const std::size_t before = mesh.faces().size();
  Summary uncounted;
  refineAndOptimize(graph, mesh, plane, options, ground, uncounted);
  QUARN_LOG(log::LogLevel::INFO) << "Ground refined over faces with errors above "
                                 << ground.faceErrorThreshold << " m: " << before << " -> "
                                 << mesh.faces().size() << " faces";
}

bool hasUncalibratedLens(const graph::CameraGraph& graph) {
  for (const auto& node : graph.nodes()) {
    if (node.payload.enabled && node.payload.uncalibratedLens != 0) return true;
  }
  return false;
}

// How far the poses on the tracks may move the map's scale: anywhere while every enabled
// camera's lens is known, else within the least spread that the tracks' lens added to the
// scale among the lenses left as described.
double scaleMoveThroughDescribedLenses(const graph::CameraGraph& graph,
                                       const std::map<std::uint64_t, TrackLensEstimate>& lenses) {
  double bound = std::numeric_limits<double>::infinity();
  for (const auto& node : graph.nodes()) {
    const graph::NodePayload& camera = node.payload;
    if (!camera.enabled || camera.uncalibratedLens == 0 || !camera.lensCorrection.isNone()) {
      continue;
    }
    const auto found = lenses.find(camera.uncalibratedLens);
    // where the tracks gave the lens no spread, no move is admitted
    if (found == lenses.end() || !(found->second.scaleSigma >= 0.0)) return 0.0;
    bound = std::min(bound, found->second.scaleSigma);
  }
  return bound;
}

}  // namespace

OptimizeOnMeshResults optimizeMesh(graph::CameraGraph& graph, surface::GroundMesh& mesh,
                                   const surface::Plane& plane, const PlaneCallback& planeCallback,
                                   const std::function<bool(float)>& progress,
                                   const OptimizeOnMeshParameters& parameters) {
  OptimizeOnMeshParameters fixedPoses = parameters;
  fixedPoses.type = kFixedPoseType;
  // The solver sums the cost over its threads in an order of their own; under fixed poses its
  // last bits decided steps, and the heights differed between thread counts.
  fixedPoses.threadedSolver = false;
  return optimizeGraphOnMesh(graph, graph.nodes().size(), mesh, plane, {}, planeCallback, progress,
                             fixedPoses);
}

double averagePlaneIntersectionError(const graph::CameraGraph& graph,
                                     const surface::GroundMesh& mesh, double cutoffM,
                                     std::uint64_t numThreads) {
  return meanOfFaceTerms(mesh, numThreads, 1,
                         [&](const surface::GroundMesh::Face& face, std::vector<double>& terms) {
                           addFaceGaps(graph, mesh, face.id, cutoffM, terms);
                         });
}

double averagePlaneTransferPixelError(const graph::CameraGraph& graph,
                                      const surface::GroundMesh& mesh, double cutoffPx,
                                      std::uint64_t numThreads) {
  return meanOfFaceTerms(
      mesh, numThreads, 2, [&](const surface::GroundMesh::Face& face, std::vector<double>& terms) {
        const surface::Plane plane = facePlane(mesh, face.id);
        for (const surface::FaceMeasurement& measurement : face.payload.measurements) {
          Eigen::Vector4d errors;
          if (!planeTransfer(measurementRays(graph, measurement), plane, errors)) continue;
          const double first = errors.head<2>().norm();
          const double second = errors.tail<2>().norm();
          if (first < cutoffPx && second < cutoffPx) terms.push_back(first + second);
        }
      });
}

void RefineMeshOnGraphParameters::check() const {
  using velmora::sys::requireOption;
  requireOption(!std::isnan(minRelativeCostChange), "minRelativeCostChange", "a number",
                minRelativeCostChange);
  requireOption(!std::isnan(minFaceSizeMeters), "minFaceSizeMeters", "a number", minFaceSizeMeters);
  requireOption(!std::isnan(faceErrorThreshold), "faceErrorThreshold", "a number",
                faceErrorThreshold);
  requireOption(groundGridCells >= 1 && groundGridCells <= kMaxMeasurementGridCells,
                "groundGridCells", "1 to 1000", groundGridCells);
  requireOption(!std::isnan(groundFaceErrorGsd), "groundFaceErrorGsd", "a number",
                groundFaceErrorGsd);
}

utils::WorkOutcome refineMeshOnGraph(graph::CameraGraph& graph, surface::GroundMesh& mesh,
                                     const surface::Plane& plane, const utils::Progress& progress,
                                     const PlaneCallback& planeCallback,
                                     const OptimizeOnMeshParameters& optimizeParameters,
                                     const MatchesFilterParameters& matchesFilter,
                                     const RefineMeshOnGraphParameters& parameters,
                                     const std::string& debugPointsPath, double) {
  optimizeParameters.check();
  matchesFilter.check();
  parameters.check();
  utils::MultiStopwatchLogger timer("Global refine", false);
  timer.start("total");
  const double metricCutoff = matchesFilter.homographyErrorThresholdMeter;
  const double pixelCutoff = 10.0 * matchesFilter.reprojectionErrorThreshold;
  const std::uint64_t threads = optimizeParameters.numThreads;
  Summary summary;
  summary.initialMetric = averagePlaneIntersectionError(graph, mesh, metricCutoff, threads);
  summary.initialPixel = averagePlaneTransferPixelError(graph, mesh, pixelCutoff, threads);
  summary.faces = mesh.faces().size();
  double current = summary.initialMetric;
  // Through lenses all known, the poses are solved at the end on the tracks chained here,
  // before the steps, which hold the cameras at their GPS positions and turn them to fit the
  // faces: over strips joined by a narrow overlap they leave the block bent (at 100 m and 10 %
  // side overlap by 2 % of the map's scale), and solved on the tracks chained where they leave
  // it, those strips' map read 7.4 GSD and 0.19 % off, on these 3.7 GSD and 0.07 %. Through a
  // lens described without calibration the check here sees the matches through terms still off
  // and drops right ones (a third of the tracks at 60 m and 10 % side overlap, whose map then
  // read 2.4 GSD instead of 1.9), so those tracks are chained at the end.
  std::optional<TrackFeatures> tracksBeforeSteps;
  if (parameters.posesOnTracks && !hasUncalibratedLens(graph)) {
    tracksBeforeSteps = chainTrackFeatures(graph, threads);
  }
  PercentageCallbackBundle wrapper(progress);
  const auto endedEarly = [&timer](utils::WorkOutcome outcome) {
    timer.stop("total");
    return outcome;
  };

  // The step counter is as wide as maxSteps, so that no value wraps it.
  const std::uint64_t n = parameters.maxSteps;
  OptimizeOnMeshParameters stepOptions = optimizeParameters;
  stepOptions.functionTolerance = kStepTolerance;
  bool done = false;
  while (summary.steps < n && !done) {
    const std::uint64_t s = summary.steps;
    QUARN_LOG(log::LogLevel::INFO) << "\n\nAdjusting mesh step " << s << " size " << summary.faces;
    wrapper.newStep(kStepsShare * static_cast<float>(s) / static_cast<float>(n),
                    kStepsShare * static_cast<float>(s + 1) / static_cast<float>(n));
    timer.start("graph");
    summary.graph.add(optimizeGraphOnMesh(graph, graph.nodes().size(), mesh, plane, {},
                                          planeCallback, wrapper.getFunctor(), stepOptions));
    timer.stop("graph");
    const double m = averagePlaneIntersectionError(graph, mesh, metricCutoff, threads);
    if (wrapper.wasCancelled()) return endedEarly(utils::WorkOutcome::CANCELLED);
    const double ratio = (current - m) / current;
    QUARN_LOG(log::LogLevel::INFO) << "Measurement error reduction ratio: " << ratio;
    if (!(ratio > parameters.minRelativeCostChange)) {
      current = m;
      break;
    }

    timer.start("mesh");
    remeasure(graph, mesh, plane, matchesFilter, "", stepOptions.numThreads);
    double a = 0.0;
    try {
      a = refineAndOptimize(graph, mesh, plane, stepOptions, parameters, summary);
    } catch (const std::runtime_error& error) {
      QUARN_LOG(log::LogLevel::ERROR) << "Mesh refinement failed: " << error.what();
      timer.stop("mesh");
      return endedEarly(utils::WorkOutcome::FAILED);
    }
    summary.faces = mesh.faces().size();
    done = 1.0 > a && ((m - a) / m < 10.0 * parameters.minRelativeCostChange || a < 0.5);
    QUARN_LOG(log::LogLevel::INFO) << "Average cost: " << m << " -> " << a;
    ++summary.steps;
    timer.stop("mesh");
    current = a;
  }

  QUARN_LOG(log::LogLevel::NOTICE) << "Finished mesh refinement with: \nSteps " << summary.steps
                                   << "\nFaces " << summary.faces << "\nAverage cost " << current;
  std::map<std::uint64_t, TrackLensEstimate> lenses;
  if (hasUncalibratedLens(graph)) {
    // Lenses described without distortion are calibrated once the block has settled: the
    // cameras free to leave their GPS positions, whose errors the lens would otherwise take
    // up, over heights the faces share. The final adjustment sees the rays through them.
    timer.start("graph");
    OptimizeOnMeshParameters options = optimizeParameters;
    options.type = MeshAdjustmentType::POSES_HEIGHTS_PIXELS;
    options.calibrateLenses = true;
    options.functionTolerance = kFinalTolerance;
    options = computeParameters(graph, mesh, plane, finalFilter(matchesFilter, 5.0), options);
    QUARN_LOG(log::LogLevel::INFO) << "Bundle step calibrating lenses";
    summary.graph.add(optimizeGraphOnMesh(graph, graph.nodes().size(), mesh, plane, {},
                                          planeCallback, wrapper.getFunctor(), options));
    timer.stop("graph");
    if (wrapper.wasCancelled()) return endedEarly(utils::WorkOutcome::CANCELLED);
    // The faces' planes and the cameras' heights take up most of a radial error, so the terms
    // found are much those the prior sets, and the focal length is not solved for at all; tie
    // points over three frames or more, free of any plane, see the whole lens where the
    // survey's shape pins it.
    lenses = calibrateLensesOnTracks(graph, optimizeParameters.locationPriorFactor,
                                     kMaxTrackScaleSigma, optimizeParameters.numThreads);
  }
  surface::setFaceAltitudesFromVertices(mesh);
  for (const double threshold : {10.0, 1.0}) {
    timer.start("graph");
    OptimizeOnMeshParameters options = optimizeParameters;
    options.type = kDisconnectedFacesType;
    options.robustLossPixels = threshold;
    options.functionTolerance = kFinalTolerance;
    if (threshold >= 2.0) options.maxIterations = 3;
    options.doTukey = false;
    options.useDogleg = false;
    options.fullReport = true;
    options.projectAtEnd = true;
    options = computeParameters(graph, mesh, plane, finalFilter(matchesFilter, 5.0), options);
    QUARN_LOG(log::LogLevel::INFO) << "Bundle step with threshold " << options.robustLossPixels;
    wrapper.newStep(kStepsShare, 1.0f);
    summary.graph.add(optimizeGraphOnMesh(graph, graph.nodes().size(), mesh, plane, {},
                                          planeCallback, wrapper.getFunctor(), options));
    timer.stop("graph");
    if (wrapper.wasCancelled()) return endedEarly(utils::WorkOutcome::CANCELLED);
  }

  // Through a lens that the tracks found off and that stays as described, free points bend the
  // block to fit its error: the 100 m strips' map came out 1.3 % small so, its poses moving the
  // scale by 2.0 % where the lens's freedom spreads it by 0.24 %. Where the move lies within that
  // spread the tracks cannot tell it from the lens's own uncertainty, and their poses steady
  // the map: over Brighton they move it by 0.04 % (0.47 %), and leaving out any one image moves
  // its scale by -0.18 to +0.12 % instead of -0.45 to +0.31 % with the poses of the faces.
  const double maxScaleMove = scaleMoveThroughDescribedLenses(graph, lenses);
  applyLensDistortions(graph);
  // The adjustments over the faces leave a block whose strips share little ground bent, each
  // strip turned towards the middle or away from it and the map's scale 0.13 to 0.2 % off;
  // the tracks' free points take the bend out.
  if (parameters.posesOnTracks &&
      adjustPosesOnTracks(graph, optimizeParameters.locationPriorFactor, kMaxTrackScaleSigma,
                          maxScaleMove, threads, tracksBeforeSteps) > 0 &&
      planeCallback) {
    detail::ProjectionCallbackCeres(0.0, graph, graph.nodes().size(), mesh, plane, planeCallback)
        .updateGroundPlanes();
  }
  surface::clearMeshMeasurements(mesh);
  surface::setVerticesFromFaceAltitudes(mesh);
  MatchesFilterParameters groundFilter = finalFilter(matchesFilter, kGroundEpipolarFactor);
  groundFilter.gridCells = parameters.groundGridCells;
  addGraphMatchesToMesh(graph, mesh, plane, groundFilter, debugPointsPath,
                        optimizeParameters.numThreads);
  OptimizeOnMeshParameters groundOptions = stepOptions;
  groundOptions.minNumberOfMeasurements = kGroundMinMeasurementsPerFace;
  refineGround(graph, mesh, plane, groundOptions, parameters);
  splitSparseFaces(mesh, parameters);
  OptimizeOnMeshParameters meshOptions = optimizeParameters;
  meshOptions.minNumberOfMeasurements = kGroundMinMeasurementsPerFace;
  meshOptions.robustLossMeters = kFinalMeshTukeyLossM;
  meshOptions.doTukey = true;
  // Allowed to raise its cost, this solve flipped between two costs at every step for all its
  // iterations on Brighton, the heights still within a millimetre, and never met its tolerance;
  // holding each step to a lower cost ends it in some twenty, at a lower cost.
  meshOptions.nonmonotonicSteps = false;
  meshOptions.horizontalPriorFactor *= kFinalMeshBendingShare;
  optimizeMesh(graph, mesh, plane, planeCallback, wrapper.getFunctor(), meshOptions);
  summary.finalMetric = averagePlaneIntersectionError(graph, mesh, metricCutoff, threads);
  summary.finalPixel = averagePlaneTransferPixelError(graph, mesh, pixelCutoff, threads);

  timer.stop("total");
  summary.graphMs = timer.get("graph");
  summary.meshMs = timer.get("mesh");
  summary.totalMs = timer.get("total");
  if (log::getLogLevel() >= log::LogLevel::NOTICE) {
    QUARN_LOG(log::LogLevel::NOTICE) << summaryText(summary);
  }
  return utils::WorkOutcome::FINISHED;
}

}  // namespace quarn::bundle
