#pragma once

// The one entry of the orthomosaic composition: composeImage checks a stitching request, builds
// its tile grid, radiometric correction, composite image and ground-model inputs and hands them
// to the typed composition of its pixel type and ground model.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/geoimage/GeolocatedImage.h"
#include "Common/image/Image.h"
#include "Common/image/ImageBase.h"
#include "Meridane/geocamera/RigCameraId.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/CompositionStatus.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/RadiometryInfo.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::stitching {

// What one composition run reports; composeImage and the composition fill it in place.
struct StitchingReport {
  double meanGsd = 0.0;       // median GSD of the source images
  double outputGsd = 0.0;     // of the written mosaic; composeImage reads it at the end
  double requestedGsd = 0.0;  // the GSD composeImage was given
  Eigen::Vector2d extent = Eigen::Vector2d::Zero();        // box size in projected units
  Eigen::Vector2<std::int64_t> outputDimensions{0, 0};     // columns, rows at outputGsd
  Eigen::Vector2<std::int64_t> requestedDimensions{0, 0};  // columns, rows at requestedGsd
  double coverage = 0.0;  // share of the mosaic composed, added to by the GPU and CPU paths
  double sizeLimitation = 0.0;
  double processingAreaFactor = 0.0;
  std::vector<std::pair<std::string, double>> stepTimes;  // minutes per named step
  bool gpuRequested = false;
  bool gpuUsed = false;
  std::string gpuFailureReason;
  std::string gpuDevice;
  bool panSharpening = false;  // the mosaic was pan-sharpened
};

using DsmLoader = std::function<bool(long column, long row, ElevationTile& heights)>;
using OutputCallback =
    std::function<void(const std::string& name, std::unique_ptr<geoimage::GeolocatedImage>)>;
using TileCallback = std::function<void(long column, long row, image::ImageBase& tile)>;
using PixelPosition = Eigen::Vector2<std::int64_t>;  // column, row
// Fills the heights of one window of the mosaic; false when it cannot.
using DsmTileFunction = std::function<bool(const Tiler::TileInfo& window, ElevationTile& heights)>;

// Everything one composition takes: the scene (cameras, mesh, rigs), its ground (the DSM read
// tile by tile by `dsmLoader` when Settings::useDsmGroundModel, else the mesh), the mosaic's box
// and GSD, the parameters and callbacks, and the reports it fills in place.
struct ImageCompositionRequest {
  const Settings& settings;
  const CameraMap& cameras;
  const surface::GroundMesh& mesh;
  const DsmLoader& dsmLoader;
  const Box& box;
  const std::function<bool(float)>& progress;
  const OutputCallback& outputCallback;
  const TileCallback& tileCallback;
  const std::string& wkt;
  const LinearTransformations& linearTransformations;
  const colorbalance::ColorBalanceParameters& colorBalance;
  BlenderParameters& blender;
  const RadiometricCorrectionSettings& radiometricCorrection;
  const RadiometryInfo& radiometryInfo;
  const RadiometryDebugParameters& radiometryDebug;
  RadiometryReport& radiometryReport;
  StitchingReport& report;
  geocamera::RigManager& rigManager;
  double gsd;
  double minElevationGsd;                           // the finest GSD of the elevation output
  const std::vector<PixelPosition>& tilePositions;  // mosaic pixels whose tiles a DSM run composes
  std::uint64_t passThrough;                        // reaches the composition unchanged
};

struct ImageCompositionResult {
  CompositionStatus status = CompositionStatus::COMPOSED;
};

// Composes the orthomosaic (and the DSM) of the request. The status is COMPOSED on success, or
// RADIOMETRY_FAILED, with an ERROR line, when the radiometric correction cannot be prepared.
// Throws InvalidInputError, writing no output, for settings, colour-balance or blender
// parameters that fail their check() (before anything else), an empty box, a missing
// orthomosaic path on the mesh, cameras that cannot be composed into one image, no enabled
// camera, a DSM run without loader and a tile position outside the mosaic.
ImageCompositionResult composeImage(const ImageCompositionRequest& request);

