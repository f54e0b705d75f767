/*
 * Times code with the steady clock and writes the results to the log. The single timer logs in its
 * destructor, while the multi-key collector moves each interval from a map of running starts into
 * a map of totals, and a separate list of keys fixes the order of the summary. Its scope objects
 * call back into the collector when they are created and destroyed. Apart from these, a
 * mutex-guarded list of callbacks lets other code log its own statistics on request.
 */
#include "Common/utils/Stopwatch.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <mutex>
#include <sstream>

namespace quarn {
namespace utils {

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start, Clock::time_point now) {
  // Counting in nanoseconds keeps the fraction: 1,500,000 ns becomes 1.5 ms, where a cast to whole
  // milliseconds would give 1.
  const auto nanoseconds =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now - start).count();
  return static_cast<double>(nanoseconds) / 1000000.0;
}

void logElapsed(const std::string& name, double ms) {
  // The threshold is 0.01 ms, that is 10 microseconds; a duration of exactly that takes the other
  // branch.
  if (ms > 0.01) {
    QUARN_LOG(quarn::log::LogLevel::INFO) << name << " took " << ms << " ms.";
  } else {
    QUARN_LOG(quarn::log::LogLevel::INFO) << name << " took " << ms << " ms! Wow, that's fast!";
  }
}

struct ProgressStepsStats {
  std::mutex mutex;
  std::vector<std::function<void(quarn::log::LogLevel)>> functions;
};

ProgressStepsStats& progressStepsStats() {
  static ProgressStepsStats stats;
  return stats;
}

}  // namespace

// --- StopwatchLogger -------------------------------------------------------

StopwatchLogger::StopwatchLogger(const std::string& name, bool logStart)
    : m_name(name), m_start(Clock::now()) {
  if (logStart) {
    QUARN_LOG(quarn::log::LogLevel::INFO) << m_name << " -started-.";
  }
}

StopwatchLogger::~StopwatchLogger() {
  // The threshold is read when the timer ends, so a level changed during the timed work decides
  // whether the duration appears.
  if (quarn::log::getLogLevel() < quarn::log::LogLevel::INFO) {
    return;
  }
  logElapsed(m_name, millisecondsSince(m_start, Clock::now()));
}

// --- MultiStopwatchLogger::Stopwatch ---------------------------------------

MultiStopwatchLogger::Stopwatch::Stopwatch(MultiStopwatchLogger& owner, const std::string& key,
                                           bool log)
    : m_owner(owner), m_key(key), m_log(log) {
  // The owner is held by reference and used again in the destructor, so it must outlive this
  // object.
  m_owner.start(m_key);
}

MultiStopwatchLogger::Stopwatch::~Stopwatch() { m_owner.stopKey(m_key, m_log); }

// --- MultiStopwatchLogger --------------------------------------------------

MultiStopwatchLogger::MultiStopwatchLogger(const std::string& name, bool verbose)
    : m_name(name), m_verbose(verbose) {}

MultiStopwatchLogger::~MultiStopwatchLogger() {
  if (m_verbose) {
    printLog();
  }
}

void MultiStopwatchLogger::start(const std::string& key) {
  Clock::time_point& start = m_starts[key];  // inserted as zero when absent
  // A zero time point means "not running". The clock is read after the map insertion, which
  // therefore stays out of the measured interval.
  if (start == Clock::time_point()) {
    start = Clock::now();
  } else {
    QUARN_LOG(quarn::log::LogLevel::INFO)
        << "Another stopwatch for key " << key << " already exists!";
  }
}

double MultiStopwatchLogger::stop(const std::string& key) { return stopKey(key, false); }

double MultiStopwatchLogger::stopKey(const std::string& key, bool log) {
  // Read before the lookup, so that the search is not timed.
  const Clock::time_point now = Clock::now();
  const auto found = m_starts.find(key);
  if (found == m_starts.end() || found->second == Clock::time_point()) {
    // Not running (an unmatched stop, or the second end of two overlapping
    // Stopwatch objects for one key): measuring from the clock's epoch
    // would add a meaningless duration, so nothing is recorded.
    return 0.0;
  }
  const double ms = millisecondsSince(found->second, now);
  m_durations[key] += ms;
  // Back to zero, so the next start takes a new time and a repeated stop adds nothing. If two
  // scope objects for one key begin at 0 and 10 ms and end at 30 and 40 ms, the first to end
  // records 30 ms and the second 0.
  found->second = Clock::time_point();
  if (log) {
    logElapsed(key, ms);
  }
  return ms;
}

MultiStopwatchLogger::Stopwatch MultiStopwatchLogger::newStep(const std::string& key) {
  return newStep(key, m_verbose);
}

MultiStopwatchLogger::Stopwatch MultiStopwatchLogger::newStep(const std::string& key, bool log) {
  // A key still running without total (a second newStep before the first
  // ended) is not listed twice.
  if (m_durations.find(key) == m_durations.end() &&
      std::find(m_stepOrder.begin(), m_stepOrder.end(), key) == m_stepOrder.end()) {
    // Only this line fills the order list, so a key timed solely through start and stop has a
    // total but no row in the summary.
    m_stepOrder.push_back(key);
  }
  return Stopwatch(*this, key, log);
}

double MultiStopwatchLogger::get(const std::string& key) const {
  const auto found = m_durations.find(key);
  return found == m_durations.end() ? 0.0 : found->second;
}

std::vector<std::pair<std::string, double>> MultiStopwatchLogger::getDurationForAllKeys() const {
  std::vector<std::pair<std::string, double>> result;
  result.reserve(m_stepOrder.size());
  for (const std::string& key : m_stepOrder) {
    // A key still running shows just its finished intervals, or 0 if it has none yet.
    result.emplace_back(key, get(key));
  }
  return result;
}

void MultiStopwatchLogger::printLog() {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << m_name << " timing summary" << '\n' << '\n';
  text << std::left;
  double total = 0.0;
  for (const std::string& key : m_stepOrder) {
    const double seconds = get(key) / 1000.0;
    total += seconds;
    text << std::setw(30) << key << std::fixed << std::setprecision(6) << seconds << " s" << '\n';
  }
  // The cast drops the fraction, and the remainder is printed as seconds: a total of 125.5 s reads
  // 2 min 5.500000 s.
  const long minutes = static_cast<long>(total / 60.0);
  text << std::setw(30) << "Total time" << minutes << " min "
       << (total - static_cast<double>(minutes) * 60.0) << " s" << '\n';
  QUARN_LOG(quarn::log::LogLevel::NOTICE) << text.str();
  quarn::log::flush();
}

// --- progress-step statistics ------------------------------------------------

void registerProgessStepsStatsLog(const std::function<void(quarn::log::LogLevel)>& function) {
  ProgressStepsStats& stats = progressStepsStats();
  std::lock_guard<std::mutex> lock(stats.mutex);
  // Entries are never removed, so whatever the function captures must stay valid for as long as
  // the list can be logged.
  stats.functions.push_back(function);
}

void logAllProgressStepsStats(quarn::log::LogLevel level) {
  if (quarn::log::getLogLevel() < level) {
    return;
  }
  std::vector<std::function<void(quarn::log::LogLevel)>> functions;
  {
    ProgressStepsStats& stats = progressStepsStats();
    std::lock_guard<std::mutex> lock(stats.mutex);
    // Copying under the lock and calling after it lets a callback register another function
    // without deadlocking on this mutex; the new one is first called on the next pass.
    functions = stats.functions;
  }
  for (const auto& function : functions) {
    function(level);
  }
}

}  // namespace utils
}  // namespace quarn
