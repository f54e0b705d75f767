/*
 * Checks the host-side steps around a GPU stitching run, mostly on small synthetic scenes.
 * Cameras, tiles and meshes are converted into GPU records relative to a local origin, and the
 * results are compared with the CPU projections or with values worked out by hand. Further tests
 * cover the settings derived from the device, the loading of images into float matrices and their
 * interleaved copy into a buffer. The last ones write tile results to a temporary folder, read
 * them back with gdalinfo, and check which colour balance models are accepted.
 */
#include "Meridane/stitching/src/gpuHelper.h"

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <ogr_spatialref.h>
#include <nlohmann/json.hpp>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/cameralens/Projection.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"
#include "Meridane/stitching/include/stitching/GpuStitchingFactory.h"
#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/GdalDrivers.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::stitching {
namespace {

using testing::CameraSetup;
using testing::downwardOrientation;
using testing::makeCamera;
using testing::makeCameras;

// Survey coordinates far from the origin, as projected systems give them.
const Eigen::Vector3d kSurvey(512300.0, 5623400.0, 0.0);

// Applies a 4 x 4 matrix stored column by column: entry (r, c) is m[4 * c + r], so the translation
// sits at 12 to 14. The bottom row is ignored and nothing is divided, so callers divide by z
// themselves to get image coordinates. The coefficients are floats, but the sums run in double.
Eigen::Vector3d transform(const std::array<float, 16>& m, const Eigen::Vector3d& x) {
  Eigen::Vector3d out;
  for (int r = 0; r < 3; ++r)
    out[r] = m[std::size_t(r)] * x.x() + m[std::size_t(4 + r)] * x.y() +
             m[std::size_t(8 + r)] * x.z() + m[std::size_t(12 + r)];
  return out;
}

// A tilted two-lens capture whose second lens sits 10 cm aside, turned by a few degrees.
CameraSetup tiltedRigCamera() {
  CameraSetup setup;
  setup.position = kSurvey + Eigen::Vector3d(3.0, -2.0, 80.0);
  setup.orientation = downwardOrientation(25.0, 12.0);
  setup.geometries = {testing::pinholeGeometry(1000.0, 600, 800),
                      testing::pinholeGeometry(900.0, 500, 700)};
  // The axis is normalised because AngleAxisd expects a unit vector; 0.05 radians is about 2.9
  // degrees.
  setup.geometries[1].rigRelativeRotation =
      Eigen::AngleAxisd(0.05, Eigen::Vector3d(1, 2, 3).normalized()).toRotationMatrix();
  setup.geometries[1].rigRelativeTranslation = Eigen::Vector3d(0.1, 0.02, 0.0);
  // Only the second lens gets these radial coefficients, so the two lenses differ in their lens
  // model as well as in pose, focal length and size.
  setup.geometries[1].lensParameters.radial << 1, 0, -0.05, 0, 0.01, 0, 0;
  setup.bands = {testing::band(image::BandType::RED), testing::band(image::BandType::NIR)};
  return setup;
}

TEST(GpuInputPreparation, canonicalProjectionsMapGroundPointsAsTheCameraPoseDoes) {
  CameraMap cameras = makeCameras({tiltedRigCamera()});
  const geocamera::GeolocatedCamera& camera = *cameras.at(0);
  // The offset is added to ground coordinates, hence the minus sign. With a single camera the
  // centre is that camera's own position, so local x and y stay within about 30 m. Near 5.6
  // million a float can only step by 0.5 m, which is why the single-precision matrices need local
  // coordinates.
  const Eigen::Vector2d offset = -getLocationCenter(cameras);
  const std::vector<vulkan::CameraData> records =
      convertCameras(cameras, {}, {}, offset, vulkan::ProjectionRayType::Standard);
  ASSERT_EQ(records.size(), 1u);
  ASSERT_EQ(records[0].samplingData.size(), 2u);

  // The fixed seed gives the same points on each run. They lie 75 to 85 m below the camera, so the
  // depth stays well away from zero in the divisions below.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> aside(-30.0, 30.0), height(-5.0, 5.0);
  const double f = camera.focalLength();
  const Eigen::Vector2d centre = camera.imageCenter().cast<double>();
  for (int i = 0; i < 200; ++i) {
    const Eigen::Vector3d ground = camera.adjustedLocation() +
                                   Eigen::Vector3d(aside(rng), aside(rng), height(rng) - 80.0);
    SCOPED_TRACE(i);
    const Eigen::Vector3d local(ground.x() + offset.x(), ground.y() + offset.y(), ground.z());
    // the capture: normalised image coordinates of the landed pinhole projection
    const Eigen::Vector3d d = transform(records[0].mapping.proj, local);
    // Taking off the image centre and dividing by the focal length brings the CPU pixel into the
    // units of d.x / d.z. At a focal length of 1000 pixels the tolerance of 1e-6 is a thousandth
    // of a pixel.
    const Eigen::Vector2d expected = (projectToCapture(camera, ground) - centre) / f;
    EXPECT_NEAR(d.x() / d.z(), expected.x(), 1e-6);
    EXPECT_NEAR(d.y() / d.z(), expected.y(), 1e-6);
    // each lens: the landed band projection, in its own focal units
    for (std::size_t lens = 0; lens < 2; ++lens) {
      const auto& lensParameters = camera.getGeometries()[lens].lensParameters;
      // rigCamProjection already contains the lens's pose in the rig, so only the division by
      // depth and the lens model remain. The same ground point then goes through projectToBand,
      // and both routes must meet at one pixel.
      const Eigen::Vector3d b = transform(records[0].samplingData[lens].rigCamProjection, local);
      Eigen::Vector2d pixel;
      cameralens::project(cameralens::CameraType::PERSPECTIVE, lensParameters, b / b.z(), pixel);
      const Eigen::Vector2d landed = projectToBand(camera, lens, ground);
      EXPECT_NEAR((pixel - landed).norm() / lensParameters.focal, 0.0, 1e-6);
    }
  }
}

TEST(GpuInputPreparation, theLocalOriginIsTheMeanOfTheEnabledCameras) {
  CameraSetup a, b, disabled;
  // The expected mean comes from the first two cameras alone: (10 + 30) / 2 = 20 and (20 + 40) / 2
  // = 30. Counting the disabled one 5 km away would move x to 1680.
  a.position = kSurvey + Eigen::Vector3d(10, 20, 50);
  b.position = kSurvey + Eigen::Vector3d(30, 40, 50);
  disabled.position = kSurvey + Eigen::Vector3d(5000, 5000, 50);
  disabled.enabled = false;
  CameraMap cameras = makeCameras({a, b, disabled});
  // never posed: it stays at the origin and disabled
  cameras[3] = makeCamera(CameraSetup{}, "unposed");
  cameras[3]->setAdjustedValues(false, Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity());

  const Eigen::Vector2d centre = getLocationCenter(cameras);
  EXPECT_NEAR(centre.x(), kSurvey.x() + 20.0, 1e-9);
  EXPECT_NEAR(centre.y(), kSurvey.y() + 30.0, 1e-9);
  // Without cameras the centre is zero, not the result of a division by a zero count.
  EXPECT_EQ(getLocationCenter(CameraMap()), Eigen::Vector2d::Zero());
  // Four cameras go in and two records come out, so a record's position in the vector need not
  // equal the camera's id.
  EXPECT_EQ(convertCameras(cameras, {}, {}, -centre, vulkan::ProjectionRayType::Standard).size(),
            2u);
}

TEST(GpuInputPreparation, cameraRecordsCarryLensBalanceAndSearchPositions) {
  CameraSetup setup;
  setup.position = Eigen::Vector3d(4.0, 5.0, 60.0);
  setup.orientation = downwardOrientation(0.0, 20.0);
  CameraMap cameras = makeCameras({setup});
  BalanceMatrix balance(6, 3);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 6; ++r) balance(r, c) = 10 * c + r;
  // Added to the camera at (4, 5) it gives the centre (3, 3), and added to the search position (7,
  // 8) it gives (6, 6).
  const Eigen::Vector2d offset(-1.0, -2.0);

