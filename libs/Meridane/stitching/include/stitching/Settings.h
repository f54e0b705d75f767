#pragma once

// The three records that steer an orthomosaic composition (stitching, colour balance, blending),
// their enumerations with text forms, and the reading of the processing configuration into
// them. Plain value types, copied freely.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/TileSize.h"

namespace quarn::config {
class Config;
}  // namespace quarn::config

namespace quarn::stitching {

class GpuBackend;

// One DSM tile of the mosaic grid, heights in projected units, row-major as rasters store it.
using ElevationTile = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using ElevationTileRef = Eigen::Ref<ElevationTile, 0, Eigen::OuterStride<>>;

struct Settings {
  enum class BlendingAlgorithm : std::int32_t { FAST = 0, FULL = 1, DEGHOST = 2, NONE = 3 };
  enum class GpuUse : std::int32_t { AUTOMATIC = 0, YES = 1, NO = 2 };
  enum class Oblique : std::int32_t { NONE = 0, DENSE = 1 };

  struct Gpu {
    // Fills the DSM tile at (column, row) of the tile grid for GPU composition; false when it
    // cannot. Empty until the pipeline installs it; empty refuses GPU composition on a DSM.
    std::function<bool(int column, int row, ElevationTileRef tile)> dsmTileLoader;
    // 2 or more enables the Vulkan validation layer.
    std::int32_t validationLevel = 1;
    // DSM tiles per side of the window loaded around a tile for the GPU occlusion test; odd.
    std::uint32_t occlusionTileWindowSize = 1;
    // Set by the GPU driver when the device cannot deghost: the run leaves blending out and
    // the driver blends its per-image tiles on the CPU.
    bool cpuBlending = false;
    // The device may be a CPU Vulkan driver (such as lavapipe) when no GPU is present.
    bool allowCpuDevice = false;
    // Makes the backend through which the run reaches the device; empty: the build's own.
    std::function<std::unique_ptr<GpuBackend>()> backend;
  };

  std::string tilesDir;         // tile outputs kept for the pipeline
  std::string orthomosaicPath;  // its folder also receives the debug files
  std::string dsmPath;          // empty: no elevation raster is written
  double minGsd = 0.0;          // projected units per pixel; 0: no lower limit
  double maxSizeMpx = 50.0;
  std::uint64_t tileSize = kDefaultTileSize;  // side of the square processing tiles; 0: default
  bool useDsmGroundModel = false;  // the ground is the DSM read tile by tile, not the mesh
  bool fillOcclusionHoles = false;
  Oblique oblique = Oblique::NONE;
  bool precreateOvr1 = false;  // the pipeline's default of BlenderParameters::precreateOvr1
  BlendingAlgorithm blendingAlgorithm = BlendingAlgorithm::FAST;
  bool enableOcclusion = true;  // rays to the cameras are tested against the DSM
  bool panSharpening = false;   // the pipeline's default of BlenderParameters::panSharpening
  GpuUse useGpu = GpuUse::AUTOMATIC;
  Gpu gpu;

  // Throws InvalidInputError naming the field, its value and what it must be, when minGsd is
  // negative or not a number, maxSizeMpx is not a number above 0, tileSize is neither 0 nor
  // kMinTileSize to kMaxTileSize, or an enumeration holds a value outside it.
  void check() const;
};

enum class BlenderType : std::int32_t {
  NONE = 0,
  LINEAR = 1,
  WINDOW = 2,
  NADIRS = 3,
  NADIRS_ROBUST = 4,
};

// The unit of BlenderParameters::windowAmount.
enum class WindowType : std::int32_t { METER = 0, PIXEL = 1, RATIO = 2 };

struct BlenderParameters {
  BlenderType blenderType = BlenderType::WINDOW;
  WindowType windowType = WindowType::PIXEL;
  double windowAmount = 0.0;    // in windowType units; 0 lets the composition choose
  std::uint64_t numImages = 2;  // images blended per pixel by the nadir blenders
  bool generateStitchedTiles = false;
  bool debugTiles = false;
  bool colorEmptyTiles = false;
  std::string movingObjectsDebugPath;  // empty: no moving-object debug tiles
  bool writeBlockyTiff = true;
  double farTilesMarginFactor = 1.1;  // search radius factor of the far-tile test
  bool precreateOvr1 = false;
  bool panSharpening = false;
  bool panSharpeningCalculateWeights = true;
  bool panSharpeningAllowNegativeWeights = false;

