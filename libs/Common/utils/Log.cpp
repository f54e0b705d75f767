/*
 * Composes the text around a log message and delivers the finished record to the selected output.
 * logPrefix writes the configured tags into the message's own string stream, logSuffix ends the
 * line, and outputStream hands the whole text over under g_mutex. A stream, a rotated file and a
 * callback are the possible outputs, and selecting one clears the other two under the same mutex.
 * Level and tags are atomics instead, so they can be read without taking the lock.
 */
#include "Common/utils/Log.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <mutex>

#include "Common/utils/DateTime.h"
#include "Common/utils/FileRotator.h"
#include "Common/utils/StringUtils.h"

namespace quarn {
namespace log {

namespace {

// The count and six tags use seven of the word's eight bytes. With more than seven tags, packTags
// would shift by 64 bits, which is undefined.
constexpr int kMaxTags = 6;

// Every piece of state below is constant-initialised, so the defaults hold
// from the start of the process, before any dynamic initialisation runs.

// Tag list in one word, so that it may change while other threads log (a
// test's log capture does, while background work logs): the count in the
// low byte, then a byte per tag. The default is LEVEL alone.
std::atomic<std::uint64_t> g_tags{1};

// Stands in for a tag value that does not fit, so the tag keeps its position and logPrefix still
// writes its separator.
constexpr std::uint64_t kUnknownTag = 0xFF;

// Needs `count` to be at most tags.size() and kMaxTags. Two tags with the values 0 and 3 give
// 0x030002: count 2 in the low byte, then 0, then 3.
std::uint64_t packTags(const std::vector<LogTag>& tags, int count) {
  std::uint64_t word = static_cast<std::uint64_t>(count);
  for (int i = 0; i < count; ++i) {
    const int value = static_cast<int>(tags[static_cast<std::size_t>(i)]);
    const std::uint64_t byte =
        value >= 0 && value < static_cast<int>(kUnknownTag) ? std::uint64_t(value) : kUnknownTag;
    word |= byte << (8 * (i + 1));
  }
  return word;
}

int tagCount(std::uint64_t word) { return static_cast<int>(word & 0xFF); }

LogTag tagAt(std::uint64_t word, int index) {
  return static_cast<LogTag>((word >> (8 * (index + 1))) & 0xFF);
}

// The log mutex. Declared before the writer so that it is destroyed after it.
std::mutex g_mutex;

// Outputs; at most one is selected (guarded by g_mutex).
std::ostream* g_stream = &std::cout;
std::unique_ptr<FileRotator> g_rotator;
// Borrowed, like g_stream: the caller keeps the object alive until another output is selected.
// Only the rotator is owned here.
std::function<void(LogLevel, const std::string&)>* g_callback = nullptr;
bool g_flushEveryMessage = false;

// Null selects the system clock. logPrefix reads this pointer without a lock, so it may only be
// set while no other thread logs.
detail::ClockFunction g_clock = nullptr;

long long systemClockMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::CRITICAL:
      return "CRITICAL";
    case LogLevel::ERROR:
      return "ERROR";
    case LogLevel::WARNING:
      return "WARNING";
    case LogLevel::NOTICE:
      return "NOTICE";
    case LogLevel::INFO:
      return "INFO";
    case LogLevel::DEBUG:
      return "DEBUG";
    case LogLevel::VERBOSE:
      return "VERBOSE";
  }
  // Reached only by a value outside the enumeration; logLevel then writes nothing.
  return nullptr;
}

}  // namespace

namespace detail {
// Relaxed access is enough, because the level stands alone and no other data is published through
// it.
std::atomic<int> g_logLevel{static_cast<int>(LogLevel::NOTICE)};

void setClockForTesting(ClockFunction clock) { g_clock = clock; }
}  // namespace detail

LogLevel getLogLevelDefault() { return LogLevel::NOTICE; }

std::string toString(const LogLevel& level) {
  switch (level) {
    case LogLevel::CRITICAL:
      return "critical";
    case LogLevel::ERROR:
      return "error";
    case LogLevel::WARNING:
      return "warning";
    case LogLevel::NOTICE:
      return "notice";
    case LogLevel::INFO:
      return "info";
    case LogLevel::DEBUG:
      return "debug";
    case LogLevel::VERBOSE:
      return "verbose";
  }
  return "unknown";
}

