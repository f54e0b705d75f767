#pragma once

// The machinery of the mesh bundle adjustment behind meshOptimization.h:
// residual stores whose cost functions point at their functors, the walk
// that admits face measurements and distributes them into camera groups, and
// the solver callback that reports the cameras' ground planes.

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <ceres/autodiff_cost_function.h>
#include <ceres/iteration_callback.h>
#include <ceres/problem.h>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::bundle::detail {

// Problem options for the adjustments, which keep their cost functions,
// losses and manifolds themselves for the length of one call.
inline ceres::Problem::Options nonOwningProblemOptions() {
  ceres::Problem::Options options;
  options.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  options.loss_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  options.manifold_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  return options;
}

// The solver threads for `problem` out of `threads` that its caller may use: one per
// kResidualBlocksPerSolverThread residual blocks, at least 1. Each parallel step of the solver
// waits for its slowest thread, so a small problem spread wide only waits for threads that a busy
// machine has not scheduled yet.
constexpr int kResidualBlocksPerSolverThread = 100;
int solverThreads(int threads, const ceres::Problem& problem);

// For its life, the OpenMP teams that the sparse Cholesky factorisation starts from the calling
// thread have that thread alone. The library asks for teams of a fixed size whatever the
// process's processors, and their idle workers spin between the many small parallel regions of
// a solve, taking processors from the threads that work on a busy machine; the solver's own
// threads spread the evaluation instead.
class SerialSparseFactorisation {
 public:
  SerialSparseFactorisation();
  ~SerialSparseFactorisation();
  SerialSparseFactorisation(const SerialSparseFactorisation&) = delete;
  SerialSparseFactorisation& operator=(const SerialSparseFactorisation&) = delete;

 private:
  int m_dynamic;
  int m_threads;
};

// Functors by value beside the non-owning automatic-differentiation cost
// functions that point at them. Reserved once to the final count: an add
// beyond it would move the functors under the problems, so it throws
// std::logic_error instead.
template <typename Functor, int kResiduals, int... kBlockSizes>
class ResidualStore {
 public:
  using Cost = ceres::AutoDiffCostFunction<Functor, kResiduals, kBlockSizes...>;

  void reserve(std::size_t count) {
    m_functors.reserve(count);
    m_costs.reserve(count);
  }

  ceres::CostFunction* add(Functor functor) {
    if (m_functors.size() == m_functors.capacity()) {
      throw std::logic_error("A residual store was filled beyond its reserved size");
    }
    m_functors.push_back(std::move(functor));
    m_costs.emplace_back(&m_functors.back(), ceres::DO_NOT_TAKE_OWNERSHIP);
    return &m_costs.back();
  }

  std::size_t size() const { return m_functors.size(); }

 private:
  std::vector<Functor> m_functors;
  std::vector<Cost> m_costs;
};

// Camera groups: the distinct `group` values of the enabled cameras among
// the first nodeCount, in ascending order; problem index i belongs to
// ids[i]. A camera or vertex whose group is not listed has no problem.
class CameraGroups {
 public:
  CameraGroups(const graph::CameraGraph& graph, std::uint64_t nodeCount);

  std::size_t count() const { return m_ids.size(); }
  std::uint64_t id(std::size_t index) const { return m_ids[index]; }
  // The problem index of a group id, or count() when it has none.
  std::size_t indexOf(std::uint64_t group) const;

 private:
  std::vector<std::uint64_t> m_ids;
};

// A face measurement that the set-up admits: both cameras below nodeCount,
// distinct, with a problem of their group, and both rays meeting the face's
// plane in front of their cameras at the current poses.
struct AdmittedMeasurement {
  const graph::CameraGraph::Edge* edge;
  Eigen::Vector3d ray1;  // of the first feature, in the `from` camera
  Eigen::Vector3d ray2;  // of the second feature, in the `to` camera
  std::size_t group1;    // problem indices of the two cameras
  std::size_t group2;
  std::uint64_t faceId;  // the face it lies on
};

// What the set-up tells the face role about one face in one group.
struct FaceInGroup {
  std::uint64_t faceId;
  const surface::GroundMesh::Face* face;
  std::size_t group;    // problem index
  std::uint64_t added;  // the face's measurements in group problems, all groups together
  bool sameGroup;       // the three vertices share one group id
};

struct SetupCounts {
  std::uint64_t total = 0;     // measurements of the enabled faces
  std::uint64_t rejected = 0;  // including those sent to the block problem
};

// Walks the enabled faces in id order and their measurements in list
// order. Each admitted measurement whose cameras share a group goes to
// `toGroup`, the others to `toBlock`; then `faceRole` runs for each group
// that received one of the face's measurements, in ascending order, or, for
// a face that sent none to any group and whose vertices share a group with a
// problem, for that group. A face with fewer than `minMeasurements`
// measurements contributes none, and neither does a degenerate face (a
// vertex used twice). The measurements are admitted on up to `numThreads`
// threads, the callbacks called on the calling thread alone. Throws
// std::out_of_range for a measurement naming an unknown edge or feature.
SetupCounts distributeMeasurements(
    const graph::CameraGraph& graph, std::uint64_t nodeCount, const surface::GroundMesh& mesh,
    const CameraGroups& groups, std::uint64_t minMeasurements, std::uint64_t numThreads,
    const std::function<void(const AdmittedMeasurement&, const surface::GroundMesh::Face&)>&
        toGroup,
    const std::function<void(const AdmittedMeasurement&, const surface::GroundMesh::Face&)>&
        toBlock,
    const std::function<void(const FaceInGroup&)>& faceRole);

// Reports, through the plane callback, every enabled camera's local ground
// plane: the mean of the planes of the faces that five of its viewing rays
// (the centre and towards the corners) meet after crossing the reference
// plane; (0, 0, 0, 0) for a camera whose rays miss. As an iteration callback
// it reports after successful steps, at most once per interval; a mesh whose
// face map names missing faces ends the solve as failed.
class ProjectionCallbackCeres : public ceres::IterationCallback {
 public:
  using PlaneCallback = std::function<void(std::uint64_t, const surface::Plane&)>;

  // The callback must not be empty. Graph, mesh and plane must outlive the
  // object.
  ProjectionCallbackCeres(double intervalSeconds, const graph::CameraGraph& graph,
                          std::uint64_t nodeCount, const surface::GroundMesh& mesh,
                          const surface::Plane& plane, const PlaneCallback& planeCallback);
  ~ProjectionCallbackCeres() override = default;

  ceres::CallbackReturnType operator()(const ceres::IterationSummary& summary) override;

  // Reports every enabled camera's plane now. Throws std::out_of_range when
  // a walk meets a face id the mesh does not hold.
  void updateGroundPlanes();

 private:
  surface::Plane cameraPlane(const graph::NodePayload& camera) const;

  double m_intervalSeconds;
  const graph::CameraGraph& m_graph;
  std::uint64_t m_nodeCount;
  const surface::GroundMesh& m_mesh;
  const surface::Plane& m_plane;
  PlaneCallback m_planeCallback;
  std::chrono::system_clock::time_point m_lastUpdate;
};

}  // namespace quarn::bundle::detail
