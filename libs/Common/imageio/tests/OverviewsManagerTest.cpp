/*
 * Checks the image pyramids that are kept beside a raster in an .ovr file. The functions that
 * choose the levels come first, then one OverviewsManager on a small raster, then several readers
 * in one process, and at last two processes at once. What they share is on disk: the .ovr file,
 * the .ovr.lock file, whose presence makes a pyramid count as unfinished, and an optional .ovr1
 * file with a precreated first level. The tests therefore look at the files as well as at the
 * return values, and some reopen the raster to read what was really written.
 */
#include "Common/imageio/include/imageio/OverviewsManager.h"

#include <cpl_conv.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/ioimage/gdal/OutsideFiles.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using testing::GdalDatasetPtr;
using testing::openDataset;
using testing::RasterLayout;
using testing::writeRaster;
using testing::writeTextFile;
using velmora::sys::file::exists;
using velmora::sys::testing::TemporaryFolder;

// The names of the files in `folder`, sorted.
std::vector<std::string> fileNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives the entries in no set order, so a comparison with a fixed list needs
  // the sort.
  std::sort(names.begin(), names.end());
  return names;
}

// The first overview of every band, as GDAL reads it; empty without overviews.
std::vector<std::vector<std::uint16_t>> firstOverviewPixels(GDALDataset& dataset) {
  std::vector<std::vector<std::uint16_t>> bands;
  for (int b = 1; b <= dataset.GetRasterCount(); ++b) {
    GDALRasterBand* overview = dataset.GetRasterBand(b)->GetOverview(0);
    // One band without an overview empties the whole result, even if earlier bands had one.
    if (overview == nullptr) return {};
    const int width = overview->GetXSize();
    const int height = overview->GetYSize();
    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(width) * height);
    // EXPECT is used because ASSERT needs a function that returns void.
    EXPECT_EQ(overview->RasterIO(GF_Read, 0, 0, width, height, pixels.data(), width, height,
                                 GDT_UInt16, 0, 0),
              CE_None);
    bands.push_back(std::move(pixels));
  }
  return bands;
}

