#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// The parameter and result records of the bundle adjustment as the pipeline
// fills and reads them. Field names and defaults are the bundle adjustment's,
// so that its own records can take the place of these without changes to the
// pipeline; the pipeline always sets fields by name.
namespace quarn::pipeline {

struct RelativeRotationPassParameters {
  std::string type;  // loss kind: "huber", "cauchy" or "tukey"
  double loss = 0.0;
  double HThreshold = 0.0;
  double prior = 0.0;
  double tolerance = 0.0;
  std::int32_t maxIter = 0;
  bool resetRotations = false;  // read for the first pass only
};

struct RelativeRotationParameters {
  RelativeRotationPassParameters first;
  RelativeRotationPassParameters second;
};

struct OptimizeOnPlaneParameters {
  double leadingValue = 0.0;  // not read by the plane adjustment
  double functionTolerance = 0.0;
  std::int32_t maxIterations = 0;
};

struct OptimizeOnPlaneResults {
  bool solutionUsable = false;
  // One flag per node of the adjustment, true for a node without an enabled
  // neighbour; empty when disconnected nodes were disabled instead.
  std::vector<bool> disconnectedFlags;
};

struct OptimizeOnMeshParameters {
  std::uint32_t type = 0;  // residual set, 0 to 7
  double robustLossMeters = 15.0;
  double robustLossPixels = 15.0;
  double functionTolerance = 1e-6;
  std::int32_t maxIterations = 200;
  std::uint64_t minNumberOfMeasurements = 2;
  std::uint64_t minNumberOfMeasurementsDisconnectedFace = 6;
  double horizontalPriorFactor = 0.2;
  double locationPriorFactor = 0.1;
  double maxSolverTimeSeconds = std::numeric_limits<double>::max();
  bool doTukey = false;
  bool useDogleg = false;
  bool fullReport = false;
  bool projectAtEnd = false;
  std::uint64_t numThreads = 1;
  double centerRayPriorFactor = 0.0;
};

struct MatchesFilterParameters {
  double epipolarErrorThreshold = 5.0;
  double reprojectionErrorThreshold = 100.0;
  double homographyErrorThresholdMeter = 20.0;
  double homographyErrorThresholdPixel = 1e6;
};

struct RefineMeshOnGraphParameters {
  std::uint64_t maxSteps = 3;
  double minRelativeCostChange = 0.01;
  std::uint64_t minMeasurementsPerFace = 30;
  double minFaceSizeMeters = 0.0;
  double faceErrorThreshold = 0.2;
};

struct QualityParameters {
  double maxPlaneIntersectionError = 2.0;  // metres
  double inlierThresholdPixels = 6.0;
  std::uint64_t minInliersPerCamera = 20;
  std::uint64_t minInliersPerEdge = 10;
  std::uint64_t minViableEdges = 1;
  double maxAngleFromNadirDegrees = 50.0;
};

// How well one camera is calibrated, judged on the ground mesh.
struct CameraReport {
  bool enabled = false;  // still in use after the quality check
  std::uint64_t inliersCount = 0;
  std::uint64_t viableEdgesCount = 0;
  double meanError = 0.0;        // pixels
  double meanReprojError = 0.0;  // pixels
  double angleWithNadirDegrees = 0.0;
};

// One record per camera-graph node, indexed by node id; empty until a mesh
// adjustment succeeded.
struct BundleReport {
  std::vector<CameraReport> cameras;
};

}  // namespace quarn::pipeline
