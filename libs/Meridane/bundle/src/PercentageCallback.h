#pragma once

// Progress adaptors between a caller's progress function (a fraction of the
// whole run, 0 to 1; true to go on, false to stop) and the adjustments.

#include <chrono>
#include <functional>
#include <utility>

#include <ceres/iteration_callback.h>

#include "Common/utils/Progress.h"

namespace quarn::bundle {

// Maps fractions of the current step (a sub-range of the run) to fractions of
// the whole run, asks the caller's function at most every 0.1 s, and
// remembers a request to stop.
//
// Not synchronised: one object, and every function that getFunctor returned
// for it, serves one thread at a time. Those functions point to this object,
// which must outlive them.
class PercentageCallbackBundle {
 public:
  // The function is copied; an empty one answers every report with true.
  explicit PercentageCallbackBundle(const utils::Progress& progressFunction);

  void newStep(float begin, float end);
  void newStep(const std::pair<float, float>& range);

  // Reports begin + p (end - begin) unless the last report lies less than
  // 0.1 s back (then true, without asking). Neither p nor the result is
  // clamped. Once the caller's function has answered false every call
  // answers false without asking again.
  bool update(float p);

  // One report of an overall fraction, whatever the time since the last one;
  // the caller's answer (true without a function). Does not change
  // wasCancelled().
  bool callback(float fraction);

  // True from the first false answer to update() on.
  bool wasCancelled() const { return m_cancelled; }

  // A function that calls update() on this object.
  utils::Progress getFunctor();

 private:
  utils::Progress m_progressFunction;
  double m_minReportIntervalSeconds = 0.1;
  float m_stepBegin = 0.0f;
  float m_stepEnd = 1.0f;
  bool m_cancelled = false;
  std::chrono::system_clock::time_point m_lastReportTime;
};

// A solver iteration callback that reports iteration i of at most n as
// ln(1 + 80 i / n) / ln 81 (0.5 at a tenth of n, 1 at n, above 1 beyond) and
// aborts the solve when the function answers false.
class PercentageCallbackCeres : public ceres::IterationCallback {
 public:
  // `maxIterations` is positive; the function must not be empty (an empty
  // one raises std::bad_function_call at the first iteration).
  PercentageCallbackCeres(int maxIterations, const utils::Progress& progressFunction);
  ~PercentageCallbackCeres() override = default;

  ceres::CallbackReturnType operator()(const ceres::IterationSummary& summary) override;

 private:
  int m_maxIterations;
  utils::Progress m_progressFunction;
};

}  // namespace quarn::bundle
