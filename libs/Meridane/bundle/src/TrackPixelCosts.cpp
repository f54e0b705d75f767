/*
 * Works out residuals and Jacobians on a pool of threads before the solver asks for them, and
 * gives the problem cost functions that read them out. add() records an observation and returns
 * its Copy; PrepareForEvaluation() fills the residual or the Jacobian slots for the current point
 * and raises the matching flag. Copy::Evaluate() goes by those flags: raised, it copies its slot;
 * lowered, it evaluates the cost from the solver's own pointers.
 */
#include "Meridane/bundle/src/TrackPixelCosts.h"

#include <algorithm>
#include <cstring>

#include <ceres/sized_cost_function.h>

#include "Velmora/sys/System.h"

namespace quarn::bundle::detail {

namespace {

// Observations evaluated at a time on one thread: worth claiming, and few enough that the few
// thousand observations of a small survey still make a share for every thread.
constexpr std::size_t kObservationsPerShare = 256;

// sizeof covers the elements only because std::array holds them in place; a std::vector here would
// have its handle copied instead.
template <typename Array>
void copyOut(const Array& from, double* to) {
  std::memcpy(to, from.data(), sizeof(from));
}

}  // namespace

// One observation's cost as the solver sees it: what its owner worked out at this point, or, for
// what it did not (derivatives of a lens not said to be free), the cost itself.
class TrackPixelCosts::Copy final : public ceres::SizedCostFunction<2, 6, 3, kTrackLensTerms> {
 public:
  // Holds an index and not a pointer, because later add() calls may move the observations and the
  // result slots are sized only in startWorkers().
  Copy(const TrackPixelCosts& owner, std::size_t index, std::ptrdiff_t lensSlot)
      : m_owner(owner), m_index(index), m_lensSlot(lensSlot) {}

  bool Evaluate(double const* const* parameters, double* residuals,
                double** jacobians) const override {
    if (jacobians == nullptr) {
      if (!m_owner.m_haveResiduals) return evaluateHere(parameters, residuals, jacobians);
      const Residuals& result = m_owner.m_residuals[m_index];
      if (!result.valid) return false;
      copyOut(result.values, residuals);
      return true;
    }
    // The batch passes null for the lens of an observation without a slot, so a request for that
    // derivative has the whole cost evaluated here.
    if (!m_owner.m_haveJacobians || (jacobians[2] != nullptr && m_lensSlot < 0)) {
      return evaluateHere(parameters, residuals, jacobians);
    }
    const Jacobians& result = m_owner.m_jacobians[m_index];
    if (!result.valid) return false;
    copyOut(result.residuals, residuals);
    // Ceres leaves an entry null for a parameter block held constant, so each block is tested by
    // itself.
    if (jacobians[0] != nullptr) copyOut(result.pose, jacobians[0]);
    if (jacobians[1] != nullptr) copyOut(result.point, jacobians[1]);
    if (jacobians[2] != nullptr) {
      copyOut(m_owner.m_lensJacobians[static_cast<std::size_t>(m_lensSlot)], jacobians[2]);
    }
    return true;
  }

 private:
  bool evaluateHere(double const* const* parameters, double* residuals,
                    double** jacobians) const {
    return evaluateTrackPixel(m_owner.m_observations[m_index].error, parameters, residuals,
                              jacobians);
  }

  const TrackPixelCosts& m_owner;
  std::size_t m_index;
  std::ptrdiff_t m_lensSlot;
};

TrackPixelCosts::TrackPixelCosts(std::uint64_t numThreads, std::size_t observationsPerThread)
    : m_threads(velmora::sys::system::threadsWithin(numThreads)),
      m_observationsPerThread(observationsPerThread) {}

TrackPixelCosts::~TrackPixelCosts() = default;

ceres::CostFunction* TrackPixelCosts::add(const TrackPixelError& error, double* pose,
                                          double* point, double* lens, bool lensFree) {
  // Slots are numbered without gaps over the free lenses: free, fixed, free gives 0, -1, 1, and
  // two lens Jacobians are stored.
  const std::ptrdiff_t lensSlot = lensFree ? static_cast<std::ptrdiff_t>(m_lensSlots++) : -1;
  m_observations.push_back({error, {pose, point, lens}, lensSlot});
  m_haveResiduals = m_haveJacobians = false;
  return new Copy(*this, m_observations.size() - 1, lensSlot);
}

void TrackPixelCosts::startWorkers() {
  // The division rounds down: at 4096 per thread, 10,000 observations allow two threads, while
  // 8,191 allow one and leave the costs to the copies.
  const std::uint64_t threads =
      m_observationsPerThread == 0
          ? m_threads
          : std::min<std::uint64_t>(m_threads, m_observations.size() / m_observationsPerThread);
  m_ahead = threads > 1;
  m_workers.emplace(m_ahead ? threads : 1);
  if (!m_ahead) return;
  m_residuals.resize(m_observations.size());
  m_jacobians.resize(m_observations.size());
  m_lensJacobians.resize(m_lensSlots);
}

void TrackPixelCosts::PrepareForEvaluation(bool evaluateJacobians, bool newEvaluationPoint) {
  if (!m_workers) startWorkers();
  if (!m_ahead) return;
  // At an unchanged point the flags stand, so a request for Jacobians after one for residuals runs
  // only the Jacobian batch, and a repeated request runs nothing.
  if (newEvaluationPoint) m_haveResiduals = m_haveJacobians = false;
  bool& done = evaluateJacobians ? m_haveJacobians : m_haveResiduals;
  if (done) return;
  m_workers->run(m_observations.size(), kObservationsPerShare, [&](std::size_t i) {
    const Observation& observation = m_observations[i];
    const double* const parameters[] = {observation.parameters[0], observation.parameters[1],
                                        observation.parameters[2]};
    if (!evaluateJacobians) {
      Residuals& result = m_residuals[i];
      result.valid =
          evaluateTrackPixel(observation.error, parameters, result.values.data(), nullptr);
      return;
    }
    Jacobians& result = m_jacobians[i];
    double* jacobians[] = {
        result.pose.data(), result.point.data(),
        observation.lensSlot < 0
            ? nullptr
            : m_lensJacobians[static_cast<std::size_t>(observation.lensSlot)].data()};
    result.valid =
        evaluateTrackPixel(observation.error, parameters, result.residuals.data(), jacobians);
  });
  // Reached only when run() returns normally; an exception from an item leaves the flag down, so
  // that partly filled slots are not read.
  done = true;
}

}  // namespace quarn::bundle::detail
