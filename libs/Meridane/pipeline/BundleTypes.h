#pragma once

#include <cstdint>

#include "Meridane/bundle/src/graphHomographyOptimization.h"
#include "Meridane/bundle/src/meshOptimization.h"
#include "Meridane/bundle/src/planeOptimization.h"
#include "Meridane/bundle/src/qualityAssesment.h"

// The parameter and result records of the bundle adjustment as the pipeline
// fills and reads them: the bundle library's own records. The pipeline
// always sets fields by name.
namespace quarn::pipeline {

using RelativeRotationPassParameters = bundle::RelativeRotationPassParameters;
using RelativeRotationParameters = bundle::RelativeRotationParameters;
using OptimizeOnPlaneParameters = bundle::OptimizeOnPlaneParameters;
using OptimizeOnPlaneResults = bundle::OptimizeOnPlaneResults;
using OptimizeOnMeshParameters = bundle::OptimizeOnMeshParameters;
using MatchesFilterParameters = bundle::MatchesFilterParameters;
using QualityParameters = bundle::QualityParameters;
using CameraReport = bundle::CameraReport;
using BundleReport = bundle::BundleReport;

// The settings of the mesh refinement loop around the mesh adjustment.
struct RefineMeshOnGraphParameters {
  std::uint64_t maxSteps = 3;
  double minRelativeCostChange = 0.01;
  std::uint64_t minMeasurementsPerFace = 30;
  double minFaceSizeMeters = 0.0;
  double faceErrorThreshold = 0.2;
};

}  // namespace quarn::pipeline
