/*
 * Writes small rasters with known pixels through TiffWriter and GeoTiffWriter, then opens the
 * closed file with GDAL or the project's own readers and compares pixels, tags and georeference.
 * patternImage() supplies the pixels; readBand() and expectFileHolds() fetch them back
 * independently of the writer. Writers mostly live in an inner scope, because a file is complete,
 * or deleted after a failure, only once its writer is destroyed. Other tests check the GDAL
 * creation options alone, refusals that must leave the disk as it was, and disks that run full
 * during a write.
 */
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/TiffWriter.h"

#include <gtest/gtest.h>

#include <gdal.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using image::BandType;
using image::StorageType;
using velmora::sys::file::exists;
using velmora::sys::testing::TemporaryFolder;

image::Band band(BandType type, const std::string& name = "") {
  image::Band b;
  b.type = type;
  b.name = name;
  return b;
}

// Cycles through six types, so an n above 6 repeats them from NIR. None is a colour or ALPHA band,
// which keeps the writer's colour tags, float masking and corner mark out of the tests that use
// these bands.
std::vector<image::Band> multispectralBands(std::size_t n) {
  const BandType types[] = {BandType::NIR,          BandType::RED_EDGE, BandType::THERMAL_IR,
                            BandType::PANCHROMATIC, BandType::DSM,      BandType::UNKNOWN};
  std::vector<image::Band> bands;
  for (std::size_t i = 0; i < n; ++i) bands.push_back(band(types[i % 6]));
  return bands;
}

// The value at row r, column c, layer l is (r * 3 + c + l * 7) % 250; row 2, column 5, layer 1
// gives 6 + 5 + 7 = 18. It stays within 0 to 249, so one pattern fits each pixel type, and shifted
// pixels or swapped bands show up as differences.
template <typename T>
image::Image<T> patternImage(const std::vector<image::Band>& bands, long rows, long cols) {
  image::Image<T> img;
  img.allocate(bands.size(), rows, cols, true, T(0));
  for (std::size_t l = 0; l < bands.size(); ++l) {
    img.layers[l].band = bands[l];
    for (long r = 0; r < rows; ++r)
      for (long c = 0; c < cols; ++c)
        img.layers[l].data(r, c) = static_cast<T>((r * 3 + c + l * 7) % 250);
  }
  return img;
}

// Returns the whole band row by row, so pixel (r, c) is at r * width + c. T must be the C++ type
// that `type` names, because GDAL fills the buffer through an untyped pointer. `band` counts from
// 1, as GDAL does. A failed read is reported but does not stop the test, since an ASSERT cannot be
// used in a function that returns a value.
template <typename T>
std::vector<T> readBand(GDALDatasetH ds, int band, GDALDataType type) {
  const int w = GDALGetRasterXSize(ds);
  const int h = GDALGetRasterYSize(ds);
  std::vector<T> pixels(static_cast<std::size_t>(w) * h);
  EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(ds, band), GF_Read, 0, 0, w, h, pixels.data(), w, h,
                         type, 0, 0),
            CE_None);
  return pixels;
}

// The 8-bit file at `path` holds `image`'s bands, pixel for pixel.
void expectFileHolds(const std::string& path, const image::Image<unsigned char>& image) {
  GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
  // An ASSERT leaves this function only; the calling test goes on after it.
  ASSERT_NE(ds, nullptr);
  for (int b = 1; b <= static_cast<int>(image.layers.size()); ++b) {
    const std::vector<unsigned char> pixels = readBand<unsigned char>(ds, b, GDT_Byte);
    // The comparison takes its length from the file, so the image must have at least as many
    // pixels, stored row after row without gaps. GDAL's band b is layer b - 1.
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), image.layers[b - 1].data.data())) << b;
  }
  GDALClose(ds);
}

// `storage` and `gdal` must name the same pixel type, one for the writer and one for the check
// with GDAL. `geo` selects a GeoTiffWriter instead of a plain TiffWriter.
struct RoundTripCase {
  StorageType storage;
  GDALDataType gdal;
  std::size_t bands;
  bool tiled;
  bool geo;
};

template <typename T>
void checkRoundTrip(const RoundTripCase& c, const std::string& path) {
  // Unequal sides make swapped rows and columns show up in the size checks below.
  const long rows = 37;
  const long cols = 45;
  const std::vector<image::Band> bands = multispectralBands(c.bands);
  TiffWriterOptions options;
  options.tiled = c.tiled;
  Eigen::Matrix3d m;
  // Maps (column, row, 1) to ground coordinates: column 8, row 4 lands at 300000 + 8 * 0.25 =
  // 300002 and 4000000 - 4 * 0.25 = 3999999. The same numbers return below as g[0], g[1] and g[5].
  m << 0.25, 0.0, 300000.0, 0.0, -0.25, 4000000.0, 0.0, 0.0, 1.0;
  {
    // Declared inside the block so that the writer is destroyed, and the file closed, before GDAL
    // opens it below.
    std::unique_ptr<TiffWriter> writer;
    if (c.geo) {
      writer = std::make_unique<GeoTiffWriter>(path, "EPSG:32631", m, rows, cols, bands, c.storage,
                                               options);
    } else {
      writer = std::make_unique<TiffWriter>(path, rows, cols, bands, c.storage, options);
    }
    EXPECT_EQ(writer->isBlocky(), c.tiled);
    // Two tiles at offsets, then their union equals the whole pattern.
    const image::Image<T> whole = patternImage<T>(bands, rows, cols);
    image::Image<T> top = whole;
    image::Image<T> bottom = whole;
    // Assigning a block of rows resizes each layer, to 20 rows in `top` and 37 - 20 = 17 in
    // `bottom`.
    for (std::size_t l = 0; l < bands.size(); ++l) {
      top.layers[l].data = whole.layers[l].data.topRows(20);
      bottom.layers[l].data = whole.layers[l].data.bottomRows(rows - 20);
    }
    // The pixels are already in place when allocate() runs without a fill, so the comparison with
    // the whole pattern holds only if it leaves them alone.
    top.allocate(bands.size(), 20, cols, false);
    bottom.allocate(bands.size(), rows - 20, cols, false);
    // Set after the allocation, so the pieces carry the writer's bands whatever allocate() leaves
    // there.
    for (std::size_t l = 0; l < bands.size(); ++l)
      top.layers[l].band = bottom.layers[l].band = bands[l];
    // The lower piece goes first: write() has to place each piece by its offset, not by the order
    // of the calls.
    ASSERT_TRUE(writer->write(bottom, 20, 0));
    ASSERT_TRUE(writer->write(top, 0, 0));
  }

  GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
  ASSERT_NE(ds, nullptr);
  EXPECT_EQ(GDALGetRasterXSize(ds), cols);
  EXPECT_EQ(GDALGetRasterYSize(ds), rows);
  ASSERT_EQ(GDALGetRasterCount(ds), static_cast<int>(c.bands));
  double g[6];
  // GDALGetGeoTransform() fails for a raster without georeference, so a plain TiffWriter must not
  // have written even a default one.
  EXPECT_EQ(GDALGetGeoTransform(ds, g) == CE_None, c.geo);
  if (c.geo) {
    EXPECT_EQ(g[0], 300000.0);
    EXPECT_EQ(g[1], 0.25);
    EXPECT_EQ(g[5], -0.25);
    EXPECT_NE(std::string(GDALGetProjectionRef(ds)).find("UTM zone 31N"), std::string::npos);
  }
  EXPECT_EQ(GDALGetOverviewCount(GDALGetRasterBand(ds, 1)), 0);
  const image::Image<T> expected = patternImage<T>(bands, rows, cols);
  for (int b = 1; b <= static_cast<int>(c.bands); ++b) {
    GDALRasterBandH h = GDALGetRasterBand(ds, b);
    EXPECT_EQ(GDALGetRasterDataType(h), c.gdal);
    int hasNoData = 0;
    const double noData = GDALGetRasterNoDataValue(h, &hasNoData);
    // Only float rasters declare a no-data value, -10000. The pattern's 0 to 249 never meets it,
    // so no pixel here counts as missing.
    EXPECT_EQ(hasNoData != 0, c.storage == StorageType::FLOAT32);
    if (hasNoData) {
      EXPECT_EQ(noData, -10000.0);
    }
    const std::vector<T> pixels = readBand<T>(ds, b, c.gdal);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), expected.layers[b - 1].data.data()));
  }
  GDALClose(ds);

  TiffReader reader(path, false);
  EXPECT_EQ(reader.storageType(), c.storage);
  EXPECT_EQ(reader.numLayers(), c.bands);
}

