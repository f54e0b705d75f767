/*
 * Checks windowed TIFF reads by writing small synthetic rasters into a temporary folder, reading
 * them back through TiffReader or GeoTiffReader, and comparing size, layers, log output and
 * georeferencing with expected values. Pixel references come from gdalWindow, which makes GDAL
 * read the same window at the same output size, while layerValues flattens the reader's result
 * into a comparable list of doubles. Tests that need special files change them with setPixel,
 * setNoData or setColors after writeRaster and before a reader is built on the path. Windows are
 * given as top, left, height, width, whereas RasterLayout and GDAL put the horizontal size first.
 */
#include "Common/imageio/include/imageio/TiffReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using image::BandType;
using log::LogLevel;
using testing::openDataset;
using testing::RasterLayout;
using testing::writeRaster;
using velmora::sys::testing::TemporaryFolder;

// GDAL's own read of the same window, in doubles, as the reference.
std::vector<double> gdalWindow(const std::string& path, int band, long top, long left, long height,
                               long width, long outRows, long outCols) {
  auto dataset = openDataset(path);
  std::vector<double> pixels(static_cast<std::size_t>(outRows * outCols));
  // GDAL takes the x offset and width before the y offset and height, hence left before top here.
  // When the output size differs from the window GDAL resamples, and the null last argument leaves
  // that at its nearest neighbour default. Zero spacings mean tightly packed samples, row after
  // row. The check is an EXPECT because ASSERT macros need a function returning void.
  EXPECT_EQ(dataset->GetRasterBand(band)->RasterIO(
                GF_Read, static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
                static_cast<int>(height), pixels.data(), static_cast<int>(outCols),
                static_cast<int>(outRows), GDT_Float64, 0, 0, nullptr),
            CE_None);
  return pixels;
}

// Copies one layer in storage order, widened to double so that every pixel type compares with
// gdalWindow. The comparison needs layers stored row by row, as GDAL fills its buffer. The layer
// index starts at 0, so GDAL band b is layer b - 1.
std::vector<double> layerValues(const image::ImageBase& image, std::size_t layer) {
  return image::visitImage(image, std::vector<double>(), [layer](const auto& typed) {
    const auto& data = typed.layers[layer].data;
    std::vector<double> values(static_cast<std::size_t>(data.size()));
    for (Eigen::Index i = 0; i < data.size(); ++i) values[i] = data.data()[i];
    return values;
  });
}

void setPixel(const std::string& path, int band, int row, int col, double value) {
  auto dataset = openDataset(path, true);
  // The sample is handed over as a double and GDAL converts it to the band's own type. A failed
  // ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(dataset->GetRasterBand(band)->RasterIO(GF_Write, col, row, 1, 1, &value, 1, 1,
                                                   GDT_Float64, 0, 0, nullptr),
            CE_None);
}

void setNoData(const std::string& path, int bands, double noData) {
  auto dataset = openDataset(path, true);
  // GDAL numbers bands from 1, so the loop includes the last number.
  for (int b = 1; b <= bands; ++b) dataset->GetRasterBand(b)->SetNoDataValue(noData);
}

// Entry b of the list goes to GDAL band b + 1. Bands beyond the end of the list keep the
// interpretation they had.
void setColors(const std::string& path, const std::vector<GDALColorInterp>& colors) {
  auto dataset = openDataset(path, true);
  for (std::size_t b = 0; b < colors.size(); ++b) {
    dataset->GetRasterBand(static_cast<int>(b) + 1)->SetColorInterpretation(colors[b]);
  }
}

std::vector<BandType> typesOf(const std::vector<image::Band>& bands) {
  std::vector<BandType> types;
  for (const image::Band& band : bands) types.push_back(band.type);
  return types;
}

TEST(WindowRead, finalImageSizeRoundsHalvesAway) {
  struct Case {
    long rows, cols;
    double scale;
    long outRows, outCols;
  };
  // Each side is divided by the scale and rounded by itself: 5 / 2 = 2.5 gives 3, 100 / 3 gives
  // 33, and 1 / 3 gives 0, so an empty output is a legal result. A scale below 1 enlarges: 10 /
  // 0.5 = 20.
  const Case cases[] = {{100, 200, 2.0, 50, 100},
                        {100, 100, 3.0, 33, 33},
                        {5, 5, 2.0, 3, 3},
                        {1, 1, 3.0, 0, 0},
                        {10, 10, 0.5, 20, 20}};
  for (const Case& c : cases) {
    EXPECT_EQ(TiffReader::finalImageRowsCols(c.rows, c.cols, c.scale),
              std::make_pair(c.outRows, c.outCols));
  }
}

