#pragma once

#include <functional>
#include <string>

#include "Common/image/Metadata.h"

namespace quarn::pipeline {

// Resets every value of the metadata that no camera can have (negative or not
// finite focal lengths and resolutions, a not finite altitude or angle,
// negative wavelengths, lists of the wrong length) to its absent form, zero or
// an empty list, with one WARNING per broken value naming `context`, the
// origin of the metadata. All tests see the values as they came in. Never
// throws; a second call finds nothing more.
void removeInvalidMetadataValues(image::Metadata& metadata, const std::string& context);

// The same, handing the message of each broken value ("Invalid exposure time") to `report`
// instead of the log, so that a scan can write a fault that many files share once.
void removeInvalidMetadataValues(image::Metadata& metadata,
                                 const std::function<void(const std::string&)>& report);

}  // namespace quarn::pipeline