// In each case the last factor is the first one that brings the longer side below 1000 pixels:
// 10000 / 8 = 1250 is not there yet, 10000 / 16 = 625 is. The factor 2 is there in any case, so
// even a 1 x 1 raster gets one level.
TEST(OverviewDecimationFactors, smallestLevelHasAboutOneMegapixel) {
  struct Case {
    long width, height;
    std::vector<int> factors;
  };
  const Case cases[] = {
      {1, 1, {2}},
      {1000, 1000, {2}},
      {2000, 1500, {2, 4}},
      {4000, 3750, {2, 4, 8}},
      {10000, 10000, {2, 4, 8, 16}},
      {40000, 40000, {2, 4, 8, 16, 32, 64}},
      {100000, 100000, {2, 4, 8, 16, 32, 64, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(overviewDecimationFactors(c.width, c.height), c.factors);
  }
}

// The levels have 25, 6.25 and 1.5625 megapixels. A budget of 10 rules out the first and gives
// index 1, and a budget of exactly 6.25 still admits that level. Below 1.5625 nothing fits, and
// the smallest level, index 2, is the answer.
TEST(OverviewIndexFromMaxMPx, picksLargestLevelWithinBudgetOrSmallest) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> levels{
      {5000, 5000}, {2500, 2500}, {1250, 1250}};
  struct Case {
    double maxMPx;
    std::int64_t index;
  };
  const Case cases[] = {{100.0, 0}, {25.0, 0}, {10.0, 1}, {6.25, 1}, {1.0, 2}, {0.0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxMPx);
    EXPECT_EQ(overviewIndexFromMaxMPx({levels, levels}, c.maxMPx), c.index);
  }
}

TEST(OverviewIndexFromMaxMPx, bandsMustShareTheirLevels) {
  using Levels = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // The budget of 0.01 megapixels below is 10000 pixels. Level 0 has 200 * 100 = 20000 and is too
  // large, level 1 has 5000 and fits, hence index 1 where the bands agree. A later band may have
  // fewer levels than the first, but those it has must match.
  const Levels first{{200, 100}, {100, 50}};
  struct Case {
    const char* name;
    OverviewPyramidDimensions pyramid;
    std::optional<std::int64_t> index;
  };
  const Case cases[] = {
      {"no band", {}, std::nullopt},
      {"band without levels", {first, {}}, std::nullopt},
      {"first band without levels", {{}, first}, std::nullopt},
      {"other width", {first, {{200, 100}, {101, 50}}}, std::nullopt},
      {"other height", {first, {{200, 99}, {100, 50}}}, std::nullopt},
      {"more levels", {first, {{200, 100}, {100, 50}, {50, 25}}}, std::nullopt},
      {"fewer matching levels", {first, {{200, 100}}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(overviewIndexFromMaxMPx(c.pyramid, 0.01), c.index);
  }
}

// Gives each test a raster of 64 x 48 pixels with three bands, still without a pyramid. The
// manager gets a plain pointer to the dataset, so the dataset has to outlive its use. Members are
// destroyed in reverse order: the manager goes first, then the dataset, and the folder with the
// files last.
class OverviewsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_path = m_folder.file("raster.tif");
    writeRaster(m_path, RasterLayout{64, 48, 3, GDT_Byte, true, false});
    m_dataset = openDataset(m_path);
    // A fatal failure in SetUp() keeps the test body from running, so the tests can use the
    // dataset without checking it.
    ASSERT_TRUE(m_dataset);
    m_manager.setDataset(m_path, m_dataset.get());
  }

  // Both names are spelled out here and not taken from the manager, so a change of its naming
  // makes the tests fail.
  std::string lockFile() const { return m_path + ".ovr.lock"; }
  std::string ovrFile() const { return m_path + ".ovr"; }

  TemporaryFolder m_folder;
  std::string m_path;
  GdalDatasetPtr m_dataset;
  OverviewsManager m_manager;
};

TEST_F(OverviewsManagerTest, namesSideFiles) {
  EXPECT_EQ(m_manager.overviewsFileName(), m_path + ".ovr");
  EXPECT_EQ(m_manager.overviewsLockFileName(), m_path + ".ovr.lock");
}

TEST_F(OverviewsManagerTest, buildsExternalPyramidAndRemovesLock) {
  EXPECT_FALSE(m_manager.hasOverviews());
  quarn::testing::LogCapture capture(log::LogLevel::INFO);
  std::vector<float> fractions;
  // Returning true from the callback lets the build go on;
  // cancelledBuildDeletesPyramidAndKeepsLock shows the effect of false.
  ASSERT_TRUE(m_manager.createOverviews(
      [&](float f) {
        fractions.push_back(f);
        return true;
      },
      false, ""));
  EXPECT_EQ(capture.count(log::LogLevel::INFO, "Creating 1 overviews for " + m_path), 1u);
  EXPECT_FALSE(fractions.empty());
  EXPECT_TRUE(m_manager.hasOverviews());
  EXPECT_TRUE(exists(ovrFile()));
  EXPECT_FALSE(exists(lockFile()));
  // One list of levels for each of the three bands. The raster is small, so there is just the
  // level of factor 2: 64 / 2 by 48 / 2.
  const OverviewPyramidDimensions expected(3, {{32, 24}});
  EXPECT_EQ(m_manager.getOverviewPyramidDimensions(), expected);

  // Closing and reopening the raster shows that the pyramid is found from the files, not from the
  // state of the open dataset. The manager must not be used from here on, because its pointer is
  // no longer valid.
  m_dataset.reset();
  GdalDatasetPtr reopened = openDataset(m_path);
  for (int band = 1; band <= 3; ++band) {
    ASSERT_EQ(reopened->GetRasterBand(band)->GetOverviewCount(), 1);
    EXPECT_EQ(reopened->GetRasterBand(band)->GetOverview(0)->GetXSize(), 32);
  }
}

TEST_F(OverviewsManagerTest, namedResamplingIsLogged) {
  quarn::testing::LogCapture capture(log::LogLevel::INFO);
  ASSERT_TRUE(m_manager.createOverviews({}, false, "NEAREST"));
  EXPECT_EQ(capture.count(log::LogLevel::INFO, "Creating 1 overviews for " + m_path + " (NEAREST)"),
            1u);
}

TEST_F(OverviewsManagerTest, existingPyramidIsKeptWithoutForce) {
  ASSERT_TRUE(m_manager.createOverviews({}, false, ""));
  const auto ovrTime = velmora::sys::file::exists(ovrFile());
  ASSERT_TRUE(ovrTime);
  std::vector<float> fractions;
  EXPECT_TRUE(m_manager.createOverviews(
      [&](float f) {
        fractions.push_back(f);
        return true;
      },
      false, ""));
  // A single report of 1.0 means that the call finished at once and built nothing. The callback
  // still hears of the end, so a progress display does not hang.
  EXPECT_EQ(fractions, std::vector<float>{1.0f});
  EXPECT_FALSE(exists(lockFile()));

  EXPECT_TRUE(m_manager.createOverviews({}, true, ""));
  EXPECT_TRUE(m_manager.hasOverviews());
}

// A lock file left by a build that never finished makes hasOverviews() false, though the .ovr file
// is there and the dimensions still list three bands. The next call then builds without force,
// takes over the old lock and removes it at the end.
TEST_F(OverviewsManagerTest, staleLockHidesPyramidUntilRebuilt) {
  ASSERT_TRUE(m_manager.createOverviews({}, false, ""));
  writeTextFile(lockFile(), "12345");
  EXPECT_FALSE(m_manager.hasOverviews());
  EXPECT_EQ(m_manager.getOverviewPyramidDimensions().size(), 3u);

  ASSERT_TRUE(m_manager.createOverviews({}, false, ""));
  EXPECT_FALSE(exists(lockFile()));
  EXPECT_TRUE(m_manager.hasOverviews());
}

// The unfinished .ovr file is deleted, but the lock stays and keeps marking the pyramid as
// missing. It does not block a later build, as staleLockHidesPyramidUntilRebuilt shows.
TEST_F(OverviewsManagerTest, cancelledBuildDeletesPyramidAndKeepsLock) {
  quarn::testing::LogCapture capture;
  EXPECT_FALSE(m_manager.createOverviews([](float) { return false; }, false, ""));
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Couldn't create overviews for " + m_path), 1u);
  EXPECT_FALSE(exists(ovrFile()));
  EXPECT_TRUE(exists(lockFile()));
  EXPECT_FALSE(m_manager.hasOverviews());
}

// The callback overwrites the lock file as another builder would. The manager notices content that
// is not its own, gives up its pyramid and leaves the other's lock untouched.
TEST_F(OverviewsManagerTest, lockTakenOverDuringBuildFails) {
  quarn::testing::LogCapture capture;
  EXPECT_FALSE(m_manager.createOverviews(
      [&](float) {
        writeTextFile(lockFile(), "1");
        return true;
      },
      false, ""));
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "Unexpected content in lock file for " + m_path),
            1u);
  EXPECT_FALSE(exists(ovrFile()));
  EXPECT_EQ(testing::readTextFile(lockFile()), "1");
}

