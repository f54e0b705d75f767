/*
 * Exercises the tile grid arithmetic, the image-writing Tiler and the reduce-only ProcessingTiler
 * on small rasters generated in a temporary folder. A test opens its input with GeoTiffReader and
 * gives a tiler a small processor struct, which either returns tiles to be written or adds them
 * up. Results are compared with a direct read through the reader or through GDAL, and failures are
 * observed through the return value, captured log messages and the presence of the output file. A
 * writer has to be destroyed before its output is read back or checked for deletion. Dimensions
 * are rows then columns, while RasterLayout starts with width then height.
 */
#include "Common/imageio/include/imageio/tiler/Tiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using image::Dimensions;
using log::LogLevel;
using testing::openDataset;
using testing::RasterLayout;
using testing::writeRaster;
using velmora::sys::testing::TemporaryFolder;

// Reads band 1 through GDAL itself, so the expected values do not depend on the project's reader.
// The buffer is the window divided by scale: 96 x 128 at scale 4 gives 24 x 32 values, and GDAL
// does the reduction because the buffer is smaller than the window. Values come back row by row.
std::vector<double> gdalPixels(const std::string& path, long rows, long cols, double scale = 1.0) {
  auto dataset = openDataset(path);
  const int bufferRows = static_cast<int>(std::lround(rows / scale));
  const int bufferCols = static_cast<int>(std::lround(cols / scale));
  std::vector<double> pixels(static_cast<std::size_t>(bufferRows) * bufferCols);
  // RasterIO takes columns before rows, both for the window and for the buffer. The check is an
  // EXPECT because gtest's ASSERT macros only compile in functions returning void.
  EXPECT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, static_cast<int>(cols),
                                                static_cast<int>(rows), pixels.data(), bufferCols,
                                                bufferRows, GDT_Float64, 0, 0, nullptr),
            CE_None);
  return pixels;
}

// Hands every tile on unchanged, remembering the largest tile it saw.
struct CopyProcessor {
  // Size of the output in output pixels, after scaling. It has no default, and the tests rely on
  // window and start being the first two fields when they write CopyProcessor{window, start}.
  Dimensions window;
  // Also in output pixels: the copy test multiplies it by the scale to find the matching source
  // position.
  Dimensions start{0, 0};
  // When false, processTile returns null for every tile, which stands for a processor with nothing
  // to write rather than for a failure.
  bool produce = true;
  // Updated without a lock, so this processor relies on its processTile calls not overlapping,
  // unlike SumProcessor.
  Dimensions largestTile{0, 0};

  Dimensions dimensions() const { return window; }
  Dimensions origin() const { return start; }
  std::unique_ptr<geoimage::GeolocatedImage> processTile(InfoAndImage&& tile) {
    if (tile.image) {
      // Rows and columns are maximised separately, so the result bounds each side but need not be
      // the shape of one real tile.
      largestTile = largestTile.cwiseMax(tile.image->getImage().dimensions());
    }
    return produce ? std::move(tile.image) : nullptr;
  }
};

// Its methods are const so that it can also be run as Tiler<const ThrowingProcessor>, which checks
// that a tiler accepts a const processor.
struct ThrowingProcessor {
  Dimensions dimensions() const { return {48, 64}; }
  Dimensions origin() const { return {0, 0}; }
  std::unique_ptr<geoimage::GeolocatedImage> processTile(InfoAndImage&&) const {
    throw std::runtime_error("broken tile");
  }
};

// Sums band 1 over the tiles it is given, from several threads.
struct SumProcessor {
  // The mutex makes this struct neither copyable nor movable, so a tiler has to work on the
  // caller's object. That is also how the tests can read sum and tiles after the run.
  Dimensions window;
  // Left empty in most tests, which means no restriction: the summing test then expects all 70
  // tiles.
  geometry::GeometryGroup<coordinates::LatLng> area;
  std::mutex mutex;
  double sum = 0.0;
  unsigned long tiles = 0;

