#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Common/utils/Log.h"

namespace quarn::testing {

// Collects the log lines written while it lives, from any thread, through the
// log callback. The threshold and tags are set for the capture (tags to the
// library default, so a line is "LEVEL: text\n") and restored afterwards,
// with standard output as the log output again.
class LogCapture {
 public:
  struct Line {
    log::LogLevel level;
    std::string text;
  };

  explicit LogCapture(log::LogLevel threshold = log::LogLevel::NOTICE)
      : m_savedLevel(log::getLogLevel()), m_savedTags(log::getLogTags()) {
    log::setLogTags(log::getLogTagsDefault());
    log::setLogLevel(threshold);
    log::setOutputCallback(&m_callback);
  }
  ~LogCapture() {
    log::setOutputStreamToStdCout();
    log::setLogLevel(m_savedLevel);
    log::setLogTags(m_savedTags);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
  }

  // Lines at `level` whose text contains `text` (every line at `level` when
  // `text` is empty).
  std::size_t count(log::LogLevel level, const std::string& text = {}) const {
    std::size_t n = 0;
    for (const Line& line : lines()) {
      if (line.level == level && line.text.find(text) != std::string::npos) ++n;
    }
    return n;
  }

  // The texts of the lines at `level`, in the order they were written.
  std::vector<std::string> texts(log::LogLevel level) const {
    std::vector<std::string> result;
    for (const Line& line : lines()) {
      if (line.level == level) result.push_back(line.text);
    }
    return result;
  }

  void clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
  }

 private:
  log::LogLevel m_savedLevel;
  std::vector<log::LogTag> m_savedTags;
  mutable std::mutex m_mutex;
  std::vector<Line> m_lines;
  std::function<void(log::LogLevel, const std::string&)> m_callback =
      [this](log::LogLevel level, const std::string& text) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back({level, text});
      };
};

}  // namespace quarn::testing
