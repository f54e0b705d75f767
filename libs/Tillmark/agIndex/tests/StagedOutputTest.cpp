/*
 * Runs StagedOutput against real files in a temporary folder and checks what is on disk
 * afterwards. A test puts files at the target, writes through the staged path, then either commits
 * or lets the object go out of scope, and compares bytes and the number of folder entries.
 * Refusals are checked by exception type and message, including a scenario run without root's
 * rights.
 */
#include "Tillmark/agIndex/detail/StagedOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Tillmark/agIndex/tests/IndexTestRasters.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"

namespace quarn::agIndex::detail {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::fileExists;
using testing::TemporaryFolder;

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the next line reads or moves it.
void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Counts direct entries only, folders included, so a leftover beside the target shows up whatever
// its name.
std::size_t entriesIn(const std::string& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(StagedOutput, commitReplacesTheFileAndItsSideFiles) {
  TemporaryFolder folder;
  const std::string target = folder.file("index.tif");
  writeText(target, "old raster");
  writeText(target + ".aux.json", "old histogram");
  writeText(target + ".ovr", "old overviews");
  writeText(target + ".ovr.lock", "someone's lock");
  {
    // The inner scope ends the object's life before the checks below, so they see the state after
    // both commit and destructor.
    StagedOutput staged(target);
    EXPECT_EQ(fs::path(staged.path()).filename(), "index.tif");
    EXPECT_NE(fs::path(staged.path()).parent_path(), fs::path(folder.file("")).parent_path());
    writeText(staged.path(), "new raster");
    writeText(staged.path() + ".ovr", "new overviews");
    EXPECT_EQ(fileBytes(target), "old raster");
    staged.commit();
  }
  EXPECT_EQ(fileBytes(target), "new raster");
  EXPECT_EQ(fileBytes(target + ".ovr"), "new overviews");
  // The old statistics describe other pixels; a lock is not the raster's to move.
  EXPECT_FALSE(fileExists(target + ".aux.json"));
  EXPECT_EQ(fileBytes(target + ".ovr.lock"), "someone's lock");
  // The three entries are the raster, its new .ovr and the foreign lock.
  EXPECT_EQ(entriesIn(folder.file("")), 3u);
}

TEST(StagedOutput, withoutCommitNothingChanges) {
  TemporaryFolder folder;
  const std::string target = folder.file("index.tif");
  writeText(target, "old raster");
  {
    StagedOutput first(target);
    // Both objects are alive at once for the same target, so their staged paths must differ or one
    // would overwrite the other's work.
    StagedOutput second(target);
    EXPECT_NE(first.path(), second.path());
    writeText(first.path(), "half a raster");
    writeText(first.path() + ".aux.xml", "statistics");
  }
  EXPECT_EQ(fileBytes(target), "old raster");
  EXPECT_EQ(entriesIn(folder.file("")), 1u);
}

TEST(StagedOutput, refusesPathsNoFileCanReplace) {
  TemporaryFolder folder;
  fs::create_directory(folder.file("folder.tif"));
  for (const std::string& path :
       {folder.file("missing/index.tif"), folder.file("folder.tif"), folder.file("")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] { StagedOutput staged(path); }),
              "Cannot create image at " + path);
  }
  StagedOutput staged(folder.file("index.tif"));
  // Nothing was written to the staged path, so commit has no file to move. Comparing rfind(prefix,
  // 0) with 0 tests only how the message starts and leaves its ending open.
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] {
              staged.commit();
            }).rfind("Cannot move the finished image to " + folder.file("index.tif"), 0),
            0u);
}

// Permission bits bind only users other than root, so the scenario runs unprivileged.
TEST(StagedOutput, refusesReadOnlyFilesAndFolders) {
  TemporaryFolder folder;
  const std::string base = folder.file("");
  // The base folder is opened to every user, so that a refusal below comes from the read-only
  // entry and not from the folder around it.
  fs::permissions(base, fs::perms::all);
  const std::string readOnlyFile = folder.file("read_only.tif");
  writeText(readOnlyFile, "keep me");
  fs::permissions(readOnlyFile,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string readOnlyFolder = folder.file("read_only");
  fs::create_directory(readOnlyFolder);
  fs::permissions(readOnlyFolder, fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  // The lambda reports through its return value: false for a path that was accepted or refused
  // with another message, true once both were refused as expected.
  const auto result = velmora::sys::testing::runAsUnprivileged([&] {
    for (const std::string& path : {readOnlyFile, readOnlyFolder + "/index.tif"}) {
      try {
        StagedOutput staged(path);
        return false;
      } catch (const std::runtime_error& error) {
        if (error.what() != "Cannot create image at " + path) return false;
      }
    }
    return true;
  });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot run without privileges here";
  }
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
  EXPECT_EQ(fileBytes(readOnlyFile), "keep me");
  fs::permissions(readOnlyFolder, fs::perms::owner_all);
}

}  // namespace
}  // namespace quarn::agIndex::detail
