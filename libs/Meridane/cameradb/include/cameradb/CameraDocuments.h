#pragma once

#include <string>

namespace quarn::cameradb {

// The built-in camera database document; a fresh copy on every call.
std::string getFullXMLstr();

// A valid camera document with empty cameras and mappings sections.
std::string getEmptyXMLstr();

}  // namespace quarn::cameradb
