#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Meridane/geocamera/RigCameraId.h"
#include "Meridane/stitching/WeatherCondition.h"

// The stitching records as far as the pipeline sets or reads them. Field
// names, values and initial values are the stitching core's, so that its own
// records can take the place of these without changes to the pipeline.
namespace quarn::pipeline {

using WeatherCondition = stitching::WeatherCondition;

// "Sunny", "Overcast", "Unknown". Throws std::invalid_argument for another
// value: callers check values read from outside first.
std::string weatherConditionToString(WeatherCondition condition);

// One DSM tile, row-major as the rasters store it.
using ElevationTile = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using ElevationTileRef = Eigen::Ref<ElevationTile, 0, Eigen::OuterStride<>>;

struct StitchingSettings {
  enum class BlendingAlgorithm : std::int32_t { FAST = 0, FULL = 1, DEGHOST = 2, NONE = 3 };
  enum class GpuUse : std::int32_t { AUTOMATIC = 0, YES = 1, NO = 2 };

  struct Gpu {
    // Fills the DSM tile at (column, row) for GPU composition; false when it
    // cannot. Empty until the stitch state installs it.
    std::function<bool(int column, int row, ElevationTileRef tile)> dsmTileLoader;
  };

  std::string orthomosaicPath;  // its folder also receives the debug files
  std::string dsmPath;          // empty: no elevation raster is written
  double minGsd = 0.0;          // projected units per pixel; 0: no lower limit
  double maxSizeMpx = 50.0;
  std::uint64_t tileSize = 4096;  // pixels per side of the square processing tiles
  bool precreateOvr1 = false;
  BlendingAlgorithm blendingAlgorithm = BlendingAlgorithm::FAST;
  bool panSharpening = false;
  GpuUse useGpu = GpuUse::AUTOMATIC;
  Gpu gpu;
};

struct RadiometricCorrectionSettings {
  bool enabled = false;
  WeatherCondition weatherCondition = WeatherCondition::UNKNOWN;
};

enum class BlenderType : std::int32_t {
  NONE = 0,
  LINEAR = 1,
  WINDOW = 2,
  NADIRS = 3,
  NADIRS_ROBUST = 4,
};

enum class WindowType : std::int32_t { METER = 0, PIXEL = 1, RATIO = 2 };

struct BlenderParameters {
  BlenderType blenderType = BlenderType::WINDOW;
  WindowType windowType = WindowType::PIXEL;
  double windowAmount = 0.0;  // 0 lets the composition choose
  std::uint64_t numImages = 2;
  bool precreateOvr1 = false;
  bool panSharpening = false;
  bool panSharpeningCalculateWeights = true;
  bool panSharpeningAllowNegativeWeights = false;
};

struct ColorBalanceParameters {
  bool enable = true;
  bool verticalCenter = false;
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

struct StitchingReport {
  double meanGsd = 0.0;                                      // projected units per pixel
  double outputGsd = 0.0;                                    // of the written mosaic
  double requestedGsd = 0.0;                                 // the GSD the pipeline asked for
  Eigen::Vector2d extent = Eigen::Vector2d::Zero();          // box size in projected units
  Eigen::Vector2<std::int64_t> outputDimensions{0, 0};     // columns, rows
  Eigen::Vector2<std::int64_t> requestedDimensions{0, 0};  // at requestedGsd
  double sizeLimitation = 0.0;
  double processingAreaFactor = 0.0;
  std::vector<std::pair<std::string, double>> stepTimes;  // minutes per named step
  bool gpuRequested = false;
  bool gpuUsed = false;
  std::string gpuFailureReason;
  std::string gpuDevice;
};

}  // namespace quarn::pipeline
