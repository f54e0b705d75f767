// How each failure of the TIFF reader shows: which throw (and what), which give a null image or
// false, on files made to fail, including headers that lie about the sizes behind them.
#include <cpl_conv.h>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/imageio/tests/TiffBytes.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using quarn::testing::LogCapture;
using quarn::testing::messageOf;
using testing::RasterLayout;
using testing::StripTiff;
using testing::stripTiffBytes;
using testing::writeRaster;
using testing::writeTextFile;
using velmora::sys::testing::TemporaryFolder;

// Creates the case's file at the path and returns nothing; the table says what opening gives.
using MakeFile = std::function<void(const std::string&)>;

void bandsOfOnePixel(const std::string& path, int bands) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  char** options = CSLSetNameValue(nullptr, "INTERLEAVE", "BAND");
  testing::GdalDatasetPtr(driver->Create(path.c_str(), 1, 1, bands, GDT_Byte, options));
  CSLDestroy(options);
}

// A square 8-bit raster of `size` pixels in tiles of `tileSize` that stores no tile yet.
testing::GdalDatasetPtr sparseTiles(const std::string& path, int size, int tileSize) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  char** options = CSLSetNameValue(nullptr, "SPARSE_OK", "TRUE");
  options = CSLSetNameValue(options, "TILED", "YES");
  options = CSLSetNameValue(options, "BLOCKXSIZE", std::to_string(tileSize).c_str());
  options = CSLSetNameValue(options, "BLOCKYSIZE", std::to_string(tileSize).c_str());
  testing::GdalDatasetPtr dataset(driver->Create(path.c_str(), size, size, 1, GDT_Byte, options));
  CSLDestroy(options);
  return dataset;
}

TEST(TiffReaderFailures, openingThrowsTypedErrorsThatNameTheFile) {
  struct Case {
    std::string name;
    MakeFile make;
    bool formatError;     // else FileAccessError
    std::string message;  // "%" stands for the path; GDAL's reason follows our text
  };
  const Case cases[] = {
      {"missing.tif", [](const std::string&) {}, false,
       "Cannot open image at %: %: No such file or directory"},
      {"text.tif", [](const std::string& p) { writeTextFile(p, "not a raster"); }, true,
       "Cannot open image at %: `%' not recognized as a supported file format."},
      {"int16.tif",
       [](const std::string& p) {
         writeRaster(p, {8, 8, 1, GDT_Int16});
       },
       true, "Invalid data type [Int16] at %"},
      {"bands1025.tif", [](const std::string& p) { bandsOfOnePixel(p, 1025); }, true,
       "Image at % has 1025 layers, more than the 1024 a reader takes"},
      {"samples65535.tif",
       [](const std::string& p) {
         StripTiff layout{1, 1, 65535};
         layout.bitsPerSampleCount = 1;
         layout.stripByteCounts = {65535};
         writeTextFile(p, stripTiffBytes(layout));
       },
       true, "Image at % has 65535 layers, more than the 1024 a reader takes"},
  };
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name);
    c.make(path);
    std::string expected = c.message;
    for (std::size_t at = expected.find('%'); at != std::string::npos; at = expected.find('%')) {
      expected.replace(at, 1, path);
    }
    LogCapture capture(log::LogLevel::ERROR);
    const auto start = std::chrono::steady_clock::now();
    if (c.formatError) {
      EXPECT_EQ(messageOf<FormatError>([&] { TiffReader(path, false); }), expected);
    } else {
      EXPECT_EQ(messageOf<FileAccessError>([&] { TiffReader(path, false); }), expected);
    }
    // Refused before any per-band work: 65,535 bands took many seconds to walk.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  }
}

TEST(TiffReaderFailures, aThousandAndTwentyFourBandsAreStillRead) {
  TemporaryFolder folder;
  const std::string path = folder.file("bands1024.tif");
  bandsOfOnePixel(path, 1024);
  const TiffReader reader(path, false);
  EXPECT_EQ(reader.numLayers(), 1024u);
  ASSERT_NE(reader.readFull(), nullptr);
}

TEST(TiffReaderFailures, anUnreadableFileIsAFileAccessError) {
  TemporaryFolder folder;
  const std::string path = folder.file("closed.tif");
  writeRaster(path, RasterLayout{8, 8});
  ::chmod(path.c_str(), 0);
  const auto result = velmora::sys::testing::runAsUnprivileged([&] {
    try {
      TiffReader reader(path, false);
    } catch (const FileAccessError& e) {
      return std::string(e.what()) ==
             "Cannot open image at " + path + ": " + path + ": Permission denied";
    }
    return false;
  });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot run as an unprivileged user, and permission bits do not stop root";
  }
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