  Dimensions dimensions() const { return window; }
  const geometry::GeometryGroup<coordinates::LatLng>& region() const { return area; }
  void processTile(InfoAndImage&& tile) {
    // Dereferences the image without a check, so a tile whose read failed must be stopped before
    // it gets here. The pixels must be unsigned short, which is why the rasters are GDT_UInt16.
    const auto& data = image::imageCast<unsigned short>(tile.image->getImage()).layers[0].data;
    // Widened before summing, since a sum kept in unsigned short would wrap beyond 65535. It is
    // done outside the lock so that threads wait for each other only during the two updates below.
    const double tileSum = data.cast<double>().sum();
    const std::lock_guard<std::mutex> lock(mutex);
    sum += tileSum;
    ++tiles;
  }
};

// Reads as the default generator does, except that the read of the processor's failingTile gives
// no image, as a damaged block does.
struct FailingTileGenerator {
  // Takes the index from the processor, so this generator only compiles with processors that have
  // a failingTile field.
  template <typename Processor>
  ReadTask getReadTasker(const Processor& processor, const Dimensions& tileSize,
                         const GeoTiffReader& reader, double scale) const {
    return failing(processor.failingTile, reader,
                   DefaultReadTaskerGenerator().getReadTasker(processor, tileSize, reader, scale));
  }
  template <typename Processor>
  ReadTask getProcessingReadTasker(const Processor& processor, const Dimensions& dimensions,
                                   const Dimensions& tileSize, const GeoTiffReader& reader) const {
    return failing(processor.failingTile, reader,
                   DefaultReadTaskerGenerator().getProcessingReadTasker(processor, dimensions,
                                                                        tileSize, reader));
  }
  // Wraps a read task. The reader is captured by reference and must outlive the returned task,
  // while the index and the wrapped task are copied.
  static ReadTask failing(unsigned long failingTile, const GeoTiffReader& reader, ReadTask read) {
    return [failingTile, &reader, read](unsigned long index, InfoAndImage& output) {
      // The real read runs for the failing tile too, so the rest of output is filled in as usual
      // and only the image is missing.
      const bool ok = read(index, output);
      if (index == failingTile) {
        output.image.reset();
        // Goes through the same check as a real read instead of returning false directly, so the
        // tests also cover the error message that goes with a lost image.
        return detail::readSucceeded(output, index, reader);
      }
      return ok;
    };
  }
};

struct FailingCopyProcessor : CopyProcessor {
  unsigned long failingTile = 0;
};

struct FailingSumProcessor : SumProcessor {
  unsigned long failingTile = 0;
};

struct Fixture {
  // Writes the raster at once, so a test can open input as soon as the fixture exists.
  explicit Fixture(const RasterLayout& layout) : input(folder.file("in.tif")) {
    writeRaster(input, layout);
  }
  // Creates a writer for output with the reader's projection, band count and storage type. The
  // size is in output pixels, and the pixel matrix is rescaled to match: at scale 4 a 96 x 128
  // input goes with size {24, 32}.
  std::unique_ptr<GeoTiffWriter> makeWriter(const GeoTiffReader& reader, Dimensions size,
                                            double scale) {
    const Eigen::Matrix3d pxToUnits = geoimage::transformPxToUnitsMatrix(
        reader.getGeoImageTransformUnits().getPxToUnitsMatrix(), 0, 0, scale);
    return std::make_unique<GeoTiffWriter>(
        output, reader.getGeoImageTransformUnits().getWkt(), pxToUnits, size.numRows(),
        size.numCols(), reader.bands(), reader.storageType(), TiffWriterOptions{});
  }
  // Must stay the first member: input and output are initialised from it, and members are built in
  // declaration order and destroyed in reverse, so the folder also outlives the paths.
  TemporaryFolder folder;
  std::string input;
  std::string output = folder.file("out.tif");
};