// The same composition, its request given field by field.
CompositionStatus composeImage(
    const Settings& settings, const CameraMap& cameras, const surface::GroundMesh& mesh,
    const DsmLoader& dsmLoader, const Box& box, const std::function<bool(float)>& progress,
    const OutputCallback& outputCallback, const TileCallback& tileCallback, const std::string& wkt,
    const LinearTransformations& linearTransformations,
    colorbalance::ColorBalanceParameters colorBalance, BlenderParameters& blender,
    const RadiometricCorrectionSettings& radiometricCorrection,
    const RadiometryInfo& radiometryInfo, const RadiometryDebugParameters& radiometryDebug,
    RadiometryReport& radiometryReport, StitchingReport& report, geocamera::RigManager& rigManager,
    double gsd, double minElevationGsd, const std::vector<PixelPosition>& tilePositions,
    std::uint64_t passThrough);

// The ground model of the mesh form of the typed compositions.
class MeshGroundModel;

// Everything one typed composition takes: the composite of its pixel type, its ground (the DSM
// inputs, or the mesh alone), the grid and the tiles to compose, the parameters and callbacks,
// and the reports it fills in place.
struct TypedCompositionRequest {
  image::ImageBase& composite;  // an Image<T> of the pixel type composed
  geocamera::RigManager& rigManager;
  const CameraMap& cameras;
  const DsmGroundModelInputData* dsmInputs;  // the DSM form's ground; null on the mesh
  const surface::GroundMesh* mesh;           // the mesh form's ground; null on the DSM
  const Box& box;
  Tiler& tiler;
  const std::vector<unsigned long>& tileIds;
  colorbalance::ColorBalanceParameters colorBalance;
  BlenderParameters& blender;
  // The DSM form may empty the slot, taking the wrapper over; the mesh form owns it.
  std::unique_ptr<RadiometryWrapper>& radiometryWrapper;
  RadiometryReport& radiometryReport;
  const RadiometryDebugParameters& radiometryDebug;
  const std::function<bool(float)>& progress;
  const OutputCallback& outputCallback;
  const TileCallback& tileCallback;
  std::uint64_t passThrough;
  bool fillOcclusionHoles;  // DSM form only
  const std::string& orthomosaicPath;
  const std::string& dsmPath;
  bool deghost;
  Settings::GpuUse useGpu;
  const Settings::Gpu& gpu;
  Settings::Oblique oblique;
  StitchingReport& report;
  double gsd;
  double minElevationGsd;
  const DsmTileFunction* dsmTile;  // the mesh form's height windows; null on the DSM
};

struct TypedCompositionResult {
  CompositionStatus status = CompositionStatus::COMPOSED;
};

// The typed composition of this build: the CPU composition with its GPU path when the build
// holds it (QUARN_COMPOSITION), else compositionUnavailable.
TypedCompositionResult composeTyped(TypedCompositionRequest& request);

// The typed composition of a build without one: throws std::logic_error "No composition of
// <pixel type> pixels on <ground model> in this build".
TypedCompositionResult compositionUnavailable(TypedCompositionRequest& request);

// What composeImageWithGroundModel hands its requests to: composeTyped, unless a test put
// another in its place.
using TypedComposer = TypedCompositionResult (*)(TypedCompositionRequest&);
TypedComposer typedComposer();
// Puts `composer` in the place of the current typed composer for every later composition of
// the process, nullptr standing for composeTyped, and gives the one it replaces. For tests of
// the compositions' callers; not to be called while a composition runs.
TypedComposer replaceTypedComposer(TypedComposer composer);

