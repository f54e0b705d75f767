/*
 * Turns cameras, tiles and the ground mesh into the renderer's single-precision records, fills a
 * caller's float buffer with corrected lens pixels, and writes a finished tile's results to disk.
 * The functions keep no state between calls, so agreement between them rests on the arguments:
 * convertCameras and convertGroundMesh need the same offset, and the matrix given to
 * convertTileInfo must already lead to those shifted coordinates. Within convertCameras, each lens
 * record is built from the camera's shifted centre and rig projection. Image loading goes from
 * file to matrices, through radiometric correction, then into the buffer.
 */
#include "Meridane/stitching/src/gpuHelper.h"

#include <algorithm>
#include <stdexcept>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/Log.h"
#include "Meridane/stitching/src/debugOutputs.h"

namespace quarn::stitching {

namespace {

// Column-major 4 x 4 [R | T; 0 0 0 1] of a canonical projection.
std::array<float, 16> homogeneous(const std::array<float, 12>& projection) {
  // Value-initialised to zeros, which is what leaves the bottom row right: the loop skips elements
  // 3, 7 and 11. The translation moves from projection[9..11] to m[12..14].
  std::array<float, 16> m{};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) m[std::size_t(4 * c + r)] = projection[std::size_t(3 * c + r)];
  m[15] = 1.0f;
  return m;
}

std::array<float, 16> identity4() {
  std::array<float, 16> m{};
  for (int i = 0; i < 4; ++i) m[std::size_t(5 * i)] = 1.0f;
  return m;
}

vulkan::CameraSamplingData freshLensRecord() {
  vulkan::CameraSamplingData record;
  record.rigCamProjection = identity4();
  record.geocamProjection = identity4();
  return record;
}

// The conjugate over the squared norm; the zero quaternion stays zero.
Eigen::Quaterniond inverseOf(const Eigen::Quaterniond& q) {
  const double squared = q.squaredNorm();
  // Written as a negated test so that a NaN norm also ends here instead of spreading through the
  // division. getCanonicalProjection then builds an identity rotation from the zero quaternion.
  if (!(squared > 0.0)) return Eigen::Quaterniond(0.0, 0.0, 0.0, 0.0);
  // coeffs() is ordered x, y, z, w, and the constructor taking a vector reads the same order,
  // unlike the four-scalar constructor above, which takes w first.
  return Eigen::Quaterniond(q.conjugate().coeffs() / squared);
}

// Fills one lens's record in place. `lens` must be below the camera's geometry count, since it is
// used unchecked. `shiftedCentre` and `cameraProjection` must carry the same offset, or the lens
// and rig projections would refer to different ground origins.
void fillLensRecord(const geocamera::GeolocatedCamera& camera, std::size_t lens,
                    const Eigen::Vector3d& shiftedCentre, const std::vector<BalanceMatrix>& balance,
                    std::size_t cameraId, vulkan::ProjectionRayType rayType,
                    const std::array<float, 16>& cameraProjection,
                    vulkan::CameraSamplingData& record) {
  const geocamera::RigGeometry& geometry = camera.getGeometries()[lens];
  const cameralens::CameraParameters<double>& p = geometry.lensParameters;
  record.isFisheye = geometry.lensType == cameralens::CameraType::FISHEYE ? 1u : 0u;
  // The camera matrix as the lens model has it, without a texel-centre offset: with one, the GPU
  // mosaic lands a tenth of a pixel off the CPU path's.
  const Eigen::Matrix3f k = getIntrinsics(p);
  // Each column takes four floats, so the stride is 4 although only three rows are written: the
  // principal point's x, k(0, 2), lands in intrinsics[8].
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) record.intrinsics[std::size_t(4 * c + r)] = k(r, c);
  // The seven radial coefficients are split four and three: radial[4] becomes radial2[0].
  for (int i = 0; i < 4; ++i) record.radial1[std::size_t(i)] = float(p.radial[i]);
  for (int i = 0; i < 3; ++i) record.radial2[std::size_t(i)] = float(p.radial[4 + i]);
  record.tangential = {float(p.tangential[0]), float(p.tangential[1]), 0.0f, 0.0f};
  record.distortedRowsCols = {std::int32_t(geometry.dimensions.numRows()),
                              std::int32_t(geometry.dimensions.numCols()), 0, 0};