TEST(TiffWriter, roundTripsEveryTypeLayoutAndGeoreference) {
  // Each pixel type appears twice, once tiled and once not, once with georeference and once
  // without. Over the table the four pairings of layout and georeference each occur twice, so a
  // fault tied to one pairing is met with two types.
  const RoundTripCase cases[] = {
      {StorageType::UINT8, GDT_Byte, 1, true, false},
      {StorageType::UINT8, GDT_Byte, 5, false, true},
      {StorageType::UINT16, GDT_UInt16, 2, false, false},
      {StorageType::UINT16, GDT_UInt16, 6, true, true},
      {StorageType::FLOAT32, GDT_Float32, 1, false, true},
      {StorageType::FLOAT32, GDT_Float32, 3, true, false},
      {StorageType::INT32, GDT_Int32, 4, true, true},
      {StorageType::INT32, GDT_Int32, 1, false, false},
  };
  TemporaryFolder folder;
  int index = 0;
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(index);
    const std::string path = folder.file("rt" + std::to_string(index++) + ".tif");
    // The pixel type is known only at run time here, while image and writer calls need it as a
    // template argument.
    switch (c.storage) {
      case StorageType::UINT8:
        checkRoundTrip<unsigned char>(c, path);
        break;
      case StorageType::UINT16:
        checkRoundTrip<unsigned short>(c, path);
        break;
      case StorageType::FLOAT32:
        checkRoundTrip<float>(c, path);
        break;
      case StorageType::INT32:
        checkRoundTrip<int>(c, path);
        break;
    }
  }
}

// A raster written band of rows by band of rows from the top: the blocks of finished rows leave
// GDAL's cache at once, and the file is the one a flush at the end writes.
TEST(TiffWriter, flushedRowsLeaveTheCacheAndWriteTheSameFile) {
  // With blocks of 256 rows the raster has block rows starting at 0, 256 and 512, and the last
  // holds only 600 - 512 = 88 rows. Neither side is a multiple of 256, so short blocks occur at
  // the right and at the bottom.
  const long rows = 600;
  const long cols = 700;
  const std::vector<image::Band> rgba = {band(BandType::RED), band(BandType::GREEN),
                                         band(BandType::BLUE), band(BandType::ALPHA)};
  const image::Image<unsigned char> whole = patternImage<unsigned char>(rgba, rows, cols);
  // Copies `count` rows from `first` on into an image of their own, whose row 0 must then be
  // written at offset `first`.
  const auto rowsOf = [&](long first, long count) {
    image::Image<unsigned char> part;
    part.allocate(rgba.size(), count, cols, true, 0);
    for (std::size_t l = 0; l < rgba.size(); ++l) {
      part.layers[l].band = rgba[l];
      part.layers[l].data = whole.layers[l].data.middleRows(first, count);
    }
    return part;
  };
  TemporaryFolder folder;
  TiffWriterOptions options;
  options.tiled = true;
  options.compression = TiffCompression::LZW;
  const std::string flushed = folder.file("flushed.tif");
  {
    TiffWriter writer(flushed, rows, cols, rgba, StorageType::UINT8, options);
    // The cache bounds below are worked out for blocks of 256 rows, so another block size stops
    // the test here.
    ASSERT_EQ(writer.blockSize().second, 256);
    ASSERT_TRUE(writer.write(rowsOf(0, 300), 0, 0));
    // GDAL's cache counter covers the whole process, so the test compares it with this reading
    // instead of with a fixed size.
    const GIntBig written = GDALGetCacheUsed64();
    // rows 0 to 255 are one row of blocks, whole; rows 256 to 299 wait for their block's rest
    ASSERT_TRUE(writer.flushRows(300));
    // The finished block row holds 4 * 256 * 700 = 716800 bytes of pixels. The bound asks for a
    // drop of more than 3 * 256 * 700 = 537600, which leaves room for whatever else the cache
    // holds.
    EXPECT_LT(GDALGetCacheUsed64(), written - 3 * 256 * cols);
    ASSERT_TRUE(writer.write(rowsOf(300, 300), 300, 0));
    ASSERT_TRUE(writer.flushRows(rows));  // the block begun above and the last, short row
    EXPECT_LT(GDALGetCacheUsed64(), written - 3 * 256 * cols);
  }
  const std::string atTheEnd = folder.file("atTheEnd.tif");
  {
    // The same pixels in a single write without flushRows(), so closing the writer is what sends
    // them out.
    TiffWriter writer(atTheEnd, rows, cols, rgba, StorageType::UINT8, options);
    ASSERT_TRUE(writer.write(whole, 0, 0));
  }
  expectFileHolds(flushed, whole);
  // Stricter than equal pixels: the blocks must also be compressed alike and lie in the same order
  // in the file. EXPECT_TRUE on the comparison keeps a failure from printing both files.
  EXPECT_TRUE(filesystem::readFile(flushed) == filesystem::readFile(atTheEnd));
}

