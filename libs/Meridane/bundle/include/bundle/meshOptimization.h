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
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::bundle {

// The finest density grid a filter may ask for, which bounds its allocation.
constexpr std::uint32_t kMaxMeasurementGridCells = 1000;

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
  // Cells along each side of the density grid over each image of an edge:
  // an edge gives at most one measurement per free cell of either image.
  std::uint32_t gridCells = 10;

  // Throws std::invalid_argument naming the first field that is negative or
  // not a number, or gridCells outside 1 to kMaxMeasurementGridCells.
  void check() const;
};

// For every edge whose two cameras are enabled: the matches that pass the
// epipolar, plane-gap and plane-transfer tests on `plane`, at most one per
// free cell of the filter's grid over each image, are triangulated; each point
// goes to the face under it when it passes that face's gap, transfer and
// reprojection tests. Appends to the faces' measurements (and enables the
// faces that receive one); clears nothing. With a non-empty `debugPath` the
// accepted points are written there as OBJ vertex lines (a file that cannot
// be opened is skipped). The edges' points are triangulated on up to
// `numThreads` threads; the faces receive the same measurements in the same
// order whatever their number. Throws std::out_of_range for a match naming a
// feature its camera lacks, std::invalid_argument for bad parameters.
void addGraphMatchesToMesh(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
                           const surface::Plane& plane, const MatchesFilterParameters& filter,
                           const std::string& debugPath, std::uint64_t numThreads = 1);

// Appends to the face's measurements, without a ground point (NaN), the
// edge's homography inliers whose two rays meet the face's plane in front of
// their cameras, at most one per grid cell of both images. The face's
// enabled flag is left as it is. Throws std::out_of_range for an unknown
// edge or face.
void addEdgeMeasurementInliersToFace(const graph::CameraGraph& graph, std::uint64_t edgeId,
                                     surface::GroundMesh& mesh, std::uint64_t faceId);

// What optimizeGraphOnMesh moves, and the residual of a measurement: a plane
// gap in metres or a plane transfer error in pixels. The numbers are those
// stored and exchanged.
enum class MeshAdjustmentType : std::uint32_t {
  HEIGHTS_PLANE_GAP = 0,  // mesh heights under fixed cameras
  ROTATIONS_FIXED_HEIGHTS_PIXELS = 1,
  ROTATIONS_FIXED_HEIGHTS_PLANE_GAP = 2,
  ROTATIONS_HEIGHTS_PIXELS = 3,
  ROTATIONS_HEIGHTS_PLANE_GAP = 4,
  POSES_HEIGHTS_PIXELS = 5,  // camera rotations and locations
  // camera rotations, locations and every face's own heights (the face's
  // `altitudes`, flagged `altitudesSet`)
  POSES_FACE_HEIGHTS_PIXELS = 6,
  // camera rotations and altitudes, no x or y moving
  ROTATIONS_ALTITUDES_HEIGHTS_PIXELS = 7,
};

// True for the eight types above.
bool isMeshAdjustmentType(MeshAdjustmentType type);

// The settings of optimizeGraphOnMesh.
struct OptimizeOnMeshParameters {
  // A value outside the enumeration does nothing. Types 5 to 7 pull the
  // locations towards the cameras' initial positions and, for a capture
  // whose location accuracy is known on every axis, keep them within three
  // standard deviations.
  MeshAdjustmentType type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  double robustLossMeters = 15.0;  // the robust loss's threshold for metre residuals
  double robustLossPixels = 15.0;  // and for pixel residuals
  double functionTolerance = 1e-6;
  std::int32_t maxIterations = 200;  // also the scale of the per-iteration progress
  // A face with fewer measurements contributes none (type 6: the second).
  std::uint64_t minNumberOfMeasurements = 2;
  std::uint64_t minNumberOfMeasurementsDisconnectedFace = 6;
  double horizontalPriorFactor = 0.2;  // weight of the prior that keeps faces level
  // Weight of the priors that keep cameras (types 5 to 7) and camera groups
  // near the cameras' reference positions.
  double locationPriorFactor = 0.1;
  double maxSolverTimeSeconds = std::numeric_limits<double>::max();
  bool doTukey = false;     // Tukey's loss instead of Huber's
  bool useDogleg = false;   // dogleg trust region instead of Levenberg-Marquardt
  // Steps that raise the cost for a while are taken, as a way out of a narrow valley.
  bool nonmonotonicSteps = true;
  bool fullReport = false;  // the solver's full report in the per-group log line
  // Reports every enabled camera's ground plane through the plane callback
  // once the solves are done.
  bool projectAtEnd = false;
  // Camera groups solved at the same time; the mesh refinement also triangulates the graph's
  // matches on as many threads when it measures the mesh.
  std::uint64_t numThreads = 1;
  // Whether each solver spreads its own work over those threads. Its threads add their parts of
  // the cost in the order they finish, so that its last bits, and the steps they decide, follow
  // the thread count. Without, each solver runs on one thread, so that the solution is the same
  // on any number, and the measurements are still set up on the threads.
  bool threadedSolver = true;
  // Weight of the prior that keeps cameras looking straight down, per radian of the view's
  // angle off the vertical, in every type that moves rotations; none at 0.
  double centerRayPriorFactor = 0.0;
  // Types 1, 3 and 5 only, whose faces share their vertices' heights: the
  // radial distortion of the lenses of the cameras that name an
  // uncalibratedLens moves too (LensCorrection::radial), one per lens,
  // shared by its cameras and held near none. (Type 6 leaves it alone: the
  // faces' own planes would take most of it up.)
  bool calibrateLenses = false;

