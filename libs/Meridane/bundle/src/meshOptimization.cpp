// The mesh bundle adjustment engine: one Ceres problem per camera group,
// solved on worker threads, and a block problem that fits the groups
// together.

#include "Meridane/bundle/src/meshOptimization.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <ceres/ceres.h>

#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Log.h"
#include "Meridane/bundle/src/PercentageCallback.h"
#include "Meridane/bundle/src/SwitchableLossFunction.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/ceresProblemSetup.h"
#include "Meridane/bundle/src/meshResiduals.h"
#include "Velmora/sys/OptionCheck.h"

namespace quarn::bundle {

namespace detail {

namespace {

// The image corners' rays point this far towards the corners, so that they
// stay on the ground the image sees.
constexpr float kCornerRayFraction = 0.8f;

}  // namespace

ProjectionCallbackCeres::ProjectionCallbackCeres(double intervalSeconds,
                                                 const graph::CameraGraph& graph,
                                                 std::uint64_t nodeCount,
                                                 const surface::GroundMesh& mesh,
                                                 const surface::Plane& plane,
                                                 const PlaneCallback& planeCallback)
    : m_intervalSeconds(intervalSeconds),
      m_graph(graph),
      m_nodeCount(std::min<std::uint64_t>(nodeCount, graph.nodes().size())),
      m_mesh(mesh),
      m_plane(plane),
      m_planeCallback(planeCallback),
      // An hour back, so that the first eligible iteration reports.
      m_lastUpdate(std::chrono::system_clock::now() - std::chrono::hours(1)) {}

ceres::CallbackReturnType ProjectionCallbackCeres::operator()(
    const ceres::IterationSummary& summary) {
  if (summary.iteration < 1 || !summary.step_is_successful) return ceres::SOLVER_CONTINUE;
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now() - m_lastUpdate);
  if (!(static_cast<double>(elapsed.count()) / 1e6 > m_intervalSeconds)) {
    return ceres::SOLVER_CONTINUE;
  }
  try {
    updateGroundPlanes();
  } catch (const std::out_of_range& error) {
    // An exception must not cross the solver; a mesh it cannot walk makes
    // the adjustment fail instead.
    QUARN_LOG(log::LogLevel::ERROR)
        << "Bundle adjustment stopped: the ground mesh cannot be walked (" << error.what() << ")";
    return ceres::SOLVER_ABORT;
  }
  return ceres::SOLVER_CONTINUE;
}

surface::Plane ProjectionCallbackCeres::cameraPlane(const graph::NodePayload& camera) const {
  const float a = kCornerRayFraction * camera.principalPoint.x() / camera.focalLength;
  const float b = kCornerRayFraction * camera.principalPoint.y() / camera.focalLength;
  const std::array<Eigen::Vector3d, 5> rays = {
      Eigen::Vector3d(0.0, 0.0, 1.0), Eigen::Vector3d(-a, -b, 1.0), Eigen::Vector3d(-a, b, 1.0),
      Eigen::Vector3d(a, -b, 1.0), Eigen::Vector3d(a, b, 1.0)};
  const Eigen::Vector3d referenceNormal = m_plane.normal();
  Eigen::Vector3d normalSum = Eigen::Vector3d::Zero();
  double offsetSum = 0.0;
  std::uint64_t face = 0;
  for (const Eigen::Vector3d& ray : rays) {
    const Eigen::Vector3d direction = camera.orientation * ray.normalized();
    Eigen::Vector3d hit;
    if (!geometry::intersectDirection(camera.position.data(), referenceNormal.data(), m_plane.d,
                                      direction.data(), hit.data())) {
      return {0.0, 0.0, 0.0, 0.0};
    }
    face = surface::locateFace(m_mesh, hit.head<2>(), face);
    if (face == 0) return {0.0, 0.0, 0.0, 0.0};
    const surface::Plane plane = facePlane(m_mesh, face);
    normalSum += plane.normal();
    offsetSum += plane.d;
  }
  Eigen::Vector3d normal = normalSum / static_cast<double>(rays.size());
  double offset = offsetSum / static_cast<double>(rays.size());
  const double length = normal.norm();
  if (length > 0.0) {
    normal /= length;
    offset /= length;
  }
  return {normal.x(), normal.y(), normal.z(), offset};
}

void ProjectionCallbackCeres::updateGroundPlanes() {
  for (std::uint64_t i = 0; i < m_nodeCount; ++i) {
    const graph::NodePayload& camera = m_graph.nodes()[i].payload;
    if (camera.enabled) m_planeCallback(i, cameraPlane(camera));
  }
  m_lastUpdate = std::chrono::system_clock::now();
}

}  // namespace detail