// The blocks of an 8-bit, pixel-interleaved, tiled raster compressed apart from the writer and
// stored as bytes: the raster reads back as the one written through write() alone, edge blocks
// included, for each compression the encoder takes.
TEST(TiffWriter, encodedBlocksReadBackAsWrittenPixels) {
  const long rows = 600;
  const long cols = 700;
  const std::vector<image::Band> rgba = {band(BandType::RED), band(BandType::GREEN),
                                         band(BandType::BLUE), band(BandType::ALPHA)};
  const image::Image<unsigned char> whole = patternImage<unsigned char>(rgba, rows, cols);
  // Pixel (r, c) of block (blockRow, blockCol), bands interleaved; 0 beyond the raster.
  const auto interleaved = [&](const TiffBlockEncoder& encoder, long blockRow, long blockCol) {
    // The buffer has the full block size even at the edge of the raster, because encode() takes
    // whole blocks. It starts as zeros, and the loops skip positions beyond the raster: with 256
    // rows to a block, block row 2 covers rows 512 to 767 and only its first 88 rows are filled.
    std::vector<unsigned char> block(static_cast<std::size_t>(encoder.blockRows()) *
                                         static_cast<std::size_t>(encoder.blockCols()) * 4,
                                     0);
    for (long r = 0; r < encoder.blockRows(); ++r) {
      for (long c = 0; c < encoder.blockCols(); ++c) {
        const long row = blockRow * encoder.blockRows() + r;
        const long col = blockCol * encoder.blockCols() + c;
        if (row >= rows || col >= cols) continue;
        for (std::size_t l = 0; l < 4; ++l) {
          // The four bands of a pixel lie side by side. In a block 256 columns wide, row 1, column
          // 2, band 3 goes to (1 * 256 + 2) * 4 + 3 = 1035.
          block[static_cast<std::size_t>((r * encoder.blockCols() + c) * 4) + l] =
              whole.layers[l].data(row, col);
        }
      }
    }
    return block;
  };
  for (const TiffCompression compression :
       {TiffCompression::DEFAULT, TiffCompression::PACKBITS, TiffCompression::NONE}) {
    SCOPED_TRACE(static_cast<int>(compression));
    TemporaryFolder folder;
    TiffWriterOptions options;
    options.compression = compression;
    const std::string path = folder.file("encoded.tif");
    {
      TiffWriter writer(path, rows, cols, rgba, StorageType::UINT8, options);
      const std::optional<TiffBlockEncoder> encoder = writer.blockEncoder();
      ASSERT_TRUE(encoder.has_value());
      // One byte for each of the four bands, which is the layout interleaved() builds.
      ASSERT_EQ(encoder->pixelBytes(), 4u);
      const long blockRows = encoder->blockRows();
      const long blockCols = encoder->blockCols();
      // The top-left block through write(), which sets the file up.
      image::Image<unsigned char> first;
      first.allocate(4, blockRows, blockCols, true, 0);
      for (std::size_t l = 0; l < 4; ++l) {
        first.layers[l].band = rgba[l];
        first.layers[l].data = whole.layers[l].data.topLeftCorner(blockRows, blockCols);
      }
      ASSERT_TRUE(writer.write(first, 0, 0));
      // Blocks are counted while their first row or column is still inside the raster. With 256 x
      // 256 blocks that gives 3 x 3 = 9, of which eight go in encoded.
      for (long blockRow = 0; blockRow * blockRows < rows; ++blockRow) {
        for (long blockCol = 0; blockCol * blockCols < cols; ++blockCol) {
          // This block is in the file already, through write().
          if (blockRow == 0 && blockCol == 0) continue;
          // Encoding needs only the encoder; the writer, and with it the file, is touched only
          // when the bytes are stored.
          const std::vector<unsigned char> bytes =
              encoder->encode(interleaved(*encoder, blockRow, blockCol));
          ASSERT_FALSE(bytes.empty());
          ASSERT_TRUE(writer.writeEncodedBlock(blockRow, blockCol, bytes));
        }
      }
    }
    expectFileHolds(path, whole);
  }
}

// The first case is the one that gets an encoder. Each later case changes a single setting of it,
// the compression, the tiling, the band layout or the pixel type, and that alone must be enough
// for blockEncoder() to return nothing.
TEST(TiffWriter, blockEncoderOnlyForTiledPixelInterleavedBytesItCanCompress) {
  const std::vector<image::Band> rgba = {band(BandType::RED), band(BandType::GREEN),
                                         band(BandType::BLUE), band(BandType::ALPHA)};
  struct Case {
    StorageType storage;
    TiffCompression compression;
    bool tiled;
    bool interleaveBands;
    bool encoder;
  };
  const Case cases[] = {
      {StorageType::UINT8, TiffCompression::LZW, true, false, true},
      {StorageType::UINT8, TiffCompression::DEFLATE, true, false, false},
      {StorageType::UINT8, TiffCompression::LZW, false, false, false},
      {StorageType::UINT8, TiffCompression::LZW, true, true, false},
      {StorageType::UINT16, TiffCompression::LZW, true, false, false},
  };
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.compression) * 100 + static_cast<int>(c.storage) * 10 +
                 (c.tiled ? 1 : 0));
    TiffWriterOptions options;
    options.compression = c.compression;
    options.tiled = c.tiled;
    options.interleaveBands = c.interleaveBands;
    // The cases share one path, so each writer replaces the file of the one before.
    const TiffWriter writer(folder.file("case.tif"), 300, 300, rgba, c.storage, options);
    EXPECT_EQ(writer.blockEncoder().has_value(), c.encoder);
  }
}