  // Throws std::invalid_argument naming the first field that is outside its
  // enumeration, negative or not a number.
  void check() const;
};

// What one optimizeGraphOnMesh call did, summed over its camera groups.
struct OptimizeOnMeshResults {
  // Every group was solved and every solve is usable.
  bool solutionUsable = false;
  double initialCost = std::numeric_limits<double>::quiet_NaN();
  double finalCost = std::numeric_limits<double>::quiet_NaN();
  std::int32_t numSuccessfulSteps = 0;
  std::int32_t numUnsuccessfulSteps = 0;
};

using PlaneCallback = std::function<void(std::uint64_t, const surface::Plane&)>;

// Refines camera poses and mesh heights against the measurements of the
// enabled faces (types above). Cameras take part through the measurements
// of their edges; a measurement naming a node at or above `nodeCount`, or
// whose two rays do not meet its face's plane in front of both cameras at
// the start, is rejected (logged as a count).
//
// Each camera belongs to the group named by its node's `group` and each
// vertex to its vertex's: one problem per group of the enabled cameras,
// solved on up to `numThreads` worker threads at once; a height that a
// group does not own is solved there on a copy of its own, and written back
// (the mean over the groups that moved it) only when its owner did not
// solve it; a face's own heights (type 6) likewise, owned by the group of
// its vertices. Measurements between cameras of two groups fit one
// translation per group afterwards, which moves the groups' cameras. Nodes
// in `fixedNodes` keep their rotation and location.
//
// `plane` is the reference ground plane of the camera planes that
// `planeCallback` receives: during the solve of a single group at most once
// a second, and for every enabled camera at the end with `projectAtEnd`.
// `progressCallback` receives the solver's iterations (one group) or the
// share of groups handed out (several); a false answer stops the work, and
// the result is then unusable. Either callback may be empty; both run on
// the solving thread.
//
// Returns the default result (unusable, NaN costs) when no measurement is
// admitted (logged as CRITICAL) and, touching nothing, for a type outside the
// enumeration. Throws
// std::invalid_argument for bad parameters, std::out_of_range for a
// measurement naming an unknown edge or feature; both before anything
// changes. A camera that starts outside its accuracy box is logged (WARNING)
// with its distance to the box: the solver moves it into the box.
OptimizeOnMeshResults optimizeGraphOnMesh(graph::CameraGraph& graph, std::uint64_t nodeCount,
                                          surface::GroundMesh& mesh, const surface::Plane& plane,
                                          const std::set<std::uint64_t>& fixedNodes,
                                          const PlaneCallback& planeCallback,
                                          const std::function<bool(float)>& progressCallback,
                                          const OptimizeOnMeshParameters& parameters);

// Moves the features of every camera that names an uncalibratedLens to
// where the pinhole of its node's focal length and principal point sees
// them without its lensCorrection, and marks its lens calibrated (0); the
// lensCorrection stays, for the capture's lens. Logs each lens's terms.
void applyLensDistortions(graph::CameraGraph& graph);

// Triangulates every match of the edge between `first` (its `from` camera)
// and `second` (its `to` camera) and attaches each finite point to the face
// under it, without filtering.
void addMatchesToMesh(const graph::NodePayload& first, const graph::NodePayload& second,
                      const graph::CameraGraph::Edge& edge, surface::GroundMesh& mesh);

}  // namespace quarn::bundle
