/*
 * Tests how mosaic pixels get their values from the captures that the mapping names: kernel
 * averages around the projected points, limited by footprints, weights and the edges of each band
 * image. Captures are small ramps that are never 0, so a 0 in the output means a pixel that was
 * not sampled. A capture made with images hands them over at its first load and after that is read
 * from its files, which most tests do not create; so each run needs new captures or a cache that
 * kept them. The fixture runs load, mapping and sampling in that order on one tile, and one test
 * goes on to blending.
 */
#include "Meridane/stitching/src/tileSampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/src/tileBlending.h"
#include "Meridane/stitching/src/tileMapping.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = stitching::testing;
using quarn::image::Image;
using quarn::image::ImageBase;
using stitching::Tiler;
using Tile = stitching::TileData<unsigned char, stitching::DsmGroundModel>;

// Captures of 80 x 60 pixels of 0.4 m from 40 m; the mosaic has 0.2 m pixels.
constexpr long kImageRows = 60;
constexpr long kImageCols = 80;
constexpr double kFocal = 100.0;
// The height of 40 m over the focal length of 100 pixels. A capture so covers 32 x 24 m, more than
// the tile of 12.8 m.
constexpr double kImageGsd = 0.4;
constexpr double kGsd = 0.2;

// One layer of 10 + column + 2 row: never 0, and linear, so a radial kernel averages it to about
// its value at the kernel's centre (the grid's asymmetry about the centre adds a few hundredths).
template <typename T = unsigned char>
std::unique_ptr<ImageBase> rampImage(long rows = kImageRows, long cols = kImageCols) {
  auto image = std::make_unique<Image<T>>();
  image->allocate(1, rows, cols, true, T(0));
  // The largest value at the default size is 10 + 79 + 2 * 59 = 207, which fits 8 bits. A ramp
  // beyond 255 would wrap around in unsigned char and no longer be linear.
  for (long r = 0; r < rows; ++r)
    for (long c = 0; c < cols; ++c) image->layers[0].data(r, c) = static_cast<T>(10 + c + 2 * r);
  return image;
}
// Pixel centres lie at half positions: (3.5, 2.5) is the centre of column 3, row 2, and gives 10 +
// 3 + 4 = 17.
double rampAt(const Eigen::Vector2d& position) {
  return 10.0 + (position.x() - 0.5) + 2.0 * (position.y() - 0.5);
}

std::vector<std::unique_ptr<ImageBase>> rampImages(std::size_t count) {
  std::vector<std::unique_ptr<ImageBase>> images;
  for (std::size_t i = 0; i < count; ++i) images.push_back(rampImage());
  return images;
}

// The tests' capture: kImageRows x kImageCols pixels at the focal length kFocal.
testing::CameraSetup ownCamera() {
  testing::CameraSetup setup;
  setup.focal = kFocal;
  setup.rows = kImageRows;
  setup.cols = kImageCols;
  return setup;
}

// A rig of five band cameras with strong barrel distortion, each turned and shifted a little
// from the others, so that their images end at different ground points.
testing::CameraSetup fiveBandRig(const Eigen::Vector3d& position) {
  testing::CameraSetup setup = ownCamera();
  setup.position = position;
  setup.bands.clear();
  for (int band = 0; band < 5; ++band) {
    quarn::geocamera::RigGeometry geometry =
        testing::pinholeGeometry(kFocal, kImageRows, kImageCols);
    geometry.lensParameters.radial << 1.0, 0.0, -0.35, 0.0, 0.12, 0.0, 0.0;
    // Band 0 is neither turned nor shifted sideways. Band 4 is turned by 0.12 rad, which moves its
    // image by about 4.8 m on the ground from 40 m.
    geometry.rigRelativeRotation =
        Eigen::AngleAxisd(0.03 * band, Eigen::Vector3d(1, 2, 0).normalized()).toRotationMatrix();
    geometry.rigRelativeTranslation = Eigen::Vector3d(0.3 * band, -0.2 * band, 0.01);
    setup.geometries.push_back(geometry);
    setup.bands.push_back(testing::band(quarn::image::BandType::CUSTOM));
  }
  return setup;
}

// A level ground at 0 under a mosaic of 0.2 m pixels in tiles of 64; tile 6 of the mosaic of
// 200 x 200 pixels covers 12.8 m around the origin.
struct Ground {
  // Row offset 64 and column offset 128. The mosaic has 4 tiles per row, the last one clipped, so
  // this one in row 1, column 2 has id 1 * 4 + 2 = 6.
  Tiler::TileInfo tile{64, 128, 64, 64};
  Eigen::Matrix3d pxToUnits;
  stitching::DsmGroundModelInputData input;

  Ground() {
    // The shifts put the tile's first pixel, column 128 and row 64, at (-6.4, 6.4), so the tile
    // reaches 6.4 m to each side of the origin. They depend on the offsets above and have to
    // change with them.
    pxToUnits << kGsd, 0, -6.4 - kGsd * 128, 0, -kGsd, 6.4 + kGsd * 64, 0, 0, 1;
    input.dsmTileFunction = [](const Tiler::TileInfo& window, stitching::ElevationTile& heights) {
      heights.setConstant(window.height, window.width, 0.0f);
      return true;
    };
  }
  std::unique_ptr<stitching::DsmGroundModel> model(const stitching::CameraMap& cameras) const {
    return std::make_unique<stitching::DsmGroundModel>(input, cameras, pxToUnits, tile);
  }
};

std::map<unsigned long, std::vector<double>> gsdsOf(const stitching::CameraMap& cameras) {
  std::map<unsigned long, std::vector<double>> gsds;
  // One value per band geometry of the capture; all are equal, as all bands share the focal
  // length.
  for (const auto& [id, camera] : cameras)
    gsds[id] = std::vector<double>(camera->numGeometries(), kImageGsd);
  return gsds;
}