namespace {

using detail::AdmittedMeasurement;
using detail::FaceInGroup;
using detail::ResidualStore;

constexpr double kMinPriorWeight = 1e-30;
constexpr double kProjectionIntervalSeconds = 1.0;

using Vertices = std::array<const Eigen::Vector3d*, 3>;
using Heights = std::array<double*, 3>;

double* rotationBlock(graph::NodePayload& camera) { return camera.orientation.coeffs().data(); }

// Type 0: the mesh moves under fixed cameras.
struct FixedPoseRole {
  using Store = ResidualStore<FixedPosePlaneError, 3, 1, 1, 1>;
  static constexpr bool kAdjustsRotations = false;

  static void add(Store& store, ceres::Problem& problem, ceres::LossFunction* loss,
                  graph::NodePayload& first, graph::NodePayload& second,
                  const AdmittedMeasurement& m, const Vertices& v, const Heights& z) {
    ceres::CostFunction* cost =
        store.add(FixedPosePlaneError(first.position, second.position, first.orientation,
                                      second.orientation, m.ray1, m.ray2, *v[0], *v[1], *v[2]));
    problem.AddResidualBlock(cost, loss, z[0], z[1], z[2]);
  }
};

// Types 1 to 4: rotations (and heights) of cameras whose centres stay.
template <typename Functor, int kResiduals>
struct FixedLocationRole {
  using Store = ResidualStore<Functor, kResiduals, 4, 4, 1, 1, 1>;
  static constexpr bool kAdjustsRotations = true;

  static void add(Store& store, ceres::Problem& problem, ceres::LossFunction* loss,
                  graph::NodePayload& first, graph::NodePayload& second,
                  const AdmittedMeasurement& m, const Vertices& v, const Heights& z) {
    ceres::CostFunction* cost = store.add(make(first, second, m, v));
    problem.AddResidualBlock(cost, loss, rotationBlock(first), rotationBlock(second), z[0], z[1],
                             z[2]);
  }

  static Functor make(const graph::NodePayload& first, const graph::NodePayload& second,
                      const AdmittedMeasurement& m, const Vertices& v);
};

// Types 2 and 4: plane gaps in metres.
using FixedLocationPlaneRole = FixedLocationRole<FixedLocationPlaneError, 3>;

template <>
FixedLocationPlaneError FixedLocationPlaneRole::make(const graph::NodePayload& first,
                                                     const graph::NodePayload& second,
                                                     const AdmittedMeasurement& m,
                                                     const Vertices& v) {
  return FixedLocationPlaneError(first.position, second.position, m.ray1, m.ray2, *v[0], *v[1],
                                 *v[2]);
}

// Types 1 and 3: plane transfer errors in pixels.
using FixedLocationPixelRole = FixedLocationRole<FixedLocationPixelError, 4>;

template <>
FixedLocationPixelError FixedLocationPixelRole::make(const graph::NodePayload& first,
                                                     const graph::NodePayload& second,
                                                     const AdmittedMeasurement& m,
                                                     const Vertices& v) {
  return FixedLocationPixelError(first.position, second.position, first.focalLength,
                                 second.focalLength, m.ray1, m.ray2, *v[0], *v[1], *v[2]);
}

ceres::Problem::Options problemOptions() {
  // The functors, losses and manifolds live in the stores and problems of
  // one call; Ceres owns none of them.
  ceres::Problem::Options options;
  options.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  options.loss_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  options.manifold_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  return options;
}

template <typename Role>
struct GroupProblem {
  GroupProblem() : problem(problemOptions()) {}

  ceres::Problem problem;
  typename Role::Store measurements;
  SwitchableLossFunction measurementLoss;
  ResidualStore<detail::HorizontalPrior, 3, 1, 1, 1> facePriors;
  ceres::QuaternionManifold rotationManifold;
  std::unique_ptr<ceres::CostFunction> centerRayPrior;  // shared by the group's cameras
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();
  // Heights of other groups' vertices, solved here on copies so that no two
  // groups share a double while they are solved at once.
  std::deque<double> heightCopies;
  std::unordered_map<std::uint64_t, double*> copyOfVertex;
  // Store sizes, counted before the problem is filled.
  std::size_t measurementCount = 0;
  std::size_t faceCount = 0;
};

struct BlockProblem {
  BlockProblem() : problem(problemOptions()) {}