TEST(TiffReaderFailures, aMissingGeoreferenceIsAFormatError) {
  TemporaryFolder folder;
  const std::string plain = folder.file("plain.tif");
  writeRaster(plain, RasterLayout{8, 8});
  EXPECT_EQ(messageOf<FormatError>([&] { GeoTiffReader(plain, false, true); }),
            "Couldn't read geographic transformation from " + plain);
  double g[6] = {10.0, 1.0, 0.0, 20.0, 0.0, -1.0};
  testing::openDataset(plain, true)->SetGeoTransform(g);
  EXPECT_EQ(messageOf<FormatError>([&] { GeoTiffReader(plain, false, true); }),
            "Couldn't read geographic projection from " + plain);
}

TEST(TiffReaderFailures, aGeoreferenceThatCannotBeConvertedIsAFormatError) {
  TemporaryFolder folder;
  const std::string path = folder.file("beyond-the-pole.tif");
  writeRaster(path, RasterLayout{8, 8});
  {
    testing::GdalDatasetPtr dataset = testing::openDataset(path, true);
    double g[6] = {10.0, 1.0, 0.0, 195.0, 0.0, -1.0};  // latitudes from 195 degrees down
    dataset->SetGeoTransform(g);
    dataset->SetProjection("EPSG:4326");
  }
  const std::string message = messageOf<FormatError>([&] { GeoTiffReader(path, false, true); });
  EXPECT_EQ(message.rfind("Couldn't convert the geographic projection of " + path + ": ", 0), 0u)
      << message;
  EXPECT_NO_THROW(GeoTiffReader(path, false, false));
}

// Headers like those of GDAL's own test files for such lies (a scanline of more than 2 GB, a
// 4 GB image in 150 bytes, a strip larger than the file, two billion strips, an uncompressed
// strip that the TIFF library chops into 100,000 rows): each used to make the window read
// allocate and zero-fill gigabytes, or throw std::bad_alloc, before GDAL failed.
TEST(TiffReaderFailures, headersThatLieAboutTheirSizesGiveNullReads) {
  struct Case {
    std::string name;
    StripTiff layout;
  };
  const Case cases[] = {
      {"scanline_more_than_2GB.tif", {600000000, 1, 4}},
      {"huge4GB.tif", {65536, 65536}},
      {"strip_larger_than_the_file.tif", {1000, 1000, 1, 0, {8}, {3000000000u}}},
      {"two_billion_strips.tif", {100, 2000000000, 1, 1}},
      {"chopped_strip.tif", {100000, 100000}},
      // codecs that decode a few bytes into far more: what decoding the strip allocates must be
      // backed by its bytes too
      {"lzw_scanline_of_10GB.tif", {2000000000, 1, 5, 0, {8}, {16}, 5}},
      {"lzw_strip_of_10GB.tif", {60000, 60000, 3, 0, {8}, {16}, 5}},
      {"jpeg_strip_of_10GB.tif", {60000, 60000, 3, 0, {8}, {16}, 7}},
      {"g4_strip_of_5GB.tif", {70000, 70000, 1, 0, {8}, {16}, 4}},
  };
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name);
    writeTextFile(path, stripTiffBytes(c.layout));
    LogCapture capture(log::LogLevel::ERROR);
    std::unique_ptr<TiffReader> reader;
    try {
      reader = std::make_unique<TiffReader>(path, false);
    } catch (const FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
      continue;
    }
    EXPECT_EQ(reader->readFull(), nullptr);
    EXPECT_EQ(reader->read(0, 0, 1, 1, 1.0), nullptr);
    EXPECT_GE(capture.count(log::LogLevel::ERROR, "Cannot read " + path + ": "), 2u);
    // The statistics scan sizes its block buffer from the same header.
    EXPECT_TRUE(reader
                    ->getHistogramWithSampledMinMax(0, {0.0, 256.0}, 4, IncludeOutOfRange(true), {},
                                                    std::nullopt)
                    .buckets.size() <= 4u);
    EXPECT_GE(capture.count(log::LogLevel::ERROR, "Cannot scan " + path + ": "), 1u);
  }
}