std::vector<Image<unsigned char>> allocated(std::size_t count, const Tiler::TileInfo& tile,
                                            std::size_t layers) {
  std::vector<Image<unsigned char>> images(count);
  // Filled with 0, which the tests read as not sampled because the ramps start at 10.
  for (auto& image : images) image.allocate(layers, tile.height, tile.width, true, 0);
  return images;
}

// The whole tile, in mosaic pixels.
stitching::ImageProjectionData footprintOf(const Tiler::TileInfo& tile) {
  stitching::ImageProjectionData data;
  // Two opposite corners are enough, since adding a pixel widens the footprint's smallest and
  // greatest row and column.
  data.add(tile.rowOffset, tile.colOffset, 1.0);
  data.add(tile.rowOffset + tile.height - 1, tile.colOffset + tile.width - 1, 1.0);
  return data;
}

TEST(TileSampling, kernelRadiusFollowsTheGsdRatioWithinOneAndHalfTheHeight) {
  struct Case {
    double gsd, imageGsd;
    long rows;
    float radius;
  };
  // The radius is the ratio of the pixel sizes, 1.2 / 0.4 = 3, raised to 1 where the mosaic is
  // finer (0.1 / 0.4) and cut to half the image height. Half of 11 rows counts as 5, not 5.5.
  const std::vector<Case> cases = {{0.4, 0.4, 600, 1.0f},  {1.2, 0.4, 600, 3.0f},
                                   {100.0, 1.0, 10, 5.0f}, {100.0, 1.0, 11, 5.0f},
                                   {0.1, 0.4, 600, 1.0f},  {0.5, 0.2, 600, 2.5f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(stitching::samplingKernelRadius(c.gsd, c.imageGsd, c.rows), c.radius)
        << c.gsd << " " << c.imageGsd << " " << c.rows;
}

TEST(TileSampling, kernelAveragesFillTheLayersOfEachBandImageInTurn) {
  // a linear ramp averages to about its value at the centre wherever the kernel is not clipped;
  // half a pixel off would be 0.5 to 1.5 off
  const auto ramp = rampImage<float>(40, 50);
  // At least 12 pixels inside the largest kernel's reach on every side, so no radius below is
  // clipped by the image edge.
  const Eigen::Vector2d position(20.3, 17.8);
  quarn::colorbalance::KernelScratch buffer;
  for (float radius : {1.0f, 2.5f, 5.0f}) {
    // The target is image 1, row 2, column 3. Image 0 is left without layers, so a write to the
    // wrong image would not go unnoticed.
    std::vector<Image<float>> out(2);
    out[1].allocate(1, 3, 4, true, 0.0f);
    quarn::colorbalance::sampleKernelAverages<float>({&quarn::image::imageCast<float>(*ramp)},
                                                     {position}, {radius}, buffer, {out, 1, 2, 3});
    EXPECT_NEAR(out[1].layers[0].data(2, 3), rampAt(position), 0.05) << radius;
  }

  // band images of one and three layers give mosaic layers 0 and 1 to 3
  Image<float> one;
  one.allocate(1, 6, 6, true, 7.0f);
  Image<float> three;
  three.allocate(3, 6, 6, true, 0.0f);
  for (int layer = 0; layer < 3; ++layer) three.layers[layer].data.setConstant(20.0f + layer);
  std::vector<Image<float>> out(1);
  out[0].allocate(4, 2, 2, true, 0.0f);
  // Positions and radii go by band image, not by layer: the three layers of the second one share
  // its centre and radius. That centre lies near a corner of the 6 x 6 pixels, where the kernel is
  // clipped; a constant layer must still average to its constant, so the weights are normalised
  // over the pixels that are left.
  quarn::colorbalance::sampleKernelAverages<float>({&one, &three}, {{3.0, 3.0}, {0.2, 5.9}},
                                                   {2.0f, 1.0f}, buffer, {out, 0, 1, 0});
  EXPECT_NEAR(out[0].layers[0].data(1, 0), 7.0f, 1e-5);
  for (int layer = 0; layer < 3; ++layer)
    EXPECT_NEAR(out[0].layers[layer + 1].data(1, 0), 20.0f + layer, 1e-4);
  EXPECT_EQ(out[0].layers[1].data(0, 0), 0.0f);  // other pixels stay
}

TEST(TileSampling, capturesAreSampledWithinTheirFootprintOnly) {
  // footprint corners relative to the tile's first pixel, and the tile columns and rows sampled
  struct Case {
    const char* name;
    // Both corners are inclusive, while the ends on the next line are exclusive: columns 3 to 9 of
    // the last case are sampled as 3 up to 10.
    long minCol, minRow, maxCol, maxRow;
    long firstCol, endCol, firstRow, endRow;
  };
  const std::vector<Case> cases = {
      {"the whole tile", -5, -5, 70, 70, 0, 64, 0, 64},
      {"ends on the first column", -5, 0, 0, 63, 0, 1, 0, 64},
      {"starts beyond the last column", 64, 0, 80, 63, 0, 0, 0, 0},
      {"ends above the first row", 0, -9, 63, -1, 0, 0, 0, 0},
      {"a window", 3, 40, 9, 41, 3, 10, 40, 42},
  };
  const Ground ground;
  quarn::geocamera::RigManager rigManager{quarn::cameradb::CameraXmlStrings{}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tells whether the footprint meets the tile at all, which also holds for the rows in these
    // cases.
    const bool sampled = c.endCol > c.firstCol;
    const testing::CameraSetup setup = ownCamera();
    stitching::CameraMap cameras;
    // a capture outside the tile has no images: loading it would throw
    cameras[0] = testing::makeCamera(setup, "image", sampled ? rampImages(1) : rampImages(0));
    const auto model = ground.model(cameras);
    stitching::ImageProjectionDataMap projection;
    // Footprints are kept in mosaic pixels, so the tile's offsets are added to the relative
    // corners.
    projection[0].add(ground.tile.rowOffset + c.minRow, ground.tile.colOffset + c.minCol, 1.0);
    projection[0].add(ground.tile.rowOffset + c.maxRow, ground.tile.colOffset + c.maxCol, 1.0);
    stitching::MappingData mapping;
    // The first rank names capture 0 at every pixel, also outside the footprint, so the footprint
    // alone can keep a pixel from being sampled. The second rank names no capture and must stay 0
    // everywhere.
    mapping.layers.assign(2, std::vector<std::int32_t>(64 * 64, 0));
    mapping.layers[1].assign(64 * 64, -1);
    auto images = allocated(2, ground.tile, 1);
    ASSERT_TRUE(stitching::fillComposedImage(
        ground.tile, rigManager, projection, cameras, gsdsOf(cameras), kGsd, mapping, *model,
        [](float) { return true; }, 1, images, nullptr));
    for (long r = 0; r < 64; ++r)
      for (long c2 = 0; c2 < 64; ++c2) {
        const bool inside = r >= c.firstRow && r < c.endRow && c2 >= c.firstCol && c2 < c.endCol;
        EXPECT_EQ(images[0].layers[0].data(r, c2) != 0, inside) << r << " " << c2;
        EXPECT_EQ(images[1].layers[0].data(r, c2), 0) << r << " " << c2;
      }
  }
}

TEST(TileSampling, withWeightsASlotIsSampledOnlyWhereItWeighs) {
  const testing::CameraSetup setup = ownCamera();
  const Ground ground;
  const stitching::ImageProjectionDataMap projection{{0, footprintOf(ground.tile)}};
  stitching::MappingData mapping;
  // Both ranks name the same capture at every pixel, so that only the weights can make the two
  // differ.
  mapping.layers.assign(2, std::vector<std::int32_t>(64 * 64, 0));
  std::vector<stitching::WeightMap> weights(2, stitching::WeightMap::Constant(64, 64, 0));
  for (long r = 0; r < 64; ++r)
    for (long c = 0; c < 64; ++c) {
      // The patterns give pixels where both slots weigh (40000 + 25535 = 65535), where one does
      // and where none does: row 0, column 0 has no weight at all, row 0, column 1 only the first,
      // row 21, column 0 only the second.
      weights[0](r, c) = (r + c) % 3 == 0 ? 0 : 40000;
      weights[1](r, c) = r < 20 ? 0 : 25535;
    }
  quarn::geocamera::RigManager rigManager{quarn::cameradb::CameraXmlStrings{}};
  const auto sample = [&](const std::vector<stitching::WeightMap>* read) {
    // loading takes the held images over: a capture of its own per run
    stitching::CameraMap cameras;
    cameras[0] = testing::makeCamera(setup, "image", rampImages(1));
    const auto model = ground.model(cameras);
    auto images = allocated(2, ground.tile, 1);
    // A capacity of 0 keeps no capture after its use.
    stitching::CaptureImageCache none(0);
    EXPECT_TRUE(stitching::fillComposedImage(
        ground.tile, rigManager, projection, cameras, gsdsOf(cameras), kGsd, mapping, *model,
        [](float) { return true; }, 2, images, nullptr, none, nullptr, nullptr, read));
    return images;
  };
  const auto every = sample(nullptr);
  const auto weighed = sample(&weights);
  for (std::size_t k = 0; k < 2; ++k)
    for (long r = 0; r < 64; ++r)
      for (long c = 0; c < 64; ++c) {
        // A slot without weight stays at the 0 it was allocated with; any other must equal the run
        // without weights exactly, so weights choose what is sampled but do not scale it.
        const unsigned char expected = weights[k](r, c) == 0 ? 0 : every[k].layers[0].data(r, c);
        EXPECT_NE(every[k].layers[0].data(r, c), 0) << k << " " << r << " " << c;
        EXPECT_EQ(weighed[k].layers[0].data(r, c), expected) << k << " " << r << " " << c;
      }
}

TEST(TileSampling, aPixelSampledAmongOthersGetsWhatItGetsAlone) {
  // The capture at rank 0 on most pixels and at rank 1 on every third column, so that pixels
  // of one rank, of two and none follow each other.
  const auto names = [](std::size_t rank, long r, long c) {
    // Row 0 shows the mix: column 0 has only rank 1, column 1 only rank 0, column 3 both and
    // column 5 neither.
    return rank == 0 ? (7 * r + c) % 5 != 0 : c % 3 == 0;
  };
  const testing::CameraSetup setup = ownCamera();
  const Ground ground;
  const stitching::ImageProjectionDataMap projection{{0, footprintOf(ground.tile)}};
  quarn::geocamera::RigManager rigManager{quarn::cameradb::CameraXmlStrings{}};
  // the tile's samples where the mapping names the capture at the pixels `only` admits
  const auto sample = [&](const std::function<bool(long, long)>& only) {
    stitching::MappingData mapping;
    mapping.layers.assign(2, std::vector<std::int32_t>(64 * 64, -1));
    for (std::size_t k = 0; k < 2; ++k)
      for (long r = 0; r < 64; ++r)
        for (long c = 0; c < 64; ++c)
          if (names(k, r, c) && only(r, c)) mapping.layers[k][r * 64 + c] = 0;
    // loading takes the held images over: a capture of its own per run
    stitching::CameraMap cameras;
    cameras[0] = testing::makeCamera(setup, "image", rampImages(1));
    const auto model = ground.model(cameras);
    auto images = allocated(2, ground.tile, 1);
    EXPECT_TRUE(stitching::fillComposedImage(
        ground.tile, rigManager, projection, cameras, gsdsOf(cameras), kGsd, mapping, *model,
        [](float) { return true; }, 1, images, nullptr));
    return images;
  };
  // The reference run, in which every named pixel is sampled along with its neighbours.
  const auto all = sample([](long, long) { return true; });
  for (const auto& [row, col] : std::vector<std::pair<long, long>>{
           {0, 0}, {0, 1}, {0, 3}, {5, 17}, {20, 30}, {33, 2}, {40, 63}, {63, 62}, {63, 63}}) {
    // Each run maps a single pixel. A result that depended on what was computed for the pixel
    // before, or for the other rank, would differ from the full run.
    const auto alone = sample([&](long r, long c) { return r == row && c == col; });
    for (std::size_t k = 0; k < 2; ++k) {
      const unsigned char value = all[k].layers[0].data(row, col);
      EXPECT_EQ(value, alone[k].layers[0].data(row, col)) << k << " " << row << " " << col;
      EXPECT_EQ(value != 0, names(k, row, col)) << k << " " << row << " " << col;
    }
  }
}

TEST(TileSampling, aPointOutsideOneBandImageIsSampledInNoBand) {
  testing::CameraSetup setup = ownCamera();
  setup.geometries = {testing::pinholeGeometry(kFocal, kImageRows, kImageCols),
                      testing::pinholeGeometry(kFocal, kImageRows, kImageCols)};
  // the second band camera looks 12 m aside and sees part of the tile only
  setup.geometries[1].rigRelativeRotation =
      Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitY()).toRotationMatrix();
  const Ground ground;
  stitching::CameraMap cameras;
  cameras[0] = testing::makeCamera(setup, "rig", rampImages(2));
  const auto model = ground.model(cameras);
  stitching::ImageProjectionDataMap projection{{0, footprintOf(ground.tile)}};
  stitching::MappingData mapping;
  // Names the capture at every pixel without asking whether its bands see it, so the sampling has
  // to leave out the rest by itself.
  mapping.layers.assign(1, std::vector<std::int32_t>(64 * 64, 0));
  auto images = allocated(1, ground.tile, 2);
  quarn::geocamera::RigManager rigManager{quarn::cameradb::CameraXmlStrings{}};
  ASSERT_TRUE(stitching::fillComposedImage(
      ground.tile, rigManager, projection, cameras, gsdsOf(cameras), kGsd, mapping, *model,
      [](float) { return true; }, 1, images, nullptr));
  long seen = 0;
  Eigen::Vector2d capture;
  std::vector<Eigen::Vector2d> bands;
  for (long r = 0; r < 64; ++r)
    for (long c = 0; c < 64; ++c) {
      // False as soon as one band image misses the point. The loop then expects both layers filled
      // or both 0, so a pixel never has a value in one band alone.
      const bool inside = stitching::computeImageProjectionData(*model, r, c, 0, capture, bands);
      seen += inside;
      for (int layer = 0; layer < 2; ++layer)
        EXPECT_EQ(images[0].layers[layer].data(r, c) != 0, inside) << r << " " << c;
    }
  // The turned band still sees about atan(0.4) - 0.3 = 0.08 rad to the far side of the vertical,
  // some 3.2 m of the 6.4 m there, so about three quarters of the tile is seen. The two bounds
  // make sure that seen and unseen pixels both occur.
  EXPECT_GT(seen, 64 * 8);
  EXPECT_LT(seen, 64 * 56);
}

TEST(TileSampling, loadingTakesOverHeldImagesThenReadsTheFiles) {
  quarn::geocamera::RigManager rigManager{quarn::cameradb::CameraXmlStrings{}};
  const velmora::sys::testing::TemporaryFolder folder;
  testing::CameraSetup setup;
  setup.rows = kImageRows;
  setup.cols = kImageCols;
  setup.geometries = {testing::pinholeGeometry(kFocal, kImageRows, kImageCols),
                      testing::pinholeGeometry(kFocal, kImageRows, kImageCols)};
  auto camera = testing::makeCamera(setup, folder.file("capture"), rampImages(2));
  // This call empties the camera of its two held images, so every later call has to go to the
  // files.
  EXPECT_EQ(stitching::loadCorrectedCapture(rigManager, *camera, nullptr).size(), 2u);
  // held no more, and its files do not exist yet
  EXPECT_EQ(quarn::testing::messageOf<stitching::InvalidInputError>(
                [&] { stitching::loadCorrectedCapture(rigManager, *camera, nullptr); }),
            "Failed to read image from file(s) " + folder.file("capture_0.tif") + ", " +
                folder.file("capture_1.tif"));
  // One of the two files is not enough: a capture is loaded with all its bands or the load throws.
  ASSERT_TRUE(quarn::imageio::saveImage(*rampImage(), folder.file("capture_0.tif")));
  EXPECT_THROW(stitching::loadCorrectedCapture(rigManager, *camera, nullptr),
               stitching::InvalidInputError);
  ASSERT_TRUE(quarn::imageio::saveImage(*rampImage(), folder.file("capture_1.tif")));
  const auto images = stitching::loadCorrectedCapture(rigManager, *camera, nullptr);
  ASSERT_EQ(images.size(), 2u);
  // Row 3, column 4 of the ramp: 10 + 4 + 2 * 3 = 20.
  EXPECT_EQ(quarn::image::imageCast<unsigned char>(*images[1]).layers[0].data(3, 4), 20);
}

TEST(TileSampling, correctedCapturesAreFloatAndAFailedCorrectionDisablesTheCapture) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  using quarn::log::LogLevel;
  const quarn::coordinates::ProjectedCoordinates utm{testing::kMicaSenseProjection};
  stitching::CameraMap cameras = testing::micaSenseCameras(utm);
  const stitching::RadiometryWrapper wrapper(cameras, testing::micaSenseNormalizations(),
                                             {true, stitching::WeatherCondition::OVERCAST},
                                             testing::micaSenseRadiometryInfo(), utm);
  quarn::geocamera::RigManager rigManager{quarn::cameradb::CameraXmlStrings{}};

  // the flight capture, read from its files and corrected to reflectance
  const auto corrected = stitching::loadCorrectedCapture(rigManager, *cameras.at(1), &wrapper);
  ASSERT_EQ(corrected.size(), 5u);
  for (const auto& image : corrected) {
    // The cast fails unless the corrected image holds floats, though the files were read through
    // the same loader.
    const auto& reflectance = quarn::image::imageCast<float>(*image).layers.at(0).data;
    EXPECT_EQ(reflectance.rows(), 960);
    EXPECT_GT(reflectance.mean(), 0.0f);
    EXPECT_LT(reflectance.mean(), 1.2f);
  }
  EXPECT_TRUE(cameras.at(1)->enabled());

  // a capture of rig 0 whose files the wrapper does not know
  testing::CameraSetup setup;
  setup.geometries.assign(5, testing::pinholeGeometry(kFocal, 4, 4));
  auto unknown = testing::makeCamera(setup, "/nowhere/unknown", rampImages(5));
  // Has to exist before the load, so that it catches the warning counted below.
  const quarn::testing::LogCapture log(LogLevel::WARNING);
  // A failed correction does not throw, unlike files that cannot be read. The load returns no
  // images and disables the capture, so the caller has to expect an empty result.
  EXPECT_TRUE(stitching::loadCorrectedCapture(rigManager, *unknown, &wrapper).empty());
  EXPECT_FALSE(unknown->enabled());
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Capture could not be corrected for rig with ID 0. "
                      "Error: Radiometric correction failed"),
            1u);
}

