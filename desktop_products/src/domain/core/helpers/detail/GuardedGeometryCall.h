#pragma once

// A call into Boost.Geometry whose exceptions (its overlay and invalid-input
// exceptions) end in the log instead of reaching the caller, which would
// otherwise carry them to the export code and the event loop.

#include <boost/geometry/core/exception.hpp>

#include <string>

#include "Common/utils/Log.h"

namespace core::helpers::detail {

// Runs `call`; when the library throws, logs "PolygonHelper: <name> failed:
// <reason>" as a warning and returns false.
template <typename Call>
bool runGuardedGeometryCall(const char* name, Call&& call) {
  try {
    call();
    return true;
  } catch (const boost::geometry::exception& error) {
    QUARN_LOG(quarn::log::LogLevel::WARNING)
        << "PolygonHelper: " << name << " failed: " << error.what();
    return false;
  }
}

}  // namespace core::helpers::detail