TEST(WindowRead, matchesGdalReadOfTheSameWindow) {
  struct Case {
    GDALDataType type;
    bool tiled;
    long top, left, height, width;
    double scale;
  };
  // The cases mix sample types, strips and tiles, and scales on a raster 64 wide and 48 high. The
  // window at (47, 63) is the very last pixel, scale 3 makes 48 x 64 into 16 x 21, and scale 0.5
  // enlarges 6 x 5 to 12 x 10.
  const Case cases[] = {
      {GDT_Byte, false, 0, 0, 48, 64, 1.0},  {GDT_UInt16, true, 5, 7, 20, 30, 1.0},
      {GDT_Int32, false, 3, 2, 40, 60, 2.0}, {GDT_Float32, true, 0, 0, 48, 64, 3.0},
      {GDT_Byte, true, 10, 10, 6, 5, 0.5},   {GDT_UInt16, false, 47, 63, 1, 1, 1.0}};
  TemporaryFolder folder;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    // The trace above shows the same number as the file name, since n is raised only here. A
    // separate file for each case keeps one layout from overwriting another.
    const std::string path = folder.file("window" + std::to_string(n++) + ".tif");
    writeRaster(path, RasterLayout{64, 48, 2, c.type, c.tiled, false});
    const TiffReader reader(path, false);
    const auto image = reader.read(c.top, c.left, c.height, c.width, c.scale);
    ASSERT_TRUE(image);
    // The reference is read at the size this function predicts, so the reader and GDAL must agree
    // on rounding before any pixels can match.
    const auto [outRows, outCols] = TiffReader::finalImageRowsCols(c.height, c.width, c.scale);
    EXPECT_EQ(image->rows(), outRows);
    EXPECT_EQ(image->cols(), outCols);
    // This has to stop the test on failure, because the loop below indexes both layers.
    ASSERT_EQ(image->numLayers(), 2u);
    EXPECT_EQ(image->storageType(), reader.storageType());
    for (int b = 1; b <= 2; ++b) {
      // The comparison is exact, so resampled windows must pick the same source pixels as GDAL and
      // not just similar values.
      EXPECT_EQ(layerValues(*image, b - 1),
                gdalWindow(path, b, c.top, c.left, c.height, c.width, outRows, outCols));
    }
  }
}

TEST(WindowRead, readFullIsTheWholeRaster) {
  TemporaryFolder folder;
  const std::string path = folder.file("full.tif");
  writeRaster(path, RasterLayout{40, 30, 3, GDT_Byte, false, false});
  const TiffReader reader(path, false);
  const auto image = reader.readFull();
  ASSERT_TRUE(image);
  // The layout is 40 wide and 30 high, while Dimensions takes rows first.
  EXPECT_EQ(image->dimensions(), image::Dimensions(30, 40));
  EXPECT_EQ(layerValues(*image, 2), gdalWindow(path, 3, 0, 0, 30, 40, 30, 40));
}

// The lower limit on the scale caps how far a window can be enlarged. A refused read returns an
// empty result and logs a warning instead of throwing.
TEST(WindowRead, scaleBelowOneHundredthIsRefused) {
  TemporaryFolder folder;
  const std::string path = folder.file("scale.tif");
  writeRaster(path, RasterLayout{});
  const TiffReader reader(path, false);
  quarn::testing::LogCapture capture(LogLevel::DEBUG);
  EXPECT_FALSE(reader.read(0, 0, 10, 10, 0.009));
  EXPECT_EQ(
      capture.count(LogLevel::WARNING, "ReadImage scale factor 0.009000 must be greater than 0.01"),
      1u);
  // NaN compares false with everything, so a plain "scale < 0.01" test would let it through. The
  // check in the reader has to be one that NaN fails.
  EXPECT_FALSE(reader.read(0, 0, 10, 10, std::nan("")));
  // The limit itself is accepted: 2 / 0.01 = 200 rows and 3 / 0.01 = 300 columns.
  const auto enlarged = reader.read(0, 0, 2, 3, 0.01);
  ASSERT_TRUE(enlarged);
  EXPECT_EQ(enlarged->dimensions(), image::Dimensions(200, 300));
}

