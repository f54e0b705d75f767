#pragma once

// StopwatchLogger: scope timer logging one duration at its end.
// MultiStopwatchLogger: named durations accumulated over many intervals and
// printed as a timing summary. Progress-step statistics: a process-wide list
// of callbacks through which scattered code logs its own statistics.
//
// All times come from std::chrono::steady_clock. The stopwatch classes are
// not synchronised (one object, one thread); the progress-step list is.

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/Log.h"

namespace quarn {
namespace utils {

/// Logs at INFO "<name> took <ms> ms." when it goes out of scope.
class StopwatchLogger {
 public:
  /// With logStart, logs at INFO "<name> -started-.".
  explicit StopwatchLogger(const std::string& name, bool logStart = false);
  virtual ~StopwatchLogger();

  StopwatchLogger(const StopwatchLogger&) = delete;
  StopwatchLogger& operator=(const StopwatchLogger&) = delete;

 private:
  std::string m_name;
  std::chrono::steady_clock::time_point m_start;
};

/// Collector of named durations (milliseconds), printed as a summary table.
class MultiStopwatchLogger {
 public:
  /// Scope object for one interval of one key: starts the key when
  /// constructed, ends it (and with log, logs it) when destroyed. Handed out
  /// by value from newStep (guaranteed copy elision); not copyable.
  class Stopwatch {
   public:
    Stopwatch(MultiStopwatchLogger& owner, const std::string& key, bool log);
    virtual ~Stopwatch();

    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

   private:
    MultiStopwatchLogger& m_owner;
    std::string m_key;
    bool m_log;
  };

  /// verbose: the destructor prints the summary, and it is the default
  /// logging flag of newStep.
  MultiStopwatchLogger(const std::string& name, bool verbose);
  virtual ~MultiStopwatchLogger();

  MultiStopwatchLogger(const MultiStopwatchLogger&) = delete;
  MultiStopwatchLogger& operator=(const MultiStopwatchLogger&) = delete;

  /// Starts the key's interval; a key already running keeps its first start
  /// (and an INFO message says so).
  void start(const std::string& key);

  /// Ends the key's interval, adds it to the key's total and returns it in
  /// milliseconds. A key that is not running records nothing and gives 0.
  double stop(const std::string& key);

  /// newStep(key, verbose).
  Stopwatch newStep(const std::string& key);
  /// Appends a key without total to the step order, then starts it.
  Stopwatch newStep(const std::string& key, bool log);

  /// The key's total in milliseconds, 0 when it has none.
  double get(const std::string& key) const;

  /// (key, total ms) for every key of the step order, in that order.
  std::vector<std::pair<std::string, double>> getDurationForAllKeys() const;

  /// Writes the timing summary to the log (NOTICE) and flushes the log.
  void printLog();

 private:
  /// stop() plus, with log, the elapsed-time message.
  double stopKey(const std::string& key, bool log);

  std::string m_name;
  std::map<std::string, std::chrono::steady_clock::time_point> m_starts;
  std::map<std::string, double> m_durations;
  bool m_verbose;
  std::vector<std::string> m_stepOrder;
};

/// Appends a copy of the function to the process-wide list (under its mutex).
void registerProgessStepsStatsLog(const std::function<void(quarn::log::LogLevel)>& function);

/// Unless the level is below the threshold, calls every registered function
/// with the level, in registration order, outside the list's mutex.
void logAllProgressStepsStats(quarn::log::LogLevel level);

}  // namespace utils
}  // namespace quarn