  const auto standard = convertCameras(cameras, {Eigen::Vector2d(7.0, 8.0)}, {balance}, offset,
                                       vulkan::ProjectionRayType::Standard);
  const vulkan::CameraMappingData& m = standard[0].mapping;
  EXPECT_EQ(m.cameraIndex, 0);
  EXPECT_FLOAT_EQ(m.bounds[0], 0.4f);  // 400 / 1000
  EXPECT_FLOAT_EQ(m.bounds[1], 0.3f);
  EXPECT_FLOAT_EQ(m.center[0], 3.0f);
  EXPECT_FLOAT_EQ(m.center[1], 3.0f);
  EXPECT_FLOAT_EQ(m.searchPosOrRay[0], 6.0f);
  EXPECT_FLOAT_EQ(m.searchPosOrRay[1], 6.0f);
  const vulkan::CameraSamplingData& s = standard[0].samplingData[0];
  for (std::size_t b = 0; b < 3; ++b)
    for (std::size_t i = 0; i < 3; ++i) {
      // The six coefficients of a band are split into rows 0 to 2 and rows 3 to 5, and each band
      // takes four floats in both arrays. For band 2 and i = 1 the index is 9, with the values 21
      // and 24.
      EXPECT_FLOAT_EQ(s.colorBalanceParams1[4 * b + i], float(10 * b + i));
      EXPECT_FLOAT_EQ(s.colorBalanceParams2[4 * b + i], float(10 * b + 3 + i));
    }
  const cameralens::CameraParameters<double>& lens = cameras.at(0)->getGeometries()[0].lensParameters;
  EXPECT_FLOAT_EQ(s.intrinsics[0], float(lens.focal));
  // With columns padded to four floats, indices 8 and 9 are the first two entries of the third
  // column, where an intrinsic matrix holds the principal point.
  EXPECT_FLOAT_EQ(s.intrinsics[8], float(lens.principalPoint.x()));
  EXPECT_FLOAT_EQ(s.intrinsics[9], float(lens.principalPoint.y()));
  EXPECT_EQ(s.distortedRowsCols[0], 600);
  EXPECT_EQ(s.distortedRowsCols[1], 800);
  EXPECT_EQ(s.patchCenter[0], 0.0f);
  EXPECT_EQ(s.geocamProjection, m.proj);