  // Throws InvalidInputError naming the field when blenderType is none of the five types,
  // windowAmount is negative or not a number
  // (its weights would leave 16 bits), numImages is not 1 to 16 (a nadir blender without weight
  // maps, or more weight maps than a tile's memory holds) or
  // farTilesMarginFactor is not a number above 0 (every tile would be skipped).
  void check() const;
};

// "None", "Linear", "Window", "Nadirs", "NadirsRobust"; "UNKNOWN!" for another value.
std::string blenderTypeToString(BlenderType type);
// The type of that exact text, or `fallback`.
BlenderType blenderTypeFromString(const std::string& text, BlenderType fallback);
// "Meter", "Pixel", "Ratio"; "UNKNOWN!" for another value.
std::string windowTypeToString(WindowType type);
WindowType windowTypeFromString(const std::string& text, WindowType fallback);
// "Fast", "Full", "Deghost", "None"; throws std::runtime_error for another value.
std::string toString(Settings::BlendingAlgorithm algorithm);

}  // namespace quarn::stitching

namespace quarn::colorbalance {

struct ColorBalanceParameters {
  bool enable = true;
  // Observations and the tile-to-images map are collected even without balancing: set by the
  // composition for a run that may use the GPU.
  bool mappingRequested = false;
  std::string debugTilesPath;  // empty: no colour-balance debug tiles
  // The balance's image coordinates are offset by the camera's vertical, (0, 0, -1) rotated by
  // its orientation, instead of being taken from the image centre.
  bool verticalCenter = false;
  std::string sampleImagePath;  // empty: no sample statistics images
  // Bounds of the automatic sampling stride (pixels) and of the number of sample points.
  std::uint64_t maxSamplingStride = 100;
  std::uint64_t minSamplingStride = 1;
  std::uint64_t maxSamplePoints = 300000;
  std::uint64_t minSamplePoints = 50000;
  std::uint64_t sampleGridStride = 0;  // pixels; 0: automatic
  float minKernelRadius = 5.0f;        // bounds of the automatic sample kernel radius, pixels
  float maxKernelRadius = 40.0f;
  float samplingKernelRadius = 0.0f;  // pixels; 0: automatic
  std::int32_t maxObservations = 20;
  bool sampleVerticalPoint = true;
  std::uint64_t numNearestObservations = 2;  // observation points kept per sample location
  bool robust = true;  // outliers are rejected before each image's colour model is fitted
  // All images' models in one least-squares solve that brings the corrected values of the images
  // seeing a location together; off, each image is fitted on its own to its locations' means of
  // the uncorrected values, which leaves part of every image's difference to its neighbours.
  bool globalSolve = false;

  // Throws stitching::InvalidInputError naming the field when a kernel radius is not a finite
  // number (no kernel could be sampled), maxObservations or numNearestObservations is not 1 to
  // 1000, or sampleGridStride is above 100,000 pixels.
  void check() const;
};

}  // namespace quarn::colorbalance

namespace quarn::stitching {

// Overrides the records from the sections "pipeline", "stitching", "color_balance" and
// "blender"; each field's incoming value is its default. A value that does not convert keeps
// the default with the configuration's warning; so does a word that names no value of an
// enumeration key, except "blending_algorithm", where it selects None (also with a warning). A
// key that is absent is recorded in the configuration's key registry, when it keeps one.
// Throws what the three records' check() throws, naming the key, with the records unchanged
// (for instance "blender"/"num_images" = 0).
void parseConfig(const config::Config& config, Settings& settings,
                 colorbalance::ColorBalanceParameters& colorBalance, BlenderParameters& blender);

}  // namespace quarn::stitching