TEST(WindowRead, windowOutsideTheRasterIsRefused) {
  TemporaryFolder folder;
  const std::string path = folder.file("bounds.tif");
  writeRaster(path, RasterLayout{100, 80, 1, GDT_Byte, false, false});
  const TiffReader reader(path, false);
  struct Case {
    long top, left, height, width;
    bool valid;
  };
  // The raster is 80 rows by 100 columns. The full window and the last pixel (79, 99) fit.
  // Shifting the full window by one column ends at 1 + 100 = 101, past 100, and shifting it by one
  // row ends at 81, past 80. Negative offsets are refused even where the window is small.
  const Case cases[] = {{0, 0, 80, 100, true},  {79, 99, 1, 1, true},   {0, 1, 80, 100, false},
                        {1, 0, 80, 100, false}, {-1, 0, 10, 10, false}, {0, -1, 10, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<long>{c.top, c.left, c.height, c.width}));
    // A new capture for each case keeps the count at the messages of a single read.
    quarn::testing::LogCapture capture(LogLevel::DEBUG);
    EXPECT_EQ(static_cast<bool>(reader.read(c.top, c.left, c.height, c.width, 1.0)), c.valid);
    EXPECT_EQ(capture.count(LogLevel::ERROR, "Wrong read parameters for " + path),
              c.valid ? 0u : 1u);
  }
  quarn::testing::LogCapture capture(LogLevel::DEBUG);
  // Scale 2 makes the output size differ from the window, so the message shows both: 80 / 2 by 100
  // / 2 appears as image 40x50, rows first. The result is ignored because only the text matters
  // here.
  reader.read(0, 1, 80, 100, 2.0);
  EXPECT_EQ(capture.count(LogLevel::ERROR, "Wrong read parameters for " + path +
                                               " top 0, left 1, height 80, width 100 image 40x50 "
                                               "rows 80 cols 100"),
            1u);
}

TEST(WindowRead, reducedReadWithoutOverviewsWarns) {
  TemporaryFolder folder;
  const std::string path = folder.file("overviews.tif");
  writeRaster(path, RasterLayout{});
  const TiffReader reader(path, false);
  quarn::testing::LogCapture capture(LogLevel::DEBUG);
  ASSERT_TRUE(reader.read(0, 0, 48, 64, 1.0));
  // The same capture covers both reads, so this zero must be checked before the reduced read adds
  // its warning.
  EXPECT_EQ(capture.count(LogLevel::WARNING, "No overviews on scaled read of "), 0u);
  // 48 / 4 = 12 rows and 64 / 4 = 16 columns. Lacking overviews costs a warning, not the read.
  const auto reduced = reader.read(0, 0, 48, 64, 4.0);
  ASSERT_TRUE(reduced);
  EXPECT_EQ(reduced->dimensions(), image::Dimensions(12, 16));
  EXPECT_EQ(capture.count(LogLevel::WARNING, "No overviews on scaled read of " + path), 1u);
}

TEST(WindowRead, packedRgbaNeedsFourByteBands) {
  struct Case {
    int bands;
    GDALDataType type;
  };
  // Packing needs exactly the layout of four 8-bit samples in one 32-bit integer. Three bands are
  // too few, and four 16-bit bands have the right count but the wrong type.
  const Case cases[] = {{3, GDT_Byte}, {4, GDT_UInt16}, {1, GDT_Byte}};
  TemporaryFolder folder;
  for (const Case& c : cases) {
    // The name is built from the band count alone, so cases need different counts to get different
    // files.
    const std::string path = folder.file("packed" + std::to_string(c.bands) + ".tif");
    writeRaster(path, RasterLayout{16, 16, c.bands, c.type, false, false});
    const TiffReader reader(path, false);
    quarn::testing::LogCapture capture(LogLevel::DEBUG);
    EXPECT_FALSE(reader.readInterleavedRgbaStoredInInt32(0, 0, 16, 16, 1.0));
    EXPECT_EQ(
        capture.count(LogLevel::ERROR, "Reading as interleavedRgbaStoredInInt32 an invalid image."),
        1u);
  }
}