  const auto unbalanced = convertCameras(cameras, {}, {}, offset,
                                         vulkan::ProjectionRayType::VerticalCenter);
  const vulkan::CameraSamplingData& u = unbalanced[0].samplingData[0];
  // Without balance matrices the coefficients start with 1 and 0 instead of being left at zero,
  // which would be a different model.
  EXPECT_FLOAT_EQ(u.colorBalanceParams1[0], 1.0f);
  EXPECT_FLOAT_EQ(u.colorBalanceParams1[1], 0.0f);
  EXPECT_FLOAT_EQ(unbalanced[0].mapping.searchPosOrRay[0], 3.0f);  // its own shifted location
  // The ray is divided by its z component, which gives its point on the plane z = 1. At a tilt of
  // 20 degrees the y value has a size of tan 20, about 0.36.
  const Eigen::Vector3d vertical = setup.orientation * -Eigen::Vector3d::UnitZ();
  EXPECT_FLOAT_EQ(u.patchCenter[1], float(vertical.y() / vertical.z()));

  const auto oblique =
      convertCameras(cameras, {}, {}, offset, vulkan::ProjectionRayType::Oblique);
  // For oblique rays searchPosOrRay carries a direction with three components instead of a ground
  // position, so the offset must not be added to it.
  const Eigen::Vector3d view = setup.orientation * Eigen::Vector3d::UnitZ();
  for (int k = 0; k < 3; ++k)
    EXPECT_FLOAT_EQ(oblique[0].mapping.searchPosOrRay[std::size_t(k)], float(view[k]));
}

TEST(GpuInputPreparation, aSphericalLensIsRefused) {
  CameraSetup spherical;
  spherical.geometries = {testing::pinholeGeometry(1000.0, 600, 800)};
  spherical.geometries[0].lensType = cameralens::CameraType::SPHERICAL;
  // The spherical camera comes second, so looking at the first camera alone would not be enough to
  // refuse the set.
  CameraMap cameras = makeCameras({CameraSetup{}, spherical});
  EXPECT_EQ(quarn::testing::messageOf([&] {
              convertCameras(cameras, {}, {}, {0, 0}, vulkan::ProjectionRayType::Standard);
            }),
            "Spherical camera is not supported!");
}