LogLevel fromString(const std::string& text) {
  static const struct {
    const char* name;
    LogLevel level;
  } kNames[] = {
      {"verbose", LogLevel::VERBOSE},   {"debug", LogLevel::DEBUG},     {"info", LogLevel::INFO},
      {"notice", LogLevel::NOTICE},     {"warning", LogLevel::WARNING}, {"error", LogLevel::ERROR},
      {"critical", LogLevel::CRITICAL},
  };
  // Case is ignored, so "Error" and "ERROR" both match, and the names toString gives for the seven
  // levels convert back to the same level.
  for (const auto& entry : kNames) {
    if (quarn::utils::ignoreCaseEqual(text.c_str(), entry.name)) {
      return entry.level;
    }
  }
  return LogLevel::NOTICE;
}

void setLogLevel(LogLevel level) {
  detail::g_logLevel.store(static_cast<int>(level), std::memory_order_relaxed);
}

std::vector<LogTag> getLogTagsDefault() { return {LogTag::LEVEL}; }

std::vector<LogTag> getLogTags() {
  // A single load keeps the count and the tags consistent even if setLogTags runs at the same
  // moment.
  const std::uint64_t word = g_tags.load(std::memory_order_relaxed);
  std::vector<LogTag> tags;
  for (int i = 0; i < tagCount(word); ++i) tags.push_back(tagAt(word, i));
  return tags;
}

void setLogTags(const std::vector<LogTag>& tags) {
  // Tags after the sixth are dropped. An empty list stores the word 0, which turns the prefix off
  // entirely.
  const int count =
      tags.size() < static_cast<std::size_t>(kMaxTags) ? static_cast<int>(tags.size()) : kMaxTags;
  g_tags.store(packTags(tags, count), std::memory_order_relaxed);
}

// A null stream leaves no output selected, so messages are dropped until another one is set.
void setOutputStream(std::ostream* stream) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_callback = nullptr;
  g_rotator.reset();
  g_stream = stream;
}

void setOutputStreamToStdCout() { setOutputStream(&std::cout); }

void setOutputStreamToRotatedFile(const std::string& directory, const std::string& fileName,
                                  long long maxFileSize, int maxArchivedFiles) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // If the construction throws, nothing below runs: the previous output stays.
  auto rotator = std::make_unique<FileRotator>(directory, fileName, maxFileSize, maxArchivedFiles);
  g_rotator = std::move(rotator);  // destroys the previous writer, if any
  g_stream = nullptr;
  g_callback = nullptr;
}

void setOutputCallback(std::function<void(LogLevel, const std::string&)>* callback) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_callback = callback;
  g_stream = nullptr;
  g_rotator.reset();
}

void flush() {
  std::lock_guard<std::mutex> lock(g_mutex);
  // The other outputs need nothing here: the rotator flushes after each write, and a callback
  // receives its text at once.
  if (g_stream != nullptr) {
    g_stream->flush();
  }
}

bool getFlushEveryLogMessage() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_flushEveryMessage;
}

void setFlushEveryLogMessage(bool flushEveryMessage) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_flushEveryMessage = flushEveryMessage;
}

void logLevel(LogLevel level, std::ostringstream& stream) {
  if (const char* name = levelName(level)) {
    stream << name;
  }
}

