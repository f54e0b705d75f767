// The mesh bundle adjustment engine: one Ceres problem per camera group,
// solved on worker threads, and a block problem that fits the groups
// together.

#include "Meridane/bundle/include/bundle/meshOptimization.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

#include <ceres/ceres.h>
#include <Eigen/Dense>

#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Log.h"
#include "Meridane/bundle/src/PercentageCallback.h"
#include "Meridane/bundle/src/SwitchableLossFunction.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/ceresProblemSetup.h"
#include "Meridane/bundle/src/meshResiduals.h"
#include "Velmora/sys/OptionCheck.h"
#include "Velmora/sys/System.h"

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
// A capture position known no better than this (metres) bounds nothing.
constexpr double kMinLocationAccuracyM = 1e-6;
constexpr double kProjectionIntervalSeconds = 1.0;
// How far the radial terms of a lens described without distortion may
// stray from none: those of drone cameras are a few hundredths. (Its focal
// length stays as described: over nadir views from known positions it
// trades against the ground's height, and left free it wanders off.)
constexpr double kLensRadialSigma = 0.1;

using Vertices = std::array<const Eigen::Vector3d*, 3>;
using Heights = std::array<double*, 3>;

// The parameter blocks and positions of the face a measurement lies on.
struct FaceBlocks {
  Vertices vertices;
  Heights heights;    // the vertices' altitudes
  double* altitudes;  // the face's own three heights (type 6)
};

double* rotationBlock(graph::NodePayload& camera) { return camera.orientation.coeffs().data(); }

// What a measurement role tells the frame about the cameras: whether their
// rotations move, and the first coordinate of their locations that moves
// (kFixedLocation when none does).
constexpr int kFixedLocation = 3;

// Type 0: the mesh moves under fixed cameras.
struct FixedPoseRole {
  using Store = ResidualStore<FixedPosePlaneError, 3, 1, 1, 1>;
  static constexpr bool kAdjustsRotations = false;
  static constexpr int kLocationFrom = kFixedLocation;

  static void add(Store& store, ceres::Problem& problem, ceres::LossFunction* loss,
                  graph::NodePayload& first, graph::NodePayload& second,
                  const AdmittedMeasurement& m, const FaceBlocks& f) {
    const Vertices& v = f.vertices;
    ceres::CostFunction* cost =
        store.add(FixedPosePlaneError(first.position, second.position, first.orientation,
                                      second.orientation, m.ray1, m.ray2, *v[0], *v[1], *v[2]));
    problem.AddResidualBlock(cost, loss, f.heights[0], f.heights[1], f.heights[2]);
  }
};

// Types 1 to 4: rotations (and heights) of cameras whose centres stay.
template <typename Functor, int kResiduals>
struct FixedLocationRole {
  using Store = ResidualStore<Functor, kResiduals, 4, 4, 1, 1, 1>;
  static constexpr bool kAdjustsRotations = true;
  static constexpr int kLocationFrom = kFixedLocation;