// Blocks may be stored before anything is written through write(): the file's tags go out with
// the first. A block outside the raster, or no bytes, is refused and leaves no file behind.
TEST(TiffWriter, encodedBlocksNeedNoEarlierWriteButARasterBlock) {
  const std::vector<image::Band> rgba = {band(BandType::RED), band(BandType::GREEN),
                                         band(BandType::BLUE), band(BandType::ALPHA)};
  TemporaryFolder folder;
  const TiffWriterOptions options;
  const std::string alone = folder.file("alone.tif");
  {
    TiffWriter writer(alone, 300, 300, rgba, StorageType::UINT8, options);
    const std::optional<TiffBlockEncoder> encoder = writer.blockEncoder();
    ASSERT_TRUE(encoder.has_value());
    // Three bytes are not a whole block. encode() answers with an empty result, which
    // writeEncodedBlock() refuses, as the second half of this test shows.
    EXPECT_TRUE(encoder->encode({1, 2, 3}).empty());
    // A full block with 9 in each band; for 256 x 256 pixels that is 262144 bytes.
    const std::vector<unsigned char> bytes = encoder->encode(std::vector<unsigned char>(
        static_cast<std::size_t>(encoder->blockRows() * encoder->blockCols()) * 4, 9));
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(writer.writeEncodedBlock(0, 0, bytes));
  }
  GDALDatasetH ds = GDALOpen(alone.c_str(), GA_ReadOnly);
  ASSERT_NE(ds, nullptr);
  for (int b = 1; b <= 4; ++b) {
    const std::vector<unsigned char> pixels = readBand<unsigned char>(ds, b, GDT_Byte);
    EXPECT_EQ(pixels[0], 9);
    // Index is row * 300 + column. This is row 255, column 255, the last pixel of the stored
    // block; index 256 is the first pixel of the block to its right, and 299 * 300 + 299 is the
    // raster's last pixel.
    EXPECT_EQ(pixels[255 * 300 + 255], 9);
    EXPECT_EQ(pixels[256], 0);  // never written
    EXPECT_EQ(pixels[299 * 300 + 299], 0);
  }
  GDALClose(ds);

  const std::string outside = folder.file("outside.tif");
  {
    TiffWriter writer(outside, 300, 300, rgba, StorageType::UINT8, options);
    // The raster is written completely before the bad calls, so its absence at the end can only
    // come from them.
    ASSERT_TRUE(writer.write(patternImage<unsigned char>(rgba, 300, 300), 0, 0));
    const std::optional<TiffBlockEncoder> encoder = writer.blockEncoder();
    ASSERT_TRUE(encoder.has_value());
    const std::vector<unsigned char> bytes = encoder->encode(std::vector<unsigned char>(
        static_cast<std::size_t>(encoder->blockRows() * encoder->blockCols()) * 4, 9));
    const quarn::testing::LogCapture logged(log::LogLevel::ERROR);
    // 300 rows need two block rows, 0 and 1, so 2 is the first one outside.
    EXPECT_FALSE(writer.writeEncodedBlock(2, 0, bytes));
    EXPECT_FALSE(writer.writeEncodedBlock(0, -1, bytes));
    // Block (1, 1) does exist, so this refusal is due to the empty bytes alone.
    EXPECT_FALSE(writer.writeEncodedBlock(1, 1, {}));
    EXPECT_EQ(logged.count(log::LogLevel::ERROR, "Cannot store block"), 3u);
  }
  // Checked after the writer's scope: one refused block costs the whole file, even though each
  // pixel had been written before.
  EXPECT_FALSE(exists(outside));
}

TEST(TiffWriter, creationOptions) {
  const std::vector<image::Band> rgba = {band(BandType::RED), band(BandType::GREEN),
                                         band(BandType::BLUE), band(BandType::ALPHA)};
  TiffWriterOptions jpeg;
  jpeg.compression = TiffCompression::JPEG;
  jpeg.tiled = false;
  // Without tiles, JPEG is kept up to 65536 in the fourth argument. At 65537 the options fall back
  // to LZW and drop the JPEG quality with it. Tiled rasters keep JPEG beyond that limit, as the
  // check after `jpeg.tiled = true` shows.
  EXPECT_EQ(makeWriterOptions(StorageType::UINT8, rgba, jpeg, 65536, false).at("COMPRESS"), "JPEG");
  EXPECT_EQ(makeWriterOptions(StorageType::UINT8, rgba, jpeg, 65537, false).at("COMPRESS"), "LZW");
  EXPECT_EQ(makeWriterOptions(StorageType::UINT8, rgba, jpeg, 65537, false).count("JPEG_QUALITY"),
            0u);
  jpeg.tiled = true;
  EXPECT_EQ(makeWriterOptions(StorageType::UINT8, rgba, jpeg, 65537, false).at("COMPRESS"), "JPEG");
  // Quality is clamped to 1 to 100: 0 and -5 become 1, 150 becomes 100, and 80 passes unchanged.
  // The order matters, because the last value stays in `jpeg` for the checks that follow.
  for (const auto& [quality, text] : {std::pair{0, "1"}, {-5, "1"}, {150, "100"}, {80, "80"}}) {
    jpeg.quality = quality;
    EXPECT_EQ(makeWriterOptions(StorageType::UINT8, rgba, jpeg, 10, false).at("JPEG_QUALITY"),
              text);
  }
  // The last argument asks for a cloud-optimised file. The quality, still 80 from the loop, then
  // goes under QUALITY, and the keys of the plain GeoTIFF driver must be absent.
  const auto cog = makeWriterOptions(StorageType::UINT8, rgba, jpeg, 10, true);
  EXPECT_EQ(cog.at("QUALITY"), "80");
  for (const char* key : {"TILED", "PHOTOMETRIC", "ALPHA", "INTERLEAVE", "JPEG_QUALITY"}) {
    EXPECT_EQ(cog.count(key), 0u) << key;
  }

  TiffWriterOptions plain;
  plain.interleaveBands = true;
  plain.sparse = true;
  const auto rgbaOptions = makeWriterOptions(StorageType::UINT8, rgba, plain, 10, false);
  const std::unordered_map<std::string, std::string> expected = {
      {"COMPRESS", "LZW"},     {"PREDICTOR", "2"},     {"NUM_THREADS", "ALL_CPUS"},
      {"BIGTIFF", "IF_SAFER"}, {"TILED", "YES"},       {"PHOTOMETRIC", "RGB"},
      {"ALPHA", "YES"},        {"INTERLEAVE", "BAND"}, {"SPARSE_OK", "TRUE"}};
  // Comparing the whole map also catches an option that was added unasked, which single lookups
  // would miss.
  EXPECT_EQ(rgbaOptions, expected);

  // the level only DEFLATE takes, under the name of each driver
  TiffWriterOptions deflate;
  deflate.compression = TiffCompression::DEFLATE;
  const auto deflateOptions = makeWriterOptions(StorageType::UINT8, rgba, deflate, 10, false);
  EXPECT_EQ(deflateOptions.at("COMPRESS"), "DEFLATE");
  EXPECT_EQ(deflateOptions.at("ZLEVEL"), std::to_string(kDeflateLevel));
  EXPECT_EQ(makeWriterOptions(StorageType::UINT8, rgba, deflate, 10, true).at("LEVEL"),
            std::to_string(kDeflateLevel));
  // Counting both key names for both drivers makes sure that a level neither appears without
  // DEFLATE nor slips in under the other driver's name.
  for (const TiffWriterOptions& other : {plain, jpeg})
    for (const bool cloudOptimised : {false, true}) {
      const auto options = makeWriterOptions(StorageType::UINT8, rgba, other, 10, cloudOptimised);
      EXPECT_EQ(options.count("ZLEVEL") + options.count("LEVEL"), 0u);
    }

  struct Case {
    StorageType storage;
    const char* predictor;
  };
  // In TIFF, predictor 2 takes differences of neighbouring integers and 3 is the variant for
  // floating point. The choice must follow the pixel type alone, so it is repeated for four
  // compressions, NONE included.
  for (const Case& c : {Case{StorageType::FLOAT32, "3"}, Case{StorageType::UINT8, "2"},
                        Case{StorageType::UINT16, "2"}, Case{StorageType::INT32, "2"}}) {
    for (const TiffCompression compression : {TiffCompression::NONE, TiffCompression::PACKBITS,
                                              TiffCompression::DEFLATE, TiffCompression::JPEG}) {
      TiffWriterOptions o;
      o.compression = compression;
      o.bigTiff = true;
      // Two bands from multispectralBands() are NIR and RED_EDGE. Without red, green and blue the
      // raster has to be declared MINISBLACK.
      const auto options = makeWriterOptions(c.storage, multispectralBands(2), o, 10, false);
      EXPECT_EQ(options.at("PREDICTOR"), c.predictor);
      EXPECT_EQ(options.at("PHOTOMETRIC"), "MINISBLACK");
      EXPECT_EQ(options.at("BIGTIFF"), "YES");
    }
  }
}