TEST(WindowRead, packedRgbaHoldsTheBandsInAddressOrder) {
  TemporaryFolder folder;
  const std::string path = folder.file("rgba.tif");
  writeRaster(path, RasterLayout{16, 12, 4, GDT_Byte, true, false});
  setColors(path, {GCI_RedBand, GCI_GreenBand, GCI_BlueBand, GCI_AlphaBand});
  const double samples[] = {10, 20, 30, 255};
  // Four distinct samples at row 3, column 5 make a swapped band order visible.
  for (int b = 1; b <= 4; ++b) setPixel(path, b, 3, 5, samples[b - 1]);
  const TiffReader reader(path, false);
  // The window starts at row 2, column 4, so file pixel (3, 5) lands at (1, 1) in the result. It
  // also ends exactly at the raster's last row and column, 2 + 10 = 12 and 4 + 12 = 16.
  const auto image = reader.readInterleavedRgbaStoredInInt32(2, 4, 10, 12, 1.0);
  ASSERT_TRUE(image);
  const auto& packed = image::imageCast<int>(*image);
  ASSERT_EQ(packed.layers.size(), 1u);
  // The single layer holds four bands at once, so no one band type fits it.
  EXPECT_EQ(packed.layers[0].band.type, BandType::UNKNOWN);
  const int pixel = packed.layers[0].data(1, 1);
  unsigned char bytes[4];
  // Copying the bytes shows them in address order, which is what the layout promises; shifting the
  // integer would give an order that depends on the host.
  std::memcpy(bytes, &pixel, 4);
  EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{10, 20, 30, 255}));
  // On a little-endian host the alpha byte is the top one: 10, 20, 30, 255 in memory is
  // 0xFF1E140A, whose sign bit is set. Opaque pixels are therefore negative integers.
  EXPECT_LT(pixel, 0);
  // Every other pixel against GDAL's read of the bands.
  for (int b = 1; b <= 4; ++b) {
    const auto reference = gdalWindow(path, b, 2, 4, 10, 12, 10, 12);
    for (std::size_t i = 0; i < reference.size(); ++i) {
      const int value = packed.layers[0].data.data()[i];
      unsigned char sample[4];
      std::memcpy(sample, &value, 4);
      ASSERT_EQ(sample[b - 1], reference[i]);
    }
  }
}

TEST(WindowRead, integerNoDataBecomesAlpha) {
  struct Case {
    std::vector<GDALColorInterp> colors;
    std::vector<BandType> bands;
  };
  // With three colour bands an alpha layer is added as the fourth. With an alpha band already in
  // the file the layer count stays at four, and that alpha takes the no-data result instead.
  const Case cases[] = {{{GCI_RedBand, GCI_GreenBand, GCI_BlueBand},
                         {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA}},
                        {{GCI_RedBand, GCI_GreenBand, GCI_BlueBand, GCI_AlphaBand},
                         {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA}}};
  TemporaryFolder folder;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colors.size());
    const std::string path = folder.file("nodata" + std::to_string(n++) + ".tif");
    const int bandCount = static_cast<int>(c.colors.size());
    writeRaster(path, RasterLayout{20, 10, bandCount, GDT_Byte, false, false});
    setColors(path, c.colors);
    setNoData(path, bandCount, 0.0);
    // Red alone is 0 at (2, 3); (0, 0) has no zero at all since samples start at band + 0.
    setPixel(path, 1, 2, 3, 0.0);
    // A file with its own alpha needs a known opaque value at (4, 4), so that the check below
    // shows the read keeps it. For three bands the 255 there comes from the added alpha.
    if (bandCount == 4) setPixel(path, 4, 4, 4, 255.0);
    const TiffReader reader(path, false);
    const auto image = reader.readFull();
    ASSERT_TRUE(image);
    EXPECT_EQ(typesOf(image->bands()), c.bands);
    // The reader announces the same bands as the image it returns, including an alpha that the
    // file itself lacks.
    EXPECT_EQ(typesOf(reader.bands()), c.bands);
    const auto& typed = image::imageCast<unsigned char>(*image);
    const auto& alpha = typed.layers[3].data;
    // One band equal to the no-data value is enough to make the pixel transparent: red is 0 here
    // while green is not, and the colour samples stay as they were.
    EXPECT_EQ(alpha(2, 3), 0);
    EXPECT_GT(typed.layers[1].data(2, 3), 0);
    EXPECT_EQ(alpha(4, 4), 255);
    EXPECT_EQ(typed.layers[0].data(2, 3), 0);
  }
}

