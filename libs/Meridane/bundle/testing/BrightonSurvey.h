#pragma once

// The camera graph of the shared Brighton Beach survey (18 frames of a DJI
// FC300S, 40 m over canopy), built with the landed capture loading, feature
// extraction, matching and robust fitting: poses from GPS and the gimbal
// angles, one edge per pair of captures less than 30 m apart whose
// homography keeps at least 20 inliers. The image library must be set up.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::bundle::scene {

struct BrightonSurvey {
  // Positions in metres east, north and up from the mean camera position on
  // the ground (GPS altitudes kept), orientations from the gimbal angles.
  graph::CameraGraph graph;
  // The level plane at the median height of the inliers triangulated with
  // the initial poses, as a pipeline approximates the ground.
  surface::Plane plane;
  std::vector<std::string> frames;
  // The mean GPS position of the frames, the origin of the positions.
  double originLatitudeDeg = 0.0;
  double originLongitudeDeg = 0.0;
};

// Loads and matches on up to `threads` threads. Throws std::runtime_error
// when a frame does not load.
BrightonSurvey buildBrightonSurvey(unsigned threads);

// The survey where the pipeline starts the mesh refinement: relative
// rotations and the plane adjustment of every camera done, and a 5 m mesh
// of the adjusted plane, 50 m beyond the cameras, carrying the graph's
// matches. Throws std::runtime_error when an adjustment fails.
struct LevelledBrighton {
  BrightonSurvey survey;  // its graph adjusted
  surface::Plane plane;   // the adjusted ground plane
  surface::GroundMesh mesh;
};
LevelledBrighton levelledBrighton(unsigned threads);

// The median, over the inlier matches of every edge, of the length of the
// four-component plane transfer error through `plane`, pixels.
double medianInlierTransferErrorPx(const graph::CameraGraph& graph, const surface::Plane& plane);

// The survey's 1 m height grid made from its point cloud (testdata): the
// median of its cells and the upward unit normal of the plane through them
// (least squares in the grid's projected metres).
struct GridGround {
  double medianHeightM;
  Eigen::Vector3d normal;
};
GridGround brightonGridGround();

// The height grid's cell under the survey's (x, y), metres; NaN outside the
// grid and where the point cloud left no height.
std::function<double(double, double)> brightonGridHeights(const BrightonSurvey& survey);

}  // namespace quarn::bundle::scene
