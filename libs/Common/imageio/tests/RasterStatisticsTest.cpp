/*
 * Exercises the minimum, maximum and histogram queries of TiffReader against small GeoTIFFs that
 * each test writes into its own temporary folder. A test describes a raster and a pixel function,
 * writeRaster stores it through GDAL, and a reader opened on the same path must then give numbers
 * that were worked out by hand or by GDAL itself. The state that carries over between calls is the
 * side file next to the raster, which keeps a layer's first default histogram. Tests that compare
 * two default histograms therefore use separate files, and the ones about the side file close
 * their readers before looking at it.
 */
#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/imageio/src/auxJsonParser/AuxJsonParser.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using testing::openDataset;
using velmora::sys::testing::TemporaryFolder;

// A scan that counts no pixel at all reports the pair (kLargest, -kLargest), a minimum above its
// maximum; the alpha test relies on this.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using PixelValue = std::function<double(int band, int row, int col)>;

// The tests fill this positionally, as in {70, 50, 2, type, 16, {}, false}, so the order of the
// fields is part of its interface. An empty {} in the sixth place means that no no-data value is
// declared.
struct Raster {
  int cols = 32;
  int rows = 32;
  int bands = 1;
  GDALDataType type = GDT_Byte;
  // TIFF tile sides must be multiples of 16. With 0 the whole raster is one block, so even a
  // sampled scan reads every pixel.
  int block = 0;  // tile side; 0 writes the raster as a single strip
  std::optional<double> noData;
  bool lastBandIsAlpha = false;
};

// Calls value with a band number that starts at 1, as in GDAL, while the reader's layers start at
// 0: band 2 here is layer 1 there. The ASSERT macros return from this function only, so after a
// failure the calling test still runs on.
void writeRaster(const std::string& path, const Raster& raster, const PixelValue& value) {
  char** options = nullptr;
  if (raster.block > 0) {
    options = CSLSetNameValue(options, "TILED", "YES");
    options = CSLSetNameValue(options, "BLOCKXSIZE", std::to_string(raster.block).c_str());
    options = CSLSetNameValue(options, "BLOCKYSIZE", std::to_string(raster.block).c_str());
  } else {
    // Without TILED, BLOCKYSIZE is the number of rows per strip, so the full height gives exactly
    // one strip.
    options = CSLSetNameValue(options, "BLOCKYSIZE", std::to_string(raster.rows).c_str());
  }
  testing::GdalDatasetPtr dataset(GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
      path.c_str(), raster.cols, raster.rows, raster.bands, raster.type, options));
  // The option list belongs to this function, and is freed before the assertion so that an early
  // return does not leak it.
  CSLDestroy(options);
  ASSERT_TRUE(dataset);
  std::vector<double> pixels(static_cast<std::size_t>(raster.cols) * raster.rows);
  for (int b = 1; b <= raster.bands; ++b) {
    for (int r = 0; r < raster.rows; ++r) {
      for (int c = 0; c < raster.cols; ++c) {
        pixels[static_cast<std::size_t>(r) * raster.cols + c] = value(b, r, c);
      }
    }
    GDALRasterBand* band = dataset->GetRasterBand(b);
    // The buffer is always double; GDAL converts it to the band's own type while writing, so one
    // pixel function type serves every raster type.
    ASSERT_EQ(band->RasterIO(GF_Write, 0, 0, raster.cols, raster.rows, pixels.data(), raster.cols,
                             raster.rows, GDT_Float64, 0, 0),
              CE_None);
    if (raster.noData) band->SetNoDataValue(*raster.noData);
  }
  if (raster.lastBandIsAlpha) {
    dataset->GetRasterBand(raster.bands)->SetColorInterpretation(GCI_AlphaBand);
  }
}

// Sums the pixels that landed in a bucket, so values dropped as out of range are missing from the
// result. The 0ul start value makes the sum run in unsigned long rather than int.
unsigned long total(const image::Histogram<unsigned long>& histogram) {
  return std::accumulate(histogram.buckets.begin(), histogram.buckets.end(), 0ul);
}