// The constructor deletes the side files of an older raster, so the size check has to run before
// that. The .aux.json written here stands for such a file and must survive the refusals.
TEST(TiffWriter, refusesEmptyRasterBeforeTouchingDisk) {
  TemporaryFolder folder;
  const std::string path = folder.file("empty.tif");
  testing::writeTextFile(path + ".aux.json", "{}");
  const std::vector<image::Band> one = {band(BandType::GRAY)};
  for (const auto& [rows, cols, bands] :
       {std::tuple{0L, 10L, one}, {10L, 0L, one}, {10L, 10L, std::vector<image::Band>{}}}) {
    // Zero rows, zero columns and an empty band list are each refused on their own, with the other
    // two arguments valid.
    EXPECT_THROW(TiffWriter(path, rows, cols, bands, StorageType::UINT8, {}), InvalidInputError);
  }
  EXPECT_FALSE(exists(path));
  EXPECT_TRUE(exists(path + ".aux.json"));
}

// As with an empty raster, a refused option must cost neither the old side files nor leave a new
// raster behind.
TEST(TiffWriterOptions, compressionOutsideTheEnumerationIsRefusedBeforeTouchingDisk) {
  TemporaryFolder folder;
  const std::string path = folder.file("refused.tif");
  testing::writeTextFile(path + ".aux.json", "{}");
  EXPECT_NO_THROW(TiffWriterOptions().check());
  // The first values outside either end of the enumeration's range of 0 to 5.
  for (const int compression : {-1, 6}) {
    SCOPED_TRACE(compression);
    TiffWriterOptions options;
    options.compression = static_cast<TiffCompression>(compression);
    EXPECT_EQ(quarn::testing::messageOf<std::invalid_argument>([&] { options.check(); }),
              "TiffWriterOptions.compression must be one of 0 (DEFAULT) to 5 (NONE), not " +
                  std::to_string(compression));
    // The constructor has to check the options itself; callers need not call check() first.
    EXPECT_THROW(TiffWriter(path, 4, 4, {band(BandType::GRAY)}, StorageType::UINT8, options),
                 std::invalid_argument);
  }
  EXPECT_FALSE(exists(path));
  EXPECT_TRUE(exists(path + ".aux.json"));
}

// GDAL picks up .ovr and .aux.xml files next to a raster by name, so leftovers would be read
// together with the new pixels. The suffixes are spelled out here, so dropping one from the shared
// list makes this test fail.
TEST(TiffWriter, removesSideFilesOfOlderRaster) {
  TemporaryFolder folder;
  const std::string path = folder.file("old.tif");
  for (const char* suffix : {".aux.json", ".ovr", ".ovr.lock", ".ovr1", ".aux.xml"}) {
    testing::writeTextFile(path + suffix, "old");
  }
  TiffWriter writer(path, 4, 4, {band(BandType::GRAY)}, StorageType::UINT8, {});
  // The writer is still open and nothing has been written, so the removal must happen in the
  // constructor.
  for (const char* suffix : {".aux.json", ".ovr", ".ovr.lock", ".ovr1", ".aux.xml"}) {
    EXPECT_FALSE(exists(path + suffix)) << suffix;
  }
}

TEST(TiffWriter, creationFailureThrows) {
  TemporaryFolder folder;
  const std::string path = folder.file("no-such-folder/x.tif");
  quarn::testing::LogCapture capture;
  // The parent folder does not exist. The exception carries the path and GDAL's own reason, and
  // the same GDAL message is also logged exactly once.
  EXPECT_EQ(quarn::testing::messageOf<FileAccessError>(
                [&] { TiffWriter(path, 4, 4, {band(BandType::GRAY)}, StorageType::UINT8, {}); }),
            "Cannot create image at " + path + ": Attempt to create new tiff file `" + path +
                "' failed: No such file or directory");
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "GDAL failure 4: Attempt to create new tiff file"),
            1u);
}

TEST(TiffWriter, describesBandsAndTags) {
  TemporaryFolder folder;
  const std::string rgbaPath = folder.file("rgba.tif");
  const std::string msPath = folder.file("ms.tif");
  TiffWriterOptions options;
  // 1577934245 seconds after the start of 1970 is 2020-01-02 03:04:05 UTC, the text expected in
  // TIFFTAG_DATETIME below.
  options.acquisitionDateTimeUtc = 1577934245;
  options.acquisitionDuration = 0.5f;
  {
    TiffWriter rgba(
        rgbaPath, 8, 8,
        {band(BandType::RED), band(BandType::GREEN), band(BandType::BLUE), band(BandType::ALPHA)},
        StorageType::UINT8, options);
    // With the UTC time at 0, the date with an unknown zone is used instead. The first writer is
    // still open while `options` changes, yet its file must show the 2020 date, so it may not
    // depend on the caller's object after construction.
    options.acquisitionDateTimeUtc = 0;
    options.acquisitionDateTimeUnknownZone = "2021:05:03 07:08:09";
    image::Band nir = band(BandType::NIR);
    nir.centralWavelength = 840;
    nir.bandwidth = 40;
    image::Band redEdge = band(BandType::RED_EDGE);
    redEdge.centralWavelength = 717;
    redEdge.bandwidth = 10;
    TiffWriter ms(msPath, 8, 8, {redEdge, nir}, StorageType::UINT16, options);
  }
  GDALDatasetH rgba = GDALOpen(rgbaPath.c_str(), GA_ReadOnly);
  const GDALColorInterp colours[] = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand, GCI_AlphaBand};
  for (int b = 1; b <= 4; ++b) {
    EXPECT_EQ(GDALGetRasterColorInterpretation(GDALGetRasterBand(rgba, b)), colours[b - 1]);
    // Plain colour and alpha bands get no description, as their colour interpretation identifies
    // them; the NIR band in the other file must have one.
    EXPECT_STREQ(GDALGetDescription(GDALGetRasterBand(rgba, b)), "");
  }
  EXPECT_STREQ(GDALGetMetadataItem(rgba, "TIFFTAG_DATETIME", nullptr), "2020:01:02 03:04:05");
  EXPECT_NE(GDALGetMetadataItem(rgba, "TIFFTAG_SOFTWARE", nullptr), nullptr);
  GDALClose(rgba);

  GDALDatasetH ms = GDALOpen(msPath.c_str(), GA_ReadOnly);
  EXPECT_STREQ(GDALGetMetadataItem(ms, "TIFFTAG_DATETIME", nullptr), "2021:05:03 07:08:09");
  EXPECT_STRNE(GDALGetDescription(GDALGetRasterBand(ms, 2)), "");
  // In this metadata domain GDAL returns the whole XMP packet as the first string of the list. No
  // pixel was written to either file, so the tags must go out without any write().
  char** xmp = GDALGetMetadata(ms, "xml:XMP");
  ASSERT_NE(xmp, nullptr);
  const std::string packet = xmp[0];
  EXPECT_NE(packet.find("840"), std::string::npos);
  EXPECT_NE(packet.find("2021:05:03 07:08:09"), std::string::npos);
  GDALClose(ms);
  EXPECT_NE(TiffReader(msPath, false).xmlXmp().find("840"), std::string::npos);
}