TEST(WindowRead, floatNoDataBecomesNan) {
  struct Case {
    double noData;
    bool replaced;
  };
  // Every file stores -10000 at (1, 2), but only the first declares it as no data, so only there
  // does it read as NaN. A NaN or infinite no-data value must leave this ordinary sample alone.
  const Case cases[] = {{-10000.0, true},
                        {std::numeric_limits<double>::quiet_NaN(), false},
                        {std::numeric_limits<double>::infinity(), false}};
  TemporaryFolder folder;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noData);
    const std::string path = folder.file("float" + std::to_string(n++) + ".tif");
    writeRaster(path, RasterLayout{8, 6, 1, GDT_Float32, false, false});
    setPixel(path, 1, 1, 2, -10000.0);
    setNoData(path, 1, c.noData);
    const TiffReader reader(path, false);
    const auto image = reader.readFull();
    ASSERT_TRUE(image);
    // Float images mark no data inside the samples, so no alpha layer joins the single band.
    ASSERT_EQ(image->numLayers(), 1u);
    const float value = image::imageCast<float>(*image).layers[0].data(1, 2);
    EXPECT_EQ(std::isnan(value), c.replaced);
    if (!c.replaced) {
      EXPECT_EQ(value, -10000.0f);
    }
  }
}

TEST(WindowRead, emptyOutputsReadNothing) {
  TemporaryFolder folder;
  const std::string path = folder.file("empty.tif");
  writeRaster(path, RasterLayout{16, 16, 3, GDT_Byte, false, false});
  setNoData(path, 3, 0.0);
  const TiffReader reader(path, false);
  for (const auto& [height, width, scale] :
       {std::make_tuple(4L, 0L, 1.0), std::make_tuple(1L, 1L, 3.0)}) {
    const auto image = reader.read(0, 0, height, width, scale);
    ASSERT_TRUE(image);
    const auto expected = TiffReader::finalImageRowsCols(height, width, scale);
    EXPECT_EQ(std::make_pair(image->rows(), image->cols()), expected);
    EXPECT_EQ(image->numLayers(), 3u);
  }
}

TEST(WindowRead, geolocatedReadCarriesTheWindowTransform) {
  TemporaryFolder folder;
  const std::string path = folder.file("geo.tif");
  writeRaster(path, RasterLayout{300, 200, 1, GDT_UInt16, true, true});
  const GeoTiffReader reader(path, false, true);
  const auto image = reader.read(100, 200, 50, 60, 2.0);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->getImage().dimensions(), image::Dimensions(25, 30));
  const auto& transform = image->getGeoImageTransform();
  EXPECT_EQ(transform.rows(), 25);
  EXPECT_EQ(transform.cols(), 30);
  EXPECT_EQ(transform.getWkt(), reader.getGeoImageTransformUnits().getWkt());
  const Eigen::Matrix3d file = reader.getGeoImageTransformUnits().getPxToUnitsMatrix();
  const Eigen::Matrix3d window = transform.getPxToUnitsMatrix();
  // Points are (column, row, 1), the reverse of the reader's top, left order. The output origin
  // must fall on file column 200, row 100.
  EXPECT_TRUE((window * Eigen::Vector3d(0, 0, 1)).isApprox(file * Eigen::Vector3d(200, 100, 1)));
  // Each output pixel spans two file pixels, so column 3 maps to 200 + 3 * 2 = 206 and row 5 to
  // 100 + 5 * 2 = 110.
  EXPECT_TRUE((window * Eigen::Vector3d(3, 5, 1)).isApprox(file * Eigen::Vector3d(206, 110, 1)));
  EXPECT_EQ(layerValues(image->getImage(), 0), gdalWindow(path, 1, 100, 200, 50, 60, 25, 30));

  EXPECT_FALSE(reader.read(0, 0, 10, 10, 0.001));
  const auto full = reader.readFull();
  ASSERT_TRUE(full);
  // Reading everything at full size leaves the file's own matrix in force.
  EXPECT_TRUE(full->getGeoImageTransform().getPxToUnitsMatrix().isApprox(file));
}

