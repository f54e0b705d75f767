#pragma once

// The log of the legacy database engine: its domains and levels, and the one
// callback that receives its messages. SQLite's own log (errors, warnings and
// notices of the connection) joins it in the unnamed default domain as
// "SQLite error (code N): message". Process-wide, like SQLite's log; safe on
// any thread.

#include <string>

namespace couchbase::detail {

enum class LibraryLevel { DEBUG = 0, VERBOSE = 1, INFO = 2, WARNING = 3, ERROR = 4, NONE = 5 };

enum class LogDomain { DEFAULT, DATABASE, QUERY, SYNC, WEB_SOCKET };

// "", "DB", "Query", "Sync" and "WS".
const char* domainName(LogDomain domain);

// Messages of `domain` below `level` are dropped.
void setDomainLevel(LogDomain domain, LibraryLevel level);

using LibraryLogCallback = void (*)(LogDomain domain, LibraryLevel level, const std::string& message);

// Makes `callback` the receiver of messages at `level` and above; nullptr
// drops everything.
void writeToCallback(LibraryLevel level, LibraryLogCallback callback);

void libraryLog(LogDomain domain, LibraryLevel level, const std::string& message);

// Routes SQLite's log into libraryLog. SQLite takes its log only before its
// first use in the process, so this is called before any connection is
// opened; when SQLite was already in use, its messages stay unrouted.
void forwardSqliteLog();

}  // namespace couchbase::detail