// In an ordinary float raster with an ALPHA band, a pixel is replaced by -10000 when its mask is
// too low or its value is NaN. The ALPHA band itself is stored unchanged.
TEST(TiffWriter, floatMaskAndNanBecomeNoData) {
  TemporaryFolder folder;
  const std::string path = folder.file("float.tif");
  image::Image<float> img;
  img.allocate(2, 1, 4, true, 5.0f);
  img.layers[0].band = band(BandType::DSM);
  img.layers[1].band = band(BandType::ALPHA);
  // Four pixels, one for each outcome: 127.5 is just too low, 128 is enough and keeps the 5, 255
  // is enough but the value is set to NaN on the next line, and 0 is masked. Hence -10000, 5,
  // -10000, -10000.
  img.layers[1].data << 127.5f, 128.0f, 255.0f, 0.0f;
  img.layers[0].data(0, 2) = std::numeric_limits<float>::quiet_NaN();
  {
    TiffWriter writer(path, 1, 4, img.bands(), StorageType::FLOAT32, {});
    ASSERT_TRUE(writer.write(img, 0, 0));
    image::Image<unsigned char> wrongType;
    wrongType.allocate(2, 1, 4, true, 0);
    // A wrong pixel type throws here, whereas the single-band UINT8 writer in
    // refusesWritesOutsideOrMismatched returns false for it.
    EXPECT_THROW(writer.write(wrongType, 0, 0), std::bad_cast);
  }
  GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
  EXPECT_EQ(readBand<float>(ds, 1, GDT_Float32),
            (std::vector<float>{-10000.0f, 5.0f, -10000.0f, -10000.0f}));
  EXPECT_EQ(readBand<float>(ds, 2, GDT_Float32),
            (std::vector<float>{127.5f, 128.0f, 255.0f, 0.0f}));
  GDALClose(ds);
}

// A mark is drawn into the colour bands at the raster's top-left corner only if the written piece
// starts there, is tall enough and is fully transparent. The first case meets all three conditions
// and each other case breaks one.
TEST(TiffWriter, cornerMarkOnlyInTransparentCorner) {
  struct Case {
    long rows;
    bool opaquePixel;
    long left;
    bool marked;
  };
  const Case cases[] = {
      {100, false, 0, true}, {100, true, 0, false}, {74, false, 0, false}, {100, false, 64, false}};
  TemporaryFolder folder;
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index);
    const std::string path = folder.file("mark" + std::to_string(index++) + ".tif");
    const std::vector<image::Band> bands = {band(BandType::RED), band(BandType::GREEN),
                                            band(BandType::BLUE), band(BandType::ALPHA)};
    image::Image<unsigned char> img;
    // Colour bands start at 9, a value the mark does not use, so any pixel it touches can be told
    // apart.
    img.allocate(4, c.rows, 100, true, 9);
    for (std::size_t l = 0; l < 4; ++l) img.layers[l].band = bands[l];
    img.layers[3].data.setConstant(0);
    // Row 74, column 65 is the last pixel of the area checked below. An alpha of 1 there, the
    // lowest that is not transparent, must already prevent the mark.
    if (c.opaquePixel) img.layers[3].data(74, 65) = 1;
    {
      TiffWriter writer(path, 100, 200, bands, StorageType::UINT8, {});
      ASSERT_TRUE(writer.write(img, 0, c.left));
    }
    GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
    const auto red = readBand<unsigned char>(ds, 1, GDT_Byte);
    const auto green = readBand<unsigned char>(ds, 2, GDT_Byte);
    const auto alpha = readBand<unsigned char>(ds, 4, GDT_Byte);
    GDALClose(ds);
    int markPixels = 0;
    // The area is rows 2 to 74 and columns 2 to 65, counted from the left edge of the written
    // piece. The 74-row piece ends at row 73, one short of the area, and the min() keeps the loop
    // on rows that were written.
    for (long r = 2; r < std::min(75L, c.rows); ++r) {
      for (long col = 2; col < 66; ++col) {
        const std::size_t i = static_cast<std::size_t>(r * 200 + col + c.left);
        // The mark must never change alpha, so a marked corner stays fully transparent.
        EXPECT_EQ(alpha[i], c.opaquePixel && r == 74 && col == 65 ? 1 : 0);
        if (c.marked) {
          // Inside the area no pixel keeps its 9: red is 0 and green is either 0 or 127, the
          // latter forming the mark itself.
          EXPECT_EQ(red[i], 0);
          EXPECT_TRUE(green[i] == 127 || green[i] == 0);
          markPixels += green[i] == 127;
        } else {
          EXPECT_EQ(green[i], 9);
        }
      }
    }
    EXPECT_EQ(markPixels > 0, c.marked);
  }
}