TEST(TileArithmetic, tilesAreNumberedRowByRow) {
  struct Case {
    Dimensions dimensions, tileSize;
    unsigned long count, index;
    TileInfo tile;
  };
  // Tiles at the lower and right edges are clipped. For 10 x 10 in tiles of 3 x 4 there are 4 x 3
  // = 12 tiles; index 11 is row 3, column 2, so it starts at {9, 8} and only {1, 2} remains. An
  // index equal to the count, as in the second case, gives an all-zero tile.
  const Case cases[] = {
      {{1000, 1000}, {256, 4096}, 4, 3, {{768, 0}, {232, 1000}}},
      {{1000, 1000}, {256, 4096}, 4, 4, {{0, 0}, {0, 0}}},
      {{512, 512}, {256, 256}, 4, 3, {{256, 256}, {256, 256}}},
      {{500, 500}, {256, 256}, 4, 1, {{0, 256}, {256, 244}}},
      {{500, 500}, {256, 256}, 4, 2, {{256, 0}, {244, 256}}},
      {{10, 10}, {3, 4}, 12, 11, {{9, 8}, {1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(tilesCount(c.dimensions, c.tileSize), c.count);
    const TileInfo tile = getTileInfo(c.dimensions, c.tileSize, c.index);
    EXPECT_EQ(tile.offset, c.tile.offset);
    EXPECT_EQ(tile.size, c.tile.size);
  }
}

TEST(TileArithmetic, tileSizeFollowsTheBlockLayout) {
  struct Case {
    std::pair<long, long> blockSize;
    long cols, budget;
    Dimensions tile;
  };
  // Block sizes are width then height, the expected tiles rows then columns. With a budget of 1
  // the first case gives 256 x 4096 = 1048576 pixels. Rows 10000 wide fit 104 times into that
  // number; with blocks 16 high, 104 is rounded up to whole blocks, giving 112.
  const Case cases[] = {{{256, 256}, 10000, 1, {256, 4096}},   {{10000, 1}, 10000, 1, {104, 10000}},
                        {{10000, 16}, 10000, 1, {112, 10000}}, {{64, 64}, 64, 1, {16384, 64}},
                        {{16, 16}, 3000000, 1, {16, 65536}},   {{4, 2000000}, 4, 1, {2000000, 1}}};
  for (const Case& c : cases) {
    EXPECT_EQ(computeTileSize(c.blockSize, c.cols, c.budget), c.tile);
  }
}

TEST(TileArithmetic, threadCountsLeaveHardwareThreadsToProcessors) {
  struct Case {
    // A zero asks for an automatic count; nonzero requests are kept, as {2, 5} shows.
    ThreadCounts requested;
    unsigned long tiles;
    unsigned hardware;
    std::uint64_t readers, processors;
  };
  // 4 and 2 as under taskset -c 0-3 and -c 0-1: one reader, the processors it leaves
  const Case cases[] = {{{0, 0}, 100, 8, 1, 7}, {{0, 0}, 3, 8, 1, 3},   {{0, 0}, 100, 4, 1, 3},
                        {{0, 0}, 100, 2, 1, 1}, {{4, 0}, 100, 4, 4, 1}, {{4, 0}, 100, 2, 4, 1},
                        {{2, 5}, 100, 8, 2, 5}, {{0, 0}, 0, 8, 1, 1}};
  for (const Case& c : cases) {
    const ThreadCounts counts = detail::resolveThreadCounts(c.requested, c.tiles, c.hardware);
    EXPECT_EQ(counts.readers, c.readers);
    EXPECT_EQ(counts.processors, c.processors);
  }
}

TEST(Tiler, scaleMustBeAPowerOfTwo) {
  Fixture f(RasterLayout{64, 48, 1, GDT_UInt16, true, true});
  const GeoTiffReader reader(f.input, false, true);
  auto writer = f.makeWriter(reader, {48, 64}, 1.0);
  CopyProcessor processor{{48, 64}};
  // Only construction is tested here, so 1024 is accepted although it exceeds the raster's own
  // size.
  for (double scale : {1.0, 2.0, 4.0, 1024.0}) {
    EXPECT_NO_THROW((Tiler<CopyProcessor>(reader, processor, *writer, {16, 16}, scale)));
  }
  // 0.5 is a power of two mathematically but is refused, as scales below 1 would enlarge. NaN is
  // included because it compares false with everything and could slip through a range check.
  for (double scale : {0.0, 3.0, 6.0, 0.5, 1.5, -2.0, std::nan("")}) {
    SCOPED_TRACE(scale);
    try {
      Tiler<CopyProcessor> tiler(reader, processor, *writer, {16, 16}, scale);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "scale factor to process an image must be a power of 2.");
    }
  }
}

TEST(Tiler, copiesAWindowTileByTile) {
  struct Case {
    Dimensions tileSize;
    double scale;
    Dimensions start;
    Dimensions window;
  };
  // The cases cover tiles clipped at the edges, a {0, 0} tile size that leaves the choice to the
  // tiler, a scale of 2 where 75 x 100 output pixels cover the whole 150 x 200 input, and a window
  // starting inside the raster.
  const Case cases[] = {{{32, 48}, 1.0, {0, 0}, {150, 200}},
                        {{0, 0}, 1.0, {0, 0}, {150, 200}},
                        {{16, 16}, 2.0, {0, 0}, {75, 100}},
                        {{20, 30}, 1.0, {10, 20}, {50, 60}}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n++);
    Fixture f(RasterLayout{200, 150, 1, GDT_UInt16, true, true});
    const GeoTiffReader reader(f.input, false, true);
    auto writer = f.makeWriter(reader, c.window, c.scale);
    CopyProcessor processor{c.window, c.start};
    Tiler<CopyProcessor> tiler(reader, processor, *writer, c.tileSize, c.scale);
    std::vector<float> reports;
    ASSERT_TRUE(tiler.runMultiThreaded([&](float f) {
      reports.push_back(f);
      return true;
    }));
    // Destroying the writer completes the file, which is opened again below.
    writer.reset();
    // Compared with the tiler's own tile size and not with the requested one, since the {0, 0}
    // case has no usable request.
    EXPECT_TRUE((processor.largestTile.array() <= tiler.tileSize().array()).all());
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);

    const GeoTiffReader result(f.output, false, true);
    const auto copied = result.readFull();
    // One untiled read of the same area. Start and window are in output pixels, so they are
    // multiplied by the scale to give source pixels.
    const auto expected = reader.read(c.start.numRows() * static_cast<long>(c.scale),
                                      c.start.numCols() * static_cast<long>(c.scale),
                                      c.window.numRows() * static_cast<long>(c.scale),
                                      c.window.numCols() * static_cast<long>(c.scale), c.scale);
    EXPECT_TRUE((image::imageCast<unsigned short>(copied->getImage()).layers[0].data ==
                 image::imageCast<unsigned short>(expected->getImage()).layers[0].data)
                    .all());
  }
}