// Decides what happens to values outside the histogram's range: kInclude adds them to the nearest
// edge bucket, kDrop leaves them out.
const IncludeOutOfRange kInclude(true);
const IncludeOutOfRange kDrop(false);

// Each pixel holds the index of its block, counted row by row, so the filled buckets tell which
// blocks were read. Indexes stay below 256 because the raster is of byte type.
TEST(RasterStatistics, sampledScanSpreadsOverBlockColumns) {
  struct Case {
    int blocksPerRow;
    int blockRows;
    std::vector<int> sampledBlocks;
  };
  // For 10 x 10 blocks a step of 10 would stay in the first column, and the expected step is 11,
  // which walks the diagonal. For 20 x 5 the step is 10, giving columns 0 and 10 of each row.
  // Three blocks or fewer are all read.
  const Case cases[] = {{10, 10, {0, 11, 22, 33, 44, 55, 66, 77, 88, 99}},
                        {20, 5, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
                        {1, 1, {0}},
                        {3, 1, {0, 1, 2}}};
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.blocksPerRow) + "x" + std::to_string(c.blockRows));
    const std::string path = folder.file(std::to_string(c.blocksPerRow) + ".tif");
    const int perRow = c.blocksPerRow;
    writeRaster(path, {16 * perRow, 16 * c.blockRows, 1, GDT_Byte, 16, {}, false},
                [perRow](int, int r, int col) { return (r / 16) * perRow + col / 16; });
    const TiffReader reader(path, false);
    std::vector<float> fractions;
    // 256 buckets over -0.5 to 255.5 are one unit wide and centred on the integers, so value v
    // falls into bucket v.
    const image::Histogram<unsigned long> histogram = reader.getHistogramWithSampledMinMax(
        0, {-0.5, 255.5}, 256, kDrop,
        [&fractions](float fraction) {
          fractions.push_back(fraction);
          return true;
        },
        std::nullopt);
    std::vector<int> visited;
    for (std::size_t b = 0; b < histogram.buckets.size(); ++b) {
      if (histogram.buckets[b] == 0) continue;
      visited.push_back(static_cast<int>(b));
      // A block is 16 x 16 pixels, so a sampled block contributes 256 counts, which shows that it
      // was read whole and once.
      EXPECT_EQ(histogram.buckets[b], 256u);
    }
    EXPECT_EQ(visited, c.sampledBlocks);
    const float blocks = static_cast<float>(c.blocksPerRow * c.blockRows);
    ASSERT_EQ(fractions.size(), c.sampledBlocks.size());
    for (std::size_t i = 0; i < fractions.size(); ++i) {
      // Progress is the index of the block divided by the number of all blocks, not of the sampled
      // ones: with 10 x 10 blocks the second call gets 11 / 100. The first call gets 0 and none
      // gets 1.
      EXPECT_FLOAT_EQ(fractions[i], static_cast<float>(c.sampledBlocks[i]) / blocks);
    }
    EXPECT_EQ(reader.getSampledMinMax(0, {}),
              std::make_pair(double(c.sampledBlocks.front()), double(c.sampledBlocks.back())));
    // The full scan also sees the last block, which sampling misses in the 20 x 5 case: the
    // maximum is 99 here but 90 above.
    EXPECT_EQ(reader.getPreciseMinMax(0, {}),
              std::make_pair(0.0, double(c.blocksPerRow * c.blockRows - 1)));
  }
}