// An exact copy's writer declares the given tags and writes every pixel as given: NaN and
// masked float pixels stay, and a transparent corner gets no mark.
TEST(TiffWriter, storedBandsDeclareTheirTagsAndKeepThePixels) {
  TemporaryFolder folder;
  TiffWriterOptions options;
  // One entry per band, each with an optional no-data value and a description. Setting the list at
  // all is what switches off the masking and the corner mark.
  options.storedBands = {{std::nullopt, "height"}, {std::nullopt, ""}};
  const std::string floatPath = folder.file("float.tif");
  image::Image<float> surface;
  surface.allocate(2, 1, 4, true, 5.0f);
  surface.layers[0].band = band(BandType::DSM);
  surface.layers[1].band = band(BandType::ALPHA);
  // A mask of 0 throughout would turn the whole surface into -10000 in an ordinary float writer.
  surface.layers[1].data.setConstant(0.0f);
  surface.layers[0].data(0, 2) = std::numeric_limits<float>::quiet_NaN();
  {
    TiffWriter writer(floatPath, 1, 4, surface.bands(), StorageType::FLOAT32, options);
    ASSERT_TRUE(writer.write(surface, 0, 0));
  }
  GDALDatasetH ds = GDALOpen(floatPath.c_str(), GA_ReadOnly);
  const auto height = readBand<float>(ds, 1, GDT_Float32);
  EXPECT_EQ(height[0], 5.0f);
  EXPECT_TRUE(std::isnan(height[2]));
  // Starts as TRUE, so the check below passes only if GDAL really reports that there is no no-data
  // value.
  int hasNoData = TRUE;
  GDALGetRasterNoDataValue(GDALGetRasterBand(ds, 1), &hasNoData);
  EXPECT_FALSE(hasNoData);
  EXPECT_STREQ(GDALGetDescription(GDALGetRasterBand(ds, 1)), "height");
  EXPECT_STREQ(GDALGetDescription(GDALGetRasterBand(ds, 2)), "");
  GDALClose(ds);

  const std::string bytePath = folder.file("rgba.tif");
  const std::vector<image::Band> bands = {band(BandType::RED), band(BandType::GREEN),
                                          band(BandType::BLUE), band(BandType::ALPHA)};
  image::Image<unsigned char> rgba;
  // Same setup as the marked case in cornerMarkOnlyInTransparentCorner: 100 rows, fully
  // transparent, written at the top-left corner. Green must nevertheless read back as 9
  // everywhere.
  rgba.allocate(4, 100, 100, true, 9);
  for (std::size_t l = 0; l < 4; ++l) rgba.layers[l].band = bands[l];
  rgba.layers[3].data.setConstant(0);
  // A no-data value of 9 on byte bands, which an ordinary writer leaves without one, shows that
  // the value comes from the given tags.
  options.storedBands = std::vector<StoredBandTags>(4, {9.0, ""});
  {
    TiffWriter writer(bytePath, 100, 100, bands, StorageType::UINT8, options);
    ASSERT_TRUE(writer.write(rgba, 0, 0));
  }
  ds = GDALOpen(bytePath.c_str(), GA_ReadOnly);
  EXPECT_EQ(readBand<unsigned char>(ds, 2, GDT_Byte), std::vector<unsigned char>(100 * 100, 9));
  EXPECT_EQ(GDALGetRasterNoDataValue(GDALGetRasterBand(ds, 2), &hasNoData), 9.0);
  EXPECT_TRUE(hasNoData);
  GDALClose(ds);

  // Three entries for four bands: the count must match, and the mismatch is refused before a file
  // is created.
  options.storedBands->pop_back();
  const std::string refused = folder.file("refused.tif");
  EXPECT_THROW(TiffWriter(refused, 100, 100, bands, StorageType::UINT8, options),
               InvalidInputError);
  EXPECT_FALSE(exists(refused));
}

TEST(TiffWriter, refusesWritesOutsideOrMismatched) {
  TemporaryFolder folder;
  const std::string path = folder.file("w.tif");
  TiffWriter writer(path, 10, 10, {band(BandType::GRAY)}, StorageType::UINT8, {});
  image::Image<unsigned char> img;
  img.allocate(1, 5, 5, true, 1);
  quarn::testing::LogCapture capture;
  // Columns 6 to 10 would be needed, but the last one is 9. The refusal is a logged error and a
  // false result, not an exception.
  EXPECT_FALSE(writer.write(img, 0, 6));
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Wrong write parameters for " + path +
                                                    " top 0, left 6 image 5x5 rows 10 cols 10"),
            1u);
  EXPECT_FALSE(writer.write(img, -1, 0));
  // Rows and columns 5 to 9 fit exactly, up to the raster's edge. The writer must still accept
  // them after the two refusals before.
  EXPECT_TRUE(writer.write(img, 5, 5));

  image::Image<unsigned short> wrongType;
  wrongType.allocate(1, 5, 5, true, 1);
  // Pixel type and layer count must both match what the writer was created with; offset and size
  // are fine in these last two calls.
  EXPECT_FALSE(writer.write(wrongType, 0, 0));
  image::Image<unsigned char> twoLayers;
  twoLayers.allocate(2, 5, 5, true, 1);
  EXPECT_FALSE(writer.write(twoLayers, 0, 0));
}

// The file has already been flushed when it is marked, so suppression has to delete what is on
// disk, not just skip the final write. The deletion happens when the writer is destroyed.
TEST(TiffWriter, suppressedFileIsDeletedOnClose) {
  TemporaryFolder folder;
  const std::string path = folder.file("abandoned.tif");
  {
    TiffWriter writer(path, 10, 10, {band(BandType::GRAY)}, StorageType::UINT8, {});
    EXPECT_TRUE(writer.flush(true, true));
    writer.markSuppressOnClose();
  }
  EXPECT_FALSE(exists(path));
}

// Bytes that no compression shrinks, the same on every run.
struct Noise {
  std::uint32_t state = 12345;
  std::uint8_t next() {
    // A linear congruential generator; the unsigned arithmetic wraps modulo 2^32 by definition.
    // The result is the top byte, because the low bits of such a generator repeat after short
    // periods and would compress.
    state = state * 1664525u + 1013904223u;
    return static_cast<std::uint8_t>(state >> 24);
  }
};

// The ERROR lines a write to a full disk left, each echoed for the test's output, and whether
// the last names `path`; whether the file was left behind.
struct FullDiskOutcome {
  std::size_t errors = 0;
  std::string lastError;
  bool left = false;
  // Looks at the last ERROR line only, so the callers also require that there is exactly one.
  bool namesFile(const std::string& path) const {
    return lastError.find("Cannot write " + path + ": ") != std::string::npos;
  }
};

FullDiskOutcome fullDiskOutcome(const quarn::testing::LogCapture& capture,
                                const std::string& path) {
  // To be called after the writer has been destroyed: until then the error may not have been
  // logged and the file not yet deleted.
  FullDiskOutcome outcome;
  for (const auto& line : capture.lines()) {
    // The captures below start at DEBUG, so lines of lower levels are present and must not be
    // counted.
    if (line.level != log::LogLevel::ERROR) continue;
    ++outcome.errors;
    outcome.lastError = line.text;
    std::cerr << line.text << "\n";
  }
  outcome.left = exists(velmora::sys::file::Path(path));
  if (outcome.left) std::cerr << path << " was left\n";
  return outcome;
}