  ceres::Problem problem;
  ResidualStore<RigidTransformPixelError, 4, 3, 3> measurements;
  SwitchableLossFunction measurementLoss;  // never switched: the trivial loss
  ResidualStore<detail::RigidTransformLocationPrior, 3, 3> locationPriors;
};

struct Inputs {
  graph::CameraGraph& graph;
  std::uint64_t nodeCount;
  surface::GroundMesh& mesh;
  const surface::Plane& plane;
  const std::set<std::uint64_t>& fixedNodes;
  const PlaneCallback& planeCallback;
  const std::function<bool(float)>& progressCallback;
  const OptimizeOnMeshParameters& parameters;
};

bool isPixelType(std::uint32_t type) { return type == 1 || type == 3; }

// Sums the groups' solver summaries under the call's mutex.
class ResultsCollector {
 public:
  void add(const ceres::Solver::Summary& summary) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_usable = m_usable && summary.IsSolutionUsable();
    m_results.initialCost += summary.initial_cost;
    m_results.finalCost += summary.final_cost;
    m_results.numSuccessfulSteps += summary.num_successful_steps;
    m_results.numUnsuccessfulSteps += summary.num_unsuccessful_steps;
    ++m_solved;
  }

  // Unusable unless every group was solved with a usable summary.
  OptimizeOnMeshResults results(std::size_t groups) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    OptimizeOnMeshResults results = m_results;
    results.solutionUsable = m_usable && m_solved == groups && groups > 0;
    return results;
  }

 private:
  mutable std::mutex m_mutex;
  bool m_usable = true;
  std::size_t m_solved = 0;
  OptimizeOnMeshResults m_results{true, 0.0, 0.0, 0, 0};
};

template <typename Role>
class MeshAdjustment {
 public:
  explicit MeshAdjustment(const Inputs& in)
      : m_in(in),
        m_nodeCount(std::min<std::uint64_t>(in.nodeCount, in.graph.nodes().size())),
        m_groups(in.graph, m_nodeCount),
        m_problems(m_groups.count()) {}

  OptimizeOnMeshResults run() {
    if (!setUp()) return OptimizeOnMeshResults();
    const ceres::Solver::Options options = solverOptions();
    ResultsCollector collector;
    const bool cancelled = solveGroups(options, collector);
    mergeCopiedHeights();
    OptimizeOnMeshResults results = collector.results(m_groups.count());
    if (cancelled) results.solutionUsable = false;
    if (!solveBlock(options)) results.solutionUsable = false;
    if (m_in.parameters.projectAtEnd && m_in.planeCallback) {
      detail::ProjectionCallbackCeres(kProjectionIntervalSeconds, m_in.graph, m_nodeCount,
                                      m_in.mesh, m_in.plane, m_in.planeCallback)
          .updateGroundPlanes();
    }
    return results;
  }

 private:
  using Group = GroupProblem<Role>;

  std::uint32_t type() const { return m_in.parameters.type; }

  Vertices verticesOf(const surface::GroundMesh::Face& face) const {
    const auto& vertices = m_in.mesh.vertices();
    return {&vertices[face.vertices[0]].payload.position,
            &vertices[face.vertices[1]].payload.position,
            &vertices[face.vertices[2]].payload.position};
  }

  // The block of a vertex's height in a group problem: the mesh's own double
  // in the group that owns the vertex (or with a single group), otherwise a
  // copy of the group's.
  double* heightBlock(std::size_t group, std::uint64_t vertexId) {
    surface::VertexPayload& vertex = m_in.mesh.vertices()[vertexId].payload;
    if (m_groups.count() == 1 || m_groups.indexOf(vertex.group) == group) {
      return &vertex.position.z();
    }
    Group& problem = m_problems[group];
    const auto found = problem.copyOfVertex.find(vertexId);
    if (found != problem.copyOfVertex.end()) return found->second;
    problem.heightCopies.push_back(vertex.position.z());
    double* copy = &problem.heightCopies.back();
    problem.copyOfVertex.emplace(vertexId, copy);
    return copy;
  }

  Heights heightsOf(std::size_t group, const surface::GroundMesh::Face& face) {
    return {heightBlock(group, face.vertices[0]), heightBlock(group, face.vertices[1]),
            heightBlock(group, face.vertices[2])};
  }

  std::uint64_t minMeasurements() const { return m_in.parameters.minNumberOfMeasurements; }

