/*
 * Filters log messages by level and hands the remaining ones to a single callback. libraryLog() is
 * the one way through: it checks the callback's level and the domain's level, and SQLite's own
 * messages enter it by way of onSqliteLog(). The settings are process-wide atomics, so they can
 * change while other threads log.
 */
#include "domain/couchbase/detail/LibraryLog.h"

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <mutex>

namespace couchbase::detail {
namespace {

// Must equal the number of LogDomain values, whose order indexes both the levels and the names.
constexpr std::size_t kDomains = 5;

std::array<std::atomic<int>, kDomains>& domainLevels() {
  static std::array<std::atomic<int>, kDomains> levels{
      {{static_cast<int>(LibraryLevel::INFO)},
       {static_cast<int>(LibraryLevel::INFO)},
       {static_cast<int>(LibraryLevel::INFO)},
       {static_cast<int>(LibraryLevel::INFO)},
       {static_cast<int>(LibraryLevel::INFO)}}};
  return levels;
}

std::atomic<int> g_callbackLevel{static_cast<int>(LibraryLevel::NONE)};
std::atomic<LibraryLogCallback> g_callback{nullptr};

void onSqliteLog(void*, int code, const char* message) {
  // The low byte is the primary code: 284 is 256 + 28, and 28 is SQLITE_WARNING.
  const int primary = code & 0xFF;
  const LibraryLevel level = primary == SQLITE_NOTICE    ? LibraryLevel::INFO
                             : primary == SQLITE_WARNING ? LibraryLevel::WARNING
                                                         : LibraryLevel::ERROR;
  libraryLog(LogDomain::DEFAULT, level,
             "SQLite error (code " + std::to_string(code) + "): " + (message ? message : ""));
}

}  // namespace

const char* domainName(LogDomain domain) {
  static const char* const kNames[kDomains] = {"", "DB", "Query", "Sync", "WS"};
  return kNames[static_cast<std::size_t>(domain)];
}

void setDomainLevel(LogDomain domain, LibraryLevel level) {
  domainLevels()[static_cast<std::size_t>(domain)] = static_cast<int>(level);
}

void writeToCallback(LibraryLevel level, LibraryLogCallback callback) {
  g_callbackLevel = static_cast<int>(level);
  g_callback = callback;
}

void libraryLog(LogDomain domain, LibraryLevel level, const std::string& message) {
  const int value = static_cast<int>(level);
  // Copied once, so that the pointer tested is the pointer called even if another thread replaces
  // it.
  const LibraryLogCallback callback = g_callback;
  if (!callback || value < g_callbackLevel ||
      value < domainLevels()[static_cast<std::size_t>(domain)]) {
    return;
  }
  callback(domain, level, message);
}

void forwardSqliteLog() {
  // sqlite3_config() is not thread-safe, so it must run only once.
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_LOG, onSqliteLog, nullptr); });
}

}  // namespace couchbase::detail