TEST(RasterStatistics, preciseRangeMatchesGdal) {
  const GDALDataType types[] = {GDT_Byte, GDT_UInt16, GDT_Int32, GDT_Float32};
  TemporaryFolder folder;
  for (GDALDataType type : types) {
    SCOPED_TRACE(GDALGetDataTypeName(type));
    const std::string path = folder.file(std::string(GDALGetDataTypeName(type)) + ".tif");
    const bool isFloat = type == GDT_Float32;
    // Edge blocks are partly outside the raster; their padding must not count.
    writeRaster(path, {70, 50, 2, type, 16, {}, false}, [isFloat](int b, int r, int c) {
      // The integer rasters hold values from 3 to 252, so a zero counted from the padding would
      // lower their minimum. The float range reaches from -10 to 52.25 and would hide such a zero.
      // Multiples of 0.25 are exact in float, which lets the results be compared without a
      // tolerance.
      const double v = (r * 7 + c * 3 + b * 11) % 250;
      return isFloat ? v * 0.25 - 10.0 : v + 3.0;
    });
    const TiffReader reader(path, false);
    const auto dataset = openDataset(path);
    for (int layer = 0; layer < 2; ++layer) {
      double gdal[2] = {0.0, 0.0};
      // FALSE rules out an approximate answer from GDAL, and the + 1 turns the reader's layer into
      // a GDAL band number.
      GDALComputeRasterMinMax(GDALRasterBand::ToHandle(dataset->GetRasterBand(layer + 1)), FALSE,
                              gdal);
      EXPECT_EQ(reader.getPreciseMinMax(static_cast<unsigned long>(layer), {}),
                std::make_pair(gdal[0], gdal[1]));
    }
  }
}

TEST(RasterStatistics, histogramsOfASingleBlockMatchGdal) {
  struct Case {
    GDALDataType type;
    std::pair<double, double> range;
    int buckets;
  };
  // A single block is read whole by the sampled scan, as GDAL reads every pixel.
  const Case cases[] = {{GDT_Byte, {-0.5, 255.5}, 256},
                        {GDT_Byte, {20.0, 90.0}, 7},
                        {GDT_UInt16, {-0.5, 65535.5}, 8192},
                        {GDT_Float32, {-3.0, 40.0}, 13},
                        {GDT_Int32, {10.0, 200.0}, 19}};
  TemporaryFolder folder;
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(GDALGetDataTypeName(c.type)) + " " + std::to_string(c.buckets));
    const std::string path = folder.file(std::to_string(index++) + ".tif");
    const bool isFloat = c.type == GDT_Float32;
    // The c in this lambda is the pixel's column and hides the loop's test case, which is why the
    // type check is captured as isFloat.
    writeRaster(path, {70, 50, 1, c.type, 0, {}, false}, [isFloat](int, int r, int c) {
      const double v = (r * 7 + c * 3) % 250;
      return isFloat ? v * 0.25 - 10.0 : v;
    });
    const TiffReader reader(path, false);
    const auto dataset = openDataset(path);
    for (const IncludeOutOfRange include : {kDrop, kInclude}) {
      SCOPED_TRACE(include.value());
      std::vector<GUIntBig> gdal(static_cast<std::size_t>(c.buckets));
      ASSERT_EQ(GDALGetRasterHistogramEx(GDALRasterBand::ToHandle(dataset->GetRasterBand(1)),
                                         c.range.first, c.range.second, c.buckets, gdal.data(),
                                         include.value() ? TRUE : FALSE, FALSE, nullptr, nullptr),
                CE_None);
      const image::Histogram<unsigned long> histogram = reader.getHistogramWithSampledMinMax(
          0, c.range, static_cast<unsigned long>(c.buckets), include, {}, std::nullopt);
      EXPECT_EQ(histogram.min, c.range.first);
      EXPECT_EQ(histogram.max, c.range.second);
      EXPECT_EQ(histogram.buckets, std::vector<unsigned long>(gdal.begin(), gdal.end()));
    }
  }
}