  // Counts, then fills the problems; false, after the CRITICAL line, when no
  // measurement was admitted into a group.
  bool setUp() {
    std::size_t blockCount = 0;
    detail::distributeMeasurements(
        m_in.graph, m_nodeCount, m_in.mesh, m_groups, minMeasurements(),
        [&](const AdmittedMeasurement& m, const auto&) { ++m_problems[m.group1].measurementCount; },
        [&](const AdmittedMeasurement&, const auto&) { ++blockCount; },
        [&](const FaceInGroup& face) { ++m_problems[face.group].faceCount; });
    for (Group& group : m_problems) {
      group.measurements.reserve(group.measurementCount);
      group.facePriors.reserve(group.faceCount);
    }
    m_block.measurements.reserve(blockCount);
    m_block.locationPriors.reserve(m_nodeCount);

    std::map<std::uint64_t, std::uint64_t> measurementCount;  // node id: measurements added
    const detail::SetupCounts counts = detail::distributeMeasurements(
        m_in.graph, m_nodeCount, m_in.mesh, m_groups, minMeasurements(),
        [&](const AdmittedMeasurement& m, const surface::GroundMesh::Face& face) {
          Group& group = m_problems[m.group1];
          auto& nodes = m_in.graph.nodes();
          Role::add(group.measurements, group.problem, &group.measurementLoss,
                    nodes[m.edge->from].payload, nodes[m.edge->to].payload, m, verticesOf(face),
                    heightsOf(m.group1, face));
          ++measurementCount[m.edge->from];
          ++measurementCount[m.edge->to];
        },
        [&](const AdmittedMeasurement& m, const surface::GroundMesh::Face& face) {
          addBlockMeasurement(m, face);
        },
        [&](const FaceInGroup& face) { addFace(face); });
    for (const auto& [node, count] : measurementCount) addCamera(node, count);

    if (counts.rejected > 0) {
      QUARN_LOG(log::LogLevel::INFO) << "Mesh bundle adjustment rejected " << counts.rejected
                                     << " of " << counts.total << " features.";
    }
    if (counts.rejected == counts.total) {
      QUARN_LOG(log::LogLevel::CRITICAL) << "bundle adjustment: could not setup ceres";
      return false;
    }
    return true;
  }

  void addBlockMeasurement(const AdmittedMeasurement& m, const surface::GroundMesh::Face& face) {
    const graph::NodePayload& first = m_in.graph.nodes()[m.edge->from].payload;
    const graph::NodePayload& second = m_in.graph.nodes()[m.edge->to].payload;
    const Vertices v = verticesOf(face);
    ceres::CostFunction* cost = m_block.measurements.add(RigidTransformPixelError(
        first.position, second.position, first.orientation, second.orientation, first.focalLength,
        second.focalLength, m.ray1, m.ray2, *v[0], *v[1], *v[2]));
    m_block.problem.AddResidualBlock(cost, &m_block.measurementLoss,
                                     m_problems[m.group1].translation.data(),
                                     m_problems[m.group2].translation.data());
  }

  // What a face gives the problem of one group: its heights held where the
  // group may not move them, else a prior that keeps it level.
  void addFace(const FaceInGroup& face) {
    Group& group = m_problems[face.group];
    const Heights z = heightsOf(face.group, *face.face);
    const bool fixedHeights = type() == 1 || type() == 2;
    if (face.added != 0 && (fixedHeights || !face.sameGroup)) {
      for (double* height : z) group.problem.SetParameterBlockConstant(height);
      return;
    }
    if (fixedHeights || !face.sameGroup) return;
    ceres::CostFunction* cost =
        group.facePriors.add(detail::HorizontalPrior{m_in.parameters.horizontalPriorFactor});
    group.problem.AddResidualBlock(cost, nullptr, z[0], z[1], z[2]);
  }

  void addCamera(std::uint64_t node, std::uint64_t count) {
    graph::NodePayload& camera = m_in.graph.nodes()[node].payload;
    const std::size_t index = m_groups.indexOf(camera.group);
    Group& group = m_problems[index];
    if (Role::kAdjustsRotations) {
      double* rotation = rotationBlock(camera);
      group.problem.SetManifold(rotation, &group.rotationManifold);
      if (m_in.fixedNodes.count(node) != 0) {
        group.problem.SetParameterBlockConstant(rotation);
      } else if (m_in.parameters.centerRayPriorFactor > kMinPriorWeight) {
        if (!group.centerRayPrior) {
          group.centerRayPrior =
              std::make_unique<ceres::AutoDiffCostFunction<detail::CenterRayPrior, 1, 4>>(
                  new detail::CenterRayPrior{Eigen::Vector3d(0.0, 0.0, -1.0),
                                             m_in.parameters.centerRayPriorFactor});
        }
        group.problem.AddResidualBlock(group.centerRayPrior.get(), nullptr, rotation);
      }
    }
    if (m_groups.count() >= 2 && count != 0) {
      ceres::CostFunction* cost = m_block.locationPriors.add(detail::RigidTransformLocationPrior{
          camera.initialPosition, camera.position, m_in.parameters.locationPriorFactor});
      m_block.problem.AddResidualBlock(cost, nullptr, group.translation.data());
    }
  }