  const std::size_t lenses = camera.numGeometries();
  const std::size_t bands = camera.bands().size();
  // With more lenses than bands the balance fields keep the values the record was created with.
  // Otherwise a lens gets at most three bands: one lens with three bands reads columns 0, 1 and 2,
  // while lens 2 of five lenses with five bands reads only column 2.
  if (lenses <= bands) {
    const std::size_t perLens = std::min<std::size_t>(bands / lenses, 3);
    for (std::size_t b = 0; b < perLens; ++b) {
      const Eigen::Index column = Eigen::Index(lens + b);
      // A camera id past the end of `balance`, or a column its matrix lacks, falls back to (1, 0,
      // 0) and (0, 0, 0). Otherwise rows 0 to 2 go to the first parameter set and rows 3 to 5 to
      // the second, each band starting at a multiple of 4.
      const bool given = cameraId < balance.size() && column < balance[cameraId].cols();
      for (int i = 0; i < 3; ++i) {
        record.colorBalanceParams1[4 * b + std::size_t(i)] =
            given ? float(balance[cameraId](i, column)) : (i == 0 ? 1.0f : 0.0f);
        record.colorBalanceParams2[4 * b + std::size_t(i)] =
            given ? float(balance[cameraId](3 + i, column)) : 0.0f;
      }
    }
  }
  if (const auto motion = camera.rollingShutterParameters())
    record.rollingShutterMotion = {float(motion->x()), float(motion->y()), float(motion->z()), 0.0f};

  const Eigen::Quaterniond& q = camera.adjustedOrientation();
  // The camera's z axis is turned into ground axes and divided by its z component. An untilted
  // camera gives (0, 0); a 45 degree turn about y gives (1, 0). Other ray types leave patchCenter
  // as it was.
  if (rayType == vulkan::ProjectionRayType::VerticalCenter) {
    const Eigen::Vector3d r = q * -Eigen::Vector3d::UnitZ();
    record.patchCenter = {float(r.x() / r.z()), float(r.y() / r.z())};
  }
  const Eigen::Matrix3d rotation = q.toRotationMatrix();
  // The inverse relative rotation takes lens axes to rig axes, and `rotation` takes those to the
  // ground. With an identity relative rotation and zero relative translation, the lens pose is the
  // rig's own pose.
  const Eigen::Matrix3d lensOrientation = rotation * geometry.rigRelativeRotation.inverse();
  const Eigen::Vector3d lensPosition = shiftedCentre - rotation * geometry.rigRelativeTranslation;
  record.rigCamProjection =
      homogeneous(getCanonicalProjection(lensPosition, Eigen::Quaterniond(lensOrientation)));
  record.geocamProjection = cameraProjection;
  // The exception leaves convertCameras too, so one enabled camera with a spherical lens means no
  // records for any camera.
  if (geometry.lensType == cameralens::CameraType::SPHERICAL)
    throw std::runtime_error("Spherical camera is not supported!");
}

template <typename T, typename Array>
image::Image<T> singleLayer(const Array& values) {
  image::Image<T> image;
  image.allocate(1, long(values.rows()), long(values.cols()), false);
  image.layers[0].data = values.template cast<T>();
  return image;
}

// Size, bands and storage type all come from the image. A failed write throws, and as saveTiles
// lists a path only after this returns, a failed tile never enters the lists.
void writeTile(const std::string& path, const image::ImageBase& image, const Eigen::Matrix3d& pxToUnits,
               const std::string& wkt) {
  std::vector<image::Band> bands = image.bands();
  if (!writeAndClose(makeGeoTiffTileWriter(path, wkt, pxToUnits, image.rows(), image.cols(), bands,
                                           image.storageType()),
                     image))
    throw std::runtime_error("Could not write the GPU tile " + path);
}

}  // namespace