TEST(Tiler, scaledRunMatchesGdalReducedRead) {
  Fixture f(RasterLayout{128, 96, 1, GDT_UInt16, true, true});
  const GeoTiffReader reader(f.input, false, true);
  auto writer = f.makeWriter(reader, {24, 32}, 4.0);
  CopyProcessor processor{{24, 32}};
  ASSERT_TRUE((Tiler<CopyProcessor>(reader, processor, *writer, {8, 8}, 4.0).runMultiThreaded({})));
  writer.reset();
  // The tiler reduces in twelve 8 x 8 tiles while GDAL reduces the whole raster in one call, so
  // equality also shows that tile borders leave no trace.
  EXPECT_EQ(gdalPixels(f.output, 24, 32), gdalPixels(f.input, 96, 128, 4.0));
}

TEST(Tiler, processorWithoutImagesWritesNothing) {
  Fixture f(RasterLayout{64, 48, 1, GDT_UInt16, true, true});
  const GeoTiffReader reader(f.input, false, true);
  auto writer = f.makeWriter(reader, {48, 64}, 1.0);
  CopyProcessor processor{{48, 64}};
  processor.produce = false;
  quarn::testing::LogCapture capture(LogLevel::DEBUG);
  EXPECT_TRUE(
      (Tiler<CopyProcessor>(reader, processor, *writer, {16, 16}, 1.0).runMultiThreaded({})));
  // 48 x 64 in tiles of 16 x 16 gives 3 x 4 = 12 tiles, with one message for each. A null image
  // from the processor is skipped and the run still succeeds.
  EXPECT_EQ(capture.count(LogLevel::DEBUG, "TileProcessor: Processed image tile was empty."), 12u);
}

