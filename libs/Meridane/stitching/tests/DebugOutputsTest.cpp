/*
 * Writes each kind of debug raster into a temporary folder and reads it back through GDAL to
 * compare names, pixels, bands and georeferencing. The tile tests share one small tiler and images
 * with a computable pattern, and pass lists of file names that the writers extend, one list per
 * image index. Those lists matter as much as the files, because a later mosaic is built from them
 * and must not name a file that was discarded. The last two tests cover the colour samples, drawn
 * as one grid over the whole mosaic, and the corrected images, named by capture and source file.
 */
#include "Meridane/stitching/src/debugOutputs.h"

#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

namespace stitching = quarn::stitching;
using quarn::image::Band;
using quarn::image::BandType;
using quarn::image::Image;
using stitching::testing::band;

// GDAL allocates the text and leaves it to the caller, so it is copied into a string before
// CPLFree releases it.
std::string utmWkt() {
  OGRSpatialReference reference;
  reference.importFromEPSG(32615);
  char* text = nullptr;
  reference.exportToWkt(&text);
  std::string wkt(text);
  CPLFree(text);
  return wkt;
}

// 64 x 96 mosaic pixels of 0.5 m in 2 x 3 tiles of 32 x 32.
stitching::Tiler makeTiler() {
  // Maps (column, row, 1) to x = 600000 + 0.5 column and y = 4000000 - 0.5 row. Tile 4 starts at
  // pixel (32, 32), which is (600016, 3999984).
  Eigen::Matrix3d pxToUnits;
  pxToUnits << 0.5, 0.0, 600000.0, 0.0, -0.5, 4000000.0, 0.0, 0.0, 1.0;
  return stitching::Tiler(64, 96, 32, 32, utmWkt(), pxToUnits);
}

// Pixel p of layer i is base + 10 i + p % 7, so layer 1 at p = 8 with base 40 is 51. The remainder
// stays below 10, so layers never share a value and swapped bands show up. The highest value
// needed here, 80 + 20 + 6 = 106, fits 8 bits.
template <typename T>
Image<T> imageOf(std::size_t layers, long rows, long cols, int base) {
  Image<T> image;
  image.allocate(layers, rows, cols, true, T(0));
  for (std::size_t i = 0; i < layers; ++i)
    for (long p = 0; p < rows * cols; ++p)
      image.layers[i].data(p) = static_cast<T>(base + int(i) * 10 + int(p % 7));
  return image;
}

// GDAL's order: x origin, pixel width, rotation, y origin, rotation, pixel height, the last one
// negative for a north-up raster.
std::vector<double> geoTransformOf(GDALDataset& dataset) {
  std::vector<double> transform(6);
  dataset.GetGeoTransform(transform.data());
  return transform;
}

// The GDAL type must match T, since RasterIO writes elements of that type straight into a buffer
// of T. The function returns void because the ASSERT macros leave it with a plain return, which
// ends this check but not the calling test.
template <typename T>
void expectPixels(const std::string& path, const Image<T>& image, GDALDataType type) {
  const quarn::imageio::testing::GdalDatasetPtr dataset =
      quarn::imageio::testing::openDataset(path);
  ASSERT_TRUE(dataset) << path;
  ASSERT_EQ(dataset->GetRasterCount(), int(image.layers.size())) << path;
  for (std::size_t i = 0; i < image.layers.size(); ++i) {
    typename quarn::image::Layer<T>::data_t read(image.rows(), image.cols());
    // GDAL counts bands from 1, the layers from 0.
    ASSERT_EQ(dataset->GetRasterBand(int(i) + 1)
                  ->RasterIO(GF_Read, 0, 0, int(image.cols()), int(image.rows()), read.data(),
                             int(image.cols()), int(image.rows()), type, 0, 0),
              CE_None);
    EXPECT_TRUE((read == image.layers[i].data).all()) << path << " layer " << i;
  }
}

