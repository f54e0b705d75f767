#pragma once

#include "Common/utils/Log.h"

namespace quarn::bench {

// Keeps the library's log to errors for the whole program, so that a benchmark's output is its
// figures: one constant of this type per program.
struct QuietLog {
  QuietLog() { log::setLogLevel(log::LogLevel::ERROR); }
};

}  // namespace quarn::bench
