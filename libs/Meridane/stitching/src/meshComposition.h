#pragma once

// The CPU composition on the ground mesh: the mesh's forms of the tile steps' ground views,
// then the one pipeline of every ground model.

#include "Meridane/stitching/include/stitching/MeshCameraCenters.h"
#include "Meridane/stitching/include/stitching/MeshElevationWriter.h"
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"
#include "Meridane/stitching/src/cpuStitchingProcessing.h"
#include "Meridane/stitching/src/meshTileBalancing.h"
#include "Meridane/stitching/src/meshTileMapping.h"
#include "Meridane/stitching/src/meshTileSampling.h"