TEST_F(OverviewsManagerTest, uncreatableLockFileChangesNothing) {
  // A directory under the lock file's name makes creating the file fail whatever rights the user
  // has, which removing write permission would not do for root.
  ASSERT_EQ(::mkdir(lockFile().c_str(), 0700), 0);
  quarn::testing::LogCapture capture;
  EXPECT_FALSE(m_manager.createOverviews({}, false, ""));
  EXPECT_EQ(
      capture.count(log::LogLevel::ERROR, "Couldn't create overviews lock file for " + m_path), 1u);
  EXPECT_FALSE(exists(ovrFile()));
}

TEST_F(OverviewsManagerTest, deleteRemovesPyramid) {
  ASSERT_TRUE(m_manager.createOverviews({}, false, ""));
  m_manager.deleteOverviews();
  EXPECT_FALSE(exists(ovrFile()));
  EXPECT_FALSE(m_manager.hasOverviews());
  // The bands are still listed after the deletion: three entries, each with an empty list of
  // levels.
  EXPECT_EQ(m_manager.getOverviewPyramidDimensions(), OverviewPyramidDimensions(3));
}

TEST_F(OverviewsManagerTest, precreatedFirstLevelIsTakenOver) {
  // Half of 64 x 48, so the file fits as the level of factor 2.
  writeRaster(m_path + ".ovr1", RasterLayout{32, 24, 3, GDT_Byte, true, false});
  quarn::testing::LogCapture capture(log::LogLevel::INFO);
  ASSERT_TRUE(m_manager.createOverviews({}, false, ""));
  EXPECT_EQ(capture.count(log::LogLevel::INFO, "Using precreated ovr1 file"), 1u);
  EXPECT_FALSE(exists(m_path + ".ovr1"));
  EXPECT_TRUE(exists(ovrFile()));
  EXPECT_FALSE(exists(lockFile()));

  m_dataset.reset();
  GdalDatasetPtr reopened = openDataset(m_path);
  // At least one level, because the pyramid may grow further from the precreated one; the reader
  // test below expects a second level of 16 x 12.
  ASSERT_GE(reopened->GetRasterBand(1)->GetOverviewCount(), 1);
  EXPECT_EQ(reopened->GetRasterBand(1)->GetOverview(0)->GetXSize(), 32);
}