  static void add(Store& store, ceres::Problem& problem, ceres::LossFunction* loss,
                  graph::NodePayload& first, graph::NodePayload& second,
                  const AdmittedMeasurement& m, const FaceBlocks& f) {
    ceres::CostFunction* cost = store.add(make(first, second, m, f.vertices));
    problem.AddResidualBlock(cost, loss, rotationBlock(first), rotationBlock(second), f.heights[0],
                             f.heights[1], f.heights[2]);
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

// Type 5: rotations, camera locations and heights.
struct PixelRole {
  using Store = ResidualStore<PixelError, 4, 4, 4, 3, 3, 1, 1, 1>;
  static constexpr bool kAdjustsRotations = true;
  static constexpr int kLocationFrom = 0;

  static void add(Store& store, ceres::Problem& problem, ceres::LossFunction* loss,
                  graph::NodePayload& first, graph::NodePayload& second,
                  const AdmittedMeasurement& m, const FaceBlocks& f) {
    const Vertices& v = f.vertices;
    ceres::CostFunction* cost = store.add(
        PixelError(first.focalLength, second.focalLength, m.ray1, m.ray2, *v[0], *v[1], *v[2]));
    problem.AddResidualBlock(cost, loss, rotationBlock(first), rotationBlock(second),
                             first.position.data(), second.position.data(), f.heights[0],
                             f.heights[1], f.heights[2]);
  }
};

// Type 6: rotations, camera locations and every face's own heights.
struct DisconnectedRole {
  using Store = ResidualStore<PixelErrorDisconnected, 4, 4, 4, 3, 3, 3>;
  static constexpr bool kAdjustsRotations = true;
  static constexpr int kLocationFrom = 0;

  static void add(Store& store, ceres::Problem& problem, ceres::LossFunction* loss,
                  graph::NodePayload& first, graph::NodePayload& second,
                  const AdmittedMeasurement& m, const FaceBlocks& f) {
    const Vertices& v = f.vertices;
    ceres::CostFunction* cost = store.add(PixelErrorDisconnected(
        first.focalLength, second.focalLength, m.ray1, m.ray2, *v[0], *v[1], *v[2]));
    problem.AddResidualBlock(cost, loss, rotationBlock(first), rotationBlock(second),
                             first.position.data(), second.position.data(), f.altitudes);
  }
};

// Type 7: rotations, camera altitudes and heights; no x or y moves.
struct FixedXYRole {
  using Store = ResidualStore<FixedXYLocationPixelError, 4, 4, 4, 1, 1, 1, 1, 1>;
  static constexpr bool kAdjustsRotations = true;
  static constexpr int kLocationFrom = 2;

  static void add(Store& store, ceres::Problem& problem, ceres::LossFunction* loss,
                  graph::NodePayload& first, graph::NodePayload& second,
                  const AdmittedMeasurement& m, const FaceBlocks& f) {
    const Vertices& v = f.vertices;
    ceres::CostFunction* cost = store.add(
        FixedXYLocationPixelError(first.position, second.position, first.focalLength,
                                  second.focalLength, m.ray1, m.ray2, *v[0], *v[1], *v[2]));
    problem.AddResidualBlock(cost, loss, rotationBlock(first), rotationBlock(second),
                             &first.position.z(), &second.position.z(), f.heights[0], f.heights[1],
                             f.heights[2]);
  }
};

// The measurements of cameras whose lens is calibrated, for the roles that
// calibrate lenses (pixel errors without moving faces of their own): of one
// lens being calibrated (or one such camera), of two such lenses, and how
// one is added. Other roles calibrate none.
template <typename Role>
struct LensRole {
  static constexpr bool kCalibrates = false;
  struct OneStore {
    void reserve(std::size_t) {}
  };
  using TwoStore = OneStore;
};

// Types 1 and 3.
template <>
struct LensRole<FixedLocationPixelRole> {
  static constexpr bool kCalibrates = true;
  using OneStore = ResidualStore<LensFixedLocationPixelError, 4, 4, 4, 1, 1, 1, 2>;
  using TwoStore = ResidualStore<LensFixedLocationPixelError, 4, 4, 4, 1, 1, 1, 2, 2>;

  template <typename Store, typename... Lenses>
  static void add(Store& store, ceres::Problem& problem, ceres::LossFunction* loss,
                  graph::NodePayload& first, graph::NodePayload& second,
                  const Eigen::Vector3d& ray1, const Eigen::Vector3d& ray2, const FaceBlocks& f,
                  Lenses... lenses) {
    const Vertices& v = f.vertices;
    const Heights& z = f.heights;
    ceres::CostFunction* cost = store.add(LensFixedLocationPixelError(
        first.position, second.position, first.focalLength, second.focalLength, ray1, ray2, *v[0],
        *v[1], *v[2], first.uncalibratedLens != 0, second.uncalibratedLens != 0));
    problem.AddResidualBlock(cost, loss, rotationBlock(first), rotationBlock(second), z[0], z[1],
                             z[2], lenses...);
  }
};

// Type 5.
template <>
struct LensRole<PixelRole> {
  static constexpr bool kCalibrates = true;
  using OneStore = ResidualStore<LensPixelError, 4, 4, 4, 3, 3, 1, 1, 1, 2>;
  using TwoStore = ResidualStore<LensPixelError, 4, 4, 4, 3, 3, 1, 1, 1, 2, 2>;

  template <typename Store, typename... Lenses>
  static void add(Store& store, ceres::Problem& problem, ceres::LossFunction* loss,
                  graph::NodePayload& first, graph::NodePayload& second,
                  const Eigen::Vector3d& ray1, const Eigen::Vector3d& ray2, const FaceBlocks& f,
                  Lenses... lenses) {
    const Vertices& v = f.vertices;
    const Heights& z = f.heights;
    ceres::CostFunction* cost =
        store.add(LensPixelError(first.focalLength, second.focalLength, ray1, ray2, *v[0], *v[1],
                                 *v[2], first.uncalibratedLens != 0, second.uncalibratedLens != 0));
    problem.AddResidualBlock(cost, loss, rotationBlock(first), rotationBlock(second),
                             first.position.data(), second.position.data(), z[0], z[1], z[2],
                             lenses...);
  }
};

// Copies of parameter blocks of N doubles, by key, whose addresses stay.
template <std::size_t N>
class BlockCopies {
 public:
  double* of(std::uint64_t key, const double* original) {
    const auto found = m_byKey.find(key);
    if (found != m_byKey.end()) return found->second;
    m_values.emplace_back();
    std::copy(original, original + N, m_values.back().begin());
    return m_byKey.emplace(key, m_values.back().data()).first->second;
  }

  const std::unordered_map<std::uint64_t, double*>& byKey() const { return m_byKey; }

 private:
  std::deque<std::array<double, N>> m_values;
  std::unordered_map<std::uint64_t, double*> m_byKey;
};

template <typename Role>
struct GroupProblem {
  GroupProblem() : problem(detail::nonOwningProblemOptions()) {}

  ceres::Problem problem;
  typename Role::Store measurements;
  SwitchableLossFunction measurementLoss;
  ResidualStore<detail::HorizontalPrior, 3, 1, 1, 1> facePriors;
  ResidualStore<detail::BendingPrior, 1, 1, 1, 1, 1> bendingPriors;
  ResidualStore<detail::HorizontalPriorDisconnected, 3, 3> disconnectedFacePriors;
  ResidualStore<detail::LocationPrior, 3, 3> locationPriors;
  ResidualStore<detail::ZLocationPrior, 1, 1> altitudePriors;
  // With lenses calibrated (LensRole): the measurements of cameras of one lens
  // being calibrated (or of one such camera), of two such lenses, and the
  // lenses' priors, with the group's copies of the lens distortions keyed by
  // lens.
  typename LensRole<Role>::OneStore oneLensMeasurements;
  typename LensRole<Role>::TwoStore twoLensMeasurements;
  ResidualStore<detail::LensPrior, 2, 2> lensPriors;
  BlockCopies<2> lensDistortions;
  ceres::QuaternionManifold rotationManifold;
  std::unique_ptr<ceres::CostFunction> centerRayPrior;  // shared by the group's cameras
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();
  // Heights of other groups' vertices and faces, solved here on copies so
  // that no two groups share a double while they are solved at once; keyed
  // by vertex and by face id.
  BlockCopies<1> heightCopies;
  BlockCopies<3> altitudeCopies;
  // Store sizes, counted before the problem is filled.
  std::size_t measurementCount = 0;
  std::size_t faceCount = 0;
  std::size_t cameraCount = 0;
};

struct BlockProblem {
  BlockProblem() : problem(detail::nonOwningProblemOptions()) {}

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

bool isPixelType(MeshAdjustmentType type) {
  return type == MeshAdjustmentType::ROTATIONS_FIXED_HEIGHTS_PIXELS ||
         type == MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS ||
         type >= MeshAdjustmentType::POSES_HEIGHTS_PIXELS;
}

constexpr MeshAdjustmentType kDisconnectedType = MeshAdjustmentType::POSES_FACE_HEIGHTS_PIXELS;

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
        m_problems(m_groups.count()),
        m_calibratesLenses(hasLensesToCalibrate()) {}

  OptimizeOnMeshResults run() {
    if (!setUp()) return OptimizeOnMeshResults();
    const ceres::Solver::Options options = solverOptions();
    ResultsCollector collector;
    const bool cancelled = solveGroups(options, collector);
    mergeCopies();
    writeLensDistortions();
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

  MeshAdjustmentType type() const { return m_in.parameters.type; }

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
    return m_problems[group].heightCopies.of(vertexId, &vertex.position.z());
  }

  // The group that owns a face's own heights: that of its vertices when they
  // share one, else none (count()).
  std::size_t altitudesOwner(const surface::GroundMesh::Face& face) const {
    const auto& vertices = m_in.mesh.vertices();
    const std::uint64_t group = vertices[face.vertices[0]].payload.group;
    if (vertices[face.vertices[1]].payload.group != group ||
        vertices[face.vertices[2]].payload.group != group) {
      return m_groups.count();
    }
    return m_groups.indexOf(group);
  }

  // The block of a face's own heights in a group problem, as heightBlock.
  double* altitudesBlock(std::size_t group, std::uint64_t faceId) {
    surface::GroundMesh::Face& face = m_in.mesh.faces().at(faceId);
    double* altitudes = face.payload.altitudes.data();
    if (m_groups.count() == 1 || altitudesOwner(face) == group) return altitudes;
    return m_problems[group].altitudeCopies.of(faceId, altitudes);
  }

  FaceBlocks blocksOf(std::size_t group, std::uint64_t faceId,
                      const surface::GroundMesh::Face& face) {
    if (type() == kDisconnectedType) {
      return {verticesOf(face), {nullptr, nullptr, nullptr}, altitudesBlock(group, faceId)};
    }
    return {verticesOf(face), heightsOf(group, face), nullptr};
  }

  Heights heightsOf(std::size_t group, const surface::GroundMesh::Face& face) {
    return {heightBlock(group, face.vertices[0]), heightBlock(group, face.vertices[1]),
            heightBlock(group, face.vertices[2])};
  }

  std::uint64_t minMeasurements() const {
    return type() == kDisconnectedType ? m_in.parameters.minNumberOfMeasurementsDisconnectedFace
                                       : m_in.parameters.minNumberOfMeasurements;
  }

  // Counts, then fills the problems; false, after the CRITICAL line, when no
  // measurement was admitted into a group.
  bool setUp() {
    std::size_t blockCount = 0;
    detail::distributeMeasurements(
        m_in.graph, m_nodeCount, m_in.mesh, m_groups, minMeasurements(), m_in.parameters.numThreads,
        [&](const AdmittedMeasurement& m, const auto&) { ++m_problems[m.group1].measurementCount; },
        [&](const AdmittedMeasurement&, const auto&) { ++blockCount; },
        [&](const FaceInGroup& face) { ++m_problems[face.group].faceCount; });
    for (std::uint64_t i = 0; i < m_nodeCount; ++i) {
      const std::size_t group = m_groups.indexOf(m_in.graph.nodes()[i].payload.group);
      if (group != m_groups.count()) ++m_problems[group].cameraCount;
    }
    for (Group& group : m_problems) {
      group.measurements.reserve(group.measurementCount);
      if (type() == kDisconnectedType) {
        group.disconnectedFacePriors.reserve(group.faceCount);
      } else if (type() == MeshAdjustmentType::HEIGHTS_PLANE_GAP) {
        group.bendingPriors.reserve(3 * group.faceCount);
      } else {
        group.facePriors.reserve(group.faceCount);
      }
      if (calibratesLenses()) {
        group.oneLensMeasurements.reserve(group.measurementCount);
        group.twoLensMeasurements.reserve(group.measurementCount);
        group.lensPriors.reserve(group.cameraCount);
      }
      if (Role::kLocationFrom == 0) group.locationPriors.reserve(group.cameraCount);
      if (Role::kLocationFrom == 2) group.altitudePriors.reserve(group.cameraCount);
    }
    m_block.measurements.reserve(blockCount);
    m_block.locationPriors.reserve(m_nodeCount);

    std::map<std::uint64_t, std::uint64_t> measurementCount;  // node id: measurements added
    const detail::SetupCounts counts = detail::distributeMeasurements(
        m_in.graph, m_nodeCount, m_in.mesh, m_groups, minMeasurements(), m_in.parameters.numThreads,
        [&](const AdmittedMeasurement& m, const surface::GroundMesh::Face& face) {
          Group& group = m_problems[m.group1];
          auto& nodes = m_in.graph.nodes();
          graph::NodePayload& first = nodes[m.edge->from].payload;
          graph::NodePayload& second = nodes[m.edge->to].payload;
          const FaceBlocks blocks = blocksOf(m.group1, m.faceId, face);
          if (calibratesLenses() && (first.uncalibratedLens != 0 || second.uncalibratedLens != 0)) {
            addLensMeasurement(group, first, second, m, blocks);
          } else {
            Role::add(group.measurements, group.problem, &group.measurementLoss, first, second, m,
                      blocks);
          }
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
      logUnadjustedCameras();
      return false;
    }
    return true;
  }

  bool calibratesLenses() const { return m_calibratesLenses; }

  // Lenses are calibrated when asked for, by a role that calibrates them,
  // and some camera has a lens to calibrate.
  bool hasLensesToCalibrate() const {
    if (!LensRole<Role>::kCalibrates || !m_in.parameters.calibrateLenses) return false;
    const auto& nodes = m_in.graph.nodes();
    for (std::uint64_t i = 0; i < m_nodeCount; ++i) {
      if (nodes[i].payload.uncalibratedLens != 0) return true;
    }
    return false;
  }

  // The group's block of a lens's distortion, from the camera's value, with
  // its prior on first use.
  double* lensBlock(Group& group, std::uint64_t lens, graph::NodePayload& camera) {
    const bool known = group.lensDistortions.byKey().count(lens) != 0;
    double* block = group.lensDistortions.of(lens, camera.lensCorrection.radial.data());
    if (!known) {
      ceres::CostFunction* cost = group.lensPriors.add(detail::LensPrior{kLensRadialSigma});
      group.problem.AddResidualBlock(cost, nullptr, block);
    }
    return block;
  }

  // A measurement of a camera whose lens is calibrated: as the role adds
  // it, its rays as the lens described sees them through the lens blocks.
  void addLensMeasurement(Group& group, graph::NodePayload& first, graph::NodePayload& second,
                          const AdmittedMeasurement& m, const FaceBlocks& f) {
    if constexpr (LensRole<Role>::kCalibrates) {
      const std::uint64_t lens1 = first.uncalibratedLens;
      const std::uint64_t lens2 = second.uncalibratedLens;
      const Eigen::Vector3d ray1 = describedLensRay(first, m.ray1);
      const Eigen::Vector3d ray2 = describedLensRay(second, m.ray2);
      ceres::LossFunction* loss = &group.measurementLoss;
      if (lens1 != 0 && lens2 != 0 && lens1 != lens2) {
        LensRole<Role>::add(group.twoLensMeasurements, group.problem, loss, first, second, ray1,
                            ray2, f, lensBlock(group, lens1, first),
                            lensBlock(group, lens2, second));
        return;
      }
      double* lens = lens1 != 0 ? lensBlock(group, lens1, first) : lensBlock(group, lens2, second);
      LensRole<Role>::add(group.oneLensMeasurements, group.problem, loss, first, second, ray1, ray2,
                          f, lens);
    }
  }

  // Every camera of a calibrated lens takes the mean of the groups' solved
  // distortions of that lens.
  void writeLensDistortions() {
    if (!calibratesLenses()) return;
    std::map<std::uint64_t, std::pair<Eigen::Vector2d, std::size_t>> solved;
    for (Group& group : m_problems) {
      for (const auto& [lens, block] : group.lensDistortions.byKey()) {
        auto& sum = solved.try_emplace(lens, Eigen::Vector2d::Zero(), 0).first->second;
        sum.first += Eigen::Map<const Eigen::Vector2d>(block);
        ++sum.second;
      }
    }
    auto& nodes = m_in.graph.nodes();
    for (std::uint64_t i = 0; i < m_nodeCount; ++i) {
      graph::NodePayload& camera = nodes[i].payload;
      const auto found = solved.find(camera.uncalibratedLens);
      if (camera.uncalibratedLens == 0 || found == solved.end()) continue;
      camera.lensCorrection.radial =
          found->second.first / static_cast<double>(found->second.second);
    }
  }

  // The run goes on without this adjustment: say which cameras keep their poses.
  void logUnadjustedCameras() const {
    if (log::getLogLevel() < log::LogLevel::WARNING) return;
    constexpr std::size_t kShown = 10;
    std::vector<std::uint64_t> cameras;
    for (std::uint64_t i = 0; i < m_nodeCount; ++i) {
      if (m_in.graph.nodes()[i].payload.enabled && m_in.fixedNodes.count(i) == 0) {
        cameras.push_back(i);
      }
    }
    std::ostringstream ids;
    for (std::size_t k = 0; k < std::min(cameras.size(), kShown); ++k) {
      ids << (k == 0 ? "" : ", ") << cameras[k];
    }
    if (cameras.size() > kShown) ids << " and " << cameras.size() - kShown << " more";
    QUARN_LOG(log::LogLevel::WARNING)
        << "Bundle adjustment admitted no measurement; " << cameras.size()
        << " cameras keep their poses unadjusted: " << ids.str();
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
  // group may not move them, else a prior that keeps it level (with fixed
  // poses: in the plane of its neighbours).
  void addFace(const FaceInGroup& face) {
    if (type() == kDisconnectedType) {
      addDisconnectedFace(face);
      return;
    }
    Group& group = m_problems[face.group];
    const Heights z = heightsOf(face.group, *face.face);
    const bool fixedHeights = type() == MeshAdjustmentType::ROTATIONS_FIXED_HEIGHTS_PIXELS ||
                              type() == MeshAdjustmentType::ROTATIONS_FIXED_HEIGHTS_PLANE_GAP;
    if (face.added != 0 && (fixedHeights || !face.sameGroup)) {
      for (double* height : z) group.problem.SetParameterBlockConstant(height);
      return;
    }
    if (fixedHeights || !face.sameGroup) return;
    if (type() == MeshAdjustmentType::HEIGHTS_PLANE_GAP) {
      addBendingPriors(group, face, z);
      return;
    }
    ceres::CostFunction* cost =
        group.facePriors.add(detail::HorizontalPrior{m_in.parameters.horizontalPriorFactor});
    group.problem.AddResidualBlock(cost, nullptr, z[0], z[1], z[2]);
  }

  // Whether the face role sees a face of one group: the priors of an edge
  // come from the face of the lower id that it sees.
  bool seenInOneGroup(const surface::GroundMesh::Face& face) const {
    const auto& v = face.vertices;
    const auto& vertices = m_in.mesh.vertices();
    return face.payload.enabled && v[0] != v[1] && v[1] != v[2] && v[0] != v[2] &&
           vertices[v[1]].payload.group == vertices[v[0]].payload.group &&
           vertices[v[2]].payload.group == vertices[v[0]].payload.group;
  }

  // Type 0: with the poses fixed, no camera needs the mesh held level; each
  // edge that the face shares ties it to its neighbour's plane instead, so
  // that the mesh follows the slope of the ground and, where it reaches past
  // its measurements, goes on in the plane of its measured neighbours.
  void addBendingPriors(Group& group, const FaceInGroup& face, const Heights& z) {
    const auto& faces = m_in.mesh.faces();
    const auto& vertices = m_in.mesh.vertices();
    const surface::GroundMesh::Face& own = *face.face;
    const std::uint64_t ownGroup = vertices[own.vertices[0]].payload.group;
    Eigen::Matrix3d toBarycentric;
    for (std::size_t i = 0; i < 3; ++i) {
      const Eigen::Vector3d& p = vertices[own.vertices[i]].payload.position;
      toBarycentric.col(static_cast<Eigen::Index>(i)) << p.x(), p.y(), 1.0;
    }
    const Eigen::FullPivLU<Eigen::Matrix3d> lu(toBarycentric);
    if (!lu.isInvertible()) return;
    for (const std::uint64_t neighbourId : own.neighbors) {
      const auto found = faces.find(neighbourId);
      if (neighbourId == 0 || found == faces.end()) continue;
      const surface::GroundMesh::Face& neighbour = found->second;
      if (neighbourId < face.faceId && seenInOneGroup(neighbour)) continue;
      std::uint64_t far = neighbour.vertices[0];
      for (const std::uint64_t v : neighbour.vertices) {
        if (v != own.vertices[0] && v != own.vertices[1] && v != own.vertices[2]) far = v;
      }
      if (vertices[far].payload.group != ownGroup) continue;
      const Eigen::Vector3d& p = vertices[far].payload.position;
      const Eigen::Vector3d b = lu.solve(Eigen::Vector3d(p.x(), p.y(), 1.0));
      if (!b.allFinite()) continue;
      ceres::CostFunction* cost = group.bendingPriors.add(
          detail::BendingPrior{m_in.parameters.horizontalPriorFactor, {b.x(), b.y(), b.z()}});
      group.problem.AddResidualBlock(cost, nullptr, z[0], z[1], z[2], heightBlock(face.group, far));
    }
  }

  // Type 6: the face's own heights, held in a group that shares the face
  // with others, else kept level by a prior; the face keeps its own heights
  // from now on, whatever the group did with it.
  void addDisconnectedFace(const FaceInGroup& face) {
    Group& group = m_problems[face.group];
    if (face.added != 0) {
      double* altitudes = altitudesBlock(face.group, face.faceId);
      if (!face.sameGroup) {
        group.problem.SetParameterBlockConstant(altitudes);
      } else {
        ceres::CostFunction* cost = group.disconnectedFacePriors.add(
            detail::HorizontalPriorDisconnected{m_in.parameters.horizontalPriorFactor});
        group.problem.AddResidualBlock(cost, nullptr, altitudes);
      }
    }
    m_in.mesh.faces().at(face.faceId).payload.altitudesSet = true;
  }

  // Types 5 to 7: the camera's location (from coordinate Role::kLocationFrom
  // on) under a prior towards its reference position, and within three
  // standard deviations of it when its capture has an accuracy.
  void addCameraLocation(Group& group, std::uint64_t node, graph::NodePayload& camera) {
    constexpr int from = Role::kLocationFrom;
    double* location = camera.position.data() + from;
    if (m_in.fixedNodes.count(node) != 0) {
      group.problem.SetParameterBlockConstant(location);
      return;
    }
    const double weight = m_in.parameters.locationPriorFactor;
    ceres::CostFunction* cost = nullptr;
    if constexpr (from == 0) {
      cost = group.locationPriors.add(detail::LocationPrior{camera.initialPosition, weight});
    } else {
      cost = group.altitudePriors.add(
          detail::ZLocationPrior{camera.initialPosition.tail<3 - from>(), weight});
    }
    group.problem.AddResidualBlock(cost, nullptr, location);

    const Eigen::Vector3d& accuracy = camera.locationAccuracy;
    if (accuracy.hasNaN() || !(accuracy.minCoeff() > kMinLocationAccuracyM)) return;
    double outside = 0.0;  // how far the start lies outside the box
    for (int i = from; i < 3; ++i) {
      const double lower = camera.initialPosition[i] - 3.0 * accuracy[i];
      const double upper = camera.initialPosition[i] + 3.0 * accuracy[i];
      group.problem.SetParameterLowerBound(location, i - from, lower);
      group.problem.SetParameterUpperBound(location, i - from, upper);
      const double value = camera.position[i];
      const double beyond = std::max({lower - value, value - upper, 0.0});
      outside += beyond * beyond;
    }
    if (outside > 0.0) {
      // The solver moves such a start into the box before its first step.
      QUARN_LOG(log::LogLevel::WARNING)
          << "Bundle adjustment: camera " << node << " starts " << std::sqrt(outside)
          << " m outside the box of its capture position's accuracy";
    }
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
    if constexpr (Role::kLocationFrom != kFixedLocation) addCameraLocation(group, node, camera);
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
    options.use_nonmonotonic_steps = p.nonmonotonicSteps;
    options.max_num_iterations = p.maxIterations;
    options.max_solver_time_in_seconds = p.maxSolverTimeSeconds;
    options.function_tolerance = p.functionTolerance;
    options.linear_solver_type = ceres::SPARSE_NORMAL_CHOLESKY;
    options.logging_type = ceres::SILENT;
    // The plane callback reads poses and heights during the solve.
    options.update_state_every_iteration = true;
    // The groups solved at once share the run's threads.
    const std::uint64_t threads = velmora::sys::system::threadsWithin(p.numThreads);
    options.num_threads =
        p.threadedSolver ? static_cast<int>(std::max<std::uint64_t>(1, threads / m_groups.count()))
                         : 1;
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
        const detail::SerialSparseFactorisation serialFactorisation;
        std::uint64_t index = 0;
        while (pool.next(index)) {
          Group& group = m_problems[index];
          group.measurementLoss.setLossType(lossType, lossParameter);
          ceres::Solver::Options groupOptions = options;
          groupOptions.num_threads = detail::solverThreads(options.num_threads, group.problem);
          ceres::Solver::Summary summary;
          ceres::Solve(groupOptions, &group.problem, &summary);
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
    const std::uint64_t workers = std::min<std::uint64_t>(
        {m_groups.count(), p.numThreads, velmora::sys::system::usableProcessors()});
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

  // A copied block goes back to the mesh only when its owner did not solve
  // it: then it takes the mean over the groups that did.
  void mergeCopies() {
    mergeCopies<1>(
        [](Group & g) -> auto& { return g.heightCopies; },
        [this](std::uint64_t vertex) {
          surface::VertexPayload& payload = m_in.mesh.vertices()[vertex].payload;
          return std::make_pair(&payload.position.z(), m_groups.indexOf(payload.group));
        });
    mergeCopies<3>(
        [](Group & g) -> auto& { return g.altitudeCopies; },
        [this](std::uint64_t faceId) {
          surface::GroundMesh::Face& face = m_in.mesh.faces().at(faceId);
          return std::make_pair(face.payload.altitudes.data(), altitudesOwner(face));
        });
  }

  // `copiesOf` gives a group's copies, `originalOf` a key's block in the
  // mesh and the index of the group that owns it (count() for none).
  template <std::size_t N, typename CopiesOf, typename OriginalOf>
  void mergeCopies(CopiesOf copiesOf, OriginalOf originalOf) {
    std::unordered_map<std::uint64_t, std::pair<std::array<double, N>, std::size_t>> moved;
    for (Group& group : m_problems) {
      for (const auto& [key, copy] : copiesOf(group).byKey()) {
        if (!isVariable(group, copy)) continue;
        auto& sum = moved[key];
        for (std::size_t i = 0; i < N; ++i) sum.first[i] += copy[i];
        ++sum.second;
      }
    }
    for (const auto& [key, sum] : moved) {
      const auto [original, owner] = originalOf(key);
      if (owner != m_groups.count() && isVariable(m_problems[owner], original)) continue;
      for (std::size_t i = 0; i < N; ++i)
        original[i] = sum.first[i] / static_cast<double>(sum.second);
    }
  }

  static bool isVariable(Group& group, double* block) {
    return group.problem.HasParameterBlock(block) && !group.problem.IsParameterBlockConstant(block);
  }

  // False when the block problem was solved without a usable result; its
  // translations are then not applied.
  bool solveBlock(const ceres::Solver::Options& options) {
    if (m_block.problem.NumResidualBlocks() == 0) return true;
    ceres::Solver::Options blockOptions = options;
    blockOptions.callbacks.clear();
    blockOptions.num_threads = detail::solverThreads(options.num_threads, m_block.problem);
    const detail::SerialSparseFactorisation serialFactorisation;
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
  bool m_calibratesLenses;
};

template <typename Role>
OptimizeOnMeshResults optimize(const Inputs& in) {
  return MeshAdjustment<Role>(in).run();
}

}  // namespace

bool isMeshAdjustmentType(MeshAdjustmentType type) {
  return type <= MeshAdjustmentType::ROTATIONS_ALTITUDES_HEIGHTS_PIXELS;
}

void OptimizeOnMeshParameters::check() const {
  using velmora::sys::requireOption;
  requireOption(isMeshAdjustmentType(type), "type", "0 to 7", static_cast<std::uint32_t>(type));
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
  if (!isMeshAdjustmentType(parameters.type)) return OptimizeOnMeshResults();
  parameters.check();
  const Inputs in{graph,         nodeCount,        mesh,      plane, fixedNodes,
                  planeCallback, progressCallback, parameters};
  using Type = MeshAdjustmentType;
  switch (parameters.type) {
    case Type::HEIGHTS_PLANE_GAP:
      return optimize<FixedPoseRole>(in);
    case Type::ROTATIONS_FIXED_HEIGHTS_PIXELS:
    case Type::ROTATIONS_HEIGHTS_PIXELS:
      return optimize<FixedLocationPixelRole>(in);
    case Type::ROTATIONS_FIXED_HEIGHTS_PLANE_GAP:
    case Type::ROTATIONS_HEIGHTS_PLANE_GAP:
      return optimize<FixedLocationPlaneRole>(in);
    case Type::POSES_HEIGHTS_PIXELS:
      return optimize<PixelRole>(in);
    case Type::POSES_FACE_HEIGHTS_PIXELS:
      return optimize<DisconnectedRole>(in);
    case Type::ROTATIONS_ALTITUDES_HEIGHTS_PIXELS:
      return optimize<FixedXYRole>(in);
  }
  return OptimizeOnMeshResults();
}

void applyLensDistortions(graph::CameraGraph& graph) {
  std::map<std::uint64_t, graph::LensCorrection> logged;
  for (auto& node : graph.nodes()) {
    graph::NodePayload& camera = node.payload;
    if (camera.uncalibratedLens == 0) continue;
    const double focal = camera.focalLength;
    const Eigen::Vector2d centre = camera.principalPoint.cast<double>();
    for (features::Feature& feature : camera.features) {
      const Eigen::Vector2d m = (Eigen::Vector2d(feature.x, feature.y) - centre) / focal;
      const Eigen::Vector2d x = correctedPoint(camera.lensCorrection, m);
      feature.x = static_cast<float>(focal * x.x() + centre.x());
      feature.y = static_cast<float>(focal * x.y() + centre.y());
    }
    logged.emplace(camera.uncalibratedLens, camera.lensCorrection);
    camera.uncalibratedLens = 0;
  }
  for (const auto& [lens, correction] : logged) {
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Lens " << lens << " calibrated: k1 " << correction.radial.x() << ", k2 "
        << correction.radial.y() << ", p1 " << correction.decentring.x() << ", p2 "
        << correction.decentring.y() << ", focal length " << std::showpos
        << 100.0 * correction.focalChange << " %, principal point "
        << correction.centreOffset.x() << ", " << correction.centreOffset.y() << std::noshowpos
        << " focal lengths off";
  }
}

}  // namespace quarn::bundle
