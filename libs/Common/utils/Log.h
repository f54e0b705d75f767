#pragma once

// Process-wide levelled logging: a threshold, a list of prefix tags, exactly
// one output (stream, size-rotated file set or callback) and a flush policy.
//
// Usage:
//     QUARN_LOG(quarn::log::LogLevel::INFO) << "text " << x;
//
// Below the threshold the statement costs one integer comparison and evaluates
// none of its operands.

#include <atomic>
#include <ctime>
#include <exception>
#include <functional>
#include <iosfwd>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

// TIME_UTC is a standard macro of <ctime>/<time.h> (C11 timespec_get base),
// which would break LogTag::TIME_UTC. <ctime> is included above, so its include
// guard is set; the macro is then redefined as itself (a self-referential
// macro is not expanded again) and its value kept in a global constant of the
// same name, so that both LogTag::TIME_UTC and timespec_get(&ts, TIME_UTC)
// keep working in code that includes this header.
#if defined(TIME_UTC)
namespace quarn::log::detail {
constexpr int kSystemTimeUtc = TIME_UTC;
}  // namespace quarn::log::detail
#undef TIME_UTC
#define TIME_UTC TIME_UTC
constexpr int TIME_UTC = ::quarn::log::detail::kSystemTimeUtc;
#endif

// Some headers (for example <windows.h>/<wingdi.h>, or a -DDEBUG build flag)
// define macros that collide with the enumerator names of this header.
// Suspend them while the enumerations are declared, and restore them
// afterwards so the including code keeps whatever it had. Code that uses e.g.
// LogLevel::ERROR while such a macro is visible must #undef it itself.
#pragma push_macro("CRITICAL")
#pragma push_macro("ERROR")
#pragma push_macro("WARNING")
#pragma push_macro("NOTICE")
#pragma push_macro("INFO")
#pragma push_macro("DEBUG")
#pragma push_macro("VERBOSE")
#pragma push_macro("LEVEL")
#pragma push_macro("DATE")
#pragma push_macro("DATE_UTC")
#pragma push_macro("TIME")
#pragma push_macro("FILE_LINE")
#undef CRITICAL
#undef ERROR
#undef WARNING
#undef NOTICE
#undef INFO
#undef DEBUG
#undef VERBOSE
#undef LEVEL
#undef DATE
#undef DATE_UTC
#undef TIME
#undef FILE_LINE

