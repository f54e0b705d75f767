/*
 * Tests how overview pyramids are built, measured, rebuilt and deleted, through TiffReader and
 * through addOverviews. Most checks ask GDAL's C API or look at the files themselves, so they do
 * not rest on the reader's own answers. The fixture writes one small raster per test; tests that
 * need real work for the compressor use a textured RGBA raster instead. Besides the place of the
 * pyramid in each mode, the tests fix what happens on cancelling, on a file that cannot be opened,
 * on a blocked rename and on a disk that fills up.
 */
#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/imageio/include/imageio/Overviews.h"

#include <cpl_conv.h>
#include <cpl_string.h>
#include <gdal.h>
#include <gdal_alg.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Common/imageio/include/imageio/OverviewsManager.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/imageio/include/imageio/TiffWriterOptions.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using testing::RasterLayout;
using testing::readTextFile;
using testing::writeRaster;
using velmora::sys::file::exists;
using velmora::sys::testing::TemporaryFolder;

// Asked through GDAL's C API, independently of the code under test.
int gdalOverviewCount(const std::string& path) {
  GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
  // -1 tells a file that cannot be opened from one without overviews, which gives 0.
  if (dataset == nullptr) {
    return -1;
  }
  const int count = GDALGetOverviewCount(GDALGetRasterBand(dataset, 1));
  GDALClose(dataset);
  return count;
}

std::string imageStructure(const std::string& path, const char* key) {
  GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
  if (dataset == nullptr) {
    return {};
  }
  const char* value = GDALGetMetadataItem(dataset, key, "IMAGE_STRUCTURE");
  // The value belongs to the dataset, so it is copied before GDALClose. An absent key and a file
  // that does not open both give an empty string.
  std::string result = value != nullptr ? value : "";
  GDALClose(dataset);
  return result;
}

// A deflate-compressed, tiled RGBA raster with textured pixels, so that its overview blocks
// really compress and a build has work for several threads.
void writeTexturedRgba(const std::string& path, int cols, int rows) {
  char** options = nullptr;
  // CSLSetNameValue may return a new list, so its result has to replace the old pointer each time.
  options = CSLSetNameValue(options, "COMPRESS", "DEFLATE");
  options = CSLSetNameValue(options, "TILED", "YES");
  options = CSLSetNameValue(options, "PREDICTOR", "2");
  GDALDatasetH dataset =
      GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), cols, rows, 4, GDT_Byte, options);
  CSLDestroy(options);
  ASSERT_NE(dataset, nullptr);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(cols) * rows);
  for (int b = 1; b <= 4; ++b) {
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        // Mixes row, column and band into a number that looks random but is the same in each run.
        // Five of its bits add 0 to 31 to a slow ramp: row 16, column 30, band 2 gives 16 / 8 + 30
        // / 12 * 2 = 6, so the pixel lies between 6 and 37. Larger sums wrap at 256.
        const unsigned hash = (static_cast<unsigned>(r) * 73856093u) ^
                              (static_cast<unsigned>(c) * 19349663u) ^ (b * 83492791u);
        pixels[static_cast<std::size_t>(r) * cols + c] =
            static_cast<unsigned char>(r / 8 + c / 12 * b + (hash >> 9 & 31));
      }
    }
    // One buffer serves the four bands in turn and is written before the next band fills it.
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(dataset, b), GF_Write, 0, 0, cols, rows, pixels.data(),
                           cols, rows, GDT_Byte, 0, 0),
              CE_None);
  }
  GDALClose(dataset);
}

// Every band's overview levels as (width, height, checksum), through GDAL's C API.
std::vector<std::array<int, 3>> pyramidChecksums(const std::string& path) {
  std::vector<std::array<int, 3>> levels;
  GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
  // An empty list stands for a file that does not open, so a caller should check the expected
  // number of levels before it compares two lists.
  if (dataset == nullptr) {
    return levels;
  }
  for (int b = 1; b <= GDALGetRasterCount(dataset); ++b) {
    GDALRasterBandH band = GDALGetRasterBand(dataset, b);
    for (int i = 0; i < GDALGetOverviewCount(band); ++i) {
      GDALRasterBandH level = GDALGetOverview(band, i);
      const int width = GDALGetRasterBandXSize(level);
      const int height = GDALGetRasterBandYSize(level);
      levels.push_back({width, height, GDALChecksumImage(level, 0, 0, width, height)});
    }
  }
  GDALClose(dataset);
  return levels;
}