// The threshold lies between 127 and 128: a pixel with alpha 127 is hidden, one with 128 counts in
// full and is not weighted by its alpha.
TEST(RasterStatistics, alphaBelowHalfHidesPixels) {
  struct Case {
    double alpha;
    bool counted;
  };
  const Case cases[] = {{127.0, false}, {128.0, true}, {255.0, true}};
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    const std::string path = folder.file(std::to_string(int(c.alpha)) + ".tif");
    const double alpha = c.alpha;
    // Layer 1 is band 2, so its pixels are 20 on even rows and 21 on odd ones: 16 rows of 32
    // pixels, or 512 of each.
    writeRaster(path, {32, 32, 4, GDT_Byte, 0, {}, true},
                [alpha](int b, int r, int) { return b == 4 ? alpha : 10.0 * b + r % 2; });
    const TiffReader reader(path, false);
    const image::Histogram<unsigned long> histogram =
        reader.getHistogramWithSampledMinMax(1, kDrop, {});
    ASSERT_EQ(histogram.buckets.size(), 256u);
    if (c.counted) {
      EXPECT_EQ(reader.getPreciseMinMax(1, {}), std::make_pair(20.0, 21.0));
      EXPECT_EQ(histogram.buckets[20], 512u);
      EXPECT_EQ(histogram.buckets[21], 512u);
    } else {
      // With every pixel hidden the range stays at its empty value, whereas the histogram still
      // has its 256 buckets, all zero.
      EXPECT_EQ(reader.getSampledMinMax(1, {}), std::make_pair(kLargest, -kLargest));
      EXPECT_EQ(total(histogram), 0u);
    }
  }
}

TEST(RasterStatistics, noDataNanAndInfinityNeverCount) {
  struct Case {
    std::string name;
    std::optional<double> noData;
    std::pair<double, double> range;
  };
  // Valid values are 6 and up; -10000 counts unless it is the declared no-data value.
  const Case cases[] = {{"declared", -10000.0, {6.0, 67.0}},
                        {"outsideFloat", 1e39, {-10000.0, 67.0}},
                        {"none", std::nullopt, {-10000.0, 67.0}}};
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name + ".tif");
    writeRaster(path, {32, 32, 1, GDT_Float32, 16, c.noData, false}, [](int, int r, int col) {
      // The four special pixels cover 5 to 8 of the formula in row 0. The smallest ordinary value
      // is then 6, at row 1, column 0, and the largest is 5 + 31 + 31 = 67.
      if (r == 0 && col < 4) {
        const double special[] = {kNan, kInf, -kInf, -10000.0};
        return special[col];
      }
      return 5.0 + r + col;
    });
    const TiffReader reader(path, false);
    EXPECT_EQ(reader.getPreciseMinMax(0, {}), c.range);
  }
}

TEST(RasterStatistics, sixteenBitBucketsHoldEightValues) {
  TemporaryFolder folder;
  const std::string path = folder.file("u16.tif");
  const double values[] = {0, 7, 8, 65528, 65535};
  writeRaster(path, {5, 1, 1, GDT_UInt16, 0, {}, false},
              [&values](int, int, int c) { return values[c]; });
  const TiffReader reader(path, false);
  const image::Histogram<unsigned long> histogram =
      reader.getHistogramWithPreciseMinMax(0, kDrop, {}, std::nullopt);
  EXPECT_EQ(histogram.min, -0.5);
  EXPECT_EQ(histogram.max, 65535.5);
  ASSERT_EQ(histogram.buckets.size(), 8192u);
  EXPECT_EQ(histogram.buckets[0], 2u);
  EXPECT_EQ(histogram.buckets[1], 1u);
  EXPECT_EQ(histogram.buckets[8191], 2u);
  EXPECT_EQ(total(histogram), 5u);
}

// The upper bound of a range is exclusive. With 9 buckets over 0 to 9, the value 9 computes to
// index 9, one past the end: kDrop loses it and kInclude puts it into bucket 8 beside the value 8.
TEST(RasterStatistics, floatMaximumCountsOnlyWithOutOfRange) {
  TemporaryFolder folder;
  const std::string path = folder.file("float.tif");
  writeRaster(path, {10, 1, 1, GDT_Float32, 0, {}, false}, [](int, int, int c) { return c; });
  const TiffReader reader(path, false);
  const std::pair<double, double> range = reader.getSampledMinMax(0, {});
  EXPECT_EQ(range, std::make_pair(0.0, 9.0));
  const auto dropped = reader.getHistogramWithSampledMinMax(0, range, 9, kDrop, {}, std::nullopt);
  const auto included =
      reader.getHistogramWithSampledMinMax(0, range, 9, kInclude, {}, std::nullopt);
  EXPECT_EQ(total(dropped), 9u);
  EXPECT_EQ(total(included), 10u);
  EXPECT_EQ(included.buckets[8], 2u);

  // The two earlier calls named their own range and bucket count, and so do not stand in for the
  // layer's default histogram, which is computed here with 8192 buckets. Its range ends at the
  // data's maximum, so it also drops the 9.
  const auto cached = reader.getHistogramWithPreciseMinMax(0, kDrop, {}, std::nullopt);
  EXPECT_EQ(cached.min, 0.0);
  EXPECT_EQ(cached.max, 9.0);
  EXPECT_EQ(cached.buckets.size(), 8192u);
  EXPECT_EQ(total(cached), 9u);
}

