#pragma once

// Where the cameras of a run on the ground mesh stand over the ground, for the 2-D camera
// finder.

#include <vector>

#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"

namespace quarn::stitching {

// Per enabled camera, in ascending id, the point where a ray from its adjusted location meets
// the mesh in front of the camera: straight down with `verticalCenter`, else along its viewing
// axis. A camera whose axis misses the mesh takes the point straight below it, and one without
// a face below it its own X, Y at the median height of the mesh's corners; each fallback is
// logged at WARNING, so that no camera stands at the origin of the map. Throws
// InvalidInputError "Ground mesh has no faces" when a camera needs that median on a mesh
// without faces.
template <>
std::vector<CameraCenter> getCameraCenters<MeshGroundModel>(const CameraMap& cameras,
                                                            const MeshGroundModel& groundModel,
                                                            bool verticalCenter);

}  // namespace quarn::stitching
