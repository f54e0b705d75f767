#pragma once

// The one entry of the orthomosaic composition: composeImage checks a stitching request, builds
// its tile grid, radiometric correction, composite image and ground-model inputs and hands them
// to the typed composition of its pixel type and ground model.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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

// Everything one composition takes. The constructor's arguments are borrowed and must outlive
// the call: the settings, the scene (cameras, mesh, rigs) and the mosaic's box and GSD in the
// projection `wkt`; every other field has its default in place. On a DSM run
// (Settings::useDsmGroundModel) the ground is read tile by tile through `dsmLoader`, else the
// mesh is the ground.
struct ImageCompositionRequest {
  ImageCompositionRequest(const Settings& runSettings, const CameraMap& cameraMap,
                          const surface::GroundMesh& groundMesh, geocamera::RigManager& rigs,
                          const Box& mosaicBox, double mosaicGsd, std::string projection);

  const Settings& settings;
  const CameraMap& cameras;
  const surface::GroundMesh& mesh;
  geocamera::RigManager& rigManager;
  Box box;
  double gsd;       // of the mosaic, in projected units per pixel
  std::string wkt;  // the projected coordinate system
  // The elevation output's GSD grows with the mosaic's size up to this bound, never finer than
  // gsd; 0 keeps it at gsd.
  double minElevationGsd = 0.0;

  DsmLoader dsmLoader;                       // a DSM run's ground; unused on the mesh
  std::vector<PixelPosition> tilePositions;  // mosaic pixels whose tiles a DSM run composes
  colorbalance::ColorBalanceParameters colorBalance;
  BlenderParameters blender;
  RadiometricCorrectionSettings radiometricCorrection;  // off by default
  RadiometryInfo radiometryInfo;
  LinearTransformations linearTransformations;
  RadiometryDebugParameters radiometryDebug;
  std::uint64_t threads = 1;  // worker threads of the composition

  std::function<bool(float)> progress = [](float) { return true; };  // false stops the run
  OutputCallback outputCallback;  // a downsampled preview of the mosaic, with debug tiles
  TileCallback tileCallback;      // each composed tile, in place of the orthomosaic file when set
};

// What one composition gives back.
struct ImageCompositionResult {
  CompositionStatus status = CompositionStatus::COMPOSED;
  // The mosaic's extent, requested and written GSD and dimensions, and the typed run's fields;
  // its step times end with the whole composition's "Total".
  StitchingReport report;
  std::optional<RadiometryReport> radiometryReport;  // once the radiometric correction ran
  BlenderParameters blender;  // the request's, with the window the run chose for it
};

// Composes the orthomosaic (and the DSM) of the request. The status is COMPOSED on success, or
// RADIOMETRY_FAILED, with an ERROR line, when the radiometric correction cannot be prepared.
// Throws InvalidInputError, writing no output, for settings, colour-balance or blender
// parameters that fail their check() (before anything else), an empty box, a missing
// orthomosaic path on the mesh, cameras that cannot be composed into one image, no enabled
// camera, a DSM run without loader and a tile position outside the mosaic.
ImageCompositionResult composeImage(const ImageCompositionRequest& request);

// The ground model of the mesh form of the typed compositions.
class MeshGroundModel;

// One typed composition: the composite whose pixel type and bands it composes, the cameras, the
// ground (a DSM or the mesh alone), the grid and the tiles to compose, the parameters, where the
// outputs go and the callbacks. The constructor's arguments are borrowed and must outlive the
// call; every other field has its default in place.
struct TypedCompositionRequest {
  // On the DSM, read through the tile function and occlusion checker of `ground`.
  TypedCompositionRequest(image::ImageBase& image, geocamera::RigManager& rigs,
                          const CameraMap& cameraMap, const DsmGroundModelInputData& ground,
                          Tiler& grid);
  // On the ground mesh alone, which is only read; nothing is tested for occlusion on it.
  TypedCompositionRequest(image::ImageBase& image, geocamera::RigManager& rigs,
                          const CameraMap& cameraMap, const surface::GroundMesh& ground,
                          Tiler& grid);

  image::ImageBase& composite;  // an Image<T> of the pixel type composed, its layers' bands set
  geocamera::RigManager& rigManager;
  const CameraMap& cameras;
  const DsmGroundModelInputData* dsm = nullptr;  // the ground of a DSM run; null on the mesh
  const surface::GroundMesh* mesh = nullptr;     // the ground of a mesh run; null on the DSM
  Tiler& tiler;
  std::vector<unsigned long> tileIds;  // the tiler's ids of the tiles to compose, ascending
  Box box{};  // the corners of the mosaic the tiler was made for, in projected units

  colorbalance::ColorBalanceParameters colorBalance;
  BlenderParameters blender;
  // The radiometric correction; null composes the pixels as captured. The run takes it over.
  std::unique_ptr<RadiometryWrapper> radiometry;
  RadiometryDebugParameters radiometryDebug;
  bool deghost = false;             // blend with moving objects removed
  bool fillOcclusionHoles = false;  // DSM runs only
  Settings::GpuUse useGpu = Settings::GpuUse::AUTOMATIC;
  Settings::Gpu gpu;
  Settings::Oblique oblique = Settings::Oblique::NONE;
  std::uint64_t threads = 1;  // worker threads; 0 is refused

  double gsd;  // of the mosaic, in projected units per pixel; by default the tiler's pixel width
  // The elevation output's GSD grows with the mosaic's size up to this bound, never finer than
  // gsd; 0 keeps it at gsd.
  double minElevationGsd = 0.0;
  std::string orthomosaicPath;
  std::string dsmPath;  // of the elevation output; none when empty

  std::function<bool(float)> progress = [](float) { return true; };  // false stops the run
  OutputCallback outputCallback;  // a downsampled preview of the mosaic, with debug tiles
  TileCallback tileCallback;      // each composed tile, in place of the orthomosaic file when set
};

// What one typed composition gives back.
struct TypedCompositionResult {
  CompositionStatus status = CompositionStatus::COMPOSED;
  // The run's own fields: GPU request and use, mean GSD, coverage, pan-sharpening, step times.
  StitchingReport report;
  std::optional<RadiometryReport> radiometryReport;  // once the radiometric correction ran
  BlenderParameters blender;  // the request's, with the window the run chose for it
};

// Composes the listed tiles of `request` into its orthomosaic and elevation outputs through
// typedComposer(), for pixel types unsigned char, unsigned short, float and int. The status is
// COMPOSED on success; exceptions pass: InvalidInputError, writing nothing, for a request no
// stage could compose and, on the mesh, a mesh without faces. The request's radiometry slot may
// be left empty.
TypedCompositionResult composeImageWithGroundModel(TypedCompositionRequest& request);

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

}  // namespace quarn::stitching
