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
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/WeatherCondition.h"

// The stitching records as the pipeline sets or reads them: the stitching
// core's own, and those of the composition still to come under its field
// names.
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

struct RadiometricCorrectionSettings {
  bool enabled = false;
  WeatherCondition weatherCondition = WeatherCondition::UNKNOWN;
};

// Where the composition saves radiometrically corrected copies of the images;
// an empty path saves none.
struct RadiometryDebugParameters {
  std::string path;
  float scale = 0.0f;  // value that maps to full scale in the copies
};

struct RadiometryReport {
  bool radiometricCorrectionApplied = false;
  bool reflectanceTargetsUsed = false;
  std::unordered_map<geocamera::RigCameraId, std::string, geocamera::RigCameraIdHash>
      correctionTypes;
  std::uint64_t numberOfCorrectedImages = 0;
  std::uint64_t numberOfDiscardedImages = 0;
  std::unordered_map<std::string, std::string> additionalInformation;
};

// The one report of a composition, filled by the stitching core and the composition.
using StitchingReport = stitching::StitchingReport;

}  // namespace quarn::pipeline