// Files GDAL reads that only look like lies when GDAL's view of them is taken for the file: one
// compressed strip that GDAL presents as a block per row, with or without its byte count, a
// colour space that GDAL presents as four bands, a bilevel page in a few hundred bytes.
TEST(TiffReaderFailures, filesThatGdalPresentsOtherwiseAreNoLie) {
  // as many rows as GDAL makes blocks of one strip, more than a few kilobytes can list
  constexpr int kSide = 3000;
  const auto create = [](const std::string& path, int bands, std::vector<std::string> options) {
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    char** list = nullptr;
    for (const std::string& option : options) list = CSLAddString(list, option.c_str());
    testing::GdalDatasetPtr dataset(
        driver->Create(path.c_str(), kSide, kSide, bands, GDT_Byte, list));
    CSLDestroy(list);
    for (int b = 1; b <= bands; ++b) dataset->GetRasterBand(b)->Fill(1);
  };
  const auto withoutByteCounts = [](const std::string& path) {
    const std::string pixels(kSide * kSide, '\x01');
    size_t size = 0;
    void* compressed = CPLZLibDeflate(pixels.data(), pixels.size(), -1, nullptr, 0, &size);
    StripTiff layout{kSide, kSide, 1, 0, {testing::kTiffPixelOffset}, {}, 8};
    layout.pixels.assign(static_cast<const char*>(compressed), size);
    CPLFree(compressed);
    writeTextFile(path, stripTiffBytes(layout));
  };
  const struct {
    std::string name;
    MakeFile make;
  } cases[] = {
      {"one_deflate_strip.tif",
       [&](const std::string& path) {
         create(path, 1, {"COMPRESS=DEFLATE", "BLOCKYSIZE=3000"});
       }},
      {"one_strip_without_byte_count.tif", withoutByteCounts},
      {"cielab.tif", [&](const std::string& path) { create(path, 3, {"PHOTOMETRIC=CIELAB"}); }},
      {"ccitt_g4.tif",
       [&](const std::string& path) {
         create(path, 1, {"NBITS=1", "COMPRESS=CCITTFAX4", "BLOCKYSIZE=3000"});
       }},
  };
  TemporaryFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name);
    c.make(path);
    const TiffReader reader(path, false);
    LogCapture capture(log::LogLevel::ERROR);
    const std::unique_ptr<image::ImageBase> image = reader.readFull();
    EXPECT_TRUE(image && image->rows() == kSide);
    EXPECT_NE(reader.read(2976, 2976, 24, 24, 1.0), nullptr);
    EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Cannot read " + path), 0u);
  }
}

TEST(TiffReaderFailures, aSparseFileIsNotALie) {
  TemporaryFolder folder;
  const std::string path = folder.file("sparse.tif");
  {
    testing::GdalDatasetPtr dataset = sparseTiles(path, 512, 256);
    std::vector<unsigned char> tile(256 * 256, 9);
    ASSERT_EQ(dataset->GetRasterBand(1)->WriteBlock(1, 1, tile.data()), CE_None);
  }
  const TiffReader reader(path, false);
  const auto image = reader.readFull();
  ASSERT_NE(image, nullptr);
  const auto& data = image::imageCast<unsigned char>(*image).layers[0].data;
  EXPECT_EQ(data(0, 0), 0);
  EXPECT_EQ(data(511, 511), 9);
}

// A block the file does not store reads as no-data, yet GDAL makes the whole block in memory and
// the reader the window around it: a file of a few bytes that declares a strip of two billion
// pixels, or a tile of a gigabyte on 16 x 16 pixels, is refused on every read path before either
// is made.
TEST(TiffReaderFailures, aHugeBlockThatTheFileDoesNotStoreIsRefusedOnEveryReadPath) {
  TemporaryFolder folder;
  const std::string strip = folder.file("unstored_scanline.tif");
  writeTextFile(strip, stripTiffBytes({2147483647, 1, 1, 0, {0}, {0}}));
  const std::string tile = folder.file("unstored_tile.tif");
  sparseTiles(tile, 16, 32768);
  for (const std::string& path : {strip, tile}) {
    SCOPED_TRACE(path);
    const std::string refusal = path + ": the file does not store block 0,0 of plane 1, yet declares ";
    LogCapture capture(log::LogLevel::ERROR);
    const TiffReader reader(path, false);
    EXPECT_EQ(reader.readFull(), nullptr);
    EXPECT_EQ(reader.read(0, 0, 1, 1, 1.0), nullptr);
    EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Cannot read " + refusal), 2u);
    EXPECT_FALSE(reader.createOverviews([](float) { return true; }, false));
    EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Couldn't create overviews for " + refusal), 1u);
  }
  std::vector<unsigned char> buffer(16 * 16);
  EXPECT_EQ(messageOf<FormatError>([&] {
              loadImageToBuffer(tile, image::StorageType::UINT8, 0, 0, buffer.size(), buffer.data());
            }).rfind("Cannot read " + tile + ": the file does not store block 0,0", 0),
            0u);
}

