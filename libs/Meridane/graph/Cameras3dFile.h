#pragma once

#include <string>

#include "Meridane/graph/Payloads.h"

namespace quarn::graph {

// Writes every camera as a small coloured pyramid in a Wavefront OBJ style
// text file, replacing `path`. A path that cannot be opened is ignored: the
// file is a debugging aid only.
void saveCamerasTo3dFile(const CameraGraph& graph, const std::string& path);

}  // namespace quarn::graph