// With a folder for them, every capture the sampling corrects is saved there, band by band, and
// with a maximum value its grey preview beside it.
TEST(TileSampling, correctedCapturesAreSavedWhereTheRunAsks) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const quarn::coordinates::ProjectedCoordinates utm{testing::kMicaSenseProjection};
  stitching::CameraMap cameras = testing::micaSenseCameras(utm);
  const stitching::RadiometryWrapper wrapper(cameras, testing::micaSenseNormalizations(),
                                             {true, stitching::WeatherCondition::OVERCAST},
                                             testing::micaSenseRadiometryInfo(), utm);
  quarn::geocamera::RigManager rigManager{quarn::cameradb::CameraXmlStrings{}};
  const velmora::sys::testing::TemporaryFolder folder;
  const stitching::RadiometryDebugParameters debug{folder.path(), 0.5f};
  const Ground ground;
  const auto model = ground.model(cameras);
  // Footprint and mapping both name capture 1, so the step loads and corrects it. What lands in
  // the sampled pixels is not looked at here.
  stitching::ImageProjectionDataMap projection{{1, footprintOf(ground.tile)}};
  stitching::MappingData mapping;
  mapping.layers.assign(1, std::vector<std::int32_t>(64 * 64, 1));
  std::vector<Image<float>> images(1);
  // Float samples in five layers, to match the corrected captures and their five bands.
  images[0].allocate(5, ground.tile.height, ground.tile.width, true, 0.0f);
  ASSERT_TRUE(stitching::fillComposedImage(
      ground.tile, rigManager, projection, cameras, gsdsOf(cameras), kGsd, mapping, *model,
      [](float) { return true; }, 1, images, &wrapper, &debug));

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // Five bands with one corrected image and one grey preview each, and nothing else in the folder.
  ASSERT_EQ(names.size(), 10u);
  const std::string id = cameras.at(1)->uuid();
  for (int band = 1; band <= 5; ++band) {
    const std::string stem = "IMG_0001_" + std::to_string(band);
    SCOPED_TRACE(stem);
    const std::string corrected =
        folder.file(stitching::correctedImageName(id, stem + ".tif", false));
    // The last argument picks the name of the preview; the other parts are the same for both
    // files.
    const std::string grey = folder.file(stitching::correctedImageName(id, stem + ".tif", true));
    ASSERT_TRUE(std::filesystem::exists(corrected));
    ASSERT_TRUE(std::filesystem::exists(grey));
    // The corrected image keeps its float values, while the preview is brought to 8 bits.
    EXPECT_EQ(quarn::imageio::loadImage(corrected)->storageType(),
              quarn::image::StorageType::FLOAT32);
    EXPECT_EQ(quarn::imageio::loadImage(grey)->storageType(), quarn::image::StorageType::UINT8);
  }
}

