#pragma once

#include <string>

namespace velmora::ioimage::readers::detail {

// A path as the drivers' messages show it: in double quotation marks.
inline std::string quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace velmora::ioimage::readers::detail
