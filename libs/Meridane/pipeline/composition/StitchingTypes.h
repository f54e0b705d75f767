#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Meridane/geocamera/RigCameraId.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/WeatherCondition.h"

// The stitching records as the pipeline sets or reads them.
namespace quarn::pipeline {

using WeatherCondition = stitching::WeatherCondition;
using stitching::weatherConditionToString;

using ElevationTile = stitching::ElevationTile;
using ElevationTileRef = stitching::ElevationTileRef;

using StitchingSettings = stitching::Settings;
using BlenderType = stitching::BlenderType;
using WindowType = stitching::WindowType;
using BlenderParameters = stitching::BlenderParameters;
using ColorBalanceParameters = colorbalance::ColorBalanceParameters;

using RadiometricCorrectionSettings = stitching::RadiometricCorrectionSettings;
using RadiometryDebugParameters = stitching::RadiometryDebugParameters;
using RadiometryReport = stitching::RadiometryReport;

// The one report of a composition, filled by the stitching core and the composition.
using StitchingReport = stitching::StitchingReport;
using CompositionStatus = stitching::CompositionStatus;

}  // namespace quarn::pipeline