// The bytes a process maps now, from /proc/self/statm; 0 when it cannot be told.
std::uint64_t mappedBytes() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// GDAL's scanline_more_than_2GB.tif, rebuilt: 160 bytes declaring one row of 2,147,483,647
// pixels of two 8-bit samples (a 4 GiB scanline) coded as CCITT runs in 2 stored bytes. The
// codec decodes one bit per pixel, so the strip can back a row of 256 MiB at most, and the
// 10 GiB that the window read and GDAL's block would take are refused before either exists: in
// a child that may map 1 GiB more than it already does, taking them would throw std::bad_alloc.
TEST(TiffReaderFailures, aScanlineOfMoreThan2GBIsRefusedBeforeItsMemoryIsTaken) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers' shadow memory leaves no room for an address-space limit";
#endif
  TemporaryFolder folder;
  const std::string path = folder.file("scanline_more_than_2GB.tif");
  StripTiff layout{2147483647, 1, 2, 0, {testing::kTiffPixelOffset}, {2}, 2};
  layout.pixels = std::string(2, '\0');
  writeTextFile(path, stripTiffBytes(layout));
  const std::string refusal = "Cannot read " + path +
                              ": the file cannot hold its pixels: block 0,0 of plane 1 stores 2 "
                              "bytes for 4294967294 bytes of pixels";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{mappedBytes() + (rlim_t{1} << 30), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(velmora::sys::testing::kChildSkipCode);
    velmora::sys::testing::exitWithResultOf([&] {
      LogCapture capture(log::LogLevel::ERROR);
      const TiffReader reader(path, false);
      const bool nullReads =
          reader.readFull() == nullptr && reader.read(0, 0, 1, 1, 1.0) == nullptr;
      const bool emptyScan = reader
                                 .getHistogramWithSampledMinMax(
                                     0, {0.0, 256.0}, 4, IncludeOutOfRange(true), {}, std::nullopt)
                                 .buckets.size() <= 4u;
      const bool named = capture.count(log::LogLevel::ERROR, refusal) == 2u &&
                         capture.count(log::LogLevel::ERROR, "Cannot scan " + path) == 1u;
      if (!named) {
        for (const std::string& line : capture.texts(log::LogLevel::ERROR)) std::cerr << line;
      }
      return nullReads && emptyScan && named;
    });
  }
  const auto result = velmora::sys::testing::waitForChild(child);
  if (result == velmora::sys::testing::ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot limit the address space of a child";
  }
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

TEST(TiffReaderFailures, overviewsThatCannotBeBuiltGiveFalse) {
  TemporaryFolder folder;
  const std::string path = folder.file("cancelled.tif");
  writeRaster(path, RasterLayout{64, 48});
  const TiffReader reader(path, false);
  LogCapture capture(log::LogLevel::ERROR);
  EXPECT_FALSE(reader.createOverviews([](float) { return false; }, false));
  EXPECT_FALSE(reader.hasOverviews());
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Couldn't create overviews for " + path), 1u);
}

TEST(TiffReaderFailures, readsLargerThanTheMemoryGiveNull) {
  TemporaryFolder folder;
  const std::string path = folder.file("wide.tif");
  sparseTiles(path, 60000, 4096);
  const TiffReader reader(path, false);
  LogCapture capture(log::LogLevel::ERROR);
  // 6,000,000 x 6,000,000 pixels: more than any machine's memory.
  EXPECT_EQ(reader.read(0, 0, 60000, 60000, 0.01), nullptr);
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Cannot read " + path + ": an image of " +
                                                    "6000000x6000000 with 1 layers needs more"),
            1u);
  EXPECT_NE(reader.read(0, 0, 4096, 4096, 1.0), nullptr);
}

TEST(TiffReaderFailures, readsThatCannotBeMadeGiveNull) {
  TemporaryFolder folder;
  const std::string path = folder.file("small.tif");
  writeRaster(path, RasterLayout{64, 48, 3});
  const TiffReader reader(path, false);
  struct Case {
    long top, left, height, width;
    double scale;
    const char* logged;
  };
  const Case cases[] = {
      {0, 0, 48, 64, 0.009, "ReadImage scale factor"},
      {-1, 0, 10, 10, 1.0, "Wrong read parameters for "},
      {0, 0, -5, 10, 1.0, "Wrong read parameters for "},
      {0, 1, 48, 64, 1.0, "Wrong read parameters for "},
      {0, 0, 48, 0x7fffffffffffffff, 1.0, "Wrong read parameters for "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    LogCapture capture(log::LogLevel::WARNING);
    EXPECT_EQ(reader.read(c.top, c.left, c.height, c.width, c.scale), nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines().at(0).text.find(c.logged), std::string::npos);
  }
  LogCapture capture(log::LogLevel::ERROR);
  EXPECT_EQ(reader.readInterleavedRgbaStoredInInt32(0, 0, 48, 64, 1.0), nullptr);
  EXPECT_EQ(capture.count(log::LogLevel::ERROR,
                          "Reading as interleavedRgbaStoredInInt32 an invalid image."),
            1u);
}

}  // namespace
}  // namespace quarn::imageio