  ceres::Solver::Options solverOptions() const {
    const OptimizeOnMeshParameters& p = m_in.parameters;
    ceres::Solver::Options options;
    if (p.useDogleg) {
      options.trust_region_strategy_type = ceres::DOGLEG;
      QUARN_LOG(log::LogLevel::INFO) << "Using DOGLEG trust region";
    }
    options.use_nonmonotonic_steps = true;
    options.max_num_iterations = p.maxIterations;
    options.max_solver_time_in_seconds = p.maxSolverTimeSeconds;
    options.function_tolerance = p.functionTolerance;
    options.linear_solver_type = ceres::SPARSE_NORMAL_CHOLESKY;
    options.logging_type = ceres::SILENT;
    // The plane callback reads poses and heights during the solve.
    options.update_state_every_iteration = true;
    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    options.num_threads = static_cast<int>(std::max<std::size_t>(1, hardware / m_groups.count()));
    return options;
  }

  // Solves the groups on the workers; true when the progress callback
  // stopped the work.
  bool solveGroups(ceres::Solver::Options options, ResultsCollector& collector) {
    const OptimizeOnMeshParameters& p = m_in.parameters;
    const bool singleGroup = m_groups.count() == 1;
    detail::ProjectionCallbackCeres projection(kProjectionIntervalSeconds, m_in.graph, m_nodeCount,
                                               m_in.mesh, m_in.plane, m_in.planeCallback);
    if (singleGroup && m_in.planeCallback) options.callbacks.push_back(&projection);
    std::function<bool(float)> poolProgress = m_in.progressCallback;
    PercentageCallbackCeres iterations(std::max(1, p.maxIterations), m_in.progressCallback);
    if (singleGroup && m_in.progressCallback) {
      options.callbacks.push_back(&iterations);
      poolProgress = {};
    }
    if (!poolProgress) poolProgress = [](float) { return true; };

    const auto lossType = p.doTukey ? SwitchableLossFunction::Tukey : SwitchableLossFunction::Huber;
    const double lossParameter = isPixelType(type()) ? p.robustLossPixels : p.robustLossMeters;
    QUARN_LOG(log::LogLevel::INFO)
        << "Bundle adjustment using" << (p.doTukey ? " tukey loss" : " huber loss");

    utils::DynamicIndices<std::uint64_t> pool(poolProgress, m_groups.count());
    std::mutex errorMutex;
    std::exception_ptr error;
    const auto worker = [&] {
      try {
        std::uint64_t index = 0;
        while (pool.next(index)) {
          Group& group = m_problems[index];
          group.measurementLoss.setLossType(lossType, lossParameter);
          ceres::Solver::Summary summary;
          ceres::Solve(options, &group.problem, &summary);
          collector.add(summary);
          QUARN_LOG(log::LogLevel::INFO)
              << "Bundle adjustment for group " << m_groups.id(index) << " (loss "
              << p.robustLossMeters
              << ") summary: " << (p.fullReport ? summary.FullReport() : summary.BriefReport());
        }
      } catch (...) {
        std::lock_guard<std::mutex> lock(errorMutex);
        if (!error) error = std::current_exception();
      }
    };
    const std::uint64_t workers = std::min<std::uint64_t>(m_groups.count(), p.numThreads);
    if (workers == 1) {
      worker();
    } else {
      std::vector<std::thread> threads;
      for (std::uint64_t i = 0; i < workers; ++i) threads.emplace_back(worker);
      for (std::thread& thread : threads) thread.join();
    }
    if (error) std::rethrow_exception(error);
    return pool.isCanceled();
  }