TEST(GpuInputPreparation, imageSizesAndTileRecords) {
  CameraSetup disabled = tiltedRigCamera();
  // Dimensions takes rows before columns, whereas the size functions return width before height.
  // The oversized lens belongs to a disabled camera: asking for that camera's size finds it, but
  // the largest size over the whole map stays at 800 x 600.
  disabled.geometries[1].dimensions = image::Dimensions(5000, 9000);
  disabled.enabled = false;
  CameraMap cameras = makeCameras({tiltedRigCamera(), disabled});
  EXPECT_EQ(getImageSize(*cameras.at(1)), Eigen::Vector2i(9000, 5000));
  EXPECT_EQ(getLargestImageSize(cameras), Eigen::Vector2i(800, 600));

  Eigen::Matrix3d pixelToGround;
  pixelToGround << 0.5, 0, 100, 0, -0.5, 200, 0, 0, 1;
  const TileImageMap tileImages = {{3, {4, 1}}};
  // The window is given as row, column, height, width. West is 100 + 0.5 * 32 = 116 and east 100 +
  // 0.5 * 52 = 126; north is 200 - 0.5 * 64 = 168 and south 200 - 0.5 * 80 = 160. As y falls with
  // the row, the lower bound comes from the window's last row.
  const vulkan::TileInfo tile = convertTileInfo(3, {64, 32, 16, 20}, pixelToGround, tileImages);
  EXPECT_EQ(tile.id, 3u);
  EXPECT_EQ(tile.width, 20);
  EXPECT_EQ(tile.height, 16);
  EXPECT_EQ(tile.bounds.min(), Eigen::Vector2d(116, 160));
  EXPECT_EQ(tile.bounds.max(), Eigen::Vector2d(126, 168));
  // The ids keep the order of the tile's list and are not sorted.
  EXPECT_EQ(tile.cameraIds, (std::vector<std::uint64_t>{4, 1}));
  // A tile with no entry in the map gets an empty list rather than an error.
  EXPECT_TRUE(convertTileInfo(5, {0, 0, 1, 1}, pixelToGround, tileImages).cameraIds.empty());
}

TEST(GpuInputPreparation, theMeshIsShiftedInSinglePrecision) {
  surface::GroundMesh mesh = testing::levelMesh(
      {Eigen::Vector2d(kSurvey.x(), kSurvey.y()), Eigen::Vector2d(kSurvey.x() + 8, kSurvey.y() + 4)},
      3.5);
  const vulkan::GroundMesh gpu = convertGroundMesh(mesh, -kSurvey.head<2>());
  ASSERT_EQ(gpu.vertices.size(), 4u);
  EXPECT_EQ(gpu.indices.size(), 3 * mesh.faces().size());
  // Both terms are rounded to float before they are added, and the comparison is exact, so a shift
  // computed in double could differ for coordinates a float cannot hold. These whole numbers fit,
  // which gives exactly 8. The height is not shifted.
  EXPECT_EQ(gpu.vertices[2].pos[0], float(kSurvey.x() + 8) + float(-kSurvey.x()));
  EXPECT_EQ(gpu.vertices[2].pos[2], 3.5f);
}

TEST(GpuInputPreparation, deviceMemoryCountsAHeapOncePerDeviceLocalType) {
  vk::PhysicalDeviceMemoryProperties properties;
  properties.memoryHeapCount = 1;
  // Types 0 and 2 are both device-local and share this heap, so it enters the sum twice: 2 * 4096
  // = 8192. The host-visible type adds nothing. With the type count lowered to 2, the third entry
  // is no longer read and 4096 remains.
  properties.memoryHeaps[0].size = 4096ull << 20;
  properties.memoryTypeCount = 3;
  properties.memoryTypes[0] = {vk::MemoryPropertyFlagBits::eDeviceLocal, 0};
  properties.memoryTypes[1] = {vk::MemoryPropertyFlagBits::eHostVisible, 0};
  properties.memoryTypes[2] = {vk::MemoryPropertyFlagBits::eDeviceLocal, 0};
  EXPECT_DOUBLE_EQ(deviceLocalMemoryMb(properties), 8192.0);
  properties.memoryTypeCount = 2;
  EXPECT_DOUBLE_EQ(deviceLocalMemoryMb(properties), 4096.0);
}

