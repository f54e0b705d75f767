/*
 * Ends a pipeline run and reports its timings; the worker loops are templates in the header.
 * Workers feed their durations into running statistics, which logTimings turns into a table once
 * they have been joined. Destruction compares finished with started threads per step, runs the
 * queue closers if a step lags, then joins.
 */
#include "Common/utils/PipelineExecutor.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ios>
#include <locale>
#include <sstream>

namespace quarn {
namespace utils {

void PipelineExecutor::RunningStatistics::addNanoseconds(std::int64_t durationNs) {
  const double x = static_cast<double>(std::max<std::int64_t>(durationNs, 0)) / 1e6;
  ++count;
  const double d = x - mean;
  mean += d / static_cast<double>(count);
  // Multiplies the deviation from the old mean by that from the updated one. Samples of 2 and 4 ms
  // give d = 2 twice, mean 3 and a sum of 0 + 1 * 2 = 2, so the standard deviation is sqrt(2 / 2)
  // = 1.
  sumSquaredDeviations += (x - mean) * d;
}

double PipelineExecutor::RunningStatistics::standardDeviation() const {
  if (count == 0) {
    return 0.0;
  }
  return std::sqrt(sumSquaredDeviations / static_cast<double>(count));
}

PipelineExecutor::~PipelineExecutor() {
  bool unfinished = false;
  for (std::size_t i = 0; i < threadCounts.size(); ++i) {
    if (finishedThreads[i] < threadCounts[i]) {
      unfinished = true;
    }
  }
  if (unfinished) {
    QUARN_LOG(quarn::log::LogLevel::WARNING)
        << "Destroying unfinished PipelineExecutor, and its queues.";
    // Must come before the join: a worker blocked on a queue could otherwise keep the join waiting
    // for ever.
    runStepFunctions();
  }
  joinThreads();
}

void PipelineExecutor::joinThreads() {
  for (std::vector<std::thread>& stepThreads : threads) {
    for (std::thread& thread : stepThreads) {
      // Lets the destructor run after an explicit joinThreads call, since joining a thread twice
      // throws std::system_error.
      if (thread.joinable()) {
        thread.join();
      }
    }
  }
}

void PipelineExecutor::runStepFunctions() {
  for (const std::function<void()>& closer : stepFunctions) {
    closer();
  }
}

std::string PipelineExecutor::formatTimings(
    const std::vector<std::vector<ThreadTimings>>& timings) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << "step"
      << " "
      << "thread"
      << " | "
      << "count"
      << " |"
      << "  wait-pop avg (sd) ms |"
      << "    active avg (sd) ms |"
      << " wait-push avg (sd) ms |" << '\n';
  out << std::fixed << std::setprecision(3);
  for (std::size_t step = 0; step < timings.size(); ++step) {
    for (std::size_t thread = 0; thread < timings[step].size(); ++thread) {
      const ThreadTimings& t = timings[step][thread];
      out << std::setw(4) << step << " " << std::setw(6) << thread << " | " << std::setw(5)
          << t.active.count;
      for (const RunningStatistics* s : {&t.waitPop, &t.active, &t.waitPush}) {
        out << " | " << std::setw(9) << s->mean << " (" << std::setw(9) << s->standardDeviation()
            << ")";
      }
      out << " |" << '\n';
    }
  }
  return out.str();
}

std::string PipelineExecutor::logTimings(const std::string& heading, quarn::log::LogLevel level) {
  if (!collectTimings) {
    return {};
  }
  // Sequential runs record no worker timings, so their table is the header line alone.
  std::string report = formatTimings(threadTimings);
  const int value = static_cast<int>(level);
  if (value >= static_cast<int>(quarn::log::LogLevel::CRITICAL) &&
      value <= static_cast<int>(quarn::log::LogLevel::DEBUG)) {
    QUARN_LOG(level) << heading << '\n' << report;
  }
  return report;
}

}  // namespace utils
}  // namespace quarn
