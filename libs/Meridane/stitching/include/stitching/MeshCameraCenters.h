#pragma once

// Where the cameras of a run on the ground mesh stand over the ground, for the 2-D camera
// finder.

#include <vector>

#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"

namespace quarn::stitching {

// Per enabled camera, in ascending id, the point where a ray from its adjusted location meets
// the mesh: straight down with `verticalCenter`, else along its viewing axis; (0, 0, 0) when
// the ray misses the mesh.
template <>
std::vector<CameraCenter> getCameraCenters<MeshGroundModel>(const CameraMap& cameras,
                                                            const MeshGroundModel& groundModel,
                                                            bool verticalCenter);

}  // namespace quarn::stitching