// Size of the raster and its .ovr file together, so that one comparison serves internal and
// external pyramids. A negative size for the .ovr file counts as 0.
long long pyramidFilesBytes(const std::string& path) {
  const long long external = filesystem::fileSize(path + ".ovr");
  return filesystem::fileSize(path) + std::max(external, 0LL);
}

// Gives each test a fresh raster of 64 x 48 pixels without overviews, in a folder of its own. At
// this size a pyramid has a single level of 32 x 24, which the tests count on.
class TiffReaderOverviewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_path = m_folder.file("raster.tif");
    writeRaster(m_path, RasterLayout{64, 48, 3, GDT_Byte, true, false});
  }

  TemporaryFolder m_folder;
  std::string m_path;
};

// The same reader is used before the build, after it and after the deletion, so it must notice
// changes to the pyramid without being opened again.
TEST_F(TiffReaderOverviewsTest, buildsMeasuresAndDeletesPyramid) {
  const TiffReader reader(m_path, false);
  EXPECT_FALSE(reader.hasOverviews());
  EXPECT_FALSE(reader.getOverviewIndexFromMaxMPx(1.0).has_value());

  quarn::testing::LogCapture capture(log::LogLevel::INFO);
  ASSERT_TRUE(reader.createOverviews({}, false));
  // The whole list is compared, so any further INFO line during the build fails the test.
  EXPECT_EQ(capture.texts(log::LogLevel::INFO),
            std::vector<std::string>{"INFO: Creating 1 overviews for " + m_path + "\n"});
  EXPECT_TRUE(reader.hasOverviews());
  EXPECT_TRUE(exists(m_path + ".ovr"));
  // The lock file exists only while a build runs.
  EXPECT_FALSE(exists(m_path + ".ovr.lock"));
  EXPECT_EQ(gdalOverviewCount(m_path), 1);
  // One list per band, each with its levels as width and height: three bands with one level.
  const OverviewPyramidDimensions expected(3, {{32, 24}});
  EXPECT_EQ(reader.getOverviewPyramidDimensions(), expected);
  // Index 0 is the first overview; before the build the same question had no answer.
  EXPECT_EQ(reader.getOverviewIndexFromMaxMPx(1.0), 0);

  reader.deleteOverviews();
  EXPECT_FALSE(reader.hasOverviews());
  EXPECT_FALSE(exists(m_path + ".ovr"));
  // After the deletion the first band still has its list, now without levels.
  EXPECT_TRUE(reader.getOverviewPyramidDimensions().front().empty());
}

// With a pyramid in place and no force, createOverviews succeeds and calls the callback just once.
// With force it builds again, which the log line shows.
TEST_F(TiffReaderOverviewsTest, forceRebuildsExistingPyramid) {
  const TiffReader reader(m_path, false);
  ASSERT_TRUE(reader.createOverviews({}, false));
  int calls = 0;
  const auto counting = [&calls](float) {
    ++calls;
    return true;
  };
  ASSERT_TRUE(reader.createOverviews(counting, false));
  EXPECT_EQ(calls, 1);
  quarn::testing::LogCapture capture(log::LogLevel::INFO);
  ASSERT_TRUE(reader.createOverviews(counting, true));
  EXPECT_EQ(capture.count(log::LogLevel::INFO, "Creating 1 overviews for "), 1u);
  EXPECT_TRUE(reader.hasOverviews());
}

// Unlike a cancelled copy, a cancelled build is logged as an error, and none of its levels may
// remain visible to the reader.
TEST_F(TiffReaderOverviewsTest, cancelledBuildReportsFailure) {
  const TiffReader reader(m_path, false);
  quarn::testing::LogCapture capture;
  EXPECT_FALSE(reader.createOverviews([](float) { return false; }, false));
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Couldn't create overviews for " + m_path), 1u);
  EXPECT_FALSE(reader.hasOverviews());
}

// Takes over the small raster for the tests of the free function addOverviews, under a suite name
// of its own.
class AddOverviewsTest : public TiffReaderOverviewsTest {};