namespace quarn {
namespace log {

/// Smaller value = more severe. A message at level L is emitted when
/// getLogLevel() >= L.
enum class LogLevel : int {
  CRITICAL = 0,
  ERROR = 1,
  WARNING = 2,
  NOTICE = 3,
  INFO = 4,
  DEBUG = 5,
  VERBOSE = 6
};

/// Items that may precede each message.
enum class LogTag : int {
  LEVEL = 0,     ///< upper-case level name, no brackets
  DATE = 1,      ///< "[YYYY-MM-DD]" local
  DATE_UTC = 2,  ///< "[YYYY-MM-DD]" UTC
  TIME = 3,      ///< "[HH:MM:SS.mmmT+zzzz]" local
  TIME_UTC = 4,  ///< "[HH:MM:SS.mmmT+0000]" UTC
  FILE_LINE = 5  ///< "[file:line]"
};

namespace detail {
/// The threshold, read by every log statement without the mutex.
extern std::atomic<int> g_logLevel;

/// Source of the date and time tags: milliseconds since the epoch.
using ClockFunction = long long (*)();
/// Test hook: replaces the system clock read by logPrefix (nullptr restores
/// the system clock). Not synchronised; set it before other threads log.
void setClockForTesting(ClockFunction clock);
}  // namespace detail

/// NOTICE.
LogLevel getLogLevelDefault();

/// Lower-case name, "unknown" for values outside 0..6.
std::string toString(const LogLevel& level);

/// Case-insensitive match of "verbose", "debug", "info", "notice", "warning",
/// "error", "critical"; anything else gives NOTICE. No trimming.
LogLevel fromString(const std::string& text);

/// The threshold (one relaxed atomic load).
inline LogLevel getLogLevel() {
  return static_cast<LogLevel>(detail::g_logLevel.load(std::memory_order_relaxed));
}

void setLogLevel(LogLevel level);

/// A vector holding LEVEL only.
std::vector<LogTag> getLogTagsDefault();

/// A copy of the current tag list.
std::vector<LogTag> getLogTags();

/// Keeps the first six entries, in the order given; any thread, also while
/// others log (a statement takes the list as it was when it began).
void setLogTags(const std::vector<LogTag>& tags);

/// Selects a non-owned stream (may be null: messages are dropped).
void setOutputStream(std::ostream* stream);

/// Selects std::cout.
void setOutputStreamToStdCout();

/// Selects an owned FileRotator(directory, fileName, maxFileSize,
/// maxArchivedFiles). If its construction throws the previous output stays.
void setOutputStreamToRotatedFile(const std::string& directory, const std::string& fileName,
                                  long long maxFileSize, int maxArchivedFiles);

/// Selects a non-owned callback; it runs with the log mutex held and must not
/// log or change the output.
void setOutputCallback(std::function<void(LogLevel, const std::string&)>* callback);

/// Flushes the selected stream, if a stream is selected.
void flush();

bool getFlushEveryLogMessage();
void setFlushEveryLogMessage(bool flushEveryMessage);

/// Writes the upper-case level name; nothing for values outside 0..6.
void logLevel(LogLevel level, std::ostringstream& stream);

/// Writes the configured tags followed by ": " (nothing at all when the tag
/// list is empty). fileSize is the size of the path literal including its NUL.
void logPrefix(LogLevel level, const char* file, unsigned long fileSize, int line,
               std::ostringstream& stream);

/// Writes a newline and flushes the string stream (std::endl).
void logSuffix(std::ostringstream& stream);

/// Hands the finished line to the selected output.
void outputStream(const std::ostringstream& stream, LogLevel level);

namespace detail {

/// One log statement above the threshold: the constructor writes the prefix,
/// the destructor the suffix and hands the line to the output.
class LogStatement {
 public:
  LogStatement(LogLevel level, const char* file, unsigned long fileSize, int line)
      : m_level(level), m_uncaught(std::uncaught_exceptions()) {
    // Numbers are printed in the classic locale, never the user's. The
    // imbue costs a few hundred ns, so it is done only when the global
    // locale (which a fresh stream takes) is not already the classic one.
    if (m_stream.getloc() != std::locale::classic()) {
      m_stream.imbue(std::locale::classic());
    }
    logPrefix(level, file, fileSize, line, m_stream);
  }

  // May throw (an empty selected callback raises std::bad_function_call to
  // the code that logged). If an operand threw, the message is dropped.
  ~LogStatement() noexcept(false) {
    if (std::uncaught_exceptions() > m_uncaught) {
      return;
    }
    logSuffix(m_stream);
    outputStream(m_stream, m_level);
  }

  LogStatement(const LogStatement&) = delete;
  LogStatement& operator=(const LogStatement&) = delete;

  std::ostringstream& stream() { return m_stream; }

 private:
  LogLevel m_level;
  int m_uncaught;
  std::ostringstream m_stream;
};

/// Turns the stream expression into void so both branches of the statement's
/// conditional have the same type. operator& binds looser than operator<<.
struct Voidify {
  void operator&(std::ostream&) const {}
};

}  // namespace detail
}  // namespace log
}  // namespace quarn

#pragma pop_macro("FILE_LINE")
#pragma pop_macro("TIME")
#pragma pop_macro("DATE_UTC")
#pragma pop_macro("DATE")
#pragma pop_macro("LEVEL")
#pragma pop_macro("VERBOSE")
#pragma pop_macro("DEBUG")
#pragma pop_macro("INFO")
#pragma pop_macro("NOTICE")
#pragma pop_macro("WARNING")
#pragma pop_macro("ERROR")
#pragma pop_macro("CRITICAL")

/// The log statement: QUARN_LOG(quarn::log::LogLevel::INFO) << "text" << x;
/// Steps: (1) compare with the threshold and stop below it - nothing else is
/// evaluated, the operands included; (2) fresh std::ostringstream, (3) prefix
/// (in the LogStatement constructor), (4) the operands, (5) suffix and (6)
/// output (in the LogStatement destructor, at the end of the full expression).
/// The whole statement is a single expression, so it is safe inside an
/// unbraced if/else of the caller and raises no dangling-else warning.
#define QUARN_LOG(level)                                                                      \
  (::quarn::log::getLogLevel() < (level))                                                     \
      ? (void)0                                                                               \
      : ::quarn::log::detail::Voidify() &                                                     \
            ::quarn::log::detail::LogStatement((level), __FILE__, sizeof(__FILE__), __LINE__) \
                .stream()