// Load, map, sample and blend steps over one tile of five distorted five-band rigs whose
// image edges cross the tile.
class TileSteps : public ::testing::Test {
 protected:
  // What one pass of sample leaves: the tile after the sampling step, that step's own answer, and
  // how often the progress callback was called.
  struct Run {
    Tile tile;
    bool sampled = false;
    int progressReports = 0;
  };

  // Each call makes new captures, which a test needs for every run without a cache, because a run
  // takes the held images away and the named files do not exist. Without images the rigs still
  // have their geometry, but loading one throws.
  stitching::CameraMap rigs(bool withImages) const {
    stitching::CameraMap cameras;
    // The outer rigs stand 12 m and 9 m off the centre. With images of 32 x 24 m the eastern ones
    // begin near x = -4 and the northern ones near y = -3, before distortion and turns, so their
    // edges lie within the tile's 6.4 m to each side.
    const std::vector<Eigen::Vector3d> positions = {
        {0, 0, 40}, {12, 9, 40}, {-12, 9, 40}, {12, -9, 40}, {-12, -9, 40}};
    unsigned long id = 0;
    for (const Eigen::Vector3d& position : positions) {
      cameras[id] = testing::makeCamera(fiveBandRig(position), "rig" + std::to_string(id),
                                        rampImages(withImages ? 5 : 0));
      ++id;
    }
    return cameras;
  }