  // A copied height goes back to the mesh only when its owner did not solve
  // it: then it takes the mean over the groups that did.
  void mergeCopiedHeights() {
    std::unordered_map<std::uint64_t, std::pair<double, std::size_t>> moved;
    for (Group& group : m_problems) {
      for (const auto& [vertex, copy] : group.copyOfVertex) {
        if (!group.problem.HasParameterBlock(copy) ||
            group.problem.IsParameterBlockConstant(copy)) {
          continue;
        }
        auto& sum = moved[vertex];
        sum.first += *copy;
        ++sum.second;
      }
    }
    for (const auto& [vertex, sum] : moved) {
      surface::VertexPayload& payload = m_in.mesh.vertices()[vertex].payload;
      const std::size_t owner = m_groups.indexOf(payload.group);
      double* height = &payload.position.z();
      const bool ownerSolved = owner != m_groups.count() &&
                               m_problems[owner].problem.HasParameterBlock(height) &&
                               !m_problems[owner].problem.IsParameterBlockConstant(height);
      if (!ownerSolved) *height = sum.first / static_cast<double>(sum.second);
    }
  }

  // False when the block problem was solved without a usable result; its
  // translations are then not applied.
  bool solveBlock(const ceres::Solver::Options& options) {
    if (m_block.problem.NumResidualBlocks() == 0) return true;
    ceres::Solver::Options blockOptions = options;
    blockOptions.callbacks.clear();
    ceres::Solver::Summary summary;
    ceres::Solve(blockOptions, &m_block.problem, &summary);
    QUARN_LOG(log::LogLevel::INFO) << "Bundle adjustment block summary: " << summary.FullReport();
    if (!summary.IsSolutionUsable()) {
      QUARN_LOG(log::LogLevel::ERROR)
          << "Bundle adjustment: the camera groups could not be fitted together";
      return false;
    }
    auto& nodes = m_in.graph.nodes();
    for (std::uint64_t i = 0; i < m_nodeCount; ++i) {
      graph::NodePayload& camera = nodes[i].payload;
      if (!camera.enabled) continue;
      camera.position += m_problems[m_groups.indexOf(camera.group)].translation;
    }
    return true;
  }

  const Inputs& m_in;
  std::uint64_t m_nodeCount;
  detail::CameraGroups m_groups;
  BlockProblem m_block;
  std::deque<Group> m_problems;
};

template <typename Role>
OptimizeOnMeshResults optimize(const Inputs& in) {
  return MeshAdjustment<Role>(in).run();
}

}  // namespace

void OptimizeOnMeshParameters::check() const {
  using velmora::sys::requireOption;
  requireOption(robustLossMeters >= 0.0, "robustLossMeters", "a non-negative number",
                robustLossMeters);
  requireOption(robustLossPixels >= 0.0, "robustLossPixels", "a non-negative number",
                robustLossPixels);
  requireOption(functionTolerance >= 0.0, "functionTolerance", "a non-negative number",
                functionTolerance);
  requireOption(maxIterations >= 0, "maxIterations", "a non-negative number", maxIterations);
  requireOption(maxSolverTimeSeconds >= 0.0, "maxSolverTimeSeconds", "a non-negative number",
                maxSolverTimeSeconds);
  requireOption(!std::isnan(horizontalPriorFactor), "horizontalPriorFactor", "a number",
                horizontalPriorFactor);
  requireOption(!std::isnan(locationPriorFactor), "locationPriorFactor", "a number",
                locationPriorFactor);
  requireOption(!std::isnan(centerRayPriorFactor), "centerRayPriorFactor", "a number",
                centerRayPriorFactor);
}

OptimizeOnMeshResults optimizeGraphOnMesh(graph::CameraGraph& graph, std::uint64_t nodeCount,
                                          surface::GroundMesh& mesh, const surface::Plane& plane,
                                          const std::set<std::uint64_t>& fixedNodes,
                                          const PlaneCallback& planeCallback,
                                          const std::function<bool(float)>& progressCallback,
                                          const OptimizeOnMeshParameters& parameters) {
  if (parameters.type > 7) return OptimizeOnMeshResults();
  parameters.check();
  const Inputs in{graph,         nodeCount,        mesh,      plane, fixedNodes,
                  planeCallback, progressCallback, parameters};
  switch (parameters.type) {
    case 0:
      return optimize<FixedPoseRole>(in);
    case 1:
    case 3:
      return optimize<FixedLocationPixelRole>(in);
    case 2:
    case 4:
      return optimize<FixedLocationPlaneRole>(in);
    default:
      throw UnsupportedOptimizationType("Mesh bundle adjustment of type " +
                                        std::to_string(parameters.type) +
                                        " is not available in this build");
  }
}

}  // namespace quarn::bundle
