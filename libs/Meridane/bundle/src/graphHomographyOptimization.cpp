/*
 * Refines camera orientations in a graph from the homographies stored on its edges, leaving
 * positions as they are. Options and ids are checked first, then two passes follow one another,
 * each building its own Ceres problem over the quaternions in the node payloads and solving it in
 * place. A homography has two readings as rotation and translation; a pass scores both at the
 * current orientations, so the second pass chooses afresh from what the first one left. The passes
 * share two loss objects, of which the one for the edge residuals can be switched before each.
 */
#include "Meridane/bundle/include/bundle/graphHomographyOptimization.h"

#include <cmath>
#include <memory>
#include <vector>

#include <ceres/ceres.h>

#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/bundle/src/SwitchableLossFunction.h"
#include "Meridane/bundle/src/ceresProblemSetup.h"
#include "Meridane/bundle/src/meshResiduals.h"
#include "Meridane/cameralens/RotationConventions.h"
#include "Meridane/fitting/HomographyDecomposition.h"
#include "Velmora/sys/OptionCheck.h"

namespace quarn::bundle {

namespace detail {

// Keeps only the directions of the baseline and the translation, since a homography gives its
// translation only up to scale: locations (0, 0, 10) and (4, 0, 10) become (-1, 0, 0). A zero
// vector stays zero instead of turning into NaN.
RotationTranslationError::RotationTranslationError(const Eigen::Vector3d& location1,
                                                   const Eigen::Vector3d& location2,
                                                   const Eigen::Vector3d& translation,
                                                   const Eigen::Quaterniond& rotation)
    : m_fromToFirst(location1 - location2), m_translation(translation), m_rotation(rotation) {
  const double baseline = m_fromToFirst.norm();
  if (baseline > 0.0) m_fromToFirst /= baseline;
  const double length = m_translation.norm();
  if (length > 0.0) m_translation /= length;
}

}  // namespace detail

namespace {

using detail::RotationTranslationError;
using RotationCost = ceres::AutoDiffCostFunction<RotationTranslationError, 3, 4, 4>;

// Calls the cost functor on plain doubles, so a reading can be scored before it enters a problem.
// coeffs() gives x, y, z, w, the same layout as the solver's blocks.
double residualLength(const RotationTranslationError& error, const Eigen::Quaterniond& qa,
                      const Eigen::Quaterniond& qb) {
  Eigen::Vector3d residual;
  error(qa.coeffs().data(), qb.coeffs().data(), residual.data());
  return residual.norm();
}

// A type other than these three names leaves the loss as it was, which in the second pass means
// the first pass's loss and width.
void switchLoss(SwitchableLossFunction& loss, const RelativeRotationPassParameters& pass) {
  if (pass.type == "tukey") {
    loss.setLossType(SwitchableLossFunction::Tukey, pass.loss);
  } else if (pass.type == "cauchy") {
    loss.setLossType(SwitchableLossFunction::Cauchy, pass.loss);
  } else if (pass.type == "huber") {
    loss.setLossType(SwitchableLossFunction::Huber, pass.loss);
  }
}

// The range tests also fail for NaN, because a comparison with NaN is false. The prior may be
// negative, so it needs an explicit NaN test.
void checkPass(const RelativeRotationPassParameters& pass) {
  using velmora::sys::requireOption;
  requireOption(pass.loss >= 0.0, "loss", "a non-negative number", pass.loss);
  requireOption(pass.HThreshold >= 0.0, "HThreshold", "a non-negative number", pass.HThreshold);
  requireOption(!std::isnan(pass.prior), "prior", "a number", pass.prior);
  requireOption(pass.tolerance >= 0.0, "tolerance", "a non-negative number", pass.tolerance);
  requireOption(pass.maxIter >= 0, "maxIter", "a non-negative number", pass.maxIter);
}

bool runRelativeRotationPass(const std::set<std::uint64_t>& nodeIds, graph::CameraGraph& graph,
                             std::uint64_t edgeCount, SwitchableLossFunction& decompositionLoss,
                             SwitchableLossFunction& priorLoss, std::int32_t maxIter,
                             double HThreshold, double prior, double tolerance) {
  ceres::Problem problem(detail::nonOwningProblemOptions());
  ceres::EigenQuaternionManifold rotationManifold;
  auto& nodes = graph.nodes();

  // An edge between two listed cameras is reached from both ends, and the set makes it count once.
  // Edge ids from edgeCount on stay out of the pass.
  std::set<std::uint64_t> edges;
  for (const std::uint64_t id : nodeIds) {
    for (const std::uint64_t edge : nodes.at(id).edges) {
      if (edge < edgeCount) edges.insert(edge);
    }
  }
  // Without edges the priors are not solved either, and the orientations stay untouched. This
  // counts as success, so a first pass that ends here does not stop the second.
  if (nodeIds.empty() || edges.empty()) {
    QUARN_LOG(log::LogLevel::INFO)
        << "Nothing to optimize during bundle adjustment. Cameras not connected.";
    return true;
  }

  // The costs point at the functors and the problem points at the costs, so neither vector may
  // reallocate. An edge adds at most two residuals, hence twice the edge count.
  std::vector<RotationTranslationError> functors;
  std::vector<RotationCost> costs;
  functors.reserve(2 * edges.size());
  costs.reserve(2 * edges.size());
  const auto addResidual = [&](const RotationTranslationError& functor, double* qa, double* qb) {
    functors.push_back(functor);
    costs.emplace_back(&functors.back(), ceres::DO_NOT_TAKE_OWNERSHIP);
    problem.AddResidualBlock(&costs.back(), &decompositionLoss, qa, qb);
  };
  std::set<std::uint64_t> problemCameras;
  for (const std::uint64_t id : edges) {
    const auto& edge = graph.edges()[id];
    // A camera paired with itself would name one block twice.
    if (edge.payload.inlierMatches.empty() || edge.from == edge.to) continue;
    const std::vector<fitting::Decomposition> decompositions =
        fitting::decomposeHomography(edge.payload.homography);
    // The choice below compares exactly two readings; an edge with any other number adds nothing.
    if (decompositions.size() != 2) continue;
    graph::NodePayload& first = nodes[edge.from].payload;
    graph::NodePayload& second = nodes[edge.to].payload;
    std::vector<RotationTranslationError> readings;
    for (const fitting::Decomposition& d : decompositions) {
      readings.emplace_back(first.position, second.position, d.translation,
                            Eigen::Quaterniond(d.rotation));
    }
    const double e1 = residualLength(readings[0], first.orientation, second.orientation);
    const double e2 = residualLength(readings[1], first.orientation, second.orientation);
    // Tells how much worse the other reading fits, with small constants against division by zero.
    // Lengths e1 = 0.4 and e2 = 0.1 give 0.25, so the second reading is better and the ratio is
    // turned over to about 4.
    double ratio = e2 / (e1 + 1e-10);
    std::size_t better = 0;
    if (ratio < 1.0) {
      better = 1;
      ratio = 1.0 / (ratio + 1e-10);
    }
    double* qa = first.orientation.coeffs().data();
    double* qb = second.orientation.coeffs().data();
    addResidual(readings[better], qa, qb);
    // For a ratio of 4, an HThreshold of 5 keeps both readings as too close to call, while 3 keeps
    // only the better one.
    if (ratio < HThreshold) addResidual(readings[1 - better], qa, qb);
    // Ceres accepts a manifold only for a block it already knows, so this has to follow
    // addResidual.
    problem.SetManifold(qa, &rotationManifold);
    problem.SetManifold(qb, &rotationManifold);
    problemCameras.insert(edge.from);
    problemCameras.insert(edge.to);
  }

  // One cost object serves all the listed cameras, which is possible because the problem does not
  // own it.
  ceres::AutoDiffCostFunction<detail::CenterRayPrior, 1, 4> priorCost(
      new detail::CenterRayPrior{Eigen::Vector3d(0.0, 0.0, -1.0), prior});
  for (const std::uint64_t id : nodeIds) {
    double* q = nodes[id].payload.orientation.coeffs().data();
    problem.AddResidualBlock(&priorCost, &priorLoss, q);
    // Also a camera with the prior alone stays a unit quaternion.
    problem.SetManifold(q, &rotationManifold);
  }
  // Neighbours outside nodeIds entered through shared edges. Holding them constant makes them
  // anchors and keeps the solve from changing cameras the caller did not list.
  for (const std::uint64_t id : problemCameras) {
    if (nodeIds.count(id) == 0) {
      problem.SetParameterBlockConstant(nodes[id].payload.orientation.coeffs().data());
    }
  }

  ceres::Solver::Options options;
  options.linear_solver_type = ceres::SPARSE_NORMAL_CHOLESKY;
  options.logging_type = ceres::SILENT;
  options.max_num_iterations = maxIter;
  options.function_tolerance = tolerance;
  QUARN_LOG(log::LogLevel::INFO) << "Bundle using homography decomposition starting";
  ceres::Solver::Summary summary;
  ceres::Solve(options, &problem, &summary);
  QUARN_LOG(log::LogLevel::INFO) << "Results of optimization";
  QUARN_LOG(log::LogLevel::INFO) << summary.BriefReport();
  // A run that stops at maxIter without converging still counts as usable.
  return summary.IsSolutionUsable();
}

bool runPass(const std::set<std::uint64_t>& nodeIds, graph::CameraGraph& graph,
             std::uint64_t edgeCount, SwitchableLossFunction& decompositionLoss,
             SwitchableLossFunction& priorLoss, const RelativeRotationPassParameters& pass) {
  return runRelativeRotationPass(nodeIds, graph, edgeCount, decompositionLoss, priorLoss,
                                 pass.maxIter, pass.HThreshold, pass.prior, pass.tolerance);
}

}  // namespace

void RelativeRotationParameters::check() const {
  checkPass(first);
  checkPass(second);
}

bool optimizeGraphRelativeRotation(const std::set<std::uint64_t>& nodeIds,
                                   graph::CameraGraph& graph, std::uint64_t edgeCount,
                                   const RelativeRotationParameters& parameters) {
  // Options and ids are checked before any orientation is written, as the later loops index the
  // nodes directly.
  parameters.check();
  for (const std::uint64_t id : nodeIds) graph.nodes().at(id);
  SwitchableLossFunction decompositionLoss;
  // Never switched, so it keeps its default state in both passes; the type and loss options act on
  // the edge residuals alone.
  SwitchableLossFunction priorLoss;
  const RelativeRotationPassParameters& first = parameters.first;
  const RelativeRotationPassParameters& second = parameters.second;
  QUARN_LOG(log::LogLevel::INFO) << "first parameters: "
                                 << "type " << first.type << ", loss " << first.loss
                                 << ", HThreshold " << first.HThreshold << ", prior " << first.prior
                                 << ", tolerance " << first.tolerance << ", maxIter "
                                 << first.maxIter << ", resetRotations " << first.resetRotations;
  // Only the first pass's flag is read. The reset discards the current orientations of the listed
  // cameras, while their neighbours keep theirs.
  if (first.resetRotations) {
    const Eigen::Quaterniond down = math::toQuaternion(Eigen::Vector3d(M_PI, 0.0, 0.0));
    for (const std::uint64_t id : nodeIds) graph.nodes()[id].payload.orientation = down;
  }
  switchLoss(decompositionLoss, first);
  {
    const utils::StopwatchLogger stopwatch("First bundle adjustment");
    // An unusable first solution skips the second pass, and the orientations from before the call
    // are not put back.
    if (!runPass(nodeIds, graph, edgeCount, decompositionLoss, priorLoss, first)) return false;
  }
  QUARN_LOG(log::LogLevel::INFO) << "second parameters: "
                                 << "type " << second.type << ", loss " << second.loss
                                 << ", hThreshold " << second.HThreshold << ", prior "
                                 << second.prior << ", tolerance " << second.tolerance
                                 << ", maxIter " << second.maxIter;
  switchLoss(decompositionLoss, second);
  const utils::StopwatchLogger stopwatch("Second bundle adjustment");
  return runPass(nodeIds, graph, edgeCount, decompositionLoss, priorLoss, second);
}

}  // namespace quarn::bundle