Eigen::Vector2d getLocationCenter(const CameraMap& cameras) {
  Eigen::Vector2d sum = Eigen::Vector2d::Zero();
  std::size_t count = 0;
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    sum += camera->adjustedLocation().head<2>();
    ++count;
  }
  // Without an enabled camera the division would be 0 / 0. The explicit Vector2d gives both
  // branches of the conditional a common type.
  return count == 0 ? Eigen::Vector2d::Zero() : Eigen::Vector2d(sum / double(count));
}

std::array<float, 12> getCanonicalProjection(const Eigen::Vector3d& position,
                                             const Eigen::Quaterniond& orientation) {
  const Eigen::Quaterniond inverse = inverseOf(orientation);
  const double x = inverse.x(), y = inverse.y(), z = inverse.z(), w = inverse.w();
  Eigen::Matrix3d r;
  r << 1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w),  //
      2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w),   //
      2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y);
  // Chosen so that the camera's own position maps to the origin. With identity orientation at (10,
  // 20, 100), t is (-10, -20, -100), and the ground point (10, 20, 0) becomes (0, 0, -100). The
  // work is done in double and narrowed only on storing.
  const Eigen::Vector3d t = -(r * position);
  std::array<float, 12> result{};
  for (int c = 0; c < 3; ++c)
    for (int row = 0; row < 3; ++row) result[std::size_t(3 * c + row)] = float(r(row, c));
  for (int row = 0; row < 3; ++row) result[std::size_t(9 + row)] = float(t(row));
  return result;
}

Eigen::Matrix3f getIntrinsics(const cameralens::CameraParameters<double>& p) {
  Eigen::Matrix3d k;
  k << p.focal, p.skew.x(), p.principalPoint.x(),  //
      p.skew.y(), p.focal * p.aspectRatio, p.principalPoint.y(),  //
      0, 0, 1;
  return k.cast<float>();
}

Eigen::Vector2i getImageSize(const geocamera::GeolocatedCamera& camera) {
  Eigen::Vector2i size = Eigen::Vector2i::Zero();
  for (const geocamera::RigGeometry& geometry : camera.getGeometries()) {
    // Width and height are maximised separately, so the result may match no single lens: 4000 x
    // 3000 and 3000 x 4000 give 4000 x 4000.
    size.x() = std::max(size.x(), int(geometry.dimensions.numCols()));
    size.y() = std::max(size.y(), int(geometry.dimensions.numRows()));
  }
  return size;
}

Eigen::Vector2i getLargestImageSize(const CameraMap& cameras) {
  Eigen::Vector2i size = Eigen::Vector2i::Zero();
  for (const auto& [id, camera] : cameras)
    if (camera->enabled()) size = size.cwiseMax(getImageSize(*camera));
  return size;
}

std::vector<vulkan::CameraData> convertCameras(const CameraMap& cameras,
                                               const std::vector<Eigen::Vector2d>& centres,
                                               const std::vector<BalanceMatrix>& balance,
                                               const Eigen::Vector2d& offset,
                                               vulkan::ProjectionRayType rayType) {
  std::vector<vulkan::CameraData> records;
  records.reserve(cameras.size());
  for (const auto& [id, camera] : cameras) {
    // Skipping disabled cameras means a record's position is not its camera id. With ids 0, 1 and
    // 2 and camera 1 disabled, the second record has cameraIndex 2.
    if (!camera->enabled()) continue;
    const Eigen::Quaterniond& q = camera->adjustedOrientation();
    const Eigen::Vector3d& c = camera->adjustedLocation();
    // The offset is added in double, before narrowing. Near 4000000 neighbouring floats are 0.25
    // apart, so 4000000.1 would lose its fraction, whereas an offset of -4000000 leaves 0.1 to
    // store.
    const Eigen::Vector3d shifted(c.x() + offset.x(), c.y() + offset.y(), c.z());
    const double f = camera->focalLength();
    const Eigen::Vector2f half = camera->imageCenter();

    vulkan::CameraData data;
    vulkan::CameraMappingData& m = data.mapping;
    m.cameraIndex = std::int32_t(id);
    m.focalLength = float(f);
    // Half the image extent at unit distance from the camera: an image centre of (2000, 1500) with
    // focal length 4000 gives (0.5, 0.375). The focal length must not be zero.
    m.bounds = {float(half.x() / f), float(half.y() / f)};
    m.center = {float(shifted.x()), float(shifted.y()), float(shifted.z()), 0.0f};
    const std::array<float, 16> projection = homogeneous(getCanonicalProjection(shifted, q));
    m.proj = projection;
    if (rayType == vulkan::ProjectionRayType::Oblique) {
      // A direction, so the offset is not applied to it.
      const Eigen::Vector3d r = q * Eigen::Vector3d::UnitZ();
      m.searchPosOrRay = {float(r.x()), float(r.y()), float(r.z()), 0.0f};
    } else {
      // `centres` is expected without the offset, which is added here. If it is not empty it needs
      // an entry at each enabled camera's id, since at() throws std::out_of_range otherwise; if
      // empty, the camera's own shifted position is used.
      const Eigen::Vector2d p = centres.empty() ? shifted.head<2>() : Eigen::Vector2d(centres.at(id) + offset);
      m.searchPosOrRay = {float(p.x()), float(p.y()), 0.0f, 0.0f};
    }

    data.samplingData.reserve(camera->numGeometries());
    for (std::size_t g = 0; g < camera->numGeometries(); ++g) {
      data.samplingData.push_back(freshLensRecord());
      // All lenses of a camera receive the same rig projection; only rigCamProjection is worked
      // out per lens.
      fillLensRecord(*camera, g, shifted, balance, id, rayType, projection,
                     data.samplingData.back());
    }
    records.push_back(std::move(data));
  }
  return records;
}

