#pragma once

// Progress of runs made of named steps. nestedProgress maps a sub-range of a
// run onto its caller's progress function. ProgressSteps<Steps> hands each
// step its share of the run's progress and, over every run of the process,
// sums where each step started in the run's time, so that the table's start
// fractions can be compared with the times actually taken (logged through
// logAllProgressStepsStats).
//
// A step set is an enumeration with a specialisation of ProgressStepsTable
// giving its title and its rows (value, name, start fraction) in the order
// the steps run:
//
//   enum class Steps { Load, Solve };
//   template <> struct ProgressStepsTable<Steps> {
//     static constexpr const char* title = "adjustment";
//     static constexpr std::array<ProgressStep<Steps>, 2> rows = {
//         {{Steps::Load, "load", 0.0f}, {Steps::Solve, "solve", 0.25f}}};
//   };

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

#include "Common/utils/Log.h"
#include "Common/utils/Progress.h"
#include "Common/utils/Stopwatch.h"

namespace quarn::utils {

template <typename Steps>
struct ProgressStep {
  Steps value;
  const char* name;
  float start;  // fraction of the run at which the step starts
};

template <typename Steps>
struct ProgressStepsTable;

namespace detail {

using StepsClock = std::chrono::steady_clock;

// Writes the statistics lines of one step set at `level`.
void logStepStats(log::LogLevel level, const char* title, std::size_t count,
                  const char* const* names, const float* starts, const double* offsetSeconds,
                  double durationSeconds);

}  // namespace detail

// One run of a step set. Not synchronised: one run, one thread; the
// process-wide statistics are.
template <typename Steps>
class ProgressSteps {
  using Table = ProgressStepsTable<Steps>;
  static constexpr std::size_t kCount = Table::rows.size();
  using Clock = detail::StepsClock;

 public:
  // `progress` may be empty; then every step's function is empty too.
  explicit ProgressSteps(const Progress& progress)
      : m_progress(progress), m_runStart(Clock::now()) {
    Stats::instance();  // registers the step set's statistics on first use
  }

  ~ProgressSteps() {
    const Clock::time_point end = Clock::now();
    for (const Clock::time_point& start : m_stepStarts) {
      if (start == Clock::time_point()) return;  // an unfinished run teaches nothing
    }
    Stats& stats = Stats::instance();
    std::lock_guard<std::mutex> lock(stats.mutex);
    for (std::size_t i = 0; i < kCount; ++i) {
      stats.offsetSeconds[i] += seconds(m_stepStarts[i] - m_runStart);
    }
    stats.durationSeconds += seconds(end - m_runStart);
  }

  ProgressSteps(const ProgressSteps&) = delete;
  ProgressSteps& operator=(const ProgressSteps&) = delete;

  // Records the step's start and returns its share of the run's progress:
  // from its start fraction to the next step's (to 1 for the last step).
  // Reports nothing by itself. Throws std::invalid_argument for a value that
  // is not in the table.
  Progress start(Steps step) {
    const std::size_t i = indexOf(step);
    m_stepStarts[i] = Clock::now();
    const float begin = Table::rows[i].start;
    const float end = i + 1 < kCount ? Table::rows[i + 1].start : 1.0f;
    return nestedProgress(m_progress, begin, end - begin);
  }

 private:
  // The sums over all finished runs of the process, logged by the function
  // its constructor registers.
  struct Stats {
    Stats() {
      registerProgessStepsStatsLog([this](log::LogLevel level) { log(level); });
    }

    static Stats& instance() {
      static Stats stats;
      return stats;
    }

    void log(log::LogLevel level) {
      if (log::getLogLevel() < level) return;
      std::array<const char*, kCount> names;
      std::array<float, kCount> starts;
      for (std::size_t i = 0; i < kCount; ++i) {
        names[i] = Table::rows[i].name;
        starts[i] = Table::rows[i].start;
      }
      std::lock_guard<std::mutex> lock(mutex);
      detail::logStepStats(level, Table::title, kCount, names.data(), starts.data(),
                           offsetSeconds.data(), durationSeconds);
    }

    std::mutex mutex;
    std::array<double, kCount> offsetSeconds{};
    double durationSeconds = 0.0;
  };

  static double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

  static std::size_t indexOf(Steps step) {
    for (std::size_t i = 0; i < kCount; ++i) {
      if (Table::rows[i].value == step) return i;
    }
    throw std::invalid_argument(std::string("A step that is not in the table of ") + Table::title);
  }

  Progress m_progress;
  Clock::time_point m_runStart;
  std::array<Clock::time_point, kCount> m_stepStarts{};
};

}  // namespace quarn::utils