TEST(Tiler, cancellingMarksTheOutputForDeletion) {
  Fixture f(RasterLayout{64, 48, 1, GDT_UInt16, true, true});
  // Puts a file at the output path beforehand, so that its absence at the end cannot merely mean
  // that nothing was ever created.
  writeRaster(f.output, RasterLayout{});
  const GeoTiffReader reader(f.input, false, true);
  auto writer = f.makeWriter(reader, {48, 64}, 1.0);
  CopyProcessor processor{{48, 64}};
  int calls = 0;
  EXPECT_FALSE(
      (Tiler<CopyProcessor>(reader, processor, *writer, {16, 16}, 1.0).runMultiThreaded([&](float) {
        // Returns false on the first call and true afterwards, so calls staying at 1 shows that
        // progress is not reported again after a cancel.
        return ++calls > 1;
      })));
  EXPECT_EQ(calls, 1);
  writer.reset();
  EXPECT_FALSE(velmora::sys::file::exists(velmora::sys::file::Path(f.output)));
}

TEST(Tiler, throwingProcessorFailsTheRun) {
  Fixture f(RasterLayout{64, 48, 1, GDT_UInt16, true, true});
  const GeoTiffReader reader(f.input, false, true);
  auto writer = f.makeWriter(reader, {48, 64}, 1.0);
  const ThrowingProcessor processor;
  quarn::testing::LogCapture capture(LogLevel::DEBUG);
  // The exception does not leave runMultiThreaded: it is logged with its text and turned into a
  // false result.
  EXPECT_FALSE((Tiler<const ThrowingProcessor>(reader, processor, *writer, {16, 16}, 1.0)
                    .runMultiThreaded({})));
  EXPECT_GE(capture.count(LogLevel::ERROR, "step 1 task threw exception: broken tile"), 1u);
  writer.reset();
  EXPECT_FALSE(velmora::sys::file::exists(velmora::sys::file::Path(f.output)));
}

TEST(Tiler, failedTileReadFailsTheRunAndDeletesTheOutput) {
  // 12 tiles of 16 x 16: the first, one in the middle and the last.
  for (unsigned long failing : {0ul, 5ul, 11ul}) {
    SCOPED_TRACE(failing);
    Fixture f(RasterLayout{64, 48, 1, GDT_UInt16, true, true});
    const GeoTiffReader reader(f.input, false, true);
    auto writer = f.makeWriter(reader, {48, 64}, 1.0);
    FailingCopyProcessor processor;
    processor.window = {48, 64};
    processor.failingTile = failing;
    quarn::testing::LogCapture capture(LogLevel::DEBUG);
    EXPECT_FALSE((
        Tiler<FailingCopyProcessor, FailingTileGenerator>(reader, processor, *writer, {16, 16}, 1.0)
            .runMultiThreaded({})));
    // The closing " of " ends the number, so a search for tile 1 would not also match tile 11.
    EXPECT_EQ(
        capture.count(LogLevel::ERROR, "Cannot read tile " + std::to_string(failing) + " of "), 1u);
    // A tile lost in reading must not be taken for one the processor chose to leave empty, which
    // is logged but does not fail the run. The capture is at DEBUG level so that this message
    // would be seen.
    EXPECT_EQ(capture.count(LogLevel::DEBUG, "TileProcessor: Processed image tile was empty."), 0u);
    writer.reset();
    EXPECT_FALSE(velmora::sys::file::exists(velmora::sys::file::Path(f.output)));
  }
}

TEST(ProcessingTiler, failedTileReadFailsTheRun) {
  Fixture f(RasterLayout{64, 48, 1, GDT_UInt16, true, true});
  const GeoTiffReader reader(f.input, false, true);
  // One reader with one processor, then eight of each: the failure must be logged exactly once
  // however many threads are reading.
  for (const ThreadCounts& counts : {ThreadCounts{1, 1}, ThreadCounts{8, 8}}) {
    for (unsigned long failing : {0ul, 5ul, 11ul}) {
      SCOPED_TRACE(std::to_string(counts.readers) + " threads, tile " + std::to_string(failing));
      FailingSumProcessor processor;
      processor.window = {48, 64};
      processor.failingTile = failing;
      quarn::testing::LogCapture capture(LogLevel::ERROR);
      EXPECT_FALSE(
          (ProcessingTiler<FailingSumProcessor, FailingTileGenerator>(reader, processor, {16, 16})
               .runMultiThreaded({}, counts)));
      EXPECT_EQ(capture.count(LogLevel::ERROR, "Cannot read tile " + std::to_string(failing)), 1u);
      // The failing tile never reaches the sum, so at most 11 of the 12 tiles are counted; how
      // many fewer depends on when the threads stop.
      EXPECT_LT(processor.tiles, 12u);
    }
  }
}