vulkan::TileInfo convertTileInfo(std::uint64_t tileId, const Tiler::TileInfo& window,
                                 const Eigen::Matrix3d& pixelToGround,
                                 const TileImageMap& tileImages) {
  vulkan::TileInfo tile;
  tile.id = tileId;
  tile.bounds.setEmpty();
  // Two opposite corners give the full box as long as pixelToGround has no rotation or shear.
  // extend() sorts the coordinates, so a negative y scale is fine: at -0.5 per pixel from origin
  // 0, rows 100 to 150 give y from -75 to -50.
  const Eigen::Vector3d corners[] = {
      pixelToGround * Eigen::Vector3d(double(window.colOffset), double(window.rowOffset), 1.0),
      pixelToGround * Eigen::Vector3d(double(window.colOffset + window.width),
                                      double(window.rowOffset + window.height), 1.0)};
  for (const Eigen::Vector3d& corner : corners) tile.bounds.extend(corner.hnormalized());
  tile.width = std::int32_t(window.width);
  tile.height = std::int32_t(window.height);
  if (const auto it = tileImages.find(tileId); it != tileImages.end())
    tile.cameraIds.assign(it->second.begin(), it->second.end());
  return tile;
}

vulkan::GroundMesh convertGroundMesh(const surface::GroundMesh& mesh, const Eigen::Vector2d& offset) {
  vulkan::GroundMesh gpu;
  gpu.vertices.reserve(mesh.vertices().size());
  gpu.indices.reserve(3 * mesh.faces().size());
  for (const auto& vertex : mesh.vertices()) {
    const Eigen::Vector3d& p = vertex.payload.position;
    gpu.vertices.push_back({{float(p.x()) + float(offset.x()), float(p.y()) + float(offset.y()),
                             float(p.z())}});
  }
  // Face vertex numbers are used directly as positions in gpu.vertices, so the loop above must
  // keep the mesh's vertex order and skip none. They are narrowed to 32 bits.
  for (const auto& [id, face] : mesh.faces())
    for (const std::uint64_t v : face.vertices) gpu.indices.push_back(std::uint32_t(v));
  return gpu;
}

double deviceLocalMemoryMb(const vk::PhysicalDeviceMemoryProperties& properties) {
  double bytes = 0.0;
  for (std::uint32_t i = 0; i < properties.memoryTypeCount; ++i) {
    const vk::MemoryType& type = properties.memoryTypes[i];
    if (type.propertyFlags & vk::MemoryPropertyFlagBits::eDeviceLocal)
      bytes += double(properties.memoryHeaps[type.heapIndex].size);
  }
  return bytes / 1048576.0;
}

