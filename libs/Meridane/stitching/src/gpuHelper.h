#pragma once

// The inputs of a GPU run in the renderer's forms (camera records, tile records, the ground
// mesh, run settings), the loading of lens images into sampling staging memory, and the
// per-tile debug files of a run.
//
// Ground coordinates handed to the GPU are local: the run's offset (the negated mean position
// of the enabled cameras) is added to x and y before they become single-precision floats.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <vulkan/vulkan.hpp>

#include "Meridane/cameralens/CameraParameters.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipeline.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/GpuStitchingFactory.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::vulkan {

/// How a camera's search position and colour-balance patch are made.
enum class ProjectionRayType : std::int32_t {
  Standard = 0,        ///< search from the camera's ground position
  VerticalCenter = 1,  ///< balance patches centred on the camera's vertical
  Oblique = 2,         ///< search along the viewing ray
};

}  // namespace quarn::vulkan

namespace quarn::stitching {

using FloatMatrix = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

/// Mean (x, y) of the adjusted locations of the enabled cameras; (0, 0) without any. Disabled
/// and unposed cameras (at the origin) would pull the local origin away from the survey.
Eigen::Vector2d getLocationCenter(const CameraMap& cameras);

/// Twelve floats, column-major 3 x 4 [R | T], mapping a ground point X to camera coordinates
/// R X + T for a camera at `position` whose orientation turns camera axes into ground axes.
std::array<float, 12> getCanonicalProjection(const Eigen::Vector3d& position,
                                             const Eigen::Quaterniond& orientation);

/// The camera matrix (fl, a1, px; a2, fl ar, py; 0, 0, 1) in pixels with integer coordinates
/// at pixel centres.
Eigen::Matrix3f getIntrinsics(const cameralens::CameraParameters<double>& parameters);

/// (columns, rows): the largest of each over the camera's lens geometries; (0, 0) without any.
Eigen::Vector2i getImageSize(const geocamera::GeolocatedCamera& camera);
/// The same over the enabled cameras.
Eigen::Vector2i getLargestImageSize(const CameraMap& cameras);

/// One record per enabled camera, in ascending id. `centres` (by camera id, may be empty) are
/// the ground search positions, `balance` (by camera id, may be empty) the six colour-balance
/// coefficients per band column. Throws std::runtime_error "Spherical camera is not supported!"
/// for a spherical lens.
std::vector<vulkan::CameraData> convertCameras(const CameraMap& cameras,
                                               const std::vector<Eigen::Vector2d>& centres,
                                               const std::vector<BalanceMatrix>& balance,
                                               const Eigen::Vector2d& offset,
                                               vulkan::ProjectionRayType rayType);

/// The tile's local ground box from mosaic pixels through `pixelToGround`, its size and the
/// cameras the tile-images map lists for it (none when it has no entry).
vulkan::TileInfo convertTileInfo(std::uint64_t tileId, const Tiler::TileInfo& window,
                                 const Eigen::Matrix3d& pixelToGround,
                                 const TileImageMap& tileImages);

/// Vertices shifted by `offset` (added in single precision), three indices per face in
/// ascending face id.
vulkan::GroundMesh convertGroundMesh(const surface::GroundMesh& mesh, const Eigen::Vector2d& offset);

/// Sum over the device-local memory types of their heap's size, in MB (a heap counts once per
/// type that points at it).
double deviceLocalMemoryMb(const vk::PhysicalDeviceMemoryProperties& properties);

/// Threads and slots at `threads`, three frames from 6000 MB of device memory (one below),
/// temporary tiles kept when `tilesPath` is set. Logs "Max GPU memory <MB> MB" at INFO.
vulkan::StitchingSettings getSettings(vk::PhysicalDevice device, std::uint64_t threads,
                                      const std::string& tilesPath);

/// Fills the matrices from the image at `path`: one matrix is read straight as float (it must
/// have the image's size); two or three take the layers of an 8-bit image of as many layers,
/// unscaled. std::runtime_error for none or more than three matrices, an unreadable file or
/// another layer count or storage type.
void loadImageToFMatrices(const std::string& path, std::vector<FloatMatrix>& matrices);

/// One matrix: element (r, c) to buffer[r * pitch + c]; several (at most four): interleaved
/// four-channel pixels buffer[r * pitch + 4 c + k]. std::runtime_error "Invalid buffer size"
/// when the rows do not fit `bufferBytes`.
void copyFMatricesToBuffer(const std::vector<FloatMatrix>& matrices, std::size_t pitch,
                           std::size_t bufferBytes, float* buffer);

/// Loads lens `lens` of the camera, corrects it radiometrically and copies it into `buffer`.
/// A failed correction disables the camera and throws std::runtime_error naming the rig
/// camera; std::out_of_range for a lens the camera does not have.
void getRadiometryCorrectedImage(const geocamera::GeolocatedCamera& camera, std::size_t lens,
                                 const RadiometryWrapper& radiometry, std::size_t pitch,
                                 std::size_t bufferBytes, float* buffer);

/// The path of a per-tile debug file: folder/gpu_<kind>_<index>_<col>_<row>.tif.
std::string gpuTilePath(const std::string& folder, const std::string& kind, std::size_t index,
                        long col, long row);

/// Writes the tile's results as GeoTIFFs (georeferenced by `pxToUnits` in `wkt`) into `folder`
/// and lists them in `files`: the composite (listed nowhere) when `saveComposite`, per rank the
/// nearest image, mapping and weights, the accumulated weight and the DSM pyramid (each level
/// at twice the previous pixel size; levels without pixels are not written). Nothing for a tile
/// where no camera was mapped.
void saveTiles(const std::string& folder, const vulkan::TileResults& results, long col, long row,
               const Eigen::Matrix3d& pxToUnits, const std::string& wkt, VrtFilepaths& files,
               bool saveComposite);

}  // namespace quarn::stitching
