/*
 * Checks that a replacement shows up under the target's name whole or not at all. The tests end a
 * write in different ways (commit, no commit, missing folder, full disk, killed process) and then
 * look at the target's bytes and at the entries of its folder, where a forgotten new file would
 * show. The last two ways need a second process: the full disk comes from runOnSmallDisk, and the
 * killed writer is this test binary started again, told by an environment variable to take the
 * writer's part. The cleanup by removeAbandonedNewFiles is then tested on what that writer left.
 */
#include "Velmora/sys/FileReplacement.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/FreshTestProcess.h"
#include "Velmora/sys/testing/SmallDisk.h"

namespace {

namespace fs = std::filesystem;
using velmora::sys::file::FileReplacement;
using velmora::sys::file::removeAbandonedNewFiles;
using velmora::sys::testing::ChildResult;
using velmora::sys::testing::runOnSmallDisk;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Sorted, because a directory_iterator gives the entries in no fixed order and the callers compare
// whole lists.
std::vector<std::string> entryNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Names the folder of the killed writer in the environment of its process.
constexpr const char* kKilledWriterVariable = "VELMORA_KILLED_WRITER_FOLDER";

// Counts files and folders alike, not what lies below them. With one target in the folder, a
// result of 2 means that a new file was left beside it.
std::size_t entryCount(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class FileReplacementTest : public ::testing::Test {
 protected:
  fs::path at(const std::string& name) const { return m_dir.path().toStdPath() / name; }

  velmora::sys::file::UniqueTemporaryDir m_dir;
};

TEST_F(FileReplacementTest, commitPutsTheWholeNewFileInPlace) {
  std::ofstream(at("file")) << "old";
  FileReplacement replacement(at("file").string());
  ASSERT_TRUE(replacement.ok()) << replacement.error();
  // The length is passed with the bytes, so the terminating zero is not written: 4 and 7 bytes
  // give the 11 of "new content".
  EXPECT_TRUE(replacement.write("new ", 4));
  EXPECT_TRUE(replacement.write("content", 7));
  EXPECT_EQ(readBytes(at("file")), "old");  // nothing shows before the commit
  EXPECT_TRUE(replacement.commit());
  EXPECT_EQ(readBytes(at("file")), "new content");
  EXPECT_EQ(entryCount(m_dir.path().toStdPath()), 1u);
  EXPECT_TRUE(replacement.error().empty());
}

TEST_F(FileReplacementTest, withoutCommitTheOldFileStaysAndNothingIsLeft) {
  std::ofstream(at("file")) << "old";
  {
    // The inner blocks destroy each replacement before the checks, so the destructor has to remove
    // the new file.
    FileReplacement replacement(at("file").string());
    replacement.write("new", 3);
  }
  {
    // This target never existed. It must not come into being either, so the count below stays at
    // 1, for "file" alone.
    FileReplacement replacement(at("missing").string());
    replacement.write("new", 3);
  }
  EXPECT_EQ(readBytes(at("file")), "old");
  EXPECT_EQ(entryCount(m_dir.path().toStdPath()), 1u);
}

TEST_F(FileReplacementTest, theNewFileTakesThePermissionsOfTheOld) {
  std::ofstream(at("file")) << "old";
  // Mode 0440 has no write bit for the owner, unlike a file created with the usual defaults, so
  // the check at the end cannot pass by chance. It also shows that a read-only target can be
  // replaced.
  fs::permissions(at("file"), fs::perms::owner_read | fs::perms::group_read);
  FileReplacement replacement(at("file").string());
  replacement.write("new", 3);
  ASSERT_TRUE(replacement.commit()) << replacement.error();
  EXPECT_EQ(fs::status(at("file")).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

TEST_F(FileReplacementTest, aFolderThatIsMissingGivesTheReason) {
  // The parent folder is missing too, so no new file can be made. The object stays usable: write
  // and commit just return false, and the error keeps both the target's path and the system's
  // reason.
  const std::string target = at("no/such/file").string();
  FileReplacement replacement(target);
  EXPECT_FALSE(replacement.ok());
  EXPECT_FALSE(replacement.write("x", 1));
  EXPECT_FALSE(replacement.commit());
  EXPECT_NE(replacement.error().find(target), std::string::npos) << replacement.error();
  EXPECT_NE(replacement.error().find("No such file or directory"), std::string::npos);
}

TEST_F(FileReplacementTest, aFullDiskFailsTheWriteAndKeepsTheOldFile) {
  const auto result = runOnSmallDisk(64 * 1024, [](const std::string& disk) {
    const std::string target = disk + "/file";
    std::ofstream(target) << "stored before";
    FileReplacement replacement(target);
    const std::string block(16 * 1024, 'x');
    bool written = replacement.ok();
    // Sixteen blocks of 16 KiB are 256 KiB, four times the limit, so a write must fail before the
    // loop ends, whether the volume's size or the file-size limit stops it.
    for (int i = 0; i < 16 && written; ++i) written = replacement.write(block.data(), block.size());
    // Called although a write has failed: the commit must refuse, or a cut-off file would take the
    // place of the old one.
    const bool committed = replacement.commit();
    const std::string error = replacement.error();
    // The replacement is still alive here, so the unfinished new file has to be gone after the
    // failed commit and not only after the destructor.
    const bool intact = readBytes(target) == "stored before" && entryCount(disk) == 1;
    const bool named = error.find(disk) != std::string::npos;
    if (written || committed || !intact || !named) {
      std::cerr << "written " << written << ", committed " << committed << ", intact " << intact
                << ", error '" << error << "'\n";
    }
    return !written && !committed && intact && named;
  });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot make a small disk";
  EXPECT_EQ(result, ChildResult::PASSED);
}

TEST_F(FileReplacementTest, theNewFileOfAKilledWriterIsRemovedAndThoseOfRunningOnesAreKept) {
  // The test body runs in two processes. The variable is set only in the writer, which never gets
  // past the kill; the parent skips this block.
  if (const char* folder = std::getenv(kKilledWriterVariable)) {
    // The writer: killed with its new file half written, as a kill -9 during an import.
    FileReplacement replacement(std::string(folder) + "/img.tif");
    const std::string block(1 << 20, 'x');
    replacement.write(block.data(), block.size());
    ::kill(::getpid(), SIGKILL);
  }
  const fs::path folder = m_dir.path().toStdPath();
  // SIGKILL lets no destructor run, so the writer cannot clear its own temporary files. They go
  // with this folder, which has to outlive the writer.
  const velmora::sys::file::UniqueTemporaryDir writerTemporary;
  const pid_t writer = velmora::sys::testing::startCurrentTestInFreshProcess(
      kKilledWriterVariable, folder.string(), writerTemporary.path().toStdString());
  ASSERT_GT(writer, 0);
  int status = 0;
  // The wait also reaps the writer. Until then its process ID stays taken, and the writer could
  // still pass for a running process.
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  // For a writer with the process ID 4321 this is img.tif.4321.0.part.
  const std::string abandoned = "img.tif." + std::to_string(writer) + ".0.part";
  ASSERT_EQ(entryNames(folder), std::vector<std::string>{abandoned});

  // Beside it: this process's new file, one of a running process (1 always runs), files that
  // only look alike, and a folder named as a new file of the dead writer.
  FileReplacement running(at("ortho.tif").string());
  ASSERT_TRUE(running.ok()) << running.error();
  const std::string dead = std::to_string(writer);
  // In order: the ID of a running process, no number after the ID, no target name in front, a
  // letter in place of the number, and a different ending.
  const std::vector<std::string> kept = {"img.tif.1.0.part", "img.tif." + dead + ".part",
                                         dead + ".0.part",   "img.tif." + dead + ".x.part",
                                         "img.tif." + dead + ".0.partial"};
  for (const std::string& name : kept) std::ofstream(at(name)) << "kept";
  fs::create_directory(at("dsm.tif." + dead + ".1.part"));

  EXPECT_EQ(removeAbandonedNewFiles(folder.string()),
            std::vector<std::string>{at(abandoned).string()});
  const std::vector<std::string> names = entryNames(folder);
  EXPECT_EQ(std::count(names.begin(), names.end(), abandoned), 0);
  // Five kept files, the new file of `running` and the folder make 7.
  EXPECT_EQ(names.size(), kept.size() + 2);  // with the running new file and the folder
  for (const std::string& name : kept) {
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  }
  // The commit would fail if the cleanup had taken this process's own new file away.
  running.write("new", 3);
  EXPECT_TRUE(running.commit()) << running.error();
}

TEST(RemoveAbandonedNewFiles, aFolderThatCannotBeListedRemovesNothing) {
  // The failure to list the folder must not come out as an exception.
  EXPECT_TRUE(removeAbandonedNewFiles("/no/such/folder").empty());
}

}  // namespace