vulkan::StitchingSettings getSettings(vk::PhysicalDevice device, std::uint64_t threads,
                                      const std::string& tilesPath) {
  vulkan::StitchingSettings settings;
  settings.samplingThreads = threads;
  settings.samplingSlots = threads;
  settings.frameCount = 3;
  // Only whether a path was given matters here; the path itself is not stored in the settings.
  settings.keepTemporaryTiles = !tilesPath.empty();
  const double memoryMb = deviceLocalMemoryMb(device.getMemoryProperties());
  QUARN_LOG(log::LogLevel::INFO) << "Max GPU memory " << memoryMb << " MB";
  if (memoryMb < 6000.0) settings.frameCount = 1;
  return settings;
}

// The caller states the expected layer count through the number of matrices, and that count
// selects the reading route.
void loadImageToFMatrices(const std::string& path, std::vector<FloatMatrix>& matrices) {
  const std::size_t n = matrices.size();
  if (n == 0) throw std::runtime_error("loadImageToFMatrices: received empty matrix vector");
  if (n == 1) {
    // The matrix is row-major and contiguous, so the loader can write straight into it. Its size
    // must be set beforehand, because it determines the byte count passed along.
    FloatMatrix& m = matrices[0];
    imageio::loadImageToBuffer(path, image::StorageType::FLOAT32, 0, 0,
                               std::size_t(m.size()) * sizeof(float), m.data());
    return;
  }
  if (n > 3)
    throw std::runtime_error("Image " + path + " has an unexpected number of layers (" +
                             std::to_string(n) + ")");
  const std::unique_ptr<image::ImageBase> loaded = imageio::loadImage(path);
  if (!loaded) throw std::runtime_error("Failed to load image " + path);
  // The cast yields null for any other pixel type, and the check below must precede the use of
  // `bytes`.
  const auto* bytes = dynamic_cast<const image::Image<std::uint8_t>*>(loaded.get());
  if (loaded->numLayers() != n || !bytes)
    throw std::runtime_error("Modified RGB image " + path + " has an unexpected format : (layers: " +
                             std::to_string(loaded->numLayers()) + ", expected: " +
                             std::to_string(n) + ", type: " +
                             std::to_string(int(loaded->storageType())) + ", expected: 0)");
  // Assignment resizes each matrix to the loaded image, whatever size it had. A byte of 200
  // becomes 200.0f.
  for (std::size_t k = 0; k < n; ++k) matrices[k] = bytes->layers[k].data.cast<float>().matrix();
}

// `pitch` counts floats, not bytes, and must cover a whole row: the column count for one matrix,
// four times that for several. The matrices must share one size, as the size check reads only the
// first.
void copyFMatricesToBuffer(const std::vector<FloatMatrix>& matrices, std::size_t pitch,
                           std::size_t bufferBytes, float* buffer) {
  if (matrices.empty()) return;
  const auto rows = std::size_t(matrices[0].rows());
  if (rows * pitch * sizeof(float) > bufferBytes) throw std::runtime_error("Invalid buffer size");
  if (matrices.size() == 1) {
    const FloatMatrix& m = matrices[0];
    for (Eigen::Index r = 0; r < m.rows(); ++r)
      std::copy(m.row(r).data(), m.row(r).data() + m.cols(), buffer + std::size_t(r) * pitch);
    return;
  }
  const std::size_t channels = std::min<std::size_t>(matrices.size(), 4);
  for (std::size_t k = 0; k < channels; ++k) {
    const FloatMatrix& m = matrices[k];
    // With three matrices the fourth float of each pixel is left untouched. At pitch 8, element
    // (1, 1) of matrix 2 goes to 8 + 4 + 2 = 14.
    for (Eigen::Index r = 0; r < m.rows(); ++r)
      for (Eigen::Index c = 0; c < m.cols(); ++c)
        buffer[std::size_t(r) * pitch + 4 * std::size_t(c) + k] = m(r, c);
  }
}