// The typed compositions, for T in unsigned char, unsigned short, float and int. They compose
// the listed tiles into the orthomosaic and elevation outputs, fill the reports and set
// `status` (COMPOSED on success); their exceptions pass. Each hands one TypedCompositionRequest
// to typedComposer().
//
// On the DSM (G = DsmGroundModel). The wrapper slot may be emptied: the composition may take
// the wrapper over.
template <typename T, typename G>
void composeImageWithGroundModel(
    image::Image<T>& composite, geocamera::RigManager& rigManager, const CameraMap& cameras,
    const DsmGroundModelInputData& inputData, const Box& box, Tiler& tiler,
    const std::vector<unsigned long>& tileIds, colorbalance::ColorBalanceParameters colorBalance,
    BlenderParameters& blender, std::unique_ptr<RadiometryWrapper>& radiometryWrapper,
    RadiometryReport& radiometryReport, const RadiometryDebugParameters& radiometryDebug,
    const std::function<bool(float)>& progress, const OutputCallback& outputCallback,
    const TileCallback& tileCallback, std::uint64_t passThrough, bool fillOcclusionHoles,
    const std::string& orthomosaicPath, const std::string& dsmPath, bool deghost,
    Settings::GpuUse useGpu, const Settings::Gpu& gpu, Settings::Oblique oblique,
    StitchingReport& report, CompositionStatus& status, double gsd, double minElevationGsd) {
  static_assert(std::is_same_v<G, DsmGroundModel>, "the DSM form composes on the DSM");
  TypedCompositionRequest request{composite,
                                  rigManager,
                                  cameras,
                                  &inputData,
                                  nullptr,
                                  box,
                                  tiler,
                                  tileIds,
                                  std::move(colorBalance),
                                  blender,
                                  radiometryWrapper,
                                  radiometryReport,
                                  radiometryDebug,
                                  progress,
                                  outputCallback,
                                  tileCallback,
                                  passThrough,
                                  fillOcclusionHoles,
                                  orthomosaicPath,
                                  dsmPath,
                                  deghost,
                                  useGpu,
                                  gpu,
                                  oblique,
                                  report,
                                  gsd,
                                  minElevationGsd,
                                  nullptr};
  status = typedComposer()(request).status;
}

// On the ground mesh (G = MeshGroundModel), which owns the wrapper from then on. The mesh is
// only read; nothing is tested for occlusion on it. Throws InvalidInputError, writing nothing,
// for a mesh without faces.
template <typename T, typename G>
void composeImageWithGroundModel(
    image::Image<T>& composite, geocamera::RigManager& rigManager, const CameraMap& cameras,
    const surface::GroundMesh& mesh, const DsmTileFunction& dsmTile, const Box& box, Tiler& tiler,
    const std::vector<unsigned long>& tileIds, colorbalance::ColorBalanceParameters colorBalance,
    BlenderParameters& blender, std::unique_ptr<RadiometryWrapper> radiometryWrapper,
    RadiometryReport& radiometryReport, const RadiometryDebugParameters& radiometryDebug,
    const std::function<bool(float)>& progress, const OutputCallback& outputCallback,
    const TileCallback& tileCallback, std::uint64_t passThrough, const std::string& orthomosaicPath,
    const std::string& dsmPath, bool deghost, Settings::GpuUse useGpu, const Settings::Gpu& gpu,
    Settings::Oblique oblique, StitchingReport& report, CompositionStatus& status, double gsd,
    double minElevationGsd) {
  static_assert(std::is_same_v<G, MeshGroundModel>, "the mesh form composes on the mesh");
  TypedCompositionRequest request{composite,
                                  rigManager,
                                  cameras,
                                  nullptr,
                                  &mesh,
                                  box,
                                  tiler,
                                  tileIds,
                                  std::move(colorBalance),
                                  blender,
                                  radiometryWrapper,
                                  radiometryReport,
                                  radiometryDebug,
                                  progress,
                                  outputCallback,
                                  tileCallback,
                                  passThrough,
                                  false,
                                  orthomosaicPath,
                                  dsmPath,
                                  deghost,
                                  useGpu,
                                  gpu,
                                  oblique,
                                  report,
                                  gsd,
                                  minElevationGsd,
                                  &dsmTile};
  status = typedComposer()(request).status;
}

}  // namespace quarn::stitching
