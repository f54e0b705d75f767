/*
 * Sends progress on to a caller's function and brings its answer back as a wish to go on or stop.
 * In the bundle adaptor, newStep() sets the sub-range, and update() checks the stop flag, then the
 * time, and only then maps its fraction through utils::nestedProgress into callback(). The Ceres
 * adaptor shares none of that state: it reports at every iteration and turns the answer straight
 * into the solver's return code.
 */
#include "Meridane/bundle/src/PercentageCallback.h"

#include <cmath>

#include "Common/utils/Progress.h"

namespace quarn::bundle {

namespace {

// ln 81, so that the last iteration maps to 1.
constexpr float kLogCurveScale = 4.394449f;

}  // namespace

PercentageCallbackBundle::PercentageCallbackBundle(const utils::Progress& progressFunction)
    : m_progressFunction(progressFunction),
      // An hour back, so that the first update reports at once.
      m_lastReportTime(std::chrono::system_clock::now() - std::chrono::hours(1)) {}

void PercentageCallbackBundle::newStep(float begin, float end) {
  m_stepBegin = begin;
  m_stepEnd = end;
}

void PercentageCallbackBundle::newStep(const std::pair<float, float>& range) {
  newStep(range.first, range.second);
}

bool PercentageCallbackBundle::update(float p) {
  // A stop cannot be taken back: a solver that asks again must still stop.
  if (m_cancelled) return false;
  const auto now = std::chrono::system_clock::now();
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::microseconds>(now - m_lastReportTime);
  // The interval must be exceeded: at exactly 100,000 microseconds the caller is not asked. The
  // value of p plays no part, so a step's final p = 1 is skipped like any other when it comes
  // early.
  if (!(static_cast<double>(elapsed.count()) / 1e6 > m_minReportIntervalSeconds)) return true;
  const utils::Progress report = utils::nestedProgress(
      [this](float fraction) { return callback(fraction); }, m_stepBegin, m_stepEnd - m_stepBegin);
  const bool answer = report(p);
  m_cancelled = !answer;
  return answer;
}

bool PercentageCallbackBundle::callback(float fraction) {
  // Stamped before the caller's function runs, so the time it takes counts towards the interval.
  m_lastReportTime = std::chrono::system_clock::now();
  return m_progressFunction ? m_progressFunction(fraction) : true;
}

utils::Progress PercentageCallbackBundle::getFunctor() {
  return [this](float p) { return update(p); };
}

PercentageCallbackCeres::PercentageCallbackCeres(int maxIterations,
                                                 const utils::Progress& progressFunction)
    : m_maxIterations(maxIterations), m_progressFunction(progressFunction) {}

ceres::CallbackReturnType PercentageCallbackCeres::operator()(
    const ceres::IterationSummary& summary) {
  // Iteration 25 of 100 gives ln 21 / ln 81, about 0.69.
  const float ratio = static_cast<float>(summary.iteration) / static_cast<float>(m_maxIterations);
  const float fraction = std::log(ratio * 80.0f + 1.0f) / kLogCurveScale;
  return m_progressFunction(fraction) ? ceres::SOLVER_CONTINUE : ceres::SOLVER_ABORT;
}

}  // namespace quarn::bundle