  // The steps' records up to the sampled tile; `stopAt` is the report that answers false. The
  // sampling balances with `balance` when given.
  Run sample(const stitching::CameraMap& cameras, unsigned long threads, int stopAt = -1,
             const std::vector<quarn::colorbalance::BalanceFunctor>& balance = {}) {
    Run run;
    // Reports are counted from 0 and the one numbered stopAt answers false; -1 is never reached.
    // One tile with four steps makes each advance worth a quarter.
    progress = std::make_unique<stitching::ThreadSafeProgressHelper>(
        [&run, stopAt](float) { return run.progressReports++ != stopAt; }, 1, 4);
    // Tiler, progress and context are members because tests go on using them after this function
    // returns. The context is built last, from the other two.
    tiler = std::make_unique<Tiler>(200, 200, 64, 64, "EPSG:32615", ground.pxToUnits);
    context = std::make_unique<stitching::TileContext>(
        stitching::TileContext{cameras, *tiler, ground.pxToUnits, progress.get()});
    settings.gsd = kGsd;
    settings.threads = threads;
    settings.blender.blenderType = stitching::BlenderType::NADIRS;
    // Three inputs give each pixel three ranks, so the tests find three sampled images.
    settings.blender.numImages = 3;

    stitching::LoadTileTask<stitching::DsmGroundModel> load(*context, ground.input);
    Tile loaded;
    load(tiler->getTileId(ground.tile.rowOffset, ground.tile.colOffset), loaded);
    // A tile without elevations is not mapped and goes to the sampling step with no blender,
    // composite or mapping.
    if (loaded.groundModel->dsm().size() > 0) map(cameras, loaded);
    stitching::SampleTileTask sampleStep(settings, *context, rigManager,
                                         fiveBandRig(Eigen::Vector3d::Zero()).bands, nullptr,
                                         balance);
    // The loaded tile is moved in, and its records move on into run.tile.
    run.sampled = sampleStep(std::move(loaded), run.tile);
    return run;
  }

