/*
 * Turns the cameras of the target layers until their images agree with the reference layers on a
 * fixed ground mesh. One Ceres problem collects mesh points seen by reference cameras, matches
 * inside a target layer and matches between target layers of a capture. The first two kinds are
 * built in parallel and solved; the third is added afterwards, so that its outlier test sees the
 * solved orientations, and two more solves follow. Builders compute unlocked and take the shared
 * mutex to fill the problem, which points into the stores and the graph.
 */
#include "Meridane/bundle/include/bundle/independentRigOptimization.h"

#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

#include <ceres/ceres.h>

#include "Common/utils/CanceledException.h"
#include "Common/utils/Log.h"
#include "Common/utils/ProgressCallback.h"
#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/src/SwitchableLossFunction.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/ceresProblemSetup.h"
#include "Meridane/bundle/src/layerAlignmentResiduals.h"
#include "Meridane/bundle/src/shareOut.h"
#include "Velmora/sys/OptionCheck.h"
#include "Velmora/sys/System.h"

namespace quarn::bundle {
namespace {

enum class AlignSteps {
  createPointResiduals,
  createPairResiduals,
  solveIncompleteProblem,
  createCrossPairResiduals,
  solveProblem,
  refineSolution
};

}  // namespace
}  // namespace quarn::bundle

namespace quarn::utils {

// The unnamed namespace is closed above because a specialisation must be declared in a namespace
// enclosing its template, and before ProgressSteps<AlignSteps> first uses it.
template <>
struct ProgressStepsTable<bundle::AlignSteps> {
  using S = bundle::AlignSteps;
  static constexpr const char* title = "alignLayers";
  static constexpr std::array<ProgressStep<S>, 6> rows = {
      {{S::createPointResiduals, "create point residuals", 0.0f},
       {S::createPairResiduals, "create pair residuals", 0.01f},
       {S::solveIncompleteProblem, "solve incomplete problem", 0.02f},
       {S::createCrossPairResiduals, "create cross pair residuals", 0.10f},
       {S::solveProblem, "solve problem", 0.15f},
       {S::refineSolution, "refine solution", 0.40f}}};
};

}  // namespace quarn::utils

namespace quarn::bundle {
namespace {

// Atomic because builder threads cast rays at the same time. It counts for the life of the process
// and is not reset between runs.
std::atomic<std::uint64_t> g_rayMeshFallbacks{0};

using PointStore = detail::ResidualStore<PointResidual, 2, 3, 4>;
using PairStore = detail::ResidualStore<ReprojectionResidual, 4, 3, 4, 3, 4>;

// Gives image coordinates on the plane at distance 1: with focal length 2000 and principal point x
// = 1000, a feature at x = 1200 becomes 0.1.
Eigen::Vector2d normalized(const graph::NodePayload& camera, std::uint64_t feature) {
  const features::Feature& f = camera.features.at(feature);
  return (Eigen::Vector2d(f.x, f.y) - camera.principalPoint.cast<double>()) /
         static_cast<double>(camera.focalLength);
}

// The world ray of a feature, from the camera's centre.
surface::Ray featureWorldRay(const graph::NodePayload& camera, std::uint64_t feature) {
  const features::Feature& f = camera.features.at(feature);
  Eigen::Vector3d bearing(f.x - camera.principalPoint.x(), f.y - camera.principalPoint.y(),
                          camera.focalLength);
  // With a unit direction, distances along the ray are in world units. The test spares a zero
  // bearing, which needs a zero focal length, from the division.
  if (bearing.squaredNorm() > 0.0) bearing.normalize();
  return {camera.position, camera.orientation * bearing};
}

// The ray walk below reads the result as the points x with n.x = d.
surface::Plane planeOfFace(const surface::GroundMesh& mesh, std::uint64_t faceId) {
  const auto& face = mesh.faces().at(faceId);
  const auto& v = mesh.vertices();
  return trianglePlane({v[face.vertices[0]].payload.position, v[face.vertices[1]].payload.position,
                        v[face.vertices[2]].payload.position});
}

// A back-face hit counts as a miss here, so t is meaningful only when the result is true.
bool hitsFace(const surface::Ray& ray, const surface::GroundMesh& mesh, std::uint64_t faceId,
              double& t) {
  const auto& face = mesh.faces().at(faceId);
  const auto& v = mesh.vertices();
  return surface::rayIntersectsTriangle(
             ray, v[face.vertices[0]].payload.position, v[face.vertices[1]].payload.position,
             v[face.vertices[2]].payload.position, true, t) == surface::RayHit::HIT;
}

// What the builders of one run share.
struct Run {
  const IndependentRigOptimizationConfig& config;
  const surface::Plane& plane;
  // Builder threads read the mesh without the mutex, so none of them may change it.
  const surface::GroundMesh& mesh;
  graph::MultiLayerGraph& mlg;
  const std::vector<std::uint64_t>& referenceLayers;
  const std::vector<std::uint64_t>& targetLayers;
  std::uint64_t numThreads;