TEST(DebugOutputs, aTileSetNamesEveryImageByIndexAndTile) {
  const velmora::sys::testing::TemporaryFolder folder;
  const stitching::Tiler tiler = makeTiler();
  const std::vector<Band> bands = {band(BandType::RED), band(BandType::GREEN),
                                   band(BandType::ALPHA), band(BandType::BLUE)};
  std::vector<Image<unsigned char>> images;
  for (int i = 0; i < 3; ++i) images.push_back(imageOf<unsigned char>(3, 32, 32, 40 * i));
  // Starts with five lists of one entry each, to show that a set of three images cuts the number
  // of lists to three and appends to what they held.
  stitching::DebugTileFiles files(5, {"kept from before"});
  // tile 4: second row, second column
  stitching::writeDebugTileSet(tiler, 4, bands, images, folder.path(), "nearest", files, {});
  ASSERT_EQ(files.size(), 3u);
  const Eigen::Matrix3d tileMatrix = tiler.getPxToUnitsMatrix(4, 1.0);
  for (std::size_t i = 0; i < 3; ++i) {
    // The name ends in the image index, then the tile's column and row, both counted from 1. Tile
    // 4 can't tell the two apart; tile 5 in a later test, named 3_2, can.
    const std::string path = folder.file("nearest_" + std::to_string(i) + "_2_2.tif");
    EXPECT_EQ(files[i].back(), path);
    expectPixels(path, images[i], GDT_Byte);
    const auto dataset = quarn::imageio::testing::openDataset(path);
    // the bands without alpha, in their order
    EXPECT_EQ(dataset->GetRasterBand(3)->GetColorInterpretation(), GCI_BlueBand);
    EXPECT_EQ(geoTransformOf(*dataset),
              (std::vector<double>{tileMatrix(0, 2), 0.5, 0.0, tileMatrix(1, 2), 0.0, -0.5}));
  }
  EXPECT_EQ(files[0].front(), "kept from before");

  // a matrix per image: each file takes its own
  Eigen::Matrix3d coarse = tileMatrix;
  // An image of 16 x 16 pixels covers the same 16 m as the tile's 32 pixels of 0.5 m, so its
  // pixels are 1 m wide.
  coarse(0, 0) = 1.0;
  coarse(1, 1) = -1.0;
  stitching::DebugTileFiles levels;
  stitching::writeDebugTileSet(
      tiler, 0, {band(BandType::UNKNOWN)},
      std::vector<Image<float>>{imageOf<float>(1, 32, 32, 0), imageOf<float>(1, 16, 16, 0)},
      folder.path(), "occlusion", levels, {tileMatrix, coarse});
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(geoTransformOf(*quarn::imageio::testing::openDataset(levels[1][0]))[1], 1.0);

  EXPECT_EQ(quarn::testing::messageOf<std::invalid_argument>([&] {
              // One matrix for two images fits neither rule. The images are empty, as the counts
              // are compared before any pixel is read.
              stitching::writeDebugTileSet(tiler, 0, bands, std::vector<Image<float>>(2),
                                           folder.path(), "occlusion", levels, {coarse});
            }),
            "expected either none or as many pxToUnitMatrices (1) as tileImages (2)");
}

// A mosaic over the set would name a file that is gone.
TEST(DebugOutputs, aFailedWriteIsDiscardedAndNotListed) {
  const velmora::sys::testing::TemporaryFolder folder;
  const stitching::Tiler tiler = makeTiler();
  std::vector<Image<unsigned char>> images;
  images.push_back(imageOf<unsigned char>(3, 32, 32, 0));
  images.push_back(imageOf<unsigned char>(2, 32, 32, 0));  // fewer layers than bands
  stitching::DebugTileFiles files;
  stitching::writeDebugTileSet(tiler, 1,
                               {band(BandType::RED), band(BandType::GREEN), band(BandType::BLUE)},
                               images, folder.path(), "non_balanced_nearest", files, {});
  // The failed image keeps an empty list, so the index of a list still equals the index of its
  // image.
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].size(), 1u);
  EXPECT_TRUE(files[1].empty());
  EXPECT_FALSE(std::filesystem::exists(folder.file("non_balanced_nearest_1_2_1.tif")));
}

TEST(DebugOutputs, mappingAndWeightLayersAsOneBandTiles) {
  const velmora::sys::testing::TemporaryFolder folder;
  const stitching::Tiler tiler = makeTiler();
  // tile 5 is the last one: 32 x 32 as well
  std::vector<std::vector<std::int32_t>> mapping(2, std::vector<std::int32_t>(32 * 32, -1));
  // Needs more than the 24 bits of precision of a float, so the value survives only if ids are
  // written as integers all the way.
  mapping[1][7] = 123456789;
  stitching::DebugTileFiles mappingFiles;
  stitching::saveMappingDebugTiles(tiler, 5, mapping, folder.path(), "mapping", mappingFiles);
  ASSERT_EQ(mappingFiles.size(), 2u);
  Image<int> expected;
  expected.allocate(1, 32, 32, true, -1);
  expected.layers[0].data(7) = 123456789;
  expectPixels(mappingFiles[1][0], expected, GDT_Int32);
  EXPECT_EQ(mappingFiles[1][0], folder.file("mapping_1_3_2.tif"));

  std::vector<stitching::WeightMap> weights(3, stitching::WeightMap::Constant(32, 32, 65535));
  // A single odd value in the last corner reveals a shifted or cut tile, which the constant
  // remainder would hide.
  weights[2](31, 31) = 17;
  stitching::DebugTileFiles weightFiles;
  stitching::saveWeightDebugTiles(tiler, 5, weights, folder.path(), "weights", weightFiles);
  ASSERT_EQ(weightFiles.size(), 3u);
  Image<unsigned short> weight;
  weight.allocate(1, 32, 32, false);
  weight.layers[0].data = weights[2];
  expectPixels(weightFiles[2][0], weight, GDT_UInt16);
}

