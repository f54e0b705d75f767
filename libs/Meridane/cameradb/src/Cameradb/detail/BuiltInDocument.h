#pragma once

#include <string>

namespace quarn::cameradb::detail {

// The text of data/cameras.xml, byte for byte; defined in a source generated at build time.
std::string builtInDocument();

}  // namespace quarn::cameradb::detail