// 64 x 64 pixels in 16 x 16 blocks: the sampled scan reads the diagonal blocks only, so a peak in
// the second block is seen by the full scan alone.
TEST(RasterStatistics, thePreciseHistogramSpansTheFullScansRangeAndTheSampledOneTheSampledRange) {
  TemporaryFolder folder;
  const auto peakInTheSecondBlock = [](int, int r, int c) {
    return r == 3 && c == 20 ? 1000.0 : 5.0 + (r + c) % 7;
  };
  // Two identical files are needed because a layer keeps its first default histogram: on a single
  // file the second request would return the range of the first.
  const std::string precisePath = folder.file("precise.tif");
  const std::string sampledPath = folder.file("sampled.tif");
  writeRaster(precisePath, {64, 64, 1, GDT_Float32, 16, {}, false}, peakInTheSecondBlock);
  writeRaster(sampledPath, {64, 64, 1, GDT_Float32, 16, {}, false}, peakInTheSecondBlock);
  const TiffReader precise(precisePath, false);
  const TiffReader sampled(sampledPath, false);
  ASSERT_EQ(precise.getPreciseMinMax(0, {}), std::make_pair(5.0, 1000.0));
  // The ordinary values are 5 + (0 to 6), so without the peak the maximum is 11.
  ASSERT_EQ(sampled.getSampledMinMax(0, {}), std::make_pair(5.0, 11.0));

  const auto full = precise.getHistogramWithPreciseMinMax(0, kInclude, {}, std::nullopt);
  EXPECT_EQ(full.min, 5.0);
  EXPECT_EQ(full.max, 1000.0);
  const auto fromSamples = sampled.getHistogramWithSampledMinMax(0, kInclude, {});
  EXPECT_EQ(fromSamples.min, 5.0);
  EXPECT_EQ(fromSamples.max, 11.0);
}

// A caller that already has the precise range can pass it in, and must get the same histogram and
// the same side file text as a reader that scans for the range itself.
TEST(RasterStatistics, aKnownPreciseRangeGivesThePreciseHistogramAndItsSideFile) {
  TemporaryFolder folder;
  const auto peakInTheSecondBlock = [](int, int r, int c) {
    return r == 3 && c == 20 ? 1000.0 : 5.0 + (r + c) % 7;
  };
  const std::string scannedPath = folder.file("scanned.tif");
  const std::string knownPath = folder.file("known.tif");
  const std::string otherPath = folder.file("other.tif");
  for (const std::string& path : {scannedPath, knownPath, otherPath}) {
    writeRaster(path, {64, 64, 1, GDT_Float32, 16, {}, false}, peakInTheSecondBlock);
  }
  {
    // This scope ends the readers before the side files are read back below.
    const TiffReader scanned(scannedPath, false);
    const TiffReader known(knownPath, false);
    const auto full = scanned.getHistogramWithPreciseMinMax(0, kInclude, {}, std::nullopt);
    const auto given = known.getHistogramWithKnownPreciseMinMax(0, kInclude, {5.0, 1000.0});
    EXPECT_EQ(given.min, full.min);
    EXPECT_EQ(given.max, full.max);
    EXPECT_EQ(given.buckets, full.buckets);
    // The range is the caller's, unscanned: a wider one spans the histogram.
    const TiffReader other(otherPath, false);
    // This needs a third file, since the other two already hold a kept histogram. The caller's
    // range changes the bounds, but the same number of pixels is counted.
    const auto wider = other.getHistogramWithKnownPreciseMinMax(0, kInclude, {0.0, 2000.0});
    EXPECT_EQ(wider.min, 0.0);
    EXPECT_EQ(wider.max, 2000.0);
    EXPECT_EQ(total(wider), total(full));
  }
  // The texts are compared whole, so the side file must not contain anything specific to the
  // raster's path.
  EXPECT_EQ(testing::readTextFile(knownPath + ".aux.json"),
            testing::readTextFile(scannedPath + ".aux.json"));
}