void getRadiometryCorrectedImage(const geocamera::GeolocatedCamera& camera, std::size_t lens,
                                 const RadiometryWrapper& radiometry, std::size_t pitch,
                                 std::size_t bufferBytes, float* buffer) {
  const geocamera::RigGeometry& geometry = camera.getGeometries().at(lens);
  const std::string& path = camera.filenames().at(lens);
  // One matrix per band at the lens's full size, which the single-band route of
  // loadImageToFMatrices relies on.
  std::vector<FloatMatrix> matrices(
      geometry.bands.size(),
      FloatMatrix(geometry.dimensions.numRows(), geometry.dimensions.numCols()));
  loadImageToFMatrices(path, matrices);
  // Only the correction is guarded: a file that cannot be loaded throws from the call above and
  // leaves the camera enabled. The buffer is written last, so neither failure touches it.
  try {
    radiometry.correctImage({camera.rigId(), lens}, path, matrices);
  } catch (const std::exception& e) {
    camera.setDisabled();
    throw std::runtime_error("Image could not be corrected for rig with ID " +
                             std::to_string(camera.rigId()) + "-" + std::to_string(lens) +
                             ". Error: " + e.what());
  }
  copyFMatricesToBuffer(matrices, pitch, bufferBytes, buffer);
}

std::string gpuTilePath(const std::string& folder, const std::string& kind, std::size_t index,
                        long col, long row) {
  return folder + "/gpu_" + kind + "_" + std::to_string(index) + "_" + std::to_string(col) + "_" +
         std::to_string(row) + ".tif";
}

void saveTiles(const std::string& folder, const vulkan::TileResults& results, long col, long row,
               const Eigen::Matrix3d& pxToUnits, const std::string& wkt, VrtFilepaths& files,
               bool saveComposite) {
  // Only the first rank is examined. If it holds -1 throughout, the tile is skipped and `files`
  // stays unchanged.
  if (results.nearestMaps.empty() || (results.nearestMaps[0] == -1).all()) return;
  const auto path = [&](const char* kind, std::size_t index) {
    return gpuTilePath(folder, kind, index, col, row);
  };
  if (saveComposite && results.compositeImage)
    writeTile(path("composite", 0), *results.compositeImage, pxToUnits, wkt);

  const std::size_t n = results.nearestImages.size();
  // resize() keeps existing entries, so successive tiles append to the same per-rank lists. Calls
  // sharing one `files` need the same number of ranks and levels, as a smaller count would drop
  // lists already gathered.
  files.nearest.resize(n);
  files.mapping.resize(n);
  files.weights.resize(n);
  files.occlusion.resize(results.occlusionLevels.size());
  for (std::size_t i = 0; i < n; ++i) {
    std::string file = path("nearest", i);
    writeTile(file, *results.nearestImages[i], pxToUnits, wkt);
    files.nearest[i].push_back(file);
    file = path("mapping", i);
    writeTile(file, singleLayer<int>(results.nearestMaps.at(i)), pxToUnits, wkt);
    files.mapping[i].push_back(file);
    file = path("weights", i);
    writeTile(file, singleLayer<std::uint16_t>(results.blendWeights.at(i)), pxToUnits, wkt);
    files.weights[i].push_back(file);
  }
  if (results.accumulatedBlendWeight) {
    files.accumulatedWeights.resize(n);
    const std::string file = path("acc_weights", 0);
    writeTile(file, *results.accumulatedBlendWeight, pxToUnits, wkt);
    files.accumulatedWeights.at(0).push_back(file);
  }
  Eigen::Matrix3d levelPxToUnits = pxToUnits;
  for (std::size_t j = 0; j < results.occlusionLevels.size(); ++j) {
    // the top levels of a tile narrower than the frame have no pixel left: no file for them
    if (results.occlusionLevels[j].size() == 0) break;
    const std::string file = path("occlusion", j);
    writeTile(file, singleLayer<float>(results.occlusionLevels[j]), levelPxToUnits, wkt);
    files.occlusion[j].push_back(file);
    // Only the 2 x 2 scale part is doubled; the translation stays, so all levels share one origin.
    // A pixel size of 0.1 at level 0 becomes 0.2, then 0.4. This must follow the write, which
    // still needs the current level's size.
    levelPxToUnits.topLeftCorner<2, 2>() *= 2.0;
  }
}

}  // namespace quarn::stitching
