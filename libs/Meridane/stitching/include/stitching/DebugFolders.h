#pragma once

// Where a run may write its debug files: the folders come from configuration, so they are held
// to the orthomosaic's own folder.

#include <string>

namespace quarn::stitching {

// Throws InvalidInputError naming `folder` when it is not empty and lies outside the folder of
// `orthomosaicPath` (that folder itself is inside), or is not an existing folder. Paths are
// compared absolute and normalised, with symbolic links of their existing parts resolved.
void checkDebugFolder(const std::string& folder, const std::string& orthomosaicPath);

}  // namespace quarn::stitching