// The fixture supplies base(), whose physical device the settings are derived from.
class GpuSettingsTest : public vulkan::testing::VulkanTest {};

TEST_F(GpuSettingsTest, followTheThreadsAndTheDevice) {
  const vulkan::StitchingSettings settings = getSettings(base().physicalDevice(), 8, "tiles");
  EXPECT_EQ(settings.samplingThreads, 8u);
  EXPECT_EQ(settings.samplingSlots, 8u);
  EXPECT_TRUE(settings.keepTemporaryTiles);
  const double memory = deviceLocalMemoryMb(base().physicalDevice().getMemoryProperties());
  // The limit applies to the sum from deviceLocalMemoryMb, which counts a heap once per
  // device-local type: below 6000 one frame is used, otherwise three.
  EXPECT_EQ(settings.frameCount, memory < 6000.0 ? 1u : 3u);
  EXPECT_FALSE(getSettings(base().physicalDevice(), 1, "").keepTemporaryTiles);
}

TEST(GpuInputPreparation, floatMatricesInterleaveIntoTheSlotLayout) {
  FloatMatrix a(2, 3), b(2, 3);
  a << 1, 2, 3, 4, 5, 6;
  b = -a;
  // Filled with 9 so that floats the copy does not touch can be recognised.
  std::vector<float> buffer(2 * 16, 9.0f);
  copyFMatricesToBuffer({a, b}, 16, buffer.size() * sizeof(float), buffer.data());
  // The second argument is the row stride in floats, and two matrices are interleaved at four
  // floats per pixel. Row 1, column 2 therefore starts at 16 + 4 * 2 = 24, with `a` in the first
  // channel and `b` in the second.
  EXPECT_EQ(buffer[16 + 4 * 2 + 0], 6.0f);
  EXPECT_EQ(buffer[16 + 4 * 2 + 1], -6.0f);
  EXPECT_EQ(buffer[16 + 4 * 2 + 2], 9.0f);  // a channel without matrix stays
  copyFMatricesToBuffer({a}, 5, buffer.size() * sizeof(float), buffer.data());
  // A single matrix is packed at one float per pixel, so row 1, column 2 lies at 5 + 2 = 7.
  EXPECT_EQ(buffer[5 + 2], 6.0f);
  EXPECT_EQ(quarn::testing::messageOf([&] {
              // Two rows of 17 floats need 34, but the buffer holds 32, so the copy is refused.
              copyFMatricesToBuffer({a}, 17, buffer.size() * sizeof(float), buffer.data());
            }),
            "Invalid buffer size");
}

