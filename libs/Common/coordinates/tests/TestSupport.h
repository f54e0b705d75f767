#pragma once

#include "Common/coordinates/LatLng.h"
#include "Common/utils/Log.h"

#include <functional>
#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

namespace quarn::coordinates {

// Readable positions in failure messages.
inline void PrintTo(const LatLng& point, std::ostream* os) {
  *os << std::setprecision(12) << "(" << point.lat << ", " << point.lng << ")";
}

namespace testing {

// Collects the log lines written while it lives; standard output is the log
// output again afterwards.
class LogCapture {
 public:
  LogCapture() { log::setOutputCallback(&m_callback); }
  ~LogCapture() { log::setOutputStreamToStdCout(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    log::LogLevel level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return m_lines; }

 private:
  std::vector<Line> m_lines;
  std::function<void(log::LogLevel, const std::string&)> m_callback =
      [this](log::LogLevel level, const std::string& text) {
        m_lines.push_back({level, text});
      };
};

}  // namespace testing
}  // namespace quarn::coordinates