TEST(RasterStatistics, emptyRangesAndMissingLayers) {
  TemporaryFolder folder;
  const std::string path = folder.file("byte.tif");
  writeRaster(path, {8, 8, 1, GDT_Byte, 0, {}, false}, [](int, int r, int) { return r; });
  const TiffReader reader(path, false);
  EXPECT_TRUE(reader.getHistogramWithSampledMinMax(0, {3.0, 3.0}, 10, kInclude, {}, std::nullopt)
                  .buckets.empty());
  // The raster has one band, so layer 1 does not exist. That yields (0, 0), unlike an existing
  // layer without countable pixels, which yields (kLargest, -kLargest).
  EXPECT_EQ(reader.getSampledMinMax(1, {}), std::make_pair(0.0, 0.0));
  EXPECT_EQ(reader.getPreciseMinMax(1, {}), std::make_pair(0.0, 0.0));
  EXPECT_TRUE(reader.getHistogramWithSampledMinMax(1, {0.0, 9.0}, 10, kInclude, {}, std::nullopt)
                  .buckets.empty());
  EXPECT_TRUE(reader.getHistogramWithSampledMinMax(1, kInclude, {}).buckets.empty());
  // Capturing starts only here, so that the count covers just the request for zero buckets.
  quarn::testing::LogCapture capture;
  EXPECT_TRUE(reader.getHistogramWithSampledMinMax(0, {0.0, 9.0}, 0, kInclude, {}, std::nullopt)
                  .buckets.empty());
  EXPECT_EQ(capture.count(log::LogLevel::WARNING), 1u);
}

TEST(RasterStatistics, progressCanStopTheScan) {
  TemporaryFolder folder;
  const std::string path = folder.file("blocks.tif");
  writeRaster(path, {160, 160, 1, GDT_Byte, 16, {}, false},
              [](int, int r, int c) { return (r / 16) * 10 + c / 16; });
  const TiffReader reader(path, false);
  int calls = 0;
  // The callback runs before its block is read. The third call returns false, so only blocks 0 and
  // 1 have been scanned, and the range found so far, 0 to 1, is returned rather than an error.
  const auto range = reader.getPreciseMinMax(0, [&calls](float fraction) {
    EXPECT_FLOAT_EQ(fraction, static_cast<float>(calls) / 100.0f);
    return ++calls < 3;
  });
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(range, std::make_pair(0.0, 1.0));
}

