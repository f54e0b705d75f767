#pragma once

// Camera and vertex groups of the mesh bundle adjustment: a regular grid over
// the camera positions, each cell about twenty camera spacings wide.

#include <cstddef>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::bundle {

// Gives every node the group of its grid cell (column + row x columns) and
// the three vertices of every face, in face-id order, the group seen most
// often among its measurements' cameras (the lower group on a tie; a face
// without measurements takes the previous face's choice). Up to 19 nodes,
// cameras at one place, or a single cell give everything group 0. Writes the
// grid's rows (along y) and columns (along x), at least 1 each. Throws
// std::out_of_range for a measurement naming an unknown edge.
void createGroups(graph::CameraGraph& graph, surface::GroundMesh& mesh, std::size_t& rows,
                  std::size_t& columns);

// Puts every node and every vertex into group 0.
void clearGroups(graph::CameraGraph& graph, surface::GroundMesh& mesh);

}  // namespace quarn::bundle