// An output whose size the scale's rounding makes other than the window over
// the scale is placed as GDAL fills it: the window spread evenly over it, so
// that its far edges are the window's.
TEST(WindowRead, aRoundedOutputKeepsTheWindowsEdges) {
  TemporaryFolder folder;
  const std::string path = folder.file("small.tif");
  writeRaster(path, RasterLayout{60, 45, 1, GDT_UInt16, true, true});
  const GeoTiffReader reader(path, false, true);
  const Eigen::Matrix3d file = reader.getGeoImageTransformUnits().getPxToUnitsMatrix();
  struct Case {
    long top, left, height, width;
    double scale;
    long rows, cols;
  };
  // 45 / 4 = 11.25 gives 11 rows, 45 / 8 = 5.625 gives 6, 60 / 8 = 7.5 gives 8 and 41 / 2 = 20.5
  // gives 21. In these the true pixel step is not the scale; the first case has rows 45 / 11,
  // about 4.09, file rows high.
  const Case cases[] = {{0, 0, 45, 60, 4.0, 11, 15},
                        {0, 0, 45, 60, 8.0, 6, 8},
                        {3, 5, 41, 50, 2.0, 21, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    const auto image = reader.read(c.top, c.left, c.height, c.width, c.scale);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->getImage().dimensions(), image::Dimensions(c.rows, c.cols));
    const Eigen::Matrix3d window = image->getGeoImageTransform().getPxToUnitsMatrix();
    EXPECT_TRUE((window * Eigen::Vector3d(0, 0, 1))
                    .isApprox(file * Eigen::Vector3d(double(c.left), double(c.top), 1)));
    // The far corner reveals a transform built from the scale alone: 11 rows of 4 would end at row
    // 44, one short of the window's 45.
    EXPECT_TRUE((window * Eigen::Vector3d(double(c.cols), double(c.rows), 1))
                    .isApprox(file * Eigen::Vector3d(double(c.left + c.width),
                                                     double(c.top + c.height), 1)));
  }
}

TEST(WindowRead, packedGeolocatedRead) {
  TemporaryFolder folder;
  const std::string path = folder.file("georgba.tif");
  writeRaster(path, RasterLayout{32, 32, 4, GDT_Byte, false, true});
  const GeoTiffReader reader(path, false, true);
  const auto image = reader.readInterleavedRgbaStoredInInt32(0, 0, 32, 32, 2.0);
  ASSERT_TRUE(image);
  // The packed form stays one 32-bit integer layer through the georeferenced reader too, and the
  // scale halves 32 to 16 as for separate bands.
  EXPECT_EQ(image->getImage().storageType(), image::StorageType::INT32);
  EXPECT_EQ(image->getImage().dimensions(), image::Dimensions(16, 16));
}

TEST(WindowRead, concurrentReadsOnOneReaderAgree) {
  TemporaryFolder folder;
  const std::string path = folder.file("threads.tif");
  writeRaster(path, RasterLayout{128, 96, 2, GDT_UInt16, true, false});
  const TiffReader reader(path, false);
  // Read before any thread starts, so the reference cannot be disturbed by concurrent access.
  const auto reference = layerValues(*reader.read(16, 32, 64, 64, 1.0), 1);
  std::vector<std::thread> threads;
  // Each thread writes only its own element, so no lock is needed. Elements of vector<bool> share
  // storage and would race.
  std::vector<int> matches(8, 0);
  for (int t = 0; t < 8; ++t) {
    // The thread number is captured by value because the loop changes t while threads run;
    // everything else is shared by reference and outlives them.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 20; ++i) {
        const auto image = reader.read(16, 32, 64, 64, 1.0);
        // A failed read counts as 0, since the && stops before the empty image is dereferenced.
        matches[t] += image && layerValues(*image, 1) == reference ? 1 : 0;
      }
    });
  }
  // All threads must finish before the counts are read and before the reader is destroyed.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(matches, std::vector<int>(8, 20));
}

}  // namespace
}  // namespace quarn::imageio