// A disk that fills while the blocks are written: the log says once which file and why, GDAL's
// messages for every failed block stay out of it, and the torn file is deleted.
TEST(TiffWriter, aFullDiskIsLoggedOnceWithTheFileAndTheReason) {
  // 262144 bytes against 1024 * 1024 = 1048576 bytes of noise, four times what the disk can hold.
  constexpr std::size_t kDiskBytes = 256 * 1024;
  const velmora::sys::testing::ChildResult result =
      velmora::sys::testing::runOnSmallDisk(kDiskBytes, [](const std::string& disk) {
        const std::string path = disk + "/full.tif";
        const std::vector<image::Band> bands = multispectralBands(1);
        constexpr long kSide = 1024;  // 1 MB of noise: no compression makes it fit
        constexpr long kStrip = 256;
        image::Image<std::uint8_t> noise;
        noise.allocate(1, kStrip, kSide, true, 0);
        noise.layers[0].band = bands[0];
        Noise source;
        // `source` keeps its state between calls, so the four strips differ and no repetition
        // helps the compression.
        const auto fill = [&] {
          for (long r = 0; r < kStrip; ++r)
            for (long c = 0; c < kSide; ++c) noise.layers[0].data(r, c) = source.next();
        };
        const quarn::testing::LogCapture capture(log::LogLevel::DEBUG);
        {
          TiffWriterOptions options;
          options.tiled = true;
          TiffWriter writer(path, kSide, kSide, bands, StorageType::UINT8, options);
          for (long top = 0; top < kSide; top += kStrip) {
            fill();
            // The results of write() and flushRows() are not looked at, because it is open which
            // call meets the full disk first. The loop also goes on after a failure, so later
            // failing blocks have the chance to log a second line, which must not appear.
            writer.write(noise, top, 0);
            writer.flushRows(top + kStrip);
          }
        }
        // GDAL may hold a block's failure until the file is closed; the close then deletes it.
        const FullDiskOutcome outcome = fullDiskOutcome(capture, path);
        // the one ERROR line says which file and why
        const bool why = outcome.lastError.find("No space left on device") != std::string::npos ||
                         outcome.lastError.find("File too large") != std::string::npos;
        return outcome.errors == 1 && outcome.namesFile(path) && why && !outcome.left;
      });
  // A machine that cannot provide such a disk skips the test instead of failing it.
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

// Stored blocks that fill the disk: the writer says once which file and why, refuses the rest,
// and the torn file is deleted.
TEST(TiffWriter, aDiskFilledByEncodedBlocksIsLoggedOnceAndLeavesNoFile) {
  constexpr std::size_t kDiskBytes = 256 * 1024;
  const velmora::sys::testing::ChildResult result =
      velmora::sys::testing::runOnSmallDisk(kDiskBytes, [](const std::string& disk) {
        const std::string path = disk + "/full.tif";
        const std::vector<image::Band> bands = multispectralBands(1);
        constexpr long kSide = 1024;  // 1 MB of noise: no compression makes it fit
        const quarn::testing::LogCapture capture(log::LogLevel::DEBUG);
        bool refused = false;
        {
          TiffWriter writer(path, kSide, kSide, bands, StorageType::UINT8, {});
          const std::optional<TiffBlockEncoder> encoder = writer.blockEncoder();
          // Without an encoder nothing would be tested, so the child reports a failure.
          if (!encoder) return false;
          // One band of bytes, so a block takes rows * columns bytes without a factor for the
          // bands.
          std::vector<unsigned char> noise(
              static_cast<std::size_t>(encoder->blockRows() * encoder->blockCols()));
          Noise source;
          // Ends at the first refused block. If each block were accepted, `refused` would stay
          // false and the test would fail.
          for (long row = 0; row * encoder->blockRows() < kSide && !refused; ++row) {
            for (long col = 0; col * encoder->blockCols() < kSide && !refused; ++col) {
              // New noise for each block, so none compresses better than another.
              for (unsigned char& value : noise) value = source.next();
              refused = !writer.writeEncodedBlock(row, col, encoder->encode(noise));
            }
          }
        }
        const FullDiskOutcome outcome = fullDiskOutcome(capture, path);
        return refused && outcome.errors == 1 && outcome.namesFile(path) && !outcome.left;
      });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

TEST(GeoTiffWriter, refusedProjectionThrows) {
  TemporaryFolder folder;
  const std::string path = folder.file("badwkt.tif");
  quarn::testing::LogCapture capture;
  // The path itself is usable, so the exception comes from the projection text. The log must name
  // the rejected text once.
  EXPECT_THROW(GeoTiffWriter(path, "not a wkt", Eigen::Matrix3d::Identity(), 4, 4,
                             {band(BandType::GRAY)}, StorageType::UINT8, {}),
               FileAccessError);
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Cannot set projection WKT not a wkt"), 1u);
}

// Carries a georeference through GeoTiffWriter and back through GeoTiffReader, then uses the file
// as input for a VRT mosaic.
TEST(GeoTiffWriter, roundTripsThroughReaderAndGdalinfo) {
  TemporaryFolder folder;
  const std::string path = folder.file("geo.tif");
  const geoimage::GeoImageTransformUnits transform(
      coordinates::ProjectedCoordinates(coordinates::LatLng{47.0, 8.0},
                                        coordinates::TransverseMercatorType::UTM)
          .getWkt(false),
      (Eigen::Matrix3d() << 0.1, 0.0, 400000.0, 0.0, -0.1, 5200000.0, 0.0, 0.0, 1.0).finished(), 20,
      30);
  {
    // This constructor takes no rows and columns: the size comes from the transform, 20 rows by 30
    // columns, which the pattern written next has to match.
    GeoTiffWriter writer(path, transform, {band(BandType::DSM)}, StorageType::FLOAT32, {});
    ASSERT_TRUE(writer.write(patternImage<float>({band(BandType::DSM)}, 20, 30), 0, 0));
  }
  GeoTiffReader reader(path, false, true);
  // Exact equality: writing and reading must not round the matrix.
  EXPECT_EQ(reader.getGeoImageTransformUnits().getPxToUnitsMatrix(),
            transform.getPxToUnitsMatrix());
  EXPECT_EQ(reader.rows(), 20);

  const std::string vrt = folder.file("mosaic.vrt");
  // The input must be closed and complete before it is listed in the mosaic; the writer's scope
  // above has ended by now.
  EXPECT_TRUE(makeVrtImageFile(vrt, {path}));
  GDALDatasetH ds = GDALOpen(vrt.c_str(), GA_ReadOnly);
  ASSERT_NE(ds, nullptr);
  // With a single input the mosaic is as wide as that input.
  EXPECT_EQ(GDALGetRasterXSize(ds), 30);
  GDALClose(ds);
  const quarn::testing::LogCapture capture;
  // An empty input list is reported by a false result and one logged GDAL error, not by an
  // exception. The capture starts just before, so earlier messages do not count.
  EXPECT_FALSE(makeVrtImageFile(folder.file("none.vrt"), {}));
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "GDAL failure 1: No input dataset specified."), 1u);
}

}  // namespace
}  // namespace quarn::imageio