// The file is swapped for a PNG of the same name after the caller opened it: the tilers' own
// readers must open it as the caller's reader would have, a raster file read, a user's GeoTIFF
// refused.
TEST(Tiler, readingThreadsOpenTheInputInTheCallersMode) {
  for (const OpenMode mode : {OpenMode::RASTER_FILE, OpenMode::USER_GEOTIFF}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Fixture f(RasterLayout{64, 48, 1, GDT_UInt16, true, true});
    const GeoTiffReader reader(f.input, false, true, mode);
    const std::string moved = f.folder.file("moved.tif");
    ASSERT_EQ(std::rename(f.input.c_str(), moved.c_str()), 0);
    // The dataset pointer is a temporary that closes the PNG at the end of this statement, so the
    // file is complete on disk before a tiler opens it.
    ASSERT_TRUE(testing::GdalDatasetPtr(GetGDALDriverManager()->GetDriverByName("PNG")->CreateCopy(
        f.input.c_str(), testing::openDataset(moved).get(), FALSE, nullptr, nullptr, nullptr)));

    auto writer = f.makeWriter(reader, {48, 64}, 1.0);
    CopyProcessor processor{{48, 64}};
    // Both tilers are built outside the try blocks below: a refused file is expected to show up in
    // the run, not in the constructor.
    Tiler<CopyProcessor> tiler(reader, processor, *writer, {16, 16}, 1.0);
    SumProcessor summer;
    summer.window = {48, 64};
    ProcessingTiler<SumProcessor> processingTiler(reader, summer, {16, 16});
    if (mode == OpenMode::RASTER_FILE) {
      EXPECT_TRUE(tiler.runMultiThreaded({}));
      EXPECT_TRUE(processingTiler.runMultiThreaded({}, ThreadCounts{2, 2}));
      EXPECT_EQ(summer.tiles, 12u);
    } else {
      // A file that cannot be opened makes runMultiThreaded throw, whereas a failed tile read
      // makes it return false.
      const std::string refused = "Cannot open image at " + f.input;
      try {
        tiler.runMultiThreaded({});
        ADD_FAILURE() << "the tiler read the PNG";
      } catch (const std::runtime_error& e) {
        // The leading :: is needed because plain testing names a project namespace here.
        EXPECT_THAT(e.what(), ::testing::StartsWith(refused));
      }
      try {
        processingTiler.runMultiThreaded({}, ThreadCounts{2, 2});
        ADD_FAILURE() << "the processing tiler read the PNG";
      } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), ::testing::StartsWith(refused));
      }
      EXPECT_EQ(summer.tiles, 0u);
    }
  }
}

TEST(Tiler, damagedBlockFailsBothTilers) {
  // A 512 x 512 raster of four 256 x 256 deflated blocks, the second of which no longer decodes.
  Fixture f(RasterLayout{512, 512, 1, GDT_UInt16, true, true, 256, true});
  // Done before the reader opens the file. Tiles below are as large as blocks, so the damaged
  // block 1, at row 0 and column 256, is exactly tile 1.
  testing::corruptBlock(f.input, 0, 1);
  const GeoTiffReader reader(f.input, false, true);
  {
    auto writer = f.makeWriter(reader, {512, 512}, 1.0);
    CopyProcessor processor{{512, 512}};
    quarn::testing::LogCapture capture(LogLevel::ERROR);
    EXPECT_FALSE(
        (Tiler<CopyProcessor>(reader, processor, *writer, {256, 256}, 1.0).runMultiThreaded({})));
    EXPECT_EQ(capture.count(LogLevel::ERROR, "Cannot read tile 1 of " + f.input), 1u);
    writer.reset();
    EXPECT_FALSE(velmora::sys::file::exists(velmora::sys::file::Path(f.output)));
  }
  for (const ThreadCounts& counts : {ThreadCounts{1, 1}, ThreadCounts{8, 8}}) {
    SCOPED_TRACE(counts.readers);
    SumProcessor processor;
    processor.window = {512, 512};
    quarn::testing::LogCapture capture(LogLevel::ERROR);
    EXPECT_FALSE(
        ProcessingTiler<SumProcessor>(reader, processor, {256, 256}).runMultiThreaded({}, counts));
    // The damaged tile is never summed, leaving at most 3 of the 4.
    EXPECT_LT(processor.tiles, 4u);
  }
}