  // What the mapping step hands on.
  void map(const stitching::CameraMap& cameras, Tile& loaded) const {
    // Does by hand what the sampling step relies on: it needs the mapping, the footprints, the
    // image pixel sizes and the allocated composite.
    loaded.blender = stitching::makeBlender<unsigned char>(settings.blender, 64, 64, 1, kGsd);
    loaded.composite.allocate(5, 64, 64, true, 0);
    std::vector<stitching::CameraCenter> centers;
    for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
    const stitching::TwoDTreeCameraFinder finder(centers);
    stitching::ThreadSafeProjectionDataCache cache;
    // A callback of its own keeps the mapping out of the counted reports. The false turns filling
    // off, so a slot without a visible camera stays at -1.
    stitching::createMapping(
        loaded.tileInfo, cameras, *loaded.groundModel, finder, cache, [](float) { return true; }, 1,
        false, *loaded.blender, loaded.mapping);
    // Read only after createMapping has returned, when all footprints are in the cache.
    loaded.projectionData = cache.get();
    loaded.imageGsds = gsdsOf(cameras);
  }

  Ground ground;
  std::unique_ptr<stitching::ThreadSafeProgressHelper> progress;
  std::unique_ptr<Tiler> tiler;
  std::unique_ptr<stitching::TileContext> context;
  // Kept from one run to the next. A test sets what sample leaves alone, such as colorBalance,
  // before it calls sample.
  stitching::TileTaskSettings settings;
  quarn::geocamera::RigManager rigManager{quarn::cameradb::CameraXmlStrings{}};
};

TEST_F(TileSteps, everyMappedPixelIsSampledInEveryBandAndAlphaCoversNoBlack) {
  const stitching::CameraMap cameras = rigs(true);
  Run run = sample(cameras, 1);
  ASSERT_TRUE(run.sampled);
  const Tile& tile = run.tile;
  ASSERT_EQ(tile.sampledImages.size(), 3u);
  long edgePixels = 0;
  Eigen::Vector2d capture;
  std::vector<Eigen::Vector2d> bands;
  for (std::size_t rank = 0; rank < 3; ++rank) {
    const auto& image = tile.sampledImages[rank];
    ASSERT_EQ(image.numLayers(), 5u);
    EXPECT_EQ(image.layers[4].band.type, quarn::image::BandType::CUSTOM);
    for (long r = 0; r < 64; ++r)
      for (long c = 0; c < 64; ++c) {
        const std::int32_t id = tile.mapping.layers[rank][static_cast<std::size_t>(r * 64 + c)];
        // A slot without a camera must stay 0 in all bands.
        if (id < 0) {
          for (int layer = 0; layer < 5; ++layer) EXPECT_EQ(image.layers[layer].data(r, c), 0);
          continue;
        }
        // The mapping names a camera only where every band sees the point, even with the bands'
        // images ending at different places, so a named pixel always has all five positions.
        ASSERT_TRUE(stitching::computeImageProjectionData(
            *tile.groundModel, r, c, static_cast<unsigned long>(id), capture, bands));
        bool nearEdge = false;
        for (int layer = 0; layer < 5; ++layer) {
          const double value = image.layers[layer].data(r, c);
          // No sample may fall below the ramp's darkest value: at an edge the kernel must average
          // over image pixels alone and not mix in black from outside.
          ASSERT_GE(value, 10.0) << rank << " " << r << " " << c << " " << layer;
          const Eigen::Vector2d& p = bands[static_cast<std::size_t>(layer)];
          // Close to an edge the kernel may be clipped, which moves its average off the centre, so
          // only the lower bound is checked there. Elsewhere truncation takes between 0 and 1 off
          // the ramp; half of that is subtracted and 0.65 allows for the other half and a small
          // error of the kernel.
          if (p.x() < 2.0 || p.y() < 2.0 || p.x() > kImageCols - 2.0 || p.y() > kImageRows - 2.0)
            nearEdge = true;
          else  // the ramp at the band pixel, truncated
            EXPECT_NEAR(value, rampAt(p) - 0.5, 0.65) << rank << " " << r << " " << c;
        }
        edgePixels += nearEdge;
      }
  }
  EXPECT_GT(edgePixels, 64);  // image edges cross the tile

  // blended, every opaque pixel carries the captures' values
  std::vector<std::string> written;
  std::uint64_t counted = 0;
  // The writers record their calls, since the elevation has to be written before the orthomosaic.
  // The count of opaque pixels goes into a variable of the caller.
  stitching::BlendTileTask<unsigned char, stitching::DsmGroundModel> blend(
      settings, *context, {},
      {[&](const Tile&) { written.push_back("elevation"); },
       [&](Tile&) {
         written.push_back("orthomosaic");
         return quarn::stitching::CompositionStatus::COMPOSED;
       }},
      counted);
  Tile blended;
  // The sampled tile is moved from here, so the reference called tile must not be read below this
  // line.
  ASSERT_TRUE(blend(std::move(run.tile), blended));
  EXPECT_EQ(written, (std::vector<std::string>{"elevation", "orthomosaic"}));
  const auto& alpha = blended.composite.layers.back();
  ASSERT_EQ(alpha.band.type, quarn::image::BandType::ALPHA);
  long opaque = 0;
  for (long r = 0; r < 64; ++r)
    for (long c = 0; c < 64; ++c) {
      // Transparent pixels may hold anything; only opaque ones promise values in all bands.
      if (alpha.data(r, c) == 0) continue;
      ++opaque;
      // One below the darkest sample of 10, to leave room for rounding in the weighted mean. Black
      // mixed in from an empty slot would fall lower.
      for (int layer = 0; layer < 5; ++layer)
        EXPECT_GE(blended.composite.layers[layer].data(r, c), 9) << r << " " << c;
    }
  EXPECT_EQ(counted, static_cast<std::uint64_t>(opaque));
  EXPECT_GT(opaque, 64 * 60);
}