TEST(DebugOutputs, movingObjectTileCountsTheContributingImages) {
  const velmora::sys::testing::TemporaryFolder folder;
  const stitching::Tiler tiler = makeTiler();
  stitching::BlenderNadirs<unsigned char> blender(32, 32, 3);
  blender.weights.assign(3, stitching::WeightMap::Constant(32, 32, 20000));
  // The third image has no weight in row 0, so two images contribute there and three everywhere
  // else.
  blender.weights[2].row(0).setZero();
  std::vector<Image<unsigned char>> sampled;
  for (int i = 0; i < 3; ++i) sampled.push_back(imageOf<unsigned char>(3, 32, 32, 50 + i));
  std::vector<std::string> files;
  stitching::saveMovingObjectsDebugTiles(tiler, 2, blender, sampled, folder.path(), files, 2);
  ASSERT_EQ(files, std::vector<std::string>{folder.file("moving_objects_debug_3_1.tif")});
  Image<unsigned char> counts;
  counts.allocate(2, 32, 32, true, 3);
  // First layer, row 0: two contributing images. The other rows keep the 3 from the allocation in
  // both layers.
  counts.layers[0].data.row(0).setConstant(2);
  counts.layers[1].data.row(0).setConstant(1);  // two candidates: one
  expectPixels(files[0], counts, GDT_Byte);
}

TEST(DebugOutputs, sampleGridImagesSpanTheMosaic) {
  const velmora::sys::testing::TemporaryFolder folder;
  const stitching::Tiler tiler = makeTiler();
  quarn::colorbalance::AbsoluteCorrectionData data;
  // 64 / 10 and 96 / 10 are rounded up, so the last row and column of cells are only partly filled
  // by the mosaic.
  data.samplingStride = 10;  // a grid of 7 x 10 cells
  // The key is a row and a column in mosaic pixels: 19 / 10 and 29 / 10 give cell (1, 2), the one
  // that is checked below.
  quarn::colorbalance::Sample& sample = data.samples[{19, 29}];
  sample.count = 3;
  sample.mean = {100.7, 20.2};
  sample.m2 = {8.0, 0.0};
  sample.min = {90.9, 20.0};
  sample.max = {110.1, 20.9};
  sample.weightSum = {2.0, 0.0};         // band 1 has no weight: 0 in every image
  data.samples[{5000, 5000}].count = 9;  // outside the grid
  Image<unsigned char> average;
  const std::vector<Band> bands = {band(BandType::RED), band(BandType::NIR)};
  stitching::saveSampleImages(data, tiler, bands, "", average);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  stitching::saveSampleImages(data, tiler, bands, folder.path(), average);

  struct Expected {
    const char* name;
    std::vector<int> cell;  // per layer at grid cell (1, 2)
  };
  // Values are cut to whole numbers, not rounded: 100.7 becomes 100 and 90.9 becomes 90. The
  // deviation is the root of 8 / 2, which is 2. The average has a third layer with the sample
  // count, 3.
  const Expected files[] = {{"sampleAverage.tif", {100, 0, 3}},
                            {"sampleStdDev.tif", {2, 0}},
                            {"sampleMin.tif", {90, 0}},
                            {"sampleMax.tif", {110, 0}},
                            {"sampleWeight.tif", {2, 0}}};
  for (const Expected& file : files) {
    SCOPED_TRACE(file.name);
    const auto dataset = quarn::imageio::testing::openDataset(folder.file(file.name));
    ASSERT_TRUE(dataset);
    ASSERT_EQ(dataset->GetRasterCount(), int(file.cell.size()));
    EXPECT_EQ(dataset->GetRasterXSize(), 10);
    EXPECT_EQ(dataset->GetRasterYSize(), 7);
    const std::vector<double> transform = geoTransformOf(*dataset);
    EXPECT_DOUBLE_EQ(transform[0], 600000.0);
    // The ten cells together span exactly the mosaic's 48 m, so a cell is 4.8 m wide and not the 5
    // m that a stride of 10 pixels would suggest.
    EXPECT_DOUBLE_EQ(transform[1] * 10, 0.5 * 96);
    EXPECT_DOUBLE_EQ(transform[5] * 7, -0.5 * 64);
    for (std::size_t b = 0; b < file.cell.size(); ++b) {
      std::vector<unsigned char> pixels(70);
      ASSERT_EQ(dataset->GetRasterBand(int(b) + 1)
                    ->RasterIO(GF_Read, 0, 0, 10, 7, pixels.data(), 10, 7, GDT_Byte, 0, 0),
                CE_None);
      EXPECT_EQ(int(pixels[1 * 10 + 2]), file.cell[b]) << b;
      // With the known cell cleared, a maximum of 0 proves that the rest of the grid is empty, and
      // so that the sample at (5000, 5000) landed nowhere.
      pixels[1 * 10 + 2] = 0;
      EXPECT_EQ(*std::max_element(pixels.begin(), pixels.end()), 0) << b;
    }
  }
  // The image handed back has the two colour bands only, without the count layer that the file
  // carries.
  ASSERT_EQ(average.layers.size(), 2u);
  EXPECT_EQ(average.layers[0].data(1, 2), 100);
}

