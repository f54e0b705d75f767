/*
 * Fits the rotation between a reference camera graph and a second camera graph to the measurements
 * on a shared mesh, with the translation held fixed, and reports the errors that a given rotation
 * leaves. Both entry points walk the mesh through forEachMeasurement, which resolves each
 * measurement to an edge inside the camera graph or to a cross edge from the reference graph.
 * optimizeRigRelative keeps the measurements that start within a pixel limit and lets Ceres change
 * the caller's quaternion in place. getRigErrors applies neither limit nor weight.
 */
#include "Meridane/bundle/include/bundle/rigOptimization.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <ceres/ceres.h>

#include "Common/utils/Log.h"
#include "Meridane/bundle/src/SwitchableLossFunction.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/ceresProblemSetup.h"

namespace quarn::bundle {

// The braces fill m_match in the order of its members. Neighbours such as the two locations, focal
// lengths and rays share a type, so a swapped pair would still compile.
RigError::RigError(const Eigen::Vector3d& location1, const Eigen::Vector3d& location2,
                   const Eigen::Quaterniond& orientation1, const Eigen::Quaterniond& orientation2,
                   double focal1, double focal2, const Eigen::Vector3d& rigTranslation,
                   const Eigen::Vector3d& ray1, const Eigen::Vector3d& ray2,
                   const Eigen::Vector4d& facePlane)
    : m_match{location1, location2,      orientation1, orientation2, focal1,
              focal2,    rigTranslation, ray1,         ray2,         facePlane} {}

// Takes the same match plus a weight that scales the residual. Whoever compares its norm with a
// pixel limit has to scale that limit too, or pass a weight of 1.0.
RigCrossError::RigCrossError(const Eigen::Vector3d& location1, const Eigen::Vector3d& location2,
                             const Eigen::Quaterniond& orientation1,
                             const Eigen::Quaterniond& orientation2, double focal1, double focal2,
                             const Eigen::Vector3d& rigTranslation, const Eigen::Vector3d& ray1,
                             const Eigen::Vector3d& ray2, const Eigen::Vector4d& facePlane,
                             double weight)
    : m_match{location1, location2,      orientation1, orientation2, focal1,
              focal2,    rigTranslation, ray1,         ray2,         facePlane},
      m_weight(weight) {}

namespace {

using CrossEdges = std::map<std::uint64_t, graph::CameraGraph::Edge>;

// Cross measurements do not count towards this: nine internal ones are too few, however many cross
// ones there are.
constexpr std::uint64_t kMinInternalMeasurements = 10;
constexpr double kGatePx = 100.0;    // errors at the start beyond this take no part
constexpr double kHuberPx = 2.0;     // where the losses turn robust
constexpr double kCrossShare = 0.5;  // of the internal measurements' weight
constexpr int kMaxIterations = 100;
constexpr double kMaxSolverSeconds = 60.0;

const char* const kTooFew = "Not enough matches for rig alignment.";

// The plane of a face's vertices, (n, d).
Eigen::Vector4d planeOf(const surface::GroundMesh& mesh, const surface::GroundMesh::Face& face) {
  const auto& vertices = mesh.vertices();
  const surface::Plane plane = trianglePlane({vertices[face.vertices[0]].payload.position,
                                              vertices[face.vertices[1]].payload.position,
                                              vertices[face.vertices[2]].payload.position});
  return {plane.nx, plane.ny, plane.nz, plane.d};
}

// One measurement with its two cameras: the first is the edge's `from`
// node, the second its `to` node.
struct RigMeasurement {
  // True when the first camera comes from the reference graph; the second belongs to the camera
  // graph either way.
  bool cross;
  detail::RigMatch match;
};

// Visits every measurement of the mesh, in face id and then stored order.
// A cross measurement without its cross edge goes to `missing` (which may
// throw) and is skipped. False, after the WARNING, at the first edge that
// names a node beyond its graph.
template <typename Visit, typename Missing>
bool forEachMeasurement(const graph::CameraGraph& referenceGraph,
                        const graph::CameraGraph& cameraGraph, const CrossEdges& crossEdges,
                        const surface::GroundMesh& mesh, const Eigen::Vector3d& translation,
                        Visit visit, Missing missing) {
  const auto& camera = cameraGraph.nodes();
  const auto& reference = referenceGraph.nodes();
  for (const auto& [faceId, face] : mesh.faces()) {
    const Eigen::Vector4d plane = planeOf(mesh, face);
    for (const surface::FaceMeasurement& measurement : face.payload.measurements) {
      // Ids from the camera graph's edge count upwards denote cross edges. With 40 edges, ids 0 to
      // 39 index the graph directly and 40 is looked up in `crossEdges`.
      const bool cross = measurement.edgeId >= cameraGraph.edges().size();
      const graph::CameraGraph::Edge* edge = nullptr;
      if (cross) {
        const auto found = crossEdges.find(measurement.edgeId);
        if (found == crossEdges.end()) {
          missing(measurement.edgeId);
          continue;
        }
        edge = &found->second;
      } else {
        edge = &cameraGraph.edges()[measurement.edgeId];
      }
      // `from` indexes the reference graph for a cross edge and the camera graph otherwise, so its
      // bound changes with the kind. Both ends are checked before either node is read.
      const std::size_t firstCount = cross ? reference.size() : camera.size();
      if (edge->from >= firstCount || edge->to >= camera.size()) {
        QUARN_LOG(log::LogLevel::WARNING) << "Inconsistent indices";
        // The measurements before this one have been visited already, so callers must discard what
        // they gathered.
        return false;
      }
      const graph::NodePayload& first =
          cross ? reference[edge->from].payload : camera[edge->from].payload;
      const graph::NodePayload& second = camera[edge->to].payload;
      visit(RigMeasurement{
          cross,
          {first.position, second.position, first.orientation, second.orientation,
           static_cast<double>(first.focalLength), static_cast<double>(second.focalLength),
           translation, featureRay(first, measurement.match.first),
           featureRay(second, measurement.match.second), plane}});
    }
  }
  return true;
}

// The norm of a residual evaluated on doubles, or nothing when the transfer
// fails.
template <typename Functor>
std::optional<double> errorOf(const Functor& functor, const Eigen::Quaterniond& rotation) {
  Eigen::Vector4d residual = Eigen::Vector4d::Zero();
  if (!functor(rotation.coeffs().data(), residual.data())) return std::nullopt;
  return residual.norm();
}

}  // namespace

// Returns false with `rotation` untouched when there are too few internal measurements, an edge
// names an unknown node, or no measurement passes the starting limit. A missing cross edge throws,
// also before the solve. After the solve the result is Ceres' own verdict.
bool optimizeRigRelative(const graph::CameraGraph& referenceGraph,
                         const graph::CameraGraph& cameraGraph, const CrossEdges& crossEdges,
                         const surface::GroundMesh& mesh, Eigen::Quaterniond& rotation,
                         const Eigen::Vector3d& translation) {
  std::size_t internalCount = 0;
  std::size_t crossCount = 0;
  for (const auto& [id, face] : mesh.faces()) {
    for (const surface::FaceMeasurement& measurement : face.payload.measurements) {
      // Uses the same id test as forEachMeasurement, so both passes sort a measurement into the
      // same kind.
      ++(measurement.edgeId < cameraGraph.edges().size() ? internalCount : crossCount);
    }
  }
  if (mesh.faces().empty() || internalCount < kMinInternalMeasurements) {
    QUARN_LOG(log::LogLevel::NOTICE) << kTooFew;
    return false;
  }
  // Makes the cross weights add up to half the number of internal measurements: 200 internal and
  // 50 cross ones give 0.5 * 200 / 50 = 2.0 each. The counts are taken before the starting limit,
  // so measurements dropped later still shape the weight. Without cross measurements the weight is
  // unused, and 1.0 avoids a division by zero.
  const double weight = crossCount == 0 ? 1.0
                                        : kCrossShare * static_cast<double>(internalCount) /
                                              static_cast<double>(crossCount);

  // The losses, the stored functors and the manifold are locals of this function, so the problem
  // must not delete them.
  ceres::Problem problem(detail::nonOwningProblemOptions());
  SwitchableLossFunction internalLoss;
  SwitchableLossFunction crossLoss;
  detail::ResidualStore<RigError, 4, 4> internal;
  detail::ResidualStore<RigCrossError, 4, 4> cross;
  // The totals of the first pass are upper bounds, since the starting limit can only drop
  // measurements.
  internal.reserve(internalCount);
  cross.reserve(crossCount);
  const Eigen::Quaterniond start = rotation;
  // Ceres knows a parameter block by its address, so each residual and the manifold must be given
  // this same pointer. It leads into the caller's quaternion, which the solve therefore updates
  // directly.
  double* block = rotation.coeffs().data();
  const bool consistent = forEachMeasurement(
      referenceGraph, cameraGraph, crossEdges, mesh, translation,
      [&](const RigMeasurement& m) {
        const detail::RigMatch& a = m.match;
        if (m.cross) {
          const RigCrossError functor(a.location1, a.location2, a.orientation1, a.orientation2,
                                      a.focal1, a.focal2, a.rigTranslation, a.ray1, a.ray2,
                                      a.facePlane, weight);
          const std::optional<double> error = errorOf(functor, start);
          // The residual carries the weight, so the limit does too: at a weight of 2.0, an error
          // of 60 pixels has a norm of 120 and passes against 200. A failed transfer is dropped as
          // well.
          if (error && *error < kGatePx * weight) {
            problem.AddResidualBlock(cross.add(functor), &crossLoss, block);
          }
        } else {
          const RigError functor(a.location1, a.location2, a.orientation1, a.orientation2, a.focal1,
                                 a.focal2, a.rigTranslation, a.ray1, a.ray2, a.facePlane);
          const std::optional<double> error = errorOf(functor, start);
          if (error && *error < kGatePx) {
            problem.AddResidualBlock(internal.add(functor), &internalLoss, block);
          }
        }
      },
      [](std::uint64_t) { throw std::runtime_error("cross edge for rig alignment not found"); });
  if (!consistent) return false;
  // With no residual the problem would not know the rotation's block.
  if (problem.NumResidualBlocks() == 0) {
    QUARN_LOG(log::LogLevel::NOTICE) << kTooFew;
    return false;
  }

  ceres::QuaternionManifold manifold;
  problem.SetManifold(block, &manifold);
  // The blocks refer to these two losses by pointer, so setting the type after adding them still
  // takes effect, but it has to come before the solve. The cross scale follows the weight: at 2.0
  // it is 4.0, which is again 2 pixels.
  internalLoss.setLossType(SwitchableLossFunction::Huber, kHuberPx);
  crossLoss.setLossType(SwitchableLossFunction::Huber, kHuberPx * weight);

  ceres::Solver::Options options;
  options.linear_solver_type = ceres::SPARSE_NORMAL_CHOLESKY;
  options.max_num_iterations = kMaxIterations;
  options.max_solver_time_in_seconds = kMaxSolverSeconds;
  options.function_tolerance = 1e-12;
  // One thread keeps the order in which the residuals are summed fixed.
  options.num_threads = 1;
  options.logging_type = ceres::SILENT;
  options.update_state_every_iteration = true;
  ceres::Solver::Summary summary;
  ceres::Solve(options, &problem, &summary);
  QUARN_LOG(log::LogLevel::INFO) << "Bundle adjustment for rig result: " << summary.BriefReport();
  // Ceres also calls a solution usable when the iteration or time limit ended the solve, so true
  // does not mean converged.
  return summary.IsSolutionUsable();
}

// The errors come in the order of the visits. A missing cross edge is logged and gets no entry, so
// positions match the mesh's measurements only when every cross edge is found.
std::vector<double> getRigErrors(const graph::CameraGraph& referenceGraph,
                                 const graph::CameraGraph& cameraGraph,
                                 const CrossEdges& crossEdges, const surface::GroundMesh& mesh,
                                 const Eigen::Quaterniond& rotation,
                                 const Eigen::Vector3d& translation) {
  std::vector<double> errors;
  const bool consistent = forEachMeasurement(
      referenceGraph, cameraGraph, crossEdges, mesh, translation,
      [&](const RigMeasurement& m) {
        const detail::RigMatch& a = m.match;
        // The cross error as the pixels it is, without the solver's weight.
        const std::optional<double> error =
            m.cross ? errorOf(RigCrossError(a.location1, a.location2, a.orientation1,
                                            a.orientation2, a.focal1, a.focal2, a.rigTranslation,
                                            a.ray1, a.ray2, a.facePlane, 1.0),
                              rotation)
                    : errorOf(RigError(a.location1, a.location2, a.orientation1, a.orientation2,
                                       a.focal1, a.focal2, a.rigTranslation, a.ray1, a.ray2,
                                       a.facePlane),
                              rotation);
        // A failed transfer is entered as 0.0 rather than left out, which keeps one entry per
        // visited measurement.
        errors.push_back(error.value_or(0.0));
      },
      [](std::uint64_t id) {
        QUARN_LOG(log::LogLevel::INFO) << "Cross edge " << id << " not found.";
      });
  // Drops the partial list. A mesh without measurements gives an empty result too.
  if (!consistent) return {};
  return errors;
}

}  // namespace quarn::bundle
