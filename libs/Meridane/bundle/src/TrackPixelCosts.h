#pragma once

// The track observations' costs worked out ahead of the solver's evaluations.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <ceres/evaluation_callback.h>

#include "Meridane/bundle/src/BatchWorkers.h"
#include "Meridane/bundle/src/trackResiduals.h"

namespace ceres {
class CostFunction;
}

namespace quarn::bundle::detail {

// Observations per thread below which the threads cost more than they spare: a batch's threads
// wake, and its copies travel to the solver's processor, at every evaluation. Brighton's track
// solves (3,800 to 4,900 observations) took as long with their costs on 4 or 15 threads as on
// one, and 0.17 CPU-seconds more on 15; the 56-frame survey's pose pass (93,000 to 128,000) took
// 2.5 s with them on 15 threads, 3.2 s on one.
constexpr std::size_t kObservationsPerThread = 4096;

// Evaluates every track observation's TrackPixelCost on up to `numThreads` threads, at most one per
// `observationsPerThread` observations (0: all of them), kept for its life (a solve evaluates a
// hundred times a second, and starting threads for each waited on the last of them to be
// scheduled), whenever the solver is about to evaluate its problem at a point, each into a slot of
// its own, so that the cost functions the problem holds only copy theirs out. The solver's own
// threads would sum the costs and the gradient in the order they finish; on one, it sums these
// copies in its order and the solve keeps every bit it has when each cost is evaluated in turn.
// Within one thread the cost functions evaluate themselves, as the copies would cost more than they
// spare. The threads are counted, and started, at the first evaluation.
//
// Attach it as the problem's Problem::Options::evaluation_callback: it reads the parameter
// blocks' own memory, which the solver updates before calling it, and it must outlive the
// problem. Not to be shared between problems solved at once.
class TrackPixelCosts final : public ceres::EvaluationCallback {
 public:
  explicit TrackPixelCosts(std::uint64_t numThreads,
                           std::size_t observationsPerThread = kObservationsPerThread);
  ~TrackPixelCosts() override;
  TrackPixelCosts(const TrackPixelCosts&) = delete;
  TrackPixelCosts& operator=(const TrackPixelCosts&) = delete;

  // The cost function of `error` over the parameter blocks `pose`, `point` and `lens`, for the
  // problem to own; the lens's derivatives are worked out ahead only where `lensFree`, and
  // otherwise when asked for. Blocks are added before the first evaluation.
  ceres::CostFunction* add(const TrackPixelError& error, double* pose, double* point, double* lens,
                           bool lensFree);

  void PrepareForEvaluation(bool evaluateJacobians, bool newEvaluationPoint) override;

 private:
  class Copy;

  struct Observation {
    TrackPixelError error;
    std::array<double*, 3> parameters;
    std::ptrdiff_t lensSlot;  // into m_lensJacobians, or -1
  };
  // What the evaluation at the current point gave, residuals alone or with the Jacobians, as
  // evaluateTrackPixel gives each; apart, so that each evaluation reads only its own.
  struct Residuals {
    std::array<double, 2> values{};
    bool valid = false;
  };
  struct Jacobians {
    std::array<double, 2> residuals{};
    std::array<double, 2 * 6> pose{};
    std::array<double, 2 * 3> point{};
    bool valid = false;
  };
  using LensJacobian = std::array<double, 2 * kTrackLensTerms>;

  // Counts the threads for the observations added, and starts them where there are several.
  void startWorkers();

  std::uint64_t m_threads;
  std::size_t m_observationsPerThread;
  std::optional<BatchWorkers> m_workers;  // from the first evaluation on
  bool m_ahead = false;  // whether there are threads to work the costs out ahead on
  std::vector<Observation> m_observations;
  std::vector<Residuals> m_residuals;
  std::vector<Jacobians> m_jacobians;
  std::vector<LensJacobian> m_lensJacobians;
  std::size_t m_lensSlots = 0;
  bool m_haveResiduals = false;
  bool m_haveJacobians = false;
};

}  // namespace quarn::bundle::detail