  // Owns neither costs nor losses nor the manifold, which are members of this struct, and its
  // parameter blocks lie in the graph's cameras. Neither may move in memory while the problem is
  // in use.
  ceres::Problem problem;
  ceres::EigenQuaternionManifold manifold;
  ScaledSwitchableLossFunction pointLoss;
  ScaledSwitchableLossFunction pairLoss;
  ScaledSwitchableLossFunction crossPairLoss;
  // The outer index is the position in targetLayers, not the layer number; the inner one is
  // captureIndex().
  std::vector<std::vector<PointStore>> pointStores;  // per target, per capture
  std::vector<PairStore> pairStores;                 // per layer index
  std::vector<PairStore> crossPairStores;            // per capture
  std::uint64_t pointCount = 0;
  std::uint64_t pairCount = 0;
  std::uint64_t crossPairCount = 0;
  std::mutex residualMutex;  // the problem, the counts, the stores' fill

  // A camera's blocks, registered with the manifold on first use (under
  // residualMutex, or before the builders start). The location is held: the
  // rig places a band camera beside its capture's reference camera to the
  // millimetre, while over near-level ground the images cannot tell a shift
  // of centimetres from a tilt of hundredths of a degree, so a free location
  // would let the band's own matches tilt the camera along that trade.
  void registerCamera(graph::NodePayload& camera) {
    double* orientation = camera.orientation.coeffs().data();
    // Both blocks are added together, so finding the orientation means the position is registered
    // and held too.
    if (problem.HasParameterBlock(orientation)) return;
    problem.AddParameterBlock(camera.position.data(), 3);
    problem.SetParameterBlockConstant(camera.position.data());
    problem.AddParameterBlock(orientation, 4, &manifold);
  }

