#pragma once

#include "Meridane/bundle/include/bundle/graphHomographyOptimization.h"
#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/include/bundle/meshRefinement/refinementParameters.h"
#include "Meridane/bundle/include/bundle/planeOptimization.h"
#include "Meridane/bundle/include/bundle/qualityAssesment.h"

// The parameter and result records of the bundle adjustment as the pipeline
// fills and reads them: the bundle library's own records. The pipeline
// always sets fields by name.
namespace quarn::pipeline {

using RelativeRotationPassParameters = bundle::RelativeRotationPassParameters;
using RelativeRotationParameters = bundle::RelativeRotationParameters;
using OptimizeOnPlaneParameters = bundle::OptimizeOnPlaneParameters;
using OptimizeOnPlaneResults = bundle::OptimizeOnPlaneResults;
using OptimizeOnMeshParameters = bundle::OptimizeOnMeshParameters;
using MeshAdjustmentType = bundle::MeshAdjustmentType;
using MatchesFilterParameters = bundle::MatchesFilterParameters;
using QualityParameters = bundle::QualityParameters;
using CameraReport = bundle::CameraReport;
using BundleReport = bundle::BundleReport;
using RefineMeshOnGraphParameters = bundle::RefineMeshOnGraphParameters;

}  // namespace quarn::pipeline
