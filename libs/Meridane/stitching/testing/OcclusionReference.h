#pragma once

// The expected holes of a mosaic on a real DSM seen by low oblique cameras: for every mosaic
// pixel, every camera that takes the ground point is tested by an exact walk of the DSM cells
// its ray crosses, with none of the stitching library's occlusion code.

#include <cstdint>
#include <string>

#include <Eigen/Core>
#include <opencv2/core.hpp>

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/testing/MosaicReference.h"

namespace quarn::stitching::testing {

// The 1 m DSM of the samples (EPSG:25832, 1000 x 1000 cells).
inline const std::string kDom1Projection = "EPSG:25832";
std::string dom1Path();

// Cameras on a circle around a target, all looking at it from low above.
struct ObliqueSetup {
  Eigen::Vector2d target{356210.0, 5699790.0};  // rows of long houses, roofs 15 to 20 m up
  double targetHeight = 110.0;                  // the ground there
  double distance = 60.0;                       // horizontal, from the target
  double height = 50.0;                         // over the target height
  int count = 3;                                // evenly spread headings, the first from the south
  double focal = 600.0;                         // pixels, of ideal pinholes
  long rows = 600;
  long cols = 800;
  std::string folder;  // of the captures' files "image" + index + "_0.tif"; empty: the working one
};
CameraMap lowObliqueCameras(const ObliqueSetup& setup);

// What a brute-force march says of one mosaic pixel.
enum class GroundView : std::uint8_t {
  SEEN = 0,    // some camera takes the point and its ray is clear
  HOLE = 1,    // some camera takes the point, the DSM blocks every such ray
  UNSEEN = 2,  // no camera takes the point, or the pixel has no height
};

// Whether the DSM on `grid` blocks the ray from `camera` down to `ground`: the ray runs at or
// below a cell's height somewhere over the cells it crosses, short of the last pixel before
// the ground point (its own surroundings). Cells without a height block nothing.
bool marchBlocked(const ElevationTile& heights, const MosaicGrid& grid,
                  const Eigen::Vector3d& camera, const Eigen::Vector3d& ground);

// One GroundView per pixel of the grid (CV_8UC1) for the enabled cameras, each taking the
// ground points that cameraTakes says.
cv::Mat bruteForceHoles(const CameraMap& cameras, const ElevationTile& heights,
                        const MosaicGrid& grid);

}  // namespace quarn::stitching::testing