  // The caller holds residualMutex and has reserved the store, as add() throws once it is full.
  // The cameras must differ, because Ceres refuses a residual block that names one parameter block
  // twice.
  void addReprojectionResidual(PairStore& store, graph::NodePayload& first,
                               graph::NodePayload& second, const ReprojectionResidual& functor,
                               ScaledSwitchableLossFunction& loss) {
    registerCamera(first);
    registerCamera(second);
    problem.AddResidualBlock(store.add(functor), &loss, first.position.data(),
                             first.orientation.coeffs().data(), second.position.data(),
                             second.orientation.coeffs().data());
  }
};

// Casts the reference camera's side of each match onto the mesh and keeps the hit as a fixed 3D
// point for the target camera to reproject. The reference pose enters only through that point, so
// these residuals pull on the target camera alone.
void addPointResiduals(Run& run, std::size_t targetPosition, const graph::CaptureGraph& capture) {
  const std::uint64_t target = run.targetLayers[targetPosition];
  graph::NodePayload& camera = capture.getNodeData(target);
  std::vector<PointResidual> kept;
  // The last face hit is the starting guess for the next ray; 0 means no guess yet, and a miss
  // keeps the previous one.
  std::uint64_t face = 0;
  for (const std::uint64_t reference : run.referenceLayers) {
    const graph::NodePayload& seen = capture.getNodeData(reference);
    for (const auto& [i, j] : capture.getMatches(target, reference)) {
      const surface::Ray ray = featureWorldRay(seen, j);
      const auto hit = intersectRayWithMesh(ray, run.plane, run.mesh, face);
      if (!hit) continue;
      face = hit->first;
      const PointResidual functor{ray.origin + hit->second * ray.direction, normalized(camera, i),
                                  static_cast<double>(seen.focalLength)};
      Eigen::Vector2d residual;
      functor(camera.position.data(), camera.orientation.coeffs().data(), residual.data());
      // Judged at the orientation before any solve. A NaN residual fails this comparison and drops
      // the match.
      if (run.config.firstOutlierRejectionThreshold > residual.norm()) kept.push_back(functor);
    }
  }
  // A Ceres problem cannot be changed from several threads at once, so only the fill is serialised
  // and the ray casting above stays parallel.
  std::lock_guard<std::mutex> lock(run.residualMutex);
  PointStore& store = run.pointStores.at(targetPosition).at(capture.captureIndex());
  store.reserve(kept.size());
  run.registerCamera(camera);
  for (const PointResidual& functor : kept) {
    run.problem.AddResidualBlock(store.add(functor), &run.pointLoss, camera.position.data(),
                                 camera.orientation.coeffs().data());
  }
  run.pointCount += kept.size();
}

void addPairResiduals(Run& run, std::uint64_t layer) {
  graph::CameraGraph& graph = run.mlg.layerGraph(layer);
  // Each task works on its own copy, so layers built side by side do not mix their measurements.
  // Clearing removes those the shared mesh already carried.
  surface::GroundMesh copy = run.mesh;
  surface::clearMeshMeasurements(copy);
  addGraphMatchesToMesh(graph, copy, run.plane, MatchesFilterParameters(), "");
  // Has to select faces just as the fill loop does: a count too small would make the store throw,
  // and pairCount also sets the weight in setLosses.
  std::uint64_t count = 0;
  for (const auto& [id, face] : copy.faces()) {
    if (face.payload.enabled) count += face.payload.measurements.size();
  }
  // Reserving needs no lock because each task has its own store, which requires that targetLayers
  // names no layer twice.
  PairStore& store = run.pairStores.at(layer);
  store.reserve(count);
  std::lock_guard<std::mutex> lock(run.residualMutex);
  run.pairCount += count;
  auto& nodes = graph.nodes();
  for (const auto& [id, face] : copy.faces()) {
    if (!face.payload.enabled || face.payload.measurements.empty()) continue;
    const surface::Plane plane = planeOfFace(run.mesh, id);
    for (const surface::FaceMeasurement& m : face.payload.measurements) {
      const auto& edge = graph.edges().at(m.edgeId);
      graph::NodePayload& a = nodes.at(edge.from).payload;
      graph::NodePayload& b = nodes.at(edge.to).payload;
      run.addReprojectionResidual(
          store, a, b,
          {plane.normal(), plane.d, normalized(a, m.match.first), normalized(b, m.match.second),
           static_cast<double>(a.focalLength), static_cast<double>(b.focalLength)},
          run.pairLoss);
    }
  }
}

void addCrossPairResiduals(Run& run, const graph::CaptureGraph& capture) {
  // The residual has four values, and two 2-vectors of length 10 have a joint norm of 14.14, so a
  // threshold of 10 becomes 10 * sqrt(2).
  const double limit = run.config.secondOutlierRejectionThreshold * std::sqrt(2.0);
  struct Pair {
    graph::NodePayload* a;
    graph::NodePayload* b;
    std::vector<ReprojectionResidual> kept;
  };
  std::vector<Pair> pairs;
  for (const std::uint64_t a : run.targetLayers) {
    for (const std::uint64_t b : run.targetLayers) {
      // Takes each pair of different layers once, whatever the list's order: targets 3, 1, 2 give
      // (1, 3), (1, 2) and (2, 3).
      if (!(a < b)) continue;
      Pair pair{&capture.getNodeData(a), &capture.getNodeData(b), {}};
      const auto& matches = capture.getMatches(a, b);
      pair.kept.reserve(matches.size());
      std::uint64_t face = 0;
      for (const auto& [i, j] : matches) {
        const auto hit =
            intersectRayWithMesh(featureWorldRay(*pair.a, i), run.plane, run.mesh, face);
        if (!hit) continue;
        face = hit->first;
        double t = 0.0;
        // The residual ties both cameras to a single plane, so a match whose second ray misses the
        // first ray's face is dropped, even if it meets the neighbouring one.
        if (!hitsFace(featureWorldRay(*pair.b, j), run.mesh, face, t)) continue;
        const surface::Plane plane = planeOfFace(run.mesh, face);
        const ReprojectionResidual functor{plane.normal(),
                                           plane.d,
                                           normalized(*pair.a, i),
                                           normalized(*pair.b, j),
                                           static_cast<double>(pair.a->focalLength),
                                           static_cast<double>(pair.b->focalLength)};
        Eigen::Vector4d residual;
        // A failed evaluation counts as the largest double, which is below no finite limit, so the
        // match is dropped.
        const double error =
            functor(pair.a->position.data(), pair.a->orientation.coeffs().data(),
                    pair.b->position.data(), pair.b->orientation.coeffs().data(), residual.data())
                ? residual.norm()
                : std::numeric_limits<double>::max();
        if (error < limit) pair.kept.push_back(functor);
      }
      pairs.push_back(std::move(pair));
    }
  }
  std::size_t total = 0;
  for (const Pair& pair : pairs) total += pair.kept.size();
  PairStore& store = run.crossPairStores.at(capture.captureIndex());
  store.reserve(total);
  std::lock_guard<std::mutex> lock(run.residualMutex);
  for (Pair& pair : pairs) {
    for (const ReprojectionResidual& functor : pair.kept) {
      run.addReprojectionResidual(store, *pair.a, *pair.b, functor, run.crossPairLoss);
    }
  }
  run.crossPairCount += total;
}

// Scales the losses so that each kind's weight does not depend on its number of residuals, a pair
// counting twice. With crossWeight 1, w is 0.5; with primaryWeight 2, 100 points and 50 cross
// pairs, share is 300, so a point gets 1/300 and a cross pair 0.5/300. Points then sum to 1/3 and
// cross pairs, counted twice, to 1/6, together w. Pairs inside layers get the remaining 0.5.
void setLosses(Run& run, double a) {
  const IndependentRigOptimizationConfig& c = run.config;
  const double w = c.crossWeight / (1.0 + c.crossWeight);
  const double p = c.primaryWeight;
  const double nPoint = static_cast<double>(run.pointCount);
  const double nPair = static_cast<double>(run.pairCount);
  const double nCross = static_cast<double>(run.crossPairCount);
  const double share = 2.0 * nCross + nPoint * p;
  const auto cauchy = SwitchableLossFunction::Cauchy;
  // The count tests guard the divisions: with a positive primaryWeight, share is zero only without
  // points and cross pairs. A kind without residuals keeps its old loss, which no block uses.
  if (run.pointCount != 0) run.pointLoss.setLossType(cauchy, a, w * p / share);
  if (run.crossPairCount != 0) run.crossPairLoss.setLossType(cauchy, a * std::sqrt(2.0), w / share);
  if (run.pairCount != 0) {
    run.pairLoss.setLossType(cauchy, a * std::sqrt(2.0), (1.0 - w) / (2.0 * nPair));
  }
}

// Takes the options by value, so the thread count is cut for the problem's present size and the
// caller's number stays available for the next, possibly larger, solve.
ceres::Solver::Summary solve(Run& run, ceres::Solver::Options options) {
  options.num_threads = detail::solverThreads(options.num_threads, run.problem);
  const detail::SerialSparseFactorisation serialFactorisation;
  ceres::Solver::Summary summary;
  ceres::Solve(options, &run.problem, &summary);
  QUARN_LOG(log::LogLevel::INFO) << summary.FullReport();
  return summary;
}

}  // namespace

void IndependentRigOptimizationConfig::check() const {
  using velmora::sys::requireOption;
  // Zero is allowed and makes w zero in setLosses. Infinity is not, as dividing it by itself would
  // make w NaN.
  requireOption(crossWeight >= 0.0 && std::isfinite(crossWeight), "crossWeight",
                "a non-negative number", crossWeight);
  const std::pair<const char*, double> positive[] = {
      {"primaryWeight", primaryWeight},
      {"firstOutlierRejectionThreshold", firstOutlierRejectionThreshold},
      {"secondOutlierRejectionThreshold", secondOutlierRejectionThreshold},
      {"initialLossThreshold", initialLossThreshold},
      {"mainLossThreshold", mainLossThreshold},
      {"finalLossThreshold", finalLossThreshold}};
  // Zero is refused as well: a zero primaryWeight would make share zero in setLosses when there
  // are points but no cross pairs.
  for (const auto& [name, value] : positive) {
    requireOption(value > 0.0, name, "a positive number", value);
  }
}

bool alignLayers(const IndependentRigOptimizationConfig& config, const surface::Plane& plane,
                 const surface::GroundMesh& mesh, graph::MultiLayerGraph& mlg,
                 const std::vector<std::uint64_t>& referenceLayers,
                 const std::vector<std::uint64_t>& targetLayers, const utils::Progress& progress,
                 std::uint64_t numThreads) {
  config.check();
  std::vector<const graph::CaptureGraph*> captures;
  for (const graph::CaptureGraph& capture : mlg.captures()) {
    if (!capture.empty()) captures.push_back(&capture);
  }
  // Having nothing to align is a success. Returning here also keeps the division by the number of
  // targets below from meeting zero.
  if (captures.empty() || targetLayers.empty()) return true;

  utils::ProgressSteps<AlignSteps> steps(progress);
  // The values follow the declaration order of Run, so a member added there needs its place here
  // too.
  Run run{config,
          plane,
          mesh,
          mlg,
          referenceLayers,
          targetLayers,
          numThreads,
          ceres::Problem(detail::nonOwningProblemOptions()),
          // manifold, losses, stores, counts, mutex
          {},
          {},
          {},
          {},
          {},
          {},
          {},
          0,
          0,
          0,
          {}};
  // No builder runs yet, so no lock is needed.
  for (const std::uint64_t layer : targetLayers) {
    for (auto& node : mlg.layerGraph(layer).nodes()) {
      if (node.payload.enabled) run.registerCamera(node.payload);
    }
  }
  // Includes the empty captures, because stores are looked up by captureIndex() and not by
  // position in the filtered list.
  const std::size_t captureCount = mlg.captures().size();

  utils::Progress stepProgress = steps.start(AlignSteps::createPointResiduals);
  // With four targets each gets 0.25 of the step, starting at 0, 0.25, 0.5 and 0.75.
  const float share = 1.0f / static_cast<float>(targetLayers.size());
  float start = 0.0f;
  for (std::size_t i = 0; i < targetLayers.size(); ++i) {
    // Growing the outer vector moves the inner vectors but not their elements, so what the problem
    // already points at stays in place.
    run.pointStores.emplace_back(captureCount);
    shareOut(captures.size(), numThreads, utils::nestedProgress(stepProgress, start, share),
             [&](std::size_t k) { addPointResiduals(run, i, *captures[k]); });
    start += share;
  }

  stepProgress = steps.start(AlignSteps::createPairResiduals);
  std::uint64_t largestTarget = 0;
  for (const std::uint64_t layer : targetLayers) largestTarget = std::max(largestTarget, layer);
  // Indexed by layer number: targets 2 and 5 need six stores, four of which stay empty.
  run.pairStores = std::vector<PairStore>(largestTarget + 1);
  shareOut(targetLayers.size(), numThreads, stepProgress,
           [&](std::size_t k) { addPairResiduals(run, targetLayers[k]); });

  steps.start(AlignSteps::solveIncompleteProblem);
  ceres::Solver::Options options;
  options.linear_solver_type = ceres::SPARSE_NORMAL_CHOLESKY;
  options.num_threads = static_cast<int>(velmora::sys::system::threadsWithin(numThreads));
  // No cross pairs exist yet, so share is nPoint * p and primaryWeight cancels out: each point
  // weighs w / nPoint.
  setLosses(run, config.initialLossThreshold);
  solve(run, options);

  stepProgress = steps.start(AlignSteps::createCrossPairResiduals);
  // Sized once, before the tasks start; replacing it later would destroy costs the problem points
  // at.
  run.crossPairStores = std::vector<PairStore>(captureCount);
  shareOut(captures.size(), numThreads, stepProgress,
           [&](std::size_t k) { addCrossPairResiduals(run, *captures[k]); });
  QUARN_LOG(log::LogLevel::INFO) << run.pointCount << " points, " << run.pairCount << " pairs, "
                                 << run.crossPairCount << " cross pairs";

  steps.start(AlignSteps::solveProblem);
  // Needed again even for an equal threshold, since any cross pairs added now share w with the
  // points and lower each point's scale.
  setLosses(run, config.mainLossThreshold);
  options.max_num_iterations = 100;
  solve(run, options);

  stepProgress = steps.start(AlignSteps::refineSolution);
  // An empty progress function cannot cancel. When this throws, the orientations from the two
  // earlier solves remain in the graph.
  if (stepProgress && !stepProgress(0.0f)) {
    throw utils::CanceledException();
  }
  setLosses(run, config.finalLossThreshold);
  options.function_tolerance = 1e-7;
  // Only this last solve decides the result, and stopping at the 100 iterations set above counts
  // as false.
  return solve(run, options).termination_type == ceres::CONVERGENCE;
}

// Aims the ray at the reference plane, finds the face at the horizontal position of that point and
// tests the ray against it. After a miss it aims at that face's own plane and repeats. The result
// is the face id and the distance along the ray, or empty when the fallback finds nothing either.
std::optional<std::pair<std::uint64_t, double>> intersectRayWithMesh(
    const surface::Ray& ray, const surface::Plane& plane, const surface::GroundMesh& mesh,
    std::uint64_t startFace) {
  const auto fallBack = [&] {
    ++g_rayMeshFallbacks;
    return surface::rayIntersectsMesh(ray, mesh);
  };
  if (mesh.faces().empty()) return fallBack();
  std::uint64_t face = startFace == 0 ? mesh.faces().begin()->first : startFace;
  Eigen::Vector3d n = plane.normal();
  double d = plane.d;
  std::vector<Eigen::Vector3d> points;
  for (;;) {
    const double s = n.dot(ray.direction);
    // For unit vectors this catches a ray within about 0.18 degrees of parallel to the plane,
    // where t would become huge and unstable.
    if (s * s < 1e-5) return fallBack();
    const double t = (d - n.dot(ray.origin)) / s;
    // The plane lies behind the ray's origin, so the walk has no point to go on from.
    if (t < 0.0) return fallBack();
    const Eigen::Vector3d point = ray.origin + t * ray.direction;
    points.push_back(point);
    const std::size_t k = points.size();
    // From the third re-aim on, each step must at least halve the last.
    if (k >= 4 && !((points[k - 1] - points[k - 2]).squaredNorm() <
                    0.25 * (points[k - 2] - points[k - 3]).squaredNorm())) {
      // Steps of 8 and then 4 end here, while 8 and then 3 go on. This stops a walk that swings
      // between faces, and one that stands still, as zero is not less than zero; NaN ends it too.
      return fallBack();
    }
    // Starts from the previous face, so a good startFace shortens the search; 0 means that no face
    // was found there.
    face = surface::locateFace(mesh, point.head<2>(), face);
    if (face == 0) return fallBack();
    const auto& f = mesh.faces().at(face);
    const auto& v = mesh.vertices();
    double hit = 0.0;
    const surface::RayHit result = surface::rayIntersectsTriangle(
        ray, v[f.vertices[0]].payload.position, v[f.vertices[1]].payload.position,
        v[f.vertices[2]].payload.position, true, hit);
    if (result == surface::RayHit::HIT) return std::make_pair(face, hit);
    if (result == surface::RayHit::BACK_FACE) return fallBack();
    // The ray missed the triangle, so the next round aims at this face's plane extended beyond its
    // edges.
    const surface::Plane facePlane = planeOfFace(mesh, face);
    n = facePlane.normal();
    d = facePlane.d;
  }
}

// The total covers all callers in the process, so the count for one run is the difference between
// two readings.
std::uint64_t rayMeshFallbackCount() { return g_rayMeshFallbacks.load(); }

}  // namespace quarn::bundle