TEST(RasterStatistics, firstHistogramOfALayerIsKeptInTheSideFile) {
  TemporaryFolder folder;
  const std::string path = folder.file("kept.tif");
  writeRaster(path, {32, 32, 1, GDT_Byte, 0, {}, false}, [](int, int r, int) { return r; });
  image::Histogram<unsigned long> first;
  {
    const TiffReader reader(path, false);
    first = reader.getHistogramWithSampledMinMax(0, kDrop, {});
    EXPECT_EQ(first.buckets[31], 32u);
    // A different scan and a different out-of-range choice still get the first histogram back,
    // because the kept one is looked up by layer.
    const auto second = reader.getHistogramWithPreciseMinMax(0, kInclude, {}, std::nullopt);
    EXPECT_EQ(second.buckets, first.buckets);
  }
  EXPECT_NE(testing::readTextFile(path + ".aux.json").find("\"layer_histograms\""),
            std::string::npos);
  {
    // New pixels under the same side file show that the kept histogram is served unread.
    auto dataset = openDataset(path, true);
    // A new scan would put all 1024 pixels into bucket 200, which could not be mistaken for the
    // kept histogram with 32 pixels in each of 32 buckets.
    std::vector<unsigned char> pixels(32 * 32, 200);
    ASSERT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 32, 32, pixels.data(), 32, 32,
                                                  GDT_Byte, 0, 0),
              CE_None);
  }
  const TiffReader reader(path, false);
  int calls = 0;
  const auto kept = reader.getHistogramWithPreciseMinMax(
      0, kDrop,
      [&calls](float) {
        ++calls;
        return true;
      },
      std::nullopt);
  EXPECT_EQ(kept.buckets, first.buckets);
  EXPECT_EQ(kept.min, first.min);
  EXPECT_EQ(kept.max, first.max);
  // No progress call means that no block was scanned.
  EXPECT_EQ(calls, 0);
}

TEST(RasterStatistics, malformedSideFileIsReplacedByTheComputedHistogram) {
  TemporaryFolder folder;
  const std::string path = folder.file("bad.tif");
  writeRaster(path, {8, 8, 1, GDT_Byte, 0, {}, false}, [](int, int, int c) { return c; });
  // Both rounds use the same path, so the second one overwrites the good side file left by the
  // first with an empty one.
  for (const std::string content : {"not json", ""}) {
    SCOPED_TRACE(content);
    testing::writeTextFile(path + ".aux.json", content);
    // Capturing begins before the reader exists, so the warning is counted whether it comes from
    // opening the file or from the request.
    quarn::testing::LogCapture capture(log::LogLevel::WARNING);
    {
      const TiffReader reader(path, false);
      EXPECT_EQ(total(reader.getHistogramWithSampledMinMax(0, kDrop, {})), 64u);
    }
    EXPECT_EQ(capture.count(log::LogLevel::WARNING, path + ".aux.json"), 1u);
    // Parsing the side file again shows that the computed histogram has replaced the bad content
    // on disk.
    AuxJsonParser stored(path + ".aux.json");
    EXPECT_EQ(stored.getHistogram(0).buckets.size(), 256u);
  }
}

TEST(RasterStatistics, overviewHistogramsReadTheOverview) {
  TemporaryFolder folder;
  const std::string path = folder.file("ovr.tif");
  writeRaster(path, {32, 32, 1, GDT_Float32, 0, {}, false},
              [](int, int r, int c) { return r + c; });
  {
    auto dataset = openDataset(path, true);
    const int factor = 2;
    // NEAREST keeps existing pixels, so the 0 in the corner survives in the overview. Averaging
    // the first 2 x 2 pixels, 0, 1, 1 and 2, would make it 1.
    ASSERT_EQ(dataset->BuildOverviews("NEAREST", 1, &factor, 0, nullptr, nullptr, nullptr),
              CE_None);
  }
  const TiffReader reader(path, false);
  // The last argument picks the overview by an index from 0. At factor 2 it has 16 x 16 = 256
  // pixels, against 1024 in the full raster, so the total shows which one was read.
  EXPECT_EQ(total(reader.getHistogramWithSampledMinMax(0, {0.0, 100.0}, 4, kInclude, {}, 0ul)),
            256u);
  const auto histogram = reader.getHistogramWithPreciseMinMax(0, kInclude, {}, 0ul);
  EXPECT_EQ(total(histogram), 256u);
  EXPECT_EQ(histogram.min, 0.0);

  quarn::testing::LogCapture capture;
  // Only overview 0 exists. An unknown index gives an empty histogram and one warning, and does
  // not fall back to the full raster.
  EXPECT_TRUE(
      reader.getHistogramWithSampledMinMax(0, {0.0, 100.0}, 4, kInclude, {}, 3ul).buckets.empty());
  EXPECT_EQ(capture.count(log::LogLevel::WARNING, "No overview 3"), 1u);
}

}  // namespace
}  // namespace quarn::imageio