TEST(ProcessingTiler, sumsEveryTileOnSeveralThreads) {
  Fixture f(RasterLayout{200, 150, 1, GDT_UInt16, true, true});
  const GeoTiffReader reader(f.input, false, true);
  std::vector<double> all = gdalPixels(f.input, 150, 200);
  const double expected = std::accumulate(all.begin(), all.end(), 0.0);
  // Covers automatic counts, more processors than readers, and a single thread of each kind.
  for (const ThreadCounts& counts : {ThreadCounts{0, 0}, ThreadCounts{3, 4}, ThreadCounts{1, 1}}) {
    SumProcessor processor;
    processor.window = {150, 200};
    ProcessingTiler<SumProcessor> tiler(reader, processor, {16, 32});
    std::vector<float> reports;
    EXPECT_TRUE(tiler.runMultiThreaded(
        [&](float fraction) {
          reports.push_back(fraction);
          return true;
        },
        counts));
    // Exact comparison works although threads add tiles in varying order: the pixels are integers
    // and 30000 of them stay far below the range where a double loses whole numbers.
    EXPECT_EQ(processor.sum, expected);
    // 150 rows in tiles of 16 need 10 tile rows and 200 columns in tiles of 32 need 7 tile
    // columns, so 70.
    EXPECT_EQ(processor.tiles, 70u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
  }
}

TEST(ProcessingTiler, skipsTilesOutsideTheRegionAndCancels) {
  Fixture f(RasterLayout{200, 150, 1, GDT_UInt16, true, true});
  const GeoTiffReader reader(f.input, false, true);
  // A small square inside the first tile (rows 0..49, cols 0..49 of 0.5 m pixels).
  const geoimage::GeoImageTransform transform = reader.getGeoImageTransform();
  geometry::Geometry<coordinates::LatLng> square;
  square.type = geometry::GeometryType::Polygon;
  geometry::Polygon<coordinates::LatLng> ring;
  for (const auto& [row, col] : {std::pair{5.0, 5.0}, {5.0, 20.0}, {20.0, 20.0}, {20.0, 5.0}}) {
    ring.outer.push_back(transform.pixelToLatLng(row, col));
  }
  // Repeats the first corner to close the ring.
  ring.outer.push_back(ring.outer.front());
  square.polygons.push_back(ring);
  SumProcessor processor;
  processor.window = {150, 200};
  processor.area.geometries.push_back(square);
  ProcessingTiler<SumProcessor> tiler(reader, processor, {50, 50});
  EXPECT_TRUE(tiler.runMultiThreaded({}, ThreadCounts{2, 2}));
  // The 3 x 4 grid of 50 x 50 tiles has 12 tiles, but the square spans only rows and columns 5 to
  // 20, so just tile 0 meets the region.
  EXPECT_EQ(processor.tiles, 1u);

  SumProcessor cancelled;
  cancelled.window = {150, 200};
  ProcessingTiler<SumProcessor> cancelling(reader, cancelled, {10, 10});
  // Cancels at the first progress report. Tiles already under way may still be summed, so the
  // check is only for fewer than all 15 x 20 = 300.
  EXPECT_FALSE(cancelling.runMultiThreaded([](float) { return false; }, ThreadCounts{1, 3}));
  EXPECT_LT(cancelled.tiles, 300u);
}

}  // namespace
}  // namespace quarn::imageio
