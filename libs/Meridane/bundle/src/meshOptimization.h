#pragma once

// Mesh bundle adjustment: the camera graph's matches become measurements on
// the faces of a ground mesh, and camera poses and mesh heights are refined
// together against them.
//
// Conventions: a node's `position` is its camera centre and its
// `orientation` rotates camera coordinates (z along the view) into the mesh
// frame; a world point X is seen at focal (x/z, y/z) + principal point with
// (x, y, z) = orientation^-1 (X - position). A measurement's first feature
// belongs to its edge's `from` node, the second to its `to` node.
//
// Every function here runs on the caller's thread unless it says otherwise
// and changes the mesh without locking. None may run while another call
// adds or removes vertices of the same mesh or nodes of the same graph.

#include <cstdint>
#include <string>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::bundle {

// The geometric filters of addGraphMatchesToMesh.
struct MatchesFilterParameters {
  // Factor on the mean size of a match's two features giving the largest
  // distance, in pixels of the second image, of the second feature from the
  // first feature's epipolar line.
  double epipolarErrorThreshold = 5.0;
  // Pixels: limit on the root mean square of a triangulated point's two
  // reprojection errors.
  double reprojectionErrorThreshold = 100.0;
  // Metres: limit on the gap between the two rays' points on a plane.
  double homographyErrorThresholdMeter = 20.0;
  // Pixels: limit on the four-component plane transfer error.
  double homographyErrorThresholdPixel = 1000000.0;

  // Throws std::invalid_argument naming the first field that is negative or
  // not a number.
  void check() const;
};

// For every edge whose two cameras are enabled: the matches that pass the
// epipolar, plane-gap and plane-transfer tests on `plane`, at most one per
// free cell of a 10 x 10 grid over each image, are triangulated; each point
// goes to the face under it when it passes that face's gap, transfer and
// reprojection tests. Appends to the faces' measurements (and enables the
// faces that receive one); clears nothing. With a non-empty `debugPath` the
// accepted points are written there as OBJ vertex lines (a file that cannot
// be opened is skipped). Throws std::out_of_range for a match naming a
// feature its camera lacks, std::invalid_argument for bad parameters.
void addGraphMatchesToMesh(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
                           const surface::Plane& plane, const MatchesFilterParameters& filter,
                           const std::string& debugPath);

// Appends to the face's measurements, without a ground point (NaN), the
// edge's homography inliers whose two rays meet the face's plane in front of
// their cameras, at most one per grid cell of both images. The face's
// enabled flag is left as it is. Throws std::out_of_range for an unknown
// edge or face.
void addEdgeMeasurementInliersToFace(const graph::CameraGraph& graph, std::uint64_t edgeId,
                                     surface::GroundMesh& mesh, std::uint64_t faceId);

// Triangulates every match of the edge between `first` (its `from` camera)
// and `second` (its `to` camera) and attaches each finite point to the face
// under it, without filtering.
void addMatchesToMesh(const graph::NodePayload& first, const graph::NodePayload& second,
                      const graph::CameraGraph::Edge& edge, surface::GroundMesh& mesh);

}  // namespace quarn::bundle