TEST(GpuInputPreparation, imageFilesLoadIntoFloatMatricesOrAreRefused) {
  testing::registerGdalDrivers();
  const velmora::sys::testing::TemporaryFolder folder;
  image::Image<std::uint16_t> wide;
  wide.allocate(3, 4, 5, true, std::uint16_t(7));
  const std::string widePath = folder.file("wide.tif");
  ASSERT_TRUE(imageio::saveImage(wide, widePath));
  image::Image<std::uint16_t> grey;
  grey.allocate(1, 4, 5, true, std::uint16_t(7));
  const std::string greyPath = folder.file("grey.tif");
  ASSERT_TRUE(imageio::saveImage(grey, greyPath));
  image::Image<std::uint8_t> rgb;
  rgb.allocate(3, 4, 5, true, std::uint8_t(0));
  // Only the last pixel of the last layer is set, so exchanged layers or swapped rows and columns
  // would not find the 200.
  rgb.layers[2].data(3, 4) = 200;
  const std::string rgbPath = folder.file("rgb.tif");
  ASSERT_TRUE(imageio::saveImage(rgb, rgbPath));

  // These matrices start empty and take their size from the file, whereas the single one below
  // already has the right size. The values arrive unscaled: 200 stays 200.0 and the 16-bit 7 stays
  // 7.0.
  std::vector<FloatMatrix> three(3);
  loadImageToFMatrices(rgbPath, three);
  EXPECT_EQ(three[2].rows(), 4);
  EXPECT_EQ(three[2](3, 4), 200.0f);
  std::vector<FloatMatrix> one(1, FloatMatrix(4, 5));
  loadImageToFMatrices(greyPath, one);
  EXPECT_EQ(one[0](2, 2), 7.0f);

  struct Case {
    std::string path;
    std::size_t matrices;
    std::string message;
  };
  // The number of matrices passed in is the number of layers expected. Four are refused as a count
  // before the file's three layers are mentioned, and two are refused instead of dropping the
  // third layer. Sixteen-bit data is accepted for one matrix above but not for three.
  const Case cases[] = {
      {rgbPath, 0, "loadImageToFMatrices: received empty matrix vector"},
      {rgbPath, 4, "Image " + rgbPath + " has an unexpected number of layers (4)"},
      {folder.file("missing.tif"), 3, "Failed to load image " + folder.file("missing.tif")},
      {widePath, 3,
       "Modified RGB image " + widePath +
           " has an unexpected format : (layers: 3, expected: 3, type: 1, expected: 0)"},
      {rgbPath, 2,
       "Modified RGB image " + rgbPath +
           " has an unexpected format : (layers: 3, expected: 2, type: 0, expected: 0)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<FloatMatrix> matrices(c.matrices);
    EXPECT_EQ(quarn::testing::messageOf([&] { loadImageToFMatrices(c.path, matrices); }),
              c.message);
  }
}

// The geotransform and size that gdalinfo reads from a written tile.
nlohmann::json gdalInfo(const std::string& path) {
  const quarn::testing::ProgramResult result =
      quarn::testing::runProgram({"gdalinfo", "-json", path}, true);
  EXPECT_TRUE(result.succeeded()) << path;
  // On failure a null value is returned after the failed expectation, so a caller can test it with
  // contains() before reading fields.
  return result.succeeded() ? nlohmann::json::parse(result.output) : nlohmann::json();
}

// Results for two ranks with a different value in each: the maps hold 0 and 1, the images 50 and
// 51. The three occlusion levels halve the size each time, so 16 x 24 is followed by 8 x 12 and 4
// x 6.
vulkan::TileResults rankedResults(int rows, int cols) {
  vulkan::TileResults results;
  for (int i = 0; i < 2; ++i) {
    results.nearestMaps.push_back(vulkan::MappingArray::Constant(rows, cols, i));
    results.blendWeights.push_back(vulkan::BlendWeightArray::Constant(rows, cols, 1000));
    auto nearest = std::make_unique<image::Image<std::uint8_t>>();
    nearest->allocate(3, rows, cols, true, std::uint8_t(50 + i));
    results.nearestImages.push_back(std::move(nearest));
  }
  for (int level = 0; level < 3; ++level)
    results.occlusionLevels.push_back(
        vulkan::OcclusionLevel::Constant(rows >> level, cols >> level, 2.0f));
  auto composite = std::make_unique<image::Image<std::uint8_t>>();
  composite->allocate(4, rows, cols, true, std::uint8_t(9));
  results.compositeImage = std::move(composite);
  return results;
}

TEST(GpuTileOutput, perTileFilesCarryTheirGeoreferenceAndNames) {
  testing::registerGdalDrivers();
  const velmora::sys::testing::TemporaryFolder folder;
  OGRSpatialReference utm;
  utm.importFromEPSG(32632);
  char* text = nullptr;
  utm.exportToWkt(&text);
  // exportToWkt allocates the text and the caller has to release it with CPLFree, so it is copied
  // into a string first.
  const std::string wkt = text;
  CPLFree(text);
  Eigen::Matrix3d pxToUnits;
  pxToUnits << 0.25, 0, 512000, 0, -0.25, 5623000, 0, 0, 1;
  VrtFilepaths files;
  vulkan::TileResults results = rankedResults(16, 24);
  // a tile narrower than its frame: its top level has no pixel left
  results.occlusionLevels.emplace_back(0, 0);
  // The numbers 3 and 5 end up at the end of each file name, after the rank or level.
  saveTiles(folder.path(), results, 3, 5, pxToUnits, wkt, files, true);

  const std::string nearest = folder.file("gpu_nearest_0_3_5.tif");
  ASSERT_EQ(files.nearest.size(), 2u);
  EXPECT_EQ(files.nearest[0], std::vector<std::string>{nearest});
  EXPECT_EQ(files.mapping[1], std::vector<std::string>{folder.file("gpu_mapping_1_3_5.tif")});
  EXPECT_EQ(files.weights[1], std::vector<std::string>{folder.file("gpu_weights_1_3_5.tif")});
  // The empty fourth level still gets its entry, so an index into `occlusion` remains the level
  // number, but no path is listed and no file is written.
  ASSERT_EQ(files.occlusion.size(), 4u);
  EXPECT_TRUE(files.occlusion[3].empty());
  EXPECT_FALSE(std::filesystem::exists(folder.file("gpu_occlusion_3_3_5.tif")));
  EXPECT_TRUE(files.accumulatedWeights.empty());

  const nlohmann::json info = gdalInfo(nearest);
  ASSERT_TRUE(info.contains("geoTransform"));
  // GDAL orders the geotransform as x origin, pixel width, row rotation, y origin, column
  // rotation, pixel height, so the origins come before the scales, unlike in the matrix rows. The
  // size is width before height.
  EXPECT_EQ(info["geoTransform"], nlohmann::json::parse("[512000, 0.25, 0, 5623000, 0, -0.25]"));
  EXPECT_EQ(info["size"], nlohmann::json::parse("[24, 16]"));
  EXPECT_NE(info["coordinateSystem"]["wkt"].get<std::string>().find("32632"), std::string::npos);
  EXPECT_EQ(gdalInfo(files.mapping[0][0])["bands"][0]["type"], "Int32");
  EXPECT_EQ(gdalInfo(files.weights[0][0])["bands"][0]["type"], "UInt16");
  const nlohmann::json level2 = gdalInfo(folder.file("gpu_occlusion_2_3_5.tif"));
  // Level 2 covers the same ground with a quarter of the pixels per side: 0.25 * 4 = 1.0, and 24 x
  // 16 becomes 6 x 4.
  EXPECT_EQ(level2["geoTransform"][1], 1.0);  // four times the tile's pixel size
  EXPECT_EQ(level2["size"], nlohmann::json::parse("[6, 4]"));
  EXPECT_EQ(gdalInfo(folder.file("gpu_composite_0_3_5.tif"))["size"],
            nlohmann::json::parse("[24, 16]"));
}

TEST(GpuTileOutput, aTileWithoutCamerasWritesNothing) {
  const velmora::sys::testing::TemporaryFolder folder;
  vulkan::TileResults results = rankedResults(8, 8);
  // Only the map of rank 0 is emptied; rank 1 still names camera 1. The first rank alone therefore
  // decides that the tile has no cameras, and both the path lists and the folder stay empty.
  results.nearestMaps[0].setConstant(-1);
  VrtFilepaths files;
  saveTiles(folder.path(), results, 1, 1, Eigen::Matrix3d::Identity(), "", files, true);
  EXPECT_TRUE(files.nearest.empty() && files.mapping.empty() && files.occlusion.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The GPU applies six balance coefficients per model and no exposure factor.
TEST(GpuBalanceMatrices, refuseModelsTheGpuCannotApply) {
  colorbalance::BalanceFunctor six;
  six.parameterCount = 6;
  // Six different values, 1 to 6, so that a changed order of coefficients would be noticed.
  six.coefficients = Eigen::VectorXd::LinSpaced(6, 1, 6);
  six.modelIndex = {0};
  six.exposureFactors = {1.0};
  EXPECT_EQ(gpuBalanceMatrices(1, {six})[0].col(0), six.coefficients);

  colorbalance::BalanceFunctor three = six;
  // The coefficient vector still has six entries; the declared parameter count alone causes the
  // refusal.
  three.parameterCount = 3;
  EXPECT_THROW(gpuBalanceMatrices(1, {three}), InvalidInputError);
  colorbalance::BalanceFunctor exposed = six;
  // A factor of 1.0 changes nothing and passes above, while 1.25 would be lost on the GPU, so it
  // is refused rather than ignored.
  exposed.exposureFactors = {1.25};
  EXPECT_THROW(gpuBalanceMatrices(1, {exposed}), InvalidInputError);
}

}  // namespace
}  // namespace quarn::stitching