TEST(DebugOutputs, correctedImagesAreNamedByCaptureAndSource) {
  struct Case {
    const char* id;
    const char* source;
    bool grey;
    const char* name;
  };
  // In the third case each of the six dots and slashes of "../../" becomes an underscore, so an id
  // can't lead out of the debug folder. The source loses its folder and its extension, which is
  // why .TIF ends as .tif.
  const Case cases[] = {
      {"6f1c-22", "/flight/0000SET/000/IMG_0001_1.tif", false, "6f1c-22_IMG_0001_1.tif"},
      {"6f1c-22", "/flight/0000SET/000/IMG_0001_1.tif", true, "gr_6f1c-22_IMG_0001_1.tif"},
      {"../../etc", "IMG_0001.TIF", false, "______etc_IMG_0001.tif"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(stitching::correctedImageName(c.id, c.source, c.grey), c.name) << c.id;

  const velmora::sys::testing::TemporaryFolder folder;
  quarn::geocamera::GeolocatedCamera::Fields fields;
  // Image i takes its name from file i, so both lists must have the same order.
  fields.filenames = {"/flight/0001SET/000/IMG_0003_0.tif", "/flight/0001SET/000/IMG_0003_1.tif"};
  fields.uuid = "c-7";
  fields.geometries.assign(2, stitching::testing::pinholeGeometry(1000.0, 4, 4));
  const auto camera = std::make_unique<quarn::geocamera::GeolocatedCamera>(
      std::move(fields), quarn::geocamera::GeoCameraThumbnail{}, 0);
  std::vector<std::unique_ptr<quarn::image::ImageBase>> images;
  for (int i = 0; i < 2; ++i) {
    auto image = std::make_unique<Image<float>>();
    image->allocate(1, 4, 4, true, 0.25f * float(i + 1));
    images.push_back(std::move(image));
  }
  // The second value is the level that becomes white in the grey copy: 0.25 / 0.5 x 255 = 127.5
  // for the first image and 255 for the second.
  const stitching::RadiometryDebugParameters parameters{folder.path(), 0.5f};
  stitching::saveCorrectedImages(images, *camera, parameters);
  for (int i = 0; i < 2; ++i) {
    const std::string stem = "_IMG_0003_" + std::to_string(i) + ".tif";
    const auto full = quarn::imageio::testing::openDataset(folder.file("c-7" + stem));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->GetRasterBand(1)->GetRasterDataType(), GDT_Float32);
    const auto grey = quarn::imageio::testing::openDataset(folder.file("gr_c-7" + stem));
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->GetRasterBand(1)->GetRasterDataType(), GDT_Byte);
    unsigned char pixel = 0;
    ASSERT_EQ(grey->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, 1, 1, &pixel, 1, 1, GDT_Byte, 0, 0),
              CE_None);
    // The tolerance of 0.5 accepts both 127 and 128, as 127.5 has no 8-bit value of its own.
    EXPECT_NEAR(int(pixel), i == 0 ? 127.5 : 255.0, 0.5);  // 0.5 and above: white
  }
  const stitching::RadiometryDebugParameters noGrey{folder.path(), 0.0f};
  std::vector<std::unique_ptr<quarn::image::ImageBase>> notFloat;
  notFloat.push_back(std::make_unique<Image<unsigned char>>());
  // Only float images can be saved this way; another pixel type is reported as std::bad_cast
  // instead of being converted.
  EXPECT_THROW(stitching::saveCorrectedImages(notFloat, *camera, noGrey), std::bad_cast);
}

}  // namespace