// The path names no file, which shows that this mode without force neither opens nor creates
// anything. The caller still gets a single report of 1.0, and an empty callback is accepted too.
TEST_F(AddOverviewsTest, noneWithoutForceOnlyReportsCompletion) {
  const std::string missing = m_folder.file("missing.tif");
  std::vector<float> fractions;
  EXPECT_TRUE(addOverviews(
      missing,
      [&fractions](float f) {
        fractions.push_back(f);
        return true;
      },
      OverviewsMode::NONE, false, false, ""));
  EXPECT_EQ(fractions, std::vector<float>{1.0f});
  EXPECT_TRUE(addOverviews(missing, {}, OverviewsMode::NONE, false, false, ""));
  EXPECT_FALSE(exists(missing));
  EXPECT_FALSE(exists(missing + ".ovr.lock"));
}

// NONE with force builds an external pyramid, just as EXTERNAL does.
TEST_F(AddOverviewsTest, modesPlaceThePyramid) {
  struct Case {
    OverviewsMode mode;
    bool force;
    bool external;
  };
  const Case cases[] = {
      {OverviewsMode::INTERNAL, false, false},
      {OverviewsMode::EXTERNAL, false, true},
      {OverviewsMode::NONE, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const std::string path =
        m_folder.file("mode" + std::to_string(static_cast<int>(c.mode)) + ".tif");
    writeRaster(path, RasterLayout{64, 48, 1, GDT_UInt16, true, false});
    const std::string before = readTextFile(path);
    ASSERT_TRUE(addOverviews(path, {}, c.mode, c.force, false, ""));
    EXPECT_EQ(exists(path + ".ovr"), c.external);
    // An external pyramid leaves the raster byte for byte the same, while an internal one must
    // change it; one comparison covers both.
    EXPECT_EQ(readTextFile(path) == before, c.external);
    EXPECT_FALSE(exists(path + ".ovr.lock"));
    EXPECT_EQ(gdalOverviewCount(path), 1);
  }
}

// The build may spread its work over threads; the pyramid must not depend on it. The levels of
// this DEFLATE raster are compressed at the writers' level, not at GDAL's own.
TEST_F(AddOverviewsTest, pyramidEqualsSingleThreadedGdalBuild) {
  const int cols = 2000;
  const int rows = 1500;
  const std::string source = m_folder.file("textured.tif");
  writeTexturedRgba(source, cols, rows);
  // Two levels are expected, 1000 x 750 and 500 x 375.
  std::vector<int> factors = overviewDecimationFactors(cols, rows);
  ASSERT_EQ(factors, (std::vector<int>{2, 4}));
  for (const OverviewsMode mode : {OverviewsMode::INTERNAL, OverviewsMode::EXTERNAL}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const std::string name = std::to_string(static_cast<int>(mode));
    const std::string ours = m_folder.file("ours" + name + ".tif");
    const std::string reference = m_folder.file("reference" + name + ".tif");
    // Both builds start from copies of one file, so any difference in the result comes from the
    // build.
    ASSERT_TRUE(filesystem::copy(source, ours));
    ASSERT_TRUE(filesystem::copy(source, reference));
    ASSERT_TRUE(addOverviews(ours, {}, mode, false, false, ""));
    // The way of opening decides where GDAL puts the overviews: inside the file when it is open
    // for update, in an .ovr file beside it when it is read-only.
    GDALDatasetH dataset =
        GDALOpen(reference.c_str(), mode == OverviewsMode::INTERNAL ? GA_Update : GA_ReadOnly);
    ASSERT_NE(dataset, nullptr);
    CPLSetThreadLocalConfigOption("ZLEVEL_OVERVIEW", std::to_string(kDeflateLevel).c_str());
    const CPLErr built = GDALBuildOverviews(dataset, "AVERAGE", static_cast<int>(factors.size()),
                                            factors.data(), 0, nullptr, nullptr, nullptr);
    // Reset before the result is checked, so that a failing assertion does not leave the setting
    // behind for later tests on this thread.
    CPLSetThreadLocalConfigOption("ZLEVEL_OVERVIEW", nullptr);
    ASSERT_EQ(built, CE_None);
    // Overviews are complete on disk only once the dataset is closed; checksums and sizes are read
    // after that.
    GDALClose(dataset);
    const auto expected = pyramidChecksums(reference);
    // Four bands with two levels each. Without this check, two empty lists would count as equal.
    ASSERT_EQ(expected.size(), 8u);
    EXPECT_EQ(pyramidChecksums(ours), expected);
    // DEFLATE is lossless, so checksums are the same at any compression level. Only the sizes can
    // show that both builds compressed alike.
    EXPECT_EQ(pyramidFilesBytes(ours), pyramidFilesBytes(reference));
  }
}

// Asking for another resampling does not replace an existing pyramid: the second call succeeds
// without building. Only force rebuilds it, and the log line then names the method.
TEST_F(AddOverviewsTest, forceRebuildsWithNamedResampling) {
  ASSERT_TRUE(addOverviews(m_path, {}, OverviewsMode::EXTERNAL, false, false, ""));
  quarn::testing::LogCapture capture(log::LogLevel::INFO);
  ASSERT_TRUE(addOverviews(m_path, {}, OverviewsMode::EXTERNAL, false, false, "NEAREST"));
  EXPECT_EQ(capture.count(log::LogLevel::INFO, "Creating"), 0u);
  ASSERT_TRUE(addOverviews(m_path, {}, OverviewsMode::EXTERNAL, true, false, "NEAREST"));
  EXPECT_EQ(capture.count(log::LogLevel::INFO, "Creating 1 overviews for " + m_path + " (NEAREST)"),
            1u);
  EXPECT_EQ(gdalOverviewCount(m_path), 1);
}

// Each mode that touches the file throws the same message. Force is set for all but COG, because
// NONE without it returns before the file is opened.
TEST_F(AddOverviewsTest, unopenableRasterThrowsWithPathAndGdalsReason) {
  const std::string missing = m_folder.file("missing.tif");
  for (const OverviewsMode mode : {OverviewsMode::INTERNAL, OverviewsMode::EXTERNAL,
                                   OverviewsMode::NONE, OverviewsMode::COG}) {
    SCOPED_TRACE(static_cast<int>(mode));
    quarn::testing::LogCapture capture;
    EXPECT_EQ(quarn::testing::messageOf<FileAccessError>(
                  [&] { addOverviews(missing, {}, mode, mode != OverviewsMode::COG, false, ""); }),
              "Cannot open image at " + missing + testing::missingFileReason(missing));
    EXPECT_EQ(capture.count(log::LogLevel::ERROR, "GDAL failure 4: " + missing), 1u);
  }
}

// COG mode writes the raster anew under its own path, as LZW or, with the JPEG flag, as YCbCr
// JPEG. The temporary file beside it must be gone afterwards, the overviews must lie inside, and
// the size must be as before.
TEST_F(AddOverviewsTest, cogRewritesRasterWithInternalOverviews) {
  struct Case {
    bool jpeg;
    const char* compression;
  };
  const Case cases[] = {{false, "LZW"}, {true, "YCbCr JPEG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.compression);
    const std::string path = m_folder.file(std::string("cog") + c.compression + ".tif");
    // Far larger than the fixture's raster, so that the new file gets at least one overview.
    writeRaster(path, RasterLayout{1100, 700, 3, GDT_Byte, false, true});
    float last = 0.0f;
    ASSERT_TRUE(addOverviews(
        path,
        [&last](float f) {
          last = f;
          return true;
        },
        OverviewsMode::COG, false, c.jpeg, ""));
    // The last report must be 1.0, whatever steps came before it.
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_FALSE(exists(path + ".tmp.tocog.tif"));
    EXPECT_FALSE(exists(path + ".ovr"));
    EXPECT_EQ(imageStructure(path, "LAYOUT"), "COG");
    EXPECT_EQ(imageStructure(path, "COMPRESSION"), c.compression);
    EXPECT_GT(gdalOverviewCount(path), 0);
    const TiffReader reader(path, false);
    EXPECT_EQ(reader.rows(), 700);
    EXPECT_EQ(reader.cols(), 1100);
    EXPECT_TRUE(reader.hasOverviews());
  }
}

// A failed move must cost nothing: the result is false, one error names both paths, and the raster
// keeps its bytes.
TEST_F(AddOverviewsTest, cogKeepsRasterWhenItCannotBeMovedAside) {
  const std::string blocked = m_path + ".tmp.tocog.tif";
  // A directory stands at the name to which the raster is to be moved. A file cannot be renamed
  // onto a directory, and the content keeps this one from being removed as an empty one.
  ASSERT_EQ(::mkdir(blocked.c_str(), 0755), 0);
  testing::writeTextFile(blocked + "/content", "x");
  const std::string before = readTextFile(m_path);
  quarn::testing::LogCapture capture;
  EXPECT_FALSE(addOverviews(m_path, {}, OverviewsMode::COG, false, false, ""));
  EXPECT_EQ(
      capture.texts(log::LogLevel::ERROR),
      std::vector<std::string>{"ERROR: Cannot rename [" + m_path + "] into [" + blocked + "]\n"});
  EXPECT_EQ(readTextFile(m_path), before);
}

// A disk that fills while the pyramid is added, into the raster or beside it: too small by a page
// (the end of the file, with the directories that closing writes) or by half of what the pyramid
// adds (its blocks). The build is a failure, told in one line, and the raster has no overviews
// that GDAL reads. One test per case, as each runs in a fresh process of its own.
class AddOverviewsOnAFullDisk : public ::testing::TestWithParam<std::tuple<OverviewsMode, bool>> {};

TEST_P(AddOverviewsOnAFullDisk, isAFailure) {
  const auto [mode, shortByAPage] = GetParam();
  constexpr long long kPage = 4096;
  // Rounds up to whole pages, the unit in which space is counted here: 5000 bytes become (5000 +
  // 4095) / 4096 * 4096 = 8192.
  const auto pages = [](long long bytes) { return (bytes + kPage - 1) / kPage * kPage; };
  const TemporaryFolder folder;
  const std::string raster = folder.file("raster.tif");
  writeTexturedRgba(raster, 1024, 1024);
  const std::string measured = folder.file("measured.tif");
  ASSERT_TRUE(filesystem::copy(raster, measured));
  // A build with enough room comes first, on a second copy, to learn how many bytes the pyramid
  // takes.
  ASSERT_TRUE(addOverviews(measured, {}, mode, false, false, ""));
  const long long before = filesystem::fileSize(raster);
  const long long pyramid = mode == OverviewsMode::INTERNAL
                                ? filesystem::fileSize(measured) - before
                                : filesystem::fileSize(measured + ".ovr");
  // Room for the raster with its pyramid, less what the case takes away; the lock file takes a
  // page while the build runs.
  const long long files =
      mode == OverviewsMode::INTERNAL ? pages(before + pyramid) : pages(before) + pages(pyramid);
  // An external pyramid of 10000 bytes takes 3 pages. In one case the disk lacks a single page; in
  // the other it lacks 5000 bytes rounded up, 2 pages, which leaves one for the pyramid.
  const long long room = files - (shortByAPage ? kPage : pages(pyramid / 2));
  // `mode` is captured as a copy of its own, since C++17 does not let a lambda capture a
  // structured binding directly.
  const auto result = velmora::sys::testing::runOnSmallDisk(
      static_cast<std::size_t>(room), [&, mode = mode](const std::string& disk) {
        const std::string path = disk + "/raster.tif";
        if (!filesystem::copy(raster, path)) return false;
        bool built = false;
        std::vector<std::string> errors;
        {
          const quarn::testing::LogCapture capture;
          built = addOverviews(path, {}, mode, false, false, "");
          // Taken before gdalOverviewCount opens the file, so that the list holds only what the
          // build logged.
          errors = capture.texts(log::LogLevel::ERROR);
        }
        // A count of 0 and the -1 for a file that does not open both pass: GDAL must simply find
        // no overviews.
        const bool failed = !built && gdalOverviewCount(path) <= 0;
        if (!failed) std::cerr << "built " << built << ", overviews " << gdalOverviewCount(path);
        // one line, with the file and the reason, instead of GDAL's for every failed block
        const bool toldOnce =
            errors.size() == 1 &&
            (errors[0].find(path + ": No space left on device") != std::string::npos ||
             errors[0].find(path + ": File too large") != std::string::npos);
        // The parent learns only the outcome of the child, so the details of a failure go to
        // stderr.
        for (const std::string& error : errors) std::cerr << error;
        return failed && toldOnce;
      });
  // Where no small disk can be set up, the case is skipped and not counted as a failure.
  if (result == velmora::sys::testing::ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot simulate a small disk";
  }
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

// Two modes and two shortfalls make four tests. The generator gives them names such as
// internalShortByAPage; gtest needs these to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shortfalls, AddOverviewsOnAFullDisk,
                         ::testing::Combine(::testing::Values(OverviewsMode::INTERNAL,
                                                              OverviewsMode::EXTERNAL),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           const bool internal = std::get<0>(info.param) == OverviewsMode::INTERNAL;
                           return std::string(internal ? "internal" : "external") +
                                  (std::get<1>(info.param) ? "ShortByAPage"
                                                           : "ShortByHalfThePyramid");
                         });

}  // namespace
}  // namespace quarn::imageio