TEST_F(TileSteps, manyWorkersSampleAsOne) {
  const stitching::CameraMap one = rigs(true);
  // A second set of captures, because the first run takes the images of its own.
  const stitching::CameraMap many = rigs(true);
  const Run alone = sample(one, 1);
  const Run shared = sample(many, 8);
  ASSERT_EQ(alone.tile.sampledImages.size(), shared.tile.sampledImages.size());
  for (std::size_t rank = 0; rank < alone.tile.sampledImages.size(); ++rank)
    for (int layer = 0; layer < 5; ++layer)
      EXPECT_TRUE((alone.tile.sampledImages[rank].layers[layer].data ==
                   shared.tile.sampledImages[rank].layers[layer].data)
                      .all())
          << rank << " " << layer;
}

// The sampling balances each sample as it is taken: the very pixels of the separate balance
// that the blend step makes when it writes unbalanced debug tiles first.
TEST_F(TileSteps, balancingWhileSamplingGivesTheSeparateBalance) {
  // One functor per band, each with five sets of six coefficients. The first of each six is the
  // largest, from 1.0 to 1.24, and the others run from 0.05 to 0.25, so a mix-up of sets or terms
  // changes the result.
  std::vector<quarn::colorbalance::BalanceFunctor> functors(5);
  for (std::size_t band = 0; band < functors.size(); ++band) {
    quarn::colorbalance::BalanceFunctor& functor = functors[band];
    functor.parameterCount = 6;
    functor.coefficients.resize(6 * 5);
    for (Eigen::Index k = 0; k < functor.coefficients.size(); ++k)
      functor.coefficients[k] = k % 6 == 0 ? 1.0 + 0.01 * double(k) : 0.05 * double(k % 6);
    // One entry is -1 and points at none of the five sets, so the case without a model is compared
    // as well.
    functor.modelIndex = {0, -1, 2, 3, 4};
    functor.exposureFactors = {1.2, 0.9, 1.0, 1.4, 0.7 + 0.1 * double(band)};
  }
  for (const bool verticalCenter : {false, true}) {
    SCOPED_TRACE(verticalCenter);
    // Set before both runs, as the sampling step reads it from the settings, while the separate
    // balance gets it as an argument.
    settings.colorBalance.verticalCenter = verticalCenter;
    const stitching::CameraMap together = rigs(true);
    const Run balanced = sample(together, 4, -1, functors);
    const stitching::CameraMap apart = rigs(true);
    Run separate = sample(apart, 4);
    ASSERT_TRUE(balanced.sampled && separate.sampled);
    // Works in place on samples already truncated to 8 bits. The comparison is exact, so balancing
    // during the sampling has to arrive at the same values as balancing those stored samples.
    ASSERT_TRUE(stitching::applyColorBalance(
        separate.tile.sampledImages, apart, functors, separate.tile.mapping,
        *separate.tile.groundModel, [](float) { return true; }, verticalCenter, 3));
    for (std::size_t rank = 0; rank < separate.tile.sampledImages.size(); ++rank)
      for (int layer = 0; layer < 5; ++layer)
        EXPECT_TRUE((balanced.tile.sampledImages[rank].layers[layer].data ==
                     separate.tile.sampledImages[rank].layers[layer].data)
                        .all())
            << rank << " " << layer;
  }
}

TEST_F(TileSteps, capturesKeptForTheNextTileAreSampledAsLoadedOnes) {
  // the captures hold their images once and have no files: a second tile can only be sampled
  // from the kept captures
  const stitching::CameraMap cameras = rigs(true);
  Run first = sample(cameras, 1);
  ASSERT_TRUE(first.sampled);
  const Tile& tile = first.tile;
  // the cache holds as many captures as their bytes fit: five band images each
  const std::uint64_t captureBytes = 5 * 1024 * rampImage()->kBytesInMemory();
  // Room for all five rigs in the first round and for only two in the second.
  for (std::size_t capacity : {5ul, 2ul}) {
    SCOPED_TRACE(capacity);
    // Same geometry as the captures of the first run, so its mapping, footprints and ground model
    // fit these too, but their images have not been taken yet.
    const stitching::CameraMap held = rigs(true);
    // The extra half capture gives some slack without making room for one more.
    stitching::CaptureImageCache cache(capacity * captureBytes + captureBytes / 2);
    for (int pass = 0; pass < 2; ++pass) {
      auto images = allocated(tile.sampledImages.size(), tile.tileInfo, 5);
      const auto run = [&] {
        return stitching::fillComposedImage(
            tile.tileInfo, rigManager, tile.projectionData, held, tile.imageGsds, kGsd,
            tile.mapping, *tile.groundModel, [](float) { return true; }, 4, images, nullptr, cache);
      };
      // With room for fewer captures than the tile names, some are gone after the first pass. They
      // have neither held images nor files, so loading them again throws.
      if (pass == 1 && capacity < tile.projectionData.size()) {
        EXPECT_THROW(run(), stitching::InvalidInputError);
        continue;
      }
      ASSERT_TRUE(run());
      for (std::size_t rank = 0; rank < images.size(); ++rank)
        for (int layer = 0; layer < 5; ++layer)
          EXPECT_TRUE(
              (images[rank].layers[layer].data == tile.sampledImages[rank].layers[layer].data)
                  .all())
              << pass << " " << rank << " " << layer;
    }
  }
}