void logPrefix(LogLevel level, const char* file, unsigned long fileSize, int line,
               std::ostringstream& stream) {
  const std::uint64_t tags = g_tags.load(std::memory_order_relaxed);
  const int count = tagCount(tags);
  // Without tags even the closing ": " is left out.
  if (count <= 0) {
    return;
  }

  // One clock reading per prefix, taken at the first date or time tag.
  bool haveClock = false;
  long seconds = 0;
  char milliseconds[4] = {'0', '0', '0', '\0'};
  auto readClock = [&]() {
    if (haveClock) {
      return;
    }
    haveClock = true;
    const long long ms = g_clock != nullptr ? g_clock() : systemClockMilliseconds();
    const auto point = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::milliseconds(ms)));
    seconds = static_cast<long>(std::chrono::system_clock::to_time_t(point));
    long long within = ms % 1000;
    // The remainder takes the sign of `ms`, so a clock before 1970 would give characters below
    // '0'; -1 becomes 999.
    if (within < 0) {
      within += 1000;
    }
    // Always three digits, zero-padded: 45 becomes "045".
    milliseconds[0] = static_cast<char>('0' + within / 100);
    milliseconds[1] = static_cast<char>('0' + (within / 10) % 10);
    milliseconds[2] = static_cast<char>('0' + within % 10);
  };

  // File name: computed once, by one backward scan of the path literal.
  bool haveName = false;
  const char* name = "";
  std::size_t nameLength = 0;
  auto findName = [&]() {
    if (haveName) {
      return;
    }
    haveName = true;
    if (file == nullptr) {
      return;
    }
    // A non-zero `fileSize` counts the terminating null, as sizeof does on a literal, hence the
    // minus one. Zero means the length is unknown and has to be measured.
    std::size_t length = fileSize > 0 ? static_cast<std::size_t>(fileSize - 1) : std::strlen(file);
    std::size_t start = length;
    // Both separators end the scan. For "src/app/Main.cpp" it goes from 16 back to 8, leaving the
    // eight characters of "Main.cpp".
    while (start > 0 && file[start - 1] != '/' && file[start - 1] != '\\') {
      --start;
    }
    name = file + start;
    nameLength = length - start;
  };

  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      stream << ' ';
    }
    const LogTag tag = tagAt(tags, i);
    switch (tag) {
      case LogTag::LEVEL:
        logLevel(level, stream);
        break;
      case LogTag::DATE:
      case LogTag::DATE_UTC: {
        readClock();
        const bool utc = tag == LogTag::DATE_UTC;
        stream << '[' << quarn::utils::timeToString(seconds, "%F", utc) << ']';
        break;
      }
      case LogTag::TIME:
      case LogTag::TIME_UTC: {
        readClock();
        const bool utc = tag == LogTag::TIME_UTC;
        // strftime formats have no fraction of a second, so the digits are spliced into the format
        // as literal text. "%T.045T+0000" comes out as "07:08:09.045T+0000"; in local time %z
        // supplies the offset.
        std::string format = "%T.";
        format += milliseconds;
        format += utc ? "T+0000" : "T%z";
        stream << '[' << quarn::utils::timeToString(seconds, format, utc) << ']';
        break;
      }
      case LogTag::FILE_LINE:
        findName();
        stream << '[';
        stream.write(name, static_cast<std::streamsize>(nameLength));
        stream << ':' << std::to_string(line) << ']';
        break;
      default:
        break;  // unknown tag: only its separator
    }
  }
  stream << ": ";
}

// On a string stream endl only adds the newline; the real flush is decided in outputStream.
void logSuffix(std::ostringstream& stream) { stream << std::endl; }

void outputStream(const std::ostringstream& stream, LogLevel level) {
  std::unique_lock<std::mutex> lock(g_mutex);
  if (g_stream != nullptr) {
    const std::string text = stream.str();
    // The record goes out in one write under the mutex, so lines of different threads do not mix.
    g_stream->write(text.data(), static_cast<std::streamsize>(text.size()));
    const bool flushEvery = g_flushEveryMessage;
    lock.unlock();
    // Levels from INFO upwards in value stay in the stream's buffer unless every message is to be
    // flushed; those below INFO are flushed at once.
    if (static_cast<int>(level) >= static_cast<int>(LogLevel::INFO) && !flushEvery) {
      return;
    }
    lock.lock();
    // Checked again because another thread may have selected a different output while the mutex
    // was free.
    if (g_stream != nullptr) {
      g_stream->flush();
    }
  } else if (g_rotator) {
    // The rotator and the callback both run with g_mutex held. The mutex is not recursive, so a
    // callback must not log or change the output itself, or it would block on its own lock.
    g_rotator->write(stream.str());
  } else if (g_callback != nullptr) {
    (*g_callback)(level, stream.str());
  }
  // else: no output selected, the message is dropped.
}

}  // namespace log
}  // namespace quarn