// Readers of one raster that all looked for its overviews before it had any, as the layers of a
// project showing one file do: the first to ask builds the pyramid, once, and the others keep it.
TEST(OverviewsManagerReaders, pyramidBuiltByOneReaderServesTheOthers) {
  using Levels = std::vector<std::pair<std::int32_t, std::int32_t>>;
  struct Case {
    const char* name;
    bool precreated;
    Levels levels;
  };
  const Case cases[] = {
      {"built from the raster", false, {{32, 24}}},
      {"grown from the precreated first level", true, {{32, 24}, {16, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TemporaryFolder folder;
    const std::string path = folder.file("layer.tif");
    writeRaster(path, RasterLayout{64, 48, 3, GDT_Byte, true, false});
    if (c.precreated) {
      writeRaster(path + ".ovr1", RasterLayout{32, 24, 3, GDT_Byte, true, false});
    }
    // Both readers are opened and asked before the build, so the second one has already found no
    // pyramid and must notice the new one by itself.
    const TiffReader builder(path, false);
    const TiffReader other(path, false);
    ASSERT_FALSE(builder.hasOverviews());
    ASSERT_FALSE(other.hasOverviews());

    const quarn::testing::LogCapture capture(log::LogLevel::INFO);
    ASSERT_TRUE(builder.createOverviews({}, false));
    // The inode and the modification time are kept for later: a replaced file would get another
    // inode, and one written again in place another time. Both must stay the same after the second
    // reader's call.
    struct stat built {};
    ASSERT_EQ(::stat((path + ".ovr").c_str(), &built), 0);
    float reported = 0.0f;
    ASSERT_TRUE(other.createOverviews(
        [&](float f) {
          reported = f;
          return true;
        },
        false));
    EXPECT_EQ(reported, 1.0f);
    // Both calls fall within this capture, so a count of 1 shows that the second reader did not
    // build.
    EXPECT_EQ(capture.count(log::LogLevel::INFO, "Creating "), 1u);
    struct stat after {};
    ASSERT_EQ(::stat((path + ".ovr").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, built.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, built.st_mtim.tv_nsec);
    EXPECT_EQ(TiffReader(path, false).getOverviewPyramidDimensions(),
              OverviewPyramidDimensions(3, c.levels));
    EXPECT_EQ(fileNames(folder.path()), (std::vector<std::string>{"layer.tif", "layer.tif.ovr"}));
  }
}

// A reader that opened the raster before a build began, and asks for its overviews while the
// build runs (from the build's progress callback), finds no pyramid or the whole previous one,
// never the one being written.
TEST(OverviewsManagerReaders, readerDuringBuildSeesNoPartialPyramid) {
  struct Case {
    const char* name;
    bool rebuilt;
  };
  const Case cases[] = {{"first build", false}, {"forced rebuild", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TemporaryFolder folder;
    const std::string path = folder.file("layer.tif");
    writeRaster(path, RasterLayout{600, 500, 2, GDT_UInt16, true, false});
    std::vector<std::vector<std::uint16_t>> previous;
    if (c.rebuilt) {
      // The temporary reader is gone at the end of this statement, so the reference below is read
      // after the first build has been closed.
      ASSERT_TRUE(TiffReader(path, false).createOverviews({}, false));
      GdalDatasetPtr reference = openDataset(path);
      previous = firstOverviewPixels(*reference);
      ASSERT_EQ(previous.size(), 2u);
    }
    // Opened before the build but not asked for overviews until the callback runs, so its first
    // look at the side files falls into the middle of the build.
    const GdalDatasetPtr onlooker(velmora::gdal::openOutsideFile(
        path, GDAL_OF_RASTER, velmora::gdal::OutsideFileKind::GeoTiff));
    ASSERT_TRUE(onlooker);

    const TiffReader builder(path, false);
    bool looked = false;
    ASSERT_TRUE(builder.createOverviews(
        [&](float) {
          // Only the first progress report is used. The check of looked after the build makes sure
          // that the callback ran at all, since otherwise the expectations in it would be skipped
          // unnoticed.
          if (!looked) {
            looked = true;
            EXPECT_TRUE(exists(path + ".ovr.lock"));
            EXPECT_EQ(onlooker->GetRasterBand(1)->GetOverviewCount(), c.rebuilt ? 1 : 0);
            // In a first build previous is empty, which is also what firstOverviewPixels gives
            // without overviews. In a rebuild the old pixels must be there in full for both bands.
            EXPECT_EQ(firstOverviewPixels(*onlooker), previous);
          }
          return true;
        },
        c.rebuilt));
    EXPECT_TRUE(looked);
    EXPECT_TRUE(builder.hasOverviews());
  }
}

// Two processes building the pyramid of one raster at the same moment must both end with a
// valid pyramid and no lock file left behind.
TEST(OverviewsManagerProcesses, concurrentBuildersTakeTurns) {
  TemporaryFolder folder;
  const std::string path = folder.file("shared.tif");
  writeRaster(path, RasterLayout{600, 500, 2, GDT_UInt16, true, false});

  // The pipe serves as a starting gate: each child blocks on reading one byte until the parent has
  // started both.
  int startPipe[2];
  ASSERT_EQ(::pipe(startPipe), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < 2; ++i) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child closes its copy of the write end; otherwise read() could not report the end of the
    // pipe if the parent went away, and the child would wait forever.
    if (pid == 0) {
      ::close(startPipe[1]);
      // A fork has none of the parent's threads, so none of GDAL's worker pool that an earlier
      // build in this process may have started: the child builds on its own thread.
      CPLSetConfigOption("GDAL_NUM_THREADS", "1");
      char go = 0;
      // Both children open the raster first and then start together.
      GdalDatasetPtr dataset = openDataset(path);
      OverviewsManager manager;
      manager.setDataset(path, dataset.get());
      const bool ready = dataset && manager.getOverviewPyramidDimensions().size() == 2;
      if (::read(startPipe[0], &go, 1) != 1 || !ready) {
        ::_exit(2);
      }
      // Forced, so that the child whose turn comes second builds as well instead of keeping the
      // first one's pyramid.
      const bool built = manager.createOverviews({}, true, "");
      // _exit() runs no destructors, so the dataset has to be closed by hand. Leaving this way
      // also skips the exit handlers that the child inherited from the test process. Exit code 1
      // means a failed build, 2 a child that could not start.
      dataset.reset();
      ::_exit(built ? 0 : 1);
    }
    children.push_back(pid);
  }
  ::close(startPipe[0]);
  // One byte for each child, written in one call so that they start as close together as possible.
  const char go[2] = {'g', 'g'};
  ASSERT_EQ(::write(startPipe[1], go, 2), 2);
  ::close(startPipe[1]);
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // False when a signal ended the child, so a crash is told apart from a build that returned
    // false.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }

  EXPECT_FALSE(exists(path + ".ovr.lock"));
  GdalDatasetPtr dataset = openDataset(path);
  OverviewsManager manager;
  manager.setDataset(path, dataset.get());
  EXPECT_TRUE(manager.hasOverviews());
  GDALRasterBand* overview = dataset->GetRasterBand(2)->GetOverview(0);
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->GetXSize(), 300);
  // Half of 600 x 500 in each direction. Reading the whole level makes GDAL fetch all its blocks,
  // so a damaged one would show up as an error.
  std::vector<std::uint16_t> pixels(300 * 250);
  EXPECT_EQ(overview->RasterIO(GF_Read, 0, 0, 300, 250, pixels.data(), 300, 250, GDT_UInt16, 0, 0),
            CE_None);
  // The average of the 2 x 2 block at the origin of band 2: (2 + 3 + 3 + 4) / 4.
  EXPECT_EQ(pixels[0], 3);
}

}  // namespace
}  // namespace quarn::imageio