TEST_F(TileSteps, aCaptureGoesWithTheLastTileThatSamplesItAndIsLoadedOnce) {
  // the captures hold their images once and have no files: loading one again would throw
  const stitching::CameraMap cameras = rigs(true);
  Run first = sample(cameras, 1);
  ASSERT_TRUE(first.sampled);
  const Tile& tile = first.tile;
  ASSERT_GE(tile.projectionData.size(), 2u);
  const unsigned long early = tile.projectionData.begin()->first;
  const std::uint64_t captureBytes = 5 * 1024 * rampImage()->kBytesInMemory();
  // Room for one capture more than the tile needs, so a capture that is missing later was let go
  // by the count of tiles and not for lack of space.
  const std::uint64_t capacity = (tile.projectionData.size() + 1) * captureBytes;
  // the same tile stands for two tiles of a run: the early capture's last tile is the first
  for (const bool earlyGoesFirst : {false, true}) {
    SCOPED_TRACE(earlyGoesFirst);
    std::map<unsigned long, std::size_t> lastTiles;
    // Maps each capture to the index of the last tile that samples it; here that is 1, the second
    // run.
    for (const auto& entry : tile.projectionData) lastTiles[entry.first] = 1;
    if (earlyGoesFirst) lastTiles[early] = 0;
    const stitching::CameraMap held = rigs(true);
    stitching::CaptureImageCache cache(capacity, lastTiles);
    const auto run = [&] {
      auto images = allocated(tile.sampledImages.size(), tile.tileInfo, 5);
      EXPECT_TRUE(stitching::fillComposedImage(
          tile.tileInfo, rigManager, tile.projectionData, held, tile.imageGsds, kGsd, tile.mapping,
          *tile.groundModel, [](float) { return true; }, 4, images, nullptr, cache));
      for (std::size_t rank = 0; rank < images.size(); ++rank)
        for (int layer = 0; layer < 5; ++layer)
          EXPECT_TRUE(
              (images[rank].layers[layer].data == tile.sampledImages[rank].layers[layer].data)
                  .all())
              << rank << " " << layer;
    };
    // the tiles keep their captures through shared pointers the cache hands out
    std::map<unsigned long, std::weak_ptr<const stitching::LoadedCapture>> loaded;
    // Weak pointers let the test see when a capture is freed without keeping it alive itself. Only
    // captures still in the cache after the run get an entry.
    const auto watch = [&] {
      for (const auto& entry : tile.projectionData)
        if (const auto found = cache.find(entry.first)) loaded[entry.first] = found;
    };
    run();
    watch();
    // the early capture went with its last band: the cache did not keep it for later tiles
    EXPECT_EQ(loaded.count(early), earlyGoesFirst ? 0u : 1u);
    EXPECT_EQ(loaded.size(), tile.projectionData.size() - (earlyGoesFirst ? 1 : 0));
    // Ends the first tile. The remaining captures are still due in tile 1, so the cache has to go
    // on holding them.
    cache.tileDone(0);
    for (const auto& [id, capture] : loaded) EXPECT_FALSE(capture.expired()) << id;
    // The early capture is already gone and cannot be loaded again, so a second run would throw in
    // this round.
    if (earlyGoesFirst) continue;
    run();  // the last tile of every capture, from the kept captures alone
    // Expired before tileDone(1): a capture is released during its last tile, when its sampling is
    // over, and not just when the tile is reported done.
    for (const auto& [id, capture] : loaded) EXPECT_TRUE(capture.expired()) << id;
    cache.tileDone(1);
  }
}

TEST_F(TileSteps, anUnreadableCaptureFailsTheStepOnAnyNumberOfWorkers) {
  for (unsigned long threads : {1ul, 8ul}) {
    stitching::CameraMap cameras = rigs(true);
    // The same place and geometry as the rig it replaces, so the mapping still names it, but with
    // no images held and no files. The message has to list all five band files and be the same for
    // one worker and for eight.
    cameras[3] = testing::makeCamera(fiveBandRig({12, -9, 40}), "lost");
    EXPECT_EQ(
        quarn::testing::messageOf<stitching::InvalidInputError>([&] { sample(cameras, threads); }),
        "Failed to read image from file(s) lost_0.tif, lost_1.tif, lost_2.tif, lost_3.tif, "
        "lost_4.tif")
        << threads;
  }
}

TEST_F(TileSteps, aStopWhileSamplingEndsTheTileWithoutPassingItOn) {
  // reports: load advances (0); the sampling pool asks (1) and is told to stop
  const stitching::CameraMap cameras = rigs(true);
  // Report 1 is the second one, the first that the sampling step makes.
  const Run stopped = sample(cameras, 4, 1);
  EXPECT_FALSE(stopped.sampled);
  EXPECT_EQ(stopped.tile.status, quarn::stitching::CompositionStatus::CANCELLED);
  EXPECT_EQ(stopped.progressReports, 2);  // no report of a sampled tile
  // Only the load step has advanced; a stopped sampling adds nothing to its quarter.
  EXPECT_FLOAT_EQ(progress->progress(), 0.25f);

  // a tile without DSM passes on unsampled
  stitching::CameraMap none = rigs(false);
  ground.input.dsmTileFunction = [](const Tiler::TileInfo&, stitching::ElevationTile&) {
    return false;
  };
  const Run empty = sample(none, 4);
  EXPECT_TRUE(empty.sampled);
  EXPECT_TRUE(empty.tile.sampledImages.empty());
  EXPECT_EQ(empty.tile.status, quarn::stitching::CompositionStatus::COMPOSED);
  // The second run began a new count: load and sampling each advanced by a quarter, so a tile
  // passed on unsampled still counts for its step.
  EXPECT_FLOAT_EQ(progress->progress(), 0.5f);
}

}  // namespace
